// Tags, lengths, status texts and unhandled records of the binary format.
#include "xqchem/xqbframing.h"

#include <cstring>

#include "xqplatform/xqstream.h"
#include "xqsystem/xqbasedata.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqtypeid.h"

namespace XqSystem {

namespace {

// Code byte -> predefined tag name (1 and 10 to 40).
const char* const kTagNames[41] = {
    nullptr,           "XqBasePOD",         nullptr,          nullptr,
    nullptr,           nullptr,             nullptr,          nullptr,
    nullptr,           nullptr,             "XqMolBase",      "XqMCMolBase",
    "XqAtomPOD",       "XqBondPOD",         "XqConfPOD",      "XqConfSDData",
    "XqMCMolCartConf", "XqMolAtomNames",    "XqMolAtomTypes", "XqMolCT",
    "XqMolFloatCoord", "XqMolPartialCharge", "XqMolRadii",    "XqMolResidue",
    "XqMolSDData",     "XqMolTitle",        "XqConfTitle",    "MDLParity",
    "XqBondStereo",    "XqMolComment",      "XqConfEnergy",   "XqBase",
    "XqMolDimension",  "XqConfDimension",   "zXqMCMolBase",   "XqMolAtomIntType",
    "XqMolBondIntType", "XqMolRotor",       "XqConfTorsion",  "XqMCMolRotorCart",
    "XqMolEnergy",
};

// Indexed by the status number itself, so the order of the texts must follow the status values. A
// new status needs its text at the matching place and a higher bound in XqBGetReturnString.
const char* const kReturnTexts[12] = {
    "Success",        "No Parent Class", "Check Failed",  "Stream Failed",
    "Incorrect Size", "Continue",        "Read Tag Failed", "Corrupt Header",
    "End of Stream",  "Zero Size",       "Unknown Type",  "Incorrect Handler Type",
};

// Chunk in which payloads are read, so that a length from the file never
// reserves more memory than the bytes that really arrive.
constexpr std::size_t kReadChunk = 1 << 16;

}  // namespace

const char* XqBGetReturnString(int status) {
  if (status < 0 || status > 11) return "Unknown XqBReturn Error";
  return kReturnTexts[status];
}

// An unassigned code is no error here: the name comes back empty, which callers test through
// name[0]. Code 10 gives "XqMolBase", code 5 gives "". The clearing fills XqBTagBufferSize bytes,
// so the buffer must be at least that large.
void XqBGetTagName(unsigned char code, char* name) {
  if (code < 41 && kTagNames[code]) {
    std::strcpy(name, kTagNames[code]);
    return;
  }
  std::memset(name, 0, XqBTagBufferSize);
}

// Zero means that the name has no predefined code. The same zero, written as a byte, announces a
// spelled-out name, so code 0 can never be assigned to a tag.
unsigned char XqBGetTagCode(const char* name) {
  for (unsigned c = 1; c < 41; ++c)
    if (kTagNames[c] && std::strcmp(kTagNames[c], name) == 0) return static_cast<unsigned char>(c);
  return 0;
}

// A nonzero first byte is a whole tag; a zero is followed by a length and the characters. An
// unassigned nonzero code still returns true, with an empty name and the code set, so the caller
// can skip or keep the record.
bool XqBReadTag(xqistream& is, char* name, unsigned char& code) {
  const int byte = is.get();
  code = byte < 0 ? 0xFF : static_cast<unsigned char>(byte);
  if (is.eof()) return false;
  if (code != 0) {
    XqBGetTagName(code, name);
    return true;
  }
  const uint64_t n = XqBReadDataLength(is);
  // Up to 1023 characters plus the terminating zero are stored, so the caller's buffer needs 1024
  // bytes.
  if (n == 0 || n > 1023) {
    XqGlobalErrorHandler.Warning("error occurred while reading tag in XqBinary file (len = %d)",
                                 static_cast<int>(n));
    return false;
  }
  const std::size_t got = is.read(name, static_cast<std::size_t>(n));
  name[got] = 0;
  // A name that ends the data is whole: only a short read fails.
  return got == n;
}

bool XqBReadTag(xqistream& is, char* name) {
  unsigned char code = 0;
  return XqBReadTag(is, name, code);
}

uint64_t XqBBytesLeft(xqistream& is) {
  // With a known size the answer is exact, and 0 once the position is past the end. Otherwise
  // UINT64_MAX stands for "no known limit" until the stream reports its end.
  if (is.sizeknown()) {
    const uint64_t at = is.tell();
    return is.cachedsize() > at ? is.cachedsize() - at : 0;
  }
  return is.eof() ? 0 : UINT64_MAX;
}

bool XqBAtEnd(xqistream& is) {
  const int byte = is.get();
  if (byte < 0) return true;
  is.seek(static_cast<int64_t>(is.tell()) - 1);
  return false;
}

// Only a one-byte tag is resolved. For a spelled-out tag, first byte 0, the result is true but the
// name is left as the caller had it.
bool XqBPeekTag(xqistream& is, char* name) {
  const int byte = is.get();
  if (byte < 0) return false;
  // Step back over the byte just taken: it is still in the window.
  is.seek(static_cast<int64_t>(is.tell()) - 1);
  if (byte != 0) XqBGetTagName(static_cast<unsigned char>(byte), name);
  return true;
}

// A predefined name takes one byte. "XqExprBase" has no code and takes twelve: 0, the length byte
// 0x8A, then its ten characters.
bool XqBWriteTag(xqostream& os, const char* name) {
  const std::size_t n = name ? std::strlen(name) : 0;
  if (n == 0 || n > 1023) return false;
  const unsigned char code = XqBGetTagCode(name);
  if (code) {
    os.put(code);
    return !os.error();
  }
  os.put(0);
  XqBWriteDataLength(os, static_cast<unsigned>(n));
  return os.write(name, n) == n && !os.error();
}

// Writes the given code unchanged instead of looking the name up, so a kept record gets back the
// form of tag it came with. The name follows only when the code is 0.
bool XqBWriteTag(xqostream& os, const char* name, unsigned char code) {
  const std::size_t n = name ? std::strlen(name) : 0;
  if (n > 1023) return false;
  if (os.write(&code, 1) != 1) return false;
  if (code != 0 || n == 0) return true;
  XqBWriteDataLength(os, static_cast<unsigned>(n));
  return os.write(name, n) == n;
}

// Seven bits per byte, lowest group first, with the high bit set on the last byte, not on the ones
// before it. 300 is stored as 0x2C 0x82 and read as 44 + (2 << 7). The result is the index of the
// last byte, here 1; a failure gives 0 and a value of 0, so it looks like a stored zero.
int XqBReadDataLength(xqistream& is, unsigned long long& value) {
  value = 0;
  for (int i = 0; i < 10; ++i) {
    const int byte = is.get();
    const unsigned b = byte < 0 ? 0xFF : static_cast<unsigned>(byte);
    if (byte < 0) {
      value = 0;
      return 0;
    }
    value |= static_cast<unsigned long long>(b & 0x7F) << (7 * i);
    if (b & 0x80) return i;
    if (is.eof()) {
      value = 0;
      return 0;
    }
  }
  XqGlobalErrorHandler.Warning("data size corrupt in XqBinary file");
  value = 0;
  return 0;
}

uint64_t XqBReadDataLength(xqistream& is) {
  unsigned long long value = 0;
  XqBReadDataLength(is, value);
  return value;
}

// Zero still takes one byte, 0x80, because the reader needs a byte with the high bit to stop.
void XqBAppendDataLength(std::string& out, uint64_t value) {
  while (value >= 128) {
    out.push_back(static_cast<char>(value & 0x7F));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value | 0x80));
}

bool XqBWriteDataLength(xqostream& os, unsigned long long value) {
  std::string bytes;
  XqBAppendDataLength(bytes, value);
  return os.write(bytes.data(), bytes.size()) == bytes.size();
}

bool XqBWriteDataLength(xqostream& os, unsigned value) {
  return XqBWriteDataLength(os, static_cast<unsigned long long>(value));
}

// Has to shift in step with XqBAppendDataLength: 127 takes one byte, 128 two, 16384 three.
int XqBDataLengthSize(unsigned long long value) {
  int n = 1;
  while (value >= 128) {
    value >>= 7;
    ++n;
  }
  return n;
}

int XqBDataLengthSize(unsigned value) {
  return XqBDataLengthSize(static_cast<unsigned long long>(value));
}

XqBReturn XqBSkipRecord(xqistream& is) {
  char name[XqBTagBufferSize];
  unsigned char code = 0;
  // A code without a predefined name passes, since its length follows all the same and the record
  // can be skipped.
  if (!XqBReadTag(is, name, code) || (code == 0 && name[0] == 0)) return XqBReadTagFailed;
  if (is.eof()) return XqBEndOfStream;
  uint64_t size = XqBReadDataLength(is);
  if (size == 0) return is.good() ? XqBZeroSize : XqBEndOfStream;
  // The whole length is skipped; a record cut off inside its payload is not
  // counted as read.
  char scratch[4096];
  while (size > 0) {
    const std::size_t want = size < sizeof scratch ? static_cast<std::size_t>(size) : sizeof scratch;
    const std::size_t got = is.read(scratch, want);
    size -= got;
    if (got < want) return XqBEndOfStream;
  }
  return XqBSuccess;
}

XqBReturn XqBCountRecords(xqistream& is, int& count) {
  count = 0;
  for (;;) {
    const XqBReturn r = XqBSkipRecord(is);
    if (r == XqBSuccess) {
      ++count;
      continue;
    }
    // No further tag at the end of the data is the normal way out. Any other status, a zero-size
    // record included, ends the count and is returned with the records counted so far.
    if (r == XqBReadTagFailed && is.eof()) return XqBSuccess;
    return r;
  }
}

// Grows the result by at most 64 KiB per read: 100000 bytes arrive as 65536 and 34464. A short
// read empties the result, so callers never see part of a payload; a size of 0 succeeds.
bool XqBReadPayload(xqistream& is, uint64_t size, std::string& out) {
  out.clear();
  while (out.size() < size) {
    const uint64_t left = size - out.size();
    const std::size_t want = left < kReadChunk ? static_cast<std::size_t>(left) : kReadChunk;
    const std::size_t at = out.size();
    out.resize(at + want);
    const std::size_t got = is.read(&out[at], want);
    if (got < want) {
      out.clear();
      out.shrink_to_fit();
      return false;
    }
  }
  return true;
}

bool XqBWriteRecord(xqostream& os, const char* tag, const void* payload, uint64_t size) {
  if (!XqBWriteTag(os, tag)) return false;
  if (!XqBWriteDataLength(os, static_cast<unsigned long long>(size))) return false;
  return os.write(payload, static_cast<std::size_t>(size)) == size && !os.error();
}

bool XqBWriteRecord(xqostream& os, const char* tag, const std::string& payload) {
  return XqBWriteRecord(os, tag, payload.data(), payload.size());
}

// Takes the bytes from the current position, so the caller decides whether the header is part of
// them. After a short read m_complete is false and the payload empty, while m_size keeps the
// announced size.
XqUnknownXqBData::XqUnknownXqBData(xqistream& is, int typeId, unsigned long long size,
                                   const char* tag, unsigned char code)
    : m_typeId(typeId), m_size(size), m_tag(tag ? tag : ""), m_code(code) {
  m_complete = XqBReadPayload(is, size, m_payload);
}

bool XqUnknownXqBData::Write(xqostream& os) const {
  if (!XqBWriteTag(os, m_tag.c_str(), m_code)) return false;
  // The length comes from the bytes held, not from m_size, so that header and payload agree.
  if (!XqBWriteDataLength(os, static_cast<unsigned long long>(m_payload.size()))) return false;
  return os.write(m_payload.data(), m_payload.size()) == m_payload.size() && !os.error();
}

bool XqAttachUnknownXqBData(const XqUnknownXqBData& data, XqBase& object) {
  // XqWriteUnknownRecords looks for this same tag name; the two must change together.
  static const unsigned tag = XqTagIdFor("XqUnknownXqBData");
  object.AddData(XqBaseDataT<XqUnknownXqBData>(tag, data));
  return true;
}

}  // namespace XqSystem
