// Wedge and hash bond marks from a 2D layout: which single bond of a stereo
// atom is drawn as wedge or hash, and the check and repair of drawn marks.
#include <cmath>
#include <numbers>
#include <vector>

#include "xqchem/xqatompred.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

// A full turn from a pi a little above std::numbers::pi (two units in the
// last place): the order of a stereo atom's neighbours, and with it which
// bond carries the wedge written to a molfile and how a read wedge is
// understood, rests on it when two angles nearly tie. Keep the value.
constexpr double kFullTurn = 2 * 3.141592653589794;
// Stops the build if the constant is swapped for the library's pi, which would alter near ties
// without any other sign.
static_assert(kFullTurn > 2 * std::numbers::pi);

// Counter-clockwise angle in the xy-plane around a from the direction of
// first to the direction of other, in [0, 2 pi).
double CounterClockwiseAngle(const XqMolBase& mol, const XqAtomBase& a, const XqAtomBase& first,
                             const XqAtomBase& other) {
  float pa[3] = {0, 0, 0}, pf[3] = {0, 0, 0}, po[3] = {0, 0, 0};
  mol.GetCoords(&a, pa);
  mol.GetCoords(&first, pf);
  mol.GetCoords(&other, po);
  double u[2] = {static_cast<double>(pf[0]) - pa[0], static_cast<double>(pf[1]) - pa[1]};
  double v[2] = {static_cast<double>(po[0]) - pa[0], static_cast<double>(po[1]) - pa[1]};
  const double lu = std::sqrt(u[0] * u[0] + u[1] * u[1]);
  const double lv = std::sqrt(v[0] * v[0] + v[1] * v[1]);
  // An atom drawn on top of the centre has no direction; 0 avoids a division by zero.
  if (lu == 0 || lv == 0) return 0;
  double d = (u[0] * v[0] + u[1] * v[1]) / (lu * lv);
  // Rounding can push the cosine just past 1 or -1, where acos would give NaN and spoil the
  // sorting.
  d = d < -1 ? -1 : d > 1 ? 1 : d;
  double angle = std::acos(d);
  // acos cannot tell left from right, so the sign of the cross product decides. With first at (1,
  // 0) and other at (0, -1) the cosine is 0 and the cross product -1, so a quarter turn becomes
  // three quarters.
  if (u[0] * v[1] - u[1] * v[0] < 0) angle = kFullTurn - angle;
  return angle;
}

unsigned CountRingBonds(const XqAtomBase& atom) {
  unsigned n = 0;
  for (XqBondBase& b : XqBondsOf(atom))
    if (b.IsInRing()) ++n;
  return n;
}

unsigned OtherMark(unsigned mark) {
  return mark == XqBondMark::Hash ? XqBondMark::Wedge : XqBondMark::Hash;
}

// A mark belongs to the atom at which the bond begins, so the bond is turned round when from is at
// its end. CodeOf and the checks below read marks by that rule.
void MarkFrom(XqBondBase& bond, const XqAtomBase& from, unsigned mark) {
  XqSetBondMark(bond, mark);
  if (bond.GetBeginAtom() != &from) bond.ReverseEnds();
}

bool IsDrawnMark(unsigned mark) { return mark == XqBondMark::Hash || mark == XqBondMark::Wedge; }

// One digit for the pattern number in XqFixMDLWedges: the mark if it is drawn from a, and 0 when
// there is none or it is drawn from the neighbour.
unsigned CodeOf(const XqAtomBase& a, const XqAtomBase& n) {
  const XqBondBase* b = a.GetBond(&n);
  if (!b || b->GetBeginAtom() != &a) return 0;
  const unsigned m = XqGetBondMark(*b);
  return IsDrawnMark(m) ? m : 0;
}

}  // namespace

// Puts the neighbours in clockwise order. Angles are measured from the first neighbour, so bonds
// found at 0, 90, 180 and 270 degrees come out as 270, 180, 90, 0. With three neighbours nbrs[3]
// stays null, which callers use to tell the cases apart. Any other degree gives false and leaves
// nbrs untouched.
bool XqOrderStereoNeighbours(const XqMolBase& mol, XqAtomBase* nbrs[4], const XqAtomBase& atom) {
  const unsigned degree = atom.GetExplicitDegree();
  if (degree != 3 && degree != 4) return false;
  nbrs[0] = nbrs[1] = nbrs[2] = nbrs[3] = nullptr;
  unsigned n = 0;
  for (XqAtomBase& nbr : XqNbrsOf(atom)) nbrs[n++] = &nbr;
  double angle[4] = {0, 0, 0, 0};
  for (unsigned i = 1; i < n; ++i) angle[i] = CounterClockwiseAngle(mol, atom, *nbrs[0], *nbrs[i]);
  // Decreasing angle by exchanges, stable for equal angles.
  for (unsigned i = 1; i < n; ++i)
    for (unsigned j = n - 1; j > i; --j)
      if (angle[j] > angle[j - 1]) {
        std::swap(angle[j], angle[j - 1]);
        std::swap(nbrs[j], nbrs[j - 1]);
      }
  return true;
}

// A higher value makes a better bond for the mark, and 0 rules out a bond that is not single. A
// neighbour without stereo beats one with it, then a chain bond beats a ring bond; the small
// additions settle the rest. A chain bond to an explicit hydrogen gets 224 + 16 + 13 = 253, to a
// methyl carbon 249.
unsigned XqWedgePriority(const XqAtomBase& nbr, const XqBondBase& bond) {
  if (bond.GetOrder() != 1) return 0;
  // A bond can carry the mark of one end only, so bonds between two stereo atoms are rated lower:
  // at most 160 + 16 + 13 = 189, below the 192 at which the others start.
  const bool stereo = nbr.HasStereoSpecified(XqMolTag::AnyStereo);
  unsigned p;
  if (bond.IsInRing()) {
    p = stereo ? 128 : 192;
    if (CountRingBonds(nbr) < 3) p += 16;
  } else {
    p = stereo ? 160 : 224;
    if (!nbr.IsInRing()) p += 16;
  }
  const bool terminal = nbr.GetExplicitDegree() == 1;
  const unsigned z = nbr.GetAtomicNum();
  if (terminal)
    p += z == 1 ? 13 : z == 6 ? 9 : 11;
  else if (z == 6)
    p += 5;
  else if (!(z == 7 && XqHasDoubleBondToOxygen(nbr)))
    p += 1;
  return p;
}

// Clears the old marks, then draws new ones from the stereo stored on the atoms. Gives true if at
// least one mark was set. Rings have to be perceived first, because XqWedgePriority asks about
// them.
bool XqAssignWedgeHashBonds(XqMolBase& mol) {
  XqPerceiveRings(mol);
  for (XqBondBase& b : XqBondsOf(mol)) XqSetBondMark(b, XqBondMark::None);
  bool marked = false;
  std::vector<XqAtomBase*> list;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (!a.HasStereoSpecified(XqMolTag::AnyStereo)) continue;
    XqAtomBase* nbrs[4];
    if (!XqOrderStereoNeighbours(mol, nbrs, a)) continue;
    const unsigned n = nbrs[3] ? 4 : 3;
    XqBondBase* bonds[4] = {};
    unsigned prio[4] = {};
    unsigned highest = 0, ties = 0;
    for (unsigned i = 0; i < n; ++i) {
      bonds[i] = a.GetBond(nbrs[i]);
      if (!bonds[i]) XqSystem::XqGlobalErrorHandler.Fatal("bond not found");
      prio[i] = XqWedgePriority(*nbrs[i], *bonds[i]);
      if (i == 0 || prio[i] > highest) {
        highest = prio[i];
        ties = 1;
      } else if (prio[i] == highest) {
        ++ties;
      }
    }
    bool selected[4] = {};
    if (n == 3) {
      for (unsigned i = 0; i < 3; ++i)
        if (prio[i] == highest) {
          selected[i] = true;
          break;
        }
    } else {
      for (unsigned i = 0; i < 4; ++i)
        selected[i] = ties > 2 ? prio[i] != 0 : (prio[i] == highest && prio[i] != 0);
    }
    // The stereo value depends on the order of the neighbours, so it is asked for in the clockwise
    // order that the positions below refer to.
    list.assign(nbrs, nbrs + n);
    const unsigned value = a.GetStereo(list, XqMolTag::AtomStereo);
    if (value == 0) continue;
    for (unsigned i = 0; i < n; ++i) {
      if (!selected[i]) continue;
      unsigned mark;
      if (n == 3) {
        mark = value == XqStereo::AtomArrangementB ? XqBondMark::Hash : XqBondMark::Wedge;
      } else {
        // Marks alternate around four bonds: opposite positions get the same kind and adjacent
        // ones different kinds, so several marks on one atom agree with each other.
        const bool odd = i % 2 == 0;  // clockwise positions 1 and 3
        if (value == XqStereo::AtomArrangementB)
          mark = odd ? XqBondMark::Hash : XqBondMark::Wedge;
        else
          mark = odd ? XqBondMark::Wedge : XqBondMark::Hash;
      }
      MarkFrom(*bonds[i], a, mark);
      marked = true;
    }
  }
  return marked;
}

// Tells whether some drawn mark begins at a terminal atom, or the marks of a four-connected atom
// give an outcome of 3 or more. Other degrees are not judged, and a layout that is not 2D gives
// false.
bool XqHasBadMDLWedges(XqMolBase& mol) {
  if (mol.GetDimension() != 2) return false;
  std::vector<unsigned char> seen(mol.GetAtomIndexLimit(), 0);
  for (XqBondBase& b : XqBondsOf(mol)) {
    if (!IsDrawnMark(XqGetBondMark(b))) continue;
    XqAtomBase* a = b.GetBeginAtom();
    // The outcome covers the atom's marks together, so an atom with several marked bonds is judged
    // once.
    if (seen[a->GetIndex()]) continue;
    seen[a->GetIndex()] = 1;
    const unsigned degree = a->GetExplicitDegree();
    if (degree == 1) return true;
    if (degree == 4) {
      XqAtomBase* nbrs[4];
      XqOrderStereoNeighbours(mol, nbrs, *a);
      const unsigned outcome = XqMDLWedgeOutcome4(mol, *a, nbrs);
      if (outcome >= 3) return true;
    }
  }
  return false;
}

namespace {

// Marks the first choice, or the better alternatives with the other kind.
void AddMark(XqAtomBase& atom, XqAtomBase* const nbrs[4], unsigned kind, unsigned f, unsigned a,
             unsigned b) {
  XqBondBase* bf = atom.GetBond(nbrs[f]);
  XqBondBase* ba = atom.GetBond(nbrs[a]);
  XqBondBase* bb = atom.GetBond(nbrs[b]);
  if (!bf || !ba || !bb) return;
  const unsigned pf = XqWedgePriority(*nbrs[f], *bf);
  const unsigned pa = XqWedgePriority(*nbrs[a], *ba);
  const unsigned pb = XqWedgePriority(*nbrs[b], *bb);
  // The first choice lies opposite the existing mark and takes the same kind. The two alternatives
  // lie next to it and need the other kind, which is why kind is flipped below.
  if (pf >= pa && pf >= pb) {
    MarkFrom(*bf, atom, kind);
    return;
  }
  kind = OtherMark(kind);
  if (pa > pf && pa > pb) {
    MarkFrom(*ba, atom, kind);
  } else if (pb > pf && pb > pa) {
    MarkFrom(*bb, atom, kind);
  } else {
    // Reached when both alternatives have the same priority and beat the first choice; marking
    // both avoids an arbitrary pick.
    MarkFrom(*ba, atom, kind);
    MarkFrom(*bb, atom, kind);
  }
}

// Leaves the direction of the bond alone; the callers use it on bonds that already carry a mark
// drawn from atom.
void SetMarkOf(XqAtomBase& atom, XqAtomBase* nbr, unsigned mark) {
  if (XqBondBase* b = atom.GetBond(nbr)) XqSetBondMark(*b, mark);
}

}  // namespace

// Works in two passes: first marks at terminal atoms are moved or removed, then four-connected
// atoms with a poor set of marks are repaired. The order matters, since a moved mark makes its new
// begin atom a candidate for the second pass. Gives true if something was changed.
bool XqFixMDLWedges(XqMolBase& mol) {
  if (mol.CountAtoms() == 0) return false;
  bool changed = false;
  // Marks drawn from a terminal atom move to the other end, flipped.
  for (XqBondBase& b : XqBondsOf(mol)) {
    const unsigned mark = XqGetBondMark(b);
    if (!IsDrawnMark(mark) || b.GetBeginAtom()->GetExplicitDegree() != 1) continue;
    XqAtomBase* other = b.GetEndAtom();
    const unsigned degree = other->GetExplicitDegree();
    if (degree == 3 || degree == 4) {
      XqSetBondMark(b, OtherMark(mark));
      b.ReverseEnds();
    } else {
      XqSetBondMark(b, XqBondMark::None);
    }
    changed = true;
  }
  std::vector<unsigned char> seen(mol.GetAtomIndexLimit(), 0);
  std::vector<XqAtomBase*> begins;
  for (XqBondBase& b : XqBondsOf(mol)) {
    if (!IsDrawnMark(XqGetBondMark(b))) continue;
    XqAtomBase* a = b.GetBeginAtom();
    if (seen[a->GetIndex()]) continue;
    seen[a->GetIndex()] = 1;
    // Collected before the repairs, because these set marks and turn bonds round, which would
    // alter what this loop goes by.
    begins.push_back(a);
  }
  for (XqAtomBase* a : begins) {
    if (a->GetExplicitDegree() != 4) continue;
    bool markedFromOther = false;
    // A mark drawn from a neighbour belongs to that neighbour's stereo, and a repair here could
    // overwrite it, so such an atom is left as it is.
    for (XqBondBase& b : XqBondsOf(*a))
      if (IsDrawnMark(XqGetBondMark(b)) && b.GetBeginAtom() != a) markedFromOther = true;
    if (markedFromOther) continue;
    XqAtomBase* nbrs[4];
    XqOrderStereoNeighbours(mol, nbrs, *a);
    const unsigned outcome = XqMDLWedgeOutcome4(mol, *a, nbrs);
    if (outcome != 3 && outcome != 4) continue;
    // The four marks as decimal digits in clockwise order. A mark of kind 1 on the second
    // neighbour alone gives 100.
    const unsigned code = CodeOf(*a, *nbrs[0]) * 1000 + CodeOf(*a, *nbrs[1]) * 100 +
                          CodeOf(*a, *nbrs[2]) * 10 + CodeOf(*a, *nbrs[3]);
    bool repaired = true;
    // Repairs lead to a pattern in which opposite marks agree and adjacent ones differ. One mark
    // gains a partner, as 100 does through AddMark with the fourth neighbour as first choice. Of
    // three equal marks the middle one goes, so 1110 becomes 1010. Of four marks the odd one out
    // among equals is changed, so 1112 becomes 1212.
    switch (code) {
      case 1: AddMark(*a, nbrs, 1, 1, 0, 2); break;
      case 2: AddMark(*a, nbrs, 2, 1, 0, 2); break;
      case 10: AddMark(*a, nbrs, 1, 0, 1, 3); break;
      case 20: AddMark(*a, nbrs, 2, 0, 1, 3); break;
      case 100: AddMark(*a, nbrs, 1, 3, 0, 2); break;
      case 200: AddMark(*a, nbrs, 2, 3, 0, 2); break;
      case 111: SetMarkOf(*a, nbrs[2], 0); break;
      case 222: SetMarkOf(*a, nbrs[2], 0); break;
      case 1000: AddMark(*a, nbrs, 1, 2, 1, 3); break;
      case 2000: AddMark(*a, nbrs, 2, 2, 1, 3); break;
      case 1011: SetMarkOf(*a, nbrs[3], 0); break;
      case 1101: SetMarkOf(*a, nbrs[0], 0); break;
      case 1110: SetMarkOf(*a, nbrs[1], 0); break;
      case 1112: SetMarkOf(*a, nbrs[1], 2); break;
      case 1121: SetMarkOf(*a, nbrs[0], 2); break;
      case 1211: SetMarkOf(*a, nbrs[3], 2); break;
      case 1222: SetMarkOf(*a, nbrs[2], 1); break;
      case 2022: SetMarkOf(*a, nbrs[3], 0); break;
      case 2111: SetMarkOf(*a, nbrs[2], 2); break;
      case 2122: SetMarkOf(*a, nbrs[3], 1); break;
      case 2212: SetMarkOf(*a, nbrs[0], 1); break;
      case 2221: SetMarkOf(*a, nbrs[1], 1); break;
      case 2220: SetMarkOf(*a, nbrs[1], 0); break;
      case 2202: SetMarkOf(*a, nbrs[0], 0); break;
      // Patterns outside the table keep their marks and do not count as a change.
      default: repaired = false; break;
    }
    if (repaired) changed = true;
  }
  return changed;
}

}  // namespace XqChem
