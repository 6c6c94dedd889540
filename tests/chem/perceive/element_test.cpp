// Element table: symbols, symbol lookup, masses, isotopes and radii.
#include <gtest/gtest.h>

#include "xqtestsupport.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"

using namespace XqChem;

TEST(ElementTable, Symbols) {
  EXPECT_STREQ(XqElementSymbol(111), "Rg");
  EXPECT_STREQ(XqElementSymbol(110), "Ds");
  EXPECT_STREQ(XqElementSymbol(6), "C");
  EXPECT_STREQ(XqElementSymbol(0), "");
  // Both ends of the symbol table give an empty string, not null, so the result can be printed or
  // compared without a check.
  EXPECT_STREQ(XqElementSymbol(112), "");
}

TEST(ElementTable, SymbolLookup) {
  const struct {
    const char* text;
    // Case is ignored, and a trailing blank is accepted but a leading one is not. Three-letter
    // systematic names are read digit by digit: u=1, u=1, b=2 gives 112, and u=1, b=2, e=9 gives
    // 129. Lookup thus reaches elements for which XqElementSymbol returns nothing.
    unsigned z;
  } cases[] = {{"fe", 26}, {"Fe", 26}, {"FE", 26}, {"CL", 17}, {"cl", 17}, {"Xx", 0},
               {"", 0},    {" C", 0},  {"C ", 6},  {"D", 0},   {"T", 0},   {"Uub", 112},
               {"Ube", 129}, {"Uuo", 118}, {"Unn", 100}, {"Uxx", 0}, {"Uubb", 0}, {"Abc", 0},
               {"Rg", 111}};
  for (const auto& c : cases) EXPECT_EQ(XqElementFromSymbol(c.text), c.z) << c.text;
  EXPECT_EQ(XqElementFromSymbol(nullptr), 0u);
}

TEST(ElementTable, MassesAndIsotopes) {
  // Mass numbers do not rise steadily with atomic number: 18 gives 40 and 19 gives 39.
  EXPECT_EQ(XqElementMassNumber(18), 40u);
  EXPECT_EQ(XqElementMassNumber(19), 39u);
  EXPECT_EQ(XqElementMassNumber(111), 272u);
  EXPECT_EQ(XqElementMassNumber(112), 0u);
  EXPECT_DOUBLE_EQ(XqAverageAtomicMass(6), 12.0107);
  // The average masses have gaps: 118 has a value while 117 gives 0. Zero means no data, so it
  // must be tested for before dividing by a mass.
  EXPECT_DOUBLE_EQ(XqAverageAtomicMass(118), 294.0);
  EXPECT_EQ(XqAverageAtomicMass(117), 0.0);
  EXPECT_EQ(XqAverageAtomicMass(119), 0.0);
  EXPECT_DOUBLE_EQ(XqIsotopeMass(6, 13), 13.003354838);
  EXPECT_DOUBLE_EQ(XqIsotopeMass(6, 12), 12.0);
  // Mass number 0 means that no isotope is given and yields the average mass, although
  // XqIsKnownIsotope(6, 0) is false. An unknown isotope such as 99 yields 0 instead.
  EXPECT_DOUBLE_EQ(XqIsotopeMass(6, 0), 12.0107);
  EXPECT_EQ(XqIsotopeMass(6, 99), 0.0);
  EXPECT_DOUBLE_EQ(XqIsotopeMass(0, 1), 1.008664923);
  EXPECT_DOUBLE_EQ(XqIsotopeMass(1, 2), 2.014101778);
  EXPECT_DOUBLE_EQ(XqIsotopeMass(2, 4), 4.00260325);
  EXPECT_DOUBLE_EQ(XqIsotopeMass(8, 16), 15.994914622);
  EXPECT_DOUBLE_EQ(XqIsotopeMass(92, 238), 238.050782583);
  EXPECT_DOUBLE_EQ(XqIsotopeMass(110, 273), 273.149245);
  EXPECT_TRUE(XqIsKnownIsotope(0, 1));
  EXPECT_TRUE(XqIsKnownIsotope(1, 3));
  EXPECT_FALSE(XqIsKnownIsotope(6, 0));
  EXPECT_FALSE(XqIsKnownIsotope(6, 99));
  EXPECT_FALSE(XqIsKnownIsotope(112, 277));
}

TEST(ElementTable, Radii) {
  // A radius of 0 marks an element without an entry in that table.
  EXPECT_EQ(XqCovalentRadius(2), 0.0);
  EXPECT_DOUBLE_EQ(XqCovalentRadius(6), 0.68);
  EXPECT_DOUBLE_EQ(XqBondiRadius(26), 2.0);
  EXPECT_DOUBLE_EQ(XqBondiRadius(7), 1.55);
  EXPECT_DOUBLE_EQ(XqPaulingRadius(53), 2.15);
  EXPECT_EQ(XqPaulingRadius(6), 0.0);
  EXPECT_DOUBLE_EQ(XqRadiusTableC(80), 1.541);
  EXPECT_DOUBLE_EQ(XqRadiusTableD(26), 1.9);
  EXPECT_EQ(XqRadiusTableD(0), 0.0);

  XqGraphMol m = XqTest::Read("CC(=O)O.N.CN");
  XqSetMixedRadii(*m);
  std::vector<double> r;
  for (XqAtomBase& a : XqAtomsOf(*m)) r.push_back(a.GetRadius());
  // The two acid oxygens differ: 1.76 for the double-bonded one, 1.52 for the hydroxyl. The
  // comparison is exact, so a radius rounded to float on the way would fail.
  EXPECT_EQ(r, (std::vector<double>{1.87, 1.87, 1.76, 1.52, 1.55, 1.87, 1.55}));
  XqSetBondiRadii(*m);
  // Setting the Bondi radii overwrites the earlier assignment: the carbonyl oxygen goes from 1.76
  // to 1.52.
  EXPECT_DOUBLE_EQ(XqTest::AtomAt(*m, 2)->GetRadius(), 1.52);
}
