// Generic data records: one tagged, typed value each.
//
// XqBaseDataT<T> holds one T; XqBaseDataTPtr<T*> holds an owned array of T
// and its count. A record reports the type id of its value (an unsigned
// record reports the int id) and copies itself. int records and array
// records come from the small-object pools.
#ifndef XQSYSTEM_XQBASEDATA_H
#define XQSYSTEM_XQBASEDATA_H

#include <cstddef>
#include <new>
#include <type_traits>
#include <typeinfo>

#include "xqplatform/xqonce.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqmempool.h"
#include "xqsystem/xqpredicate.h"
#include "xqsystem/xqtypeid.h"

namespace XqSystem {

class XqBaseData {
 public:
  explicit XqBaseData(unsigned tag) : m_tag(tag) {}
  XqBaseData(const XqBaseData&) = default;
  XqBaseData& operator=(const XqBaseData&) = delete;
  virtual ~XqBaseData() = default;

  // Type id of the value held.
  virtual int GetDataType() const = 0;
  // Number of values held (1 but for arrays).
  virtual unsigned GetSize() const = 0;
  virtual XqBaseData* CreateCopy() const = 0;

  unsigned GetTag() const { return m_tag; }

 protected:
  const unsigned m_tag;
};

// The type id that records of T report: unsigned shares the int id.
template <class T>
int XqDataTypeId() {
  if constexpr (std::is_same_v<T, unsigned>)
    return XqTypeId<int>();
  else
    return XqTypeId<T>();
}

template <class T>
class XqBaseDataT : public XqBaseData {
  // int records are the frequent ones: they come from the pool.
  static constexpr bool Pooled = std::is_same_v<T, int>;

 public:
  XqBaseDataT(unsigned tag, const T& value) : XqBaseData(tag), m_value(value) {}

  int GetDataType() const override { return XqDataTypeId<T>(); }
  unsigned GetSize() const override { return 1; }
  XqBaseDataT* CreateCopy() const override { return new XqBaseDataT(m_tag, m_value); }

  T& GetValue() { return m_value; }
  const T& GetValue() const { return m_value; }
  void SetValue(const T& value) { m_value = value; }

  static void* operator new(std::size_t size) {
    if constexpr (Pooled) return XqSystemAlloc<sizeof(XqBaseDataT)>::New(size);
    return ::operator new(size);
  }
  static void operator delete(void* block, std::size_t size) {
    if constexpr (Pooled)
      XqSystemAlloc<sizeof(XqBaseDataT)>::Delete(block, size);
    else
      ::operator delete(block);
  }

 protected:
  T m_value;
};

template <class P>
class XqBaseDataTPtr;

// An owned array of T and its element count; the base's value is the array.
template <class T>
class XqBaseDataTPtr<T*> : public XqBaseDataT<T*> {
  using XqBaseDataT<T*>::m_value;
  using XqBaseData::m_tag;

 public:
  XQ_POOLED_OBJECT(XqBaseDataTPtr)

  // Copies count elements from source; with a null source the elements are
  // zero-filled.
  XqBaseDataTPtr(unsigned tag, const T* source, unsigned count)
      : XqBaseDataT<T*>(tag, nullptr), m_count(count) {
    if (count == 0) return;
    m_value = new T[count]();
    if (source)
      for (unsigned i = 0; i < count; ++i) m_value[i] = source[i];
  }
  XqBaseDataTPtr(const XqBaseDataTPtr&) = delete;
  ~XqBaseDataTPtr() override { delete[] m_value; }

  unsigned GetSize() const override { return m_count; }
  XqBaseDataTPtr* CreateCopy() const override { return new XqBaseDataTPtr(m_tag, m_value, m_count); }

  // Replaces the array; a null source or a count of 0 leaves it empty.
  bool SetArray(const T* source, unsigned count) {
    delete[] m_value;
    m_value = nullptr;
    m_count = 0;
    if (source && count) {
      m_value = new T[count];
      for (unsigned i = 0; i < count; ++i) m_value[i] = source[i];
      m_count = count;
    }
    return true;
  }

 private:
  unsigned m_count;
};

// Warns about a typed access to a record of another type.
void XqWarnDataTypeMismatch();

// True when the record holds a T (unsigned and int pass each other's test);
// else the mismatch warning and false.
template <class T>
bool CheckDataType(const XqBaseData& entry) {
  if (entry.GetDataType() == XqDataTypeId<T>()) return true;
  XqWarnDataTypeMismatch();
  return false;
}

// The value of a record that passed CheckDataType<T>. int and unsigned
// records are told apart by their class, and read as each other's type.
template <class T>
T& XqRecordValue(XqBaseData& entry) {
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, unsigned>) {
    using Other = std::conditional_t<std::is_same_v<T, int>, unsigned, int>;
    if (typeid(entry) != typeid(XqBaseDataT<T>))
      return reinterpret_cast<T&>(static_cast<XqBaseDataT<Other>&>(entry).GetValue());
  }
  return static_cast<XqBaseDataT<T>&>(entry).GetValue();
}

// Tag of the shared default values.
struct XqDefaultValueOnceTag {};

// The shared default a typed read returns when it finds no usable record.
template <class T>
const T& XqDefaultValue() {
  static XqPlatform::XqOnceObject<T> once;
  if (once.state.load(std::memory_order_acquire) == 2) return *once.obj;
  XqPlatform::XqOnce<T, XqDefaultValueOnceTag>::Init(once, [] { return new T(); });
  return *once.obj;
}

// Accepts the records filed under one tag id.
class XqEqualTag : public XqUnaryPredicate<XqBaseData> {
 public:
  explicit XqEqualTag(unsigned tag) : m_tag(tag) {}
  bool operator()(const XqBaseData& data) const override { return data.GetTag() == m_tag; }
  XqEqualTag* CreateCopy() const override { return new XqEqualTag(*this); }

 private:
  unsigned m_tag;
};

}  // namespace XqSystem

#endif  // XQSYSTEM_XQBASEDATA_H
