// PDB writer: header records, atom records with TER, MODEL and ENDMDL
// between chains and models, ANISOU and CONECT records.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "xqchem/xqelement.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqpdb.h"
#include "xqchem/xqresidue.h"
#include "xqchem/xqsddata.h"

namespace XqChem {

namespace {

// Element code (two columns) and default atom name (four columns).
struct XqPDBElementText {
  // Right-aligned symbol for columns 77-78, with its terminator.
  char code[3];
  // Used when the atom has no name of its own; a one-letter symbol starts in the second column, a
  // two-letter one in the first.
  char name[5];
};

XqPDBElementText ElementText(const XqAtomBase& atom) {
  // Zeroing the struct supplies the terminator of code, which the branches for real symbols fill
  // character by character.
  XqPDBElementText t{};
  const char* sym = XqElementSymbol(atom.GetAtomicNum());
  if (!sym || !*sym) {
    std::memcpy(t.code, " X", 3);
    std::memcpy(t.name, " UNK", 5);
  } else if (!sym[1]) {
    t.code[0] = ' ';
    t.code[1] = sym[0];
    std::snprintf(t.name, sizeof t.name, " %c  ", sym[0]);
  } else {
    t.code[0] = sym[0];
    // The columns are written in capitals: "Fe" becomes the code "FE" and the name "FE  ", while
    // carbon gives " C" and " C  ".
    t.code[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(sym[1])));
    std::snprintf(t.name, sizeof t.name, "%c%c  ", t.code[0], t.code[1]);
  }
  return t;
}

void Line(xqmolostream& out, const char* text) {
  XqPlatform::xqostream& os = out.GetCurrent();
  os << text;
  XqPlatform::xqendl(os);
}

// A coordinate in eight columns; a text that would not fit is replaced so
// that no later column moves.
void PutCoordinate(char* at, double v) {
  char text[64];
  const int n = std::snprintf(text, sizeof text, "%8.3f", v);
  // snprintf returns the full length even when it cuts the text, so huge values are caught as
  // well. 12345.678 needs nine columns and becomes 9999.999; -1000 also needs nine and becomes
  // -999.999.
  if (n < 0 || n > 8) std::memcpy(text, v > 0 ? "9999.999" : "-999.999", 9);
  // Eight characters are copied without a terminator, so the caller has to end the string after
  // the last coordinate.
  std::memcpy(at, text, 8);
}

// Element and charge columns 68-80 from column 68 on (offset 67).
int PutElementColumns(char* buf, int at, const XqAtomBase& atom, const XqPDBElementText& el,
                      unsigned flags, const char* pad) {
  // Either flag brings the element columns, because the charge follows directly behind them. With
  // neither, the buffer and the offset stay as they are.
  if (!(flags & (XqPDBWriteFlag::ElementColumns | XqPDBWriteFlag::ChargeColumns))) return at;
  // The pad must bring the code to offset 76, column 77: atom records pass nine blanks from offset
  // 67, ANISOU records three from 73.
  at += std::sprintf(buf + at, "%s%2s", pad, el.code);
  if (flags & XqPDBWriteFlag::ChargeColumns) {
    const int c = atom.GetFormalCharge();
    // Digit first, then sign, as ReadAtom expects: a charge of 2 gives "2+", -1 gives "1-". Zero
    // and charges beyond nine leave the columns out, since they have no one-digit form.
    if (c >= 1 && c <= 9) at += std::sprintf(buf + at, "%c+", '0' + c);
    else if (c >= -9 && c <= -1) at += std::sprintf(buf + at, "%c-", '0' - c);
  }
  return at;
}

void WriteTer(xqmolostream& out, const XqResidue& p) {
  char buf[96];
  // The TER record takes the serial after the last atom's; it is widened before the addition so
  // that the largest int does not overflow.
  std::snprintf(buf, sizeof buf, "TER   %5lld      %-3s %c%4d%c",
                static_cast<long long>(p.GetSerialNumber()) + 1,
                p.GetName().c_str(), p.GetChainId(), p.GetResidueNumber(), p.GetInsertCode());
  Line(out, buf);
}

// The columns from 31 on: coordinates, occupancy (or radius), B-factor (or
// partial charge), element and charge.
void PutTail(char* buf, const XqAtomBase& atom, const double* xyz, float occupancy,
             float bFactor, const XqPDBElementText& el, unsigned flags) {
  // The caller must have filled the first 30 characters. The three coordinates cover offsets 30 to
  // 53, and the terminator at 54 gives the strcat below its place to append.
  for (int k = 0; k < 3; ++k) PutCoordinate(buf + 30 + 8 * k, xyz[k]);
  buf[54] = '\0';
  char field[64];
  std::snprintf(field, sizeof field, "%6.2f",
                (flags & XqPDBWriteFlag::RadiusAsOccupancy) ? atom.GetRadius()
                                                            : static_cast<double>(occupancy));
  std::strcat(buf, field);
  // Cuts an occupancy or radius too wide for its six columns, so the next field still starts at
  // column 61. The terminator at 67 does the same for the field after it.
  buf[60] = '\0';
  if (flags & XqPDBWriteFlag::ChargeAsBFactor)
    std::snprintf(field, sizeof field, "%7.3f", atom.GetPartialCharge());
  else
    std::snprintf(field, sizeof field, "%6.2f ", static_cast<double>(bFactor));
  std::strcat(buf, field);
  buf[67] = '\0';
  PutElementColumns(buf, 67, atom, el, flags, "         ");
}

}  // namespace

void XqWritePDBHeader(xqmolostream& out, const XqMolBase& mol) {
  const char* title = mol.GetTitle();
  const bool hasTitle = title && *title;
  bool wrote = false;
  if (XqHasPDBTag(mol)) {
    std::unique_ptr<XqSystem::XqIterBase<XqSDDataPair>> it(XqPDBTagPairs(mol));
    for (; it && it->IsValid(); it->Increment()) {
      const XqSDDataPair& pair = it->Current();
      // The title goes in just before the first stored record, unless that record is HEADER or
      // COMPND; in that case no title line is added at all.
      if (!wrote && pair.tag != "HEADER" && pair.tag != "COMPND" && hasTitle)
        Line(out, (std::string("COMPND    ") + title).c_str());
      Line(out, (pair.tag + pair.value).c_str());
      wrote = true;
    }
  }
  if (!wrote && hasTitle) Line(out, (std::string("COMPND    ") + title).c_str());
}

void XqWritePDBAtoms(xqmolostream& out, const XqMolBase& mol, int* serials, unsigned flags) {
  // Atoms without residue data are numbered after the largest serial that
  // the residue atoms use, so no two records share a serial.
  int running = 1;
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (XqAtomHasResidue(a)) running = std::max(running, XqAtomResidue(a).GetSerialNumber() + 1);

  // Residue data of the last atom written that had any, used to notice a change of fragment or
  // model and to fill the TER record.
  XqResidue p;
  bool previousHad = false;
  bool first = true;
  char buf[160];
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    const XqPDBElementText el = ElementText(atom);
    double xyz[3] = {0, 0, 0};
    mol.GetCoords(&atom, xyz);
    if (XqAtomHasResidue(atom)) {
      const XqResidue& r = XqAtomResidue(atom);
      // TER has to come before the ENDMDL and MODEL lines below, so that it closes the chain
      // inside the model it belongs to.
      if (previousHad && !first && p.GetFragmentNumber() != r.GetFragmentNumber()) WriteTer(out, p);
      if (p.GetModelNumber() != r.GetModelNumber()) {
        if (!first && p.GetModelNumber() != 0) Line(out, "ENDMDL");
        if (r.GetModelNumber() != 0) {
          std::snprintf(buf, sizeof buf, "MODEL     %4d", r.GetModelNumber());
          Line(out, buf);
        }
      }
      p = r;
      previousHad = true;
      const char* own = atom.GetName();
      char name[5];
      if (own && *own)
        std::snprintf(name, sizeof name, "%-4.4s", own);
      else
        std::memcpy(name, el.name, 5);
      // The limit of 31 leaves 30 characters and a terminator, so an oversized serial or residue
      // name is cut before the coordinates. A shorter head is filled up with blanks below.
      std::snprintf(buf, 31, "%s%5d %-4s%c%-3s %c%4d%c   ", r.IsHetAtom() ? "HETATM" : "ATOM  ",
                    r.GetSerialNumber(), name, r.GetAlternateLocation(), r.GetName().c_str(),
                    r.GetChainId(), r.GetResidueNumber(), r.GetInsertCode());
      const std::size_t head = std::strlen(buf);
      if (head < 30) std::memset(buf + head, ' ', 30 - head);
      PutTail(buf, atom, xyz, r.GetOccupancy(), r.GetBFactor(), el, flags);
      Line(out, buf);
      int u[6];
      if (XqGetPDBAnisou(atom, u[0], u[1], u[2], u[3], u[4], u[5])) {
        int at = std::snprintf(buf, 80, "ANISOU%5d %-4s%c%-3s %c%4d%c %7d%7d%7d%7d%7d%7d        ",
                               r.GetSerialNumber(), name, r.GetAlternateLocation(),
                               r.GetName().c_str(), r.GetChainId(), r.GetResidueNumber(),
                               r.GetInsertCode(), u[0], u[1], u[2], u[3], u[4], u[5]);
        // The return value is the length the full text would have, so it is brought back to offset
        // 73, inside the trailing blanks, from where three more blanks lead to column 77.
        if (at > 73) at = 73;
        PutElementColumns(buf, at, atom, el, flags, "   ");
        Line(out, buf);
      }
      // Records the serial written for this atom; XqWritePDBConects looks both ends of a bond up
      // in this array.
      serials[atom.GetIndex()] = r.GetSerialNumber();
    } else {
      // An atom without residue data ends the open chain and model, so that it is not read as part
      // of either.
      if (previousHad) {
        WriteTer(out, p);
        if (p.GetModelNumber() != 0) Line(out, "ENDMDL");
        previousHad = false;
      }
      std::snprintf(buf, 31, "ATOM  %5d %-4s UNL     1    ", running, el.name);
      PutTail(buf, atom, xyz, 0.0f, 0.0f, el, flags);
      Line(out, buf);
      serials[atom.GetIndex()] = running++;
    }
    first = false;
  }
  if (previousHad) {
    WriteTer(out, p);
    if (p.GetModelNumber() != 0) Line(out, "ENDMDL");
  }
}

// Must run after XqWritePDBAtoms has filled serials. The result counts the atoms that got CONECT
// records, not the lines.
int XqWritePDBConects(const XqMolBase& mol, xqmolostream& out, const int* serials, unsigned flags) {
  int written = 0;
  std::vector<std::pair<int, unsigned>> entries;
  std::string line;
  char field[16];
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    const int s = serials[atom.GetIndex()];
    const bool het = XqAtomHasResidue(atom) && XqAtomResidue(atom).IsHetAtom();
    entries.clear();
    for (XqBondBase& bond : XqBondsOf(atom)) {
      const XqAtomBase* nbr = bond.GetNbr(&atom);
      if (!nbr) continue;
      const int t = serials[nbr->GetIndex()];
      // Two atoms can share a serial taken from residue data; a record would then bond the serial
      // to itself.
      if (t == s) continue;
      // Without ConectBothWays a bond is listed once, under its smaller serial: a bond between 3
      // and 7 appears in the record of 3.
      if (static_cast<unsigned>(t) < static_cast<unsigned>(s) &&
          !(flags & XqPDBWriteFlag::ConectBothWays))
        continue;
      const unsigned order = bond.GetOrder();
      // A multiple bond is written here whether or not ConectAll or ConectHetero is set; a single
      // bond needs one of those two.
      if ((flags & XqPDBWriteFlag::ConectOrders) && order >= 2 && order <= 4) {
        entries.emplace_back(t, order);
        continue;
      }
      const bool nbrHet = XqAtomHasResidue(*nbr) && XqAtomResidue(*nbr).IsHetAtom();
      if ((flags & XqPDBWriteFlag::ConectAll) ||
          ((flags & XqPDBWriteFlag::ConectHetero) && (het || nbrHet)))
        entries.emplace_back(t, 1u);
    }
    if (entries.empty()) continue;
    ++written;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    unsigned counter = 0;
    line.clear();
    for (const auto& [t, mult] : entries) {
      // The repeats of one bond stay on one line. With three fields used, a double bond would make
      // five, so the line is written out and a new one begins. An order is at most 4 here, so it
      // fits on an empty line.
      if (counter + mult > 4 && counter != 0) {
        Line(out, line.c_str());
        counter = 0;
      }
      if (counter == 0) {
        std::snprintf(field, sizeof field, "CONECT%5d", s);
        line = field;
      }
      std::snprintf(field, sizeof field, "%5d", t);
      for (unsigned k = 0; k < mult; ++k) line += field;
      counter += mult;
    }
    if (counter != 0) Line(out, line.c_str());
  }
  return written;
}

void XqWritePDBMolecule(xqmolostream& out, const XqMolBase& mol, unsigned flags) {
  namespace F = XqPDBWriteFlag;
  flags &= F::WriterBits;
  XqWritePDBHeader(out, mol);
  // Sized by the index limit and not the atom count, because the array is addressed by atom index;
  // the extra element keeps it from being empty for a molecule without atoms.
  std::vector<int> serials(mol.GetAtomIndexLimit() + 1, 0);
  XqWritePDBAtoms(out, mol, serials.data(), flags);
  // ConectBothWays alone writes no CONECT records, since it just says how often a chosen bond is
  // listed.
  if (flags & (F::ConectAll | F::ConectOrders | F::ConectHetero))
    XqWritePDBConects(mol, out, serials.data(), flags);
  Line(out, (flags & F::EndWithTer) ? "TER" : "END");
}

}  // namespace XqChem
