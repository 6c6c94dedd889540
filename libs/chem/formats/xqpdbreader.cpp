// PDB reader: atoms with residue data from ATOM and HETATM records, bonds
// from CONECT, the title from COMPND, models and chain fragments from
// MODEL, TER, END and ENDMDL, anisotropic factors from ANISOU.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "xqchem/xqpdb.h"
#include "xqchem/xqresidue.h"
#include "xqchem/xqsddata.h"
#include "xqsystem/xqconvert.h"

namespace XqChem {

namespace {

// Longest line handled, without its terminator. XqPDBExpandTabs writes its result back into the
// caller's buffer, so both buffers must be sized from this one constant.
constexpr std::size_t kLineMax = 80;

// Header records kept as PDB data under HeaderRecords.
constexpr const char* kHeaderRecords[] = {
    "AUTHOR", "CAVEAT", "COMPND", "CRYST1", "DBREF ", "EXPDTA", "FORMUL", "HEADER", "HELIX ",
    "HET   ", "HETNAM", "HETSYN", "JRNL  ", "KEYWDS", "MODRES", "MTRIX1", "MTRIX2", "MTRIX3",
    "OBSLTE", "ORIGX1", "ORIGX2", "ORIGX3", "REMARK", "REVDAT", "SCALE1", "SCALE2", "SCALE3",
    "SEQRES", "SEQADV", "SHEET ", "SITE  ", "SOURCE", "SPRSDE", "SSBOND", "TITLE ", "TURN  "};

// The characters of columns [first, last] (1-based) that the line has.
std::string Field(const char* line, std::size_t len, std::size_t first, std::size_t last) {
  // This test must come before the clamp below: once first is within the line, last - first + 1
  // cannot wrap around. With 70 characters, columns 11 to 72 give the 60 that exist.
  if (first > len) return std::string();
  if (last > len) last = len;
  return std::string(line + first - 1, last - first + 1);
}

// Cutting the columns out first keeps touching numbers apart, as in a CONECT line with five-digit
// serials. A blank or unreadable field gives 0, so callers cannot tell it from a written zero.
int IntField(const char* line, std::size_t len, std::size_t first, std::size_t last) {
  int v = 0;
  if (std::sscanf(Field(line, len, first, last).c_str(), "%d", &v) != 1) return 0;
  return v;
}

// As with IntField, a blank or unreadable field gives 0, so a missing coordinate becomes 0.
double RealField(const char* line, std::size_t len, std::size_t first, std::size_t last) {
  double v = 0;
  if (std::sscanf(Field(line, len, first, last).c_str(), "%lg", &v) != 1) return 0;
  return v;
}

char Col(const char* line, std::size_t len, std::size_t c) { return c <= len ? line[c - 1] : ' '; }

std::string TrimRight(const std::string& s) {
  const std::size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// Factors held back until the whole molecule is read. The residue carries the identity fields of
// the ANISOU line, against which ApplyAnisou checks the atom found by serial.
struct XqPendingAnisou {
  XqResidue residue;
  int u[6];
};

// State of one molecule's reading, shared by the record functions below. The atom and bond
// pointers belong to the molecule and are not owned here.
struct XqPDBReadState {
  int model = 0;
  int fragment = 1;
  bool atomRead = false;
  bool titleSet = false;
  // Atom for each serial, through which CONECT and ANISOU find their atoms. Atoms that ReadAtom
  // filters out are missing here, so records naming them are passed over.
  std::map<int, XqAtomBase*> serials;
  std::map<int, XqPendingAnisou> anisou;
  // The last CONECT line of four partners: its atom, last partner and bond.
  int fullConectSelf = 0;
  int fullConectPartner = 0;
  XqBondBase* fullConectBond = nullptr;
};

void ReadAtom(const char* line, std::size_t len, bool het, unsigned flags, XqMolBase& mol,
              XqPDBReadState& st) {
  if (!(flags & XqPDBReadFlag::AllAtomRecords)) {
    const char alt = Col(line, len, 17);
    // Of alternate locations, just the unmarked one and those marked A or 1 are kept, so an atom
    // given in several positions is not added once for each.
    if (alt != ' ' && alt != 'A' && alt != '1') return;
    if (Col(line, len, 13) == ' ' && Col(line, len, 14) == 'Q') return;
    if (Field(line, len, 18, 20) == "DUM") return;
    // The text is three eight-column coordinates of 9999.000 run together; such an atom has no
    // real position.
    if (Field(line, len, 31, 54) == "9999.0009999.0009999.000") return;
  }
  XqAtomBase* atom = mol.NewAtom(0u);
  if (!atom) return;
  // The element must be set before the serial is registered, because the test for a repeated
  // serial below asks whether this atom is hydrogen.
  XqPDBAtomElement(line, *atom);
  const double xyz[3] = {RealField(line, len, 31, 38), RealField(line, len, 39, 46),
                         RealField(line, len, 47, 54)};
  mol.SetCoords(atom, xyz);
  // The four columns are kept with their blanks, since the writer puts the name back as it stands
  // and the alignment tells " CA " from "CA  ".
  atom->SetName(Field(line, len, 13, 16));
  const int serial = IntField(line, len, 7, 11);
  // When a serial repeats, a later heavy atom takes it over and a later hydrogen does not, so
  // bonds by that serial go to the heavy atom.
  auto found = st.serials.find(serial);
  if (found == st.serials.end())
    st.serials.emplace(serial, atom);
  else if (!atom->IsHydrogen())
    found->second = atom;

  XqResidue r;
  r.SetSerialNumber(serial);
  r.SetAlternateLocation(Col(line, len, 17));
  r.SetName(Field(line, len, 18, 20));
  r.SetChainId(Col(line, len, 22));
  r.SetResidueNumber(IntField(line, len, 23, 26));
  r.SetInsertCode(Col(line, len, 27));
  if (len >= 60) {
    const double occupancy = RealField(line, len, 55, 60);
    if (flags & XqPDBReadFlag::OccupancyAsRadius) atom->SetRadius(occupancy);
    else
      r.SetOccupancy(static_cast<float>(occupancy));
  }
  // Column 67 is read with the field when the line has it, which fits the seven-column partial
  // charge the writer can put there; a blank in that column just ends the number.
  if (len >= 66) {
    const bool wide = len >= 67 && line[66] >= '0' && line[66] <= '9';
    const double b = wide ? RealField(line, len, 61, 67)
                          : RealField(line, len, 61, 66 + (len >= 67 ? 1 : 0));
    if (flags & XqPDBReadFlag::BFactorAsCharge) atom->SetPartialCharge(b);
    else
      r.SetBFactor(static_cast<float>(b));
  }
  // The charge columns 79-80 ("1+", "2-"): the charge of an ion, which its
  // valence alone cannot tell from a file without hydrogens.
  if (len >= 80 && line[78] >= '1' && line[78] <= '9' && (line[79] == '+' || line[79] == '-'))
    atom->SetFormalCharge((line[79] == '+' ? 1 : -1) * (line[78] - '0'));
  r.SetModelNumber(st.model);
  r.SetFragmentNumber(st.fragment);
  r.SetHetAtom(het);
  XqStoreAtomResidue(*atom, r);
  st.atomRead = true;
}

void ReadAnisou(const char* line, std::size_t len, XqPDBReadState& st) {
  // The last of the six seven-column factors ends at column 70 (35 + 7 * 5), so a shorter line is
  // not complete.
  if (len < 70) return;
  XqPendingAnisou p;
  p.residue.SetName(Field(line, len, 18, 20));
  p.residue.SetAlternateLocation(Col(line, len, 17));
  p.residue.SetChainId(Col(line, len, 22));
  p.residue.SetResidueNumber(IntField(line, len, 23, 26));
  p.residue.SetInsertCode(Col(line, len, 27));
  p.residue.SetModelNumber(st.model);
  p.residue.SetFragmentNumber(st.fragment);
  for (int k = 0; k < 6; ++k) p.u[k] = IntField(line, len, 29 + 7 * k, 35 + 7 * k);
  st.anisou[IntField(line, len, 7, 11)] = p;
}

void ReadConect(const char* line, std::size_t len, XqMolBase& mol, XqPDBReadState& st) {
  // Column 16 ends the first partner field, so a shorter line names no complete partner.
  if (len < 16) return;
  const int self = IntField(line, len, 7, 11);
  if (self == 0) return;
  auto own = st.serials.find(self);
  // The atom must already have been read, so CONECT records have effect just for atoms that come
  // before them.
  if (own == st.serials.end()) return;
  XqAtomBase* a = own->second;
  int lastPartner = 0;
  XqBondBase* lastBond = nullptr;
  // A full line whose partner list goes on in the next line of the same atom
  // (as RDKit writes six partner entries: "CONECT 6 7 8 8 9", "CONECT 6 9"):
  // a repeat of the last partner there raises that bond's order further.
  if (self == st.fullConectSelf) {
    lastPartner = st.fullConectPartner;
    lastBond = st.fullConectBond;
  }
  st.fullConectSelf = 0;
  int partners = 0;
  // Fields start at columns 12, 17 and so on up to 37, and a field cut off by the line's end is
  // not read: a line of 20 characters gives one partner.
  for (std::size_t first = 12; first + 4 <= 41 && first + 4 <= len; first += 5) {
    const int partner = IntField(line, len, first, first + 4);
    if (partner == 0) break;
    // Entries skipped below still count, because the test for a full line after the loop asks how
    // many fields were filled, not how many bonds were made.
    ++partners;
    if (partner == self) continue;
    if (lastBond && partner == lastPartner) {
      if (lastBond->GetOrder() < 4) lastBond->SetOrder(lastBond->GetOrder() + 1);
      continue;
    }
    auto other = st.serials.find(partner);
    if (other == st.serials.end()) continue;
    XqAtomBase* b = other->second;
    XqBondBase* bond = mol.GetBond(a, b);
    if (bond) {
      // The partner's own line states the same bond again, so counting restarts: "1 2 2" gives
      // order 2, and "2 1 1" sets it to 1 and raises it to 2. Without the reset it would reach 3.
      bond->SetOrder(1);
    } else {
      if ((a->IsMetal() || b->IsMetal()) && !XqSameResidue(XqAtomResidue(*a), XqAtomResidue(*b)))
        continue;
      bond = mol.NewBond(a, b, 1);
      if (!bond) continue;
    }
    lastBond = bond;
    lastPartner = partner;
  }
  if (partners == 4 && lastBond) {
    st.fullConectSelf = self;
    st.fullConectPartner = lastPartner;
    st.fullConectBond = lastBond;
  }
}

void ReadCompnd(const char* line, std::size_t len, XqMolBase& mol, XqPDBReadState& st) {
  // Columns 7-10 hold the continuation number. A first line that does not open with MOL_ID: is
  // plain text and becomes the title; otherwise the title comes from the first MOLECULE: entry,
  // without its closing semicolon.
  if (XqSystem::XqTrimSpaces(Field(line, len, 7, 10)).empty() &&
      Field(line, len, 11, 17) != "MOL_ID:") {
    const std::string title = XqSystem::XqTrimSpaces(Field(line, len, 11, 72));
    if (!title.empty()) mol.SetTitle(title);
    st.titleSet = true;
  } else if (!st.titleSet && Field(line, len, 11, 20) == " MOLECULE:") {
    std::string title = XqSystem::XqTrimSpaces(Field(line, len, 21, 72));
    if (!title.empty() && title.back() == ';') title.pop_back();
    mol.SetTitle(title);
    st.titleSet = true;
  }
}

void KeepHeader(const char* line, std::size_t len, unsigned flags, XqMolBase& mol) {
  const std::string tag = Field(line, len, 1, 6);
  bool keep = tag == "CRYST1";
  if (!keep && (flags & XqPDBReadFlag::HeaderRecords))
    for (const char* h : kHeaderRecords)
      if (tag == h) keep = true;
  // Trimming is done on the right alone, because the writer joins tag and value again and the
  // leading blanks keep the text in its columns.
  if (keep) XqAppendPDBTag(mol, tag, TrimRight(Field(line, len, 7, 72)));
}

void ApplyAnisou(XqPDBReadState& st) {
  for (const auto& [serial, p] : st.anisou) {
    auto it = st.serials.find(serial);
    if (it == st.serials.end()) continue;
    // The serial alone is not enough, since a repeated serial may now lead to another atom; the
    // factors are set when the residue data agree too.
    if (XqSameResidue(XqAtomResidue(*it->second), p.residue))
      XqSetPDBAnisou(*it->second, p.u[0], p.u[1], p.u[2], p.u[3], p.u[4], p.u[5]);
  }
}

// A TER, END or ENDMDL record: ends the molecule (true) under its flag once
// an atom was read, else counts a chain fragment.
bool EndRecord(bool ends, XqPDBReadState& st) {
  if (ends) return st.atomRead;
  ++st.fragment;
  return false;
}

}  // namespace

void XqPDBExpandTabs(char* line) {
  char out[kLineMax + 1];
  std::size_t k = 0;
  for (const char* p = line; *p && k < kLineMax; ++p) {
    if (*p == '\t') {
      // At least one blank is written before the test, so a tab standing on a tab stop still moves
      // on: from offset 8 it fills up to 16, from offset 4 up to 8.
      do out[k++] = ' ';
      while (k % 8 != 0 && k < kLineMax);
    } else {
      out[k++] = *p;
    }
  }
  out[k] = '\0';
  std::memcpy(line, out, k + 1);
}

// Returns whether an atom was read. A stopping record leaves the rest of the stream for the next
// call, which is how several molecules are read from one file.
bool XqReadPDBMolecule(xqmolistream& in, XqMolBase& mol, unsigned flags) {
  mol.SetDimension(3);
  XqPDBReadState st;
  XqPlatform::xqistream& is = in.GetCurrent();
  char line[kLineMax + 1];
  while (is.getline(line, sizeof line)) {
    // Tabs are expanded just in the records that are parsed by column; other header lines are kept
    // with their text as read.
    const bool known = std::strncmp(line, "ATOM", 4) == 0 || std::strncmp(line, "HETA", 4) == 0 ||
                       std::strncmp(line, "ANISOU", 6) == 0 || std::strncmp(line, "CONE", 4) == 0 ||
                       std::strncmp(line, "COMPND", 6) == 0 || std::strncmp(line, "END", 3) == 0 ||
                       std::strncmp(line, "MODE", 4) == 0 || std::strncmp(line, "TER", 3) == 0;
    if (known) XqPDBExpandTabs(line);
    const std::size_t len = std::strlen(line);
    const char c4 = len > 3 ? line[3] : ' ';
    bool ends = false;
    bool skip = false;
    if (std::strncmp(line, "ATOM", 4) == 0) {
      ReadAtom(line, len, false, flags, mol, st);
    } else if (std::strncmp(line, "HETA", 4) == 0) {
      ReadAtom(line, len, true, flags, mol, st);
    } else if (std::strncmp(line, "ANISOU", 6) == 0) {
      if (flags & XqPDBReadFlag::HeaderRecords) ReadAnisou(line, len, st);
    } else if (std::strncmp(line, "CONE", 4) == 0) {
      ReadConect(line, len, mol, st);
    } else if (std::strncmp(line, "COMPND", 6) == 0) {
      ReadCompnd(line, len, mol, st);
    } else if (std::strncmp(line, "END", 3) == 0 && (c4 == ' ' || c4 == 'M')) {
      const unsigned bit = c4 == 'M' ? XqPDBReadFlag::StopAtEndmdl : XqPDBReadFlag::StopAtEnd;
      // A stopping record before the first atom neither ends the molecule nor counts a fragment,
      // so an END right after the TER that closed the last molecule does not produce an empty one.
      if ((flags & bit) && !st.atomRead) skip = true;
      else ends = EndRecord(flags & bit, st);
    } else if (std::strncmp(line, "MODE", 4) == 0) {
      st.model = len >= 14 ? IntField(line, len, 11, 14) : 0;
    } else if (std::strncmp(line, "TER", 3) == 0 && c4 == ' ') {
      if ((flags & XqPDBReadFlag::StopAtTer) && !st.atomRead) skip = true;
      else ends = EndRecord(flags & XqPDBReadFlag::StopAtTer, st);
    }
    if (ends) break;
    if (!skip) KeepHeader(line, len, flags, mol);
  }
  // This waits for the last line so that an ANISOU record finds its atom whichever of the two came
  // first.
  if (st.atomRead) ApplyAnisou(st);
  return st.atomRead;
}

}  // namespace XqChem
