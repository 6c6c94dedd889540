// The nomenclature table self-checks over the compiled tables and over small
// copies with one row broken on purpose.
#include "xqiupac/tablechecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "xqtestsupport.h"

namespace {

using XqIUPAC::DictionaryRow;
using XqIUPAC::NumberingRow;

// What a check writes into a temporary file.
class Sink {
 public:
  Sink() : m_file(std::tmpfile()) {}
  ~Sink() { std::fclose(m_file); }
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;
  std::FILE* File() { return m_file; }
  std::string Text() {
    std::fflush(m_file);
    std::rewind(m_file);
    std::string text;
    for (int c; (c = std::fgetc(m_file)) != EOF;) text += static_cast<char>(c);
    return text;
  }

 private:
  std::FILE* m_file;
};

// The rows that should be compiled in: the table's 3443 keys less the keys
// still pending, one a line in dictionary_pending.txt.
std::string DictionaryCountLine() {
  const char* top = std::getenv("NOMCRAFT_SOURCE_DIR");
  std::ifstream in(std::string(top ? top : ".") + "/libs/iupac/parser/dictionary/dictionary_pending.txt");
  EXPECT_TRUE(in);
  unsigned pending = 0;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') ++pending;
  return std::to_string(3443 - pending) + " Dictionary entries\n";
}

TEST(DictionaryCheck, CompiledTableGivesOnlyItsCount) {
  Sink out;
  XqIUPAC::CheckDictionary(out.File());
  EXPECT_EQ(out.Text(), DictionaryCountLine());
}

TEST(DictionaryCheck, BrokenRowsGiveTheirComplaints) {
  const std::vector<DictionaryRow> rows = {
      {"ACETONE", "CC(C)=O"},
      {"ASPIRIn", "CC(=O)Oc1ccccc1C(=O)O"},  // a lower-case letter
      {"BENZENE", "c1ccccc1 "},               // a blank in the SMILES
      {"BENZENE", "c1ccccc1"},                // not after its predecessor
      {"WATER", "O"},
      {"m-XYLENE", "Cc1cccc(C)c1"},           // a leading m is allowed
      {"o-xylene", "Cc1ccccc1C"},             // only the first letter is
      {"pTOLUENE", "Cc1ccccc1"},
  };
  Sink out;
  XqIUPAC::CheckDictionary(rows, out.File());
  EXPECT_EQ(out.Text(),
            "8 Dictionary entries\n"
            "Invalid Dictionary Character: ASPIRIn\n"
            "Invalid Dictionary SMILES: BENZENE\n"
            "Dictionary: BENZENE >= BENZENE\n"
            "Invalid Dictionary Character: o-xylene\n");
}

TEST(TableSmilesCheck, KeysMustBeCanonical) {
  XqTest::XqMessageCapture quiet;  // the reader's own warning on bad input
  Sink err;
  XqIUPAC::CheckTableSmiles("*1***2*****2*1", "NumberingTable", err.File());
  XqIUPAC::CheckTableSmiles("*1***2**3*****3**2*1", "NumberingTable", err.File());
  EXPECT_EQ(err.Text(), "");
  XqIUPAC::CheckTableSmiles("*1**(", "PartName", err.File());
  EXPECT_EQ(err.Text(), "PartName: *1**( unparseable!\n");
  Sink other;
  XqIUPAC::CheckTableSmiles("*1*****2*1***2", "NumberingTable", other.File());
  const std::string text = other.Text();
  const std::string head = "NumberingTable: *1*****2*1***2 != ";
  ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
  EXPECT_GT(text.size(), head.size() + 1);
}

TEST(NumberingTemplateCheck, TemplatesMatchTheirSkeletons) {
  XqTest::XqMessageCapture quiet;
  struct Case {
    const char* skeleton;
    const char* numbered;
    const char* complaint;
  };
  const Case cases[] = {
      {"*1***2*****2*1", "[8*]1[7*][6*][5*]2[4*][3*][2*][1*][10*]2[9*]1", ""},
      {"*1*2*1*2", "[3*]1[4*]2[2*]1[1*]2", ""},
      {"*1*2*1*2", "[3*]1[4*]2[2*]1[2*]2", "Numbering: Duplicate index 2 for *1*2*1*2\n"},
      {"*1*2*1*2", "[3*]1[4*]2[5*]1[9*]2", "Numbering: Invalid index 5 for *1*2*1*2\n"},
      {"*1*2*1*2", "[3*]1[4*]2[2*]1*2", "Numbering: Invalid index 0 for *1*2*1*2\n"},
      {"*1*2*1*2", "[3*]1[4*][2*]1[1*]", "Numbering: *1*2*1*2 bond count mismatch!\n"},
      {"*1*2*1*2", "[3*]1[4*][2*]1", "Numbering: *1*2*1*2 atom count mismatch!\n"},
      {"*1*2*1*2", "[3*]1[4*]2[2*]1[1*", "Numbering: *1*2*1*2's template unparseable!\n"},
      {"*1*2*1*", "[3*]1[4*]2[2*]1[2*]2", ""},  // the key check reports it
  };
  for (const Case& c : cases) {
    Sink err;
    XqIUPAC::CheckNumberingTemplate(c.skeleton, c.numbered, err.File());
    EXPECT_EQ(err.Text(), c.complaint) << c.numbered;
  }
}

TEST(StyleCheck, ConditionsThatCannotBeToldApart) {
  struct Case {
    int a, b;
    bool distinct;
  };
  const Case cases[] = {
      {0, 1, false},  {3, 3, false},  {2, -2, false}, {-5, 0, false}, {-5, 1, true},
      {1, 3, false},  {1, 2, true},   {1, 0, true},   {2, 1, false},  {2, 3, false},
      {2, 4, true},   {13, 1, false}, {15, 3, false}, {13, 4, true},  {4, 0, true},
      {4, 1, false},  {4, -3, false}, {3, 1, true},   {7, 1, true},   {16, 3, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XqIUPAC::StylesDistinct(c.a, c.b), c.distinct) << c.a << " " << c.b;
  }
}

TEST(NomenclatureTablesCheck, ReportInOrder) {
  XqTest::XqMessageCapture quiet;
  const NumberingRow numbering[] = {
      {"*1*****2*1***2", 1, "[1*]1[2*][3*][4*][5*][6*]2[7*]1[8*][8*][9*]2"},
      {"*1***2*****2*1", 1, "[8*]1[7*][6*][5*]2[4*][3*][2*][1*][10*]2[9*]1"},
      {"*1*2*1*2", 0, "[3*]1[4*]2[2*]1[1*]2"},
      {"*1**2**2*1", 0, "[4*]1[5*][6*]2[1*][2*]2[3*]1"},  // out of order
  };
  const DictionaryRow dictionary[] = {{"ACETONE", "CC(C)=O"}, {"WATER", "O"}};
  // Group prefixes: a condition 4 row before a row that is not unconditional.
  const XqIUPAC::GroupPrefixRow groups[] = {{{1, 1, 1, 0}, 4, "*=O", "oxidanylidene"},
                                            {{1, 1, 1, 0}, 3, "*=O", "keto"},
                                            {{1, 1, 1, 0}, 0, "*C", "methyl"}};
  // Components out of order; parts with two rows that no style tells apart
  // and a key our writer spells otherwise.
  const XqIUPAC::RetainedNameRow components[] = {{0, 0, "[Na+]", "sodium"}, {3, 0, "O", "hydrate"}};
  const XqIUPAC::RetainedNameRow parts[] = {{1, 0, "C#C", "acetylene"}, {1, 0, "C#C", "ethyne"},
                                            {1, 0, "OCC", "ethanol"}};
  Sink out;
  Sink err;
  XqIUPAC::CheckNomenclatureTables({groups, components, parts}, {}, numbering, dictionary, out.File(),
                                   err.File());
  EXPECT_EQ(out.Text(),
            "Warning: ComponentName [Na+] > O\n"
            "Warning: NumberingTable *1*2*1*2 > *1**2**2*1\n"
            "1048 Atom types\n"
            "585 Principal suffixes\n"
            "3 Functional group prefixes\n"
            "4 Ring numbering templates\n"
            "3 Parts\n"
            "Warning: FunGrpName style issue *=O\n"
            "Warning: PartName style issue C#C\n"
            "2 Dictionary entries\n"
            "2633 Tokens\n");
  // The non-canonical keys, then the template's repeated index.
  std::string text = err.Text();
  const std::string partHead = "PartName: OCC != CCO\n";
  ASSERT_EQ(text.compare(0, partHead.size(), partHead), 0) << text;
  text = text.substr(partHead.size());
  const std::string head = "NumberingTable: *1*****2*1***2 != ";
  EXPECT_EQ(text.compare(0, head.size(), head), 0) << text;
  const std::string tail = "\nNumbering: Duplicate index 8 for *1*****2*1***2\n";
  ASSERT_GT(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

// The ring name tables and the seniority tables in the key order, canonical
// key and style checks; a ring-table pair that no style tells apart is fine
// when only the later row may name a component.
TEST(NomenclatureTablesCheck, RingTablesInTheirSteps) {
  XqTest::XqMessageCapture quiet;
  using XqIUPAC::RingNameRow;
  using XqIUPAC::RingSeniorityRow;
  const RingNameRow simpleRing[] = {{"C1CCOC1", "x", nullptr, nullptr, 3, 0, 0, nullptr},
                                    {"C1CCOC1", "y", nullptr, nullptr, 1, 0, 0, nullptr},  // 3 then 1: fine
                                    {"C1CCNC1", "z", nullptr, nullptr, 0, 0, 0, nullptr}};  // out of order
  const RingNameRow complexRing[] = {{"C1CCC2CCCCC2C1", "a", nullptr, nullptr, 1, 0, 0, nullptr},
                                     {"C1CCC2CCCCC2C1", "b", nullptr, nullptr, 3, 0, 0, nullptr}};
  const RingNameRow simpleParent[] = {{"C1CCOOC1", "c", nullptr, nullptr, 0, 0, 0, nullptr},
                                      {"C1CCOOC1", "d", nullptr, nullptr, 0, 0, 1, nullptr},  // component only
                                      {"C1CNCN1", "e", nullptr, nullptr, 2, 0, 1, nullptr},
                                      {"C1CNCN1", "f", nullptr, nullptr, 1, 0, 1, nullptr}};
  const RingNameRow complexParent[] = {{"C1CCCCC1C1CCCCC1", "g", nullptr, nullptr, 0, 0, 0, nullptr}};
  const RingSeniorityRow sizes[] = {{"*1**2****2*1", 55}, {"*1***2****2*1", 65}};
  const RingSeniorityRow priority1[] = {{"*1**2***3****3*2*1", 1}};
  const RingSeniorityRow priority2[] = {{"C1CNNC1", 12}, {"C1CNCN1", 13}};
  Sink out;
  Sink err;
  XqIUPAC::CheckNomenclatureTables({}, {simpleRing, complexRing, simpleParent, complexParent, sizes, priority1, priority2},
                                   {}, {}, out.File(), err.File());
  EXPECT_EQ(out.Text(),
            "Warning: SimpleRingName C1CCOC1 > C1CCNC1\n"
            "Warning: RingSizesTable *1**2****2*1 > *1***2****2*1\n"
            "Warning: FusionPriority2 C1CNNC1 > C1CNCN1\n"
            "1048 Atom types\n"
            "585 Principal suffixes\n"
            "0 Functional group prefixes\n"
            "0 Ring numbering templates\n"
            "0 Parts\n"
            "Warning: ComplexRingName style issue C1CCC2CCCCC2C1\n"
            "Warning: SimpleParentName style issue C1CNCN1\n"
            "0 Dictionary entries\n"
            "2633 Tokens\n");
  const std::string text = err.Text();
  const std::string head = "ComplexParentName: C1CCCCC1C1CCCCC1 != C";
  EXPECT_EQ(text.compare(0, head.size(), head), 0) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

// The number of NumberingTable rows from the data files of the ring
// numbering tests: the rows per skeleton as the table's listing gives them,
// replaced by the number derived where the derivation keeps more.
unsigned NumberingRowsExpected() {
  std::map<std::string, unsigned> rows;
  auto read = [&rows](const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string skeleton;
      unsigned count = 0;
      std::getline(fields, skeleton, '\t');
      fields >> count;
      rows[skeleton] = count;
    }
  };
  read(std::string(NOMCRAFT_NUMBERING_TEST_DATA) + "/numbering_skeleton_rows.txt");
  read(std::string(NOMCRAFT_NUMBERING_TEST_DATA) + "/numbering_row_count_differences.txt");
  unsigned total = 0;
  for (const auto& [skeleton, count] : rows) total += count;
  return total;
}

// The rows of a retained-name table as its data file holds them (lines
// that are neither blank nor comments).
unsigned RetainedRowsExpected(const char* file) {
  const char* source = std::getenv("NOMCRAFT_SOURCE_DIR");
  EXPECT_NE(source, nullptr);
  if (source == nullptr) return 0;
  std::ifstream in(std::string(source) + "/libs/iupac/s2n/" + file);
  EXPECT_TRUE(in) << file;
  unsigned rows = 0;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') ++rows;
  return rows;
}

// The tables as compiled: the count lines and not one complaint.
TEST(NomenclatureTablesCheck, CompiledTablesPass) {
  const std::string stdoutText = [] {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    XqIUPAC::CheckNomenclatureTables();
    return testing::internal::GetCapturedStdout();
  }();
  const std::string stderrText = testing::internal::GetCapturedStderr();
  EXPECT_EQ(stdoutText,
            "1048 Atom types\n585 Principal suffixes\n" +
                std::to_string(RetainedRowsExpected("fungrpname.tsv")) + " Functional group prefixes\n" +
                std::to_string(NumberingRowsExpected()) + " Ring numbering templates\n" +
                std::to_string(RetainedRowsExpected("partname.tsv")) + " Parts\n" +
                DictionaryCountLine() + "2633 Tokens\n");
  EXPECT_EQ(stderrText, "");
}

}  // namespace
