// Carbon zones, heteroatom counts and the comparison of two zones as the
// parent of a name.
#include "xqiupac/namingzones.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Splits a molecule into numbered zones, counts the heteroatoms of a zone and ranks two zones
// against each other. Zone 0 means not yet assigned, so carbons that already hold a number are
// left alone and the rest are flooded into new zones. ZoneCompare works on statistics the caller
// supplies, a positive result favouring the first zone. Slot i of a HeteroCounts belongs to
// element i of this table, so its order is also the order in which ring systems are compared.
constexpr unsigned kSeniorityOrder[22] = {9,  17, 35, 53, 8,  16, 34, 52, 7,  15, 33,
                                          51, 83, 14, 32, 50, 82, 5,  13, 31, 49, 81};

int Sign(long long d) { return d > 0 ? 1 : d < 0 ? -1 : 0; }

// More wins (1 for x).
int More(unsigned x, unsigned y) { return Sign(static_cast<long long>(x) - y); }

int CompareRingSystems(const ZoneStats& a, const HeteroCounts& ha, const ZoneStats& b,
                       const HeteroCounts& hb) {
  if (int r = More(a.heteroRank != 0, b.heteroRank != 0)) return r;
  // 19 is the rank HeteroRank gives nitrogen, so a nitrogen ring wins before the table order,
  // where oxygen precedes nitrogen, is consulted.
  if (int r = More(a.heteroRank == 19, b.heteroRank == 19)) return r;
  // Presence decides here, amounts only further down: N with O beats N with two S, because
  // oxygen's slot comes first.
  for (std::size_t i = 0; i < ha.size(); ++i)
    if ((ha[i] != 0) != (hb[i] != 0)) return ha[i] != 0 ? 1 : -1;
  // For a connected system, bonds minus atoms is the ring count less one: 11 - 10 = 1 for
  // naphthalene, 0 for benzene.
  const long long ringsA = static_cast<long long>(a.bondCount) - a.atomCount;
  const long long ringsB = static_cast<long long>(b.bondCount) - b.atomCount;
  if (int r = Sign(ringsA - ringsB)) return r;
  if (int r = More(a.atomCount, b.atomCount)) return r;
  if (int r = More(a.heteroCount, b.heteroCount)) return r;
  for (std::size_t i = 0; i < ha.size(); ++i)
    if (int r = More(ha[i], hb[i])) return r;
  // The arguments are swapped, so fewer hydrogens win.
  return More(b.hydrogenCount, a.hydrogenCount);
}

}  // namespace

// Carbon must stay the only 0, which the comparisons read as no heteroatom; unlisted elements,
// halogens included, share 1.
unsigned HeteroRank(unsigned z) {
  switch (z) {
    case 6: return 0;
    case 7: return 19;
    case 15: return 18;
    case 33: return 17;
    case 51: return 16;
    case 83: return 15;
    case 14: return 14;
    case 32: return 13;
    case 50: return 12;
    case 82: return 11;
    case 5: return 10;
    case 13: return 9;
    case 31: return 8;
    case 49: return 7;
    case 81: return 6;
    case 8: return 5;
    case 16: return 4;
    case 34: return 3;
    case 52: return 2;
    default: return 1;
  }
}

// The zone must not be 0, or neighbouring carbons would push each other forever, and zoneOfAtom
// must already cover the atom indexes.
void FloodCarbonZone(XqAtomBase& atom, ZoneOfAtom& zoneOfAtom, unsigned zone) {
  std::vector<XqAtomBase*> stack{&atom};
  zoneOfAtom[atom.GetIndex()] = zone;
  while (!stack.empty()) {
    XqAtomBase* current = stack.back();
    stack.pop_back();
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*current)) {
      if (nbr.GetAtomicNum() != 6 || zoneOfAtom[nbr.GetIndex()] != 0) continue;
      zoneOfAtom[nbr.GetIndex()] = zone;
      stack.push_back(&nbr);
    }
  }
}

unsigned NumberCarbonZones(const XqChem::XqMolBase& mol, ZoneOfAtom& zoneOfAtom,
                           unsigned ringSystemCount) {
  if (zoneOfAtom.size() < mol.GetAtomIndexLimit()) zoneOfAtom.resize(mol.GetAtomIndexLimit(), 0);
  unsigned n = ringSystemCount;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetAtomicNum() != 6 || zoneOfAtom[atom.GetIndex()] != 0) continue;
    // Heteroatoms stop the flood: with ringSystemCount 2, the ethyl and methyl of an ethyl methyl
    // ether become zones 3 and 4.
    FloodCarbonZone(atom, zoneOfAtom, ++n);
  }
  return n;
}

// Crosses atoms of any element. Marks set beforehand act as walls, and a marked start atom ends
// the walk at once.
void MarkReachable(const XqAtomBase& atom, std::vector<unsigned char>& marks) {
  if (marks.size() <= atom.GetIndex()) marks.resize(atom.GetIndex() + 1, 0);
  if (marks[atom.GetIndex()]) return;
  std::vector<const XqAtomBase*> stack{&atom};
  marks[atom.GetIndex()] = 1;
  while (!stack.empty()) {
    const XqAtomBase* current = stack.back();
    stack.pop_back();
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*current)) {
      if (marks.size() <= nbr.GetIndex()) marks.resize(nbr.GetIndex() + 1, 0);
      if (marks[nbr.GetIndex()]) continue;
      marks[nbr.GetIndex()] = 1;
      stack.push_back(&nbr);
    }
  }
}

void CountZoneHeteroatoms(HeteroCounts& counts, const XqChem::XqMolBase& mol,
                          const ZoneOfAtom& zoneOfAtom, unsigned zone) {
  counts.fill(0);
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetIndex() >= zoneOfAtom.size() || zoneOfAtom[atom.GetIndex()] != zone) continue;
    for (std::size_t i = 0; i < 22; ++i)
      if (kSeniorityOrder[i] == atom.GetAtomicNum()) ++counts[i];
  }
}

int ZoneCompare(unsigned x, const std::vector<ZoneStats>& stats,
                const std::vector<HeteroCounts>& hetero, unsigned y, NamingStyle style) {
  const ZoneStats& a = stats[x];
  const ZoneStats& b = stats[y];
  if (int r = More(a.suffixCount, b.suffixCount)) return r;
  if (a.isRing != b.isRing) {
    // Equal ranks favour the ring, so a benzene ring beats a hexyl chain, both being 0.
    if (a.heteroRank == b.heteroRank) return a.isRing ? 1 : -1;
    return More(a.heteroRank, b.heteroRank);
  }
  if (a.isRing) {
    if (int r = CompareRingSystems(a, hetero[x], b, hetero[y])) return r;
  } else {
    // Traditional names put unsaturation before length: a five-atom chain with a double bond beats
    // a saturated one of eight, which wins otherwise.
    if (StyleFlag(style, StyleFlags::TraditionalNames)) {
      if (int r = More(a.multipleBonds, b.multipleBonds)) return r;
      if (int r = More(a.doubleBonds, b.doubleBonds)) return r;
    }
    if (int r = More(a.atomCount, b.atomCount)) return r;
    if (int r = More(a.multipleBonds, b.multipleBonds)) return r;
    if (int r = More(a.doubleBonds, b.doubleBonds)) return r;
  }
  return More(a.substituentBonds, b.substituentBonds);
}

}  // namespace XqIUPAC
