// Spiro systems of monocycles only (dispiro, trispiro ...): the numbering
// starts in a terminal ring next to a spiro atom and runs round every ring,
// passing each spiro atom as often as it joins rings; the segment lengths
// between spiro atoms, lowest first, choose among the walks.
#include <cstdio>

#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/spironames.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

struct SpiroSegment {
  unsigned length = 0;       // atoms between two spiro atoms
  unsigned superscript = 0;  // the spiro atom's locant when met for the second time
};

class SpiroSearch {
 public:
  SpiroSearch(NamingState& state, XqChem::XqMolBase& system, int segments,
              std::vector<unsigned char>& mask)
      : m_state(state),
        m_system(system),
        m_segments(static_cast<unsigned>(segments)),
        m_mask(mask),
        m_number(system.GetAtomIndexLimit(), 0),
        m_current(static_cast<std::size_t>(segments)),
        m_atomCount(system.CountAtoms()) {}

  void Run(const XqAtomBase* prev, XqAtomBase* atom, unsigned d, unsigned length, unsigned segment,
           bool better) {
    const unsigned i = atom->GetIndex();
    if (m_mask[i] == 0) {
      if (m_number[i] != 0) return;
      m_number[i] = d;
      if (XqAtomBase* next = XqChem::XqOtherNbr(*atom, prev))
        Run(atom, next, d + 1, length + 1, segment, better);
      m_number[i] = 0;
      return;
    }
    if (segment >= m_segments) return;
    const unsigned s = m_number[i];
    if (!m_first && !better) {
      const SpiroSegment& best = m_best[segment];
      if (length > best.length) return;
      if (length == best.length) {
        if (s > best.superscript) return;
        if (s < best.superscript) better = true;
      } else {
        better = true;
      }
    }
    m_current[segment] = SpiroSegment{length, s};
    if (segment + 1 < m_segments) {
      unsigned next = d;
      if (s != 0) {
        if (m_mask[i] < 2) return;
        --m_mask[i];
      } else {
        m_number[i] = d;
        next = d + 1;
      }
      for (XqAtomBase& n : XqChem::XqNbrsOf(*atom)) {
        const unsigned j = n.GetIndex();
        if (m_number[j] == 0 || m_mask[j] > 1) Run(atom, &n, next, 0, segment + 1, better);
      }
      if (s != 0)
        ++m_mask[i];
      else
        m_number[i] = 0;
      return;
    }
    if (m_mask[i] == 2 && d == m_atomCount + 1 && (m_first || better)) {
      m_best = m_current;
      for (XqAtomBase& a : XqChem::XqAtomsOf(m_system)) {
        const unsigned map = a.GetMapIndex();
        if (map < m_state.atomInfo.size())
          m_state.atomInfo[map].locant = static_cast<std::int32_t>(NumericLocant(m_number[a.GetIndex()]));
      }
      m_first = false;
    }
  }

  bool Found() const { return !m_first; }
  const std::vector<SpiroSegment>& Best() const { return m_best; }

 private:
  NamingState& m_state;
  XqChem::XqMolBase& m_system;
  unsigned m_segments;
  std::vector<unsigned char>& m_mask;
  std::vector<unsigned> m_number;  // by atom index of the system; 0 while unnumbered
  std::vector<SpiroSegment> m_current;
  std::vector<SpiroSegment> m_best;
  unsigned m_atomCount;
  bool m_first = true;
};

// Walking from start away from spiro along atoms that are no spiro atoms
// comes back to spiro: the ring is terminal there.
bool StartsTerminalRing(const XqAtomBase& spiro, XqAtomBase* start,
                        const std::vector<unsigned char>& mask, unsigned limit) {
  const XqAtomBase* prev = &spiro;
  XqAtomBase* atom = start;
  for (unsigned step = 0; step <= limit && atom != nullptr; ++step) {
    if (mask[atom->GetIndex()] != 0) return atom == &spiro;
    XqAtomBase* next = XqChem::XqOtherNbr(*atom, prev);
    prev = atom;
    atom = next;
  }
  return false;
}

}  // namespace

bool PolyspiroName(NamingState& state, RingPartName& out, XqChem::XqMolBase& system, int spiroAtoms,
                   int segments, std::vector<unsigned char>& mask) {
  SpiroSearch search(state, system, segments, mask);
  const unsigned atomCount = system.CountAtoms();
  for (XqAtomBase& r : XqChem::XqAtomsOf(system)) {
    if (mask[r.GetIndex()] == 0) continue;
    for (XqAtomBase& n : XqChem::XqNbrsOf(r)) {
      if (spiroAtoms != 1 && !StartsTerminalRing(r, &n, mask, atomCount)) continue;
      search.Run(&r, &n, 1, 0, 0, false);
    }
  }
  std::string text;
  if (spiroAtoms > 1) text = SimpleMultiplier(static_cast<unsigned>(spiroAtoms), state.style);
  if (!search.Found()) {
    // No walk passes every ring: the descriptor cannot be formed.
    out.name = text + "spiro[BLAH]";
    out.ending.clear();
    state.incomplete = true;
    return false;
  }
  const bool superscripts =
      StyleFlag(state.style, StyleFlags::SystematicNames) ||
      (StyleFlag(state.style, StyleFlags::RetainedNames) && spiroAtoms >= 2) ||
      (!StyleFlag(state.style, StyleFlags::RetainedNames) && segments >= 3);
  text += "spiro[";
  bool firstSegment = true;
  for (const SpiroSegment& segment : search.Best()) {
    if (!firstSegment) text += '.';
    firstSegment = false;
    char piece[32];
    if (superscripts && segment.superscript != 0)
      std::snprintf(piece, sizeof piece, "%u^{%u}", segment.length, segment.superscript);
    else
      std::snprintf(piece, sizeof piece, "%u", segment.length);
    text += piece;
  }
  text += "]";
  return NameCountedSystem(state, out, system, text, atomCount);
}

}  // namespace XqIUPAC
