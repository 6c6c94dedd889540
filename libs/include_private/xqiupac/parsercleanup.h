// Atom tests and the repair of the clean-up that follows a parse.
#ifndef XQIUPAC_PARSERCLEANUP_H
#define XQIUPAC_PARSERCLEANUP_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// True when the atom cannot carry an aromatic bond (by its degree, element
// group, charge and valence).
bool AtomBlocksAromaticBond(const XqChem::XqAtomBase& atom);
// Carbon, two bonds, no hydrogen, no charge.
bool IsBareDivalentCarbon(const XqChem::XqAtomBase& atom);
// Some bond of the atom has its aromatic flag set.
bool HasAromaticBond(const XqChem::XqAtomBase& atom);
// A double or triple bond without the aromatic flag (a ring atom's =O, =S,
// =N2 outside the ring system).
bool HasNonAromaticDoubleBond(const XqChem::XqAtomBase& atom);
// The group of the atom (not yet bonded to its parent) is a saturated
// acyclic hydrocarbon group.
bool IsAcyclicAlkylGroup(XqChem::XqAtomBase* atom);
// The same with double and triple bonds: an alkyl, vinyl, allyl or
// propargyl group.
bool IsOpenChainHydrocarbonGroup(XqChem::XqAtomBase* atom);

// A carbon with one hydrogen at most, doubly or triply bonded to an atom
// other than carbon and bonded to one carbon at most: the end of an acid,
// amide, aldehyde or nitrile.
bool IsAcylEnd(const XqChem::XqAtomBase& atom);
// The group of the atom (not yet bonded to its parent) is a saturated
// acyclic carbon group that carries halogen atoms and nothing else
// (chloromethyl, 3-chloropropyl, trifluoromethyl).
bool IsHaloalkylGroup(XqChem::XqAtomBase* atom);
// An arylmethyl or allyl group (benzyl, naphthylmethyl): its attachment is
// a CH2 or CH3-type carbon with one single bond, to a carbon of an aromatic
// ring or of a double bond. Before an alkylamine it is a group of the
// nitrogen ("benzylmethylamine"), as an alkyl is.
bool IsArylmethylGroup(const XqChem::XqAtomBase& atom);
// An aryl group (not yet bonded to its parent): its attachment atom is a
// ring atom of an aromatic or Kekule ring (phenyl, naphthyl, tolyl).
bool IsArylGroup(XqChem::XqAtomBase* atom);
// A cycloalkyl group: its attachment a saturated carbon of a carbocycle
// (cyclohexyl).
bool IsCycloalkylGroup(XqChem::XqAtomBase* atom);
// The bond lies on a ring: its two atoms are joined by another path.
bool LiesOnRing(const XqChem::XqBondBase& bond);
// One of the atom's bonds lies on a ring.
bool AtomOnRing(const XqChem::XqAtomBase& atom);
// Some atom of mol carries a negative charge: an anion has been read.
bool AnyNegativeAtom(const XqChem::XqMolBase& mol);
// Nitrogen, two bonds, no hydrogen, no charge, no aromatic bond.
bool IsBareDivalentNitrogen(const XqChem::XqAtomBase& atom);
// Carbon of valence at most 3, no charge, no aromatic bond.
bool IsUnderValentCarbon(const XqChem::XqAtomBase& atom);
// An atom flagged aromatic outside any ring: a double bond to a carbon that
// has other bonds moves to a terminal chalcogen; the flag is cleared.
void MoveDoubleBondToChalcogen(XqChem::XqAtomBase& atom);
// A neutral ring nitrogen with four bonds in an amidine unit N=C-NH of its
// ring takes the single bond; the other nitrogen gives up its hydrogen.
void MoveRingAmidineHydrogen(XqChem::XqMolBase& mol);
// Before the aromatic bonds are settled: an aromatic NH beside a carbon
// whose other ring nitrogen is substituted (N(R)-C-NH, 9-methylguanine on
// the 7H parent) gives up its hydrogen; two such nitrogens leave no Kekule
// form.
void DropAromaticAmidineHydrogen(XqChem::XqMolBase& mol);
// A ring carbon left with three bonds when the aromatic bonds are settled,
// beside a substituted ring nitrogen and bearing a hydroxy, sulfanyl or
// amino group (3-methyl-2-aminothiazole): the group's hydrogen moves to the
// nitrogen's place and the group takes the double bond (3-methylthiazol-
// 2(3H)-imine), rather than the carbon taking a hydrogen the name never
// added. True when the carbon was so settled.
bool TakeExocyclicDoubleBond(XqChem::XqAtomBase& carbon);
// A ring carbon that the aromatic bonds left without a hydrogen or a double
// bond, beside a substituted ring nitrogen: the name put the group on a
// nitrogen that has no hydrogen in the named ring (3-methylthiazole), and
// the carbon would take a hydrogen the name never added.
bool CapsBesideSubstitutedNitrogen(const XqChem::XqAtomBase& carbon);
// Once the rings are perceived, for such a carbon: the nitrogen's other
// ring neighbour keeps an aromatic bond, so the name gave the ring as
// mancude (3-methylthiazole, 1-methyl-3H-indole); where hydro prefixes
// saturated it ("2-oxotetrahydropyrimidin-1(2H)-yl") the carbon's hydrogen
// is theirs.
bool InAromaticRingOfNitrogen(const XqChem::XqAtomBase& carbon);
// After the Kekule form failed: where a substituted ring nitrogen borders
// the aromatic bonds that found none, the nearest ring carbon they reach
// whose hydroxy, sulfanyl or amino group takes the double bond with a Kekule
// form left for the rest gives it (1-methyl-2-hydroxypyridine is
// 1-methylpyridin-2(1H)-one, 1-methylquinolin-4-ol 1-methylquinolin-4(1H)-
// one). True when the Kekule form was so found; besideSubstitutedNitrogen
// tells whether such a nitrogen borders the aromatic bonds.
bool KekulizeRingTautomer(XqChem::XqMolBase& mol, bool& besideSubstitutedNitrogen);
// The clean-up after a parse (parsed: the parser's result): aromatic bonds
// and the hydrogens next to them, ring flags, the Kekule form, aromaticity.
// Returns the name's result: false after a failed parse, and after a
// successful one whose Kekule form does not exist (with a warning).
bool SettleParsedMolecule(XqChem::XqMolBase& mol, bool parsed);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PARSERCLEANUP_H
