#include "depictforformat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "angstromlengths.h"
#include "refine3d.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqdepict/xqdepict.h"

namespace Nomcraft {
namespace {

// The drawing's bond length in formats whose coordinates are Angstrom of a
// 3D model: the 2D layout draws bonds 1.0 long, which readers of these
// formats take as 1.0 Angstrom and so join atoms two bonds apart.
constexpr double kAngstromBondLength = 1.5;
// What separate components (the ions of a salt) gain on the layout's gap of
// two bond lengths there, so that no reader joins a cation to its anion by
// their distance: 4.5 Angstrom lies beyond the bonding distance (covalent
// radii plus 0.45) of the alkali and alkaline earth cations and the halide,
// oxide and sulfide anions.
constexpr double kAngstromComponentGap = 1.5;

bool HasAngstromCoordinates(unsigned format) {
  switch (format) {
    case XqChem::XqFormat::PDB:
    case XqChem::XqFormat::MOL2:
    case XqChem::XqFormat::MOL2H:
    case XqChem::XqFormat::XYZ:
    case XqChem::XqFormat::MOPAC:
    case XqChem::XqFormat::MacroModel: return true;
    default: return false;
  }
}

// PDB, XYZ and MOPAC readers take the file's atoms as all the atoms there are
// and perceive bonds and bond orders from the distances (MOPAC computes with
// the atoms given): every hydrogen is drawn as an atom of its own, so that
// the valences say which bonds are single.
bool NeedsHydrogenAtoms(unsigned format) {
  return format == XqChem::XqFormat::PDB || format == XqChem::XqFormat::XYZ ||
         format == XqChem::XqFormat::MOPAC;
}

// The layout in Angstrom: scaled to the bond length, each component moved
// right by the extra gap times the number of components left of it (the
// layout places them from left to right in the order of their numbers).
void LayoutToAngstrom(XqChem::XqMolBase& mol) {
  std::vector<unsigned> component(mol.GetAtomIndexLimit() + 1, 1);
  XqChem::XqLabelComponents(mol, component.data());
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    double xyz[3] = {0, 0, 0};
    mol.GetCoords(&atom, xyz);
    for (double& c : xyz) c *= kAngstromBondLength;
    xyz[0] += (component[atom.GetIndex()] - 1) * kAngstromComponentGap;
    mol.SetCoords(&atom, xyz);
  }
}

// A terminal atom on a double or triple bond moves along its bond to the
// length of that bond order (the sum of the covalent radii, times 0.87 for a
// double bond and 0.78 for a triple one): readers that perceive bond orders
// from the distances take a carbonyl or nitrile drawn at the length of a
// single bond as single.
void ShortenTerminalMultipleBonds(XqChem::XqMolBase& mol) {
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetDegree() != 1) continue;
    XqChem::XqBondBase* bond = XqChem::XqFirst(XqChem::XqBondsOf(atom));
    const unsigned order = bond ? bond->GetOrder() : 0;
    if (order != 2 && order != 3) continue;
    const XqChem::XqAtomBase* nbr = bond->GetNbr(&atom);
    double a[3] = {0, 0, 0};
    double b[3] = {0, 0, 0};
    mol.GetCoords(&atom, a);
    mol.GetCoords(nbr, b);
    const double dx = a[0] - b[0];
    const double dy = a[1] - b[1];
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d <= 0) continue;
    const double want =
        (order == 2 ? 0.87 : 0.78) * (XqChem::XqCovalentRadius(atom.GetAtomicNum()) +
                                      XqChem::XqCovalentRadius(nbr->GetAtomicNum()));
    a[0] = b[0] + dx * want / d;
    a[1] = b[1] + dy * want / d;
    mol.SetCoords(&atom, a);
  }
}

using Vec3 = std::array<double, 3>;

Vec3 CoordsOf(const XqChem::XqMolBase& mol, const XqChem::XqAtomBase* atom) {
  Vec3 p = {0, 0, 0};
  mol.GetCoords(atom, p.data());
  return p;
}

Vec3 Plus(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec3 Minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Times(const Vec3& a, double f) { return {a[0] * f, a[1] * f, a[2] * f}; }
double Norm(const Vec3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// The unit vector along a, or the zero vector where a has no length.
Vec3 Unit(const Vec3& a) {
  const double n = Norm(a);
  return n > 1e-6 ? Times(a, 1 / n) : Vec3{0, 0, 0};
}

// Beyond the covalent radii plus the 0.45 A of the bonding rule: readers
// whose radii are larger than these (carbon 0.76 A against 0.68 A) join
// atoms up to 0.2 A further apart.
constexpr double kClearance = 0.45 + 0.2;

// How far atoms of the set lie within bonding distance (the radii plus the
// clearance) of atoms outside it that they are not bonded to, summed.
double OverlapOf(const XqChem::XqMolBase& mol, const std::vector<XqChem::XqAtomBase*>& set,
                 bool heavyOnly = false) {
  std::vector<char> in(mol.GetAtomIndexLimit() + 1, 0);
  for (const XqChem::XqAtomBase* atom : set) in[atom->GetIndex()] = 1;
  double sum = 0;
  for (const XqChem::XqAtomBase* atom : set) {
    const Vec3 p = CoordsOf(mol, atom);
    const double r = XqChem::XqCovalentRadius(atom->GetAtomicNum()) + kClearance;
    for (const XqChem::XqAtomBase& other : XqChem::XqAtomsOf(mol)) {
      if (in[other.GetIndex()] || atom->IsConnected(&other)) continue;
      if (heavyOnly && (atom->GetAtomicNum() == 1 || other.GetAtomicNum() == 1)) continue;
      const double gap = r + XqChem::XqCovalentRadius(other.GetAtomicNum()) -
                         Norm(Minus(p, CoordsOf(mol, &other)));
      if (gap > 0) sum += gap;
    }
  }
  return sum;
}

// What a move may add to the overlaps of the atoms it moves: the small ones
// that the moves out of the plane below take away.
constexpr double kOverlapAllowance = 0.25;

// The atoms on the side of `far` of the bond near-far, or empty where a ring
// joins the two sides.
std::vector<XqChem::XqAtomBase*> SideOf(XqChem::XqMolBase& mol, XqChem::XqAtomBase* near,
                                        XqChem::XqAtomBase* far) {
  std::vector<char> seen(mol.GetAtomIndexLimit() + 1, 0);
  seen[near->GetIndex()] = seen[far->GetIndex()] = 1;
  std::vector<XqChem::XqAtomBase*> side = {far};
  for (size_t k = 0; k < side.size(); ++k)
    for (XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(*side[k])) {
      if (&nbr == near && side[k] != far) return {};
      if (!seen[nbr.GetIndex()]) {
        seen[nbr.GetIndex()] = 1;
        side.push_back(&nbr);
      }
    }
  return side;
}

// A double or triple bond outside rings between two atoms that carry more
// than it (a C=C inside a chain, the C#C of an ethynyl group with its
// hydrogen) takes the length of its order as a terminal one does: the
// smaller side moves along the bond, whole.
void ShortenChainMultipleBonds(XqChem::XqMolBase& mol) {
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(mol)) {
    const unsigned order = bond.GetOrder();
    if ((order != 2 && order != 3) || bond.IsInRing() || bond.IsAromatic()) continue;
    XqChem::XqAtomBase* a = bond.GetBeginAtom();
    XqChem::XqAtomBase* b = bond.GetEndAtom();
    if (a->GetDegree() < 2 || b->GetDegree() < 2) continue;
    std::vector<XqChem::XqAtomBase*> sideA = SideOf(mol, b, a);
    std::vector<XqChem::XqAtomBase*> sideB = SideOf(mol, a, b);
    if (sideA.empty() || sideB.empty()) continue;
    const bool moveA = sideA.size() <= sideB.size();
    const Vec3 from = CoordsOf(mol, moveA ? a : b);
    const Vec3 to = CoordsOf(mol, moveA ? b : a);
    const double d = Norm(Minus(from, to));
    const double want = (order == 2 ? 0.87 : 0.78) * (XqChem::XqCovalentRadius(a->GetAtomicNum()) +
                                                      XqChem::XqCovalentRadius(b->GetAtomicNum()));
    if (d <= want) continue;
    const Vec3 shift = Times(Unit(Minus(to, from)), d - want);
    const std::vector<XqChem::XqAtomBase*>& side = moveA ? sideA : sideB;
    // Not where it brings the side within bonding distance of other atoms
    // (the two carboxyl groups of a cis C=C).
    const double before = OverlapOf(mol, side);
    for (XqChem::XqAtomBase* atom : side) {
      const Vec3 p = Plus(CoordsOf(mol, atom), shift);
      mol.SetCoords(atom, p.data());
    }
    if (OverlapOf(mol, side) <= before + kOverlapAllowance) continue;
    for (XqChem::XqAtomBase* atom : side) {
      const Vec3 p = Minus(CoordsOf(mol, atom), shift);
      mol.SetCoords(atom, p.data());
    }
  }
}

// Whether the atom's two bonds lie on a line: a triple bond or two double
// bonds.
bool IsLinear(const XqChem::XqAtomBase& atom) {
  unsigned doubles = 0;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (bond.GetOrder() == 3) return true;
    if (bond.GetOrder() == 2) ++doubles;
  }
  return doubles >= 2;
}

// Whether the atom's bonds point to the corners of a tetrahedron, one corner
// left for a lone pair on a three-connected nitrogen or phosphorus: atoms
// without multiple bonds, except the nitrogen of an amide, aniline or
// enamine, which is flat.
bool IsTetrahedral(const XqChem::XqAtomBase& atom) {
  if (HasMultipleBond(atom)) return false;
  const unsigned degree = atom.GetDegree();
  if (degree == 4) return true;
  const unsigned z = atom.GetAtomicNum();
  if (degree != 3 || (z != 7 && z != 15)) return false;
  for (const XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (HasMultipleBond(nbr)) return false;
  return true;
}

// A tetrahedral atom that the layout drew with its two other neighbours on
// a line (the cross of a CH2 group between its two hydrogens) bends to the
// tetrahedral angle: the smaller side of one of its bonds outside rings
// turns about it within the plane, where that brings no atoms closer than
// bonding distance. A straight chain reads as sp carbons, and in a Z-matrix
// three atoms on a line leave the next atom's torsion undefined.
void BendStraightChains(XqChem::XqMolBase& mol) {
  constexpr double kTurn = 70.5 * 3.14159265358979 / 180;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetAtomicNum() == 1 || !IsTetrahedral(atom)) continue;
    std::vector<XqChem::XqBondBase*> heavy;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
      if (bond.GetNbr(&atom)->GetAtomicNum() != 1) heavy.push_back(&bond);
    if (heavy.size() != 2) continue;
    const Vec3 centre = CoordsOf(mol, &atom);
    const Vec3 u = Unit(Minus(CoordsOf(mol, heavy[0]->GetNbr(&atom)), centre));
    const Vec3 v = Unit(Minus(CoordsOf(mol, heavy[1]->GetNbr(&atom)), centre));
    if (u[0] * v[0] + u[1] * v[1] + u[2] * v[2] > -0.985) continue;
    std::vector<XqChem::XqAtomBase*> side;
    for (XqChem::XqBondBase* bond : heavy) {
      if (bond->IsInRing()) continue;
      std::vector<XqChem::XqAtomBase*> s = SideOf(mol, &atom, bond->GetNbr(&atom));
      if (!s.empty() && (side.empty() || s.size() < side.size())) side = s;
    }
    if (side.empty()) continue;
    std::vector<Vec3> start;
    for (XqChem::XqAtomBase* a : side) start.push_back(CoordsOf(mol, a));
    const double before = OverlapOf(mol, side, true);
    double best = before + 1e-6;
    double bestTurn = 0;
    // The side turned about the atom in the drawing's plane, from where it began.
    auto turnSide = [&](double turn) {
      const double c = std::cos(turn);
      const double sn = std::sin(turn);
      for (size_t i = 0; i < side.size(); ++i) {
        const Vec3 d = Minus(start[i], centre);
        const Vec3 p = Plus(centre, Vec3{d[0] * c - d[1] * sn, d[0] * sn + d[1] * c, d[2]});
        mol.SetCoords(side[i], p.data());
      }
    };
    for (double turn : {kTurn, -kTurn}) {
      turnSide(turn);
      const double after = OverlapOf(mol, side, true);
      if (after < best) {
        best = after;
        bestTurn = turn;
      }
    }
    turnSide(bestTurn);
  }
}

// The hydrogen atoms move to their bond length from the atom that carries
// them, and those of tetrahedral atoms leave the drawing's plane for the
// corners of a tetrahedron: readers that perceive bonds and bond orders
// from coordinates take an atom whose bonds all lie in one plane as sp2 or
// sp and would place double bonds on a flat drawing of a saturated chain.
void PlaceHydrogenAtoms(XqChem::XqMolBase& mol) {
  const Vec3 up = {0, 0, 1};
  // The corners of a tetrahedron around an axis: the cosine and sine of the
  // angle between the axis and each of the other three bonds.
  const double axial = 1.0 / 3.0;
  const double radial = std::sqrt(8.0 / 9.0);
  // Half the tetrahedral angle, between the bisector and each of two bonds.
  const double halfCos = std::sqrt(1.0 / 3.0);
  const double halfSin = std::sqrt(2.0 / 3.0);
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetAtomicNum() == 1) continue;
    std::vector<XqChem::XqAtomBase*> hydrogens;
    std::vector<Vec3> heavy;
    const Vec3 centre = CoordsOf(mol, &atom);
    for (XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
      if (nbr.GetAtomicNum() == 1 && nbr.GetDegree() == 1) hydrogens.push_back(&nbr);
      else heavy.push_back(Unit(Minus(CoordsOf(mol, &nbr), centre)));
    }
    if (hydrogens.empty()) continue;
    const double length = HydrogenBondLength(atom.GetAtomicNum());
    std::vector<Vec3> directions;
    if (IsTetrahedral(atom)) {
      const size_t k = hydrogens.size();
      if (heavy.empty()) {
        const double c = 1 / std::sqrt(3.0);
        directions = {{c, c, c}, {c, -c, -c}, {-c, c, -c}, {-c, -c, c}};
      } else if (heavy.size() == 1) {
        // Around the axis away from the neighbour: one hydrogen above the
        // plane, two below on either side (a lone pair takes the one above).
        const Vec3 axis = Times(heavy[0], -1);
        const Vec3 side = {-axis[1], axis[0], 0};
        const Vec3 base = Times(axis, axial);
        const Vec3 top = Plus(base, Times(up, radial));
        const Vec3 left = Plus(base, Plus(Times(side, radial * 0.8660254), Times(up, -radial / 2)));
        const Vec3 right =
            Plus(base, Plus(Times(side, -radial * 0.8660254), Times(up, -radial / 2)));
        directions = k >= 3 ? std::vector<Vec3>{top, left, right} : std::vector<Vec3>{left, right};
      } else if (heavy.size() == 2) {
        Vec3 bisector = Unit(Times(Plus(heavy[0], heavy[1]), -1));
        if (Norm(bisector) == 0) bisector = {-heavy[0][1], heavy[0][0], 0};
        const Vec3 base = Times(bisector, halfCos);
        directions = {Plus(base, Times(up, halfSin)), Plus(base, Times(up, -halfSin))};
      } else {
        Vec3 away = {0, 0, 0};
        for (const Vec3& h : heavy) away = Minus(away, h);
        directions = {Unit(Plus(Times(Unit(away), axial), Times(up, radial)))};
      }
      if (directions.size() < k) directions.clear();
    } else if (heavy.size() == 1 && hydrogens.size() == 1 && IsLinear(atom)) {
      // The hydrogen of an ethynyl group or a nitrile's tautomer continues
      // the line of the triple bond.
      directions = {Times(heavy[0], -1)};
    }
    // Elsewhere the hydrogens keep the layout's directions, which leave
    // room for them.
    if (directions.empty())
      for (XqChem::XqAtomBase* h : hydrogens)
        directions.push_back(Unit(Minus(CoordsOf(mol, h), centre)));
    for (size_t i = 0; i < hydrogens.size() && i < directions.size(); ++i) {
      const Vec3& direction = directions[i];
      if (Norm(direction) == 0) continue;
      const Vec3 p = Plus(centre, Times(direction, length));
      mol.SetCoords(hydrogens[i], p.data());
    }
  }
}

// Non-bonded atoms of the drawing that lie within bonding distance of each
// other (a 2D layout places some substituents over a ring or two ends of a
// crowded chain one bond length apart) move out of the drawing's plane:
// a branch hanging on a bond outside rings turns about the atom it hangs
// on, or a single atom with its hydrogens rises or sinks. Each step takes
// the move that most lowers the sum of the overlaps, until none does.
class ClashRelief {
 public:
  explicit ClashRelief(XqChem::XqMolBase& mol) : mol_(mol) {
    XqChem::XqPerceiveRings(mol);
    std::vector<int> position(mol.GetAtomIndexLimit() + 1, -1);
    for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
      position[atom.GetIndex()] = static_cast<int>(atoms_.size());
      atoms_.push_back(&atom);
      coords_.push_back(CoordsOf(mol, &atom));
    }
    const size_t n = atoms_.size();
    nbrs_.resize(n);
    bonded_.assign(n * n, false);
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(mol)) {
      const int a = position[bond.GetBeginAtom()->GetIndex()];
      const int b = position[bond.GetEndAtom()->GetIndex()];
      if (a < 0 || b < 0) continue;
      nbrs_[a].push_back(b);
      nbrs_[b].push_back(a);
      bonded_[a * n + b] = bonded_[b * n + a] = true;
      if (!bond.IsInRing()) chainBonds_.push_back({a, b});
    }
    radius_.resize(n);
    flat_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      radius_[i] = XqChem::XqCovalentRadius(atoms_[i]->GetAtomicNum());
      flat_[i] = HasMultipleBond(*atoms_[i]);
    }
  }

  void Run() {
    const size_t n = atoms_.size();
    // Each pass tries the overlapping pairs from the largest overlap down
    // and moves for the first that a move relieves.
    for (int step = 0; step < kMaxSteps; ++step) {
      std::vector<std::pair<double, std::pair<int, int>>> pairs;
      for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
          const double o = Overlap(i, j, coords_[i], coords_[j]);
          if (o > 0) pairs.push_back({-o, {static_cast<int>(i), static_cast<int>(j)}});
        }
      std::sort(pairs.begin(), pairs.end());
      bool moved = false;
      for (size_t k = 0; k < pairs.size() && k < kPairsPerStep && !moved; ++k)
        moved = Relieve(pairs[k].second.first, pairs[k].second.second);
      if (!moved) break;
    }
    for (size_t i = 0; i < n; ++i) mol_.SetCoords(atoms_[i], coords_[i].data());
  }

 private:
  static constexpr int kMaxSteps = 200;
  // The overlapping pairs tried in one step, largest first.
  static constexpr size_t kPairsPerStep = 16;

  double Overlap(size_t i, size_t j, const Vec3& a, const Vec3& b) const {
    if (bonded_[i * atoms_.size() + j]) return 0;
    const double gap = radius_[i] + radius_[j] + kClearance - Norm(Minus(a, b));
    return gap > 0 ? gap : 0;
  }

  // The change of the summed overlaps when the atoms of the set take the
  // new coordinates.
  double Change(const std::vector<int>& moved, const std::vector<Vec3>& to) const {
    std::vector<char> in(atoms_.size(), 0);
    for (int m : moved) in[m] = 1;
    double change = 0;
    for (size_t k = 0; k < moved.size(); ++k) {
      const int m = moved[k];
      for (size_t o = 0; o < atoms_.size(); ++o) {
        if (in[o]) continue;
        change += Overlap(m, o, to[k], coords_[o]) - Overlap(m, o, coords_[m], coords_[o]);
      }
    }
    return change;
  }

  // Atoms of double bonds and aromatic rings keep their neighbours in their
  // plane: they neither pivot a branch nor leave the plane themselves.
  bool Relieve(int p, int q) {
    std::vector<int> bestSet;
    std::vector<Vec3> bestTo;
    double best = -1e-3;
    auto consider = [&](const std::vector<int>& set, const std::vector<Vec3>& to) {
      const double change = Change(set, to);
      if (change < best) {
        best = change;
        bestSet = set;
        bestTo = to;
      }
    };
    const size_t half = atoms_.size() / 2;
    for (const auto& [a, b] : chainBonds_) {
      for (int flip = 0; flip < 2; ++flip) {
        const int pivot = flip ? b : a;
        const int root = flip ? a : b;
        if (flat_[pivot]) continue;
        const std::vector<int> side = BondSide(nbrs_, pivot, root);
        if (side.empty() || side.size() > half) continue;
        bool holds = false;
        for (int s : side) holds = holds || s == p || s == q;
        if (!holds) continue;
        const Vec3 u = Unit(Minus(coords_[root], coords_[pivot]));
        const Vec3 axis = Unit(Vec3{-u[1], u[0], 0});
        if (Norm(axis) == 0) continue;
        for (double degrees : {90.0, -90.0, 45.0, -45.0, 135.0, -135.0}) {
          const double t = degrees * 3.14159265358979 / 180;
          std::vector<Vec3> to;
          for (int s : side)
            to.push_back(Plus(coords_[pivot], Rotate(Minus(coords_[s], coords_[pivot]), axis, t)));
          consider(side, to);
        }
      }
    }
    // A hydrogen turns about its atom within the plane of the atom's bonds.
    for (int x : {p, q}) {
      if (atoms_[x]->GetAtomicNum() != 1 || nbrs_[x].size() != 1) continue;
      const int carrier = nbrs_[x][0];
      const Vec3 v = Minus(coords_[x], coords_[carrier]);
      if (std::fabs(v[2]) > 1e-6) continue;
      for (double degrees : {30.0, -30.0, 60.0, -60.0}) {
        const double t = degrees * 3.14159265358979 / 180;
        consider({x}, {Plus(coords_[carrier], Rotate(v, Vec3{0, 0, 1}, t))});
      }
    }
    for (int x : {p, q}) {
      if (atoms_[x]->GetAtomicNum() == 1 || flat_[x]) continue;
      bool flatNbr = false;
      for (int nb : nbrs_[x]) flatNbr = flatNbr || flat_[nb];
      if (flatNbr) continue;
      std::vector<int> set = {x};
      for (int nb : nbrs_[x])
        if (atoms_[nb]->GetAtomicNum() == 1 && nbrs_[nb].size() == 1) set.push_back(nb);
      for (double dz : {0.5, -0.5, 0.8, -0.8}) {
        std::vector<Vec3> to;
        for (int s : set) to.push_back(Plus(coords_[s], Vec3{0, 0, dz}));
        // Bonds to the atom stay within bonding distance.
        bool stretched = false;
        for (int nb : nbrs_[x]) {
          const double limit = radius_[x] + radius_[nb] + 0.45 - 0.1;
          stretched = stretched || Norm(Minus(to[0], coords_[nb])) > limit;
        }
        if (!stretched) consider(set, to);
      }
    }
    if (bestSet.empty()) return false;
    for (size_t k = 0; k < bestSet.size(); ++k) coords_[bestSet[k]] = bestTo[k];
    return true;
  }

  // v turned by the angle about the unit axis (Rodrigues' formula).
  static Vec3 Rotate(const Vec3& v, const Vec3& k, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double dot = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
    const Vec3 cross = {k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2],
                        k[0] * v[1] - k[1] * v[0]};
    return Plus(Plus(Times(v, c), Times(cross, s)), Times(k, dot * (1 - c)));
  }

  XqChem::XqMolBase& mol_;
  std::vector<XqChem::XqAtomBase*> atoms_;
  std::vector<Vec3> coords_;
  std::vector<std::vector<int>> nbrs_;
  std::vector<bool> bonded_;
  std::vector<std::pair<int, int>> chainBonds_;
  std::vector<double> radius_;
  std::vector<char> flat_;
};

}  // namespace

void DepictForFormat(XqChem::XqMolBase& mol, unsigned format) {
  if (NeedsHydrogenAtoms(format)) XqChem::XqAddExplicitHydrogens(mol, false, false);
  XqDepict::XqMakeStereoHydrogensExplicit(mol);
  XqDepict::XqLayout2D(mol);
  // A four-neighbour centre with a single mark whose two neighbouring bonds
  // span half a turn or more (the exocyclic methyl of a bridgehead, its ring
  // bonds in a narrow fan) is read back with a correction message: such
  // marks get a second mark on another of its bonds, which the reader takes
  // without a message.
  if (XqChem::XqAssignWedgeHashBonds(mol) && XqChem::XqHasBadMDLWedges(mol))
    XqChem::XqFixMDLWedges(mol);
  if (HasAngstromCoordinates(format)) LayoutToAngstrom(mol);
  if (NeedsHydrogenAtoms(format)) {
    ShortenTerminalMultipleBonds(mol);
    BendStraightChains(mol);
    PlaceHydrogenAtoms(mol);
    ShortenChainMultipleBonds(mol);
    ClashRelief(mol).Run();
    RefineIn3D(mol);
  }
}

}  // namespace Nomcraft
