// FASTA (code 13): peptides built residue by residue from templates, and
// the one-letter sequences of the chains of a molecule.
#include <cctype>
#include <cstring>
#include <map>
#include <string>

#include "xqchem/xqfasta.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqresidue.h"
#include "xqformattable.h"
#include "xqsystem/xqconvert.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

struct XqTemplateAtom {
  const char* name;
  unsigned element;
  unsigned hydrogens;
  int charge;
};

struct XqTemplateBond {
  const char* a;
  const char* b;
  unsigned order;
};

struct XqResidueTemplate {
  char letter;
  const char* residue;
  XqTemplateAtom side[10];
  XqTemplateBond bonds[12];
};

// Side chains; every residue starts with N, CA, C and O, and CA-CB when the
// side chain has a CB. Lists end at the first empty entry.
const XqResidueTemplate kTemplates[] = {
    {'A', "ALA", {{" CB ", 6, 3, 0}}, {}},
    {'R', "ARG",
     {{" CB ", 6, 2, 0}, {" CG ", 6, 2, 0}, {" CD ", 6, 2, 0}, {" NE ", 7, 1, 0},
      {" CZ ", 6, 0, 0}, {" NH1", 7, 2, 1}, {" NH2", 7, 2, 0}},
     {{" CB ", " CG ", 1}, {" CG ", " CD ", 1}, {" CD ", " NE ", 1}, {" NE ", " CZ ", 1},
      {" CZ ", " NH1", 2}, {" CZ ", " NH2", 1}}},
    {'N', "ASN", {{" CB ", 6, 2, 0}, {" CG ", 6, 0, 0}, {" OD1", 8, 0, 0}, {" ND2", 7, 2, 0}},
     {{" CB ", " CG ", 1}, {" CG ", " OD1", 2}, {" CG ", " ND2", 1}}},
    {'D', "ASP", {{" CB ", 6, 2, 0}, {" CG ", 6, 0, 0}, {" OD1", 8, 0, 0}, {" OD2", 8, 0, -1}},
     {{" CB ", " CG ", 1}, {" CG ", " OD1", 2}, {" CG ", " OD2", 1}}},
    {'B', "ASX", {{" CB ", 6, 2, 0}, {" CG ", 6, 0, 0}, {" AD1", 0, 0, 0}, {" AD2", 0, 0, 0}},
     {{" CB ", " CG ", 1}, {" CG ", " AD1", 2}, {" CG ", " AD2", 1}}},
    {'C', "CYS", {{" CB ", 6, 2, 0}, {" SG ", 16, 1, 0}}, {{" CB ", " SG ", 1}}},
    {'Q', "GLN",
     {{" CB ", 6, 2, 0}, {" CG ", 6, 2, 0}, {" CD ", 6, 0, 0}, {" OE1", 8, 0, 0}, {" NE2", 7, 2, 0}},
     {{" CB ", " CG ", 1}, {" CG ", " CD ", 1}, {" CD ", " OE1", 2}, {" CD ", " NE2", 1}}},
    {'E', "GLU",
     {{" CB ", 6, 2, 0}, {" CG ", 6, 2, 0}, {" CD ", 6, 0, 0}, {" OE1", 8, 0, 0}, {" OE2", 8, 0, -1}},
     {{" CB ", " CG ", 1}, {" CG ", " CD ", 1}, {" CD ", " OE1", 2}, {" CD ", " OE2", 1}}},
    {'Z', "GLX",
     {{" CB ", 6, 2, 0}, {" CG ", 6, 2, 0}, {" CD ", 6, 0, 0}, {" AE1", 0, 0, 0}, {" AE2", 0, 0, 0}},
     {{" CB ", " CG ", 1}, {" CG ", " CD ", 1}, {" CD ", " AE1", 2}, {" CD ", " AE2", 1}}},
    {'G', "GLY", {}, {}},
    {'H', "HIS",
     {{" CB ", 6, 2, 0}, {" CG ", 6, 0, 0}, {" ND1", 7, 1, 0}, {" CD2", 6, 1, 0},
      {" CE1", 6, 1, 0}, {" NE2", 7, 0, 0}},
     {{" CB ", " CG ", 1}, {" CG ", " ND1", 1}, {" CG ", " CD2", 2}, {" ND1", " CE1", 1},
      {" CD2", " NE2", 1}, {" CE1", " NE2", 2}}},
    {'I', "ILE", {{" CB ", 6, 1, 0}, {" CG1", 6, 2, 0}, {" CG2", 6, 3, 0}, {" CD1", 6, 3, 0}},
     {{" CB ", " CG1", 1}, {" CB ", " CG2", 1}, {" CG1", " CD1", 1}}},
    {'L', "LEU", {{" CB ", 6, 2, 0}, {" CG ", 6, 1, 0}, {" CD1", 6, 3, 0}, {" CD2", 6, 3, 0}},
     {{" CB ", " CG ", 1}, {" CG ", " CD1", 1}, {" CG ", " CD2", 1}}},
    {'K', "LYS",
     {{" CB ", 6, 2, 0}, {" CG ", 6, 2, 0}, {" CD ", 6, 2, 0}, {" CE ", 6, 2, 0}, {" NZ ", 7, 3, 1}},
     {{" CB ", " CG ", 1}, {" CG ", " CD ", 1}, {" CD ", " CE ", 1}, {" CE ", " NZ ", 1}}},
    {'M', "MET", {{" CB ", 6, 2, 0}, {" CG ", 6, 2, 0}, {" SD ", 16, 0, 0}, {" CE ", 6, 3, 0}},
     {{" CB ", " CG ", 1}, {" CG ", " SD ", 1}, {" SD ", " CE ", 1}}},
    {'F', "PHE",
     {{" CB ", 6, 2, 0}, {" CG ", 6, 0, 0}, {" CD1", 6, 1, 0}, {" CD2", 6, 1, 0},
      {" CE1", 6, 1, 0}, {" CE2", 6, 1, 0}, {" CZ ", 6, 1, 0}},
     {{" CB ", " CG ", 1}, {" CG ", " CD1", 2}, {" CG ", " CD2", 1}, {" CD1", " CE1", 1},
      {" CD2", " CE2", 2}, {" CE1", " CZ ", 2}, {" CE2", " CZ ", 1}}},
    {'P', "PRO", {{" CB ", 6, 2, 0}, {" CG ", 6, 2, 0}, {" CD ", 6, 2, 0}},
     {{" CB ", " CG ", 1}, {" CG ", " CD ", 1}, {" CD ", " N  ", 1}}},
    {'S', "SER", {{" CB ", 6, 2, 0}, {" OG ", 8, 1, 0}}, {{" CB ", " OG ", 1}}},
    {'T', "THR", {{" CB ", 6, 1, 0}, {" OG1", 8, 1, 0}, {" CG2", 6, 3, 0}},
     {{" CB ", " OG1", 1}, {" CB ", " CG2", 1}}},
    {'W', "TRP",
     {{" CB ", 6, 2, 0}, {" CG ", 6, 0, 0}, {" CD1", 6, 1, 0}, {" CD2", 6, 0, 0},
      {" NE1", 7, 1, 0}, {" CE2", 6, 0, 0}, {" CE3", 6, 1, 0}, {" CZ2", 6, 1, 0},
      {" CZ3", 6, 1, 0}, {" CH2", 6, 1, 0}},
     {{" CB ", " CG ", 1}, {" CG ", " CD1", 2}, {" CG ", " CD2", 1}, {" CD1", " NE1", 1},
      {" CD2", " CE2", 2}, {" CD2", " CE3", 1}, {" NE1", " CE2", 1}, {" CE2", " CZ2", 1},
      {" CE3", " CZ3", 2}, {" CZ2", " CH2", 2}, {" CZ3", " CH2", 1}}},
    {'X', "UNK", {{" X  ", 0, 0, 0}}, {{" CA ", " X  ", 1}}},
    {'Y', "TYR",
     {{" CB ", 6, 2, 0}, {" CG ", 6, 0, 0}, {" CD1", 6, 1, 0}, {" CD2", 6, 1, 0},
      {" CE1", 6, 1, 0}, {" CE2", 6, 1, 0}, {" CZ ", 6, 0, 0}, {" OH ", 8, 1, 0}},
     {{" CB ", " CG ", 1}, {" CG ", " CD1", 2}, {" CG ", " CD2", 1}, {" CD1", " CE1", 1},
      {" CD2", " CE2", 2}, {" CE1", " CZ ", 2}, {" CE2", " CZ ", 1}, {" CZ ", " OH ", 1}}},
    {'V', "VAL", {{" CB ", 6, 1, 0}, {" CG1", 6, 3, 0}, {" CG2", 6, 3, 0}},
     {{" CB ", " CG1", 1}, {" CB ", " CG2", 1}}},
};

const XqResidueTemplate* TemplateOf(int c) {
  const char u = static_cast<char>(std::toupper(c));
  for (const XqResidueTemplate& t : kTemplates)
    if (t.letter == u) return &t;
  return nullptr;
}

// The header line of the next record, when the sequence reader met its '>'
// and the stream has to hand it out again (one slot per stream).
void PutBackHeader(XqPlatform::xqistream& is, std::string text) {
  thread_local std::map<const XqPlatform::xqistream*, std::string> held;
  std::string& slot = held[&is];
  slot = std::move(text);
  is.setpendingline(slot.c_str());
}

struct XqResidueBuilder {
  explicit XqResidueBuilder(XqMolBase& m) : mol(m) {}
  XqMolBase& mol;
  int serial = 1;
  int number = 0;
  XqAtomBase* previousC = nullptr;
  XqResidue lastRecord;

  XqAtomBase* AddAtom(const char* name, unsigned element, unsigned h, int charge,
                      const XqResidue& base) {
    XqAtomBase* a = mol.NewAtom(element);
    if (h) a->SetImplicitHCount(h);
    if (charge) a->SetFormalCharge(charge);
    a->SetName(name);
    XqResidue r = base;
    r.SetSerialNumber(serial++);
    XqStoreAtomResidue(*a, r);
    return a;
  }

  void Add(const XqResidueTemplate& t) {
    ++number;
    XqResidue base;
    base.SetName(t.residue);
    base.SetResidueNumber(number);
    base.SetFragmentNumber(1);
    const bool glycine = std::strcmp(t.residue, "GLY") == 0;
    const bool proline = std::strcmp(t.residue, "PRO") == 0;
    std::map<std::string, XqAtomBase*> byName;
    const unsigned nH = (proline ? 0u : 1u) + (number == 1 ? 1u : 0u);
    byName[" N  "] = AddAtom(" N  ", 7, nH, 0, base);
    byName[" CA "] = AddAtom(" CA ", 6, glycine ? 2 : 1, 0, base);
    byName[" C  "] = AddAtom(" C  ", 6, 0, 0, base);
    byName[" O  "] = AddAtom(" O  ", 8, 0, 0, base);
    for (const XqTemplateAtom& a : t.side) {
      if (!a.name) break;
      byName[a.name] = AddAtom(a.name, a.element, a.hydrogens, a.charge, base);
    }
    mol.NewBond(byName[" N  "], byName[" CA "], 1);
    mol.NewBond(byName[" CA "], byName[" C  "], 1);
    mol.NewBond(byName[" C  "], byName[" O  "], 2);
    if (byName.count(" CB ")) mol.NewBond(byName[" CA "], byName[" CB "], 1);
    for (const XqTemplateBond& b : t.bonds) {
      if (!b.a) break;
      mol.NewBond(byName[b.a], byName[b.b], b.order);
    }
    if (previousC) mol.NewBond(previousC, byName[" N  "], 1);
    previousC = byName[" C  "];
    lastRecord = base;
  }

  void Close() {
    if (!previousC) return;
    XqAtomBase* oxt = AddAtom(" OXT", 8, 0, -1, lastRecord);
    mol.NewBond(previousC, oxt, 1);
  }
};

// Writer letters by residue code.
char WriterLetter(unsigned code) {
  switch (code) {
    case 35: return 'A';
    case 36: return 'C';
    case 37: return 'G';
    case 39: return 'T';
    case 40: return 'U';
    case 24: case 27: case 28: case 32: case 33: return '\0';
    default: break;
  }
  if (code >= 1 && code <= 31) return XqGetResidueOneLetter(code);
  return '\0';
}

}  // namespace

bool XqReadFASTAMolecule(xqmolistream& in, XqMolBase& mol) {
  XqPlatform::xqistream& is = in.GetCurrent();
  char header[81];
  if (!is.getline(header, sizeof header) || header[0] != '>') return false;
  if (const char* blank = std::strchr(header, ' ')) {
    const std::string title = XqSystem::XqTrimSpaces(blank);
    if (!title.empty()) mol.SetTitle(title);
  }
  XqResidueBuilder builder(mol);
  for (int c = is.get(); c != -1; c = is.get()) {
    if (c == '>') {
      std::string next(">");
      char rest[81];
      if (is.getline(rest, sizeof rest - 1)) next += rest;
      PutBackHeader(is, std::move(next));
      break;
    }
    if (const XqResidueTemplate* t = TemplateOf(c)) builder.Add(*t);
  }
  builder.Close();
  return true;
}

void XqWriteFASTAMolecule(xqmolostream& out, const XqMolBase& mol, const char* label) {
  XqPlatform::xqostream& os = out.GetCurrent();
  const char* title = mol.GetTitle();
  XqResidue p;
  bool pIsDefault = true;
  unsigned count = 0;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (!XqAtomHasResidue(a)) continue;
    const XqResidue& r = XqAtomResidue(a);
    if (!pIsDefault && XqSameResidue(r, p)) continue;
    const char letter = WriterLetter(XqGetResidueCode(r));
    if (!letter) continue;
    if (pIsDefault || !XqSameChain(p, r)) {
      if (count) XqPlatform::xqendl(os);
      os << '>' << (label ? label : "");
      if (r.GetChainId() != ' ') os << r.GetChainId();
      if (title && *title) os << ' ' << title;
      XqPlatform::xqendl(os);
      count = 0;
    }
    p = r;
    pIsDefault = false;
    os << letter;
    if (++count == 72) {
      XqPlatform::xqendl(os);
      count = 0;
    }
  }
  if (count) XqPlatform::xqendl(os);
}

bool XqReadFASTARecord(xqmolistream& is, XqMolBase& mol, unsigned) {
  return XqReadFASTAMolecule(is, mol);
}

int XqWriteFASTARecord(xqmolostream& os, XqMolBase& mol, unsigned) {
  if (!XqMolHasResidues(mol)) XqPerceiveResidues(mol, 0);
  const uint64_t before = os.GetCurrent().tell();
  XqWriteFASTAMolecule(os, mol, "Id");
  // A molecule without a residue of the alphabet leaves no record: say so,
  // rather than drop it without a word.
  if (os.GetCurrent().tell() == before)
    XqSystem::XqGlobalErrorHandler.Warning("No residues to write in FASTA format for \"%s\".",
                                           mol.GetTitle());
  return 0;
}

}  // namespace XqChem
