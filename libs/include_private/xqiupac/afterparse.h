// What the parse leaves for the steps that settle the molecule after it: one
// small record per step, filled while the words are read, and the steps
// that read only their record and the molecule. The order of the steps is
// the table of nametostructure.cpp.
#ifndef XQIUPAC_AFTERPARSE_H
#define XQIUPAC_AFTERPARSE_H

#include <array>
#include <utility>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/alcoholesters.h"
#include "xqiupac/fragment.h"
#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

// The ring of a trivially named purine (adenine, guanine, xanthine ...).
struct PurineRing {
  XqChem::XqAtomBase* atoms[9];   // ring atoms 1 to 9
  XqChem::XqAtomBase* nh[2];      // where the imidazole NH goes, by preference
  unsigned builtDoubleBonds = 0;  // bit i: atom i+1 had its =O, =S from the parent
};
struct PurineRings {
  std::vector<PurineRing> rings;
};

// N1, C5 and C6 of a trivially named uracil.
struct UracilRing {
  XqChem::XqAtomBase* n1;
  XqChem::XqAtomBase* c5;
  XqChem::XqAtomBase* c6;
};
struct UracilRings {
  std::vector<UracilRing> rings;
};

// Where the hydrogen of a mancude ring taken without indicated hydrogen
// goes when its word gives no default position.
enum class MancudePlacement : unsigned char {
  LowestServing,     // the lowest ring position that serves (Hantzsch-Widman rings)
  FiveRingNitrogen,  // only a nitrogen of a five-membered ring (fused names)
  AddedHydrogen,     // the added hydrogen of a ring ketone, where the name fixes it
  // A Hantzsch-Widman ring that pairs bare: the added hydrogen of its
  // ketone as AddedHydrogen, else the lowest position that serves.
  KetoneAddedElseLowest,
};

// A mancude ring parent taken without indicated hydrogen.
struct MancudeRing {
  std::vector<XqChem::XqAtomBase*> atoms;  // by slot, the lowest locant first
  XqChem::XqAtomBase* byDefault;           // the only candidate; null for any
  MancudePlacement placement = MancudePlacement::LowestServing;
  bool copied = true;                      // copies of the group repeat the record
};
// The mancude rings, and the inner nitrogens 21-24 of each porphyrin named
// without indicated hydrogen.
struct MancudeRings {
  using PorphyrinCore = std::array<XqChem::XqAtomBase*, 4>;
  std::vector<MancudeRing> rings;
  std::vector<PorphyrinCore> porphyrinCores;
  // A ring that needs an indicated hydrogen was named with a prefix without
  // a locant ("methylindole"): where the group and the hydrogen go is open.
  bool unlocatedPrefixLeftOpen = false;
  // A ring group named without the locant of its free valence was copied
  // ("indolyl ether", "diindolylmethane"): the copies leave open where each
  // attaches and where its ring's hydrogen goes.
  bool unlocatedGroupCopied = false;
};

// Atom index ranges [begin, end) of the trivial-name dictionary's entries:
// their atoms need no stray check.
struct WholeEntries {
  std::vector<std::pair<unsigned, unsigned>> ranges;
};

// The attachment atom and the next chain atom of each alkenyl group whose
// double bond took the locant written before the group, and whether the
// last chain parent read was one carbon.
struct LeadingEneGroups {
  std::vector<std::pair<XqChem::XqAtomBase*, XqChem::XqAtomBase*>> groups;
  bool oneCarbonParent = false;
};

// The words that decide the half esters: the first word began with "mono"
// (monoethyl phthalate); the anion of a trivially named dicarboxylic acid
// took groups named before it (methyl succinate); the atom index range
// [oxoanionBegin, oxoanionEnd) of an inorganic oxoanion word that took
// groups named before it (diethyl phosphate), and how many groups it took.
struct HalfEsterWords {
  bool monoFirstWord = false;
  bool diacidAnionWord = false;
  unsigned oxoanionBegin = 0;
  unsigned oxoanionEnd = 0;
  unsigned oxoanionGroups = 0;
};

// The halogen of a per- prefix that heads the name (0 for none), and
// whether a hyphen or a blank sets it apart from the rest (perfluoro-2-...,
// "perfluoro tert-butyl..."). blankInWord: a blank between located prefixes
// and their parent hydride ("perfluoro-2-methyl pentane") lies inside the
// first word.
struct PerHalogenPrefix {
  unsigned halogen = 0;
  bool hyphened = false;
  bool blankInWord = false;
};

// The methyl carbon of a methiodide word, or the alkyl carbon of an alkyl
// halide named after a compound (alkylHalide), and the atom index limit
// before it (the base's atoms lie below). baseEnd: the atom index limit at
// the last blank after a whole compound (0: none in this component).
struct MethiodideWord {
  XqChem::XqAtomBase* carbon = nullptr;
  unsigned begin = 0;
  unsigned baseEnd = 0;
  bool alkylHalide = false;
};

// The count of a counted hydrogen chloride, bromide or iodide word after a
// compound ("dihydrochloride").
struct HydrohalideWord {
  unsigned count = 0;
};

// An R/S for an atom, or an E/Z for its first double bond. word: the E or Z
// of a cis or trans word (see StereoRecord).
struct AtomDescriptor {
  unsigned code;
  XqChem::XqAtomBase* atom;
  bool word = false;
  // One of several R/S without locants of one scope, placed together.
  bool listed = false;
  // Set by ApplyStereoDescriptors for an R/S that it set and nothing changed
  // after: reading the label back would rank the same neighbours.
  bool held = false;
  // Where set (wordEnd > 0), the atom indices [wordBegin, wordEnd) of the
  // word the descriptor stands before: its centre is one of them.
  unsigned wordBegin = 0;
  unsigned wordEnd = 0;
};
// An E/Z for a double bond.
struct BondDescriptor {
  unsigned code;
  XqChem::XqBondBase* bond;
  bool word = false;
  // The chain atoms beyond the two ends that a cis or trans word relates
  // (C1 and C4 of "trans-2-chloro-2-butene"), whatever their CIP ranks;
  // null where the word reads as CIP's letter.
  XqChem::XqAtomBase* before = nullptr;
  XqChem::XqAtomBase* after = nullptr;
  // Where set (wordEnd > 0), the atom indices [wordBegin, wordEnd) of the
  // word whose list gave the letter to its parent's default double bond:
  // only another stereo bond of that word could be the letter's instead.
  unsigned wordBegin = 0;
  unsigned wordEnd = 0;
};
// The stereo descriptors that the parse handed to atoms and bonds; those
// without a locant that found no default place, each with an atom of the
// parent it was written for (null when none); the unlocated R/S of a
// bracketed substituent ("[(S)-phenoxy(phenyl)methyl]"), whose attachment
// atom takes the descriptor when it ends up a stereocentre; and the default
// double bonds that took an E/Z without a locant (one that cannot take it
// passes the descriptor on as an unlocated one).
struct StereoDescriptors {
  std::vector<AtomDescriptor> atoms;
  std::vector<BondDescriptor> bonds;
  std::vector<AtomDescriptor> unlocated;
  std::vector<AtomDescriptor> groups;
  std::vector<const XqChem::XqBondBase*> defaultBonds;
  // A stem set the configuration of a double bond of its own (crotonic acid).
  bool stemBondSet = false;
};

// What the ion settling needs of the words: the phospho prefix was read;
// "mono" stood before an anion word after the compound (guanethidine
// monosulfate: one base for each anion); a lambda bonding number stood in
// the name (lambda5-azane), which the valence guard then allows.
struct IonSettlingWords {
  bool phosphoPrefix = false;
  bool monoAnion = false;
  bool bondingNumberStated = false;
  bool metalSalt = false;  // a metal named with "salt" after the compound
  // A halide word stood right after the word "acid" (nicotinic acid
  // chloride): the acid halide even when the acid has a basic nitrogen.
  bool halideAfterAcidWord = false;
};

// The boron atoms of the boron chains named by a borane stem with a
// multiplier (diborane, tetraborane, diboranyl).
struct BoraneChains {
  std::vector<XqChem::XqAtomBase*> borons;
};

// The records of the steps after the parse, as the parse leaves them.
struct AfterParseNotes {
  PurineRings purines;
  UracilRings uracils;
  MancudeRings mancude;
  WholeEntries wholeEntries;
  LeadingEneGroups leadingEne;
  HalfEsterWords halfEster;
  PerHalogenPrefix perHalogen;
  AlcoholSide alcohol;
  MethiodideWord methiodide;
  HydrohalideWord hydrohalide;
  IonSettlingWords ions;
  StereoDescriptors stereo;
  BoraneChains boranes;
};

// Records the ring of a trivially named purine parent for
// SettlePurineHydrogens and puts its indicated hydrogen (null for none) on
// it; false when the fragment lacks a ring atom.
bool TakeTrivialPurine(PurineRings& purines, Fragment& fragment, TokenCode word,
                       XqChem::XqAtomBase* indicated);
// Records N1, C5 and C6 of a trivially named uracil for
// SettleUracilDoubleBonds.
void TakeTrivialUracil(UracilRings& uracils, const Fragment& fragment);
// Records the ring atoms of a mancude parent taken without indicated
// hydrogen, in locant order, for SettleMancudeRingHydrogens: with the atom of
// the word's default indicated hydrogen, or null to take a position by the
// placement rule.
void TakeMancudeRing(MancudeRings& mancude, const Fragment& fragment, XqChem::XqAtomBase* byDefault,
                     MancudePlacement placement = MancudePlacement::LowestServing);

// The imidazole NH of the trivially named purines where the ring needs it;
// false, with a message, when a prefix took a ring position that has no
// hydrogen.
bool SettlePurineHydrogens(XqChem::XqMolBase& mol, const PurineRings& purines);
// A double-bonded group on C5 of a trivially named uracil moves the ring's
// C5=C6 double bond to C6=N1 (5-diazouracil); false, with a message, where
// N1 has no hydrogen to give ("1-methyl-5-diazouracil"), which would leave
// C6 saturated, a ring the name does not mean.
bool SettleUracilDoubleBonds(XqChem::XqMolBase& mol, const UracilRings& uracils);
// False, with a message, when two single-bonded groups fill C5 or C6 of a
// trivially named uracil while the other carbon, which no hydro prefix
// saturated, still needs the C5=C6 double bond ("5,5-dimethyluracil").
bool UracilRingCarbonsKeepDoubleBond(XqChem::XqMolBase& mol, const UracilRings& uracils);
// A mancude ring named without indicated hydrogen whose double bonds cannot
// pair takes one hydrogen, when no prefix or suffix has done so: a ring word
// its default one (2-methylpyrrole is 2-methyl-1H-pyrrole), a
// Hantzsch-Widman ring the lowest ring position that lets them pair
// (1,2,3-triazole is 1H-1,2,3-triazole); a porphyrin its two inner NH. A
// ring word without indicated hydrogen of its own whose ring ketone needs
// added hydrogen ("pyridin-2-one") takes it where the name fixes it; false,
// with a message, where more than one place can take it ("naphthalen-1-one").
bool SettleMancudeRingHydrogens(XqChem::XqMolBase& mol, const MancudeRings& mancude);
// Whether each alkenyl group that took the locant written before it for
// its double bond ("2-propenyl") sits on a parent atom with no other group;
// false, with a message, when it shares one ("2-propenylcyclohexanol" read
// so would be 1-allylcyclohexanol: the locant was meant for the parent, or
// for the double bond with the group's place unnamed).
bool LeadingEneLocantsFit(const LeadingEneGroups& groups);
// Records the boron atoms of a chain built from a borane stem with a
// multiplier, for BoraneChainsWithoutHydrogen.
void TakeBoraneChain(BoraneChains& boranes, const Fragment& chain);
// The boranes of two or more boron atoms (diborane, B2H6; tetraborane,
// B4H10) hold their borons together by bridging hydrogens, which a chain of
// boron atoms does not write: a borane chain whose borons keep a hydrogen
// fails, with a message. Chains whose hydrogens the name has all replaced
// ("tetrahydroxydiborane", B2(OH)4) stand.
bool BoraneChainsWithoutHydrogen(const BoraneChains& boranes);
// The methyl of a methiodide ("pyridine methiodide") goes onto the one basic
// nitrogen before it, which becomes the cation of the iodide. False with a
// message when there is no such nitrogen, or more than one; true for any
// other name.
bool JoinMethiodide(XqChem::XqMolBase& mol, const MethiodideWord& methiodide);
// Applies the E/Z and R/S descriptors, once the unlocated ones are placed
// (NameParser::PlaceUnlocatedDescriptors).
void ApplyStereoDescriptors(XqChem::XqMolBase& mol, StereoDescriptors& stereo);
// True when every applied descriptor now labels its atom or bond; else
// false, with a message: a descriptor never vanishes without a word.
bool StereoDescriptorsHeld(XqChem::XqMolBase& mol, const StereoDescriptors& stereo);

}  // namespace XqIUPAC

#endif  // XQIUPAC_AFTERPARSE_H
