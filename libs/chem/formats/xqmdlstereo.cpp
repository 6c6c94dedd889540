// MDL stereo: atom parities and the chiral flag, and wedge and hash marks,
// turned into the molecule's tetrahedral stereo on reading and back into
// parities on writing.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "xqchem/xqmdl.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

// The bound of the angle test below, a little above std::numbers::pi (two
// units in the last place): two right angles sum to exactly std::numbers::pi
// in double, and a marked bond drawn square to both its neighbours has always
// counted as less than a straight angle in the molfiles read. Keep the value.
constexpr double kStraightAngleBound = 3.141592653589794;
static_assert(kStraightAngleBound > std::numbers::pi);

// Non-hydrogens before hydrogens, each group by the given number.
void SortParityOrder(std::vector<XqAtomBase*>& nbrs, const std::vector<unsigned>* numbers) {
  auto key = [numbers](const XqAtomBase* a) {
    return numbers ? (*numbers)[a->GetIndex()] : a->GetIndex();
  };
  std::stable_sort(nbrs.begin(), nbrs.end(), [&](const XqAtomBase* a, const XqAtomBase* b) {
    const bool ha = a->IsHydrogen(), hb = b->IsHydrogen();
    if (ha != hb) return hb;
    return key(a) < key(b);
  });
}

// Wedge code of neighbour n seen from stereo atom a: 1 hash, 2 wedge drawn
// from a, else 0.
unsigned WedgeCode(const XqAtomBase& a, const XqAtomBase& n) {
  const XqBondBase* b = a.GetBond(&n);
  if (!b || b->GetBeginAtom() != &a) return 0;
  const unsigned mark = XqGetBondMark(*b);
  return mark == XqBondMark::Hash || mark == XqBondMark::Wedge ? mark : 0;
}

// Unit direction in the xy-plane from a to n (zero for a zero length).
void Direction(const XqMolBase& mol, const XqAtomBase& a, const XqAtomBase& n, double out[2]) {
  float pa[3] = {0, 0, 0}, pn[3] = {0, 0, 0};
  mol.GetCoords(&a, pa);
  mol.GetCoords(&n, pn);
  out[0] = static_cast<double>(pn[0]) - pa[0];
  out[1] = static_cast<double>(pn[1]) - pa[1];
  const double len = std::sqrt(out[0] * out[0] + out[1] * out[1]);
  if (len > 0) {
    out[0] /= len;
    out[1] /= len;
  }
}

// Angle at a between two neighbours in the xy-plane, 0..pi.
double PlaneAngle(const XqMolBase& mol, const XqAtomBase& a, const XqAtomBase& p,
                  const XqAtomBase& q) {
  double u[2], v[2];
  Direction(mol, a, p, u);
  Direction(mol, a, q, v);
  if ((u[0] == 0 && u[1] == 0) || (v[0] == 0 && v[1] == 0)) return 0;
  const double d = std::clamp(u[0] * v[0] + u[1] * v[1], -1.0, 1.0);
  return std::acos(d);
}

// Outcomes of the four-neighbour wedge table, rows c1 c2, columns c3 c4,
// each pair coded as 3 * first + second.
const unsigned char kWedgeTable4[9][9] = {
    {0, 4, 3, 3, 5, 1, 4, 2, 5}, {4, 2, 5, 5, 4, 5, 2, 2, 5}, {3, 5, 1, 1, 5, 1, 5, 5, 3},
    {3, 5, 1, 1, 3, 1, 5, 5, 5}, {5, 4, 5, 3, 5, 3, 5, 4, 5}, {1, 5, 1, 1, 3, 1, 5, 5, 3},
    {4, 2, 5, 5, 5, 5, 2, 2, 4}, {2, 2, 5, 5, 4, 5, 2, 2, 4}, {5, 5, 3, 5, 5, 3, 4, 4, 5},
};

void SetAtomStereo(XqAtomBase& atom, XqAtomBase* const* nbrs, unsigned n, unsigned value) {
  std::vector<XqAtomBase*> list(nbrs, nbrs + n);
  atom.SetStereo(list, XqMolTag::AtomStereo, value);
}

}  // namespace

bool XqHasMDLChiralFlag(const XqMolBase& mol) { return mol.GetData<bool>(XqMDLParityTag()); }

unsigned XqGetMDLAtomParity(const XqAtomBase* atom) {
  return atom ? atom->GetData<unsigned>(XqMDLAtomParityTag()) : 0u;
}

bool XqSetMDLAtomParity(XqAtomBase* atom, unsigned value) {
  if (!atom) return false;
  if (XqMolBase* mol = atom->GetParent()) mol->SetData(XqMDLParityTag(), true);
  atom->SetData(XqMDLAtomParityTag(), value);
  return true;
}

void XqClearMDLParity(XqMolBase& mol) {
  if (!mol.HasData(XqMDLParityTag())) return;
  for (XqAtomBase& a : XqAtomsOf(mol)) a.DeleteData(XqMDLAtomParityTag());
  mol.DeleteData(XqMDLParityTag());
}

void XqReportMDLStereoCorrection(unsigned code, const XqAtomBase& atom) {
  const XqMolBase* mol = atom.GetParent();
  const char* title = mol ? mol->GetTitle() : "";
  if (code == 3 || code == 4)
    XqSystem::XqGlobalErrorHandler.Warning("Stereochemistry corrected on atom number %d of %s",
                                           static_cast<int>(atom.GetIndex() + 1), title);
  else if (code == 5)
    XqSystem::XqGlobalErrorHandler.Warning(
        "Invalid stereochemistry specified for atom number %d of %s",
        static_cast<int>(atom.GetIndex() + 1), title);
}

void XqMDLParityToStereo(XqMolBase& mol) {
  std::vector<XqAtomBase*> nbrs;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const unsigned parity = XqGetMDLAtomParity(&a);
    if (parity != 1 && parity != 2) continue;
    nbrs.clear();
    for (XqAtomBase& n : XqNbrsOf(a)) nbrs.push_back(&n);
    if (nbrs.size() != 3 && nbrs.size() != 4) continue;
    SortParityOrder(nbrs, nullptr);
    a.SetStereo(nbrs, XqMolTag::AtomStereo,
                parity == 1 ? XqStereo::AtomArrangementA : XqStereo::AtomArrangementB);
  }
}

void XqMDLStereoToParity(XqMolBase& mol) {
  std::vector<unsigned> numbers(mol.GetAtomIndexLimit(), 0);
  unsigned number = 0;
  for (XqAtomBase& a : XqAtomsOf(mol)) numbers[a.GetIndex()] = ++number;
  bool any = false;
  std::vector<XqAtomBase*> nbrs;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    unsigned parity = a.IsChiral() ? 3 : 0;
    if (a.HasStereoSpecified(XqMolTag::AtomStereo) && a.GetExplicitDegree() >= 3) {
      nbrs.clear();
      for (XqAtomBase& n : XqNbrsOf(a)) nbrs.push_back(&n);
      SortParityOrder(nbrs, &numbers);
      const unsigned value = a.GetStereo(nbrs, XqMolTag::AtomStereo);
      if (value == XqStereo::AtomArrangementA) parity = 1;
      else if (value == XqStereo::AtomArrangementB) parity = 2;
    }
    a.SetData(XqMDLAtomParityTag(), parity);
    if (parity != 0) any = true;
  }
  mol.SetData(XqMDLParityTag(), any);
}

void XqMDLWedgesToStereo(XqMolBase& mol) {
  std::vector<XqBondBase*> marked;
  for (XqBondBase& b : XqBondsOf(mol))
    if (b.HasData(XqSystem::XqBondStereoTagId)) marked.push_back(&b);
  for (XqBondBase* b : marked) {
    XqAtomBase* a = b->GetBeginAtom();
    if (a->HasStereoSpecified(XqMolTag::AtomStereo)) continue;
    const unsigned degree = a->GetExplicitDegree();
    if (degree == 3)
      XqMDLWedgeStereo3(mol, *a);
    else if (degree == 4)
      XqMDLWedgeStereo4(mol, *a);
  }
}

void XqMDLWedgeStereo3(XqMolBase& mol, XqAtomBase& atom) {
  if (atom.GetAtomicNum() <= 8) {
    for (XqBondBase& b : XqBondsOf(atom))
      if (b.GetOrder() > 1) return;
  }
  XqAtomBase* nbrs[4];
  if (!XqOrderStereoNeighbours(mol, nbrs, atom)) return;
  unsigned codes[3], coded = 0;
  bool hash = false, wedge = false;
  int single = -1;
  for (unsigned i = 0; i < 3; ++i) {
    codes[i] = WedgeCode(atom, *nbrs[i]);
    if (codes[i]) {
      ++coded;
      single = static_cast<int>(i);
      (codes[i] == XqBondMark::Hash ? hash : wedge) = true;
    }
  }
  if (coded == 0 || (hash && wedge)) return;
  bool side = false;
  if (coded == 1) {
    // s the coded neighbour, r and d the other two in their order.
    const XqAtomBase* s = nbrs[single];
    const XqAtomBase* r = single == 0 ? nbrs[1] : nbrs[0];
    const XqAtomBase* d = single == 2 ? nbrs[1] : nbrs[2];
    double ur[2], ud[2], us[2];
    Direction(mol, atom, *r, ur);
    Direction(mol, atom, *d, ud);
    Direction(mol, atom, *s, us);
    const double sum[2] = {ur[0] + ud[0], ur[1] + ud[1]};
    side = us[0] * sum[0] + us[1] * sum[1] > ur[0] * sum[0] + ur[1] * sum[1];
  }
  unsigned value;
  if (hash)
    value = side ? XqStereo::AtomArrangementA : XqStereo::AtomArrangementB;
  else
    value = side ? XqStereo::AtomArrangementB : XqStereo::AtomArrangementA;
  SetAtomStereo(atom, nbrs, 3, value);
}

unsigned XqMDLWedgeOutcome4(const XqMolBase& mol, const XqAtomBase& atom,
                            XqAtomBase* const nbrs[4]) {
  unsigned c[4], coded = 0;
  int single = -1;
  for (unsigned i = 0; i < 4; ++i) {
    c[i] = WedgeCode(atom, *nbrs[i]);
    if (c[i]) {
      ++coded;
      single = static_cast<int>(i);
    }
  }
  unsigned outcome = kWedgeTable4[c[0] * 3 + c[1]][c[2] * 3 + c[3]];
  if (coded == 1) {
    const XqAtomBase& ni = *nbrs[single];
    const XqAtomBase& np = *nbrs[(single + 3) % 4];
    const XqAtomBase& nq = *nbrs[(single + 1) % 4];
    if (PlaneAngle(mol, atom, nq, ni) + PlaneAngle(mol, atom, np, ni) < kStraightAngleBound) {
      if (outcome == 3) outcome = 1;
      else if (outcome == 4) outcome = 2;
    }
  }
  return outcome;
}

void XqMDLWedgeStereo4(XqMolBase& mol, XqAtomBase& atom) {
  XqAtomBase* nbrs[4];
  if (!XqOrderStereoNeighbours(mol, nbrs, atom) || !nbrs[3]) return;
  const unsigned outcome = XqMDLWedgeOutcome4(mol, atom, nbrs);
  switch (outcome) {
    case 1: SetAtomStereo(atom, nbrs, 4, XqStereo::AtomArrangementB); break;
    case 2: SetAtomStereo(atom, nbrs, 4, XqStereo::AtomArrangementA); break;
    case 3:
      XqReportMDLStereoCorrection(3, atom);
      SetAtomStereo(atom, nbrs, 4, XqStereo::AtomArrangementB);
      break;
    case 4:
      XqReportMDLStereoCorrection(4, atom);
      SetAtomStereo(atom, nbrs, 4, XqStereo::AtomArrangementA);
      break;
    default: break;
  }
}

}  // namespace XqChem
