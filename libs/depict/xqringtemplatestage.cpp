// Ring systems drawn from the template table: each ring system is copied,
// normalised to a skeleton of C, N, O and [Fe], looked up by its canonical
// SMILES, and the template's geometry becomes the slots of its atoms.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "xqchem/xqatompred.h"
#include "xqchem/xqmatch.h"
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqsubsearch.h"
#include "xqdepict/xqdepict.h"
#include "xqdepict/xqringtemplates.h"
#include "xqlayoutwork.h"

namespace XqDepict {

using namespace XqChem;

namespace {

constexpr unsigned kCanonicalSmiles = XqSmilesWriteFlag::Canonical;
constexpr unsigned kAtomicNumberAndExplicitDegree = 576;

}  // namespace

// Reduces the copy to what the template keys distinguish: the connections and four kinds of atom.
// P and As become N; S, Se and Te become O; other elements except carbon become Fe. The return
// value tells whether an atom other than carbon is left, that is, whether the carbon fallbacks can
// change the key.
bool XqNormaliseRingSkeleton(XqMolBase& copy) {
  for (XqBondBase& bond : XqBondsOf(copy)) {
    bond.SetOrder(1);
    bond.SetAromatic(false);
  }
  bool hetero = false;
  for (XqAtomBase& atom : XqAtomsOf(copy)) {
    atom.SetAromatic(false);
    atom.SetFormalCharge(0);
    atom.SetIsotope(0);
    const int d = static_cast<int>(atom.GetExplicitDegree());
    // The degree counts only bonds inside the copy, so hydrogens stand in for cut substituents. A
    // carbon with three ring bonds gets 4 - 3 = 1; a nitrogen with four would get -1 and is held
    // at 0.
    auto h = [d](int valence) { return static_cast<unsigned>(valence - d > 0 ? valence - d : 0); };
    switch (atom.GetAtomicNum()) {
      case 6: atom.SetImplicitHCount(h(4)); break;
      case 7: case 15: case 33: atom.SetAtomicNum(7); atom.SetImplicitHCount(h(3)); break;
      case 8: case 16: case 34: case 52: atom.SetAtomicNum(8); atom.SetImplicitHCount(h(2)); break;
      default: atom.SetAtomicNum(26); atom.SetImplicitHCount(0); break;
    }
    if (atom.GetAtomicNum() != 6) hetero = true;
  }
  return hetero;
}

namespace {

// The hydrogen count is set again with the element because it is part of the SMILES: a nitrogen
// with two ring bonds had one, the carbon in its place needs two.
void ToCarbon(XqMolBase& copy, bool nitrogenOnly) {
  for (XqAtomBase& atom : XqAtomsOf(copy)) {
    const unsigned z = atom.GetAtomicNum();
    if (z == 6 || (nitrogenOnly && z != 7)) continue;
    atom.SetAtomicNum(6);
    const int d = static_cast<int>(atom.GetExplicitDegree());
    atom.SetImplicitHCount(static_cast<unsigned>(4 - d > 0 ? 4 - d : 0));
  }
}

bool HasOxygenOrIron(const XqMolBase& copy) {
  for (XqAtomBase& atom : XqAtomsOf(copy))
    if (atom.GetAtomicNum() == 8 || atom.GetAtomicNum() == 26) return true;
  return false;
}

// Must be taken before XqNormaliseRingSkeleton, after which phosphorus would count as nitrogen.
XqRingSystemKey KeyOf(const XqMolBase& copy) {
  XqRingSystemKey key;
  key.atoms = copy.CountAtoms();
  // Ring count of a connected graph: two fused six-rings have 11 bonds and 10 atoms, so 11 + 1 -
  // 10 = 2.
  key.rings = copy.CountBonds() + 1 - key.atoms;
  for (XqAtomBase& atom : XqAtomsOf(copy)) {
    if (atom.GetAtomicNum() != 6) key.hasNonCarbon = 1;
    if (atom.GetAtomicNum() == 7) key.hasNitrogen = 1;
  }
  return key;
}

// The references are the caller's output arguments. startTaken tells whether they hold a start
// atom and the unit vector to its first neighbour; clearing it lets the next Transfer overwrite
// them.
struct StageState {
  XqLayoutWork& w;
  const XqRingTemplateTable& table;
  unsigned& start;
  float& a;
  float& b;
  bool startTaken = false;
};

// An aux byte carries two things: bit 0 is a flag that PlaceTemplate stores as the atom's int
// type, and the remaining bits are an even signed weight. 0x05 gives weight 4 and 0xFF gives -2,
// both with the flag set.
signed char WeightOf(unsigned char byte) {
  return static_cast<signed char>(byte & 0xFE);
}

// Gives the copy the coordinates of a template row, whose k-th point belongs to the k-th atom in
// canonical order. The reordering must therefore come first, and canon keeps that order for the
// later steps.
void PlaceTemplate(StageState& st, XqMolBase& copy, int row, std::vector<XqAtomBase*>& canon) {
  XqOrderAtomsCanonically(copy);
  canon.clear();
  for (XqAtomBase& atom : XqAtomsOf(copy)) canon.push_back(&atom);
  const XqRingTemplateRow& t = st.table.rows[row];
  const float* xy = st.table.coords + t.coordStart;
  bool substituted = false;
  for (XqAtomBase* atom : canon)
    if (atom->GetExplicitDegree() < st.w.atoms[atom->GetMapIndex()].degree) substituted = true;
  if (t.auxStart >= 0 && substituted) {
    const unsigned char* aux = st.table.aux + t.auxStart;
    // The copy is matched onto itself, so each match is one symmetric way to lay the template on
    // the same atoms. The match whose substituents fall on the best weighted positions wins.
    XqSubSearch search(copy, kAtomicNumberAndExplicitDegree, 0);
    search.SetMatchLimit(0);
    // The pattern's atoms in its iteration order are the canonical positions.
    const XqMolBase& pattern = search.GetPattern();
    std::vector<int> position(pattern.GetAtomIndexLimit(), -1);
    int k = 0;
    for (XqAtomBase& p : XqAtomsOf(pattern)) position[p.GetIndex()] = k++;
    bool first = true;
    long best = 0;
    for (XqSystem::XqIter<XqMatchBase> m(search.Match(copy, false)); m; ++m) {
      long score = 0;
      for (XqSystem::XqIter<XqAtomMatchPair> p(m->GetAtomPairs()); p; ++p) {
        const int pos = position[p->pattern->GetIndex()];
        const int weight = WeightOf(aux[pos]);
        // Number of bonds that leave the ring system; two of them on a position of weight 4 add 8
        // to the score.
        const int s = static_cast<int>(st.w.atoms[p->target->GetMapIndex()].degree) -
                      static_cast<int>(p->target->GetExplicitDegree());
        if (s > 0 && weight != 0) score += weight * s;
      }
      // Only a strictly better score replaces the picture, so the earliest of equal matches stays.
      // Each match covers the whole pattern and overwrites all coordinates and flags of the one
      // before.
      if (first || score > best) {
        best = score;
        first = false;
        for (XqSystem::XqIter<XqAtomMatchPair> p(m->GetAtomPairs()); p; ++p) {
          const int pos = position[p->pattern->GetIndex()];
          const float c[3] = {xy[2 * pos], xy[2 * pos + 1], 0.0f};
          copy.SetCoords(p->target, c);
          p->target->SetIntType(aux[pos] & 1);
        }
      }
    }
    // Without a match the plain canonical assignment below is used.
    if (!first) return;
  }
  for (std::size_t k = 0; k < canon.size(); ++k) {
    const float c[3] = {xy[2 * k], xy[2 * k + 1], 0.0f};
    copy.SetCoords(canon[k], c);
  }
}

// A direction asked for the substituent of a ring-system atom.
struct Inward {
  XqAtomBase* atom;
  XqRelaxPoint direction;
};

// Turns the copy's coordinates into slot angles, bond lengths and free directions of the
// molecule's atoms, which it finds through the map indices. Angles are relative to the first ring
// neighbour, which gets 0, so the picture's own rotation is kept only in the start vector.
void Transfer(StageState& st, XqMolBase& copy, const std::vector<XqAtomBase*>& canon,
              const std::vector<Inward>& inward) {
  XqLayoutWork& w = st.w;
  for (XqAtomBase* s : canon) {
    const unsigned wi = s->GetMapIndex();
    XqAtomRecord& R = w.atoms[wi];
    // Keeps XqRingSystemStage from laying out this system again.
    R.mark = 1;
    float p0[3];
    copy.GetCoords(s, p0);
    float rx = 0.0f, ry = 0.0f;
    bool firstNbr = true;
    for (XqAtomBase& n : XqNbrsOf(*s)) {
      const unsigned ci = n.GetMapIndex();
      const int slot = w.SlotOf(wi, ci);
      if (slot < 0) continue;
      float p1[3];
      copy.GetCoords(&n, p1);
      const float vx = p1[0] - p0[0], vy = p1[1] - p0[1];
      const float L = std::sqrt(vx * vx + vy * vy);
      w.bonds[w.slotBond[R.first + slot]->GetIndex()].length = L;
      // Two atoms on the same point have no direction; the x axis avoids a division by zero.
      const float ux = L > 0.0f ? vx / L : 1.0f, uy = L > 0.0f ? vy / L : 0.0f;
      if (firstNbr) {
        firstNbr = false;
        w.slots[R.first + slot] = 0.0f;
        rx = ux;
        ry = uy;
        if (!st.startTaken) {
          st.start = wi;
          st.a = ux;
          st.b = uy;
          st.startTaken = true;
        }
        continue;
      }
      const float dot = ux * rx + uy * ry;
      // Rounding can push the dot product of two unit vectors just outside -1 to 1, where acos
      // gives NaN, hence the limits.
      float angle = dot > -1.0f ? std::acos(dot < 1.0f ? dot : 1.0f) : kPi;
      // acos cannot tell the two sides apart, the sign of the cross product does. With the first
      // neighbour along (1, 0) and this one along (0, 1) the cross product is 1, so 90 becomes 270
      // degrees.
      if (rx * uy - ry * ux > 0.0f) angle = kTwoPi - angle;
      angle = XqReduceAngle(angle);
      w.slots[R.first + slot] = angle;
      // A flagged atom sends its substituent through the middle of the narrower side between the
      // first neighbour and this one: 120 degrees gives 60, and 240 gives 180 + 120 = 300. With
      // several further neighbours the last one decides.
      if (s->GetIntType() != 0) R.freeDir = angle <= kPi ? angle * 0.5f : kPi + angle * 0.5f;
    }
    // A direction asked for, as a slot angle from the first neighbour.
    for (const Inward& in : inward) {
      if (in.atom != s || firstNbr) continue;
      const float ux = static_cast<float>(in.direction.x), uy = static_cast<float>(in.direction.y);
      const float dot = ux * rx + uy * ry;
      float angle = dot > -1.0f ? std::acos(dot < 1.0f ? dot : 1.0f) : kPi;
      if (rx * uy - ry * ux > 0.0f) angle = kTwoPi - angle;
      R.freeDir = XqReduceAngle(angle);
    }
  }
}

// The ring-system copy as plain points and bonds in its present atom order,
// with the atoms that carry substituents other than hydrogen in the
// molecule marked.
struct PlainSystem {
  std::vector<XqAtomBase*> atoms;
  std::vector<std::pair<unsigned, unsigned>> bonds;
  std::vector<bool> substituted;
  std::vector<XqRelaxPoint> Coords(const XqMolBase& copy) const {
    std::vector<XqRelaxPoint> p;
    for (XqAtomBase* atom : atoms) {
      float c[3];
      copy.GetCoords(atom, c);
      p.push_back({c[0], c[1]});
    }
    return p;
  }
};

PlainSystem PlainOf(const XqLayoutWork& w, XqMolBase& copy) {
  PlainSystem s;
  std::vector<unsigned> pos(copy.GetAtomIndexLimit(), 0);
  for (XqAtomBase& atom : XqAtomsOf(copy)) {
    pos[atom.GetIndex()] = static_cast<unsigned>(s.atoms.size());
    s.atoms.push_back(&atom);
    bool heavy = false;
    // Looks at the atom in the molecule, since the copy has lost its substituents. Unlike the
    // degree test in PlaceTemplate, this ignores explicit hydrogens.
    for (XqBondBase& bond : XqBondsOf(*w.atomAt[atom.GetMapIndex()]))
      if (!bond.IsInRing() && bond.GetNbr(w.atomAt[atom.GetMapIndex()])->GetAtomicNum() != 1)
        heavy = true;
    s.substituted.push_back(heavy);
  }
  for (XqBondBase& bond : XqBondsOf(copy))
    s.bonds.emplace_back(pos[bond.GetBeginIndex()], pos[bond.GetEndIndex()]);
  return s;
}

void SetCoords(XqMolBase& copy, const PlainSystem& s, const std::vector<XqRelaxPoint>& p) {
  for (std::size_t k = 0; k < s.atoms.size(); ++k) {
    const float c[3] = {static_cast<float>(p[k].x), static_cast<float>(p[k].y), 0.0f};
    copy.SetCoords(s.atoms[k], c);
    // The flag belonged to the template's picture; left set, it would make Transfer derive a free
    // direction from the new coordinates.
    s.atoms[k]->SetIntType(0);
  }
}

// A bridged ring system without a row, drawn ring first in canonical atom
// order (the same picture whatever the input order).
bool PlaceBridged(const XqLayoutWork& w, XqMolBase& copy, std::vector<XqAtomBase*>& canon) {
  XqOrderAtomsCanonically(copy);
  const PlainSystem s = PlainOf(w, copy);
  canon = s.atoms;
  std::vector<XqRelaxPoint> p;
  if (!XqLayoutBridgedSystem(static_cast<unsigned>(s.atoms.size()), s.bonds, s.substituted, p))
    return false;
  SetCoords(copy, s, p);
  return true;
}

// A cube whose substituted atoms no single face holds, drawn as nested
// squares with room inside for the substituents of the inner square
// (canonical atom order, as the template); false when it is no such cube.
bool PlaceOpenCube(const XqLayoutWork& w, XqMolBase& copy, std::vector<Inward>& inward) {
  const PlainSystem s = PlainOf(w, copy);
  // For each cube atom: -1 without a substituent, otherwise the number of further heavy neighbours
  // of the substituent's first atom, or kXqRingSubstituent if that atom is in a ring. Methyl gives
  // 0, ethyl 1 and tert-butyl 3; the largest value counts when there are two substituents.
  std::vector<int> branches(s.atoms.size(), -1);
  for (std::size_t k = 0; k < s.atoms.size(); ++k) {
    XqAtomBase* atom = w.atomAt[s.atoms[k]->GetMapIndex()];
    for (XqBondBase& bond : XqBondsOf(*atom)) {
      XqAtomBase* first = bond.GetNbr(atom);
      if (bond.IsInRing() || first->GetAtomicNum() == 1) continue;
      int further = 0;
      for (XqAtomBase& t : XqNbrsOf(*first))
        if (&t != atom && t.GetAtomicNum() != 1) ++further;
      if (first->IsInRing()) further = kXqRingSubstituent;
      branches[k] = std::max(branches[k], further);
    }
  }
  std::vector<XqRelaxPoint> p, towards;
  if (!XqLayoutOpenCube(static_cast<unsigned>(s.atoms.size()), s.bonds, branches, p, towards))
    return false;
  SetCoords(copy, s, p);
  inward.clear();
  // A zero vector means that no direction is asked for at that atom.
  for (std::size_t k = 0; k < s.atoms.size(); ++k)
    if (towards[k].x != 0.0 || towards[k].y != 0.0) inward.push_back({s.atoms[k], towards[k]});
  return true;
}

// A template of a bridged system that draws a substituted atom inside a
// closed face gives way to the ring-first picture when that has no fault
// and fewer such atoms.
void UnburyTemplate(const XqLayoutWork& w, XqMolBase& copy) {
  // The tests run from cheap to costly, and each return keeps the template's picture. With two
  // buried atoms, the ring-first picture must bring that down to one or none.
  const PlainSystem s = PlainOf(w, copy);
  if (std::find(s.substituted.begin(), s.substituted.end(), true) == s.substituted.end()) return;
  const unsigned buried = XqCountBuriedAtoms(s.Coords(copy), s.bonds, s.substituted);
  if (buried == 0) return;
  const unsigned n = static_cast<unsigned>(s.atoms.size());
  if (!XqIsBridgedSystem(n, s.bonds)) return;
  std::vector<XqRelaxPoint> p;
  double badness = 0.0;
  if (!XqLayoutBridgedSystem(n, s.bonds, s.substituted, p, &badness)) return;
  if (badness >= 100.0 || XqCountBuriedAtoms(p, s.bonds, s.substituted) >= buried) return;
  SetCoords(copy, s, p);
}

// A ring system without a row that is neither bridged nor fused flat but a
// cage (more than three atoms in three rings or more): noted, and drawn as
// its Schlegel diagram when the work asks for cages.
bool PlaceCage(XqLayoutWork& w, XqMolBase& copy, std::vector<XqAtomBase*>& canon) {
  unsigned branched = 0;
  for (XqAtomBase& atom : XqAtomsOf(copy))
    if (atom.GetExplicitDegree() >= 3) ++branched;
  if (branched < 4) return false;
  // Set before drawCages is looked at, so a cage is noted even when it is not drawn.
  w.cageMet = true;
  if (!w.drawCages) return false;
  XqOrderAtomsCanonically(copy);
  const PlainSystem s = PlainOf(w, copy);
  std::vector<XqRelaxPoint> p;
  if (!XqLayoutCage(static_cast<unsigned>(s.atoms.size()), s.bonds, s.substituted, p)) return false;
  canon = s.atoms;
  SetCoords(copy, s, p);
  return true;
}

// A picture of a cage with crossing bonds gives way to its Schlegel diagram.
void UncrossCage(const XqLayoutWork& w, XqMolBase& copy) {
  const PlainSystem s = PlainOf(w, copy);
  const std::vector<XqRelaxPoint> drawn = s.Coords(copy);
  bool crossed = false;
  for (std::size_t x = 0; x < s.bonds.size() && !crossed; ++x)
    for (std::size_t y = x + 1; y < s.bonds.size() && !crossed; ++y) {
      const auto [a, b] = s.bonds[x];
      const auto [c, d] = s.bonds[y];
      // Bonds with a common atom always touch there, so only pairs without one are tested. One
      // crossing is enough, and if XqLayoutCage fails the crossed picture stays.
      if (a != c && a != d && b != c && b != d)
        crossed = XqSegmentsCross(drawn[a], drawn[b], drawn[c], drawn[d]);
    }
  std::vector<XqRelaxPoint> p;
  if (crossed && XqLayoutCage(static_cast<unsigned>(s.atoms.size()), s.bonds, s.substituted, p))
    SetCoords(copy, s, p);
}

void FusionPair(XqLayoutWork& w, unsigned a, unsigned f) { XqApplyFusionSubstituentRule(w, a, f); }

// Must follow Transfer: it reads the slots set there and overwrites the free directions. Every
// ortho-fusion bond gets the rule at both ends, and the listed pairs of two known skeletons come
// afterwards, so they have the last word.
void FusionSubstituents(StageState& st, XqMolBase& copy, const std::vector<XqAtomBase*>& canon,
                        const std::string& key) {
  XqLayoutWork& w = st.w;
  for (XqBondBase& bond : XqBondsOf(copy)) {
    XqAtomBase* x = bond.GetBeginAtom();
    XqAtomBase* y = bond.GetEndAtom();
    if (x->GetExplicitDegree() != 3 || y->GetExplicitDegree() != 3) continue;
    const unsigned C = x->GetMapIndex(), D = y->GetMapIndex();
    // The rule acts only on atoms with four or more bonds, so this skips the ring search when
    // neither end qualifies.
    if (w.atoms[C].degree < 4 && w.atoms[D].degree < 4) continue;
    if (!XqIsOrthoFusionBond(copy, bond)) continue;
    FusionPair(w, C, D);
    FusionPair(w, D, C);
  }
  // Each pair holds positions in canon: the substituent of the first atom is turned away from the
  // second. A pair may stand in one direction only, as 16 and 10 do.
  static const int kSteroid[6][2] = {{13, 11}, {11, 13}, {16, 10}, {15, 9}, {12, 14}, {14, 12}};
  static const int kSecond[2][2] = {{15, 6}, {16, 17}};
  auto pairs = [&](const int(*p)[2], int n) {
    for (int i = 0; i < n; ++i) {
      const std::size_t s = static_cast<std::size_t>(p[i][0]), f = static_cast<std::size_t>(p[i][1]);
      if (s < canon.size() && f < canon.size())
        FusionPair(w, canon[s]->GetMapIndex(), canon[f]->GetMapIndex());
    }
  };
  // The key is the last text looked up, so a hetero system that was found only through its carbon
  // skeleton is treated here too.
  if (key == "C1CCC2C(C1)CCC3C2CCC4C3CCC4")
    pairs(kSteroid, 6);
  else if (key == "C1CC2CC3CCCC45C3CCCC4CC(C52)C1")
    pairs(kSecond, 2);
}

}  // namespace

// Compares field by field, the first difference deciding. A single ring with nitrogen beats an
// all-carbon system of any size, and nitrogen beats oxygen alone. Equal keys return false, so the
// earlier system keeps the start.
bool XqRingSystemKeyBeats(const XqRingSystemKey& a, const XqRingSystemKey& b) {
  if (a.hasNonCarbon != b.hasNonCarbon) return a.hasNonCarbon != 0;
  if (a.hasNitrogen != b.hasNitrogen) return a.hasNitrogen != 0;
  if (a.rings != b.rings) return a.rings > b.rings;
  return a.atoms > b.atoms;
}

// Handles each ring system in its own copy and writes the result back to w. The start atom and
// vector come from the system with the best key among those drawn; if none is drawn, the three
// outputs keep their values.
void XqRingTemplateStage(XqLayoutWork& w, unsigned& start, float& a, float& b,
                         const unsigned char* fixedAtoms) {
  XqMolBase& mol = w.mol;
  const unsigned limit = mol.GetAtomIndexLimit();
  std::vector<unsigned> systems(limit, 0);
  const unsigned n = XqLabelRingSystems(mol, systems.data());
  if (n == 0) return;
  const XqRingTemplateTable& table = XqActiveRingTemplates();
  if (table.count == 0) return;
  std::vector<unsigned> savedMaps(limit, 0);
  for (XqAtomBase* atom : w.order) {
    savedMaps[atom->GetIndex()] = atom->GetMapIndex();
    // The map index is lent out as the link from a copied atom to its original. The caller's
    // values are put back at the end, so an early return added after this loop must restore them
    // as well.
    atom->SetMapIndex(atom->GetIndex());
  }
  StageState st{w, table, start, a, b};
  XqRingSystemKey bestKey;
  XqPartPredT<XqAtomBase> pred(systems.data(), limit);
  std::vector<XqAtomBase*> canon;
  std::vector<Inward> inward;
  std::string text;
  for (unsigned r = 1; r <= n; ++r) {
    if (fixedAtoms) {
      bool anyFree = false;
      // A system is skipped only when all its atoms are fixed; a single free atom has the whole
      // system drawn again.
      for (XqAtomBase* atom : w.order)
        if (systems[atom->GetIndex()] == r && !fixedAtoms[atom->GetIndex()]) anyFree = true;
      if (!anyFree) continue;
    }
    pred.selectedPart = r;
    XqGraphMol handle(1);
    XqMolBase& copy = *handle;
    XqCopySubset(copy, mol, pred);
    // The search behind XqIsOrthoFusionBond relies on the ring flags of the copy's bonds.
    XqPerceiveRings(copy);
    const XqRingSystemKey key = KeyOf(copy);
    for (XqAtomBase& atom : XqAtomsOf(copy)) atom.SetIntType(0);
    const bool hetero = XqNormaliseRingSkeleton(copy);
    XqSmilesOf(text, copy, kCanonicalSmiles);
    int row = XqFindRingTemplate(table, text.c_str());
    // The key is loosened in steps: first nitrogen becomes carbon, then everything else. For a
    // ring with N and O the lookups are N with O, C with O, and all carbon, so the most specific
    // row wins.
    if (row < 0 && hetero) {
      ToCarbon(copy, true);
      XqSmilesOf(text, copy, kCanonicalSmiles);
      row = XqFindRingTemplate(table, text.c_str());
      if (row < 0 && HasOxygenOrIron(copy)) {
        ToCarbon(copy, false);
        XqSmilesOf(text, copy, kCanonicalSmiles);
        row = XqFindRingTemplate(table, text.c_str());
      }
    }
    // A system that none of the three ways can draw keeps its atoms unmarked, which leaves it to
    // XqRingSystemStage.
    if (row < 0 && !PlaceBridged(w, copy, canon) && !PlaceCage(w, copy, canon)) continue;
    if (!st.startTaken || XqRingSystemKeyBeats(key, bestKey)) {
      bestKey = key;
      // Makes the coming Transfer take the start from this system.
      st.startTaken = false;
    }
    inward.clear();
    if (row >= 0) {
      PlaceTemplate(st, copy, row, canon);
      // PlaceOpenCube and UnburyTemplate work in the canonical order that PlaceTemplate has just
      // set up.
      if (!PlaceOpenCube(w, copy, inward)) UnburyTemplate(w, copy);
    }
    // Directions asked for by the open cube fit only its own coordinates, so that picture is not
    // replaced.
    if (inward.empty()) UncrossCage(w, copy);
    Transfer(st, copy, canon, inward);
    FusionSubstituents(st, copy, canon, text);
  }
  for (XqAtomBase* atom : w.order) atom->SetMapIndex(savedMaps[atom->GetIndex()]);
}

// Binary search: the rows must be sorted by strcmp, in which a parenthesis sorts before digits and
// digits before letters. An empty table gives hi = -1 and so returns -1.
int XqFindRingTemplate(const XqRingTemplateTable& table, const char* key) {
  int lo = 0, hi = table.count - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int c = std::strcmp(key, table.rows[mid].key);
    if (c == 0) return mid;
    if (c < 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return -1;
}

namespace {
// One per thread: a table set in one thread is not seen by others, which use the built-in one
// until they set their own.
thread_local const XqRingTemplateTable* g_active = nullptr;
}

const XqRingTemplateTable& XqActiveRingTemplates() {
  return g_active ? *g_active : XqBuiltinRingTemplates();
}

// Only the pointer is kept, so the table must outlive its use in this thread. Null brings back the
// built-in table.
void XqSetActiveRingTemplates(const XqRingTemplateTable* table) { g_active = table; }

}  // namespace XqDepict
