// Grid records: the grid record with its generic data, geometry and values,
// and the readers of each inner record.
#include "xqchem/xqbgridrecords.h"

#include <cstring>

#include "xqchem/xqbframing.h"
#include "xqplatform/xqmemstream.h"

namespace XqSystem {

namespace {

// Each bit tells the reader whether to apply the field of that name. The fields are written
// whether or not their bit is set, so the bits carry the only difference between an unset value
// and a real zero. A grid with just an x midpoint and a title has flags 1 + 16 = 17.
enum : unsigned char {
  kXMidSet = 1,
  kYMidSet = 2,
  kZMidSet = 4,
  kSpacingSet = 8,
  kTitleSet = 16,
};

// Copies the value's bytes as they lie in memory, so the byte order is the host's. The order marks
// at the head of the payload let a reader on another platform swap them back.
template <class V>
void Append(std::string& out, const V& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The next byte, or 0xFF past the end.
unsigned char NextByte(xqistream& is) { return static_cast<unsigned char>(is.get()); }

// Reads up to want bytes, in pieces, so that a length that claims more than
// the stream holds reserves no more than what arrives.
std::string ReadUpTo(xqistream& is, uint64_t want) {
  constexpr std::size_t kPiece = 4096;
  std::string out;
  // A want of 10000 is read as pieces of 4096, 4096 and 1808 bytes.
  while (out.size() < want) {
    const uint64_t left = want - out.size();
    const std::size_t n = left < kPiece ? static_cast<std::size_t>(left) : kPiece;
    const std::size_t at = out.size();
    out.resize(at + n);
    const std::size_t got = is.read(&out[at], n);
    // Drops the part of the piece that was not filled, so a short read leaves exactly the bytes
    // that arrived and ends the loop.
    out.resize(at + got);
    if (got < n) break;
  }
  return out;
}

}  // namespace

// Field order is the contract with XqReadGridBaseRecord: integer mark, float mark, flags, three
// dimensions, three midpoints, spacing, title length, title. A change here needs the same change
// there.
bool XqWriteGridBaseRecord(xqostream& os, const XqGridBase& grid) {
  std::string payload;
  payload.push_back(XqBIntByteOrderMark());
  payload.push_back(XqBFloatByteOrderMark());
  unsigned char flags = 0;
  if (grid.HasXMid()) flags |= kXMidSet;
  if (grid.HasYMid()) flags |= kYMidSet;
  if (grid.HasZMid()) flags |= kZMidSet;
  if (grid.HasSpacing()) flags |= kSpacingSet;
  if (grid.HasTitle()) flags |= kTitleSet;
  payload.push_back(static_cast<char>(flags));
  Append(payload, grid.GetXDim());
  Append(payload, grid.GetYDim());
  Append(payload, grid.GetZDim());
  // Midpoints and spacing go out even when unset, which keeps every field before the title at a
  // fixed offset; the reader drops those whose bit is clear.
  Append(payload, grid.GetXMid());
  Append(payload, grid.GetYMid());
  Append(payload, grid.GetZMid());
  Append(payload, grid.GetSpacing());
  const std::string title = grid.GetTitle();
  XqBAppendDataLength(payload, title.size());
  payload += title;
  XqBWriteRecord(os, "XqGridBase", payload);
  return true;
}

// Nests the base records and the data record inside one outer record. An outer length has to
// precede its contents, so the small parts are built in memory first, while the values, which may
// be large, go straight from the caller's buffer to the stream.
bool XqWriteGridRecord(xqostream& os, const XqGridBase& grid, const char* tag,
                       const char* dataTag, const void* values, uint64_t valueBytes,
                       XqBinaryIOHandler& handler) {
  XqPlatform::xqosstream head;
  XqBWriteTypedObject<XqBase>(head, grid, handler);
  XqWriteGridBaseRecord(head, grid);
  const std::string first = head.str();
  // Nothing has reached os yet, so this failure leaves the output untouched.
  if (first.empty()) return false;
  XqPlatform::xqosstream dataHead;
  XqBWriteTag(dataHead, dataTag);
  XqBWriteDataLength(dataHead, static_cast<unsigned long long>(valueBytes));
  const std::string second = dataHead.str();
  if (!XqBWriteTag(os, tag)) return false;
  // The outer length counts the inner headers as well as the values: 100 bytes of base records, a
  // 20-byte data header and 4000 bytes of values give 4120.
  XqBWriteDataLength(os, static_cast<unsigned long long>(first.size() + second.size() + valueBytes));
  os.write(first.data(), first.size());
  os.write(second.data(), second.size());
  if (valueBytes != 0 && values) os.write(values, static_cast<std::size_t>(valueBytes));
  return true;
}

// Hands the inner records one by one to readOne until the payload ends or one fails, and returns
// that last status. The grid pointer is passed on untyped, so it must point to the type that
// readOne expects. An empty record is a success that changes nothing.
XqBReturn XqReadGridPayload(xqistream& is, unsigned long long size,
                            XqBReturn (*readOne)(xqistream&, void*, XqBinaryIOHandler&),
                            void* grid, XqBinaryIOHandler& handler) {
  if (size == 0) return XqBSuccess;
  std::string payload;
  // The size limit is tested first, so a record of 4 GB or more is refused before any of it is
  // read.
  if (size >= (1ull << 32) || !XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  XqBReturn status = XqBSuccess;
  while (status == XqBSuccess) {
    // A memory stream learns of its end only when it is asked for a byte.
    if (in.get() < 0) break;
    // Puts back the byte taken by the end test; without this readOne would start one byte into the
    // record's tag.
    in.seek(static_cast<int64_t>(in.tell()) - 1);
    status = readOne(in, grid, handler);
  }
  return status;
}

// Reads and checks everything before the first setter runs, so a record refused with
// XqBIncorrectSize leaves the grid as it was.
XqBReturn XqReadGridBaseRecord(xqistream& is, XqGridBase& grid, unsigned long long size) {
  const bool intSwap = XqBIntNeedsSwap(static_cast<char>(NextByte(is)));
  const bool floatSwap = XqBFloatNeedsSwap(static_cast<char>(NextByte(is)));
  const unsigned char flags = NextByte(is);
  unsigned dims[3];
  if (!XqBReadSwappedArray4(is, dims, sizeof dims, intSwap)) return XqBIncorrectSize;
  float mid[3];
  float spacing = 0;
  if (!XqBReadSwappedArray4(is, mid, sizeof mid, floatSwap) ||
      !XqBReadSwapped4(is, &spacing, floatSwap))
    return XqBIncorrectSize;
  const uint64_t titleLength = XqBReadDataLength(is);
  std::string title;
  if (titleLength > 0 && titleLength < (size & 0xFFFFFFFFull)) {
    title = ReadUpTo(is, titleLength);
    if (title.empty()) return XqBIncorrectSize;
    // Cuts the title at its first null byte: the four bytes 'a', 'b', 0, 'c' become "ab".
    title.resize(std::strlen(title.c_str()));
  }
  // The values that the new point count calls for must be able to follow in
  // what is left of the stream (or fit in what the grid already holds).
  const bool zero = dims[0] == 0 || dims[1] == 0 || dims[2] == 0;
  // With a zero dimension the grid keeps its present dimensions, but the flagged fields below are
  // still applied.
  if (!zero) {
    const uint64_t points = static_cast<uint64_t>(dims[0]) * dims[1] * dims[2];
    const uint64_t left = XqBBytesLeft(is);
    const uint64_t held = 4ull * grid.GetSize();
    // Each value takes 4 bytes. A 10 x 10 x 10 grid has 1000 points and needs 4000 bytes: it
    // passes if the grid already holds 1000 values or if at least 4000 bytes are left in the
    // stream.
    if (points >= (1ull << 32) || (4 * points > held && 4 * points > left))
      return XqBIncorrectSize;
    grid.SetDimensions(dims[0], dims[1], dims[2]);
  }
  // A field whose bit is clear keeps whatever the grid had before.
  if (flags & kXMidSet) grid.SetXMid(mid[0]);
  if (flags & kYMidSet) grid.SetYMid(mid[1]);
  if (flags & kZMidSet) grid.SetZMid(mid[2]);
  if (flags & kSpacingSet) grid.SetSpacing(spacing);
  if (flags & kTitleSet) grid.SetTitle(title);
  return XqBSuccess;
}

// The size must equal what the grid holds now, so the base record, which sets the dimensions, has
// to be read before the data record.
template <class T>
XqBReturn XqReadGridValues(xqistream& is, XqGrid<T>& grid, unsigned long long size) {
  if (size != XqGridValueBytes(grid)) return XqBIncorrectSize;
  std::string values;
  if (!XqBReadPayload(is, size, values)) return XqBNoParentClass;
  if (size) std::memcpy(grid.GetValues(), values.data(), values.size());
  return XqBSuccess;
}

// The record stores no grid count; it follows from the size. With 1000 points a grid takes 4000
// bytes, so 12000 bytes mean 3 grids, while 10000 leave a remainder and are refused. The
// dimensions must therefore be set first.
template <class T>
XqBReturn XqReadMultiGridValues(xqistream& is, XqMultiGrid<T>& grid, unsigned long long size) {
  const uint64_t gridBytes = 4ull * grid.GetSize();
  if (gridBytes == 0 || size % gridBytes != 0 || size / gridBytes == 0 || size >= (1ull << 32))
    return XqBIncorrectSize;
  std::string values;
  if (!XqBReadPayload(is, size, values)) return XqBIncorrectSize;
  // Comes after the payload has been read, so a stream cut short does not change the number of
  // grids, and before the copy, which needs room for all of them.
  if (!grid.SetNumGrids(static_cast<unsigned>(size / gridBytes))) return XqBIncorrectSize;
  std::memcpy(grid.GetValues(), values.data(), values.size());
  return XqBSuccess;
}

// The template bodies live in this source file, so other sources can link only to the types
// instantiated here. A new value type needs its own lines, and the readers count on 4 bytes per
// value.
template XqBReturn XqReadGridValues(xqistream&, XqGrid<int>&, unsigned long long);
template XqBReturn XqReadGridValues(xqistream&, XqGrid<float>&, unsigned long long);
template XqBReturn XqReadMultiGridValues(xqistream&, XqMultiGrid<int>&, unsigned long long);
template XqBReturn XqReadMultiGridValues(xqistream&, XqMultiGrid<float>&, unsigned long long);

}  // namespace XqSystem

namespace XqChem {

using namespace XqSystem;

namespace {

// One grid type needs a reader for the outer record and one for each kind of record inside it. The
// handler stores copies, so passing temporaries is fine.
template <class T>
void RegisterGridReaders(XqBinaryIOHandler& h, const char* tag, const char* dataTag) {
  h.AddReader(XqGridReadFxn<XqGrid<T>>(tag), false);
  h.AddReader(XqGridDataReadFxn<T>(dataTag), false);
  h.AddReader(XqGridBaseReadFxn<XqGrid<T>>(), false);
  h.AddReader(XqGroupReadFxn<XqGrid<T>, XqBase>(), false);
}

// Differs from the single grid in its data reader, which also works out the number of grids.
template <class T>
void RegisterMultiGridReaders(XqBinaryIOHandler& h, const char* tag, const char* dataTag) {
  h.AddReader(XqGridReadFxn<XqMultiGrid<T>>(tag), false);
  h.AddReader(XqMultiGridDataReadFxn<T>(dataTag), false);
  h.AddReader(XqGridBaseReadFxn<XqMultiGrid<T>>(), false);
  h.AddReader(XqGroupReadFxn<XqMultiGrid<T>, XqBase>(), false);
}

}  // namespace

void XqRegisterGridWriters(XqBinaryIOHandler& h, const XqGridSelection& which) {
  if (which.intGrid) h.AddWriter(XqGridWriteFxn<XqGrid<int>>("XqIntGrid", "XqIntGridData"), false);
  if (which.intMultiGrid)
    h.AddWriter(XqMultiGridWriteFxn<XqMultiGrid<int>>("XqIntMultiGrid", "XqIntMultiGridData"),
                false);
  if (which.floatGrid)
    h.AddWriter(XqGridWriteFxn<XqGrid<float>>("XqFloatGrid", "XqFloatGridData"), false);
  if (which.floatMultiGrid)
    h.AddWriter(
        XqMultiGridWriteFxn<XqMultiGrid<float>>("XqFloatMultiGrid", "XqFloatMultiGridData"), false);
  // Shares its tags with the plain float multi-grid, so the two kinds look the same in a file and
  // both are read back through the XqFloatMultiGrid readers.
  if (which.fixedFloatMultiGrid)
    h.AddWriter(XqMultiGridWriteFxn<XqFixedMultiGrid<float>>("XqFloatMultiGrid",
                                                             "XqFloatMultiGridData"),
                false);
}

// The tags must match those in XqRegisterGridWriters. The fixedFloatMultiGrid choice is not
// consulted here; floatMultiGrid is what adds the readers for that tag.
void XqRegisterGridReaders(XqBinaryIOHandler& h, const XqGridSelection& which) {
  if (which.intGrid) RegisterGridReaders<int>(h, "XqIntGrid", "XqIntGridData");
  if (which.intMultiGrid) RegisterMultiGridReaders<int>(h, "XqIntMultiGrid", "XqIntMultiGridData");
  if (which.floatGrid) RegisterGridReaders<float>(h, "XqFloatGrid", "XqFloatGridData");
  if (which.floatMultiGrid)
    RegisterMultiGridReaders<float>(h, "XqFloatMultiGrid", "XqFloatMultiGridData");
}

}  // namespace XqChem
