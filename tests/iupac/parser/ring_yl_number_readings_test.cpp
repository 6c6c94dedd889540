// A number written alone before the -yl of a saturated ring that usually
// attaches through its nitrogen (morpholinyl, piperidinyl, piperazinyl,
// pyrrolidinyl), run together with a chain at least that long: the number may
// be the ring's carbon or the chain's ("2-morpholinylethanol" is written for
// 2-(morpholin-4-yl)ethanol, as OPSIN reads it, and read by the ring's locant
// as a morpholin-2-yl compound), so such names fail with a message that names
// the choice. Where only one of them fits, the name reads. Expected
// structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kChoice = "may be the ring's or the chain's";

// by hand: each name fits 2-(morpholin-4-yl)... and a morpholin-2-yl (or
// -3-yl, piperidin-2-yl ...) compound alike.
TEST(RingYlNumberReadings, NumberOfRingOrChainFails) {
  const FailCase failures[] = {
      {"2-morpholinylethanol", kChoice},
      {"2-MORPHOLINYLETHANOL", kChoice},
      {"2-morpholinylethanol hydrochloride", kChoice},
      {"3-morpholinylpropanesulfonic acid", kChoice},
      {"sodium 3-morpholinylpropanesulfonate", kChoice},
      {"3-morpholinylpropanoic acid", kChoice},
      {"2-morpholinylethanesulfonic acid", kChoice},
      {"3-morpholinylpropanol", kChoice},
      {"2-morpholinylethylamine", kChoice},
      {"3-morpholinylpropylamine", kChoice},
      {"2-morpholinylethyl chloride", kChoice},
      {"2-thiomorpholinylethanol", kChoice},
      {"2-piperidinylethanol", kChoice},
      {"2-piperidylethanol", kChoice},
      {"3-piperidinylpropanol", kChoice},
      {"2-piperidinylethylamine", kChoice},
      {"2-piperazinylethanol", kChoice},
      {"2-pyrrolidinylethanol", kChoice},
      {"3-pyrrolidinylpropanoic acid", kChoice},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // A hyphen before the chain leaves the same choice.
  ExpectFailureWithText("2-morpholinyl-ethanol", kChoice);
  // The CAS heading put back in reading order is the same name.
  const std::string cas = XqIUPAC::UninvertCasName("Ethanol, 2-morpholinyl-");
  ASSERT_FALSE(cas.empty());
  ExpectFailureWithText(cas.c_str(), kChoice);
}

// by hand: unlocated groups before an unlocated morpholinyl name neither
// their places nor the ring's attachment (2-(2-methylmorpholin-4-yl)ethanol,
// 1-(4-methylmorpholin-2-yl)ethanol ...); with their numbers they read.
TEST(RingYlNumberReadings, UnlocatedGroupsBeforeMorpholinylFail) {
  const char* message = "Unlocated groups before morpholinyl without a locant";
  const FailCase failures[] = {
      {"methylmorpholinylethanol", message},
      {"dimethylmorpholinylethanol", message},
      {"methylmorpholinylethyl chloride", message},
      {"(methylmorpholinyl)methanol", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"2,6-dimethylmorpholinylethanol", "CC1CN(CCO)CC(C)O1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// One reading only: the number names the nitrogen, or the chain is too short
// for it, or it stands in a bracket with its group, or the parent is a trivial
// acid stem, or the ring has no NH.
TEST(RingYlNumberReadings, OneReadingReads) {
  const NameCase cases[] = {
      // by hand: the 4-yl on the chain's far carbon, as "morpholinylethanol"
      // reads (OPSIN puts it on the carbon of the OH, a hemiaminal).
      {"4-morpholinylethanol", "OCCN1CCOCC1"},
      {"4-thiomorpholinylethanol", "OCCN1CCSCC1"},
      {"1-piperidinylethanol", "OCCN1CCCCC1"},
      {"1-piperazinylethanol", "OCCN1CCNCC1"},
      {"1-pyrrolidinylethanol", "OCCN1CCCC1"},
      {"morpholinylethanol", "OCCN1CCOCC1"},
      {"2-(4-morpholinyl)ethanol", "OCCN1CCOCC1"},
      {"2-(2-morpholinyl)ethanol", "OCCC1CNCCO1"},
      {"1-(2-morpholinyl)ethanol", "CC(O)C1CNCCO1"},
      {"3-(4-morpholinyl)propanesulfonic acid", "OS(=O)(=O)CCCN1CCOCC1"},
      {"3-morpholinopropanesulfonic acid", "OS(=O)(=O)CCCN1CCOCC1"},
      {"4-morpholinepropanesulfonic acid", "OS(=O)(=O)CCCN1CCOCC1"},
      // by hand: methanol has no C2, so the 2 is the ring's.
      {"2-morpholinylmethanol", "OCC1CNCCO1"},
      {"2-piperidinylmethanol", "OCC1CCCCN1"},
      // by hand: the alpha carbon of acetic acid is its only place, so the
      // 2 is the ring's (2-morpholineacetic acid).
      {"2-morpholinylacetic acid", "OC(=O)CC1CNCCO1"},
      {"2-pyridylethanol", "CC(O)c1ccccn1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
