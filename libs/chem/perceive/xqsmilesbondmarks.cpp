// Which single bonds carry the "/" "\" marks of stereo double bonds.
//
// The reader gives stereo to every double bond with a marked bond on each
// side, so a mark may never complete such a pair around a double bond whose
// stereo is not written: the molecule would come back with stereo it never
// had. Where one side of a stereo double bond has a second bond, that bond
// carries the mark alone; where it has none, the stereo double bond is
// written without marks. The choice depends on the graph alone, not on the
// atom order, so the molecule read back settles the same way.
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmileswriterstate.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace B = XqSmilesBondStereo;

namespace {

// The bonds of one side of a double bond, seen through the writer state.
class SideBonds {
 public:
  explicit SideBonds(XqSmilesWriterState& st) : m_st(st) {}

  // e, at the end x of d, takes a written mark for d.
  bool Marks(const XqBondBase& e, const XqAtomBase& x, const XqBondBase& d) const {
    return &e != &d && m_st.TakesMark(e, x, d) && m_st.MayMark(e) &&
           m_st.Bond(&e).walkOrigin != XqSmilesWalkOrigin::FoldedHydrogen;
  }

  // The bonds at x (other than d) that are marked for some stereo double
  // bond; empty when there are none.
  void MarkedAt(const XqAtomBase& x, const XqBondBase& d, std::vector<const XqBondBase*>& out) {
    out.clear();
    for (const XqBondBase& e : XqBondsOf(x))
      if (&e != &d && (m_st.bondStereo[e.GetIndex()] & B::Marked)) out.push_back(&e);
  }

  // Whether every stereo double bond that the bonds `gone` mark keeps another
  // mark on that side without them.
  bool CanGoUnmarked(const std::vector<const XqBondBase*>& gone) const {
    for (const XqBondBase* e : gone)
      for (const XqAtomBase* x : {e->GetBeginAtom(), e->GetEndAtom()})
        for (const XqBondBase& d : XqBondsOf(*x)) {
          if (&d == e || !m_st.WritesBondStereo(d)) continue;
          if (!HasOtherMark(*x, d, gone)) return false;
        }
    return true;
  }

  // Gives up the stereo double bonds that the bonds `marked` mark.
  void DropMarkedBy(const std::vector<const XqBondBase*>& marked) {
    for (const XqBondBase* e : marked)
      for (const XqAtomBase* x : {e->GetBeginAtom(), e->GetEndAtom()})
        for (const XqBondBase& d : XqBondsOf(*x))
          if (&d != e && m_st.WritesBondStereo(d)) Drop(d);
  }

  void Drop(const XqBondBase& d) {
    unsigned char& bits = m_st.bondStereo[d.GetIndex()];
    bits = static_cast<unsigned char>((bits & ~B::Written) | B::Dropped);
  }

 private:
  bool HasOtherMark(const XqAtomBase& x, const XqBondBase& d,
                    const std::vector<const XqBondBase*>& gone) const {
    for (const XqBondBase& f : XqBondsOf(x)) {
      if (!Marks(f, x, d)) continue;
      bool isGone = false;
      for (const XqBondBase* g : gone) isGone = isGone || g == &f;
      if (!isGone) return true;
    }
    return false;
  }

  XqSmilesWriterState& m_st;
};

}  // namespace

void XqSmilesWriterState::SettleBondMarks() {
  SideBonds sides(*this);
  std::vector<const XqBondBase*> atY, atZ, unmark;
  bool dropped = false;
  for (;;) {
    // Mark every side of every written stereo double bond; a side left
    // without a bond to mark gives its double bond up, and the settling
    // starts again without it.
    bool restart = false;
    for (unsigned char& bits : bondStereo) bits &= static_cast<unsigned char>(~B::Marked);
    for (const XqBondBase& d : XqBondsOf(*molecule)) {
      if (!WritesBondStereo(d)) continue;
      for (const XqAtomBase* x : {d.GetBeginAtom(), d.GetEndAtom()}) {
        bool any = false;
        for (const XqBondBase& e : XqBondsOf(*x)) {
          if (!sides.Marks(e, *x, d)) continue;
          bondStereo[e.GetIndex()] |= B::Marked;
          any = true;
        }
        if (!any) {
          sides.Drop(d);
          restart = true;
        }
      }
    }
    // A double bond without written stereo that would get a mark on each
    // side loses the marks of one side, or of both where the stereo double
    // bonds behind them keep a mark elsewhere; where neither side can go,
    // the stereo double bonds behind both sides are given up.
    unmark.clear();
    for (const XqBondBase& d : XqBondsOf(*molecule)) {
      if (restart) break;  // settled again from the start
      if (d.GetOrder() != 2 || d.IsAromatic() || WritesBondStereo(d)) continue;
      sides.MarkedAt(*d.GetBeginAtom(), d, atY);
      if (atY.empty()) continue;
      sides.MarkedAt(*d.GetEndAtom(), d, atZ);
      if (atZ.empty() || !XqDoubleBondTakesMarks(d, RingMarks())) continue;
      bool clearY = sides.CanGoUnmarked(atY), clearZ = sides.CanGoUnmarked(atZ);
      if (clearY) unmark.insert(unmark.end(), atY.begin(), atY.end());
      if (clearZ) unmark.insert(unmark.end(), atZ.begin(), atZ.end());
      if (!clearY && !clearZ) {
        sides.DropMarkedBy(atY);
        sides.DropMarkedBy(atZ);
        restart = true;
      }
    }
    if (restart) {
      dropped = true;
      for (unsigned char& bits : bondStereo) bits &= static_cast<unsigned char>(~B::Unmarked);
      continue;
    }
    if (unmark.empty()) break;
    for (const XqBondBase* e : unmark) bondStereo[e->GetIndex()] |= B::Unmarked;
  }
  for (unsigned char& bits : bondStereo) bits &= static_cast<unsigned char>(~B::Marked);
  if (!dropped) return;
  XqSystem::XqGlobalErrorHandler.Warning(
      "bond stereochemistry may be assigned incorrectly for molecule %s", molecule->GetTitle());
  // Hydrogens kept only for stereo that is given up fold now.
  if (!(flags & XqSmilesWriteFlag::Hydrogens))
    FoldHydrogenAtoms(flags & XqSmilesWriteFlag::Isotopes, flags & XqSmilesWriteFlag::AtomStereo,
                      true);
  bondStereoPresent = false;
  for (const XqBondBase& d : XqBondsOf(*molecule))
    if (WritesBondStereo(d)) bondStereoPresent = true;
}

}  // namespace XqChem
