// Oxide class words whose locant names a carbon, carbanion endings with
// groups on their parent, and oxime-type class words after the ketone
// suffix of a ring parent. Expected structures are OPSIN's; the
// failures are judged by hand from what the names mean.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(ChargeClassWordReadings, OxideWordsOnHeteroatomsOnly) {
  const NameCase cases[] = {
      {"pyridine 1-oxide", "[O-][n+]1ccccc1"},
      {"pyridine N-oxide", "[O-][n+]1ccccc1"},
      {"quinoline 1-oxide", "[O-][n+]1cccc2ccccc12"},
      {"pyrazine 1,4-dioxide", "[O-][n+]1cc[n+]([O-])cc1"},
      {"thiophene 1,1-dioxide", "O=S1(=O)C=CC=C1"},
      {"thiane 1-oxide", "O=S1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // The locant names a carbon: read as a ketone the name would give a
  // pyridone, acetone or ketene, which it does not say.
  const char* carbon = "names a carbon atom";
  const FailCase failures[] = {
      {"pyridine 2-oxide", carbon},    {"pyridine 4-oxide", carbon},
      {"quinoline 2-oxide", carbon},   {"piperidine 2-oxide", carbon},
      {"propane 2-oxide", carbon},     {"ethene 1-oxide", carbon},
      {"pyridine 2-sulfide", carbon},  {"pyridine 1,2-dioxide", carbon},
      {"phosphinine 2-oxide", carbon},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(ChargeClassWordReadings, CarbanionKeepsItsCharge) {
  // The groups take the parent's other carbons; the charge of an anion
  // word's carbon still takes the group of a class name.
  const NameCase cases[] = {
      {"phenylethynide", "[C-]#Cc1ccccc1"},
      {"2-phenylethynide", "[C-]#Cc1ccccc1"},
      {"sodium phenylethynide", "[C-]#Cc1ccccc1.[Na+]"},
      {"trimethylsilylethynide", "[C-]#C[Si](C)(C)C"},
      {"chloroethynide", "[C-]#CCl"},
      {"phenylpropynide", "[C-]#CCc1ccccc1"},
      {"ethynide", "[C-]#C"},
      {"methyl cyanide", "CC#N"},
      {"benzyl cyanide", "N#CCc1ccccc1"},
      {"methylbenzoate", "COC(=O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"1-phenylethynide", "no hydrogen left"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(ChargeClassWordReadings, OximeWordsAfterRingKetones) {
  const NameCase cases[] = {
      {"9H-fluoren-9-one oxime", "ON=C1c2ccccc2-c2ccccc12"},
      {"9H-fluoren-9-one O-methyloxime", "CON=C1c2ccccc2-c2ccccc12"},
      {"9H-fluoren-9-one hydrazone", "NN=C1c2ccccc2-c2ccccc12"},
      {"9H-fluoren-9-one phenylhydrazone", "C1(=NNc2ccccc2)c2ccccc2-c2ccccc12"},
      {"2,3-dihydro-1H-inden-1-one oxime", "ON=C1CCc2ccccc12"},
      {"1H-inden-1-one oxime", "ON=C1C=Cc2ccccc12"},
      {"naphthalen-1(2H)-one oxime", "ON=C1CC=Cc2ccccc12"},
      {"9H-xanthen-9-one oxime", "ON=C1c2ccccc2Oc2ccccc12"},
      {"anthracene-9,10-dione dioxime", "ON=C1c2ccccc2C(=NO)c2ccccc12"},
      {"cyclohexanone oxime", "ON=C1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // One class word for two ketones leaves open which it converts.
  const FailCase failures[] = {
      {"anthracene-9,10-dione oxime", "oxime or hydrazone word here is not read"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
