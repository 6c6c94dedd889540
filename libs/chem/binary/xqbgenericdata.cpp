// Generic data as a self-describing list of entries: tag, kind byte, value.
#include "xqchem/xqbgenericdata.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqSystem {

namespace {

// A typed-object entry is stored as its tag, kind 96, a second tag made of this prefix and the
// entry tag, kind 81, a length and the nested bytes. The length below must equal the number of
// characters here, since the reader cuts that many off to get the entry tag back.
constexpr const char* kHandledPrefix = "!HandledXqBTag:";
constexpr std::size_t kHandledPrefixLength = 15;

bool StartsWith(const char* s, const char* prefix) {
  return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

// The cast is unchecked: the caller must have established the entry's data type first, as KindOf
// does.
template <class T>
const T& ValueOf(const XqBaseData& e) {
  return static_cast<const XqBaseDataT<T>&>(e).GetValue();
}

// For entries that hold a plain array. The pointer carries no count; that comes from the entry's
// GetSize.
template <class T>
const T* ArrayOf(const XqBaseData& e) {
  return static_cast<const XqBaseDataT<T*>&>(e).GetValue();
}

void AppendRaw(std::string& out, const void* p, std::size_t n) {
  // An empty array or vector may have a null data pointer, which is kept away from append.
  if (n) out.append(static_cast<const char*>(p), n);
}

// The length counts bytes, not elements: three floats are written with length 12. ToVector divides
// it again when reading.
template <class T>
void AppendArray(std::string& out, const XqBaseData& e) {
  const std::size_t n = e.GetSize();
  XqBAppendDataLength(out, sizeof(T) * n);
  AppendRaw(out, ArrayOf<T>(e), sizeof(T) * n);
}

// Does not fit std::vector<bool>, which has no contiguous elements to point to; kind 80 is written
// flag by flag for that reason.
template <class T>
void AppendVector(std::string& out, const XqBaseData& e) {
  const std::vector<T>& v = ValueOf<std::vector<T>>(e);
  XqBAppendDataLength(out, sizeof(T) * v.size());
  AppendRaw(out, v.data(), sizeof(T) * v.size());
}

// The kind of a plain value entry, or 0.
int KindOf(const XqBaseData& e) {
  const int t = e.GetDataType();
  // A false flag gets -1 and is not written at all, so after reading back it is an absent entry.
  // Only true has a kind.
  if (t == XqTypeId<bool>()) return ValueOf<bool>(e) ? 2 : -1;
  if (t == XqTypeId<int>()) return 1;
  if (t == XqTypeId<float>()) return 4;
  if (t == XqTypeId<double>()) return 8;
  if (t == XqTypeId<std::string>()) return 16;
  if (t == XqTypeId<int*>()) return 32;
  if (t == XqTypeId<unsigned*>()) return 64;
  if (t == XqTypeId<bool*>()) return 3;
  if (t == XqTypeId<float*>()) return 5;
  if (t == XqTypeId<double*>()) return 17;
  if (t == XqTypeId<char*>()) return 6;
  if (t == XqTypeId<unsigned char*>()) return 7;
  if (t == XqTypeId<std::vector<bool>>()) return 80;
  if (t == XqTypeId<std::vector<char>>()) return 81;
  if (t == XqTypeId<std::vector<unsigned char>>()) return 82;
  if (t == XqTypeId<std::vector<short>>()) return 83;
  if (t == XqTypeId<std::vector<unsigned short>>()) return 84;
  if (t == XqTypeId<std::vector<int>>()) return 85;
  if (t == XqTypeId<std::vector<unsigned>>()) return 86;
  if (t == XqTypeId<std::vector<float>>()) return 87;
  if (t == XqTypeId<std::vector<double>>()) return 88;
  // Not a plain value: XqWriteBasePOD then looks for a typed writer in the handler.
  return 0;
}

// The kind must be the one KindOf gave for this same entry, since each case casts without a check.
// Numbers go out in the byte order of the machine; the marks at the front of the payload let the
// reader swap them.
void AppendValue(std::string& out, int kind, const XqBaseData& e) {
  switch (kind) {
    case 1: {
      int32_t v;
      // int and unsigned entries share the kind; both hold four bytes.
      if (typeid(e) == typeid(XqBaseDataT<unsigned>))
        v = static_cast<int32_t>(ValueOf<unsigned>(e));
      else
        v = ValueOf<int>(e);
      AppendRaw(out, &v, 4);
      break;
    }
    case 2: out.push_back(1); break;
    // One byte per flag, whatever size bool has in memory, so the length is both the count and the
    // number of bytes.
    case 3: {
      const std::size_t n = e.GetSize();
      XqBAppendDataLength(out, n);
      for (std::size_t i = 0; i < n; ++i) out.push_back(ArrayOf<bool>(e)[i] ? 1 : 0);
      break;
    }
    case 4: AppendRaw(out, &ValueOf<float>(e), 4); break;
    case 5: AppendArray<float>(out, e); break;
    case 6: AppendArray<char>(out, e); break;
    case 7: AppendArray<unsigned char>(out, e); break;
    case 8: AppendRaw(out, &ValueOf<double>(e), 8); break;
    case 16: {
      const std::string& s = ValueOf<std::string>(e);
      XqBAppendDataLength(out, s.size());
      out += s;
      break;
    }
    case 17: AppendArray<double>(out, e); break;
    case 32: AppendArray<int>(out, e); break;
    case 64: AppendArray<unsigned>(out, e); break;
    case 80: {
      const std::vector<bool>& v = ValueOf<std::vector<bool>>(e);
      XqBAppendDataLength(out, v.size());
      for (bool b : v) out.push_back(b ? 1 : 0);
      break;
    }
    case 81: AppendVector<char>(out, e); break;
    case 82: AppendVector<unsigned char>(out, e); break;
    // The marks at the front of the payload cover ints and floats only, so vectors of shorts carry
    // their own mark. It stands before the length, where ReadValue expects it.
    case 83:
      out.push_back(XqBShortByteOrderMark());
      AppendVector<short>(out, e);
      break;
    case 84:
      out.push_back(XqBShortByteOrderMark());
      AppendVector<unsigned short>(out, e);
      break;
    case 85: AppendVector<int>(out, e); break;
    case 86: AppendVector<unsigned>(out, e); break;
    case 87: AppendVector<float>(out, e); break;
    case 88: AppendVector<double>(out, e); break;
    default: break;
  }
}

// Appends a tag as a record tag would be written.
bool AppendTag(std::string& out, const char* name) {
  // XqBWriteTag works on streams, hence the detour. On an empty or overlong name the output string
  // stays as it was.
  XqPlatform::xqosstream os;
  if (!XqBWriteTag(os, name)) return false;
  out += os.str();
  return true;
}

// ---- reading ------------------------------------------------------------------

struct PayloadReader {
  xqistream& in;
  // Both flags are set once from the first two bytes of the payload and hold for all its entries.
  bool intSwap;
  bool floatSwap;

  bool Bytes(std::string& out, uint64_t n) { return XqBReadPayload(in, n, out); }
  // XqBReadDataLength reports failure as 0, which is also a valid length for an empty value. The
  // end of the stream tells the two apart.
  bool Length(uint64_t& n) {
    n = XqBReadDataLength(in);
    return !(n == 0 && in.eof());
  }
};

// Reverses each complete group in place. A shorter rest stays as it is: of 10 bytes in groups of
// 4, bytes 0 to 3 and 4 to 7 are reversed and the last two are left, which ToVector then drops as
// well.
void SwapGroups(std::string& bytes, std::size_t group) {
  for (std::size_t at = 0; at + group <= bytes.size(); at += group)
    std::reverse(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                 bytes.begin() + static_cast<std::ptrdiff_t>(at + group));
}

template <class T>
std::vector<T> ToVector(const std::string& bytes) {
  std::vector<T> v(bytes.size() / sizeof(T));
  // Copied bytewise because the characters of a string need not be aligned for T.
  if (!v.empty()) std::memcpy(v.data(), bytes.data(), v.size() * sizeof(T));
  return v;
}

template <class T>
void AddArray(XqBase& object, unsigned tag, const std::string& bytes) {
  const std::vector<T> v = ToVector<T>(bytes);
  // The entry is given the number of elements, not bytes: 12 bytes of float give 3.
  object.AddData(XqBaseDataTPtr<T*>(tag, v.data(), static_cast<unsigned>(v.size())));
}

// Reads one value of the kind; false when it cannot be read in full.
bool ReadValue(PayloadReader& r, int kind, XqBase& object, unsigned tag) {
  std::string bytes;
  uint64_t n = 0;
  switch (kind) {
    // The result is an int entry in each case: the kind does not record whether an unsigned was
    // written.
    case 1: {
      if (!r.Bytes(bytes, 4)) return false;
      if (r.intSwap) SwapGroups(bytes, 4);
      int32_t v;
      std::memcpy(&v, bytes.data(), 4);
      object.AddData(XqBaseDataT<int>(tag, v));
      return true;
    }
    case 2: {
      const int b = r.in.get();
      if (b < 0) return false;
      object.AddData(XqBaseDataT<bool>(tag, b != 0));
      return true;
    }
    case 4:
    case 8: {
      // Floats and doubles differ only in width, and the bytes are swapped in one group of that
      // width.
      const std::size_t size = kind == 4 ? 4 : 8;
      if (!r.Bytes(bytes, size)) return false;
      if (r.floatSwap) SwapGroups(bytes, size);
      if (kind == 4) {
        float v;
        std::memcpy(&v, bytes.data(), 4);
        object.AddData(XqBaseDataT<float>(tag, v));
      } else {
        double v;
        std::memcpy(&v, bytes.data(), 8);
        object.AddData(XqBaseDataT<double>(tag, v));
      }
      return true;
    }
    case 16:
      if (!r.Length(n) || !r.Bytes(bytes, n)) return false;
      object.AddData(XqBaseDataT<std::string>(tag, bytes));
      return true;
    // The kinds left are arrays and vectors, which share one form: an optional order mark, a
    // length in bytes, then the bytes.
    default: break;
  }
  bool shortSwap = false;
  // Must be read before the length, as AppendValue writes it there.
  if (kind == 83 || kind == 84) {
    const int marker = r.in.get();
    if (marker < 0) return false;
    shortSwap = XqBShortNeedsSwap(static_cast<char>(marker));
  }
  // The limit keeps the element counts, which are handed on as unsigned, from being cut off.
  if (!r.Length(n) || n >= (1ull << 32) || !r.Bytes(bytes, n)) return false;
  switch (kind) {
    case 3: {
      std::vector<char> raw(bytes.begin(), bytes.end());
      // AddArray would build a std::vector<bool>, which cannot supply a bool pointer, so a plain
      // array is filled here. Each nonzero byte counts as true.
      bool* flags = new bool[raw.size() + 1];
      for (std::size_t i = 0; i < raw.size(); ++i) flags[i] = raw[i] != 0;
      object.AddData(XqBaseDataTPtr<bool*>(tag, flags, static_cast<unsigned>(raw.size())));
      delete[] flags;
      return true;
    }
    case 5:
      if (r.floatSwap) SwapGroups(bytes, 4);
      AddArray<float>(object, tag, bytes);
      return true;
    case 6: AddArray<char>(object, tag, bytes); return true;
    case 7: AddArray<unsigned char>(object, tag, bytes); return true;
    case 17:
      if (r.floatSwap) SwapGroups(bytes, 8);
      AddArray<double>(object, tag, bytes);
      return true;
    case 32:
      if (r.intSwap) SwapGroups(bytes, 4);
      AddArray<int>(object, tag, bytes);
      return true;
    case 64:
      if (r.intSwap) SwapGroups(bytes, 4);
      AddArray<unsigned>(object, tag, bytes);
      return true;
    // The stored flags are whole bytes, so the vector is built one flag at a time instead of by
    // copying memory.
    case 80: {
      std::vector<bool> v;
      for (char c : bytes) v.push_back(c != 0);
      object.AddData(XqBaseDataT<std::vector<bool>>(tag, v));
      return true;
    }
    case 81: object.AddData(XqBaseDataT<std::vector<char>>(tag, ToVector<char>(bytes))); return true;
    case 82:
      object.AddData(XqBaseDataT<std::vector<unsigned char>>(tag, ToVector<unsigned char>(bytes)));
      return true;
    case 83:
    case 84:
      // Uses the mark read just before this value, not the flags of the payload.
      if (shortSwap) SwapGroups(bytes, 2);
      if (kind == 83)
        object.AddData(XqBaseDataT<std::vector<short>>(tag, ToVector<short>(bytes)));
      else
        object.AddData(
            XqBaseDataT<std::vector<unsigned short>>(tag, ToVector<unsigned short>(bytes)));
      return true;
    case 85:
    case 86:
      if (r.intSwap) SwapGroups(bytes, 4);
      if (kind == 85)
        object.AddData(XqBaseDataT<std::vector<int>>(tag, ToVector<int>(bytes)));
      else
        object.AddData(XqBaseDataT<std::vector<unsigned>>(tag, ToVector<unsigned>(bytes)));
      return true;
    case 87:
      if (r.floatSwap) SwapGroups(bytes, 4);
      object.AddData(XqBaseDataT<std::vector<float>>(tag, ToVector<float>(bytes)));
      return true;
    case 88:
      if (r.floatSwap) SwapGroups(bytes, 8);
      object.AddData(XqBaseDataT<std::vector<double>>(tag, ToVector<double>(bytes)));
      return true;
    default: return true;
  }
}

// Has to list each positive kind KindOf returns, plus 96 for typed objects. A new kind also needs
// its case in AppendValue and ReadValue.
bool IsAssignedKind(int kind) {
  switch (kind) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 16: case 17:
    case 32: case 64: case 96:
      return true;
    default: return kind >= 80 && kind <= 88;
  }
}

// Decodes the nested record of a typed-object entry.
XqBReturn ReadHandled(const std::string& nested, XqBase& object, const char* entryTag,
                      XqBinaryIOHandler& handler) {
  XqPlatform::xqisstream in(nested.data(), nested.size(), false);
  char name[XqBTagBufferSize];
  unsigned char code = 0;
  // An unassigned code is let through here, because the size after it can still be read.
  if (!XqBReadTag(in, name, code) || (code == 0 && name[0] == 0)) return XqBReadTagFailed;
  if (in.eof()) return XqBEndOfStream;
  const uint64_t size = XqBReadDataLength(in);
  if (size == 0) return in.good() ? XqBZeroSize : XqBEndOfStream;
  const int type = XqTypeId<XqBase>();
  // The first reader with both the right type and the right tag wins, and its status becomes the
  // result. The type comparison is what makes the cast below valid. The stream stands at the start
  // of the record's payload by then.
  for (XqReadFxnBase* f : handler.ReaderList())
    if (f->GetType() == type && std::strcmp(f->GetTag(), name) == 0)
      return static_cast<XqReadFxn<XqBase>*>(f)->Read(in, object, size, handler);
  char inner[XqBTagBufferSize];
  unsigned char innerCode = 0;
  // Without a reader the record is kept only if its payload starts with a readable tag of its own.
  if (!XqBReadTag(in, inner, innerCode)) return XqBIncorrectHandlerType;
  // The first stream has already passed the header. A second one from the start keeps the whole
  // nested record, tag and length included, so XqWriteBasePOD can write the bytes back unchanged.
  XqPlatform::xqisstream whole(nested.data(), nested.size(), false);
  XqUnknownXqBData unknown(whole, type, nested.size(), name, code);
  const unsigned tag = XqTagIdFor(entryTag);
  if (XqBaseImpl* impl = object.GetImpl()) {
    for (XqBaseData* e : impl->Entries()) {
      // An entry that already has this tag is not doubled: an unknown one gets the new bytes, one
      // of another type stays as it is with a warning. Both count as success.
      if (e->GetTag() != tag) continue;
      if (e->GetDataType() == XqDataTypeId<XqUnknownXqBData>()) {
        static_cast<XqBaseDataT<XqUnknownXqBData>*>(e)->SetValue(unknown);
        return XqBSuccess;
      }
      XqWarnDataTypeMismatch();
      return XqBSuccess;
    }
  }
  object.AddData(XqBaseDataT<XqUnknownXqBData>(tag, unknown));
  return XqBSuccess;
}

}  // namespace

// Each entry is put together in its own string and joined to the buffer only when complete, so a
// skipped entry leaves no trace. An object with nothing to write produces no bytes at all and
// still returns true. With an empty tag the bare payload is written, for callers such as
// WriteElementData that frame it themselves.
bool XqWriteBasePOD(xqostream& os, const XqBase& object, const std::string& tag,
                    XqBinaryIOHandler& handler) {
  const XqBaseImpl* impl = object.GetImpl();
  if (!impl) return true;
  std::string buffer;
  for (const XqBaseData* entry : impl->Entries()) {
    const char* name = XqTagNameFor(entry->GetTag());
    // Names XqBReadTag could not take back, empty or longer than 1023 characters, are left out.
    if (!name || !*name || std::strlen(name) > 1023) continue;
    std::string out;
    int kind = KindOf(*entry);
    if (kind < 0) continue;  // a false bool
    if (entry->GetDataType() == XqDataTypeId<XqUnknownXqBData>()) {
      // These are whole records kept by XqAttachUnknownXqBData; XqWriteUnknownRecords writes them
      // as records of their own, not as entries.
      if (StartsWith(name, "XqUnknownXqB")) continue;
      const XqUnknownXqBData& unknown = ValueOf<XqUnknownXqBData>(*entry);
      const std::string handled = std::string(kHandledPrefix) + name;
      if (handled.size() > 1023 || !AppendTag(out, name)) continue;
      // An object that no reader knew goes out in the layout of a typed object, with its kept
      // bytes in place of a writer's output.
      out.push_back(96);
      AppendTag(out, handled.c_str());
      out.push_back(81);
      XqBAppendDataLength(out, unknown.GetPayload().size());
      out += unknown.GetPayload();
      buffer += out;
      continue;
    }
    const XqWriteFxn<XqBaseData>* typed = nullptr;
    if (kind == 0) {
      // The first writer whose type equals the entry's data type is taken. An entry without one is
      // dropped silently.
      for (const XqWriteFxn<XqBaseData>* f : handler.TypedWriterList())
        if (f->GetType() == entry->GetDataType()) {
          typed = f;
          break;
        }
      if (!typed) continue;
      kind = 96;
    }
    // XqReadBasePOD makes such names for codes without a predefined tag. The number after the ten
    // letters is written back as the code byte: "UnknownXqB57" becomes the single byte 57. A code
    // above 127 fails the whole write.
    if (StartsWith(name, "UnknownXqB")) {
      const unsigned code = static_cast<unsigned>(std::atoi(name + 10)) & 0xFF;
      if (code > 127) return false;
      out.push_back(static_cast<char>(code));
    } else if (!AppendTag(out, name)) {
      continue;
    }
    out.push_back(static_cast<char>(kind));
    if (kind == 96) {
      // The writer gets a stream of its own, so output it began before failing never reaches the
      // buffer; only this entry is lost.
      XqPlatform::xqosstream nested;
      const std::string handled = std::string(kHandledPrefix) + name;
      if (handled.size() > 1023 || !typed->Write(nested, *entry, handler)) {
        XqGlobalErrorHandler.Warning("Failed to write XqBase data for tag %s.  Skipping...", name);
        continue;
      }
      const std::string bytes = nested.str();
      AppendTag(out, handled.c_str());
      // Marks the nested bytes as a char vector, so a length and raw bytes follow.
      out.push_back(81);
      XqBAppendDataLength(out, bytes.size());
      out += bytes;
    } else {
      AppendValue(out, kind, *entry);
    }
    buffer += out;
  }
  if (buffer.empty()) return true;
  std::string payload;
  // The int mark comes first, then the float mark; XqReadBasePOD takes them in this order.
  payload.push_back(XqBIntByteOrderMark());
  payload.push_back(XqBFloatByteOrderMark());
  payload += buffer;
  if (tag.empty()) return os.write(payload.data(), payload.size()) == payload.size();
  return XqBWriteRecord(os, tag.c_str(), payload);
}

bool XqWriteBasePOD(xqostream& os, const XqBase& object, const std::string& tag) {
  // Made on the first call, shared by later ones and never deleted.
  static XqBinaryIOHandler* empty = new XqBinaryIOHandler;
  return XqWriteBasePOD(os, object, tag, *empty);
}

// Entries are added to the object as they are read, so those before a bad entry remain when the
// result is an error. An empty payload is a success that adds nothing.
XqBReturn XqReadBasePOD(xqistream& is, XqBase& object, unsigned long long size,
                        XqBinaryIOHandler& handler) {
  std::string payload;
  if (size >= (1ull << 32) || !XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  const int m1 = in.get();
  const int m2 = in.get();
  PayloadReader r{in, XqBIntNeedsSwap(static_cast<char>(m1 < 0 ? 0xFF : m1)),
                  XqBFloatNeedsSwap(static_cast<char>(m2 < 0 ? 0xFF : m2))};
  XqBReturn status = XqBSuccess;
  char name[XqBTagBufferSize];
  while (status == XqBSuccess) {
    const int next = in.get();
    // The data may end only here, between two entries. The byte is put back because it is the
    // first of the next tag.
    if (next < 0) break;
    in.seek(static_cast<int64_t>(in.tell()) - 1);
    unsigned char code = 0;
    name[0] = 0;
    if (!XqBReadTag(in, name, code)) return XqBReadTagFailed;
    if (name[0] == 0) {
      // The code is kept in the name, so that XqWriteBasePOD can restore it: code 5 becomes
      // "UnknownXqB5".
      if (code >= 1 && code <= 127)
        std::snprintf(name, XqBTagBufferSize, "UnknownXqB%d", code);
      else
        status = XqBReadTagFailed;
    }
    const int kindByte = in.get();
    if (kindByte < 0) return XqBIncorrectSize;
    int kind = kindByte;
    // A tag that already has the prefix is a typed object whatever its kind byte says. In this
    // short form no second tag follows.
    if (StartsWith(name, kHandledPrefix)) kind = 96;
    if (!IsAssignedKind(kind)) continue;
    if (kind != 96) {
      if (!ReadValue(r, kind, object, XqTagIdFor(name))) status = XqBIncorrectSize;
      continue;
    }
    // The object is stored under the plain name in both forms: "!HandledXqBTag:abc" gives "abc".
    std::string entryTag = StartsWith(name, kHandledPrefix) ? name + kHandledPrefixLength : name;
    if (!StartsWith(name, kHandledPrefix)) {
      char handled[XqBTagBufferSize];
      unsigned char handledCode = 0;
      if (!XqBReadTag(in, handled, handledCode)) return XqBReadTagFailed;
      // The kind byte of the nested bytes has to be there, but its value is not looked at.
      if (in.get() < 0) return XqBIncorrectSize;
    }
    uint64_t n = 0;
    std::string nested;
    if (!r.Length(n) || !r.Bytes(nested, n)) return XqBIncorrectSize;
    status = ReadHandled(nested, object, entryTag.c_str(), handler);
  }
  return status;
}

XqBReturn XqReadBasePOD(xqistream& is, XqBase& object, unsigned long long size) {
  XqBinaryIOHandler fresh;
  return XqReadBasePOD(is, object, size, fresh);
}

// The payload is a row of records, and readOne takes one per call until the data ends or a status
// other than success comes back. It must consume at least a byte on each success, or the loop
// would not end. The object pointer is passed on untyped, so the callback has to know its real
// type.
XqBReturn XqReadGroupPayload(xqistream& is, unsigned long long size,
                             XqBReturn (*readOne)(xqistream&, void*, XqBinaryIOHandler&),
                             void* object, XqBinaryIOHandler& handler) {
  std::string payload;
  if (!XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  XqBReturn status = XqBSuccess;
  while (status == XqBSuccess) {
    const int next = in.get();
    if (next < 0) break;
    in.seek(static_cast<int64_t>(in.tell()) - 1);
    status = readOne(in, object, handler);
  }
  return status;
}

// An empty payload writes no record, and that is a success. Compression works on the payload
// alone; the tag and the length of the packed bytes stay readable. A payload over 0x7FFFFFFF bytes
// is refused before compressing.
bool XqWriteCollected(xqostream& os, const char* tag, const std::string& payload,
                      bool compress) {
  if (payload.empty()) return true;
  if (!compress) return XqBWriteRecord(os, tag, payload);
  std::string packed;
  if (payload.size() > 0x7FFFFFFFu || !XqCompress(packed, payload, "gz")) return false;
  return XqBWriteRecord(os, tag, packed);
}

// Writes only records kept for the given type id, in the order of the entries. One that fails does
// not stop the others, but it makes the result false.
bool XqWriteUnknownRecords(xqostream& os, const XqBase& object, int typeId) {
  static const unsigned tag = XqTagIdFor("XqUnknownXqBData");
  const XqBaseImpl* impl = object.GetImpl();
  if (!impl) return true;
  bool ok = true;
  for (const XqBaseData* entry : impl->Entries()) {
    // The tag alone is not enough: the cast below needs the data type confirmed.
    if (entry->GetTag() != tag || entry->GetDataType() != XqDataTypeId<XqUnknownXqBData>())
      continue;
    const auto& unknown = static_cast<const XqBaseDataT<XqUnknownXqBData>*>(entry)->GetValue();
    if (unknown.GetTypeId() != typeId) continue;
    if (unknown.GetPayload().size() >= (1ull << 32) || !unknown.Write(os)) ok = false;
  }
  return ok;
}

}  // namespace XqSystem

namespace XqChem {

using namespace XqSystem;

namespace {

// One record for each element that has data, its payload being the element's position in the range
// followed by the bare generic data. With data on the third atom alone there is one record, and it
// starts with 0x82 for position 2.
template <class Element>
bool WriteElementData(xqostream& os, const char* tag, XqIterRange<Element> range,
                      XqBinaryIOHandler& handler) {
  unsigned position = 0;
  for (Element& e : range) {
    XqPlatform::xqosstream buffer;
    if (!XqWriteBasePOD(buffer, e, "", handler)) return false;
    const std::string data = buffer.str();
    if (!data.empty()) {
      std::string payload;
      XqBAppendDataLength(payload, position);
      payload += data;
      if (!XqBWriteRecord(os, tag, payload)) return false;
    }
    // Elements without data are counted too, otherwise the positions would not match when read
    // back.
    ++position;
  }
  return true;
}

// The stored number is tried as a place in the range first. If the element there has another
// index, the element with that index is taken instead: for number 2, when the third atom has index
// 5, the atom of index 2 is searched for. A number past the end of the range gives
// XqBNoParentClass without that search.
template <class Element>
XqBReturn ReadElementData(xqistream& is, unsigned long long size, XqIterRange<Element> range) {
  if (size == 0) return XqBSuccess;
  std::string payload;
  if (!XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  const uint64_t position = XqBReadDataLength(in);
  Element* found = nullptr;
  uint64_t place = 0;
  for (Element& e : range) {
    if (place == position) {
      found = &e;
      break;
    }
    ++place;
  }
  if (found && found->GetIndex() != position) {
    found = nullptr;
    for (Element& e : range)
      if (e.GetIndex() == position) {
        found = &e;
        break;
      }
  }
  if (!found) return XqBNoParentClass;
  // The position took one or more bytes, so the generic data is only what remains of the payload.
  const uint64_t used = in.tell();
  return XqReadBasePOD(in, *found, payload.size() - used);
}

}  // namespace

// Positions follow the order of XqAtomsOf, which the reader walks in the same way; both sides must
// use the same range.
bool XqMolAtomPODWriteFxn::Write(xqostream& os, const XqMolBase& mol,
                                 XqBinaryIOHandler& handler) const {
  return WriteElementData(os, GetTag(), XqAtomsOf(mol), handler);
}

XqBReturn XqMolAtomPODReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                    XqBinaryIOHandler&) const {
  return ReadElementData(is, size, XqAtomsOf(mol));
}

bool XqMolBondPODWriteFxn::Write(xqostream& os, const XqMolBase& mol,
                                 XqBinaryIOHandler& handler) const {
  return WriteElementData(os, GetTag(), XqBondsOf(mol), handler);
}

XqBReturn XqMolBondPODReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                    XqBinaryIOHandler&) const {
  return ReadElementData(is, size, XqBondsOf(mol));
}

}  // namespace XqChem

namespace XqChem {

// Goes through the XqMolBase writers of the handler, and the matching read fills the molecule the
// caller already holds.
bool XqBWriteHeldObject(xqostream& os, const XqGraphMol& value, XqBinaryIOHandler& handler) {
  return XqBWriteTypedObject<XqMolBase>(os, *value, handler);
}

XqBReturn XqBReadHeldObject(xqistream& is, XqGraphMol& value, XqBinaryIOHandler& handler) {
  return XqBReadTypedObject<XqMolBase>(is, *value, handler);
}

bool XqBWriteHeldObject(xqostream& os, const XqMol& value, XqBinaryIOHandler& handler) {
  // Buffered, so that nothing reaches the output before the check below has passed.
  XqPlatform::xqosstream record;
  if (!XqBWriteTypedObject<XqMCMolBase>(record, *value, handler)) return false;
  // A handler without a multi-conformer writer writes nothing: the entry
  // would read back as an empty molecule, so the write fails instead.
  const std::string bytes = record.str();
  // No bytes are accepted only for a molecule without atoms, where nothing is lost.
  if (bytes.empty() && value->CountAtoms() != 0) return false;
  return os.write(bytes.data(), bytes.size()) == bytes.size();
}

XqBReturn XqBReadHeldObject(xqistream& is, XqMol& value, XqBinaryIOHandler& handler) {
  return XqBReadTypedObject<XqMCMolBase>(is, *value, handler);
}

}  // namespace XqChem
