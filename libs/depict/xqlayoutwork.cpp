// The workspace, the atom and bond tests, and the two single-piece drivers.
#include "xqlayoutwork.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "xqchem/xqmolrange.h"

namespace XqDepict {

using namespace XqChem;

// Builds the workspace for one connected piece, holds the tests that sort its atoms and bonds, and
// runs the layout stages over it. The constructor indexes the atoms, bonds and neighbour slots;
// the drivers then set up bond records, let the stages fill the slots with directions, turn these
// into positions and write them back. XqLayoutPiece starts afresh and may draw twice to compare
// crossings, while XqLayoutPieceFixed first seeds slots and lengths from the present drawing. The
// workspace points into the molecule, so atoms and bonds must stay in place while it lives.
XqLayoutWork::XqLayoutWork(XqMolBase& m) : mol(m) {
  const unsigned na = mol.GetAtomIndexLimit();
  const unsigned nb = mol.GetBondIndexLimit();
  atoms.assign(na, XqAtomRecord{});
  bonds.assign(nb, XqBondRecord{});
  atomAt.assign(na, nullptr);
  bondAt.assign(nb, nullptr);
  // Every bond takes two slots, one for each end, and an atom's slots lie side by side from its
  // first one on.
  slots.assign(2 * mol.CountBonds(), -1.0f);
  slotNbr.assign(slots.size(), 0);
  slotBond.assign(slots.size(), nullptr);
  unsigned next = 0;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    const unsigned i = atom.GetIndex();
    atomAt[i] = &atom;
    order.push_back(&atom);
    XqAtomRecord& r = atoms[i];
    r.first = next;
    r.freeDir = -1.0f;
    unsigned d = 0;
    for (XqBondBase& bond : XqBondsOf(atom)) {
      if (next >= slots.size()) break;
      slotNbr[next] = bond.GetNbr(&atom)->GetIndex();
      slotBond[next] = &bond;
      ++next;
      ++d;
    }
    r.degree = static_cast<std::uint16_t>(d);
  }
  for (XqBondBase& bond : XqBondsOf(mol)) bondAt[bond.GetIndex()] = &bond;
}

int XqLayoutWork::SlotOf(unsigned atom, unsigned nbr) const {
  const XqAtomRecord& r = atoms[atom];
  for (unsigned i = 0; i < r.degree; ++i)
    if (slotNbr[r.first + i] == nbr) return static_cast<int>(i);
  return -1;
}

// Goes by whole turns, which suits angles a few turns off at most; a quarter turn below zero comes
// out as three quarters.
float XqReduceAngle(float a) {
  while (a >= kTwoPi) a -= kTwoPi;
  while (a < 0.0f) a += kTwoPi;
  return a;
}

static unsigned CountHighDegreeNbrs(const XqAtomBase& atom) {
  unsigned n = 0;
  for (XqAtomBase& nbr : XqNbrsOf(atom))
    if (nbr.GetExplicitDegree() > 3) ++n;
  return n;
}

// One triple bond or exactly two double bonds make an atom linear, whatever the element, so a
// sulfur drawn with two S=O bonds passes too. Failing that, an atom other than carbon passes
// between two neighbours of more than three bonds.
bool XqIsLinearAtom(const XqAtomBase& atom) {
  unsigned doubles = 0;
  for (XqBondBase& bond : XqBondsOf(atom)) {
    if (bond.GetOrder() == 3) return true;
    if (bond.GetOrder() == 2) ++doubles;
  }
  if (doubles == 2) return true;
  return atom.GetAtomicNum() != 6 && CountHighDegreeNbrs(atom) >= 2;
}

// The carbon counterpart of the last case in XqIsLinearAtom: a chain carbon between two neighbours
// of more than three bonds. It stays bent, and XqBondLayoutLength gives its bonds 1.2 instead.
bool XqIsBridgingCarbon(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 6 && !atom.IsInRing() && atom.GetExplicitDegree() == 2 &&
         !XqIsLinearAtom(atom) && CountHighDegreeNbrs(atom) >= 2;
}

// Three highly bonded neighbours are enough. With exactly two, another neighbour must have two or
// three bonds; if the rest are end atoms, the atom does not count as crowded.
bool XqIsCrowdedAtom(const XqAtomBase& atom) {
  if (atom.GetExplicitDegree() <= 3) return false;
  const unsigned high = CountHighDegreeNbrs(atom);
  if (high > 2) return true;
  if (high != 2) return false;
  for (XqAtomBase& nbr : XqNbrsOf(atom)) {
    const unsigned d = nbr.GetExplicitDegree();
    if (d == 2 || d == 3) return true;
  }
  return false;
}

bool XqIsStretchableBond(const XqBondBase& bond) {
  if (bond.IsInRing()) return false;
  const XqAtomBase& a = *bond.GetBeginAtom();
  const XqAtomBase& b = *bond.GetEndAtom();
  return a.IsInRing() || b.IsInRing() || XqIsCrowdedAtom(a) || XqIsCrowdedAtom(b);
}

float XqBondLayoutLength(const XqBondBase& bond) {
  const XqAtomBase& a = *bond.GetBeginAtom();
  const XqAtomBase& b = *bond.GetEndAtom();
  const bool ha = a.GetAtomicNum() == 1;
  const bool hb = b.GetAtomicNum() == 1;
  // Exactly one end is hydrogen here; a bond between two hydrogens falls through to length 1.0.
  // The half length is withheld when the heavy atom's stereo test answers true.
  if (ha != hb) {
    const XqAtomBase& other = ha ? b : a;
    if (!other.HasStereoSpecified(65)) return 0.5f;
  }
  if (XqIsBridgingCarbon(a) || XqIsBridgingCarbon(b)) return 1.2f;
  return 1.0f;
}

void XqSetupBondRecords(XqLayoutWork& w) {
  for (XqBondBase& bond : XqBondsOf(w.mol)) {
    XqBondRecord& r = w.bonds[bond.GetIndex()];
    // Only a chain bond with further atoms at both ends can be flipped; turning an end atom about
    // its own bond would move nothing.
    r.flippable = (bond.IsInRing() || bond.GetBeginAtom()->GetExplicitDegree() < 2 ||
                   bond.GetEndAtom()->GetExplicitDegree() < 2)
                      ? 0
                      : 1;
    r.length = XqBondLayoutLength(bond);
    r.stretchable = XqIsStretchableBond(bond) ? 1 : 0;
    r.walkMark = 0;
    r.flip = 0;
  }
}

// Depth-first: ring bonds keep the segment, chain bonds open a new one.
static int NumberSegments(XqLayoutWork& w, unsigned atom, const XqBondBase* in, int seg,
                          int counter) {
  XqAtomRecord& r = w.atoms[atom];
  // A set segment number also serves as the visited mark, which ends the walk around a ring.
  if (r.segment != 0) return counter;
  r.segment = seg;
  // Counter is the next unused number, and it moves on only when this atom has opened a segment.
  // Toluene walked from its methyl gives the methyl 1 and all six ring atoms 2, and returns 3.
  if (seg == counter) ++counter;
  for (unsigned i = 0; i < r.degree; ++i) {
    const XqBondBase* bond = w.slotBond[r.first + i];
    if (bond == in) continue;
    const unsigned nbr = w.slotNbr[r.first + i];
    if (!bond->IsInRing())
      counter = NumberSegments(w, nbr, bond, counter, counter);
    else
      counter = NumberSegments(w, nbr, bond, r.segment, counter);
  }
  return counter;
}

void XqNumberSegments(XqLayoutWork& w, unsigned start) { NumberSegments(w, start, nullptr, 1, 1); }

static void WriteBack(XqLayoutWork& w) {
  for (XqAtomBase* atom : w.order) {
    const XqAtomRecord& r = w.atoms[atom->GetIndex()];
    const float xyz[3] = {r.x, r.y, 0.0f};
    w.mol.SetCoords(atom, xyz);
  }
}

namespace {

// Bond pairs of the molecule's coordinates that cross.
unsigned CountCrossedBonds(const XqMolBase& mol) {
  std::vector<std::pair<XqRelaxPoint, XqRelaxPoint>> segments;
  for (XqBondBase& bond : XqBondsOf(mol)) {
    float a[3], b[3];
    mol.GetCoords(bond.GetBeginAtom(), a);
    mol.GetCoords(bond.GetEndAtom(), b);
    segments.push_back({{a[0], a[1]}, {b[0], b[1]}});
  }
  // Entry x must mean the same bond in both lists, so both are filled in the molecule's bond
  // order.
  std::vector<std::pair<unsigned, unsigned>> ends;
  for (XqBondBase& bond : XqBondsOf(mol))
    ends.emplace_back(bond.GetBeginIndex(), bond.GetEndIndex());
  unsigned crossings = 0;
  for (std::size_t x = 0; x < segments.size(); ++x)
    for (std::size_t y = x + 1; y < segments.size(); ++y) {
      const auto [a, b] = ends[x];
      const auto [c, d] = ends[y];
      // Bonds with a common atom meet there by nature and are not counted.
      if (a == c || a == d || b == c || b == d) continue;
      if (XqSegmentsCross(segments[x].first, segments[x].second, segments[y].first,
                          segments[y].second))
        ++crossings;
    }
  return crossings;
}

// One layout of the piece; answers whether it met a ring system that could
// be drawn as a cage.
bool LayoutOnce(XqMolBase& mol, bool drawCages) {
  XqLayoutWork w(mol);
  if (w.order.empty()) return false;
  w.drawCages = drawCages;
  XqSetupBondRecords(w);
  // The template stage takes start, a and b by reference and may change them, so the origin is
  // assigned to the start atom only after the stages have run.
  unsigned start = w.order.front()->GetIndex();
  XqNumberSegments(w, start);
  float a = 1.0f, b = 0.0f;
  XqRingTemplateStage(w, start, a, b, nullptr);
  XqRingSystemStage(w);
  XqChainAngleStage(w, nullptr);
  XqDoubleBondStereoStage(w);
  w.atoms[start].x = 0.0f;
  w.atoms[start].y = 0.0f;
  // The lengths are copied before the search so that the later steps can measure the drawing
  // against what was wanted, even if the search changes a bond's length.
  std::vector<float> lengths(w.bonds.size());
  for (std::size_t i = 0; i < lengths.size(); ++i) lengths[i] = w.bonds[i].length;
  XqPlaceAndSearch(w, start, a, b);
  // The two repair steps run only while close pairs or crossings are left.
  if (XqRefinePlacement(w, lengths)) {
    XqUncrossSubstituents(w);
    XqOpenFaces(w, lengths);
  }
  WriteBack(w);
  return w.cageMet;
}

}  // namespace

void XqLayoutPiece(XqMolBase& mol) {
  if (!LayoutOnce(mol, false)) return;
  // A cage drawn with its rings fused crosses bonds: drawn again as its
  // Schlegel diagram, kept when fewer bonds cross.
  const unsigned crossed = CountCrossedBonds(mol);
  if (crossed == 0) return;
  // The second drawing overwrites the molecule's coordinates, so the first is kept here. It comes
  // back unless the second has strictly fewer crossings: 3 against 3 restores it, 2 against 3 does
  // not.
  std::vector<std::pair<XqAtomBase*, std::array<float, 3>>> kept;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    std::array<float, 3> c;
    mol.GetCoords(&atom, c.data());
    kept.emplace_back(&atom, c);
  }
  LayoutOnce(mol, true);
  if (CountCrossedBonds(mol) < crossed) return;
  for (auto& [atom, c] : kept) mol.SetCoords(atom, c.data());
}

// Both arrays are read by index, atoms and bonds respectively. fixedBonds may be null, and then a
// bond is kept when both its ends are fixed. The four angle stages run as in LayoutOnce, but the
// refinement steps after the search do not.
void XqLayoutPieceFixed(XqMolBase& mol, const unsigned char* fixedAtoms,
                        const unsigned char* fixedBonds) {
  XqLayoutWork w(mol);
  if (w.order.empty()) return;
  // Present directions of the kept neighbours, measured clockwise from +x.
  for (XqAtomBase* atom : w.order) {
    const unsigned i = atom->GetIndex();
    float p[3];
    mol.GetCoords(atom, p);
    w.atoms[i].x = p[0];
    w.atoms[i].y = p[1];
  }
  // Needs the loop above finished, since each direction is taken from the neighbour's loaded
  // position as well.
  for (XqAtomBase* atom : w.order) {
    const unsigned i = atom->GetIndex();
    if (!fixedAtoms[i]) continue;
    const XqAtomRecord& r = w.atoms[i];
    for (unsigned s = 0; s < r.degree; ++s) {
      const unsigned nbr = w.slotNbr[r.first + s];
      const bool stays =
          fixedBonds ? fixedBonds[w.slotBond[r.first + s]->GetIndex()] != 0 : fixedAtoms[nbr] != 0;
      if (!stays) continue;
      const float dx = w.atoms[nbr].x - r.x;
      const float dy = w.atoms[nbr].y - r.y;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Atoms on the same spot have no direction, so the slot stays unset.
      if (d == 0.0f) continue;
      const float c = dx / d;
      // The cosine is held to [-1, 1] against rounding, and acos covers only half a turn, so the
      // sign of dy picks the side. A neighbour straight up gives pi/2, turned into 3pi/2; one
      // straight down stays at pi/2.
      float angle = c > -1.0f ? std::acos(c < 1.0f ? c : 1.0f) : kPi;
      if (dy > 0.0f) angle = kTwoPi - angle;
      w.slots[r.first + s] = XqReduceAngle(angle);
    }
  }
  XqSetupBondRecords(w);
  // Runs after XqSetupBondRecords, whose defaults it replaces for the kept bonds: they take their
  // present length and may not be stretched.
  for (XqBondBase& bond : XqBondsOf(mol)) {
    const unsigned bi = bond.GetIndex();
    const unsigned ai = bond.GetBeginIndex();
    const unsigned ei = bond.GetEndIndex();
    const bool stays = fixedBonds ? fixedBonds[bi] != 0 : (fixedAtoms[ai] && fixedAtoms[ei]);
    if (!stays) continue;
    const float dx = w.atoms[ei].x - w.atoms[ai].x;
    const float dy = w.atoms[ei].y - w.atoms[ai].y;
    XqBondRecord& r = w.bonds[bi];
    r.length = std::sqrt(dx * dx + dy * dy);
    auto markedNbrs = [&](unsigned atom) {
      unsigned n = 0;
      const XqAtomRecord& ar = w.atoms[atom];
      for (unsigned s = 0; s < ar.degree; ++s)
        if (fixedAtoms[w.slotNbr[ar.first + s]]) ++n;
      return n;
    };
    // With both ends fixed, each counts the other, so 1 means no further fixed neighbour on that
    // side. In a fixed chain of four atoms the middle bond counts 2 and 2 and is locked, while an
    // end bond counts 1 and may flip.
    r.flippable = (markedNbrs(ai) <= 1 || markedNbrs(ei) <= 1) ? 1 : 0;
    r.stretchable = 0;
  }
  unsigned start = w.order.front()->GetIndex();
  float a = 1.0f, b = 0.0f;
  XqRingTemplateStage(w, start, a, b, fixedAtoms);
  XqRingSystemStage(w);
  XqChainAngleStage(w, fixedAtoms);
  XqDoubleBondStereoStage(w);
  // Placement should grow from an atom that holds its position. If the start is not marked 1, the
  // first atom so marked takes over, and a and b return to their initial values because the stages
  // set them for the old start. With none marked, the old start stands.
  if (fixedAtoms[start] != 1) {
    for (XqAtomBase* atom : w.order) {
      if (fixedAtoms[atom->GetIndex()] == 1) {
        start = atom->GetIndex();
        a = 1.0f;
        b = 0.0f;
        break;
      }
    }
  }
  // The start atom keeps its present coordinates.
  float p[3];
  mol.GetCoords(w.atomAt[start], p);
  w.atoms[start].x = p[0];
  w.atoms[start].y = p[1];
  XqPlaceAndSearch(w, start, a, b);
  WriteBack(w);
}

}  // namespace XqDepict
