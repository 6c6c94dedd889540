// SD data, PDB data and comments as generic data of any object.
#include "xqchem/xqsddata.h"

#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqsystem/xqiterkinds.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

// Keeps tagged string values on an object as generic data: an owner holds XqTagData records under
// a category id, and each record holds string entries keyed by tag id. An owner may carry several
// records of one category, so reads walk them in order, while writes go to the record that has the
// tag or else to the last one. Some edits then merge the records into one. The functions taking a
// category name and the SD and PDB functions only choose the category id and forward to the shared
// core. Comments and anisotropic values bypass the records and sit directly on the owner under
// their own tags.
XqTagData::~XqTagData() = default;
int XqTagData::GetTypeId() const { return XqSystem::XqTypeId<XqTagData>(); }
// Answers true for its own id and for whatever the base accepts, so a test against a base type
// also succeeds.
bool XqTagData::IsTypeId(int id) const {
  return id == GetTypeId() || XqSystem::XqBase::IsTypeId(id);
}
// Builds a plain XqTagData, so a derived class needs its own version to keep its extra state.
XqTagData* XqTagData::CreateCopy() const { return new XqTagData(*this); }

namespace {

using XqTagRecord = XqSystem::XqBaseDataT<XqTagData>;

// The static makes the name lookup happen once, on first use. The literal has to stay equal to the
// one XqSDTagDataName returns, or callers passing that name would reach a different category from
// the SD functions.
unsigned SDCategory() {
  static const unsigned id = XqSystem::XqTagIdFor("SDTagData");
  return id;
}

// Looked up once like SDCategory, and tied in the same way to the string that XqPDBTagDataName
// returns.
unsigned PDBCategory() {
  static const unsigned id = XqSystem::XqTagIdFor("PDBTagData");
  return id;
}

// The owner's category records, in generic-data order.
template <class Fn>
void ForEachRecord(const XqSystem::XqBase& owner, unsigned category, Fn fn) {
  const XqSystem::XqBaseImpl* impl = owner.GetImpl();
  // No implementation object means no generic data, so the callback does not run.
  if (!impl) return;
  const int type = XqSystem::XqTypeId<XqTagData>();
  // Both checks matter: the tag selects the category, and the type match is what makes the
  // static_cast valid, since other data could share the tag. The callback returns true to go on
  // and false to stop. It gets a modifiable record even from a const owner, and it must not add or
  // remove the owner's entries while this loop runs; merging is therefore done after the walk.
  for (XqSystem::XqBaseData* entry : impl->Entries())
    if (entry->GetTag() == category && entry->GetDataType() == type)
      if (!fn(static_cast<XqTagRecord*>(entry)->GetValue())) return;
}

// The string entries of one record, in insertion order.
template <class Fn>
void ForEachEntry(const XqTagData& data, Fn fn) {
  // Entries of types other than std::string are passed over, so listing and copying see string
  // values only.
  const XqSystem::XqBaseImpl* impl = data.GetImpl();
  if (!impl) return;
  const int type = XqSystem::XqTypeId<std::string>();
  for (XqSystem::XqBaseData* entry : impl->Entries())
    if (entry->GetDataType() == type) fn(static_cast<XqTagEntry*>(entry));
}

bool AttachRecord(XqSystem::XqBase& owner, unsigned category, const XqTagData& data) {
  return owner.SetDataT(category, data);
}

// The pair goes into the local record before that record is attached. The attach comes first in
// the return expression, so it runs even when SetData failed, and the result is true only if both
// succeeded.
bool AttachNewPair(XqSystem::XqBase& owner, unsigned category, unsigned id,
                   const std::string& value) {
  XqTagData data;
  const bool ok = data.SetData(id, value);
  return AttachRecord(owner, category, data) && ok;
}

unsigned Id(const char* category) { return XqSystem::XqTagIdFor(category); }

}  // namespace

// An attached record without entries does not count as data; the walk goes on to later records
// until one has an entry.
bool XqHasTagData(const XqSystem::XqBase& owner, unsigned category) {
  bool found = false;
  ForEachRecord(owner, category, [&](XqTagData& d) {
    found = d.GetImpl() && !d.GetImpl()->Entries().empty();
    return !found;
  });
  return found;
}

bool XqHasTagData(const XqSystem::XqBase& owner, const std::string& tag, unsigned category) {
  const unsigned id = XqSystem::XqTagIdFor(tag);
  bool found = false;
  ForEachRecord(owner, category, [&](XqTagData& d) {
    found = d.HasData(id);
    return !found;
  });
  return found;
}

// The first record holding the tag decides. A missing tag gives an empty string, the same as a
// stored empty value, so use XqHasTagData to tell them apart.
std::string XqGetTagData(const XqSystem::XqBase& owner, const std::string& tag, unsigned category) {
  const unsigned id = XqSystem::XqTagIdFor(tag);
  std::string value;
  ForEachRecord(owner, category, [&](XqTagData& d) {
    if (!d.HasData(id)) return true;
    value = d.GetData<std::string>(id);
    return false;
  });
  return value;
}

// The walk never stops early, so the last assignment wins; null means the category has no record.
// The pointer refers to a record held by the owner, so don't keep it across calls that delete or
// merge records.
XqTagData* XqGetLastTagData(const XqSystem::XqBase& owner, unsigned category) {
  XqTagData* last = nullptr;
  ForEachRecord(owner, category, [&](XqTagData& d) {
    last = &d;
    return true;
  });
  return last;
}

// Collects entries record by record, so a tag present in two records appears twice. The iterator
// is allocated here and the caller must delete it, for example through XqWalk. The entries
// themselves still belong to their records.
XqSystem::XqIterBase<XqTagEntry>* XqGetTagDataEntries(const XqSystem::XqBase& owner,
                                                      unsigned category) {
  std::vector<XqTagEntry*> entries;
  ForEachRecord(owner, category, [&](XqTagData& d) {
    ForEachEntry(d, [&](XqTagEntry* e) { entries.push_back(e); });
    return true;
  });
  return new XqSystem::XqVectorPtrCacheIter<XqTagEntry>(entries);
}

// Same order and ownership as XqGetTagDataEntries, but each tag id is turned back into its name
// and paired with the value.
XqSystem::XqIterBase<XqSDDataPair>* XqGetTagDataPairs(const XqSystem::XqBase& owner,
                                                      unsigned category) {
  std::vector<XqSDDataPair> pairs;
  ForEachRecord(owner, category, [&](XqTagData& d) {
    ForEachEntry(d, [&](XqTagEntry* e) {
      pairs.emplace_back(XqSystem::XqTagNameFor(e->GetTag()), e->GetValue());
    });
    return true;
  });
  return new XqSystem::XqVectorCacheIter<XqSDDataPair>(pairs);
}

// Replaces the value in the first record that has the tag; if none has it, the last record takes
// it, and if there is no record a new one is attached.
bool XqSetTagData(XqSystem::XqBase& owner, const std::string& tag, const std::string& value,
                  unsigned category) {
  const unsigned id = XqSystem::XqTagIdFor(tag);
  unsigned passed = 0;
  XqTagData* current = nullptr;
  bool done = false;
  bool result = false;
  ForEachRecord(owner, category, [&](XqTagData& d) {
    // Remembered for the fallback below: when the walk finds no match, this ends up as the last
    // record.
    current = &d;
    if (!d.HasData(id)) {
      ++passed;
      return true;
    }
    done = d.SetData(id, value);
    result = done;
    return false;
  });
  // Also reached when the tag was found but SetData failed; current is then that same record, and
  // the write is tried once more on it.
  if (!done) {
    if (current) {
      result = current->SetData(id, value);
    } else {
      return AttachNewPair(owner, category, id, value);
    }
  }
  // passed counts the records walked over without the tag. With the tag in the third record it is
  // 2 and the records are merged; in the second it is 1 and they stay apart. Two records that both
  // lack the tag also give 2.
  if (passed > 1) XqMergeTagData(owner, category);
  return result;
}

bool XqSetTagData(XqSystem::XqBase& owner, const XqSDDataPair& pair, unsigned category) {
  return XqSetTagData(owner, pair.tag, pair.value, category);
}

// Unlike XqSetTagData, this does not look for the tag first: the value goes to the last record
// through AddData, whatever earlier records hold.
bool XqAddTagData(XqSystem::XqBase& owner, const std::string& tag, const std::string& value,
                  unsigned category) {
  const unsigned id = XqSystem::XqTagIdFor(tag);
  if (XqTagData* last = XqGetLastTagData(owner, category)) return last->AddData(id, value);
  return AttachNewPair(owner, category, id, value);
}

bool XqAddTagData(XqSystem::XqBase& owner, const XqSDDataPair& pair, unsigned category) {
  return XqAddTagData(owner, pair.tag, pair.value, category);
}

// Visits all records, since several may hold the tag. More than one record leads to a merge even
// if nothing was deleted. A single record stays attached when its last entry goes, which
// XqHasTagData then reports as no data.
bool XqDeleteTagData(XqSystem::XqBase& owner, const std::string& tag, unsigned category) {
  const unsigned id = XqSystem::XqTagIdFor(tag);
  bool any = false;
  unsigned records = 0;
  ForEachRecord(owner, category, [&](XqTagData& d) {
    if (d.DeleteData(id)) any = true;
    ++records;
    return true;
  });
  if (records > 1) XqMergeTagData(owner, category);
  return any;
}

bool XqDeleteAllTagData(XqSystem::XqBase& owner, unsigned category) {
  return owner.DeleteData(category);
}

// The merged record must be complete before the deletion, because the walk reads the very records
// being deleted. If the deletion reports failure, nothing is attached.
bool XqMergeTagData(XqSystem::XqBase& owner, unsigned category) {
  XqTagData merged;
  ForEachRecord(owner, category, [&](XqTagData& d) {
    merged.MergeData(d);
    return true;
  });
  if (!owner.DeleteData(category)) return false;
  return AttachRecord(owner, category, merged);
}

// Adds the source's string entries to the destination's last record without clearing what is
// there. Copying an owner holding A and B onto itself makes two AddData calls, one for A and one
// for B; the snapshot keeps the loop from meeting its own additions.
bool XqCopyTagData(XqSystem::XqBase& dest, const XqSystem::XqBase& source, unsigned category) {
  // Snapshot first: the destination may be the source itself.
  std::vector<std::pair<unsigned, std::string>> pairs;
  ForEachRecord(source, category, [&](XqTagData& d) {
    ForEachEntry(d, [&](XqTagEntry* e) { pairs.emplace_back(e->GetTag(), e->GetValue()); });
    return true;
  });
  bool ok = true;
  XqTagData* target = XqGetLastTagData(dest, category);
  if (!target) {
    // An empty record is attached first and then looked up, because the additions need the record
    // the owner holds, not the temporary. This happens even when the source has nothing to copy.
    ok = AttachRecord(dest, category, XqTagData());
    target = XqGetLastTagData(dest, category);
    if (!target) return false;
  }
  // One failed addition does not stop the rest; it only turns the result false.
  for (const auto& p : pairs)
    if (!target->AddData(p.first, p.second)) ok = false;
  return ok;
}

// ---- name forms ----

bool XqHasTagData(const XqSystem::XqBase& o, const char* c) { return XqHasTagData(o, Id(c)); }
// The name forms look the category up on each call, whereas the SD and PDB functions use a cached
// id.
bool XqHasTagData(const XqSystem::XqBase& o, const std::string& t, const char* c) {
  return XqHasTagData(o, t, Id(c));
}
std::string XqGetTagData(const XqSystem::XqBase& o, const std::string& t, const char* c) {
  return XqGetTagData(o, t, Id(c));
}
XqSystem::XqIterBase<XqTagEntry>* XqGetTagDataEntries(const XqSystem::XqBase& o, const char* c) {
  return XqGetTagDataEntries(o, Id(c));
}
XqSystem::XqIterBase<XqSDDataPair>* XqGetTagDataPairs(const XqSystem::XqBase& o, const char* c) {
  return XqGetTagDataPairs(o, Id(c));
}
bool XqSetTagData(XqSystem::XqBase& o, const std::string& t, const std::string& v, const char* c) {
  return XqSetTagData(o, t, v, Id(c));
}
bool XqSetTagData(XqSystem::XqBase& o, const XqSDDataPair& p, const char* c) {
  return XqSetTagData(o, p, Id(c));
}
bool XqAddTagData(XqSystem::XqBase& o, const std::string& t, const std::string& v, const char* c) {
  return XqAddTagData(o, t, v, Id(c));
}
bool XqAddTagData(XqSystem::XqBase& o, const XqSDDataPair& p, const char* c) {
  return XqAddTagData(o, p, Id(c));
}
bool XqDeleteTagData(XqSystem::XqBase& o, const std::string& t, const char* c) {
  return XqDeleteTagData(o, t, Id(c));
}
bool XqDeleteAllTagData(XqSystem::XqBase& o, const char* c) { return XqDeleteAllTagData(o, Id(c)); }
bool XqCopyTagData(XqSystem::XqBase& d, const XqSystem::XqBase& s, const char* c) {
  return XqCopyTagData(d, s, Id(c));
}

// ---- SD data ----

const char* XqSDTagDataName() { return "SDTagData"; }
bool XqHasSDTag(const XqSystem::XqBase& o) { return XqHasTagData(o, SDCategory()); }
bool XqHasSDTag(const XqSystem::XqBase& o, const std::string& t) {
  return XqHasTagData(o, t, SDCategory());
}
std::string XqSDTagValue(const XqSystem::XqBase& o, const std::string& t) {
  return XqGetTagData(o, t, SDCategory());
}
bool XqPutSDTag(XqSystem::XqBase& o, const std::string& t, const std::string& v) {
  return XqSetTagData(o, t, v, SDCategory());
}
bool XqPutSDTag(XqSystem::XqBase& o, const XqSDDataPair& p) {
  return XqSetTagData(o, p, SDCategory());
}
bool XqAppendSDTag(XqSystem::XqBase& o, const std::string& t, const std::string& v) {
  return XqAddTagData(o, t, v, SDCategory());
}
bool XqAppendSDTag(XqSystem::XqBase& o, const XqSDDataPair& p) {
  return XqAddTagData(o, p, SDCategory());
}
bool XqRemoveSDTag(XqSystem::XqBase& o, const std::string& t) {
  return XqDeleteTagData(o, t, SDCategory());
}
// Without a tag argument the whole SD category goes, records included; the overload with a tag
// removes just that tag's entries.
bool XqRemoveSDTag(XqSystem::XqBase& o) { return XqDeleteAllTagData(o, SDCategory()); }
bool XqCopySDTags(XqSystem::XqBase& d, const XqSystem::XqBase& s) {
  return XqCopyTagData(d, s, SDCategory());
}
XqSystem::XqIterBase<XqSDDataPair>* XqSDTagPairs(const XqSystem::XqBase& o) {
  return XqGetTagDataPairs(o, SDCategory());
}
XqSystem::XqIterBase<XqTagEntry>* XqSDTagEntries(const XqSystem::XqBase& o) {
  return XqGetTagDataEntries(o, SDCategory());
}

// ---- PDB data ----

const char* XqPDBTagDataName() { return "PDBTagData"; }
bool XqHasPDBTag(const XqSystem::XqBase& o) { return XqHasTagData(o, PDBCategory()); }
bool XqHasPDBTag(const XqSystem::XqBase& o, const std::string& t) {
  return XqHasTagData(o, t, PDBCategory());
}
std::string XqPDBTagValue(const XqSystem::XqBase& o, const std::string& t) {
  return XqGetTagData(o, t, PDBCategory());
}
bool XqPutPDBTag(XqSystem::XqBase& o, const std::string& t, const std::string& v) {
  return XqSetTagData(o, t, v, PDBCategory());
}
// Going through c_str() cuts tag and value at the first null character, so a value of 'a', null,
// 'b' is stored as "a". The overload taking two strings passes them on at full length.
bool XqPutPDBTag(XqSystem::XqBase& o, const XqSDDataPair& p) {
  return XqSetTagData(o, std::string(p.tag.c_str()), std::string(p.value.c_str()), PDBCategory());
}
bool XqAppendPDBTag(XqSystem::XqBase& o, const std::string& t, const std::string& v) {
  return XqAddTagData(o, t, v, PDBCategory());
}
bool XqAppendPDBTag(XqSystem::XqBase& o, const XqSDDataPair& p) {
  return XqAddTagData(o, std::string(p.tag.c_str()), std::string(p.value.c_str()), PDBCategory());
}
bool XqRemovePDBTag(XqSystem::XqBase& o) { return XqDeleteAllTagData(o, PDBCategory()); }
bool XqRemovePDBTag(XqSystem::XqBase& o, const std::string& t) {
  return XqDeleteTagData(o, t, PDBCategory());
}
bool XqCopyPDBTags(XqSystem::XqBase& d, const XqSystem::XqBase& s) {
  return XqCopyTagData(d, s, PDBCategory());
}
XqSystem::XqIterBase<XqSDDataPair>* XqPDBTagPairs(const XqSystem::XqBase& o) {
  return XqGetTagDataPairs(o, PDBCategory());
}
XqSystem::XqIterBase<XqTagEntry>* XqPDBTagEntries(const XqSystem::XqBase& o) {
  return XqGetTagDataEntries(o, PDBCategory());
}

namespace {
// A fixed id, not one from XqTagIdFor; the setter and getter below must share it.
constexpr unsigned kAnisouTag = 67;
}

// Stores one array of six ints, the three diagonal terms first and then 12, 13, 23. The getter
// reads by position, so the order must match on both sides.
bool XqSetPDBAnisou(XqSystem::XqBase& atom, int u11, int u22, int u33, int u12, int u13, int u23) {
  const int values[6] = {u11, u22, u33, u12, u13, u23};
  return atom.SetData(kAnisouTag, values, 6u);
}

// The outputs are written only after all checks pass, so on false the caller's six variables keep
// their earlier values.
bool XqGetPDBAnisou(const XqSystem::XqBase& atom, int& u11, int& u22, int& u33, int& u12,
                    int& u13, int& u23) {
  const XqSystem::XqBaseImpl* impl = atom.GetImpl();
  const XqSystem::XqBaseData* entry = impl ? impl->FindData(kAnisouTag) : nullptr;
  if (!entry) return false;
  int* const& values = atom.GetData<int*>(kAnisouTag);
  // An entry of fewer than six values is not an anisotropic record.
  if (!values || entry->GetSize() < 6) return false;
  u11 = values[0];
  u22 = values[1];
  u33 = values[2];
  u12 = values[3];
  u13 = values[4];
  u23 = values[5];
  return true;
}

// ---- comments ----

namespace {
unsigned MolCommentTag() {
  static const unsigned id = XqSystem::XqTagIdFor("XqMolComment");
  return id;
}
unsigned AtomCommentTag() {
  static const unsigned id = XqSystem::XqTagIdFor("XqAtomComment");
  return id;
}
}  // namespace

// The result points into a string the caller does not own; copy it if it has to outlast a change
// to the comment.
const char* XqGetMolComment(const XqSystem::XqBase& owner) {
  return owner.GetData<std::string>(MolCommentTag()).c_str();
}

bool XqSetMolComment(XqSystem::XqBase& owner, const std::string& text) {
  return owner.SetData(MolCommentTag(), text);
}

// Null removes the comment, while "" stores an empty one.
bool XqSetMolComment(XqSystem::XqBase& owner, const char* text) {
  if (!text) return owner.DeleteData(MolCommentTag());
  return owner.SetData(MolCommentTag(), std::string(text));
}

// A null atom yields a literal empty string, so callers need no check of their own.
const char* XqGetAtomComment(const XqAtomBase* atom) {
  if (!atom) return "";
  return atom->GetData<std::string>(AtomCommentTag()).c_str();
}

void XqSetAtomComment(XqAtomBase* atom, const std::string& text) {
  if (atom) atom->SetData(AtomCommentTag(), text);
}

// Follows the null rule of XqSetMolComment, but ignores a null atom and reports no result.
void XqSetAtomComment(XqAtomBase* atom, const char* text) {
  if (!atom) return;
  if (!text) atom->DeleteData(AtomCommentTag());
  else atom->SetData(AtomCommentTag(), std::string(text));
}

}  // namespace XqChem
