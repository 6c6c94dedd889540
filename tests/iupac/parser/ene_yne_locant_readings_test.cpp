// The locant of an ene or yne ending names the bond from that carbon to the
// next one: at the last carbon of a chain it names no bond, and the name
// must fail instead of putting the bond at the first free place (which gave
// hept-1-ene for "hept-7-ene" and the enol prop-1-en-1-ol for
// "prop-3-en-1-ol"). Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(EneYneLocantReadings, LocantAtChainEndFails) {
  const char* message = "of an ene or yne ending names no bond of its parent";
  const FailCase failures[] = {
      {"hept-7-ene", message},
      {"hex-6-yne", message},
      {"but-4-en-1-ol", message},
      {"prop-3-en-1-ol", message},
      {"octadec-18-enoic acid", message},
      {"hexadec-16-en-1-ol", message},
      {"eth-2-ene", message},
      {"pent-9-ene", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(EneYneLocantReadings, LocantsThatNameBondsRead) {
  const NameCase cases[] = {
      {"hept-1-ene", "C=CCCCCC"},
      {"hex-1-yne", "C#CCCCC"},
      {"but-3-en-1-ol", "OCCC=C"},
      {"prop-2-en-1-ol", "OCC=C"},
      {"2-propen-1-ol", "OCC=C"},
      {"4-penten-1-ol", "OCCCC=C"},
      {"hex-5-en-2-one", "CC(=O)CCC=C"},
      {"3-buten-2-one", "CC(=O)C=C"},
      {"but-3-yn-2-ol", "CC(O)C#C"},
      {"octadec-17-enoic acid", "OC(=O)CCCCCCCCCCCCCCCC=C"},
      {"hexadec-15-en-1-ol", "OCCCCCCCCCCCCCCC=C"},
      {"1,3-butadiene", "C=CC=C"},
      {"hexa-1,5-diene", "C=CCCC=C"},
      // On a ring the last locant names the bond back to atom 1.
      {"cyclohex-2-en-1-one", "O=C1C=CCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
