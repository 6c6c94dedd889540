/*
 * Reads molecules one after another from a byte buffer into a single reused object and writes each
 * to two in-memory streams, whose text is never looked at: the run itself is the check, and only
 * the count is returned.
 */
#include "xyzfuzz_checks.h"

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"

namespace XqTest {

unsigned CheckXYZRead(const std::uint8_t* data, std::size_t size) {
  XqChem::xqmolistream is;
  is.SetFormat(XqChem::XqFormat::XYZ);
  if (!is.openstring(data, size)) return 0;
  XqChem::xqmolostream xyz, mopac;
  xyz.SetFormat(XqChem::XqFormat::XYZ);
  xyz.openstring(false);
  mopac.SetFormat(XqChem::XqFormat::MOPAC);
  mopac.openstring(false);
  unsigned count = 0;
  XqChem::XqGraphMolImpl mol;
  // Bounded: a reader that does not advance must not hang the check.
  for (int i = 0; i < 64 && XqChem::XqReadMolFromStream(is, mol); ++i) {
    ++count;
    XqChem::XqWriteMolToStream(xyz, mol);
    XqChem::XqWriteMolToStream(mopac, mol);
  }
  return count;
}

}  // namespace XqTest
