// Names of several parts in the inverted (index) order: each part's
// substituents stay with it when the name is read back (the program reads
// an index name by putting every piece after a heading's comma back before
// the heading, up to the next ";"). Salts of a substituted acid take the
// index form "benzoic acid, 2-methyl-, sodium salt"; where no form keeps
// the substituents with their part, the name is reported incomplete.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../parser/parser_test_util.h"
#include "s2ntestkit.h"
#include "stylerecords.h"
#include "xqiupac/xqcasuninvert.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestcapture.h"

using namespace XqIUPAC;

namespace {

const char* const kStyles[] = {"corvane",  "traditional", "systematic", "iupac",   "cas",
                               "casindex", "autonom",     "iupac79",    "iupac93", "acdname"};

// Our parser's structure of a name, read as the program reads a line (an
// index-style name uninverted first), as canonical SMILES.
std::string ReadBack(const std::string& name) {
  XqTest::XqMessageCapture quiet;
  const std::string line =
      name.find(", ") != std::string::npos ? UninvertCasName(name.c_str()) : name;
  XqChem::XqGraphMol mol;
  if (!NameToStructure(*mol, line.c_str())) return "<unread>";
  return XqTest::Canonical(*mol);
}

// The casindex name of a SMILES, which must be reported complete.
std::string CompleteIndexName(const char* smiles) {
  XqChem::XqGraphMol mol;
  EXPECT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles)) << smiles;
  std::string name;
  EXPECT_TRUE(StructureToName(*mol, Style("casindex"), name)) << smiles << ": " << name;
  return name;
}

struct IndexCase {
  const char* smiles;
  const char* name;  // worked by hand in the index order
};

TEST(InvertedPartNames, SaltsOfSubstitutedAcidsTakeTheIndexForm) {
  // The acid's index name, then the metal ion and "salt", as the CAS index
  // writes them (without the ratio, which the ion's charge fixes).
  const IndexCase cases[] = {
      {"[Li+].[O-]C(=O)c1ccncc1C", "4-pyridinecarboxylic acid, 3-methyl-, lithium salt"},
      {"[K+].[O-]C(=O)CCl", "acetic acid, 2-chloro-, potassium salt"},
      {"[Ca+2].[O-]C(=O)CCl.[O-]C(=O)CCl", "acetic acid, 2-chloro-, calcium salt"},
      {"[Na+].CC(C)CC([O-])=O", "butanoic acid, 3-methyl-, sodium salt"},
      {"[K+].[O-]S(=O)(=O)c1ccc(C)cc1C", "benzenesulfonic acid, 2,4-dimethyl-, potassium salt"},
      {"[Cs+].[O-]C(=O)C(Cl)C(C)C", "butanoic acid, 2-chloro-3-methyl-, cesium salt"},
  };
  for (const IndexCase& c : cases) {
    const std::string name = CompleteIndexName(c.smiles);
    EXPECT_EQ(name, c.name) << c.smiles;
    EXPECT_EQ(ReadBack(name), XqTest::CanonicalOfSmiles(c.smiles)) << name;
  }
  // The salt of the reported name: whatever the acid's own name, the metal
  // and "salt" follow it, and the name reads back as the salt (it read as
  // methylsodium beside benzoate when written "sodium benzoate, 2-methyl-").
  for (const char* smiles :
       {"[Na+].[O-]C(=O)c1ccccc1C", "[Mg+2].[O-]C(=O)c1ccccc1C.[O-]C(=O)c1ccccc1C"}) {
    const std::string name = CompleteIndexName(smiles);
    EXPECT_TRUE(name.ends_with(" acid, sodium salt") || name.ends_with(" acid, magnesium salt"))
        << name;
    EXPECT_EQ(ReadBack(name), XqTest::CanonicalOfSmiles(smiles)) << name;
  }
}

TEST(InvertedPartNames, TheOtherPartsFollowAFirstInvertedPartAfterAComma) {
  // The index order: heading, substituents, then the other parts, each
  // piece after a comma ("1-butanamine, 3-methyl-, hydrochloride").
  const IndexCase cases[] = {
      {"CC(C)CCN.Cl", "1-butanamine, 3-methyl-, hydrochloride"},
      {"CC(C)CCO.O", "1-butanol, 3-methyl-, hydrate"},
  };
  for (const IndexCase& c : cases) {
    const std::string name = CompleteIndexName(c.smiles);
    EXPECT_EQ(name, c.name) << c.smiles;
    EXPECT_EQ(ReadBack(name), XqTest::CanonicalOfSmiles(c.smiles)) << name;
  }
  // Whatever words name the cation, its chloride reads back with it.
  for (const char* smiles : {"C[N+](C)(C)C.[Cl-]", "CC(C)CC[NH3+].[Cl-]"}) {
    const std::string name = NameOf(smiles, "casindex");
    EXPECT_NE(name.find("-, chloride"), std::string::npos) << name;
    EXPECT_EQ(ReadBack(name), XqTest::CanonicalOfSmiles(smiles)) << name;
  }
}

TEST(InvertedPartNames, NoIndexFormLeavesTheNameIncomplete) {
  // Parts whose substituents no blank-joined order keeps with them, and
  // salts that "sodium salt" would not describe: reported incomplete.
  const struct {
    const char* smiles;
    const char* why;
  } cases[] = {
      {"[Na+].[Na+].[O-]C(=O)C(C)CC([O-])=O", "two ions: which acid hydrogens they replace"},
      {"[Na+].[K+].[O-]C(=O)CC(C)C([O-])=O", "two kinds of cation"},
      {"[NH4+].[O-]C(=O)c1ccccc1C", "an ammonium salt"},
      {"[Na+].[O-]C(=O)c1ccccc1C.O", "a hydrate after the anion"},
      {"[Na+].[O-]c1ccccc1C", "a phenolate, no acid"},
      {"[Na+].CC(C)C[O-]", "an alkoxide, no acid"},
      {"[Na+].[O-]P(=O)(O)CC(C)C", "one of the two acid hydrogens replaced"},
  };
  for (const auto& c : cases) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, c.smiles)) << c.smiles;
    std::string name;
    EXPECT_FALSE(StructureToName(*mol, Style("casindex"), name))
        << c.smiles << " (" << c.why << "): " << name;
  }
}

TEST(InvertedPartNames, CompleteNamesOfSaltsReadBackInEveryStyle) {
  // Salts and cations with substituents: every name reported complete, in
  // every built-in style, reads back as the structure named.
  const char* const molecules[] = {
      "[Na+].[O-]C(=O)c1ccccc1C",
      "[Li+].[O-]C(=O)c1ccncc1C",
      "[Na+].[O-]C(=O)c1ccccc1",
      "[Ca+2].[O-]C(=O)CCl.[O-]C(=O)CCl",
      "[Na+].[O-]S(=O)(=O)c1ccc(C)cc1",
      "C[N+](C)(C)C.[Cl-]",
      "CC(C)CC[NH3+].[Cl-]",
      "CC(C)CCN.Cl",
      "[NH4+].[O-]C(=O)c1ccccc1C",
      "[Na+].[O-]C(=O)c1ccccc1C.O",
      "[Na+].[O-]c1ccccc1C",
      "[Na+].CC(C)C[O-]",
      "C[N+](C)(C)C.[O-]C(=O)c1ccccc1C",
      "[Ba+2].[O-]C(=O)CC(C)C.[O-]C(=O)CC(C)C",
      "[Na+].[O-]C(=O)CC(=O)OCC(C)C",
      "[Na+].[O-]P(=O)(O)CC(C)C",
  };
  for (const char* style : kStyles)
    for (const char* smiles : molecules) {
      XqChem::XqGraphMol mol;
      ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles)) << smiles;
      std::string name;
      if (!StructureToName(*mol, Style(style), name)) continue;
      EXPECT_EQ(ReadBack(name), XqTest::CanonicalOfSmiles(smiles)) << style << ": " << name;
    }
}

}  // namespace
