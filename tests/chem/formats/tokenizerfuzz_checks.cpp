/*
 * Pulls records out of a byte buffer with the tokenizer of one format until it gives none,
 * counting them and comparing each record's size with the buffer's.
 */
#include "tokenizerfuzz_checks.h"

#include <memory>
#include <string>

#include "xqchem/xqformat.h"
#include "xqchem/xqtokenizer.h"
#include "xqplatform/xqmemstream.h"

namespace XqTest {

const unsigned kTokenizerFormats[] = {1, 2, 3, 4, 12, 15, 16};
const unsigned kTokenizerFormatCount = sizeof kTokenizerFormats / sizeof kTokenizerFormats[0];

unsigned CheckTokenizer(unsigned format, int pdbFlags, const std::uint8_t* data, std::size_t size,
                        bool* tooLong) {
  std::unique_ptr<XqChem::XqTokenizerBase> tok(XqChem::XqCreateTokenizer(format, pdbFlags));
  if (!tok) return 0;
  XqPlatform::xqisstream in(reinterpret_cast<const char*>(data), size, false);
  unsigned count = 0;
  // Bounded: a tokenizer that does not advance must not hang the check.
  for (int i = 0; i < 4096; ++i) {
    std::unique_ptr<std::string> record(tok->NextRecord(in));
    if (!record) break;
    ++count;
    // The flag is set here and not cleared, so one variable can gather many calls. For 10 input
    // bytes a record may hold up to 52.
    if (tooLong && record->size() > 2 * size + 32) *tooLong = true;
  }
  return count;
}

}  // namespace XqTest
