// The parse entry end to end, and the clean-up that settles a parsed
// molecule (aromatic bonds, hydrogens, Kekule form, aromaticity).
#include "xqiupac/xqnametostructure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser_test_util.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqtestsupport.h"

namespace {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqGraphMol;
using XqChem::XqMolBase;
using XqTest::Canonical;
using XqTest::CanonicalOfSmiles;

unsigned CountComponents(const std::string& smiles) {
  if (smiles.empty()) return 0;
  unsigned n = 1;
  for (char c : smiles) n += c == '.';
  return n;
}

TEST(NameToStructure, DictionaryNamesGiveTheirStructures) {
  struct Case {
    const char* name;
    const char* smiles;
  };
  const Case cases[] = {
      {"ASPIRIN", "CC(=O)Oc1ccccc1C(=O)O"},
      {"aspirin", "CC(=O)Oc1ccccc1C(=O)O"},
      {"ASPIRIN;WATER", "CC(=O)Oc1ccccc1C(=O)O.O"},
      {"ASPIRIN AND WATER", "CC(=O)Oc1ccccc1C(=O)O.O"},
      {"ALEVE", "[Na+].C[C@@H](c1ccc2cc(ccc2c1)OC)C(=O)[O-]"},
      {"D-FENCHONE", "C[C@@]12C(=O)C(C)(C)C(C1)CC2"},
      {"1-PENTOL", "C#CC(C)=CCO"},
      {"AFAXIN", "CC1CCCC(C)(C)C=1/C=C/C(C)=C/C=C/C(C)=C/CO"},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, c.name)) << c.name;
    EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles(c.smiles)) << c.name;
  }
}

// A CAS index-style name given to the library is read in uninverted order,
// as the program reads it: the heading's groups, ester and salt words, and
// a heading whose uninverted name fails fails here too (structures are
// OPSIN's).
TEST(NameToStructure, CasInvertedNamesReadUninverted) {
  const XqTest::NameCase cases[] = {
      {"Benzoic acid, 4-chloro-", "ClC1=CC=C(C(=O)O)C=C1"},
      {"Acetic acid, phenyl ester", "C(C)(=O)OC1=CC=CC=C1"},
      {"Benzenamine, N,N-dimethyl-", "CN(C1=CC=CC=C1)C"},
      {"Benzenemethanaminium, N,N,N-trimethyl-, chloride", "[Cl-].C[N+](CC1=CC=CC=C1)(C)C"},
      {"1-Propanol, 2-methyl-", "CC(CO)C"},
      {"Ethanol, 2-phenoxy-", "O(C1=CC=CC=C1)CCO"},
  };
  XqTest::ExpectStructures(std::begin(cases), std::end(cases));
  XqTest::ExpectFailureWithText("Butanoic acid, dimethyl-, ethyl ester",
                                "Unlocated alkyl groups on the chain");
}

TEST(NameToStructure, AquaRegiaGivesFourComponents) {
  XqGraphMol mol;
  ASSERT_TRUE(XqIUPAC::NameToStructure(*mol, "AQUA REGIA"));
  const std::string smiles = Canonical(*mol);
  EXPECT_EQ(CountComponents(smiles), 4u) << smiles;
  EXPECT_EQ(smiles, CanonicalOfSmiles("N(=O)(=O)O.Cl.Cl.Cl"));
}

TEST(NameToStructure, AleveKeepsItsChargesAndConfiguration) {
  XqGraphMol mol;
  ASSERT_TRUE(XqIUPAC::NameToStructure(*mol, "ALEVE"));
  int positive = 0;
  int negative = 0;
  unsigned stereo = 0;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*mol)) {
    positive += atom.GetFormalCharge() > 0;
    negative += atom.GetFormalCharge() < 0;
    stereo += atom.HasStereoSpecified(XqChem::XqMolTag::AtomStereo);
  }
  EXPECT_EQ(positive, 1);
  EXPECT_EQ(negative, 1);
  EXPECT_EQ(stereo, 1u);
  // The mirror image is a different structure.
  EXPECT_NE(Canonical(*mol), CanonicalOfSmiles("[Na+].C[C@H](c1ccc2cc(ccc2c1)OC)C(=O)[O-]"));
}

TEST(NameToStructure, EmptyNameGivesAnEmptyMolecule) {
  XqGraphMol mol;
  XqTest::XqMessageCapture messages;
  EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, ""));
  EXPECT_EQ(mol->CountAtoms(), 0u);
  EXPECT_TRUE(messages.messages.empty());
}

TEST(NameToStructure, CommaIsAnUnexpectedToken) {
  XqGraphMol mol;
  XqTest::XqMessageCapture output;
  EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, ","));
  EXPECT_EQ(output.Text(), "Warning: Unexpected token 0005!\nWarning: ,\nWarning: ^\n");
  EXPECT_EQ(mol->CountAtoms(), 0u);
}

TEST(NameToStructure, UnknownWordFailsWithTheSyntaxErrorReport) {
  XqGraphMol mol;
  XqTest::XqMessageCapture output;
  EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, "ASPIRINX"));
  EXPECT_EQ(mol->CountAtoms(), 0u);
  EXPECT_NE(output.Text().find("Warning: ASPIRINX\n"), std::string::npos) << output.Text();
  EXPECT_NE(output.Text().find("^\n"), std::string::npos) << output.Text();
}

// Names whose rules are not read yet, and malformed names, fail cleanly:
// false, a report, and the process goes on to the next name.
TEST(NameToStructure, NamesBeyondTheBuiltRulesFailCleanly) {
  const char* names[] = {"succinic oxide", "di",     "tetrakis", "1,2-dihydro",
                         "[",      "))",       ";;x",
                         "6-chlorobutane", "ethane)", "(ethane"};
  for (const char* name : names) {
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    EXPECT_FALSE(messages.lines.empty()) << name;
  }
  XqGraphMol mol;
  EXPECT_TRUE(XqIUPAC::NameToStructure(*mol, "WATER"));
  EXPECT_EQ(Canonical(*mol), "O");
}

TEST(NameToStructure, SubstitutedChain) {
  XqGraphMol mol;
  ASSERT_TRUE(XqIUPAC::NameToStructure(*mol, "2-chloro-3-methylbutane"));
  EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles("CC(C)C(C)Cl"));
}

TEST(NameToStructure, SecondComponentNeedsACompletedFirst) {
  XqGraphMol mol;
  XqTest::XqMessageCapture messages;
  // The first component completed (a Dictionary hit), the second fails.
  EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, "WATER;ASPIRINX"));
  EXPECT_EQ(Canonical(*mol), "O");
}

// --- The clean-up, on molecules built the way the fragment builders do ---

struct Built {
  XqGraphMol mol;
  std::vector<XqAtomBase*> atoms;

  XqAtomBase* Add(unsigned z, unsigned h, bool aromatic = false) {
    XqAtomBase* atom = mol->NewAtom(z);
    atom->SetImplicitHCount(h);
    atom->SetAromatic(aromatic);
    atoms.push_back(atom);
    return atom;
  }
  XqBondBase* Bond(unsigned a, unsigned b, unsigned order, bool aromatic = false) {
    XqBondBase* bond = mol->NewBond(atoms[a], atoms[b], order);
    bond->SetAromatic(aromatic);
    return bond;
  }
  // A six-ring of CH carbons joined by single bonds marked aromatic.
  void AromaticRing(unsigned firstAtom) {
    for (unsigned i = 0; i < 6; ++i)
      Bond(firstAtom + i, firstAtom + (i + 1) % 6, 1, true);
  }
};

TEST(SettleParsedMolecule, WithoutAromaticBondsTypesAreOrdersAndNoKekule) {
  Built b;
  b.Add(6, 3);
  b.Add(6, 1);
  b.Add(8, 0);
  b.Bond(0, 1, 1);
  b.Bond(1, 2, 2);
  EXPECT_TRUE(XqIUPAC::SettleParsedMolecule(*b.mol, true));
  for (XqBondBase& bond : XqChem::XqBondsOf(*b.mol))
    EXPECT_EQ(bond.GetIntType(), static_cast<int>(bond.GetOrder()));
  EXPECT_EQ(Canonical(*b.mol), CanonicalOfSmiles("CC=O"));
}

TEST(SettleParsedMolecule, AromaticCarbonRingIsKekulisedAndPerceived) {
  Built b;
  for (int i = 0; i < 6; ++i) b.Add(6, 1, true);
  b.AromaticRing(0);
  EXPECT_TRUE(XqIUPAC::SettleParsedMolecule(*b.mol, true));
  unsigned doubles = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(*b.mol)) {
    doubles += bond.GetOrder() == 2;
    EXPECT_TRUE(bond.IsAromatic());
  }
  EXPECT_EQ(doubles, 3u);
  EXPECT_EQ(Canonical(*b.mol), CanonicalOfSmiles("c1ccccc1"));
}

TEST(SettleParsedMolecule, ThreeConnectedNitrogenEndsTheAromaticBond) {
  // N-methyl with two aromatic bonds to carbons of an open chain: the
  // nitrogen blocks, the bonds become single, the carbons get their
  // hydrogens.
  Built b;
  b.Add(7, 0);        // 0: N, three bonds
  b.Add(6, 3);        // 1: methyl
  b.Add(6, 1, true);  // 2
  b.Add(6, 1, true);  // 3
  b.Bond(0, 1, 1);
  b.Bond(0, 2, 1, true);
  b.Bond(0, 3, 1, true);
  EXPECT_TRUE(XqIUPAC::SettleParsedMolecule(*b.mol, true));
  for (XqBondBase& bond : XqChem::XqBondsOf(*b.mol)) {
    EXPECT_FALSE(bond.IsAromatic());
    EXPECT_EQ(bond.GetIntType(), 1);
  }
  EXPECT_EQ(b.atoms[2]->GetImplicitHCount(), 3u);
  EXPECT_EQ(Canonical(*b.mol), CanonicalOfSmiles("CN(C)C"));
}

TEST(SettleParsedMolecule, TwoBareDivalentCarbonsBecomeATripleBond) {
  // Without another aromatic bond the Kekule step does not run; the bond
  // must still come out triple.
  Built b;
  b.Add(6, 3);
  b.Add(6, 0);
  b.Add(6, 0);
  b.Add(6, 3);
  b.Bond(0, 1, 1);
  b.Bond(1, 2, 1, true);
  b.Bond(2, 3, 1);
  EXPECT_TRUE(XqIUPAC::SettleParsedMolecule(*b.mol, true));
  EXPECT_EQ(Canonical(*b.mol), CanonicalOfSmiles("CC#CC"));
}

TEST(SettleParsedMolecule, KekuleFailureWarnsOnlyAfterASuccessfulParse) {
  // Five CH carbons with aromatic bonds have no Kekule form.
  for (bool parsed : {true, false}) {
    Built b;
    for (int i = 0; i < 5; ++i) b.Add(6, 1, true);
    for (unsigned i = 0; i < 5; ++i) b.Bond(i, (i + 1) % 5, 1, true);
    XqTest::XqMessageCapture output;
    EXPECT_FALSE(XqIUPAC::SettleParsedMolecule(*b.mol, parsed));
    // The message ends in a line feed of its own, after which the handler
    // ends the line.
    EXPECT_EQ(output.Text(), parsed ? "Warning: Failed to Kekulize structure!\n\n" : "");
  }
}

TEST(MoveDoubleBondToChalcogen, MovesTheDoubleBondToATerminalOxygen) {
  // C(=C(C)C)-O flagged aromatic outside a ring: the C=C moves to C=O.
  Built b;
  XqAtomBase* atom = b.Add(6, 0, true);  // 0
  b.Add(6, 0);                           // 1: carbon with other bonds
  b.Add(8, 1);                           // 2: terminal oxygen
  b.Add(6, 3);                           // 3
  b.Add(6, 3);                           // 4
  b.Add(6, 3);                           // 5
  XqBondBase* cc = b.Bond(0, 1, 2);
  XqBondBase* co = b.Bond(0, 2, 1);
  b.Bond(1, 3, 1);
  b.Bond(1, 4, 1);
  b.Bond(0, 5, 1);
  XqIUPAC::MoveDoubleBondToChalcogen(*atom);
  EXPECT_EQ(cc->GetOrder(), 1u);
  EXPECT_EQ(co->GetOrder(), 2u);
  EXPECT_EQ(co->GetIntType(), 2);
  EXPECT_EQ(b.atoms[2]->GetImplicitHCount(), 0u);
  EXPECT_FALSE(atom->IsAromatic());
}

TEST(MoveDoubleBondToChalcogen, WithoutATerminalChalcogenOnlyTheFlagGoes) {
  Built b;
  XqAtomBase* atom = b.Add(6, 1, true);
  b.Add(6, 0);
  b.Add(6, 3);
  b.Add(6, 3);
  XqBondBase* cc = b.Bond(0, 1, 2);
  b.Bond(1, 2, 1);
  b.Bond(1, 3, 1);
  XqIUPAC::MoveDoubleBondToChalcogen(*atom);
  EXPECT_EQ(cc->GetOrder(), 2u);
  EXPECT_FALSE(atom->IsAromatic());
}

TEST(AtomBlocksAromaticBond, FollowsDegreeGroupChargeAndValence) {
  struct Case {
    unsigned z;
    unsigned h;
    int charge;
    unsigned bonds;  // single bonds to carbons
    bool blocks;
  };
  const Case cases[] = {
      {6, 1, 0, 2, false},  // ring CH
      {6, 0, 0, 3, false},  // ring C with a substituent
      {7, 0, 0, 2, false},  // pyridine-type N (valence 2)
      {7, 1, 0, 2, true},   // N with H: valence 3
      {7, 0, 1, 3, false},  // N+ without a multiple bond
      {8, 0, 0, 2, true},   // neutral O
      {8, 0, 1, 2, false},  // O+ of valence 2 (pyrylium needs valence 3 to block)
      {5, 0, 0, 2, false},  // B of valence 2
      {15, 0, 0, 4, false},  // four-connected neutral P of valence 4
      {6, 1, -1, 2, true},   // carbanion of valence 3
      {6, 0, -1, 2, false},  // carbanion of valence 2
      {17, 0, 0, 1, true},   // any other element
  };
  for (const Case& c : cases) {
    Built b;
    XqAtomBase* atom = b.Add(c.z, c.h);
    atom->SetFormalCharge(c.charge);
    for (unsigned i = 0; i < c.bonds; ++i) {
      b.Add(6, 3);
      b.Bond(0, i + 1, 1);
    }
    EXPECT_EQ(XqIUPAC::AtomBlocksAromaticBond(*atom), c.blocks) << c.z << " " << c.charge;
  }
}

}  // namespace
