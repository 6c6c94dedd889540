// Esters and ethers of named alcohols, esters written without a blank,
// prefixes that go to the nitrogen of amines and amides, and R/S
// descriptors of multi-component names. Expected structures are OPSIN's or,
// where OPSIN has no reading, written by hand from the Dictionary row of the
// alcohol with its hydroxy hydrogen replaced.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqchem/xqrings.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

void ExpectFailure(const char* name, const char* text) {
  XqTest::ExpectFailureWithText(name, text);
}

// The number of separate parts of the name's molecule.
unsigned Parts(const char* name) {
  XqChem::XqGraphMol mol;
  EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, name)) << name;
  std::vector<unsigned> labels(mol->GetAtomIndexLimit() + 1);
  return XqChem::XqLabelComponents(*mol, labels.data());
}

TEST(AlcoholEsterNames, AcidWordOnTheHydroxyGroup) {
  const NameCase cases[] = {
      {"phenol acetate", "C(C)(=O)OC1=CC=CC=C1"},                  // OPSIN
      {"glycerol triacetate", "C(C)(=O)OCC(OC(C)=O)COC(C)=O"},     // OPSIN
      {"4-vinylphenol sulfate", "S(=O)(=O)(O)OC1=CC=C(C=C1)C=C"},  // OPSIN
      {"ethylene glycol ethyl ether acetate", "C(C)(=O)OCCOCC"},   // OPSIN
      {"indoxyl sulfate", "OS(=O)(=O)OC1=CNC2=CC=CC=C12"},         // by hand
      {"norethindrone acetate",                                    // by hand
       "C[C@]12CC[C@H]3[C@@H](CCC4=CC(=O)CC[C@H]34)[C@@H]1CC[C@@]2(OC(C)=O)C#C"},
      {"cannabinol methyl ether", "CCCCCC1=CC(=C2C(=C1)OC(C3=C2C=C(C=C3)C)(C)C)OC"},  // by hand
      {"cannabinol methylether", "CCCCCC1=CC(=C2C(=C1)OC(C3=C2C=C(C=C3)C)(C)C)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A base or a cation before the acid word keeps the salt (a carboxylate
// after choline; its phosphate word names the ester, phosphocholine).
TEST(AlcoholEsterNames, BaseOrCationFirstStaysASalt) {
  EXPECT_EQ(Parts("morphine hydrogen sulfate"), 2u);
  EXPECT_EQ(Parts("choline salicylate"), 2u);
  EXPECT_EQ(Parts("choline phosphate"), 1u);
  EXPECT_EQ(Parts("sodium acetate"), 2u);
}

TEST(AlcoholEsterNames, HydroxyGroupsAndAcidWordsThatDoNotMatchFail) {
  ExpectFailure("estradiol valerate", "hydroxy groups carry the ester or ether is ambiguous");
  ExpectFailure("glycerol monooleate", "hydroxy groups carry the ester or ether is ambiguous");
  ExpectFailure("phenol diacetate", "More acid or alkyl ether words than hydroxy groups");
  ExpectFailure("benzene methyl ether", "An alkyl ether word needs an alcohol before it");
}

TEST(EstersWithoutBlank, AlkylGroupBeforeTheAnion) {
  const NameCase cases[] = {
      // OPSIN
      {"ethylacetate", "C(C)OC(C)=O"},
      {"methylformate", "COC=O"},
      {"tert-butylacetate", "C(C)(C)(C)OC(C)=O"},
      {"isopropylformate", "C(C)(C)OC=O"},
      // The systematic names of formate and acetate take the same blank.
      {"ethylethanoate", "C(C)OC(C)=O"},
      {"methylmethanoate", "COC=O"},
      {"tert-butylmethanoate", "C(C)(C)(C)OC=O"},
      {"sec-butylethanoate", "C(C)(CC)OC(C)=O"},
      {"methylethanoate hydrochloride", "Cl.COC(C)=O"},
      // By hand: ethyl and methyl methanesulfonate (OPSIN lengthens the chain).
      {"ethylmethanesulfonate", "CCOS(C)(=O)=O"},
      {"methylmethanesulfonate", "COS(C)(=O)=O"},
      {"ethyl2-ethylacetate", "C(C)OC(CCC)=O"},
      {"tert-butyl(R)-3-vinylpyrrolidine-1-carboxylate", "C(C)(C)(C)OC(=O)N1C[C@H](CC1)C=C"},
      {"methyl(R)-amino-(4-fluorophenyl)-acetate", "COC([C@@H](C1=CC=C(C=C1)F)N)=O"},
      // The half ester keeps its acid group (OPSIN writes a lone anion):
      // OPSIN's 4-(ethoxycarbonyl)benzoic acid.
      {"monoethylterephthalate", "C(C)OC(=O)C1=CC=C(C(=O)O)C=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Substituted acetates that are no esters keep their reading.
TEST(EstersWithoutBlank, SubstitutedAnionsStay) {
  const NameCase cases[] = {
      // OPSIN
      {"phenylacetate", "C1(=CC=CC=C1)CC(=O)[O-]"},
      {"trimethylacetate", "CC(C(=O)[O-])(C)C"},
      {"chloroacetate", "ClCC(=O)[O-]"},
      {"phenylethanoate", "C1(=CC=CC=C1)CC(=O)[O-]"},
      {"trimethylethanoate", "CC(C(=O)[O-])(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Alkyl and bracketed prefixes before an alkylamine go to the nitrogen;
// aryl, phenyl and halo prefixes stay on the alkyl.
TEST(NitrogenPrefixes, AlkylaminesTakeTheGroupsOnNitrogen) {
  const NameCase cases[] = {
      // OPSIN
      {"ethylmethylamine", "C(C)NC"},
      {"methylpropylamine", "CNCCC"},
      {"diisopropylethylamine", "C(C)(C)N(CC)C(C)C"},
      {"(2-fluorobenzyl)methylamine", "FC1=C(CNC)C=CC=C1"},
      {"(phenylacetyl)methylamine", "C1(=CC=CC=C1)CC(=O)NC"},
      {"(2-chloroethyl)methylamine", "ClCCNC"},
      {"(4-chlorophenyl)methylamine", "ClC1=CC=C(C=C1)CN"},
      {"chloromethylamine", "ClCN"},
      {"2-methylpropylamine", "CC(CN)C"},
      {"dimethylamine", "CNC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Parents named for their nitrogen take unlocated groups there; with two
// nitrogens, two groups take one each and more fill N first.
TEST(NitrogenPrefixes, NitrogenParentsTakeTheGroupsOnNitrogen) {
  const NameCase cases[] = {
      // OPSIN, except where marked
      {"dimethyltryptamine", "CN(CCC1=CNC2=CC=CC=C12)C"},
      {"diethyltryptamine", "C(C)N(CCC1=CNC2=CC=CC=C12)CC"},
      {"tetramethylethylenediamine", "CN(CCN(C)C)C"},
      {"dimethylethylenediamine", "CNCCNC"},
      {"trimethylethylenediamine", "CNCCN(C)C"},
      {"tetramethyl-p-phenylenediamine", "CN(C1=CC=C(C=C1)N(C)C)C"},
      {"diphenylguanidine", "C1(=CC=CC=C1)NC(NC1=CC=CC=C1)=N"},
      {"tetramethylguanidine", "CN(C(N(C)C)=N)C"},
      {"benzylphthalimide", "C(C1=CC=CC=C1)N1C(=O)C2=CC=CC=C2C1=O"},  // by hand: N-benzyl
      {"2-chloro-p-phenylenediamine", "ClC1=C(N)C=CC(=C1)N"},
      {"2-methyltryptamine", "CC=1NC2=CC=CC=C2C1CCN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Plain alkyl groups before formamide and acetamide go to the nitrogen;
// halo and phenyl groups stay on carbon.
TEST(NitrogenPrefixes, FormamideAndAcetamide) {
  const NameCase cases[] = {
      // OPSIN, except where marked
      {"dimethylacetamide", "CC(=O)N(C)C"},
      {"dimethylformamide", "CN(C=O)C"},
      {"methylformamide", "CNC=O"},
      {"ethylacetamide", "C(C)NC(C)=O"},  // by hand: OPSIN reads butanamide
      {"chloroacetamide", "ClCC(=O)N"},
      {"phenylacetamide", "C1(=CC=CC=C1)CC(=O)N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A descriptor without a locant belongs to its own component.
TEST(ComponentDescriptors, EachComponentTakesItsOwn) {
  const NameCase cases[] = {
      // OPSIN, each component alone
      {"(R)-butan-2-ol;(S)-butan-2-ol", "C[C@H](CC)O.C[C@@H](CC)O"},
      {"(R)-2-chlorobutane;(R)-2-bromobutane", "Cl[C@H](C)CC.Br[C@H](C)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
