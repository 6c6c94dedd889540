// The names of the retained-name rows read back by our name parser to the
// structure of their key (index-style names uninverted first); FunGrpName
// prefixes through probe compounds (the group once and twice on a parent chosen
// by its bond: benzene, cyclohexane or ethane), so the multiplier and enclosure
// flags are read too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "../parser/parser_test_util.h"
#include "xqiupac/retainednames.h"
#include "xqiupac/xqcasuninvert.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

using namespace XqIUPAC;

namespace {

// Rows whose text our parser does not read back to their key, with the reason
// (key, tab, text, tab, reason).
using RowKey = std::pair<std::string, std::string>;
std::map<RowKey, std::string> Exceptions() {
  std::map<RowKey, std::string> out;
  const char* source = std::getenv("NOMCRAFT_SOURCE_DIR");
  if (source == nullptr) return out;
  std::ifstream in(std::string(source) + "/libs/iupac/s2n/retainednames_exceptions.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    const std::size_t tab2 = tab == std::string::npos ? tab : line.find('\t', tab + 1);
    EXPECT_NE(tab2, std::string::npos) << "exception without a reason: " << line;
    if (tab2 == std::string::npos) continue;
    out[{line.substr(0, tab), line.substr(tab + 1, tab2 - tab - 1)}] = line.substr(tab2 + 1);
  }
  return out;
}

std::string CanonicalOfName(const std::string& name) {
  XqTest::XqMessageCapture quiet;
  XqChem::XqGraphMol mol;
  if (!NameToStructure(*mol, name.c_str())) return "<unread>";
  return XqTest::Canonical(*mol);
}

TEST(RetainedRows, PartNamesReadBackToTheirKeys) {
  const auto exceptions = Exceptions();
  for (const RetainedNameRow& row : PartNameRows()) {
    if (exceptions.count({row.smiles, row.name})) continue;
    // a name in inverted (index) form is read in its uninverted form
    const std::string name = std::strstr(row.name, ", ") ? UninvertCasName(row.name) : std::string(row.name);
    EXPECT_EQ(CanonicalOfName(name), XqTest::CanonicalOfSmiles(row.smiles)) << row.name;
  }
}

TEST(RetainedRows, GroupPrefixesReadBackOnProbeCompounds) {
  const auto exceptions = Exceptions();
  for (const GroupPrefixRow& row : FunGrpNameRows()) {
    const std::string key = row.smiles;
    if (exceptions.count({key, row.prefix}) || key.size() < 2) continue;
    // a single bond: the group on benzene, once and at 1,4; a double bond: on
    // cyclohexane; a triple bond: on ethane, at one end and at both ends
    const char bond = key[1];
    const std::string group = key.substr(1);
    const std::string multiplier = row.flags[0] ? "di" : "bis";
    const std::string marked = (row.flags[2] ? "(" : "[") + std::string(row.prefix) + (row.flags[2] ? ")" : "]");
    // a prefix that is not free of enclosing marks is enclosed on its own too
    const std::string single = row.flags[1] ? std::string(row.prefix) : marked;
    std::string enclosed = row.prefix;
    // enclosed when the flags ask for it whenever multiplied, or when "bis" stands
    // before a prefix that does not carry its own marks
    if (row.flags[3] || (!row.flags[0] && !row.flags[1])) enclosed = marked;
    std::string once, twice, smilesOnce, smilesTwice;
    if (bond == '#') {
      once = "1-" + single + "ethane";
      twice = "1,2-" + multiplier + enclosed + "ethane";
      smilesOnce = "CC" + group;
      smilesTwice = "C(" + group + ")C" + group;
    } else {
      const std::string parent = bond == '=' ? "cyclohexane" : "benzene";
      once = single + parent;
      twice = "1,4-" + multiplier + enclosed + parent;
      // the parent ring closes with 9, a digit no group key uses
      smilesOnce = (bond == '=' ? "C9CCCCC9" : "c9ccccc9") + group;
      smilesTwice = (bond == '=' ? "C9CC(" + group + ")CCC9" : "c9cc(" + group + ")ccc9") + group;
    }
    EXPECT_EQ(CanonicalOfName(once), XqTest::CanonicalOfSmiles(smilesOnce.c_str())) << once;
    EXPECT_EQ(CanonicalOfName(twice), XqTest::CanonicalOfSmiles(smilesTwice.c_str())) << twice;
  }
}

}  // namespace
