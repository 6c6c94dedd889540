// Random and mutated names: the lexer never reads outside its text, always
// ends, and keeps its cursor inside the text. Run under the sanitizers; the
// number of names can be raised with NOMCRAFT_FUZZ_NAMES for longer runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {
namespace {

// Builds names by mutating the seeds below or drawing characters at random, and passes them to
// LexWholeName, which walks the lexer token by token and compares codes and cursor positions
// around its calls. One test draws from a generator with a fixed seed, the other enumerates one-
// and two-byte texts. An ASSERT that fails inside LexWholeName returns from that helper alone, so
// both tests look at HasFatalFailure after a name and stop at the first bad one.
const char* const kSeedNames[] = {
    "2-methylpropan-1-ol", "o-xylene", "s-triazine", "N-butyl chloride",
    "4-chloro-3-nitrobenzoic acid", "naphtho[2,3-b]furan", "(C60-IH)[5,6]fullerene",
    "[1,1'-biphenyl]-4-carboxylic acid", "&alpha;-tolyl chloride", "$A-terpinene",
    "\\U03B1-D-glucopyranose", "\xce\xb2-carboline", "2,2',2''-nitrilotriethanol",
    "1 AND 2", "sodium salt (9CI)", "#tert!-butyl methyl ether", "benzo-1,4-quinone",
    "tris(2-chloroethyl) phosphate", "ethylene oxide", "N-nonane; water",
    "trans-but-2-enedioic acid", "1H-pyrrolo[2,3-b]pyridine", "C60-fullerene",
    "dibenzo-p-dioxin", "2(1H)-pyridone", "cyclopenta[a]phenanthrene",
    "'ethanol'", "\x93" "acetone\x94", "4a,8a-dihydro-naphthalene-1,4-dione",
};

// Bytes that matter to the lexer, with the letters, digits and a few others.
const char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHILMNOPRSTY0123456789"
    "abcdefghijklmnopqrstuvwxyzos"
    " \t-,;:.()[]{}'\"$&#!\\*~+^_%?/<>=|@`";
// Kept apart from kAlphabet so that RandomName can set the share of bytes from 0x80 up by itself.
const unsigned char kHighBytes[] = {0xB1, 0xC2, 0xCE, 0xB2, 0xB3, 0xB4,
                                    0x91, 0x92, 0x93, 0x94, 0x80, 0xFF};

std::string RandomName(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(0, 48);
  // sizeof counts the closing NUL and the upper bound is inclusive, so minus 2 lands on the last
  // real character; minus 1 would let a NUL in and cut the name short at c_str(). kHighBytes has
  // no NUL, hence its minus 1.
  std::uniform_int_distribution<int> pick(0, sizeof(kAlphabet) - 2);
  std::uniform_int_distribution<int> high(0, sizeof(kHighBytes) - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::string name;
  const int n = length(rng);
  for (int i = 0; i < n; ++i) {
    // Values 0 to 4 out of 0 to 99 choose a high byte, about one character in twenty.
    name += percent(rng) < 5 ? static_cast<char>(kHighBytes[high(rng)])
                             : kAlphabet[pick(rng)];
  }
  return name;
}

std::string MutatedName(std::mt19937& rng) {
  std::uniform_int_distribution<int> seed(0, std::size(kSeedNames) - 1);
  std::uniform_int_distribution<int> edits(1, 4);
  std::uniform_int_distribution<int> kind(0, 3);
  // Starts at 1 because a NUL inside the name would hide the rest of it from the lexer.
  std::uniform_int_distribution<int> byte(1, 255);
  std::string name = kSeedNames[seed(rng)];
  for (int e = edits(rng); e > 0; --e) {
    // Rebuilt for each edit, since the edit before may have changed the length. The end position
    // is included so that an insertion can append; erasing and overwriting have nothing to act on
    // there and skip it.
    std::uniform_int_distribution<std::size_t> at(0, name.size());
    const std::size_t i = at(rng);
    switch (kind(rng)) {
      case 0: name.insert(i, 1, static_cast<char>(byte(rng))); break;
      case 1: if (i < name.size()) name.erase(i, 1); break;
      case 2: if (i < name.size()) name[i] = static_cast<char>(byte(rng)); break;
      // A cut at 0 empties the name, after which only an insertion can change it.
      default: name = name.substr(0, i); break;
    }
  }
  return name;
}

// Reads the whole name, checking that the cursor stays in the text and that
// every token but 0 and 7 moves it forward.
void LexWholeName(const std::string& name) {
  NameLexer lexer(name.c_str());
  const char* start = lexer.GetPosition();
  const char* end = start + std::strlen(start);
  // Normalising drops blanks and enclosing quotes, so the text may be shorter than the name but
  // must not be longer.
  ASSERT_LE(static_cast<std::size_t>(end - start), name.size());
  for (std::size_t steps = 0;; ++steps) {
    // Tokens other than the last take at least one character, so n characters give at most n + 1
    // rounds. The limit turns an endless loop into a failure.
    ASSERT_LE(steps, name.size() + 1) << name;
    const char* before = lexer.GetPosition();
    const TokenCode peeked = lexer.PeekToken();
    ASSERT_EQ(lexer.GetPosition(), before);
    // The result is ignored, as unreadable text may stop the scan before the end; what counts is
    // that the cursor comes back.
    lexer.ScanFor(7);
    ASSERT_EQ(lexer.GetPosition(), before);
    const TokenCode token = lexer.NextToken();
    ASSERT_EQ(token, peeked) << name;
    ASSERT_LE(token, 2633) << name;
    const char* after = lexer.GetPosition();
    ASSERT_GE(after, start);
    ASSERT_LE(after, end);
    if (token == 0 || token == 7) {
      // An end token may jump over a closing edition mark, so it is held to the final NUL; a 0
      // must not have moved at all.
      ASSERT_EQ(after, token == 7 ? end : before) << name;
      break;
    }
    ASSERT_GT(after, before) << name;
    // A match moves the cursor past the word, so the next round takes its position afresh.
    lexer.MatchKeyword("BENZENE");
  }
}

TEST(LexerFuzzTest, RandomAndMutatedNames) {
  long count = 1000000;
  if (const char* env = std::getenv("NOMCRAFT_FUZZ_NAMES")) count = std::atol(env);
  // The fixed seed repeats the same names with the same standard library, and a larger count
  // extends the sequence instead of replacing it.
  std::mt19937 rng(20261212);
  for (long i = 0; i < count; ++i) {
    const std::string name = (i % 2) ? RandomName(rng) : MutatedName(rng);
    LexWholeName(name);
    if (HasFatalFailure()) return;
  }
}

TEST(LexerFuzzTest, EveryBytePairAlone) {
  for (int a = 1; a < 256; ++a) {
    // With b at 0 the text is the single byte a, so this loop covers one-byte names too.
    for (int b = 0; b < 256; ++b) {
      const char text[] = {static_cast<char>(a), static_cast<char>(b), '\0'};
      LexWholeName(text);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace XqIUPAC
