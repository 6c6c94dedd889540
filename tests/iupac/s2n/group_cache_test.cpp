#include <gtest/gtest.h>

#include <string>

#include "s2ntestkit.h"
#include "stylerecords.h"
#include "xqiupac/chainsearch.h"
#include "xqiupac/groupcache.h"
#include "xqiupac/prefixbuilders.h"
#include "xqiupac/retainednames.h"
#include "xqiupac/substituentrules.h"

using namespace XqIUPAC;

namespace {

std::string Flags(const GroupPrefix& g) {
  return std::string{static_cast<char>('0' + g.simpleMultiplier), static_cast<char>('0' + g.noEnclosure),
                     static_cast<char>('0' + g.parentheses), static_cast<char>('0' + g.encloseMultiplied)};
}

// The group on atom x seen from atom p, through the cache, with p consumed
// as the callers do.
GroupPrefix Ask(StateFixture& f, int p, int x, bool* ok = nullptr) {
  GroupPrefix g;
  f.state->atomInfo[f.At(p).GetIndex()].consumed = 1;
  const bool named = CacheFunctionalGroup(*f.state, f.At(p), f.At(x), g);
  f.state->atomInfo[f.At(p).GetIndex()].consumed = 0;
  if (ok != nullptr) *ok = named;
  return g;
}

TEST(GroupCache, HitsByBondAndByKey) {
  // Two methyl groups on different atoms of 2,3-dimethylbutane.
  StateFixture f("CC(C)C(C)C", Style("corvane"));
  bool ok = false;
  GroupPrefix first = Ask(f, 1, 2, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(first.prefix, "methyl");
  EXPECT_EQ(first.smiles, "*C");
  EXPECT_EQ(Flags(first), "1110");
  ASSERT_EQ(f.state->groupList.size(), 1u);
  XqChem::XqBondBase* bond = f.mol->GetBond(&f.At(1), &f.At(2));
  const auto& slots = f.state->bondInfo[bond->GetIndex()];
  EXPECT_EQ(slots[bond->GetBeginAtom() == &f.At(1) ? 1 : 0], 0);
  EXPECT_EQ(slots[bond->GetBeginAtom() == &f.At(1) ? 0 : 1], -1);
  // The same question again: answered by the bond slot, no new entry.
  first.smiles = "changed";
  GroupPrefix again = Ask(f, 1, 2, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(again.prefix, "methyl");
  EXPECT_EQ(again.smiles, "*C");
  EXPECT_EQ(f.state->groupList.size(), 1u);
  // The second methyl: misses its bond slot, hits the key.
  GroupPrefix second = Ask(f, 3, 4, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(second.prefix, "methyl");
  EXPECT_EQ(f.state->groupList.size(), 1u);
  XqChem::XqBondBase* other = f.mol->GetBond(&f.At(3), &f.At(4));
  EXPECT_EQ(f.state->bondInfo[other->GetIndex()][other->GetBeginAtom() == &f.At(3) ? 1 : 0], 0);
}

TEST(GroupCache, OneBondFromBothSides) {
  StateFixture f("CCCC", Style("corvane"));
  GroupPrefix towardEnd = Ask(f, 1, 2);
  GroupPrefix towardStart = Ask(f, 2, 1);
  EXPECT_EQ(towardEnd.prefix, "ethyl");
  EXPECT_EQ(towardStart.prefix, "ethyl");
  // Equal keys: both slots name one entry. A bond of unlike sides fills two.
  StateFixture g("CCCO", Style("corvane"));
  GroupPrefix a = Ask(g, 1, 2);
  GroupPrefix b = Ask(g, 2, 1);
  XqChem::XqBondBase* bond = g.mol->GetBond(&g.At(1), &g.At(2));
  const auto& slots = g.state->bondInfo[bond->GetIndex()];
  EXPECT_NE(slots[0], -1);
  EXPECT_NE(slots[1], -1);
  EXPECT_NE(slots[0], slots[1]);
  EXPECT_NE(a.smiles, b.smiles);
}

TEST(GroupCache, StereoisomericGroupsShareAKeyWithoutFlag6) {
  const StyleRecord noStereo({4});
  StateFixture f("C/C=C/CC(C/C=C\\C)C", noStereo);
  GroupPrefix e = Ask(f, 4, 3);
  GroupPrefix z = Ask(f, 4, 5);
  EXPECT_EQ(e.smiles, z.smiles);
  EXPECT_EQ(f.state->groupList.size(), 1u);
  const StyleRecord stereo({4, 6});
  StateFixture g("C/C=C/CC(C/C=C\\C)C", stereo);
  EXPECT_NE(Ask(g, 4, 3).smiles, Ask(g, 4, 5).smiles);
}

TEST(GroupCache, TableRowsComeFirst) {
  // "*[SiH3]" is a FunGrpName row; the rules alone give "silanyl".
  StateFixture f("CC[SiH3]", Style("corvane"));
  GroupPrefix g = Ask(f, 1, 2);
  EXPECT_EQ(g.prefix, "silyl");
  GroupPrefix byRule;
  f.state->atomInfo[1].consumed = 1;
  EXPECT_TRUE(HydridePrefix(f.At(2), *f.state, f.At(1), byRule));
  EXPECT_EQ(byRule.prefix, "silanyl");
  // "*S" is "mercapto" under flag 3, "sulfanyl" otherwise.
  StateFixture t("CCS", Style("traditional"));
  EXPECT_EQ(Ask(t, 1, 2).prefix, "mercapto");
  StateFixture s("CCS", Style("systematic"));
  EXPECT_EQ(Ask(s, 1, 2).prefix, "sulfanyl");
}

TEST(GroupCache, EveryFunGrpNameKeyIsCutOutAgain) {
  // The key with an atom in place of its "*", cut out from that atom, is the
  // key again (the atom is uranium here, only to find it).
  unsigned checked = 0;
  for (const char* key : FunGrpNameKeys()) {
    std::string text = key;
    const std::size_t star = text.find('*');
    if (star == std::string::npos || text.find('*', star + 1) != std::string::npos) continue;
    text.replace(star, 1, "[U]");
    StateFixture f(text.c_str(), Style("corvane"));
    XqChem::XqAtomBase* p = nullptr;
    for (XqChem::XqAtomBase* a : f.atoms)
      if (a->GetAtomicNum() == 92) p = a;
    ASSERT_NE(p, nullptr) << key;
    ASSERT_EQ(p->GetExplicitDegree(), 1u) << key;
    XqChem::XqAtomBase& x = *XqChem::XqNbrsOf(*p).begin();
    GroupPrefix g;
    CacheFunctionalGroup(*f.state, *p, x, g);
    EXPECT_EQ(g.smiles, key);
    ++checked;
  }
  EXPECT_GT(checked, 600u);
}

TEST(GroupCache, AnUnnamedGroupStaysUnnamed) {
  StateFixture f("[4H]C", Style("corvane"));
  for (int round = 0; round < 3; ++round) {
    bool ok = true;
    GroupPrefix g = Ask(f, 1, 0, &ok);
    EXPECT_FALSE(ok) << round;
    EXPECT_EQ(g.prefix, "BLAH");
    EXPECT_EQ(Flags(g), "1110");
  }
  EXPECT_TRUE(f.state->incomplete);
  EXPECT_EQ(f.state->groupList.size(), 1u);
  // Asked from another bond with the same key: a key hit, still false.
  StateFixture two("[4H]CC[4H]", Style("corvane"));
  bool ok = true;
  Ask(two, 1, 0, &ok);
  EXPECT_FALSE(ok);
  Ask(two, 2, 3, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(two.state->groupList.size(), 1u);
}

TEST(GroupCache, AGroupAskedForWhileItIsNamedIsNotNamedAgain) {
  // The entry of the ethyl group on atom 1 stands in progress, as it does
  // while its own naming runs: a question for it (by bond, then by key from
  // the other end) gets the placeholder and false, marks the name
  // incomplete and adds no entry.
  StateFixture f("CCCCC", Style("corvane"));
  GroupPrefix ethyl;
  ethyl.smiles = "*CC";
  f.state->groupList.push_back(ethyl);
  f.state->groupNamed.push_back(kGroupInProgress);
  XqChem::XqBondBase* bond = f.mol->GetBond(&f.At(2), &f.At(1));
  f.state->bondInfo[bond->GetIndex()][bond->GetBeginAtom() == &f.At(2) ? 1 : 0] = 0;
  bool ok = true;
  GroupPrefix g = Ask(f, 2, 1, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(g.prefix, "BLAH");
  EXPECT_EQ(Flags(g), "1110");
  EXPECT_TRUE(f.state->incomplete);
  ok = true;
  g = Ask(f, 2, 3, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(g.smiles, "*CC");
  EXPECT_EQ(g.prefix, "BLAH");
  EXPECT_EQ(f.state->groupList.size(), 1u);
  // Once named, the entry answers with its name.
  f.state->groupList[0].prefix = "ethyl";
  f.state->groupNamed[0] = kGroupNamed;
  EXPECT_EQ(Ask(f, 2, 1, &ok).prefix, "ethyl");
  EXPECT_TRUE(ok);
}

TEST(GroupCache, NamingAGroupLeavesNoEntryInProgress) {
  // The 4-chlorobenzoyl group on atom 6 of the acid's ring (atom 9 its carbon).
  StateFixture f("OC(=O)c1ccc(cc1)C(=O)c1ccc(Cl)cc1", Style("corvane"));
  EXPECT_EQ(Ask(f, 6, 9).prefix, "(4-chlorobenzoyl)");
  ASSERT_FALSE(f.state->groupList.empty());
  for (unsigned char named : f.state->groupNamed) EXPECT_EQ(named, kGroupNamed);
  EXPECT_FALSE(f.state->incomplete);
}

TEST(PrefixBuilders, AcylGroups) {
  for (const char* style : {"corvane", "systematic", "traditional"}) {
    StateFixture f("CC(=O)C(C)C", Style(style));  // atom 1 the acetyl carbon, 3 the parent side
    GroupPrefix g;
    f.state->atomInfo[3].consumed = 1;
    std::string text;
    AcylPrefix(text, *f.state, f.At(1), *f.mol->GetBond(&f.At(1), &f.At(3)), g, AcylOyl);
    EXPECT_EQ(text, std::string(style) == "systematic" ? "ethanoyl" : "acetyl") << style;
    EXPECT_EQ(Flags(g), "1111") << style;
  }
  for (const char* style : {"corvane", "systematic", "traditional"}) {
    StateFixture f("CCCCCCCCCCCCCCCCCC(=O)C(C)C", Style(style));
    GroupPrefix g;
    f.state->atomInfo[19].consumed = 1;
    std::string text;
    AcylPrefix(text, *f.state, f.At(17), *f.mol->GetBond(&f.At(17), &f.At(19)), g, AcylOyl);
    EXPECT_EQ(text, "octadecanoyl") << style;
  }
  const std::pair<StyleRecord, const char*> thioyl[] = {
      {StyleRecord({4}), "carbothioyl"}, {StyleRecord({13}), "thiocarbonyl"}, {StyleRecord({15}), "carbonothioyl"}};
  for (const auto& [style, word] : thioyl) {
    StateFixture f("C(=S)C(C)C", style);
    GroupPrefix g;
    f.state->atomInfo[2].consumed = 1;
    std::string text;
    AcylPrefix(text, *f.state, f.At(0), *f.mol->GetBond(&f.At(0), &f.At(2)), g, AcylThioyl);
    EXPECT_EQ(text, word);
  }
}

TEST(PrefixBuilders, CarbonylGroups) {
  // A methoxycarbonyl group on isobutane: X is atom 1, P atom 4.
  StateFixture f("COC(=O)C(C)C", Style("corvane"));
  GroupPrefix g;
  f.state->atomInfo[4].consumed = 1;
  ASSERT_TRUE(CarbonylPrefix(f.At(2), *f.state, f.At(4), g));
  EXPECT_EQ(g.prefix, "methoxycarbonyl");
  GroupPrefix methoxy;
  f.state->atomInfo[2].consumed = 1;
  CacheFunctionalGroup(*f.state, f.At(2), f.At(1), methoxy);
  EXPECT_EQ(methoxy.prefix, "methoxy");
  EXPECT_EQ(g.parentheses, methoxy.parentheses);
  EXPECT_EQ(g.noEnclosure, methoxy.noEnclosure);
  EXPECT_EQ(g.simpleMultiplier, 0);
  EXPECT_EQ(g.encloseMultiplied, 1);
  // No prefix at all under flag 2.
  StateFixture cas("COC(=O)C(C)C", Style("cas"));
  GroupPrefix none;
  EXPECT_FALSE(CarbonylPrefix(cas.At(2), *cas.state, cas.At(4), none));
  // A carbonyl-type carbon without a further neighbour fails.
  StateFixture formyl("O=CC(C)C", Style("corvane"));
  GroupPrefix nothing;
  EXPECT_FALSE(CarbonylPrefix(formyl.At(1), *formyl.state, formyl.At(2), nothing));
}

TEST(PrefixBuilders, RingAcylNames) {
  const StyleRecord plain({4}), traditional({3});
  StateFixture f("CC", plain);
  RingPartName benzene;
  benzene.name = "benzene";
  GroupPrefix g;
  EXPECT_TRUE(RingAcylName(0, *f.state, benzene, g));
  EXPECT_EQ(g.prefix, "benzoyl");
  RingPartName pyridine;
  pyridine.name = "pyridin";
  f.state->atomInfo[0].locant = static_cast<std::int32_t>(NumericLocant(3));
  EXPECT_FALSE(RingAcylName(0, *f.state, pyridine, g));
  StateFixture t("CC", traditional);
  t.state->atomInfo[0].locant = static_cast<std::int32_t>(NumericLocant(3));
  EXPECT_TRUE(RingAcylName(0, *t.state, pyridine, g));
  EXPECT_EQ(g.prefix, "nicotinoyl");
  EXPECT_TRUE(RingAcylName(0, *t.state, benzene, g));
  EXPECT_EQ(g.prefix, "benzoyl");
  EXPECT_TRUE(OmitsLocantOne(benzene));
  EXPECT_FALSE(OmitsLocantOne(pyridine));
}

TEST(PrefixBuilders, RunsOfSulfurAtoms) {
  // -S-S-SH and -S-S-CH3 on isobutane; atom 0 is the parent carbon.
  StateFixture f("C(C)(C)SSS", Style("corvane"));
  GroupPrefix g;
  f.state->atomInfo[0].consumed = 1;
  ASSERT_TRUE(NameLinkerPrefix(f.At(0), *f.state, f.At(3), g));
  EXPECT_EQ(g.prefix, "trisulfanyl");
  StateFixture m("C(C)(C)SSC", Style("corvane"));
  GroupPrefix h;
  m.state->atomInfo[0].consumed = 1;
  ASSERT_TRUE(NameLinkerPrefix(m.At(0), *m.state, m.At(3), h));
  EXPECT_EQ(h.prefix, "(methyldisulfanyl)");
}

TEST(PrefixBuilders, RunsOfPnictogenAtoms) {
  const auto linker = [](const char* smiles, const unsigned char* style) {
    StateFixture f(smiles, style);
    GroupPrefix g;
    f.state->atomInfo[0].consumed = 1;
    EXPECT_TRUE(NameLinkerPrefix(f.At(0), *f.state, f.At(3), g)) << smiles;
    return g.prefix;
  };
  EXPECT_EQ(linker("C(C)(C)PPP", Style("systematic")), "triphosphanyl");
  EXPECT_EQ(linker("C(C)(C)[AsH][AsH][AsH2]", Style("systematic")), "triarsanyl");
  EXPECT_EQ(linker("C(C)(C)P(C)C", Style("traditional")), "dimethylphosphino");
  EXPECT_EQ(linker("C(C)(C)P(=O)(C)C", Style("systematic")), "dimethylphosphoryl");
}

TEST(PrefixBuilders, FinishGroupPrefixEnclosesLists) {
  StateFixture f("CC", Style("corvane"));
  SubstituentList one;
  SubstituentEntry methyl;
  methyl.locants = {0};
  methyl.group.prefix = "methyl";
  methyl.group.simpleMultiplier = methyl.group.noEnclosure = methyl.group.parentheses = 1;
  one.entries.push_back(methyl);
  GroupPrefix g;
  FinishGroupPrefix("amino", true, false, *f.state, one, g);
  EXPECT_EQ(g.prefix, "methylamino");
  EXPECT_EQ(Flags(g), "0111");
  SubstituentList two = one;
  SubstituentEntry ethyl = methyl;
  ethyl.group.prefix = "ethyl";
  two.entries.push_back(ethyl);
  FinishGroupPrefix("amino", true, false, *f.state, two, g);
  // The inner marks of "ethyl(methyl)" make the outer ones square brackets.
  EXPECT_EQ(g.prefix, "[ethyl(methyl)amino]");
  EXPECT_EQ(Flags(g), "0101");
}

TEST(SubstituentRules, ChainSubstituents) {
  // isopropyl on a chain carbon: atom 1 is X, atom 0... parent is atom 3.
  const auto chainName = [](const char* smiles, const unsigned char* style, int p, int x) {
    StateFixture f(smiles, style);
    f.state->atomInfo[f.At(p).GetIndex()].consumed = 1;
    GroupPrefix g;
    g.noEnclosure = g.parentheses = 1;
    std::string text;
    NameChainSubstituent(text, *f.state, f.At(x), *f.mol->GetBond(&f.At(p), &f.At(x)), g, "yl", false);
    return text;
  };
  EXPECT_EQ(chainName("CC(C)C(C)(C)C", Style("iupac"), 3, 1), "propan-2-yl");
  EXPECT_EQ(chainName("CC(C)C(C)(C)C", StyleRecord({1}), 3, 1), "1-methylethyl");
  EXPECT_EQ(chainName("C=CC(C)(C)C", Style("iupac"), 2, 1), "ethenyl");
  EXPECT_EQ(chainName("C=CC(C)(C)C", StyleRecord({1}), 2, 1), "vinyl");
  EXPECT_EQ(chainName("C=CC(C)(C)C", StyleRecord({13}), 2, 1), "vinyl");
  // Flag 15 alone writes "-1-" before "yl", which the retained texts do not match.
  EXPECT_EQ(chainName("C=CC(C)(C)C", StyleRecord({15}), 2, 1), "ethen-1-yl");
  EXPECT_EQ(chainName("C=CCC(C)(C)C", StyleRecord({15}), 3, 2), "prop-2-en-1-yl");
  EXPECT_EQ(chainName("C=CCC(C)(C)C", StyleRecord({1}), 3, 2), "allyl");
  EXPECT_EQ(chainName("C=CCC(C)(C)C", Style("iupac"), 3, 2), "prop-2-enyl");
}

TEST(SubstituentRules, LinkersAndMetals) {
  EXPECT_EQ(NameOf("CNCC(=O)O", "corvane"), "2-(methylamino)acetic acid");
  EXPECT_EQ(NameOf("CNCC(=O)O", "autonom"), "2-methylamino-acetic acid");
  StateFixture f("[Na]C(C)(C)C", Style("corvane"));
  GroupPrefix g;
  f.state->atomInfo[1].consumed = 1;
  ASSERT_TRUE(NameLinkerPrefix(f.At(1), *f.state, f.At(0), g));
  EXPECT_EQ(g.prefix, "sodio");
  EXPECT_EQ(Flags(g), "1110");
}

}  // namespace
