// Tripos MOL2 reader: the parse of one record (title, comment, atoms with
// name, coordinates, type and partial charge, bonds with their type), then
// the charges, bond orders and hydrogens that the types imply.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "xqchem/xqatompred.h"
#include "xqchem/xqcharges.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqkekule.h"
#include "xqchem/xqmdlvalence.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqtripos.h"
#include "xqformattable.h"
#include "xqsystem/xqconvert.h"

namespace XqChem {

namespace {

// The line buffer; every token buffer of the scans is as long, so that a
// token can never outgrow it.
constexpr std::size_t kLineSize = 80;

// The text the next read starts with when a second molecule is met.
const char* const kMoleculeHeader = "@<TRIPOS>MOLECULE";

enum class XqSection { None, Molecule, Atom, Bond, AtomAttributes, Other };

// A header line opens a section: "@<TRIPOS>NAME" or "@NAME"; names compare
// by their first characters.
XqSection HeaderOf(const char* line) {
  if (line[0] != '@') return XqSection::None;
  const char* name = line + 1;
  if (std::strncmp(name, "<TRIPOS>", 8) == 0) name += 8;
  if (std::strncmp(name, "MOLECULE", 8) == 0) return XqSection::Molecule;
  if (std::strncmp(name, "ATOM", 4) == 0) return XqSection::Atom;
  if (std::strncmp(name, "BOND", 4) == 0) return XqSection::Bond;
  if (std::strncmp(name, "UNITY_ATOM_ATTR", 15) == 0) return XqSection::AtomAttributes;
  return XqSection::Other;
}

// The element symbol's first one or two characters of a type or name text.
unsigned ElementOf(const char* text, bool dropDigit) {
  if (!text[0]) return 0;
  char symbol[3] = {text[0], '\0', '\0'};
  const char second = text[1];
  if (second && second != '.' && !(dropDigit && second >= '0' && second <= '9')) symbol[1] = second;
  return XqElementFromSymbol(symbol);
}

// Integer bond type of a bond type text; -1 for "nc" (no bond).
int BondIntType(const char* text) {
  auto is = [](char c, char lower) { return c == lower || c == lower - 'a' + 'A'; };
  switch (text[0]) {
    case '2': return 2;
    case '3': return 3;
    case '4': return 4;
    default: break;
  }
  if (is(text[0], 'a') && is(text[1], 'r')) return 5;
  if (is(text[0], 'd') && is(text[1], 'u')) return 0;
  if (is(text[0], 'n') && is(text[1], 'c')) return -1;
  return 1;
}

void ReadAtomLine(const char* line, XqMolBase& mol, std::vector<XqAtomBase*>& atoms) {
  char name[kLineSize] = "";
  char type[kLineSize] = "";
  char substName[kLineSize] = "";
  float xyz[3] = {0, 0, 0};
  float charge = 0;
  std::sscanf(line, "%*d %79s %g %g %g %79s %*s %79s %g", name, &xyz[0], &xyz[1], &xyz[2], type,
              substName, &charge);
  unsigned z = ElementOf(type, false);
  if (z == 0) z = ElementOf(name, true);
  XqAtomBase* atom = mol.NewAtom(z);
  atom->SetName(name);
  atom->SetType(type);
  atom->SetPartialCharge(charge);
  mol.SetCoords(atom, xyz);
  if (z == 1) {
    if (type[0] == 'D' || type[0] == 'd') atom->SetIsotope(2);
    if (type[0] == 'T' || type[0] == 't') atom->SetIsotope(3);
  }
  atoms.push_back(atom);
}

void ReadBondLine(const char* line, XqMolBase& mol, const std::vector<XqAtomBase*>& atoms) {
  int from = 0;
  int to = 0;
  char type[kLineSize] = "";
  std::sscanf(line, "%*d %d %d %79s", &from, &to, type);
  const int n = static_cast<int>(atoms.size());
  if (from < 1 || from > n || to < 1 || to > n || from == to) return;
  XqAtomBase* a = atoms[from - 1];
  XqAtomBase* b = atoms[to - 1];
  if (mol.GetBond(a, b)) return;
  const int intType = BondIntType(type);
  if (intType < 0) return;
  XqBondBase* bond = mol.NewBond(a, b, 0);
  bond->SetIntType(intType);
  bond->SetType(type);
}

// How many of the central atom's "ar" bonds to terminal atoms become double.
int TerminalDoubles(const XqAtomBase& central) {
  switch (central.GetAtomicNum()) {
    case 6: {
      const char* type = central.GetType();
      return type && std::strcmp(type, "C.cat") == 0 ? 0 : 1;
    }
    case 7: return 2;
    case 15: return 1;
    case 16: return 2;
    case 17: return 3;
    default: return -1;
  }
}

// Carboxylate, nitro, phosphate, sulfonate and perchlorate groups written
// with "ar" bonds get one localised form.
void LocaliseTerminalAromaticBonds(XqMolBase& mol) {
  for (XqBondBase& bond : XqBondsOf(mol)) {
    if (bond.GetIntType() != 5) continue;
    XqAtomBase* begin = bond.GetBeginAtom();
    XqAtomBase* end = bond.GetEndAtom();
    XqAtomBase* central;
    if (end->GetDegree() == 1)
      central = begin;
    else if (begin->GetDegree() == 1)
      central = end;
    else
      continue;
    if (begin->GetDegree() == 1 && end->GetDegree() == 1) central = end;
    int doubles = TerminalDoubles(*central);
    if (doubles < 0) continue;
    // Charges that the record states (a UNITY_ATOM_ATTR section) are known
    // by now: the double bonds go to uncharged neighbours first, so that a
    // charged oxygen keeps its single bond.
    std::vector<XqBondBase*> group;
    for (XqBondBase& b : XqBondsOf(*central))
      if (b.GetIntType() == 5 && b.GetNbr(central)->GetFormalCharge() == 0) group.push_back(&b);
    for (XqBondBase& b : XqBondsOf(*central))
      if (b.GetIntType() == 5 && b.GetNbr(central)->GetFormalCharge() != 0) group.push_back(&b);
    for (XqBondBase* b : group) {
      b->SetIntType(doubles > 0 ? 2 : 1);
      if (doubles > 0) --doubles;
    }
  }
}

int IntTypeSum(const XqAtomBase& atom, unsigned* count) {
  int sum = 0;
  unsigned n = 0;
  for (XqBondBase& b : XqBondsOf(atom)) {
    sum += b.GetIntType();
    ++n;
  }
  *count = n;
  return sum;
}

void ChargesFromTypes(XqMolBase& mol, bool explicitMode) {
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const char* name = XqGetTriposTypeName(XqGetTriposTypeFromName(a.GetType()));
    unsigned bonds = 0;
    const int sum = IntTypeSum(a, &bonds);
    const double partial = a.GetPartialCharge();
    if (!std::strcmp(name, "C.1") || !std::strcmp(name, "C.2") || !std::strcmp(name, "C.3") ||
        !std::strcmp(name, "C.ar")) {
      if (explicitMode && bonds == 3 && sum == 3) a.SetFormalCharge(-1);
    } else if (!std::strcmp(name, "C.cat")) {
      if (!(bonds == 3 && sum == 4)) a.SetFormalCharge(1);
    } else if (!std::strcmp(name, "N.ar")) {
      // Three connections leave it open: pyridinium or pyrrole type, which
      // the Kekule form decides (KekuleWithAromaticNitrogens).
      if (a.GetDegree() >= 4) a.SetFormalCharge(1);
    } else if (!std::strcmp(name, "N.pl3")) {
      const unsigned degree = a.GetDegree();
      if (degree == 2) {
        bool allAromatic = explicitMode;
        for (XqBondBase& b : XqBondsOf(a))
          if (b.GetIntType() != 5) allAromatic = false;
        if (allAromatic) a.SetFormalCharge(-1);
      } else if (degree == 3) {
        if (sum != 5 && partial >= 1.0) a.SetFormalCharge(1);
      } else if (degree >= 4) {
        if (partial >= 1.0) a.SetFormalCharge(1);
      }
    }
  }
}

// Cationic carbons next to an NH2 of an amidinium, then neutral carbons next
// to a neutral two-valent oxygen or sulfur on an "ar" bond.
void CorrectChargesAroundCarbons(XqMolBase& mol) {
  for (XqAtomBase& c : XqAtomsOf(mol)) {
    if (c.GetAtomicNum() != 6 || c.GetValence() != 3 || c.GetFormalCharge() != 1 ||
        c.GetDegree() == 1)
      continue;
    for (XqBondBase& b : XqBondsOf(c)) {
      if (b.GetOrder() != 1 || b.GetIntType() != 5) continue;
      XqAtomBase* n = b.GetNbr(&c);
      if (n->GetAtomicNum() == 7 && n->GetValence() == 3 && n->GetFormalCharge() == 0 &&
          n->GetTotalHydrogenCount() == 2) {
        c.SetFormalCharge(0);
        n->SetFormalCharge(1);
        b.SetOrder(2);
        break;
      }
    }
  }
  for (XqAtomBase& c : XqAtomsOf(mol)) {
    if (c.GetAtomicNum() != 6 || c.GetValence() != 3 || c.GetFormalCharge() != 0 ||
        c.GetDegree() == 1)
      continue;
    for (XqBondBase& b : XqBondsOf(c)) {
      if (b.GetOrder() != 1 || b.GetIntType() != 5) continue;
      XqAtomBase* x = b.GetNbr(&c);
      if ((x->GetAtomicNum() == 8 || x->GetAtomicNum() == 16) && x->GetValence() == 2 &&
          x->GetFormalCharge() == 0) {
        x->SetFormalCharge(1);
        b.SetOrder(2);
        break;
      }
    }
  }
}

// Bond orders from the integer types, where an "N.ar" is left open until
// the ring decides it. With three connections it is a cation only when the
// ring needs it to be: a pyrrole-type nitrogen (pyrrole, indole, imidazole,
// caffeine) gives its lone pair and stays neutral, a pyridinium-type one
// takes a double bond and the charge. Without hydrogen atoms in the record
// (hydrogensImplied), one with two connections may be a pyrrole-type NH.
// Tried as they stand first, then with each such nitrogen settled alone, and
// at last with every three-connected one charged.
void KekuleWithAromaticNitrogens(XqMolBase& mol, bool hydrogensImplied) {
  const unsigned nar = XqGetTriposTypeFromName("N.ar");
  std::vector<XqAtomBase*> open;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (a.GetFormalCharge() != 0 || XqGetTriposTypeFromName(a.GetType()) != nar) continue;
    if (a.GetDegree() == 3 || (hydrogensImplied && a.GetDegree() == 2)) open.push_back(&a);
  }
  if (XqAssignKekuleBonds(mol) || open.empty()) return;
  for (XqAtomBase* n : open) {
    const bool cation = n->GetDegree() == 3;
    if (cation)
      n->SetFormalCharge(1);
    else
      n->SetImplicitHCount(1);
    if (XqAssignKekuleBonds(mol)) return;
    if (cation)
      n->SetFormalCharge(0);
    else
      n->SetImplicitHCount(0);
  }
  for (XqAtomBase* n : open)
    if (n->GetDegree() == 3) n->SetFormalCharge(1);
  XqAssignKekuleBonds(mol);
}

// One atom's entry of a UNITY_ATOM_ATTR section: "<atom> <count>", then
// count lines "<attribute> <value>"; the "charge" attribute is the atom's
// formal charge. False at the end of input.
bool ReadAtomAttributes(XqPlatform::xqistream& is, char* line, std::size_t size,
                        const std::vector<XqAtomBase*>& atoms) {
  int id = 0;
  int count = 0;
  if (std::sscanf(line, "%d %d", &id, &count) != 2) return true;
  for (int i = 0; i < count; ++i) {
    if (!is.getline(line, size)) return false;
    char attribute[kLineSize] = "";
    int value = 0;
    if (std::sscanf(line, "%79s %d", attribute, &value) == 2 && !std::strcmp(attribute, "charge") &&
        id >= 1 && id <= static_cast<int>(atoms.size()))
      atoms[id - 1]->SetFormalCharge(value);
  }
  return true;
}

// The parse; chargesGiven tells whether the record holds formal charges of
// its own (a UNITY_ATOM_ATTR section).
bool ParseRecord(xqmolistream& in, XqMolBase& mol, bool& chargesGiven);

}  // namespace

bool XqParseMOL2Record(xqmolistream& in, XqMolBase& mol) {
  bool chargesGiven = false;
  return ParseRecord(in, mol, chargesGiven);
}

namespace {

bool ParseRecord(xqmolistream& in, XqMolBase& mol, bool& chargesGiven) {
  XqPlatform::xqistream& is = in.GetCurrent();
  char line[kLineSize];
  bool started = false;
  bool atomsRead = false;
  unsigned atomCount = 0;
  unsigned bondCount = 0;
  // Lines counted after the counts line for the comment; 0 when not counting.
  unsigned commentLine = 0;
  std::vector<XqAtomBase*> atoms;
  bool inAttributes = false;
  while (is.getline(line, sizeof line)) {
    const XqSection section = HeaderOf(line);
    if (section == XqSection::None && inAttributes) {
      if (!ReadAtomAttributes(is, line, sizeof line, atoms)) break;
      continue;
    }
    inAttributes = false;
    if (section == XqSection::None) {
      if (commentLine && ++commentLine == 5) {
        XqSetMolComment(mol, line);
        commentLine = 0;
      }
      continue;
    }
    commentLine = 0;
    switch (section) {
      case XqSection::Molecule: {
        if (started) {
          is.setpendingline(kMoleculeHeader);
          return true;
        }
        started = true;
        if (!is.getline(line, sizeof line)) return false;
        const std::string title = XqSystem::XqTrimSpaces(line);
        if (!title.empty() && title != "*****") mol.SetTitle(title);
        if (!is.getline(line, sizeof line)) return false;
        int a = 0;
        int b = 0;
        std::sscanf(line, "%d %d", &a, &b);
        atomCount = a > 0 ? static_cast<unsigned>(a) : 0;
        bondCount = b > 0 ? static_cast<unsigned>(b) : 0;
        commentLine = 1;
        break;
      }
      case XqSection::Atom:
        if (!started || atomCount == 0) break;
        for (unsigned i = 0; i < atomCount; ++i) {
          if (!is.getline(line, sizeof line)) return false;
          ReadAtomLine(line, mol, atoms);
        }
        atomsRead = true;
        break;
      case XqSection::Bond:
        if (!started || !atomsRead) break;
        for (unsigned i = 0; i < bondCount; ++i) {
          if (!is.getline(line, sizeof line)) return false;
          ReadBondLine(line, mol, atoms);
        }
        break;
      case XqSection::AtomAttributes:
        // Its entries are the lines up to the next header.
        inAttributes = started && atomsRead;
        chargesGiven = chargesGiven || inAttributes;
        break;
      default: break;
    }
  }
  return started;
}

}  // namespace

bool XqReadMOL2Molecule(xqmolistream& in, XqMolBase& mol, bool explicitHydrogens) {
  bool chargesGiven = false;
  if (!ParseRecord(in, mol, chargesGiven)) return false;
  bool explicitMode = explicitHydrogens;
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (a.GetAtomicNum() == 1) explicitMode = true;
  LocaliseTerminalAromaticBonds(mol);
  // Formal charges that the record states are taken as they stand; only
  // without them are charges derived from the types and valences.
  if (!chargesGiven) ChargesFromTypes(mol, explicitMode);
  KekuleWithAromaticNitrogens(mol, !explicitMode);
  if (explicitMode) {
    if (!chargesGiven) CorrectChargesAroundCarbons(mol);
  } else {
    for (XqAtomBase& a : XqAtomsOf(mol)) {
      // The type's count is that of the neutral atom; an atom whose charge
      // the record states takes the count of the charged valence model. So
      // does an uncharged "O.co2" there: the charges say which oxygens of the
      // group are anions, and one left with a single bond is a hydroxyl
      // (Open Babel types all three oxygens of a bicarbonate "O.co2").
      const bool valenceModel =
          chargesGiven && (a.GetFormalCharge() != 0 || XqGetTriposTypeFromName(a.GetType()) ==
                                                           XqGetTriposTypeFromName("O.co2"));
      const int h =
          valenceModel ? static_cast<int>(XqMDLImplicitHCount(a)) : XqTriposImplicitHCount(a);
      if (h > 0) a.SetImplicitHCount(static_cast<unsigned>(h));
    }
  }
  if (!chargesGiven) XqFormalChargesFromValence(mol);
  mol.SetDimension(3);
  return true;
}

bool XqReadMOL2Record(xqmolistream& is, XqMolBase& mol, unsigned flavor) {
  return XqReadMOL2Molecule(is, mol, (flavor & XqMOL2ReadFlag::ExplicitHydrogens) != 0);
}

bool XqReadMOL2HRecord(xqmolistream& is, XqMolBase& mol, unsigned) {
  return XqReadMOL2Molecule(is, mol, true);
}

}  // namespace XqChem
