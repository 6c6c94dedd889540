// The four token tables and the amino-acid fragments: which codes each table
// knows, and every row's fragment against its notation in
// tokenrows_expected.tsv (transcribed from the row tables on their own, not
// from the generator's data files).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fragmentnotation.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragment.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {
namespace {

using XqChem::XqGraphMol;

struct ExpectedRow {
  std::string table;  // "1" to "4", "aa" for the amino-acid builder
  unsigned code = 0;
  std::string via;    // fragment, aminoacid, atom (notation holds z), ring
  std::string notation;
  std::string needs;  // "", substituent, rings
};

const std::vector<ExpectedRow>& ExpectedRows() {
  static const std::vector<ExpectedRow> rows = [] {
    std::vector<ExpectedRow> out;
    const char* root = std::getenv("NOMCRAFT_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/tests/iupac/fragments/tokenrows_expected.tsv");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> cells;
      std::stringstream ss(line);
      std::string cell;
      while (std::getline(ss, cell, '\t')) cells.push_back(cell);
      cells.resize(5);
      out.push_back({cells[0], static_cast<unsigned>(std::stoul(cells[1])), cells[2], cells[3], cells[4]});
    }
    return out;
  }();
  return rows;
}

using TableFn = FragmentPtr (*)(XqMolBase&, unsigned);
const TableFn kTables[4] = {BuildTokenFragment1, BuildTokenFragment2, BuildTokenFragment3,
                            BuildTokenFragment4};

bool SubstituentsAvailable() {
  XqGraphMol mol;
  return BuildSubstituent(*mol, 798) != nullptr;  // CARBOXY
}

// The table of the row: the amino acids are words of the fourth table.
int TableIndex(const ExpectedRow& row) { return row.table == "aa" ? 3 : std::stoi(row.table) - 1; }

TEST(TokenTables, ExpectedDataListsEachTablesCodesOnce) {
  std::map<int, std::set<unsigned>> codes;
  std::set<unsigned> all;
  for (const ExpectedRow& row : ExpectedRows()) {
    if (row.via == "aminoacid" && row.table == "aa") {
      codes[3].insert(row.code);
    } else {
      EXPECT_TRUE(codes[TableIndex(row)].insert(row.code).second) << "code " << row.code << " twice";
    }
    all.insert(row.code);
  }
  EXPECT_EQ(codes[0].size(), 489u);
  EXPECT_EQ(codes[1].size(), 134u);
  EXPECT_EQ(codes[2].size(), 265u);
  EXPECT_EQ(codes[3].size(), 375u);
  EXPECT_EQ(all.size(), 1263u);  // pairwise disjoint
}

// Every code 0..2700 (and two beyond the 16-bit codes) through each table on its own: a listed code gives a
// fragment from its own table only; every other code gives null and leaves
// the molecule empty.
TEST(TokenTables, EachTableKnowsExactlyItsCodes) {
  std::map<unsigned, int> tableOf;
  // Rows whose builders are not in the library yet may fail; they must not
  // succeed in another table.
  const bool substituents = SubstituentsAvailable();
  std::set<unsigned> waiting;
  for (const ExpectedRow& row : ExpectedRows()) {
    tableOf[row.code] = TableIndex(row);
    if (row.needs == "rings" || (row.needs == "substituent" && !substituents)) waiting.insert(row.code);
  }
  int known[4] = {0, 0, 0, 0};
  int pending = 0;
  std::vector<unsigned> codes;
  for (unsigned code = 0; code <= 2700; ++code) codes.push_back(code);
  codes.insert(codes.end(), {65535u, 70000u});
  for (unsigned code : codes) {
    for (int t = 0; t < 4; ++t) {
      XqGraphMol mol;
      FragmentPtr frag = kTables[t](*mol, code);
      auto it = tableOf.find(code);
      const bool mine = it != tableOf.end() && it->second == t;
      if (frag) {
        EXPECT_TRUE(mine) << "table " << t + 1 << " builds code " << code;
        ++known[t];
      } else {
        if (mine && waiting.count(code)) {
          ++pending;
        } else {
          EXPECT_FALSE(mine) << "table " << t + 1 << " declines its code " << code;
          EXPECT_EQ(mol->CountAtoms(), 0u) << "table " << t + 1 << " code " << code;
        }
      }
    }
  }
  EXPECT_EQ(known[0], 489);
  EXPECT_EQ(known[1], 134);
  EXPECT_EQ(known[2] + known[3] + pending, 265 + 375);
  if (pending) std::cout << pending << " codes wait for builders not yet in the library\n";
}

// The amino acyl test asked at each hyphen: true exactly for the acyl words
// of the amino acids (listed by hand), not for their acid words or any other
// code 0..2700, nor for two codes beyond the 16-bit ones.
TEST(TokenTables, AminoAcylTokensAreTheAcylWordsOfTheAminoAcids) {
  const std::set<unsigned> acyl = {
      Word::ALANYL,     Word::ARGINYL,   Word::ASPARAGINYL, Word::ASPARTYL,     Word::CYSTEINYL,
      Word::GLUTAMINYL, Word::GLUTAMYL,  Word::GLYCYL,      Word::HISTIDYL,     Word::HOMOCYSTEINYL,
      Word::HOMOSERYL,  Word::ISOLEUCYL, Word::LEUCYL,      Word::LYSYL,        Word::METHIONYL,
      Word::NORLEUCYL,  Word::NORVALYL,  Word::ORNITHYL,    Word::PHENYLALANYL, Word::PROLYL,
      Word::SARCOSYL,   Word::SERYL,     Word::THREONYL,    Word::THYRONYL,     Word::THYROXYL,
      Word::TRYPTOPHYL, Word::TYROSYL,   Word::VALYL};
  // Each is an amino-acid row of the expected data.
  std::set<unsigned> aminoAcids;
  for (const ExpectedRow& row : ExpectedRows())
    if (row.via == "aminoacid") aminoAcids.insert(row.code);
  for (unsigned code : acyl) EXPECT_EQ(aminoAcids.count(code), 1u) << "code " << code;
  std::vector<unsigned> codes;
  for (unsigned code = 0; code <= 2700; ++code) codes.push_back(code);
  codes.insert(codes.end(), {65535u, 70000u});
  for (unsigned code : codes)
    EXPECT_EQ(IsAminoAcylToken(code), acyl.count(code) == 1) << "code " << code;
}

TEST(TokenTables, EveryRowMatchesItsNotation) {
  const bool substituents = SubstituentsAvailable();
  int checked = 0;
  for (const ExpectedRow& row : ExpectedRows()) {
    if (row.via == "ring" || (row.needs == "substituent" && !substituents)) continue;
    XqGraphMol mol;
    FragmentPtr frag = row.via == "aminoacid" ? BuildAminoAcid(*mol, row.code) : BuildFragment(*mol, row.code);
    ASSERT_NE(frag, nullptr) << "code " << row.code;
    XqTest::BuiltResult result;
    result.fragment = frag.get();
    if (row.via == "atom") {
      // An element without a symbol: one atom of that atomic number in slot 1.
      ASSERT_EQ(mol->CountAtoms(), 1u);
      EXPECT_EQ(frag->SlotCount(), 1u);
      ASSERT_NE(frag->Slot(1), nullptr);
      EXPECT_EQ(frag->Slot(1)->GetAtomicNum(), std::stoul(row.notation)) << "code " << row.code;
      EXPECT_EQ(frag->Slot(1)->GetImplicitHCount(), 0u);
      continue;
    }
    EXPECT_EQ(XqTest::MatchNotation(row.notation, *mol, 0, result), "") << "code " << row.code;
    ++checked;
  }
  EXPECT_GT(checked, 1000);
}

// The fourth table's amino-acid words: the acyl word is BuildAminoAcid's
// fragment, the acid word the same with OH on the carbonyl carbon.
TEST(TokenTables, AminoAcidWordsThroughBuildFragment) {
  int acids = 0;
  for (const ExpectedRow& row : ExpectedRows()) {
    if (row.via != "aminoacid") continue;
    XqTest::LabelledGraph expected;
    std::string error;
    ASSERT_TRUE(XqTest::ReadFragmentNotation(row.notation, expected, &error)) << error;
    XqGraphMol ref;
    FragmentPtr acyl = BuildAminoAcid(*ref, row.code);
    ASSERT_NE(acyl, nullptr);
    const unsigned carbonylIndex = acyl->m_groupAtom1->GetIndex();

    XqGraphMol mol;
    FragmentPtr frag = BuildFragment(*mol, row.code);
    ASSERT_NE(frag, nullptr) << row.code;
    if (mol->CountAtoms() == ref->CountAtoms() + 1) {
      // The acid word: one oxygen with one hydrogen on the carbonyl carbon.
      XqTest::LabelledAtom oxygen;
      oxygen.z = 8;
      oxygen.hydrogens = 1;
      expected.atoms.push_back(oxygen);
      expected.bonds.push_back({carbonylIndex, static_cast<unsigned>(expected.atoms.size() - 1), 1, false});
      ++acids;
    }
    XqTest::BuiltResult result;
    result.fragment = frag.get();
    EXPECT_EQ(XqTest::CompareLabelledGraphs(expected, XqTest::DescribeBuilt(*mol, 0, result)), "")
        << "code " << row.code;
  }
  EXPECT_EQ(acids, 28);
}

// The rows that rest on parent-ring builders carry no notation of their own:
// their atoms, hydrogens, charges and connections are held to the compound
// the word names (tokenrows_skeletons.tsv, from an outside name reader), with
// bond orders and aromatic flags left to the aromaticity stage.
TEST(TokenTables, RingRowsBuildTheNamedCompound) {
  const char* root = std::getenv("NOMCRAFT_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/tests/iupac/fragments/tokenrows_skeletons.tsv");
  const bool substituents = SubstituentsAvailable();
  const std::set<unsigned> usesSubstituents = {1529, 2013};  // the allyl group
  std::string line;
  int checked = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream ss(line);
    std::string code, name, skeleton;
    std::getline(ss, code, '\t');
    std::getline(ss, name, '\t');
    std::getline(ss, skeleton, '\t');
    const unsigned token = static_cast<unsigned>(std::stoul(code));
    if (!substituents && usesSubstituents.count(token)) continue;
    XqTest::LabelledGraph expected;
    std::string error;
    ASSERT_TRUE(XqTest::ReadFragmentNotation(skeleton, expected, &error)) << code << ": " << error;
    XqGraphMol mol;
    FragmentPtr frag = BuildFragment(*mol, token);
    ASSERT_NE(frag, nullptr) << code << " " << name;
    XqTest::BuiltResult result;
    result.fragment = frag.get();
    XqTest::LabelledGraph built = XqTest::DescribeBuilt(*mol, 0, result);
    built.dangling.clear();
    for (XqTest::LabelledAtom& atom : built.atoms) {
      atom.labels.clear();
      atom.aromatic = false;
    }
    for (XqTest::LabelledBond& bond : built.bonds) {
      bond.order = 1;
      bond.aromatic = false;
    }
    EXPECT_EQ(XqTest::CompareLabelledGraphs(expected, built), "") << code << " " << name;
    ++checked;
  }
  EXPECT_GE(checked, 55);
}

FragmentPtr Build(XqGraphMol& mol, unsigned code) { return BuildFragment(*mol, code); }

// What the edits of rows on parent rings register, atom by atom.
TEST(TokenTables, RingRowEditsRegisterTheirAtoms) {
  struct Case {
    unsigned code;
    const char* what;
    XqAtomBase* (*pick)(const Fragment&);
    unsigned z;
    unsigned hydrogens;
  };
  const Case cases[] = {
      {1526, "MORPHOLINO locant 1", [](const Fragment& f) { return f.GetAtom(NumericLocant(1)); }, 7, 1},
      {1445, "LEPIDINE locant 4", [](const Fragment& f) { return f.GetAtom(NumericLocant(4)); }, 6, 3},
      {1445, "LEPIDINE alpha", [](const Fragment& f) { return f.GetAtom(MakeLocant(LocantFamily::Alpha)); }, 6, 3},
      {1976, "QUINALDINE locant 2", [](const Fragment& f) { return f.GetAtom(NumericLocant(2)); }, 6, 3},
      {2613, "XANTHIONE g1", [](const Fragment& f) { return f.m_groupAtom1; }, 16, 0},
      {2614, "XANTHONE g1", [](const Fragment& f) { return f.m_groupAtom1; }, 8, 0},
      {1869, "PHTHALIDE g1", [](const Fragment& f) { return f.m_groupAtom1; }, 8, 0},
      {2023, "SCOPARONE g1", [](const Fragment& f) { return f.m_groupAtom1; }, 8, 0},
      {2544, "TRYPTAMINE N", [](const Fragment& f) { return f.m_nAtom; }, 7, 2},
      {1509, "METHENAMINE N", [](const Fragment& f) { return f.m_nAtom; }, 7, 0},
      {1509, "METHENAMINE N'", [](const Fragment& f) { return f.m_nPrimeAtom; }, 7, 0},
      {1709, "OXINE O", [](const Fragment& f) { return f.GetAtom(MakeLocant(LocantFamily::O)); }, 8, 1},
      {1539, "NAPHTHIONYL locant 1", [](const Fragment& f) { return f.GetAtom(NumericLocant(1)); }, 16, 1},
      {1538, "NAPHTHIONIC g1", [](const Fragment& f) { return f.m_groupAtom1; }, 8, 1},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    FragmentPtr frag = Build(mol, c.code);
    ASSERT_NE(frag, nullptr) << c.what;
    XqAtomBase* atom = c.pick(*frag);
    ASSERT_NE(atom, nullptr) << c.what;
    EXPECT_EQ(atom->GetAtomicNum(), c.z) << c.what;
    EXPECT_EQ(atom->GetImplicitHCount(), c.hydrogens) << c.what;
  }
  // MORPHOLINO: locants 1 and 4 both name the ring nitrogen.
  XqGraphMol mol;
  FragmentPtr morpholino = Build(mol, 1526);
  ASSERT_NE(morpholino, nullptr);
  EXPECT_EQ(morpholino->GetAtom(NumericLocant(1)), morpholino->GetAtom(NumericLocant(4)));
}

TEST(TokenTables, BenzylSideChainCarbonIsLocantOne) {
  XqGraphMol mol;
  FragmentPtr frag = Build(mol, 493);
  ASSERT_NE(frag, nullptr);
  XqAtomBase* c1 = frag->GetAtom(NumericLocant(1));
  ASSERT_NE(c1, nullptr);
  EXPECT_EQ(c1->GetImplicitHCount(), 3u);
  EXPECT_EQ(c1->GetIntType(), static_cast<int>(MakeLocant(LocantFamily::Alpha)));
  EXPECT_EQ(frag->GetAtom(MakeLocant(LocantFamily::Alpha)), c1);
  XqAtomBase* ortho = frag->GetAtom(MakeLocant(LocantFamily::Ortho));
  ASSERT_NE(ortho, nullptr);
  EXPECT_EQ(ortho, frag->GetAtom(NumericLocant(2)));
  EXPECT_EQ(frag->GetAtom(MakeLocant(LocantFamily::Meta)), frag->GetAtom(NumericLocant(3)));
  EXPECT_EQ(frag->GetAtom(MakeLocant(LocantFamily::Para)), frag->GetAtom(NumericLocant(4)));
  EXPECT_FALSE(c1->IsConnected(ortho));  // o is on the ring, not next to the side chain
}

TEST(TokenTables, AnandamideHasFourCisDoubleBonds) {
  XqGraphMol mol;
  FragmentPtr frag = Build(mol, 315);
  ASSERT_NE(frag, nullptr);
  int doubles = 0;
  for (unsigned k = 1; k < 20; ++k) {
    XqBondBase* bond = frag->Slot(k)->GetBond(frag->Slot(k + 1));
    ASSERT_NE(bond, nullptr);
    if (bond->GetOrder() == 2) ++doubles;
  }
  EXPECT_EQ(doubles, 4);
  for (unsigned k : {5u, 8u, 11u, 14u}) {
    XqBondBase* bond = frag->Slot(k)->GetBond(frag->Slot(k + 1));
    EXPECT_EQ(bond->GetOrder(), 2u) << k;
    EXPECT_EQ(bond->GetStereo({frag->Slot(k - 1), frag->Slot(k + 2)}, 64), 3u) << k;
  }
}

TEST(TokenTables, BorneolAndIsoborneolStereo) {
  XqGraphMol mol;
  FragmentPtr frag = Build(mol, 534);
  ASSERT_NE(frag, nullptr);
  std::set<unsigned> stereoSlots;
  for (unsigned k = 1; k <= frag->SlotCount(); ++k)
    if (frag->Slot(k)->HasStereoSpecified(57)) stereoSlots.insert(k);
  EXPECT_EQ(stereoSlots, (std::set<unsigned>{1, 2, 4}));
  auto slot = [&](unsigned k) { return frag->Slot(k); };
  // Atom 1 takes the value 3: with 2 the bridgeheads would have the
  // combination (1S,4R), which the bicycle cannot have; 3 gives
  // (1R,2S,4R)-borneol and (1R,2R,4R)-isoborneol.
  EXPECT_EQ(slot(1)->GetStereo({slot(2), slot(6), slot(7), slot(10)}, 57), 3u);
  EXPECT_EQ(slot(4)->GetStereo({slot(3), slot(5), slot(7)}, 57), 2u);
  XqAtomBase* oxygen = nullptr;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(*slot(2)))
    if (nbr.GetAtomicNum() == 8) oxygen = &nbr;
  ASSERT_NE(oxygen, nullptr);
  EXPECT_EQ(slot(2)->GetStereo({slot(1), slot(3), oxygen}, 57), 3u);

  // ISOBORNEOL differs at atom 2 alone.
  XqGraphMol iso;
  FragmentPtr isoFrag = Build(iso, 1337);
  ASSERT_NE(isoFrag, nullptr);
  auto islot = [&](unsigned k) { return isoFrag->Slot(k); };
  XqAtomBase* isoOxygen = nullptr;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(*islot(2)))
    if (nbr.GetAtomicNum() == 8) isoOxygen = &nbr;
  ASSERT_NE(isoOxygen, nullptr);
  EXPECT_EQ(islot(1)->GetStereo({islot(2), islot(6), islot(7), islot(10)}, 57), 3u);
  EXPECT_EQ(islot(4)->GetStereo({islot(3), islot(5), islot(7)}, 57), 2u);
  EXPECT_EQ(islot(2)->GetStereo({islot(1), islot(3), isoOxygen}, 57), 2u);
}

TEST(TokenTables, AminoAcidLocants) {
  {
    XqGraphMol mol;
    FragmentPtr ala = Build(mol, 278);
    ASSERT_NE(ala, nullptr);
    XqTest::BuiltResult result;
    result.fragment = ala.get();
    EXPECT_EQ(XqTest::MatchNotation(
                  "[NH2]{t=N,*1,pref,N^2}[CH]{#2,alpha}([C]{#1,g1}(=[O])[OH])[CH3]{#3,beta}", *mol,
                  0, result),
              "");
  }
  {
    XqGraphMol mol;
    FragmentPtr gly = BuildAminoAcid(*mol, 1108);
    ASSERT_NE(gly, nullptr);
    EXPECT_FALSE(gly->HasLocant(MakeLocant(LocantFamily::Beta)));
    EXPECT_EQ(gly->Slot(2)->GetImplicitHCount(), 2u);
  }
  {
    XqGraphMol mol;
    FragmentPtr lys = BuildAminoAcid(*mol, 1455);
    ASSERT_NE(lys, nullptr);
    XqAtomBase* n7 = lys->GetAtom(NumericLocant(7));
    ASSERT_NE(n7, nullptr);
    EXPECT_EQ(n7->GetAtomicNum(), 7u);
    EXPECT_TRUE(n7->IsConnected(lys->GetAtom(NumericLocant(6))));
    EXPECT_NE(n7, lys->m_nAtom);
    // N6 is the nitrogen on carbon 6, N2 the one on the alpha carbon; carbon
    // 5 carries none, and slot 7 is no carbon.
    EXPECT_EQ(lys->GetAtom(MakeLocant(LocantFamily::N, 6)), n7);
    EXPECT_EQ(lys->GetAtom(MakeLocant(LocantFamily::N, 2)), lys->m_nAtom);
    EXPECT_EQ(lys->GetAtom(MakeLocant(LocantFamily::N, 5)), nullptr);
    EXPECT_EQ(lys->GetAtom(MakeLocant(LocantFamily::N, 7)), nullptr);
  }
  {
    XqGraphMol mol;
    FragmentPtr orn = BuildAminoAcid(*mol, 1663);
    ASSERT_NE(orn, nullptr);
    EXPECT_EQ(orn->GetAtom(MakeLocant(LocantFamily::N, 5)), orn->GetAtom(NumericLocant(6)));
    EXPECT_EQ(orn->GetAtom(MakeLocant(LocantFamily::N, 6)), nullptr);
  }
}

TEST(TokenTables, TritylRingsThroughMapAndPrimedArray) {
  XqGraphMol mol;
  FragmentPtr frag = Build(mol, 2538);
  ASSERT_NE(frag, nullptr);
  ASSERT_EQ(frag->PrimedCount(), 6u);
  XqAtomBase* central = frag->GetAtom(NumericLocant(1));
  ASSERT_NE(central, nullptr);
  std::set<XqAtomBase*> seen;
  for (unsigned k = 1; k <= 6; ++k) {
    XqAtomBase* p1 = frag->PrimedSlot(k);
    XqAtomBase* p2 = frag->GetAtom(NumericLocant(k, 0, 2));
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p1->GetIntType(), static_cast<int>(NumericLocant(k, 0, 1)));
    EXPECT_EQ(p2->GetIntType(), static_cast<int>(NumericLocant(k, 0, 2)));
    EXPECT_EQ(frag->GetAtom(NumericLocant(k, 0, 1)), nullptr);  // 1'..6' only through the array
    seen.insert(p1);
    seen.insert(p2);
  }
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_TRUE(central->IsConnected(frag->PrimedSlot(1)));
  EXPECT_TRUE(central->IsConnected(frag->GetAtom(NumericLocant(1, 0, 2))));
}

TEST(TokenTables, SlotCountsOfRowsWithUnfilledSlots) {
  const std::pair<unsigned, unsigned> cases[] = {
      {838, 1},   // CHOLINE: the hydroxyl oxygen
      {1846, 1},  // PHOSPHOCHOLINE
      {1202, 0},  // HYDROCYANIC: the nitrogen only as N
      {1208, 0},  // HYDROISOCYANIC
  };
  for (auto [code, slots] : cases) {
    XqGraphMol mol;
    FragmentPtr frag = Build(mol, code);
    ASSERT_NE(frag, nullptr) << code;
    EXPECT_EQ(frag->SlotCount(), slots) << code;
    EXPECT_EQ(frag->m_searchCount, slots) << code;
    for (unsigned k = 1; k <= frag->SlotCount(); ++k) EXPECT_NE(frag->Slot(k), nullptr) << code;
  }
}

// The chalcogen xanthylium words build what the parent-ring builder builds
// for the same code.
TEST(TokenTables, XanthyliumRowsMatchTheParentRing) {
  for (unsigned code : {2111u, 2362u, 2469u}) {
    XqGraphMol ref;
    FragmentPtr parent = BuildParentRing(*ref, code, 0);
    if (!parent) GTEST_SKIP() << "the parent-ring builder does not know " << code << " yet";
    XqGraphMol mol;
    FragmentPtr frag = BuildFragment(*mol, code);
    ASSERT_NE(frag, nullptr);
    XqTest::BuiltResult a, b;
    a.fragment = parent.get();
    b.fragment = frag.get();
    EXPECT_EQ(XqTest::CompareLabelledGraphs(XqTest::DescribeBuilt(*ref, 0, a),
                                            XqTest::DescribeBuilt(*mol, 0, b)),
              "")
        << code;
  }
}

}  // namespace
}  // namespace XqIUPAC
