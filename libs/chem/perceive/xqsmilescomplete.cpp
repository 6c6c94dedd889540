// SMILES reader completion: attachment dummies, reaction roles, ring and
// aromatic-bond flags, implicit hydrogens of organic-subset atoms, and
// tetrahedral and double-bond stereo from the recorded marks.
#include <cstring>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqscratcharray.h"
#include "xqsmilesparser.h"
#include "xqsystem/xqerror.h"

namespace XqChem {
namespace {

constexpr unsigned kBracketSum = 1000;  // out of range of the hydrogen rule

// Hydrogen target of an atom written without brackets; 0 when none.
// c is the sum of half-valences, e is adjusted for aromatic carbon.
unsigned HydrogenTarget(unsigned z, bool aromatic, unsigned degree, unsigned c, unsigned& e) {
  switch (z) {
    case 5:
      return 3;
    case 6:
      if (aromatic) {
        if (c == 0) e = 1;
        else if (c == 2 || c == 3) e = 2;
        else if (c == 5) e = 3;
        else if (c == 4) e = degree == 1 ? 2 : 3;
        // One aromatic bond and two single bonds (a ring closed by an
        // explicit "-"): the aromatic bond is the carbon's double bond.
        else if (c == 7) e = 4;
      }
      return 4;
    case 7:
    case 15:
    case 33:
      if (aromatic) {
        if (c == 0 || c == 2 || c == 3) return 2;
        if (c == 4) return 3;
        return 0;
      }
      return e <= 3 ? 3 : 5;
    case 8:
      return aromatic ? 0 : 2;
    case 9:
    case 17:
    case 35:
    case 53:
      return 1;
    case 16:
    case 34:
    case 52:
      if (aromatic) return 0;
      return e <= 2 ? 2 : e <= 4 ? 4 : 6;
    default:
      return 0;
  }
}

}  // namespace

void XqSmilesParser::CompleteHydrogens() {
  XqScratchArray<unsigned> sums(m_mol->GetAtomIndexLimit(), 0);
  for (XqBondBase& b : XqBondsOf(*m_mol)) {
    int type = b.GetIntType();
    unsigned half = type == 5 ? 3u : 2u * static_cast<unsigned>(type > 0 ? type : 0);
    if (XqAtomBase* a = b.GetBeginAtom()) sums[a->GetIndex()] += half;
    if (XqAtomBase* a = b.GetEndAtom()) sums[a->GetIndex()] += half;
  }
  for (XqAtomBase* a : m_bracketAtoms) sums[a->GetIndex()] = kBracketSum;
  for (XqAtomBase& a : XqAtomsOf(*m_mol)) {
    unsigned c = sums[a.GetIndex()];
    if (c == kBracketSum) continue;
    if (unsigned h = XqSmilesReaderHydrogens(a.GetAtomicNum(), a.IsAromatic(), c,
                                             a.GetExplicitDegree()))
      a.SetImplicitHCount(h);
  }
}

unsigned XqSmilesReaderHydrogens(unsigned atomicNum, bool aromatic, unsigned halfSum,
                                 unsigned degree) {
  if (halfSum >= 12) return 0;
  unsigned e = halfSum / 2;
  unsigned t = HydrogenTarget(atomicNum, aromatic, degree, halfSum, e);
  return t == 0 || e >= t ? 0 : t - e;
}

void XqSmilesParser::CompleteBondStereo(bool successMode) {
  XqScratchArray<int> marks(m_mol->GetBondIndexLimit(), 0);
  for (const BondMark& m : m_bondMarks) marks[m.bond->GetIndex()] = m.mark;
  bool inconsistent = false;
  std::vector<XqAtomBase*> pair(2);
  for (XqBondBase& dbl : XqBondsOf(*m_mol)) {
    if (dbl.GetIntType() != 2) continue;
    XqAtomBase* a = dbl.GetBeginAtom();
    XqAtomBase* b = dbl.GetEndAtom();
    for (XqBondBase& u : XqBondsOf(*a)) {
      if (&u == &dbl || marks[u.GetIndex()] == 0) continue;
      int m1 = marks[u.GetIndex()];
      if (u.GetEndAtom() != a) m1 = -m1;
      for (XqBondBase& w : XqBondsOf(*b)) {
        if (&w == &dbl || marks[w.GetIndex()] == 0) continue;
        int m2 = marks[w.GetIndex()];
        if (w.GetBeginAtom() != b) m2 = -m2;
        unsigned value = m1 == m2 ? 4u : 3u;
        pair[0] = u.GetNbr(a);
        pair[1] = w.GetNbr(b);
        unsigned old = dbl.GetStereo(pair, 64);
        if (old != 0 && old != value) inconsistent = true;
        dbl.SetStereo(pair, 64, value);
      }
    }
  }
  if (inconsistent && successMode) {
    XqSystem::XqErrorHandler& handler = XqSystem::XqGlobalErrorHandler;
    handler.Warning("Problem parsing SMILES:");
    handler.Warning("Inconsistent cis/trans bond stereo.");
    if (std::strlen(m_start) < 2048) handler.Warning("%s", m_start);
  }
}

void XqSmilesParser::Complete(bool successMode) {
  if (m_reaction) {
    m_mol->SetReaction(true);
    for (XqAtomBase& a : XqAtomsOf(*m_mol)) {
      if (a.GetReactionRole() != 0) break;
      a.SetReactionRole(1);
    }
  }
  for (const Attachment& at : m_attachments) {
    XqAtomBase* dummy = m_mol->NewAtom(0);
    dummy->SetMapIndex(at.number);
    // The dummy belongs to the reaction component of the atom it hangs on
    // (reactants have their role by now).
    dummy->SetReactionRole(at.atom->GetReactionRole());
    XqBondBase* bond = m_mol->NewBond(at.atom, dummy, 0);
    bond->SetIntType(at.kind);
  }
  m_attachments.clear();
  XqPerceiveRings(*m_mol);
  for (XqBondBase& b : XqBondsOf(*m_mol))
    if (b.GetIntType() == 5 && b.IsInRing()) b.SetAromatic(true);
  CompleteHydrogens();
  std::vector<XqAtomBase*> nbrs;
  for (const Chirality& ch : m_chirality) {
    nbrs.clear();
    for (XqAtomBase& n : XqNbrsOf(*ch.atom)) nbrs.push_back(&n);
    if (nbrs.size() == 3 || nbrs.size() == 4) ch.atom->SetStereo(nbrs, 57, ch.value);
  }
  if (!m_bondMarks.empty()) CompleteBondStereo(successMode);
}

}  // namespace XqChem
