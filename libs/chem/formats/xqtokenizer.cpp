// Record tokenizers of the text formats: each knows only what ends a record
// in its format. Lines are read straight into one growing buffer that every
// call reuses; a record costs one allocation, its result string.
#include "xqchem/xqtokenizer.h"

#include <cstdio>
#include <cstring>

#include "xqchem/xqformat.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqpdb.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

bool StartsWith(const char* line, const char* prefix) {
  return std::strncmp(line, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

// Appends one line to the record in m_buffer and leaves m_lineStart at its first character. A
// limit of 0 lets the line use the free space; otherwise limit is the size given to getline. At
// the end of input m_count stays as it was. The buffer may be resized, so a pointer into it has to
// be fetched again after a call.
bool XqTokenizerBase::TakeLine(XqPlatform::xqistream& is, std::size_t limit) {
  while (m_buffer.size() - m_count < m_margin || m_buffer.size() - m_count < limit + 1)
    m_buffer.resize(m_buffer.size() * 2);
  const std::size_t room = limit ? limit : m_buffer.size() - m_count;
  char* line = m_buffer.data() + m_count;
  if (!is.getline(line, room)) return false;
  const std::size_t len = std::strlen(line);
  // The line end takes the place of the terminating zero, so callers can test for '\n' to see
  // where a line stops. For "TER", len is 3 and m_count grows by 4.
  line[len] = '\n';
  m_lineStart = m_count;
  m_count += len + 1;
  return true;
}

// The caller owns the string; nullptr means that no line was collected.
std::string* XqTokenizerBase::Record() const {
  return m_count ? new std::string(m_buffer.data(), m_count) : nullptr;
}

std::string* XqSMILESTokenizer::NextRecord(XqPlatform::xqistream& is) {
  for (;;) {
    m_count = 0;
    if (!TakeLine(is)) return nullptr;
    const char first = m_buffer[0];
    if (first == '\n' || first == '#' || first == ' ' || first == '\t') continue;
    return new std::string(m_buffer.data(), m_count - 1);
  }
}

std::string* XqSDFTokenizer::NextRecord(XqPlatform::xqistream& is) {
  m_count = 0;
  while (TakeLine(is)) {
    const char* line = m_buffer.data() + m_lineStart;
    if (StartsWith(line, "$$$$")) break;
    if (!StartsWith(line, "M  END")) continue;
    const int next = is.peek();
    // With '>' next, data fields follow and the record goes on to its separator. With '$' next,
    // the separator is skipped in the stream and stays out of the record. Otherwise the record
    // ends with this line.
    if (next == '>') continue;
    if (next == '$') XqSkipToMDLRecordSeparator(is);
    break;
  }
  return Record();
}

std::string* XqPDBTokenizer::NextRecord(XqPlatform::xqistream& is) {
  m_count = 0;
  while (TakeLine(is)) {
    const char* line = m_buffer.data() + m_lineStart;
    // StopAtEnd takes END and ENDMDL alike, since both begin with END; StopAtEndmdl needs the M in
    // fourth place. The line that ends the record is kept in it.
    if (StartsWith(line, "END") && ((m_flags & XqPDBReadFlag::StopAtEnd) ||
                                    ((m_flags & XqPDBReadFlag::StopAtEndmdl) && line[3] == 'M')))
      break;
    if ((m_flags & XqPDBReadFlag::StopAtTer) && StartsWith(line, "TER") &&
        (line[3] == ' ' || line[3] == '\n'))
      break;
  }
  return Record();
}

std::string* XqMOL2Tokenizer::NextRecord(XqPlatform::xqistream& is) {
  static const char* const kHeader = "@<TRIPOS>MOLECULE";
  m_count = 0;
  bool seen = false;
  while (TakeLine(is)) {
    if (!StartsWith(m_buffer.data() + m_lineStart, kHeader)) continue;
    // The first header belongs to this record, along with whatever text came before it; the second
    // one ends it.
    if (!seen) {
      seen = true;
      continue;
    }
    // The next record starts with this header: give it back to the stream.
    m_count = m_lineStart;
    is.setpendingline(kHeader);
    break;
  }
  return Record();
}

std::string* XqXYZTokenizer::NextRecord(XqPlatform::xqistream& is) {
  m_count = 0;
  if (!TakeLine(is, 80)) return nullptr;
  unsigned count = 0;
  if (std::sscanf(m_buffer.data(), "%u", &count) != 1) return nullptr;
  // Reads count + 1 more lines, the comment line and one for each atom, so a count of 3 makes a
  // record of 5 lines. Input that ends early gives a shorter record.
  for (unsigned long i = 0; i <= count; ++i)
    if (!TakeLine(is, 80)) break;
  return Record();
}

std::string* XqMMODTokenizer::NextRecord(XqPlatform::xqistream& is) {
  m_count = 0;
  if (!TakeLine(is, 132)) return nullptr;
  unsigned count = 0;
  // The number is looked for from the second character on. If none is found, count stays 0 and the
  // record runs to the first line of fewer than 4 characters or to the end of input.
  if (m_count > 1) std::sscanf(m_buffer.data() + 1, "%u", &count);
  for (unsigned long i = 0; count == 0 || i < count; ++i) {
    if (!TakeLine(is, 132)) {
      if (count > 0) return nullptr;
      break;
    }
    const std::size_t len = m_count - m_lineStart - 1;
    if (len < 4) {
      if (count > 0) return nullptr;
      m_count -= 1;  // the short line's characters, without its line end
      break;
    }
  }
  return Record();
}

// This list is separate from the switch in XqCreateTokenizer, so a format added there needs its
// number here too.
bool XqHasTokenizer(unsigned format) {
  switch (format) {
    case 1: case 2: case 3: case 4: case 7: case 8: case 9: case 10:
    case 12: case 15: case 16: case 18:
      return true;
    default:
      return false;
  }
}

// The caller owns the tokenizer. pdbFlags matter to the PDB format alone.
XqTokenizerBase* XqCreateTokenizer(unsigned format, int pdbFlags) {
  switch (format) {
    case XqFormat::SMILES:
    case XqFormat::IsomericSMILES:
    case XqFormat::CanonicalSMILES:
      return new XqSMILESTokenizer;
    case XqFormat::MDL:
    case XqFormat::SDF:
    case XqFormat::RDF:
      return new XqSDFTokenizer;
    case XqFormat::PDB: return new XqPDBTokenizer(pdbFlags);
    case XqFormat::MOL2:
    case XqFormat::MOL2H:
      return new XqMOL2Tokenizer;
    case XqFormat::XYZ: return new XqXYZTokenizer;
    case XqFormat::MacroModel: return new XqMMODTokenizer;
    case XqFormat::BinaryV2: return new XqXqBTokenizer;
    default:
      XqSystem::XqGlobalErrorHandler.Warning("Format (%d) does not have a valid tokenizer",
                                             static_cast<int>(format));
      return nullptr;
  }
}

}  // namespace XqChem
