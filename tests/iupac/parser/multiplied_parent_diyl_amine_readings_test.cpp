// Multiplied parents with groups before a bracketed -diyl link, ring -diyl
// links and N-located groups on amine parents. A primed group before
// "(propane-2,2-diyl)" goes to the copy its primes count, as it does before
// "oxy"; a cycloalkane -diyl group links the parents as a chain's does; N'
// names the nitrogen of the copy of an amine parent; an alkyl group before
// a link word is a prefix of the parents as other groups are. Expected structures
// are OPSIN's or drawn by hand from the names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(MultipliedParentDiylAmineReadings, GroupsBeforeABracketedDiylLink) {
  const NameCase cases[] = {
      {"2,2'-dichloro-4,4'-(propane-2,2-diyl)diphenol", "CC(C)(c1ccc(O)c(Cl)c1)c1ccc(O)c(Cl)c1"},
      // Tetrabromobisphenol A.
      {"2,2',6,6'-tetrabromo-4,4'-(propane-2,2-diyl)diphenol",
       "CC(C)(c1cc(Br)c(O)c(Br)c1)c1cc(Br)c(O)c(Br)c1"},
      {"3,3'-dimethyl-4,4'-(propane-2,2-diyl)diphenol", "CC(C)(c1ccc(O)cc1C)c1ccc(O)cc1C"},
      // Unlike groups split over the parent and its copy.
      {"3-chloro-3'-methyl-4,4'-(propane-2,2-diyl)dianiline", "CC(C)(c1ccc(N)cc1Cl)c1ccc(N)cc1C"},
      // An unprimed group alone is the first parent's.
      {"2-chloro-4,4'-(propane-2,2-diyl)diphenol", "CC(C)(c1ccc(O)c(Cl)c1)c1ccc(O)cc1"},
      {"3,3'-dichloro-4,4'-(ethane-1,2-diyl)dianiline", "Nc1ccc(CCc2ccc(N)cc2Cl)c(Cl)c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(MultipliedParentDiylAmineReadings, RingDiylLinks) {
  const NameCase cases[] = {
      // Bisphenol Z.
      {"4,4'-(cyclohexane-1,1-diyl)diphenol", "Oc1ccc(cc1)C1(CCCCC1)c1ccc(O)cc1"},
      {"4,4'-(3,3,5-trimethylcyclohexane-1,1-diyl)diphenol",
       "CC1CC(CC(C)(C)C1)(c1ccc(O)cc1)c1ccc(O)cc1"},
      {"2,2'-(cyclohexane-1,4-diyl)diacetic acid", "OC(=O)CC1CCC(CC(=O)O)CC1"},
      {"2,2'-dichloro-4,4'-(cyclohexane-1,1-diyl)diphenol",
       "Oc1ccc(cc1Cl)C1(CCCCC1)c1ccc(O)c(Cl)c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(MultipliedParentDiylAmineReadings, NitrogenLocantsOfAmineCopies) {
  const NameCase cases[] = {
      {"N,N'-dimethyl-2,2'-oxydiethanamine", "CNCCOCCNC"},
      {"N,N,N',N'-tetramethyl-2,2'-oxybis(ethan-1-amine)", "CN(C)CCOCCN(C)C"},
      {"N,N,N'-trimethyl-2,2'-oxydiethanamine", "CNCCOCCN(C)C"},
      {"N,N'-dimethyl-2,2'-thiodiethanamine", "CNCCSCCNC"},
      {"N,N'-diethyl-2,2'-iminodiethanamine", "CCNCCNCCNCC"},
      // The ring parent's reading stays.
      {"N,N'-dimethyl-4,4'-methylenedianiline", "CNc1ccc(Cc2ccc(NC)cc2)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(MultipliedParentDiylAmineReadings, AlkylGroupsBeforeALinkWord) {
  const NameCase cases[] = {
      {"3-methyl-4,4'-oxydianiline", "Cc1cc(N)ccc1Oc1ccc(N)cc1"},
      {"3-chloro-3'-methyl-4,4'-oxydianiline", "Cc1cc(N)ccc1Oc1ccc(N)cc1Cl"},
      {"2-chloro-2'-methyl-4,4'-oxydiphenol", "Cc1cc(Oc2ccc(O)c(Cl)c2)ccc1O"},
      {"3-isopropyl-4,4'-thiodiphenol", "CC(C)c1cc(O)ccc1Sc1ccc(O)cc1"},
      {"N-methyl-2,2'-oxydiethanamine", "CNCCOCCN"},
      // On a chain parent the link's carbon takes the group too.
      {"2-methyl-2,2'-oxydiethanol", "CC(CO)OCCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(MultipliedParentDiylAmineReadings, UnplacedGroupsAndLinksFail) {
  const FailCase failures[] = {
      // Primes beyond the copies.
      {"N,N''-dimethyl-2,2'-oxydiethanamine", "Locant N\" of a prefix names no position"},
      // The imino nitrogen is the link's, not the ethanol parents'.
      {"N-methyl-2,2'-iminodiethanol", "Locant N of a prefix names no position"},
      // Three bonds on two ring atoms.
      {"4,4',4''-(cyclohexane-1,1,2-triyl)triphenol",
       "A -triyl link of multiplied parents is read only where two of its locants name one atom"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
