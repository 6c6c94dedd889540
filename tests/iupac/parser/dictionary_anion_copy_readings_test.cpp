// A dictionary compound named once as the anion of a salt whose cation takes
// two: the second anion is a copy of the first and keeps its
// configuration. Expected structures are worked out by hand from the
// compounds' configurations ((S)-naproxen, (3R,5R)-atorvastatin); OPSIN
// reads none of these names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

constexpr const char* kNaproxenAnion = "COc1ccc2cc(ccc2c1)[C@H](C)C(=O)[O-]";
constexpr const char* kAtorvastatinAnion =
    "CC(C)c1c(C(=O)Nc2ccccc2)c(-c2ccccc2)c(-c2ccc(F)cc2)n1CC[C@@H](O)C[C@@H](O)CC(=O)[O-]";

std::string Salt(const char* anion, const char* cation) {
  return std::string(anion) + "." + anion + "." + cation;
}

TEST(DictionaryAnionCopyReadings, CopiedAnionKeepsItsStereocentres) {
  const std::string naproxenCalcium = Salt(kNaproxenAnion, "[Ca+2]");
  const std::string naproxenMagnesium = Salt(kNaproxenAnion, "[Mg+2]");
  const std::string atorvastatinCalcium = Salt(kAtorvastatinAnion, "[Ca+2]");
  const NameCase cases[] = {
      {"calcium naproxen", naproxenCalcium.c_str()},
      {"magnesium naproxen", naproxenMagnesium.c_str()},
      {"atorvastatin calcium", atorvastatinCalcium.c_str()},
      {"calcium atorvastatin", atorvastatinCalcium.c_str()},
      {"ATORVASTATIN CALCIUM", atorvastatinCalcium.c_str()},
      {"atorvastatin calcium salt", atorvastatinCalcium.c_str()},
      // Counted or with one cation of one charge: as before.
      {"atorvastatin hemicalcium", atorvastatinCalcium.c_str()},
      {"naproxen sodium", "COc1ccc2cc(ccc2c1)[C@H](C)C(=O)[O-].[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
