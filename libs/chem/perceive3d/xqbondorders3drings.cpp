// Bond orders from 3D coordinates, later stages: candidate check, aromatic
// five- and six-membered rings, exocyclic and Kekule ring bonds, and the
// double and triple bonds left to bond lengths.
#include <array>

#include "xqbondorders3d.h"
#include "xqchem/xqkekule.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolrange.h"

namespace XqChem {

namespace {

// The length is squared, and so are the cutoffs it is compared with: 1.9044 stands for 1.38 A.
double Length2(const XqMolBase& mol, const XqBondBase& b) {
  return XqAtomDistance2(mol, b.GetBeginAtom(), b.GetEndAtom());
}

bool IsCOrH(unsigned z) { return z == 1 || z == 6; }

// An N whose N-O bond may be an N-oxide double bond.
bool NOxideNitrogen(const XqAtomBase& n) {
  const unsigned d = n.GetExplicitDegree();
  if (d == 1) return true;
  if (d != 2) return false;
  for (XqAtomBase& nbr : XqNbrsOf(n)) {
    if (nbr.GetAtomicNum() == 8) continue;
    if (nbr.GetAtomicNum() != 6) return false;
    for (XqAtomBase& far : XqNbrsOf(nbr))
      if (&far != &n && !IsCOrH(far.GetAtomicNum())) return false;
  }
  return true;
}

}  // namespace

bool XqPassesDoubleBondLength(const XqMolBase& mol, const XqBondBase& bond) {
  const XqAtomBase* a = bond.GetBeginAtom();
  const XqAtomBase* b = bond.GetEndAtom();
  unsigned za = a->GetAtomicNum(), zb = b->GetAtomicNum();
  // Sorting by atomic number lets an element pair be tested in one order, and it puts the N of an
  // N-O bond in a, where the NOxideNitrogen call expects it. Pairs without a cutoff return false.
  if (za > zb) {
    std::swap(za, zb);
    std::swap(a, b);
  }
  const double d2 = Length2(mol, bond);
  if (za == 6 && zb == 6) return d2 < 1.9044;
  if (za == 6 && zb == 8) return d2 < 1.6384;
  if (za == 6 && zb == 16) return d2 < 2.89;
  // C=N of imines, oximes and hydrazones (1.27-1.30 A); amide, aromatic and
  // amine C-N bonds are 1.33 A and longer.
  if (za == 6 && zb == 7) return d2 < 1.7424;
  if (za == 7 && zb == 7) return d2 < 1.7424;
  if (za == 7 && zb == 8) return d2 < 1.7161 && NOxideNitrogen(*a);
  if (za == 8 && zb == 8) return d2 < 1.69;
  if (za == 15 && zb == 16) return d2 < 4.0;
  return false;
}

bool XqPassesTripleBondLength(const XqMolBase& mol, const XqBondBase& bond,
                              const XqGeomOrderWork& w) {
  const XqAtomBase* a = bond.GetBeginAtom();
  const XqAtomBase* b = bond.GetEndAtom();
  const unsigned za = a->GetAtomicNum(), zb = b->GetAtomicNum();
  const double d2 = Length2(mol, bond);
  if (za == 6 && zb == 6) {
    // Two sp carbons already show the geometry of an alkyne, so anything below 1.45 A (2.1025)
    // will do; otherwise the bond must be below 1.25 A (1.5625). A bond of 1.30 A (1.69) passes
    // the first test and fails the second.
    const bool bothSp = w.hyb[a->GetIndex()] == 1 && w.hyb[b->GetIndex()] == 1;
    return d2 < (bothSp ? 2.1025 : 1.5625);
  }
  if ((za == 6 && zb == 7) || (za == 7 && zb == 6)) return d2 < 1.4884;
  return false;
}

// One pass that closes atoms with no neighbour to share a multiple bond with. An sp atom without
// an open sp or terminal partner is lowered to sp2 and tested again as such. Changes are made in
// place, so later atoms see those made to earlier ones, but not the reverse.
void XqCheckCandidates(XqMolBase& mol, XqGeomOrderWork& w) {
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (!w.Open(a)) continue;
    if (w.Hyb(a) == 1) {
      bool partner = false;
      for (XqAtomBase& n : XqNbrsOf(a))
        partner = partner || (w.Open(n) && (w.Hyb(n) == 1 || w.Hyb(n) == 0));
      if (partner) continue;
      w.Hyb(a) = 2;
    }
    if (w.Hyb(a) != 2) continue;
    const bool nitrogen = a.GetAtomicNum() == 7;
    bool partner = false;
    for (XqAtomBase& n : XqNbrsOf(a)) {
      if (w.Open(n) && (w.Hyb(n) == 2 || w.Hyb(n) == 0)) partner = true;
      // A closed sp2 neighbour also saves an N from being lowered to sp3. AromaticWalk passes
      // through sp2 atoms alone, so an N beside a settled carbonyl carbon would otherwise be lost
      // to its ring.
      if (nitrogen && !w.Open(n) && w.Hyb(n) == 2) partner = true;
    }
    if (partner) continue;
    w.Open(a) = 0;
    w.Hyb(a) = 3;
  }
}

namespace {

constexpr int kNoClass = -1;
// Electrons given to the ring, indexed by the class from RingAtomClass. Furan has one class 0 and
// four class 1 atoms: 2 + 4 = 6.
constexpr int kPiElectrons[11] = {2, 1, 1, 0, 1, 1, 2, 2, 1, 1, 1};

XqBondBase* ExocyclicBond(const XqAtomBase& a) {
  for (XqBondBase& b : XqBondsOf(a))
    if (!b.IsInRing()) return &b;
  return nullptr;
}

// The atom's class in an aromatic ring candidate, by its element, charge,
// hydrogens and bonds; kNoClass when it cannot take part.
int RingAtomClass(const XqAtomBase& a) {
  const unsigned z = a.GetAtomicNum();
  if (z != 6 && z != 7 && z != 8 && z != 16 && z != 34 && z != 52) return kNoClass;
  const int charge = a.GetFormalCharge();
  if (charge < -1 || charge > 1) return kNoClass;
  const unsigned h = a.GetImplicitHCount();
  if (h >= 2) return kNoClass;
  // s counts single bonds plus the implicit hydrogen, t double bonds. x1 and x2 keep the partner
  // outside the ring on a single and on a double bond, or stay null, which zOf reads as 0.
  unsigned s = h, t = 0;
  const XqAtomBase* x1 = nullptr;
  const XqAtomBase* x2 = nullptr;
  for (XqBondBase& b : XqBondsOf(a)) {
    const unsigned order = b.GetOrder();
    if (order > 2) return kNoClass;
    if (order < 2) {
      ++s;
      if (!b.IsInRing()) x1 = b.GetNbr(&a);
    } else {
      ++t;
      if (!b.IsInRing()) x2 = b.GetNbr(&a);
    }
  }
  if (s + t >= 4) return kNoClass;
  auto zOf = [](const XqAtomBase* x) { return x ? x->GetAtomicNum() : 0u; };
  auto chalcogen = [](unsigned zc) { return zc == 8 || zc == 16 || zc == 34; };
  switch (z) {
    case 6:
      if (s == 1 && t == 1) return charge == 0 ? 1 : kNoClass;
      if (s == 2 && t == 0) return 1;
      if (s == 2 && t == 1) return chalcogen(zOf(x2)) ? 3 : 1;
      if (s == 3) {
        if (zOf(x1) == 6) return 8;
        if (chalcogen(zOf(x1)) && x1->GetExplicitDegree() == 1) return 2;
        return 1;
      }
      return kNoClass;
    case 7:
      if (charge == 1) return 4;
      if (s == 1) return charge == 0 ? 4 : kNoClass;
      if (s == 2 && t == 0) return 5;
      if (s == 2 && t == 1) return zOf(x2) == 8 ? 10 : 4;
      if (s == 3) return zOf(x1) == 8 && x1->GetExplicitDegree() == 1 ? 7 : 6;
      return kNoClass;
    default:
      return charge == 0 && s == 2 && t == 0 ? 0 : kNoClass;
  }
}

void MakeExocyclicDouble(XqAtomBase& a) {
  if (XqBondBase* b = ExocyclicBond(a)) b->SetOrder(2);
}

// Type counts the pi electrons of one ring, changes an atom where that brings the count to 4m + 2,
// and then marks the ring aromatic. bonds[i] must join ring[i] to the next atom, the last one
// closing the ring. Changes to hydrogens, charges, orders and open stay even when the ring fails
// the final test.
struct RingTyper {
  XqMolBase& mol;
  XqGeomOrderWork& w;

  void Type(const std::vector<XqAtomBase*>& ring, const std::vector<XqBondBase*>& bonds) {
    const std::size_t n = ring.size();
    std::array<int, 6> cls{};
    for (std::size_t i = 0; i < n; ++i) {
      cls[i] = RingAtomClass(*ring[i]);
      if (cls[i] == kNoClass) return;
    }
    auto at = [&](std::size_t i) -> XqAtomBase& { return *ring[i % n]; };
    // An atom whose two ring neighbours are closed has no partner for a ring double bond, which
    // decides classes 2, 5 and 7 below. Adding n - 1 steps back one place without unsigned
    // underflow.
    auto closedNbrs = [&](std::size_t i) {
      return !w.Open(at(i + n - 1)) && !w.Open(at(i + 1));
    };
    for (std::size_t i = 0; i < n; ++i) {
      if (cls[i] == 2 && closedNbrs(i)) {
        w.Open(at(i)) = 0;
        MakeExocyclicDouble(at(i));
        cls[i] = 3;
      } else if (cls[i] == 5 && closedNbrs(i)) {
        w.Open(at(i)) = 0;
        at(i).SetImplicitHCount(1);
        cls[i] = 6;
      } else if (cls[i] == 7 && closedNbrs(i)) {
        w.Open(at(i)) = 0;
        cls[i] = 6;
      }
    }
    int p = 0, k = 0;
    for (std::size_t i = 0; i < n; ++i) {
      p += kPiElectrons[cls[i]];
      k += cls[i];
    }
    auto clsAt = [&](std::size_t i) { return cls[i % n]; };
    // The pattern gives 1 + 0 + 1 + 1 + 1 = 4 electrons and a class sum of 15, so this is a cheap
    // filter before the five rotations are tried. An H on both N atoms raises them to 2 each and
    // the count to 6.
    if (n == 5 && p == 4 && k == 15) {
      static const int kPattern[5] = {5, 3, 5, 1, 1};
      for (std::size_t s = 0; s < 5; ++s) {
        bool match = w.Open(at(s)) && w.Open(at(s + 2));
        for (std::size_t j = 0; j < 5 && match; ++j) match = clsAt(s + j) == kPattern[j];
        if (!match) continue;
        for (std::size_t j : {s, s + 2}) {
          w.Open(at(j)) = 0;
          at(j).SetImplicitHCount(1);
          cls[j % n] = 6;
        }
        p = 6;
        break;
      }
    } else if (n == 6 && p == 6) {
      // A quinone: two carbonyl carbons facing each other; the other four
      // ring carbons may carry carbon substituents (class 8).
      static const int kPattern[6] = {2, 1, 1, 2, 1, 1};
      for (std::size_t s = 0; s < 6; ++s) {
        bool match = true;
        for (std::size_t j = 0; j < 6 && match; ++j)
          match = clsAt(s + j) == kPattern[j] || (kPattern[j] == 1 && clsAt(s + j) == 8);
        const XqBondBase* e0 = ExocyclicBond(at(s));
        const XqBondBase* e3 = ExocyclicBond(at(s + 3));
        if (!match || !e0 || !e3 || !(Length2(mol, *e0) < 1.65) || !(Length2(mol, *e3) < 1.65))
          continue;
        for (std::size_t j : {s, s + 3}) {
          w.Open(at(j)) = 0;
          MakeExocyclicDouble(at(j));
          cls[j % n] = 3;
        }
        // Zero matches none of the remainders tested below, so the ring stays non-aromatic. Its
        // other four carbons are not closed here, and XqKekuleRingBonds can still use them.
        p = 0;
        break;
      }
    }
    // Parity fixes: the first qualifying atom for each, in order.
    auto first = [&](auto&& pred) -> std::size_t {
      for (std::size_t i = 0; i < n; ++i)
        if (pred(i)) return i;
      return n;
    };
    std::size_t i;
    // A count of 5 or 7 misses 6 by one, and changing one atom makes up for it. Once a step
    // succeeds the remainder is 2 and the steps after it do nothing, so their order is the order
    // of preference. Pyrrole without its H starts at 5, gets the H on N and reaches 6.
    if (p % 4 == 3 && (i = first([&](std::size_t j) { return cls[j] == 7; })) < n) {
      // This N is not closed: class 10 still gives one electron and takes a ring double bond
      // beside its N=O.
      MakeExocyclicDouble(at(i));
      --p;
      cls[i] = 10;
    }
    auto protonate = [&](std::size_t j) {
      w.Open(at(j)) = 0;
      at(j).SetImplicitHCount(1);
      ++p;
      cls[j] = 6;
    };
    if (p % 4 == 1 && (i = first([&](std::size_t j) {
                         return cls[j] == 5 && (clsAt(j + n - 1) == 3 || clsAt(j + 1) == 3);
                       })) < n)
      protonate(i);
    if (p % 4 == 1 && (i = first([&](std::size_t j) { return cls[j] == 5; })) < n) protonate(i);
    if (p % 4 == 3 && (i = first([&](std::size_t j) { return cls[j] == 2; })) < n) {
      w.Open(at(i)) = 0;
      MakeExocyclicDouble(at(i));
      --p;
      cls[i] = 3;
    }
    // An N-alkylpyridinium ring starts at 5 + 2 = 7; the charge lowers the N to one electron,
    // giving 6. Aromatic atoms are passed over, so the N of a ring already marked is not charged
    // for the sake of a fused one.
    if (p % 4 == 3 &&
        (i = first([&](std::size_t j) { return cls[j] == 6 && !at(j).IsAromatic(); })) < n) {
      at(i).SetFormalCharge(1);
      --p;
      cls[i] = 4;
    }
    if (p % 4 == 3 && (i = first([&](std::size_t j) { return cls[j] == 8; })) < n) {
      at(i).SetFormalCharge(1);
      --p;
      cls[i] = 3;
    }
    if (p % 4 != 2) return;
    for (std::size_t j = 0; j < n; ++j) {
      // Classes 0, 3 and 6 give two electrons or none and take no ring double bond; closing them
      // keeps them out of XqKekuleRingBonds.
      if (cls[j] == 0 || cls[j] == 3 || cls[j] == 6) w.Open(*ring[j]) = 0;
      ring[j]->SetAromatic(true);
      bonds[j]->SetAromatic(true);
    }
  }
};

// Depth-first search over ring bonds and sp2 atoms that hands closed paths of five or six atoms to
// typer. A ring can be met in both directions, so Type has to cope with a ring it has already
// changed. An N given an H, for example, now has s = 3 and comes back as class 6.
struct AromaticWalk {
  RingTyper& typer;
  std::vector<unsigned char> mark;
  std::vector<XqAtomBase*> path;
  std::vector<XqBondBase*> bonds;

  void Walk() {
    XqAtomBase* last = path.back();
    for (XqBondBase& b : XqBondsOf(*last)) {
      if (!b.IsInRing()) continue;
      XqAtomBase* n = b.GetNbr(last);
      if (n == path.front()) {
        if (path.size() == 5 || path.size() == 6) {
          bonds.push_back(&b);
          typer.Type(path, bonds);
          bonds.pop_back();
        }
        continue;
      }
      if (mark[n->GetIndex()] || typer.w.Hyb(*n) != 2 || path.size() >= 6) continue;
      mark[n->GetIndex()] = 1;
      path.push_back(n);
      bonds.push_back(&b);
      Walk();
      bonds.pop_back();
      path.pop_back();
      mark[n->GetIndex()] = 0;
    }
  }
};

}  // namespace

void XqAromaticRings(XqMolBase& mol, XqGeomOrderWork& w) {
  RingTyper typer{mol, w};
  AromaticWalk walk{typer, std::vector<unsigned char>(w.hyb.size(), 0), {}, {}};
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (!w.Open(a) || w.Hyb(a) != 2 || !a.IsInRing() || a.IsAromatic()) continue;
    walk.mark[a.GetIndex()] = 1;
    walk.path.assign(1, &a);
    walk.bonds.clear();
    walk.Walk();
    walk.mark[a.GetIndex()] = 0;
  }
}

// Sets double bonds that leave a non-aromatic ring. It has to run before XqKekuleRingBonds, which
// could otherwise spend the ring atom on a ring double bond. Closing both ends lets the first
// matching bond win.
void XqExocyclicDoubleBonds(XqMolBase& mol, XqGeomOrderWork& w) {
  auto ringSide = [&](const XqAtomBase& a) {
    return w.Hyb(a) == 2 && a.IsInRing() && !a.IsAromatic();
  };
  auto chainSide = [&](const XqAtomBase& a) {
    return (w.Hyb(a) == 2 || w.Hyb(a) == 0) && !a.IsInRing();
  };
  for (XqBondBase& b : XqBondsOf(mol)) {
    XqAtomBase& x = *b.GetBeginAtom();
    XqAtomBase& y = *b.GetEndAtom();
    if (!w.Open(x) || !w.Open(y)) continue;
    // Also a bond that joins two rings (the C=C of a ylidene between them).
    const bool betweenRings = !b.IsInRing() && ringSide(x) && ringSide(y);
    if (!((ringSide(x) && chainSide(y)) || (ringSide(y) && chainSide(x)) || betweenRings)) continue;
    if (!XqPassesDoubleBondLength(mol, b)) continue;
    b.SetOrder(2);
    w.Open(x) = 0;
    w.Open(y) = 0;
  }
}

// Hands ring bonds between two eligible open atoms to XqKekuleByComponents and writes the
// resulting orders back. The arrays are sized by index limits because they are addressed by atom
// and bond index. Candidate bonds and their atoms have state 0; the others keep 1 and -1.
void XqKekuleRingBonds(XqMolBase& mol, XqGeomOrderWork& w) {
  const unsigned atomLimit = mol.GetAtomIndexLimit();
  const unsigned bondLimit = mol.GetBondIndexLimit();
  std::vector<unsigned char> needs(atomLimit, 0);
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (!w.Open(a) || (w.Hyb(a) != 2 && w.Hyb(a) != 0)) continue;
    if (a.GetAtomicNum() == 7 && a.IsInRing() && !a.IsAromatic() && a.GetExplicitDegree() == 3)
      continue;
    needs[a.GetIndex()] = 1;
  }
  std::vector<XqBondBase*> cand(bondLimit, nullptr);
  std::vector<int> bondStates(bondLimit, 1);
  std::vector<unsigned char> orders(bondLimit, 0);
  std::vector<int> atomStates(atomLimit, -1);
  bool any = false;
  for (XqBondBase& b : XqBondsOf(mol)) {
    const unsigned i = b.GetIndex();
    orders[i] = static_cast<unsigned char>(b.GetOrder());
    if (!b.IsInRing() || !needs[b.GetBeginIndex()] || !needs[b.GetEndIndex()]) continue;
    cand[i] = &b;
    bondStates[i] = 0;
    orders[i] = 1;
    atomStates[b.GetBeginIndex()] = 0;
    atomStates[b.GetEndIndex()] = 0;
    any = true;
  }
  if (!any) return;
  XqKekuleByComponents(cand.data(), atomStates.data(), atomLimit, bondStates.data(), bondLimit,
                       orders.data());
  for (XqBondBase* b : cand) {
    if (!b) continue;
    b->SetOrder(orders[b->GetIndex()]);
    // Both ends are closed whatever order came back, so an atom left without a double bond is not
    // offered to the length-based stages.
    w.Open(*b->GetBeginAtom()) = 0;
    w.Open(*b->GetEndAtom()) = 0;
  }
}

void XqTerminalDoubleBonds(XqMolBase& mol, XqGeomOrderWork& w) {
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (!w.Open(a) || w.Hyb(a) != 2) continue;
    // The element order is the preference: an open carbon with a terminal O and a terminal N, both
    // short enough, takes the O. The search ends there because the atom is then closed.
    for (unsigned z : {8u, 16u, 7u}) {
      XqBondBase* found = nullptr;
      for (XqBondBase& b : XqBondsOf(a)) {
        XqAtomBase& n = *b.GetNbr(&a);
        if (n.GetAtomicNum() == z && w.Open(n) && w.Hyb(n) == 0 &&
            XqPassesDoubleBondLength(mol, b)) {
          found = &b;
          break;
        }
      }
      if (!found) continue;
      found->SetOrder(2);
      w.Open(*found->GetNbr(&a)) = 0;
      w.Open(a) = 0;
      break;
    }
  }
}

void XqRemainingMultipleBonds(XqMolBase& mol, XqGeomOrderWork& w) {
  for (XqBondBase& b : XqBondsOf(mol)) {
    XqAtomBase& x = *b.GetBeginAtom();
    XqAtomBase& y = *b.GetEndAtom();
    if (!w.Open(x) || !w.Open(y)) continue;
    const unsigned hx = w.Hyb(x), hy = w.Hyb(y);
    if ((hx == 0 || hx == 2) && (hy == 0 || hy == 2) && XqPassesDoubleBondLength(mol, b)) {
      b.SetOrder(2);
      w.Open(x) = 0;
      w.Open(y) = 0;
    }
    // This is not an else branch: two terminal atoms satisfy both hybridisation tests. A C-C bond
    // of 1.20 A (1.44) between them is first set double and then raised to 3.
    if (hx <= 1 && hy <= 1 && XqPassesTripleBondLength(mol, b, w)) {
      b.SetOrder(3);
      w.Open(x) = 0;
      w.Open(y) = 0;
    }
  }
}

}  // namespace XqChem
