// Descriptors and explicit locants that the name must honour: each one takes
// the atom or bond it names, or the name fails with a message; none vanishes.
// Likewise no group of a word is left beside the rest, not even one atom.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "afterparse/strayfragments.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/xqnametostructure.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::NameCase;
using XqTest::XqMessageCapture;

// Structures as OPSIN reads these names.
const NameCase kDescriptorLists[] = {
    // Unlocated lists on a parent with as many double bonds: locant order.
    {"(E,E)-muconic acid", "C(\\C=C\\C=C\\C(=O)O)(=O)O"},
    {"(Z,Z)-muconic acid", "C(\\C=C/C=C\\C(=O)O)(=O)O"},
    {"(Z,E)-muconic acid", "C(\\C=C/C=C/C(=O)O)(=O)O"},
    {"(E,E)-3-chloromuconic acid", "Cl/C(=C/C(=O)O)/C=C/C(=O)O"},
    {"(E,E,E)-octa-2,4,6-triene", "C\\C=C\\C=C\\C=C\\C"},
    {"(E,E,Z)-octa-2,4,6-triene", "C\\C=C\\C=C\\C=C/C"},
    // A default double bond that cannot take the descriptor passes it on
    // to the one that can.
    {"(E)-penta-1,3-diene", "C=C\\C=C\\C"},
    {"(E)-hexa-1,4-diene", "C=CC\\C=C\\C"},
    // A locant that names no double bond of the ethyl word is the acid's.
    {"(2E)-ethyl 3-phenylprop-2-enoate", "C1(=CC=CC=C1)/C=C/C(=O)OCC"},
    {"(2E)-ethyl but-2-enoate", "C(\\C=C\\C)(=O)OCC"},
    // The imine keeps its E; a large ring its Z.
    {"(E)-ethanimine", "C(/C)=N\\[H]"},
    {"(Z)-cyclooctene", "C/1=C/CCCCCC1"},
};

TEST(StereoLocants, DescriptorListsTakeTheDoubleBondsInLocantOrder) {
  ExpectStructures(std::begin(kDescriptorLists), std::end(kDescriptorLists));
}

// cis and trans words relate the chain atoms of the parent, whatever the
// CIP ranks of the chlorine (OPSIN does not read these; worked by hand:
// C1 and C4 on one side of C2=C3, C3 and C6 on one side of C4=C5).
TEST(StereoLocants, CisTransWordsRelateTheParentChain) {
  const NameCase cases[] = {
      {"3-chloro-cis,cis-muconic acid", "OC(=O)/C=C(Cl)\\C=C/C(=O)O"},
      {"3-chloro-trans,trans-muconic acid", "OC(=O)/C=C(Cl)/C=C/C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A lone cis or trans on a chain bond with a third group relates the chain
// atoms on both sides, not the groups of higher CIP rank (worked by hand:
// trans-2-chloro-2-butene has its methyls, C1 and C4, on opposite sides;
// the acids' C1 is the carboxy carbon). Where the chain continues past a
// bond of two groups, the chain and CIP agree (trans-2-butenoic acid as
// OPSIN reads it); a bond at a chain end keeps CIP's reading.
TEST(StereoLocants, LoneCisTransWordRelatesTheChainPastAThirdGroup) {
  const NameCase cases[] = {
      {"trans-2-chloro-2-butene", "C/C(Cl)=C/C"},
      {"cis-2-chloro-2-butene", "C/C(Cl)=C\\C"},
      {"trans-2-chlorobut-2-ene", "C/C(Cl)=C/C"},
      {"cis-2-bromobut-2-ene", "C/C(Br)=C\\C"},
      {"trans-2-bromo-2-butene", "C/C(Br)=C/C"},
      {"trans-3-methylpent-2-ene", "C/C=C(C)/CC"},
      {"cis-3-methylpent-2-ene", "C/C=C(C)\\CC"},
      {"cis-3-methyl-2-pentenoic acid", "OC(=O)/C=C(C)\\CC"},
      {"trans-3-methyl-2-pentenoic acid", "OC(=O)/C=C(C)/CC"},
      {"trans-2-methyl-2-butenoic acid", "OC(=O)/C(C)=C/C"},
      {"trans-2-butenoic acid", "C(\\C=C\\C)(=O)O"},
      {"cis-2-butenoic acid", "C(\\C=C/C)(=O)O"},
      {"cis-2-butene", "C/C=C\\C"},
      {"trans-1-chloropropene", "Cl/C=C/C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Descriptors with nothing to set fail with the message, never vanish.
TEST(StereoLocants, DescriptorsWithoutTargetFailWithAMessage) {
  const char* const names[] = {
      "(2E)-cinnamic acid",             // 2 numbers a benzene ring atom
      "(2E)-2-hydroxycinnamic acid",    // likewise
      "(5R)-butan-2-ol",                // no atom 5
      "(Z)-cyclohexene",                // a six-membered ring bond
      "(E)-3-methylbut-2-enoic acid",   // no stereo bond at all
      "(E,E)-but-2-enyl but-2-enoate",  // two on the acid's one bond
      "(E)-propene",
  };
  for (const char* name : names) {
    XqChem::XqGraphMol mol;
    XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    ASSERT_FALSE(messages.lines.empty()) << name;
    EXPECT_NE(messages.lines.front().find("names no stereocentre or double bond it can set"),
              std::string::npos)
        << name;
  }
}

// Explicit locants reach the atom they name (structures as OPSIN reads
// them, nitro groups in the pentavalent form both readers share).
TEST(StereoLocants, ExplicitLocantsAreHonoured) {
  const NameCase cases[] = {
      {"N-methylmethyleneamine", "CN=C"},
      {"N-ethylmethyleneamine", "C(C)N=C"},
      // Before aniline the N- locant stays with the compound prefix.
      {"N-methylmethyleneaniline", "CC=NC1=CC=CC=C1"},
      {"6-nitroveratryl alcohol", "N(=O)(=O)C1=CC(=C(C=C1CO)OC)OC"},
      {"2,6-dinitroveratryl alcohol", "N(=O)(=O)C1=C(CO)C(=CC(=C1OC)OC)N(=O)=O"},
      {"6-bromoveratrylamine", "BrC1=CC(=C(C=C1CN)OC)OC"},
      {"5-bromovanillyl alcohol", "BrC=1C(=C(C=C(CO)C1)OC)O"},
      {"6-nitrohomoveratryl alcohol", "N(=O)(=O)C1=CC(=C(C=C1CCO)OC)OC"},
      {"4-(6-nitroveratryl)benzoic acid", "N(=O)(=O)C1=CC(=C(C=C1CC1=CC=C(C(=O)O)C=C1)OC)OC"},
      // The locant of a run-together silyl group stays the group's own.
      {"4-trimethylsilylbenzoic acid", "C[Si](C1=CC=C(C(=O)O)C=C1)(C)C"},
      // By hand: the isopropyl group, and the anilinium group at C4.
      {"prop-2-yl", "*C(C)C"},
      {"anilinium-4-yl", "*c1ccc(cc1)[NH3+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A locant the group cannot honour fails the name.
TEST(StereoLocants, UnhonouredLocantsFail) {
  const char* const names[] = {
      "4-nitroveratryloxycarbonyl",  // veratryl's 4 carries a methoxy
      "4-nitroveratryl alcohol",
      "beta-alanyl",  // the Greek letter names the acid's own carbon
      "beta-alanylglycine",
      "alpha-aspartylglycine",
      "\xce\xb1-aspartylbenzene",  // α-
      "\xce\xb2-aspartylbenzene",  // β-
      "aniliniumyl",               // the radical cation
  };
  ExpectFailures(std::begin(names), std::end(names));
}

// The pieces of one written word (no blank, so one word) that are not
// bonded: a lone atom or a piece of another composition beside the rest is a
// group left unbonded; copies of one piece and ions are not.
TEST(StrayPieces, LoneAtomsAndUnlikePiecesOfOneWordAreStrays) {
  struct Case {
    const char* smiles;
    bool stray;
  };
  const Case cases[] = {
      {"CCO.C", true},                   // a methyl left as methane
      {"c1ccccc1.Cl", true},             // a chloro left as HCl
      {"CC[Si](C)(C)C.c1ccccc1", true},  // six heavy atoms each, unlike
      {"CCO.CCO", false},                // copies
      {"CC(=O)[O-].[Na+]", false},       // ions
      {"CC(=O)O", false},
  };
  for (const Case& c : cases) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, c.smiles)) << c.smiles;
    XqMessageCapture messages;
    EXPECT_EQ(XqIUPAC::NoStrayFragments(*mol, {}, {}), !c.stray) << c.smiles;
    EXPECT_EQ(messages.lines.empty(), !c.stray) << c.smiles;
  }
}

}  // namespace
