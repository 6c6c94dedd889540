// Framing of the tagged binary records ("XqBinary v2").
//
// A record is a tag (one code byte, or 0 followed by the spelled-out name), a
// variable-length data length and exactly that many payload bytes. Lengths
// are 7-bit groups, least significant first, with bit 0x80 on the last byte
// only. Numbers inside payloads are in the writer's byte order behind marker
// bytes; readers swap when a marker differs from their own.
#ifndef XQCHEM_XQBFRAMING_H
#define XQCHEM_XQBFRAMING_H

#include <cstdint>
#include <string>

#include "xqsystem/xqbase.h"

namespace XqPlatform {
class xqistream;
class xqostream;
}  // namespace XqPlatform

namespace XqSystem {

using XqPlatform::xqistream;
using XqPlatform::xqostream;

// Status of a record read or write; 0 is success.
enum XqBReturn : int {
  XqBSuccess = 0,
  XqBNoParentClass = 1,
  XqBCheckFailed = 2,
  XqBStreamFailed = 3,
  XqBIncorrectSize = 4,
  XqBContinue = 5,
  XqBReadTagFailed = 6,
  XqBCorruptHeader = 7,
  XqBEndOfStream = 8,
  XqBZeroSize = 9,
  XqBUnknownType = 10,
  XqBIncorrectHandlerType = 11,
};

const char* XqBGetReturnString(int status);

// A tag name buffer holds up to 1023 bytes and a terminating zero.
constexpr unsigned XqBTagBufferSize = 1024;

bool XqBReadTag(xqistream& is, char* name, unsigned char& code);
bool XqBReadTag(xqistream& is, char* name);
// Looks at the next code byte without consuming it; code 0 leaves name as is.
bool XqBPeekTag(xqistream& is, char* name);
bool XqBWriteTag(xqostream& os, const char* name);
bool XqBWriteTag(xqostream& os, const char* name, unsigned char code);
// The name of a predefined code, or 1024 zero bytes.
void XqBGetTagName(unsigned char code, char* name);
// The code of a predefined name, or 0.
unsigned char XqBGetTagCode(const char* name);

uint64_t XqBReadDataLength(xqistream& is);
int XqBReadDataLength(xqistream& is, unsigned long long& value);
bool XqBWriteDataLength(xqostream& os, unsigned value);
bool XqBWriteDataLength(xqostream& os, unsigned long long value);
int XqBDataLengthSize(unsigned value);
int XqBDataLengthSize(unsigned long long value);
// Appends the variable-length form to a byte buffer.
void XqBAppendDataLength(std::string& out, uint64_t value);

inline char XqBIntByteOrderMark() { return 1; }
inline char XqBFloatByteOrderMark() { return 0x3F; }
inline char XqBShortByteOrderMark() { return 1; }
inline bool XqBIntNeedsSwap(char c) { return c != XqBIntByteOrderMark(); }
inline bool XqBFloatNeedsSwap(char c) { return c != XqBFloatByteOrderMark(); }
inline bool XqBShortNeedsSwap(char c) { return c != XqBShortByteOrderMark(); }

XqBReturn XqBSkipRecord(xqistream& is);
XqBReturn XqBCountRecords(xqistream& is, int& count);

// Bytes the stream can still deliver, when it can tell; UINT64_MAX otherwise.
uint64_t XqBBytesLeft(xqistream& is);
// True when the stream has no byte left. A stream learns of its end only when
// asked for a byte; a byte taken to ask is put back.
bool XqBAtEnd(xqistream& is);
// Reads exactly size payload bytes into out without ever reserving more than
// the stream still holds; false when fewer arrive.
bool XqBReadPayload(xqistream& is, uint64_t size, std::string& out);
// Writes a whole record: tag, length, payload. False when the stream did not
// take every byte.
bool XqBWriteRecord(xqostream& os, const char* tag, const std::string& payload);
bool XqBWriteRecord(xqostream& os, const char* tag, const void* payload, uint64_t size);

// A record that no reader took, kept to be written back unchanged.
class XqUnknownXqBData {
 public:
  XqUnknownXqBData() = default;
  XqUnknownXqBData(xqistream& is, int typeId, unsigned long long size, const char* tag,
                   unsigned char code);
  bool IsComplete() const { return m_complete; }
  int GetTypeId() const { return m_typeId; }
  uint64_t GetSize() const { return m_size; }
  const std::string& GetTagName() const { return m_tag; }
  unsigned char GetCode() const { return m_code; }
  const std::string& GetPayload() const { return m_payload; }
  // Writes tag (name and code as read), length and payload.
  bool Write(xqostream& os) const;
  bool operator==(const XqUnknownXqBData& o) const {
    return m_typeId == o.m_typeId && m_tag == o.m_tag && m_code == o.m_code &&
           m_payload == o.m_payload;
  }

 private:
  int m_typeId = 0;
  uint64_t m_size = 0;
  std::string m_tag;
  unsigned char m_code = 0;
  std::string m_payload;
  bool m_complete = false;
};

bool XqAttachUnknownXqBData(const XqUnknownXqBData& data, XqBase& object);

// ---- swap-aware reads ----------------------------------------------------------
bool XqBReadSwapped8(xqistream& is, void* dst, bool swap);
bool XqBReadSwapped4(xqistream& is, void* dst, bool swap);
bool XqBReadSwappedArray8(xqistream& is, void* dst, unsigned byteCount, bool swap);
bool XqBReadSwappedArray4(xqistream& is, void* dst, unsigned byteCount, bool swap);
bool XqBReadSwappedArray2(xqistream& is, void* dst, unsigned byteCount, bool swap);

// ---- compression ("gz" is the only method) -----------------------------------
bool XqCompress(std::string& out, const void* data, int length, const char* method);
bool XqCompress(std::string& out, const std::string& data, const char* method);
// False also when the gzip data is corrupt or cut off.
bool XqDecompress(std::string& out, const char* data, int length, const char* method);
bool XqDecompress(std::string& out, const std::string& data, const char* method);

}  // namespace XqSystem

#endif  // XQCHEM_XQBFRAMING_H
