// Unlocated groups on trivially named acid stems in their amide, anilide,
// nitrile and ketone forms. On an anilide a group other than a halogen or a
// ring group may sit on the acyl chain, the nitrogen or the ring; several
// groups on a phenone may sit on the side chain or the ring; acrylic acid's
// C2 and C3 both carry a halogen in common compounds. Greek letters name the
// chain carbons of the amides, nitriles and aldehydes as of the acid. A
// double bond whose configuration the stem gives loses it where a prefix
// puts two like groups on one end. Expected structures are OPSIN's
// (canonicalised with RDKit) unless marked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kAnilideOpen =
    "Unlocated prefix on an anilide: its place on the ring (2'-, 3'- or 4'-), on the nitrogen "
    "(N-) or on the acyl chain is not named";
constexpr const char* kRingKetoneOpen =
    "Unlocated prefix on a ring ketone: its place on the ring (2'-, 3'- or 4'-) or on the side "
    "chain (2-) is not named";
constexpr const char* kChainAcidOpen =
    "Unlocated prefix on a chain acid named by a trivial name: the name gives none of its free "
    "carbons";

// "methylpropionanilide" gave the 2-methyl compound; the N-methyl and the
// ring methyl compounds are as much in use.
TEST(TrivialStemUnlocatedGroupReadings, AnilideGroupsNameNoPlace) {
  const FailCase failures[] = {
      {"methylpropionanilide", kAnilideOpen},   {"ethylpropionanilide", kAnilideOpen},
      {"dimethylpropionanilide", kAnilideOpen}, {"methylisobutyranilide", kAnilideOpen},
      {"hydroxyisobutyranilide", kAnilideOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase kept[] = {
      {"N-methylpropionanilide", "CCC(=O)N(C)c1ccccc1"},
      {"2-methylpropionanilide", "CC(C)C(=O)Nc1ccccc1"},
      {"4'-methylpropionanilide", "CCC(=O)Nc1ccc(C)cc1"},
      {"N-ethylbutyranilide", "CCCC(=O)N(CC)c1ccccc1"},
      {"chloroisobutyranilide", "CC(C)(Cl)C(=O)Nc1ccccc1"},  // a halogen keeps the chain
  };
  ExpectStructures(std::begin(kept), std::end(kept));
}

// "dimethylpropiophenone" gave 2,2-dimethyl, "dichloropropiophenone"
// 2,3-dichloro: alkyls sit on the ring as often (2',4'-dimethyl), and the
// chain takes two chlorines three ways.
TEST(TrivialStemUnlocatedGroupReadings, PhenoneCopiesNameNoPlace) {
  const FailCase failures[] = {
      {"dimethylpropiophenone", kRingKetoneOpen}, {"diethylpropiophenone", kRingKetoneOpen},
      {"dimethylacetophenone", kRingKetoneOpen},  {"dimethylbutyrophenone", kRingKetoneOpen},
      {"dichloropropiophenone", kRingKetoneOpen}, {"trifluoropropiophenone", kRingKetoneOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase kept[] = {
      {"pentafluoropropiophenone", "O=C(c1ccccc1)C(F)(F)C(F)(F)F"},
      {"2',4'-dimethylpropiophenone", "CCC(=O)c1ccc(C)cc1C"},
      {"alpha,alpha-dimethylpropiophenone", "CC(C)(C)C(=O)c1ccccc1"},
      {"diphenylacetophenone", "O=C(C(c1ccccc1)c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(kept), std::end(kept));
}

// A halogen on acrylic acid gave the 2-halo acid; trans-3-chloroacrylic acid
// is as much in use. The cyano group keeps C2 ("cyanoacrylate" glues).
TEST(TrivialStemUnlocatedGroupReadings, HalogenOnAcrylicStemNamesNoCarbon) {
  const FailCase failures[] = {
      {"chloroacrylic acid", kChainAcidOpen},
      {"methyl bromoacrylate", kChainAcidOpen},
      {"fluoroacrylamide", kChainAcidOpen},
      {"chloroacryloyl chloride", kChainAcidOpen},
      {"2-(chloroacryloyloxy)ethyl acetate", kChainAcidOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase kept[] = {
      {"2-chloroacrylic acid", "C=C(Cl)C(=O)O"},   {"alpha-chloroacrylic acid", "C=C(Cl)C(=O)O"},
      {"3-chloroacrylic acid", "OC(=O)C=CCl"},     {"2-chloroacrylonitrile", "C=C(Cl)C#N"},
      {"ethyl cyanoacrylate", "C=C(C#N)C(=O)OCC"},
  };
  ExpectStructures(std::begin(kept), std::end(kept));
}

// "alpha-chloropropionamide" failed where "alpha-chloropropionic acid" read.
TEST(TrivialStemUnlocatedGroupReadings, GreekLettersOnAmidesNitrilesAndAldehydes) {
  const NameCase cases[] = {
      {"alpha-chloropropionamide", "CC(Cl)C(N)=O"},
      {"alpha-bromobutyronitrile", "CCC(Br)C#N"},
      {"beta-chloropropiononitrile", "ClCCC#N"},
      {"alpha-hydroxyisobutyronitrile", "CC(C)(O)C#N"},
      {"gamma-chlorobutyramide", "NC(=O)CCCCl"},
      {"alpha-chlorobutyraldehyde", "CCC(Cl)C=O"},
      {"alpha-bromo-N-methylpropionamide", "CNC(=O)C(C)Br"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"delta-chloropropionamide", "names no position"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Structures compared with their stereo: 3-methylcrotonic acid has two
// methyls on C3, and no E or Z.
TEST(TrivialStemUnlocatedGroupReadings, StemConfigurationDroppedOnLikeEnds) {
  const NameCase cases[] = {
      {"methyl 3-methylcrotonate", "CC(C)=CC(=O)OC"},
      {"3-methylcrotononitrile", "CC(C)=CC#N"},
      {"ethyl 3-methylisocrotonate", "CC(C)=CC(=O)OCC"},
      {"3-methylcrotonic anhydride", "CC(C)=CC(=O)OC(=O)C=C(C)C"},
      {"ethyl crotonate", "CCOC(=O)/C=C/C"},
      {"methyl 2-methylcrotonate", "C/C=C(\\C)C(=O)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
