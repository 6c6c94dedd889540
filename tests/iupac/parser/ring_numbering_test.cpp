// Ring numbering by template: the NumberingTable's invariants, its lookup,
// the candidate comparison, and numbering and copying real ring systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/ringnumbering.h"
#include "xqiupac/xqnametostructure.h"
#include "xqsystem/xqerror.h"
#include "xqtestcapture.h"

using namespace XqChem;
using namespace XqIUPAC;

namespace {

// Reduces a molecule to its bare connectivity: on a copy, every atom becomes a wildcard without
// hydrogens or mass number and every bond a plain single bond. The canonical SMILES then depends
// only on how atoms are joined, so a numbered template and a table key of the same ring system
// give the same string.
std::string SkeletonText(const XqMolBase& mol) {
  XqGraphMol copy(mol);
  for (XqAtomBase& a : XqAtomsOf(*copy)) {
    a.SetImplicitHCount(0);
    a.SetAromatic(false);
    // Atomic number 0 is written as "*", the atom symbol used in the table's keys.
    a.SetAtomicNum(0);
    // Numbered templates carry their ordinals as mass numbers, which would otherwise appear in the
    // string.
    a.SetIsotope(0);
  }
  for (XqBondBase& b : XqBondsOf(*copy)) {
    b.SetAromatic(false);
    b.SetOrder(1);
  }
  return XqSmilesOf(*copy, XqSmilesWriteFlag::Canonical);
}

// "4a" for mass number 104 and so on.
std::string LocantText(unsigned mass) {
  // A mass number packs a locant as letter * 100 + number: 104 gives 4 and letter 1, so "4a"; 8
  // has letter 0 and stays "8".
  std::string s = std::to_string(mass % 100);
  if (mass >= 100) s += static_cast<char>('a' + mass / 100 - 1);
  return s;
}

// Locants of a numbered molecule in locant order, as text.
std::string LocantsInOrder(const XqMolBase& mol) {
  // Sorting on the raw mass number would put 104 (4a) after 8. As the pair (4, 1) it falls between
  // (4, 0) and (5, 0), so naphthalene reads "1 2 3 4 4a 5 6 7 8 8a".
  std::vector<std::pair<unsigned, unsigned>> keys;  // (number, letter)
  for (const XqAtomBase& a : XqAtomsOf(mol)) keys.emplace_back(a.GetIsotope() % 100, a.GetIsotope() / 100);
  std::sort(keys.begin(), keys.end());
  std::string out;
  for (auto& k : keys) {
    if (!out.empty()) out += ' ';
    out += LocantText(k.second * 100 + k.first);
  }
  return out;
}

// The mass number of each atom in read order.
std::vector<unsigned> MassNumbers(const XqMolBase& mol) {
  std::vector<unsigned> out;
  for (const XqAtomBase& a : XqAtomsOf(mol)) out.push_back(a.GetIsotope());
  return out;
}

// Gives the first match in atom order, so it is meaningful only where the element occurs once. 0
// means either no such atom or one that has not been numbered.
unsigned MassOfElement(const XqMolBase& mol, unsigned atomicNum) {
  for (const XqAtomBase& a : XqAtomsOf(mol))
    if (a.GetAtomicNum() == atomicNum) return a.GetIsotope();
  return 0;
}

// Splits each data line at tabs, skipping blank lines and "#" comments. Callers index the fields
// directly, so each row must have the columns they use; a file that cannot be opened yields no
// rows.
std::vector<std::vector<std::string>> ReadTsv(const std::string& name) {
  std::ifstream in(std::string(NOMCRAFT_NUMBERING_TEST_DATA) + "/" + name);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream ss(line);
    std::string f;
    while (std::getline(ss, f, '\t')) fields.push_back(f);
    rows.push_back(fields);
  }
  return rows;
}

}  // namespace

// Checks what lookup and numbering take for granted about each row: its position, its key's
// canonical spelling, and a template that matches the key.
TEST(NumberingTable, RowsSortedWithCanonicalKeysAndOneOfEachOrdinal) {
  ASSERT_GT(kNumberingTableSize, 0u);
  // The table has one entry past its stated size, a terminator with null strings. It lets code
  // step from a row to the next without checking the size first.
  const NumberingRow& end = kNumberingTable[kNumberingTableSize];
  EXPECT_EQ(end.skeleton, nullptr);
  EXPECT_EQ(end.namingFlag, 0);
  EXPECT_EQ(end.numbered, nullptr);
  std::set<std::string> skeletons;
  for (unsigned i = 0; i < kNumberingTableSize; ++i) {
    const NumberingRow& row = kNumberingTable[i];
    SCOPED_TRACE(row.numbered);
    // Equal neighbours are allowed, because a skeleton with several possible numberings has one
    // row for each. Sorting keeps those rows together.
    if (i > 0) {
      EXPECT_LE(std::strcmp(kNumberingTable[i - 1].skeleton, row.skeleton), 0);
    }
    // Rows of one skeleton must agree on the flag, which therefore belongs to the skeleton and not
    // to a single numbering.
    if (i > 0 && std::strcmp(kNumberingTable[i - 1].skeleton, row.skeleton) == 0) {
      EXPECT_EQ(kNumberingTable[i - 1].namingFlag, row.namingFlag);
    }
    skeletons.insert(row.skeleton);
    EXPECT_TRUE(row.namingFlag == 0 || row.namingFlag == 1);
    XqGraphMol key;
    ASSERT_TRUE(XqReadSmilesInto(*key, row.skeleton));
    // Keys are matched as text, so one written in any other than the canonical atom order would
    // not be found from a molecule's skeleton.
    EXPECT_EQ(XqSmilesOf(*key, XqSmilesWriteFlag::Canonical), row.skeleton);
    XqGraphMol numbered;
    ASSERT_TRUE(XqReadSmilesInto(*numbered, row.numbered));
    EXPECT_EQ(numbered->CountAtoms(), key->CountAtoms());
    EXPECT_EQ(numbered->CountBonds(), key->CountBonds());
    EXPECT_EQ(SkeletonText(*numbered), row.skeleton);
    // Ordinals count all atoms, fusion atoms included, from 1 without gaps. After sorting, index n
    // must hold n + 1; a repeated value such as 1, 2, 2, 4 fails at index 2.
    std::vector<unsigned> ordinals = MassNumbers(*numbered);
    std::sort(ordinals.begin(), ordinals.end());
    for (unsigned n = 0; n < ordinals.size(); ++n) EXPECT_EQ(ordinals[n], n + 1);
  }
  // The table covers exactly the fused ring skeletons that perception knows.
  std::set<std::string> known;
  std::ifstream in(NOMCRAFT_RING_SKELETON_KEYS);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) known.insert(line);
  // The fixed count also catches a key file that could not be read, which would leave the set
  // empty.
  EXPECT_EQ(known.size(), 151u);
  EXPECT_EQ(skeletons, known);
}

TEST(NumberingTable, FindReturnsFirstRowOfSkeletonOrNull) {
  const NumberingRow* azulene = FindNumberingTemplate("*1***2****2**1");
  ASSERT_NE(azulene, nullptr);
  EXPECT_STREQ(azulene->skeleton, "*1***2****2**1");
  // The comparison with the table's start comes first, so that azulene[-1] is not read when the
  // match is row 0.
  EXPECT_TRUE(azulene == kNumberingTable || std::strcmp(azulene[-1].skeleton, azulene->skeleton) != 0);
  // This skeleton has at least two rows, so a lookup that landed on any matching row could return
  // the wrong one.
  EXPECT_STREQ(azulene[1].skeleton, "*1***2****2**1");
  // Every skeleton is found at its first row.
  for (unsigned i = 0; i < kNumberingTableSize; ++i) {
    const NumberingRow* row = FindNumberingTemplate(kNumberingTable[i].skeleton);
    ASSERT_NE(row, nullptr);
    // Row i may be a later row of its group, so the result may lie before it but never after it.
    EXPECT_LE(row, &kNumberingTable[i]);
    EXPECT_TRUE(row == kNumberingTable || std::strcmp(row[-1].skeleton, row->skeleton) != 0);
  }
  EXPECT_EQ(FindNumberingTemplate("*1*****1"), nullptr);     // a single ring
  EXPECT_EQ(FindNumberingTemplate("*1***2****2"), nullptr);  // a prefix of a key
  EXPECT_EQ(FindNumberingTemplate(""), nullptr);
  EXPECT_EQ(FindNumberingTemplate("*1***2*****2*1.*"), nullptr);
}

// Compares the table with the listed row counts and flags. A listed skeleton that is absent from
// the table gets a count of 0 from the map and so fails unless 0 is expected.
TEST(NumberingTable, NamingFlagAndRowCountsAsListed) {
  std::map<std::string, unsigned> rows;
  std::map<std::string, int> flags;
  for (unsigned i = 0; i < kNumberingTableSize; ++i) {
    ++rows[kNumberingTable[i].skeleton];
    flags[kNumberingTable[i].skeleton] = kNumberingTable[i].namingFlag;
  }
  // Skeletons for which the expected row count is not the listed one; the count given here takes
  // precedence.
  std::map<std::string, unsigned> differences;
  for (auto& r : ReadTsv("numbering_row_count_differences.txt")) differences[r[0]] = std::stoul(r[1]);
  unsigned flagZeroRows = 0;
  for (auto& r : ReadTsv("numbering_skeleton_rows.txt")) {
    SCOPED_TRACE(r[0]);
    const unsigned listed = std::stoul(r[1]);
    const int flag = std::stoi(r[2]);
    auto diff = differences.find(r[0]);
    EXPECT_EQ(rows[r[0]], diff == differences.end() ? listed : diff->second);
    EXPECT_EQ(flags[r[0]], flag);
    // Adds the table's own row count, not the listed one, so the total below reflects the
    // differences as well.
    if (flag == 0) flagZeroRows += rows[r[0]];
  }
  EXPECT_EQ(flagZeroRows, 24u);
}

TEST(CompareNumbering, VectorsAndSeniority) {
  using V = std::vector<std::uint32_t>;
  // A vector that is a prefix of another sorts before it; otherwise the first unequal element
  // decides.
  EXPECT_EQ(CompareUnsignedVectors(V{}, V{1}), -1);
  EXPECT_EQ(CompareUnsignedVectors(V{1}, V{}), 1);
  EXPECT_EQ(CompareUnsignedVectors(V{1, 2}, V{1, 2}), 0);
  EXPECT_EQ(CompareUnsignedVectors(V{1, 2}, V{1, 3}), -1);
  EXPECT_EQ(CompareUnsignedVectors(V{0x80000000u}, V{1}), 1);  // unsigned
  // A lower rank is more senior: fluorine 0, oxygen 4, nitrogen 8. Carbon and the wildcard share
  // the last rank, 22, after all the heteroatoms tested here.
  EXPECT_EQ(HeteroatomSeniority(9), 0u);
  EXPECT_EQ(HeteroatomSeniority(8), 4u);
  EXPECT_EQ(HeteroatomSeniority(7), 8u);
  EXPECT_EQ(HeteroatomSeniority(81), 21u);
  EXPECT_EQ(HeteroatomSeniority(6), 22u);
  EXPECT_EQ(HeteroatomSeniority(0), 22u);

  NumberingCandidate a, b;
  EXPECT_EQ(CompareNumberingCandidates(a, b), 0);
  a.heteroLocants = {NumericLocant(1)};
  b.heteroLocants = {NumericLocant(2)};
  // The seniorities favour b on purpose (0 against 8), so a can win only if locants are compared
  // first. Each later step makes the deciding field equal to expose the next criterion.
  b.heteroSeniorities = {0};
  a.heteroSeniorities = {8};
  EXPECT_LT(CompareNumberingCandidates(a, b), 0);  // locants before seniority
  b.heteroLocants = a.heteroLocants;
  EXPECT_GT(CompareNumberingCandidates(a, b), 0);  // then seniority
  b.heteroSeniorities = a.heteroSeniorities;
  a.fusionCarbonLocants = {NumericLocant(3, 1)};
  b.fusionCarbonLocants = {NumericLocant(4, 1)};
  EXPECT_LT(CompareNumberingCandidates(a, b), 0);
  // A lettered locant sorts after its plain number and before the next number: 4, 4a, 4b, 5.
  EXPECT_LT(NumericLocant(4), NumericLocant(4, 1));
  EXPECT_LT(NumericLocant(4, 2), NumericLocant(5));
}

TEST(NumberRingByTemplate, NaphthaleneMassNumbersAndFragment) {
  XqGraphMol mol;
  ASSERT_TRUE(XqReadSmilesInto(*mol, "c1ccc2ccccc2c1"));
  ASSERT_TRUE(NumberRingByTemplate(*mol));
  std::vector<unsigned> masses = MassNumbers(*mol);
  std::vector<unsigned> sorted = masses;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8, 104, 108}));
  // Walking the ring: 1, 2, 3, 4, 4a, 5, 6, 7, 8, 8a around, 4a bonded to 8a.
  std::map<unsigned, const XqAtomBase*> byMass;
  for (const XqAtomBase& a : XqAtomsOf(*mol)) byMass[a.GetIsotope()] = &a;
  // The closing 1 makes the loop test the bond from 8a back to 1. These ten bonds and the shared
  // 4a-8a bond make up the eleven counted in the copy below.
  const unsigned walk[] = {1, 2, 3, 4, 104, 5, 6, 7, 8, 108, 1};
  for (unsigned i = 0; i + 1 < std::size(walk); ++i)
    EXPECT_TRUE(byMass[walk[i]]->IsConnected(byMass[walk[i + 1]])) << walk[i];
  EXPECT_TRUE(byMass[104]->IsConnected(byMass[108]));

  XqGraphMol target;
  std::unique_ptr<Fragment> fragment(CopyNumberedRingIntoMolecule(*target, *mol));
  ASSERT_NE(fragment, nullptr);
  EXPECT_EQ(target->CountAtoms(), 10u);
  EXPECT_EQ(target->CountBonds(), 11u);
  // Slots hold the plainly numbered atoms only; the fusion atoms 4a and 8a are reached through
  // GetAtom with their lettered locants.
  EXPECT_EQ(fragment->SlotCount(), 8u);
  for (unsigned n = 1; n <= 8; ++n) {
    ASSERT_NE(fragment->Slot(n), nullptr);
    // In the copy the locant moves from the mass number to the integer type, and the isotope is
    // cleared so that the atoms are ordinary carbons again.
    EXPECT_EQ(fragment->Slot(n)->GetIntType(), static_cast<int>(NumericLocant(n)));
    EXPECT_EQ(fragment->Slot(n)->GetIsotope(), 0u);
    EXPECT_TRUE(fragment->Slot(n)->IsAromatic());
  }
  XqAtomBase* a4a = fragment->GetAtom(NumericLocant(4, 1));
  XqAtomBase* a8a = fragment->GetAtom(NumericLocant(8, 1));
  ASSERT_NE(a4a, nullptr);
  ASSERT_NE(a8a, nullptr);
  EXPECT_TRUE(a4a->IsConnected(fragment->Slot(4)));
  EXPECT_TRUE(a4a->IsConnected(fragment->Slot(5)));
  EXPECT_TRUE(a8a->IsConnected(fragment->Slot(8)));
  EXPECT_TRUE(a8a->IsConnected(fragment->Slot(1)));
  EXPECT_TRUE(a4a->IsConnected(a8a));
}

// The quoted templates: an all-carbon system of each skeleton is numbered by
// the first quoted row of its skeleton.
TEST(NumberRingByTemplate, AllCarbonSystemsTakeTheFirstQuotedNumbering) {
  // Columns of the quoted rows: the skeleton, the numbered template, and the locants expected in
  // order. The set lets only the first row of each skeleton through.
  std::set<std::string> done;
  for (auto& r : ReadTsv("numbering_quoted_rows.txt")) {
    if (!done.insert(r[0]).second) continue;
    SCOPED_TRACE(r[0]);
    std::string smiles = r[0];
    // Only the atom symbols change; ring-closure digits and branches stay, so the connectivity is
    // that of the key.
    std::replace(smiles.begin(), smiles.end(), '*', 'C');
    XqGraphMol mol;
    ASSERT_TRUE(XqReadSmilesInto(*mol, smiles));
    ASSERT_TRUE(NumberRingByTemplate(*mol));
    EXPECT_EQ(LocantsInOrder(*mol), r[2]);
  }
}

// Each quoted row wins once heteroatoms favour it: the row's numbering is
// checked by putting one nitrogen at the atom it numbers 1, so that only
// numberings starting there can give the nitrogen locant 1.
TEST(NumberRingByTemplate, EachQuotedRowGivesItsLocantOrder) {
  for (auto& r : ReadTsv("numbering_quoted_rows.txt")) {
    SCOPED_TRACE(r[1]);
    XqGraphMol numbered;
    ASSERT_TRUE(XqReadSmilesInto(*numbered, r[1]));
    // Carbons throughout, and a nitrogen on ordinal 1 (a non-fusion atom).
    for (XqAtomBase& a : XqAtomsOf(*numbered)) {
      // The ordinal must be read before the next line clears it. Clearing it ensures that the mass
      // numbers checked afterwards come from the numbering and not from the template.
      a.SetAtomicNum(a.GetIsotope() == 1 ? 7 : 6);
      a.SetIsotope(0);
    }
    ASSERT_TRUE(NumberRingByTemplate(*numbered));
    EXPECT_EQ(MassOfElement(*numbered, 7), 1u);
    // The locants given in order.
    EXPECT_EQ(LocantsInOrder(*numbered), r[2]);
  }
}

TEST(NumberRingByTemplate, HeteroatomsChooseTheNumbering) {
  struct Case {
    const char* smiles;
    unsigned nitrogenMass;
  } cases[] = {
      {"c1ccc2ncccc2c1", 1},   // quinoline: nitrogen next to a fusion atom
      {"c1ccc2cnccc2c1", 2},   // isoquinoline
      {"c1ccn2cccc2c1", 4},    // indolizine: fusion nitrogen takes a plain number
      {"c1cnc2ccoc2c1", 4},    // furo[3,2-b]pyridine: O 1, N 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.smiles);
    XqGraphMol mol;
    ASSERT_TRUE(XqReadSmilesInto(*mol, c.smiles));
    ASSERT_TRUE(NumberRingByTemplate(*mol));
    EXPECT_EQ(MassOfElement(*mol, 7), c.nitrogenMass);
  }
  XqGraphMol indolizine;
  ASSERT_TRUE(XqReadSmilesInto(*indolizine, "c1ccn2cccc2c1"));
  ASSERT_TRUE(NumberRingByTemplate(*indolizine));
  // Nine atoms with a single lettered locant: the fusion nitrogen uses up the plain number 4, and
  // only the fusion carbon, after 8, takes a letter.
  EXPECT_EQ(LocantsInOrder(*indolizine), "1 2 3 4 5 6 7 8 8a");
  XqGraphMol furopyridine;
  ASSERT_TRUE(XqReadSmilesInto(*furopyridine, "c1cnc2ccoc2c1"));
  ASSERT_TRUE(NumberRingByTemplate(*furopyridine));
  EXPECT_EQ(MassOfElement(*furopyridine, 8), 1u);
}

TEST(NumberRingByTemplate, UnknownSkeletonLeavesMoleculeUnchanged) {
  // A single ring, two separate rings and a bridged bicycle: none of them is a fused system with a
  // template.
  const char* unknown[] = {"c1ccccc1", "c1ccccc1.c1ccccc1", "C1CC2CCC1C2"};
  for (const char* smiles : unknown) {
    SCOPED_TRACE(smiles);
    XqGraphMol mol;
    ASSERT_TRUE(XqReadSmilesInto(*mol, smiles));
    // The isomeric form writes mass numbers too, so an atom numbered before the lookup failed
    // would show up in the comparison.
    const std::string before = XqSmilesOf(*mol, XqSmilesWriteFlag::CanonicalIsomericMapped);
    EXPECT_FALSE(NumberRingByTemplate(*mol));
    EXPECT_EQ(XqSmilesOf(*mol, XqSmilesWriteFlag::CanonicalIsomericMapped), before);
  }
}

TEST(NumberRingByTemplate, MissingTemplateTracedOnlyAtATraceLevel) {
  XqGraphMol mol;
  ASSERT_TRUE(XqReadSmilesInto(*mol, "C1CCCCC1"));
  // The capture starts before the first call and spans both, so the single message counted at the
  // end also shows that the call without a trace level added none.
  XqTest::XqMessageCapture capture(XqSystem::XqErrorLevel::Info);
  EXPECT_FALSE(NumberRingByTemplate(*mol));
  EXPECT_TRUE(capture.messages.empty());
  EXPECT_EQ(capture.TakeText(), "");
  EXPECT_FALSE(NumberRingByTemplate(*mol, 1));
  // One information message of the handler, printed on standard error.
  EXPECT_EQ(capture.lines, std::vector<std::string>{"Missing Numbering Template: *1*****1"});
  EXPECT_EQ(capture.messages.size(), 1u);
  EXPECT_EQ(capture.TakeText(), "Missing Numbering Template: *1*****1\n");
}

// Both calls fail alike; the trace level changes only whether the reason is reported.
TEST(NameParser, LocantWithoutAnAtomTracedOnlyAtATraceLevel) {
  // Benzene has no sulfur: the S locant names no atom of its fragment.
  XqTest::XqMessageCapture capture(XqSystem::XqErrorLevel::Info);
  XqGraphMol quiet;
  EXPECT_FALSE(NameToStructure(*quiet, "S-methylbenzene"));
  EXPECT_TRUE(capture.lines.empty());
  XqGraphMol traced;
  EXPECT_FALSE(NameToStructure(*traced, "S-methylbenzene", 1));
  ASSERT_EQ(capture.lines.size(), 1u);
  // rfind with position 0 tests only the start of the line, leaving the wording after the prefix
  // open.
  EXPECT_EQ(capture.lines[0].rfind("Unable to find locant ", 0), 0u) << capture.lines[0];
}
