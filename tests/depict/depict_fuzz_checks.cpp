/*
 * Reads raw bytes as SMILES, runs the hydrogen step and the layout on the result, and answers the
 * first check that fails as text. The outcome of the reading is not looked at, so whatever the
 * molecule then holds is laid out.
 */
#include "depict_fuzz_checks.h"

#include <cmath>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqdepict/xqdepict.h"
#include "xqtestcapture.h"

namespace XqDepictTest {

std::string CheckDepiction(const std::uint8_t* data, std::size_t size) {
  XqTest::XqQuietMessages quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  XqChem::XqGraphMol mol(1);
  XqChem::XqReadSmilesInto(*mol, text);
  XqDepict::XqMakeStereoHydrogensExplicit(*mol);
  if (!XqDepict::XqLayout2D(*mol)) return "layout answered false";
  if (mol->CountAtoms() != 0 && mol->GetDimension() != 2) return "dimension not 2";
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(*mol)) {
    float c[3];
    mol->GetCoords(&atom, c);
    if (!std::isfinite(c[0]) || !std::isfinite(c[1])) return "coordinate not finite";
    if (c[2] != 0.0f) return "z not 0";
  }
  return "";
}

}  // namespace XqDepictTest
