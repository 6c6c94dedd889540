// The layout workspace shared by the depiction stages: one record per atom
// index, one per bond index, and the pool of angle slots. Slot i of an atom
// holds the direction (radians in [0, 2pi), clockwise in the placement's
// standard handedness; negative when unset) of its i-th neighbour.
#ifndef XQDEPICT_XQLAYOUTWORK_H
#define XQDEPICT_XQLAYOUTWORK_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqDepict {

// Angles in single precision: the floats nearest the multiples of pi
// (3.1415927f, 6.2831855f, 2.0943951f, 4.1887903f, 1.5707964f, 4.712389f).
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = static_cast<float>(2 * std::numbers::pi);
constexpr float kTwoPiThirds = static_cast<float>(2 * std::numbers::pi / 3);
constexpr float kFourPiThirds = static_cast<float>(4 * std::numbers::pi / 3);
constexpr float kHalfPi = static_cast<float>(std::numbers::pi / 2);
constexpr float kThreeHalfPi = static_cast<float>(3 * std::numbers::pi / 2);

struct XqAtomRecord {
  unsigned first = 0;      // first slot in the pool
  float x = 0.0f;
  float y = 0.0f;
  float freeDir = 0.0f;    // preferred substituent direction, -1 for none
  int segment = 0;
  std::uint16_t degree = 0;
  std::uint8_t crossKind = 0;
  std::uint8_t mark = 0;
};

struct XqBondRecord {
  float length = 0.0f;
  std::uint8_t flippable = 0;
  std::uint8_t stretchable = 0;
  std::uint8_t walkMark = 0;
  std::uint8_t flip = 0;
};

struct XqLayoutWork {
  explicit XqLayoutWork(XqChem::XqMolBase& m);

  XqChem::XqMolBase& mol;
  std::vector<XqAtomRecord> atoms;        // by atom index
  std::vector<XqBondRecord> bonds;        // by bond index
  std::vector<float> slots;               // the slot pool
  std::vector<unsigned> slotNbr;          // neighbour atom index of each slot
  std::vector<XqChem::XqBondBase*> slotBond;
  std::vector<XqChem::XqAtomBase*> atomAt;  // by atom index
  std::vector<XqChem::XqBondBase*> bondAt;  // by bond index
  std::vector<XqChem::XqAtomBase*> order;   // atoms in iteration order
  // Ring systems drawn as cages (their Schlegel diagram) where no template
  // or bridged drawing serves; and whether a system that could be was met.
  bool drawCages = false;
  bool cageMet = false;

  float* Slots(unsigned atom) { return slots.data() + atoms[atom].first; }
  // Slot position of neighbour nbr in atom's slots, or -1.
  int SlotOf(unsigned atom, unsigned nbr) const;
  float& Slot(unsigned atom, unsigned nbr) { return slots[atoms[atom].first + SlotOf(atom, nbr)]; }
};

// Atom and bond tests of the layout.
bool XqIsLinearAtom(const XqChem::XqAtomBase& atom);
bool XqIsBridgingCarbon(const XqChem::XqAtomBase& atom);
bool XqIsCrowdedAtom(const XqChem::XqAtomBase& atom);
bool XqIsStretchableBond(const XqChem::XqBondBase& bond);
float XqBondLayoutLength(const XqChem::XqBondBase& bond);

float XqReduceAngle(float a);  // into [0, 2pi)

// The stages, in the order the drivers run them.
void XqRingTemplateStage(XqLayoutWork& w, unsigned& start, float& a, float& b,
                         const unsigned char* fixedAtoms);
void XqRingSystemStage(XqLayoutWork& w);
void XqChainAngleStage(XqLayoutWork& w, const unsigned char* fixedAtoms);
void XqDoubleBondStereoStage(XqLayoutWork& w);
bool XqPlaceAndSearch(XqLayoutWork& w, unsigned start, float a, float b);

// Free angle [u, v] among the set slots (v may exceed 2pi); pref < 0: widest.
void XqFindFreeAngle(unsigned count, const float* slots, float pref, float& u, float& v);

// Pair penalty and overlap score of the placement.
int XqPairPenalty(const XqAtomRecord& i, const XqAtomRecord& j);
int XqOverlapScore(const XqLayoutWork& w);

// Steps of the drivers: bond records, segment numbering from the start
// atom, and one full placement from the start atom.
void XqSetupBondRecords(XqLayoutWork& w);
void XqNumberSegments(XqLayoutWork& w, unsigned start);
void XqFullPlacement(XqLayoutWork& w, unsigned start, float a, float b);

// Single-piece and fixed-atom drivers.
void XqLayoutPiece(XqChem::XqMolBase& mol);
void XqLayoutPieceFixed(XqChem::XqMolBase& mol, const unsigned char* fixedAtoms,
                        const unsigned char* fixedBonds);

// Fusion bond test shared by the two ring stages: the ortho-fusion test
// of a bond of a ring-system copy.
bool XqIsOrthoFusionBond(XqChem::XqMolBase& mol, XqChem::XqBondBase& bond);

// Fusion substituent rule for atom a with fusion partner f.
void XqApplyFusionSubstituentRule(XqLayoutWork& w, unsigned a, unsigned f);

// A picture as plain points: bonds with their drawn lengths, and angles (or
// any other kept shape) as the distance wanted between two atoms.
struct XqRelaxPoint {
  double x, y;
};
struct XqRelaxBond {
  unsigned a, b;
  double length;
};
struct XqRelaxAngle {
  unsigned a, b;
  double distance;
  double weight;  // against 2.0 for a bond
};

// True when segments ab and cd cross at a point inside both (touching ends
// and collinear overlaps do not count). Boxes that do not meet hold no
// crossing, the quick answer for most pairs.
inline bool XqSegmentsCross(const XqRelaxPoint& a, const XqRelaxPoint& b, const XqRelaxPoint& c,
                            const XqRelaxPoint& d) {
  if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
      std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
    return false;
  auto orient = [](const XqRelaxPoint& p, const XqRelaxPoint& q, const XqRelaxPoint& r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  return orient(a, b, c) * orient(a, b, d) < -1e-9 && orient(c, d, a) * orient(c, d, b) < -1e-9;
}

// Distance from point p to segment ab.
inline double XqSegmentDistance(const XqRelaxPoint& p, const XqRelaxPoint& a,
                                const XqRelaxPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  const double t =
      l2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Bonds off their length by more than a quarter, non-bonded pairs closer
// than 0.5 and (when asked) crossing bond pairs, counted.
// Faulty marks the atoms of each fault when given.
unsigned XqCountLayoutFaults(const std::vector<XqRelaxPoint>& p,
                             const std::vector<XqRelaxBond>& bonds, bool withCrossings,
                             std::vector<bool>* faulty = nullptr);

// Adds to g the gradient of weight * (|pa - pb| - target)^2 / 2.
void XqPullPair(const std::vector<XqRelaxPoint>& p, std::vector<XqRelaxPoint>& g, unsigned a,
                unsigned b, double target, double weight);

// Gradient descent of the movable atoms: bonds toward their lengths, angle
// pairs toward their distances, every other pair pushed to at least 1.0 apart.
void XqRelaxPicture(std::vector<XqRelaxPoint>& p, const std::vector<XqRelaxBond>& bonds,
                    const std::vector<XqRelaxAngle>& angles, const std::vector<bool>& movable,
                    int iterations = 200);

// Bridged ring systems: two of the smallest rings through their bonds share
// more than two atoms (fused and spiro systems share two or one). Atoms
// 0..n-1 joined by the given bonds.
bool XqIsBridgedSystem(unsigned n, const std::vector<std::pair<unsigned, unsigned>>& bonds);

// Coordinates for a bridged ring system drawn ring first with unit bonds,
// atoms marked substituted kept out of closed faces where it can; false when
// the system is not bridged or too large. Badness (when asked) weighs the
// faults of the picture: 1000 a crossing, 100 an atom on another or on a
// bond or a bond off its length by more than a quarter, small terms for the
// shape.
bool XqLayoutBridgedSystem(unsigned n, const std::vector<std::pair<unsigned, unsigned>>& bonds,
                           const std::vector<bool>& substituted, std::vector<XqRelaxPoint>& out,
                           double* badness = nullptr);

// A cube-shaped ring system (atoms 0..7, twelve bonds, six four-membered
// faces) whose substituted atoms no single face holds, drawn without
// crossings as two nested squares: the face with the most substituted atoms
// outside, the inner square wide enough for the substituents of its atoms.
// Branches: per atom -1 for none, else the heavy atoms bonded to the
// substituent's first atom besides this one, or kXqRingSubstituent for a
// first atom in a ring (a ring does not fit into the inner square: such a
// cube is left to the template). Inward: for each atom whose substituent
// goes into the inner square, the direction it should take (zero for the
// others). False when the system is not such a cube.
constexpr int kXqRingSubstituent = 100;
bool XqLayoutOpenCube(unsigned n, const std::vector<std::pair<unsigned, unsigned>>& bonds,
                      const std::vector<int>& branches, std::vector<XqRelaxPoint>& out,
                      std::vector<XqRelaxPoint>& inward);

// A cage (a ring system whose atoms of three bonds or more, joined by chains
// of two-bonded atoms, make a polyhedron) drawn without crossings as its
// Schlegel diagram: one face, with the most substituted atoms, as the
// outline, the other atoms inside at the weighted mean of their neighbours,
// the weights evened out toward even bonds. A system that is no such cage
// but has four atoms of three bonds or more (two chains between the same
// pair of atoms, as a ring fused onto a cage bond, make none) is drawn
// around its longest ring instead. False when no drawing without crossings
// (and, around a ring, without atoms on atoms or bonds) was found.
bool XqLayoutCage(unsigned n, const std::vector<std::pair<unsigned, unsigned>>& bonds,
                  const std::vector<bool>& substituted, std::vector<XqRelaxPoint>& out);

// Substituted atoms of a ring-system picture whose substituents would be
// drawn in a closed face.
unsigned XqCountBuriedAtoms(const std::vector<XqRelaxPoint>& p,
                            const std::vector<std::pair<unsigned, unsigned>>& bonds,
                            const std::vector<bool>& substituted);

// After the overlap search: relaxes a placement that still has close pairs or
// bonds far from their lengths (lengths: the drawn length of each bond index
// before the search) and keeps the result when it has fewer faults. Answers
// whether close pairs or crossing bonds are left.
bool XqRefinePlacement(XqLayoutWork& w, const std::vector<float>& lengths);

// Then, when close pairs or crossings are left: a substituent whose bonds
// cross others or whose atoms lie on others is turned about the atom that
// carries it, at its bond's full length or drawn smaller (up to three atoms
// 0.75, a single atom 0.6, four atoms without room 0.8), while that removes crossings or close
// pairs; a single atom that keeps a fault is tried in finer turns, down to 0.575, a branched part
// that keeps one also mirrored at its bond. The side of a double-bond substituent is kept.
// A substituent that finds no room at all takes the place that only other
// substituents block, and those turn out of its way (kept when the faults drop).
void XqUncrossSubstituents(XqLayoutWork& w);

// Last, when faults are left (a substituent with no room in a narrow face of
// a cage): the drawing near them relaxed again with the ring systems' shape
// held loosely, kept when it has fewer faults and no more crossings.
void XqOpenFaces(XqLayoutWork& w, const std::vector<float>& lengths);

}  // namespace XqDepict

#endif  // XQDEPICT_XQLAYOUTWORK_H
