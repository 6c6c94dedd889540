// The compiled rows of the four token tables and the amino acids, generated
// from the data files beside this header by gen_tokentables.py, and the one
// routine that builds a row's fragment from them.
#ifndef XQIUPAC_FRAGMENTS_TOKENROWS_H
#define XQIUPAC_FRAGMENTS_TOKENROWS_H

#include <cstddef>
#include <cstdint>

#include "notationrows.h"
#include "xqiupac/fragmentbuilders.h"

namespace XqIUPAC {
namespace TokenRows {

// A recipe is a NotationRow (notationrows.h): a fragment, or a group joined
// to a base fragment, written atom by atom.

enum ChangeOpKind : std::uint8_t {
  kOpElement = 1,      // a: atomic number
  kOpHydrogens = 2,    // a: implicit hydrogen count
  kOpCharge = 3,       // a: formal charge
  kOpMarks = 4,        // a: the index in kAtoms of an atom record whose labels apply
  kOpAttach = 5,       // a: recipe, b: order; joined with AddBond
  kOpAttachPlain = 6,  // a: recipe, b: order; joined with NewBond
  kOpGroup = 7,        // a: substituent token, joined by a single AddBond
  kOpBondOrder = 8,    // a: the other slot, b: the new order of the bond
};

// One edit of a base fragment. target: the atom of that slot of the base
// fragment as its builder returned it; 0 for the base fragment's g1 atom.
struct ChangeOp {
  std::uint8_t op;
  std::uint8_t target;
  std::int32_t a;
  std::int32_t b;
};

// Stereo recorded after a row is built. Atom stereo (kind 57) on slot1;
// bond stereo (kind 64) on the bond slot1-slot2. Neighbours are slots; -8
// names the oxygen bonded to slot1.
struct StereoRecord {
  std::uint8_t isBond;
  std::uint8_t slot1;
  std::uint8_t slot2;
  std::uint8_t value;
  std::uint8_t nbrCount;
  std::int8_t nbrs[4];
};

enum RowKind : std::uint8_t {
  kRowNotation = 1,   // a0: recipe
  kRowAtom = 2,       // a0: atomic number
  kRowChain = 3,      // a0: chain length
  kRowBase = 4,       // a0: BaseKind, a1, a2: the builder's arguments
  kRowAminoAcid = 5,  // a0: recipe of the acyl fragment
  kRowAcid = 6,       // a0: recipe of the acyl fragment; the acid adds OH
};

enum BaseKind : std::uint8_t {
  kBaseBenzene = 1,
  kBaseChain,
  kBaseCarbocycle,
  kBaseAromaticCycle,
  kBaseParent,
  kBaseIndole,
  kBaseChromene,
  kBaseNaphthalene,
  kBaseBornane,
  kBaseMenthane,
  kBaseCymene,
  kBasePhenazine,
  kBaseFragment,
};

struct Row {
  std::uint8_t kind;
  std::int32_t a0;
  std::int32_t a1;
  std::int32_t a2;
  std::uint32_t firstOp;
  std::uint16_t opCount;
  std::uint16_t firstStereo;
  std::uint16_t stereoCount;
};

// A token code and the index of its row (or recipe, for the amino acids).
struct CodeEntry {
  std::uint16_t code;
  std::uint16_t index;
};

// Entries sorted by code.
struct CodeTable {
  const CodeEntry* entries;
  std::size_t count;
};

extern const NotationAtom kAtoms[];
extern const NotationBond kBonds[];
extern const LocantCode kKeys[];
extern const NotationRow kRecipes[];
extern const ChangeOp kChangeOps[];
extern const StereoRecord kStereo[];
extern const Row kRows[];
extern const CodeTable kTables[4];
extern const CodeTable kAminoAcidTable;

// The index stored for code, or -1 when the table does not know it.
int FindCode(const CodeTable& table, unsigned code);
// Builds row index of the token tables; null when a builder that the row
// rests on gives nothing.
FragmentPtr BuildRow(XqMolBase& mol, const Row& row);

}  // namespace TokenRows
}  // namespace XqIUPAC

#endif  // XQIUPAC_FRAGMENTS_TOKENROWS_H
