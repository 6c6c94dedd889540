// Names without locants whose groups fit several isomers, each in use under
// its own locant name: two halogens on an alkane chain of three carbons or
// more, and copies of one group or suffix on a bare ring. They fail with a
// message; the located names and the unlocated names of one sense keep their
// readings. Expected structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Dichloropropane is 1,1-, 1,2-, 1,3- or 2,2-dichloropropane.
TEST(AmbiguousUnlocatedReadings, TwoHalogensOnLongerChainFail) {
  const char* two =
      "Two unlocated halogens on an alkane chain: their positions on the parent are "
      "not defined";
  const FailCase failures[] = {
      {"dichloropropane", two},
      {"dibromopropane", two},
      {"difluoropropane", two},
      {"diiodopropane", two},
      {"dichlorobutane", two},
      {"dibromobutane", two},
      {"dichloropentane", two},
      // Three copies keep their own message.
      {"trichloroethane", "Three unlocated halogens on an alkane chain"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"1,2-dichloropropane", "ClCC(C)Cl"},
      {"1,3-dibromopropane", "BrCCCBr"},
      {"2,2-dichloropropane", "ClC(C)(C)Cl"},
      {"1,4-dichlorobutane", "ClCCCCCl"},
      {"dichloromethane", "ClCCl"},
      // By usage (ethylene dichloride, ethylene dibromide), worked by hand;
      // OPSIN gives the 1,1-isomers.
      {"dichloroethane", "ClCCCl"},
      {"dibromoethane", "BrCCBr"},
      // Not a bare alkane: 1,3-dichloroacetone by usage, as OPSIN.
      {"dichloroacetone", "ClCC(=O)CCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Benzenediol is catechol, resorcinol or hydroquinone; cyclohexanedione the
// 1,2-, 1,3- or 1,4-dione.
TEST(AmbiguousUnlocatedReadings, CopiesOnBareRingFail) {
  const char* ring =
      "Unlocated copies of one group on a ring: their positions on the parent are "
      "not defined";
  const FailCase failures[] = {
      {"cyclohexanedione", ring},
      {"cyclopentanedione", ring},
      {"benzenediol", ring},
      {"benzenedicarboxylic acid", ring},
      {"benzenedisulfonic acid", ring},
      {"benzenetricarboxylic acid", ring},
      {"pyridinedicarboxylic acid", ring},
      {"dichlorobenzene", ring},
      {"dinitrobenzene", ring},
      {"dimethylbenzene", ring},
      {"tetrachlorobenzene", ring},
      {"dichlorocyclopropane", ring},
      {"bis-chloromethyl-benzene", ring},
      // Every place but one: still several molecules where the ring's atoms
      // differ or each takes more than one copy.
      {"tetrachloropyridine", ring},
      {"pentachlorocyclohexane", ring},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"cyclohexane-1,3-dione", "O=C1CC(=O)CCC1"},
      {"benzene-1,3-diol", "Oc1cccc(O)c1"},
      {"1,3-dichlorobenzene", "Clc1cccc(Cl)c1"},
      {"p-dichlorobenzene", "Clc1ccc(Cl)cc1"},
      {"1,2-dimethylbenzene", "Cc1ccccc1C"},
      {"pyridine-2,6-dicarboxylic acid", "OC(=O)c1cccc(n1)C(=O)O"},
      {"1,4-benzoquinone", "O=C1C=CC(=O)C=C1"},
      // One place for every copy: a single sense.
      {"hexachlorobenzene", "Clc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"},
      {"hexamethylcyclohexane", "CC1C(C)C(C)C(C)C(C)C1C"},
      // Every place but one of benzene: one molecule whichever place stays
      // free (OPSIN).
      {"pentafluorobenzene", "FC=1C(=C(C(=C(C1)F)F)F)F"},
      {"pentachlorobenzene", "ClC=1C(=C(C(=C(C1)Cl)Cl)Cl)Cl"},
      {"pentamethylbenzene", "CC=1C(=C(C(=C(C1)C)C)C)C"},
      // A group already on the ring (the esters of phthalate) keeps its rules.
      {"dimethyl phthalate", "COC(=O)c1ccccc1C(=O)OC"},
      {"dimethylphthalate", "COC(=O)c1ccccc1C(=O)OC"},
      {"diethylterephthalate", "CCOC(=O)c1ccc(cc1)C(=O)OCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlocated copies of one halogen on an open-chain ketone of four or more
// carbons leave their places open (dichloropentan-3-one may be 1,1, 1,2 or
// 1,5); the trifluoromethyl at the chain end nearer the one carbonyl, every
// place filled, and acetone's readings by usage stay.
TEST(AmbiguousUnlocatedReadings, HalogensOnKetoneChainFail) {
  const char* message =
      "Unlocated halogens on a ketone chain: their positions on the parent are not defined";
  const FailCase failures[] = {
      {"hexafluorobutanone", message},
      {"dichlorobutanone", message},
      {"dichloropentan-3-one", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      // OPSIN's readings of the located names.
      {"1,1,1-trifluoropentan-3-one", "FC(F)(F)CC(=O)CC"},
      {"1,1,1,3,3,4-hexafluorobutan-2-one", "FC(F)(F)C(=O)C(F)(F)CF"},
      {"trifluorobutanone", "FC(F)(F)C(=O)CC"},
      // The trifluoromethyl at the end nearer the ketone, either end by symmetry.
      {"trifluoropentan-3-one", "FC(F)(F)CC(=O)CC"},
      {"trifluoropentan-3-one oxime", "FC(F)(F)CC(=NO)CC"},
      {"octafluorobutan-2-one", "FC(F)(F)C(=O)C(F)(F)C(F)(F)F"},
      {"octafluorobutanone", "FC(F)(F)C(=O)C(F)(F)C(F)(F)F"},
      // By hand: the common isomers these names are used for.
      {"trifluoroacetone", "CC(=O)C(F)(F)F"},
      {"dichloroacetone", "ClCC(=O)CCl"},
      {"hexafluoroacetone", "O=C(C(F)(F)F)C(F)(F)F"},
      {"ethyl trifluoroacetoacetate", "CCOC(=O)CC(=O)C(F)(F)F"},
      {"trifluorobutyric acid", "OC(=O)CCC(F)(F)F"},
      // One copy is left as it reads today.
      {"chlorobutanone", "ClCC(=O)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlocated copies of one group on a ring with one characteristic group
// (trinitrophenol, dichlorobenzoic acid), copies of an amine suffix and
// copies on a fused ring leave their places open as on a bare benzene ring;
// filling every place, located copies, a single copy, toluene's own rules and
// an aniline's nitrogen keep their readings.
TEST(AmbiguousUnlocatedReadings, CopiesOnRingWithOneGroupFail) {
  const char* ring = "Unlocated copies of one group on a ring";
  const FailCase failures[] = {
      {"trinitrophenol", ring},          {"dichlorophenol", ring},
      {"dinitrophenol", ring},           {"dimethylphenol", ring},
      {"trichlorophenol", ring},         {"dichlorobenzoic acid", ring},
      {"dinitrobenzoic acid", ring},     {"benzenediamine", ring},
      {"naphthalenediol", ring},         {"naphthalenediamine", ring},
      {"dichloronaphthalene", ring},     {"methyl dichlorobenzoate", ring},
      {"sodium dichlorobenzoate", ring}, {"sodium trichlorophenolate", ring},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas : {"Phenol, dichloro-", "Benzoic acid, dichloro-"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), ring);
  const NameCase cases[] = {
      // OPSIN's readings.
      {"pentachlorophenol", "ClC1=C(C(=C(C(=C1O)Cl)Cl)Cl)Cl"},
      {"sodium pentachlorophenolate", "ClC1=C(C(=C(C(=C1[O-])Cl)Cl)Cl)Cl.[Na+]"},
      {"2,4-dichlorophenol", "ClC1=C(C=CC(=C1)Cl)O"},
      {"ethyl 3,4-dichlorobenzoate", "ClC=1C=C(C(=O)OCC)C=CC1Cl"},
      {"dimethylaniline", "CN(C1=CC=CC=C1)C"},
      {"naphthalene-1,5-diol", "C1(=CC=CC=2C(=CC=CC12)O)O"},
      {"benzene-1,4-diamine", "C1(=CC=C(C=C1)N)N"},
      // One unlocated copy on naphthalene fails with a message of its own.
      {"1-chloronaphthalene", "ClC1=CC=CC2=CC=CC=C12"},
      {"octachloronaphthalene", "ClC=1C(=C(C(=C2C(=C(C(=C(C12)Cl)Cl)Cl)Cl)Cl)Cl)Cl"},
      // By hand: TNT, 2-methyl-1,3,5-trinitrobenzene.
      {"trinitrotoluene", "Cc1c(cc(cc1[N+](=O)[O-])[N+](=O)[O-])[N+](=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzoic acid, 3,4-dichloro-, ethyl ester", "ClC=1C=C(C(=O)OCC)C=CC1Cl"},  // OPSIN
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Unlocated copies of one group on the ring of an aldehyde (dichlorobenzaldehyde
// is sold as the 2,3-, 2,4-, 2,5-, 2,6-, 3,4- and 3,5-isomers) leave their places
// open as on benzoic acid: the aldehyde carbon keeps its hydrogen and takes no
// copy. Located copies, a single copy and copies filling the ring keep their
// readings.
TEST(AmbiguousUnlocatedReadings, CopiesOnAldehydeRingFail) {
  const char* ring = "Unlocated copies of one group on a ring";
  const FailCase failures[] = {
      {"dichlorobenzaldehyde", ring},        {"dimethoxybenzaldehyde", ring},
      {"dimethylbenzaldehyde", ring},        {"dihydroxybenzaldehyde", ring},
      {"trimethoxybenzaldehyde", ring},      {"dinitrobenzaldehyde", ring},
      {"tetrafluorobenzaldehyde", ring},     {"bis(dimethylamino)benzaldehyde", ring},
      {"dimethoxybenzaldehyde oxime", ring},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Benzaldehyde, dichloro-").c_str(), ring);
  const NameCase cases[] = {
      // OPSIN's readings.
      {"2,4-dichlorobenzaldehyde", "ClC1=C(C=O)C=CC(=C1)Cl"},
      {"3,4-dimethoxybenzaldehyde", "COC=1C=C(C=O)C=CC1OC"},
      {"pentafluorobenzaldehyde", "FC1=C(C(=C(C(=C1C=O)F)F)F)F"},
      {"o-chlorobenzaldehyde", "ClC1=C(C=O)C=CC=C1"},
      {"dichloroacetaldehyde", "ClC(C=O)Cl"},
      {"trichloroacetaldehyde", "ClC(C=O)(Cl)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzaldehyde, 3,4-dimethoxy-", "COC=1C=C(C=O)C=CC1OC"},  // OPSIN
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

}  // namespace
