// Tripos MOL2 writer: MOLECULE, ATOM and BOND sections and, for molecules
// made of residues, the SUBSTRUCTURE section; implicit hydrogens can be
// written out as "H" atoms. Also the preparation steps that the output
// flavour selects.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqcharges.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqresidue.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqtripos.h"
#include "xqformattable.h"

namespace XqChem {

namespace {

// One run of atoms of the same residue.
struct XqSubstructure {
  const XqResidue* residue;  // null: the atoms carry no residue data
  unsigned group;            // group number of a run without residue data
  unsigned rootAtom;         // number of the run's first atom
};

bool NeedsExplicitHydrogens(const XqMolBase& mol) {
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (a.GetAtomicNum() == 1) return true;
    if (static_cast<int>(a.GetImplicitHCount()) != XqTriposImplicitHCount(a)) return true;
  }
  return false;
}

void Line(XqPlatform::xqostream& os, const char* text) {
  os << text;
  XqPlatform::xqendl(os);
}

// The substructure part of an atom line.
std::string SubstructureField(const std::vector<XqSubstructure>& subs, unsigned sub) {
  char buf[96];
  const XqSubstructure& s = subs[sub - 1];
  if (s.residue) {
    const char* standard = XqStandardResidueName(s.residue->GetName().c_str());
    std::snprintf(buf, sizeof buf, " %5u %s%-4d", sub,
                  standard ? standard : s.residue->GetName().c_str(),
                  s.residue->GetResidueNumber());
  } else {
    std::snprintf(buf, sizeof buf, " %5u <%u>    ", sub, s.group);
  }
  return buf;
}

}  // namespace

const char* XqStandardResidueName(const char* residueName) {
  static const char* const kStandard[] = {"ALA", "ARG", "ASN", "ASP", "CYS", "GLN", "GLU",
                                          "GLY", "HIS", "ILE", "LEU", "LYS", "MET", "PHE",
                                          "PRO", "SER", "THR", "TRP", "TYR", "VAL"};
  const unsigned code = XqGetResidueCode(residueName);
  if (code >= 1 && code <= 20) return kStandard[code - 1];
  switch (code) {
    case 25: case 26: return "CYS";
    case 29: case 30: case 31: return "HIS";
    case 113: return "HOH";
    default: return nullptr;
  }
}

void XqAssignTriposAtomNames(XqMolBase& mol) {
  std::vector<unsigned> counters(112, 0);
  unsigned lonePairs = 0;
  unsigned dummies = 0;
  char buf[32];
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const unsigned z = a.GetAtomicNum();
    if (z >= 1 && z <= 111) {
      std::snprintf(buf, sizeof buf, "%s%u", XqElementSymbol(z), ++counters[z]);
    } else if (XqPerceiveTriposType(a) == 15) {
      std::snprintf(buf, sizeof buf, "Lp%u", ++lonePairs);
    } else {
      std::snprintf(buf, sizeof buf, "Du%u", ++dummies);
    }
    a.SetName(buf);
  }
}

bool XqOrderAtomsByResidue(XqMolBase& mol) {
  std::vector<XqAtomBase*> atoms;
  atoms.reserve(mol.CountAtoms());
  for (XqAtomBase& a : XqAtomsOf(mol)) atoms.push_back(&a);
  auto less = [](const XqAtomBase* a, const XqAtomBase* b) {
    const bool ha = XqAtomHasResidue(*a);
    const bool hb = XqAtomHasResidue(*b);
    if (ha != hb) return ha;
    if (!ha) return false;
    const XqResidue& ra = XqAtomResidue(*a);
    const XqResidue& rb = XqAtomResidue(*b);
    if (ra.GetModelNumber() != rb.GetModelNumber())
      return static_cast<unsigned>(ra.GetModelNumber()) < static_cast<unsigned>(rb.GetModelNumber());
    const unsigned char ca = static_cast<unsigned char>(ra.GetChainId());
    const unsigned char cb = static_cast<unsigned char>(rb.GetChainId());
    if (ca != cb) {
      if (cb == ' ') return true;
      if (ca == ' ') return false;
      return ca < cb;
    }
    if (ra.GetResidueNumber() != rb.GetResidueNumber())
      return ra.GetResidueNumber() < rb.GetResidueNumber();
    return static_cast<unsigned char>(ra.GetInsertCode()) <
           static_cast<unsigned char>(rb.GetInsertCode());
  };
  std::stable_sort(atoms.begin(), atoms.end(), less);
  return mol.OrderAtoms(atoms);
}

namespace {

bool HasTypeText(const XqAtomBase& atom, const char* text) {
  const char* type = atom.GetType();
  return type && std::strcmp(type, text) == 0;
}

// A carboxylate oxygen whose bond to its carbon is written "ar": readers
// give one oxygen of such a group the negative charge.
bool IsAromaticCarboxylateOxygen(const XqAtomBase& atom) {
  if (!HasTypeText(atom, "O.co2")) return false;
  const XqBondBase* bond = XqFirst(XqBondsOf(atom));
  const char* type = bond ? bond->GetType() : nullptr;
  return type && std::strcmp(type, "ar") == 0;
}

// Whether a charged atom of the molecule is other than those whose charge
// every reader takes from the types: an "N.4" cation, a carboxylate oxygen
// joined by an "ar" bond. A UNITY_ATOM_ATTR section replaces the charge
// derivation of some readers (RDKit) altogether, so it is written only when
// the types do not tell the charges.
bool HasChargeBeyondTypes(const XqMolBase& mol) {
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const int charge = a.GetFormalCharge();
    if (charge == 0) continue;
    if (charge == 1 && HasTypeText(a, "N.4")) continue;
    if (charge == -1 && IsAromaticCarboxylateOxygen(a)) continue;
    return true;
  }
  return false;
}

// A "C.2" carbon with exactly two "O.co2" neighbours: one carboxylate group.
// A carbonate carbon has three; readers that localise "ar" bonds give such
// a group one double bond and a single negative charge, so it keeps its
// bond orders.
bool IsCarboxylateGroupCarbon(const XqAtomBase& atom) {
  if (!HasTypeText(atom, "C.2")) return false;
  unsigned oxygens = 0;
  for (XqAtomBase& n : XqNbrsOf(atom))
    if (HasTypeText(n, "O.co2")) ++oxygens;
  return oxygens == 2;
}

// The bonds of a carboxylate group as the format writes them, "ar" from the
// "C.2" carbon to both "O.co2" oxygens.
void TypeCarboxylateBondsAromatic(XqMolBase& mol) {
  for (XqBondBase& b : XqBondsOf(mol)) {
    const XqAtomBase& x = *b.GetBeginAtom();
    const XqAtomBase& y = *b.GetEndAtom();
    if ((IsCarboxylateGroupCarbon(x) && HasTypeText(y, "O.co2")) ||
        (HasTypeText(x, "O.co2") && IsCarboxylateGroupCarbon(y)))
      b.SetType("ar");
  }
}

}  // namespace

void XqWriteMOL2Molecule(xqmolostream& out, const XqMolBase& mol, bool writeHydrogens,
                         bool alwaysSubstructures) {
  XqPlatform::xqostream& os = out.GetCurrent();
  char buf[256];

  // Atom numbers by index, and the substructure of every atom.
  const unsigned limit = mol.GetAtomIndexLimit() + 1;
  std::vector<unsigned> numbers(limit, 0);
  std::vector<unsigned> subOf(limit, 0);
  std::vector<XqSubstructure> subs;
  unsigned next = 1;
  unsigned groups = 0;
  const XqResidue* current = nullptr;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    numbers[a.GetIndex()] = next;
    const XqResidue& r = XqAtomResidue(a);
    if (subs.empty() || !XqSameResidue(r, *current)) {
      const bool hasData = XqAtomHasResidue(a);
      subs.push_back({hasData ? &r : nullptr, hasData ? 0u : groups++, next});
      current = &r;
    }
    subOf[a.GetIndex()] = static_cast<unsigned>(subs.size());
    ++next;
  }
  const unsigned atomCount = next - 1;
  unsigned subCount = static_cast<unsigned>(subs.size());
  if (!alwaysSubstructures && subCount == 1) subCount = 0;

  unsigned h = 0;
  if (writeHydrogens || NeedsExplicitHydrogens(mol))
    for (XqAtomBase& a : XqAtomsOf(mol)) h += a.GetImplicitHCount();

  Line(os, "@<TRIPOS>MOLECULE");
  const char* title = mol.GetTitle();
  Line(os, title && *title ? title : "*****");
  std::snprintf(buf, sizeof buf, "%5u %5u %5u     0     0", atomCount + h,
                static_cast<unsigned>(mol.CountBonds()) + h, subCount);
  Line(os, buf);
  Line(os, subCount > 1 ? "PROTEIN" : "SMALL");
  Line(os, XqAnyPartialCharge(mol) ? "USER_CHARGES" : "NO_CHARGES");
  Line(os, "");
  const char* comment = XqGetMolComment(mol);
  if (comment && *comment) Line(os, comment);

  Line(os, "@<TRIPOS>ATOM");
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    float xyz[3] = {0, 0, 0};
    mol.GetCoords(&a, xyz);
    const char* name = a.GetName();
    const char* type = a.GetType();
    std::snprintf(buf, sizeof buf, "  %5u %-8s %9.4f %9.4f %9.4f %-5s", numbers[a.GetIndex()],
                  name ? name : "", xyz[0], xyz[1], xyz[2], type ? type : "");
    std::string line = buf;
    line += SubstructureField(subs, subOf[a.GetIndex()]);
    std::snprintf(buf, sizeof buf, " %10.4f", a.GetPartialCharge());
    line += buf;
    Line(os, line.c_str());
  }
  if (h > 0) {
    unsigned hNumber = atomCount;
    for (XqAtomBase& a : XqAtomsOf(mol)) {
      float xyz[3] = {0, 0, 0};
      mol.GetCoords(&a, xyz);
      const std::string sub = SubstructureField(subs, subOf[a.GetIndex()]);
      for (unsigned k = 0; k < a.GetImplicitHCount(); ++k) {
        std::snprintf(buf, sizeof buf, "  %5u H        %9.4f %9.4f %9.4f H    ", ++hNumber, xyz[0],
                      xyz[1], xyz[2]);
        std::string line = buf;
        line += sub;
        line += "     0.0000";
        Line(os, line.c_str());
      }
    }
  }

  // Formal charges that the atom types do not carry (ions, nitro groups,
  // carbanions, charge-separated bonds) go in the section where readers of
  // the format look for them: atom number and count of attributes, then
  // "charge" and the value, for every charged atom. A record whose charges
  // all follow from the types gets none.
  if (HasChargeBeyondTypes(mol)) {
    Line(os, "@<TRIPOS>UNITY_ATOM_ATTR");
    for (XqAtomBase& a : XqAtomsOf(mol)) {
      if (a.GetFormalCharge() == 0) continue;
      std::snprintf(buf, sizeof buf, "%u 1", numbers[a.GetIndex()]);
      Line(os, buf);
      std::snprintf(buf, sizeof buf, "charge %d", a.GetFormalCharge());
      Line(os, buf);
    }
  }

  Line(os, "@<TRIPOS>BOND");
  unsigned bondNumber = 0;
  for (XqBondBase& b : XqBondsOf(mol)) {
    const unsigned x = numbers[b.GetBeginAtom()->GetIndex()];
    const unsigned y = numbers[b.GetEndAtom()->GetIndex()];
    std::snprintf(buf, sizeof buf, "  %4u %4u %4u ", ++bondNumber, std::min(x, y), std::max(x, y));
    std::string line = buf;
    const char* type = b.GetType();
    if (type) line += type;
    Line(os, line.c_str());
  }
  if (h > 0) {
    unsigned hNumber = atomCount;
    for (XqAtomBase& a : XqAtomsOf(mol)) {
      for (unsigned k = 0; k < a.GetImplicitHCount(); ++k) {
        std::snprintf(buf, sizeof buf, "  %4u %4u %4u 1", ++bondNumber, numbers[a.GetIndex()],
                      ++hNumber);
        Line(os, buf);
      }
    }
  }

  if (subCount == 0) return;
  Line(os, "@<TRIPOS>SUBSTRUCTURE");
  for (unsigned i = 0; i < subs.size(); ++i) {
    const XqSubstructure& s = subs[i];
    if (s.residue) {
      const char chainId = s.residue->GetChainId();
      const char chain = chainId == ' ' || chainId == '\0' ? 'A' : chainId;
      const char* standard = XqStandardResidueName(s.residue->GetName().c_str());
      if (standard)
        std::snprintf(buf, sizeof buf, " %5u %s%-4d %5u RESIDUE 1 %c     %s", i + 1, standard,
                      s.residue->GetResidueNumber(), s.rootAtom, chain, standard);
      else
        std::snprintf(buf, sizeof buf, " %5u %s%-4d %5u GROUP   0 %c     ****", i + 1,
                      s.residue->GetName().c_str(), s.residue->GetResidueNumber(), s.rootAtom,
                      chain);
    } else {
      std::snprintf(buf, sizeof buf, " %5u <%u>     %5u GROUP 0 A     ****", i + 1, s.group,
                    s.rootAtom);
    }
    Line(os, buf);
  }
}

int XqWriteMOL2Record(xqmolostream& os, XqMolBase& mol, unsigned flavor) {
  XqApplyAromaticFlavor(flavor, mol, XqAromaticModelCarbonPyridine, true, 0, false);
  namespace F = XqMOL2WriteFlag;
  if ((flavor & F::OrderByResidue) && XqMolHasResidues(mol)) XqOrderAtomsByResidue(mol);
  if (flavor & F::AtomTypes) XqAssignTriposTypes(mol);
  if (flavor & F::BondTypes) {
    XqAssignTriposBondTypes(mol);
    TypeCarboxylateBondsAromatic(mol);
  }
  if (flavor & F::AtomNames) XqAssignTriposAtomNames(mol);
  XqWriteMOL2Molecule(os, mol, (flavor & F::WriteHydrogens) != 0,
                      (flavor & F::AlwaysSubstructures) != 0);
  return XqWriteStatus::Success;
}

}  // namespace XqChem
