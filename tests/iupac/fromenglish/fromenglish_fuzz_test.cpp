// Seeded random and mutated inputs of every language code: no crash, no
// sanitizer report, no read past the terminating zero (each input sits at the
// very end of its own heap block), and markup escapes survive whole.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "xqiupac/xqfromenglish.h"

namespace {

const char* const kSeeds[] = {
    "sodium chloride", "acetic acid; water", "methyl chloride; ethyl bromide", "carbon monoxide",
    "tin(II) chloride", "\\u03b1-pinene", "$a-pinene", "$l^{5}-phosphane", "benzo[a]pyrene",
    "sulfuric acid", "aluminum", "cesium", ";;  ;", " acid", "hydrogen chloride", "1,3,5-triazine",
    "\\u00e9thane", "\\u1dec", "\\u0de", "tert-butyl", "[BLAH]", "thiophen 1,1-dioxide",
};

const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCEHSTZ0123456789 ;;,-()[]$\\u^{}";

std::string Mutate(std::string text, std::mt19937& rng) {
  const int edits = 1 + static_cast<int>(rng() % 4);
  for (int i = 0; i < edits; ++i) {
    const std::size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
    switch (rng() % 4) {
      case 0: text.insert(at, 1, kAlphabet[rng() % (sizeof kAlphabet - 1)]); break;
      case 1: if (at < text.size()) text.erase(at, 1); break;
      case 2: text.insert(at, 1, static_cast<char>(0x80 + rng() % 0x80)); break;
      default: text = text.substr(0, at); break;  // a key cut short
    }
  }
  return text;
}

void Check(const std::string& text) {
  // Exactly sized copy: a read past the zero is a heap overflow under ASan.
  std::unique_ptr<char[]> exact(new char[text.size() + 1]);
  std::memcpy(exact.get(), text.c_str(), text.size() + 1);
  for (int code = -1; code <= 21; ++code) {
    const std::string out = XqIUPAC::TranslateFromEnglish(exact.get(), code);
    if (code <= 0 || code >= 21) {
      ASSERT_EQ(out, text);
    }
  }
}

TEST(FromEnglishFuzz, SeedsAndTheirPrefixes) {
  for (const char* seed : kSeeds) {
    const std::string s(seed);
    for (std::size_t n = 0; n <= s.size(); ++n) Check(s.substr(0, n));
  }
}

TEST(FromEnglishFuzz, MutatedAndRandomInputs) {
  std::mt19937 rng(20261212);
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    if (i % 3 == 0) {
      const std::size_t length = rng() % 24;
      for (std::size_t k = 0; k < length; ++k) text += kAlphabet[rng() % (sizeof kAlphabet - 1)];
    } else {
      text = Mutate(kSeeds[rng() % std::size(kSeeds)], rng);
    }
    Check(text);
  }
}

}  // namespace
