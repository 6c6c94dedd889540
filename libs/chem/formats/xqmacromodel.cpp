// MacroModel (code 16): fixed-column atom records carrying the MacroModel
// type, up to six bonded partners, coordinates, charge and residue data;
// and the typing that derives the type numbers from a molecule.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "xqchem/xqcharges.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqmacromodel.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqresidue.h"
#include "xqformattable.h"
#include "xqsystem/xqconvert.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

// What the reader gives an atom of a type; known false where the reader
// does not know it.
struct XqMacroModelTypeInfo {
  // Two-character label handed out by XqGetMacroModelTypeName. "00" stands both for numbers the
  // table lacks and for type 78, so the label alone does not prove that a type is unknown.
  const char* name;
  unsigned element;
  // Set as the implicit hydrogen count when a record is read. Type 6 gives a carbon with 3
  // implicit hydrogens, while type 3 gives a carbon with none.
  unsigned hydrogens;
  int charge;
  bool known;
};

// Upper end of the range that XqSetTypeNamesFromMacroModelIntTypes accepts. The range has holes,
// such as 13, 22 and 64, which fall to the default case of InfoOf.
constexpr unsigned kMaxType = 102;

// Accepts any number: one without a case comes back with name "00", element 0 and known false, so
// callers need no range check of their own. New types need a case here and, if above 102, a larger
// kMaxType.
XqMacroModelTypeInfo InfoOf(unsigned t) {
  switch (t) {
    case 1: return {"C1", 6, 0, 0, true};
    case 2: return {"C2", 6, 0, 0, true};
    case 3: return {"C3", 6, 0, 0, true};
    case 4: return {"CA", 6, 1, 0, true};
    case 5: return {"CB", 6, 2, 0, true};
    case 6: return {"CC", 6, 3, 0, true};
    case 7: return {"CD", 6, 1, 0, true};
    case 8: return {"CE", 6, 2, 0, true};
    case 9: return {"CF", 6, 1, 0, true};
    case 10: return {"CM", 6, 0, -1, true};
    case 11: return {"CP", 6, 0, 1, true};
    case 12: return {"CR", 6, 0, 0, true};
    case 14: return {"C0", 6, 0, 0, true};
    case 15: return {"O2", 8, 0, 0, true};
    case 16: return {"O3", 8, 0, 0, true};
    case 17: return {"OA", 8, 1, 0, true};
    case 18: return {"OM", 8, 0, -1, true};
    case 19: return {"OW", 8, 2, 0, true};
    case 20: return {"OP", 8, 0, 1, true};
    case 21: return {"OQ", 8, 0, 1, true};
    case 23: return {"O0", 8, 0, 0, true};
    case 24: return {"N1", 7, 0, 0, true};
    case 25: return {"N2", 7, 0, 0, true};
    case 26: return {"N3", 7, 0, 0, true};
    case 27: return {"NA", 7, 1, 0, true};
    case 28: return {"NB", 7, 2, 0, true};
    case 29: return {"NC", 7, 1, 0, true};
    case 30: return {"ND", 7, 2, 0, true};
    case 31: return {"N4", 7, 0, 1, true};
    case 32: return {"N5", 7, 0, 1, true};
    case 33: return {"NE", 7, 1, 1, true};
    case 34: return {"NF", 7, 2, 1, true};
    case 35: return {"NG", 7, 3, 1, true};
    case 36: return {"NH", 7, 1, 1, true};
    case 37: return {"NI", 7, 2, 1, true};
    case 38: return {"NM", 7, 0, -1, true};
    case 39: return {"NP", 7, 0, -1, true};
    case 40: return {"N0", 7, 0, 0, true};
    case 41: return {"H1", 1, 0, 0, true};
    case 42: return {"H2", 1, 0, 0, true};
    case 43: return {"H3", 1, 0, 0, true};
    case 44: return {"H4", 1, 0, 0, true};
    case 45: return {"H5", 1, 0, 0, true};
    case 48: return {"H0", 1, 0, 0, true};
    case 49: return {"S1", 16, 0, 0, true};
    case 50: return {"SA", 16, 1, 0, true};
    case 51: return {"SM", 16, 0, -1, true};
    // Element 16 is filled in although known is false. XqGetMacroModelTypeElement therefore
    // reports sulfur for type 52, while the reader makes an atom of atomic number 0 and logs a
    // warning.
    case 52: return {"S0", 16, 0, 0, false};
    case 53: return {"P0", 15, 0, 0, true};
    case 54: return {"B2", 5, 0, 0, true};
    case 55: return {"B3", 5, 0, 0, true};
    case 56: return {"F0", 9, 0, 0, true};
    case 57: return {"Cl", 17, 0, 0, true};
    case 58: return {"Br", 35, 0, 0, true};
    case 59: return {"I0", 53, 0, 0, true};
    case 60: return {"Si", 14, 0, 0, true};
    case 61: return {"Du", 0, 0, 0, false};
    case 62: return {"Z0", 0, 0, 0, false};
    case 63: return {"Lp", 0, 0, 0, false};
    case 65: return {"Li", 3, 0, 1, true};
    case 66: return {"Na", 11, 0, 1, true};
    case 67: return {"K0", 19, 0, 1, true};
    case 68: return {"Rb", 37, 0, 1, true};
    case 69: return {"Cs", 55, 0, 1, true};
    case 70: return {"Ca", 20, 0, 2, true};
    case 71: return {"Ba", 56, 0, 2, true};
    case 72: return {"Mg", 12, 0, 2, true};
    case 73: return {"M2", 25, 0, 2, true};
    case 74: return {"M3", 25, 0, 3, true};
    case 75: return {"M4", 25, 0, 4, true};
    case 76: return {"M5", 25, 0, 5, true};
    case 77: return {"M6", 25, 0, 6, true};
    case 78: return {"00", 25, 0, 7, true};
    case 79: return {"f2", 26, 0, 2, true};
    case 80: return {"f3", 26, 0, 3, true};
    case 81: return {"o2", 27, 0, 2, true};
    case 82: return {"o3", 27, 0, 3, true};
    case 83: return {"n2", 28, 0, 2, true};
    case 84: return {"n3", 28, 0, 3, true};
    case 85: return {"c1", 29, 0, 1, true};
    case 86: return {"c2", 29, 0, 2, true};
    case 87: return {"Zn", 30, 0, 2, true};
    case 88: return {"m3", 42, 0, 3, true};
    case 89: return {"m4", 42, 0, 4, true};
    case 90: return {"m5", 42, 0, 5, true};
    case 91: return {"m6", 42, 0, 6, true};
    case 100: return {"SP", 16, 0, 1, true};
    case 101: return {"S2", 16, 0, 0, true};
    case 102: return {"Cm", 17, 0, -1, true};
    default: return {"00", 0, 0, 0, false};
  }
}

// Residue one-letter codes of the writer, by residue code.
char ResidueLetter(unsigned code) {
  // The first twenty codes take the library's own one-letter code; the switch covers the rest.
  // Several codes share a letter (25 and 26 give 'C', 29 to 31 give 'H'), so the code cannot be
  // recovered from the letter.
  if (code >= 1 && code <= 20) return XqGetResidueOneLetter(code);
  switch (code) {
    case 22: return 'B';
    case 23: return 'Z';
    case 25: case 26: return 'C';
    case 29: case 30: case 31: return 'H';
    case 35: return 'a';
    case 36: return 'b';
    case 37: return 'c';
    case 39: return 'p';
    case 40: return 'd';
    case 50: return 'e';
    case 51: return 'h';
    case 52: return 'f';
    case 53: return 'l';
    case 54: return 'j';
    case 55: return 'm';
    case 56: return 'i';
    case 57: return 'g';
    case 58: return 'k';
    case 59: return 'n';
    case 60: return 'o';
    case 71: return '8';
    case 75: return '9';
    case 76: return 'J';
    case 77: return 'O';
    case 78: return 'U';
    case 84: return '1';
    case 85: return '7';
    case 87: return '2';
    case 89: return '3';
    case 113: return '0';
    default: return 'X';
  }
}

// An integer field read digit by digit: other characters are ignored, a
// '-' anywhere makes the value negative.
int DigitField(const char* line, std::size_t len, std::size_t first, std::size_t last) {
  // Columns are 1-based and inclusive, and the loop stops at len, so a short line yields the
  // digits it has and a blank field yields 0. " 1-2" reads as -12.
  long v = 0;
  bool negative = false;
  for (std::size_t c = first; c <= last && c <= len; ++c) {
    const char ch = line[c - 1];
    if (ch >= '0' && ch <= '9') {
      // Digits are dropped once the value has nine of them. The largest result is 999999999, which
      // fits an int, so the final cast cannot overflow.
      if (v < 100000000) v = v * 10 + (ch - '0');
    } else if (ch == '-') {
      negative = true;
    }
  }
  return static_cast<int>(negative ? -v : v);
}

// Copies the whole range without looking at the line length, so the caller must first check that
// the line reaches column last. Text that does not parse as a number gives 0.
double RealField(const char* line, std::size_t first, std::size_t last) {
  std::string text(line + first - 1, last - first + 1);
  double v = 0;
  if (std::sscanf(text.c_str(), "%lg", &v) != 1) return 0;
  return v;
}

// The h-th of a short list of types.
unsigned Pick(std::initializer_list<unsigned> types, unsigned h) { return types.begin()[h]; }

unsigned CountBondsOfOrder(const XqAtomBase& atom, unsigned order) {
  unsigned n = 0;
  for (XqBondBase& b : XqBondsOf(atom))
    if (b.GetOrder() == order) ++n;
  return n;
}

// Tells whether an atom without double bonds of its own sits next to a pi system. The nitrogen of
// an amide qualifies because its carbon neighbour carries the C=O double bond.
bool HasAromaticOrDoubleNeighbour(const XqAtomBase& atom) {
  if (atom.IsAromatic()) return true;
  for (XqAtomBase& n : XqNbrsOf(atom))
    if (n.IsAromatic() || CountBondsOfOrder(n, 2) != 0) return true;
  return false;
}

unsigned NitrogenType(const XqAtomBase& atom, int charge, unsigned h) {
  // Bond orders are tested before charge and hydrogens, so a triple bond gives 24 whatever the
  // charge.
  if (CountBondsOfOrder(atom, 3)) return 24;
  const unsigned doubles = CountBondsOfOrder(atom, 2);
  if (doubles == 2) return 26;
  if (doubles >= 3) return 40;
  // The neighbour scan runs only when there is no double bond on the nitrogen itself. A neutral
  // amide NH2 with two implicit hydrogens passes it and picks the third entry, 30; the same group
  // on a saturated carbon falls through to the lists below and gets 28.
  if (doubles == 1 || HasAromaticOrDoubleNeighbour(atom)) {
    if (charge == -1) return 39;
    if (charge == 0 && h <= 2) return Pick({25, 29, 30}, h);
    if (charge == 1 && h <= 2) return Pick({31, 36, 37}, h);
    return 40;
  }
  if (charge == 0 && h <= 3) return Pick({26, 27, 28, 29}, h);
  // Index h selects the type whose table row has the same hydrogen count: charge +1 with 3
  // implicit hydrogens gives 35, whose row holds 3 hydrogens and charge 1. With 4 the test fails
  // and the general type 40 is returned.
  if (charge == 1 && h <= 3) return Pick({32, 33, 34, 35}, h);
  return 40;
}

}  // namespace

const char* XqGetMacroModelTypeName(unsigned type) { return InfoOf(type).name; }

unsigned XqGetMacroModelTypeElement(unsigned type) { return InfoOf(type).element; }

namespace {

// The metal ion types (Li+ to Mo6+) of the type table: the type of that
// element and charge, 0 when the table has none.
unsigned MetalIonType(unsigned element, int charge) {
  // All rows from 65 to 91 have a positive charge and no element and charge pair occurs twice, so
  // a neutral metal finds nothing and the first match is the sole one. Iron with charge 3 gives
  // 80, and iron with charge 4 gives 0.
  for (unsigned t = 65; t <= 91; ++t) {
    const XqMacroModelTypeInfo info = InfoOf(t);
    if (info.element == element && info.charge == charge) return t;
  }
  return 0;
}

}  // namespace

// Derives the type from element, formal charge, degree and implicit hydrogens without changing the
// atom; 0 means that no type fits. Hydrogens present as atoms do not count in h, so a methyl
// carbon is 6 with three implicit hydrogens but 3 when they are explicit atoms.
unsigned XqMacroModelType(const XqAtomBase& atom) {
  const int charge = atom.GetFormalCharge();
  const unsigned h = atom.GetImplicitHCount();
  const unsigned degree = atom.GetDegree();
  switch (atom.GetAtomicNum()) {
    case 1: {
      // The first neighbour decides, since each path through the body returns. Its charge is
      // tested before its element: a hydrogen on a positively charged nitrogen is 44, not 43. A
      // hydrogen without neighbours gets 48.
      for (XqAtomBase& n : XqNbrsOf(atom)) {
        if (n.GetFormalCharge() > 0) return 44;
        if (n.GetFormalCharge() < 0) return 45;
        if (n.GetAtomicNum() == 7) return 43;
        if (n.GetAtomicNum() == 8) return 42;
        return 41;
      }
      return 48;
    }
    case 5: return degree == 4 ? 55 : 54;
    case 6:
      // A charge overrides the shape of the carbon. For neutral atoms degree chooses the list and
      // h the entry, so degree 3 with one hydrogen gives 7. Combinations outside the lists, such
      // as four implicit hydrogens, end at 14.
      if (charge > 0) return 11;
      if (charge < 0) return 10;
      if (degree >= 4 && h <= 3) return Pick({3, 4, 5, 6}, h);
      if (degree == 3 && h <= 2) return Pick({2, 7, 8}, h);
      if (degree == 2 && h <= 1) return h == 0 ? 1 : 9;
      return 14;
    case 7: return NitrogenType(atom, charge, h);
    case 8:
      if (charge == -1) return 18;
      if (charge == 1 && degree == 2) return 20;
      if (charge == 1 && degree == 3) return 21;
      if (charge != 0) return 23;
      if (degree == 1) return 15;
      // Type 19 needs degree 2 and h 2 together, so this rule relies on GetDegree counting
      // implicit hydrogens as well as bonded atoms. The degree tests for carbon rely on the same
      // thing.
      if (degree == 2 && h <= 2) return Pick({16, 17, 19}, h);
      return 23;
    case 9: return 56;
    case 14: return 60;
    case 15: return 53;
    case 35: return 58;
    case 53: return 59;
    case 16:
      if (charge == -1) return 51;
      if (charge == 1) return 100;
      if (charge != 0) return 52;
      if (h == 0) return degree == 1 ? 101 : 49;
      return h == 1 ? 50 : 52;
    case 17:
      if (charge == -1) return 102;
      // A chlorine with a charge other than 0 or -1 has no type and makes the assigning functions
      // report failure.
      return charge == 0 ? 57 : 0;
    default: return MetalIonType(atom.GetAtomicNum(), charge);
  }
}

// Overwrites the integer type of each atom, storing 0 where no type fits, and carries on after
// such an atom. False therefore means that at least one atom is untyped, not that work stopped; an
// empty molecule gives true.
bool XqAssignMacroModelTypes(XqMolBase& mol) {
  bool all = true;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const unsigned t = XqMacroModelType(a);
    a.SetIntType(static_cast<int>(t));
    if (!t) all = false;
  }
  return all;
}

// Works like XqAssignMacroModelTypes but stores names and leaves the integer types alone. An
// untyped atom is named "00", the name InfoOf gives for 0.
bool XqSetMacroModelTypeNames(XqMolBase& mol) {
  bool all = true;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const unsigned t = XqMacroModelType(a);
    a.SetType(XqGetMacroModelTypeName(t));
    if (!t) all = false;
  }
  return all;
}

bool XqSetTypeNamesFromMacroModelIntTypes(XqMolBase& mol) {
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const int t = a.GetIntType();
    // The range test comes before the cast to unsigned, so a negative integer type is turned into
    // "00" and not into a huge number. Types are taken as stored, not derived again.
    a.SetType(t <= 0 || t > static_cast<int>(kMaxType) ? "00"
                                                       : XqGetMacroModelTypeName(static_cast<unsigned>(t)));
  }
  return true;
}

bool XqReadMacroModelMolecule(xqmolistream& in, XqMolBase& mol) {
  // Set before anything is read, so the molecule is marked as 3D even when the read fails.
  mol.SetDimension(3);
  XqPlatform::xqistream& is = in.GetCurrent();
  char header[81];
  if (!is.getline(header, sizeof header)) return false;
  const std::size_t hlen = std::strlen(header);
  if (hlen < 6) return false;
  // The count sits in columns 2 to 6, which is why a header shorter than six characters is
  // refused. A blank count field reads as 0 and so selects reading to the end. The title starts at
  // column 9.
  const int count = DigitField(header, hlen, 2, 6);
  if (hlen > 8) {
    const std::string title = XqSystem::XqTrimSpaces(header + 8);
    if (!title.empty()) mol.SetTitle(title);
  }
  // Bonds wait here until the atoms are read, because a record names partners with higher numbers
  // whose atoms do not exist yet. Both ends are 1-based record numbers.
  struct XqPendingBond {
    int from;
    int to;
    unsigned order;
  };
  std::vector<XqPendingBond> bonds;
  std::vector<XqAtomBase*> atoms;
  char line[133];
  // A count of 0 reads to the end; a negative count is never reached.
  for (int i = 1; count == 0 || i - 1 != count; ++i) {
    // The type ends at column 4, so a shorter line cannot be a record. With a count of 0 it closes
    // the molecule normally; otherwise the read fails, leaving the atoms made so far in the
    // molecule without bonds.
    if (!is.getline(line, sizeof line) || std::strlen(line) < 4) {
      if (count == 0) break;
      return false;
    }
    const std::size_t len = std::strlen(line);
    const int type = DigitField(line, len, 2, 4);
    const XqMacroModelTypeInfo info = InfoOf(type > 0 ? static_cast<unsigned>(type) : 0);
    XqAtomBase* atom = nullptr;
    if (info.known) {
      atom = mol.NewAtom(info.element);
      if (info.hydrogens) atom->SetImplicitHCount(info.hydrogens);
      if (info.charge) atom->SetFormalCharge(info.charge);
    } else {
      XqSystem::XqGlobalErrorHandler.Warning("unknown macromodel atomtype #%d\n", type);
      // The placeholder keeps the atom list in step with the record numbers; skipping the record
      // would shift the partners of later bonds. The unknown number is still stored as the integer
      // type.
      atom = mol.NewAtom(0u);
    }
    atom->SetIntType(type);
    atoms.push_back(atom);
    for (std::size_t k = 0; k < 6; ++k) {
      // Six fields of eight columns: partner in 6 to 10 and order in 12 for the first, 46 to 50
      // and 52 for the last. A bond appears in the records of both atoms and is taken from the
      // lower-numbered one: 3-7 is kept in record 3 and skipped in record 7. Padding fields have
      // order 0 and drop out.
      const std::size_t orderCol = 12 + 8 * k;
      if (len < orderCol) break;
      const int partner = DigitField(line, len, 6 + 8 * k, 10 + 8 * k);
      const char d = line[orderCol - 1];
      // An order character that is not a digit makes the field unreadable.
      if (d >= '1' && d <= '9' && partner > i)
        bonds.push_back({i, partner, static_cast<unsigned>(d - '0')});
    }
    double xyz[3] = {0, 0, 0};
    // Each length test guards RealField, which does not check for itself. A coordinate or charge
    // whose field is cut short is not read, and a missing coordinate stays 0. The residue columns
    // between are not read back.
    if (len >= 64) xyz[0] = RealField(line, 54, 64);
    if (len >= 76) xyz[1] = RealField(line, 66, 76);
    if (len >= 88) xyz[2] = RealField(line, 78, 88);
    mol.SetCoords(atom, xyz);
    if (len >= 109) atom->SetPartialCharge(RealField(line, 101, 109));
    if (len >= 128) atom->SetName(std::string(line + 124, 4));
  }
  // Partners beyond the last record read are dropped here, which keeps the index into atoms in
  // range.
  const int n = static_cast<int>(atoms.size());
  for (const XqPendingBond& b : bonds)
    if (b.to <= n) mol.NewBond(atoms[b.from - 1], atoms[b.to - 1], b.order);
  return true;
}

// Writes the integer types as they stand, so they must be set beforehand; XqWriteMacroModelRecord
// does that when its AtomTypes flag is given.
void XqWriteMacroModelMolecule(xqmolostream& out, const XqMolBase& mol) {
  XqPlatform::xqostream& os = out.GetCurrent();
  char buf[256];
  const char* title = mol.GetTitle();
  std::snprintf(buf, sizeof buf, " %5d  %.70s", static_cast<int>(mol.CountAtoms()), title ? title : "");
  os << buf;
  XqPlatform::xqendl(os);
  // Maps atom indices, which may have gaps, to the consecutive 1-based record numbers that the
  // partner fields use.
  std::vector<int> numbers(mol.GetAtomIndexLimit() + 1, 0);
  int next = 1;
  for (XqAtomBase& a : XqAtomsOf(mol)) numbers[a.GetIndex()] = next++;
  std::string line;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    std::snprintf(buf, sizeof buf, " %3d", a.GetIntType());
    line = buf;
    int fields = 0;
    for (XqBondBase& b : XqBondsOf(a)) {
      // The record has room for six partners; further bonds of the atom are left out of its
      // record.
      if (fields == 6) break;
      const XqAtomBase* nbr = b.GetNbr(&a);
      const unsigned order = b.GetOrder();
      std::snprintf(buf, sizeof buf, " %5d %c", nbr ? numbers[nbr->GetIndex()] : 0,
                    static_cast<char>('0' + (order % 10)));
      line += buf;
      ++fields;
    }
    // Empty fields have the same eight columns as used ones, so the x coordinate starts at column
    // 54 whatever the number of bonds.
    for (; fields < 6; ++fields) line += "     0 0";
    double xyz[3] = {0, 0, 0};
    mol.GetCoords(&a, xyz);
    for (double v : xyz) {
      // The field is one blank and eleven characters. A wider value would push later columns out
      // of place, so it is replaced by the largest that fits: 12345.5 becomes 9999.999999 and
      // -1000 becomes -999.999999.
      const int w = std::snprintf(buf, sizeof buf, " %11.6f", v);
      line += w > 12 ? (v > 0 ? " 9999.999999" : " -999.999999") : buf;
    }
    const char* sym = XqElementSymbol(a.GetAtomicNum());
    // Four characters and the terminator. A one-letter symbol starts in the second position (" C
    // "), a two-letter one in the first, in capitals ("CL  ").
    char defaultName[5];
    if (!sym || !*sym)
      std::memcpy(defaultName, " UNK", 5);
    else if (!sym[1])
      std::snprintf(defaultName, sizeof defaultName, " %c  ", sym[0]);
    else
      std::snprintf(defaultName, sizeof defaultName, "%c%c  ", sym[0],
                    static_cast<char>(std::toupper(static_cast<unsigned char>(sym[1]))));
    int number = 1;
    char letter = 'X';
    char chain = 'A';
    std::string residue = "MOL";
    const char* name = defaultName;
    if (XqAtomHasResidue(a)) {
      const XqResidue& r = XqAtomResidue(a);
      number = r.GetResidueNumber();
      letter = ResidueLetter(XqGetResidueCode(r));
      chain = r.GetChainId();
      // Cut to four characters because %-4s pads but does not truncate. The atom name has its own
      // limit in the format, %-4.4s.
      residue = r.GetName().substr(0, 4);
      if (a.GetName() && *a.GetName()) name = a.GetName();
    }
    // The text before the charge in the next format is 12 characters: blank, five for the number,
    // letter, chain and four for "   0". With 88 columns written so far this is index 100, column
    // 101.
    const std::size_t chargeAt = line.size() + 12;
    std::snprintf(buf, sizeof buf, " %5d%c%c   0%9.5f          %-4s %-4.4s", number, letter, chain,
                  a.GetPartialCharge(), residue.c_str(), name);
    line += buf;
    // Columns 110-118 repeat the charge of columns 101-109.
    if (line.size() >= chargeAt + 18) line.replace(chargeAt + 9, 9, line, chargeAt, 9);
    os << line;
    XqPlatform::xqendl(os);
  }
}

bool XqReadMacroModelRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor) {
  if (!XqReadMacroModelMolecule(is, mol)) return false;
  // Runs after the read, when all bonds exist, since the charges are worked out from valence.
  if (flavor & XqMacroModelReadFlag::FormalCharges) XqFormalChargesFromValence(mol);
  return true;
}

int XqWriteMacroModelRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor) {
  // Works on the caller's molecule: missing residues are perceived so that the writer has residue
  // data to print, and the flag replaces the integer types. Without the flag the stored types are
  // written.
  if (!XqMolHasResidues(mol)) XqPerceiveResidues(mol, 0);
  if (flavor & XqMacroModelWriteFlag::AtomTypes) XqAssignMacroModelTypes(mol);
  XqWriteMacroModelMolecule(os, mol);
  return 0;
}

}  // namespace XqChem
