/*
 * Reads one block of bytes as a biopolymer format, writes each molecule back in that format, then
 * cuts the same bytes into records if the format has a tokenizer. The first byte modulo 5 picks
 * the format, and the count returned is of molecules, not records.
 */
#include "biofuzz_checks.h"

#include <iterator>
#include <memory>
#include <string>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqtokenizer.h"
#include "xqsystem/xqerror.h"

namespace XqTest {

unsigned CheckBiopolymerRead(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const unsigned kFormats[] = {XqChem::XqFormat::PDB, XqChem::XqFormat::FASTA,
                                      XqChem::XqFormat::MacroModel, XqChem::XqFormat::MOL2,
                                      XqChem::XqFormat::MOL2H};
  const unsigned format = kFormats[data[0] % std::size(kFormats)];
  XqChem::xqmolistream is;
  is.SetFormat(format);
  if (!is.openstring(data + 1, size - 1)) return 0;
  XqChem::xqmolostream os;
  os.SetFormat(format);
  os.openstring(false);
  unsigned count = 0;
  XqChem::XqGraphMolImpl mol;
  // Bounded: a reader that does not advance must not hang the check.
  for (int i = 0; i < 64 && XqChem::XqReadMolFromStream(is, mol); ++i) {
    ++count;
    XqChem::XqWriteMolToStream(os, mol);
  }
  // The format's record tokenizer over the same bytes, when it has one.
  if (XqChem::XqHasTokenizer(format)) {
    // The first byte serves twice: 8 gives format 8 % 5 = 3, MOL2, and passes 8 & 7 = 0 to the
    // tokenizer.
    std::unique_ptr<XqChem::XqTokenizerBase> tok(XqChem::XqCreateTokenizer(format, data[0] & 0x7));
    // A second stream, because the read loop has already consumed the first.
    XqChem::xqmolistream again;
    again.SetFormat(format);
    if (tok && again.openstring(data + 1, size - 1))
      for (int i = 0; i < 256; ++i) {
        std::unique_ptr<std::string> record(tok->NextRecord(again.GetCurrent()));
        if (!record) break;
      }
  }
  return count;
}

}  // namespace XqTest
