// The compiled-in dictionary must hold exactly the rows of dictionary.tsv, in
// binary-search order, with every character of names and SMILES intact.
#include "xqiupac/dictionaryrows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Reads the first two tab-separated columns of each data line, in file order. The path is relative
// to the working directory when NOMCRAFT_SOURCE_DIR is unset. A file that fails to open is
// recorded as a failure but does not stop here: the result is then empty.
Rows ReadDataFile() {
    const char* root = std::getenv("NOMCRAFT_SOURCE_DIR");
    std::string path = std::string(root ? root : ".") + "/libs/iupac/parser/dictionary/dictionary.tsv";
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot open " << path;
    Rows rows;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (header) {
            header = false;
            continue;
        }
        auto tab1 = line.find('\t');
        auto tab2 = line.find('\t', tab1 + 1);
        // With tabs at 3 and 7 the second field is substr(4, 3). Without a second tab, tab2 is
        // npos, the count is huge and substr stops at the end of the line.
        rows.emplace_back(line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1));
    }
    return rows;
}

// Scans linearly with an exact, case-sensitive match, so a lookup works even if the table's order
// is broken.
const XqIUPAC::DictionaryRow* Find(const char* name) {
    for (const auto& row : XqIUPAC::DictionaryRows())
        if (std::strcmp(row.name, name) == 0) return &row;
    return nullptr;
}

TEST(DictionaryRows, MatchTheDataFileRowForRow) {
    Rows expected = ReadDataFile();
    auto rows = XqIUPAC::DictionaryRows();
    // Must stop the test on a mismatch, because the loop indexes expected by the table's size.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(expected[i].first, rows[i].name) << "row " << i;
        ASSERT_EQ(expected[i].second, rows[i].smiles) << "row " << i;
    }
}

TEST(DictionaryRows, AreSortedStrictlyByNameBytes) {
    auto rows = XqIUPAC::DictionaryRows();
    ASSERT_FALSE(rows.empty());
    // Comparing neighbours is enough for the whole order, and strictly less also rules out
    // duplicate names. In byte order digits come before capitals and capitals before lower case,
    // hence the two end rows below.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(std::strcmp(rows[i - 1].name, rows[i].name), 0)
            << rows[i - 1].name << " / " << rows[i].name;
    EXPECT_STREQ(rows.front().name, "1-PENTOL");
    EXPECT_STREQ(rows.back().name, "p-XYLOHYDROQUINONE");
}

// Rows whose SMILES the naming rules fix; they exercise the characters the
// generator must carry through unchanged ('/', '@', '[', '.', '#', lower case).
TEST(DictionaryRows, CarryTheFixedRowsVerbatim) {
    const std::pair<const char*, const char*> fixed[] = {
        {"1-PENTOL", "C#CC(C)=CCO"},
        {"AIR", "N#N.O=O.[Ar].O=C=O"},
        {"AQUA REGIA", "N(=O)(=O)O.Cl.Cl.Cl"},
        {"ALEVE", "[Na+].C[C@@H](c1ccc2cc(ccc2c1)OC)C(=O)[O-]"},
        {"AFAXIN", "CC1CCCC(C)(C)C=1/C=C/C(C)=C/C=C/C(C)=C/CO"},
        {"D-FENCHONE", "C[C@@]12C(=O)C(C)(C)C(C1)CC2"},
        {"o-CRESOLPHTHALEIN", "Cc1cc(ccc1O)C2(c3ccccc3C(=O)O2)c4ccc(c(c4)C)O"},
        {"O-CRESOLPHTHALEIN", "Cc1cc(ccc1O)C2(c3ccccc3C(=O)O2)c4ccc(c(c4)C)O"},
    };
    for (auto [name, smiles] : fixed) {
        const XqIUPAC::DictionaryRow* row = Find(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_STREQ(row->smiles, smiles) << name;
    }
}

TEST(DictionaryRows, KeepBackslashesAndApostrophes) {
    // A double-bond mark '\' and a key with an apostrophe survive C string escaping.
    Rows expected = ReadDataFile();
    // These flags show that the data really holds such rows; without them the loop could pass
    // having tested neither character.
    bool backslash = false, apostrophe = false;
    for (const auto& [name, smiles] : expected) {
        const XqIUPAC::DictionaryRow* row = Find(name.c_str());
        ASSERT_NE(row, nullptr) << name;
        if (smiles.find('\\') != std::string::npos) {
            backslash = true;
            EXPECT_EQ(smiles, row->smiles);
        }
        // No comparison is needed here: Find has already matched the name, apostrophe included.
        if (name.find('\'') != std::string::npos) apostrophe = true;
    }
    EXPECT_TRUE(backslash);
    EXPECT_TRUE(apostrophe);
}

} // namespace
