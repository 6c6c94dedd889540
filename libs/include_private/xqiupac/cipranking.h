// Cahn-Ingold-Prelog ranking of the neighbours of a stereocentre and of the
// two ends of a double bond, and the R/S and E/Z labels built on it.
//
// The ranking grows a hierarchical digraph from each neighbour and compares
// nodes by atomic number, then mass number, sphere by sphere; ring closures
// and the extra bonds of double and triple bonds give duplicate nodes. No
// further sequence rule is applied. The branches are grown one sphere deeper
// at a time until every two of them differ within the spheres grown (which
// gives the order of the whole digraph) or nothing is left to grow; when the
// budget runs out first, the whole digraph is grown as far as the budget
// allows. The name parser sets configurations from the labels of a name; the
// structure-to-name engine reads them back.
#ifndef XQIUPAC_CIPRANKING_H
#define XQIUPAC_CIPRANKING_H

#include <cstddef>
#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Every digraph node counts this many bytes against the budget of one
// labelling call; no node is grown once the count reaches the limit.
inline constexpr std::size_t kCipNodeBytes = 12;
inline constexpr std::size_t kCipByteLimit = 300000001;

// Sets the atom's tetrahedral configuration from 'R' or 'S'; false for any
// other code, or when the neighbours cannot be ranked (the atom is left as
// it was).
bool SetCipAtomLabel(XqChem::XqMolBase& mol, XqChem::XqAtomBase& atom, char code);
// Sets the double bond's configuration from 'E' or 'Z'; false for any other
// code, or when the ends cannot be ranked.
bool SetCipBondLabel(XqChem::XqMolBase& mol, XqChem::XqBondBase& bond, char code);
// 'R' or 'S'; 'N' when the atom carries no configuration; 'X' when its
// neighbours cannot be ranked.
char GetCipAtomLabel(XqChem::XqMolBase& mol, XqChem::XqAtomBase& atom);
// 'E' or 'Z'; 'N' when the bond carries no configuration; 'X' when its ends
// cannot be ranked.
char GetCipBondLabel(XqChem::XqMolBase& mol, XqChem::XqBondBase& bond);

// True for a saturated atom with four different substituents (at most one of
// them an implicit hydrogen), i.e. one that can carry R or S.
bool IsCipStereocentre(XqChem::XqMolBase& mol, XqChem::XqAtomBase& atom);
// The part of IsCipStereocentre before the ranking: four substituents, at
// most one of them an implicit hydrogen, single bonds only, not aromatic; or
// a sulfinyl sulfur or selenium, whose lone pair is the fourth.
bool MayBeCipStereocentre(const XqChem::XqAtomBase& atom);
// False for an R/S descriptor on an atom of a substituent word, other than
// its attachment atom (null when unknown: then true), that can never be a
// stereocentre (it carries two hydrogens), and for an E/Z on one without a
// double bond.
bool MayCarryDescriptor(unsigned code, const XqChem::XqAtomBase& atom,
                        const XqChem::XqAtomBase* attachment);
// Reports that the E, Z, R or S descriptor names no stereocentre or double
// bond it can set; always false, so that the name fails.
bool FailUnsetDescriptor(unsigned code);
// False for a double bond whose configuration can never be written: an
// aromatic bond or one in a ring of seven atoms or fewer.
bool MayHoldBondConfiguration(const XqChem::XqBondBase& bond);
// True for a non-aromatic double bond outside rings whose two ends each have
// a highest-ranked neighbour, i.e. one that can carry E or Z.
bool IsCipStereoBond(XqChem::XqMolBase& mol, XqChem::XqBondBase& bond);
// A chain C=NH bond whose hydrogen is implicit: the hydrogen becomes an atom
// when the bond then has a configuration (true), else nothing changes.
bool PrepareImineStereoBond(XqChem::XqMolBase& mol, XqChem::XqBondBase& bond);
// The one chain C=NH bond of the molecule, prepared as above; null when
// there is none, several, or it has no configuration.
XqChem::XqBondBase* OnlyImineStereoBond(XqChem::XqMolBase& mol);

// The explicit neighbours of an atom of explicit degree 3 or 4 in descending
// priority (implicit hydrogens, always lowest, are left out). False when two
// neighbours tie, the degree is wrong or the byte budget ran out (the last
// with a warning). byteCount accumulates over the call.
bool RankCipNeighbours(XqChem::XqMolBase& mol, XqChem::XqAtomBase& atom,
                       std::vector<XqChem::XqAtomBase*>& out, std::size_t& byteCount);
// The highest-ranked neighbour of each end of the bond, other than the far
// end: out[0] on the begin atom, out[1] on the end atom. False when an end
// has no such neighbour, two candidates of one end tie, or the budget ran out.
bool RankCipBondEnds(XqChem::XqBondBase& bond, XqChem::XqMolBase& mol,
                     XqChem::XqAtomBase* out[2], std::size_t& byteCount);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CIPRANKING_H
