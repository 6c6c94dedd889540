// A hyphen written where the blank of a functional-class name belongs
// ("phenylethyl-alcohol", as labels write it) reads as the blank: the aryl
// group takes the far end of the chain, as in "phenylethyl alcohol", and not
// the carbon of the alcohol's OH. Expected structures are OPSIN's unless a
// comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(HyphenedClassWordReadings, ArylGoesToTheChainEnd) {
  const NameCase cases[] = {
      {"phenylethyl-alcohol", "OCCc1ccccc1"},
      {"PHENYLETHYL-ALCOHOL", "OCCc1ccccc1"},
      {"Phenylethyl-Alcohol", "OCCc1ccccc1"},
      {"phenylpropyl-alcohol", "OCCCc1ccccc1"},
      {"phenylbutyl-alcohol", "OCCCCc1ccccc1"},
      {"cyclohexylethyl-alcohol", "OCCC1CCCCC1"},
      {"(4-chlorophenyl)ethyl-alcohol", "OCCc1ccc(Cl)cc1"},
      {"1-naphthylethyl-alcohol", "OCCc1cccc2ccccc12"},
      {"phenylethyl-chloride", "ClCCc1ccccc1"},
      {"phenylethyl-bromide", "BrCCc1ccccc1"},
      {"phenylethyl-mercaptan", "SCCc1ccccc1"},
      {"phenylethyl-isothiocyanate", "S=C=NCCc1ccccc1"},
      {"phenylethyl-isocyanate", "O=C=NCCc1ccccc1"},
      {"phenylethyl-cyanide", "N#CCCc1ccccc1"},
      // by hand: the ether and sulfide of two phenylethyl groups (OPSIN
      // reads phenyl ethyl ether).
      {"phenylethyl-ether", "c1ccc(cc1)CCOCCc1ccccc1"},
      {"phenylethyl-sulfide", "c1ccc(cc1)CCSCCc1ccccc1"},
      // by hand: methyl 2-phenylethyl ketone, as "methyl phenylethyl ketone"
      // reads.
      {"methyl-phenylethyl-ketone", "CC(=O)CCc1ccccc1"},
      // As before.
      {"phenylethyl alcohol", "OCCc1ccccc1"},
      {"phenylethyl-amine", "NCCc1ccccc1"},
      {"phenylpropyl-amine", "NCCCc1ccccc1"},
      {"benzyl-alcohol", "OCc1ccccc1"},
      {"isopropyl-alcohol", "CC(C)O"},
      {"amyl-alcohol", "CCCCCO"},
      {"2-phenylethyl-alcohol", "OCCc1ccccc1"},
      {"1-phenylethyl-alcohol", "CC(O)c1ccccc1"},
      {"phenoxyethyl-alcohol", "OCCOc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      // by hand: a ketone word needs two groups.
      {"phenylethyl-ketone", "A ketone named with one group"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
