/*
 * Turns one block of bytes into one reading check and returns how many molecules or records came
 * out. The first byte modulo 5 picks the check and the remaining bytes are the file. Checks 0 to 3
 * open a molecule stream and pass each molecule read to three writers, which stay open for the
 * whole input and collect their output in memory. Check 4 only cuts the bytes into records.
 */
#include "binfuzz_checks.h"

#include <memory>
#include <string>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqtokenizer.h"
#include "xqplatform/xqmemstream.h"

namespace XqTest {

namespace {

// What was read goes through the writers that look at every atom and bond.
struct Writers {
  Writers() {
    for (unsigned i = 0; i < 3; ++i) {
      out[i].SetFormat(kFormats[i]);
      out[i].openstring(false);
    }
  }
  void Write(XqChem::XqMolBase& mol) {
    for (XqChem::xqmolostream& os : out) XqChem::XqWriteMolToStream(os, mol);
  }
  static constexpr unsigned kFormats[3] = {XqChem::XqFormat::IsomericSMILES,
                                           XqChem::XqFormat::SDF, XqChem::XqFormat::CDX};
  XqChem::xqmolostream out[3];
};

}  // namespace

unsigned CheckBinaryFormatRead(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is no check to choose.
  if (size == 0) return 0;
  const unsigned check = data[0] % 5;
  ++data;
  --size;
  unsigned count = 0;
  // Has to come before the format table, whose four entries cover checks 0 to 3.
  if (check == 4) {
    XqChem::XqXqBTokenizer tok;
    XqPlatform::xqisstream in(reinterpret_cast<const char*>(data), size, false);
    for (int i = 0; i < 256; ++i) {
      std::unique_ptr<std::string> record(tok.NextRecord(in));
      if (!record) break;
      ++count;
    }
    return count;
  }
  // Checks 2 and 3 share a format and differ in the molecule type they read into below.
  static const unsigned kFormats[4] = {XqChem::XqFormat::CDX, XqChem::XqFormat::ISISSketch,
                                       XqChem::XqFormat::BinaryV1, XqChem::XqFormat::BinaryV1};
  XqChem::xqmolistream is;
  is.SetFormat(kFormats[check]);
  if (!is.openstring(data, size)) return 0;
  Writers writers;
  // Bounded: a reader that does not advance must not hang the check.
  if (check == 3) {
    XqChem::XqMol mol;
    for (int i = 0; i < 64 && XqChem::XqReadMCMolFromStream(is, mol); ++i) {
      ++count;
      writers.Write(*mol);
    }
  } else {
    XqChem::XqGraphMolImpl mol;
    for (int i = 0; i < 64 && XqChem::XqReadMolFromStream(is, mol); ++i) {
      ++count;
      writers.Write(mol);
    }
  }
  return count;
}

}  // namespace XqTest
