// The fragment record: the atoms that one word of a name produced, found
// again by their locants.
//
// A fragment never owns atoms or bonds; they belong to the molecule under
// construction. It owns its two slot arrays and its locant map.
#ifndef XQIUPAC_FRAGMENT_H
#define XQIUPAC_FRAGMENT_H

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "xqsystem/xqmempool.h"

namespace XqChem {
class XqAtomBase;
class XqBondBase;
}  // namespace XqChem

namespace XqIUPAC {

// A 32-bit locant: bits 31-24 the family, 23-8 the number, 7-4 a letter
// (1 = a, 2 = b, ...), 3-0 the number of primes. Values below 256 are role
// keys, not locants.
using LocantCode = std::uint32_t;

namespace LocantFamily {
enum : std::uint32_t {
  B = 0x01,
  C = 0x02,
  N = 0x03,
  O = 0x04,
  P = 0x05,
  S = 0x06,
  As = 0x07,
  Se = 0x08,
  Sb = 0x09,
  Te = 0x0a,
  Ortho = 0x0b,
  Meta = 0x0c,
  Para = 0x0d,
  Alpha = 0x0e,
  Beta = 0x0f,
  Gamma = 0x10,
  Delta = 0x11,
  Epsilon = 0x12,
  Numeric = 0x7f,
};
}  // namespace LocantFamily

// Role keys of the locant map.
namespace LocantRole {
enum : LocantCode {
  Chalcogen = 7,         // the chalcogen of a sulfinyl-type group
  DoubleBond = 8,        // one atom of the fragment's double bond
  SecondDoubleBond = 9,  // the next role-8 atom, written by the parser only
};
}  // namespace LocantRole

constexpr LocantCode MakeLocant(std::uint32_t family, std::uint32_t number = 0,
                                std::uint32_t letter = 0, std::uint32_t primes = 0) {
  return (family << 24) | ((number & 0xffffu) << 8) | ((letter & 0xfu) << 4) | (primes & 0xfu);
}
constexpr LocantCode NumericLocant(std::uint32_t number, std::uint32_t letter = 0,
                                   std::uint32_t primes = 0) {
  return MakeLocant(LocantFamily::Numeric, number, letter, primes);
}
constexpr std::uint32_t LocantFamilyOf(LocantCode code) { return code >> 24; }
constexpr std::uint32_t LocantNumber(LocantCode code) { return (code >> 8) & 0xffffu; }
constexpr std::uint32_t LocantLetter(LocantCode code) { return (code >> 4) & 0xfu; }
constexpr std::uint32_t LocantPrimes(LocantCode code) { return code & 0xfu; }
// A numeric locant without letter and primes.
constexpr bool IsPlainNumericLocant(LocantCode code) {
  return (code & 0xff0000ffu) == 0x7f000000u;
}
constexpr bool IsRoleKey(LocantCode code) { return code < 256; }

// An ordered map from LocantCode (ascending, unsigned) to atom. Fragments hold
// a handful of keys, so a sorted vector answers faster than a node tree and
// allocates one block.
class LocantMap {
 public:
  using Entry = std::pair<LocantCode, XqChem::XqAtomBase*>;
  using const_iterator = std::vector<Entry>::const_iterator;

  // The atom of code, or null when the key is absent.
  XqChem::XqAtomBase* Find(LocantCode code) const;
  bool Contains(LocantCode code) const;
  // Inserts or overwrites; a null atom erases the key.
  void Set(LocantCode code, XqChem::XqAtomBase* atom);
  void Erase(LocantCode code);
  void Clear() { m_entries.clear(); }

  std::size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }

 private:
  std::vector<Entry>::iterator LowerBound(LocantCode code);
  std::vector<Entry>::const_iterator LowerBound(LocantCode code) const;

  std::vector<Entry> m_entries;
};

class Fragment {
 public:
  XQ_POOLED_OBJECT(Fragment)

  // A fragment of n numbered positions, all empty; no map keys, no special atoms.
  explicit Fragment(std::uint32_t n = 0);

  Fragment(const Fragment&) = delete;
  Fragment& operator=(const Fragment&) = delete;

  // Plain numeric locants 1..SlotCount() read the slot array (null or not);
  // every other code reads the locant map.
  XqChem::XqAtomBase* GetAtom(LocantCode code) const;
  // True when the locant map holds code; the slot arrays are not consulted.
  bool HasLocant(LocantCode code) const { return m_locantMap.Contains(code); }
  // The bond between the atoms of a and b; with b = 0 the bond that the
  // single locant a names (a to a+1, else a to the next letter, else, unless
  // a is the plain locant 2, a to 1).
  XqChem::XqBondBase* GetBond(LocantCode a, LocantCode b = 0) const;
  // Sends code to atom, replacing an earlier entry; a null atom removes it.
  void SetLocant(LocantCode code, XqChem::XqAtomBase* atom) { m_locantMap.Set(code, atom); }

  // Number of slots; the upper bound of numeric lookups.
  std::uint32_t SlotCount() const { return static_cast<std::uint32_t>(m_atoms.size()); }
  std::uint32_t PrimedCount() const { return static_cast<std::uint32_t>(m_primedAtoms.size()); }
  // The atom of slot n (locant n), null when n is outside 1..SlotCount().
  XqChem::XqAtomBase* Slot(std::uint32_t n) const {
    return n >= 1 && n <= m_atoms.size() ? m_atoms[n - 1] : nullptr;
  }
  XqChem::XqAtomBase* PrimedSlot(std::uint32_t n) const {
    return n >= 1 && n <= m_primedAtoms.size() ? m_primedAtoms[n - 1] : nullptr;
  }
  // Stores atom in slot n; false (and nothing stored) when n is out of range.
  bool SetSlot(std::uint32_t n, XqChem::XqAtomBase* atom) {
    if (n < 1 || n > m_atoms.size()) return false;
    m_atoms[n - 1] = atom;
    return true;
  }
  // Takes over source's slot array as this fragment's primed array. The
  // source is left without slots and answers numeric locants from its map.
  void TakePrimedAtomsFrom(Fragment& source);
  // Grows the slot array to n slots (new slots empty); never shrinks it.
  void GrowSlots(std::uint32_t n);

  // Slot n-1 holds the atom of locant n; a slot may be null.
  std::vector<XqChem::XqAtomBase*> m_atoms;
  // Slot n-1 holds the atom of locant n' (one prime).
  std::vector<XqChem::XqAtomBase*> m_primedAtoms;
  // Leading slots that role searches scan; SlotCount() when built.
  std::uint32_t m_searchCount = 0;
  XqChem::XqAtomBase* m_nAtom = nullptr;       // the atom of the bare locant N
  XqChem::XqAtomBase* m_nPrimeAtom = nullptr;  // the atom of N'
  // Characteristic-group atoms, where the functional modification happens.
  XqChem::XqAtomBase* m_groupAtom1 = nullptr;
  XqChem::XqAtomBase* m_groupAtom2 = nullptr;
  // Tried first when a substituent names no locant.
  XqChem::XqAtomBase* m_preferredAtom = nullptr;
  // Every locant the slot arrays do not answer, and the role keys.
  LocantMap m_locantMap;
};

// Builders hand out fragments that their caller owns.
using FragmentPtr = std::unique_ptr<Fragment>;

}  // namespace XqIUPAC

#endif  // XQIUPAC_FRAGMENT_H
