// MDL molfile, V2000 form: the writer (header block, counts line, atom and
// bond blocks, aliases, property lines) and the reader, and the MDL rows of
// the format table (codes 2 "MDL Mol" and, for reading, 9 and 18).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqkekule.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmdlvalence.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqqmolbase.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqstereo3d.h"
#include "xqformattable.h"
#include "xqmdllines.h"
#include "xqsystem/xqconvert.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

using XqPlatform::xqistream;
using XqPlatform::xqostream;

// Key of the parity stored on an atom. The name is looked up on the first call and the number kept
// in a static, so later calls cost no search.
unsigned XqMDLAtomParityTag() {
  static const unsigned tag = XqSystem::XqTagIdFor("MDLAtomParity");
  return tag;
}

// Key of the chiral flag stored on the molecule, a bool, as opposed to the per-atom value under
// XqMDLAtomParityTag.
unsigned XqMDLParityTag() {
  static const unsigned tag = XqSystem::XqTagIdFor("MDLParity");
  return tag;
}

unsigned XqGetBondMark(const XqBondBase& bond) {
  return bond.GetData<unsigned>(XqSystem::XqBondStereoTagId);
}

// Stores the drawing mark from the stereo column of a bond line. The mark is tied to the direction
// from begin to end atom, so swapping the ends of a marked bond changes its meaning.
void XqSetBondMark(XqBondBase& bond, unsigned mark) {
  bond.SetData(XqSystem::XqBondStereoTagId, mark);
}

bool XqHasMDL3DCoordinates(const XqMolBase& mol) { return mol.GetDimension() > 2; }

// The V2000 counts and atom numbers are three columns wide, so 999 is the largest that fits. With
// 1000 atoms or bonds XqWriteMDLMolecule switches to V3000 even when the flag is off.
bool XqMDLNeedsV3000(const XqMolBase& mol) {
  return mol.CountAtoms() > 999 || mol.CountBonds() > 999;
}

// ---------------------------------------------------------------- writing

namespace {

void PutLine(xqostream& os, const char* text) {
  os << text;
  os.put('\n');
}

// One coordinate in ten columns; a value that does not fit is replaced.
void AppendCoord(std::string& line, float v) {
  char buf[64];
  // Ten characters hold values up to 99999.9999 and down to -9999.9999. A value such as 100000
  // needs eleven and is clamped, since one more character would shift the fixed columns after it.
  const int n = std::snprintf(buf, sizeof buf, "%10.4f", static_cast<double>(v));
  if (n > 10)
    line += v > 0 ? "99999.9999" : "-9999.9999";
  else
    line += buf;
}

// Per-atom record of the writer.
struct AtomRecord {
  // File number of the atom, 0 for an index that has no atom. In a reaction, number, radical and
  // charge first carry role, component and map, until the atom's line is printed and the real
  // values replace them.
  int number = 0;
  int radical = 0;
  int charge = 0;
  int mass = 0;
  int rgroup = 0;
};

// "M  XXX" lines of up to eight entries for the records whose field is set.
void WritePropertyLines(xqostream& os, const char* key, const std::vector<AtomRecord>& recs,
                        int AtomRecord::*field) {
  // Entries still to be written, counted first because each line states its own number of entries
  // up front. Eleven charges give a line headed 8 and then one headed 3; with no non-zero value
  // nothing is written.
  unsigned remaining = 0;
  for (const AtomRecord& r : recs)
    if (r.*field != 0) ++remaining;
  std::string line;
  unsigned inLine = 0;
  char buf[32];
  for (const AtomRecord& r : recs) {
    if (r.*field == 0) continue;
    if (inLine == 0) {
      line = "M  ";
      line += key;
      line += "  ";
      line += remaining < 8 ? static_cast<char>('0' + remaining) : '8';
    }
    std::snprintf(buf, sizeof buf, " %3d %3d", r.number, r.*field);
    line += buf;
    ++inLine;
    --remaining;
    // Closes the line when it is full or the entries are used up. Setting inLine to 0 makes the
    // next entry start a new heading, so exactly eight entries leave no empty line behind.
    if (inLine == 8 || remaining == 0) {
      PutLine(os, line.c_str());
      inLine = 0;
    }
  }
}

void WriteHeader(xqostream& os, const XqMolBase& mol) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%.80s", mol.GetTitle());
  PutLine(os, buf);
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  // The _r form fills the local struct, not a buffer shared between threads.
  localtime_r(&now, &tm);
  // The prefix takes 10 characters and the five two-digit time fields another 10, so the '2' or
  // '3' falls in column 21. XqReadMDLHeader looks for the dimension there; changing the length of
  // the program name would break that.
  std::snprintf(buf, sizeof buf, "  -XqChem-%02d%02d%02d%02d%02d%cD", tm.tm_mon + 1, tm.tm_mday,
                tm.tm_year % 100, tm.tm_hour, tm.tm_min, XqHasMDL3DCoordinates(mol) ? '3' : '2');
  PutLine(os, buf);
  PutLine(os, XqGetMolComment(mol));
}

// The symbol for the atom line, cut to three characters by the caller's format. Atomic number 0
// with a map index is written as "R#", its map index serving as the R-group number; otherwise the
// atom's own name is used, or "*" when it has none.
const char* AtomSymbol(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if (z != 0) {
    const char* sym = XqElementSymbol(z);
    return *sym ? sym : "*";
  }
  if (atom.GetMapIndex() != 0) return "R#";
  const char* name = atom.GetName();
  return name && *name ? name : "*";
}

}  // namespace

void XqWriteMDLMolecule(xqostream& os, XqMolBase& mol, unsigned flavor) {
  WriteHeader(os, mol);
  if ((flavor & XqMDLWriteFlag::V3000) || XqMDLNeedsV3000(mol))
    XqWriteMDLConnectionTableV3000(os, mol);
  else
    XqWriteMDLConnectionTableV2000(os, mol, flavor);
}

void XqWriteMDLConnectionTableV2000(xqostream& os, XqMolBase& mol, unsigned flavor) {
  // Indexed by atom index, not by position, so gaps left by deleted atoms stay as records with
  // number 0.
  std::vector<AtomRecord> recs(mol.GetAtomIndexLimit());
  char buf[160];

  // Counts line; for a reaction the role, component and map of each atom.
  int reactionNumbers[3] = {0, 0, 0};
  if (mol.IsReaction()) {
    std::vector<unsigned> comp(mol.GetAtomIndexLimit(), 0);
    XqLabelComponents(mol, comp.data());
    std::vector<int> reactantOf, productOf;  // component -> number, 0 unseen
    reactantOf.assign(mol.GetAtomIndexLimit() + 1, 0);
    productOf.assign(mol.GetAtomIndexLimit() + 1, 0);
    int nR = 0, nP = 0, others = 0;
    for (XqAtomBase& a : XqAtomsOf(mol)) {
      AtomRecord& r = recs[a.GetIndex()];
      const unsigned c = comp[a.GetIndex()];
      if (a.GetReactionRole() == 1) {
        // Components are numbered in the order in which their first atom appears, separately for
        // reactants and products. Role 1 is written as 1 and role 3 as 2, the reverse of the
        // mapping in the reader.
        if (!reactantOf[c]) reactantOf[c] = ++nR;
        r = {1, reactantOf[c], static_cast<int>(a.GetMapIndex()), 0, 0};
      } else if (a.GetReactionRole() == 3) {
        if (!productOf[c]) productOf[c] = ++nP;
        r = {2, productOf[c], static_cast<int>(a.GetMapIndex()), 0, 0};
      } else {
        others = 1;
      }
    }
    // A second pass, because nR and others are final only after all atoms are seen. Two reactants
    // and one product give components 0, 1 and 2; if atoms with another role exist, they hold 0
    // and the rest become 1, 2 and 3. Must run before the atom block overwrites number.
    for (AtomRecord& r : recs) {
      if (r.number == 1) r.radical += others - 1;
      if (r.number == 2) r.radical += nR + others - 1;
    }
    // One more than the number of components, so a molecule that is not a reaction keeps 0 here
    // and a reaction does not.
    reactionNumbers[0] = others + nR + nP + 1;
    reactionNumbers[1] = nR;
    reactionNumbers[2] = nP;
  }
  const bool chiral = mol.GetData<bool>(XqMDLParityTag());
  std::snprintf(buf, sizeof buf, "%3d%3d  0   %3d  0%3d%3d%3d  0999 V2000",
                static_cast<int>(mol.CountAtoms()), static_cast<int>(mol.CountBonds()),
                chiral ? 1 : 0, reactionNumbers[0], reactionNumbers[1], reactionNumbers[2]);
  PutLine(os, buf);

  // Atom block.
  bool wantCharges = flavor & XqMDLWriteFlag::Charges,
       wantIsotopes = flavor & XqMDLWriteFlag::Isotopes;
  const bool wantRGroups = flavor & XqMDLWriteFlag::RGroups;
  int number = 0;
  std::string line;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    ++number;
    const unsigned z = a.GetAtomicNum();
    const int charge = a.GetFormalCharge();
    int massDiff = 0;
    if (a.GetIsotope() != 0) {
      massDiff = static_cast<int>(a.GetIsotope()) - static_cast<int>(XqElementMassNumber(z));
      // The column holds a difference from the element's mass number, from -3 to 4. A difference
      // of 0 would read as no isotope at all, so a labelled carbon of mass 12 needs an ISO line,
      // given 12 as its mass number, while mass 13 is written as 1.
      if (massDiff == 0 || massDiff < -3 || massDiff > 4) {
        massDiff = 0;
        wantIsotopes = true;
      }
    }
    // The hydrogen count a reader would assume from element, charge and bonds. When it equals the
    // real count nothing extra is written.
    const unsigned modelH = XqMDLImplicitHCount(a);
    const unsigned h = a.GetImplicitHCount();
    bool doublet = false;
    int valence = 0;
    if (h != modelH) {
      // A neutral atom one hydrogen short is written as a doublet radical: a carbon without bonds
      // and with 3 hydrogens, where the model gives 4, gets code 4. The reader subtracts one
      // hydrogen for that code and arrives at 3 again.
      if (charge == 0 && h + 1 == modelH) {
        doublet = true;
      } else {
        valence = static_cast<int>(a.GetExplicitValence() + h);
        // 0 in this column means that no valence is given, so a true valence of zero is written as
        // 15. A lone carbon without hydrogens takes this route; the reader then adds none.
        if (valence == 0) valence = 15;
      }
    }
    char code;
    // For charges from -3 to 3 other than 0 the code is 4 minus the charge, so +1 gives 3 and -2
    // gives 6. Code 4 itself is free for the doublet radical.
    switch (charge) {
      case 3: code = '1'; break;
      case 2: code = '2'; break;
      case 1: code = '3'; break;
      case 0: code = doublet ? '4' : '0'; break;
      case -1: code = '5'; break;
      case -2: code = '6'; break;
      case -3: code = '7'; break;
      default:
        code = '0';
        wantCharges = true;
        break;
    }
    float xyz[3] = {0, 0, 0};
    mol.GetCoords(&a, xyz);
    line.clear();
    AppendCoord(line, xyz[0]);
    AppendCoord(line, xyz[1]);
    AppendCoord(line, xyz[2]);
    // A reference, as the record is used twice: the format below prints the reaction data it holds
    // (zeros outside reactions), and the assignments after it store the values for the bond and
    // property blocks. Printing must stay first.
    AtomRecord& r = recs[a.GetIndex()];
    std::snprintf(buf, sizeof buf, " %-3.3s%2d  %c  %1d  0  0%3d  0%3d%3d%3d  0  0",
                  AtomSymbol(a), massDiff, code, a.GetData<unsigned>(XqMDLAtomParityTag()) % 10,
                  valence, r.number, r.radical, r.charge);
    line += buf;
    PutLine(os, line.c_str());
    r.number = number;
    r.radical = doublet ? 2 : 0;
    r.charge = charge;
    r.mass = static_cast<int>(a.GetIsotope());
    r.rgroup = z == 0 && a.GetMapIndex() != 0 ? static_cast<int>(a.GetMapIndex()) : 0;
  }

  // Bond block.
  for (XqBondBase& b : XqBondsOf(mol)) {
    int n1 = recs[b.GetBeginIndex()].number, n2 = recs[b.GetEndIndex()].number;
    const unsigned order = b.GetOrder();
    // Orders other than 2 and 3 are written as single, so aromatic bonds need proper Kekulé orders
    // by this point.
    const char type = order == 2 ? '2' : order == 3 ? '3' : '1';
    char stereo;
    // A marked bond keeps its begin atom first, since the mark starts there. In the default case
    // the atoms are put in ascending order, and a double bond that could have cis/trans stereo but
    // has none specified gets '3'.
    switch (XqGetBondMark(b)) {
      case XqBondMark::Hash: stereo = '6'; break;
      case XqBondMark::Wedge: stereo = '1'; break;
      case XqBondMark::Either: stereo = '4'; break;
      default:
        stereo = order == 2 && b.IsChiral() && !b.HasStereoSpecified(XqMolTag::BondStereo) ? '3'
                                                                                           : '0';
        if (n2 < n1) std::swap(n1, n2);
        break;
    }
    std::snprintf(buf, sizeof buf, "%3d%3d  %c  %c  0  0  0", n1, n2, type, stereo);
    PutLine(os, buf);
  }

  // Aliases.
  number = 0;
  // Counting restarts at 1 in the same iteration order as the atom block, so these numbers match
  // the atom lines.
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    ++number;
    const char* comment = XqGetAtomComment(&a);
    if (comment && *comment) {
      std::snprintf(buf, sizeof buf, "A  %3d", number);
      PutLine(os, buf);
      PutLine(os, comment);
    }
  }

  // Property lines, records in atom-index order.
  std::vector<AtomRecord> live;
  live.reserve(mol.CountAtoms());
  // Drops the records of indices without an atom. The atom lines stored at least 1 in number for
  // the others.
  for (const AtomRecord& r : recs)
    if (r.number != 0) live.push_back(r);
  if (wantCharges) {
    // Charges and radicals go out together. The first CHG or RAD line makes the reader clear both
    // kinds, so writing one without the other would lose data.
    WritePropertyLines(os, "CHG", live, &AtomRecord::charge);
    WritePropertyLines(os, "RAD", live, &AtomRecord::radical);
  }
  if (wantIsotopes) WritePropertyLines(os, "ISO", live, &AtomRecord::mass);
  if (wantRGroups) WritePropertyLines(os, "RGP", live, &AtomRecord::rgroup);
  PutLine(os, "M  END");
}

// ---------------------------------------------------------------- reading

namespace {
constexpr std::size_t kLineLimit = 80;  // columns of a fixed-format line
}  // namespace

// One line of at most 80 characters with tabs expanded to the next multiple
// of 8; false at the end of the input.
bool XqReadMDLLine(xqistream& is, std::string& out) {
  char raw[kLineLimit + 2];
  if (!is.getline(raw, kLineLimit + 1)) return false;
  out.clear();
  for (const char* p = raw; *p && out.size() < kLineLimit; ++p) {
    if (*p == '\t') {
      // The do loop adds at least one blank, so a tab after 8 characters fills up to 16, and one
      // after 3 characters fills up to 8. As 80 is a multiple of 8, the expansion stops at the
      // limit.
      do out += ' ';
      while (out.size() % 8 != 0);
    } else {
      out += *p;
    }
  }
  if (out.size() > kLineLimit) out.resize(kLineLimit);
  return true;
}

// A fixed-width integer field (columns from, to; 1-based, inclusive).
int XqMDLIntField(const std::string& line, unsigned from, unsigned to) {
  int v = 0;
  bool neg = false;
  for (unsigned c = from; c <= to && c <= line.size(); ++c) {
    const char ch = line[c - 1];
    if (ch >= '0' && ch <= '9')
      v = v * 10 + (ch - '0');
    else if (ch == '-')
      neg = true;
  }
  return neg ? -v : v;
}

namespace {

constexpr std::size_t kPropLimit = 4096;

bool ReadPropLine(xqistream& is, std::string& out) {
  // One buffer per thread, kept between calls to avoid allocating 4 KB for each line. The text is
  // copied to out at once, so nothing refers to it afterwards.
  thread_local std::vector<char> raw(kPropLimit + 1);
  if (!is.getline(raw.data(), kPropLimit + 1)) return false;
  out.assign(raw.data());
  return true;
}


float CoordField(const std::string& line, unsigned from) {
  // Ten columns and a terminator. Copying the field first keeps neighbours apart:
  // "-1000.0000-1000.0000" has no blank between its two numbers, and scanning the line itself
  // would depend on the sign to end the first. A blank or unreadable field gives 0.
  char buf[11] = {};
  for (unsigned i = 0; i < 10 && from - 1 + i < line.size(); ++i) buf[i] = line[from - 1 + i];
  float v = 0;
  if (std::sscanf(buf, "%g", &v) != 1) v = 0;
  return v;
}

// Makes a short line look padded with blanks, so the symbol test needs no length checks.
char Column(const std::string& line, unsigned col) {
  return col <= line.size() ? line[col - 1] : ' ';
}

bool StartsWith(const std::string& line, const char* prefix) {
  return line.compare(0, std::strlen(prefix), prefix) == 0;
}

bool IsRecordSeparator(const char* p) {
  return std::strncmp(p, "$MOL", 4) == 0 || std::strncmp(p, "$$$$", 4) == 0 ||
         std::strncmp(p, "$MFMT", 5) == 0;
}

// What must wait until the bonds are known. Element i - 1 belongs to atom number i of the file,
// which the bond, alias and property lines rely on. Valence 0 means not given and 15 means zero;
// rgroup 0 means none.
struct ReadRecord {
  XqAtomBase* atom = nullptr;
  unsigned char valence = 0;
  bool hcountGiven = false;
  unsigned char radical = 0;
  unsigned char rgroup = 0;
};

// Reads the pairs of an "M  XXX" line: count, then (atom, value) pairs.
template <class Fn>
void ForEachPropertyPair(const std::string& line, Fn fn) {
  // Skips the six characters of "M  XXX"; the minimum keeps the pointer inside a shorter line.
  // Numbers are read freely, not by column, and the loop ends at the stated count or at the first
  // missing number, whichever comes first.
  const char* p = line.c_str() + std::min<std::size_t>(6, line.size());
  char* end = nullptr;
  long count = std::strtol(p, &end, 10);
  if (end == p) return;
  p = end;
  for (long i = 0; i < count; ++i) {
    const long atom = std::strtol(p, &end, 10);
    if (end == p) return;
    p = end;
    const long value = std::strtol(p, &end, 10);
    if (end == p) return;
    p = end;
    fn(static_cast<int>(atom), static_cast<int>(value));
  }
}

}  // namespace

bool XqSkipToMDLRecordSeparator(xqistream& is) {
  char buf[8];
  // Six characters are enough to recognise the longest marker, "$MFMT". The separator itself is
  // consumed, so the next read starts behind it.
  while (is.getline(buf, 7))
    if (IsRecordSeparator(buf)) return true;
  return false;
}

bool XqReadMDLHeader(xqistream& is, XqMolBase& mol) {
  std::string line;
  if (!XqReadMDLLine(is, line)) return false;
  for (;;) {
    // An RD file has a preamble before its first molecule. It is skipped up to the first
    // separator, and the line after that is taken as the title.
    if (StartsWith(line, "$RDFILE ")) {
      if (!XqSkipToMDLRecordSeparator(is)) return false;
      if (!XqReadMDLLine(is, line)) return false;
    }
    if (StartsWith(line, "$MFMT")) {
      if (!XqReadMDLLine(is, line)) return false;
    }
    line = XqSystem::XqTrimBlanks(line);
    if (!line.empty()) mol.SetTitle(line);
    if (!XqReadMDLLine(is, line)) return false;
    // A separator where the second header line should be means that the line taken as title did
    // not begin a record. The title is cleared and the header starts again with the line after the
    // separator.
    if (StartsWith(line, "$$$$")) {
      mol.SetTitle("");
      if (!XqReadMDLLine(is, line)) return false;
      continue;
    }
    break;
  }
  // Column 21 holds the dimension digit. Without it the dimension stays as it was, and
  // XqReadMDLMolecule works it out from the coordinates if it is 0.
  if (line.size() > 21) {
    if (line[20] == '3') mol.SetDimension(3);
    else if (line[20] == '2') mol.SetDimension(2);
  }
  if (!XqReadMDLLine(is, line)) return false;
  if (!line.empty()) XqSetMolComment(mol, line);
  return true;
}

bool XqReadMDLConnectionTable(xqistream& is, XqMolBase& mol, const std::string& titleTag,
                              unsigned defaultRole, bool queryMode) {
  std::string line;
  if (!XqReadMDLLine(is, line)) return false;
  if (line.size() < 6) {
    // Moves past the bad record so that the next read starts at a fresh one.
    XqSkipToMDLRecordSeparator(is);
    return false;
  }
  // A negative count is treated as 0. The counts decide how many lines are read as atoms, bonds
  // and lists, so a wrong one misreads the lines that follow.
  const int atomCount = std::max(0, XqMDLIntField(line, 1, 3));
  const int bondCount = std::max(0, XqMDLIntField(line, 4, 6));
  const int listCount = line.size() >= 9 ? std::max(0, XqMDLIntField(line, 7, 9)) : 0;
  if (line.size() >= 15 && XqMDLIntField(line, 13, 15) == 1) mol.SetData(XqMDLParityTag(), true);

  std::vector<ReadRecord> recs;
  recs.reserve(atomCount);
  bool parities = false, reaction = false;
  for (int i = 0; i < atomCount; ++i) {
    if (!XqReadMDLLine(is, line)) return false;
    ReadRecord rec;
    // Made before the symbol is understood, so unknown symbols still take up a number and later
    // atom references stay right.
    XqAtomBase* atom = mol.NewAtom(0u);
    rec.atom = atom;
    const float xyz[3] = {CoordField(line, 1), CoordField(line, 11), CoordField(line, 21)};
    mol.SetCoords(atom, xyz);
    const char s0 = Column(line, 32), s1 = Column(line, 33), s2 = Column(line, 34);
    unsigned z = 0;
    bool special = false;
    if (s2 == ' ') {
      // D and T are hydrogen with mass 2 and 3. The special flag marks symbols already dealt with,
      // which keeps them from getting a name below. L, A and Q are recognised in query mode alone;
      // otherwise they go through the element lookup.
      if (s0 == 'D' && s1 == ' ') {
        z = 1;
        special = true;
        atom->SetIsotope(2);
      } else if (s0 == 'T' && s1 == ' ') {
        z = 1;
        special = true;
        atom->SetIsotope(3);
      } else if (queryMode && s1 == ' ' && (s0 == 'L' || s0 == 'A' || s0 == 'Q')) {
        special = true;
        atom->SetData(XqSystem::XqTagIdFor("MDLQueryAtomType"), s0 == 'L' ? 1 : s0 == 'A' ? 2 : 3);
      } else {
        const char sym[4] = {s0, s1, ' ', '\0'};
        z = XqElementFromSymbol(sym);
      }
    }
    atom->SetAtomicNum(z);
    // A symbol that is no element is kept as the atom's name, without trailing blanks. AtomSymbol
    // falls back on that name, so the symbol survives being written again.
    if (z == 0 && !special) {
      char name[4] = {};
      if (s2 != ' ') {
        name[0] = s0, name[1] = s1, name[2] = s2;
      } else if (s1 != ' ') {
        name[0] = s0, name[1] = s1;
      } else if (s0 != ' ') {
        name[0] = s0;
      }
      atom->SetName(name);
    }
    if (z != 0 || special) {
      const int diff = XqMDLIntField(line, 35, 36);
      const unsigned base = XqElementMassNumber(z != 0 ? z : 1);
      // The difference is added to the element's mass number, the reverse of the writer: 1 on a
      // carbon of mass number 12 gives 13. A sum below 1 is ignored, and a difference of 0 leaves
      // the mass set by D or T in place.
      if (diff != 0 && static_cast<int>(base) + diff >= 1)
        atom->SetIsotope(static_cast<unsigned>(static_cast<int>(base) + diff));
    }
    switch (XqMDLIntField(line, 37, 39)) {
      case 1: atom->SetFormalCharge(3); break;
      case 2: atom->SetFormalCharge(2); break;
      case 3: atom->SetFormalCharge(1); break;
      // A radical is noted here and used later, when the hydrogens are computed.
      case 4: rec.radical = 2; break;
      case 5: atom->SetFormalCharge(-1); break;
      case 6: atom->SetFormalCharge(-2); break;
      case 7: atom->SetFormalCharge(-3); break;
      case -1: atom->SetFormalCharge(5); break;
      default: break;
    }
    if (line.size() >= 42) {
      const int parity = XqMDLIntField(line, 40, 42);
      // The raw value is kept for writing it back. Values 1 and 2 alone lead to the conversion to
      // stereo at the end.
      if (parity != 0) atom->SetData(XqMDLAtomParityTag(), static_cast<unsigned>(parity));
      if (parity == 1 || parity == 2) parities = true;
    }
    if (line.size() >= 45) {
      const int hc = XqMDLIntField(line, 43, 45);
      if (hc >= 1 && hc <= 5) {
        // The column holds the count plus one, so that 0 can mean not given: 1 is no hydrogens and
        // 3 is two. hcountGiven then stops the valence model from replacing the number.
        atom->SetImplicitHCount(static_cast<unsigned>(hc - 1));
        rec.hcountGiven = true;
        if (queryMode)
          atom->SetData(XqSystem::XqTagIdFor("MDLQueryAtomHCount"), hc);
      }
    }
    if (queryMode && line.size() >= 48)
      atom->SetData(XqSystem::XqTagIdFor("MDLQueryAtomStereoCare"), XqMDLIntField(line, 46, 48));
    if (line.size() >= 51) {
      const int v = XqMDLIntField(line, 49, 51);
      if (v >= 1 && v <= 15) rec.valence = static_cast<unsigned char>(v);
    }
    const int role = line.size() >= 57 ? XqMDLIntField(line, 55, 57) : 0;
    // A role in the record wins over defaultRole, which is for callers that know the side of a
    // reaction from elsewhere. Value 2 becomes role 3.
    if (role == 1 || role == 2) {
      atom->SetReactionRole(role == 1 ? 1 : 3);
      reaction = true;
    } else if (defaultRole != 0) {
      atom->SetReactionRole(defaultRole);
    }
    if (line.size() >= 63) {
      const int map = XqMDLIntField(line, 61, 63);
      if (map > 0) atom->SetMapIndex(static_cast<unsigned>(map));
    }
    recs.push_back(rec);
  }

  bool aromaticBonds = false, wedges = false;
  // One byte for each bond index, 1 for double bonds not marked as undetermined. It grows as bonds
  // come in and is handed to XqBondStereoFrom3D at the end.
  std::vector<unsigned char> cisTransMask;
  for (int i = 0; i < bondCount; ++i) {
    if (!XqReadMDLLine(is, line)) return false;
    const int a1 = XqMDLIntField(line, 1, 3), a2 = XqMDLIntField(line, 4, 6);
    // Out-of-range numbers and self bonds are skipped without failing, and a repeated pair keeps
    // its first bond. The line has been consumed by then, so later lines stay in step.
    if (a1 < 1 || a1 > atomCount || a2 < 1 || a2 > atomCount || a1 == a2) continue;
    XqAtomBase* begin = recs[a1 - 1].atom;
    XqAtomBase* end = recs[a2 - 1].atom;
    if (begin->IsConnected(end)) continue;
    const int type = XqMDLIntField(line, 7, 9);
    unsigned order = 1;
    int intType = 1;
    if (type == 2) order = 2, intType = 2;
    else if (type == 3) order = 3, intType = 3;
    else if (type == 4) intType = 5, aromaticBonds = true;
    XqBondBase* bond = mol.NewBond(begin, end, order);
    bond->SetIntType(intType);
    if (queryMode)
      bond->SetData(XqSystem::XqTagIdFor("MDLQueryBondType"), type);
    const int stereo = XqMDLIntField(line, 10, 12);
    if (stereo == 1) {
      XqSetBondMark(*bond, XqBondMark::Wedge);
      wedges = true;
    } else if (stereo == 6) {
      XqSetBondMark(*bond, XqBondMark::Hash);
      wedges = true;
    } else if (stereo == 4) {
      XqSetBondMark(*bond, XqBondMark::Either);
    }
    if (type == 2 && stereo != 3) {
      if (cisTransMask.size() <= bond->GetIndex()) cisTransMask.resize(bond->GetIndex() + 1, 0);
      cisTransMask[bond->GetIndex()] = 1;
    }
    if (queryMode) {
      const int topology = XqMDLIntField(line, 16, 18);
      if (topology == 1 || topology == 2)
        bond->SetData(XqSystem::XqTagIdFor("MDLQueryBondTopology"), topology);
    }
  }
  // The old-style atom lists are passed over unread, which brings the stream to the property
  // block.
  for (int i = 0; i < listCount; ++i)
    if (!XqReadMDLLine(is, line)) return false;

  // Properties block.
  bool chargesReset = false, isotopesReset = false;
  auto validAtom = [&](int n) { return n >= 1 && n <= atomCount; };
  // The first CHG or RAD line replaces the charges and radicals of the atom block as a whole. If
  // the block gave atom 2 a charge and the line names just atom 5, atom 2 ends up neutral. Later
  // lines add to the first, as the flag lets this run once.
  auto resetCharges = [&] {
    if (chargesReset) return;
    chargesReset = true;
    for (ReadRecord& r : recs) {
      r.atom->SetFormalCharge(0);
      r.radical = 0;
    }
  };
  bool ok = true;
  // Ends at a separator, at "M  END" or at the end of the input; a missing "M  END" is accepted.
  while (ReadPropLine(is, line)) {
    if (StartsWith(line, "$$$$")) break;
    // Data items may follow the structure, and their values are stored on the molecule. One that
    // cannot be read ends the loop and makes the function return false.
    if (!line.empty() && line[0] == '>') {
      if (!XqReadSDDataItem(is, line.c_str(), mol, titleTag)) {
        ok = false;
        break;
      }
      continue;
    }
    if (StartsWith(line, "A  ")) {
      const int n = XqMDLIntField(line, 4, 6);
      std::string alias;
      // The alias text is on the next line, which is consumed even when the atom number is
      // invalid, or it would be taken for a property line.
      if (!XqReadMDLLine(is, alias)) return false;
      if (validAtom(n)) XqSetAtomComment(recs[n - 1].atom, alias);
      continue;
    }
    if (StartsWith(line, "G  ")) {
      std::string skipped;
      if (!XqReadMDLLine(is, skipped)) return false;
      continue;
    }
    if (!StartsWith(line, "M  ") || line.size() < 6) continue;
    const std::string key = line.substr(3, 3);
    if (key == "END") {
      // Looks one character ahead and steps back. '>' means data items follow, so the loop goes
      // on; '$' means a separator, which is consumed; anything else is left for whoever reads
      // next.
      const int next = is.get();
      if (next < 0) break;
      is.seek(static_cast<int64_t>(is.tell()) - 1);
      if (next == '>') continue;
      if (next == '$') XqSkipToMDLRecordSeparator(is);
      break;
    }
    if (key == "CHG") {
      resetCharges();
      ForEachPropertyPair(line, [&](int n, int v) {
        if (validAtom(n) && v != 0) recs[n - 1].atom->SetFormalCharge(v);
        if (queryMode && validAtom(n) && v >= -15 && v <= 15)
          recs[n - 1].atom->SetData(XqSystem::XqTagIdFor("MDLQueryAtomCharge"), v);
      });
    } else if (key == "RAD") {
      resetCharges();
      ForEachPropertyPair(line, [&](int n, int v) {
        if (validAtom(n) && v >= 1 && v <= 3) recs[n - 1].radical = static_cast<unsigned char>(v);
      });
    } else if (key == "ISO") {
      // ISO lines carry absolute masses and replace the earlier isotopes, including those set by D
      // and T symbols.
      if (!isotopesReset) {
        isotopesReset = true;
        for (ReadRecord& r : recs) r.atom->SetIsotope(0);
      }
      ForEachPropertyPair(line, [&](int n, int v) {
        if (validAtom(n) && v > 0) recs[n - 1].atom->SetIsotope(static_cast<unsigned>(v));
      });
    } else if (queryMode && key == "ALS") {
      // Atom list: the atom number, then the list text kept whole from
      // column 11 (count, flag letter, four-character symbols).
      const char* p = line.c_str() + 6;
      char* end = nullptr;
      const long n = std::strtol(p, &end, 10);
      if (end != p && validAtom(static_cast<int>(n)) && line.size() > 10)
        recs[n - 1].atom->SetData("MDLQueryAtomSet", line.substr(10));
    } else if (queryMode && (key == "RBC" || key == "SUB" || key == "UNS")) {
      // Accepted ranges: -2 to 4 for RBC, -2 to 6 for SUB and 0 to 1 for UNS. Pairs outside are
      // ignored.
      const int low = key == "UNS" ? 0 : -2;
      const int high = key == "RBC" ? 4 : key == "SUB" ? 6 : 1;
      const unsigned tag = XqSystem::XqTagIdFor(key == "RBC"   ? "MDLQueryAtomNrRingBonds"
                                                : key == "SUB" ? "MDLQueryAtomNrSubstitutions"
                                                               : "MDLQueryAtomUnsaturated");
      ForEachPropertyPair(line, [&](int n, int v) {
        if (validAtom(n) && v >= low && v <= high) recs[n - 1].atom->SetData(tag, v);
      });
    } else if (key == "RGP") {
      ForEachPropertyPair(line, [&](int n, int v) {
        if (validAtom(n) && v >= 0) recs[n - 1].rgroup = static_cast<unsigned char>(v);
      });
    }
  }
  if (!ok) return false;

  // Completing the molecule.
  if (defaultRole != 0 || reaction) mol.SetReaction(true);
  for (ReadRecord& r : recs) {
    // Comes after the property loop and before the hydrogens, so an R group has atomic number 0
    // when its valence is looked up. Its number replaces a map index read from the atom line.
    if (r.rgroup != 0) {
      r.atom->SetMapIndex(r.rgroup);
      r.atom->SetAtomicNum(0);
    }
  }
  // Must come before the explicit valences are taken. A benzene carbon with two bonds of order 1
  // would seem to have valence 2 and get two hydrogens; with Kekulé orders it has 3 and gets one.
  if (aromaticBonds) XqAssignKekuleBonds(mol);
  for (ReadRecord& r : recs) {
    XqAtomBase& a = *r.atom;
    const unsigned explicitValence = a.GetExplicitValence();
    // A stated valence fixes the hydrogens as the part not used by bonds: 3 with two single bonds
    // gives one. It also overrides the hydrogen count column when it exceeds the bonds.
    if (r.valence != 0 && r.valence != 15) {
      if (r.valence > explicitValence) a.SetImplicitHCount(r.valence - explicitValence);
    } else if (r.valence == 0 && !r.hcountGiven) {
      const unsigned model = XqMDLValence(explicitValence, a.GetFormalCharge(), a.GetAtomicNum());
      if (model > explicitValence) {
        int h = static_cast<int>(model - explicitValence);
        // A singlet or triplet centre lacks two hydrogens and a doublet one. A carbon without
        // bonds and model valence 4 gets two hydrogens with radical 1 and three with radical 2.
        if (r.radical == 1 || r.radical == 3) h -= 2;
        else if (r.radical == 2) h -= 1;
        if (h > 0) a.SetImplicitHCount(static_cast<unsigned>(h));
      }
    }
  }
  // Wedges take precedence over parities, as the parities are consulted only if this test fails.
  // In a molecule marked as 3D wedges are not used.
  if (wedges && mol.GetDimension() != 3)
    XqMDLWedgesToStereo(mol);
  else if (parities)
    XqMDLParityToStereo(mol);
  XqPerceiveRings(mol);
  XqPerceiveAromaticity(mol, XqAromaticModelNOxide, true, 10, false);
  // Covers all bond indices before the raw pointer is passed on. Bonds added by the resize have 0.
  cisTransMask.resize(mol.GetBondIndexLimit(), 0);
  XqBondStereoFrom3D(mol, cisTransMask.data());
  return true;
}

bool XqReadMDLMolecule(xqistream& is, XqMolBase& mol, const std::string& titleTag) {
  if (!XqReadMDLHeader(is, mol)) return false;
  const bool ok = XqReadMDLConnectionTable(is, mol, titleTag, 0, false);
  // Done even after a failed read, but only if the header gave no dimension.
  if (mol.GetDimension() == 0) XqDimensionFromCoordinates(mol);
  return ok;
}

// ---------------------------------------------------------------- table rows

// Clears aromaticity and sets or removes MDL parities as the flavour asks.
void XqPrepareMDLOutput(XqMolBase& mol, unsigned flavor) {
  XqClearAromaticity(mol);
  if ((flavor & XqMDLWriteFlag::SetParities) && !XqHasMDLChiralFlag(mol)) {
    // With 3D coordinates the stereo is first perceived from the geometry, so that the parities
    // describe the coordinates. Otherwise the stereo already on the molecule is converted.
    if (mol.GetDimension() >= 3) {
      XqMarkStereoCandidates(mol);
      XqBondStereoFrom3D(mol);
      XqAtomStereoFrom3D(mol);
    }
    // SetParities wins if both flags are given. With neither flag, or when the chiral flag is
    // already there and SetParities is given, the existing parities are left as they are.
    XqMDLStereoToParity(mol);
  } else if (!(flavor & XqMDLWriteFlag::SetParities) && (flavor & XqMDLWriteFlag::RemoveParities)) {
    for (XqAtomBase& a : XqAtomsOf(mol)) a.DeleteData(XqMDLAtomParityTag());
    mol.DeleteData(XqMDLParityTag());
  }
}

bool XqReadMDLRecord(xqmolistream& is, XqMolBase& mol, unsigned) {
  return XqReadMDLMolecule(is.GetCurrent(), mol, std::string());
}

int XqWriteMDLRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor) {
  XqPrepareMDLOutput(mol, flavor);
  // The mask leaves the writer the bits it knows; the parity flags were used by the preparation
  // step. Lines end in a plain '\n' without flushing, so the stream is flushed once afterwards.
  XqWriteMDLMolecule(os.GetCurrent(), mol, flavor & XqMDLWriteFlag::WriterBits);
  XqPlatform::xqflush(os.GetCurrent());
  return 0;
}

}  // namespace XqChem
