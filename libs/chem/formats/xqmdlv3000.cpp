// MDL molfile connection table in the extended V3000 form.
#include <cstdio>
#include <string>
#include <vector>

#include "xqchem/xqelement.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmdlvalence.h"
#include "xqchem/xqmolrange.h"

namespace XqChem {

namespace {

// Writes a molecule as V3000 text: a fixed header line, atom and bond blocks inside one CTAB, then
// the end line. The atom pass numbers the atoms from 1 and stores each number under the atom's
// index, and the bond pass looks up its two ends there, so atoms must be written first. The chiral
// flag and parities are read from stored data and not worked out here, so XqMDLStereoToParity or
// the like has to run beforehand.
void PutLine(XqPlatform::xqostream& os, const char* text) {
  os << text;
  os.put('\n');
}

std::string V3000Symbol(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if (z != 0) {
    const char* sym = XqElementSymbol(z);
    return *sym ? sym : "*";
  }
  // Only atoms with atomic number 0 get here; a map index takes precedence over the name.
  if (atom.GetMapIndex() != 0) return "R#";
  const std::string name = atom.GetName() ? atom.GetName() : "";
  return name.empty() ? "*" : name.substr(0, 3);
}

}  // namespace

void XqWriteMDLConnectionTableV3000(XqPlatform::xqostream& os, XqMolBase& mol) {
  PutLine(os, "  0  0  0     0  0            999 V3000");
  // An empty molecule gets no CTAB at all, just the header and end lines.
  if (mol.CountAtoms() > 0) {
    char buf[256];
    PutLine(os, "M  V30 BEGIN CTAB");
    std::snprintf(buf, sizeof buf, "M  V30 COUNTS %d %d 0 0 %c", static_cast<int>(mol.CountAtoms()),
                  static_cast<int>(mol.CountBonds()),
                  mol.GetData<bool>(XqMDLParityTag()) ? '1' : '0');
    PutLine(os, buf);
    PutLine(os, "M  V30 BEGIN ATOM");
    std::vector<unsigned> numbers(mol.GetAtomIndexLimit(), 0);
    unsigned number = 0;
    std::string line;
    for (XqAtomBase& a : XqAtomsOf(mol)) {
      numbers[a.GetIndex()] = ++number;
      float xyz[3] = {0, 0, 0};
      mol.GetCoords(&a, xyz);
      std::snprintf(buf, sizeof buf, "M  V30 %u %s %g %g %g %u", number, V3000Symbol(a).c_str(),
                    static_cast<double>(xyz[0]), static_cast<double>(xyz[1]),
                    static_cast<double>(xyz[2]), a.GetMapIndex());
      line = buf;
      if (a.GetFormalCharge() != 0) {
        std::snprintf(buf, sizeof buf, " CHG=%d", a.GetFormalCharge());
        line += buf;
      }
      const unsigned model = XqMDLImplicitHCount(a);
      const unsigned h = a.GetImplicitHCount();
      // A reader fills hydrogens up to the model valence, so a differing count must be stated.
      if (h != model) {
        // A neutral carbon without bonds has model 4: three hydrogens give RAD=2 VAL=3, two give
        // RAD=1 VAL=2. Other differences get VAL alone.
        if (h + 1 == model) line += " RAD=2";
        else if (h + 2 == model) line += " RAD=1";
        int valence = static_cast<int>(a.GetExplicitValence() + h);
        // VAL=0 would mean the default valence, so a true zero is written as -1.
        if (valence == 0) valence = -1;
        std::snprintf(buf, sizeof buf, " VAL=%d", valence);
        line += buf;
      }
      const unsigned parity = a.GetData<unsigned>(XqMDLAtomParityTag());
      if (parity != 0) {
        std::snprintf(buf, sizeof buf, " CFG=%u", parity);
        line += buf;
      }
      if (a.GetIsotope() != 0) {
        std::snprintf(buf, sizeof buf, " MASS=%u", a.GetIsotope());
        line += buf;
      }
      PutLine(os, line.c_str());
    }
    PutLine(os, "M  V30 END ATOM");
    if (mol.CountBonds() > 0) {
      PutLine(os, "M  V30 BEGIN BOND");
      number = 0;
      for (XqBondBase& b : XqBondsOf(mol)) {
        unsigned n1 = numbers[b.GetBeginIndex()], n2 = numbers[b.GetEndIndex()];
        const unsigned order = b.GetOrder();
        // Any order other than 2 or 3 is written as a single bond.
        const char type = order == 2 ? '2' : order == 3 ? '3' : '1';
        const char* cfg = "";
        switch (XqGetBondMark(b)) {
          case XqBondMark::Hash: cfg = " CFG=3"; break;
          case XqBondMark::Wedge: cfg = " CFG=1"; break;
          case XqBondMark::Either: cfg = " CFG=2"; break;
          default:
            // Only unmarked bonds may be swapped to put the lower number first; a mark is drawn
            // from the begin atom, which must stay first.
            if (n2 < n1) std::swap(n1, n2);
            break;
        }
        std::snprintf(buf, sizeof buf, "M  V30 %u %c %u %u%s", ++number, type, n1, n2, cfg);
        PutLine(os, buf);
      }
      PutLine(os, "M  V30 END BOND");
    }
    PutLine(os, "M  V30 END CTAB");
  }
  PutLine(os, "M  END");
}

}  // namespace XqChem
