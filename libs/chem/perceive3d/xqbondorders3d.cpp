// Bond orders from 3D coordinates: the driver, hybridisation from bond
// angles and ring planarity, and the functional-group rules.
#include "xqbondorders3d.h"

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqgeometry.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqperceive3d.h"
#include "xqchem/xqresidue.h"

namespace XqChem {

namespace {

// Degrees per radian, 180/pi. The angles summed in XqHybridsFromAngles arrive in radians, while
// its cutoffs of 155 and 115 are in degrees.
constexpr double kDegrees = 57.29577951308232;
// Sums of unsigned ring torsions (radians) below which a ring is flat.
constexpr double kFlatFiveRing = 0.6544984687;
// In degrees this is 72, a mean of 12 for each of six torsions; the five-ring limit is 37.5, a
// mean of 7.5.
constexpr double kFlatSixRing = 1.25663706;

bool IsTerminal(const XqAtomBase& a) { return a.GetExplicitDegree() == 1; }

bool HasMultipleBond(const XqAtomBase& a) {
  for (XqBondBase& b : XqBondsOf(a))
    if (b.GetOrder() > 1) return true;
  return false;
}

bool HasDoubleBond(const XqAtomBase& a) {
  for (XqBondBase& b : XqBondsOf(a))
    if (b.GetOrder() == 2) return true;
  return false;
}

double Length2(const XqMolBase& mol, const XqBondBase& b) {
  return XqAtomDistance2(mol, b.GetBeginAtom(), b.GetEndAtom());
}

// The shorter of two bonds; the first on a tie.
XqBondBase* Shorter(const XqMolBase& mol, XqBondBase* a, XqBondBase* b) {
  if (!a) return b;
  if (!b) return a;
  return Length2(mol, *b) < Length2(mol, *a) ? b : a;
}

// Depth-first search for flat rings of five or six atoms, starting from the one atom the caller
// puts in path. hyb refers to the caller's vector, so an atom raised to sp2 by one ring counts as
// sp2 in later walks.
struct RingWalk {
  const XqMolBase& mol;
  std::vector<unsigned char>& hyb;
  std::vector<XqAtomBase*> path;

  bool OnPath(const XqAtomBase* a) const {
    for (const XqAtomBase* p : path)
      if (p == a) return true;
    return false;
  }

  // One torsion per ring bond, with indices wrapping past the end of path. The values are unsigned
  // so that opposite puckers add up instead of cancelling: +30 and -30 degrees give 60, not 0.
  double TorsionSum() const {
    const std::size_t n = path.size();
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i)
      sum += XqAtomUnsignedTorsion(mol, path[i], path[(i + 1) % n], path[(i + 2) % n],
                                   path[(i + 3) % n]);
    return sum;
  }

  void Walk() {
    XqAtomBase* last = path.back();
    for (XqBondBase& b : XqBondsOf(*last)) {
      if (!b.IsInRing()) continue;
      XqAtomBase* n = b.GetNbr(last);
      if (n == path.front()) {
        const std::size_t size = path.size();
        if ((size == 5 && TorsionSum() < kFlatFiveRing) ||
            (size == 6 && TorsionSum() < kFlatSixRing))
          for (XqAtomBase* a : path) hyb[a->GetIndex()] = 2;
        continue;
      }
      if (path.size() >= 6 || OnPath(n)) continue;
      const unsigned h = hyb[n->GetIndex()];
      const unsigned d = n->GetExplicitDegree();
      if (!((h == 2 && d <= 3) || (h == 3 && d <= 2))) return;
      path.push_back(n);
      Walk();
      path.pop_back();
    }
  }
};

}  // namespace

// Takes the mean angle over pairs of neighbours as the measure of hybridisation, then lets ring
// planarity override it. The ring pass must come second because it reads the angle-based values to
// decide where to start and which atoms to pass through.
void XqHybridsFromAngles(const XqMolBase& mol, std::vector<unsigned char>& hyb) {
  hyb.assign(mol.GetAtomIndexLimit(), 0);
  std::vector<XqAtomBase*> nbrs;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const unsigned d = a.GetExplicitDegree();
    // An atom with fewer than two neighbours has no angle and keeps 0. The skip also keeps pairs
    // above zero for the division below.
    if (d < 2) continue;
    nbrs.clear();
    for (XqAtomBase& n : XqNbrsOf(a)) nbrs.push_back(&n);
    float centre[3] = {0, 0, 0};
    mol.GetCoords(&a, centre);
    double sum = 0.0;
    unsigned pairs = 0;
    for (std::size_t i = 0; i < nbrs.size(); ++i) {
      float p[3] = {0, 0, 0};
      mol.GetCoords(nbrs[i], p);
      for (std::size_t j = i + 1; j < nbrs.size(); ++j) {
        float q[3] = {0, 0, 0};
        mol.GetCoords(nbrs[j], q);
        sum += XqPointAngle(p, centre, q) * kDegrees;
        ++pairs;
      }
    }
    const double mean = sum / pairs;
    // Three neighbours with a mean angle of 120 give 2, and four with a mean of 109.5 give 3. Two
    // neighbours at 178 give 1, but at 150 they give 2. The value 1 needs exactly two neighbours.
    hyb[a.GetIndex()] = (d == 2 && mean > 155.0) ? 1 : mean > 115.0 ? 2 : 3;
    // The angle at a two-connected nitrogen with a double bond is often
    // below 115 degrees (imines of rings, nitroso groups); the short bond
    // tells it from an NH amine.
    if (hyb[a.GetIndex()] == 3 && d == 2 && a.GetAtomicNum() == 7)
      for (XqBondBase& b : XqBondsOf(a))
        if (XqPassesDoubleBondLength(mol, b)) hyb[a.GetIndex()] = 2;
  }
  // Atoms of flat five- and six-membered rings are sp2 whatever their angles.
  RingWalk walk{mol, hyb, {}};
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    // A ring whose atoms are all sp2 already would gain nothing, so walks start at sp3 atoms. The
    // value is read afresh here, so an atom raised by an earlier walk does not start another.
    if (hyb[a.GetIndex()] != 3 || !a.IsInRing() || a.GetExplicitDegree() != 2) continue;
    walk.path.assign(1, &a);
    walk.Walk();
  }
}

// Moves matching residue atoms from 2 to 3 so that XqMarkBondCandidates does not open them on
// hybridisation. It must run before that stage and after XqHybridsFromAngles, which would
// overwrite the change.
void XqAminoBackboneSp3(XqMolBase& mol, XqGeomOrderWork& w) {
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (w.Hyb(a) != 2 || !XqAtomHasResidue(a)) continue;
    if (XqGetResidueOneLetter(XqGetResidueCode(XqAtomResidue(a))) == 0) continue;
    const unsigned code = XqGetAtomNameCode(a);
    if (code == 1 || code == 2) w.Hyb(a) = 3;
  }
}

namespace {

bool IsChalcogen(unsigned z) { return z == 8 || z == 16 || z == 34 || z == 52; }

// The shortest bond to a terminal O, S, Se or Te becomes double.
bool TerminalChalcogenRule(XqMolBase& mol, XqAtomBase& a) {
  XqBondBase* best = nullptr;
  for (XqBondBase& b : XqBondsOf(a)) {
    const XqAtomBase* n = b.GetNbr(&a);
    if (IsChalcogen(n->GetAtomicNum()) && IsTerminal(*n)) best = Shorter(mol, best, &b);
  }
  if (best) best->SetOrder(2);
  return best != nullptr;
}

// Chlorate, perchlorate and their kin: every terminal O after the first.
void HalogenOxoRule(XqAtomBase& a) {
  bool first = true;
  for (XqBondBase& b : XqBondsOf(a)) {
    const XqAtomBase* n = b.GetNbr(&a);
    if (n->GetAtomicNum() != 8 || !IsTerminal(*n)) continue;
    if (!first) b.SetOrder(2);
    first = false;
  }
}

void SulfurDioxideRule(XqAtomBase& a) {
  if (a.IsInRing()) return;
  std::vector<XqBondBase*> bonds;
  for (XqBondBase& b : XqBondsOf(a)) {
    const XqAtomBase* n = b.GetNbr(&a);
    if (n->GetAtomicNum() != 8 || !IsTerminal(*n)) return;
    bonds.push_back(&b);
  }
  for (XqBondBase* b : bonds) b->SetOrder(2);
}

// Terminal O atoms take up to two double bonds. Terminal N atoms are tried when no O was found,
// and then at least two must be present, so one terminal N alone stays single.
void SulfonylRule(XqAtomBase& a) {
  unsigned made = 0;
  for (XqBondBase& b : XqBondsOf(a)) {
    const XqAtomBase* n = b.GetNbr(&a);
    if (made < 2 && n->GetAtomicNum() == 8 && IsTerminal(*n)) {
      b.SetOrder(2);
      ++made;
    }
  }
  if (made) return;
  unsigned terminalN = 0;
  for (XqAtomBase& n : XqNbrsOf(a)) terminalN += n.GetAtomicNum() == 7 && IsTerminal(n);
  if (terminalN < 2) return;
  for (XqBondBase& b : XqBondsOf(a)) {
    const XqAtomBase* n = b.GetNbr(&a);
    if (made < 2 && n->GetAtomicNum() == 7 && IsTerminal(*n)) {
      b.SetOrder(2);
      ++made;
    }
  }
}

// True tells XqMarkBondCandidates to close the atom, because it already has a multiple bond or
// because two terminal O atoms were found. Both N-O bonds then become double, which gives a nitro
// N a valence of five without charges.
bool NitroRule(XqAtomBase& a) {
  if (HasMultipleBond(a)) return true;
  std::vector<XqBondBase*> oxygens;
  for (XqBondBase& b : XqBondsOf(a)) {
    const XqAtomBase* n = b.GetNbr(&a);
    if (n->GetAtomicNum() == 8 && IsTerminal(*n)) oxygens.push_back(&b);
  }
  if (oxygens.size() < 2) return false;
  oxygens[0]->SetOrder(2);
  oxygens[1]->SetOrder(2);
  return true;
}

// Azides and azo groups on a nitrogen with two bonds.
bool TwoConnectedNitrogenRule(const XqMolBase& mol, XqAtomBase& a) {
  XqBondBase* bonds[2] = {nullptr, nullptr};
  unsigned k = 0;
  for (XqBondBase& b : XqBondsOf(a)) {
    if (k == 2) break;
    bonds[k++] = &b;
  }
  if (k < 2) return false;
  XqAtomBase* n0 = bonds[0]->GetNbr(&a);
  XqAtomBase* n1 = bonds[1]->GetNbr(&a);
  if (n0->GetAtomicNum() == 7 && n1->GetAtomicNum() == 7) {
    // For R-N-N-N the terminal N gets -1, the middle one +1 and both bonds order 2. With no
    // terminal end the atom is left alone.
    XqAtomBase* end = IsTerminal(*n0) ? n0 : IsTerminal(*n1) ? n1 : nullptr;
    if (!end) return false;
    a.SetFormalCharge(1);
    end->SetFormalCharge(-1);
    bonds[0]->SetOrder(2);
    bonds[1]->SetOrder(2);
    return true;
  }
  if (HasMultipleBond(a)) return false;
  for (XqBondBase* b : bonds) {
    const XqAtomBase* n = b->GetNbr(&a);
    // Neither nitrogen may have a double bond yet, so this branch cannot put two of them on one
    // atom. The cutoff 1.7 is about 1.30 A squared: an azo bond of 1.25 A (1.5625) passes, a
    // hydrazine bond of 1.40 A (1.96) does not.
    if (n->GetAtomicNum() == 7 && n->GetExplicitDegree() == 2 && !HasDoubleBond(*n) &&
        !b->IsInRing() && Length2(mol, *b) < 1.7) {
      b->SetOrder(2);
      return true;
    }
  }
  return false;
}

// Nitriles, isocyanates, ketenes, carbodiimides and alkynes at an sp carbon
// with two terminal neighbours.
bool SpCarbonRule(const XqMolBase& mol, XqAtomBase& a, const XqGeomOrderWork& w) {
  if (HasMultipleBond(a)) return true;
  if (w.hyb[a.GetIndex()] != 1 || a.IsInRing()) return false;
  XqBondBase* bonds[2] = {nullptr, nullptr};
  unsigned k = 0;
  for (XqBondBase& b : XqBondsOf(a)) {
    if (k == 2) break;
    bonds[k++] = &b;
  }
  if (k < 2) return false;
  const XqAtomBase* n0 = bonds[0]->GetNbr(&a);
  const XqAtomBase* n1 = bonds[1]->GetNbr(&a);
  if (!IsTerminal(*n0) || !IsTerminal(*n1)) return false;
  const unsigned z0 = n0->GetAtomicNum(), z1 = n1->GetAtomicNum();
  auto cos = [](unsigned z) { return z == 6 || z == 8 || z == 16; };
  if (z0 == 7 && cos(z1)) {
    bonds[0]->SetOrder(3);
  } else if (cos(z0) && z1 == 7) {
    bonds[1]->SetOrder(3);
  } else if (z0 == 8 && z1 == 8) {
    bonds[0]->SetOrder(2);
    bonds[1]->SetOrder(2);
  } else if (z0 == 7 && z1 == 7) {
    Shorter(mol, bonds[0], bonds[1])->SetOrder(3);
  } else if (z0 == 6 && z1 == 6) {
    // 1.5625 is 1.25 A squared. Bonds of 1.20 and 1.46 A make the first one triple; two of 1.31 A
    // (1.7161) both fail and become an allene's pair of double bonds.
    if (Length2(mol, *bonds[0]) < 1.5625) {
      bonds[0]->SetOrder(3);
    } else if (Length2(mol, *bonds[1]) < 1.5625) {
      bonds[1]->SetOrder(3);
    } else {
      bonds[0]->SetOrder(2);
      bonds[1]->SetOrder(2);
    }
  } else {
    return false;
  }
  return true;
}

// Carbonyl, thiocarbonyl, amidine and oxime carbons.
bool CarbonHeteroRule(const XqMolBase& mol, XqAtomBase& a, const XqGeomOrderWork& w) {
  if (HasMultipleBond(a)) return true;
  const bool inRing = a.IsInRing();
  // An N or a second O counts as partner on a chain carbon or an sp2 ring carbon. On a ring carbon
  // of another hybridisation, S alone counts.
  const bool flatOrChain = !inRing || w.hyb[a.GetIndex()] == 2;
  // Carbonyl: a terminal O with a hetero partner.
  XqBondBase* remembered = nullptr;
  bool partner = false;
  for (XqBondBase& b : XqBondsOf(a)) {
    const XqAtomBase* n = b.GetNbr(&a);
    const unsigned z = n->GetAtomicNum();
    if (z == 8 && IsTerminal(*n) && !remembered) {
      remembered = &b;
    } else if (z == 7) {
      partner = partner || flatOrChain;
    } else if (z == 16) {
      partner = true;
    } else if (z == 8 && flatOrChain) {
      partner = true;
      if (IsTerminal(*n)) remembered = Shorter(mol, remembered, &b);
    }
  }
  if (remembered && partner) {
    remembered->SetOrder(2);
    return true;
  }
  // Thiocarbonyl.
  remembered = nullptr;
  partner = false;
  for (XqBondBase& b : XqBondsOf(a)) {
    const XqAtomBase* n = b.GetNbr(&a);
    const unsigned z = n->GetAtomicNum();
    if (z == 16 && IsTerminal(*n)) {
      if (remembered) partner = true;
      remembered = Shorter(mol, remembered, &b);
    } else if (z == 7 || z == 16) {
      partner = true;
    }
  }
  if (remembered && partner) {
    remembered->SetOrder(2);
    return true;
  }
  if (inRing) return false;
  // Amidine: the terminal N first, else the shorter bond.
  XqBondBase* toN = nullptr;
  bool toNTerminal = false;
  unsigned nitrogens = 0;
  for (XqBondBase& b : XqBondsOf(a)) {
    const XqAtomBase* n = b.GetNbr(&a);
    if (n->GetAtomicNum() != 7) continue;
    ++nitrogens;
    const bool terminal = IsTerminal(*n);
    // A terminal N beats a non-terminal one whatever the lengths; length decides between two of
    // the same sort. A terminal N at 1.34 A therefore wins over a substituted N at 1.30 A.
    if (!toN || (terminal && !toNTerminal) ||
        (terminal == toNTerminal && Length2(mol, b) < Length2(mol, *toN))) {
      toN = &b;
      toNTerminal = terminal;
    }
  }
  if (nitrogens >= 2) {
    toN->SetOrder(2);
    return true;
  }
  // Oxime: C=N-O with only H and C besides.
  if (nitrogens != 1) return false;
  for (XqAtomBase& n : XqNbrsOf(a)) {
    const unsigned z = n.GetAtomicNum();
    if (z != 1 && z != 6 && z != 7) return false;
  }
  XqAtomBase* nitrogen = toN->GetNbr(&a);
  if (nitrogen->IsInRing() || nitrogen->GetExplicitDegree() != 2) return false;
  const XqAtomBase* other = XqOtherNbr(*nitrogen, &a);
  if (!other || other->GetAtomicNum() != 8 || other->GetExplicitDegree() > 2) return false;
  toN->SetOrder(2);
  return true;
}

}  // namespace

// Applies the group rules by element and degree, and stores whether the atom may still take a
// multiple bond. When a rule reports a C or N as settled, the atom is closed; otherwise one with
// two or three neighbours is open unless sp3. Elements without a case stay closed. A rule sees the
// bond orders already set for earlier atoms, so atom order matters.
void XqMarkBondCandidates(XqMolBase& mol, XqGeomOrderWork& w) {
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const unsigned d = a.GetExplicitDegree();
    const bool notSp3 = w.Hyb(a) != 3;
    unsigned char open = 0;
    switch (a.GetAtomicNum()) {
      case 5:
      case 34:
        open = notSp3;
        break;
      case 6:
        if (d == 1) {
          open = 1;
        } else if (d == 2 && SpCarbonRule(mol, a, w)) {
          open = 0;
        } else if (d == 2 || d == 3) {
          open = CarbonHeteroRule(mol, a, w) ? 0 : notSp3;
        }
        break;
      case 7:
        if (d == 1) {
          open = 1;
        } else if (d == 2 && (TwoConnectedNitrogenRule(mol, a) || HasDoubleBond(a))) {
          open = 0;
        } else if (d == 2 || d == 3) {
          open = NitroRule(a) ? 0 : notSp3;
        }
        break;
      case 8:
        // A terminal O is open even if a carbonyl rule has used it. XqTerminalDoubleBonds also
        // needs the carbon to be open, and that rule has the carbon closed, so the bond is not set
        // twice.
        open = d == 1;
        break;
      case 15:
        // One double and one single bond give P a valence of 3; two implicit hydrogens bring it to
        // five.
        if (TerminalChalcogenRule(mol, a) && a.GetValence() == 3) a.SetImplicitHCount(2);
        break;
      case 16:
        if (d == 1) {
          open = !TerminalChalcogenRule(mol, a);
        } else if (d == 2) {
          SulfurDioxideRule(a);
        } else if (d == 3) {
          TerminalChalcogenRule(mol, a);
        } else if (d == 4) {
          SulfonylRule(a);
        }
        break;
      case 33:
        TerminalChalcogenRule(mol, a);
        break;
      case 17:
      case 35:
      case 53:
        HalogenOxoRule(a);
        break;
      default:
        break;
    }
    w.Open(a) = open;
  }
}

// Bonds are expected to come in as single, because the rules take an existing multiple bond as
// settled. The order of calls matters: open is sized from hyb, and XqAminoBackboneSp3 must adjust
// hyb before candidates are marked. From then on the stages share w and take atoms out of the pool
// by clearing open: first element patterns, then rings, then plain bond lengths. Swapping stages
// would let one claim atoms that another should settle first.
void XqBondOrdersFromGeometry(XqMolBase& mol) {
  XqClearAromaticity(mol);
  XqGeomOrderWork w;
  XqHybridsFromAngles(mol, w.hyb);
  w.open.assign(w.hyb.size(), 0);
  XqAminoBackboneSp3(mol, w);
  XqMarkBondCandidates(mol, w);
  XqCheckCandidates(mol, w);
  XqAromaticRings(mol, w);
  XqExocyclicDoubleBonds(mol, w);
  XqKekuleRingBonds(mol, w);
  XqTerminalDoubleBonds(mol, w);
  XqRemainingMultipleBonds(mol, w);
}

}  // namespace XqChem
