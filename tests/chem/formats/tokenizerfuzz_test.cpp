// The record tokenizers on seeded random and mutated inputs: no crash, no
// sanitizer report, no record beyond what the input holds.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tokenizerfuzz_checks.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"
#include "xqtestsupport.h"

namespace {

// Three molecules written in the format, as seed.
std::string Seed(unsigned format) {
  XqChem::xqmolostream os;
  os.SetFormat(format);
  os.openstring(false);
  // A two-part salt, an aromatic ring and a stereocentre. SeedsGiveTheirRecords expects exactly
  // three records, so a change to this list must change that count too.
  for (const char* smiles : {"CC(=O)[O-].[Na+]", "c1ccncc1", "N[C@@H](C)C(=O)O"}) {
    XqChem::XqGraphMol mol = XqTest::Read(smiles);
    mol->SetTitle(smiles);
    XqChem::XqWriteMolToStream(os, mol);
  }
  return os.GetString();
}

// Line ends and record markers such as "$$$$", which random bytes would seldom spell by chance, so
// that the inputs reach the places where a tokenizer cuts.
const char* const kPieces[] = {"\n", "\r\n", " ", "$$$$\n", "M  END\n", "> <x>\n", "TER\n",
                               "END\n", "ENDMDL\n", "@<TRIPOS>MOLECULE\n", "@<TRIPOS>ATOM\n",
                               "99999\n", "3\n", "#", "\xff", "\x80", "\x7f\x7f\x7f\x7f\x81"};

using TokenizerFuzz = XqTest::XqQuietTest;

unsigned Check(unsigned format, int flags, const std::string& text, bool* tooLong) {
  return XqTest::CheckTokenizer(format, flags,
                                reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                                tooLong);
}

}  // namespace

TEST_F(TokenizerFuzz, SeedsGiveTheirRecords) {
  bool tooLong = false;
  for (unsigned i = 0; i < XqTest::kTokenizerFormatCount; ++i) {
    const unsigned format = XqTest::kTokenizerFormats[i];
    if (format == XqChem::XqFormat::PDB) continue;  // one record per file, flags aside
    EXPECT_EQ(Check(format, 0, Seed(format), &tooLong), 3u) << format;
  }
  // CheckTokenizer sets the flag and does not clear it, so this one check covers every format
  // tried in the loop.
  EXPECT_FALSE(tooLong);
}

TEST_F(TokenizerFuzz, MutatedSeeds) {
  // std::mt19937 with a fixed seed gives the same sequence in each run, so a failing input comes
  // back when the same build is run again.
  std::mt19937 random(20261213);
  for (unsigned i = 0; i < XqTest::kTokenizerFormatCount; ++i) {
    const unsigned format = XqTest::kTokenizerFormats[i];
    const std::string seed = Seed(format);
    for (int n = 0; n < 300; ++n) {
      // Declared anew each round, so that an overlong record fails only its own mutation.
      bool tooLong = false;
      // The remainder by 8 gives flags 0 to 7, the same range as data[0] >> 5 in the fuzz target.
      Check(format, static_cast<int>(random() % 8),
            XqTest::MutateRecordText(seed, random, kPieces), &tooLong);
      EXPECT_FALSE(tooLong) << format;
    }
  }
}

TEST_F(TokenizerFuzz, RandomBytes) {
  std::mt19937 random(13);
  for (int n = 0; n < 1500; ++n) {
    std::string text;
    XqTest::AppendRandomPieces(text, random, random() % 400, 3, 256, kPieces);
    bool tooLong = false;
    Check(XqTest::kTokenizerFormats[random() % XqTest::kTokenizerFormatCount],
          static_cast<int>(random() % 8), text, &tooLong);
    EXPECT_FALSE(tooLong);
  }
}
