// Located prefixes ended by a hyphen before a compound group ("2-chloro-
// ethylcarbamoyl", "2-hydroxy-ethylphosphate"), a letter locant in such a
// stretch, a located compound group after it, and a bracket that holds only
// a locant and a chain group ("(2-pentyl)"): names from drug lists once read
// as another molecule than a chemist means. Expected structures are OPSIN's
// unless a comment says otherwise; names whose meaning is not clear fail
// with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The nitrogen of carbamoyl and sulfamoyl is written N in names, never by
// the number its notation gives it: the group after the hyphen, on that
// nitrogen, carries the stretch, in brackets, in upper case and before a
// class word.
TEST(HyphenStretchCarrierReadings, GroupOnCarbamoylNitrogenCarriesTheStretch) {
  const NameCase cases[] = {
      {"2-HYDROXY-5-(2-MERCAPTO-ETHYLSULFAMOYL)-BENZOIC ACID",
       "OC1=C(C(=O)O)C=C(C=C1)S(NCCS)(=O)=O"},
      // Balsalazide.
      {"5-[4-(2-carboxy-ethylcarbamoyl)-phenylazo]-2-hydroxy-benzoic acid",
       "C(=O)(O)CCNC(=O)C1=CC=C(C=C1)N=NC=1C=CC(=C(C(=O)O)C1)O"},
      {"2,4-Dihydroxy-N-[2-(2-mercapto-vinylcarbamoyl)-ethyl]-3,3-dimethyl-butyramide",
       "OC(C(=O)NCCC(NC=CS)=O)C(CO)(C)C"},
      {"4-(2-hydroxy-ethylcarbamoyl)benzoic acid", "OCCNC(=O)C1=CC=C(C(=O)O)C=C1"},
      {"4-(2-AMINO-ETHYLCARBAMOYL)-BENZOIC ACID", "NCCNC(=O)C1=CC=C(C(=O)O)C=C1"},
      {"4-(2-chloro-ethylcarbamoyl)benzoic acid", "ClCCNC(=O)C1=CC=C(C(=O)O)C=C1"},
      {"4-(2-methyl-propylcarbamoyl)benzoic acid", "CC(CNC(=O)C1=CC=C(C(=O)O)C=C1)C"},
      {"4-(2-chloro-vinylcarbamoyl)benzoic acid", "ClC=CNC(=O)C1=CC=C(C(=O)O)C=C1"},
      {"4-(2-chloro-phenylcarbamoyl)benzoic acid", "ClC1=C(C=CC=C1)NC(=O)C1=CC=C(C(=O)O)C=C1"},
      {"4-(2-hydroxy-ethylsulfamoyl)benzoic acid", "OCCNS(=O)(=O)C1=CC=C(C(=O)O)C=C1"},
      {"4-(2-carboxy-ethylsulfamoyl)benzoic acid", "C(=O)(O)CCNS(=O)(=O)C1=CC=C(C(=O)O)C=C1"},
      {"4-(3-amino-propylsulfamoyl)benzoic acid", "NCCCNS(=O)(=O)C1=CC=C(C(=O)O)C=C1"},
      {"2-methyl-propylcarbamoyl chloride", "CC(CNC(=O)Cl)C"},
      // Unchanged: a letter locant names the nitrogen.
      {"4-(N-methyl-ethylcarbamoyl)benzoic acid", "CN(C(=O)C1=CC=C(C(=O)O)C=C1)CC"},
      // Unchanged: the other compound groups of the family.
      {"4-(2-hydroxy-ethylamino)benzoic acid", "OCCNC1=CC=C(C(=O)O)C=C1"},
      {"4-(3-hydroxy-propyloxy)benzoic acid", "OCCCOC1=CC=C(C(=O)O)C=C1"},
      {"4-(4-hydroxy-phenylazo)benzoic acid", "OC1=CC=C(C=C1)N=NC1=CC=C(C(=O)O)C=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The charged oxygens of an oxoanion are no places for a characteristic
// group: the ester group after the hyphen carries the stretch, not a
// peroxide, a hydroxylamine ester or a P-Cl bond.
TEST(HyphenStretchCarrierReadings, EsterGroupOfOxoanionCarriesTheStretch) {
  const NameCase cases[] = {
      {"2-Amino-Vinyl-Phosphate", "NC=COP(=O)([O-])[O-]"},
      {"2-hydroxy-ethylphosphate", "OCCOP(=O)([O-])[O-]"},
      {"2-Hydroxy-Ethyl-Phosphate", "OCCOP(=O)([O-])[O-]"},
      {"3-chloro-propyl-phosphate", "ClCCCOP(=O)([O-])[O-]"},
      {"2-chloro-phenylphosphate", "ClC1=C(C=CC=C1)OP(=O)([O-])[O-]"},
      {"2-amino-ethyl-sulfate", "NCCOS(=O)(=O)[O-]"},
      {"2-chloro-phenylsulfate", "ClC1=C(C=CC=C1)OS(=O)(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Unchanged: the locant fits the acetate's chain as well.
  const FailCase failures[] = {
      {"2-chloro-ethyl-acetate", "which one carries them is not named"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A letter locant in the stretch names the parent's own atom and leaves the
// numbered prefixes to the group after the hyphen; a located compound group
// after the hyphen ("6-cyclohexylmethyloxy") is no group of the stretch.
TEST(HyphenStretchCarrierReadings, LetterLocantsAndLocatedGroupsKeepTheirPlaces) {
  const NameCase cases[] = {
      {"N-(2-hydroxybenzyl)-2,5-dimethoxy-4-cyanophenylethylamine",
       "OC1=C(CNCCC2=C(C=C(C(=C2)OC)C#N)OC)C=CC=C1"},
      {"N-methyl-2,5-dimethoxy-4-methylphenylethylamine", "CNCCC1=C(C=C(C(=C1)OC)C)OC"},
      {"1-Amino-6-Cyclohex-3-Enylmethyloxypurine", "NN1C=NC2=NC=NC2=C1OCC1CC=CCC1"},
      {"1-amino-6-cyclohexylmethyloxypurine", "NN1C=NC2=NC=NC2=C1OCC1CCCCC1"},
      // Unchanged.
      {"N-methyl-4-chloro-phenylacetamide", "CNC(CC1=CC=C(C=C1)Cl)=O"},
      {"N,N-dimethyl-3,4-dichloro-phenylacetamide", "CN(C(CC1=CC(=C(C=C1)Cl)Cl)=O)C"},
      {"1-methyl-6-benzyloxy-purine", "CN1C=NC2=NC=NC2=C1OCC1=CC=CC=C1"},
      {"3-chloro-4-fluorophenylurea", "ClC=1C=C(C=CC1F)NC(=O)N"},
      {"1-methoxycarbonyl-2-phenyl-ethoxybenzene", "COC(=O)C(CC1=CC=CC=C1)OC1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A bracket that holds only a locant and a chain group: the locant names
// the attachment carbon (pentan-2-yl), where the locant was once dropped.
TEST(HyphenStretchCarrierReadings, LocantInBracketNamesChainAttachment) {
  const NameCase cases[] = {
      {"N-(2-pentyl)aniline", "CC(CCC)NC1=CC=CC=C1"},
      {"(2-pentyl)benzene", "CC(CCC)C1=CC=CC=C1"},
      {"4-(2-butyl)phenol", "CC(CC)C1=CC=C(C=C1)O"},
      {"di(2-butyl)amine", "CC(CC)NC(C)CC"},
      {"N-(3-hexyl)acetamide", "CCC(CCC)NC(C)=O"},
      {"1-(2-propyl)-4-methylbenzene", "CC(C)C1=CC=C(C=C1)C"},
      {"4-[(2-pentyl)amino]quinoline", "CC(CCC)NC1=CC=NC2=CC=CC=C12"},
      // With the amino, thio or oxy that links the group.
      {"4-(2-pentylamino)quinoline", "CC(CCC)NC1=CC=NC2=CC=CC=C12"},
      {"4-(2-butoxy)benzoic acid", "CC(CC)OC1=CC=C(C(=O)O)C=C1"},
      {"4-(2-propoxy)benzoic acid", "CC(C)OC1=CC=C(C(=O)O)C=C1"},
      {"4-(2-butylthio)benzoic acid", "CC(CC)SC1=CC=C(C(=O)O)C=C1"},
      {"7-chloro-4-[5-(N-ethyl-N-2-hydroxyethylamino)-2-pentyl]aminoquinoline",
       "ClC1=CC=C2C(=CC=NC2=C1)NC(C)CCCN(CCO)CC"},
      // Unchanged: the locant taken by a prefix, or the end carbon.
      {"N-(1-pentyl)aniline", "C(CCCC)NC1=CC=CC=C1"},
      {"(2-ethylhexyl)amine", "C(C)C(CN)CCCC"},
      {"4-(2-chloro-2-propyl)benzoic acid", "ClC(C)(C)C1=CC=C(C(=O)O)C=C1"},
      {"4-(2-methyl-2-butyl)phenol", "CC(C)(CC)C1=CC=C(C=C1)O"},
      {"bis(2-ethylhexyl) phthalate", "C(C=1C(C(=O)OCC(CCCC)CC)=CC=CC1)(=O)OCC(CCCC)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // By hand: pentyl and butane have no carbon 6.
  const FailCase failures[] = {
      {"(6-pentyl)benzene", "(6-PENTYL)BENZENE"},
      {"4-(6-butoxy)benzoic acid", "4-(6-BUTOXY)BENZOIC ACID"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
