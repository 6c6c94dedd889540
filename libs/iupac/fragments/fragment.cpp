// The fragment record and its locant map.
#include "xqiupac/fragment.h"

#include <algorithm>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

// Resolves locant codes to the atoms and bonds of one fragment. The locant map is a vector kept
// sorted by code: LowerBound finds the place of a code by binary search, and Set inserts exactly
// there, which keeps the order that later searches depend on. GetAtom tries the numbered slots
// before the map, and GetBond names a bond through one or two GetAtom lookups.
std::vector<LocantMap::Entry>::iterator LocantMap::LowerBound(LocantCode code) {
  return std::lower_bound(m_entries.begin(), m_entries.end(), code,
                          [](const Entry& e, LocantCode c) { return e.first < c; });
}

std::vector<LocantMap::Entry>::const_iterator LocantMap::LowerBound(LocantCode code) const {
  return std::lower_bound(m_entries.begin(), m_entries.end(), code,
                          [](const Entry& e, LocantCode c) { return e.first < c; });
}

XqAtomBase* LocantMap::Find(LocantCode code) const {
  auto it = LowerBound(code);
  return it != m_entries.end() && it->first == code ? it->second : nullptr;
}

bool LocantMap::Contains(LocantCode code) const {
  auto it = LowerBound(code);
  return it != m_entries.end() && it->first == code;
}

void LocantMap::Set(LocantCode code, XqAtomBase* atom) {
  // A null atom removes the key, so Set never stores null and Contains stays in step with Find.
  if (!atom) {
    Erase(code);
    return;
  }
  // Most fragments register a few keys: one block of four covers them.
  if (m_entries.capacity() == 0) m_entries.reserve(4);
  // The search follows the reserve because a reallocation would invalidate the iterator.
  auto it = LowerBound(code);
  if (it != m_entries.end() && it->first == code) {
    it->second = atom;
    return;
  }
  m_entries.insert(it, Entry(code, atom));
}

void LocantMap::Erase(LocantCode code) {
  auto it = LowerBound(code);
  if (it != m_entries.end() && it->first == code) m_entries.erase(it);
}

Fragment::Fragment(std::uint32_t n) : m_atoms(n, nullptr), m_searchCount(n) {}

XqAtomBase* Fragment::GetAtom(LocantCode code) const {
  if (IsPlainNumericLocant(code)) {
    std::uint32_t n = LocantNumber(code);
    // With 6 slots, locant 6 returns m_atoms[5], even if that is null, while 7 falls through to
    // the map.
    if (n >= 1 && n <= m_atoms.size()) return m_atoms[n - 1];
  }
  return m_locantMap.Find(code);
}

XqBondBase* Fragment::GetBond(LocantCode a, LocantCode b) const {
  XqAtomBase* p = GetAtom(a);
  if (!p) return nullptr;
  // A zero b means the bond is named by its first atom alone, and the partner is searched for
  // below.
  if (b != 0) {
    XqAtomBase* q = GetAtom(b);
    return q ? p->GetBond(q) : nullptr;
  }
  // n -> n+1 (letter cleared, primes kept).
  LocantCode next = MakeLocant(LocantFamilyOf(a), LocantNumber(a) + 1, 0, LocantPrimes(a));
  // An existing but unbonded neighbour does not end the search: where 4a sits between 4 and 5, the
  // lookup for 4 moves on to 4a.
  if (XqAtomBase* q = GetAtom(next)) {
    if (XqBondBase* bond = p->GetBond(q)) return bond;
  }
  // n -> na, 4a -> 4b.
  LocantCode lettered =
      MakeLocant(LocantFamilyOf(a), LocantNumber(a), LocantLetter(a) + 1, LocantPrimes(a));
  if (XqAtomBase* q = GetAtom(lettered)) {
    if (XqBondBase* bond = p->GetBond(q)) return bond;
  }
  // The last ring atom closes the ring to 1; a two-atom chain has no bond 2.
  if (a != NumericLocant(2)) {
    // In a six-membered ring, 6 finds neither 7 nor 6a, so bond 6 is the one back to 1.
    if (XqAtomBase* q = GetAtom(NumericLocant(1))) return p->GetBond(q);
  }
  return nullptr;
}

void Fragment::TakePrimedAtomsFrom(Fragment& source) {
  if (&source == this) return;
  m_primedAtoms = std::move(source.m_atoms);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly; the source's slots
  // must not be read after this call.
  source.m_atoms.clear();
}

void Fragment::GrowSlots(std::uint32_t n) {
  if (n > m_atoms.size()) m_atoms.resize(n, nullptr);
}

}  // namespace XqIUPAC
