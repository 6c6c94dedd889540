// The ring-part entry and monocycle names: a ring zone of a part named alone
// (the full name is name followed by ending), with its numbering.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "s2ntestkit.h"
#include "stylerecords.h"
#include "xqchem/xqmolcopy.h"
#include "xqiupac/fragment.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/ringpartname.h"
#include "xqiupac/ringwalk.h"

using namespace XqIUPAC;

namespace {

struct RingPartResult {
  bool named = false;
  bool incomplete = false;
  RingPartName ring;
  std::vector<std::string> locants;  // by atom of the SMILES; "" when none
};

// Names the ring zone of atom ringAtom of the SMILES.
RingPartResult NameZone(const char* smiles, const unsigned char* style, int ringAtom = 0) {
  StateFixture f(smiles, style);
  RingPartResult r;
  const unsigned zone = f.state->zoneOfAtom[f.At(ringAtom).GetIndex()];
  r.named = NameRingPart(*f.state, r.ring, zone);
  r.incomplete = f.state->incomplete;
  for (XqChem::XqAtomBase* a : f.atoms) {
    const auto code = static_cast<LocantCode>(f.state->atomInfo[a->GetIndex()].locant);
    r.locants.push_back(code == 0 ? "" : LocantText(code, false));
  }
  return r;
}

std::string Full(const RingPartResult& r) { return r.ring.name + r.ring.ending; }

}  // namespace

TEST(RingPartNames, MonocycleParents) {
  struct Case {
    const char* smiles;
    const char* style;
    const char* name;
  } const cases[] = {
      {"c1ccccc1", "corvane", "benzene"},
      {"C1CCCCC1", "corvane", "cyclohexane"},
      {"C1CCC=CC1", "corvane", "cyclohexene"},
      {"C1CC=CC=C1", "corvane", "cyclohexa-1,3-diene"},
      {"c1ccncc1", "corvane", "pyridine"},
      {"c1ccoc1", "corvane", "furan"},
      {"C1CCNCC1", "corvane", "piperidine"},
      {"C1COCCN1", "corvane", "morpholine"},
      {"c1cocn1", "corvane", "oxazole"},
      {"c1cocn1", "iupac", "1,3-oxazole"},
      {"C1CCOC1", "corvane", "tetrahydrofuran"},
      {"C1CCOC1", "systematic", "oxolane"},
      {"c1cc[nH]c1", "corvane", "1H-pyrrole"},
      {"C1CC=COC1", "corvane", "3,4-dihydro-2H-pyran"},
      {"c1cc[nH+]cc1", "corvane", "pyridin-1-ium"},
      {"C1CCCCCOCCCC1", "corvane", "oxacycloundecane"},
  };
  for (const Case& c : cases) {
    const RingPartResult r = NameZone(c.smiles, Style(c.style));
    EXPECT_TRUE(r.named) << c.smiles << " " << c.style;
    EXPECT_EQ(Full(r), c.name) << c.smiles << " " << c.style;
    EXPECT_FALSE(r.incomplete) << c.smiles;
  }
}

TEST(RingPartNames, RecordFlagsAndNumbering) {
  {
    // One substituent on cyclohexane: uniform, no locants written.
    const RingPartResult r = NameZone("CC1CCCCC1", Style("corvane"), 1);
    EXPECT_EQ(r.ring.name, "cyclohexan");
    EXPECT_EQ(r.ring.ending, "e");
    EXPECT_EQ(r.ring.stem, "cyclohex");
    EXPECT_EQ(r.ring.simpleMultiplier, 1);
    for (std::size_t i = 1; i < r.locants.size(); ++i) EXPECT_EQ(r.locants[i], "") << i;
  }
  {
    // Cyclohexene: the double bond at 1, cited without locant.
    const RingPartResult r = NameZone("C1CCC=CC1", Style("corvane"));
    EXPECT_EQ(r.ring.name, "cyclohexen");
    EXPECT_EQ(r.ring.encloseMultiplied, 0);
  }
  {
    // 1,2-Dimethylcyclohexane: the substituted atoms get 1 and 2.
    const RingPartResult r = NameZone("CC1CCCCC1C", Style("corvane"), 1);
    EXPECT_EQ(r.locants[1], "1");
    EXPECT_EQ(r.locants[6], "2");
  }
  {
    // Pyridine: the nitrogen is 1, the numbering runs from the first atom's
    // side that the candidate order meets first.
    const RingPartResult r = NameZone("c1ccncc1", Style("corvane"));
    EXPECT_EQ(r.locants[3], "1");
    EXPECT_TRUE((r.locants[2] == "2" && r.locants[4] == "6") ||
                (r.locants[2] == "6" && r.locants[4] == "2"));
    EXPECT_EQ(r.locants[0], "4");
    EXPECT_EQ(r.ring.stem, "pyrid");
  }
  {
    // 3-Methylpyridine: the substituent takes the lower locant.
    const RingPartResult r = NameZone("Cc1cccnc1", Style("corvane"), 1);
    EXPECT_EQ(r.locants[5], "1");
    EXPECT_EQ(r.locants[1], "3");
  }
  {
    // The difficult way: oxacycloundecane.
    const RingPartResult r = NameZone("C1CCCCCOCCCC1", Style("corvane"));
    EXPECT_EQ(r.ring.name, "oxacycloundecan");
    EXPECT_EQ(r.ring.stem, "oxacycloundec");
    EXPECT_EQ(r.ring.ending, "e");
    EXPECT_EQ(r.ring.locant_first, 1);
    EXPECT_EQ(r.ring.simpleMultiplier, 0);
    EXPECT_EQ(r.locants[6], "1");
  }
}

TEST(RingPartNames, TableRowsAndTheirStems) {
  const RingPartResult benzene = NameZone("c1ccccc1", Style("corvane"));
  EXPECT_EQ(benzene.ring.name, "benzene");
  EXPECT_EQ(benzene.ring.stem, "phen");
  // A stem only under its own condition.
  EXPECT_EQ(NameZone("c1ccoc1", StyleRecord({15})).ring.stem, "fur");
  EXPECT_EQ(NameZone("c1ccoc1", StyleRecord({1})).ring.stem, "fur");
  EXPECT_EQ(NameZone("c1ccoc1", StyleRecord({})).ring.stem, "");
  EXPECT_EQ(Full(NameZone("c1ccoc1", StyleRecord({}))), "furan");
}

TEST(RingPartNames, ChargedAndLargeRings) {
  {
    // Cyclopentadienide: named from the neutral hydride, the ending from
    // the source atom; the charged carbon is numbered first, as a suffix
    // (IUPAC's own example, cyclopenta-2,4-dien-1-ide).
    const RingPartResult r = NameZone("[cH-]1cccc1", Style("corvane"));
    EXPECT_TRUE(r.named);
    EXPECT_EQ(r.ring.name, "cyclopenta-2,4-dien-1-id");
    EXPECT_EQ(r.ring.ending, "e");
  }
  {
    // A macrocycle of 30 atoms is a monocycle.
    std::string smiles = "C1";
    for (int i = 0; i < 28; ++i) smiles += "C";
    smiles += "C1";
    const RingPartResult r = NameZone(smiles.c_str(), Style("corvane"));
    EXPECT_TRUE(r.named);
    EXPECT_EQ(Full(r), "cyclotriacontane");
  }
  {
    // Pyrylium: the table names the cation, no ending is added.
    const RingPartResult r = NameZone("c1cc[o+]cc1", Style("corvane"));
    EXPECT_TRUE(r.named);
    EXPECT_EQ(r.ring.name.find("-1-ium"), std::string::npos) << r.ring.name;
  }
  {
    // A ring atom without a replacement prefix: "BLAH", reported incomplete.
    const RingPartResult r = NameZone("C1CCCCCC[Xe]CCCC1", Style("corvane"));
    EXPECT_FALSE(r.named);
    EXPECT_NE(r.ring.name.find("BLAH"), std::string::npos) << r.ring.name;
    EXPECT_TRUE(r.incomplete);
  }
  {
    // No zone: nothing to name.
    StateFixture f("CCO", Style("corvane"));
    RingPartName ring;
    EXPECT_FALSE(NameRingPart(*f.state, ring, 0));
    EXPECT_EQ(ring.name, "BLAH");
    EXPECT_TRUE(f.state->incomplete);
  }
}

namespace {

// A one-ring molecule named as a fusion component.
RingPartName Component(const char* smiles, const unsigned char* style, int role, bool& named) {
  StateFixture f(smiles, style);
  RingPartName out;
  named = NameMonocycle(*f.state, out, *f.mol, role);
  return out;
}

}  // namespace

TEST(RingPartNames, FusionComponents) {
  bool named = false;
  RingPartName benzene = Component("c1ccccc1", Style("corvane"), 1, named);
  EXPECT_TRUE(named);
  EXPECT_EQ(benzene.name, "benzene");
  EXPECT_EQ(benzene.stem, "benz");
  EXPECT_EQ(benzene.ending, "");
  EXPECT_EQ(benzene.simpleMultiplier, 1);
  EXPECT_EQ(benzene.parentheses, 0);

  const RingPartName annulene = Component("C1=CC=CC=CC=C1", Style("corvane"), 2, named);
  EXPECT_EQ(annulene.name, "[8]annulen");
  EXPECT_EQ(annulene.ending, "e");
  EXPECT_EQ(annulene.stem, "cyclooct");
  EXPECT_EQ(Component("C1=CC=CC=CC=C1", StyleRecord({3}), 2, named).name, "cycloocten");
  EXPECT_EQ(Component("C1=CC=CC=CC=C1", StyleRecord({13}), 2, named).name, "cycloocten");

  // With component set, only rows that may name a component match.
  const RingPartName isoxazole = Component("c1cnoc1", Style("iupac"), 2, named);
  EXPECT_TRUE(named);
  EXPECT_EQ(isoxazole.name, "[1,2]oxazol");
  EXPECT_EQ(isoxazole.ending, "e");

  // A heteroring with neither a table name nor a Hantzsch-Widman name.
  Component("C1CCCCCCOCCCC1", Style("corvane"), 1, named);
  EXPECT_FALSE(named);
}

TEST(RingPartNames, TiesKeepTheFirstCandidate) {
  // Every numbering of benzene ties: the walk order stays (candidate 0).
  StateFixture f("c1ccccc1", Style("corvane"));
  RingWalk walk;
  WalkRing(*f.mol, *f.state, walk);
  const std::vector<XqChem::XqAtomBase*> before = walk.atoms;
  ChooseRingNumbering(walk, *f.state, RingNumberingMode{false, false, 0});
  EXPECT_EQ(walk.atoms, before);
  EXPECT_TRUE(walk.uniform);
  // The candidate order: 0, -1, 1, -2, ...; -1 starts at the last walk atom.
  EXPECT_EQ(WalkAtomAt(walk, -1, 0), walk.atoms[5]);
  EXPECT_EQ(WalkAtomAt(walk, -1, 1), walk.atoms[4]);
  EXPECT_EQ(WalkBondAt(walk, -1, 0), walk.bonds[4]);
  EXPECT_EQ(WalkAtomAt(walk, -6, 0), walk.atoms[0]);
  EXPECT_EQ(WalkAtomAt(walk, -6, 1), walk.atoms[5]);
}

TEST(RingPartNames, PolycyclesFromTheTables) {
  {
    const RingPartResult r = NameZone("c1ccc2ccccc2c1", Style("corvane"));
    EXPECT_TRUE(r.named);
    EXPECT_EQ(Full(r), "naphthalene");
    // Numbered by the table's template: 1-4, 4a, 5-8, 8a.
    std::vector<std::string> sorted = r.locants;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"1", "2", "3", "4", "4a", "5", "6", "7", "8", "8a"}));
    EXPECT_EQ(r.locants[3].size() == 2 && r.locants[8].size() == 2, true)
        << r.locants[3] << " " << r.locants[8];
  }
  {
    // A "+" row: never enclosed, no leading locant.
    const RingPartResult r = NameZone("c1ccc2occc2c1", Style("corvane"));
    EXPECT_TRUE(r.named);
    EXPECT_EQ(Full(r), "benzofuran");
    EXPECT_EQ(r.ring.locant_first, 0);
    EXPECT_EQ(r.ring.parentheses, 0);
    EXPECT_EQ(r.ring.encloseMultiplied, 0);
  }
  {
    const RingPartResult r = NameZone("c1ccc2occc2c1", Style("iupac"));
    EXPECT_EQ(Full(r), "1-benzofuran");
    EXPECT_EQ(r.ring.locant_first, 1);
  }
  // The rows of one key: the first whose condition holds (flags 1, 13, 2).
  for (int flag : {1, 13, 2}) {
    const RingPartResult r = NameZone("c1ccc2occc2c1", StyleRecord({flag}));
    EXPECT_EQ(Full(r), "benzofuran") << flag;
    EXPECT_EQ(r.ring.locant_first, 0) << flag;
  }
  EXPECT_EQ(Full(NameZone("c1ccc2occc2c1", StyleRecord({}))), "1-benzofuran");
  EXPECT_EQ(Full(NameZone("c1ccc2sccc2c1", StyleRecord({1}))), "benzothiophene");
  EXPECT_EQ(Full(NameZone("c1ccc2sccc2c1", StyleRecord({13}))), "benzo[b]thiophene");
  EXPECT_EQ(Full(NameZone("c1ccc2sccc2c1", StyleRecord({}))), "1-benzothiophene");
  {
    // Partly saturated: hydro prefixes in front of the parent's name.
    const RingPartResult r = NameZone("C1CCc2ccccc2C1", StyleRecord({}));
    EXPECT_TRUE(r.named);
    EXPECT_EQ(Full(r), "1,2,3,4-tetrahydronaphthalene");
    // Style flag 1 takes the retained name of the hydro form.
    EXPECT_EQ(Full(NameZone("C1CCc2ccccc2C1", StyleRecord({1}))), "tetralin");
  }
}

TEST(RingPartNames, PolycycleThatNoMethodNames) {
  // Three fused rings of six, six and four atoms: in no table.
  const RingPartResult r = NameZone("C1CC2CC3CCC3CC2C1", Style("corvane"));
  EXPECT_FALSE(r.named);
  EXPECT_EQ(r.ring.name, "BLAH");
  EXPECT_TRUE(r.incomplete);
}

TEST(RingPartNames, NameRingSystemOnACopy) {
  // A copy of one ring system (map indexes kept) goes to the monocycle
  // method or the polycycle dispatch by its counts.
  StateFixture f("c1ccncc1", Style("corvane"));
  XqChem::XqGraphMol copy(*f.mol);
  RingPartName out;
  NameRingSystem(*f.state, out, *copy);
  EXPECT_EQ(out.name + out.ending, "pyridine");
  EXPECT_EQ(f.state->atomInfo[f.At(3).GetIndex()].locant, static_cast<std::int32_t>(NumericLocant(1)));

  StateFixture g("c1ccc2ccccc2c1", Style("corvane"));
  XqChem::XqGraphMol copy2(*g.mol);
  RingPartName out2;
  NameRingSystem(*g.state, out2, *copy2);
  EXPECT_EQ(out2.name + out2.ending, "naphthalene");
}
