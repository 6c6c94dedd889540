// Names whose groups go to the nitrogen or carbon a chemist means: N-located
// groups before an ethylene name of two amide or acid suffixes, an alkyl run
// before a carbamoyl or sulfamoyl group, and the amidino group written
// "aminoiminomethyl". Expected structures are OPSIN's unless a comment says
// they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

// Two suffix groups after "ethylene" take one carbon each of -CH2CH2-,
// whether the N-located groups before it are one, several or end in a
// hyphen.
TEST(NitrogenSiteReadings, LetteredGroupsBeforeEthyleneSuffixes) {
  const NameCase cases[] = {
      {"N-methylethylenedisulfonamide", "CNS(=O)(=O)CCS(=O)(=O)N"},
      {"N-ethylethylenedisulfonamide", "CCNS(=O)(=O)CCS(=O)(=O)N"},
      {"N-phenylethylenedisulfonamide", "O=S(=O)(N)CCS(=O)(=O)Nc1ccccc1"},
      {"N-acetylethylenedisulfonamide", "CC(=O)NS(=O)(=O)CCS(=O)(=O)N"},
      {"N-(2-chloroethyl)ethylenedisulfonamide", "ClCCNS(=O)(=O)CCS(=O)(=O)N"},
      {"N-methylethylenedicarboxamide", "CNC(=O)CCC(=O)N"},
      {"N-methyl-ethylenedisulfonamide", "CNS(=O)(=O)CCS(=O)(=O)N"},
      {"N,N-dimethylethylenedisulfonamide", "CN(C)S(=O)(=O)CCS(=O)(=O)N"},
      {"N,N'-dimethylethylenedisulfonamide", "CNS(=O)(=O)CCS(=O)(=O)NC"},
      {"N,N'-diethylethylenedicarboxamide", "CCNC(=O)CCC(=O)NCC"},
      // Unchanged readings.
      {"N-methylethylenediamine", "CNCCN"},
      {"ethylenedisulfonic acid", "OS(=O)(=O)CCS(=O)(=O)O"},
      {"ethylene diacetate", "CC(=O)OCCOC(C)=O"},
      // A located carbon group sits on -CH2CH2- too: methylethylene is
      // propane-1,2-diyl (OPSIN).
      {"1-methylethylenedisulfonamide", "CC(CS(=O)(=O)N)S(=O)(=O)N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An open-chain alkyl run before a carbamoyl-type group: both groups are
// the nitrogen's, as before amino; the bracketed group on the alkyl would
// make a longer chain named by its own stem.
TEST(NitrogenSiteReadings, AlkylRunBeforeCarbamoyl) {
  const NameCase cases[] = {
      {"[(2-hydroxyethyl)methylcarbamoyl]benzene", "CN(CCO)C(=O)c1ccccc1"},
      {"4-[(2-hydroxyethyl)methylcarbamoyl]benzoic acid", "CN(CCO)C(=O)c1ccc(cc1)C(=O)O"},
      {"4-[(2-hydroxyethyl)ethylcarbamoyl]benzoic acid", "CCN(CCO)C(=O)c1ccc(cc1)C(=O)O"},
      {"4-[(2-hydroxyethyl)propylcarbamoyl]benzoic acid", "CCCN(CCO)C(=O)c1ccc(cc1)C(=O)O"},
      {"4-[(2-hydroxyethyl)methylsulfamoyl]benzoic acid", "CN(CCO)S(=O)(=O)c1ccc(cc1)C(=O)O"},
      {"4-[(2-hydroxyethyl)methylthiocarbamoyl]benzoic acid", "CN(CCO)C(=S)c1ccc(cc1)C(=O)O"},
      {"4-(benzylmethylcarbamoyl)benzoic acid", "CN(Cc1ccccc1)C(=O)c1ccc(cc1)C(=O)O"},
      {"2-[(2-cyanoethyl)methylcarbamoyl]pyridine", "CN(CCC#N)C(=O)c1ccccn1"},
      {"(2-methoxyethyl)methylsulfamoyl chloride", "COCCN(C)S(=O)(=O)Cl"},
      {"ethyl 4-[(2-hydroxyethyl)methylcarbamoyl]benzoate", "CCOC(=O)c1ccc(cc1)C(=O)N(C)CCO"},
      // Unchanged readings.
      {"4-[(2-chloroethyl)methylamino]benzoic acid", "CN(CCCl)c1ccc(cc1)C(=O)O"},
      {"4-[bis(2-hydroxyethyl)carbamoyl]benzoic acid", "OCCN(CCO)C(=O)c1ccc(cc1)C(=O)O"},
      {"4-(chloromethylcarbamoyl)benzoic acid", "ClCNC(=O)c1ccc(cc1)C(=O)O"},
      {"4-(phenylmethylcarbamoyl)benzoic acid", "O=C(NCc1ccccc1)c1ccc(cc1)C(=O)O"},
      {"4-[(4-chlorophenyl)methylcarbamoyl]benzoic acid", "O=C(NCc1ccc(Cl)cc1)c1ccc(cc1)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "aminoiminomethyl" is the amidino group, both groups on the carbon (by
// hand: OPSIN puts the amino on the imino nitrogen, a hydrazone). A group
// other than a plain amino before imino stays on the imino nitrogen.
TEST(NitrogenSiteReadings, AminoIminoOnOneCarbon) {
  const NameCase cases[] = {
      {"N-(aminoiminomethyl)glycine", "NC(=N)NCC(=O)O"},
      {"N-(aminoiminomethyl)-N-methylglycine", "NC(=N)N(C)CC(=O)O"},
      {"4-[(aminoiminomethyl)amino]benzoic acid", "NC(=N)Nc1ccc(cc1)C(=O)O"},
      {"(aminoiminomethyl)urea", "NC(=N)NC(N)=O"},
      {"4-(aminoiminomethyl)benzoic acid", "NC(=N)c1ccc(cc1)C(=O)O"},
      {"[(aminoiminomethyl)thio]acetic acid", "NC(=N)SCC(=O)O"},
      {"1-(aminoiminomethyl)piperidine", "NC(=N)N1CCCCC1"},
      {"aminoiminomethanesulfonic acid", "NC(=N)S(=O)(=O)O"},
      // Unchanged readings (OPSIN's).
      {"4-[amino(imino)methyl]benzoic acid", "NC(=N)c1ccc(cc1)C(=O)O"},
      {"4-[(iminomethyl)amino]benzoic acid", "N=CNc1ccc(cc1)C(=O)O"},
      {"4-(aminomethyl)benzoic acid", "NCc1ccc(cc1)C(=O)O"},
      {"4-(hydroxyiminomethyl)benzoic acid", "ON=Cc1ccc(cc1)C(=O)O"},
      {"4-(methoxyiminomethyl)benzoic acid", "CON=Cc1ccc(cc1)C(=O)O"},
      {"4-(hydrazinylidenemethyl)benzoic acid", "NN=Cc1ccc(cc1)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The same readings in CAS inverted form.
TEST(NitrogenSiteReadings, CasInvertedForms) {
  const NameCase cases[] = {
      {"Ethylenedisulfonamide, N-methyl-", "CNS(=O)(=O)CCS(=O)(=O)N"},
      {"Ethylenedisulfonamide, N,N-dimethyl-", "CN(C)S(=O)(=O)CCS(=O)(=O)N"},
      {"Ethylenedicarboxamide, N-methyl-", "CNC(=O)CCC(=O)N"},
      {"1,2-ethanedisulfonamide, N-methyl-", "CNS(=O)(=O)CCS(=O)(=O)N"},
      {"Benzoic acid, 4-[(2-hydroxyethyl)methylcarbamoyl]-", "CN(CCO)C(=O)c1ccc(cc1)C(=O)O"},
      {"Benzoic acid, 4-[(2-hydroxyethyl)methylcarbamoyl]-, ethyl ester",
       "CCOC(=O)c1ccc(cc1)C(=O)N(C)CCO"},
      // By hand, as above.
      {"Glycine, N-(aminoiminomethyl)-", "NC(=N)NCC(=O)O"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

}  // namespace
