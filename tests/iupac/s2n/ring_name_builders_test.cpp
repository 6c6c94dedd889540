// The Hantzsch-Widman builder on numbered walks, and the hydro, charge and
// replacement builders on numbered rings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s2ntestkit.h"
#include "stylerecords.h"
#include "xqiupac/fragment.h"
#include "xqiupac/hantzschwidman.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/ringwalk.h"

using namespace XqIUPAC;

namespace {

// One expected result for a ring. The name is held without its ending, because the builder returns
// the final "e" apart so that a suffix can still replace it. An empty ending means that the name
// is already whole, as for "oxin".
struct HwCase {
  const char* smiles;
  StyleRecord style;
  const char* name;
  const char* ending;
  bool locantFirst;
};

// The walk of a one-ring molecule numbered by the heteroatom rules, then
// its Hantzsch-Widman name.
RingPartName HwName(const char* smiles, const unsigned char* style, bool benzo = false,
                    bool component = false) {
  StateFixture f(smiles, style);
  RingWalk walk;
  // The steps depend on each other: the walk must be filled before the ring can be tested or
  // numbered, and the numbering must be chosen before the name is built, as the name cites its
  // locants.
  WalkRing(*f.mol, *f.state, walk);
  // Each atom of the molecule must lie on the walk, so the helper takes a bare ring without
  // substituents.
  EXPECT_EQ(walk.size, static_cast<int>(f.atoms.size())) << smiles;
  EXPECT_TRUE(HantzschWidmanRing(style, walk)) << smiles;
  ChooseRingNumbering(walk, *f.state, RingNumberingMode{true, true, 0});
  RingPartName out;
  HantzschWidmanName(*f.state, out, walk, benzo, component);
  return out;
}

}  // namespace

TEST(HantzschWidmanNames, NamesOnNumberedWalks) {
  // The braces after the SMILES hold the style flags that are set. In "c1cocn1" the oxygen takes
  // locant 1, the carbon between the heteroatoms 2 and the nitrogen 3, hence "1,3-oxazol". Flag 13
  // changes how the lambda locant is written, and flag 4 cites locants that are otherwise left
  // out, as in "1,2-oxaziridin".
  const HwCase cases[] = {
      {"c1cocn1", {}, "1,3-oxazol", "e", true},
      {"c1cnoc1", {}, "1,2-oxazol", "e", true},
      {"C1CN1", {}, "aziridin", "e", false},
      {"n1ncncc1", {}, "1,2,4-triazin", "e", true},
      {"n1ncnnc1", {}, "1,2,4,5-tetrazin", "e", true},
      {"C1OOCOO1", {}, "1,2,4,5-tetraoxan", "e", true},
      {"c1ccncc1", {2}, "azin", "e", false},
      {"C1C=CC=CO1", {2}, "oxin", "", false},
      {"C1C=CC=CO1", {3}, "oxin", "", false},
      {"c1ccncc1", {3}, "azin", "e", false},
      {"C1CC[SH2]CC1", {}, "1$l^{4}-thian", "e", true},
      {"C1CC[SH2]CC1", {13}, "[1lambda*4*]thian", "e", true},
      {"C1CCOC1", {}, "oxolan", "e", false},
      {"C1COCCO1", {}, "1,4-dioxan", "e", true},
      {"C1COCO1", {4}, "1,3-dioxolan", "e", true},
      // Consecutive locants are cited too where the heteroatoms could stand
      // otherwise; one element beside at most one carbon, or a three-membered
      // ring, allows one arrangement only.
      {"C1CCSS1", {}, "1,2-dithiolan", "e", true},
      {"c1c[nH]nn1", {}, "1,2,3-triazol", "e", true},
      {"O1NC=CC=C1", {}, "1,2-oxazin", "e", true},
      {"c1cnnnn1", {}, "1,2,3,4-tetrazin", "e", true},
      {"c1nnn[nH]1", {}, "tetrazol", "e", false},
      {"C1ON1", {}, "oxaziridin", "e", false},
      {"C1ON1", {4}, "1,2-oxaziridin", "e", true},
  };
  for (const HwCase& c : cases) {
    const RingPartName out = HwName(c.smiles, c.style);
    EXPECT_EQ(out.name, c.name) << c.smiles;
    EXPECT_EQ(out.ending, c.ending) << c.smiles;
    EXPECT_EQ(out.locant_first != 0, c.locantFirst) << c.smiles;
    // Both enclosure fields stay 0 in each row, even where the name itself begins with a bracket.
    EXPECT_EQ(out.parentheses, 0) << c.smiles;
    EXPECT_EQ(out.encloseMultiplied, 0) << c.smiles;
  }
}

TEST(HantzschWidmanNames, BoronRingUnderTheIupacStyle) {
  const RingPartName out = HwName("B1C=CC=CC=1", Style("iupac"));
  // Name and ending are joined here, so the case does not depend on where the builder splits them.
  EXPECT_EQ(out.name + out.ending, "borinine");
  // The older styles end it in "in".
  EXPECT_EQ(HwName("B1C=CC=CC=1", StyleRecord({3})).name, "borin");
}

TEST(HantzschWidmanNames, ComponentAndBenzoForms) {
  // As a component of a fusion name the ring carries its locants in brackets with no hyphen after
  // them. It still counts as beginning with a locant, as the next check shows.
  const RingPartName component = HwName("c1cocn1", StyleRecord({}), false, true);
  EXPECT_EQ(component.name, "[1,3]oxazol");
  EXPECT_EQ(component.locant_first, 1);
  // Sulfur takes 1 and the neighbouring nitrogen 2. Consecutive locants are cited in the component
  // form as well.
  const RingPartName thiazine = HwName("C1=CNSC=C1", StyleRecord({}), false, true);
  EXPECT_EQ(thiazine.name, "[1,2]thiazin");
  const RingPartName single = HwName("c1ccoc1", StyleRecord({}), false, true);
  EXPECT_EQ(single.name, "oxol");  // one heteroatom at 1: no locant
  // The benzo form cites the locant even for a single heteroatom, unlike "oxol" above. Brackets
  // replace the hyphen either when flag 13 is set or when the ring is also a component.
  const RingPartName benzo = HwName("C1=CC=COC1", StyleRecord({}), true, false);
  EXPECT_EQ(benzo.name, "1-benzoxin");
  const RingPartName bracket = HwName("C1=CC=COC1", StyleRecord({13}), true, false);
  EXPECT_EQ(bracket.name, "[1]benzoxin");
  const RingPartName benzoComponent = HwName("C1=CC=COC1", StyleRecord({}), true, true);
  EXPECT_EQ(benzoComponent.name, "[1]benzoxin");
  // "benz" before a prefix that begins with a vowel.
  EXPECT_EQ(HwName("c1ccncc1", StyleRecord({}), true, false).name, "1-benzazin");
}

TEST(HantzschWidmanNames, RingsThatTakeNoSuchName) {
  StyleRecord style({});
  // Each ring fails for its own reason: eleven members, two double bonds on one carbon, an iron
  // atom, and a triple bond. Only the check is called, since a name may be built only for a ring
  // that passes it.
  for (const char* smiles : {"C1CCCCCOCCCC1", "C1=C=CO1", "C1CC[Fe]CC1", "C1CCC#COCC1"}) {
    StateFixture f(smiles, style);
    RingWalk walk;
    WalkRing(*f.mol, *f.state, walk);
    EXPECT_FALSE(HantzschWidmanRing(style, walk)) << smiles;
  }
}

namespace {

// A ring whose atom i gets locant numbers[i] (0: none).
struct NumberedRing {
  StateFixture f;
  NumberedRing(const char* smiles, const unsigned char* style, std::vector<unsigned> numbers)
      : f(smiles, style) {
    // Numbers are matched to atoms in the fixture's order. A short list leaves the remaining atoms
    // as they were, but a list longer than the atom list would read past its end.
    for (std::size_t i = 0; i < numbers.size(); ++i)
      f.state->atomInfo[f.atoms[i]->GetIndex()].locant =
          numbers[i] == 0 ? 0 : static_cast<std::int32_t>(NumericLocant(numbers[i]));
  }
};

}  // namespace

TEST(RingHydroPrefixes, IndicatedHydrogenAndHydroPairs) {
  StyleRecord plain({});
  {
    // The atoms get locants 3, 4, 5, 6, 1, 2 in SMILES order, which puts the double bond at 5,6
    // and leaves carbons 2, 3 and 4 saturated. One of the three becomes the indicated hydrogen 2H
    // and the other two form the pair "3,4-dihydro".
    NumberedRing r("C1CC=COC1", plain, {3, 4, 5, 6, 1, 2});
    RingPartName out;
    out.name = "pyran";
    out.stem = "pyr";
    HydroPrefixes(*r.f.state, out, *r.f.mol);
    EXPECT_EQ(out.name, "3,4-dihydro-2H-pyran");
    // Adding prefixes empties the stem, because a contracted form built on "pyr" would lose them.
    // The aromatic case further down keeps its stem, as nothing is added there.
    EXPECT_EQ(out.stem, "");
    EXPECT_EQ(out.locant_first, 1);
  }
  {
    // The double bond is at 5,6, so positions 1 to 4, nitrogen included, are saturated. Four is an
    // even number: they pair up fully and no indicated hydrogen is left over.
    NumberedRing r("C1CCNC=C1", plain, {4, 3, 2, 1, 6, 5});
    RingPartName out;
    out.name = "pyridin";
    HydroPrefixes(*r.f.state, out, *r.f.mol);
    EXPECT_EQ(out.name, "1,2,3,4-tetrahydropyridin");
  }
  {
    // Flag 13 puts a hyphen between the hydro prefix and the name; the ring and its numbers are
    // the same as above.
    StyleRecord hyphen({13});
    NumberedRing r("C1CCNC=C1", hyphen, {4, 3, 2, 1, 6, 5});
    RingPartName out;
    out.name = "pyridin";
    HydroPrefixes(*r.f.state, out, *r.f.mol);
    EXPECT_EQ(out.name, "1,2,3,4-tetrahydro-pyridin");
  }
  {
    // A name that begins with a locant gets a hyphen after the prefixes.
    NumberedRing r("C1CC=COC1", plain, {3, 4, 5, 6, 1, 2});
    RingPartName out;
    out.name = "1-benzopyran";
    // This field is what tells the builder that the name begins with a locant, so it has to be set
    // along with the text.
    out.locant_first = 1;
    HydroPrefixes(*r.f.state, out, *r.f.mol);
    EXPECT_EQ(out.name, "3,4-dihydro-2H-1-benzopyran");
  }
  {
    // Nothing to add: the name stays as it is.
    NumberedRing r("c1ccncc1", plain, {2, 3, 4, 1, 6, 5});
    RingPartName out;
    out.name = "pyridin";
    out.stem = "pyrid";
    HydroPrefixes(*r.f.state, out, *r.f.mol);
    EXPECT_EQ(out.name, "pyridin");
    EXPECT_EQ(out.stem, "pyrid");
    EXPECT_EQ(out.locant_first, 0);
  }
  {
    // Dehydro: both atoms of a triple bond.
    NumberedRing r("C1CCC#CCCC1", plain, {1, 2, 3, 4, 5, 6, 7, 8});
    RingPartName out;
    out.name = "cycloocten";
    HydroPrefixes(*r.f.state, out, *r.f.mol);
    // The triple bond joins the fourth and fifth atoms, hence 4,5. Only the beginning of the name
    // is compared, so whatever follows the prefix is left open.
    EXPECT_EQ(out.name.rfind("4,5-didehydro", 0), 0u) << out.name;
  }
}

TEST(RingChargeEndings, IumYliumIdeUide) {
  StyleRecord plain({});
  {
    NumberedRing r("c1cc[nH+]cc1", plain, {3, 2, 4, 1, 6, 5});
    RingPartName out;
    out.name = "pyridin";
    out.ending = "e";
    out.stem = "pyrid";
    ChargeEndings(*r.f.mol, *r.f.state, out, true);
    // The "e" is dropped before "ium", which begins with a vowel. In the next case it stays before
    // "diium" and moves into the name, leaving the ending empty.
    EXPECT_EQ(out.name + out.ending, "pyridin-1-ium");
    EXPECT_EQ(out.stem, "");
  }
  {
    NumberedRing r("c1c[nH+]cc[nH+]1", plain, {2, 3, 4, 5, 6, 1});
    RingPartName out;
    out.name = "pyrazin";
    out.ending = "e";
    ChargeEndings(*r.f.mol, *r.f.state, out, true);
    EXPECT_EQ(out.name, "pyrazine-1,4-diium");
    EXPECT_EQ(out.ending, "");
  }
  {
    // A single atom with charge -2 is enough here, since the builder needs only an atom with a
    // locant. The doubled ending goes into the name as "diid", and its "e" stays in the ending
    // field.
    NumberedRing r("[BH-2]", plain, {1});
    RingPartName out;
    out.name = "x";
    out.ending = "e";
    ChargeEndings(*r.f.mol, *r.f.state, out, true);
    EXPECT_NE(out.name.find("diid"), std::string::npos) << out.name;
    EXPECT_EQ(out.ending, "e");
  }
  {
    // Pyrylium from the table: no ending for the oxygen of degree 2 ...
    NumberedRing r("c1cc[o+]cc1", plain, {3, 2, 4, 1, 6, 5});
    RingPartName out;
    out.name = "pyrylium";
    // With false the name must come back unchanged, which lets the second call below start from
    // the same text in the same object.
    ChargeEndings(*r.f.mol, *r.f.state, out, false);
    EXPECT_EQ(out.name, "pyrylium");
    // ... but "ium" when every chalcogen cation counts.
    ChargeEndings(*r.f.mol, *r.f.state, out, true);
    EXPECT_EQ(out.name, "pyrylium-1-ium");
  }
  {
    NumberedRing r("[CH-]1C=CC=C1", plain, {1, 2, 3, 4, 5});
    RingPartName out;
    out.name = "cyclopenta-2,4-dien";
    out.ending = "e";
    ChargeEndings(*r.f.mol, *r.f.state, out, true);
    // The "e" leaves its place after "dien" and closes the whole name after "-1-id".
    EXPECT_EQ(out.name + out.ending, "cyclopenta-2,4-dien-1-ide");
  }
  {
    // An atom without a locant is skipped.
    NumberedRing r("c1cc[nH+]cc1", plain, {0, 0, 0, 0, 0, 0});
    // The nitrogen is charged, but with no locants set the name and its ending stay as they were.
    RingPartName out;
    out.name = "pyridin";
    out.ending = "e";
    ChargeEndings(*r.f.mol, *r.f.state, out, true);
    EXPECT_EQ(out.name + out.ending, "pyridine");
  }
}

TEST(RingReplacementPrefixes, PrefixTexts) {
  StyleRecord plain({});
  struct Case {
    const char* smiles;
    // Allows the locant to be left out but does not force it: a lone oxygen gives "oxa", while the
    // lambda sulfur keeps its 4 because the bonding mark is attached to it.
    bool omit;
    const char* text;
  } const cases[] = {
      {"O1COCNC1", false, "1,3-dioxa-5-aza"},
      {"N1NCNNC1", false, "1,2,4,5-tetraza"},
      {"C1CC[NH2+]CC1", false, "4-azonia"},
      {"C1CC[BH2-]CC1", false, "4-boranuida"},
      {"O1CCCCCCCCCC1", true, "oxa"},
      {"O1CCCCCCCCCC1", false, "1-oxa"},
      {"C1CCCCC1", true, ""},
      {"C1CC[SH2]CC1", true, "4$l^{4}-thia"},
      {"C1CC[SiH2]CO1", false, "1-oxa-3-sila"},
  };
  for (const Case& c : cases) {
    std::vector<unsigned> numbers;
    // Used only to learn how many atoms the ring has, so that they can be numbered 1, 2, 3 in
    // SMILES order.
    StateFixture probe(c.smiles, plain);
    for (std::size_t i = 0; i < probe.atoms.size(); ++i) numbers.push_back(static_cast<unsigned>(i + 1));
    // Numbered backwards so that the oxygen, last in the text, gets 1 and the silicon 3.
    if (std::string(c.smiles) == "C1CC[SiH2]CO1") numbers = {6, 5, 4, 3, 2, 1};
    NumberedRing r(c.smiles, plain, numbers);
    std::string text;
    // A ring of carbon alone also returns true, with an empty text, so an empty result is not a
    // failure.
    EXPECT_TRUE(ReplacementPrefixes(*r.f.mol, *r.f.state, text, c.omit)) << c.smiles;
    EXPECT_EQ(text, c.text) << c.smiles;
    EXPECT_FALSE(r.f.state->incomplete) << c.smiles;
  }
  {
    // Flag 4 overrides the permission to omit: the same ring that gave "oxa" above now keeps
    // "1-oxa".
    StyleRecord systematic({4});
    NumberedRing r("O1CCCCCCCCCC1", systematic, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    std::string text;
    EXPECT_TRUE(ReplacementPrefixes(*r.f.mol, *r.f.state, text, true));
    EXPECT_EQ(text, "1-oxa");
  }
  {
    // The bracketed carbon has one hydrogen and two ring bonds, one bond short of four, and has no
    // charge. The builder then returns false, writes "BLAH" and marks the state incomplete. The
    // three go together, since a name holding that text must be reported as incomplete.
    NumberedRing r("C1CC[CH]CC1", plain, {1, 2, 3, 4, 5, 6});
    std::string text;
    EXPECT_FALSE(ReplacementPrefixes(*r.f.mol, *r.f.state, text, false));
    EXPECT_EQ(text, "BLAH");
    EXPECT_TRUE(r.f.state->incomplete);
  }
}
