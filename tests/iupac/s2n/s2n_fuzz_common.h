// What the structure-to-name fuzz checks and their seeded test runs share:
// the built-in styles every input is named under, the quiet SMILES read, the
// check of a molecule as read and again with bond orders taken from the input
// bytes, and the seeded edits that turn seeds into random inputs.
#ifndef TESTS_IUPAC_S2N_S2N_FUZZ_COMMON_H
#define TESTS_IUPAC_S2N_S2N_FUZZ_COMMON_H

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqsystem/xqerror.h"

namespace XqTest {

// The keywords of every built-in naming style.
inline constexpr const char* kFuzzStyles[] = {"corvane", "traditional", "systematic", "iupac", "cas",
                                              "casindex", "autonom", "iupac79", "iupac93", "acdname"};

// Reads the SMILES with the reader's complaints silenced (they are expected
// on random input); false when it does not read or is too large to name.
inline bool ReadFuzzSmiles(XqChem::XqMolBase& mol, const std::string& text) {
  const unsigned level = XqSystem::XqGlobalErrorHandler.GetLevel();
  XqSystem::XqGlobalErrorHandler.SetLevel(6);
  const bool read = XqChem::XqReadSmilesInto(mol, text);
  XqSystem::XqGlobalErrorHandler.SetLevel(level);
  return read && mol.CountAtoms() <= 64;
}

// Runs check(mol, what) on the molecule read from the bytes (a partial
// molecule is checked too), then on the same molecule with bond orders taken
// from the bytes, so that the valences no longer agree with the bonds. Empty
// when both pass, else the first failure. The caller captures the messages.
template <class Check>
std::string CheckAsReadAndWithAlteredOrders(const std::uint8_t* data, std::size_t size, Check check) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  XqChem::XqGraphMol mol;
  XqChem::XqReadSmilesInto(*mol, text);
  std::string failure = check(*mol, "as read");
  if (!failure.empty()) return failure;
  std::size_t next = 0;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*mol)) {
    if (size == 0) break;
    bond.SetOrder(1 + data[next++ % size] % 3);
  }
  return check(*mol, "with altered bond orders");
}

// Passes the text to a fuzz check taking bytes.
inline std::string CheckText(std::string (*check)(const std::uint8_t*, std::size_t), std::string_view text) {
  return check(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// One to four edits of the seed: a character erased (one time in three,
// where one is left) or one of the pieces inserted.
inline std::string InsertOrErasePieces(std::string text, std::mt19937& random,
                                       std::span<const std::string> pieces) {
  std::uniform_int_distribution<std::size_t> pieceOf(0, pieces.size() - 1);
  const int edits = 1 + random() % 4;
  for (int e = 0; e < edits; ++e) {
    const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
    if (random() % 3 == 0 && !text.empty() && at < text.size())
      text.erase(at, 1);
    else
      text.insert(at, pieces[pieceOf(random)]);
  }
  return text;
}

// Zero to 40 bytes, four in five of them SMILES characters, the rest any byte.
inline std::string RandomSmilesBytes(std::mt19937& random) {
  static const std::string kSpecial = "CNOSPFIBrcl[]()=#+-*:0123456789.H@/\\%";
  std::uniform_int_distribution<int> length(0, 40);
  std::string text(length(random), ' ');
  for (char& c : text)
    c = random() % 5 ? kSpecial[random() % kSpecial.size()] : static_cast<char>(random() % 256);
  return text;
}

// One to three edits of the text, chosen by the round: on even rounds a
// character replaced by one of bytes (or, at the end, one inserted), on odd
// rounds one of bytes inserted.
inline std::string ReplaceOrInsertBytes(std::string text, std::mt19937& random, int round,
                                        const std::string& bytes) {
  std::uniform_int_distribution<std::size_t> byte(0, bytes.size() - 1);
  std::uniform_int_distribution<std::size_t> at(0, text.size());
  for (int edits = 1 + round % 3; edits > 0; --edits) {
    const std::size_t i = at(random) % (text.size() + 1);
    if (round % 2 == 0 && i < text.size())
      text[i] = bytes[byte(random)];
    else
      text.insert(i, 1, bytes[byte(random)]);
  }
  return text;
}

// Appends the lines of a test data file that are neither empty nor comments;
// false when the file cannot be read.
inline bool AppendDataLines(const char* path, std::vector<std::string>& lines) {
  std::ifstream in(path);
  if (!in.good()) return false;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return true;
}

}  // namespace XqTest

#endif  // TESTS_IUPAC_S2N_S2N_FUZZ_COMMON_H
