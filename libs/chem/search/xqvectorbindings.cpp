// Vector bindings: labels for atom expressions usable as "$label" in SMARTS.
#include <cstring>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqqmol.h"
#include "xqchem/xqsmarts.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

XqVectorBindings::XqVectorBindings() : m_entries(new std::vector<Entry>()) {}

// Copies deeply: CreateCopy duplicates each expression because the destructor deletes them per
// object, so a shared pointer would be freed twice. A null expression stays null.
XqVectorBindings::XqVectorBindings(const XqVectorBindings& other)
    : m_entries(new std::vector<Entry>()) {
  m_entries->reserve(other.m_entries->size());
  for (const Entry& e : *other.m_entries)
    m_entries->push_back({e.label, e.expr ? e.expr->CreateCopy() : nullptr});
}

XqVectorBindings& XqVectorBindings::operator=(const XqVectorBindings& other) {
  if (&other == this) return *this;
  // The copy is finished before the swap, so an exception while copying leaves this object
  // unchanged; the old entries are freed with the local.
  XqVectorBindings copy(other);
  std::swap(m_entries, copy.m_entries);
  return *this;
}

XqVectorBindings::~XqVectorBindings() {
  for (Entry& e : *m_entries) delete e.expr;
  delete m_entries;
}

// Parses with this table as the bindings, so a pattern may use labels added earlier. Exactly one
// atom is required: "CC" returns false.
bool XqVectorBindings::Define(const char* label, const char* smarts) {
  XqGraphQMol mol;
  if (!XqReadSmartsInto(mol, smarts, *this) || mol.CountAtoms() != 1) return false;
  const XqExprBase* e = XqExprOf(XqFirst(XqAtomsOf(mol)));
  return e && Add(label, *e);
}

bool XqVectorBindings::Add(const char* label, const XqExprBase& expr) {
  const std::string name(label ? label : "");
  for (const Entry& e : *m_entries)
    if (e.label == name) {
      XqSystem::XqGlobalErrorHandler.Warning("attempt to redefine vector binding label %s",
                                             name.c_str());
      return false;
    }
  // Stores its own copy, so the caller keeps ownership of expr.
  m_entries->push_back({name, expr.CreateCopy()});
  return true;
}

// Compares only the label's length, so label "abc" matches text "abc]". Entries are tried in
// insertion order, and a later Add may invalidate the returned pointer.
const XqVectorBindings::Entry* XqVectorBindings::FindPrefix(const char* text) const {
  if (!text) return nullptr;
  for (const Entry& e : *m_entries)
    if (std::strncmp(text, e.label.c_str(), e.label.size()) == 0) return &e;
  return nullptr;
}

}  // namespace XqChem
