// Element table: constant data by atomic number and the lookups over it.
#include "xqchem/xqelement.h"

#include <memory>

#include "xqchem/xqmolbase.h"

namespace XqChem {
namespace {

struct RadiusEntry {
  unsigned atomicNum;
  double radius;
};

struct IsotopeEntry {
  unsigned atomicNum;
  unsigned massNumber;
  double mass;
};

const char* const kSymbols[112] = {
    "",   "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al",
    "Si", "P",  "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co",
    "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb",
    "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs",
    "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm",
    "Yb", "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi",
    "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk",
    "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg"};

const unsigned kMassNumbers[112] = {0, 1, 4, 7, 9, 11, 12, 14, 16, 19, 20, 23, 24, 27, 28, 31, 32, 35, 40, 39, 40, 45, 48, 51, 52, 55, 56, 59, 58, 63, 64, 69, 74, 75, 80, 79, 84, 85, 88, 89, 90, 93, 98, 97, 102, 103, 106, 107, 114, 115, 120, 121, 130, 127, 132, 133, 138, 139, 140, 141, 142, 145, 152, 153, 158, 159, 164, 165, 166, 169, 174, 175, 180, 181, 184, 187, 192, 193, 195, 197, 202, 205, 208, 209, 209, 210, 222, 223, 226, 227, 232, 231, 238, 237, 244, 243, 247, 247, 251, 252, 257, 258, 259, 262, 261, 262, 263, 262, 265, 266, 269, 272};
const double kAverageMasses[119] = {0.0, 1.00794, 4.002602, 6.941, 9.012182, 10.811, 12.0107, 14.0067, 15.9994, 18.9984032, 20.1797, 22.98976928, 24.305, 26.9815386, 28.0855, 30.973762, 32.065, 35.453, 39.948, 39.0983, 40.078, 44.955912, 47.867, 50.9415, 51.9961, 54.938045, 55.845, 58.933195, 58.6934, 63.546, 65.38, 69.723, 72.64, 74.9216, 78.96, 79.904, 83.798, 85.4678, 87.62, 88.90585, 91.224, 92.90638, 95.96, 98.0, 101.07, 102.9055, 106.42, 107.8682, 112.411, 114.818, 118.71, 121.76, 127.6, 126.90447, 131.293, 132.9054519, 137.327, 138.90547, 140.116, 140.90765, 144.242, 145.0, 150.36, 151.964, 157.25, 158.92535, 162.5, 164.93032, 167.259, 168.93421, 173.054, 174.9668, 178.49, 180.94788, 183.84, 186.207, 190.23, 192.217, 195.084, 196.966569, 200.59, 204.3833, 207.2, 208.9804, 209.0, 210.0, 222.0, 223.0, 226.0, 227.0, 232.03806, 231.03588, 238.02891, 237.0, 244.0, 243.0, 247.0, 247.0, 251.0, 252.0, 257.0, 258.0, 259.0, 262.0, 267.0, 268.0, 271.0, 272.0, 270.0, 276.0, 281.0, 280.0, 285.0, 284.0, 289.0, 288.0, 293.0, 0.0, 294.0};
// XqCovalentRadius: default 0.0
const RadiusEntry kCovalentRadius[] = {{1, 0.23}, {3, 0.68}, {4, 0.35}, {5, 0.83}, {6, 0.68}, {7, 0.68}, {8, 0.68}, {9, 0.64}, {11, 0.97}, {12, 1.1}, {13, 1.35}, {14, 1.2}, {15, 1.05}, {16, 1.02}, {17, 0.99}, {19, 1.33}, {20, 0.99}, {21, 1.44}, {22, 1.47}, {23, 1.33}, {24, 1.35}, {25, 1.35}, {26, 1.34}, {27, 1.33}, {28, 1.5}, {29, 1.52}, {30, 1.45}, {31, 1.22}, {32, 1.17}, {33, 1.21}, {34, 1.22}, {35, 1.21}, {37, 1.47}, {38, 1.12}, {39, 1.78}, {40, 1.56}, {41, 1.48}, {42, 1.47}, {43, 1.35}, {44, 1.4}, {45, 1.45}, {46, 1.5}, {47, 1.59}, {48, 1.69}, {49, 1.63}, {50, 1.46}, {51, 1.46}, {52, 1.47}, {53, 1.4}, {55, 1.67}, {56, 1.34}, {57, 1.87}, {58, 1.83}, {59, 1.82}, {60, 1.81}, {61, 1.8}, {62, 1.8}, {63, 1.99}, {64, 1.79}, {65, 1.76}, {66, 1.75}, {67, 1.74}, {68, 1.73}, {69, 1.72}, {70, 1.94}, {71, 1.72}, {72, 1.57}, {73, 1.43}, {74, 1.37}, {75, 1.35}, {76, 1.37}, {77, 1.32}, {78, 1.5}, {79, 1.5}, {80, 1.7}, {81, 1.55}, {82, 1.54}, {83, 1.54}, {84, 1.68}, {88, 1.9}, {89, 1.88}, {90, 1.79}, {91, 1.61}, {92, 1.58}, {93, 1.55}, {94, 1.53}, {95, 1.51}};
// XqBondiRadius: default 2.0
const RadiusEntry kBondiRadius[] = {{0, 0.0}, {1, 1.2}, {2, 1.4}, {3, 1.82}, {6, 1.7}, {7, 1.55}, {8, 1.52}, {9, 1.47}, {10, 1.54}, {11, 2.27}, {12, 1.73}, {14, 2.1}, {15, 1.8}, {16, 1.8}, {17, 1.75}, {18, 1.88}, {19, 2.75}, {28, 1.63}, {29, 1.4}, {30, 1.39}, {31, 1.87}, {33, 1.85}, {34, 1.9}, {35, 1.85}, {36, 2.02}, {47, 1.72}, {48, 1.58}, {50, 2.17}, {52, 2.06}, {53, 1.98}, {54, 2.16}, {79, 1.66}, {80, 1.55}, {82, 2.02}};
// XqPaulingRadius: default 0.0
const RadiusEntry kPaulingRadius[] = {{1, 1.2}, {7, 1.5}, {8, 1.4}, {9, 1.35}, {15, 1.9}, {16, 1.85}, {17, 1.8}, {33, 2.0}, {34, 2.0}, {35, 1.95}, {51, 2.2}, {52, 2.2}, {53, 2.15}};
// XqRadiusTableC: default 0.0
const RadiusEntry kRadiusTableC[] = {{3, 1.316}, {9, 1.423}, {11, 1.68}, {12, 1.455}, {13, 1.338}, {17, 1.937}, {19, 2.172}, {20, 1.862}, {21, 1.541}, {29, 1.252}, {30, 1.338}, {31, 1.338}, {35, 2.087}, {37, 2.311}, {38, 2.054}, {39, 1.733}, {47, 1.434}, {48, 1.509}, {49, 1.605}, {53, 2.343}, {55, 2.514}, {56, 2.119}, {57, 1.808}, {58, 1.761}, {80, 1.541}};
// XqRadiusTableD: default 1.9
const RadiusEntry kRadiusTableD[] = {{0, 0.0}, {1, 1.0}, {3, 1.1}, {4, 1.1}, {5, 1.7}, {6, 1.7}, {7, 1.65}, {8, 1.6}, {9, 1.2}, {11, 1.2}, {12, 1.2}, {13, 1.3}, {14, 1.6}, {25, 1.2}, {29, 1.25}, {30, 1.34}};

const IsotopeEntry kIsotopes[] = {
#include "xqisotopes.inc"
};

template <std::size_t N>
double Lookup(const RadiusEntry (&table)[N], unsigned atomicNum, double fallback) {
  for (const RadiusEntry& entry : table)
    if (entry.atomicNum == atomicNum) return entry.radius;
  return fallback;
}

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

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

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

unsigned CountCarbonNeighbours(const XqAtomBase& atom) {
  unsigned n = 0;
  std::unique_ptr<XqAtomIterBase> it(atom.GetAtoms());
  for (; it->IsValid(); it->Increment())
    if (it->Current().GetAtomicNum() == 6) ++n;
  return n;
}

}  // namespace

const char* XqElementSymbol(unsigned atomicNum) {
  return atomicNum < 112 ? kSymbols[atomicNum] : "";
}

unsigned XqElementFromSymbol(const char* symbol) {
  if (!symbol || symbol[0] == '\0' || symbol[0] == ' ') return 0;
  char first = Upper(symbol[0]);
  char second = (symbol[1] != '\0' && symbol[1] != ' ') ? Lower(symbol[1]) : '\0';
  if (second != '\0' && symbol[2] != '\0' && symbol[2] != ' ') {
    // Systematic three-letter symbols of the elements from 100 on.
    if (first != 'U' || (symbol[3] != '\0' && symbol[3] != ' ')) return 0;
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
  for (unsigned z = 1; z < 112; ++z) {
    const char* s = kSymbols[z];
    if (s[0] == first && s[1] == second) return z;
  }
  return 0;
}

unsigned XqElementMassNumber(unsigned atomicNum) {
  return atomicNum < 112 ? kMassNumbers[atomicNum] : 0;
}

double XqAverageAtomicMass(unsigned atomicNum) {
  return atomicNum < 119 ? kAverageMasses[atomicNum] : 0.0;
}

double XqIsotopeMass(unsigned atomicNum, unsigned massNumber) {
  if (massNumber == 0) return XqAverageAtomicMass(atomicNum);
  const IsotopeEntry* e = FindIsotope(atomicNum, massNumber);
  return e ? e->mass : 0.0;
}

bool XqIsKnownIsotope(unsigned atomicNum, unsigned massNumber) {
  return massNumber != 0 && FindIsotope(atomicNum, massNumber) != nullptr;
}

double XqCovalentRadius(unsigned z) { return Lookup(kCovalentRadius, z, 0.0); }
double XqBondiRadius(unsigned z) { return Lookup(kBondiRadius, z, 2.0); }
double XqPaulingRadius(unsigned z) { return Lookup(kPaulingRadius, z, 0.0); }
double XqRadiusTableC(unsigned z) { return Lookup(kRadiusTableC, z, 0.0); }
double XqRadiusTableD(unsigned z) { return Lookup(kRadiusTableD, z, 1.9); }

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

void XqSetMixedRadii(XqMolBase& mol) {
  SetRadii(mol, [](const XqAtomBase& a) {
    switch (a.GetAtomicNum()) {
      case 1: return 1.102;
      case 6: return 1.87;
      case 7: return a.GetTotalHydrogenCount() > 1 ? 1.55 : 1.4;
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
