// Unlocated copies of one alkyl group on a chain that ends in an acid,
// ester, amide, aldehyde or nitrile carbon: where two or more carbons take
// them without making a longer chain the name fails; where one carbon
// alone can, the reading stays. Expected structures are OPSIN's output
// (checked by hand where the groups must keep the chain).
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kUndefined =
    "Unlocated alkyl groups on the chain: their positions are not defined";

// 2,2-, 2,3- and 3,3-dimethylbutanoic acid are all in use: no guess.
TEST(UnlocatedGroupReadings, AlkylCopiesOnAcylChainFail) {
  const FailCase cases[] = {
      {"dimethylbutanoic acid", kUndefined},
      {"dimethylpentanoic acid", kUndefined},
      {"dimethylhexanoic acid", kUndefined},
      {"diethylpentanoic acid", kUndefined},
      // In an ester, a salt, a CAS heading and the other acyl endings.
      {"ethyl dimethylbutanoate", kUndefined},
      {"sodium dimethylbutanoate", kUndefined},
      {"dimethylbutanal", kUndefined},
      {"dimethylbutanenitrile", kUndefined},
      {"dimethylbutanoyl chloride", kUndefined},
      // On a chain named by its suffix alone.
      {"dimethylbutanol", kUndefined},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
  // The CAS heading, put back in reading order as the program does.
  const std::string cas = XqIUPAC::UninvertCasName("Butanoic acid, dimethyl-, ethyl ester");
  ASSERT_FALSE(cas.empty());
  XqTest::ExpectFailureWithText(cas.c_str(), kUndefined);
}

// Between the two acid ends of a diacid the copies keep the chain wherever
// they stand: dimethylsuccinic acid is sold as the 2,2- and the 2,3-isomer.
TEST(UnlocatedGroupReadings, AlkylCopiesOnDiacidChainFail) {
  const FailCase cases[] = {
      {"dimethylsuccinic acid", kUndefined},
      {"diethylglutaric acid", kUndefined},
      {"dimethyladipic acid", kUndefined},
      {"dipropylpimelic acid", kUndefined},
      {"trimethylglutaric acid", kUndefined},
      // Esters, salts, amides, nitriles, acyl halides and the cyclic forms.
      {"diethyl dimethylsuccinate", kUndefined},
      {"dimethylglutaric acid diethyl ester", kUndefined},
      {"disodium dimethylsuccinate", kUndefined},
      {"dimethylsuccinamide", kUndefined},
      {"dimethylglutaronitrile", kUndefined},
      {"dimethylsuccinyl dichloride", kUndefined},
      {"dimethylsuccinic anhydride", kUndefined},
      {"dimethylglutaric anhydride", kUndefined},
      {"dimethylglutarimide", kUndefined},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
  const std::string cas = XqIUPAC::UninvertCasName("Pentanedioic acid, dimethyl-, diethyl ester");
  ASSERT_FALSE(cas.empty());
  XqTest::ExpectFailureWithText(cas.c_str(), kUndefined);
}

// Copies with one arrangement on the diacid chain, located copies, ring
// parents of the same skeleton and the one-word esters keep their readings.

// Copies of one aryl group between the acid ends weigh the same: 2,2- and
// 2,3-diphenylsuccinic acid are both known. Hydroxy copies stay read
// (tartaric acid: two OH groups on one carbon make no stable acid).
TEST(UnlocatedGroupReadings, ArylCopiesOnDiacidChainFail) {
  const FailCase cases[] = {
      {"diphenylsuccinic acid", kUndefined},      {"diethyl diphenylsuccinate", kUndefined},
      {"diphenylsuccinic anhydride", kUndefined}, {"diphenylglutaric acid", kUndefined},
      {"dibenzylsuccinic acid", kUndefined},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
  const NameCase kept[] = {
      {"diphenylmalonic acid", "OC(=O)C(c1ccccc1)(c1ccccc1)C(=O)O"},
      {"phenylsuccinic acid", "OC(=O)CC(c1ccccc1)C(=O)O"},
      {"2,3-diphenylsuccinic acid", "OC(=O)C(c1ccccc1)C(c1ccccc1)C(=O)O"},
      {"dihydroxysuccinic acid", "OC(=O)C(O)C(O)C(=O)O"},
      {"diphenylacetic acid", "OC(=O)C(c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(kept), std::end(kept));
}
// Expected structures are OPSIN's, the arrangements checked by hand.
TEST(UnlocatedGroupReadings, DiacidReadingsThatStay) {
  const NameCase cases[] = {
      {"tetramethylsuccinic acid", "CC(C)(C(=O)O)C(C)(C)C(=O)O"},
      {"trimethylsuccinic acid", "CC(C(=O)O)C(C)(C)C(=O)O"},  // 2,2,3 = 2,3,3
      {"diethyl dimethylmalonate", "CCOC(=O)C(C)(C)C(=O)OCC"},
      {"methylsuccinic acid", "CC(C(=O)O)CC(=O)O"},
      {"2,2-dimethylsuccinic acid", "CC(C)(C(=O)O)CC(=O)O"},
      {"diethyl 3,3-dimethylglutarate", "CCOC(=O)CC(C)(C)CC(=O)OCC"},
      {"2,2-dimethylsuccinic anhydride", "CC1(C)CC(=O)OC1=O"},
      {"dimethylsuccinate", "COC(=O)CCC(=O)OC"},
      {"dimethyladipate", "COC(=O)CCCCC(=O)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Propanedioic acid, dimethyl-, diethyl ester", "CCOC(=O)C(C)(C)C(=O)OCC"},
  };
  XqTest::ExpectCasStructures(std::begin(cas), std::end(cas));
}

// One carbon alone takes the copies, one group takes the lowest place, and
// located names read as written.
TEST(UnlocatedGroupReadings, ReadingsThatStay) {
  const NameCase cases[] = {
      {"dimethylpropanoic acid", "CC(C)(C)C(=O)O"},      // 2,2: C3 would lengthen the chain
      {"diethylbutanoic acid", "CCC(CC)(CC)C(=O)O"},     // 2,2: C3 would lengthen the chain
      {"dimethylmalonic acid", "CC(C)(C(=O)O)C(=O)O"},   // one carbon between the acids
      {"diethylmalonic acid", "CCC(CC)(C(=O)O)C(=O)O"},  // one carbon between the acids
      {"dimethylbutyramide", "CCCC(=O)N(C)C"},           // the amide nitrogen's
      {"methylbutanoic acid", "CC(C(=O)O)CC"},
      {"methylpropanoic acid", "CC(C(=O)O)C"},
      {"trimethylbutane", "CC(C)(C)C(C)C"},  // 2,2,3: by hand, the only arrangement
      {"2,2-dimethylbutanoic acid", "CC(C(=O)O)(CC)C"},
      {"ethyl 2,3-dimethylbutanoate", "CC(C(=O)OCC)C(C)C"},
      // One-word esters stay esters.
      {"diethylsuccinate", "CCOC(=O)CCC(=O)OCC"},
      {"dibutylsuccinate", "CCCCOC(=O)CCC(=O)OCCCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Butanoic acid, 3,3-dimethyl-, ethyl ester", "CC(CC(=O)OCC)(C)C"},
  };
  XqTest::ExpectCasStructures(std::begin(cas), std::end(cas));
}

}  // namespace
