// Tripos atom types: the fixed table of 33 types, lookup by name and code,
// perception from an atom's element and surroundings, and bond types.
#include <cctype>
#include <cstring>

#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqtripos.h"

namespace XqChem {

namespace {

struct XqTriposRow {
  const char* name;
  unsigned atomicNum;
};

// In ASCII order of the names, "Du" first.
constexpr XqTriposRow kTypes[XqTriposTypeCount] = {
    {"Du", 0},    {"Al", 13},   {"Br", 35},   {"C.1", 6},    {"C.2", 6},   {"C.3", 6},
    {"C.ar", 6},  {"C.cat", 6}, {"Ca", 20},   {"Cl", 17},    {"F", 9},     {"H", 1},
    {"I", 53},    {"K", 19},    {"Li", 3},    {"Lp", 0},     {"N.1", 7},   {"N.2", 7},
    {"N.3", 7},   {"N.4", 7},   {"N.am", 7},  {"N.ar", 7},   {"N.pl3", 7}, {"Na", 11},
    {"O.2", 8},   {"O.3", 8},   {"O.co2", 8}, {"P.3", 15},   {"S.2", 16},  {"S.3", 16},
    {"S.o", 16},  {"S.o2", 16}, {"Si", 14},
};

// Each code is the index of its row in kTypes, for example kCar = 6 and kTypes[6] is "C.ar". A row
// that is added or moved needs the same change here, or names and elements go to the wrong types.
enum : XqTriposAtomType {
  kDu = 0, kAl = 1, kBr = 2, kC1 = 3, kC2 = 4, kC3 = 5, kCar = 6, kCcat = 7, kCa = 8,
  kCl = 9, kF = 10, kH = 11, kI = 12, kK = 13, kLi = 14, kLp = 15, kN1 = 16, kN2 = 17,
  kN3 = 18, kN4 = 19, kNam = 20, kNar = 21, kNpl3 = 22, kNa = 23, kO2 = 24, kO3 = 25,
  kOco2 = 26, kP3 = 27, kS2 = 28, kS3 = 29, kSo = 30, kSo2 = 31, kSi = 32,
};

// Letters compared regardless of case, everything else exactly.
bool SameTypeName(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
      return false;
  // True when both names end together. "C.a" against "C.ar" leaves a zero against 'r' and fails,
  // so a prefix does not match.
  return *a == *b;
}

// At least +1; or exactly one double bond, to a nitrogen of charge +1, and a
// single bond to a neutral nitrogen.
bool IsAmidiniumCarbon(const XqAtomBase& carbon) {
  if (carbon.GetFormalCharge() >= 1) return true;
  unsigned doubles = 0;
  bool neutralSingle = false;
  for (XqBondBase& b : XqBondsOf(carbon)) {
    const XqAtomBase* n = b.GetNbr(&carbon);
    if (b.GetOrder() == 2) {
      // A second double bond, or one to anything but a nitrogen of charge +1, rules the carbon out
      // at once.
      if (doubles || n->GetAtomicNum() != 7 || n->GetFormalCharge() != 1) return false;
      ++doubles;
    } else if (b.GetOrder() == 1) {
      if (n->GetAtomicNum() == 7 && n->GetFormalCharge() == 0) neutralSingle = true;
    }
  }
  return doubles == 1 && neutralSingle;
}

// A nitrogen counts as planar when it has a double bond itself, or when a neighbour can conjugate
// with it: an aromatic atom, an atom with a double bond, or a three-connected carbon of charge +1
// or -1.
bool IsPlanarNitrogen(const XqAtomBase& nitrogen) {
  if (XqHasDoubleBond(nitrogen)) return true;
  for (XqAtomBase& n : XqNbrsOf(nitrogen)) {
    if (n.IsAromatic() || XqHasDoubleBond(n)) return true;
    if (n.GetAtomicNum() == 6 && n.GetDegree() == 3 &&
        (n.GetFormalCharge() == 1 || n.GetFormalCharge() == -1))
      return true;
  }
  return false;
}

bool BondedToCarbonylCarbon(const XqAtomBase& nitrogen) {
  for (XqAtomBase& n : XqNbrsOf(nitrogen))
    if (n.GetAtomicNum() == 6 && XqHasDoubleBondToOxygen(n)) return true;
  return false;
}

// The order of the tests decides: a positive charge wins over aromaticity, and both win over the
// count of neighbours. After that, degree 1 or 2 gives C.1, degree 3 gives C.2 and the rest C.3.
XqTriposAtomType CarbonType(const XqAtomBase& a) {
  if (a.GetFormalCharge() > 0) return kCcat;
  if (a.IsAromatic()) return kCar;
  if (IsAmidiniumCarbon(a)) return kCcat;
  const unsigned degree = a.GetDegree();
  if (degree == 1 || degree == 2) return kC1;
  return degree == 3 ? kC2 : kC3;
}

XqTriposAtomType NitrogenType(const XqAtomBase& a) {
  switch (a.GetDegree()) {
    case 1: return kN1;
    case 2:
      if (a.IsAromatic()) return kNar;
      // A valence of 4 on two neighbours, as with two double bonds, means a linear nitrogen; below
      // that it is N.2.
      return a.GetValence() < 4 ? kN2 : kN1;
    case 3:
      // An aromatic nitrogen with three neighbours is N.ar only with charge +1. A neutral one, as
      // in pyrrole, goes on to the tests below and becomes N.pl3 through its aromatic neighbours.
      // The amide test comes before the planar one, because a carbonyl carbon has a double bond
      // and would satisfy that too.
      if (a.IsAromatic() && a.GetFormalCharge() == 1) return kNar;
      if (BondedToCarbonylCarbon(a)) return kNam;
      return IsPlanarNitrogen(a) ? kNpl3 : kN3;
    default: return kN4;
  }
}

XqTriposAtomType OxygenType(const XqAtomBase& a) {
  if (a.GetDegree() != 1) return kO3;
  // Tested before the charge, so that both oxygens of a carboxylate get O.co2, whichever of them
  // is drawn with the double bond.
  for (XqAtomBase& n : XqNbrsOf(a))
    if (XqIsCarboxylateCarbon(n)) return kOco2;
  return a.GetFormalCharge() == -1 ? kO3 : kO2;
}

// Double bonds to oxygen are counted first, so a sulfone or sulfoxide is recognised whatever its
// degree. A sulfur with one neighbour is S.2 unless its charge is -1.
XqTriposAtomType SulfurType(const XqAtomBase& a) {
  const unsigned oxo = XqCountDoubleBondsToOxygen(a);
  if (oxo >= 2) return kSo2;
  if (oxo == 1) return kSo;
  if (a.GetDegree() == 1) return a.GetFormalCharge() == -1 ? kS3 : kS2;
  return kS3;
}

// Returns a pointer to static text, which stays valid for the caller; the remainder keeps the
// index inside the table.
const char* BondOrderText(unsigned order) {
  static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  return kDigits[order % 10];
}

}  // namespace

const char* XqGetTriposTypeName(XqTriposAtomType code) {
  return kTypes[code < XqTriposTypeCount ? code : 0].name;
}

// The rows of "Du" and "Lp" hold 0 as well, so a result of 0 does not show that the code was out
// of range.
unsigned XqGetTriposTypeAtomicNum(XqTriposAtomType code) {
  return code < XqTriposTypeCount ? kTypes[code].atomicNum : 0;
}

XqTriposAtomType XqGetTriposTypeFromName(const char* name) {
  if (!name) return kDu;
  // Starts at 1 because 0 is the answer for "Du", for null and for an unknown name alike.
  for (XqTriposAtomType c = 1; c < XqTriposTypeCount; ++c)
    if (SameTypeName(name, kTypes[c].name)) return c;
  return kDu;
}

bool XqIsCarboxylateCarbon(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 6 && atom.GetDegree() == 3 && XqCountTerminalOxygens(atom) >= 2;
}

XqTriposAtomType XqPerceiveTriposType(const XqAtomBase& atom) {
  switch (atom.GetAtomicNum()) {
    case 0: {
      const char* type = atom.GetType();
      // A lone pair has no element to go by, so the type name already on the atom is what tells it
      // from a dummy, with case and all characters exact.
      return type && std::strcmp(type, "Lp") == 0 ? kLp : kDu;
    }
    case 1: return kH;
    case 3: return kLi;
    case 6: return CarbonType(atom);
    case 7: return NitrogenType(atom);
    case 8: return OxygenType(atom);
    case 9: return kF;
    case 11: return kNa;
    case 13: return kAl;
    case 14: return kSi;
    case 15: return kP3;
    case 16: return SulfurType(atom);
    case 17: return kCl;
    case 19: return kK;
    case 20: return kCa;
    case 35: return kBr;
    case 53: return kI;
    default: return kDu;
  }
}

// Gives false when some atom ended as "Du", be it a true dummy atom or an element outside the
// table. The remaining atoms are typed all the same, and a molecule without atoms gives true.
bool XqAssignTriposTypes(XqMolBase& mol) {
  bool all = true;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const XqTriposAtomType t = XqPerceiveTriposType(a);
    a.SetType(XqGetTriposTypeName(t));
    if (t == kDu) all = false;
  }
  return all;
}

bool XqAssignTriposIntTypes(XqMolBase& mol) {
  bool all = true;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const XqTriposAtomType t = XqPerceiveTriposType(a);
    a.SetIntType(static_cast<int>(t));
    if (t == kDu) all = false;
  }
  return all;
}

bool XqSetTriposTypeNamesFromIntTypes(XqMolBase& mol) {
  bool all = true;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const int t = a.GetIntType();
    // Tested while still signed, so a negative value is not turned into a large code. The value 0
    // is treated as unset: it gives "Du" and a false result.
    if (t >= 1 && t < static_cast<int>(XqTriposTypeCount)) {
      a.SetType(XqGetTriposTypeName(static_cast<unsigned>(t)));
    } else {
      a.SetType("Du");
      all = false;
    }
  }
  return all;
}

// A single bond between a nitrogen with three neighbours and a three-connected carbon that has a
// double bond to oxygen. The nitrogen may be at either end of the bond.
bool XqIsAmideBond(const XqBondBase& bond) {
  if (bond.GetOrder() != 1) return false;
  const XqAtomBase* n = bond.GetBeginAtom();
  if (n->GetAtomicNum() != 7) n = bond.GetEndAtom();
  if (n->GetAtomicNum() != 7) return false;
  const XqAtomBase* c = bond.GetNbr(n);
  return c->GetAtomicNum() == 6 && c->GetDegree() == 3 && XqHasDoubleBondToOxygen(*c) &&
         n->GetDegree() == 3;
}

void XqAssignTriposBondTypes(XqMolBase& mol) {
  for (XqBondBase& b : XqBondsOf(mol)) {
    // Aromaticity comes first, since an aromatic bond also has an order and would otherwise be
    // written as a digit.
    if (b.IsAromatic())
      b.SetType("ar");
    else if (XqIsAmideBond(b))
      b.SetType("am");
    else if (b.GetOrder() != 0)
      b.SetType(BondOrderText(b.GetOrder()));
    else
      b.SetType("du");
  }
}

// Works from freshly perceived atom types, not from the names stored on the atoms. Bonds outside
// the three pairs keep the type they have, so bond types assigned earlier survive. Both C-O bonds
// of a carboxylate become "ar", since C.2 with O.co2 is one of the pairs.
void XqRetypeTriposBondsByAtomType(XqMolBase& mol) {
  for (XqBondBase& b : XqBondsOf(mol)) {
    const XqTriposAtomType x = XqPerceiveTriposType(*b.GetBeginAtom());
    const XqTriposAtomType y = XqPerceiveTriposType(*b.GetEndAtom());
    auto pair = [x, y](XqTriposAtomType p, XqTriposAtomType q) {
      return (x == p && y == q) || (x == q && y == p);
    };
    if (pair(kC2, kOco2) || pair(kCcat, kNpl3))
      b.SetType("ar");
    else if (pair(kNam, kSo2))
      b.SetType("am");
  }
}

// Goes by the stored type name, so types have to be assigned first; an unknown name gives 0. The
// count is the type's usual valence less the explicit one: C.3 with one single bond gives 4 - 1 =
// 3.
int XqTriposImplicitHCount(const XqAtomBase& atom) {
  const int v = static_cast<int>(atom.GetExplicitValence());
  switch (XqGetTriposTypeFromName(atom.GetType())) {
    case kC1: case kC2: case kC3: case kCar: case kN4: case kSi: return 4 - v;
    case kCcat: case kN2: case kNar: case kP3: return 3 - v;
    case kN3: case kNam: case kNpl3: return XqHasDoubleBond(atom) ? 4 - v : 3 - v;
    case kO2: case kO3: case kS2: case kS3: {
      if (v == 0) return 2;
      if (v >= 2) return 0;
      const XqAtomBase* first = XqFirstNbr(atom);
      if (!first) return 0;
      unsigned chalcogens = 0;
      // The atom itself is among the counted neighbours. An alcohol oxygen finds one and gets a
      // hydrogen; an oxygen on a carbon with two oxygens finds two and gets none.
      for (XqAtomBase& n : XqNbrsOf(*first))
        if (n.GetAtomicNum() == 8 || n.GetAtomicNum() == 16) ++chalcogens;
      return chalcogens <= 1 ? 1 : 0;
    }
    case kF: case kCl: case kBr: case kI:
      // A halogen without bonds gets a hydrogen when its partial charge is at least 0.5; below
      // that it is left as an ion or bare atom.
      return v == 0 && atom.GetPartialCharge() >= 0.5 ? 1 : 0;
    default: return 0;
  }
}

}  // namespace XqChem
