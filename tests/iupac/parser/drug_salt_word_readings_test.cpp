// Drug and reagent names written with salt words: an INN ester whose
// dictionary key joins its words with a hyphen, counted hydrogens of an
// anion after an organic cation, counted choline, and unlocated diones on
// saturated rings with a ring NH. Expected structures are OPSIN's or
// written by hand from the names' meaning.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kRingCopies =
    "Unlocated copies of one group on a ring: their positions on the parent are not defined";
const char* const kCountedCholine =
    "Counted choline before an acid word names the salt of the choline cation or the ester of "
    "its hydroxy group";

// The INN writes the ester with a blank; read apart, the words would name
// the base beside palmitic acid.
TEST(DrugSaltWordReadings, HyphenedDictionaryKeyReadsWithABlank) {
  const char* const ester =
      "CCCCCCCCCCCCCCCC(=O)OCCC1CCN(CCCN2c3ccccc3Sc3ccc(cc23)S(=O)(=O)N(C)C)CC1";
  const NameCase cases[] = {
      {"pipotiazine palmitate", ester},
      {"Pipotiazine Palmitate", ester},
      {"PIPOTIAZINE-PALMITATE", ester},
      // The base alone and the hyphened twins that have both spellings.
      {"pipotiazine", "CN(C)S(=O)(=O)c1ccc2Sc3ccccc3N(CCCN3CCC(CCO)CC3)c2c1"},
      {"haloperidol decanoate", "CCCCCCCCCC(=O)OC1(CCN(CCCC(=O)c2ccc(F)cc2)CC1)c1ccc(Cl)cc1"},
      {"chloral hydrate", "OC(O)C(Cl)(Cl)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Each counted hydrogen takes one charge of the anion; the cation takes
// the rest.
TEST(DrugSaltWordReadings, CountedHydrogensAfterACation) {
  const NameCase cases[] = {
      {"choline dihydrogen phosphate", "C[N+](C)(C)CCO.OP(=O)(O)[O-]"},
      {"choline dihydrogen citrate", "C[N+](C)(C)CCO.OC(=O)CC(O)(CC(=O)[O-])C(=O)O"},
      {"tetramethylammonium dihydrogen phosphate", "C[N+](C)(C)C.OP(=O)(O)[O-]"},
      {"tetrabutylammonium dihydrogen phosphate", "CCCC[N+](CCCC)(CCCC)CCCC.OP(=O)(O)[O-]"},
      {"sodium dihydrogen citrate", "[Na+].OC(=O)CC(O)(CC(=O)[O-])C(=O)O"},
      {"potassium dihydrogen citrate", "[K+].OC(=O)CC(O)(CC(=O)[O-])C(=O)O"},
      // Unchanged: one hydrogen, and a metal before dihydrogen phosphate.
      {"choline hydrogen sulfate", "C[N+](C)(C)CCO.OS(=O)(=O)[O-]"},
      {"sodium dihydrogen phosphate", "[Na+].OP(=O)(O)[O-]"},
      {"choline chloride", "C[N+](C)(C)CCO.[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      // No charge left for the cation.
      {"sodium trihydrogen citrate",
       "The anion has no charge left for the cation after its counted hydrogens"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// "Dicholine succinate" is suxamethonium (the diester) by usage, and the
// salt by the words of "disodium succinate".
TEST(DrugSaltWordReadings, CountedCholineFails) {
  const FailCase failures[] = {
      {"dicholine succinate", kCountedCholine},
      {"dicholine tartrate", kCountedCholine},
      {"tricholine citrate", kCountedCholine},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The oxo groups never take the ring's NH; on the carbons they fit several
// ways ("piperazinedione" is sold as the 2,3- and the 2,5-isomer).
TEST(DrugSaltWordReadings, UnlocatedDionesOnRingsWithNH) {
  const FailCase failures[] = {
      {"piperazinedione", kRingCopies},    {"piperazine-dione", kRingCopies},
      {"diketopiperazine", kRingCopies},   {"piperidinedione", kRingCopies},
      {"pyrrolidinedione", kRingCopies},   {"pyrazolidinedione", kRingCopies},
      {"piperazinedithione", kRingCopies}, {"1-methylpiperazinedione", kRingCopies},
      {"pyrrolidinetrione", kRingCopies},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"2,5-piperazinedione", "O=C1CNC(=O)CN1"},
      {"piperazine-2,3-dione", "O=C1NCCNC1=O"},
      {"2,6-piperidinedione", "O=C1CCCC(=O)N1"},
      // The carbon between two ring heteroatoms comes first by usage.
      {"imidazolidinedione", "O=C1CNC(=O)N1"},
      {"thiazolidinedione", "O=C1CSC(=O)N1"},
      // Three of four alike places leave one molecule.
      {"piperazinetrione", "O=C1CNC(=O)C(=O)N1"},
      // One copy, as before.
      {"piperidinone", "O=C1CCCCN1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
