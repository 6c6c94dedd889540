// File parameters: named files read whole into memory streams.
#include <cstdint>
#include <limits>
#include <vector>

#include "xqplatform/xqfstream.h"
#include "xqsystem/xqbinaryio.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqparameter.h"

namespace XqSystem {

using XqPlatform::xqifstream;
using XqPlatform::xqisstream;

// The texts held by the base class and the streams read from them are cleared together; otherwise
// streams of files no longer named would remain.
bool XqFileParameter::ClearValues() {
  m_valueStreams.clear();
  return XqTypedParameterImpl<xqisstream>::ClearValues();
}

bool XqFileParameter::ClearDefaults() {
  m_defaultStreams.clear();
  return XqTypedParameterImpl<xqisstream>::ClearDefaults();
}

// An empty name is passed over (also among the defaults, so that later
// defaults are still read). A short read keeps only the bytes that arrived.
bool XqFileParameter::LoadFiles(const std::vector<std::string>& names, std::deque<Stream>& streams,
                                const char* shortReadMessage) {
  // A new load replaces the earlier streams. If a file cannot be opened, the streams read before
  // it stay in place and the result is false.
  streams.clear();
  for (const std::string& name : names) {
    // Because such names yield no stream, stream i need not belong to name i: the names "", "a"
    // put the stream of a at index 0.
    if (name.empty()) continue;
    xqifstream file(name);
    if (file.fd() < 0) {
      XqGlobalErrorHandler.Error("Unable to open file %s specified by parameter %s", name.c_str(),
                                 m_name.c_str());
      return false;
    }
    // Added before the size is looked at, so an empty file still counts as a stream, just one with
    // nothing opened in it.
    streams.emplace_back();
    const std::uint64_t size = file.sizeknown() ? file.cachedsize() : file.size();
    if (size > 0) {
      std::vector<char> bytes(static_cast<std::size_t>(size));
      const std::size_t got = file.read(bytes.data(), bytes.size());
      // A short read is reported but does not end the load, and the result can still be true.
      if (got != bytes.size()) XqGlobalErrorHandler.Error("%s", shortReadMessage);
      if (got > 0) streams.back().open(bytes.data(), got, true);
    }
    file.close();
  }
  return true;
}

bool XqFileParameter::LoadValue() {
  return LoadFiles(m_values, m_valueStreams, "XqFileParameter::LoadValue, i != size");
}

bool XqFileParameter::LoadDefault() {
  return LoadFiles(m_defaults, m_defaultStreams, "XqFileParameter::LoadDefault, i != size");
}

// An illegal match decides first, even if a legal pattern would match as well. Without legal
// patterns, whatever is not illegal is accepted. The patterns are compared with the text passed
// in, not with what a file contains.
bool XqFileParameter::IsLegal(const std::string& text) const {
  for (const std::string& pattern : m_illegalValues)
    if (XqStringMatch(text, pattern)) return false;
  if (m_legalValues.empty()) return true;
  for (const std::string& pattern : m_legalValues)
    if (XqStringMatch(text, pattern)) return true;
  return false;
}

bool XqFileParameter::ContainsValue(const std::string& text) const {
  for (unsigned i = 0; i < m_valueStreams.size(); ++i)
    if (GetValue(i) == text) return true;
  // Defaults count only while there are no value streams. One value stream that does not match is
  // enough to give false, even if a default equals the text.
  if (!m_valueStreams.empty()) return false;
  for (unsigned i = 0; i < m_defaultStreams.size(); ++i)
    if (GetDefault(i) == text) return true;
  return false;
}

// Only the stream list grows; no name is added to m_values. LoadFiles starts by clearing the
// streams, so a later LoadValue drops a stream added this way.
bool XqFileParameter::AddTypedValue(const Stream& stream) {
  m_valueStreams.push_back(stream);
  return true;
}

bool XqFileParameter::AddTypedDefault(const Stream& stream) {
  m_defaultStreams.push_back(stream);
  return true;
}

bool XqFileParameter::SetTypedValue(const Stream& stream) {
  ClearValues();
  return AddTypedValue(stream);
}

bool XqFileParameter::SetTypedDefault(const Stream& stream) {
  ClearDefaults();
  return AddTypedDefault(stream);
}

bool XqFileParameter::GetTypedValue(Stream& out, unsigned i) const {
  if (i >= m_valueStreams.size()) return false;
  out = m_valueStreams[i];
  // The copy is rewound so that the caller reads from the beginning wherever the stored stream
  // stood. For an index out of range, out is left as it was.
  out.rewind();
  return true;
}

bool XqFileParameter::GetTypedDefault(Stream& out, unsigned i) const {
  if (i >= m_defaultStreams.size()) return false;
  out = m_defaultStreams[i];
  out.rewind();
  return true;
}

// ---- packed form: two big-endian text lists, the contents of the streams ----

namespace {

std::string Contents(const xqisstream& stream) {
  std::string text;
  stream.str(text);
  return text;
}

// Must agree with what PackTextList writes: 4 bytes for the count, then 4 bytes and the contents
// for each stream. Two streams of 3 and 0 bytes take 4 + 7 + 4 = 15.
unsigned TextListSize(const std::deque<xqisstream>& streams) {
  unsigned size = 4;
  for (const xqisstream& s : streams) size += 4 + static_cast<unsigned>(Contents(s).size());
  return size;
}

unsigned PackTextList(unsigned char* out, const std::deque<xqisstream>& streams) {
  const std::uint32_t count = static_cast<std::uint32_t>(streams.size());
  unsigned n = XqBinaryIOPack(out, &count, 4, 1);
  for (const xqisstream& s : streams) n += XqBinaryIOPackString(out + n, Contents(s));
  return n;
}

// Replaces the streams with those in the buffer and returns the number of bytes consumed, which is
// where the next list begins.
unsigned UnpackTextList(const unsigned char* in, std::deque<xqisstream>& streams) {
  streams.clear();
  std::uint32_t count = 0;
  unsigned n = XqBinaryIOUnpack(in, &count, 4, 1);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string text;
    n += XqBinaryIOUnpackString(in + n, std::numeric_limits<std::size_t>::max() / 2, text);
    streams.emplace_back();
    streams.back().open(text);
  }
  return n;
}

}  // namespace

// Values come first and defaults directly behind them, the order UnpackValues relies on. The
// buffer must have room for GetPackedSize bytes.
unsigned XqFileParameter::PackValues(void* buffer) const {
  unsigned char* out = static_cast<unsigned char*>(buffer);
  const unsigned n = PackTextList(out, m_valueStreams);
  return n + PackTextList(out + n, m_defaultStreams);
}

// Only stream contents travel in the packed form. The file names in m_values and m_defaults are
// not part of it and stay as they are here.
unsigned XqFileParameter::UnpackValues(const void* buffer) {
  const unsigned char* in = static_cast<const unsigned char*>(buffer);
  const unsigned n = UnpackTextList(in, m_valueStreams);
  return n + UnpackTextList(in + n, m_defaultStreams);
}

unsigned XqFileParameter::GetPackedSize() const {
  return TextListSize(m_valueStreams) + TextListSize(m_defaultStreams);
}

}  // namespace XqSystem
