// Every row of the builders' tables, built and compared with its expected
// fragment as a labelled graph; the behaviour around the rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fragmentnotation.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqtestsupport.h"

namespace XqIUPAC {
namespace {

using XqChem::XqGraphMol;
using XqTest::BuiltResult;
using XqTest::MatchNotation;

// Holds one row of builder_rows.tsv, its first four members in the order of the tab-separated
// columns. line counts from 1 and includes blank and comment lines, so a trace message leads
// straight to the row in the file.
struct ExpectedRow {
  std::string builder;
  unsigned code = 0;
  std::string arguments;
  std::string notation;
  int line = 0;
};

// Without NOMCRAFT_SOURCE_DIR the path is taken from the current directory. A file that cannot be
// opened records a test failure but still returns an empty list, so a caller that loops over the
// rows must check their number itself if it needs some.
std::vector<ExpectedRow> ReadExpectedRows() {
  std::vector<ExpectedRow> rows;
  const char* root = std::getenv("NOMCRAFT_SOURCE_DIR");
  std::string path = std::string(root ? root : ".") + "/tests/iupac/fragments/builder_rows.tsv";
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ExpectedRow row;
    std::string code;
    std::getline(fields, row.builder, '\t');
    std::getline(fields, code, '\t');
    std::getline(fields, row.arguments, '\t');
    std::getline(fields, row.notation, '\t');
    // std::stoul throws when the second column does not start with a number, which ends the
    // calling test instead of letting a malformed row through.
    row.code = static_cast<unsigned>(std::stoul(code));
    row.line = number;
    rows.push_back(row);
  }
  return rows;
}

// Runs of blanks count as one separator and empty text gives an empty list, so a caller has to
// know how many words its row carries before it indexes them.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Builds one row; the result's labels go to result, the given fragment to holder.
// False when the builder reported failure.
bool BuildRow(XqMolBase& mol, const ExpectedRow& row, BuiltResult& result, FragmentPtr& holder,
              Fragment& given) {
  std::vector<std::string> args = Words(row.arguments);
  if (row.builder == "substituent") {
    result.ret = BuildSubstituent(mol, row.code);
    return result.ret != nullptr;
  }
  if (row.builder == "suffix") {
    // With a null parent the group is built unjoined, so the row's notation describes the group
    // alone. The same given fragment receives the records and is read back for the labels.
    result.ret = BuildSuffixGroup(mol, row.code, nullptr, &given);
    result.fragment = &given;
    return result.ret != nullptr;
  }
  if (row.builder == "hydride") {
    // This branch takes the stem code from the first argument and not from row.code. It needs four
    // numeric words, because operator[] does not check the index.
    holder = BuildElementHydride(mol, static_cast<unsigned>(std::stoul(args[0])),
                                 static_cast<unsigned>(std::stoul(args[1])),
                                 static_cast<std::uint32_t>(std::stoul(args[2])),
                                 static_cast<std::uint32_t>(std::stoul(args[3])));
    // result only borrows this pointer. The owner is holder, which belongs to the caller and has
    // to live until the notation has been compared.
    result.fragment = holder.get();
    return holder != nullptr;
  }
  if (row.builder == "bridge") {
    XqAtomBase* first = nullptr;
    XqAtomBase* last = nullptr;
    bool ok = BuildBridge(mol, row.code, first, last);
    // Both ends are labelled even when they are one atom: a one-atom bridge such as code 1007 gets
    // out1 and out2 on the same atom, and its notation must show both.
    result.out1 = first;
    result.out2 = last;
    return ok;
  }
  // The ionic flag is the second word; any word but "set" means false. at() throws if the row is
  // too short.
  if (row.builder == "ion") return BuildIon(mol, row.code, args.at(1) == "set");
  if (row.builder == "fcc") {
    return BuildFunctionalClassCompound(mol, row.code, static_cast<unsigned>(std::stoul(args.at(1))),
                                        static_cast<unsigned>(std::stoul(args.at(2))));
  }
  // A misspelt builder name in the table is reported by name here; the false result then stops the
  // caller at its ASSERT_TRUE.
  ADD_FAILURE() << "unknown builder " << row.builder;
  return false;
}

// Rows whose builder takes part of its group from a token table: checked once
// that table is in the library.
bool NeedsTokenTable(const ExpectedRow& row) {
  // Only "fcc" rows can be put off. The probe molecule takes whatever BuildFragment makes, so the
  // molecule under test stays untouched, and the capture keeps an expected failure message out of
  // the output.
  if (row.builder != "fcc") return false;
  XqGraphMol probe;
  XqTest::XqMessageCapture quiet;
  // Both conditions must hold: the token has no fragment and its code is on the list. Code 2100 is
  // skipped while its fragment cannot be built, but 2057, although inside the range 2047 to 2454,
  // is checked in either case.
  return !BuildFragment(*probe, row.code) &&
         (row.code == 750 || row.code == 2270 || (row.code >= 2047 && row.code <= 2454 &&
                                                  row.code != 2057 && row.code != 2308 &&
                                                  row.code != 2413));
}

// Each row gets its own molecule, so comparing from atom 0 covers everything the builder made. A
// failed build ends the test, while a mismatch is recorded and the loop goes on. The closing count
// keeps the test from passing when too many rows were skipped: more than 550 must really have been
// compared.
TEST(BuilderRows, EveryRowBuildsItsFragment) {
  std::vector<ExpectedRow> rows = ReadExpectedRows();
  ASSERT_GT(rows.size(), 500u);
  int checked = 0;
  for (const ExpectedRow& row : rows) {
    SCOPED_TRACE("builder_rows.tsv line " + std::to_string(row.line) + ": " + row.builder + " " +
                 std::to_string(row.code) + " " + row.arguments);
    if (NeedsTokenTable(row)) continue;
    XqGraphMol mol;
    BuiltResult result;
    // Declared after mol, so the fragments are destroyed before the molecule whose atoms they
    // point to.
    FragmentPtr holder;
    Fragment given(0);
    ASSERT_TRUE(BuildRow(*mol, row, result, holder, given));
    EXPECT_EQ(MatchNotation(row.notation, *mol, 0, result), "");
    ++checked;
  }
  EXPECT_GT(checked, 550);
}

// Uses the same rows with a real parent. The join= argument has to come last in the column, since
// everything after it is taken as the element symbol.
TEST(BuilderRows, SuffixGroupsJoinTheParentByTheirJoinAtom) {
  for (const ExpectedRow& row : ReadExpectedRows()) {
    if (row.builder != "suffix") continue;
    SCOPED_TRACE(row.arguments);
    std::string join = row.arguments.substr(row.arguments.find("join=") + 5);
    XqGraphMol mol;
    XqAtomBase* parent = mol->NewAtom(6);
    parent->SetImplicitHCount(4);
    Fragment given(0);
    XqAtomBase* ret = BuildSuffixGroup(*mol, row.code, parent, &given);
    ASSERT_TRUE(ret);
    // The parent starts with four hydrogens and must end with three, so each suffix row has to
    // join by exactly one single bond; a double bond would leave two.
    EXPECT_EQ(parent->GetImplicitHCount(), 3u);
    std::vector<XqAtomBase*> nbrs;
    for (XqAtomBase& n : XqChem::XqNbrsOf(*parent)) nbrs.push_back(&n);
    ASSERT_EQ(nbrs.size(), 1u);
    // O, N and S are told apart; whatever else the row says is expected to join through carbon.
    unsigned z = join == "O" ? 8 : join == "N" ? 7 : join == "S" ? 16 : 6;
    EXPECT_EQ(nbrs[0]->GetAtomicNum(), z);
  }
}

// Neither a chain length of 1 nor one of 3 may leave atoms behind when the stem is unknown, and
// each failure sends exactly one message.
TEST(Hydrides, UnknownStemFailsThroughTheMessageHandler) {
  XqGraphMol mol;
  XqTest::XqMessageCapture capture;
  EXPECT_FALSE(BuildElementHydride(*mol, 1579, 0, 1, 0));
  EXPECT_FALSE(BuildElementHydride(*mol, 0, 0, 3, 0));
  EXPECT_EQ(mol->CountAtoms(), 0u);
  EXPECT_EQ(capture.lines.size(), 2u);
}

// Length zero is a valid request: the result is a fragment without slots, not the null pointer
// that means failure.
TEST(Hydrides, ChainOfZeroIsEmptyAndLoneAtomsHaveNoType) {
  XqGraphMol mol;
  FragmentPtr none = BuildElementHydride(*mol, 2126, 0, 0, 0);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->SlotCount(), 0u);
  EXPECT_EQ(mol->CountAtoms(), 0u);
  FragmentPtr one = BuildElementHydride(*mol, 2126, 0, 1, 0);
  EXPECT_EQ(one->Slot(1)->GetIntType(), 0);
  // Joined into a chain, hydrogens are those that AddBond leaves.
  FragmentPtr four = BuildElementHydride(*mol, 416, 0, 4, 0);
  // An end atom has one chain bond and an inner atom two, so the inner ones keep one hydrogen
  // fewer.
  std::vector<unsigned> h;
  for (std::uint32_t k = 1; k <= 4; ++k) h.push_back(four->Slot(k)->GetImplicitHCount());
  EXPECT_EQ(h, (std::vector<unsigned>{2, 1, 1, 2}));
}

// The bridge is a single atom, so first and last are the same pointer and both joins land on it.
// Each single bond takes one hydrogen, and after the second none may remain.
TEST(Bridges, EpoxyJoinedTwiceLeavesABareOxygen) {
  XqGraphMol mol;
  FragmentPtr ring = BuildCarbocycle(*mol, 6);
  XqAtomBase* first = nullptr;
  XqAtomBase* last = nullptr;
  ASSERT_TRUE(BuildBridge(*mol, 1007, first, last));
  ASSERT_EQ(first, last);
  AddBond(*mol, ring->Slot(1), first, 1);
  AddBond(*mol, ring->Slot(4), last, 1);
  EXPECT_EQ(first->GetImplicitHCount(), 0u);
  EXPECT_EQ(first->GetAtomicNum(), 8u);
}

// Both pointers start out non-null to show that a failed call resets them. The one atom counted at
// the end is the one made here, not one from the builder.
TEST(Bridges, UnknownTokenFailsWithoutAtoms) {
  XqGraphMol mol;
  XqTest::XqMessageCapture capture;
  XqAtomBase* first = mol->NewAtom(6);
  XqAtomBase* last = first;
  EXPECT_FALSE(BuildBridge(*mol, 1579, first, last));
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(last, nullptr);
  EXPECT_EQ(mol->CountAtoms(), 1u);
  EXPECT_EQ(capture.lines.size(), 1u);
}

// Tries both values of the ionic flag, since the two could fail on different paths; each must send
// one message.
TEST(Ions, UnknownTokenFailsWithoutAtoms) {
  XqGraphMol mol;
  XqTest::XqMessageCapture capture;
  EXPECT_FALSE(BuildIon(*mol, 1579, true));
  EXPECT_FALSE(BuildIon(*mol, 0, false));
  EXPECT_EQ(mol->CountAtoms(), 0u);
  EXPECT_EQ(capture.lines.size(), 2u);
}

// An attachment atom is built with spare hydrogens for its join, and AddBond takes as many as the
// bond order: amino goes from 3 to 2 with a single bond, and imino is left with 1 after a double
// bond. The carbon's four hydrogens just cover the three joins, 1 + 2 + 1.
TEST(Substituents, AttachmentAtomsTakeTheirJoins) {
  XqGraphMol mol;
  XqAtomBase* amino = BuildSubstituent(*mol, 304);
  ASSERT_TRUE(amino);
  EXPECT_EQ(amino->GetAtomicNum(), 7u);
  EXPECT_EQ(amino->GetImplicitHCount(), 3u);
  XqAtomBase* c = mol->NewAtom(6);
  c->SetImplicitHCount(4);
  AddBond(*mol, c, amino, 1);
  EXPECT_EQ(amino->GetImplicitHCount(), 2u);
  XqAtomBase* imino = BuildSubstituent(*mol, 1279);
  AddBond(*mol, c, imino, 2);
  EXPECT_EQ(imino->GetImplicitHCount(), 1u);

  // Deuterium is a hydrogen atom with isotope 2 and has no spare hydrogen to give up, unlike the
  // amino nitrogen above.
  XqAtomBase* deuterio = BuildSubstituent(*mol, 926);
  EXPECT_EQ(deuterio->GetAtomicNum(), 1u);
  EXPECT_EQ(deuterio->GetIsotope(), 2u);
  EXPECT_EQ(deuterio->GetImplicitHCount(), 0u);

  XqAtomBase* ph = BuildSubstituent(*mol, 1775);
  AddBond(*mol, c, ph, 1);
  EXPECT_EQ(ph->GetImplicitHCount(), 0u);
}

// The single hydrogen on the returned carbon is the one its later join will take.
TEST(Substituents, PicrylCarriesNitroGroupsOnTwoFourAndSix) {
  XqGraphMol mol;
  XqAtomBase* c1 = BuildSubstituent(*mol, 1881);
  ASSERT_TRUE(c1);
  EXPECT_EQ(c1->GetAtomicNum(), 6u);
  EXPECT_EQ(c1->GetImplicitHCount(), 1u);
  EXPECT_EQ(c1->GetIntType(), static_cast<int>(NumericLocant(1)));
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*mol)) {
    if (atom.GetAtomicNum() != 6) continue;
    bool nitro = false;
    for (XqAtomBase& n : XqChem::XqNbrsOf(atom)) nitro |= n.GetAtomicNum() == 7;
    // The ring position is read back from the locant in the atom's integer type, so the check does
    // not depend on the order in which atoms were made. A nitrogen neighbour is required at 2, 4
    // and 6 and forbidden at 1, 3 and 5.
    int position = static_cast<int>(LocantNumber(static_cast<LocantCode>(atom.GetIntType())));
    EXPECT_EQ(nitro, position % 2 == 0) << position;
  }
}

// Comparing the labelled graphs also covers the integer types of the atoms, so the two codes must
// agree in numbering and not just in size.
TEST(Substituents, CetylAndPalmitylAreOneChain) {
  XqGraphMol a, b;
  BuildSubstituent(*a, 817);
  BuildSubstituent(*b, 1723);
  EXPECT_EQ(a->CountAtoms(), 16u);
  XqTest::LabelledGraph ga = XqTest::DescribeBuilt(*a, 0, {});
  XqTest::LabelledGraph gb = XqTest::DescribeBuilt(*b, 0, {});
  EXPECT_EQ(XqTest::CompareLabelledGraphs(ga, gb), "");
}

TEST(Substituents, UnknownTokenFailsThroughTheMessageHandler) {
  XqGraphMol mol;
  XqTest::XqMessageCapture capture;
  EXPECT_EQ(BuildSubstituent(*mol, 1248), nullptr);
  EXPECT_EQ(BuildSubstituent(*mol, 99999), nullptr);
  EXPECT_EQ(mol->CountAtoms(), 0u);
  EXPECT_EQ(capture.lines.size(), 2u);
}

// The two failures have different causes: 1248 is refused as a class word although the word before
// it is good, and 304 is refused as the acyl part. Neither may leave a half-built group in the
// molecule.
TEST(FunctionalClass, ClassWordsGoToTheirEnds) {
  XqGraphMol mol;
  ASSERT_TRUE(BuildFunctionalClassCompound(*mol, 1695, 826, 826));
  EXPECT_EQ(MatchNotation("[C]([C](=[O])[Cl])(=[O])[Cl]", *mol, 0, {}), "");
  XqGraphMol wrong;
  XqTest::XqMessageCapture capture;
  EXPECT_FALSE(BuildFunctionalClassCompound(*wrong, 1695, 826, 1248));
  EXPECT_FALSE(BuildFunctionalClassCompound(*wrong, 304, 826, 826));
  EXPECT_EQ(wrong->CountAtoms(), 0u);
  EXPECT_EQ(capture.lines.size(), 2u);
}

// A null fragment is allowed: the group is still built and joined, and only the returned atom
// carries a label.
TEST(SuffixGroups, RecordsOnlyInAGivenFragment) {
  XqGraphMol mol;
  XqAtomBase* parent = mol->NewAtom(6);
  parent->SetImplicitHCount(4);
  BuiltResult result;
  result.ret = BuildSuffixGroup(*mol, 775, parent, nullptr);
  EXPECT_EQ(MatchNotation("[CH3][CH]{ret}=[S]", *mol, 0, result), "");

  XqGraphMol mol2;
  Fragment given(0);
  XqAtomBase* old = mol2->NewAtom(7);
  // A nitrogen recorded earlier shows that the new group overwrites the entry instead of keeping
  // the first one.
  given.m_nAtom = old;
  XqAtomBase* ret = BuildSuffixGroup(*mol2, 667, nullptr, &given);
  ASSERT_TRUE(ret);
  EXPECT_EQ(ret->GetImplicitHCount(), 2u);  // unjoined: keeps its extra hydrogen
  ASSERT_NE(given.m_nAtom, old);
  EXPECT_EQ(given.m_nAtom->GetAtomicNum(), 7u);
  EXPECT_TRUE(ret->IsConnected(given.m_nAtom));

  Fragment azo(0);
  XqAtomBase* n = BuildSuffixGroup(*mol2, 433, nullptr, &azo);
  // The returned atom itself is filed under the role key, so a later step can find it through the
  // fragment alone.
  EXPECT_EQ(azo.GetAtom(LocantRole::DoubleBond), n);
}

}  // namespace
}  // namespace XqIUPAC

namespace XqIUPAC {
namespace {

// Net negative charge and hydrogens of everything in the molecule.
std::pair<int, unsigned> Totals(const XqMolBase& mol) {
  // Positive charges are skipped, not subtracted: one atom at -1 and one at +1 give 1, so a
  // cationic centre cannot hide an anionic one.
  int negative = 0;
  unsigned hydrogens = 0;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetFormalCharge() < 0) negative += -atom.GetFormalCharge();
    hydrogens += atom.GetImplicitHCount();
  }
  return {negative, hydrogens};
}

// Anions taken from their token's fragment: without the ionic flag exactly
// one charged atom (the group atom, or the first charged slot atom) takes
// hydrogens for its charge; the rest stay charged.
TEST(Ions, AnionsFromTokenFragmentsProtonateOneAtom) {
  {
    // The inner scope ends the message capture before the real cases run, so their messages are
    // not swallowed. GTEST_SKIP returns from the whole test.
    XqGraphMol probe;
    XqTest::XqMessageCapture quiet;
    if (!BuildFragment(*probe, 2193)) GTEST_SKIP() << "token tables not in this build";
  }
  struct Case {
    unsigned token;
    int charge;  // the charge the protonated atom had
  } cases[] = {{2193, 1},  // sulfate: hydrogen sulfate, one oxygen still -1
               {661, 1},   // carbonate
               {1567, 1},  // nitrate
               {1503, 1},  // mesylate
               {2502, 1}}; // tosylate
  // The two builds differ only in the flag, so charge lost must equal hydrogens gained. For
  // sulfate the negative charge falls from 2 to 1 and one hydrogen appears. Should hydrogens drop
  // instead, the unsigned difference wraps to a huge value and the check fails.
  for (const Case& c : cases) {
    XqGraphMol ionic, clear;
    ASSERT_TRUE(BuildIon(*ionic, c.token, true)) << c.token;
    ASSERT_TRUE(BuildIon(*clear, c.token, false)) << c.token;
    auto [negIonic, hIonic] = Totals(*ionic);
    auto [negClear, hClear] = Totals(*clear);
    EXPECT_EQ(negIonic - negClear, c.charge) << c.token;
    EXPECT_EQ(hClear - hIonic, static_cast<unsigned>(c.charge)) << c.token;
  }
  XqGraphMol sulfate;
  BuildIon(*sulfate, 2193, false);
  EXPECT_EQ(Totals(*sulfate).first, 1);
}

// Unlike the anions above, citrate gives up all its negative charge when the flag is off. A sodium
// cation has none to give up and stays charged with the same flag.
TEST(Ions, CitrateWithoutTheIonicFlagIsTheAcid) {
  XqGraphMol mol;
  ASSERT_TRUE(BuildIon(*mol, 862, false));
  EXPECT_EQ(Totals(*mol).first, 0);
  XqGraphMol sodium;
  ASSERT_TRUE(BuildIon(*sodium, 2138, false));
  EXPECT_EQ(MatchNotation("[Na+]", *sodium, 0, {}), "");
}

}  // namespace
}  // namespace XqIUPAC
