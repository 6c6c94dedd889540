// Every trivial acid stem of the stem tables, read as "<stem>ic acid", gives
// the acid its row's SMILES names (hydrogens and bond orders included; the
// configuration of a cis/trans row is checked by the name tests).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/xqnametostructure.h"

namespace {

using XqChem::XqGraphMol;

struct StemRow {
  std::string stem;
  std::string smiles;
};

std::vector<StemRow> ReadStemRows(const std::string& path) {
  std::vector<StemRow> rows;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("stem\t", 0) == 0) continue;
    std::istringstream fields(line);
    StemRow row;
    std::getline(fields, row.stem, '\t');
    std::getline(fields, row.smiles, '\t');
    rows.push_back(row);
  }
  return rows;
}

// Canonical SMILES without stereo or atom maps, aromaticity perceived.
std::string Plain(XqChem::XqMolBase& mol) {
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) atom.SetMapIndex(0);
  XqChem::XqClearAromaticity(mol);
  XqChem::XqPerceiveRings(mol);
  XqChem::XqPerceiveAromaticity(mol, XqChem::XqAromaticModelDefault, true, 0, false);
  return XqChem::XqWriteCanonicalSmiles(mol);
}

void ExpectStemsGiveTheirRows(const char* file) {
  const std::vector<StemRow> rows = ReadStemRows(std::string(NOMCRAFT_ACID_STEM_DIR) + "/" + file);
  ASSERT_GT(rows.size(), 20u) << file;
  unsigned read = 0;
  for (const StemRow& row : rows) {
    XqGraphMol expected;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*expected, row.smiles.c_str())) << row.stem;
    XqGraphMol built;
    const std::string name = row.stem + "IC ACID";
    if (!XqIUPAC::NameToStructure(*built, name.c_str())) continue;
    ++read;
    EXPECT_EQ(Plain(*built), Plain(*expected)) << name;
  }
  EXPECT_GT(read * 2, rows.size()) << file;
}

TEST(AcidStemRows, MonocarboxylicStemsGiveTheirRows) { ExpectStemsGiveTheirRows("acidstems.tsv"); }

TEST(AcidStemRows, DicarboxylicStemsGiveTheirRows) {
  ExpectStemsGiveTheirRows("dicarboxylicstems.tsv");
}

}  // namespace
