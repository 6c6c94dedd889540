// Greek-letter locants on the retained benzene parents with a side chain
// (toluene, styrene, cumene, anisole, phenetole) next to other groups. A
// Greek letter names a carbon of the parent's own side chain, or of the
// unlocated group that follows its hyphen-ended stretch; never a carbon of
// another group of the name. Expected structures are OPSIN's unless a
// comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kNoPosition = "The locant of a prefix names no position of its parent";

// A Greek letter that the parent lacks (toluene has no beta, phenol and
// aniline no Greek letter at all) must not reach the chain of a group
// written before it, nor of a group with a locant of its own after it.
TEST(SideChainGreekLocantReadings, GreekLetterOfAnotherGroupFails) {
  const FailCase failures[] = {
      {"4-ethoxy-\xce\xb2-bromotoluene", kNoPosition},
      {"4-ethyl-\xce\xb2-bromotoluene", kNoPosition},
      {"4-propyl-gamma-chlorotoluene", kNoPosition},
      {"4-ETHYL-BETA-BROMOTOLUENE", kNoPosition},
      {"ethyl-\xce\xb2-bromotoluene", kNoPosition},
      {"beta-bromo-4-ethyltoluene", kNoPosition},
      {"4-ethyl-beta-aminobenzophenone", kNoPosition},
      {"4-ethyl-alpha-aminobenzophenone", kNoPosition},
      {"4-benzyl-alpha-chlorobenzophenone", kNoPosition},
      {"4-p-tolyl-alpha-chlorobenzophenone", kNoPosition},
      {"4-vinyl-beta-chlorobenzophenone", kNoPosition},
      {"4-ethylthio-beta-chlorobenzophenone", kNoPosition},
      {"4-ethylamino-beta-chlorobenzophenone", kNoPosition},
      {"4-ethoxycarbonyl-beta-chlorobenzophenone", kNoPosition},
      {"4-propanoyl-beta-chlorobenzophenone", kNoPosition},
      {"4-ethyl-beta-chloroaniline", kNoPosition},
      {"N-ethyl-beta-chloroaniline", kNoPosition},
      {"4-ethyl-beta-chloroanisole", kNoPosition},
      {"4-ethyl-alpha-chlorophenol", kNoPosition},
      {"4-propyl-gamma-chlorostyrene", kNoPosition},
      {"4-propyl-gamma-chlorocumene", kNoPosition},
      {"4-ethyl-beta-chlorobenzyl alcohol", kNoPosition},
      {"4-ethyl-beta-chlorophenylacetic acid", kNoPosition},
      {"4-ethyl-beta-bromo-benzene", kNoPosition},
      {"bis(4-ethyl-beta-bromophenyl) ether", kNoPosition},
      {"4-ethyl-beta-bromotoluene hydrochloride", kNoPosition},
  };
  XqTest::ExpectFailures(std::begin(failures), std::end(failures));
}

// Unchanged: the parent's own Greek letters beside other groups, and the
// unlocated group right after a hyphen-ended Greek stretch.
TEST(SideChainGreekLocantReadings, ParentsOwnGreekLettersBesideOtherGroups) {
  const NameCase cases[] = {
      {"4-ethyl-alpha-chlorotoluene", "CCc1ccc(CCl)cc1"},
      {"4-ethoxy-alpha-bromotoluene", "CCOc1ccc(CBr)cc1"},
      {"4-vinyl-alpha-chlorotoluene", "C=Cc1ccc(CCl)cc1"},
      {"4-ethyl-beta-bromostyrene", "CCc1ccc(C=CBr)cc1"},
      {"4-ethyl-alpha-methylstyrene", "CCc1ccc(C(C)=C)cc1"},
      {"4-propyl-beta-methylstyrene", "CCCc1ccc(C=CC)cc1"},
      {"4-methoxy-\xce\xb2-nitrostyrene", "COc1ccc(C=CN(=O)=O)cc1"},
      {"2-ethyl-alpha,beta-dibromostyrene", "CCc1ccccc1C(Br)=CBr"},
      {"4-ethyl-beta-methoxyphenetole", "CCc1ccc(OCCOC)cc1"},
      {"2-ethyl-beta-chlorophenetole", "CCc1ccccc1OCCCl"},
      {"4-ethyl-alpha-chloroanisole", "CCc1ccc(OCCl)cc1"},
      {"4-ethyl-alpha-chlorothioanisole", "CCc1ccc(SCCl)cc1"},
      {"4-ethyl-alpha-chloro-o-cresol", "CCc1ccc(O)c(CCl)c1"},
      {"4-ethylphenyl beta-chloroethyl ether", "ClCCOc1ccc(CC)cc1"},
      {"beta-bromo-ethylbenzene", "BrCCc1ccccc1"},
      {"alpha-bromo-ethylbenzene", "CC(Br)c1ccccc1"},
      {"beta-bromoethylbenzene", "BrCCc1ccccc1"},
      {"alpha-methyl-benzyl alcohol", "CC(O)c1ccccc1"},
      // Worked by hand: beta of the cumene names a methyl carbon of its
      // isopropyl group, 1-chloro-2-(4-ethylphenyl)propane.
      {"4-ethyl-beta-chlorocumene", "CCc1ccc(C(C)CCl)cc1"},
      // Worked by hand: pyridine's beta is ring position 3.
      {"2-ethyl-beta-chloropyridine", "CCc1ncccc1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
