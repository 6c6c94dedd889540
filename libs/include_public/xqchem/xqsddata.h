// Text annotations of molecules, conformers and atoms: SD data and PDB data
// (ordered tag/value pairs of one category) and comments.
#ifndef XQCHEM_XQSDDATA_H
#define XQCHEM_XQSDDATA_H

#include <string>

#include "xqsystem/xqbase.h"
#include "xqsystem/xqiter.h"

namespace XqChem {

// Only the atom comment functions use this type, and only through pointers, so a forward
// declaration is enough here. The other functions take their owner as a plain XqBase.
class XqAtomBase;

// One SD data item: tag text and value text.
struct XqSDDataPair {
  // Needed because the two-string constructor suppresses the implicit default one; both texts
  // start empty.
  XqSDDataPair() = default;
  // The parameters hide the members of the same name, yet each initializer sets the member from
  // the parameter. Being non-explicit, it lets a braced {"tag", "value"} be passed where a pair is
  // expected.
  XqSDDataPair(const std::string& tag, const std::string& value) : tag(tag), value(value) {}
  // The pair does not record its category, which is why the generic pair functions take it as a
  // separate argument.
  std::string tag;
  std::string value;
};

// The pairs of one category held by one owner: one string entry per pair,
// filed under the tag id of the pair's tag text.
class XqTagData : public XqSystem::XqBase {
 public:
  XqTagData() = default;
  // The class adds no fields of its own, so the entries live in XqBase and how they are copied is
  // decided entirely by the base copy.
  XqTagData(const XqTagData& other) = default;
  XqTagData& operator=(const XqTagData& other) = default;
  ~XqTagData() override;
  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  // Narrows the XqBase* result to XqTagData*, so a caller holding this type needs no cast.
  XqTagData* CreateCopy() const override;
};

using XqTagEntry = XqSystem::XqBaseDataT<std::string>;

// Category-generic operations; every one exists with a tag id or a name.
bool XqHasTagData(const XqSystem::XqBase& owner, unsigned category);
// With two arguments the text names the category, not a tag. A plain literal 0 as category is
// ambiguous between this overload and the unsigned one; 0u selects the id form.
bool XqHasTagData(const XqSystem::XqBase& owner, const char* category);
bool XqHasTagData(const XqSystem::XqBase& owner, const std::string& tag, unsigned category);
bool XqHasTagData(const XqSystem::XqBase& owner, const std::string& tag, const char* category);
// The text is returned by value, so it does not depend on the stored entry afterwards. The result
// carries no found flag; ask XqHasTagData whether the tag is present.
std::string XqGetTagData(const XqSystem::XqBase& owner, const std::string& tag, unsigned category);
std::string XqGetTagData(const XqSystem::XqBase& owner, const std::string& tag,
                         const char* category);
// Items are the stored string entries, which know their tag by id; XqGetTagDataPairs gives the tag
// as text.
XqSystem::XqIterBase<XqTagEntry>* XqGetTagDataEntries(const XqSystem::XqBase& owner,
                                                      unsigned category);
XqSystem::XqIterBase<XqTagEntry>* XqGetTagDataEntries(const XqSystem::XqBase& owner,
                                                      const char* category);
XqSystem::XqIterBase<XqSDDataPair>* XqGetTagDataPairs(const XqSystem::XqBase& owner,
                                                      unsigned category);
XqSystem::XqIterBase<XqSDDataPair>* XqGetTagDataPairs(const XqSystem::XqBase& owner,
                                                      const char* category);
// Tag and value have the same type, so swapped arguments compile unnoticed; the pair overloads
// keep the two together.
bool XqSetTagData(XqSystem::XqBase& owner, const std::string& tag, const std::string& value,
                  unsigned category);
bool XqSetTagData(XqSystem::XqBase& owner, const std::string& tag, const std::string& value,
                  const char* category);
bool XqSetTagData(XqSystem::XqBase& owner, const XqSDDataPair& pair, unsigned category);
bool XqSetTagData(XqSystem::XqBase& owner, const XqSDDataPair& pair, const char* category);
bool XqAddTagData(XqSystem::XqBase& owner, const std::string& tag, const std::string& value,
                  unsigned category);
bool XqAddTagData(XqSystem::XqBase& owner, const std::string& tag, const std::string& value,
                  const char* category);
bool XqAddTagData(XqSystem::XqBase& owner, const XqSDDataPair& pair, unsigned category);
bool XqAddTagData(XqSystem::XqBase& owner, const XqSDDataPair& pair, const char* category);
bool XqDeleteTagData(XqSystem::XqBase& owner, const std::string& tag, unsigned category);
bool XqDeleteTagData(XqSystem::XqBase& owner, const std::string& tag, const char* category);
bool XqDeleteAllTagData(XqSystem::XqBase& owner, unsigned category);
bool XqDeleteAllTagData(XqSystem::XqBase& owner, const char* category);
// The destination comes first. Swapped arguments are rejected only when the intended source is
// const.
bool XqCopyTagData(XqSystem::XqBase& dest, const XqSystem::XqBase& source, unsigned category);
bool XqCopyTagData(XqSystem::XqBase& dest, const XqSystem::XqBase& source, const char* category);
// Takes the category as an id only; a name does not compile here.
bool XqMergeTagData(XqSystem::XqBase& owner, unsigned category);
// The result is non-const although the owner is const, so the owner's constness does not stop a
// caller from writing through it.
XqTagData* XqGetLastTagData(const XqSystem::XqBase& owner, unsigned category);

// SD data (category "SDTagData").
const char* XqSDTagDataName();
bool XqHasSDTag(const XqSystem::XqBase& owner);
// Here the second argument is the tag, unlike the two-argument XqHasTagData, where it is the
// category.
bool XqHasSDTag(const XqSystem::XqBase& owner, const std::string& tag);
std::string XqSDTagValue(const XqSystem::XqBase& owner, const std::string& tag);
bool XqPutSDTag(XqSystem::XqBase& owner, const std::string& tag, const std::string& value);
bool XqPutSDTag(XqSystem::XqBase& owner, const XqSDDataPair& pair);
bool XqAppendSDTag(XqSystem::XqBase& owner, const std::string& tag, const std::string& value);
bool XqAppendSDTag(XqSystem::XqBase& owner, const XqSDDataPair& pair);
bool XqRemoveSDTag(XqSystem::XqBase& owner, const std::string& tag);
// Differs from the overload above only by the absent tag, so a forgotten argument still compiles
// and addresses the SD data as a whole.
bool XqRemoveSDTag(XqSystem::XqBase& owner);
bool XqCopySDTags(XqSystem::XqBase& dest, const XqSystem::XqBase& source);
XqSystem::XqIterBase<XqSDDataPair>* XqSDTagPairs(const XqSystem::XqBase& owner);
XqSystem::XqIterBase<XqTagEntry>* XqSDTagEntries(const XqSystem::XqBase& owner);

// PDB data (category "PDBTagData").
const char* XqPDBTagDataName();
bool XqHasPDBTag(const XqSystem::XqBase& owner);
bool XqHasPDBTag(const XqSystem::XqBase& owner, const std::string& tag);
std::string XqPDBTagValue(const XqSystem::XqBase& owner, const std::string& tag);
bool XqPutPDBTag(XqSystem::XqBase& owner, const std::string& tag, const std::string& value);
bool XqPutPDBTag(XqSystem::XqBase& owner, const XqSDDataPair& pair);
bool XqAppendPDBTag(XqSystem::XqBase& owner, const std::string& tag, const std::string& value);
bool XqAppendPDBTag(XqSystem::XqBase& owner, const XqSDDataPair& pair);
// As with SD data, leaving out the tag selects this overload instead of the single-tag one.
bool XqRemovePDBTag(XqSystem::XqBase& owner);
bool XqRemovePDBTag(XqSystem::XqBase& owner, const std::string& tag);
bool XqCopyPDBTags(XqSystem::XqBase& dest, const XqSystem::XqBase& source);
XqSystem::XqIterBase<XqSDDataPair>* XqPDBTagPairs(const XqSystem::XqBase& owner);
XqSystem::XqIterBase<XqTagEntry>* XqPDBTagEntries(const XqSystem::XqBase& owner);

// Anisotropic displacement values of a PDB atom (tag 67).
bool XqSetPDBAnisou(XqSystem::XqBase& atom, int u11, int u22, int u33, int u12, int u13, int u23);
// The tensor is symmetric, so six values describe it: the three diagonal ones first, then 12, 13
// and 23, in the same order as the setter. Check the result before using the outputs.
bool XqGetPDBAnisou(const XqSystem::XqBase& atom, int& u11, int& u22, int& u33, int& u12, int& u13,
                    int& u23);

// Comments: one molecule comment ("XqMolComment") and one per atom
// ("XqAtomComment"). Returned texts stay valid until the entry changes.
const char* XqGetMolComment(const XqSystem::XqBase& owner);
bool XqSetMolComment(XqSystem::XqBase& owner, const std::string& text);
// Chosen for string literals and char pointers. Without it they would pass through a std::string,
// which must not be built from a null pointer.
bool XqSetMolComment(XqSystem::XqBase& owner, const char* text);
const char* XqGetAtomComment(const XqAtomBase* atom);
// Returns nothing, so unlike XqSetMolComment it cannot report to the caller whether the text was
// stored.
void XqSetAtomComment(XqAtomBase* atom, const std::string& text);
void XqSetAtomComment(XqAtomBase* atom, const char* text);

}  // namespace XqChem

#endif  // XQCHEM_XQSDDATA_H
