// Unlocated prefixes in contexts where the name leaves their place open:
// beside located prefixes on a ring whose free places differ
// ("chloro-2-methylquinoline"), on an aromatic ring with its NH written
// ("methyl-1H-pyrrole"), on a ring group after a hyphen
// ("chloro-1-naphthyloxyacetic acid") and on the chain of a diacid whose
// ester groups make its ends differ ("1-methyl hydrogen
// hydroxybutanedioate"); and indicated hydrogens on retained monocycles,
// which fail where they strand a ring atom ("3H-furan"). Expected
// structures are written by hand from the names' meaning.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kUnlikeRing = "Unlocated prefix on a ring whose free places are not alike";
constexpr const char* kRingGroup = "Unlocated prefix on a ring group: its place on the ring";

TEST(UnlocatedRingPlaceContextReadings, BesideLocatedPrefixesFails) {
  const FailCase failures[] = {
      {"chloro-2-methylquinoline", kUnlikeRing},    {"bromo-4-methylpyridine", kUnlikeRing},
      {"nitro-2-methylnaphthalene", kUnlikeRing},   {"Quinoline, chloro-2-methyl-", kUnlikeRing},
      {"dichloro-2-methylpyrimidine", kUnlikeRing}, {"chloro-2-methylthiazole", kUnlikeRing},
      {"methyl-2-phenyl-1H-indole", kUnlikeRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(UnlocatedRingPlaceContextReadings, BesideLocatedPrefixesOnePlaceReads) {
  const NameCase cases[] = {
      // Alike places, or copies of one group that fill them.
      {"chloro-2,5-dimethylthiophene", "Cc1cc(Cl)c(C)s1"},
      {"trichloro-2-methylthiophene", "Cc1sc(Cl)c(Cl)c1Cl"},
      {"3-chloro-2-methylquinoline", "Cc1nc2ccccc2cc1Cl"},
      {"5-chloro-3-furaldehyde", "O=Cc1coc(Cl)c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnlocatedRingPlaceContextReadings, WrittenRingNHIsOneOfThePlaces) {
  const FailCase failures[] = {
      {"chloro-1H-indole", kUnlikeRing},     {"methyl-1H-pyrrole", kUnlikeRing},
      {"bromo-1H-imidazole", kUnlikeRing},   {"dimethyl-1H-pyrazole", kUnlikeRing},
      {"methyl-1H-tetrazole", kUnlikeRing},  {"tetramethyl-1H-pyrrole", kUnlikeRing},
      {"chloro-3-furaldehyde", kUnlikeRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Without the indicated hydrogen written, a located group on the ring
  // nitrogen takes the hydrogen's place and leaves the carbons as open; a
  // located carbon group leaves the hydrogen open too, with its own message.
  const FailCase nitrogenNamed[] = {
      {"chloro-1-methylpyrrole", kUnlikeRing},
      {"chloro-1-methylindole", kUnlikeRing},
      {"bromo-1-methylpyrazole", kUnlikeRing},
      {"chloro-1-methylindole-3-carbaldehyde", kUnlikeRing},
      {"chloro-2-methylindole", "A prefix without a locant on a ring that needs an indicated"},
  };
  ExpectFailures(std::begin(nitrogenNamed), std::end(nitrogenNamed));
  // The same on a ring group.
  const FailCase groups[] = {
      {"(methyl-1H-indol-3-yl)acetic acid", kRingGroup},
      {"(chloro-1H-indol-3-yl)acetic acid", kRingGroup},
  };
  ExpectFailures(std::begin(groups), std::end(groups));
  const NameCase cases[] = {
      {"1-methyl-1H-indole", "Cn1ccc2ccccc21"},
      {"2-chloro-1-methylpyrrole", "Cn1cccc1Cl"},
      {"tetrachloro-1-methylpyrrole", "Cn1c(Cl)c(Cl)c(Cl)c1Cl"},
      {"(1-methyl-1H-indol-3-yl)acetic acid", "Cn1cc(CC(=O)O)c2ccccc21"},
      {"N-methylpyrrole", "Cn1cccc1"},
      {"1-methylimidazole", "Cn1ccnc1"},
      {"pentamethyl-1H-pyrrole", "Cc1c(C)c(C)n(C)c1C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnlocatedRingPlaceContextReadings, GroupBeforeHyphenMayBeTheRingGroups) {
  const FailCase failures[] = {
      {"chloro-1-naphthyloxyacetic acid", kRingGroup},
      {"chloro-1-naphthylacetic acid", kRingGroup},
      {"bromo-2-thienylacetic acid", kRingGroup},
      {"chloro-2-pyridylmethanol", kRingGroup},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"4-chloro-1-naphthyloxyacetic acid", "OC(=O)COc1ccc(Cl)c2ccccc12"},
      {"(4-chloro-1-naphthyloxy)acetic acid", "OC(=O)COc1ccc(Cl)c2ccccc12"},
      {"5-fluoro-3-pyridyl-methanol", "OCc1cncc(F)c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnlocatedRingPlaceContextReadings, IndicatedHydrogenOnRetainedMonocycles) {
  const char* stranded = "The indicated hydrogen leaves a ring atom without a double bond";
  const FailCase failures[] = {
      {"3H-furan", stranded},
      {"3H-thiophene", stranded},
      {"3-methyl-3H-furan", stranded},
      {"Furan, 3H-", stranded},
      // A group on a stranded carbon takes its hydrogen's place, not the
      // double bond's; N1 substituted leaves N2 stranded.
      {"2-methyl-3H-furan", stranded},
      {"3H-pyridazine", stranded},
      {"1-methyl-3H-pyridazine", stranded},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"2H-pyran", "C1C=CC=CO1"},
      {"4H-pyran", "C1C=COC=C1"},
      {"2H-pyrrole", "C1N=CC=C1"},
      {"3H-pyrrole", "C1C=CN=C1"},
      {"3H-pyrazole", "C1C=CN=N1"},
      {"4H-imidazole", "C1N=CN=C1"},
      {"3H-furan-2-one", "O=C1CC=CO1"},
      {"3H-indole", "C1C=Nc2ccccc21"},
      {"2H-chromene", "C1C=Cc2ccccc2O1"},
      {"4H-chromen-4-one", "O=c1ccoc2ccccc12"},
      {"1H-indene", "C1C=Cc2ccccc21"},
      // A group on a ring nitrogen without hydrogen takes the bond the
      // indicated hydrogen left it (OPSIN).
      {"2-phenyl-3H-pyridazine", "C1(=CC=CC=C1)N1N=CC=CC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnlocatedRingPlaceContextReadings, ChainDiacidEsterSides) {
  const char* open =
      "Unlocated prefix on the chain of a dicarboxylic acid whose ester groups make its acid "
      "groups differ";
  const FailCase failures[] = {
      {"1-methyl hydrogen hydroxybutanedioate", open},
      {"1-methyl hydrogen aminobutanedioate", open},
      {"1-ethyl hydrogen chlorobutanedioate", open},
      {"1-methyl 4-ethyl hydroxybutanedioate", open},
      {"sodium 1-methyl hydroxybutanedioate", open},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      // One place for the prefix, or alike ester groups.
      {"1-methyl hydrogen aminopropanedioate", "COC(=O)C(N)C(=O)O"},
      {"methyl hydrogen aminopropanedioate", "COC(=O)C(N)C(=O)O"},
      {"dimethyl hydroxybutanedioate", "COC(=O)CC(O)C(=O)OC"},
      {"1-methyl hydrogen 2-aminobutanedioate", "COC(=O)C(N)CC(=O)O"},
      {"4-methyl hydrogen 2-hydroxybutanedioate", "COC(=O)CC(O)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
