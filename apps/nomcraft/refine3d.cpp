#include "refine3d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "angstromlengths.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"

namespace Nomcraft {
namespace {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

constexpr double kTetrahedral = 109.47;

// Bond lengths by element pair and order (Angstrom): the usual lengths of
// crystal structures of organic compounds.
struct PairLength {
  unsigned a, b;  // atomic numbers, a <= b
  double length;
};

constexpr PairLength kSingle[] = {
    {5, 6, 1.57},   {5, 8, 1.37},  {5, 9, 1.38},   {6, 6, 1.53},   {6, 7, 1.47},   {6, 8, 1.43},
    {6, 9, 1.35},   {6, 14, 1.87}, {6, 15, 1.84},  {6, 16, 1.82},  {6, 17, 1.77},  {6, 34, 1.95},
    {6, 35, 1.94},  {6, 53, 2.14}, {7, 7, 1.45},   {7, 8, 1.40},   {7, 15, 1.69},  {7, 16, 1.65},
    {7, 17, 1.75},  {8, 8, 1.48},  {8, 14, 1.63},  {8, 15, 1.60},  {8, 16, 1.58},  {8, 17, 1.45},
    {9, 15, 1.55},  {9, 16, 1.56}, {14, 14, 2.33}, {15, 16, 2.10}, {15, 17, 2.04}, {16, 16, 2.05},
    {16, 17, 2.05},
};
// Terminal double bonds to sulfur are drawn shorter than thiones (1.61-1.67)
// and thiophosphates (1.93) are: readers that take a bond to a terminal atom
// as double only below 0.9 times their radii summed read a longer one as
// single.
constexpr PairLength kDouble[] = {
    {6, 6, 1.34}, {6, 7, 1.28},  {6, 8, 1.21},  {6, 15, 1.67}, {6, 16, 1.58}, {7, 7, 1.25},
    {7, 8, 1.22}, {7, 16, 1.52}, {8, 15, 1.48}, {8, 16, 1.44}, {8, 17, 1.44}, {15, 16, 1.86},
};
constexpr PairLength kTriple[] = {{6, 6, 1.20}, {6, 7, 1.16}, {6, 8, 1.13}, {7, 7, 1.10}};
constexpr PairLength kAromatic[] = {
    {5, 6, 1.50},  {6, 6, 1.39},  {6, 7, 1.34}, {6, 8, 1.36}, {6, 15, 1.73},
    {6, 16, 1.71}, {6, 34, 1.86}, {7, 7, 1.33}, {7, 8, 1.38}, {7, 16, 1.65},
};

template <size_t N>
double Lookup(const PairLength (&table)[N], unsigned za, unsigned zb) {
  if (za > zb) std::swap(za, zb);
  for (const PairLength& p : table)
    if (p.a == za && p.b == zb) return p.length;
  return 0;
}

// Whether the atom's two bonds lie on a line: a triple bond or two double
// bonds.
bool IsLinearCentre(const XqAtomBase& atom) {
  unsigned doubles = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (bond.GetOrder() == 3) return true;
    if (bond.GetOrder() == 2 && !bond.IsAromatic()) ++doubles;
  }
  return doubles >= 2;
}

bool HasConjugatedNeighbour(const XqAtomBase& atom) {
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (HasMultipleBond(nbr)) return true;
  return false;
}

// The bond's length for its order: the table's, else the covalent radii
// summed, plus 0.1 for a single bond, times 0.87 for a double and 0.78 for a
// triple one. A single bond between atoms of double bonds or aromatic rings is
// shorter by 0.03 for each such end (C-C 1.47 between two, 1.50 beside one).
double BondLength(const XqBondBase& bond) {
  const XqAtomBase* a = bond.GetBeginAtom();
  const XqAtomBase* b = bond.GetEndAtom();
  const unsigned za = a->GetAtomicNum();
  const unsigned zb = b->GetAtomicNum();
  if (za == 1) return HydrogenBondLength(zb);
  if (zb == 1) return HydrogenBondLength(za);
  double single = Lookup(kSingle, za, zb);
  if (single == 0) single = XqChem::XqCovalentRadius(za) + XqChem::XqCovalentRadius(zb) + 0.1;
  const unsigned order = bond.GetOrder();
  if (bond.IsAromatic()) {
    double l = Lookup(kAromatic, za, zb);
    if (l == 0) l = single * 0.93;
    // Five- and seven-membered aromatic rings alternate more than benzene
    // (thiazole: C=N 1.30, C-N 1.37): their bonds take the lengths of the
    // Kekule form, by which readers place the double bonds.
    if (XqChem::XqBondSmallestRingSize(bond) != 6) l += order == 2 ? -0.04 : 0.03;
    return l;
  }
  const double radii = XqChem::XqCovalentRadius(za) + XqChem::XqCovalentRadius(zb);
  if (order == 2) {
    const double l = Lookup(kDouble, za, zb);
    return l > 0 ? l : radii * 0.87;
  }
  if (order == 3) {
    const double l = Lookup(kTriple, za, zb);
    return l > 0 ? l : radii * 0.78;
  }
  const bool light = za >= 6 && za <= 8 && zb >= 6 && zb <= 8;
  if (light) single -= 0.03 * (HasMultipleBond(*a) + HasMultipleBond(*b));
  return single;
}

// The shape of an atom's bonds: the angle between two of them (0 where the
// atom has fewer than two bonds or more than four) and whether they lie in
// a plane with the atom. Hydrogens are atoms, so the number of neighbours is
// the number of bonds.
struct Shape {
  double angle;
  bool flat;
};

Shape ShapeOf(const XqAtomBase& atom, unsigned degree) {
  const unsigned z = atom.GetAtomicNum();
  if (degree < 2 || degree > 4) return {0, false};
  if (degree == 4) return {kTetrahedral, false};
  const bool multiple = HasMultipleBond(atom);
  if (degree == 3) {
    // Sulfoxides and sulfonium ions are pyramidal, and so are amines and
    // phosphines unless conjugated (amides, anilines, enamines are flat).
    if (z == 16 || z == 34 || z == 52) return {kTetrahedral, false};
    if ((z == 7 || z == 15 || z == 33) && !multiple && (z != 7 || !HasConjugatedNeighbour(atom)))
      return {kTetrahedral, false};
    return {120, true};
  }
  if (IsLinearCentre(atom)) return {180, false};
  if (multiple) return {120, false};
  if (z == 8) return {HasConjugatedNeighbour(atom) ? 118.0 : 110.0, false};
  if (z == 16 || z == 34 || z == 52) return {100, false};
  return {kTetrahedral, false};
}

// The angle at an atom between two bonds that share a ring of the size:
// that of the regular polygon for three to five ring atoms (a little less
// for a puckered ring of tetrahedral atoms, unless the ring is held flat,
// and less again at sulfur in a five-ring), a tetrahedral atom's angle in a
// chair for six.
double RingAngle(double angle, unsigned ringSize, unsigned z, bool flat) {
  switch (ringSize) {
    case 3: return 60;
    case 4: return angle < 115 ? 88 : 90;
    case 5:
      if (z == 16 || z == 34) return 93;
      return angle < 115 && !flat ? 104.5 : 108;
    case 6: return angle < 115 ? 111 : angle;
    default: return angle;
  }
}

// A deterministic number in [-1, 1] for the key (splitmix64).
double Jitter(uint64_t key) {
  uint64_t z = key + 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) / static_cast<double>(1ull << 52) - 1;
}

// How far an atom of one component reaches towards another: the largest of
// its radii (van der Waals, covalent, and the table that holds the large
// radii of the alkali and alkaline earth metals). Readers' covalent radii
// of potassium, rubidium and caesium (2.0 to 2.4 A) exceed this library's,
// so two potassium ions 4.5 apart would be read as bonded.
double ContactRadius(unsigned z) {
  return std::max(
      {XqChem::XqBondiRadius(z), XqChem::XqCovalentRadius(z), XqChem::XqRadiusTableC(z)});
}

// The coordinates are four per atom: x, y, z and a fourth through which
// atoms of the flat drawing that lie on the wrong side of each other pass
// while the geometry forms; it is then pressed to zero.
constexpr int kDim = 4;

class Refiner {
 public:
  explicit Refiner(XqMolBase& mol) : mol_(mol) {}

  void Run() {
    if (!Setup()) return;
    const std::vector<double> start = x_;
    ArrangeCentres();
    const std::vector<double> arranged = x_;
    std::vector<double> best;
    unsigned bestFaults = 0;
    double bestEnergy = 0;
    std::vector<double> g(x_.size());
    // Up to three tries from the arranged drawing, each with other small
    // moves out of its plane, until one relaxes well: the first and third
    // press the fourth dimension out gradually, the second at once. The
    // best has the fewest faults, then the lowest energy.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      x_ = arranged;
      Relax(attempt);
      const unsigned faults = Faults(x_);
      const double energy = Energy(x_, g);
      if (best.empty() || faults < bestFaults || (faults == bestFaults && energy < bestEnergy)) {
        best = x_;
        bestFaults = faults;
        bestEnergy = energy;
      }
      if (bestFaults == 0 && bestEnergy < kRelaxed) break;
    }
    x_ = best;
    // The relaxed geometry stands unless the drawing read better.
    if (bestFaults > Faults(start)) x_ = start;
    for (size_t i = 0; i < n_; ++i) mol_.SetCoords(atoms_[i], &x_[i * kDim]);
  }

 private:
  static constexpr double kBondWeight = 100;
  static constexpr double kAngleWeight = 20;
  static constexpr double kApartWeight = 20;
  static constexpr double kFlatWeight = 10;
  static constexpr double kChiralWeight = 30;
  static constexpr double kCisTransWeight = 20;
  static constexpr double kExtraWeight = 10;
  static constexpr double kStartSpread = 0.5;
  static constexpr int kStageIterations = 300;
  static constexpr int kFinalIterations = 600;
  static constexpr int kAttempts = 3;
  static constexpr unsigned kMaxAtoms = 600;
  // An energy below which a geometry is taken as relaxed: strained rings
  // (a beta-lactam) leave about 2.5.
  static constexpr double kRelaxed = 5;

  // From the arranged drawing x_: moves out of the drawing's plane and into
  // the fourth dimension, relaxation in four dimensions, the fourth pressed
  // to zero, relaxation in three.
  void Relax(int attempt) {
    const uint64_t seed = 3 * n_ * static_cast<uint64_t>(attempt);
    for (size_t i = 0; i < n_; ++i) {
      x_[i * kDim + 2] += 0.05 * Jitter(seed + 3 * i + 1);
      x_[i * kDim + 3] = kStartSpread * Jitter(seed + 3 * i + 2);
    }
    flatten_ = false;
    extraWeight_ = 0;
    Minimise(kStageIterations);
    if (attempt == 1) {
      extraWeight_ = kExtraWeight;
      Minimise(kStageIterations);
    } else {
      for (double w : {0.1, 0.3, 1.0, 3.0, 10.0}) {
        extraWeight_ = w;
        Minimise(kStageIterations / 3);
      }
    }
    for (size_t i = 0; i < n_; ++i) x_[i * kDim + 3] = 0;
    flatten_ = true;
    Minimise(kFinalIterations);
  }

  // Two atoms at a distance: equal to it, at least it or at most it.
  enum class Bound { Equal, Lower, Upper };
  struct Spring {
    int i, j;
    double length, weight;
    Bound bound;
  };
  // Four atoms: the volume of the three edges from c to a, b and d, zero for
  // atoms in a plane, else of the sign given and at least the minimum.
  struct Volume {
    int c, a, b, d;
    double sign, minimum, weight;
  };

  // The neighbours a of x and d of y across the double bond x=y on the
  // same side (sign 1, cis) or on opposite sides (-1, trans).
  struct Turn {
    int a, x, y, d;
    double sign, minimum;
  };

  bool Setup() {
    // Large molecules keep their drawing: the time and memory the pairs of
    // atoms take grow with the square of their number.
    if (mol_.CountAtoms() < 2 || mol_.CountAtoms() > kMaxAtoms) return false;
    XqChem::XqPerceiveRings(mol_);
    std::vector<int> position(mol_.GetAtomIndexLimit() + 1, -1);
    for (XqAtomBase& atom : XqChem::XqAtomsOf(mol_)) {
      position[atom.GetIndex()] = static_cast<int>(atoms_.size());
      atoms_.push_back(&atom);
    }
    n_ = atoms_.size();
    if (n_ < 2) return false;
    x_.assign(n_ * kDim, 0);
    for (size_t i = 0; i < n_; ++i) mol_.GetCoords(atoms_[i], &x_[i * kDim]);
    nbrs_.assign(n_, {});
    std::vector<double> bondLength(n_ * n_, 0);
    for (XqBondBase& bond : XqChem::XqBondsOf(mol_)) {
      const int a = position[bond.GetBeginAtom()->GetIndex()];
      const int b = position[bond.GetEndAtom()->GetIndex()];
      if (a < 0 || b < 0 || a == b) continue;
      nbrs_[a].push_back(b);
      nbrs_[b].push_back(a);
      const double l = BondLength(bond);
      bondLength[a * n_ + b] = bondLength[b * n_ + a] = l;
      springs_.push_back({a, b, l, kBondWeight, Bound::Equal});
    }
    std::vector<unsigned> component(mol_.GetAtomIndexLimit() + 1, 1);
    XqChem::XqLabelComponents(mol_, component.data());

    // Bonds apart, up to three.
    constexpr unsigned char kFar = 255;
    std::vector<unsigned char> apart(n_ * n_, kFar);
    for (size_t s = 0; s < n_; ++s) {
      std::vector<int> layer = {static_cast<int>(s)};
      apart[s * n_ + s] = 0;
      for (unsigned char depth = 1; depth <= 3 && !layer.empty(); ++depth) {
        std::vector<int> next;
        for (int a : layer)
          for (int b : nbrs_[a])
            if (apart[s * n_ + b] == kFar) {
              apart[s * n_ + b] = depth;
              next.push_back(b);
            }
        layer.swap(next);
      }
    }

    // Five-membered rings through an atom with a double bond and two
    // neighbours (the C=N-C of an imidazoline) lie flat: readers take such
    // an atom, whose angles stay near 108 degrees, for sp2 only in a flat
    // five-ring.
    std::vector<char> flatFive(n_, 0);
    for (size_t s = 0; s < n_; ++s) {
      if (nbrs_[s].size() != 2 || !HasMultipleBond(*atoms_[s])) continue;
      for (const std::vector<int>& ring : FiveRingsThrough(static_cast<int>(s))) {
        for (int i = 0; i < 5; ++i) {
          flatFive[ring[i]] = 1;
          volumes_.push_back({ring[i], ring[(i + 4) % 5], ring[(i + 1) % 5], ring[(i + 2) % 5], 0,
                              0, kFlatWeight});
        }
      }
    }

    // Angles: the distance of the two neighbours of each pair of bonds.
    std::vector<char> spanned(n_ * n_, 0);
    shapes_.resize(n_);
    for (size_t c = 0; c < n_; ++c) {
      const std::vector<int>& nb = nbrs_[c];
      shapes_[c] = ShapeOf(*atoms_[c], static_cast<unsigned>(nb.size()));
      const unsigned z = atoms_[c]->GetAtomicNum();
      for (size_t p = 0; p < nb.size(); ++p)
        for (size_t q = p + 1; q < nb.size(); ++q) {
          const int a = nb[p];
          const int b = nb[q];
          if (bondLength[a * n_ + b] > 0) continue;  // a three-ring's bond
          const double la = bondLength[c * n_ + a];
          const double lb = bondLength[c * n_ + b];
          if (shapes_[c].angle == 0) {
            // Five or six bonds: kept apart only.
            springs_.push_back({a, b, 1.3 * std::min(la, lb), kApartWeight, Bound::Lower});
            spanned[a * n_ + b] = spanned[b * n_ + a] = 1;
            continue;
          }
          const double angle =
              RingAngle(shapes_[c].angle, RingSizeThrough(a, static_cast<int>(c), b), z,
                        flatFive[c]) *
              std::numbers::pi / 180;
          const double d = std::sqrt(la * la + lb * lb - 2 * la * lb * std::cos(angle));
          springs_.push_back({a, b, d, kAngleWeight, Bound::Equal});
          spanned[a * n_ + b] = spanned[b * n_ + a] = 1;
        }
      if (shapes_[c].flat && nb.size() == 3)
        volumes_.push_back({static_cast<int>(c), nb[0], nb[1], nb[2], 0, 0, kFlatWeight});
    }

    // Double bonds and aromatic bonds between flat atoms: the neighbours of
    // both ends in one plane.
    for (XqBondBase& bond : XqChem::XqBondsOf(mol_)) {
      if (bond.GetOrder() != 2 && !bond.IsAromatic()) continue;
      const int x = position[bond.GetBeginAtom()->GetIndex()];
      const int y = position[bond.GetEndAtom()->GetIndex()];
      if (x < 0 || y < 0 || shapes_[x].angle != 120 || shapes_[y].angle != 120) continue;
      for (int a : nbrs_[x])
        for (int d : nbrs_[y])
          if (a != y && d != x && a != d) volumes_.push_back({x, a, y, d, 0, 0, kFlatWeight});
    }

    AddStereo(position, bondLength);

    // Atoms neither bonded nor spanning an angle stay beyond the distance
    // at which readers join atoms (their covalent radii, which for some
    // elements exceed these by 0.1, plus 0.45), with room to spare, and
    // further where they are more than three bonds apart; separate
    // components (the ions of a salt) 4.5 apart at least, and further by
    // their contact radii.
    radius_.resize(n_);
    for (size_t i = 0; i < n_; ++i)
      radius_[i] = XqChem::XqCovalentRadius(atoms_[i]->GetAtomicNum());
    apartLength_.assign(n_ * n_, 0);
    for (size_t i = 0; i < n_; ++i)
      for (size_t j = i + 1; j < n_; ++j) {
        if (apart[i * n_ + j] == 1 || spanned[i * n_ + j]) continue;
        const bool hi = atoms_[i]->GetAtomicNum() == 1;
        const bool hj = atoms_[j]->GetAtomicNum() == 1;
        const bool near = apart[i * n_ + j] <= 3;
        double base = hi && hj ? 2.0 : hi || hj ? (near ? 2.3 : 2.4) : (near ? 2.5 : 2.8);
        if (component[atoms_[i]->GetIndex()] != component[atoms_[j]->GetIndex()])
          base = std::max(4.5, ContactRadius(atoms_[i]->GetAtomicNum()) +
                                   ContactRadius(atoms_[j]->GetAtomicNum()) + 0.45 + 0.3);
        apartLength_[i * n_ + j] = std::max(base, radius_[i] + radius_[j] + 0.2 + 0.45 + 0.3);
      }
    return true;
  }

  unsigned RightCentres(const std::vector<double>& x) const {
    unsigned right = 0;
    for (size_t v : chiral_)
      if (SignedVolume(x, volumes_[v]) * volumes_[v].sign > 0) ++right;
    return right;
  }

  // The drawing places the hydrogens of tetrahedral atoms above or below
  // its plane whatever the stereo: each centre of the wrong arrangement
  // gets it by the move that rights most centres, of a hydrogen mirrored
  // through the plane, a branch (outside rings) lifted to either side, or
  // the centre with its hydrogens lifted.
  void ArrangeCentres() {
    for (int pass = 0; pass < 2; ++pass)
      for (int c : centres_) {
        unsigned best = RightCentres(x_);
        bool wrong = false;
        for (size_t v : chiral_)
          if (volumes_[v].c == c && SignedVolume(x_, volumes_[v]) * volumes_[v].sign <= 0)
            wrong = true;
        if (!wrong) continue;
        std::vector<double> bestX;
        auto consider = [&](const std::vector<double>& x) {
          const unsigned right = RightCentres(x);
          if (right > best) {
            best = right;
            bestX = x;
          }
        };
        const double zc = x_[c * kDim + 2];
        for (int k : nbrs_[c]) {
          const std::vector<int> side = BondSide(nbrs_, c, k);
          if (side.empty() || side.size() > n_ / 2) continue;
          if (side.size() == 1) {
            std::vector<double> x = x_;
            x[k * kDim + 2] = 2 * zc - x[k * kDim + 2];
            consider(x);
          }
          for (double dz : {1.0, -1.0}) {
            std::vector<double> x = x_;
            const double shift = zc + dz - x[k * kDim + 2];
            for (int a : side) x[a * kDim + 2] += shift;
            consider(x);
          }
        }
        for (double dz : {0.5, -0.5}) {
          std::vector<double> x = x_;
          x[c * kDim + 2] += dz;
          for (int k : nbrs_[c])
            if (nbrs_[k].size() == 1) x[k * kDim + 2] += dz;
          consider(x);
        }
        if (!bestX.empty()) x_ = bestX;
      }
  }

  // The five-membered rings through the atom, each as its atoms in order
  // from it, once per ring.
  std::vector<std::vector<int>> FiveRingsThrough(int s) const {
    std::vector<std::vector<int>> rings;
    std::vector<int> path = {s};
    auto walk = [&](auto&& self) -> void {
      const int last = path.back();
      for (int next : nbrs_[last]) {
        if (path.size() == 5) {
          // Each ring is walked both ways: the one whose second atom is the
          // smaller neighbour stands.
          if (next == s && path[1] < path[4]) rings.push_back(path);
          continue;
        }
        if (std::find(path.begin(), path.end(), next) != path.end()) continue;
        path.push_back(next);
        self(self);
        path.pop_back();
      }
    };
    walk(walk);
    return rings;
  }

  // The size of the smallest ring through the bonds a-c and c-b (0 for
  // none up to seven atoms).
  unsigned RingSizeThrough(int a, int c, int b) const {
    std::vector<int> layer = {a};
    std::vector<int> seen = {a, c};
    for (unsigned bonds = 1; bonds <= 5 && !layer.empty(); ++bonds) {
      std::vector<int> next;
      for (int u : layer)
        for (int v : nbrs_[u]) {
          if (v == b) return bonds + 2;
          if (std::find(seen.begin(), seen.end(), v) != seen.end()) continue;
          seen.push_back(v);
          next.push_back(v);
        }
      layer.swap(next);
    }
    return 0;
  }

  // The molecule's tetrahedral centres keep their arrangement: the first
  // three neighbours' arrangement A turns the torsion from the first through
  // the centre to the second and third positive, which is a negative volume
  // of the three edges. Double bonds keep their neighbours cis or trans.
  void AddStereo(const std::vector<int>& position, const std::vector<double>& bondLength) {
    for (size_t c = 0; c < n_; ++c) {
      XqAtomBase* atom = atoms_[c];
      const std::vector<int>& nb = nbrs_[c];
      if ((nb.size() != 3 && nb.size() != 4) ||
          !atom->HasStereoSpecified(XqChem::XqMolTag::AtomStereo))
        continue;
      std::vector<XqAtomBase*> around;
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) around.push_back(&nbr);
      const unsigned value = atom->GetStereo(around, XqChem::XqMolTag::AtomStereo);
      if (value != XqChem::XqStereo::AtomArrangementA &&
          value != XqChem::XqStereo::AtomArrangementB)
        continue;
      std::vector<int> p;
      for (XqAtomBase* nbr : around) p.push_back(position[nbr->GetIndex()]);
      const double sign = value == XqChem::XqStereo::AtomArrangementA ? -1 : 1;
      // Half the volume of a regular tetrahedron's edges.
      auto minimum = [&](int a, int b, int d) {
        return 0.5 * 0.77 * bondLength[c * n_ + a] * bondLength[c * n_ + b] *
               bondLength[c * n_ + d];
      };
      const int ci = static_cast<int>(c);
      centres_.push_back(ci);
      volumes_.push_back({ci, p[0], p[1], p[2], sign, minimum(p[0], p[1], p[2]), kChiralWeight});
      chiral_.push_back(volumes_.size() - 1);
      if (p.size() == 4) {
        // The fourth neighbour lies opposite the first three's face.
        volumes_.push_back({ci, p[1], p[2], p[3], -sign, minimum(p[1], p[2], p[3]), kChiralWeight});
        chiral_.push_back(volumes_.size() - 1);
      }
    }
    for (XqBondBase& bond : XqChem::XqBondsOf(mol_)) {
      if (bond.GetOrder() != 2 || !bond.HasStereoSpecified(XqChem::XqMolTag::BondStereo)) continue;
      XqAtomBase* begin = bond.GetBeginAtom();
      XqAtomBase* end = bond.GetEndAtom();
      XqAtomBase* rb = nullptr;
      XqAtomBase* re = nullptr;
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(*begin))
        if (&nbr != end && !rb) rb = &nbr;
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(*end))
        if (&nbr != begin && !re) re = &nbr;
      if (!rb || !re) continue;
      const unsigned value = bond.GetStereo({rb, re}, XqChem::XqMolTag::BondStereo);
      if (value != XqChem::XqStereo::Cis && value != XqChem::XqStereo::Trans) continue;
      const int x = position[begin->GetIndex()];
      const int y = position[end->GetIndex()];
      const int a = position[rb->GetIndex()];
      const int d = position[re->GetIndex()];
      // Across the double bond at 120 degrees, the parts of the bonds to
      // the two neighbours square to the bond have the product 3/4 l1 l2,
      // positive where they are cis, negative where trans; it is held
      // beyond half of that.
      const double l1 = bondLength[x * n_ + a];
      const double l2 = bondLength[y * n_ + d];
      turns_.push_back({a, x, y, d, value == XqChem::XqStereo::Cis ? 1.0 : -1.0, 0.375 * l1 * l2});
    }
  }

  // The product of the parts of the bonds x-a and y-d square to the bond
  // x-y, in three dimensions, signed for the turn; its gradient added to g
  // times f where g is given.
  double TurnOf(const std::vector<double>& x, const Turn& t, std::vector<double>* g = nullptr,
                double f = 0) const {
    double u[3], v[3], b[3];
    for (int k = 0; k < 3; ++k) {
      u[k] = x[t.a * kDim + k] - x[t.x * kDim + k];
      v[k] = x[t.d * kDim + k] - x[t.y * kDim + k];
      b[k] = x[t.y * kDim + k] - x[t.x * kDim + k];
    }
    double uv = 0, p = 0, q = 0, bb = 0;
    for (int k = 0; k < 3; ++k) {
      uv += u[k] * v[k];
      p += u[k] * b[k];
      q += v[k] * b[k];
      bb += b[k] * b[k];
    }
    if (bb < 1e-12) return 0;
    if (g) {
      for (int k = 0; k < 3; ++k) {
        const double du = t.sign * f * (v[k] - q / bb * b[k]);
        const double dv = t.sign * f * (u[k] - p / bb * b[k]);
        const double db = t.sign * f * (-(q * u[k] + p * v[k]) / bb + 2 * p * q * b[k] / (bb * bb));
        (*g)[t.a * kDim + k] += du;
        (*g)[t.d * kDim + k] += dv;
        (*g)[t.x * kDim + k] -= du + db;
        (*g)[t.y * kDim + k] += db - dv;
      }
    }
    return t.sign * (uv - p * q / bb);
  }

  double TurnEnergy(const std::vector<double>& x, std::vector<double>& g, const Turn& t) const {
    const double shortfall = t.minimum - TurnOf(x, t);
    if (shortfall <= 0) return 0;
    TurnOf(x, t, &g, -2 * kCisTransWeight * shortfall);
    return kCisTransWeight * shortfall * shortfall;
  }

  double Distance(const std::vector<double>& x, int i, int j, double* diff) const {
    double d2 = 0;
    for (int k = 0; k < kDim; ++k) {
      diff[k] = x[i * kDim + k] - x[j * kDim + k];
      d2 += diff[k] * diff[k];
    }
    return std::sqrt(d2);
  }

  // A spring's energy, its gradient added to g.
  double Stretch(const std::vector<double>& x, std::vector<double>& g, int i, int j, double length,
                 double weight, Bound bound) const {
    double diff[kDim];
    const double d = Distance(x, i, j, diff);
    const double e = d - length;
    if ((bound == Bound::Lower && e >= 0) || (bound == Bound::Upper && e <= 0)) return 0;
    const double f = d > 1e-9 ? 2 * weight * e / d : 0;
    for (int k = 0; k < kDim; ++k) {
      g[i * kDim + k] += f * diff[k];
      g[j * kDim + k] -= f * diff[k];
    }
    return weight * e * e;
  }

  static void Cross(const double* u, const double* v, double* w) {
    w[0] = u[1] * v[2] - u[2] * v[1];
    w[1] = u[2] * v[0] - u[0] * v[2];
    w[2] = u[0] * v[1] - u[1] * v[0];
  }

  double SignedVolume(const std::vector<double>& x, const Volume& v) const {
    double u[3], w[3], t[3], uw[3];
    for (int k = 0; k < 3; ++k) {
      u[k] = x[v.a * kDim + k] - x[v.c * kDim + k];
      w[k] = x[v.b * kDim + k] - x[v.c * kDim + k];
      t[k] = x[v.d * kDim + k] - x[v.c * kDim + k];
    }
    Cross(w, t, uw);
    return u[0] * uw[0] + u[1] * uw[1] + u[2] * uw[2];
  }

  double VolumeEnergy(const std::vector<double>& x, std::vector<double>& g, const Volume& v) const {
    double u[3], w[3], t[3];
    for (int k = 0; k < 3; ++k) {
      u[k] = x[v.a * kDim + k] - x[v.c * kDim + k];
      w[k] = x[v.b * kDim + k] - x[v.c * kDim + k];
      t[k] = x[v.d * kDim + k] - x[v.c * kDim + k];
    }
    double wt[3], tu[3], uw[3];
    Cross(w, t, wt);
    Cross(t, u, tu);
    Cross(u, w, uw);
    const double volume = u[0] * wt[0] + u[1] * wt[1] + u[2] * wt[2];
    double e, f;
    if (v.sign == 0) {
      e = v.weight * volume * volume;
      f = 2 * v.weight * volume;
    } else {
      const double short_ = v.minimum - v.sign * volume;
      if (short_ <= 0) return 0;
      e = v.weight * short_ * short_;
      f = -2 * v.weight * short_ * v.sign;
    }
    for (int k = 0; k < 3; ++k) {
      g[v.a * kDim + k] += f * wt[k];
      g[v.b * kDim + k] += f * tu[k];
      g[v.d * kDim + k] += f * uw[k];
      g[v.c * kDim + k] -= f * (wt[k] + tu[k] + uw[k]);
    }
    return e;
  }

  double Energy(const std::vector<double>& x, std::vector<double>& g) const {
    std::fill(g.begin(), g.end(), 0.0);
    double e = 0;
    for (const Spring& s : springs_) e += Stretch(x, g, s.i, s.j, s.length, s.weight, s.bound);
    for (size_t i = 0; i < n_; ++i)
      for (size_t j = i + 1; j < n_; ++j) {
        const double l = apartLength_[i * n_ + j];
        if (l == 0) continue;
        // Most pairs lie far apart: a cheap test in x first.
        const double dx = x[i * kDim] - x[j * kDim];
        if (dx * dx >= l * l) continue;
        e += Stretch(x, g, static_cast<int>(i), static_cast<int>(j), l, kApartWeight, Bound::Lower);
      }
    for (const Volume& v : volumes_) e += VolumeEnergy(x, g, v);
    for (const Turn& t : turns_) e += TurnEnergy(x, g, t);
    for (size_t i = 0; i < n_; ++i) {
      const double w = x[i * kDim + 3];
      e += extraWeight_ * w * w;
      g[i * kDim + 3] += 2 * extraWeight_ * w;
      if (flatten_) g[i * kDim + 3] = 0;
    }
    return e;
  }

  // Limited-memory BFGS with a backtracking line search, from x_.
  void Minimise(int iterations) {
    constexpr size_t kMemory = 8;
    constexpr double kMaxStep = 0.3;  // Angstrom per coordinate, at most
    const size_t m = x_.size();
    std::vector<std::vector<double>> s, y;
    std::vector<double> rho;
    std::vector<double> g(m), gNew(m), d(m), xNew(m), alpha(kMemory);
    double e = Energy(x_, g);
    for (int it = 0; it < iterations; ++it) {
      for (size_t k = 0; k < m; ++k) d[k] = -g[k];
      for (size_t h = s.size(); h-- > 0;) {
        double dot = 0;
        for (size_t k = 0; k < m; ++k) dot += s[h][k] * d[k];
        alpha[h] = rho[h] * dot;
        for (size_t k = 0; k < m; ++k) d[k] -= alpha[h] * y[h][k];
      }
      if (!s.empty()) {
        double sy = 0, yy = 0;
        for (size_t k = 0; k < m; ++k) {
          sy += s.back()[k] * y.back()[k];
          yy += y.back()[k] * y.back()[k];
        }
        for (double& v : d) v *= sy / yy;
      }
      for (size_t h = 0; h < s.size(); ++h) {
        double dot = 0;
        for (size_t k = 0; k < m; ++k) dot += y[h][k] * d[k];
        const double beta = rho[h] * dot;
        for (size_t k = 0; k < m; ++k) d[k] += s[h][k] * (alpha[h] - beta);
      }
      double slope = 0, largest = 0;
      for (size_t k = 0; k < m; ++k) {
        slope += g[k] * d[k];
        largest = std::max(largest, std::fabs(d[k]));
      }
      if (slope >= 0) {  // not downhill: start the memory again
        s.clear();
        y.clear();
        rho.clear();
        slope = 0;
        largest = 0;
        for (size_t k = 0; k < m; ++k) {
          d[k] = -g[k];
          slope -= g[k] * g[k];
          largest = std::max(largest, std::fabs(d[k]));
        }
      }
      if (largest < 1e-9) break;
      double step = std::min(1.0, kMaxStep / largest);
      double eNew = e;
      bool moved = false;
      for (int tries = 0; tries < 30; ++tries, step *= 0.5) {
        for (size_t k = 0; k < m; ++k) xNew[k] = x_[k] + step * d[k];
        eNew = Energy(xNew, gNew);
        if (eNew <= e + 1e-4 * step * slope) {
          moved = true;
          break;
        }
      }
      if (!moved) break;
      std::vector<double> sk(m), yk(m);
      double sy = 0;
      for (size_t k = 0; k < m; ++k) {
        sk[k] = xNew[k] - x_[k];
        yk[k] = gNew[k] - g[k];
        sy += sk[k] * yk[k];
      }
      const double drop = e - eNew;
      x_.swap(xNew);
      g.swap(gNew);
      e = eNew;
      if (sy > 1e-12) {
        if (s.size() == kMemory) {
          s.erase(s.begin());
          y.erase(y.begin());
          rho.erase(rho.begin());
        }
        s.push_back(std::move(sk));
        y.push_back(std::move(yk));
        rho.push_back(1 / sy);
      }
      if (drop < 1e-9 * (1 + e)) break;
    }
  }

  // What readers would read wrong in the coordinates: bonded atoms beyond
  // the bonding distance, others within it (with the margin of readers'
  // larger radii), centres of the wrong arrangement, double bonds of the
  // wrong side.
  unsigned Faults(const std::vector<double>& x) const {
    unsigned faults = 0;
    double diff[kDim];
    for (size_t i = 0; i < n_; ++i)
      for (size_t j = i + 1; j < n_; ++j) {
        const double d = Distance(x, static_cast<int>(i), static_cast<int>(j), diff);
        const bool bonded =
            std::find(nbrs_[i].begin(), nbrs_[i].end(), static_cast<int>(j)) != nbrs_[i].end();
        const double reach = radius_[i] + radius_[j] + 0.45;
        if (bonded ? d > reach : d < reach + 0.2) ++faults;
      }
    for (size_t v : chiral_)
      if (SignedVolume(x, volumes_[v]) * volumes_[v].sign <= 0) ++faults;
    for (const Turn& t : turns_)
      if (TurnOf(x, t) <= 0) ++faults;
    return faults;
  }

  XqMolBase& mol_;
  size_t n_ = 0;
  std::vector<XqAtomBase*> atoms_;
  std::vector<double> x_;
  std::vector<std::vector<int>> nbrs_;
  std::vector<Shape> shapes_;
  std::vector<Spring> springs_;
  std::vector<Turn> turns_;
  std::vector<Volume> volumes_;
  std::vector<size_t> chiral_;
  std::vector<int> centres_;
  std::vector<double> radius_;
  std::vector<double> apartLength_;
  double extraWeight_ = 0;
  bool flatten_ = false;
};

}  // namespace

void RefineIn3D(XqChem::XqMolBase& mol) { Refiner(mol).Run(); }

}  // namespace Nomcraft
