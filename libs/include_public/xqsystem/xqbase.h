// XqBase: any object that carries generic data, an ordered list of typed
// values filed under unsigned tag ids, and answers the run-time type
// protocol (type id, kind test, virtual copy).
//
// The list lives in an XqBaseImpl made on the first write, so an object
// without data costs one null pointer. Lookups scan the list from the front;
// typed reads and writes act on the first record with the tag.
#ifndef XQSYSTEM_XQBASE_H
#define XQSYSTEM_XQBASE_H

#include <string>
#include <utility>
#include <vector>

#include "xqsystem/xqbasedata.h"
#include "xqsystem/xqiter.h"
#include "xqsystem/xqmempool.h"
#include "xqsystem/xqpoolallocator.h"
#include "xqsystem/xqtypeid.h"

namespace XqSystem {

class XqHeader;

// The list of records of one object; records are owned, never null.
class XqBaseImpl {
 public:
  XQ_POOLED_OBJECT(XqBaseImpl)
  // Most objects hold one or two records: their arrays come from the pools.
  using EntryList = std::vector<XqBaseData*, XqPoolAllocator<XqBaseData*>>;

  XqBaseImpl() = default;
  XqBaseImpl(const XqBaseImpl& other);
  XqBaseImpl& operator=(const XqBaseImpl& other);
  virtual ~XqBaseImpl();
  // Deletes every record; the object stays.
  virtual void Clear();

  // First record with the tag, or null.
  XqBaseData* FindData(unsigned tag) const {
    for (XqBaseData* entry : m_entries)
      if (entry->GetTag() == tag) return entry;
    return nullptr;
  }

  // Replaces the first record's value in place or appends a new record;
  // false (with a warning) when that record holds another type.
  template <class T, class Record = XqBaseDataT<T>>
  bool SetValue(unsigned tag, const T& value) {
    XqBaseData* entry = m_entries.empty() ? nullptr : FindData(tag);
    if (!entry) {
      Append(new Record(tag, value));
      return true;
    }
    if (!CheckDataType<T>(*entry)) return false;
    XqRecordValue<T>(*entry) = value;
    return true;
  }
  template <class T>
  bool SetArray(unsigned tag, const T* values, unsigned count) {
    XqBaseData* entry = m_entries.empty() ? nullptr : FindData(tag);
    if (!entry) {
      m_entries.push_back(new XqBaseDataTPtr<T*>(tag, values, count));
      return true;
    }
    if (!CheckDataType<T*>(*entry)) return false;
    return static_cast<XqBaseDataTPtr<T*>&>(*entry).SetArray(values, count);
  }
  // The first record's value, or the shared default.
  template <class T>
  const T& GetValue(unsigned tag) const {
    XqBaseData* entry = m_entries.empty() ? nullptr : FindData(tag);
    if (!entry || !CheckDataType<T>(*entry)) return XqDefaultValue<T>();
    return XqRecordValue<T>(*entry);
  }
  // The first record reserves room for two: most objects hold one or two.
  void Append(XqBaseData* record) {
    if (m_entries.capacity() == 0) m_entries.reserve(2);
    m_entries.push_back(record);
  }
  bool SetRecord(const XqBaseData& record);

  // The typed and whole-record operations under the names XqBase uses.
  template <class T>
  bool SetData(unsigned tag, const T& value) {
    return SetValue(tag, value);
  }
  template <class T>
  bool SetData(unsigned tag, const T* values, unsigned count) {
    return SetArray(tag, values, count);
  }
  bool SetData(const XqBaseData& record) { return SetRecord(record); }
  template <class T>
  const T& GetData(unsigned tag) const {
    return GetValue<T>(tag);
  }
  template <class T>
  bool AddData(unsigned tag, const T& value) {
    Append(new XqBaseDataT<T>(tag, value));
    return true;
  }
  template <class T>
  bool AddData(unsigned tag, const T* values, unsigned count) {
    Append(new XqBaseDataTPtr<T*>(tag, values, count));
    return true;
  }
  bool AddData(const XqBaseData& record) {
    Append(record.CreateCopy());
    return true;
  }
  bool HasData(unsigned tag) const { return FindData(tag) != nullptr; }
  bool DeleteData(unsigned tag);
  void MergeData(const XqBaseImpl& other);

  EntryList& Entries() { return m_entries; }
  const EntryList& Entries() const { return m_entries; }

 private:
  EntryList m_entries;
};

class XqBase {
 public:
  XqBase() = default;
  XqBase(const XqBase& other) : m_impl(other.m_impl ? new XqBaseImpl(*other.m_impl) : nullptr) {}
  XqBase& operator=(const XqBase& other);
  virtual ~XqBase() { delete m_impl; }

  // Deletes every record (the list object stays).
  virtual void Clear() {
    if (m_impl) m_impl->Clear();
  }
  virtual int GetTypeId() const = 0;
  // True for the id of this class or of a class it derives from.
  virtual bool IsTypeId(int id) const = 0;
  virtual XqBase* CreateCopy() const = 0;

  // Typed values by tag.
  bool SetData(unsigned tag, bool value) { return SetDataT(tag, value); }
  bool SetData(unsigned tag, int value) { return SetDataT(tag, value); }
  bool SetData(unsigned tag, unsigned value) { return SetDataT(tag, value); }
  bool SetData(unsigned tag, float value) { return SetDataT(tag, value); }
  bool SetData(unsigned tag, double value) { return SetDataT(tag, value); }
  bool SetData(unsigned tag, const std::string& value) { return SetDataT(tag, value); }
  // The pointer itself is stored, not the bytes.
  bool SetData(unsigned tag, const unsigned char* value) { return SetDataT(tag, value); }
  bool SetData(unsigned tag, const char* value) { return SetDataT(tag, value); }
  bool SetData(unsigned tag, const std::pair<unsigned, unsigned>& value) {
    return SetDataT(tag, value);
  }
  // Header-valued entries: the header stored under the tag becomes a copy of
  // h (defined with XqHeader).
  bool SetData(unsigned tag, const XqHeader& h);
  // Arrays: the record's contents are replaced by a copy of count values.
  bool SetData(unsigned tag, const char* values, unsigned count) {
    return TouchImpl().SetArray(tag, values, count);
  }
  bool SetData(unsigned tag, const int* values, unsigned count) {
    return TouchImpl().SetArray(tag, values, count);
  }
  bool SetData(unsigned tag, const float* values, unsigned count) {
    return TouchImpl().SetArray(tag, values, count);
  }

  // The value of the first record with the tag when it holds a T, else the
  // shared default of T. For arrays (T = char*, int*, float*) the array
  // pointer; its length is the record's GetSize.
  template <class T>
  const T& GetData(unsigned tag) const {
    return m_impl ? m_impl->GetValue<T>(tag) : XqDefaultValue<T>();
  }

  // Always appends a new record.
  bool AddData(unsigned tag, int value) { return AddDataT(tag, value); }
  bool AddData(unsigned tag, bool value) { return AddDataT(tag, value); }
  bool AddData(unsigned tag, float value) { return AddDataT(tag, value); }
  bool AddData(unsigned tag, double value) { return AddDataT(tag, value); }
  bool AddData(unsigned tag, const std::string& value) { return AddDataT(tag, value); }
  bool AddData(unsigned tag, const int* values, unsigned count) { return AddArray(tag, values, count); }
  bool AddData(unsigned tag, const unsigned* values, unsigned count) {
    return AddArray(tag, values, count);
  }
  bool AddData(unsigned tag, const bool* values, unsigned count) { return AddArray(tag, values, count); }
  bool AddData(unsigned tag, const float* values, unsigned count) {
    return AddArray(tag, values, count);
  }
  bool AddData(unsigned tag, const double* values, unsigned count) {
    return AddArray(tag, values, count);
  }
  bool AddData(unsigned tag, const char* values, unsigned count) { return AddArray(tag, values, count); }
  bool AddData(unsigned tag, const unsigned char* values, unsigned count) {
    return AddArray(tag, values, count);
  }
  bool AddData(unsigned tag, const std::vector<char>& v) { return AddDataT(tag, v); }
  bool AddData(unsigned tag, const std::vector<unsigned char>& v) { return AddDataT(tag, v); }
  bool AddData(unsigned tag, const std::vector<short>& v) { return AddDataT(tag, v); }
  bool AddData(unsigned tag, const std::vector<unsigned short>& v) { return AddDataT(tag, v); }
  bool AddData(unsigned tag, const std::vector<int>& v) { return AddDataT(tag, v); }
  bool AddData(unsigned tag, const std::vector<unsigned>& v) { return AddDataT(tag, v); }
  bool AddData(unsigned tag, const std::vector<float>& v) { return AddDataT(tag, v); }
  bool AddData(unsigned tag, const std::vector<double>& v) { return AddDataT(tag, v); }
  bool AddData(unsigned tag, const std::vector<bool>& v) { return AddDataT(tag, v); }

  // Whole records: SetData replaces the first record with the record's tag
  // by a copy (same place, no type check) or appends; AddData appends.
  bool SetData(const XqBaseData& record) { return TouchImpl().SetRecord(record); }
  bool AddData(const XqBaseData& record) {
    TouchImpl().Append(record.CreateCopy());
    return true;
  }

  bool HasData(unsigned tag) const { return m_impl && m_impl->HasData(tag); }
  // Deletes every record with the tag, keeping the order of the others.
  bool DeleteData(unsigned tag) { return m_impl && m_impl->DeleteData(tag); }
  // Appends copies of all of other's records (other may be this object).
  void MergeData(const XqBase& other);

  // Iterators over all records, or over those with one tag, in list order.
  XqIterBase<XqBaseData>* GetData();
  XqIterBase<XqBaseData>* GetData(unsigned tag);

  // By tag name (registered when new).
  bool SetData(const char* name, bool value) { return SetData(XqTagIdFor(name), value); }
  bool SetData(const char* name, int value) { return SetData(XqTagIdFor(name), value); }
  bool SetData(const char* name, unsigned value) { return SetData(XqTagIdFor(name), value); }
  bool SetData(const char* name, float value) { return SetData(XqTagIdFor(name), value); }
  bool SetData(const char* name, const std::string& value) {
    return SetData(XqTagIdFor(name), value);
  }
  bool SetData(const char* name, const char* values, unsigned count) {
    return SetData(XqTagIdFor(name), values, count);
  }
  bool SetData(const char* name, const XqHeader& h);
  template <class T>
  const T& GetData(const char* name) const {
    return GetData<T>(XqTagIdFor(name));
  }
  template <class... Args>
  bool AddData(const char* name, Args&&... args) {
    return AddData(XqTagIdFor(name), std::forward<Args>(args)...);
  }
  // Without data these answer false without registering the name.
  bool HasData(const char* name) const { return m_impl && HasData(XqTagIdFor(name)); }
  bool DeleteData(const char* name) { return m_impl && DeleteData(XqTagIdFor(name)); }

  // Generic forms for value types of other subsystems (record XqBaseDataT<T>).
  template <class T>
  bool SetDataT(unsigned tag, const T& value) {
    return TouchImpl().SetValue(tag, value);
  }
  template <class T>
  bool AddDataT(unsigned tag, const T& value) {
    TouchImpl().Append(new XqBaseDataT<T>(tag, value));
    return true;
  }

  // The list object, or null before the first write.
  XqBaseImpl* GetImpl() const { return m_impl; }

 private:
  XqBaseImpl& TouchImpl() {
    if (!m_impl) m_impl = new XqBaseImpl();
    return *m_impl;
  }
  template <class T>
  bool AddArray(unsigned tag, const T* values, unsigned count) {
    TouchImpl().Append(new XqBaseDataTPtr<T*>(tag, values, count));
    return true;
  }

  XqBaseImpl* m_impl = nullptr;
};

inline bool XqBase::IsTypeId(int id) const { return id == XqTypeId<XqBase>(); }

}  // namespace XqSystem

#endif  // XQSYSTEM_XQBASE_H
