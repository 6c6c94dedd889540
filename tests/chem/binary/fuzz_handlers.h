// What the checks of the binary-record fuzz tests share (the seeded tests
// and the libFuzzer targets alike): the registrations they read with, the
// range of statuses a reader may give, and the creating-reader check.
#ifndef NOMCRAFT_TESTS_CHEM_BINARY_FUZZ_HANDLERS_H
#define NOMCRAFT_TESTS_CHEM_BINARY_FUZZ_HANDLERS_H

#include <cstddef>
#include <cstdint>

#include "xqchem/xqbhandler.h"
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

#endif  // NOMCRAFT_TESTS_CHEM_BINARY_FUZZ_HANDLERS_H
