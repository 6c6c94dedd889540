// per- before a halogen at the head of a name fills every hydrogen on carbon
// of the compound; on an acyclic hydrocarbon it stays on its own prefix.
// Structures from OPSIN; perfluorohexyloctane from its corpus InChI.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(PerHalogen, WholeCompound) {
  const NameCase cases[] = {
      {"perfluoro-1-methyldecalin",
       "FC1(C(C(C(C2(C(C(C(C(C12F)(F)F)(F)F)(F)F)(F)F)F)(F)F)(F)F)(F)F)C(F)(F)F"},
      {"Perfluoromethyldiethylamine", "FC(C(F)(F)F)(N(C(C(F)(F)F)(F)F)C(F)(F)F)F"},
      {"perfluoromethylcyclohexane", "FC1(C(C(C(C(C1(F)F)(F)F)(F)F)(F)F)(F)F)C(F)(F)F"},
      {"perfluorodecalin", "FC1(C(C(C(C2(C(C(C(C(C12F)(F)F)(F)F)(F)F)(F)F)F)(F)F)(F)F)(F)F)F"},
      {"perfluorotributylamine",
       "FC(C(C(C(F)(F)F)(F)F)(F)F)(N(C(C(C(C(F)(F)F)(F)F)(F)F)(F)F)C(C(C(C(F)(F)F)(F)F)(F)F)(F)F)"
       "F"},
      {"perfluorotoluene", "FC(C1=C(C(=C(C(=C1F)F)F)F)F)(F)F"},
      {"perfluorooctanoic acid", "FC(C(=O)O)(C(C(C(C(C(C(F)(F)F)(F)F)(F)F)(F)F)(F)F)(F)F)F"},
      {"perchloroethylene", "ClC(=C(Cl)Cl)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(PerHalogen, OnTheAlkylPrefixOfAnAlkane) {
  const NameCase cases[] = {
      {"perfluorohexyloctane", "CCCCCCCCC(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)F"},
      {"perfluoro-2-methylpentane", "FC(C(C(C(C(F)(F)F)(F)F)(F)F)(C(F)(F)F)F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
