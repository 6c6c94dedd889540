// The ring name tables and the fusion seniority tables as compiled, against
// their independent transcription (ringtables/*.tsv): every row in order,
// every key our own canonical SMILES, every numbered template on its key;
// and the lookup that scans them.
#include "xqiupac/ringnametables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "stylerecords.h"
#include "xqchem/xqaromaticity.h"
#include "xqchem/xqexprflags.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqqmol.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqsubsearch.h"
#include "xqiupac/namingstate.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqiter.h"
#include "xqtestcapture.h"

namespace {

using XqIUPAC::RingNameRow;
using XqIUPAC::RingSeniorityRow;

// Rows of a tab-separated transcription file, in file order, with empty lines and lines that begin
// with "#" left out. The function returns a value, so it can use only the non-fatal EXPECT macros;
// without the variable or the file it returns no rows, and the size checks in the calling tests
// then have nothing to match.
std::vector<std::vector<std::string>> Transcribed(const std::string& name) {
  std::vector<std::vector<std::string>> rows;
  const char* source = std::getenv("NOMCRAFT_SOURCE_DIR");
  EXPECT_NE(source, nullptr);
  if (source == nullptr) return rows;
  std::ifstream in(std::string(source) + "/tests/iupac/s2n/ringtables/" + name);
  EXPECT_TRUE(in) << name;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Each tab closes one field, so two tabs in a row keep an empty field: "a", tab, tab, "b"
    // gives "a", "" and "b". The columns are addressed by position, so an empty one must not
    // vanish.
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      fields.push_back(line.substr(start, tab - start));
    // The last field has no tab behind it. After a trailing tab, start equals the length of the
    // line and substr gives an empty field.
    fields.push_back(line.substr(start));
    rows.push_back(fields);
  }
  return rows;
}

// A null pointer becomes "~", so the comparison tells an absent ending or stem from an empty one;
// building a std::string from null would be undefined.
std::string Or(const char* text) { return text ? text : "~"; }

// One table seen twice: as a span without the closing null row, and as the raw array through which
// that closing row can be reached. The two counts are literals to compare with, not derived from
// the table.
struct NamedTable {
  const char* name;
  std::span<const RingNameRow> rows;
  const RingNameRow* array;
  std::size_t rowCount, keyCount;
};

// keyCount is lower than rowCount because several rows may share a key and differ in style
// condition or component. A row added to a table needs its count raised here as well as a line in
// the transcription.
std::vector<NamedTable> NameTables() {
  return {{"SimpleRingName", XqIUPAC::SimpleRingNameRows(), XqIUPAC::SimpleRingName, 104, 50},
          {"SimpleParentName", XqIUPAC::SimpleParentNameRows(), XqIUPAC::SimpleParentName, 71, 29},
          {"ComplexRingName", XqIUPAC::ComplexRingNameRows(), XqIUPAC::ComplexRingName, 97, 58},
          {"ComplexParentName", XqIUPAC::ComplexParentNameRows(), XqIUPAC::ComplexParentName, 227,
           163}};
}

// There is no count of distinct keys here, since FusionPriority2 holds one key twice on purpose.
struct SeniorityTable {
  const char* name;
  std::span<const RingSeniorityRow> rows;
  const RingSeniorityRow* array;
  std::size_t rowCount;
};

std::vector<SeniorityTable> SeniorityTables() {
  return {{"RingSizesTable", XqIUPAC::RingSizesTableRows(), XqIUPAC::RingSizesTable, 18},
          {"FusionPriority1", XqIUPAC::FusionPriority1Rows(), XqIUPAC::FusionPriority1, 9},
          {"FusionPriority2", XqIUPAC::FusionPriority2Rows(), XqIUPAC::FusionPriority2, 66}};
}

// Order is compared along with content, because the lookup takes the first row that applies: two
// rows of one key that changed places would change names. The numbered templates are not among the
// compared fields; NumberedTemplatesFitTheirKeys checks them.
TEST(RingNameTables, RowsEqualTheTranscription) {
  const auto given = Transcribed("ring_name_rows.tsv");
  std::vector<std::vector<std::string>> compiled;
  for (const NamedTable& t : NameTables()) {
    std::set<std::string> keys;
    for (const RingNameRow& r : t.rows) {
      // The eight fields stand in the column order of ring_name_rows.tsv, and the table's name
      // comes first because the file holds all four tables one after another.
      compiled.push_back({t.name, r.key, r.name, Or(r.ending), Or(r.stem), std::to_string(r.condition),
                          std::to_string(r.stemCondition), std::to_string(r.component)});
      keys.insert(r.key);
    }
    EXPECT_EQ(t.rows.size(), t.rowCount) << t.name;
    // The set drops repeated keys: SimpleRingName has 104 rows but 50 keys. A misspelt key on one
    // of several rows would show here as one key too many.
    EXPECT_EQ(keys.size(), t.keyCount) << t.name;
    // The arrays end with a row whose key is null.
    EXPECT_EQ(t.array[t.rows.size()].key, nullptr) << t.name;
    // The span must begin at the array's first element, or the index used just above would not
    // land on the closing row.
    EXPECT_EQ(t.rows.data(), t.array);
  }
  // The sizes must agree before the loop, which indexes both lists with the same i.
  ASSERT_EQ(compiled.size(), given.size());
  // The row number counts data rows from 1, across all tables and without the comment lines, so it
  // is not the line number in the file.
  for (std::size_t i = 0; i < given.size(); ++i) EXPECT_EQ(compiled[i], given[i]) << "row " << i + 1;
}

// Works as the test above does, with three fields per row: table, key and value.
TEST(RingNameTables, SeniorityRowsEqualTheTranscription) {
  const auto given = Transcribed("seniority_rows.tsv");
  std::vector<std::vector<std::string>> compiled;
  for (const SeniorityTable& t : SeniorityTables()) {
    EXPECT_EQ(t.rows.size(), t.rowCount) << t.name;
    EXPECT_EQ(t.array[t.rows.size()].key, nullptr) << t.name;
    for (const RingSeniorityRow& r : t.rows) compiled.push_back({t.name, r.key, std::to_string(r.value)});
  }
  ASSERT_EQ(compiled.size(), given.size());
  for (std::size_t i = 0; i < given.size(); ++i) EXPECT_EQ(compiled[i], given[i]) << "row " << i + 1;
  // The repeated key stands twice, both with 2.
  const auto p2 = XqIUPAC::FusionPriority2Rows();
  EXPECT_EQ(std::count_if(p2.begin(), p2.end(),
                          [](const RingSeniorityRow& r) { return std::string(r.key) == "C1CCC2COCCCC2C1"; }),
            2);
}

// A key read, perceived as a ring copy is perceived, and written back with
// the canonical flag alone.
std::string RoundTrip(const char* key) {
  // A key that cannot be read yields a text that equals no key, so the caller's comparison fails
  // and shows it.
  XqChem::XqGraphMol mol;
  if (!XqChem::XqReadSmilesInto(*mol, key, false, false)) return "<unreadable>";
  XqChem::XqPerceiveRings(*mol);
  XqChem::XqPerceiveAromaticity(*mol, XqChem::XqAromaticModelDefault, true, 6, false);
  std::string written;
  XqChem::XqSmilesOf(written, *mol, XqChem::XqSmilesWriteFlag::Canonical);
  return written;
}

// The lookup is handed a key as text, so a key spelt in any other way than the canonical writer
// spells it would not be reached from a ring system's own SMILES. A change to the canonical order
// or to aromaticity perception can therefore break this test without any edit to the tables.
TEST(RingNameTables, EveryKeyIsWrittenBackByteForByte) {
  for (const NamedTable& t : NameTables()) {
    for (const RingNameRow& r : t.rows) EXPECT_EQ(RoundTrip(r.key), r.key) << t.name;
  }
  for (const SeniorityTable& t : SeniorityTables()) {
    for (const RingSeniorityRow& r : t.rows) EXPECT_EQ(RoundTrip(r.key), r.key) << t.name;
  }
}

// The metals of the metallocenes, which carry no locant; antimony, bismuth
// and the like are ring positions with locants.
bool IsTransitionMetal(unsigned z) {
  // Both ends of each range count, and the lanthanides and actinides are included. Iron (26) is
  // inside; antimony (51) and bismuth (83) are outside and so need a locant.
  return (z >= 21 && z <= 30) || (z >= 39 && z <= 48) || (z >= 57 && z <= 80) || (z >= 89 && z <= 112);
}

// Faults of a numbered template against its key: empty when the template
// is the key atom for atom (unless keyOrder is clear: the quoted pyrene
// template is written in an order of its own), labels each ring atom
// (metals excepted) with a locant that no other atom has, and is found on
// the key by the search that numbers table-named systems.
std::string TemplateFaults(const char* key, const char* numbered, bool keyOrder = true) {
  // The first fault found is returned, and later checks rely on earlier ones, so the order
  // matters: TemplateFaultsAreFound expects particular texts, and a template with several faults
  // would report another one if the checks changed places.
  XqChem::XqGraphMol target;
  XqChem::XqGraphMol templ;
  if (!XqChem::XqReadSmilesInto(*target, key, false, false)) return "key unreadable";
  if (!XqChem::XqReadSmilesInto(*templ, numbered, false, false)) return "template unreadable";
  if (target->CountAtoms() != templ->CountAtoms() || target->CountBonds() != templ->CountBonds())
    return "atom or bond count";
  // Elements are collected in atom order. That order is needed for the keyOrder comparison; the
  // sorted copies made below serve the comparison that ignores it.
  std::vector<unsigned> keyElements, templateElements;
  for (const XqChem::XqAtomBase& a : XqChem::XqAtomsOf(*target)) keyElements.push_back(a.GetAtomicNum());
  std::set<unsigned> labels;
  for (const XqChem::XqAtomBase& a : XqChem::XqAtomsOf(*templ)) {
    templateElements.push_back(a.GetAtomicNum());
    // The template carries its locants in the isotope field of the SMILES: [104C] is a carbon with
    // label 104. An atom written without a number reads as 0.
    const unsigned label = a.GetIsotope();
    if (IsTransitionMetal(a.GetAtomicNum())) {
      // A metal must have no label. It is skipped before the label set is touched, so it takes no
      // part in the uniqueness check.
      if (label != 0) return "a labelled metal";
      continue;
    }
    if (label == 0) return "an unlabelled ring atom";
    // Accepted labels have a nonzero remainder by 100, a hundreds digit of 0 to 8, and at most one
    // thousand: 8, 104 and 1005 pass, while 100, 904 and 2001 are refused.
    if (label % 100 == 0 || (label % 1000) / 100 > 8 || label >= 2000) return "label " + std::to_string(label);
    // insert reports false in second when the label was there already, which makes this the test
    // for duplicates.
    if (!labels.insert(label).second) return "label " + std::to_string(label) + " twice";
  }
  // Sorted copies compare which elements occur and how often. This is the only element check of
  // its own when keyOrder is false, so it comes before the check of positions.
  std::vector<unsigned> sortedKey = keyElements, sortedTemplate = templateElements;
  std::sort(sortedKey.begin(), sortedKey.end());
  std::sort(sortedTemplate.begin(), sortedTemplate.end());
  if (sortedKey != sortedTemplate) return "other elements than the key's";
  if (keyOrder && keyElements != templateElements) return "elements not in the key's order";
  // The bonds as pairs of atom positions. Atoms are renumbered 0, 1, 2 in iteration order, so gaps
  // in the stored indices do not matter, and the smaller position goes first, so the direction of
  // a bond does not matter either. Bond orders are not compared.
  auto bondSet = [](XqChem::XqMolBase& mol) {
    std::set<std::pair<unsigned, unsigned>> out;
    // Sized by the index limit rather than by the atom count, because it is addressed by atom
    // index.
    std::vector<unsigned> ordinal(mol.GetAtomIndexLimit());
    unsigned n = 0;
    for (const XqChem::XqAtomBase& a : XqChem::XqAtomsOf(mol)) ordinal[a.GetIndex()] = n++;
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(mol)) {
      const unsigned x = ordinal[b.GetBeginAtom()->GetIndex()];
      const unsigned y = ordinal[b.GetEndAtom()->GetIndex()];
      out.insert({std::min(x, y), std::max(x, y)});
    }
    return out;
  };
  // Atom order and elements can agree while a ring closes elsewhere, which the counts alone would
  // miss.
  if (keyOrder && bondSet(*target) != bondSet(*templ)) return "bonds not those of the key";
  // Only the key is perceived, and only now, after the plain comparisons. The calls are those of
  // RoundTrip, so the search runs on the key as it is perceived there.
  XqChem::XqPerceiveRings(*target);
  XqChem::XqPerceiveAromaticity(*target, XqChem::XqAromaticModelDefault, true, 6, false);
  XqChem::XqGraphQMol query;
  if (!XqChem::XqReadSmilesInto(query, numbered, false, false)) return "template unreadable as a query";
  // Atoms are to match by element and explicit degree alone. The labels must stay out of it: the
  // template's atoms carry isotopes and the key's do not.
  query.BuildExpressions(XqChem::XqExprFlag::AtomicNumber | XqChem::XqExprFlag::ExplicitDegree, 0);
  XqChem::XqSubSearch search(query);
  // With keyOrder false this is the only check of how the atoms are joined, since the bond
  // comparison was passed over.
  if (!search.SingleMatch(*target)) return "no match on the key";
  return "";
}

// The third column holds the template. Systems that share a template, as decalin and naphthalene
// do, add it once.
std::set<std::string> QuotedTemplates() {
  std::set<std::string> out;
  for (const auto& q : Transcribed("quoted_templates.tsv")) out.insert(q[2]);
  return out;
}

// Rows of the two Simple tables must have no template at all; rows of the two Complex tables may
// lack one here, and those that have one must pass TemplateFaults.
TEST(RingNameTables, NumberedTemplatesFitTheirKeys) {
  const std::set<std::string> quoted = QuotedTemplates();
  for (const NamedTable& t : NameTables()) {
    // rfind with start 0 can match only at the beginning, so this asks whether the name starts
    // with "Complex".
    const bool complex = std::string(t.name).rfind("Complex", 0) == 0;
    for (const RingNameRow& r : t.rows) {
      if (!complex) {
        EXPECT_EQ(r.numbered, nullptr) << t.name << " " << r.key;
        continue;
      }
      if (r.numbered == nullptr) continue;  // pending rows: see the completeness test
      // A template that is also in the quoted file may number the atoms in an order of its own, so
      // keyOrder is cleared for it; any other must follow the key atom for atom.
      EXPECT_EQ(TemplateFaults(r.key, r.numbered, quoted.count(r.numbered) == 0), "")
          << t.name << " " << r.key << " " << r.numbered;
    }
  }
}

// Tests the checker itself: each wrong template differs from a good one in one respect, so that a
// TemplateFaults that let everything pass would not go unnoticed.
TEST(RingNameTables, TemplateFaultsAreFound) {
  const char* naphthalene = "C1CCC2CCCCC2C1";
  EXPECT_EQ(TemplateFaults(naphthalene, "[7C]1[6C][5C][104C]2[4C][3C][2C][1C][108C]2[8C]1"), "");
  EXPECT_EQ(TemplateFaults(naphthalene, "[7C]1[6C][5C][104C]2[4C][3C][2C][1C][108C]2[7C]1"), "label 7 twice");
  EXPECT_EQ(TemplateFaults(naphthalene, "[7C]1[6C][5C][104C]2[4C][3C][2C][1C][108C]2C1"),
            "an unlabelled ring atom");
  EXPECT_EQ(TemplateFaults(naphthalene, "[7C]1[6C][5C][104C]2[4C][3C][2C][1C][108N]2[8C]1"),
            "other elements than the key's");
  // Counts, elements and labels are all in order here. Counted from 0, the key closes its ring
  // between atoms 3 and 8, this template between 3 and 7.
  EXPECT_EQ(TemplateFaults(naphthalene, "[7C]1[6C][5C][104C]2[4C][3C][2C][1C]2[108C][8C]1"),
            "bonds not those of the key");
  EXPECT_EQ(TemplateFaults("C1CCOC1", "[3C]1[4C][5C][1O][2C]1"), "");
  // Another atom order is taken only where asked; the graph must still fit.
  EXPECT_EQ(TemplateFaults("C1CCOC1", "[2C]1[3C][4C][5C][1O]1", false), "");
  // Both have four carbons and one oxygen, but the key has the oxygen as its fourth atom and the
  // template as its fifth. The same pair passes above with keyOrder false.
  EXPECT_EQ(TemplateFaults("C1CCOC1", "[2C]1[3C][4C][5C][1O]1"), "elements not in the key's order");
  EXPECT_EQ(TemplateFaults("C1CCOC1", "[2C]1[3C][4C][5C][1N]1", false), "other elements than the key's");
  // Ten atoms and eleven bonds on both sides, with two atoms of degree three in each; but the
  // template is a five-membered ring fused to a seven-membered one, so only the search can tell it
  // from the key.
  EXPECT_EQ(TemplateFaults("C1CCC2CCCCC2C1", "[1C]1[2C][3C][4C]2[5C][6C][7C][8C]2[9C][10C]1", false),
            "no match on the key");
  // The iron stays without a label, and the second ring takes 1001 to 1005 so that its labels
  // differ from 1 to 5 of the first.
  EXPECT_EQ(TemplateFaults("C12C3[Fe]1456789(C2C4C53)C1C6C7C8C91",
                           "[1C]12[2C]3[Fe]1456789([5C]2[4C]4[3C]53)[1001C]1[1002C]6[1003C]7[1004C]8[1005C]91"),
            "");
  EXPECT_EQ(TemplateFaults("C12C3[Fe]1456789(C2C4C53)C1C6C7C8C91",
                           "[1C]12[2C]3[1Fe]1456789([5C]2[4C]4[3C]53)[1001C]1[1002C]6[1003C]7[1004C]8[1005C]91"),
            "a labelled metal");
}

// Every Complex row has its template, or its key stands in the exceptions
// file with a reason.
TEST(RingNameTables, EveryComplexRowHasATemplateOrAReason) {
  const char* source = std::getenv("NOMCRAFT_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::ifstream in(std::string(source) + "/libs/iupac/s2n/ringtemplates_exceptions.tsv");
  ASSERT_TRUE(in);
  std::set<std::pair<std::string, std::string>> excepted;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    // The columns are table, key and reason. With no tab at all, a is npos and a + 1 wraps to 0,
    // so b is npos too and the one assertion below covers both missing tabs.
    const std::size_t a = line.find('\t');
    const std::size_t b = line.find('\t', a + 1);
    ASSERT_NE(b, std::string::npos) << line;
    // The reason must have at least one character after the second tab.
    EXPECT_GT(line.size(), b + 1) << "a reason for " << line;
    // The table's name is part of the entry, so an exception for a key in one table does not
    // excuse the same key in the other.
    excepted.insert({line.substr(0, a), line.substr(a + 1, b - a - 1)});
  }
  unsigned with = 0, without = 0;
  for (const NamedTable& t : NameTables()) {
    if (std::string(t.name).rfind("Complex", 0) != 0) continue;
    for (const RingNameRow& r : t.rows) {
      // Template and exception exclude each other: whoever gives a row its template must also take
      // its line out of the exceptions file.
      const bool listed = excepted.count({t.name, r.key}) != 0;
      if (r.numbered != nullptr) {
        ++with;
        EXPECT_FALSE(listed) << t.name << " " << r.key << " has a template and an exception";
      } else {
        ++without;
        EXPECT_TRUE(listed) << t.name << " " << r.key << " has neither a template nor a reason";
      }
    }
  }
  // Only the sum counts: 324 is also 97 + 227, the row counts that NameTables gives for the two
  // Complex tables.
  EXPECT_EQ(with + without, 96u + 228u);
  // A ceiling on the rows still without a template, so the exceptions file cannot grow unnoticed.
  EXPECT_LT(without, 20u);
}

// Whether a row's name is the quoted system's name (as the text cites it).
bool NameFits(const RingNameRow& row, const std::string& quoted) {
  // A leading "-" or "+" is a marker and not part of the name, so it is taken off before
  // comparing.
  std::string name = row.name;
  if (!name.empty() && (name[0] == '-' || name[0] == '+')) name.erase(0, 1);
  // The name fits with or without its ending: "benzothiophen" with ending "e" fits
  // "benzothiophene" too. For a null ending, substr cuts the "~" from Or down to nothing, and the
  // name stands alone.
  return quoted == name || quoted == name + Or(row.ending).substr(0, row.ending ? std::string::npos : 0);
}

// Checked in both directions: the rows that carry a quoted template include one of the quoted
// name, and rows of that name with a template carry no other.
TEST(RingNameTables, QuotedTemplatesStandOnTheirRows) {
  const auto quoted = Transcribed("quoted_templates.tsv");
  ASSERT_EQ(quoted.size(), 11u);  // decalin and naphthalene share one
  for (const auto& q : quoted) {
    const std::string& name = q[0];
    const std::string& numbered = q[2];
    unsigned rows = 0, named = 0;
    for (const NamedTable& t : NameTables()) {
      for (const RingNameRow& r : t.rows) {
        // The null test must come first, because comparing a std::string with a null pointer is
        // undefined.
        if (r.numbered == nullptr || numbered != r.numbered) continue;
        ++rows;
        if (NameFits(r, name)) ++named;
        // The key column may be empty; then only the name and the template are checked.
        if (!q[1].empty()) {
          EXPECT_EQ(q[1], r.key) << name;
        }
      }
    }
    EXPECT_GT(named, 0u) << name;
    // Every row of that key carries it.
    for (const NamedTable& t : NameTables()) {
      for (const RingNameRow& r : t.rows) {
        if (NameFits(r, name) && r.numbered != nullptr) {
          EXPECT_EQ(numbered, r.numbered) << name << " " << t.name;
        }
      }
    }
    EXPECT_GT(rows, 0u) << name;
  }
  // Naphthalene has the numbering of decalin.
  const RingNameRow* naphthalene = nullptr;
  for (const RingNameRow& r : XqIUPAC::ComplexParentNameRows()) {
    // The table stores the name without its final "e", which is why the comparison is with
    // "naphthalen".
    if (std::string(r.name) == "naphthalen") naphthalene = &r;
  }
  ASSERT_NE(naphthalene, nullptr);
  ASSERT_NE(naphthalene->numbered, nullptr);
  EXPECT_STREQ(naphthalene->numbered, "[7C]1[6C][5C][104C]2[4C][3C][2C][1C][108C]2[8C]1");
}

// LookupRingName: the first row that applies, its markers and its stem.
struct Looked {
  // The fields of the naming record that a lookup may change, copied out so that a case can state
  // its whole result in one line.
  bool hit;
  std::string name, ending, stem;
  int locantFirst, parentheses, enclose;
};

// Runs one lookup on a record filled beforehand with "before", so a miss can be told from a hit:
// the name must then still be there. A miss also leaves the three markers at 0, 1, 1, the record's
// values before the lookup.
Looked Lookup(const RingNameRow* table, const char* key, const unsigned char* style, bool component) {
  XqIUPAC::RingPartName out;
  out.name = "before";
  out.simpleMultiplier = 1;
  const RingNameRow* row = XqIUPAC::LookupRingName(table, out, key, style, component);
  EXPECT_EQ(out.simpleMultiplier, 1);  // never touched
  return {row != nullptr, out.name, out.ending, out.stem, out.locant_first, out.parentheses,
          out.encloseMultiplied};
}

// Compares field by field instead of as a whole, so that a failure names the field that differs.
void ExpectLooked(const Looked& got, const Looked& want, const std::string& what) {
  EXPECT_EQ(got.hit, want.hit) << what;
  EXPECT_EQ(got.name, want.name) << what;
  EXPECT_EQ(got.ending, want.ending) << what;
  EXPECT_EQ(got.stem, want.stem) << what;
  EXPECT_EQ(got.locantFirst, want.locantFirst) << what;
  EXPECT_EQ(got.parentheses, want.parentheses) << what;
  EXPECT_EQ(got.enclose, want.enclose) << what;
}

// In the expected results a "+" row sets the three markers to 0, 0, 0 and a "-" row to 1, 1, 1; a
// row without a sign leaves them at 0, 1, 1. The sign itself does not reach the name.
TEST(LookupRingName, StyleDecidesTheRow) {
  const auto* parents = XqIUPAC::ComplexParentName;
  const auto* simple = XqIUPAC::SimpleParentName;
  struct Case {
    const RingNameRow* table;
    const char* key;
    StyleRecord style;
    bool component;
    Looked want;
  };
  const Case cases[] = {
      // Saturated 1-benzofuran: "+" rows under flags 1, 13 and 2, "-" otherwise.
      {parents, "C1CCC2C(C1)CCO2", {1}, false, {true, "benzofuran", "", "", 0, 0, 0}},
      {parents, "C1CCC2C(C1)CCO2", {2}, false, {true, "benzofuran", "", "", 0, 0, 0}},
      {parents, "C1CCC2C(C1)CCO2", {}, false, {true, "1-benzofuran", "", "", 1, 1, 1}},
      {parents, "C1CCC2C(C1)CCO2", {18}, false, {true, "1-benzofuran", "", "", 1, 1, 1}},
      // 1-Benzothiophene by style; as a component only the first row may.
      {parents, "C1CCC2C(C1)CCS2", {1}, false, {true, "benzothiophen", "e", "", 0, 0, 0}},
      {parents, "C1CCC2C(C1)CCS2", {13}, false, {true, "benzo[b]thiophen", "e", "", 0, 0, 0}},
      {parents, "C1CCC2C(C1)CCS2", {}, false, {true, "1-benzothiophen", "e", "", 1, 1, 1}},
      {parents, "C1CCC2C(C1)CCS2", {13}, true, {false, "before", "", "", 0, 1, 1}},
      // 1,2-Dioxin: only under flag 3 without ending; the component row.
      {simple, "C1CCOOC1", {3}, false, {true, "o-dioxin", "", "", 1, 1, 1}},
      {simple, "C1CCOOC1", {}, false, {true, "1,2-dioxin", "e", "", 1, 1, 1}},
      {simple, "C1CCOOC1", {}, true, {true, "[1,2]dioxin", "e", "", 1, 1, 1}},
      // The component row of 1,2-oxazole, not the plain one.
      {simple, "C1CNOC1", {}, true, {true, "[1,2]oxazol", "e", "", 1, 1, 1}},
      {simple, "C1CNOC1", {}, false, {true, "1,2-oxazol", "e", "", 1, 1, 1}},
      {simple, "C1CNOC1", {13}, false, {true, "isoxazol", "e", "", 0, 1, 1}},
      // The stem only under its own condition: "fur" under 15, then under 1.
      {simple, "C1CCOC1", {15}, false, {true, "furan", "", "fur", 0, 1, 1}},
      {simple, "C1CCOC1", {1}, false, {true, "furan", "", "fur", 0, 1, 1}},
      {simple, "C1CCOC1", {}, false, {true, "furan", "", "", 0, 1, 1}},
      // Benzene has the stem "phen" always.
      {XqIUPAC::SimpleRingName, "c1ccccc1", {}, false, {true, "benzene", "", "phen", 0, 1, 1}},
      // A row for other styles only, and an unknown key, leave the record.
      {XqIUPAC::ComplexRingName, "C1CCC2CCCCC2C1", {}, false, {false, "before", "", "", 0, 1, 1}},
      {XqIUPAC::ComplexRingName, "C1CCC2CCCCC2C1", {1}, false, {true, "decalin", "", "", 0, 1, 1}},
      {simple, "C1CCCCCCC1", {1, 2, 3}, false, {false, "before", "", "", 0, 1, 1}},
  };
  for (const Case& c : cases) {
    ExpectLooked(Lookup(c.table, c.key, c.style, c.component), c.want, std::string(c.key) + " " + c.want.name);
  }
}

// The returned row gives access to the template, which the record filled by the lookup is not
// asked for here. The stem depends on a condition of its own: the row is found under no flag with
// an empty stem, and flag 1 adds "quinol".
TEST(LookupRingName, ReturnsTheRowWithItsTemplate) {
  XqIUPAC::RingPartName out;
  const StyleRecord none{};
  const RingNameRow* row = XqIUPAC::LookupRingName(XqIUPAC::ComplexParentName, out, "C1CCC2C(C1)CCCN2", none, false);
  ASSERT_NE(row, nullptr);
  EXPECT_STREQ(row->name, "quinolin");
  EXPECT_STREQ(row->numbered, "[6C]1[7C][8C][108C]2[104C]([5C]1)[4C][3C][2C][1N]2");
  EXPECT_EQ(out.stem, "");
  const StyleRecord retained{1};
  XqIUPAC::LookupRingName(XqIUPAC::ComplexParentName, out, "C1CCC2C(C1)CCCN2", retained, false);
  EXPECT_EQ(out.stem, "quinol");
}

TEST(LookupRingName, TraceLinesAtTheTraceLevel) {
  XqIUPAC::RingPartName out;
  const StyleRecord none{};
  // The handler's level alone does not bring the lines out: without the last argument the lookup
  // stays silent even at Info, and with 1 it reports.
  XqTest::XqMessageCapture capture(XqSystem::XqErrorLevel::Info);
  XqIUPAC::LookupRingName(XqIUPAC::SimpleParentName, out, "C1CCOOC1", none, false);
  EXPECT_TRUE(capture.messages.empty());
  // The trace shows the key, then the rows tried, with their sign and ending. "-o-dioxin" is
  // listed although no flag is set and it is passed over; the row after it applies and ends the
  // trace.
  XqIUPAC::LookupRingName(XqIUPAC::SimpleParentName, out, "C1CCOOC1", none, false, 1);
  EXPECT_EQ(capture.lines,
            (std::vector<std::string>{"Ring System: C1CCOOC1", "Ring Name: -o-dioxin",
                                      "Ring Name: -1,2-dioxine"}));
  EXPECT_EQ(capture.messages.size(), 3u);
}

}  // namespace
