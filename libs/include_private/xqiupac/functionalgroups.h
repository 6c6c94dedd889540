// Characteristic groups of the structure-to-name engine: the per-atom group
// codes found by the functional-group perception, the classes they map to
// (a smaller non-zero class is more senior), which neighbours of a centre
// belong to its group, and which classes are named by functional-class
// nomenclature.
#ifndef XQIUPAC_FUNCTIONALGROUPS_H
#define XQIUPAC_FUNCTIONALGROUPS_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstate.h"
#include "xqsystem/xqpredicate.h"

namespace XqIUPAC {

// Per-atom result of the perception, 0..1048: 0 none, 1..320 atom types,
// 321/322 charged/neutral atoms of other elements, 323 an attachment point,
// 324..1048 group codes of centre atoms.
using FunctionalGroupCode = int;
inline constexpr FunctionalGroupCode MaxFunctionalGroupCode = 1048;

// Class of a characteristic group, 0..585; 0 means none.
using FunctionalClass = int;
inline constexpr FunctionalClass MaxFunctionalClass = 585;

// Fills atomType, pass2Code, pass3Code and groupCode of every atom of the
// state's molecule. Expects the records zero-filled, savedMapIndex set and
// every atom's map index equal to its atom index; reads the molecule only.
void PerceiveFunctionalGroups(NamingState& state);

// Pass-1 atom type of one atom from its own properties (0 for ring atoms);
// savedMapIndex decides between an attachment point (0) and a mapped dummy.
FunctionalGroupCode FunctionalAtomType(const XqChem::XqAtomBase& atom, int savedMapIndex);

// True when one of the atom's bonds is double and leads to a carbon.
bool HasDoubleBondToCarbon(const XqChem::XqAtomBase& atom);

// Class of a group code under a naming style; 0 for unknown codes.
FunctionalClass FunctionalClassOf(FunctionalGroupCode code, NamingStyle style);

// English label of a class; "unknown" above 585.
const char* FunctionalClassLabel(unsigned functionalClass);

// Whether a neighbour of the given atom type belongs to the characteristic
// group of the class (and is named with the group, not as a substituent).
bool IsFunctionalGroupMember(FunctionalClass functionalClass, int atomType);

// Whether a component whose senior class is the given one is named by
// functional-class nomenclature rather than substitutively.
bool UsesFunctionalClassName(FunctionalClass functionalClass, NamingStyle style);

// Selects the atoms whose byte at their atom index is non-zero. The mask is
// not owned: it must outlive the predicate and every copy of it.
class SubsetMapPred : public XqSystem::XqUnaryPredicate<XqChem::XqAtomBase> {
 public:
  explicit SubsetMapPred(const unsigned char* mask) : m_mask(mask) {}
  bool operator()(const XqChem::XqAtomBase& atom) const override {
    return m_mask[atom.GetIndex()] != 0;
  }
  SubsetMapPred* CreateCopy() const override { return new SubsetMapPred(m_mask); }

 private:
  const unsigned char* m_mask;
};

}  // namespace XqIUPAC

#endif  // XQIUPAC_FUNCTIONALGROUPS_H
