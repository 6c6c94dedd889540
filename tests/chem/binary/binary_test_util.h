// What the tests of the binary records share (the fuzz checks, which the
// libFuzzer targets build too, among them): the registrations they read and
// write with, records and floats as bytes, short records, conformers and
// coordinates of a molecule, the range of statuses a reader may give, and the
// creating-reader check. It needs the toolkit only.
#ifndef NOMCRAFT_TESTS_CHEM_BINARY_BINARY_TEST_UTIL_H
#define NOMCRAFT_TESTS_CHEM_BINARY_BINARY_TEST_UTIL_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "xqchem/xqbhandler.h"
#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqbframing.h"
#include "xqplatform/xqmemstream.h"

namespace XqTest {

// The standard registration of the binary format's functions, plain or with
// compressed writing; made once per program.
inline XqSystem::XqBinaryIOHandler& StandardXqBHandler(bool compressed = false) {
  if (compressed) {
    static XqSystem::XqBinaryIOHandler packed;
    static const bool loaded = XqChem::XqRegisterXqBFunctions(packed, true);
    (void)loaded;
    return packed;
  }
  static XqSystem::XqBinaryIOHandler plain;
  static const bool loaded = XqChem::XqRegisterXqBFunctions(plain, false);
  (void)loaded;
  return plain;
}

// The selective registration whose torsion reader keeps the data.
inline XqSystem::XqBinaryIOHandler& TorsionKeepingXqBHandler() {
  static XqSystem::XqBinaryIOHandler h;
  static const bool loaded = XqChem::XqRegisterXqBFunctions(
      h, XqChem::XqGetXqBTorsionSelection(), XqChem::XqGetXqBTorsionSelection());
  (void)loaded;
  return h;
}

// The bytes as a string: Bytes({0x01, 0x81, 'x'}).
inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// A short record: the tag code, the one-byte length and the payload (under
// 128 bytes).
inline std::string ShortRecord(int code, const std::string& payload) {
  return std::string(1, char(code)) + char(0x80 | payload.size()) + payload;
}

// The floats as the format stores them (this machine's order, four bytes).
inline std::string FloatBytes(const std::vector<float>& values) {
  return std::string(reinterpret_cast<const char*>(values.data()), 4 * values.size());
}

// The conformers of a multi-conformer molecule, in order.
inline std::vector<XqChem::XqConfBase*> ConfsOf(const XqChem::XqMCMolBase& mol) {
  std::vector<XqChem::XqConfBase*> out;
  for (XqChem::XqConfBase& c : XqChem::XqConfsOf(mol)) out.push_back(&c);
  return out;
}

// The coordinates of a molecule or conformer, three by atom index.
inline std::vector<float> CoordsOf(const XqChem::XqMolBase& mol) {
  std::vector<float> xyz(3 * mol.GetAtomIndexLimit());
  mol.GetCoords(xyz.data());
  return xyz;
}

// The statuses a reader may give: success and the format's failure codes.
inline bool XqBStatusInRange(int status) { return status >= 0 && status <= 11; }

// Reads the first record's payload of the bytes with a creating reader (one
// that makes the object it reads), then frees what it made; false when the
// reader gave a status out of range.
template <class CreateFxn>
bool CreatingReadInRange(const std::uint8_t* data, std::size_t size, CreateFxn create,
                         XqSystem::XqBinaryIOHandler& h) {
  XqPlatform::xqisstream is(reinterpret_cast<const char*>(data), size, false);
  char name[XqSystem::XqBTagBufferSize];
  if (!XqSystem::XqBReadTag(is, name)) return true;
  const unsigned long long length = XqSystem::XqBReadDataLength(is);
  XqSystem::XqBase* made = nullptr;
  const int status = create.Read(is, made, length, h);
  delete made;
  return XqBStatusInRange(status);
}

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_CHEM_BINARY_BINARY_TEST_UTIL_H
