// The molfile and SD writers: exact records and the column rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmcmol.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsddata.h"
#include "xqtest_capture.h"

using namespace XqChem;
using XqTest::FromSmiles;
using XqTest::Lines;
using XqTest::WriteToString;

// A one-atom record has ten lines: title, program stamp, comment, counts, one atom, M  END, then
// tag, value, blank line and $$$$.
TEST(MDLWriter, MethaneSDRecord) {
  XqGraphMol methane = FromSmiles("C", "methane");
  XqAppendSDTag(*methane, "NAME", "methane");
  const std::vector<std::string> lines = Lines(WriteToString(9, {methane.Get()}));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "methane");
  // "  -XqChem-" then month, day, year, hour and minute in ten digits, "2D".
  const std::string& stamp = lines[1];
  // The length is 10 characters of prefix, 10 digits and "2D", which gives 22; the digits are
  // checked for form only because they change with the clock.
  ASSERT_EQ(stamp.size(), 22u) << stamp;
  EXPECT_EQ(stamp.substr(0, 10), "  -XqChem-");
  EXPECT_EQ(stamp.substr(10, 10).find_first_not_of("0123456789"), std::string::npos) << stamp;
  EXPECT_EQ(stamp.substr(20), "2D");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "  1  0  0     0  0  0  0  0  0999 V2000");
  EXPECT_EQ(lines[4], "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0");
  EXPECT_EQ(lines[5], "M  END");
  EXPECT_EQ(lines[6], "> <NAME>");
  EXPECT_EQ(lines[7], "methane");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "$$$$");
}

TEST(MDLWriter, DataItemsAndBonds) {
  XqGraphMol mol = FromSmiles("C=CC#N", "acrylonitrile");
  XqAppendSDTag(*mol, "A", "x");
  XqAppendSDTag(*mol, "B", "");
  XqSetMolComment(*mol, "a comment");
  const std::vector<std::string> lines = Lines(WriteToString(9, {mol.Get()}));
  // Three header lines, counts, four atoms, three bonds and M  END make 12 lines. Item A takes
  // three more, item B with its empty value takes two, and $$$$ makes 18.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[2], "a comment");
  EXPECT_EQ(lines[3], "  4  3  0     0  0  0  0  0  0999 V2000");
  EXPECT_EQ(lines[8], "  1  2  2  0  0  0  0");
  EXPECT_EQ(lines[9], "  2  3  1  0  0  0  0");
  EXPECT_EQ(lines[10], "  3  4  3  0  0  0  0");
  EXPECT_EQ(lines[11], "M  END");
  const std::vector<std::string> tail(lines.begin() + 12, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"> <A>", "x", "", "> <B>", "", "$$$$"}));
  // The plain molfile has no data items and no "$$$$".
  const std::vector<std::string> mdl = Lines(WriteToString(2, {mol.Get()}));
  EXPECT_EQ(mdl.back(), "M  END");
}

TEST(MDLWriter, ChargeColumnsAndPropertyLines) {
  // +4 does not fit the charge column: code 0 and an "M  CHG" line, even
  // without flavour bit 0x1.
  XqGraphMol mol;
  XqAtomBase* c = mol->NewAtom(6u);
  c->SetFormalCharge(4);
  const std::vector<std::string> lines = Lines(WriteToString(2, {mol.Get()}, 0x10));
  ASSERT_GE(lines.size(), 6u);
  // Offset 36 is the three-character charge field: 30 characters of coordinates, a space, three
  // for the symbol and two for the mass difference come before it.
  EXPECT_EQ(lines[4].substr(36, 3), "  0");
  EXPECT_EQ(lines[5], "M  CHG  1   1   4");
  EXPECT_EQ(lines[6], "M  END");

  // Nine charged atoms: a full line of eight entries, then one of one.
  XqGraphMol ions;
  for (int i = 0; i < 9; ++i) ions->NewAtom(11u)->SetFormalCharge(1);
  const std::vector<std::string> il = Lines(WriteToString(2, {ions.Get()}));
  // Four lines up to the counts, nine atoms, two M  CHG lines and M  END.
  ASSERT_EQ(il.size(), 4u + 9u + 3u);
  EXPECT_EQ(il[4].substr(36, 3), "  3");
  EXPECT_EQ(il[13],
            "M  CHG  8   1   1   2   1   3   1   4   1   5   1   6   1   7   1   8   1");
  EXPECT_EQ(il[14], "M  CHG  1   9   1");
  EXPECT_EQ(il[15], "M  END");
  // Without bit 0x1 charges that fit the column need no property lines.
  const std::vector<std::string> plain = Lines(WriteToString(2, {ions.Get()}, 0x10));
  EXPECT_EQ(plain[13], "M  END");
}

TEST(MDLWriter, CoordinatesIsotopesRadicalsAndValence) {
  XqGraphMol mol;
  XqAtomBase* c = mol->NewAtom(6u);
  // The first two values need more than the ten characters of their field and must come out
  // clamped to 99999.9999 and -9999.9999, so that the later columns stay in place.
  const float far[3] = {123456.7f, -12345.6f, 1.5f};
  mol->SetCoords(c, far);
  c->SetImplicitHCount(4);
  XqAtomBase* d = mol->NewAtom(1u);
  d->SetIsotope(2);
  XqAtomBase* o = mol->NewAtom(8u);
  o->SetIsotope(16);  // the common isotope: difference 0, so an ISO line
  o->SetImplicitHCount(1);
  mol->NewBond(d, o, 1);
  XqGraphMol radical = FromSmiles("CC(C)C");
  XqAtomBase* centre = nullptr;
  for (XqAtomBase& a : XqAtomsOf(*radical))
    if (a.GetExplicitDegree() == 3) centre = &a;
  centre->SetImplicitHCount(0);  // an uncharged carbon missing one hydrogen
  XqGraphMol amide = FromSmiles("C[N-]C");
  XqGraphMol aminyl = FromSmiles("C[N]C");
  XqGraphMol overfull;
  overfull->NewAtom(6u)->SetImplicitHCount(6);

  const std::vector<std::string> lines = Lines(WriteToString(2, {mol.Get()}));
  EXPECT_EQ(lines[4].substr(0, 30), "99999.9999-9999.9999    1.5000");
  // Deuterium gives mass difference 2 - 1 = 1 and oxygen-16 gives 0. A 0 would read as no isotope
  // set, so the M  ISO line carries the full masses 2 and 16.
  EXPECT_EQ(lines[5].substr(31, 5), "H   1");
  EXPECT_EQ(lines[6].substr(31, 5), "O   0");
  EXPECT_EQ(lines[8], "M  ISO  2   2   2   3  16");

  const std::vector<std::string> rl = Lines(WriteToString(2, {radical.Get()}));
  // Charge code 4 marks a doublet radical, which accounts for the missing hydrogen, so the valence
  // column stays 0. Three bond lines follow the four atoms, which puts M  RAD at index 11.
  EXPECT_EQ(rl[5].substr(36, 3), "  4");
  EXPECT_EQ(rl[5].substr(48, 3), "  0");
  EXPECT_EQ(rl[11], "M  RAD  1   2   2");

  // Charge -1 on a bare nitrogen: the model gives no hydrogen, so neither a
  // doublet code nor a valence column.
  const std::vector<std::string> nl = Lines(WriteToString(2, {amide.Get()}));
  // The slice covers the symbol, mass difference, charge code, three further fields and the
  // valence field at its end. Code 5 is charge -1, while the neutral aminyl below gets code 4 for
  // its unpaired electron.
  EXPECT_EQ(nl[5].substr(31, 20), "N   0  5  0  0  0  0");
  const std::vector<std::string> al = Lines(WriteToString(2, {aminyl.Get()}));
  EXPECT_EQ(al[5].substr(31, 20), "N   0  4  0  0  0  0");

  // More hydrogens than the model allows: the valence column carries them.
  const std::vector<std::string> ol = Lines(WriteToString(2, {overfull.Get()}));
  EXPECT_EQ(ol[4].substr(48, 3), "  6");
}

// Flavour 0x18 is 0x10 plus bit 0x8, which asks for the V3000 form. The fixed counts line then
// holds zeros and the true counts stand in the COUNTS line.
TEST(MDLWriter, V3000) {
  XqGraphMol carbon;
  carbon->NewAtom(6u);
  const std::vector<std::string> lines = Lines(WriteToString(9, {carbon.Get()}, 0x18));
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[3], "  0  0  0     0  0            999 V3000");
  EXPECT_EQ(lines[4], "M  V30 BEGIN CTAB");
  EXPECT_EQ(lines[5], "M  V30 COUNTS 1 0 0 0 0");
  EXPECT_EQ(lines[6], "M  V30 BEGIN ATOM");
  // The carbon has no bonds and no hydrogens, and VAL=-1 is how V3000 states a valence of zero,
  // since 0 means unspecified.
  EXPECT_EQ(lines[7], "M  V30 1 C 0 0 0 0 VAL=-1");
  EXPECT_EQ(lines[8], "M  V30 END ATOM");
  EXPECT_EQ(lines[9], "M  V30 END CTAB");
  EXPECT_EQ(lines[10], "M  END");

  XqGraphMol mol = FromSmiles("[13CH3][C-](C)N");
  (*XqAtomsOf(*mol).begin()).SetMapIndex(7);
  const std::vector<std::string> ml = Lines(WriteToString(2, {mol.Get()}, 0x18));
  // Fields after the symbol are x, y, z and the map index, here 7; the isotope follows as an
  // absolute mass and not as a difference.
  EXPECT_EQ(ml[7], "M  V30 1 C 0 0 0 7 MASS=13");
  EXPECT_EQ(ml[8], "M  V30 2 C 0 0 0 0 CHG=-1");
  EXPECT_EQ(ml[12], "M  V30 BEGIN BOND");
  EXPECT_EQ(ml[13], "M  V30 1 1 1 2");

  XqGraphMol empty;
  const std::vector<std::string> el = Lines(WriteToString(2, {empty.Get()}, 0x18));
  EXPECT_EQ(el.size(), 5u);
  EXPECT_EQ(el[4], "M  END");
}

// Tables too large for the fixed columns are written in V3000 form.
TEST(MDLWriter, LargeTablesUseV3000) {
  XqGraphMol chain;
  XqAtomBase* prev = nullptr;
  // One atom more than a three-digit count can hold; the 999 bonds would still fit, so the atom
  // count alone forces the switch.
  for (int i = 0; i < 1000; ++i) {
    XqAtomBase* a = chain->NewAtom(6u);
    if (prev) chain->NewBond(prev, a, 1);
    prev = a;
  }
  xqmolostream os;
  os.SetFormat(9);
  os.openstring(false);
  XqTest::XqMessageCapture capture;
  EXPECT_EQ(XqWriteMolToStream(os, *chain), 0);
  EXPECT_TRUE(capture.lines.empty());
  const std::vector<std::string> lines = Lines(os.GetString());
  EXPECT_EQ(lines[3], "  0  0  0     0  0            999 V3000");
  EXPECT_EQ(lines[5], "M  V30 COUNTS 1000 999 0 0 0");
  EXPECT_EQ(lines.back(), "$$$$");

  // The check itself still names the limit of the fixed-column layout.
  EXPECT_EQ(XqCheckAtomLimits(9, 0x17, *chain), 12);
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0], "Molecule \"\" has too many atoms (1000) for SDF format.");
  // Bit 0x8 is the difference between 0x17 and 0x1F: with V3000 asked for, the same chain passes.
  EXPECT_EQ(XqCheckAtomLimits(9, 0x1F, *chain), 0);
}

// Hydrogens are counted although they are implicit in the input. The title follows after one
// space, is left out with flavour 0, and an empty title leaves no trailing space.
TEST(MDLWriter, FormulaFormat) {
  XqGraphMol ethanol = FromSmiles("CCO", "ethanol");
  EXPECT_EQ(WriteToString(11, {ethanol.Get()}), "C2H6O ethanol\n");
  EXPECT_EQ(WriteToString(11, {ethanol.Get()}, 0), "C2H6O\n");
  XqGraphMol untitled = FromSmiles("O");
  EXPECT_EQ(WriteToString(11, {untitled.Get()}), "H2O\n");
}

// Every conformer is one record carrying its own SD items besides the
// molecule's; the molecule's data is unchanged afterwards.
TEST(MDLWriter, MultiConformerSD) {
  XqGraphMol base = FromSmiles("CO", "methanol");
  XqMol mol(*base, XqMCMolImplType::MultiConf);
  XqAppendSDTag(*mol, "MOL", "m");
  XqConfBase* first = mol->GetActiveConf();
  const float xyz[6] = {0, 0, 0, 1.4f, 0, 0};
  XqConfBase* second = mol->NewConf(xyz);
  XqAppendSDTag(*first, "CONF", "1");
  XqAppendSDTag(*second, "CONF", "2");
  xqmolostream os;
  os.SetFormat(9);
  os.openstring(false);
  EXPECT_EQ(XqWriteMCMolToStream(os, *mol), 0);
  const std::string text = os.GetString();
  const std::vector<std::string> lines = Lines(text);
  std::vector<std::string> items;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].rfind("> <", 0) == 0) items.push_back(lines[i] + "=" + lines[i + 1]);
  // Two conformers give two records; in both the molecule's item comes before the conformer's own.
  EXPECT_EQ(items, (std::vector<std::string>{"> <MOL>=m", "> <CONF>=1", "> <MOL>=m",
                                             "> <CONF>=2"}));
  EXPECT_NE(text.find("    1.4000    0.0000    0.0000 O"), std::string::npos);
  EXPECT_EQ(XqSDTagValue(*mol, "MOL"), "m");
  // Writing must not leave a conformer's item on the molecule or change which conformer is active.
  EXPECT_FALSE(XqHasSDTag(*mol, "CONF"));
  EXPECT_EQ(mol->GetActiveConf(), first);

  // Format 18 can be read but not written, so the output stream refuses it.
  xqmolostream rd;
  XqTest::XqMessageCapture capture;
  EXPECT_FALSE(rd.SetFormat(18));
  EXPECT_EQ(capture.lines.back(), "Unknown file format set in output stream.");
}
