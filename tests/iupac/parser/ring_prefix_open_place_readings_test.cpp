// One unlocated prefix on the benzene ring of a parent whose ring places it
// leaves open: an aryl ether (anisole, phenetole, thioanisole, veratrole),
// a lettered aryl group (p-tolyl, o-cresyl), and a stretch a hyphen ends
// before a located prefix ("chloro-4-methoxybenzoic acid",
// "dichloro-4'-methoxystilbene"). Each is sold as several isomers; the
// names fail, and the located, ring-filling and like-place readings stay.
// Expected structures are OPSIN's.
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

const char* const kGroupRing =
    "Unlocated prefix on a benzene ring with a characteristic group: its place on the ring "
    "(2-, 3- or 4-; o-, m- or p-) is not named";
const char* const kTrivialRing =
    "Unlocated prefix on a benzene parent named by a trivial name: its free ring places are not "
    "alike and the name gives none";
const char* const kRingGroup =
    "Unlocated prefix on a ring group: its place on the ring is not named";
const char* const kRingCopies =
    "Unlocated copies of one group on a ring: their positions on the parent are not defined";

// "chloroanisole" gave 2-chloroanisole; the 3- and 4-isomers are as real.
TEST(RingPrefixOpenPlaceReadings, PrefixOnArylEtherFails) {
  const FailCase failures[] = {
      {"chloroanisole", kGroupRing},
      {"bromophenetole", kGroupRing},
      {"chlorothioanisole", kGroupRing},
      {"nitroanisole", kGroupRing},
      {"methylanisole", kGroupRing},
      {"aminophenetole", kGroupRing},
      {"chloroanisole hydrochloride", kGroupRing},
      {"chloroveratrole", kTrivialRing},
      {"chloroanethole", kTrivialRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Anisole, chloro-").c_str(), kGroupRing);
  const NameCase cases[] = {
      {"4-chloroanisole", "COc1ccc(Cl)cc1"},
      {"p-chloroanisole", "COc1ccc(Cl)cc1"},
      {"2,4-dichloroanisole", "COc1ccc(Cl)cc1Cl"},
      {"pentachloroanisole", "COc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"},
      {"4-bromoveratrole", "COc1ccc(Br)cc1OC"},
      // The like places of hydroquinone and of the trimethylanisole.
      {"chlorohydroquinone", "Oc1ccc(O)c(Cl)c1"},
      {"bromo-2,4,6-trimethylanisole", "COc1c(C)cc(C)c(Br)c1C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzene, 1-chloro-2-methoxy-", "COc1ccccc1Cl"},
      {"Benzene, (chloromethoxy)-", "ClCOc1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// "chloro-p-tolyl acetate" gave 2-chloro-4-methylphenyl acetate; the
// 3-chloro ester is as real.
TEST(RingPrefixOpenPlaceReadings, PrefixOnLetteredArylGroupFails) {
  const FailCase failures[] = {
      {"chloro-p-tolyl acetate", kRingGroup},
      {"chloro-o-tolyl benzoate", kRingGroup},
      {"chloro-m-tolyl acetate", kRingGroup},
      {"chloro-p-tolyl isocyanate", kRingGroup},
      {"N-(chloro-p-tolyl)acetamide", kRingGroup},
      {"2-(methyl-p-tolyl)ethanol", kRingGroup},
      {"chloro-p-cresyl acetate", kRingGroup},
      // Through a chain off the ring, the C=O of toluoyl and anisoyl and the
      // NH of toluidino and anisidino.
      {"chloro-p-toluoyl chloride", kRingGroup},
      {"chloro-p-anisoyl chloride", kRingGroup},
      {"N-(chloro-p-toluoyl)glycine", kRingGroup},
      {"2-(chloro-p-toluidino)ethanol", kRingGroup},
      {"2-(chloro-p-anisidino)ethanol", kRingGroup},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"p-tolyl acetate", "CC(=O)Oc1ccc(C)cc1"},
      // By hand, as for the toluoyl chloride below.
      {"3-chloro-p-tolyl acetate", "CC(=O)Oc1ccc(C)c(Cl)c1"},
      {"2-chloro-4-methylphenyl acetate", "CC(=O)Oc1ccc(C)cc1Cl"},
      {"tetrachloro-p-tolyl acetate", "CC(=O)Oc1c(Cl)c(Cl)c(C)c(Cl)c1Cl"},
      // The carbon group is the NH's.
      {"2-(methyl-p-toluidino)ethanol", "CN(CCO)c1ccc(C)cc1"},
      // By hand: chlorine beside the methyl (OPSIN numbers the ring from
      // the methyl and reads 2-chloro-4-methyl for both).
      {"3-chloro-p-toluoyl chloride", "Cc1ccc(C(=O)Cl)cc1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A located prefix beside the unlocated ones names no place for them:
// "dichloro-4'-methoxystilbene" gave 2,3-dichloro, "chloro-4-methoxybenzoic
// acid" 2-chloro.
TEST(RingPrefixOpenPlaceReadings, StretchBesideLocatedPrefixFails) {
  const FailCase failures[] = {
      {"dichloro-4'-methoxystilbene", kRingCopies},
      {"4'-methoxydichlorostilbene", kRingCopies},
      {"chloro-4-methoxychalcone", kGroupRing},
      {"chloro-4'-methoxychalcone", kGroupRing},
      {"methoxy-4'-chlorostilbene", kGroupRing},
      {"chloro-4-methoxycinnamic acid", kGroupRing},
      {"chloro-4-hydroxycinnamic acid", kGroupRing},
      {"dimethoxy-4'-hydroxychalcone", kRingCopies},
      {"chloro-4-nitroanisole", kGroupRing},
      {"chloro-4-nitrophenol", kGroupRing},
      {"chloro-4-methoxybenzoic acid", kGroupRing},
      {"methyl chloro-4-methoxybenzoate", kGroupRing},
      {"chloro-4-methylphenol", kGroupRing},
      // 4-chloro-3,5-dimethylphenol is the one sold most, not the first place.
      {"chloro-3,5-dimethylphenol", kGroupRing},
      {"chloro-2-methylhydroquinone", kTrivialRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"4-methoxystilbene", "COc1ccc(C=Cc2ccccc2)cc1"},
      {"4,4'-dimethoxystilbene", "COc1ccc(C=Cc2ccc(OC)cc2)cc1"},
      {"tetrachloro-4-methoxystilbene", "COc1c(Cl)c(Cl)c(C=Cc2ccccc2)c(Cl)c1Cl"},
      {"3-chloro-4-methoxybenzoic acid", "COc1ccc(C(=O)O)cc1Cl"},
      {"2-furfurylamino-4-chloro-5-sulfamoylbenzoic acid",
       "NS(=O)(=O)c1cc(C(=O)O)c(NCc2ccco2)cc1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "chloro-o-benzoquinone" gave the 3-chloro quinone; the 4-chloro one is as
// real. The four places of p-benzoquinone are alike, and copies that fill
// the ring name one compound.
TEST(RingPrefixOpenPlaceReadings, PrefixOnOrthoQuinoneFails) {
  const FailCase failures[] = {
      {"chloro-o-benzoquinone", kTrivialRing},
      {"methyl-o-benzoquinone", kTrivialRing},
      {"chloro-3-methyl-o-benzoquinone", kTrivialRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"4-chloro-o-benzoquinone", "ClC1=CC(C(C=C1)=O)=O"},
      {"chloro-p-benzoquinone", "ClC=1C(C=CC(C1)=O)=O"},
      {"methyl-p-benzoquinone", "CC=1C(C=CC(C1)=O)=O"},
      {"tetrachloro-o-benzoquinone", "ClC1=C(C(=C(C(C1=O)=O)Cl)Cl)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
