// XYZ (code 12): reader, writer and their places in the dispatch.
#include <cctype>
#include <cstdio>
#include <string>

#include "xqchem/xqcharges.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqxyz.h"
#include "xqformattable.h"
#include "xqsystem/xqconvert.h"

namespace XqChem {

namespace {

// Lines are cut at 80 characters; every token buffer holds a whole line.
constexpr std::size_t kLineSize = 81;

}  // namespace

// Reads and writes molecules as XYZ text: an atom count, a title line, then one line per atom.
// XqReadXYZRecord fills the molecule through XqReadXYZMolecule and, only if that succeeds,
// perceives what the flavor asks for from the coordinates, since the format carries no bonds.
// XqWriteXYZRecord turns flavor bits into the charge and symbol switches of XqWriteXYZMolecule. A
// read that fails part way returns false with the atoms read so far still in the molecule.
bool XqReadXYZMolecule(xqmolistream& min, XqMolBase& mol) {
  mol.SetDimension(3);
  XqPlatform::xqistream& in = min.GetCurrent();
  char line[kLineSize];
  unsigned count = 0;
  if (!in.getline(line, sizeof line) || std::sscanf(line, "%u", &count) != 1) return false;
  if (!in.getline(line, sizeof line)) return false;
  const std::string title = XqSystem::XqTrimBlanks(line);
  if (!title.empty()) mol.SetTitle(title.c_str());
  for (unsigned i = 0; i < count; ++i) {
    if (!in.getline(line, sizeof line)) return false;
    char token[kLineSize] = "";
    float v[7] = {0, 0, 0, 0, 0, 0, 0};
    // The width 80 fits token with its terminator. Numbers missing from the line leave their zeros
    // in v.
    const int items =
        std::sscanf(line, "%80s%g%g%g%g%g%g%g", token, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]);
    XqAtomBase* atom = mol.NewAtom(0);
    unsigned z = XqElementFromSymbol(token);
    // An element may also be given by number, as the writer does without symbols: "6" sets z to 6.
    // A token that is neither becomes the atom's name.
    if (z == 0 && std::isdigit(static_cast<unsigned char>(token[0])))
      std::sscanf(token, "%u", &z);
    if (z != 0)
      atom->SetAtomicNum(z);
    else
      atom->SetName(token);
    mol.SetCoords(atom, v);
    // items counts the token too, so 5 means x, y, z and a charge, and 8 means three more numbers
    // after the charge. With 6 or 7 items the charge is left unset.
    if (items == 5 || items == 8) atom->SetPartialCharge(v[3]);
  }
  return true;
}

void XqWriteXYZMolecule(xqmolostream& mout, const XqMolBase& mol, bool charges, bool symbols) {
  XqPlatform::xqostream& out = mout.GetCurrent();
  // Decided once for the whole molecule, so that every atom line has the same columns.
  const bool chargeColumn = charges && XqAnyPartialCharge(mol);
  char buf[160];
  std::snprintf(buf, sizeof buf, "%d", static_cast<int>(mol.CountAtoms()));
  out << buf;
  XqPlatform::xqendl(out);
  out << mol.GetTitle();
  XqPlatform::xqendl(out);
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const unsigned z = a.GetAtomicNum();
    char element[16];
    const char* symbol = XqElementSymbol(z);
    if (symbols && z == 0)
      std::snprintf(element, sizeof element, "X");
    else if (symbols && symbol && *symbol)
      std::snprintf(element, sizeof element, "%s", symbol);
    else
      std::snprintf(element, sizeof element, "%d", static_cast<int>(z));
    float xyz[3] = {0, 0, 0};
    mol.GetCoords(&a, xyz);
    if (chargeColumn)
      std::snprintf(buf, sizeof buf, "%-3s %10.5f %10.5f %10.5f %6.3f", element, xyz[0], xyz[1],
                    xyz[2], a.GetPartialCharge());
    else
      std::snprintf(buf, sizeof buf, "%-3s %10.5f %10.5f %10.5f", element, xyz[0], xyz[1], xyz[2]);
    out << buf;
    XqPlatform::xqendl(out);
  }
}

bool XqReadXYZRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor) {
  if (!XqReadXYZMolecule(is, mol)) return false;
  namespace F = XqXYZReadFlag;
  // All counts only when every one of its bits is set; otherwise each step follows its own flag.
  const bool all = (flavor & F::All) == F::All;
  XqPerceiveFromCoordinates(mol, all || (flavor & F::Connectivity), all || (flavor & F::Rings),
                            all || (flavor & F::BondOrders), all || (flavor & F::ImplicitHydrogens),
                            all || (flavor & F::FormalCharges));
  return true;
}

int XqWriteXYZRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor) {
  XqWriteXYZMolecule(os, mol, flavor & XqXYZWriteFlag::Charges, flavor & XqXYZWriteFlag::Symbols);
  return 0;
}

}  // namespace XqChem
