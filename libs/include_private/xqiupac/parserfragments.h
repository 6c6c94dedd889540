// What the grammar rules do with fragments: find the atom a locant or an
// implicit position names, join fragments, carry locants over from one
// fragment to another, and build the small groups that hang on one atom.
#ifndef XQIUPAC_PARSERFRAGMENTS_H
#define XQIUPAC_PARSERFRAGMENTS_H

#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/xqnamelexer.h"
#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

class NameParser;

// Roles: values a caller passes instead of a locant to have an atom chosen.
namespace Role {
enum : LocantCode {
  FirstWithHydrogens = 0,  // the preferred atom, else the first with hydrogens
  LastWithHydrogens = 1,   // the last atom with hydrogens
  MostHydrogens = 2,       // the atom with the most hydrogens
  EveryPosition = 3,       // every free position (attachment lists only)
  ShortOfOneBond = 4,      // the first atom that lacks one bond
  DehydroCarbon = 5,       // the first CH carbon of explicit valence 2
  Anion = 6,               // the first atom of charge -1
  Configuration = 7,       // where R/S applies by default
  DoubleBond = 8,          // where E/Z applies by default
  SecondDoubleBond = 9,    // the earlier double bond's atom
};
}  // namespace Role

// The roles a prefix written without a locant waits with.
inline constexpr bool IsUnlocatedRole(LocantCode locant) {
  return locant == Role::FirstWithHydrogens || locant == Role::LastWithHydrogens ||
         locant == Role::MostHydrogens;
}

// The attachment roles of the nitrogen family: N, N', N'', N'''.
inline constexpr LocantCode kFirstAttachment = 0x03000000;
inline constexpr LocantCode kSecondAttachment = 0x03000001;
inline constexpr LocantCode kThirdAttachment = 0x03000002;
inline constexpr LocantCode kFourthAttachment = 0x03000003;

// The bare element locants of the chalcogens, where a group keeps its
// characteristic atom.
inline constexpr LocantCode kOxygenKey = MakeLocant(LocantFamily::O);
inline constexpr LocantCode kSulfurKey = MakeLocant(LocantFamily::S);
inline constexpr LocantCode kSeleniumKey = MakeLocant(LocantFamily::Se);
inline constexpr LocantCode kTelluriumKey = MakeLocant(LocantFamily::Te);

// The element locant of a chalcogen by atomic number (16, 34, 52; else O).
constexpr LocantCode ChalcogenKey(unsigned element) {
  return element == 16 ? kSulfurKey
         : element == 34 ? kSeleniumKey
         : element == 52 ? kTelluriumKey
                         : kOxygenKey;
}

// The attachment order a substituent ending gives: 2 after "idene", 3 after
// "idyne" (either is consumed), else 1.
unsigned ReadAttachmentOrder(NameLexer& lexer);

// --- Atom lookup -----------------------------------------------------------

// The atom a locant or a role names in the fragment, null when none. count
// is the number of hydrogens the caller will replace; the excluded atom
// qualifies only with count + reserved hydrogens (roles 5 and 6 skip it). A
// code the fragment's map lacks is traced ("Unable to find locant") at trace
// level 1 or more.
XqChem::XqAtomBase* FindAtomByLocant(LocantCode code, Fragment* fragment, unsigned count,
                                     const XqChem::XqAtomBase* excluded, unsigned reserved,
                                     unsigned traceLevel = 0);
// Elements outside groups 13 to 17: a central atom takes every substituent.
bool IsNonPBlockElement(unsigned atomicNum);
bool IsNonPBlockAtom(const XqChem::XqAtomBase* atom);
// Carbon of valence 3, neutral nitrogen of valence 2 or N+ of valence 3.
bool IsShortOfOneBond(const XqChem::XqAtomBase* atom);
// 1 + the atom's index among the scanned slots; 0 when absent.
unsigned FragmentPositionOf(const Fragment& fragment, const XqChem::XqAtomBase* atom);
// Alpha to epsilon for the atoms of locants 2 to 6.
void AssignGreekLocants(Fragment& fragment, bool skipLast);
// The bond that a fusion letter names ("A" the bond 1-2, and on around).
bool FindPeripheralBond(const Fragment& fragment, char letter, XqChem::XqAtomBase*& first,
                        XqChem::XqAtomBase*& second);
// Fuses the ring of a-b onto the bond a2-b2; a and b are deleted.
void FuseAtBond(XqChem::XqMolBase& mol, XqChem::XqAtomBase* a, XqChem::XqAtomBase* b,
                XqChem::XqAtomBase* a2, XqChem::XqAtomBase* b2);
// Raises a single bond to the order, taking the hydrogens from both ends.
void RaiseBondOrder(XqChem::XqBondBase& bond, unsigned order);

// The fragment's first atom (slot 1), null when it has none.
inline XqChem::XqAtomBase* FirstAtom(const Fragment& fragment) { return fragment.Slot(1); }

// Whether the fragment's preferred atom is its N nitrogen and it has a
// second nitrogen N' (ethylenediamine, guanidine): unlocated groups on
// nitrogen then share out between the two.
bool HasNitrogenPair(const Fragment& fragment);
// Whether the fragment's N and N' are the two nitrogens of a urea or of a
// thio-, seleno- or tellurourea: the two copies of one unlocated group take
// one each ("dimethylurea", "diphenylthiourea").
bool HasUreaNitrogens(const Fragment& fragment);
// True when some slot holds an atom.
bool HasAnyAtom(const Fragment& fragment);
// A fragment of one slot holding the atom.
FragmentPtr OneAtomFragment(XqChem::XqAtomBase* atom);

// --- Merging and small groups ------------------------------------------------

// Copies the role and heteroatom keys of source into target; locant is where
// source hangs on target (0 for none), slot the rank among like groups.
void MergeLocantMaps(LocantCode locant, Fragment& source, Fragment& target, unsigned slot);
// The chalcogen atom of an -ol, -thiol, -selenol or -tellurol suffix group,
// named in the parent as a merged group names it: under its element key
// (slot 0), with one prime (slot 1), and as p-O at its numeric position p
// (2-O-methylpropane-1,2,3-triol). Other words register nothing.
void RegisterHydroxySuffixAtom(TokenCode token, LocantCode locant, XqChem::XqAtomBase* atom,
                               Fragment& target, unsigned slot);
// The last locant of the carbon chain of a trivially named chain acid, the
// carbon that joins a ring in a conjunctive name (4 for crotonic acid: 2-
// furancrotonic acid is 4-(furan-2-yl)but-2-enoic acid); 0 for a ring stem,
// acetic acid, or a chain that ends in another element.
unsigned TrivialAcidChainEnd(TokenCode stem);
// Whether a trivially named acid holds a ring (benzoic, cinnamic, mandelic
// acid): such a stem has no chain end for a ring named before it.
bool TrivialAcidHoldsRing(TokenCode stem);
// The first of OXIME, HYDRAZONE, THIOXIME, SELENOXIME, TELLUROXIME found in
// the rest of the component, else 0; the cursor does not move.
TokenCode FindClassWordAhead(NameLexer& lexer);
// Turns the carbonyl of the fragment's first group atom into an oxime,
// hydrazone and the like; false (nothing changed) when the word does not fit.
bool ConvertCarbonylForClassWord(TokenCode token, XqChem::XqMolBase& mol, Fragment& fragment);
// One class word for several carbonyl oxygens of one compound ("butane-2,3-
// dione oxime"): when the oxygens are alike by the molecule's symmetry, every
// choice gives the same molecule and the first is converted as above; false
// (nothing changed) when the choices give different molecules.
bool ConvertOneOfLikeCarbonyls(TokenCode token, XqChem::XqMolBase& mol,
                               const std::vector<XqChem::XqAtomBase*>& oxygens);
XqChem::XqAtomBase* AddHydroxyLikeGroup(TokenCode token, XqChem::XqMolBase& mol,
                                        Fragment& fragment, unsigned number,
                                        XqChem::XqAtomBase* atom);
XqChem::XqAtomBase* AddDoublyBondedGroup(TokenCode token, XqChem::XqMolBase& mol,
                                         Fragment& fragment, XqChem::XqAtomBase* atom,
                                         unsigned number, unsigned slot);
// A one-carbon fragment with the group of an aldehyde-type word; null for
// any other token.
FragmentPtr BuildAldehydeGroupFragment(XqChem::XqMolBase& mol, TokenCode token);

// --- Substituent copies ---------------------------------------------------------

// Duplicates the connected group of the atom and returns the copy of the
// atom; the parser's stereo descriptors follow the copied atoms and bonds,
// and so do the records of rings whose hydrogen is settled after the parse.
XqChem::XqAtomBase* CopyFragmentIntoMolecule(NameParser& parser, XqChem::XqAtomBase* atom);
// 0 and 1 give 1, 2 gives 2, 3 gives 3, anything else 0.
unsigned BondKindToOrder(unsigned kind);
// The charged chalcogens of one bond each that the anion word's fragment
// holds (2 for carbonate, 3 for phosphate, 1 for nitrate, 0 for chloride):
// the places of its ester groups.
unsigned OxoanionEsterSites(TokenCode token);

// --- Readers -------------------------------------------------------------------

// A lambda mark and its number at the text cursor (advanced past it); 0
// when none.
unsigned ParseLambdaValence(const char*& text);
// The usual bonding number of a main-group element of groups 13 to 17 and
// of mercury (3 for nitrogen, 2 for sulfur); 0 for any other element.
unsigned StandardBondingNumber(unsigned z);
// The carbon of a one-carbon chalcogen acid; null for a combination that
// names none.
XqChem::XqAtomBase* BuildChalcogenAcidCarbon(XqChem::XqMolBase& mol, TokenCode suffix,
                                             TokenCode acidWord);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PARSERFRAGMENTS_H
