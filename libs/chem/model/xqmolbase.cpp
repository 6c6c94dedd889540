// Default bodies of the molecule interface.
#include "xqchem/xqmolbase.h"

#include "xqchem/xqmolpred.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

// Default answers for a molecule class that stores nothing itself. Compression and the direct
// sequence calls report false, the title is empty, and the remaining bodies are built from a few
// virtual calls such as GetAtoms, SetData and Copy. A concrete class therefore supplies the walks
// and the storage, and overrides a default where it can do better.
XqMolBase::~XqMolBase() = default;

bool XqMolBase::IsTypeId(int id) const {
  return id == XqSystem::XqTypeId<XqMolBase>() || XqSystem::XqBase::IsTypeId(id);
}

// The cast selects the non-const CreateCopy overload. Without it the call would resolve to this
// same method and recurse forever.
XqSystem::XqBase* XqMolBase::CreateCopy() const {
  return const_cast<XqMolBase*>(this)->CreateCopy();
}

bool XqMolBase::Compress() { return false; }
bool XqMolBase::UnCompress() { return false; }
bool XqMolBase::IsValid() const { return CountAtoms() != 0; }
const char* XqMolBase::GetTitle() const { return ""; }

XqBondBase* XqMolBase::GetBond(const XqAtomBase* a, const XqAtomBase* b) const {
  return a ? a->GetBond(b) : nullptr;
}

// False tells the caller that no plain vector can be read directly, so it has to walk GetAtoms()
// or GetBonds() instead.
bool XqMolBase::GetAtomSequence(XqSystem::XqPointerSequence<XqAtomBase>&) const { return false; }
bool XqMolBase::GetBondSequence(XqSystem::XqPointerSequence<XqBondBase>&) const { return false; }

bool XqMolBase::SetReaction(bool reaction) { return SetData(XqMolTag::Reaction, reaction); }
bool XqMolBase::IsReaction() const { return GetData<bool>(XqMolTag::Reaction); }

XqMolBase& XqMolBase::operator=(const XqMolBase& source) {
  if (this != &source) Copy(source);
  return *this;
}

// The predicate wraps the iterator from GetAtoms(), so whatever that walk leaves out is never
// tested. The result is allocated with new and has to be freed by its receiver.
XqAtomIterBase* XqMolBase::FilterAtoms(const XqAtomPred& pred) const {
  return new XqSystem::XqPredIter<XqAtomPred>(pred, GetAtoms());
}

XqBondIterBase* XqMolBase::FilterBonds(const XqBondPred& pred) const {
  return new XqSystem::XqPredIter<XqBondPred>(pred, GetBonds());
}

XqAtomBase* XqMolBase::FirstAtom(const XqAtomPred& pred) const {
  return XqFirst(XqIterRange<XqAtomBase>(FilterAtoms(pred)));
}

XqBondBase* XqMolBase::FirstBond(const XqBondPred& pred) const {
  return XqFirst(XqIterRange<XqBondBase>(FilterBonds(pred)));
}

// Lists the non-metals and lets everything else through, including numbers above 86. Thus 13 and
// 32 are metals while 14 and 33 are not, and 51 and 84 are metals while 52 and 85 are not. Zero
// counts as no metal.
bool XqIsMetalAtomicNum(unsigned z) {
  if (z <= 2) return false;
  if (z >= 5 && z <= 10) return false;
  if (z >= 14 && z <= 18) return false;
  if (z >= 33 && z <= 36) return false;
  if (z >= 52 && z <= 54) return false;
  if (z == 85 || z == 86) return false;
  return true;
}

}  // namespace XqChem
