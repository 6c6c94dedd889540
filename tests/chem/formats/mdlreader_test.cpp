// The molfile and SD readers, alone and in round trips with the writers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "formats_test_util.h"
#include "xqchem/xqconftest.h"
#include "xqchem/xqmcmol.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqsmiles.h"
#include "xqplatform/xqmemstream.h"
#include "xqtest_capture.h"

using namespace XqChem;
using XqTest::FromSmiles;
using XqTest::WriteToString;

namespace {

// Collects the tag and value pairs in iteration order and keeps repeated tags, so callers can
// compare order and duplicates exactly. The unique_ptr owns the iterator, and a null iterator
// gives an empty list.
std::vector<std::pair<std::string, std::string>> SDItems(const XqMolBase& mol) {
  std::vector<std::pair<std::string, std::string>> items;
  std::unique_ptr<XqSystem::XqIterBase<XqSDDataPair>> it(XqSDTagPairs(mol));
  for (; it && it->IsValid(); it->Increment())
    items.emplace_back(it->Current().tag, it->Current().value);
  return items;
}

// Every molecule of an SD text, read through an input molecule stream.
std::vector<XqGraphMol> ReadAll(const std::string& text, unsigned format = 9,
                                int* errors = nullptr) {
  xqmolistream is;
  is.SetFormat(format);
  is.openstring(text);
  std::vector<XqGraphMol> mols;
  // One molecule is refilled for each record, so the vector needs copies that do not change with
  // the next read.
  XqGraphMol mol;
  while (XqReadMolFromStream(is, mol)) mols.push_back(mol);
  if (errors) *errors = is.GetErrorCount();
  return mols;
}

// Starts with the newline that ends a title line, so callers put the title directly in front:
// "first" + kMolBlockC is a complete one-atom molfile titled first.
const char kMolBlockC[] =
    "\n  -XqChem-01010100002D\n\n"
    "  1  0  0     0  0  0  0  0  0999 V2000\n"
    "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "M  END\n";

}  // namespace

// Writes twelve molecules to one SD text and reads them back. Comparing canonical SMILES covers
// charges, isotopes, radicals and hydrogen counts without depending on atom order.
TEST(MDLReader, SDRoundTripKeepsAtomsBondsChargesIsotopesAndItems) {
  const char* inputs[] = {
      "CC(=O)[O-].[Na+]",     "[13CH3]C([2H])([2H])O", "c1ccc2[nH]ccc2c1",
      "C[N+](C)(C)C",         "OC(=O)C(N)Cc1ccccc1",   "[Fe+3].[Cl-].[Cl-].[Cl-]",
      "C1CC[C-]1",            "N#CC=CC#N",             "[O-][N+](=O)c1ccccc1",
      "C[S](=O)(=O)N",        "[CH2]C",                "[U+4]",
  };
  std::vector<XqGraphMol> originals;
  std::vector<XqMolBase*> ptrs;
  for (const char* s : inputs) {
    originals.push_back(FromSmiles(s, s));
    XqAppendSDTag(*originals.back(), "SMILES", s);
    XqAppendSDTag(*originals.back(), "EMPTY", "");
    XqAppendSDTag(*originals.back(), "LINES", "one\ntwo\nthree");
    // Appending a tag a second time must add another item and leave the first value alone; want
    // lists SMILES at both ends.
    XqAppendSDTag(*originals.back(), "SMILES", "again");
  }
  // Pointers are taken in a second pass, once originals has stopped growing, so no reallocation
  // can follow them.
  for (XqGraphMol& m : originals) ptrs.push_back(m.Get());
  const std::string text = WriteToString(9, ptrs);
  const std::vector<XqGraphMol> back = ReadAll(text);
  ASSERT_EQ(back.size(), originals.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    XqGraphMol expected = FromSmiles(inputs[i]);
    EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*back[i]), XqWriteCanonicalIsomericSmiles(*expected))
        << inputs[i];
    EXPECT_STREQ(back[i]->GetTitle(), inputs[i]);
    EXPECT_EQ(back[i]->CountBonds(), expected->CountBonds());
    const auto items = SDItems(*back[i]);
    const std::vector<std::pair<std::string, std::string>> want = {
        {"SMILES", inputs[i]}, {"EMPTY", ""}, {"LINES", "one\ntwo\nthree"}, {"SMILES", "again"}};
    EXPECT_EQ(items, want) << inputs[i];
  }
}

// The O atom has one bond left after the self-bond is dropped, so its implicit hydrogen count is 2
// - 1 = 1. D becomes hydrogen with isotope 2, and the unknown symbol Xx becomes atomic number 0
// with its text kept as the atom name.
TEST(MDLReader, SpecialSymbolsAndColumns) {
  const std::string text =
      "deuterium\n  -XqChem-01010100002D\n\n"
      "  3  2  0     0  0  0  0  0  0999 V2000\n"
      "    0.0000    0.0000    0.0000 D   0  0  0  0  0  0  0  0  0  0  0  0\n"
      "    1.0000    0.0000    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
      "    2.0000    0.0000    0.0000 Xx  0  0  0  0  0  0  0  0  0  0  0  0\n"
      "  1  2  1  0  0  0  0\n"
      "  2  2  1  0  0  0  0\n"
      "M  END\n$$$$\n";
  const std::vector<XqGraphMol> mols = ReadAll(text);
  ASSERT_EQ(mols.size(), 1u);
  std::vector<XqAtomBase*> atoms;
  for (XqAtomBase& a : XqAtomsOf(*mols[0])) atoms.push_back(&a);
  ASSERT_EQ(atoms.size(), 3u);
  EXPECT_EQ(atoms[0]->GetAtomicNum(), 1u);
  EXPECT_EQ(atoms[0]->GetIsotope(), 2u);
  EXPECT_EQ(atoms[1]->GetImplicitHCount(), 1u);
  EXPECT_EQ(atoms[2]->GetAtomicNum(), 0u);
  EXPECT_STREQ(atoms[2]->GetName(), "Xx");
  EXPECT_EQ(mols[0]->CountBonds(), 1u);  // the bond of an atom to itself is dropped
  EXPECT_EQ(mols[0]->GetDimension(), 2u);
}

// The second record has "bad" where the counts line belongs. The reader must report it once, move
// past its $$$$ and return the third record from the same read call, because ReadAll stops at the
// first false.
TEST(MDLReader, BadMiddleRecordIsSkippedWithOneWarning) {
  const std::string text = std::string("first") + kMolBlockC + "$$$$\n" +
                           "second\n  -XqChem-01010100002D\n\nbad\n" + "$$$$\n" + "third" +
                           kMolBlockC + "$$$$\n";
  XqTest::XqMessageCapture capture;
  int errors = 0;
  const std::vector<XqGraphMol> mols = ReadAll(text, 9, &errors);
  ASSERT_EQ(mols.size(), 2u);
  EXPECT_STREQ(mols[0]->GetTitle(), "first");
  EXPECT_STREQ(mols[1]->GetTitle(), "third");
  EXPECT_EQ(errors, 1);
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0], "Error reading molecule \"second\" in MDL SDF format.");
}

TEST(MDLReader, DataItemFraming) {
  // Header text around the tag, a '>' inside the tag, no closing '>', and a
  // last item that ends with the input.
  const std::string text = std::string("m") + kMolBlockC +
                           "> 12 <ID> (record 1)\nA1\n\n"
                           "> <a>b>\nv\n\n"
                           "> <broken\nlost\n\n"
                           "> <LAST>\nkept";
  XqTest::XqMessageCapture capture;
  const std::vector<XqGraphMol> mols = ReadAll(text);
  ASSERT_EQ(mols.size(), 1u);
  // The tag is expected to run from the first '<' to the last '>', which gives a>b; the item with
  // no closing '>' is lost with its value, and no message is logged.
  const auto items = SDItems(*mols[0]);
  const std::vector<std::pair<std::string, std::string>> want = {
      {"ID", "A1"}, {"a>b", "v"}, {"LAST", "kept"}};
  EXPECT_EQ(items, want);
  EXPECT_TRUE(capture.lines.empty());
}

TEST(MDLReader, EmptyRecordHeaderAndRDFile) {
  const std::string sd = std::string("gone\n$$$$\nreal") + kMolBlockC + "$$$$\n";
  const std::vector<XqGraphMol> mols = ReadAll(sd);
  ASSERT_EQ(mols.size(), 1u);
  EXPECT_STREQ(mols[0]->GetTitle(), "real");

  // In the RD text the title follows the $MIREG line, so each block again starts with its title.
  // Format 18 skips the $DTYPE and $DATUM pair instead of storing it as an SD item.
  const std::string rd = std::string("$RDFILE 1\n$DATM 2026\n$MFMT $MIREG 1\none") + kMolBlockC +
                         "$DTYPE NAME\n$DATUM x\n$MFMT $MIREG 2\ntwo" + kMolBlockC;
  const std::vector<XqGraphMol> rdm = ReadAll(rd, 18);
  ASSERT_EQ(rdm.size(), 2u);
  EXPECT_STREQ(rdm[0]->GetTitle(), "one");
  EXPECT_STREQ(rdm[1]->GetTitle(), "two");
  EXPECT_TRUE(SDItems(*rdm[0]).empty());
}

// Flavour 0x10 leaves out bit 0x1, yet a charge of +4 must survive because it is written as an M
// CHG line. The zero hydrogen count must also survive, and the radical carbon must not be filled
// up with a hydrogen on reading.
TEST(MDLReader, PropertyLinesAndValence) {
  XqGraphMol ion;
  ion->NewAtom(6u)->SetFormalCharge(4);
  XqGraphMol radical = FromSmiles("C[CH]C");
  const std::vector<XqGraphMol> mols = ReadAll(WriteToString(9, {ion.Get(), radical.Get()}, 0x10));
  ASSERT_EQ(mols.size(), 2u);
  XqAtomBase& c = *XqAtomsOf(*mols[0]).begin();
  EXPECT_EQ(c.GetFormalCharge(), 4);
  EXPECT_EQ(c.GetImplicitHCount(), 0u);
  EXPECT_EQ(XqWriteCanonicalIsomericSmiles(*mols[1]), XqWriteCanonicalIsomericSmiles(*radical));
}

TEST(MDLReader, ReactionFile) {
  // Builds one $MOL section with a blank title and a single atom of the given symbol.
  auto block = [](const char* sym) {
    return std::string("$MOL\n\n  -XqChem-01010100002D\n\n"
                       "  1  0  0     0  0  0  0  0  0999 V2000\n"
                       "    0.0000    0.0000    0.0000 ") +
           sym + "   0  0  0  0  0  0  0  0  0  0  0  0\nM  END\n";
  };
  // The counts 2 and 1 mean that the first two blocks are reactants and the third is the product,
  // hence roles 1, 1 and 3.
  const std::string text = std::string("$RXN\n\n  prog\n\n  2  1\n") + block("C") + block("O") +
                           block("N");
  XqPlatform::xqisstream in(text);
  XqGraphMol mol;
  ASSERT_TRUE(XqReadMDLReaction(in, *mol, "", false));
  EXPECT_TRUE(mol->IsReaction());
  std::vector<unsigned> roles;
  for (XqAtomBase& a : XqAtomsOf(*mol)) roles.push_back(a.GetReactionRole());
  EXPECT_EQ(roles, (std::vector<unsigned>{1, 1, 3}));

  XqTest::XqMessageCapture capture;
  XqPlatform::xqisstream notrxn(std::string("hello\n"));
  XqGraphMol other;
  EXPECT_FALSE(XqReadMDLReaction(notrxn, *other, "", false));
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0], "file does not appear to be RXN format");
}

// The default conformer test keeps every record a molecule of its own; a
// test that joins makes conformers, and the next molecule waits.
TEST(MDLReader, MultiConformerRead) {
  XqGraphMol a = FromSmiles("CO", "a");
  XqGraphMol b = FromSmiles("CO", "a");
  XqGraphMol c = FromSmiles("CO", "a");
  XqGraphMol d = FromSmiles("CCO", "d");
  // Coordinates are all that sets b apart from a and c, so the three can join as conformers; d has
  // another graph and title.
  const float shifted[3] = {1, 2, 3};
  b->SetCoords(&*XqAtomsOf(*b).begin(), shifted);
  const std::string text = WriteToString(9, {a.Get(), b.Get(), c.Get(), d.Get()});
  {
    xqmolistream is;
    is.SetFormat(9);
    is.openstring(text);
    XqMol mol;
    unsigned count = 0;
    while (XqReadMCMolFromStream(is, mol)) {
      ++count;
      EXPECT_EQ(mol->CountConfs(), 1u);
    }
    EXPECT_EQ(count, 4u);
  }
  xqmolistream is;
  is.SetFormat(9);
  is.openstring(text);
  ASSERT_TRUE(is.SetConfTest(XqIsomericConfTest(true)));
  XqMol mol;
  ASSERT_TRUE(XqReadMCMolFromStream(is, mol));
  // Records a, b and c become one molecule with three conformers; joining stops at d, which the
  // next call returns.
  EXPECT_EQ(mol->CountConfs(), 3u);
  ASSERT_TRUE(XqReadMCMolFromStream(is, mol));
  EXPECT_EQ(mol->CountConfs(), 1u);
  EXPECT_EQ(mol->CountAtoms(), 3u);
  EXPECT_FALSE(XqReadMCMolFromStream(is, mol));
}

// No format is set, so this relies on the stream reading SMILES by default. Skipped lines must not
// end the reading: the first call passes over three of them and returns ethanol's three atoms.
TEST(MDLReader, SmilesReaderSkipsCommentsAndBlankLines) {
  xqmolistream is;
  is.openstring(std::string("# comment\n\n leading blank\nCCO ethanol\nC\n"));
  XqGraphMol mol;
  ASSERT_TRUE(XqReadMolFromStream(is, mol));
  EXPECT_EQ(mol->CountAtoms(), 3u);
  ASSERT_TRUE(XqReadMolFromStream(is, mol));
  EXPECT_EQ(mol->CountAtoms(), 1u);
  EXPECT_FALSE(XqReadMolFromStream(is, mol));
  EXPECT_TRUE(is.IsAtEnd());
}
