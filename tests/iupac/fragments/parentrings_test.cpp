// Parent ring skeletons: every row built and held to its fragment notation,
// the order in which atoms and bonds are made, indicated hydrogen, and the
// cage, macrocycle and beta-lactam builders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fragmentnotation.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parentrings.h"

namespace XqIUPAC {
namespace {

using XqChem::XqGraphMol;
using XqTest::BuiltResult;
using XqTest::MatchNotation;
using Args = std::vector<std::uint32_t>;
using Builder = std::function<FragmentPtr(XqMolBase&, const Args&)>;

// Every builder whose rows the tables write in notation, by name.
const std::map<std::string, Builder>& Builders() {
  // The map is built on the first call and shared by reference afterwards, so iterators from find
  // stay valid for the whole run. Each lambda fits one builder's own signature to the common
  // shape. The index into the arguments is not checked, so a table row must supply at least as
  // many numbers as its lambda reads: one for BuildPyrroleRing, two for BuildOxazoleRing. Lambdas
  // with an unnamed second parameter ignore whatever the row gives.
  static const std::map<std::string, Builder> builders = {
      {"BuildPyrroleRing", [](XqMolBase& m, const Args& a) { return BuildPyrroleRing(m, a[0]); }},
      {"BuildImidazoleRing", [](XqMolBase& m, const Args& a) { return BuildImidazoleRing(m, a[0]); }},
      {"BuildPyrazoleRing", [](XqMolBase& m, const Args& a) { return BuildPyrazoleRing(m, a[0]); }},
      {"BuildTetrazoleRing", [](XqMolBase& m, const Args& a) { return BuildTetrazoleRing(m, a[0]); }},
      {"BuildOxazoleRing", [](XqMolBase& m, const Args& a) { return BuildOxazoleRing(m, a[0], a[1]); }},
      {"BuildIsoxazoleRing", [](XqMolBase& m, const Args& a) { return BuildIsoxazoleRing(m, a[0], a[1]); }},
      {"BuildPyranRing", [](XqMolBase& m, const Args& a) { return BuildPyranRing(m, a[0]); }},
      {"BuildNaphthaleneRing", [](XqMolBase& m, const Args& a) { return BuildNaphthaleneRing(m, a[0]); }},
      {"BuildTetralinRing", [](XqMolBase& m, const Args& a) { return BuildTetralinRing(m, a[0]); }},
      {"BuildDecalinRing", [](XqMolBase& m, const Args&) { return BuildDecalinRing(m); }},
      {"BuildChromeneRing", [](XqMolBase& m, const Args& a) { return BuildChromeneRing(m, a[0]); }},
      {"BuildIsochromeneRing", [](XqMolBase& m, const Args& a) { return BuildIsochromeneRing(m, a[0]); }},
      {"BuildQuinolizineRing", [](XqMolBase& m, const Args& a) { return BuildQuinolizineRing(m, a[0]); }},
      {"BuildQuinolizidineRing", [](XqMolBase& m, const Args&) { return BuildQuinolizidineRing(m); }},
      {"BuildIndeneRing", [](XqMolBase& m, const Args& a) { return BuildIndeneRing(m, a[0]); }},
      {"BuildIndaneRing", [](XqMolBase& m, const Args& a) { return BuildIndaneRing(m, a[0]); }},
      {"BuildIndoleRing", [](XqMolBase& m, const Args& a) { return BuildIndoleRing(m, a[0]); }},
      {"BuildIsoindoleRing", [](XqMolBase& m, const Args& a) { return BuildIsoindoleRing(m, a[0]); }},
      {"BuildIndazoleRing", [](XqMolBase& m, const Args& a) { return BuildIndazoleRing(m, a[0]); }},
      {"BuildIndazolidineRing", [](XqMolBase& m, const Args&) { return BuildIndazolidineRing(m); }},
      {"BuildIndolizineRing", [](XqMolBase& m, const Args& a) { return BuildIndolizineRing(m, a[0]); }},
      {"BuildIndolizidineRing", [](XqMolBase& m, const Args&) { return BuildIndolizidineRing(m); }},
      {"BuildPyrrolizineRing", [](XqMolBase& m, const Args& a) { return BuildPyrrolizineRing(m, a[0]); }},
      {"BuildPyrrolizidineRing", [](XqMolBase& m, const Args&) { return BuildPyrrolizidineRing(m); }},
      {"BuildPyrindineSkeleton", [](XqMolBase& m, const Args& a) { return BuildPyrindineSkeleton(m, a[0]); }},
      {"BuildPyrindanSkeleton", [](XqMolBase& m, const Args& a) { return BuildPyrindanSkeleton(m, a[0]); }},
      {"BuildHeptaleneRing", [](XqMolBase& m, const Args& a) { return BuildHeptaleneRing(m, a[0]); }},
      {"BuildOctaleneRing", [](XqMolBase& m, const Args& a) { return BuildOctaleneRing(m, a[0]); }},
      {"BuildAzuleneRing", [](XqMolBase& m, const Args& a) { return BuildAzuleneRing(m, a[0]); }},
      {"BuildPentaleneRing", [](XqMolBase& m, const Args& a) { return BuildPentaleneRing(m, a[0]); }},
      {"BuildPurineRing", [](XqMolBase& m, const Args& a) { return BuildPurineRing(m, a[0]); }},
      {"BuildBiphenyleneRing", [](XqMolBase& m, const Args& a) { return BuildBiphenyleneRing(m, a[0]); }},
      {"BuildAcenaphthyleneRing", [](XqMolBase& m, const Args& a) { return BuildAcenaphthyleneRing(m, a[0]); }},
      {"BuildFluoreneRing", [](XqMolBase& m, const Args& a) { return BuildFluoreneRing(m, a[0]); }},
      {"BuildPhenaleneRing", [](XqMolBase& m, const Args& a) { return BuildPhenaleneRing(m, a[0]); }},
      {"BuildPhenanthreneRing", [](XqMolBase& m, const Args& a) { return BuildPhenanthreneRing(m, a[0]); }},
      {"BuildAnthraceneRing", [](XqMolBase& m, const Args& a) { return BuildAnthraceneRing(m, a[0]); }},
      {"BuildXantheneRing", [](XqMolBase& m, const Args& a) { return BuildXantheneRing(m, a[0]); }},
      {"BuildPhenazineRing", [](XqMolBase& m, const Args& a) { return BuildPhenazineRing(m, a[0]); }},
      {"BuildPhenoxazineRing", [](XqMolBase& m, const Args& a) { return BuildPhenoxazineRing(m, a[0]); }},
      {"BuildAsIndaceneRing", [](XqMolBase& m, const Args& a) { return BuildAsIndaceneRing(m, a[0]); }},
      {"BuildSIndaceneRing", [](XqMolBase& m, const Args& a) { return BuildSIndaceneRing(m, a[0]); }},
      {"BuildPhenanthridineRing", [](XqMolBase& m, const Args& a) { return BuildPhenanthridineRing(m, a[0]); }},
      {"BuildPerimidineRing", [](XqMolBase& m, const Args& a) { return BuildPerimidineRing(m, a[0]); }},
      {"BuildDibenzofuranRing", [](XqMolBase& m, const Args& a) { return BuildDibenzofuranRing(m, a[0]); }},
      {"BuildPhenanthrolineSkeleton", [](XqMolBase& m, const Args& a) { return BuildPhenanthrolineSkeleton(m, a[0]); }},
      {"BuildThiophanthreneRing", [](XqMolBase& m, const Args& a) { return BuildThiophanthreneRing(m, a[0]); }},
      {"BuildCyclopentaPhenanthreneRing", [](XqMolBase& m, const Args&) { return BuildCyclopentaPhenanthreneRing(m); }},
      {"BuildPyreneRing", [](XqMolBase& m, const Args& a) { return BuildPyreneRing(m, a[0]); }},
      {"BuildChryseneRing", [](XqMolBase& m, const Args& a) { return BuildChryseneRing(m, a[0]); }},
      {"BuildFluorantheneRing", [](XqMolBase& m, const Args& a) { return BuildFluorantheneRing(m, a[0]); }},
      {"BuildAceanthryleneRing", [](XqMolBase& m, const Args& a) { return BuildAceanthryleneRing(m, a[0]); }},
      {"BuildAcephenanthryleneRing", [](XqMolBase& m, const Args& a) { return BuildAcephenanthryleneRing(m, a[0]); }},
      {"BuildTetraceneRing", [](XqMolBase& m, const Args& a) { return BuildTetraceneRing(m, a[0]); }},
      {"BuildTriphenyleneRing", [](XqMolBase& m, const Args& a) { return BuildTriphenyleneRing(m, a[0]); }},
      {"BuildPleiadeneRing", [](XqMolBase& m, const Args& a) { return BuildPleiadeneRing(m, a[0]); }},
      {"BuildQuindolineRing", [](XqMolBase& m, const Args& a) { return BuildQuindolineRing(m, a[0]); }},
      {"BuildQuinindolineRing", [](XqMolBase& m, const Args& a) { return BuildQuinindolineRing(m, a[0]); }},
      {"BuildNorbornaneRing", [](XqMolBase& m, const Args&) { return BuildNorbornaneRing(m); }},
      {"BuildBornaneRing", [](XqMolBase& m, const Args&) { return BuildBornaneRing(m); }},
      {"BuildNorcaraneRing", [](XqMolBase& m, const Args&) { return BuildNorcaraneRing(m); }},
      {"BuildNorpinaneRing", [](XqMolBase& m, const Args&) { return BuildNorpinaneRing(m); }},
      {"BuildQuinuclidineRing", [](XqMolBase& m, const Args&) { return BuildQuinuclidineRing(m); }},
      {"BuildAdamantaneRing", [](XqMolBase& m, const Args&) { return BuildAdamantaneRing(m); }},
      {"BuildCubaneRing", [](XqMolBase& m, const Args&) { return BuildCubaneRing(m); }},
      {"BuildPrismaneRing", [](XqMolBase& m, const Args&) { return BuildPrismaneRing(m); }},
      {"BuildBilinRing", [](XqMolBase& m, const Args& a) { return BuildBilinRing(m, a[0]); }},
      {"BuildPorphineRing", [](XqMolBase& m, const Args& a) { return BuildPorphineRing(m, a[0]); }},
      {"BuildCorrinRing", [](XqMolBase& m, const Args& a) { return BuildCorrinRing(m, a[0]); }},
      {"BuildPorphyrazineRing", [](XqMolBase& m, const Args& a) { return BuildPorphyrazineRing(m, a[0]); }},
      {"BuildMetallocene", [](XqMolBase& m, const Args& a) { return BuildMetallocene(m, a[0]); }},
      {"BuildPenamRing", [](XqMolBase& m, const Args& a) { return BuildPenamRing(m, a[0] != 0); }},
      {"BuildCephamRing", [](XqMolBase& m, const Args& a) { return BuildCephamRing(m, a[0] != 0); }},
      {"BuildCymeneParent", [](XqMolBase& m, const Args& a) { return BuildCymeneParent(m, a[0]); }},
      {"BuildMenthaneParent", [](XqMolBase& m, const Args& a) { return BuildMenthaneParent(m, a[0]); }},
      {"BuildPeryleneRing", [](XqMolBase& m, const Args& a) { return BuildPeryleneRing(m, a[0]); }},
      {"BuildTetraphenyleneRing", [](XqMolBase& m, const Args& a) { return BuildTetraphenyleneRing(m, a[0]); }},
      {"BuildPiceneRing", [](XqMolBase& m, const Args& a) { return BuildPiceneRing(m, a[0]); }},
      {"BuildPentaceneRing", [](XqMolBase& m, const Args& a) { return BuildPentaceneRing(m, a[0]); }},
      {"BuildPentapheneRing", [](XqMolBase& m, const Args& a) { return BuildPentapheneRing(m, a[0]); }},
      {"BuildCholanthreneRing", [](XqMolBase& m, const Args& a) { return BuildCholanthreneRing(m, a[0]); }},
      {"BuildHexaheliceneRing", [](XqMolBase& m, const Args& a) { return BuildHexaheliceneRing(m, a[0]); }},
      {"BuildHexaceneRing", [](XqMolBase& m, const Args& a) { return BuildHexaceneRing(m, a[0]); }},
      {"BuildHexapheneRing", [](XqMolBase& m, const Args& a) { return BuildHexapheneRing(m, a[0]); }},
      {"BuildCoroneneRing", [](XqMolBase& m, const Args& a) { return BuildCoroneneRing(m, a[0]); }},
      {"BuildHeptaceneRing", [](XqMolBase& m, const Args& a) { return BuildHeptaceneRing(m, a[0]); }},
      {"BuildHeptapheneRing", [](XqMolBase& m, const Args& a) { return BuildHeptapheneRing(m, a[0]); }},
      {"BuildRubiceneRing", [](XqMolBase& m, const Args& a) { return BuildRubiceneRing(m, a[0]); }},
      {"BuildTrinaphthyleneRing", [](XqMolBase& m, const Args& a) { return BuildTrinaphthyleneRing(m, a[0]); }},
      {"BuildPyranthreneRing", [](XqMolBase& m, const Args& a) { return BuildPyranthreneRing(m, a[0]); }},
      {"BuildViolanthreneRing", [](XqMolBase& m, const Args&) { return BuildViolanthreneRing(m); }},
      {"BuildIsoviolanthreneRing", [](XqMolBase& m, const Args&) { return BuildIsoviolanthreneRing(m); }},
      {"BuildOvaleneRing", [](XqMolBase& m, const Args& a) { return BuildOvaleneRing(m, a[0]); }},
      {"BuildSubstitutedBenzeneParent", [](XqMolBase& m, const Args& a) { return BuildSubstitutedBenzeneParent(m, a[0], a[1]); }},
      {"BuildFlavanParent", [](XqMolBase& m, const Args& a) { return BuildFlavanParent(m, a[0], a[1]); }},
      {"BuildUracilRing", [](XqMolBase& m, const Args& a) { return BuildUracilRing(m, a[0], a[1]); }},
      {"BuildCarvoneParent", [](XqMolBase& m, const Args&) { return BuildCarvoneParent(m); }},
      {"BuildFlavyliumParent", [](XqMolBase& m, const Args& a) { return BuildFlavyliumParent(m, a[0]); }},
  };
  return builders;
}

// One data row of the table. The call text is kept whole because failure messages quote it, while
// name and args are cut out of it to find and run the builder.
struct RowCase {
  std::string call;
  std::string name;
  Args args;
  std::string notation;
  std::string first;  // made-first column, "-" when none
};

// Turns the table into rows in file order. The builder name is not looked up here, so a misspelt
// one only shows when a test searches Builders() for it.
std::vector<RowCase> ReadRows() {
  // getenv returns null when the variable is unset. The path then starts from the working
  // directory, so the test must be run from the source root in that case.
  const char* root = std::getenv("NOMCRAFT_SOURCE_DIR");
  const std::string path =
      std::string(root ? root : ".") + "/tests/iupac/fragments/parentrings_expected.tsv";
  std::ifstream in(path);
  // A fatal ASSERT cannot be used in a function that returns a value, so a missing file is only
  // recorded here. The loop below then reads nothing and the empty result also fails the row
  // counts in the callers.
  EXPECT_TRUE(in) << "cannot open " << path;
  std::vector<RowCase> rows;
  std::string line;
  while (std::getline(in, line)) {
    // Blank lines, comment lines and the column header are skipped. Searching backwards from
    // position 0 can only match at the very start, so this is a prefix test and not a search
    // through the line.
    if (line.empty() || line[0] == '#' || line.rfind("call\t", 0) == 0) continue;
    RowCase row;
    std::istringstream cells(line);
    // Cells are separated by tabs because the call and the made-first column contain commas
    // themselves. A cell that is absent leaves its string empty, which is not the same as "-" to
    // the order test.
    std::getline(cells, row.call, '\t');
    std::getline(cells, row.notation, '\t');
    std::getline(cells, row.first, '\t');
    // For "BuildOxazoleRing(1,16)" the parenthesis is at 16, so the name is the first 16
    // characters. The text has 22 characters, and 22 - 16 - 2 leaves 4 for the arguments, "1,16".
    // The cell must therefore end exactly with the closing parenthesis, with no space after it.
    const auto open = row.call.find('(');
    row.name = row.call.substr(0, open);
    std::istringstream args(row.call.substr(open + 1, row.call.size() - open - 2));
    std::string arg;
    // Empty parentheses give no arguments at all. Numbers are read in base 10, so a locant code
    // has to stand in the table as a decimal number: a hexadecimal spelling would stop at the x
    // and yield 0.
    while (std::getline(args, arg, ','))
      if (!arg.empty()) row.args.push_back(static_cast<std::uint32_t>(std::stoul(arg)));
    rows.push_back(row);
  }
  return rows;
}

// Parses a locant as written in the table, such as "4a", into the code that GetAtom takes. Text
// that cannot be parsed is recorded as a failure with the text itself, and the calling test
// carries on.
LocantCode Locant(const std::string& text) {
  LocantCode code = 0;
  EXPECT_TRUE(XqTest::ParseLocantText(text, code)) << text;
  return code;
}

// Cuts a list at the separator and trims spaces, so "4a, 8a" gives "4a" and "8a".
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, sep)) {
    const auto b = part.find_first_not_of(' ');
    const auto e = part.find_last_not_of(' ');
    // A part that is empty or only spaces has no first character to keep and is dropped, so a
    // doubled or trailing comma adds no entry. When b is found, e is found too, which keeps the
    // length valid.
    if (b != std::string::npos) parts.push_back(part.substr(b, e - b + 1));
  }
  return parts;
}

// Collects the atoms in the order the molecule iterates them, which the tests take as the order of
// making. The pointers own nothing and must not be used after the molecule is gone.
std::vector<XqAtomBase*> AtomsOf(XqMolBase& mol) {
  std::vector<XqAtomBase*> atoms;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) atoms.push_back(&atom);
  return atoms;
}

// The bond counterpart of AtomsOf. Positions in this vector are what the order tests compare, so
// bonds[0] stands for the bond made first.
std::vector<XqBondBase*> BondsOf(XqMolBase& mol) {
  std::vector<XqBondBase*> bonds;
  for (XqBondBase& bond : XqChem::XqBondsOf(mol)) bonds.push_back(&bond);
  return bonds;
}

// Runs each table row through its builder and lets MatchNotation compare the result with the
// written fragment. Only structure and locants are held here; the order of making is left to the
// next test.
TEST(ParentRingRows, EachRowBuildsItsFragment) {
  const std::vector<RowCase> rows = ReadRows();
  // The fixed count catches a table that was not found or was cut short, since a loop over fewer
  // rows would otherwise pass quietly. It has to be changed together with the table.
  EXPECT_EQ(rows.size(), 120u);
  for (const RowCase& row : rows) {
    auto it = Builders().find(row.name);
    // This must be fatal, because the iterator is dereferenced just below. An unknown name
    // therefore ends the test, and the rows after it are not tried.
    ASSERT_NE(it, Builders().end()) << row.call;
    // A new molecule for each row keeps atoms of earlier rows out of the comparison, which is
    // given the molecule as well as the fragment.
    XqGraphMol mol;
    FragmentPtr f = it->second(*mol, row.args);
    ASSERT_TRUE(f) << row.call;
    BuiltResult result;
    // The result holds a plain pointer, so f has to stay alive until the match has been made.
    result.fragment = f.get();
    // The matcher answers with text, and empty text means agreement. Comparing with "" makes the
    // description of the difference appear in the failure output.
    EXPECT_EQ(MatchNotation(row.notation, *mol, 0, result), "") << row.call;
    // A bare parent ring must offer all its slots to the search and have no group atoms or
    // preferred atom set. The notation does not stand in for these fields, so they are checked one
    // by one.
    EXPECT_EQ(f->m_searchCount, f->SlotCount()) << row.call;
    EXPECT_EQ(f->m_groupAtom1, nullptr) << row.call;
    EXPECT_EQ(f->m_groupAtom2, nullptr) << row.call;
    EXPECT_EQ(f->m_preferredAtom, nullptr) << row.call;
  }
}

// The shared order of making of the fused rows: the lettered atoms of the
// made-first column, then 1..n; the made-first bonds from the atom named
// first; then the periphery, each bond starting where the last one ended,
// from atom 1 round to atom 1; then the bonds that a row names as last.
TEST(ParentRingRows, FusedRowsFollowTheOrderOfMaking) {
  // Bonds that are made after the walk has returned to atom 1, by builder name, with their begin
  // and end locants. Being listed here also brings a row under the rule when its made-first column
  // is "-".
  const std::map<std::string, std::vector<std::pair<std::string, std::string>>> last = {
      {"BuildIndolizineRing", {{"8a", "4"}}},
      {"BuildIndolizidineRing", {{"8a", "4"}}},
      {"BuildPyrrolizineRing", {{"4", "8"}}},
      {"BuildPyrrolizidineRing", {{"4", "8"}}},
  };
  int checked = 0;
  for (const RowCase& row : ReadRows()) {
    // These rings have no fusion atoms or cross bonds to make first, so a "-" in their column
    // would leave them out. Naming them holds them to the plain walk 1, 2, and so on back to 1.
    static const char* const kMonocycles[] = {"BuildPyrroleRing",  "BuildImidazoleRing",
                                              "BuildPyrazoleRing", "BuildTetrazoleRing",
                                              "BuildPyranRing",    "BuildOxazoleRing",
                                              "BuildIsoxazoleRing"};
    bool ruled = row.first != "-" || last.count(row.name) > 0;
    for (const char* name : kMonocycles) ruled = ruled || row.name == name;
    if (!ruled) continue;
    XqGraphMol mol;
    FragmentPtr f = Builders().at(row.name)(*mol, row.args);
    ASSERT_TRUE(f) << row.call;
    const std::vector<XqAtomBase*> atoms = AtomsOf(*mol);
    const std::vector<XqBondBase*> bonds = BondsOf(*mol);

    // The column has the form "4a,8a;4a-8a": atoms before the semicolon, bonds after it. Without a
    // semicolon the whole text is taken as atoms and there are no made-first bonds.
    std::vector<std::string> firstAtoms, firstBonds;
    if (row.first != "-") {
      const auto semi = row.first.find(';');
      firstAtoms = Split(row.first.substr(0, semi), ',');
      if (semi != std::string::npos) firstBonds = Split(row.first.substr(semi + 1), ',');
    }
    // Atoms.
    std::size_t index = 0;
    // The index runs on from the made-first atoms into the numbered ones. For naphthalene, 4a and
    // 8a take places 0 and 1, so slot 1 is expected at place 2 and slot 8 at place 9.
    for (const std::string& label : firstAtoms) {
      ASSERT_LT(index, atoms.size()) << row.call;
      EXPECT_EQ(f->GetAtom(Locant(label)), atoms[index++]) << row.call << " atom " << label;
    }
    for (std::uint32_t n = 1; n <= f->SlotCount(); ++n)
      EXPECT_EQ(f->Slot(n), atoms[index++]) << row.call << " atom " << n;
    // The index must have used up the whole list. A builder that makes an additional atom, even
    // one without a locant, fails here.
    EXPECT_EQ(index, atoms.size()) << row.call;
    // Bonds.
    std::size_t b = 0;
    // Direction counts as well as position: a bond written "4a-8a" must begin at 4a and end at 8a.
    // The same bond made from 8a to 4a would fail.
    for (const std::string& text : firstBonds) {
      const auto dash = text.find('-');
      ASSERT_LT(b, bonds.size()) << row.call;
      EXPECT_EQ(bonds[b]->GetBeginAtom(), f->GetAtom(Locant(text.substr(0, dash)))) << row.call;
      EXPECT_EQ(bonds[b]->GetEndAtom(), f->GetAtom(Locant(text.substr(dash + 1)))) << row.call;
      ++b;
    }
    // Here b equals the number of made-first bonds, so this is the first bond of the walk. The
    // check is fatal because the bond is read right away, and it also proves that bonds[i] below
    // stays in range.
    ASSERT_LT(b, bonds.size()) << row.call;
    EXPECT_EQ(bonds[b]->GetBeginAtom(), f->Slot(1)) << row.call << ": the walk starts at 1";
    EXPECT_EQ(bonds[b]->GetEndAtom(), f->Slot(2)) << row.call << ": the walk goes to 2";
    // A periphery bond that was made first is not made again: the walk goes
    // on from where such bonds lead.
    std::vector<std::pair<XqAtomBase*, XqAtomBase*>> madeFirst;
    for (std::size_t i = 0; i < firstBonds.size(); ++i)
      madeFirst.emplace_back(bonds[i]->GetBeginAtom(), bonds[i]->GetEndAtom());
    // Tells whether one atom can be reached from another over made-first bonds alone, taken in
    // either direction. Equal atoms succeed at once, which is the usual step of the walk. The
    // perylene order below shows the other case: 6-6a is followed by 6b-7, because 6a-6b already
    // exists and is not made again.
    auto reachable = [&](XqAtomBase* from, XqAtomBase* to) {
      // The vector is both the queue and the record of atoms already met, which stops the search
      // from circling. It is walked by index because push_back may move its storage and make
      // iterators invalid.
      std::vector<XqAtomBase*> seen{from};
      for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i] == to) return true;
        for (const auto& [p, q] : madeFirst) {
          // Gives the other end of the bond if either end is the current atom, and null if the
          // bond does not touch it.
          XqAtomBase* next = p == seen[i] ? q : q == seen[i] ? p : nullptr;
          if (next && std::find(seen.begin(), seen.end(), next) == seen.end()) seen.push_back(next);
        }
      }
      return false;
    };
    // The increment steps past bond 1-2, already checked. The loop stops as soon as the previous
    // bond ended at atom 1, leaving b at the first bond after the walk. Naphthalene has 11 bonds
    // and its walk ends with the last, so b becomes 11 and nothing is left over. For indolizine
    // one bond must remain, 8a-4.
    for (++b; b < bonds.size(); ++b) {
      if (bonds[b - 1]->GetEndAtom() == f->Slot(1)) break;
      EXPECT_TRUE(reachable(bonds[b - 1]->GetEndAtom(), bonds[b]->GetBeginAtom()))
          << row.call << " bond " << b;
    }
    EXPECT_EQ(bonds[b - 1]->GetEndAtom(), f->Slot(1)) << row.call << ": the walk ends at 1";
    auto named = last.find(row.name);
    const std::size_t lastCount = named == last.end() ? 0 : named->second.size();
    EXPECT_EQ(bonds.size() - b, lastCount) << row.call;
    // Both limits are needed: if the count above did not agree, the loop must run past neither the
    // bonds nor the list of names.
    for (std::size_t i = 0; b + i < bonds.size() && i < lastCount; ++i) {
      EXPECT_EQ(bonds[b + i]->GetBeginAtom(), f->GetAtom(Locant(named->second[i].first)));
      EXPECT_EQ(bonds[b + i]->GetEndAtom(), f->GetAtom(Locant(named->second[i].second)));
    }
    ++checked;
  }
  // Counts the rows that were really held to the rule. A changed name or column could drop a row
  // out of the selection without any other failure, and this number would show it.
  EXPECT_EQ(checked, 76);
}

// Atom locants and bonds (begin-end, by locant) in creation order.
std::vector<std::string> BondLocants(XqMolBase& mol) {
  // Names are read from the integer type stored on each atom, not from the fragment, so this also
  // shows whether the builder wrote the right type. It reads the whole molecule, which should
  // therefore hold one fragment only.
  std::vector<std::string> out;
  auto name = [](XqAtomBase* atom) {
    const auto t = static_cast<std::uint32_t>(atom->GetIntType());
    std::string s = std::to_string(LocantNumber(t));
    // Letters count from 1, so 1 gives "a" and 7 gives "g"; 0 means that there is no letter.
    // Primes are not printed, so atoms 1 and 1' would look the same here.
    if (LocantLetter(t)) s += static_cast<char>('a' + LocantLetter(t) - 1);
    return s;
  };
  for (XqBondBase* bond : BondsOf(mol))
    out.push_back(name(bond->GetBeginAtom()) + "-" + name(bond->GetEndAtom()));
  return out;
}

// The stored type is a signed integer, while locant codes are unsigned. The cast lets the tests
// compare it directly with the codes in hexadecimal.
std::vector<std::uint32_t> AtomTypes(XqMolBase& mol) {
  std::vector<std::uint32_t> out;
  for (XqAtomBase* atom : AtomsOf(mol)) out.push_back(static_cast<std::uint32_t>(atom->GetIntType()));
  return out;
}

TEST(ParentRingOrder, NaphthaleneMakesFusionAtomsFirst) {
  XqGraphMol mol;
  FragmentPtr f = BuildNaphthaleneRing(*mol, 0);
  ASSERT_TRUE(f);
  // The code carries the number above the lowest eight bits, then the letter, then the primes in
  // the lowest digit. So 0x7f000410 is number 4 with letter 1, or 4a, and 0x7f000800 is plain 8.
  EXPECT_EQ(AtomTypes(*mol),
            (std::vector<std::uint32_t>{0x7f000410, 0x7f000810, 0x7f000100, 0x7f000200, 0x7f000300,
                                        0x7f000400, 0x7f000500, 0x7f000600, 0x7f000700,
                                        0x7f000800}));
  EXPECT_EQ(BondLocants(*mol),
            (std::vector<std::string>{"4a-8a", "1-2", "2-3", "3-4", "4-4a", "4a-5", "5-6", "6-7",
                                      "7-8", "8-8a", "8a-1"}));
  for (XqBondBase* bond : BondsOf(*mol)) {
    // An aromatic bond keeps order 1 and carries a flag. No alternating double bonds are set, so
    // code that reads only the order would take this ring for a saturated one.
    EXPECT_EQ(bond->GetOrder(), 1u);
    EXPECT_TRUE(bond->IsAromatic());
  }
}

TEST(ParentRingOrder, RowsWithAnOrderOfTheirOwn) {
  struct Case {
    const char* what;
    std::function<FragmentPtr(XqMolBase&)> build;
    std::vector<std::string> bonds;
  };
  // Each list is exact in order, direction and length. The number given to the cymene and menthane
  // builders sets where the side chain goes: 3 puts atom 8 on ring atom 4, and 1 puts it on ring
  // atom 2. Corrin closes its large ring directly with 1-19, as it has no atom 20.
  const Case cases[] = {
      {"anthracene", [](XqMolBase& m) { return BuildAnthraceneRing(m, 0); },
       {"4a-9a", "8a-10a", "1-2", "2-3", "3-4", "4-4a", "4a-10", "10-10a", "10a-5", "5-6", "6-7",
        "7-8", "8-8a", "8a-9", "9-9a", "9a-1"}},
      {"perylene", [](XqMolBase& m) { return BuildPeryleneRing(m, 0); },
       {"12c-3a", "12c-6a", "12c-12b", "9b-6b", "9b-9a", "9b-12a", "6a-6b", "12a-12b", "1-2",
        "2-3", "3-3a", "3a-4", "4-5", "5-6", "6-6a", "6b-7", "7-8", "8-9", "9-9a", "9a-10",
        "10-11", "11-12", "12-12a", "12b-1"}},
      {"purine", [](XqMolBase& m) { return BuildPurineRing(m, 0); },
       {"1-2", "2-3", "3-4", "4-5", "5-6", "6-1", "5-7", "7-8", "8-9", "9-4"}},
      {"cyclopenta[a]phenanthrene", [](XqMolBase& m) { return BuildCyclopentaPhenanthreneRing(m); },
       {"1-2", "2-3", "3-4", "4-5", "5-6", "6-7", "7-8", "8-9", "9-10", "10-1", "10-5", "9-11",
        "11-12", "12-13", "13-14", "14-8", "14-15", "15-16", "16-17", "17-13"}},
      {"norbornane", [](XqMolBase& m) { return BuildNorbornaneRing(m); },
       {"1-2", "2-3", "3-4", "4-5", "5-6", "6-1", "1-7", "7-4"}},
      {"bornane", [](XqMolBase& m) { return BuildBornaneRing(m); },
       {"1-2", "2-3", "3-4", "4-5", "5-6", "6-1", "1-7", "7-4", "7-8", "7-9", "1-10"}},
      {"quinuclidine", [](XqMolBase& m) { return BuildQuinuclidineRing(m); },
       {"1-2", "2-3", "3-4", "4-5", "5-6", "6-1", "1-7", "7-8", "8-4"}},
      {"cubane", [](XqMolBase& m) { return BuildCubaneRing(m); },
       {"1-2", "2-3", "3-8", "8-1", "5-6", "6-7", "7-4", "4-5", "1-6", "2-5", "3-4", "8-7"}},
      {"prismane", [](XqMolBase& m) { return BuildPrismaneRing(m); },
       {"1-2", "1-4", "1-6", "2-3", "2-6", "3-4", "3-5", "4-5", "5-6"}},
      {"dodecahedrane", [](XqMolBase& m) { return BuildDodecahedraneRing(m); },
       {"1-2",  "2-3",  "3-4",   "4-5",   "5-1",   "3-6",   "5-7",   "8-9",   "9-10",  "10-11",
        "11-12", "12-8", "12-13", "6-13",  "10-14", "7-14",  "14-15", "1-15",  "13-16", "2-16",
        "7-17", "9-17", "6-18",  "8-18",  "4-19",  "17-19", "18-19", "11-20", "15-20", "16-20"}},
      {"corrin", [](XqMolBase& m) { return BuildCorrinRing(m, 0); },
       {"1-2", "2-3", "3-4", "4-5", "5-6", "6-7", "7-8", "8-9", "9-10", "10-11", "11-12", "12-13",
        "13-14", "14-15", "15-16", "16-17", "17-18", "18-19", "21-1", "21-4", "22-6", "22-9",
        "23-11", "23-14", "24-16", "24-19", "1-19"}},
      // Atoms without a locant print as 0.
      {"penam", [](XqMolBase& m) { return BuildPenamRing(m, false); },
       {"7-0", "1-2", "1-5", "2-3", "3-4", "4-5", "4-7", "5-6", "6-7"}},
      {"cepham", [](XqMolBase& m) { return BuildCephamRing(m, false); },
       {"8-0", "1-2", "1-6", "2-3", "3-4", "4-5", "5-6", "5-8", "6-7", "7-8"}},
      {"p-cymene", [](XqMolBase& m) { return BuildCymeneParent(m, 3); },
       {"1-2", "2-3", "3-4", "4-5", "5-6", "6-1", "1-7", "4-8", "8-9", "8-10"}},
      {"o-menthane", [](XqMolBase& m) { return BuildMenthaneParent(m, 1); },
       {"1-2", "2-3", "3-4", "4-5", "5-6", "6-1", "1-7", "2-8", "8-9", "8-10"}},
      {"carvone", [](XqMolBase& m) { return BuildCarvoneParent(m); },
       {"1-2", "2-3", "3-4", "4-5", "5-6", "6-1", "1-0", "2-0", "5-0", "0-0", "0-0"}},
      {"uracil", [](XqMolBase& m) { return BuildUracilRing(m, 8, 8); },
       {"1-2", "2-3", "3-4", "4-5", "5-6", "6-1", "2-0", "4-0"}},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    FragmentPtr f = c.build(*mol);
    ASSERT_TRUE(f) << c.what;
    EXPECT_EQ(BondLocants(*mol), c.bonds) << c.what;
  }
}

// Atom 20 comes after the four atoms 21 to 24, so creation order and numbering differ here. Code
// that took the place in the molecule for the locant would go wrong from the twentieth atom on.
TEST(ParentRingOrder, PorphineMakesCarbonTwentyLast) {
  XqGraphMol mol;
  FragmentPtr f = BuildPorphineRing(*mol, 0);
  ASSERT_TRUE(f);
  std::vector<std::uint32_t> expected;
  for (std::uint32_t n = 1; n <= 19; ++n) expected.push_back(NumericLocant(n));
  for (std::uint32_t n = 21; n <= 24; ++n) expected.push_back(NumericLocant(n));
  expected.push_back(NumericLocant(20));
  EXPECT_EQ(AtomTypes(*mol), expected);
  const std::vector<std::string> bonds = BondLocants(*mol);
  // Fatal, because fixed places are read below. Bonds 0 to 17 are as many as a chain of atoms 1 to
  // 19 needs, eight more start at place 18 with 21-1, and the last two tie atom 20 to both ends of
  // the chain.
  ASSERT_EQ(bonds.size(), 28u);
  EXPECT_EQ(bonds[18], "21-1");
  EXPECT_EQ(bonds[26], "20-1");
  EXPECT_EQ(bonds[27], "20-19");
}

// Hydrogen counts after building with an indicated hydrogen.
unsigned HAt(const Fragment& f, LocantCode locant) {
  XqAtomBase* atom = f.GetAtom(locant);
  EXPECT_TRUE(atom);
  // The value 99 is expected by no case, so a missing atom also fails the comparison in the caller
  // instead of being read through a null pointer.
  return atom ? atom->GetImplicitHCount() : 99;
}

TEST(IndicatedHydrogen, NamesOneAtomUnlessItsCountIsFixed) {
  struct Case {
    const char* what;
    std::function<FragmentPtr(XqMolBase&)> build;
    LocantCode atom;
    unsigned hydrogens;
  };
  // A plain number and a full code do not act alike. On naphthalene, 1 raises atom 1 from one
  // hydrogen to two, while 0x7f000100 leaves it at one; the code form does work for lettered
  // atoms, taking 4a to one. A number with no position, such as 9 on naphthalene, leaves atom 8 as
  // it was. Ring atoms such as quinolizine 5 and xanthene 10 stay at 0 even when named.
  const Case cases[] = {
      {"naphthalene 4a", [](XqMolBase& m) { return BuildNaphthaleneRing(m, 0x7f000410); },
       NumericLocant(4, 1), 1},
      {"naphthalene 1", [](XqMolBase& m) { return BuildNaphthaleneRing(m, 1); }, NumericLocant(1), 2},
      {"naphthalene 1 as a code", [](XqMolBase& m) { return BuildNaphthaleneRing(m, 0x7f000100); },
       NumericLocant(1), 1},
      {"naphthalene 9", [](XqMolBase& m) { return BuildNaphthaleneRing(m, 9); }, NumericLocant(8), 1},
      {"quinolizine 5", [](XqMolBase& m) { return BuildQuinolizineRing(m, 5); }, NumericLocant(5), 0},
      {"indolizine 4", [](XqMolBase& m) { return BuildIndolizineRing(m, 4); }, NumericLocant(4), 0},
      {"chromene 1", [](XqMolBase& m) { return BuildChromeneRing(m, 1); }, NumericLocant(1), 0},
      {"indole 1", [](XqMolBase& m) { return BuildIndoleRing(m, 1); }, NumericLocant(1), 1},
      {"pyrrole 1", [](XqMolBase& m) { return BuildPyrroleRing(m, 1); }, NumericLocant(1), 1},
      {"tetrazole 5", [](XqMolBase& m) { return BuildTetrazoleRing(m, 5); }, NumericLocant(5), 2},
      {"pyrrolizine 8", [](XqMolBase& m) { return BuildPyrrolizineRing(m, 8); }, NumericLocant(8), 1},
      {"anthracene 9", [](XqMolBase& m) { return BuildAnthraceneRing(m, 9); }, NumericLocant(9), 2},
      {"anthracene 9a", [](XqMolBase& m) { return BuildAnthraceneRing(m, 0x7f000910); },
       NumericLocant(9, 1), 1},
      {"anthracene 9 as a code", [](XqMolBase& m) { return BuildAnthraceneRing(m, 0x7f000900); },
       NumericLocant(9), 1},
      {"xanthene 10", [](XqMolBase& m) { return BuildXantheneRing(m, 10); }, NumericLocant(10), 0},
      {"phenoxazine 10", [](XqMolBase& m) { return BuildPhenoxazineRing(m, 10); },
       NumericLocant(10), 1},
      {"phenoxazine 5", [](XqMolBase& m) { return BuildPhenoxazineRing(m, 5); }, NumericLocant(5), 0},
      {"phenazine 5", [](XqMolBase& m) { return BuildPhenazineRing(m, 5); }, NumericLocant(5), 1},
      {"chrysene 4a (no type)", [](XqMolBase& m) { return BuildChryseneRing(m, 0x7f000410); },
       NumericLocant(4, 1), 1},
      {"coronene 12g", [](XqMolBase& m) { return BuildCoroneneRing(m, 0x7f000c70); },
       NumericLocant(12, 7), 1},
      {"coronene 12", [](XqMolBase& m) { return BuildCoroneneRing(m, 12); }, NumericLocant(12), 2},
      {"cholanthrene 1", [](XqMolBase& m) { return BuildCholanthreneRing(m, 1); }, NumericLocant(1), 2},
      {"tetralin 1", [](XqMolBase& m) { return BuildTetralinRing(m, 1); }, NumericLocant(1), 2},
      {"tetralin 5", [](XqMolBase& m) { return BuildTetralinRing(m, 5); }, NumericLocant(5), 2},
      {"purine 4", [](XqMolBase& m) { return BuildPurineRing(m, 4); }, NumericLocant(4), 1},
      {"porphine 21", [](XqMolBase& m) { return BuildPorphineRing(m, 21); }, NumericLocant(21), 1},
      {"porphine 1", [](XqMolBase& m) { return BuildPorphineRing(m, 1); }, NumericLocant(1), 1},
      {"porphine 20", [](XqMolBase& m) { return BuildPorphineRing(m, 20); }, NumericLocant(20), 2},
      {"porphyrazine 5", [](XqMolBase& m) { return BuildPorphyrazineRing(m, 5); },
       NumericLocant(5), 1},
      {"oxazole 1", [](XqMolBase& m) { return BuildOxazoleRing(m, 1, 16); }, NumericLocant(1), 0},
      {"isoxazole 2", [](XqMolBase& m) { return BuildIsoxazoleRing(m, 2, 8); }, NumericLocant(2), 1},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    FragmentPtr f = c.build(*mol);
    ASSERT_TRUE(f) << c.what;
    EXPECT_EQ(HAt(*f, c.atom), c.hydrogens) << c.what;
  }
}

// Fragments may share one molecule here because each is asked only for its own slots and locants,
// never for the contents of the molecule as a whole.
TEST(ParentRingLocants, SkippedAndMissingPositions) {
  XqGraphMol mol;
  FragmentPtr pyrrolizine = BuildPyrrolizineRing(*mol, 0);
  EXPECT_EQ(pyrrolizine->SlotCount(), 8u);
  // Three ring bonds show that atom 8 is a fusion atom, although it bears a plain number. It is
  // not reachable as 7a, and it is found while the locant map is empty, so the slot number alone
  // is enough.
  EXPECT_EQ(pyrrolizine->GetAtom(NumericLocant(8))->GetExplicitDegree(), 3u);
  EXPECT_EQ(pyrrolizine->GetAtom(NumericLocant(7, 1)), nullptr);
  EXPECT_TRUE(pyrrolizine->m_locantMap.empty());

  FragmentPtr bilin = BuildBilinRing(*mol, 0);
  // The slot count follows the highest locant and not the number of atoms. Position 20 lies inside
  // the range of 24 and still has no atom, so callers going through the slots of such a ring must
  // expect null.
  EXPECT_EQ(bilin->SlotCount(), 24u);
  EXPECT_EQ(bilin->GetAtom(NumericLocant(20)), nullptr);
  FragmentPtr corrin = BuildCorrinRing(*mol, 0);
  EXPECT_EQ(corrin->GetAtom(NumericLocant(20)), nullptr);
  FragmentPtr porphine = BuildPorphineRing(*mol, 0);
  EXPECT_NE(porphine->GetAtom(NumericLocant(20)), nullptr);

  FragmentPtr cubane = BuildCubaneRing(*mol);
  // The relative locants count from atom 1, so ortho, meta and para answer with slots 2, 3 and 4.
  // This holds for the numbering and says nothing about distance in the cage.
  EXPECT_EQ(cubane->GetAtom(MakeLocant(LocantFamily::Para)), cubane->Slot(4));
  EXPECT_EQ(cubane->GetAtom(MakeLocant(LocantFamily::Ortho)), cubane->Slot(2));
  EXPECT_EQ(cubane->GetAtom(MakeLocant(LocantFamily::Meta)), cubane->Slot(3));
}

// All twenty positions of dodecahedrane are locants (the atoms 4 to 20 would
// otherwise be out of every name's reach).
TEST(ParentRingLocants, DodecahedraneAnswersAllTwentyPositions) {
  XqGraphMol mol;
  FragmentPtr f = BuildDodecahedraneRing(*mol);
  ASSERT_EQ(f->SlotCount(), 20u);
  for (std::uint32_t n = 1; n <= 20; ++n) {
    XqAtomBase* atom = f->GetAtom(NumericLocant(n));
    ASSERT_TRUE(atom) << n;
    // The locant must be stored on the atom as well as found through the fragment, since
    // BondLocants and similar code read only the stored type.
    EXPECT_EQ(atom->GetIntType(), static_cast<int>(NumericLocant(n)));
    EXPECT_EQ(atom->GetImplicitHCount(), 1u);
    // Three neighbours and one hydrogen fill the four valences of each carbon. Twenty atoms with
    // three bonds each share 20 x 3 / 2 = 30 bonds, the number listed in the order test above.
    EXPECT_EQ(atom->GetExplicitDegree(), 3u);
  }
  for (XqBondBase* bond : BondsOf(*mol)) EXPECT_FALSE(bond->IsAromatic());
}

TEST(Fullerenes, EveryNumberingClosesACage) {
  // Here firstExtraBond is the first bond made after the chain through all the atoms. It tells the
  // numberings of the 60-atom cage apart: 1-5 closes a five-membered ring first, 1-6 a
  // six-membered one.
  struct Case {
    std::uint32_t atoms;
    unsigned numbering;
    const char* firstExtraBond;
  };
  for (const Case& c : {Case{60, 0, "1-5"}, Case{60, 1, "1-6"}, Case{70, 0, "1-6"},
                        Case{70, 1, "1-6"}}) {
    XqGraphMol mol;
    // The 0 asks for no indicated hydrogen and false for the unsaturated form, which is why each
    // atom must have three bonds and no hydrogen.
    FragmentPtr f = c.atoms == 60 ? BuildFullerene60(*mol, 0, c.numbering, false)
                                  : BuildFullerene70(*mol, 0, c.numbering, false);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->SlotCount(), c.atoms);
    std::size_t count = 0;
    for (XqAtomBase* atom : AtomsOf(*mol)) {
      ++count;
      EXPECT_EQ(atom->GetExplicitDegree(), 3u);
      EXPECT_EQ(atom->GetImplicitHCount(), 0u);
      EXPECT_EQ(atom->GetAtomicNum(), 6u);
    }
    EXPECT_EQ(count, c.atoms);
    const std::vector<std::string> bonds = BondLocants(*mol);
    // With three bonds per atom and each bond shared by two, 60 atoms give 90 bonds and 70 give
    // 105. The check is fatal because the places below are read without further tests.
    ASSERT_EQ(bonds.size(), c.atoms * 3 / 2);
    EXPECT_EQ(bonds[0], "1-2");
    // A chain of 60 atoms has 59 bonds at places 0 to 58. Place 58 must therefore be 59-60, and
    // place 59 is the first bond that closes a ring.
    EXPECT_EQ(bonds[c.atoms - 2], std::to_string(c.atoms - 1) + "-" + std::to_string(c.atoms));
    EXPECT_EQ(bonds[c.atoms - 1], c.firstExtraBond);
    for (XqBondBase* bond : BondsOf(*mol)) EXPECT_TRUE(bond->IsAromatic());
  }
}

TEST(Fullerenes, IndicatedHydrogenAndTheHydrogenatedFlag) {
  XqGraphMol mol;
  // Only the named atom gains a hydrogen. The loop covers all 60 slots so that a hydrogen put on a
  // wrong or second atom is noticed.
  FragmentPtr ene = BuildFullerene60(*mol, 7, 1, false);
  for (std::uint32_t n = 1; n <= 60; ++n)
    EXPECT_EQ(ene->Slot(n)->GetImplicitHCount(), n == 7 ? 1u : 0u) << n;
  // With the flag set, each atom carries one hydrogen, and naming atom 7 as well must not give it
  // a second. Both cages lie in one molecule, which is harmless as they are read through their own
  // slots.
  FragmentPtr ane = BuildFullerene70(*mol, 7, 0, true);
  for (std::uint32_t n = 1; n <= 70; ++n) EXPECT_EQ(ane->Slot(n)->GetImplicitHCount(), 1u) << n;
}

TEST(Metallocene, TwoRingsOnTheMetal) {
  XqGraphMol mol;
  // The argument is the atomic number of the metal, 26 for iron, as the check on the last atom
  // confirms.
  FragmentPtr f = BuildMetallocene(*mol, 26);
  ASSERT_TRUE(f);
  const std::vector<XqAtomBase*> atoms = AtomsOf(*mol);
  ASSERT_EQ(atoms.size(), 11u);
  // The second ring repeats numbers 1 to 5 with one prime, seen as the 1 in the lowest digit. The
  // metal is made last and has type 0, so no locant leads to it.
  EXPECT_EQ(AtomTypes(*mol),
            (std::vector<std::uint32_t>{0x7f000100, 0x7f000200, 0x7f000300, 0x7f000400, 0x7f000500,
                                        0x7f000101, 0x7f000201, 0x7f000301, 0x7f000401, 0x7f000501,
                                        0}));
  XqAtomBase* iron = atoms[10];
  EXPECT_EQ(iron->GetAtomicNum(), 26u);
  // The metal is bonded to each of the ten ring atoms by a plain single bond. Code that judges
  // valence or aromaticity by counting bonds has to allow for this.
  EXPECT_EQ(iron->GetExplicitDegree(), 10u);
  EXPECT_EQ(iron->GetIntType(), 0);
  for (XqBondBase& bond : XqChem::XqBondsOf(*iron)) {
    EXPECT_EQ(bond.GetOrder(), 1u);
    EXPECT_FALSE(bond.IsAromatic());
  }
  EXPECT_EQ(f->PrimedCount(), 5u);
  for (std::uint32_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(f->Slot(i)->GetImplicitHCount(), 1u);
    EXPECT_EQ(f->PrimedSlot(i)->GetImplicitHCount(), 1u);
    // Two ring neighbours and the metal make three. The primed atoms are reached through
    // PrimedSlot, separately from the five plain slots.
    EXPECT_EQ(f->PrimedSlot(i)->GetExplicitDegree(), 3u);
    EXPECT_EQ(f->PrimedSlot(i)->GetIntType(), static_cast<int>(NumericLocant(i, 0, 1)));
  }
}

TEST(BetaLactams, LactamOxygenAndStereoMark) {
  XqGraphMol mol;
  FragmentPtr penam = BuildPenamRing(*mol, false);
  ASSERT_TRUE(penam);
  // The lactam oxygen has no locant and no type.
  const std::vector<XqAtomBase*> atoms = AtomsOf(*mol);
  // Seven numbered atoms and the oxygen. The oxygen is the last atom made, yet its bond to atom 7
  // is the first bond, so atom order and bond order must not be derived from each other.
  ASSERT_EQ(atoms.size(), 8u);
  EXPECT_EQ(atoms[7]->GetAtomicNum(), 8u);
  EXPECT_EQ(atoms[7]->GetIntType(), 0);
  EXPECT_EQ(BondLocants(*mol).front(), "7-0");
  // These are the three ring neighbours of atom 5, as bonds 1-5, 4-5 and 5-6 show. The stereo mark
  // is asked for relative to this list, so the expected 2 belongs to the neighbours in this order.
  const std::vector<XqAtomBase*> order{penam->Slot(1), penam->Slot(4), penam->Slot(6)};
  EXPECT_EQ(penam->Slot(5)->GetStereo(order, 57), 2u);
  XqGraphMol other;
  // With true, atom 3 has one hydrogen while atom 2 keeps two, so the added double bond must
  // involve atom 3 and leave atom 2 saturated.
  FragmentPtr cephem = BuildCephamRing(*other, true);
  EXPECT_EQ(cephem->Slot(3)->GetImplicitHCount(), 1u);
  EXPECT_EQ(cephem->Slot(2)->GetImplicitHCount(), 2u);
  // Atom 6 takes the place here that atom 5 has in penam, because the larger ring moves the
  // numbering up by one. Its neighbours 1, 5 and 7 are given in the matching order, and the same
  // mark is expected.
  const std::vector<XqAtomBase*> around{cephem->Slot(1), cephem->Slot(5), cephem->Slot(7)};
  EXPECT_EQ(cephem->Slot(6)->GetStereo(around, 57), 2u);
}

}  // namespace
}  // namespace XqIUPAC
