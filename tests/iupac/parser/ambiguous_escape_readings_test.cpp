// Unlocated copies of one group on a ring that also bears a characteristic
// group reached in other ways than on phenol or benzoic acid: an amide whose
// nitrogen the copies do not take, a sulfonic acid suffix placed together with
// the copies, an ether whose carbons the copies do not take (anisole), the
// chain of an aldehyde. Each is sold as several isomers; the unlocated names
// fail as on benzoic acid, and the located, single-copy, ring-filling and
// nitrogen-alkyl readings stay. Expected structures are OPSIN's unless a
// comment says otherwise.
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

const char* const kRing =
    "Unlocated copies of one group on a ring: their positions on the parent are not defined";

// Dichlorobenzamide is sold as the 2,4-, 2,6-, 3,4- and other isomers: the
// amide nitrogen, which takes alkyl groups only, leaves the ring places open.
TEST(AmbiguousEscapeReadings, CopiesBesideAmideFail) {
  const FailCase failures[] = {
      {"dichlorobenzamide", kRing},
      {"dinitrobenzamide", kRing},
      {"dimethoxybenzamide", kRing},
      {"dichlorobenzamide oxime", kRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Benzamide, dichloro-").c_str(), kRing);
  const NameCase cases[] = {
      {"2,4-dichlorobenzamide", "ClC1=C(C(=O)N)C=CC(=C1)Cl"},
      {"4-chlorobenzamide", "ClC1=CC=C(C(=O)N)C=C1"},
      {"pentafluorobenzamide", "FC1=C(C(=C(C(=C1C(=O)N)F)F)F)F"},
      {"N,N-dimethylbenzamide", "CN(C(C1=CC=CC=C1)=O)C"},
      // By hand: alkyls that the nitrogen takes all stay on it (OPSIN puts
      // them on the ring).
      {"dimethylbenzamide", "CN(C)C(=O)c1ccccc1"},
      {"diethylbenzamide", "CCN(CC)C(=O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzamide, 2,4-dichloro-", "ClC1=C(C(=O)N)C=CC(=C1)Cl"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// The sulfonic acid suffix and its amide and halides wait with the copies
// and take the first place of the bare ring: the copies' places stay open.
TEST(AmbiguousEscapeReadings, CopiesBesideWaitingSuffixFail) {
  const FailCase failures[] = {
      {"dichlorobenzenesulfonic acid", kRing},
      {"dimethylbenzenesulfonic acid", kRing},
      {"diaminobenzenesulfonic acid", kRing},
      {"dichlorobenzenesulfonamide", kRing},
      {"dimethylbenzenesulfonamide", kRing},
      {"dichlorobenzenesulfonyl chloride", kRing},
      {"dichlorobenzenesulfonyl fluoride", kRing},
      {"sodium dichlorobenzenesulfonate", kRing},
      {"dichloronitrobenzene", kRing},
      {"dichlorobenzenethiol", kRing},
      // Already failing before; kept with the family.
      {"dichlorobenzoyl chloride", kRing},
      {"dibromobenzonitrile", kRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Benzenesulfonic acid, dichloro-").c_str(), kRing);
  const NameCase cases[] = {
      {"2,5-dichlorobenzenesulfonic acid", "ClC1=C(C=C(C=C1)Cl)S(=O)(=O)O"},
      {"sodium 2,5-dichlorobenzenesulfonate", "ClC1=C(C=C(C=C1)Cl)S(=O)(=O)[O-].[Na+]"},
      {"4-methylbenzenesulfonic acid", "CC1=CC=C(C=C1)S(=O)(=O)O"},
      {"2,4-dimethoxybenzenesulfonamide", "COC1=C(C=CC(=C1)OC)S(=O)(=O)N"},
      {"N,N-dimethylbenzenesulfonamide", "CN(S(=O)(=O)C1=CC=CC=C1)C"},
      {"3,4-dichlorobenzenesulfonyl chloride", "ClC=1C=C(C=CC1Cl)S(=O)(=O)Cl"},
      {"pentafluorobenzenesulfonyl chloride", "FC1=C(C(=C(C(=C1S(=O)(=O)Cl)F)F)F)F"},
      {"pentafluorobenzenesulfonic acid", "FC1=C(C(=C(C(=C1S(=O)(=O)O)F)F)F)F"},
      // OPSIN's, with the nitro group written uncharged as this parser builds it.
      {"1,2-dichloro-4-nitrobenzene", "ClC1=C(C=C(C=C1)N(=O)=O)Cl"},
      {"2,6-dibromobenzonitrile", "BrC1=C(C#N)C(=CC=C1)Br"},
      {"3,4-dichlorobenzoyl chloride", "ClC=1C=C(C(=O)Cl)C=CC1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzenesulfonic acid, 2,5-dichloro-", "ClC1=C(C=C(C=C1)Cl)S(=O)(=O)O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Anisole's methyl and cinnamaldehyde's chain carbons lie outside the atoms
// the copies are placed on: they go to the ring, whose places the name leaves
// open (trichloroanisole, the cork taint, is the 2,4,6-isomer; OPSIN reads
// trichloromethoxybenzene, we read neither).
TEST(AmbiguousEscapeReadings, CopiesBesideEtherAndChainFail) {
  const FailCase failures[] = {
      {"dichloroanisole", kRing},         {"trichloroanisole", kRing},
      {"dibromoanisole", kRing},          {"tribromoanisole", kRing},
      {"dimethylanisole", kRing},         {"dimethoxyanisole", kRing},
      {"dichlorophenetole", kRing},       {"dichlorocinnamaldehyde", kRing},
      {"dimethoxycinnamaldehyde", kRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"2,4-dichloroanisole", "ClC1=C(C=CC(=C1)Cl)OC"},
      {"2,4,6-trichloroanisole", "ClC1=C(C(=CC(=C1)Cl)Cl)OC"},
      {"pentachloroanisole", "ClC1=C(C(=C(C(=C1OC)Cl)Cl)Cl)Cl"},
      {"4-chloroanisole", "ClC1=CC=C(C=C1)OC"},
      {"3,4-dimethoxycinnamaldehyde", "COC=1C=C(C=CC=O)C=CC1OC"},
      {"4-chlorocinnamaldehyde", "ClC1=CC=C(C=CC=O)C=C1"},
      // Acetophenone's carbons take the copies, as before.
      {"dichloroacetophenone", "ClC(C(=O)C1=CC=CC=C1)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Dichlorotoluene names the ring isomers (2,4-, 2,6-, 3,4- ...), whose
  // places it leaves open; benzal chloride is alpha,alpha-dichlorotoluene.
  const FailCase ringIsomers[] = {
      {"dichlorotoluene", "their places on the ring (o-, m- or p-) are not named"},
  };
  ExpectFailures(std::begin(ringIsomers), std::end(ringIsomers));
  // One chlorine names the 2-, 3- and 4-isomers alike.
  ExpectFailureWithText("chloroanisole",
                        "Unlocated prefix on a benzene ring with a characteristic group: its place "
                        "on the ring (2-, 3- or 4-; o-, m- or p-) is not named");
}

}  // namespace
