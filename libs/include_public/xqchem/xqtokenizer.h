// Record tokenizers: cut the bytes of one molecule record out of an input
// stream without parsing them, so that one thread can read a file while
// others parse its records.
#ifndef XQCHEM_XQTOKENIZER_H
#define XQCHEM_XQTOKENIZER_H

#include <cstddef>
#include <string>
#include <vector>

#include "xqplatform/xqmemstream.h"
#include "xqplatform/xqstream.h"

namespace XqChem {

class XqTokenizerBase {
 public:
  virtual ~XqTokenizerBase() = default;
  // The next record (owned by the caller), or null when none could be taken.
  virtual std::string* NextRecord(XqPlatform::xqistream& is) = 0;

 protected:
  explicit XqTokenizerBase(std::size_t margin) : m_buffer(65536), m_margin(margin) {}
  // Reads one line into the free part of the buffer (at most limit - 1
  // characters, the free space when limit is 0), ended by a line feed;
  // false at the end of input.
  bool TakeLine(XqPlatform::xqistream& is, std::size_t limit = 0);
  // The first `count` bytes as a new string; null when empty.
  std::string* Record() const;

  std::vector<char> m_buffer;
  std::size_t m_count = 0;      // bytes of the record collected
  std::size_t m_lineStart = 0;  // where the last line taken begins
  std::size_t m_margin;
};

// Formats 1, 7 and 10: one line.
class XqSMILESTokenizer : public XqTokenizerBase {
 public:
  XqSMILESTokenizer() : XqTokenizerBase(80) {}
  std::string* NextRecord(XqPlatform::xqistream& is) override;
};

// Formats 2, 9 and 18: one molfile with its SD data.
class XqSDFTokenizer : public XqTokenizerBase {
 public:
  XqSDFTokenizer() : XqTokenizerBase(4096) {}
  std::string* NextRecord(XqPlatform::xqistream& is) override;
};

// Format 3: lines up to an end line chosen by the stop flags of
// XqPDBReadFlag ("TER", any "END...", "ENDM...").
class XqPDBTokenizer : public XqTokenizerBase {
 public:
  explicit XqPDBTokenizer(int flags) : XqTokenizerBase(80), m_flags(flags) {}
  std::string* NextRecord(XqPlatform::xqistream& is) override;

 private:
  int m_flags;
};

// Formats 4 and 8: one "@<TRIPOS>MOLECULE" section and what follows it.
class XqMOL2Tokenizer : public XqTokenizerBase {
 public:
  XqMOL2Tokenizer() : XqTokenizerBase(80) {}
  std::string* NextRecord(XqPlatform::xqistream& is) override;
};

// Format 12: count line, title line and the atom lines.
class XqXYZTokenizer : public XqTokenizerBase {
 public:
  XqXYZTokenizer() : XqTokenizerBase(80) {}
  std::string* NextRecord(XqPlatform::xqistream& is) override;
};

// Format 15: one binary-format record (tag, data length and payload),
// re-encoded. The payload is read as it comes, so a length field larger than
// the input never makes the buffer grow beyond the bytes present.
class XqXqBTokenizer : public XqTokenizerBase {
 public:
  XqXqBTokenizer() : XqTokenizerBase(0) {}
  std::string* NextRecord(XqPlatform::xqistream& is) override;

 private:
  XqPlatform::xqosstream m_out;
};

// Format 16: header line and its atom lines.
class XqMMODTokenizer : public XqTokenizerBase {
 public:
  XqMMODTokenizer() : XqTokenizerBase(132) {}
  std::string* NextRecord(XqPlatform::xqistream& is) override;
};

bool XqHasTokenizer(unsigned format);
// A new tokenizer for the format (owned by the caller); null, with a
// warning, for a format without one.
XqTokenizerBase* XqCreateTokenizer(unsigned format, int pdbFlags);

}  // namespace XqChem

#endif  // XQCHEM_XQTOKENIZER_H
