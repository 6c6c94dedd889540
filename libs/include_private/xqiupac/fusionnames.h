// Fusion names of ortho-fused ring systems: the seniority of components, the
// prefix and base words of components, the peripheral bond letters and the
// two- and three-component methods (benzo-fused heterobicycles: ringpolycycles.h).
#ifndef XQIUPAC_FUSIONNAMES_H
#define XQIUPAC_FUSIONNAMES_H

#include <cstdint>
#include <string>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/ringpartname.h"
#include "xqiupac/ringpolycycles.h"

namespace XqIUPAC {

// The value of a key in the seniority tables of the ring name tables
// (search by halves); 0 when absent.
int LookupRingSize(const char* key);
int LookupFusionPriority1(const char* key);
int LookupFusionPriority2(const char* key);

// The table key of a copy of mol in its bare (every atom "*") or saturated
// skeleton form.
std::string FusionSkeletonKey(const XqChem::XqMolBase& mol, bool bare);

// Positive when component a is the more senior base component, negative
// when b is, 0 when no rule decides.
int FusionSeniority(XqChem::XqMolBase& a, XqChem::XqMolBase& b);

// The prefix form of a component ("pyrid", "benz", "anthr") and the vowel
// that joins it to what follows.
std::string FusionPrefix(const RingPartName& component, char& vowel, NamingStyle style);
// The base form of a component ("[1,10]phenanthrolin"); elide is set when the
// vowel of the prefix before it is dropped.
std::string FusionBaseName(const RingPartName& component, bool& elide, NamingStyle style);
// Fills out with a fusion name: the name, the base component's ending, and
// the multiplier and enclosure flags of a fused ring part, with the locant
// order and multiplied enclosure of the first attached component.
void FinishFusionName(RingPartName& out, const RingPartName& base, const RingPartName& first,
                      std::string name);

// The letter of the peripheral bond of base between the atoms of the named
// part with indexes atom1 and atom2, read from the locants in the state;
// reversed when the lettering runs from atom2 to atom1.
bool PeripheralBondLetter(XqChem::XqMolBase& base, NamingState& state, unsigned atom1,
                          unsigned atom2, char& letter, bool& reversed);

// Names one component: role 1 attached, 2 base.
bool NameFusionComponent(NamingState& state, RingPartName& out, XqChem::XqMolBase& component,
                         int role);
// Names attached-base fusion across the fusion atoms (indexes of the named
// part).
bool NameTwoComponentFusion(NamingState& state, RingPartName& out, XqChem::XqMolBase& attached,
                            XqChem::XqMolBase& base, unsigned fusionAtom1, unsigned fusionAtom2);
// Labels the atoms of system for a fusion bond (by atom index): the bond's
// atoms 3, the two sides 1 and 2. False unless the bond splits the system
// into exactly two sides, each holding a neighbour of both its atoms.
bool LabelFusionBond(XqChem::XqMolBase& system, const XqChem::XqBondBase& bond,
                     std::vector<std::uint32_t>& labels);
// Copies the atoms whose label has a bit of mask, rings perceived.
void CopyFusionComponent(XqChem::XqMolBase& copy, XqChem::XqMolBase& system,
                         const std::vector<std::uint32_t>& labels, std::uint32_t mask);
bool TwoComponentFusion(NamingState& state, RingPartName& out, XqChem::XqMolBase& system);
// Three monocycles: the descriptors are placeholders and the state is marked
// incomplete.
bool ThreeComponentFusion(NamingState& state, RingPartName& out, XqChem::XqMolBase& system);

}  // namespace XqIUPAC

#endif  // XQIUPAC_FUSIONNAMES_H
