// MOPAC (code 14): input decks in Cartesian or Z-matrix form; no reader.
#include <cstdio>

#include "xqchem/xqcharges.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmopac.h"
#include "xqchem/xqsddata.h"
#include "xqformattable.h"

namespace XqChem {

namespace {

// Degrees in one radian: an angle of 1.5708 from the converter prints as about 90.
constexpr double kDegrees = 57.29577951308232;

}  // namespace

void XqWriteMOPACMolecule(xqmolostream& mout, const XqMolBase& mol, unsigned flags) {
  XqPlatform::xqostream& out = mout.GetCurrent();
  char buf[160];
  std::string keywords;
  if (flags & XqMOPACFlag::Cartesian) keywords += "XYZ ";
  // A neutral molecule gets no charge keyword. Cartesian output with charge -1 gives the line "XYZ
  // CHARGE=-1 AM1".
  if (const int charge = XqTotalCharge(mol)) {
    std::snprintf(buf, sizeof buf, "CHARGE=%d ", charge);
    keywords += buf;
  }
  keywords += "AM1";
  out << keywords.c_str();
  XqPlatform::xqendl(out);
  out << XqGetMolComment(mol);
  XqPlatform::xqendl(out);
  out << mol.GetTitle();
  XqPlatform::xqendl(out);
  // Partial charges are printed only in the Z-matrix branch; with Cartesian set this has no
  // effect.
  const bool charges = (flags & XqMOPACFlag::Charges) && XqAnyPartialCharge(mol);
  XqInternalCoordConverter converter;
  int position = 0;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const char* symbol = XqElementSymbol(a.GetAtomicNum());
    if (!symbol || !*symbol) symbol = "Xx";
    float p[3] = {0, 0, 0};
    mol.GetCoords(&a, p);
    if (flags & XqMOPACFlag::Cartesian) {
      std::snprintf(buf, sizeof buf, " %3s %10.5f 1 %10.5f 1 %10.5f 1", symbol, p[0], p[1], p[2]);
      out << buf;
    } else {
      // Replaces the position in p by a distance and two angles in radians. The converter lives
      // outside the loop because these values depend on the atoms before, so atoms must be passed
      // in output order.
      converter.ToInternal(p);
      // One-based numbers of the three preceding atoms, or 0 where there is none: at position 2
      // the references are 2, 1 and 0.
      auto ref = [&](int back) { return position - back >= 0 ? position - back + 1 : 0; };
      std::snprintf(buf, sizeof buf, " %3s %10.5f 1 %10.5f 1 %10.5f 1 %4d %4d %4d", symbol, p[0],
                    p[1] * kDegrees, p[2] * kDegrees, ref(1), ref(2), ref(3));
      out << buf;
      if (charges) {
        std::snprintf(buf, sizeof buf, " %8.5f", a.GetPartialCharge());
        out << buf;
      }
    }
    XqPlatform::xqendl(out);
    ++position;
  }
  XqPlatform::xqendl(out);
}

// Masks out all flavor bits but the two the writer knows, and reports success in every case.
int XqWriteMOPACRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor) {
  XqWriteMOPACMolecule(os, mol, flavor & (XqMOPACFlag::Cartesian | XqMOPACFlag::Charges));
  return 0;
}

}  // namespace XqChem
