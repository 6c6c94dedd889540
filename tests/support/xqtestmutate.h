// Random edits and random input for the seeded fuzz tests of the readers:
// deletions, copies of nearby text, format pieces, random bytes and swaps,
// so that mutated files stay close to real records.
#ifndef NOMCRAFT_TESTS_SUPPORT_XQTESTMUTATE_H
#define NOMCRAFT_TESTS_SUPPORT_XQTESTMUTATE_H

#include <cstddef>
#include <cstdio>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace XqTest {

// One to six edits of text; pieces are the format's own words and numbers.
inline std::string MutateRecordText(std::string text, std::mt19937& random,
                                    std::span<const char* const> pieces) {
  for (int edits = 1 + random() % 6; edits > 0 && !text.empty(); --edits) {
    std::uniform_int_distribution<std::size_t> where(0, text.size() - 1);
    const std::size_t i = where(random);
    switch (random() % 5) {
      case 0: text.erase(i, 1 + random() % 8); break;
      case 1: text.insert(i, text.substr(where(random), 1 + random() % 40)); break;
      case 2: text.replace(i, 1, pieces[random() % pieces.size()]); break;
      case 3: text[i] = static_cast<char>(random() % 256); break;
      default: std::swap(text[i], text[where(random)]); break;
    }
  }
  return text;
}

// The given number of edits of binary records: a random byte, a flipped bit,
// an inserted filler byte, (with copies) a copy of up to 24 nearby bytes, or
// one to three bytes deleted. Bytes deleted to nothing become "x".
inline std::string MutateRecordBytes(std::string bytes, std::mt19937& random, int edits,
                                     char filler, bool copies = false) {
  std::uniform_int_distribution<int> anyByte(0, 255);
  const unsigned kinds = copies ? 5 : 4;
  for (int e = 0; e < edits; ++e) {
    const std::size_t at = static_cast<std::size_t>(random() % bytes.size());
    unsigned kind = static_cast<unsigned>(random() % kinds);
    if (kind == 3 && !copies) kind = 4;
    switch (kind) {
      case 0: bytes[at] = static_cast<char>(anyByte(random)); break;
      case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8))); break;
      case 2: bytes.insert(at, 1, filler); break;
      case 3: bytes.insert(at, bytes.substr(random() % bytes.size(), 1 + random() % 24)); break;
      default: bytes.erase(at, 1 + random() % 3); break;
    }
    if (bytes.empty()) bytes = "x";
  }
  return bytes;
}

// One to 48 random bytes, a quarter of them line breaks and control bytes.
inline std::string RandomRecordBytes(std::mt19937& random) {
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::string bytes(1 + random() % 48, '\0');
  for (char& b : bytes) {
    const int r = anyByte(random);
    b = static_cast<char>(r < 64 ? 0x0A + r % 31 : r);
  }
  return bytes;
}

// Appends count random pieces to the text: one in oneIn the format's own
// words and numbers, the others single bytes below byteLimit.
inline void AppendRandomPieces(std::string& text, std::mt19937& random, unsigned count,
                               unsigned oneIn, unsigned byteLimit,
                               std::span<const char* const> pieces) {
  for (; count > 0; --count) {
    if (random() % oneIn == 0)
      text += pieces[random() % pieces.size()];
    else
      text += static_cast<char>(random() % byteLimit);
  }
}

// The bytes as hexadecimal digits, two a byte: a failing input in a message.
inline std::string HexBytes(const void* data, std::size_t size) {
  std::string out;
  char hex[4];
  for (std::size_t i = 0; i < size; ++i) {
    std::snprintf(hex, sizeof hex, "%02x", static_cast<const unsigned char*>(data)[i]);
    out += hex;
  }
  return out;
}
inline std::string HexBytes(std::string_view bytes) { return HexBytes(bytes.data(), bytes.size()); }

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_SUPPORT_XQTESTMUTATE_H
