// Record tokenizer of the binary format: one tagged record (tag, data length
// and payload) read from the input and written again, unchanged in meaning,
// into a memory stream whose bytes are the record.
#include <cstdint>

#include "xqchem/xqbframing.h"
#include "xqchem/xqtokenizer.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

using XqSystem::XqGlobalErrorHandler;

// Failures are reported only while the input still holds data: at its end
// the reader thread simply stops.
std::string* Failed(XqPlatform::xqistream& is, const char* text) {
  if (is.good()) XqGlobalErrorHandler.Warning("%s", text);
  return nullptr;
}

}  // namespace

std::string* XqXqBTokenizer::NextRecord(XqPlatform::xqistream& is) {
  if (is.peek() < 0) return nullptr;
  char name[XqSystem::XqBTagBufferSize];
  unsigned char code = 0;
  if (!XqSystem::XqBReadTag(is, name, code)) return Failed(is, "XqBReadTag failed in XqXqBTokenizer");
  m_record.reset();
  if (!XqSystem::XqBWriteTag(m_record, name, code))
    return Failed(is, "XqBWriteTag failed in XqXqBTokenizer");
  unsigned long long size = 0;
  XqSystem::XqBReadDataLength(is, size);
  // A payload that does not fit 32 bits is no record.
  if (size == 0 || size > UINT32_MAX)
    return Failed(is, "XqBReadDataLength failed in XqXqBTokenizer");
  if (!XqSystem::XqBWriteDataLength(m_record, size))
    return Failed(is, "XqBWriteDataLength failed in XqXqBTokenizer");
  // The buffer doubles only when the bytes already read fill it, so a length
  // beyond the input never reserves more than twice what arrived.
  std::size_t got = 0;
  while (got < size) {
    if (got == m_buffer.size()) m_buffer.resize(2 * m_buffer.size());
    const std::size_t room = m_buffer.size() - got;
    const std::size_t want = size - got < room ? static_cast<std::size_t>(size - got) : room;
    const std::size_t n = is.read(m_buffer.data() + got, want);
    got += n;
    if (n < want) return Failed(is, "Failed to read the required number of bytes");
  }
  if (m_record.write(m_buffer.data(), got) != got)
    return Failed(is, "Failed to write the required number of bytes");
  return new std::string(m_record.str());
}

}  // namespace XqChem
