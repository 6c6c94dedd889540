// The state of naming one connected part of a molecule: the per-atom naming
// records, the functional-group cache, the zones and the senior class. Built
// by NameConnectedPart and passed by reference to every naming function.
#ifndef XQIUPAC_NAMINGSTATE_H
#define XQIUPAC_NAMINGSTATE_H

#include <array>
#include <cstdint>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingrecords.h"

namespace XqIUPAC {

// Per atom index: seven 32-bit words, in this order.
struct AtomNameInfo {
  std::int32_t savedMapIndex = 0;  // the atom's map index before naming
  std::int32_t locant = 0;         // LocantCode in the parent's numbering
  std::int32_t consumed = 0;       // used by the suffix or the chain being named
  std::int32_t groupCode = 0;      // perceived group code (signed)
  std::int32_t atomType = 0;       // the atom's role in its group
  std::int32_t pass2Code = 0;      // written and read by group perception only
  std::int32_t pass3Code = 0;      // written and read by group perception only
};

// Functional-group cache slots of one bond: word 0 for the bond seen from its
// end atom, word 1 seen from its begin atom; -1 while empty.
using BondCacheSlots = std::array<std::int32_t, 2>;

struct NamingState {
  NamingState(XqChem::XqMolBase& part, NamingStyle namingStyle)
      : mol(part),
        atomInfo(part.GetAtomIndexLimit()),
        bondInfo(part.GetBondIndexLimit(), BondCacheSlots{-1, -1}),
        atomByIndex(part.GetAtomIndexLimit(), nullptr),
        style(namingStyle),
        zoneOfAtom(part.GetAtomIndexLimit(), 0),
        atomStereoCited(part.GetAtomIndexLimit(), 0),
        bondStereoCited(part.GetBondIndexLimit(), 0),
        atomLimit(part.GetAtomIndexLimit()),
        bondLimit(part.GetBondIndexLimit()) {}

  XqChem::XqMolBase& mol;
  std::vector<AtomNameInfo> atomInfo;         // by atom index, zero-filled
  std::vector<BondCacheSlots> bondInfo;       // by bond index, every word -1
  std::vector<XqChem::XqAtomBase*> atomByIndex;  // by atom index
  std::vector<GroupPrefix> groupList;         // the functional-group cache
  NamingStyle style = nullptr;
  std::vector<unsigned> zoneOfAtom;  // ring systems 1..R, carbon zones R+1..Z, 0 none
  // By atom and bond index: set once the configuration became a descriptor
  // (or a group whose name carries it); what stays clear is not in the name.
  std::vector<unsigned char> atomStereoCited;
  std::vector<unsigned char> bondStereoCited;
  unsigned atomLimit = 0;
  unsigned bondLimit = 0;
  unsigned ringSystemCount = 0;  // R
  unsigned zoneCount = 0;        // Z
  unsigned parentZone = 0;
  unsigned carried = 1;          // carried along by the naming functions, never read
  // Trace lines through the message handler (information level): 0 none, 1
  // the engine's steps, 2 also the group cache lines.
  unsigned traceLevel = 0;
  int seniorClass = 0;           // FG class of the senior group; 0 when none
  // Set when a word could not be formed ("BLAH" stands in the name): the
  // checked entry then reports the name as incomplete.
  bool incomplete = false;
  // Per entry of groupList: a GroupNaming value (a cache hit answers with
  // the entry's own result).
  std::vector<unsigned char> groupNamed;
};

// The values of NamingState::groupNamed. An entry is in progress from the
// moment its group is first asked for until its name is formed; a question
// for it meanwhile comes from naming the group itself (a loop) and is not
// answered with a name.
enum GroupNaming : unsigned char { kGroupUnnamed = 0, kGroupNamed = 1, kGroupInProgress = 2 };

// Sets the global message handler's level to 5 (errors only) for its
// lifetime, around the canonical SMILES written as table keys.
class QuietKeyWriting {
 public:
  QuietKeyWriting();
  ~QuietKeyWriting();
  QuietKeyWriting(const QuietKeyWriting&) = delete;
  QuietKeyWriting& operator=(const QuietKeyWriting&) = delete;

 private:
  unsigned m_saved;
};

// Marks an atom consumed for the scope's lifetime, then restores its mark:
// the atom that holds a group stays out of the group's own numbering and
// substituents while the group is named.
class ConsumedScope {
 public:
  ConsumedScope(NamingState& state, const XqChem::XqAtomBase& atom)
      : m_mark(state.atomInfo[atom.GetIndex()].consumed), m_saved(m_mark) {
    m_mark = 1;
  }
  ~ConsumedScope() { m_mark = m_saved; }
  ConsumedScope(const ConsumedScope&) = delete;
  ConsumedScope& operator=(const ConsumedScope&) = delete;

 private:
  std::int32_t& m_mark;
  std::int32_t m_saved;
};

// The naming records of one atom of the part.
inline std::int32_t& ConsumedOf(NamingState& state, const XqChem::XqAtomBase& atom) {
  return state.atomInfo[atom.GetIndex()].consumed;
}
inline int RoleOf(const NamingState& state, const XqChem::XqAtomBase& atom) {
  return state.atomInfo[atom.GetIndex()].atomType;
}
inline unsigned ZoneOf(const NamingState& state, const XqChem::XqAtomBase& atom) {
  return state.zoneOfAtom[atom.GetIndex()];
}

}  // namespace XqIUPAC

#endif  // XQIUPAC_NAMINGSTATE_H
