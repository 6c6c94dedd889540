// Element table: constant data by atomic number and the lookups over it.
#include "xqchem/xqelement.h"

#include <iterator>
#include <memory>

#include "xqchem/xqmolbase.h"

namespace XqChem {
namespace {

// The columns of the element table, as the defaults row holds them.
struct ElementRow {
  const char* symbol;
  unsigned massNumber;
  double averageMass;
  double covalentRadius;
  double bondiRadius;
  double paulingRadius;
  double radiusTableC;
  double radiusTableD;
};

// One isotope row. The rows must ascend by massNumber and then by atomicNum, since FindIsotope
// does a binary search with that ordering.
struct IsotopeEntry {
  unsigned atomicNum;
  unsigned massNumber;
  double mass;
};

// Generated from elements.tsv and isotopes.tsv by gen_elements.py.
#include "xqelementrows.inc"

const IsotopeEntry kIsotopes[] = {
#include "xqisotoperows.inc"
};

// The column's value for the element; the default past the table.
template <class T>
T Column(const T (&column)[kElementCount], unsigned atomicNum, T fallback) {
  // Atomic number 0 is inside the table and reads its row 0; the fallback is used from
  // kElementCount upward.
  return atomicNum < kElementCount ? column[atomicNum] : fallback;
}

// Binary search over the half-open range [lo, hi), with mass number as the primary key. Looking
// for element 6, mass 14 and landing on element 7, mass 14 moves hi down, because the masses tie
// and 7 is above 6. An absent pair empties the range and gives null.
const IsotopeEntry* FindIsotope(unsigned atomicNum, unsigned massNumber) {
  std::size_t lo = 0, hi = std::size(kIsotopes);
  while (lo < hi) {
    std::size_t mid = (lo + hi) / 2;
    const IsotopeEntry& e = kIsotopes[mid];
    if (e.massNumber == massNumber && e.atomicNum == atomicNum) return &e;
    if (e.massNumber < massNumber || (e.massNumber == massNumber && e.atomicNum < atomicNum))
      lo = mid + 1;
    else
      hi = mid;
  }
  return nullptr;
}

// Handles ASCII letters without consulting the locale and passes other characters through
// unchanged.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Applies a radius function to every atom, overwriting the stored radius. The iterator comes from
// GetAtoms as an owned pointer, hence the unique_ptr.
template <class F>
void SetRadii(XqMolBase& mol, F radius) {
  std::unique_ptr<XqAtomIterBase> it(mol.GetAtoms());
  for (; it->IsValid(); it->Increment()) {
    XqAtomBase& atom = it->Current();
    atom.SetRadius(radius(atom));
  }
}

bool HasAnyHydrogen(const XqAtomBase& atom) {
  return atom.GetImplicitHCount() != 0 || atom.GetExplicitHydrogenCount() != 0;
}

// Counts neighbours, not bond orders, so a carbonyl oxygen has one carbon neighbour.
unsigned CountCarbonNeighbours(const XqAtomBase& atom) {
  unsigned n = 0;
  std::unique_ptr<XqAtomIterBase> it(atom.GetAtoms());
  for (; it->IsValid(); it->Increment())
    if (it->Current().GetAtomicNum() == 6) ++n;
  return n;
}

}  // namespace

const char* XqElementSymbol(unsigned atomicNum) {
  return Column(kElementSymbols, atomicNum, kElementDefaults.symbol);
}

// Ignores case and treats a space like the end of the string, so "CL", "cl" and a padded "Cl "
// find the same element. Zero means the symbol was not recognised.
unsigned XqElementFromSymbol(const char* symbol) {
  if (!symbol || symbol[0] == '\0' || symbol[0] == ' ') return 0;
  char first = Upper(symbol[0]);
  // A one-letter symbol leaves '\0' here, which later matches the terminator of a one-letter table
  // entry.
  char second = (symbol[1] != '\0' && symbol[1] != ' ') ? Lower(symbol[1]) : '\0';
  if (second != '\0' && symbol[2] != '\0' && symbol[2] != ' ') {
    // Systematic three-letter symbols of the elements from 100 on.
    if (first != 'U' || (symbol[3] != '\0' && symbol[3] != ' ')) return 0;
    // The second letter gives the hundreds and tens, and the third letter's position in kUnits
    // gives the units. "Uuo" is 110 + 8 = 118. The result is not limited to kElementCount; Column
    // answers a number past the table with the defaults.
    unsigned value;
    switch (second) {
      case 'n': value = 100; break;
      case 'u': value = 110; break;
      case 'b': value = 120; break;
      default: return 0;
    }
    static const char kUnits[] = "nubtqphsoe";
    char third = Lower(symbol[2]);
    for (unsigned i = 0; i < 10; ++i)
      if (kUnits[i] == third) return value + i;
    return 0;
  }
  // Starts at 1 so that row 0 can never be returned as a match, keeping 0 free to mean failure.
  for (unsigned z = 1; z < kElementCount; ++z) {
    const char* s = kElementSymbols[z];
    if (s[0] == first && s[1] == second) return z;
  }
  return 0;
}

unsigned XqElementMassNumber(unsigned atomicNum) {
  return Column(kElementMassNumbers, atomicNum, kElementDefaults.massNumber);
}

double XqAverageAtomicMass(unsigned atomicNum) {
  return Column(kAverageMasses, atomicNum, kElementDefaults.averageMass);
}

// Mass number 0 stands for no particular isotope and yields the average mass. A pair missing from
// the table yields 0.0, so callers must be ready for a zero mass.
double XqIsotopeMass(unsigned atomicNum, unsigned massNumber) {
  if (massNumber == 0) return XqAverageAtomicMass(atomicNum);
  const IsotopeEntry* e = FindIsotope(atomicNum, massNumber);
  return e ? e->mass : 0.0;
}

// Rejects mass number 0 explicitly, although XqIsotopeMass accepts it as a request for the
// average.
bool XqIsKnownIsotope(unsigned atomicNum, unsigned massNumber) {
  return massNumber != 0 && FindIsotope(atomicNum, massNumber) != nullptr;
}

double XqCovalentRadius(unsigned z) {
  return Column(kCovalentRadii, z, kElementDefaults.covalentRadius);
}
double XqBondiRadius(unsigned z) { return Column(kBondiRadii, z, kElementDefaults.bondiRadius); }
double XqPaulingRadius(unsigned z) {
  return Column(kPaulingRadii, z, kElementDefaults.paulingRadius);
}
double XqRadiusTableC(unsigned z) { return Column(kRadiiTableC, z, kElementDefaults.radiusTableC); }
double XqRadiusTableD(unsigned z) { return Column(kRadiiTableD, z, kElementDefaults.radiusTableD); }

void XqSetCovalentRadii(XqMolBase& mol) {
  SetRadii(mol, [](const XqAtomBase& a) { return XqCovalentRadius(a.GetAtomicNum()); });
}
void XqSetBondiRadii(XqMolBase& mol) {
  SetRadii(mol, [](const XqAtomBase& a) { return XqBondiRadius(a.GetAtomicNum()); });
}
void XqSetPaulingRadii(XqMolBase& mol) {
  SetRadii(mol, [](const XqAtomBase& a) { return XqPaulingRadius(a.GetAtomicNum()); });
}
void XqSetRadiiTableC(XqMolBase& mol) {
  SetRadii(mol, [](const XqAtomBase& a) { return XqRadiusTableC(a.GetAtomicNum()); });
}
void XqSetRadiiTableD(XqMolBase& mol) {
  SetRadii(mol, [](const XqAtomBase& a) { return XqRadiusTableD(a.GetAtomicNum()); });
}

// Uses fixed radii for a few elements and the Bondi column for the rest. The lambda's return type
// is deduced, so every branch must return a double; an integer literal would not compile.
void XqSetMixedRadii(XqMolBase& mol) {
  SetRadii(mol, [](const XqAtomBase& a) {
    switch (a.GetAtomicNum()) {
      case 1: return 1.102;
      case 6: return 1.87;
      // Nitrogen with two or more hydrogens, implicit or explicit, gets the larger value.
      case 7: return a.GetTotalHydrogenCount() > 1 ? 1.55 : 1.4;
      // A carbonyl oxygen has no hydrogen and one carbon neighbour, so it gets 1.76. A hydroxyl
      // oxygen fails the first test and an ether oxygen, with two carbons, the second; both get
      // 1.52.
      case 8: return (!HasAnyHydrogen(a) && CountCarbonNeighbours(a) == 1) ? 1.76 : 1.52;
      case 9: return 2.405;
      case 16: return 2.147;
      case 17: return 1.82;
      case 53: return 2.647;
      default: return XqBondiRadius(a.GetAtomicNum());
    }
  });
}

}  // namespace XqChem
