// Molecules and naming states for the structure-to-name tests.
#ifndef TESTS_IUPAC_S2N_S2NTESTKIT_H
#define TESTS_IUPAC_S2N_S2NTESTKIT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stylerecords.h"
#include "xqchem/xqaromaticity.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/partnaming.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqstructuretoname.h"

// StructureToName of a SMILES.
inline std::string NameOf(const char* smiles, const unsigned char* style) {
  XqChem::XqGraphMol mol;
  EXPECT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles)) << smiles;
  return XqIUPAC::StructureToName(*mol, style);
}
inline std::string NameOf(const char* smiles, const char* style = "corvane") {
  return NameOf(smiles, Style(style));
}

// A structure, a naming style and the name expected for it.
struct StyledNameCase {
  const char* smiles;
  const char* style;
  const char* name;
};

// A part prepared as the entry prepares it (rings and aromaticity perceived).
inline void ReadPart(XqChem::XqGraphMol& mol, const char* smiles) {
  EXPECT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles)) << smiles;
  XqChem::XqPerceiveRings(*mol);
  XqChem::XqPerceiveAromaticity(*mol, XqChem::XqAromaticModelDefault, true, 6, false);
}

// NameConnectedPart of a SMILES (bypassing the PartName table).
inline std::string ConnectedName(const char* smiles, const unsigned char* style) {
  XqChem::XqGraphMol mol;
  ReadPart(mol, smiles);
  return XqIUPAC::NameConnectedPart(*mol, style);
}

// A naming state over a molecule, set up as for naming (groups perceived,
// zones numbered); atom i is the i-th atom of the SMILES.
struct StateFixture {
  XqChem::XqGraphMol mol;
  std::vector<XqChem::XqAtomBase*> atoms;
  std::unique_ptr<XqIUPAC::NamingState> state;
  StateFixture(const char* smiles, const unsigned char* style) {
    ReadPart(mol, smiles);
    for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(*mol)) atoms.push_back(&a);
    state = std::make_unique<XqIUPAC::NamingState>(*mol, style);
    XqIUPAC::PrepareNamingState(*state);
  }
  XqChem::XqAtomBase& At(int i) { return *atoms[static_cast<std::size_t>(i)]; }
};

// The locant texts of the fixture's atoms in SMILES order ("-" for none).
inline std::vector<std::string> Locants(StateFixture& f) {
  std::vector<std::string> texts;
  for (XqChem::XqAtomBase* a : f.atoms) {
    const auto code = static_cast<XqIUPAC::LocantCode>(f.state->atomInfo[a->GetIndex()].locant);
    texts.push_back(code == 0 ? "-" : XqIUPAC::LocantText(code, false));
  }
  return texts;
}

#endif  // TESTS_IUPAC_S2N_S2NTESTKIT_H
