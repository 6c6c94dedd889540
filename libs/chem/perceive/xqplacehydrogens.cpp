// Placing new hydrogens in 3D: bond length and angle by element and
// hybridisation, turned toward acceptors, aromatic planes or anti to the
// next atom's substituents.
#include <cmath>
#include <numbers>
#include <vector>

#include "xqchem/xqatompred.h"
#include "xqchem/xqgeometry.h"
#include "xqchem/xqhybridization.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmolrange.h"

namespace XqChem {
namespace {

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(V3 a) { return std::sqrt(Dot(a, a)); }
V3 Unit(V3 a) {
  double l = Length(a);
  return l > 0 ? (1.0 / l) * a : a;
}
// The test is exact, with no tolerance: callers take a neighbour with the same coordinates as its
// atom for one that has no position yet.
bool Same(V3 a, V3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

V3 CoordsOf(const XqMolBase& mol, const XqAtomBase* atom) {
  double xyz[3] = {0, 0, 0};
  mol.GetCoords(atom, xyz);
  return {xyz[0], xyz[1], xyz[2]};
}
void SetCoordsOf(XqMolBase& mol, const XqAtomBase* atom, V3 p) {
  double xyz[3] = {p.x, p.y, p.z};
  mol.SetCoords(atom, xyz);
}

unsigned HybOf(const XqAtomBase& a) {
  unsigned h = a.GetHyb();
  return h != 0 ? h : XqHybridizationOf(a);
}

bool IsTerminalOS(const XqAtomBase& a) {
  unsigned z = a.GetAtomicNum();
  return (z == 8 || z == 16) && a.GetDegree() == 1;
}

bool IsAcceptorLike(const XqAtomBase& a) {
  unsigned z = a.GetAtomicNum();
  if (z == 7) return a.IsInRing() && a.GetDegree() == 2 && a.GetFormalCharge() < 1;
  if (z == 8 || z == 16 || z == 34 || z == 52)
    return a.GetDegree() == 1 || (a.IsInRing() && a.GetFormalCharge() == 0);
  return false;
}

// Keeps pointers into the molecule, so its atoms must stay in place while a Placer lives. The
// one-connected O and S atoms are gathered once, as AcceptorReference may scan them many times.
class Placer {
 public:
  Placer(XqMolBase& mol) : m_mol(mol) {
    for (XqAtomBase& a : XqAtomsOf(mol))
      if (IsTerminalOS(a)) m_terminals.push_back(&a);
  }

  // Places the hydrogens hs of atom a; pos holds the positioned neighbours
  // (coordinates), ref the reference neighbour atom (may be null).
  bool PlaceAll(XqAtomBase* a, std::vector<V3> pos, const XqAtomBase* ref,
                const std::vector<XqAtomBase*>& hs) {
    // Each stage adds its hydrogen to pos and falls through to the next. A carbon with four
    // hydrogens and no positioned neighbour gets hs[0] along +x, hs[1] by bond angle, then hs[2]
    // and hs[3] as a pair. hs must not be empty; on false, hydrogens already written keep their
    // new coordinates.
    V3 A = CoordsOf(m_mol, a);
    unsigned hyb = HybOf(*a);
    double len = XqBondLengthToHydrogen(*a, hyb);
    std::size_t next = 0;
    if (pos.empty()) {
      V3 h = A + V3{len, 0, 0};
      SetCoordsOf(m_mol, hs[next], h);
      // As the reference neighbour, this hydrogen steers the angle lookup: the second one of water
      // then gets the H-O-H angle.
      ref = hs[next];
      pos.push_back(h);
      ++next;
    }
    if (next < hs.size() && pos.size() == 1) {
      V3 h;
      if (hyb == 3 || hyb == 2) {
        double alpha = XqBondAngleToHydrogen(*a, ref, hyb);
        V3 R;
        bool haveR = hyb == 3 ? (AcceptorReference(a, ref, A, R) || Sp3Reference(a, ref, pos[0], R))
                              : Sp2Reference(a, ref, pos[0], R);
        h = haveR ? AngleWithReference(A, pos[0], R, alpha, len) : AngleAnyPlane(A, pos[0], alpha, len);
      } else if (hyb == 1) {
        h = A + len * Unit(A - pos[0]);
      } else {
        return false;
      }
      SetCoordsOf(m_mol, hs[next], h);
      pos.push_back(h);
      ++next;
    }
    if (next < hs.size() && pos.size() == 2) {
      if (hyb == 2) {
        V3 h = A + len * Unit(Unit(A - pos[0]) + Unit(A - pos[1]));
        SetCoordsOf(m_mol, hs[next++], h);
        return next == hs.size();
      }
      if (hyb != 3) return false;
      // m points away from both neighbours and n stands at right angles to their plane. With u and
      // v 109.5 degrees apart, m is 0.577 long and n 0.866 * 0.943 = 0.816, so the two hydrogens
      // also end up about 109.5 degrees apart.
      V3 u = Unit(pos[1] - A), v = Unit(pos[0] - A);
      V3 m = -0.5 * (u + v);
      V3 n = 0.8660254037844386 * Cross(u, v);
      SetCoordsOf(m_mol, hs[next++], A + len * Unit(m + n));
      if (next < hs.size()) SetCoordsOf(m_mol, hs[next++], A + len * Unit(m - n));
      return next == hs.size();
    }
    if (next < hs.size() && pos.size() == 3) {
      if (hyb != 3) return false;
      V3 h = A + len * Unit(Unit(A - pos[0]) + Unit(A - pos[1]) + Unit(A - pos[2]));
      SetCoordsOf(m_mol, hs[next++], h);
    }
    return next == hs.size();
  }

 private:
  static V3 AngleWithReference(V3 A, V3 P1, V3 R, double alpha, double len) {
    // R is a direction, not a point. Removing its part along the bond leaves e perpendicular to d,
    // so the hydrogen lands on R's side, in the plane of R and the bond. At 109.5 degrees the
    // offset is 0.943 e + 0.334 d, times len.
    V3 d = Unit(A - P1);
    V3 e = Unit(R - Dot(d, R) * d);
    return A + len * (std::sin(alpha) * e - std::cos(alpha) * d);
  }

  static V3 AngleAnyPlane(V3 A, V3 P1, double alpha, double len) {
    V3 d = Unit(P1 - A);
    // A bond cannot be parallel to both x and y, so the longer product is usable: for a bond along
    // x, c1 vanishes and c2 is taken.
    V3 c1 = Cross(d, V3{1, 0, 0}), c2 = Cross(d, V3{0, 1, 0});
    V3 c = Length(c1) < Length(c2) ? c2 : c1;
    return A + len * Unit(std::cos(alpha) * d + std::sin(alpha) * Unit(c));
  }

  // Picks the nearest terminal O or S within 3 units of an O or S atom. R is written only on
  // success, so the caller can go on to Sp3Reference.
  bool AcceptorReference(const XqAtomBase* a, const XqAtomBase* n, V3 A, V3& R) {
    unsigned z = a->GetAtomicNum();
    if ((z != 8 && z != 16) || !n || n->IsHydrogen()) return false;
    bool found = false;
    double best = 0;
    for (const XqAtomBase* x : m_terminals) {
      if (x == n || x == a) continue;
      V3 d = CoordsOf(m_mol, x) - A;
      // A cheap box test comes first, but its corners need the second test: an offset of (2, 2, 2)
      // passes here and fails below, as 12 > 9.
      if (std::fabs(d.x) > 3 || std::fabs(d.y) > 3 || std::fabs(d.z) > 3) continue;
      double d2 = Dot(d, d);
      if (d2 > 9) continue;
      if (!found || d2 < best) {
        best = d2;
        R = d;
        found = true;
      }
    }
    return found;
  }

  bool Sp3Reference(const XqAtomBase* a, const XqAtomBase* n, V3 P1, V3& R) {
    if (!n) return false;
    if (n->GetDegree() < 4) {
      for (const XqAtomBase& m : XqNbrsOf(*n)) {
        if (&m == a || !IsAcceptorLike(m)) continue;
        // Pointing from n to the acceptor, R turns the hydrogen to the acceptor's side, at torsion
        // 0.
        R = CoordsOf(m_mol, &m) - P1;
        return true;
      }
    }
    if (a->GetAtomicNum() == 6 && n->GetAtomicNum() == 6 && n->IsAromatic()) {
      std::vector<V3> others;
      for (const XqAtomBase& m : XqNbrsOf(*n)) {
        if (&m == a) continue;
        V3 p = CoordsOf(m_mol, &m);
        if (!Same(p, P1)) others.push_back(p);
      }
      // Two positioned neighbours besides a fix the aromatic plane; its normal as R makes the
      // hydrogen stand out of that plane.
      if (others.size() == 2) {
        R = Cross(others[0] - P1, others[1] - P1);
        return true;
      }
    }
    const XqAtomBase* pick = nullptr;
    for (const XqAtomBase& m : XqNbrsOf(*n)) {
      if (&m == a) continue;
      if (!pick || (pick->IsHydrogen() && !m.IsHydrogen())) pick = &m;
    }
    if (pick) {
      V3 p = CoordsOf(m_mol, pick);
      if (!Same(p, P1)) {
        // The vector runs from the substituent to P1, the reverse of the acceptor case, which puts
        // the hydrogen at torsion 180 to it.
        R = P1 - p;
        return true;
      }
    }
    return false;
  }

  bool Sp2Reference(const XqAtomBase* a, const XqAtomBase* n, V3 P1, V3& R) {
    if (!n) return false;
    // In an allene-like chain the substituents at the two ends lie in perpendicular planes, so R
    // is the normal of the plane at the far end.
    if (n->GetExplicitDegree() == 2 && XqCountDoubleBonds(*n) == 2 && n->GetAtomicNum() == 6) {
      const XqAtomBase* o = XqOtherNbr(*n, a);
      if (!o) return false;
      V3 O = CoordsOf(m_mol, o);
      for (const XqAtomBase& m : XqNbrsOf(*o)) {
        if (&m == n) continue;
        V3 M = CoordsOf(m_mol, &m);
        if (Same(M, O)) continue;
        R = Cross(P1 - O, M - O);
        return true;
      }
      return false;
    }
    bool found = false;
    for (const XqAtomBase& m : XqNbrsOf(*n)) {
      if (&m == a) continue;
      V3 p = CoordsOf(m_mol, &m);
      if (Same(p, P1)) continue;
      // Later neighbours overwrite R until an acceptor-like one ends the loop; without one, the
      // last positioned neighbour stays. In an amide the first N-H hydrogen thus goes to the side
      // of the C=O oxygen.
      R = p - P1;
      found = true;
      if (IsAcceptorLike(m)) break;
    }
    return found;
  }

  XqMolBase& m_mol;
  std::vector<XqAtomBase*> m_terminals;
};

}  // namespace

double XqBondLengthToHydrogen(const XqAtomBase& atom, unsigned hyb) {
  switch (atom.GetAtomicNum()) {
    case 1: return 0.75;
    case 3: case 53: case 77: return 1.6;
    case 5: return 1.2;
    case 6: return hyb == 1 ? 1.06 : hyb == 2 ? 1.08 : 1.1;
    case 7: return 1.0;
    case 8: return 0.95;
    case 9: return 0.9;
    case 11: return 1.89;
    case 14: return 1.48;
    case 15: return 1.42;
    case 16: return 1.3;
    case 17: return 1.27;
    case 26: case 78: return 1.61;
    case 30: return 1.62;
    case 32: return 1.53;
    case 33: return 1.52;
    case 34: return 1.46;
    case 35: return 1.4;
    case 42: case 75: return 1.68;
    case 45: return 1.58;
    case 52: return 1.7;
    case 73: return 1.77;
    case 74: return 1.73;
    case 76: return 1.66;
    default: return 1.5;
  }
}

// Angles are in radians. Two-connected atoms have special values: 112 degrees at a double-bonded
// N, 104.5 in H-O-H, 103 at a double-bonded P and 102 at S. Otherwise sp3 gives 109.5 and the rest
// 120.
double XqBondAngleToHydrogen(const XqAtomBase& atom, const XqAtomBase* nbr, unsigned hyb) {
  if (atom.GetDegree() == 2) {
    const XqBondBase* b = nbr ? atom.GetBond(nbr) : nullptr;
    switch (atom.GetAtomicNum()) {
      case 7:
        if (b && b->GetOrder() == 2) return 1.9547687622336496;
        break;
      case 8:
        if (nbr && nbr->IsHydrogen()) return 1.8238690683340748;
        break;
      case 15:
        if (b && b->GetOrder() == 2) return 1.7976891295541597;
        break;
      case 16:
        return 1.7802358370342164;
      default:
        break;
    }
  }
  return hyb == 3 ? 1.9111355309337912 : 2.0943951023931957;
}

bool XqPlaceHydrogens(XqMolBase& mol) {
  Placer placer(mol);
  bool ok = true;
  std::vector<XqAtomBase*> atoms;
  for (XqAtomBase& a : XqAtomsOf(mol)) atoms.push_back(&a);
  for (XqAtomBase* a : atoms) {
    V3 A = CoordsOf(mol, a);
    std::vector<V3> pos;
    const XqAtomBase* ref = nullptr;
    std::vector<XqAtomBase*> hs;
    for (XqAtomBase& n : XqNbrsOf(*a)) {
      V3 p = CoordsOf(mol, &n);
      if (!Same(p, A)) {
        // The caps still let the count check below reject the atom: four positions plus one
        // hydrogen, or five hydrogens alone, exceed 4. ref may be a later neighbour than pos[0],
        // but PlaceAll reads it only while pos has one entry, where both are the same atom.
        if (pos.size() < 4) pos.push_back(p);
        ref = &n;
      } else if (n.IsHydrogen() && hs.size() < 5) {
        hs.push_back(&n);
      }
    }
    if (hs.empty()) continue;
    if (hs.size() + pos.size() > 4) {
      ok = false;
      continue;
    }
    if (!placer.PlaceAll(a, pos, ref, hs)) ok = false;
  }
  return ok;
}

// Places h whatever its present coordinates, unlike XqPlaceHydrogens. Other neighbours without a
// position are skipped, not placed, and a fourth positioned neighbour gives false.
bool XqPlaceHydrogen(XqMolBase& mol, XqAtomBase* h) {
  if (!h || !h->IsHydrogen() || h->GetExplicitDegree() != 1) return false;
  XqAtomBase* a = XqFirstNbr(*h);
  if (!a) return false;
  V3 A = CoordsOf(mol, a);
  std::vector<V3> pos;
  const XqAtomBase* ref = nullptr;
  for (XqAtomBase& n : XqNbrsOf(*a)) {
    if (&n == h) continue;
    V3 p = CoordsOf(mol, &n);
    if (Same(p, A)) continue;
    if (pos.size() == 3) return false;
    pos.push_back(p);
    ref = &n;
  }
  Placer placer(mol);
  return placer.PlaceAll(a, pos, ref, std::vector<XqAtomBase*>{h});
}

// True also covers the cases with nothing to turn: a null h, a non-hydrogen, or an oxygen without
// a singly bonded carbon that carries a C=O.
bool XqOrientAcidHydrogen(XqMolBase& mol, XqAtomBase* h) {
  if (!h || !h->IsHydrogen()) return true;
  XqAtomBase* o = XqFirstNbr(*h);
  if (!o || o->GetAtomicNum() != 8) return true;
  for (XqBondBase& ob : XqBondsOf(*o)) {
    XqAtomBase* c = ob.GetNbr(o);
    if (ob.GetOrder() != 1 || c->GetAtomicNum() != 6) continue;
    for (XqBondBase& cb : XqBondsOf(*c)) {
      XqAtomBase* x = cb.GetNbr(c);
      if (cb.GetOrder() != 2 || x->GetAtomicNum() != 8) continue;
      V3 p1 = CoordsOf(mol, h), p2 = CoordsOf(mol, o), p3 = CoordsOf(mol, c), p4 = CoordsOf(mol, x);
      V3 b1 = p2 - p1, b2 = p3 - p2, b3 = p4 - p3;
      V3 q1 = Cross(b1, b2), q2 = Cross(b2, b3);
      double norm = Length(q1) * Length(q2);
      double t = 0;
      // A zero norm means three of the atoms are in line and no torsion exists, so t stays 0. The
      // limits at 1 and -1 keep a rounded cosine out of acos, which would give NaN; the sign comes
      // from the side of the plane on which b1 lies.
      if (norm != 0) {
        double cosine = Dot(q1, q2) / norm;
        if (cosine >= 1) t = 0;
        else if (cosine <= -1) t = std::numbers::pi;
        else t = std::acos(cosine);
        if (norm != 0 && cosine < 1 && Dot(q2, b1) < 0) t = -t;
      }
      double R[9], tr[3];
      double O[3] = {p2.x, p2.y, p2.z}, C[3] = {p3.x, p3.y, p3.z};
      XqAxisRotation(R, tr, O, C, -t);
      double hp[3] = {p1.x, p1.y, p1.z};
      XqRotateCoords(hp, R, 1);
      XqTranslateCoords(hp, tr, 1);
      mol.SetCoords(h, hp);
      return true;
    }
  }
  return true;
}

bool XqOrientAcidHydrogens(XqMolBase& mol) {
  bool ok = true;
  std::vector<XqAtomBase*> hs;
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (a.IsHydrogen()) hs.push_back(&a);
  // The call stands before &&, so an earlier false does not stop later hydrogens from being
  // handled.
  for (XqAtomBase* h : hs) ok = XqOrientAcidHydrogen(mol, h) && ok;
  return ok;
}

}  // namespace XqChem
