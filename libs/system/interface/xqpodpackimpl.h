// The packed form of the typed values and defaults of XqPODParameter<T>:
// per list a header byte (kind 1, bit 7 for a big-endian writer), a 4-byte
// count and the elements, all in the writer's byte order.
#ifndef XQSYSTEM_INTERFACE_PODPACK_IMPL_H
#define XQSYSTEM_INTERFACE_PODPACK_IMPL_H

#include <cstring>

#include "xqplatform/xqonce.h"
#include "xqsystem/xqparameter.h"

namespace XqSystem {

namespace {

// Turns the two typed lists of a parameter into one flat run of bytes and back. PackValues and
// UnpackValues handle the values first and the defaults second, through PackList and UnpackList,
// which leave each element to PackElement. A PackWriter or PackReader carries its position and
// status across both lists, so a status set in the first list turns the work on the second into a
// no-op. The buffer must hold at least GetPackedSize() bytes, because the steps take no length.
enum PackStatus : unsigned {
  PackOk = 0,
  PackWrongKind = 1,
  PackSizeMismatch = 2,
};

constexpr unsigned char PackListKind = 1;
constexpr unsigned char PackBigEndianBit = 0x80;

// Swaps from both ends towards the middle: 01 02 03 04 becomes 04 03 02 01. With n = 1 the loop
// does not run.
void SwapBytes(unsigned char* p, unsigned n) {
  for (unsigned i = 0; i < n / 2; ++i) {
    const unsigned char t = p[i];
    p[i] = p[n - 1 - i];
    p[n - 1 - i] = t;
  }
}

// Writes fields one after another; once the status is set nothing more.
struct PackWriter {
  unsigned char* out;
  unsigned written = 0;
  unsigned status = PackOk;

  void Bytes(const void* data, unsigned n) {
    if (status != PackOk) return;
    // memcpy wants valid pointers even for zero bytes, so an empty piece skips the call.
    if (n) std::memcpy(out + written, data, n);
    written += n;
  }
};

struct PackReader {
  const unsigned char* in;
  unsigned read = 0;
  unsigned status = PackOk;
  bool swap = false;

  void Bytes(void* data, unsigned n) {
    if (status != PackOk) return;
    if (n) std::memcpy(data, in + read, n);
    read += n;
  }
  // A number of n bytes, swapped when the writer's order differs.
  void Number(void* data, unsigned n) {
    if (status != PackOk) return;
    Bytes(data, n);
    if (swap) SwapBytes(static_cast<unsigned char*>(data), n);
  }
};

// Element codecs of each value type.
template <class T>
struct PackElement {
  // The general case copies the raw bytes of the object, so T must be trivially copyable and have
  // the same size for writer and reader. Read reverses all sizeof(T) bytes at once, which suits a
  // single number but not a struct of several fields.
  static unsigned Size(const T&) { return sizeof(T); }
  static void Write(PackWriter& w, const T& v) { w.Bytes(&v, sizeof(T)); }
  static void Read(PackReader& r, T& v) { r.Number(&v, sizeof(T)); }
};

template <>
struct PackElement<bool> {
  // A bool travels as one byte whatever sizeof(bool) is, and needs no swapping.
  static unsigned Size(const bool&) { return 1; }
  static void Write(PackWriter& w, const bool& v) {
    const unsigned char b = v ? 1 : 0;
    w.Bytes(&b, 1);
  }
  static void Read(PackReader& r, bool& v) {
    unsigned char b = 0;
    r.Bytes(&b, 1);
    v = b != 0;
  }
};

template <>
struct PackElement<std::string> {
  // A 4-byte length and then the characters, without a terminator: "abc" takes 7 bytes.
  static unsigned Size(const std::string& s) { return 4 + static_cast<unsigned>(s.size()); }
  static void Write(PackWriter& w, const std::string& s) {
    const std::uint32_t n = static_cast<std::uint32_t>(s.size());
    w.Bytes(&n, 4);
    w.Bytes(s.data(), n);
  }
  static void Read(PackReader& r, std::string& s) {
    std::uint32_t n = 0;
    r.Number(&n, 4);
    if (r.status != PackOk) return;
    s.assign(reinterpret_cast<const char*>(r.in + r.read), n);
    r.read += n;
  }
};

template <class T>
unsigned PackedListSize(const std::deque<T>& list) {
  // Header byte plus count, so an empty list still takes 5 bytes and two 4-byte numbers take 5 + 8
  // = 13.
  unsigned size = 1 + 4;
  for (const T& v : list) size += PackElement<T>::Size(v);
  return size;
}

template <class T>
void PackList(PackWriter& w, const std::deque<T>& list) {
  if (w.status != PackOk) return;
  const unsigned char header =
      PackListKind | (XqPlatform::XqHostIsBigEndian() ? PackBigEndianBit : 0);
  w.Bytes(&header, 1);
  const unsigned start = w.written;
  const std::uint32_t count = static_cast<std::uint32_t>(list.size());
  w.Bytes(&count, 4);
  // Starts at 4 for the count; the header is left out because start is taken after it.
  unsigned expected = 4;
  for (const T& v : list) {
    PackElement<T>::Write(w, v);
    expected += PackElement<T>::Size(v);
  }
  if (w.status == PackOk && w.written - start != expected) w.status = PackSizeMismatch;
}

template <class T>
void UnpackList(PackReader& r, std::deque<T>& list) {
  if (r.status != PackOk) return;
  unsigned char header = 0;
  r.Bytes(&header, 1);
  // The mask drops the byte-order bit, so 0x01 and 0x81 both pass as kind 1.
  if ((header & 0x1f) != PackListKind) {
    // Leaves before list.clear(), so the list keeps its old contents.
    r.status = PackWrongKind;
    return;
  }
  // Must be known before the count is read, since the count is in the writer's order too. A
  // little-endian host that meets header 0x81 gets true != false and swaps.
  r.swap = ((header & PackBigEndianBit) != 0) != XqPlatform::XqHostIsBigEndian();
  const unsigned start = r.read;
  list.clear();
  std::uint32_t count = 0;
  r.Number(&count, 4);
  unsigned expected = 4;
  for (std::uint32_t i = 0; i < count && r.status == PackOk; ++i) {
    T v{};
    PackElement<T>::Read(r, v);
    list.push_back(v);
    expected += PackElement<T>::Size(v);
  }
  if (r.status == PackOk && r.read - start != expected) r.status = PackSizeMismatch;
}

}  // namespace

template <class T>
unsigned XqPODParameter<T>::PackValues(void* buffer) const {
  PackWriter w{static_cast<unsigned char*>(buffer)};
  PackList(w, m_typedValues);
  PackList(w, m_typedDefaults);
  return w.written;
}

template <class T>
unsigned XqPODParameter<T>::UnpackValues(const void* buffer) {
  PackReader r{static_cast<const unsigned char*>(buffer)};
  // Same order as in PackValues; nothing in the bytes tells values from defaults.
  UnpackList(r, m_typedValues);
  UnpackList(r, m_typedDefaults);
  return r.read;
}

template <class T>
unsigned XqPODParameter<T>::GetPackedSize() const {
  return PackedListSize(m_typedValues) + PackedListSize(m_typedDefaults);
}

}  // namespace XqSystem

#endif  // XQSYSTEM_INTERFACE_PODPACK_IMPL_H
