// Functional-class names of perceived components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "perceivedstate.h"
#include "stylerecords.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/functionalclassnames.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/xqnamekeywords.h"

using namespace XqIUPAC;

namespace {

// Carries the results out of NameOf, whose molecule and state end with the call.
struct Named {
  std::string name;
  int seniorClass = 0;
  bool incomplete = false;
};

Named NameOf(const char* smiles, const char* style) {
  XqChem::XqGraphMol mol;
  EXPECT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles)) << smiles;
  auto state = PerceivedState(*mol, Style(style));
  Named out;
  out.seniorClass = state->seniorClass;
  out.name = FunctionalClassName(*state);
  // Read after naming, since a group found to have no name is reported during it.
  out.incomplete = state->incomplete;
  return out;
}

TEST(FunctionalClassName, EstersSaltsAndParents) {
  struct Case {
    const char* smiles;
    const char* style;
    const char* name;
  };
  // The urea row shows the numbering: the nitrogen with two substituents gets 1, giving locants
  // 1,1,3 rather than 1,3,3. Prefixes are then listed alphabetically: ethyl, methyl, propyl.
  const Case cases[] = {
      {"COS(=O)(=O)OC", "corvane", "dimethyl sulfate"},
      {"CCOS(=O)(=O)OC", "corvane", "ethyl methyl sulfate"},
      {"COS(=O)(=O)OC", "cas", "sulfuric acid dimethyl ester"},
      {"CCOC(=O)N(C)C", "corvane", "ethyl N,N-dimethylcarbamate"},
      {"CSC(N)=O", "corvane", "S-methyl carbamothioate"},
      {"CN(C)N", "corvane", "1,1-dimethylhydrazine"},
      {"CNNC", "corvane", "1,2-dimethylhydrazine"},
      {"CCCNC(=O)N(C)CC", "iupac", "1-ethyl-1-methyl-3-propylurea"},
      {"P(CC)(CC)CC", "iupac", "triethylphosphane"},
      {"P(CC)(CC)CC", "casindex", "phosphine, triethyl-"},
  };
  for (const Case& c : cases) {
    const Named named = NameOf(c.smiles, c.style);
    EXPECT_EQ(named.name, c.name) << c.smiles << " " << c.style << " class " << named.seniorClass;
  }
}

TEST(FunctionalClassName, AGroupWithoutANameStandsAsBLAHAndIsReported) {
  // no builder names a hydrogen of mass 4; the placeholder sorts as the letters "blah"
  const Named named = NameOf("[4H]NC(=O)N(C)C", "iupac");
  EXPECT_EQ(named.name, "3-BLAH-1,1-dimethylurea");
  EXPECT_TRUE(named.incomplete);
  EXPECT_FALSE(NameOf("CN(C)C(=O)NC", "iupac").incomplete);
}

TEST(FunctionalClassName, TheCentreStaysMarkedAndOthersAreCleared) {
  XqChem::XqGraphMol mol;
  ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, "COS(=O)(=O)OC"));
  auto state = PerceivedState(*mol, Style("corvane"));
  EXPECT_EQ(FunctionalClassName(*state), "dimethyl sulfate");
  std::vector<int> marks;
  for (const AtomNameInfo& info : state->atomInfo) marks.push_back(info.consumed);
  // Atoms count in SMILES order, C, O, S, so index 2 is the sulfur, the centre that gives sulfate
  // its name.
  EXPECT_EQ(marks, (std::vector<int>{0, 0, 1, 0, 0, 0, 0}));
  EXPECT_FALSE(state->incomplete);
}

// The atom left marked as the centre after naming.
int CentreOf(const char* smiles) {
  XqChem::XqGraphMol mol;
  EXPECT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles));
  auto state = PerceivedState(*mol, Style("iupac"));
  // The name itself is not needed; the call is made for the mark it leaves.
  FunctionalClassName(*state);
  for (std::size_t i = 0; i < state->atomInfo.size(); ++i)
    if (state->atomInfo[i].consumed) return static_cast<int>(i);
  return -1;
}

TEST(FunctionalClassName, TheCentreWithMoreSubstituentsNamesTheCompound) {
  // In PCCP(C)C the phosphorus at 3 has three substituents and the one at 0 has one, so 3 wins.
  // The next line writes the same compound the other way round and the winner moves to 1, so atom
  // order does not decide here.
  EXPECT_EQ(CentreOf("PCCP(C)C"), 3);
  EXPECT_EQ(CentreOf("CP(C)CCP"), 1);
  // equal totals and equal lists: the first in atom order stays
  EXPECT_EQ(CentreOf("CP(C)CCP(C)C"), 1);
  // equal totals, the later list strictly preferred: its first entry
  // "2-(diethylphosphanyl)ethyl" sorts before "2-(dimethylphosphanyl)ethyl"
  EXPECT_EQ(CentreOf("CCP(CC)CCP(C)C"), 7);
}

TEST(CentralAtomName, MetalIonsAndHydrides) {
  struct Case {
    const char* smiles;
    const char* name;
    const char* prefix;
  };
  // The charge is shown in parentheses for the metal ions, while a chloride ion gets the anion
  // word and neutral iron no suffix. In [FeH2+2] the two hydrogens are not part of the name but
  // end up as the prefix dihydrido.
  const Case cases[] = {
      {"[Na+]", "sodium(1+)", ""},
      {"[Fe+3]", "iron(3+)", ""},
      {"[Cl-]", "chloranide", ""},
      {"[Fe]", "iron", ""},
      {"[FeH2+2]", "iron(2+)", "dihydrido"},
  };
  for (const Case& c : cases) {
    XqChem::XqGraphMol mol;
    ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, c.smiles));
    XqChem::XqAtomBase* atom = XqChem::XqFirst(XqChem::XqAtomsOf(*mol));
    ASSERT_NE(atom, nullptr);
    SubstituentList list;
    bool lambda = false;
    // This call also fills list with the substituents of the atom, so it must come before
    // SubstituentPrefixText turns the list into text.
    EXPECT_EQ(CentralAtomName(*atom, list, Style("iupac"), lambda), c.name) << c.smiles;
    XqChem::XqGraphMol empty;
    NamingState state(*empty, Style("iupac"));
    bool bracket = false;
    EXPECT_EQ(SubstituentPrefixText(state, list, bracket, false), c.prefix) << c.smiles;
  }
}

}  // namespace
