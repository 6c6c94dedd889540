// Bonds from interatomic distances.
#include <cstring>
#include <vector>

#include "xqchem/xqelement.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqpairsearch.h"
#include "xqchem/xqperceive3d.h"
#include "xqchem/xqresidue.h"

namespace XqChem {

namespace {

// 4.43 Å: no covalent bond is longer (twice the largest radius plus slack).
constexpr double kMaxBond2 = 19.63;
// A squared distance: atoms closer than 0.4 Å are taken as overlapping and get no bond.
constexpr double kMinBond2 = 0.16;
// Has to change together with kMaxBond2: 4.43 squared is 19.6249, which that constant rounds up to
// 19.63.
constexpr double kCellScale = 0.22573363431151244;  // 1 / 4.43
constexpr double kSlack = 0.45;
// This is 1.99 + kSlack. Added to a record's own radius it covers a partner of radius up to 1.99,
// and 1.99 + 2.44 gives the 4.43 Å limit again.
constexpr double kZReach = 2.44;
constexpr unsigned kBuckets = 1024;

// Gathers what the distance test needs in one array for the pair search. The pointers are
// borrowed, so atoms and their residues must stay in place while records are in use.
struct Record {
  XqAtomBase* atom;
  float x, y, z;
  double radius;
  const XqResidue* residue;
};

// Residues whose atoms never bond to another residue: ions, solvents,
// common crystallisation additives.
bool IsLoneResidue(const XqResidue& r) {
  switch (XqGetResidueCode(r)) {
    case 100: case 101: case 109: case 113: case 114: case 115: case 119: case 121: case 123:
      return true;
    default:
      break;
  }
  static const char* const kNames[] = {" OH", "ACY", "AZI", "HEX", "OCT", "PER", "TRD", "UND"};
  const std::string& name = r.GetName();
  // The comparison below reads three characters, so shorter names must leave here. Of a longer
  // name, the first three decide.
  if (name.size() < 3) return false;
  for (const char* n : kNames)
    if (std::memcmp(name.data(), n, 3) == 0) return true;
  return false;
}

// Rejects in order of cost: one axis at a time, then the radii, then the lookups on atoms and
// residues. It changes nothing itself; the caller creates the bond.
bool BondedByDistance(const Record& a, const Record& b, bool honourAltLoc) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dx2 = dx * dx;
  // The negated form also rejects a NaN coordinate, which a plain dx2 > kMaxBond2 would let
  // through.
  if (!(dx2 <= kMaxBond2)) return false;
  const double dy = static_cast<double>(a.y) - b.y;
  const double dxy2 = dx2 + dy * dy;
  if (!(dxy2 <= kMaxBond2)) return false;
  const double dz = static_cast<double>(a.z) - b.z;
  const double d2 = dxy2 + dz * dz;
  if (!(d2 <= kMaxBond2) || d2 < kMinBond2) return false;
  // Radii of 0.76 and 0.66 reach 1.87, so d2 may be at most 3.4969. Comparing squares avoids a
  // square root.
  const double reach = a.radius + b.radius + kSlack;
  if (d2 > reach * reach) return false;
  // A bond that already exists is left as it is, with its order, and is not added twice.
  if (a.atom->GetBond(b.atom)) return false;
  const XqResidue& ra = *a.residue;
  const XqResidue& rb = *b.residue;
  if (ra.GetFragmentNumber() != rb.GetFragmentNumber()) return false;
  // Between different residues, a metal or a lone residue on either side rules the bond out.
  if (!XqSameResidue(ra, rb))
    return !(a.atom->IsMetal() || b.atom->IsMetal() || IsLoneResidue(ra) || IsLoneResidue(rb));
  if (honourAltLoc) {
    const char la = ra.GetAlternateLocation();
    const char lb = rb.GetAlternateLocation();
    // A blank location goes with each alternate: A bonds to blank, but A does not bond to B.
    if (la != ' ' && lb != ' ' && la != lb) return false;
  }
  return true;
}

// Bond limits by atomic number for SplitOverConnectedResidues. Unlisted elements, chlorine among
// them, get 4.
unsigned MaxBonds(unsigned z) {
  switch (z) {
    case 1: case 9: case 35: return 1;
    case 5: case 53: return 3;
    case 8: return 2;
    default: return 4;
  }
}

// A snapshot, so that callers can delete bonds while they loop.
std::vector<XqBondBase*> BondsOfAtom(const XqAtomBase& atom) {
  std::vector<XqBondBase*> bonds;
  for (XqBondBase& b : XqBondsOf(atom)) bonds.push_back(&b);
  return bonds;
}

// An over-connected atom loses every bond between its residue and each
// other residue it reaches.
void SplitOverConnectedResidues(XqMolBase& mol) {
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    if (atom.GetExplicitDegree() <= MaxBonds(atom.GetAtomicNum())) continue;
    const XqResidue& own = XqAtomResidue(atom);
    std::vector<const XqResidue*> others;
    for (XqAtomBase& n : XqNbrsOf(atom)) {
      const XqResidue& r = XqAtomResidue(n);
      if (XqSameResidue(r, own)) continue;
      bool seen = false;
      for (const XqResidue* o : others) seen = seen || XqSameResidue(*o, r);
      if (!seen) others.push_back(&r);
    }
    for (const XqResidue* other : others) {
      // Collected first and deleted afterwards, because deleting inside the loop would disturb the
      // range being walked. The whole contact between the two residues goes, not just the bonds of
      // the crowded atom.
      std::vector<XqBondBase*> doomed;
      for (XqBondBase& b : XqBondsOf(mol)) {
        const XqResidue& r1 = XqAtomResidue(*b.GetBeginAtom());
        const XqResidue& r2 = XqAtomResidue(*b.GetEndAtom());
        if ((XqSameResidue(r1, own) && XqSameResidue(r2, *other)) ||
            (XqSameResidue(r1, *other) && XqSameResidue(r2, own)))
          doomed.push_back(&b);
      }
      for (XqBondBase* b : doomed) mol.DeleteBond(b);
    }
  }
}

// Hydrogen and fluorine keep their nearest partner (a heavy atom before a
// hydrogen); chlorine, bromine and iodine drop bonds much longer than their
// shortest.
void PruneTerminalAtoms(XqMolBase& mol) {
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    if (atom.GetExplicitDegree() < 2) continue;
    const unsigned z = atom.GetAtomicNum();
    if (z == 1 || z == 9) {
      std::vector<XqBondBase*> bonds = BondsOfAtom(atom);
      XqBondBase* kept = nullptr;
      double keptD2 = 0.0;
      bool keptHeavy = false;
      for (XqBondBase* b : bonds) {
        const XqAtomBase* n = b->GetNbr(&atom);
        const bool heavy = !n->IsHydrogen();
        const double d2 = XqAtomDistance2(mol, &atom, n);
        // A heavy partner at d2 2.0 replaces a hydrogen at 0.6; distance decides only between
        // partners of the same sort. On a tie the earlier bond stays.
        if (!kept || (heavy && !keptHeavy) || (heavy == keptHeavy && d2 < keptD2)) {
          kept = b;
          keptD2 = d2;
          keptHeavy = heavy;
        }
      }
      for (XqBondBase* b : bonds)
        if (b != kept) mol.DeleteBond(b);
    } else if (z == 17 || z == 35 || z == 53) {
      std::vector<XqBondBase*> bonds = BondsOfAtom(atom);
      std::vector<double> d2(bonds.size());
      double shortest = 0.0;
      for (std::size_t i = 0; i < bonds.size(); ++i) {
        d2[i] = XqAtomDistance2(mol, &atom, bonds[i]->GetNbr(&atom));
        if (i == 0 || d2[i] < shortest) shortest = d2[i];
      }
      // The factor applies to squared distances, so it allows about 1.18 times the shortest
      // length. With a shortest bond of 2.0 Å the limit is 5.6, or 2.37 Å. The shortest bond
      // itself passes.
      for (std::size_t i = 0; i < bonds.size(); ++i)
        if (d2[i] > 1.4 * shortest) mol.DeleteBond(bonds[i]);
    }
  }
}

// Tells whether the atom and the target share a neighbour of the given element, which makes their
// own bond the third side of a triangle.
bool HasNbrBondedTo(const XqAtomBase& atom, unsigned nbrElement, const XqAtomBase& target) {
  for (XqAtomBase& n : XqNbrsOf(atom))
    if (n.GetAtomicNum() == nbrElement && n.IsConnected(&target)) return true;
  return false;
}

// Bonds that iron-sulfur clusters make look plausible by distance only.
void PruneIronSulfur(XqMolBase& mol) {
  std::vector<XqBondBase*> bonds;
  for (XqBondBase& b : XqBondsOf(mol)) bonds.push_back(&b);
  // Deleted as they are met, so later tests see the earlier deletions.
  for (XqBondBase* b : bonds) {
    XqAtomBase& a = *b->GetBeginAtom();
    XqAtomBase& e = *b->GetEndAtom();
    const unsigned za = a.GetAtomicNum();
    const unsigned ze = e.GetAtomicNum();
    bool drop = false;
    if (za == 16 && ze == 16) {
      drop = HasNbrBondedTo(a, 26, e);
    } else if (za == 26 && ze == 26) {
      drop = HasNbrBondedTo(a, 16, e);
    } else if ((za == 16 && ze == 26) || (za == 26 && ze == 16)) {
      const XqAtomBase& s = za == 16 ? a : e;
      // 14.2884 is 3.78 squared. The degree is read afresh for each bond, so once deletions bring
      // the sulfur down to three bonds, its remaining long ones stay.
      drop = s.GetExplicitDegree() > 3 && XqAtomDistance2(mol, &a, &e) > 14.2884;
    }
    if (drop) mol.DeleteBond(b);
  }
}

}  // namespace

// Adds single bonds from the coordinates, then prunes. The pruning walks the whole molecule, so
// bonds that were there before the call can be removed too.
void XqBondsFromDistances(XqMolBase& mol, bool honourAltLoc) {
  if (mol.CountAtoms() == 0) return;
  std::vector<Record> recs;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const double r = XqCovalentRadius(a.GetAtomicNum());
    // Elements without a positive radius get no record, and so no new bonds.
    if (r <= 0.0) continue;
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    mol.GetCoords(&a, xyz);
    recs.push_back({&a, xyz[0], xyz[1], xyz[2], r, &XqAtomResidue(a)});
  }
  auto bond = [&](const Record& a, const Record& b) {
    if (BondedByDistance(a, b, honourAltLoc)) mol.NewBond(a.atom, b.atom, 1);
  };
  // The record count picks the search. Each one hands its candidate pairs to the same test, so a
  // search may offer pairs that are too far apart.
  switch (XqPairMethodForCount(recs.size())) {
    case XqPairMethod::AllPairs:
      XqAllPairs(recs, bond);
      break;
    case XqPairMethod::ZSweep:
      XqZSweepPairs(recs, [](const Record& r) { return r.radius + kZReach; }, bond);
      break;
    case XqPairMethod::Hash:
      XqHashPairs(recs, kCellScale, kBuckets, bond);
      break;
  }
  // The order matters, since each step reads the degrees and neighbours that the previous one
  // left.
  SplitOverConnectedResidues(mol);
  PruneTerminalAtoms(mol);
  PruneIronSulfur(mol);
}

}  // namespace XqChem
