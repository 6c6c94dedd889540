// Names of the forms that the structure-to-name engine writes, read back to
// the structure they name: counted cations of salts and ring cations named
// with "-ium" on a ring chalcogen. Expected structures are OPSIN's.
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

}  // namespace
