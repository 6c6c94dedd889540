// Structures whose naming once asked for a group from inside its own naming
// (a ring numbered as a substituent asked for the group that holds it, and
// that group named the ring again, until the stack ran out). Each is named
// under every built-in style, completely; the expected names were read back
// by OPSIN to the structure.
#include <gtest/gtest.h>

#include <string>

#include "s2ntestkit.h"
#include "xqiupac/ringpartname.h"

namespace {

const char* const kStyles[] = {"corvane",  "traditional", "systematic", "iupac",   "cas",
                               "casindex", "autonom",     "iupac79",    "iupac93", "acdname"};

// The loops: an aryl ketone between two rings, the benzyl-type prefixes of
// the traditional style, and the anilino prefix.
const char* const kLoopInputs[] = {
    // Ring carbonyl between two rings.
    "C(=O)c3ccc3C(=O)c3ccc3",
    "O=C(c1ccc(Cl)cc1)c1ccc(C(=O)O)cc1",
    "CC(C)OC(=O)C(C)(C)Oc1ccc(C(=O)c2ccc(Cl)cc2)cc1",            // fenofibrate
    "Fc1ccc(CC2=NNC(=O)c3ccccc23)cc1C(=O)N4CCN(CC4)C(=O)C5CC5",  // olaparib
    "COc1ccc2c(C(=O)c3ccc(Cl)cc3)c(C)n(CC(=O)O)c2c1",            // clometacin
    "CC1=CN2C(=O)C(=C(C)N=C2C=C1)CCN3CCC(CC3)C(=O)c4ccc(F)cc4",  // metrenperone
    "CN(c1nc2ccccc2s1)C1CCN(CC(O)COc2ccc(F)cc2)CC1",             // sabeluzole
    // Benzyl and benzylidene prefixes, no carbonyl.
    "c1nn(Cc2ccccc2C)c3ccccc13",
    "Oc1ccc(Cl)cc1Cc2cc(Cl)ccc2O",
    "C1cc(Cc2nc3ccccc3s2)c4ccccc14",
    // Anilino prefixes.
    "NC1=NC(NC2=CC=C(Cl)C=C2)=NC=N1",
    "c1ccc2(NC3C(N)C3)ccnc2c1",
    "NC(=O)c1ccc(Nc2nc(N)c(N=O)c(OCC3CCCCC3)n2)cc1",
    "OCC(O)COC(=O)c1ccccc1Nc2ccnc3cc(Cl)ccc23",
};

TEST(NamingLoops, EveryLoopInputIsNamedCompletelyInEveryStyle) {
  for (const char* smiles : kLoopInputs) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles)) << smiles;
    for (const char* style : kStyles) {
      std::string name;
      EXPECT_TRUE(XqIUPAC::StructureToName(*mol, Style(style), name))
          << smiles << " " << style << ": " << name;
      EXPECT_FALSE(name.empty()) << smiles << " " << style;
      EXPECT_EQ(name.find("BLAH"), std::string::npos) << smiles << " " << style << ": " << name;
    }
  }
}

struct LoopNameCase {
  const char* smiles;
  const char* style;
  const char* name;
};

TEST(NamingLoops, RingsNamedAsSubstituentsAreNumberedFromTheirAttachment) {
  const LoopNameCase cases[] = {
      {"O=C(c1ccc(Cl)cc1)c1ccc(C(=O)O)cc1", "corvane", "4-(4-chlorobenzoyl)benzoic acid"},
      {"C(=O)c3ccc3C(=O)c3ccc3", "corvane",
       "2-(cyclobutadiene-1-carbonyl)cyclobuta-1,3-diene-1-carbaldehyde"},
      {"OC(=O)C1CCC(CC1)C(=O)C1CCCCC1", "corvane",
       "4-(cyclohexanecarbonyl)cyclohexanecarboxylic acid"},
      {"OC(=O)CNC(=O)c1ccc(Cl)cc1", "corvane", "2-[(4-chlorobenzoyl)amino]acetic acid"},
      {"c1nn(Cc2ccccc2C)c3ccccc13", "traditional", "1-(2-methylbenzyl)indazole"},
      {"Oc1ccc(Cl)cc1Cc2cc(Cl)ccc2O", "traditional",
       "4-chloro-2-(5-chloro-2-hydroxy-benzyl)phenol"},
      {"C1cc(Cc2nc3ccccc3s2)c4ccccc14", "corvane", "2-[(3H-inden-1-yl)methyl]-1,3-benzothiazole"},
      {"NC1=NC(NC2=CC=C(Cl)C=C2)=NC=N1", "corvane",
       "N2-(4-chlorophenyl)-1,3,5-triazine-2,4-diamine"},
      {"OCC(O)COC(=O)c1ccccc1Nc2ccnc3cc(Cl)ccc23", "corvane",
       "2,3-dihydroxypropyl 2-[(7-chloro-4-quinolyl)amino]benzoate"},
      {"OC(=O)CN(C)c1cccc(F)c1", "corvane", "2-(3-fluoro-N-methyl-anilino)acetic acid"},
      {"CC(CN(C(=O)C)c1c(I)cc(I)c(N)c1I)C(=O)O", "corvane",
       "3-(N-acetyl-3-amino-2,4,6-triiodo-anilino)-2-methyl-propanoic acid"},
  };
  for (const LoopNameCase& c : cases)
    EXPECT_EQ(NameOf(c.smiles, c.style), c.name) << c.smiles << " " << c.style;
}

TEST(NamingLoops, TheBenzeneTestLooksAtTheRingAlone) {
  const struct {
    const char* smiles;
    bool benzene;
  } cases[] = {
      {"Cc1ccccc1", true},        {"Clc1ccc(cc1)C(C)=O", true}, {"CC1=CC=CC=C1", true},
      {"Cc1ccncc1", false},       {"CC1CCCCC1", false},         {"CC1=CC(=O)C=CC1=O", false},
      {"Cc1ccc2ccccc2c1", false}, {"CC1=CC=CC1", false},        {"C=C1C=CC(=C)C=C1", false},
  };
  for (const auto& c : cases) {
    StateFixture f(c.smiles, Style("corvane"));
    // Atom 1 of every case lies in the ring (zone) to be tested.
    const unsigned zone = f.state->zoneOfAtom[f.At(1).GetIndex()];
    EXPECT_EQ(XqIUPAC::IsBenzeneZone(*f.state, zone), c.benzene) << c.smiles;
    EXPECT_TRUE(f.state->groupList.empty()) << c.smiles;
  }
}

}  // namespace
