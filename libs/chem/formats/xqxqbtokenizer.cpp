// The record tokenizer of the binary molecule format: one tagged record at a
// time, copied through without being decoded.
#include <algorithm>
#include <cstdint>

#include "xqchem/xqbframing.h"
#include "xqchem/xqtokenizer.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

// Payload bytes asked of the input at a time.
constexpr std::size_t kChunk = 65536;

std::string* Fail(XqPlatform::xqistream& is, const char* message) {
  if (is.good()) XqSystem::XqGlobalErrorHandler.Warning("%s", message);
  return nullptr;
}

}  // namespace

std::string* XqXqBTokenizer::NextRecord(XqPlatform::xqistream& is) {
  if (is.peek() < 0) return nullptr;
  char name[XqSystem::XqBTagBufferSize];
  name[0] = 0;
  unsigned char code = 0;
  if (!XqSystem::XqBReadTag(is, name, code)) {
    XqSystem::XqGlobalErrorHandler.Warning("XqBReadTag failed in XqXqBTokenizer");
    return nullptr;
  }
  m_out.reset();
  if (!XqSystem::XqBWriteTag(m_out, name, code))
    return Fail(is, "XqBWriteTag failed in XqXqBTokenizer");
  const uint64_t length = XqSystem::XqBReadDataLength(is);
  if (length == 0 || length > 0xFFFFFFFFull)
    return Fail(is, "XqBReadDataLength failed in XqXqBTokenizer");
  if (!XqSystem::XqBWriteDataLength(m_out, static_cast<unsigned long long>(length)))
    return Fail(is, "XqBWriteDataLength failed in XqXqBTokenizer");
  // The buffer doubles only as payload bytes actually arrive.
  std::size_t have = 0;
  while (have < length) {
    const std::size_t want = std::min<std::size_t>(static_cast<std::size_t>(length) - have, kChunk);
    while (m_buffer.size() < have + want) m_buffer.resize(m_buffer.size() * 2);
    const std::size_t got = is.read(m_buffer.data() + have, want);
    have += got;
    if (got < want) break;
  }
  if (have < length) return Fail(is, "Failed to read the required number of bytes");
  if (m_out.write(m_buffer.data(), have) != have)
    return Fail(is, "Failed to write the required number of bytes");
  return new std::string(m_out.str());
}

}  // namespace XqChem
