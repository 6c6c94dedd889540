// Ester groups placed by the locants of the acid groups they esterify
// ("butanedioic acid 1,4-diethyl ester", "benzene-1,2-dicarboxylic acid
// 1-butyl 2-benzyl ester").
#ifndef XQIUPAC_ACIDLOCANTESTERS_H
#define XQIUPAC_ACIDLOCANTESTERS_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// The hydroxy oxygen of the acid group that `locant` names on the acid
// `acid` of two or more acid groups: the atom of that locant is itself the central atom of an acid
// group (C1 of butanedioic acid), or carries exactly one acid group outside
// the parent's numbered atoms (C1 of benzene-1,2-dicarboxylic acid). Null
// where the locant names no such group.
XqChem::XqAtomBase* AcidHydroxyAtLocant(const Fragment& acid, LocantCode locant);

// The hydroxy oxygen of the acid group that a Greek letter names on an
// amino acid of two or more acid groups (its alpha carbon bears the amino
// nitrogen): the one acid group on the lettered carbon. By long usage the
// letters name the carboxyl groups of glutamic and aspartic acid: alpha the
// 1-carboxyl of both, gamma the 5- of glutamic, beta the 4- of aspartic
// acid ("glutamic acid gamma-benzyl ester"). Null where the letter names
// no carbon with exactly one acid group, or the acid is no such amino acid
// ("glycine alpha-methyl ester").
XqChem::XqAtomBase* AminoAcidHydroxyAtGreekLocant(const Fragment& acid, LocantCode locant);

// The groups of an ester word whose locants all name acid groups of `acid`
// (by number, or by Greek letter on an amino acid as above), each a
// different one: bonds each group to its acid group's hydroxy oxygen
// and returns true. False, with nothing changed, where any record has no
// such locant.
bool PlaceEsterGroupsAtAcidLocants(XqChem::XqMolBase& mol, const PendingAttachment* records,
                                   const Fragment& acid);

// Before an ester word, an acid of exactly two acid groups whose fragment
// keeps another atom as its group atom (aspartic and glutamic acid keep the
// carbonyl carbon of the alpha acid) takes the two hydroxy oxygens as group
// atoms, the one on the lower-numbered atom first, so that the ester's
// groups find them as a diacid's ("glutamic acid diethyl ester",
// "aspartic acid 4-methyl ester"). True when it did.
bool UseTwoAcidHydroxyGroups(Fragment& acid);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ACIDLOCANTESTERS_H
