// Hydro prefixes written before the other prefixes, in the order of CAS
// index names ("2,4-dihydro-5-methyl-2-phenyl-3H-pyrazol-3-one", the
// uninverted "3H-Pyrazol-3-one, 2,4-dihydro-5-methyl-2-phenyl-"): the hydrogens are the
// parent ring's, also where a group with a locant of its own follows the
// hyphen. Expected structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(RingKetoneHydrogenReadings, HydroBeforeLocatedGroup) {
  const NameCase cases[] = {
      // The hydrogens saturate the naphthalene, not the phenyl.
      {"1,2-dihydro-1-phenylnaphthalene", "C1(=CC=CC=C1)C1CC=CC2=CC=CC=C12"},
      {"1,2-dihydro-1-(2-pyridyl)naphthalene", "N1=C(C=CC=C1)C1CC=CC2=CC=CC=C12"},
      {"2,4-dihydro-2-phenyl-3H-pyrazol-3-one", "C1(=CC=CC=C1)N1N=CCC1=O"},
      // A located alkyl after the hydro prefix.
      {"2,4-dihydro-5-methyl-2-phenyl-3H-pyrazol-3-one", "CC=1CC(N(N1)C1=CC=CC=C1)=O"},
      {"2,3-dihydro-1-methyl-1H-indole", "CN1CCC2=CC=CC=C12"},
      {"1,2,3,4-tetrahydro-2-methylnaphthalene", "CC1CC2=CC=CC=C2CC1"},
      {"1,2,3,4-tetrahydro-1-methylquinoline", "CN1CCCC2=CC=CC=C12"},
      {"tetrahydro-2-methylfuran", "CC1OCCC1"},
      {"3,4-dihydro-1-methyl-2(1H)-quinolinone", "CN1C(CCC2=CC=CC=C12)=O"},
      {"1,3-dihydro-1-methyl-2H-indol-2-one", "CN1C(CC2=CC=CC=C12)=O"},
      {"4-[(2,4-dimethylphenyl)azo]-2,4-dihydro-5-methyl-2-phenyl-3H-pyrazol-3-one",
       "CC1=C(C=CC(=C1)C)N=NC1C(N(N=C1C)C1=CC=CC=C1)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Readings that were right stay so: hydro prefixes before an oxo prefix, and
// a stretch before a group without a locant of its own, which carries it.
TEST(RingKetoneHydrogenReadings, HydroReadingsKept) {
  const NameCase cases[] = {
      {"ethyl 1,2-dihydro-2-oxopyridine-3-carboxylate", "CCOC(=O)C1=CC=CNC1=O"},
      {"1-ethyl-1,4-dihydro-4-oxoquinoline-3-carboxylic acid",
       "C(C)N1C=C(C(C2=CC=CC=C12)=O)C(=O)O"},
      {"sodium 9,10-dihydro-9,10-dioxoanthracene-2-sulfonate",
       "[Na+].O=C1C2=CC=CC=C2C(=O)C2=CC(=CC=C12)S(=O)(=O)[O-]"},
      {"5-methyl-2-phenyl-2,4-dihydro-3H-pyrazol-3-one", "CC=1CC(N(N1)C1=CC=CC=C1)=O"},
      {"1,2-dihydro-1,1-diphenylnaphthalene", "C1(=CC=CC=C1)C1(CC=CC2=CC=CC=C12)C1=CC=CC=C1"},
      // By hand: pyruvic acid has no position 4, the phenyl carries the
      // stretch (the 4-hydroxycyclohexa-1,5-dienyl of the metabolite).
      {"3,4-dihydro-4-hydroxyphenylpyruvic acid", "OC1CC=C(C=C1)CC(=O)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A ketone on a ring whose locants leave no Kekule structure without an
// added hydrogen: where the ring nitrogens fix it, the lactam
// ("2-pyridinone" is pyridin-2(1H)-one, the quinazolinedione takes N1 and
// N3); where several places serve, the name must say where the hydrogen
// goes ("naphthalen-1(2H)-one") and fails.
TEST(RingKetoneHydrogenReadings, KetoneWithoutAddedHydrogenFails) {
  const NameCase cases[] = {
      {"2-pyridinone", "N1C(C=CC=C1)=O"},
      {"2,4-quinazolinedione", "N1C(NC(C2=CC=CC=C12)=O)=O"},
      {"quinazoline-2,4-dione", "N1C(NC(C2=CC=CC=C12)=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* message = "needs its added hydrogen";
  const FailCase failures[] = {
      {"1-naphthalenone", message},
      {"2-quinazolinone", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
