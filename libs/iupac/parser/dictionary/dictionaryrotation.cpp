// The rotation signs are generated from dictionary_rotation.tsv at build
// time; a row is found by binary search over its keys.
#include "dictionary/dictionaryrotation.h"

#include <cstddef>

#include "xqsystem/xqascii.h"

namespace XqIUPAC {

namespace {

struct RotationRow {
  const char* key;
  char sign;
};

#include "dictionaryrotation_generated.inc"

// Compares the length characters at name, upper-cased, with key as strcmp
// does.
int CompareKey(const char* name, std::size_t length, const char* key) {
  for (std::size_t i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(XqSystem::XqToUpperAscii(name[i]));
    const auto k = static_cast<unsigned char>(key[i]);
    if (c != k) return c < k ? -1 : 1;
  }
  return key[length] == '\0' ? 0 : -1;
}

}  // namespace

char DictionaryRowRotation(const char* name, std::size_t length) {
  std::size_t lo = 0;
  std::size_t hi = kRotationRowCount;
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    const int c = CompareKey(name, length, kRotationRows[mid].key);
    if (c == 0) return kRotationRows[mid].sign;
    if (c < 0) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return 0;
}

}  // namespace XqIUPAC
