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

// A residue: its side-chain atoms and its bonds (CA-CB first, when it has a
// CB) in the tables below. Every residue also starts with N, CA, C and O.
struct XqResidueTemplate {
  char letter;
  const char* residue;
  unsigned firstAtom;
  unsigned atomCount;
  unsigned firstBond;
  unsigned bondCount;
};

// Generated from residuetemplates.txt by gen_residuetemplates.py.
#include "fastatemplates_generated.inc"

const XqResidueTemplate* TemplateOf(int c) {
  const char u = static_cast<char>(std::toupper(c));
  for (const XqResidueTemplate& t : kFastaTemplates)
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
    for (unsigned i = 0; i < t.atomCount; ++i) {
      const XqTemplateAtom& a = kFastaAtoms[t.firstAtom + i];
      byName[a.name] = AddAtom(a.name, a.element, a.hydrogens, a.charge, base);
    }
    mol.NewBond(byName[" N  "], byName[" CA "], 1);
    mol.NewBond(byName[" CA "], byName[" C  "], 1);
    mol.NewBond(byName[" C  "], byName[" O  "], 2);
    for (unsigned i = 0; i < t.bondCount; ++i) {
      const XqTemplateBond& b = kFastaBonds[t.firstBond + i];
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

// Atoms that join residues into a chain: the peptide bond's N and C, the
// phosphodiester's P and O3'.
bool IsLinkAtom(const XqAtomBase& atom) {
  const char* name = atom.GetName();
  if (!name) return false;
  return std::strcmp(name, " N  ") == 0 || std::strcmp(name, " C  ") == 0 ||
         std::strcmp(name, " P  ") == 0 || std::strcmp(name, " O3'") == 0;
}

bool IsSulfurGamma(const XqAtomBase& atom) {
  const char* name = atom.GetName();
  return name && std::strcmp(name, " SG ") == 0;
}

// Atoms that residue perception left over, outside every known residue.
bool IsLeftOver(const XqAtomBase& atom) {
  return !XqAtomHasResidue(atom) || XqAtomResidueCode(atom) == 21;  // UNK
}

bool HasSequenceLetter(const XqAtomBase& atom) {
  return XqAtomHasResidue(atom) && WriterLetter(XqAtomResidueCode(atom)) != '\0';
}

// Whether the residues found in a molecule are the molecule's own: no
// residue is bonded to atoms that no residue explains, and a residue of the
// alphabet bonds to other residues only through its chain links or a
// disulfide. A backbone fragment whose alpha carbon or side chain goes on
// into other atoms (a beta-lactam, an aryl glycine, a substituted amine)
// matches the residue templates only in part, and its letters would be no
// sequence of the molecule.
bool ResiduesAreWhole(const XqMolBase& mol) {
  for (XqBondBase& b : XqBondsOf(mol)) {
    const XqAtomBase& x = *b.GetBeginAtom();
    const XqAtomBase& y = *b.GetEndAtom();
    if (x.GetAtomicNum() == 1 || y.GetAtomicNum() == 1) continue;
    if (!IsLeftOver(x) && !IsLeftOver(y) && XqSameResidue(XqAtomResidue(x), XqAtomResidue(y)))
      continue;
    if (IsLeftOver(x) != IsLeftOver(y)) return false;
    if (!HasSequenceLetter(x) && !HasSequenceLetter(y)) continue;
    if (IsLinkAtom(x) || IsLinkAtom(y) || (IsSulfurGamma(x) && IsSulfurGamma(y))) continue;
    return false;
  }
  return true;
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
  // Residues found here, unlike those a file named, must make up the
  // molecule's chains before their letters are written.
  bool whole = true;
  if (!XqMolHasResidues(mol)) {
    XqPerceiveResidues(mol, 0);
    whole = ResiduesAreWhole(mol);
  }
  const uint64_t before = os.GetCurrent().tell();
  if (whole) XqWriteFASTAMolecule(os, mol, "Id");
  // A molecule without a residue of the alphabet leaves no record: say so,
  // rather than drop it without a word.
  if (os.GetCurrent().tell() == before)
    XqSystem::XqGlobalErrorHandler.Warning("No residues to write in FASTA format for \"%s\".",
                                           mol.GetTitle());
  return 0;
}

}  // namespace XqChem
