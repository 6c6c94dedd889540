// Names of the forms that the structure-to-name engine writes, read back to
// the structure they name: counted cations of salts, ring cations named with
// "-ium" on a ring chalcogen, amine oxides of chain amines, the benzo rings
// peri-fused to (iso)quinoline, one-word onium names whose first group
// carries located prefixes and unlocated brackets ending in "amino".
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

// A written count of an onium cation, plain or bracketed, gives that many ions.
TEST(ReadbackNames, CountedCationsOfSalts) {
  const NameCase cases[] = {
      {"diammonium sulfate", "S(=O)(=O)([O-])[O-].[NH4+].[NH4+]"},
      {"diammonium hydrogen phosphate", "P(=O)(O)([O-])[O-].[NH4+].[NH4+]"},
      {"triammonium phosphate", "P(=O)([O-])([O-])[O-].[NH4+].[NH4+].[NH4+]"},
      {"bis(azanium) sulfate", "S(=O)(=O)([O-])[O-].[NH4+].[NH4+]"},
      {"tris(azanium) phosphate", "P(=O)([O-])([O-])[O-].[NH4+].[NH4+].[NH4+]"},
      {"bis(tetramethylammonium) sulfate", "S(=O)(=O)([O-])[O-].C[N+](C)(C)C.C[N+](C)(C)C"},
      {"diammonium benzene-1,4-disulfonate",
       "C1(=CC=C(C=C1)S(=O)(=O)[O-])S(=O)(=O)[O-].[NH4+].[NH4+]"},
      {"bis(pyridin-1-ium) sulfate", "S(=O)(=O)([O-])[O-].[NH+]1=CC=CC=C1.[NH+]1=CC=CC=C1"},
      // Unchanged neighbours: a bracketed substituent counted by bis.
      {"disodium sulfate", "S(=O)(=O)([O-])[O-].[Na+].[Na+]"},
      {"bis(2-ethylhexyl) phthalate", "CCCCC(CC)COC(=O)c1ccccc1C(=O)OCC(CC)CCCC"},
      {"bis(2-chloroethyl) ether", "ClCCOCCCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "-ium" on a ring chalcogen: the cation takes a ring double bond where the
// ring system then needs no indicated hydrogen, else a hydrogen.
TEST(ReadbackNames, RingChalcogenCations) {
  const NameCase cases[] = {
      {"pyran-1-ium", "[O+]1=CC=CC=C1"},
      {"thiopyran-1-ium", "[S+]1=CC=CC=C1"},
      {"phenothiazin-5-ium", "C1=CC=CC2=[S+]C3=CC=CC=C3N=C12"},
      {"N7,N7,2-trimethylphenothiazin-5-ium-3,7-diamine",
       "CN(C=1C=C2[S+]=C3C=C(C(=CC3=NC2=CC1)C)N)C"},
      {"7-N,7-N,2-trimethylphenothiazin-5-ium-3,7-diamine",
       "CN(C=1C=C2[S+]=C3C=C(C(=CC3=NC2=CC1)C)N)C"},
      {"phenoxazin-5-ium-3,7-diamine", "C1=CC(=CC2=[O+]C3=CC(=CC=C3N=C12)N)N"},
      {"xanthen-10-ium", "C1=CC=CC2=[O+]C3=CC=CC=C3C=C12"},
      // The hydrogen stays where the double bonds could not pair without it.
      {"thianthren-5-ium", "C1=CC=CC=2[SH+]C3=CC=CC=C3SC12"},
      {"thiophen-1-ium", "[SH+]1C=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "amine oxide" after a chain stem: the N-oxide of the chain amine.
TEST(ReadbackNames, ChainAmineOxides) {
  const NameCase cases[] = {
      {"N,N-dimethylethanamine oxide", "C[N+](CC)(C)[O-]"},
      {"N,N-dimethylpropan-2-amine oxide", "C[N+](C(C)C)(C)[O-]"},
      {"N,N-dimethyldodecan-1-amine oxide", "C[N+](CCCCCCCCCCCC)(C)[O-]"},
      {"2-(diphenylmethyloxy)-N,N-dimethylethanamine oxide",
       "C1(=CC=CC=C1)C(OCC[N+](C)(C)[O-])C1=CC=CC=C1"},
      {"trimethylamine oxide", "C[N+](C)(C)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// benzo[de]quinoline and benzo[de]isoquinoline: the aza-phenalenes, in
// phenalene numbering.
TEST(ReadbackNames, PeriFusedBenzoQuinolines) {
  const NameCase cases[] = {
      {"1H-benzo[de]isoquinoline", "C1N=CC2=C3C(C=CC=C13)=CC=C2"},
      {"benzo[de]quinoline", "N1C=CC2=C3C(C=CC=C13)=CC=C2"},
      {"2-methylbenzo[de]isoquinoline-1,3-dione", "CN1C(C2=CC=CC=3C2=C(C1=O)C=CC3)=O"},
      {"2-(1,3-dioxobenzo[de]isoquinolin-2-yl)acetic acid",
       "O=C1N(C(C2=C3C(C=CC=C13)=CC=C2)=O)CC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The onium atom has no numbered positions: the located prefixes written
// before a chain group belong to that group.
TEST(ReadbackNames, LocatedPrefixesOfOniumGroups) {
  const NameCase cases[] = {
      {"3-amino-4-hydroxy-4-oxobutyl(dimethyl)sulfonium", "NC(CC[S+](C)C)C(=O)O"},
      {"3-amino-4-hydroxy-4-oxo-butyl(dimethyl)sulfonium", "NC(CC[S+](C)C)C(=O)O"},
      {"3-amino-4-hydroxy-4-oxobutyl(dimethyl)sulfanium", "NC(CC[S+](C)C)C(=O)O"},
      {"4-hydroxy-4-oxobutyl(trimethyl)ammonium", "OC(CCC[N+](C)(C)C)=O"},
      {"4-hydroxy-4-oxobutyl(trimethyl)azanium", "OC(CCC[N+](C)(C)C)=O"},
      {"2-chloro-1-hydroxyethyl(dimethyl)sulfonium", "ClCC(O)[S+](C)C"},
      {"3-amino-4-hydroxybutyl(dimethyl)sulfonium", "NC(CC[S+](C)C)CO"},
      // Unchanged: one located prefix taken by the group itself.
      {"2-hydroxyethyl(trimethyl)ammonium", "OCC[N+](C)(C)C"},
      {"3-chloro-2-methylphenyl(trimethyl)ammonium", "ClC=1C(=C(C=CC1)[N+](C)(C)C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An unlocated bracket ending in an amino prefix: the groups before "amino",
// hyphen-joined or not, are its substituents.
TEST(ReadbackNames, GroupsBeforeAminoInABracket) {
  const NameCase cases[] = {
      {"[(phenyl)-(methyl)amino]methanol", "C1(=CC=CC=C1)N(C)CO"},
      {"[(4-chlorophenyl)-(2-methylpropyl)amino]methanol", "ClC1=CC=C(C=C1)N(CC(C)C)CO"},
      {"[ethyl-[(4-sulfonatophenyl)methyl]amino]benzene",
       "C(C)N(CC1=CC=C(C=C1)S(=O)(=O)[O-])C1=CC=CC=C1"},
      {"[(1,5-dimethyl-3-oxo-2-phenylpyrazol-4-yl)-(2-methylpropyl)amino]methanesulfonic acid",
       "CN1N(C(C(=C1C)N(CC(C)C)CS(=O)(=O)O)=O)C1=CC=CC=C1"},
      // Unchanged: with a locant, or without a hyphen.
      {"2-[(4-chlorophenyl)-(2-methylpropyl)amino]ethanol", "ClC1=CC=C(C=C1)N(CCO)CC(C)C"},
      {"[(4-chlorophenyl)(2-methylpropyl)amino]methanol", "ClC1=CC=C(C=C1)N(CC(C)C)CO"},
      {"[bis(2-chloroethyl)amino]benzene", "c1ccc(cc1)N(CCCl)CCCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
