// A group written against "thio" and a parent whose thio form is a name of
// its own: "benzylthiouracil" is 6-benzyl-2-thiouracil to those who write
// it, and was read as a benzylsulfanyl group on a ring nitrogen. Where the
// thio parent is no word of its own the name reads either way and must fail
// with a message; the located, bracketed and dictionary forms read as
// before. Expected structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kGroupOrThioParent =
    "A group before thio, seleno or telluro and uracil, thymine, hydantoin, barbituric acid, "
    "choline or cysteine is either the link's group or a substituent of the thio parent";

// Without a locant the link would put the group's sulfur on N1 (an N-S
// bond that no one means); with one it may be the thio parent's group as
// well ("6-methylthiouracil" is a name of the drug methylthiouracil).
TEST(ThioParentGroupReadings, GroupBeforeThioParentFails) {
  const FailCase failures[] = {
      {"benzylthiouracil", kGroupOrThioParent},
      {"ethylthiouracil", kGroupOrThioParent},
      {"iodothiouracil", kGroupOrThioParent},
      {"phenylthiouracil", kGroupOrThioParent},
      {"allylthiouracil", kGroupOrThioParent},
      {"aminothiouracil", kGroupOrThioParent},
      {"nitrothiouracil", kGroupOrThioParent},
      {"chloroethylthiouracil", kGroupOrThioParent},
      {"dimethylthiouracil", kGroupOrThioParent},
      {"6-benzylthiouracil", kGroupOrThioParent},
      {"6-methylthiouracil", kGroupOrThioParent},
      {"5-iodothiouracil", kGroupOrThioParent},
      {"6-methyl-thiouracil", kGroupOrThioParent},
      {"methylselenouracil", kGroupOrThioParent},
      {"methylthiothymine", kGroupOrThioParent},
      {"methylthiohydantoin", kGroupOrThioParent},
      {"methylthiobarbituric acid", kGroupOrThioParent},
      {"ethylthiobarbituric acid", kGroupOrThioParent},
      {"diethylthiobarbituric acid", kGroupOrThioParent},
      {"5,5-diethylthiobarbituric acid", kGroupOrThioParent},
      // Thiocholine and selenocysteine: the link would put the sulfur on
      // choline's oxygen (acetyl-S-O-) or the selenium on cysteine's
      // nitrogen, where acetylthiocholine and Se-methylselenocysteine are meant.
      {"acetylthiocholine", kGroupOrThioParent},
      {"acetylthiocholine iodide", kGroupOrThioParent},
      {"butyrylthiocholine", kGroupOrThioParent},
      {"methylselenocysteine", kGroupOrThioParent},
      // A locant on thio names no link; the thio parent is no word without
      // its sulfur's locant in the vocabulary: a syntax error, as before.
      {"5,5-diethyl-2-thiobarbituric acid", "5,5-DIETHYL-2-THIOBARBITURIC ACID"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The forms that say which reading they mean, and the drugs of the
// dictionary: as before.
TEST(ThioParentGroupReadings, NamesThatSayWhichReadAsBefore) {
  const NameCase cases[] = {
      // by hand: the drugs are the 6-alkyl-2-thiouracils (OPSIN puts the group on C5).
      {"methylthiouracil", "CC1=CC(=O)NC(=S)N1"},
      {"propylthiouracil", "CCCC1=CC(=O)NC(=S)N1"},
      {"6-methyl-2-thiouracil", "CC1=CC(NC(N1)=S)=O"},
      {"6-benzyl-2-thiouracil", "C(C1=CC=CC=C1)C1=CC(NC(N1)=S)=O"},
      {"5-(methylthio)uracil", "CSC=1C(NC(NC1)=O)=O"},
      {"5-methylthio-uracil", "CSC=1C(NC(NC1)=O)=O"},
      {"5-(methylsulfanyl)uracil", "CSC=1C(NC(NC1)=O)=O"},
      // The thio link on parents that have no thio form of their own.
      {"1-methylthiopiperidine", "CSN1CCCCC1"},
      {"methylthiopyrimidine", "CSC1=NC=CC=N1"},
      {"benzylthiopyrimidine", "C(C1=CC=CC=C1)SC1=NC=CC=N1"},
      {"4-methylthioanisole", "CC1=CC=C(C=C1)SC"},
      {"4-chlorothiophenol", "ClC1=CC=C(C=C1)S"},
      {"2-isopropylthioxanthone", "C(C)(C)C1=CC=2C(C3=CC=CC=C3SC2C=C1)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
