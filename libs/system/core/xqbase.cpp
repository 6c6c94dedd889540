// Generic data: the record list and its whole-list operations.
#include "xqsystem/xqbase.h"

namespace XqSystem {

// Holds an owned list of tagged records and the operations that copy, merge, search and delete it.
// The list stores pointers to heap records cloned through CreateCopy, so two lists do not share a
// record and each deletes its own. XqBase wraps such a list behind a pointer that may be null,
// which the operations here treat as having no records. Setting a record replaces one with the
// same tag, whereas merging appends, so a list can hold several records of one tag.
void XqWarnDataTypeMismatch() {
  XqGlobalErrorHandler.Warning("data type mismatch found when using generic data");
}

XqBaseImpl::XqBaseImpl(const XqBaseImpl& other) {
  m_entries.reserve(other.m_entries.size());
  for (const XqBaseData* entry : other.m_entries) m_entries.push_back(entry->CreateCopy());
}

XqBaseImpl& XqBaseImpl::operator=(const XqBaseImpl& other) {
  // Without this test Clear would delete the very records that are to be copied.
  if (&other == this) return *this;
  Clear();
  m_entries.reserve(other.m_entries.size());
  for (const XqBaseData* entry : other.m_entries) m_entries.push_back(entry->CreateCopy());
  return *this;
}

XqBaseImpl::~XqBaseImpl() {
  for (XqBaseData* entry : m_entries) delete entry;
}

void XqBaseImpl::Clear() {
  for (XqBaseData* entry : m_entries) delete entry;
  m_entries.clear();
}

// Replaces the first record with this tag, or appends a copy when there is none. Further records
// of the same tag, as MergeData can leave, stay untouched.
bool XqBaseImpl::SetRecord(const XqBaseData& record) {
  for (XqBaseData*& entry : m_entries) {
    if (entry->GetTag() != record.GetTag()) continue;
    // Copied before the delete, because record may be the very entry that is being replaced.
    XqBaseData* copy = record.CreateCopy();
    delete entry;
    entry = copy;
    return true;
  }
  m_entries.push_back(record.CreateCopy());
  return true;
}

// Deletes every record with the tag and closes the gaps in one pass, keeping the order. With tags
// 5, 7, 5 and tag 5, the 7 moves to slot 0, kept ends at 1 and the result is true.
bool XqBaseImpl::DeleteData(unsigned tag) {
  std::size_t kept = 0;
  for (XqBaseData* entry : m_entries) {
    if (entry->GetTag() == tag)
      delete entry;
    else
      m_entries[kept++] = entry;
  }
  const bool deleted = kept != m_entries.size();
  m_entries.resize(kept);
  return deleted;
}

void XqBaseImpl::MergeData(const XqBaseImpl& other) {
  // Clones are made before anything is appended, so that an object merged
  // with itself ends with one copy of each of its earlier records.
  std::vector<XqBaseData*> clones;
  clones.reserve(other.m_entries.size());
  for (const XqBaseData* entry : other.m_entries) clones.push_back(entry->CreateCopy());
  m_entries.reserve(m_entries.size() + clones.size());
  m_entries.insert(m_entries.end(), clones.begin(), clones.end());
}

XqBase& XqBase::operator=(const XqBase& other) {
  if (&other == this) return *this;
  if (other.m_impl) {
    if (m_impl)
      *m_impl = *other.m_impl;
    else
      m_impl = new XqBaseImpl(*other.m_impl);
  } else if (m_impl) {
    Clear();
  }
  return *this;
}

void XqBase::MergeData(const XqBase& other) {
  if (!other.m_impl) return;
  if (!m_impl) {
    m_impl = new XqBaseImpl(*other.m_impl);
    return;
  }
  m_impl->MergeData(*other.m_impl);
}

// Both branches return a new iterator object, so an object without a list yields an empty iterator
// and not null.
XqIterBase<XqBaseData>* XqBase::GetData() {
  if (!m_impl) return new XqEmptyIter<XqBaseData>();
  return new XqVectorPtrIter<XqBaseData, XqBaseImpl::EntryList>(&m_impl->Entries());
}

XqIterBase<XqBaseData>* XqBase::GetData(unsigned tag) {
  if (!m_impl) return new XqEmptyIter<XqBaseData>();
  return new XqPredVectorPtrIter<XqEqualTag, XqBaseImpl::EntryList>(XqEqualTag(tag),
                                                                    &m_impl->Entries());
}

}  // namespace XqSystem
