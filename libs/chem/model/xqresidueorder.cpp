// The PDB atom order: atoms sorted by model, chain, residue, and within a
// residue by the residue's own atom-name order.
#include <algorithm>
#include <cstring>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqresidue.h"

namespace XqChem {

namespace {

// Backbone prefix of the nucleotide lists; the variant with " C2A" inserts
// it after " O2*".
#define XQ_NUC_P                                                                           \
  " O3P", " OXT", " P  ", " O1P", " O2P", " O5'", " O5*", " C5'", " C5*", " C4'", " C4*", \
      " O4'", " O4*", " C3'", " C3*", " O3'", " O3*", " C2'", " C2*", " O2'", " O2*",     \
      " C1'", " C1*"
// Sugar atoms appear in both spellings, with a prime and with an asterisk, because the lists are
// compared byte by byte and neither spelling would match the other.
#define XQ_NUC_P2                                                                          \
  " O3P", " OXT", " P  ", " O1P", " O2P", " O5'", " O5*", " C5'", " C5*", " C4'", " C4*", \
      " O4'", " O4*", " C3'", " C3*", " O3'", " O3*", " C2'", " C2*", " O2'", " O2*",     \
      " C2A", " C1'", " C1*"
// Used by the lists that put the base before the sugar. Here the phosphate oxygens are spelled "
// OP1" and " OP2", not " O1P" and " O2P".
#define XQ_SUGAR_TAIL                                                                      \
  " C1'", " C1*", " C2'", " C2*", " O2'", " O2*", " C3'", " C3*", " C4'", " C4*", " O3'", \
      " O3*", " O4'", " O4*", " C5'", " C5*", " O5'", " O5*", " P  ", " OP1", " OP2",     \
      " OP3", " OXT"
// These names begin in the first column, which keeps them apart from the blank-led names that
// follow in the same list: kListFAD holds both "AC2 " and " C2 ".
#define XQ_ADENOSINE_HALF                                                                  \
  "AP  ", "AO1 ", "AO2 ", "AO5*", "AC5*", "AC4*", "AO4*", "AC3*", "AO3*", "AC2*", "AO2*", \
      "AC1*", "AN9 ", "AC8 ", "AN7 ", "AC5 ", "AC6 ", "AN6 ", "AN1 ", "AC2 ", "AN3 ", "AC4 "
// The part ADP and ATP have in common; kListATP only puts " PG " and its three oxygens in front.
#define XQ_ADP_LIST                                                                        \
  " PB ", " O1B", " O2B", " O3B", " PA ", " O1A", " O2A", " O3A", " O5*", " C5*", " C4*", \
      " O4*", " C3*", " O3*", " C2*", " O2*", " C1*", " N9 ", " C8 ", " N7 ", " C5 ",     \
      " C6 ", " N6 ", " N1 ", " C2 ", " N3 ", " C4 "

// Position in the list is the rank of the atom. Each list must end in nullptr, since only the bare
// pointer is passed on and the comparison walks until it meets that end. Names need all four
// columns, blanks included.
const char* const kListA[] = {XQ_NUC_P, " N9 ", " C8 ", " N7 ", " C5 ", " C6 ", " N6 ",
                              " N1 ", " C2 ", " N3 ", " C4 ", nullptr};
const char* const kListC[] = {XQ_NUC_P, " N1 ", " C2 ", " O2 ", " N3 ", " C4 ", " N4 ",
                              " C5 ", " C6 ", nullptr};
const char* const kListG[] = {XQ_NUC_P, " N9 ", " C8 ", " N7 ", " C5 ", " C6 ", " O6 ",
                              " N1 ", " C2 ", " N2 ", " N3 ", " C4 ", nullptr};
const char* const kListT[] = {XQ_NUC_P, " N1 ", " C2 ", " O2 ", " N3 ", " C4 ", " O4 ",
                              " C5 ", " C5M", " C6 ", nullptr};
const char* const kListU[] = {XQ_NUC_P, " N1 ", " C2 ", " O2 ", " N3 ", " C4 ", " O4 ",
                              " C5 ", " C6 ", nullptr};
const char* const kList1MA[] = {XQ_NUC_P, " N9 ", " C8 ", " N7 ", " C5 ", " C6 ", " N6 ",
                                " N1 ", " CM1", " C1 ", " C2 ", " N3 ", " C4 ", nullptr};
const char* const kList2MG[] = {XQ_NUC_P, " N9 ", " C8 ", " N7 ", " C5 ", " C6 ", " O6 ",
                                " N1 ", " C2 ", " N2 ", " CM2", " C2A", " N3 ", " C4 ", nullptr};
const char* const kList5MC[] = {XQ_NUC_P, " N1 ", " C2 ", " O2 ", " N3 ", " C4 ", " N4 ",
                                " C5 ", " C5A", " C6 ", " CM5", nullptr};
const char* const kList5MU[] = {" N1 ", " C2 ", " N3 ", " C4 ", " C5 ", " C5M", " C6 ",
                                " O2 ", " O4 ", XQ_SUGAR_TAIL, nullptr};
const char* const kListPSU[] = {" N1 ", " C2 ", " N3 ", " C4 ", " C5 ", " C6 ", " O2 ",
                                " O4 ", XQ_SUGAR_TAIL, nullptr};
const char* const kList7MG[] = {XQ_NUC_P, " N9 ", " C8 ", " N7 ", " C7 ", " C5 ", " C6 ",
                                " O6 ", " N1 ", " C2 ", " N2 ", " N3 ", " C4 ", " CM7", nullptr};
const char* const kListM2G[] = {XQ_NUC_P, " N9 ", " C8 ", " N7 ", " C5 ", " C6 ", " O6 ",
                                " N1 ", " C2 ", " N2 ", " C2A", " C2B", " N3 ", " C4 ",
                                " CM1", " CM2", nullptr};
const char* const kListOMC[] = {XQ_NUC_P2, " N1 ", " C2 ", " O2 ", " N3 ", " C4 ", " N4 ",
                                " C5 ", " C6 ", nullptr};
const char* const kListOMG[] = {XQ_NUC_P2, " N9 ", " C8 ", " N7 ", " C5 ", " C6 ", " O6 ",
                                " N1 ", " C2 ", " N2 ", " N3 ", " C4 ", nullptr};
const char* const kListYG[] = {XQ_NUC_P, " N9 ", " C8 ", " N7 ", " C5 ", " C6 ", " O6 ",
                               " N1 ", " C2 ", " N2 ", " N3 ", " C3 ", " C4 ", " C10", " C11",
                               " C12", " C13", " C14", " C15", " C16", " O17", " O18", " C19",
                               " N20", " C21", " O22", " O23", " C24", nullptr};
const char* const kListORN[] = {" N  ", " CA ", " CB ", " CG ", " CD ", " NE ", " C  ", " O  ",
                                nullptr};
const char* const kListADP[] = {XQ_ADP_LIST, nullptr};
const char* const kListATP[] = {" PG ", " O1G", " O2G", " O3G", XQ_ADP_LIST, nullptr};
const char* const kListBME[] = {" C1 ", " C2 ", " O1 ", " S2 ", nullptr};
const char* const kListDMS[] = {" S  ", " O  ", " C1 ", " C2 ", nullptr};
const char* const kListEOH[] = {" C1 ", " C2 ", " O  ", nullptr};
const char* const kListFAD[] = {XQ_ADENOSINE_HALF, " N1 ", " C2 ", " O2 ", " N3 ", " C4 ",
                                " O4 ", " C4A", " N5 ", " C5A", " C6 ", " C7 ", " C7M", " C8 ",
                                " C8M", " C9 ", " C9A", " N10", " C10", " C1*", " C2*", " O2*",
                                " C3*", " O3*", " C4*", " O4*", " C5*", " O5*", " P  ", " O1P",
                                " O2P", " O3P", nullptr};
// The iron stands in the first column, "FE  ", unlike the blank-led names after it; " FE " would
// not match.
const char* const kListHEM[] = {"FE  ", " CHA", " CHB", " CHC", " CHD", " N A", " C1A", " C2A",
                                " C3A", " C4A", " CMA", " CAA", " CBA", " CGA", " O1A", " O2A",
                                " N B", " C1B", " C2B", " C3B", " C4B", " CMB", " CAB", " CBB",
                                " N C", " C1C", " C2C", " C3C", " C4C", " CMC", " CAC", " CBC",
                                " N D", " C1D", " C2D", " C3D", " C4D", " CMD", " CAD", " CBD",
                                " CGD", " O1D", " O2D", nullptr};
const char* const kListNAD[] = {XQ_ADENOSINE_HALF, " O3 ", "NP  ", "NO1 ", "NO2 ", "NO5*",
                                "NC5*", "NC4*", "NO4*", "NC3*", "NO3*", "NC2*", "NO2*", "NC1*",
                                "NN1 ", "NC2 ", "NC3 ", "NC7 ", "NO7 ", "NN7 ", "NC4 ", "NC5 ",
                                "NC6 ", nullptr};
const char* const kListNAG[] = {" C1 ", " C2 ", " C3 ", " C4 ", " C5 ", " C6 ", " C7 ", " C8 ",
                                " N2 ", " O3 ", " O4 ", " O5 ", " O6 ", " O7 ", nullptr};
const char* const kListSX[] = {" S  ", " O  ", nullptr};

// The codes are those XqGetResidueCode returns, so both tables must change together. Ribo and
// deoxy forms share a list, as "  A" (35) and " DA" (41) do. A code without a list, such as 113
// for "HOH", gives nullptr and leaves the order to DefaultRule.
const char* const* OrderList(unsigned code) {
  switch (code) {
    case 35: case 41: return kListA;
    case 36: case 42: return kListC;
    case 37: case 43: return kListG;
    case 39: case 45: return kListT;
    case 40: case 46: return kListU;
    case 50: return kList1MA;
    case 51: return kList2MG;
    case 52: return kList5MC;
    case 53: return kList5MU;
    case 59: return kListPSU;
    case 54: return kList7MG;
    case 56: return kListM2G;
    case 57: return kListOMC;
    case 58: return kListOMG;
    case 60: return kListYG;
    case 84: return kListORN;
    case 102: return kListADP;
    case 105: return kListATP;
    case 106: return kListBME;
    case 107: return kListDMS;
    case 109: return kListEOH;
    case 110: return kListFAD;
    case 112: return kListHEM;
    case 116: return kListNAD;
    case 117: return kListNAG;
    case 124: return kListSX;
    default: return nullptr;
  }
}

// Says which residues are ordered by atom-name code. Code 21, "UNK", is left out because the
// comparison settles it earlier, and 84, "ORN", because it has a list of its own.
bool IsAminoAcidCode(unsigned code) {
  if ((code >= 1 && code <= 20) || (code >= 22 && code <= 33)) return true;
  switch (code) {
    case 70: case 72: case 73: case 74: case 77: case 79: case 80:
    case 82: case 83: case 85: case 86: case 88: case 90: return true;
    default: return false;
  }
}

// Writes exactly four characters and no terminator: short names are filled with blanks, longer
// ones cut, and null becomes four blanks. The blanks go at the end, so "CA" becomes "CA  ", which
// is not " CA ".
void PadName(const char* name, char out[4]) {
  int i = 0;
  if (name)
    for (; i < 4 && name[i]; ++i) out[i] = name[i];
  for (; i < 4; ++i) out[i] = ' ';
}

// Fallback order for names that no table ranks. Names with a blank fourth column come first, so "
// C9 " precedes " C10".
int DefaultRule(const char* a, const char* b) {
  const bool aBlank = a[3] == ' ';
  const bool bBlank = b[3] == ' ';
  if (aBlank != bBlank) return aBlank ? -1 : 1;
  // The third and fourth columns count before the first two, so the position number outweighs the
  // element: " N1 " comes before " C2 ".
  for (int i : {2, 3, 0, 1}) {
    // The explicit signed type gives bytes above 127 the same order on platforms where plain char
    // is unsigned.
    const signed char ca = static_cast<signed char>(a[i]);
    const signed char cb = static_cast<signed char>(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return 0;
}

}  // namespace

// A negative result puts nameA first, a positive one nameB, and 0 leaves the two unordered. Amino
// acids go by atom-name code, listed residues by their list, and the rest by DefaultRule.
int XqCompareResidueAtomNames(const char* residueName, const char* nameA, const char* nameB) {
  // The fifth byte stays zero and ends the string, which XqGetAtomNameCode needs because it
  // measures the length.
  char a[5] = {0};
  char b[5] = {0};
  PadName(nameA, a);
  PadName(nameB, b);
  // Must come before the list walk, which would otherwise report a listed name as less than itself
  // and break the ordering the sort relies on.
  if (std::memcmp(a, b, 4) == 0) return 0;
  const unsigned code = XqGetResidueCode(residueName);
  // For "UNK", "LIG", "MOL" and "UNL" no atom order is defined, so their atoms stay in the order
  // they came in.
  if (code == 21 || (code >= 95 && code <= 97)) return 0;
  if (IsAminoAcidCode(code)) {
    const int ca = static_cast<int>(XqGetAtomNameCode(a));
    const int cb = static_cast<int>(XqGetAtomNameCode(b));
    // The numeric order of the codes is the output order: " CA " is 2 and " CB " is 5, so the
    // result is -3 and " CA " goes first. Renumbering the atom names would reorder the output.
    if (ca && cb) return ca - cb;
    // A name with a code goes before one without.
    if (ca) return -1;
    if (cb) return 1;
    return DefaultRule(a, b);
  }
  if (const char* const* list = OrderList(code)) {
    // Whichever name the walk meets first is the lesser. In kListA " P  " is met before " N9 ",
    // and a listed name beats an unlisted one. If neither is met, DefaultRule decides.
    for (; *list; ++list) {
      if (std::memcmp(*list, a, 4) == 0) return -1;
      if (std::memcmp(*list, b, 4) == 0) return 1;
    }
  }
  return DefaultRule(a, b);
}

// Compares from the coarsest key to the finest and returns at the first difference, so moving a
// test changes the output order.
bool XqPDBAtomLess(const XqAtomBase& a, const XqAtomBase& b) {
  const bool ha = XqAtomHasResidue(a);
  const bool hb = XqAtomHasResidue(b);
  // Atoms with a residue record go before atoms without one. Among the latter only heavy atoms and
  // hydrogens are told apart.
  if (ha != hb) return ha;
  if (!ha) return !a.IsHydrogen() && b.IsHydrogen();
  const XqResidue& ra = XqAtomResidue(a);
  const XqResidue& rb = XqAtomResidue(b);
  // Compared as unsigned, so a negative model number would sort after the others.
  if (ra.GetModelNumber() != rb.GetModelNumber())
    return static_cast<unsigned>(ra.GetModelNumber()) < static_cast<unsigned>(rb.GetModelNumber());
  if (ra.GetChainId() != rb.GetChainId()) {
    // A blank chain goes last, although a space has a lower character value than letters and
    // digits.
    if (ra.GetChainId() == ' ') return false;
    if (rb.GetChainId() == ' ') return true;
    return static_cast<unsigned char>(ra.GetChainId()) < static_cast<unsigned char>(rb.GetChainId());
  }
  if (ra.GetResidueNumber() != rb.GetResidueNumber())
    return ra.GetResidueNumber() < rb.GetResidueNumber();
  // A blank insertion code is lower than a letter, which gives the order 52, 52A, 53.
  if (ra.GetInsertCode() != rb.GetInsertCode())
    return static_cast<unsigned char>(ra.GetInsertCode()) <
           static_cast<unsigned char>(rb.GetInsertCode());
  if (ra.IsHetAtom() != rb.IsHetAtom()) return !ra.IsHetAtom();
  const bool hya = a.IsHydrogen();
  const bool hyb = b.IsHydrogen();
  // Decided before names are looked at, so the name lists need to rank heavy atoms only.
  if (hya != hyb) return !hya;
  const int cmp = XqCompareResidueAtomNames(ra.GetName().c_str(), a.GetName(), b.GetName());
  if (cmp != 0) return cmp < 0;
  // As the last key it keeps alternate positions of one atom side by side: " CA " at A, " CA " at
  // B, then " CB ".
  return static_cast<unsigned char>(ra.GetAlternateLocation()) <
         static_cast<unsigned char>(rb.GetAlternateLocation());
}

// The pointers are collected and sorted apart from the molecule, which is reordered in one call at
// the end, after the walk over its atoms has finished.
bool XqOrderAtomsPDB(XqMolBase& mol) {
  std::vector<XqAtomBase*> atoms;
  atoms.reserve(mol.CountAtoms());
  for (XqAtomBase& a : XqAtomsOf(mol)) atoms.push_back(&a);
  // Stable, so atoms that compare equal keep their order and the output
  // stays byte-stable.
  std::stable_sort(atoms.begin(), atoms.end(),
                   [](const XqAtomBase* x, const XqAtomBase* y) { return XqPDBAtomLess(*x, *y); });
  return mol.OrderAtoms(atoms);
}

// Works in two passes, because the hydrogen names depend on how many hydrogens the heavy atom has
// in total, which is known only after all of them have been seen.
void XqNameAllResidueHydrogens(XqMolBase& mol) {
  // Sized by the index limit, not the atom count: if indices have gaps, seven atoms may need ten
  // slots.
  std::vector<unsigned> counts(mol.GetAtomIndexLimit(), 0);
  bool any = false;
  for (XqAtomBase& h : XqAtomsOf(mol)) {
    if (!h.IsHydrogen()) continue;
    XqAtomBase* heavy = nullptr;
    unsigned degree = 0;
    for (XqAtomBase& n : XqNbrsOf(h)) {
      ++degree;
      heavy = &n;
    }
    // Only a hydrogen with exactly one neighbour, and that a heavy atom, is counted. The degree is
    // tested first because an isolated hydrogen leaves the pointer null.
    if (degree != 1 || heavy->IsHydrogen()) continue;
    if (heavy->GetIndex() < counts.size()) {
      ++counts[heavy->GetIndex()];
      any = true;
    }
  }
  if (!any) return;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (a.IsHydrogen() || a.GetIndex() >= counts.size()) continue;
    // Heavy atoms without counted hydrogens are skipped. A methyl carbon arrives here with 3, so
    // its hydrogens get the digits 1 to 3.
    if (counts[a.GetIndex()]) XqNameResidueHydrogens(a, counts[a.GetIndex()]);
  }
}

}  // namespace XqChem
