// The numbering of named bicyclic bridged systems: of the numberings the
// bridge lengths allow (either main bridgehead, equal bridges in either
// order) the name uses the one with the lowest locants for heteroatoms,
// then principal groups and free valences, then multiple bonds, then
// substituent prefixes. Expected names were read back to the structure by
// OPSIN and checked by hand against the lowest-locant rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "s2ntestkit.h"
#include "xqchem/xqmolrange.h"

namespace {

struct VonBaeyerCase {
  const char* smiles;
  const char* style;
  const char* name;
};

const VonBaeyerCase kCases[] = {
    // Principal group before substituents: borneol, camphor, fenchol.
    {"C[C@@]12CC[C@@H](C1(C)C)C[C@@H]2O", "iupac",
     "(1R,2S,4R)-1,7,7-trimethylbicyclo[2.2.1]heptan-2-ol"},
    {"C[C@@]12CC[C@@H](C1(C)C)C[C@@H]2O", "systematic",
     "(1R,2S,4R)-1,7,7-trimethylbicyclo[2.2.1]heptan-2-ol"},
    {"C[C@@]12CC[C@@H](C1(C)C)C[C@@H]2O", "cas",
     "(1R,2S,4R)-1,7,7-trimethyl-2-bicyclo[2.2.1]heptanol"},
    {"C[C@@]12CC[C@@H](C1(C)C)C[C@@H]2O", "casindex",
     "2-bicyclo[2.2.1]heptanol, (1R,2S,4R)-1,7,7-trimethyl-"},
    {"CC1(C)C2CCC1(C)C(=O)C2", "iupac", "1,7,7-trimethylbicyclo[2.2.1]heptan-2-one"},
    {"CC1(C)C2CCC1(C)C(=O)C2=O", "iupac", "1,7,7-trimethylbicyclo[2.2.1]heptane-2,3-dione"},
    {"CC1(C)C2CCC(C)(C2)C1O", "iupac", "1,3,3-trimethylbicyclo[2.2.1]heptan-2-ol"},
    {"OC1CC2CCC1C2", "iupac", "bicyclo[2.2.1]heptan-2-ol"},
    {"OC1CCC2CC1C2", "iupac", "bicyclo[3.1.1]heptan-2-ol"},
    {"CC1(C)C2CC1C(C)C(O)C2", "iupac", "2,6,6-trimethylbicyclo[3.1.1]heptan-3-ol"},
    // An ester of a bicyclic alcohol: the free valence gets locant 2.
    {"CC(=O)OC1CC2CCC1(C)C2(C)C", "iupac", "1,7,7-trimethylbicyclo[2.2.1]heptan-2-yl acetate"},
    {"OC(=O)c1ccc(cc1)C1CC2CCC1(C)C2(C)C", "iupac",
     "4-(1,7,7-trimethylbicyclo[2.2.1]heptan-2-yl)benzoic acid"},
    // Principal group before the double bond, the double bond before
    // substituents.
    {"OC(=O)C1CC2CC1C=C2", "iupac", "bicyclo[2.2.1]hept-5-ene-2-carboxylic acid"},
    {"O=C1CC2CCC1C=C2", "iupac", "bicyclo[2.2.2]oct-5-en-2-one"},
    {"CC1=CCC2CC1C2(C)C", "iupac", "2,6,6-trimethylbicyclo[3.1.1]hept-2-ene"},
    {"CC1=CCC2C(C1)C2(C)C", "iupac", "3,7,7-trimethylbicyclo[4.1.0]hept-3-ene"},
    {"CC(C)C12CCC(=C)C1C2", "iupac", "4-methylidene-1-propan-2-ylbicyclo[3.1.0]hexane"},
    // Equal substituent locants: the prefix cited first gets the lower one.
    {"CC1(C)C2CCC(C2)C1=C", "iupac", "2,2-dimethyl-3-methylidenebicyclo[2.2.1]heptane"},
    // Heteroatoms first, together, then oxygen before nitrogen.
    {"CC12CCC(CC1)C(C)(C)O2", "iupac", "1,3,3-trimethyl-2-oxabicyclo[2.2.2]octane"},
    {"OC(=O)C1NC2CCC1CC2", "iupac", "2-azabicyclo[2.2.2]octane-3-carboxylic acid"},
    {"C1CC2CCC1ON2", "iupac", "2-oxa-3-azabicyclo[2.2.2]octane"},
    {"C1CN2CCC1OC2", "iupac", "3-oxa-1-azabicyclo[2.2.2]octane"},
    {"CN1C2CCC1CC(=O)C2", "iupac", "8-methyl-8-azabicyclo[3.2.1]octan-3-one"},
    {"CN1C2CCC1C(C(=O)OC)C(OC(=O)c1ccccc1)C2", "iupac",
     "methyl 3-benzoyloxy-8-methyl-8-azabicyclo[3.2.1]octane-2-carboxylate"},
    // The table-named parents of the default style follow the same rules.
    {"C[C@@]12CC[C@@H](C1(C)C)C[C@@H]2O", "corvane", "(1R,2S,4R)-1,7,7-trimethylnorbornan-2-ol"},
    {"CC12CCC(CC1)C(C)(C)O2", "corvane", "1,3,3-trimethyl-2-oxabicyclo[2.2.2]octane"},
    {"OC(=O)C1NC2CCC1CC2", "corvane", "2-azabicyclo[2.2.2]octane-3-carboxylic acid"},
};

TEST(VonBaeyerNumbering, LowestLocantsByRank) {
  for (const VonBaeyerCase& c : kCases)
    EXPECT_EQ(NameOf(c.smiles, c.style), c.name) << c.smiles << " " << c.style;
}

// Which bridgehead the naming meets first depends on the atom order; the
// numbering must not.
TEST(VonBaeyerNumbering, AtomOrderDoesNotChangeTheNumbering) {
  std::mt19937 random(4321);
  for (const VonBaeyerCase& c : kCases) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, c.smiles)) << c.smiles;
    for (int round = 0; round < 4; ++round) {
      std::vector<XqChem::XqAtomBase*> order;
      for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(*mol)) order.push_back(&a);
      std::shuffle(order.begin(), order.end(), random);
      ASSERT_TRUE(mol->OrderAtoms(order));
      EXPECT_EQ(XqIUPAC::StructureToName(*mol, Style(c.style)), c.name)
          << c.smiles << " " << c.style;
    }
  }
}

}  // namespace
