// The generated rows of the parent ring dispatch and of the derived benzene
// parents: for each code a skeleton call and a list of changes, which one
// interpreter applies.
#ifndef XQIUPAC_PARENTDISPATCHTABLES_H
#define XQIUPAC_PARENTDISPATCHTABLES_H

#include <cstdint>

#include "xqiupac/parentrings.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

// One change of a row. Ops that act on "the atom" act on the atom chosen by
// the last Select or made by the last Add op.
enum class ParentOp : std::uint8_t {
  Select,           // the atom at position pos
  Element,          // atomic number value
  HCount,           // hydrogen count value
  HIfNamed,         // 1 when the indicated hydrogen is value, else 0
  HOnePlusIfNamed,  // 2 when the indicated hydrogen is value, else 1
  HOneIfNamed,      // 1 when the indicated hydrogen is value, else unchanged
  Charge,           // formal charge value (+1)
  Key,              // locant-map key value
  SetNAtom,         // the atom of the locant N
  SetNPrime,        // the atom of the locant N'
  ClearNAtom,       // no atom for the locant N
  AddAtom,          // new atom of element a joined to atom pos by AddBond of
                    // order b; value its hydrogen count after the bond
  AddPlainAtom,     // the same joined by a plain bond (no hydrogen change)
  SetType,          // integer type value
  TakeSlot,         // position pos names the atom from now on
  AddFormyl,        // CH=O carbon on atom pos; the carbon becomes the atom
  AddNitrilium,     // C#[NH+] on atom pos; the nitrogen is the N atom
  AddCyano,         // the cyano substituent on atom pos
  AddPhenyl,        // a Kekule benzene ring on atom pos
  SetPreferred,     // the atom that unlocated groups go to first
};

// Positions written p in the tables: the position argument.
inline constexpr std::uint8_t kPositionArgument = 0xff;

struct ParentChange {
  ParentOp op;
  std::uint8_t pos;
  std::uint8_t a;
  std::uint8_t b;
  std::uint32_t value;
};

struct ParentRow {
  std::uint16_t call;         // which skeleton call
  std::uint16_t firstChange;  // index into the change list
  std::uint16_t changeCount;
};

struct ParentTable {
  const ParentChange* changes;
  const ParentRow* rows;
  const std::uint16_t* rowOfCode;  // 0xffff: no row
  // Runs the skeleton call of a row.
  FragmentPtr (*call)(XqMolBase& mol, unsigned call, std::uint32_t code, std::uint32_t h,
                      std::uint32_t p);
};

// One row index per code of the vocabulary.
inline constexpr std::uint32_t kParentCodeLimit = kLastVocabularyCode + 1;
inline constexpr std::uint16_t kNoParentRow = 0xffff;

extern const ParentTable kParentTable;   // BuildParentRing
extern const ParentTable kDerivedTable;  // BuildDerivedBenzeneParent

// The ring assemblies of two benzene rings.
FragmentPtr BuildBiphenylAssembly(XqMolBase& mol);
FragmentPtr BuildBenzidineAssembly(XqMolBase& mol);
FragmentPtr BuildBenzophenoneAssembly(XqMolBase& mol);
FragmentPtr BuildStilbeneAssembly(XqMolBase& mol);
FragmentPtr BuildTolanAssembly(XqMolBase& mol);
// The terphenyls: the second terminal ring at position p of the central ring.
FragmentPtr BuildTerphenylAssembly(XqMolBase& mol, std::uint32_t p);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PARENTDISPATCHTABLES_H
