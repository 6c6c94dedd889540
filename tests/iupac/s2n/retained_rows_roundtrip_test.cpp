// The names of the retained-name rows read back by our name parser to the
// structure of their key; FunGrpName prefixes through a probe compound (the
// group on benzene, once and twice), so the multiplier flags are read too.
#include <gtest/gtest.h>

#include <cstdlib>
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

// Names our parser does not read, with the reason (name, then a tab).
std::map<std::string, std::string> Exceptions() {
  std::map<std::string, std::string> out;
  const char* source = std::getenv("NOMCRAFT_SOURCE_DIR");
  if (source == nullptr) return out;
  std::ifstream in(std::string(source) + "/libs/iupac/s2n/retainednames_exceptions.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    out[line.substr(0, tab)] = tab == std::string::npos ? "" : line.substr(tab + 1);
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
    if (exceptions.count(row.name)) continue;
    EXPECT_EQ(CanonicalOfName(row.name), XqTest::CanonicalOfSmiles(row.smiles)) << row.name;
  }
}

TEST(RetainedRows, GroupPrefixesReadBackOnProbeCompounds) {
  const auto exceptions = Exceptions();
  for (const GroupPrefixRow& row : FunGrpNameRows()) {
    const std::string key = row.smiles;
    if (exceptions.count(row.prefix) || key.size() < 2 || key[1] == '#') continue;
    // a single bond: the group on benzene, once and at 1,4; a double bond:
    // on cyclohexane
    const bool doubleBond = key[1] == '=';
    const std::string group = key.substr(1);
    const std::string parent = doubleBond ? "cyclohexane" : "benzene";
    const std::string once = std::string(row.prefix) + parent;
    const std::string multiplier = row.flags[0] ? "di" : "bis";
    std::string enclosed = row.prefix;
    if (!row.flags[0] || row.flags[3]) enclosed = (row.flags[2] ? "(" : "[") + enclosed + (row.flags[2] ? ")" : "]");
    const std::string twice = "1,4-" + multiplier + enclosed + parent;
    const std::string ring = doubleBond ? "C1CCCCC1" : "c1ccccc1";
    const std::string ring2 = doubleBond ? "C1CC(" + group + ")CCC1" : "c1cc(" + group + ")ccc1";
    EXPECT_EQ(CanonicalOfName(once), XqTest::CanonicalOfSmiles((ring + group).c_str())) << once;
    EXPECT_EQ(CanonicalOfName(twice), XqTest::CanonicalOfSmiles((ring2 + group).c_str())) << twice;
  }
}

}  // namespace
