// Unlocated copies of one group on a benzene ring that carries two or more
// groups of a trivially named parent already (the cresols, resorcinol,
// catechol, hydroquinone, guaiacol, terephthalic acid). The lowest free
// places are not the ones chemists mean: tribromo-m-cresol is sold as the
// 2,4,6-isomer, dinitro-o-cresol as 4,6, di-tert-butylhydroquinone as 2,5.
// Such names fail unless the copies fill the ring, or leave one place free
// where every free place is alike. Expected structures are OPSIN's, with
// nitro written N(=O)=O as this parser builds it (trinitrotoluene, a
// dictionary entry, keeps its charges).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kRingCopies =
    "Unlocated copies of one group on a ring: their positions on the parent are not defined";

TEST(RingCopiesBesideGroupsReadings, CopiesThatLeavePlacesOpenFail) {
  const FailCase failures[] = {
      {"tribromometacresol", kRingCopies},
      {"Tribromometacresol", kRingCopies},
      {"TRIBROMO-M-CRESOL", kRingCopies},
      {"tribromo-m-cresol", kRingCopies},
      {"trichloro-m-cresol", kRingCopies},
      {"dichloro-p-cresol", kRingCopies},
      {"dinitro-o-cresol", kRingCopies},
      {"dinitro-m-cresol", kRingCopies},
      {"trinitroresorcinol", kRingCopies},
      {"dichlororesorcinol", kRingCopies},
      {"dimethylresorcinol", kRingCopies},
      {"dibromocatechol", kRingCopies},
      {"dichlorocatechol", kRingCopies},
      {"trichlorocatechol", kRingCopies},
      {"dichlorohydroquinone", kRingCopies},
      {"di-tert-butylhydroquinone", kRingCopies},
      {"di-tert-butyl-p-cresol", kRingCopies},
      {"dinitroguaiacol", kRingCopies},
      {"dichloroveratrole", kRingCopies},
      {"dinitro-m-xylene", kRingCopies},
      {"dichloroterephthalic acid", kRingCopies},
      {"dihydroxyterephthalic acid", kRingCopies},
      {"diaminoterephthalic acid", kRingCopies},
      {"dichlorophthalic acid", kRingCopies},
      // Salts and esters of such a parent.
      {"sodium dinitro-o-cresol", kRingCopies},
      {"dinitro-p-cresol sodium salt", kRingCopies},
      {"tribromo-m-cresol acetate", kRingCopies},
      {"dimethyl dichloroterephthalate", kRingCopies},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(RingCopiesBesideGroupsReadings, CopiesThatFitOneWayRead) {
  const NameCase cases[] = {
      // With their locants.
      {"2,4,6-tribromo-m-cresol", "BrC1=C(C(=CC(=C1O)Br)Br)C"},
      {"2,4,6-tribromo-3-methylphenol", "BrC1=C(C(=CC(=C1C)Br)Br)O"},
      {"4,6-dinitro-o-cresol", "O=N(=O)C=1C=C(C(=C(C1)N(=O)=O)O)C"},
      {"2,6-di-tert-butyl-p-cresol", "C(C)(C)(C)C1=CC(=CC(=C1O)C(C)(C)C)C"},
      {"2,4,6-trinitroresorcinol", "O=N(=O)C1=C(O)C(=CC(=C1O)N(=O)=O)N(=O)=O"},
      {"2,5-di-tert-butylhydroquinone", "C(C)(C)(C)C1=C(O)C=C(C(=C1)O)C(C)(C)C"},
      {"4,6-dichlororesorcinol", "ClC1=C(C=C(O)C(=C1)Cl)O"},
      // The copies fill the ring.
      {"tetrachlorocatechol", "ClC=1C(=C(C(=C(C1O)O)Cl)Cl)Cl"},
      {"tetrachloro-o-cresol", "ClC=1C(=C(C(=C(C1O)C)Cl)Cl)Cl"},
      {"tetrachlorohydroquinone", "ClC1=C(C(=C(C(=C1O)Cl)Cl)O)Cl"},
      {"tetramethylhydroquinone", "CC1=C(C(=C(C(=C1O)C)C)O)C"},
      {"tetrachlorophthalic acid", "ClC=1C(=C(C(=C(C1C(=O)O)C(=O)O)Cl)Cl)Cl"},
      // One place stays free, and every free place is alike.
      {"trichlorohydroquinone", "ClC=1C(=C(C(=C(O)C1)Cl)Cl)O"},
      {"trimethylhydroquinone", "CC=1C(=C(C(=C(O)C1)C)C)O"},
      {"dinitrophloroglucinol", "O=N(=O)C1=C(C(=C(O)C=C1O)N(=O)=O)O"},
      {"dinitromesitylene", "O=N(=O)C1=C(C(=C(C=C1C)C)N(=O)=O)C"},
      {"dichloromesitylene", "ClC1=C(C(=C(C=C1C)C)Cl)C"},
      // Carbon groups before the acid groups are their esters.
      {"dimethylphthalate", "COC(C=1C(C(=O)OC)=CC=CC1)=O"},
      {"dibutylphthalate", "C(CCC)OC(C=1C(C(=O)OCCCC)=CC=CC1)=O"},
      {"diethylterephthalate", "C(C)OC(C1=CC=C(C(=O)OCC)C=C1)=O"},
      // One group on the ring: as before.
      {"trinitrotoluene", "CC=1C([N+](=O)[O-])=CC([N+](=O)[O-])=CC1[N+](=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
