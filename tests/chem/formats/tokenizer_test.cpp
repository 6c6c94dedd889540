// Record tokenizers: record boundaries of each text format, the factory,
// and records that read back as the molecules of the whole file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formats_test_util.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqtokenizer.h"
#include "xqplatform/xqmemstream.h"
#include "xqtestsupport.h"

using namespace XqChem;

namespace {

// Splits the text until NextRecord returns null. Each record is owned by the caller, hence the
// unique_ptr. The limit of 100 rounds keeps a tokenizer that never reports the end from hanging
// the test; it also caps what a test can count.
std::vector<std::string> Records(unsigned format, const std::string& text, int pdbFlags = 0) {
  std::unique_ptr<XqTokenizerBase> tok(XqCreateTokenizer(format, pdbFlags));
  EXPECT_NE(tok, nullptr);
  xqmolistream in;
  in.SetFormat(format);
  in.openstring(text);
  std::vector<std::string> out;
  for (int i = 0; i < 100; ++i) {
    std::unique_ptr<std::string> r(tok->NextRecord(in.GetCurrent()));
    if (!r) break;
    out.push_back(*r);
  }
  return out;
}

// A printf pattern whose only argument is the title; the rest is a block of one carbon and no
// bonds.
const char* const kMolfile =
    "%s\n  test\n\n  1  0  0  0  0  0  0  0  0  0999 V2000\n"
    "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\nM  END\n";

std::string Molfile(const char* title) {
  char buf[400];
  std::snprintf(buf, sizeof buf, kMolfile, title);
  return buf;
}

}  // namespace

TEST(Tokenizers, Factory) {
  for (unsigned f = 0; f <= 20; ++f) {
    const bool expected = (f >= 1 && f <= 4) || (f >= 7 && f <= 10) || f == 12 || f == 15 ||
                          f == 16 || f == 18;
    EXPECT_EQ(XqHasTokenizer(f), expected) << f;
  }
  // Format 11 is outside the set above: the factory answers with null and a message that names the
  // number.
  XqTest::XqMessageCapture capture(XqTest::XqStrictness::NotStrict);
  EXPECT_EQ(XqCreateTokenizer(11, 0), nullptr);
  EXPECT_NE(capture.Text().find("Format (11) does not have a valid tokenizer"), std::string::npos);
}

// Empty lines, # lines and lines that begin with a space or tab give no record. The carriage
// return is dropped, and the last line counts without a line end.
TEST(Tokenizers, SmilesLines) {
  EXPECT_EQ(Records(XqFormat::SMILES, "CCO ethanol\n\n# note\n c\n\tx\nC\r\nN"),
            (std::vector<std::string>{"CCO ethanol", "C", "N"}));
}

TEST(Tokenizers, SDRecords) {
  // With no $$$$ between them, the line after M  END has to start the next record.
  const std::string noSeparators = Molfile("a") + Molfile("b");
  EXPECT_EQ(Records(XqFormat::SDF, noSeparators),
            (std::vector<std::string>{Molfile("a"), Molfile("b")}));
  // A $$$$ after data items stays in its record. One that directly follows M  END is left out and
  // must not yield an extra record.
  const std::string withItems = Molfile("a") + "> <X>\n1\n\n$$$$\n" + Molfile("b") + "$$$$\n";
  EXPECT_EQ(Records(XqFormat::SDF, withItems),
            (std::vector<std::string>{Molfile("a") + "> <X>\n1\n\n$$$$\n", Molfile("b")}));
}

TEST(Tokenizers, PDBEndLines) {
  // The second TER has trailing blanks and must still end a chain. The END line left over then
  // forms the third record.
  const std::string chains = "ATOM      1  CA  ALA A   1\nTER\nATOM      2  CA  ALA B   1\nTER   \nEND\n";
  EXPECT_EQ(Records(XqFormat::PDB, chains, 0x1).size(), 3u);
  EXPECT_EQ(Records(XqFormat::PDB, chains, 0x1)[0], "ATOM      1  CA  ALA A   1\nTER\n");
  const std::string models = "MODEL 1\nATOM\nENDMDL\nMODEL 2\nATOM\nENDMDL\nEND\n";
  EXPECT_EQ(Records(XqFormat::PDB, models, 0x4),
            (std::vector<std::string>{"MODEL 1\nATOM\nENDMDL\n", "MODEL 2\nATOM\nENDMDL\n", "END\n"}));
  // Flag 0x2 has to stop at ENDMDL lines too: stopping only at the final END would give one
  // record, as flag 0 does.
  EXPECT_EQ(Records(XqFormat::PDB, models, 0x2).size(), 3u);
  EXPECT_EQ(Records(XqFormat::PDB, models, 0).size(), 1u);
}

TEST(Tokenizers, MOL2Molecules) {
  // The comment line ahead of the first MOLECULE line belongs to the first record, so joining the
  // records restores the input.
  const std::string a = "# made by hand\n@<TRIPOS>MOLECULE\na\n1 0\n@<TRIPOS>ATOM\n1 C1 0 0 0 C.3\n";
  const std::string b = "@<TRIPOS>MOLECULE\nb\n1 0\n@<TRIPOS>ATOM\n1 N1 0 0 0 N.3\n";
  const std::vector<std::string> records = Records(XqFormat::MOL2, a + b);
  EXPECT_EQ(records, (std::vector<std::string>{a, b}));
  // Each record reads back as its molecule.
  for (const std::string& r : records) {
    xqmolistream is;
    is.SetFormat(XqFormat::MOL2);
    is.openstring(r);
    XqGraphMolImpl mol;
    EXPECT_TRUE(XqReadMolFromStream(is, mol));
    EXPECT_EQ(mol.CountAtoms(), 1u);
  }
}

TEST(Tokenizers, XYZAndMacroModel) {
  EXPECT_TRUE(Records(XqFormat::XYZ, "no number\ntitle\nC 0 0 0\n").empty());
  // The second entry announces two atoms but has one line; XYZ still returns it at the end of the
  // data, unlike the short MacroModel record below.
  EXPECT_EQ(Records(XqFormat::XYZ, "1\nt\nC 0 0 0\n2\nu\nO 0 0 0\n"),
            (std::vector<std::string>{"1\nt\nC 0 0 0\n", "2\nu\nO 0 0 0\n"}));
  EXPECT_EQ(Records(XqFormat::MacroModel, "     2  m\n  3 atom\n  3 atom\n     1  n\n  3 x\n"),
            (std::vector<std::string>{"     2  m\n  3 atom\n  3 atom\n", "     1  n\n  3 x\n"}));
  // A record cut short before its count of atom lines gives none.
  EXPECT_TRUE(Records(XqFormat::MacroModel, "     3  m\n  3 atom\n").empty());
  // With a count of 0 the record runs to the end of the data, including a last line without a line
  // end.
  EXPECT_EQ(Records(XqFormat::MacroModel, "     0  m\n  3 atom\nab"),
            (std::vector<std::string>{"     0  m\n  3 atom\nab"}));
}

// The 3000 lines are short, but together they form one record of 64908 bytes: 64890 of text plus
// 18 for the MOLECULE line. They all begin with @<TRIPOS>, so this also shows that other section
// lines do not start a new record.
TEST(Tokenizers, LongLinesGrowTheBuffer) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "@<TRIPOS>COMMENT " + std::to_string(i) + "\n";
  const std::vector<std::string> records = Records(XqFormat::MOL2, "@<TRIPOS>MOLECULE\n" + text);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].size(), text.size() + 18);
}
