// The residue vocabulary: residue codes with their names and one-letter
// codes, and the atom-name codes of amino acids and nucleotides.
#include <cstring>

#include "xqchem/xqmolbase.h"
#include "xqchem/xqresidue.h"

namespace XqChem {

namespace {

// Translates residue names and atom names to small numeric codes and back by scanning fixed tables
// from the front. Several residue names may lead to one code, as "HOH" and "WAT" both give 113,
// but a code leads back to at most one name. Lookups without a match give 0, nullptr or '\0', so
// callers must test for these. The atom codes also serve as the sort order of amino acid atoms, so
// they are more than labels.
struct XqResidueName {
  const char* name;
  unsigned code;
};

// Names by code, then the further names that map onto a code.
constexpr XqResidueName kResidueNames[] = {
    {"ALA", 1},   {"ARG", 2},   {"ASN", 3},   {"ASP", 4},   {"CYS", 5},   {"GLN", 6},
    {"GLU", 7},   {"GLY", 8},   {"HIS", 9},   {"ILE", 10},  {"LEU", 11},  {"LYS", 12},
    {"MET", 13},  {"PHE", 14},  {"PRO", 15},  {"SER", 16},  {"THR", 17},  {"TRP", 18},
    {"TYR", 19},  {"VAL", 20},  {"UNK", 21},  {"ASX", 22},  {"GLX", 23},  {"ASH", 24},
    {"CYX", 25},  {"CYH", 26},  {"CYM", 27},  {"HID", 29},  {"HIE", 30},  {"HIP", 31},
    {"LYN", 32},  {"TYM", 33},  {"  A", 35},  {"  C", 36},  {"  G", 37},  {"  I", 38},
    {"  T", 39},  {"  U", 40},  {" DA", 41},  {" DC", 42},  {" DG", 43},  {" DI", 44},
    {" DT", 45},  {" DU", 46},  {"1MA", 50},  {"2MG", 51},  {"5MC", 52},  {"5MU", 53},
    {"7MG", 54},  {"H2U", 55},  {"M2G", 56},  {"OMC", 57},  {"OMG", 58},  {"PSU", 59},
    {"YG ", 60},  {"ABA", 70},  {"ACE", 71},  {"CGU", 72},  {"CME", 73},  {"CSD", 74},
    {"FOR", 75},  {"HSE", 76},  {"HYP", 77},  {"HYL", 78},  {"LYZ", 79},  {"MEN", 80},
    {"MLE", 81},  {"MLY", 82},  {"MSE", 83},  {"ORN", 84},  {"PCA", 85},  {"PTR", 86},
    {"SAR", 87},  {"SEP", 88},  {"TAU", 89},  {"TPO", 90},  {"LIG", 95},  {"MOL", 96},
    {"UNL", 97},  {" BR", 100}, {" CL", 101}, {"ADP", 102}, {"AF3", 103}, {"ALF", 104},
    {"ATP", 105}, {"BME", 106}, {"DMS", 107}, {"EDO", 108}, {"EOH", 109}, {"FAD", 110},
    {"GOL", 111}, {"HEM", 112}, {"HOH", 113}, {"IOD", 114}, {"MOH", 115}, {"NAD", 116},
    {"NAG", 117}, {"PER", 119}, {"PO2", 120}, {"PO4", 121}, {"SO2", 122}, {"SO4", 123},
    {" SX", 124},
    // Further names.
    {"CSS", 5},   {"TRY", 18},  {"CSX", 25},  {"CSH", 26},  {"GLH", 28},  {"ADE", 35},
    {"CYT", 36},  {"GUA", 37},  {"THY", 39},  {"URA", 40},  {" YG", 60},  {"PEO", 118},
    {"SUL", 123}, {"DIS", 113}, {"DOD", 113}, {"D2O", 113}, {"H2O", 113}, {"OD2", 113},
    {"OH2", 113}, {"SOL", 113}, {"TIP", 113}, {"WAT", 113},
};
// Entries before this index are each code's own name.
constexpr unsigned kOwnNameCount = 103;
// Stops the build when a row is added without adjusting the counts. A code's own name belongs
// before the boundary, a further name after it.
static_assert(sizeof(kResidueNames) / sizeof(kResidueNames[0]) == kOwnNameCount + 22);

// The highest code in the table, that of " SX". It has to rise with any higher code, or
// XqGetResidueCodeName would reject the new one.
constexpr unsigned kMaxResidueCode = 124;

// One-letter codes of codes 0..33.
constexpr char kOneLetter[] = "\0ARNDCQEGHILKMFPSTWYVXBZDCCCEHHHKY";

// Atom names by code (codes 1..44 and 50..99).
constexpr const char* kAtomNamesLow[] = {
    " N  ", " CA ", " C  ", " O  ", " CB ", " CG ", " OG ", " SG ", " CG1", " OG1", " CG2",
    " CD ", " OD ", " SD ", " CD1", " ND1", " OD1", " CD2", " ND2", " OD2", "SE  ", " CE ",
    " NE ", " OE ", " CE1", " NE1", " OE1", " CE2", " NE2", " OE2", " CE3", " OE3", " OE4",
    " CZ ", " NZ ", " CZ2", " CZ3", " OH ", " CH1", " NH1", " CH2", " NH2", " CH3", " OXT"};
constexpr const char* kAtomNamesHigh[] = {
    " P  ", " O1P", " O2P", " O5'", " C5'", " C4'", " O4'", " C3'", " O3'", " C2'",
    " O2'", " C2A", " C1'", " N9 ", " C8 ", " N7 ", " C5 ", " C6 ", " O6 ", " N6 ",
    " N1 ", " C2 ", " O2 ", " N2 ", " CM5", " N3 ", " C3 ", " C4 ", " O4 ", " N4 ",
    " CM7", " C5M", " O3P", " CM1", " CM2", " C10", " C11", " C12", " C13", " C14",
    " C15", " C16", " O17", " O18", " C19", " N20", " C21", " O22", " O23", " C24"};
constexpr unsigned kLowCount = sizeof(kAtomNamesLow) / sizeof(kAtomNamesLow[0]);
// The first table ends at code 44 and this one starts at 50, so codes 45 to 49 name nothing.
constexpr unsigned kHighFirst = 50;
constexpr unsigned kHighCount = sizeof(kAtomNamesHigh) / sizeof(kAtomNamesHigh[0]);
// A code is a position in its table, so a name inserted in the middle would shift the codes after
// it. The check catches a changed length, not a changed order.
static_assert(kLowCount == 44 && kHighCount == 50);

// Four characters equal, '*' in the name standing for a prime.
bool SameAtomName(const char* name, const char* entry) {
  // Reads four characters without looking for an end, so callers must have checked the length.
  for (int i = 0; i < 4; ++i) {
    const char c = name[i];
    if (c == entry[i]) continue;
    // Works in this direction only, as the tables are spelled with primes: " C5*" matches " C5'"
    // and gets code 54.
    if (c == '*' && entry[i] == '\'') continue;
    return false;
  }
  return true;
}

}  // namespace

// Only the first three characters count, blanks and case included: "  A" gives 35, while "A" is
// too short and gives 0. Null and unknown names give 0 as well.
unsigned XqGetResidueCode(const char* name) {
  if (!name || std::strlen(name) < 3) return 0;
  for (const XqResidueName& entry : kResidueNames)
    if (std::strncmp(name, entry.name, 3) == 0) return entry.code;
  return 0;
}

unsigned XqGetResidueCode(const XqResidue& residue) {
  return XqGetResidueCode(residue.GetName().c_str());
}

const char* XqGetResidueCodeName(unsigned code) {
  if (code == 0 || code > kMaxResidueCode) return nullptr;
  // The search stops before the further names, so 113 gives "HOH" and not "WAT". A code that has
  // only a further name, such as 28 or 118, gives nullptr, as does the gap at 34.
  for (unsigned i = 0; i < kOwnNameCount; ++i)
    if (kResidueNames[i].code == code) return kResidueNames[i].name;
  return nullptr;
}

// The subtracted one is the string's terminator, which leaves codes 0 to 33 as valid indices. Code
// 0 and codes above 33 give '\0', so code 84 has no letter here.
char XqGetResidueOneLetter(unsigned code) {
  return code < sizeof(kOneLetter) - 1 ? kOneLetter[code] : '\0';
}

// The name must have all four columns: " CA " gives 2, "CA" gives 0. Adding 1 to the index keeps 0
// free for "no match".
unsigned XqGetAtomNameCode(const char* name) {
  if (!name || std::strlen(name) != 4) return 0;
  for (unsigned i = 0; i < kLowCount; ++i)
    if (SameAtomName(name, kAtomNamesLow[i])) return i + 1;
  for (unsigned i = 0; i < kHighCount; ++i)
    if (SameAtomName(name, kAtomNamesHigh[i])) return i + kHighFirst;
  return 0;
}

unsigned XqGetAtomNameCode(const XqAtomBase& atom) { return XqGetAtomNameCode(atom.GetName()); }

// The inverse of XqGetAtomNameCode: 44 gives " OXT" and 50 gives " P  ". A name given with an
// asterisk comes back with a prime, since both spellings share a code.
const char* XqGetAtomNameOfCode(unsigned code) {
  if (code >= 1 && code <= kLowCount) return kAtomNamesLow[code - 1];
  if (code >= kHighFirst && code < kHighFirst + kHighCount) return kAtomNamesHigh[code - kHighFirst];
  return nullptr;
}

unsigned XqAtomResidueCode(const XqAtomBase& atom) {
  return XqGetResidueCode(XqAtomResidue(atom));
}

}  // namespace XqChem
