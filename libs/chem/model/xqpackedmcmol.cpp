// The packed multi-conformer molecule: the operations of the multi-conformer
// molecule on an expanded molecule, which Compress replaces by the binary
// record of the whole molecule.
#include "xqchem/xqpackedmcmol.h"

#include "xqchem/xqbhandler.h"
#include "xqchem/xqpackedmol.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

using XqPMC = XqPackedMCMol;
using Base = XqMCMolImplT;

// Three members describe the state. While m_packed is set, the content lives in m_bytes and the
// base molecule is empty. While expanded, m_modified says that m_bytes does not match the
// molecule. A new molecule starts expanded and modified, so the first Compress has to write a
// record.
XqPMC::XqDBMCMolTmplt() : Base() { m_modified = true; }

XqPMC::XqDBMCMolTmplt(const XqSystem::XqBase& data) : Base(data) { m_modified = true; }

XqPMC::XqDBMCMolTmplt(const XqMolBase& mol) : Base(mol) { m_modified = true; }

XqPMC::XqDBMCMolTmplt(const XqMCMolBase& mol) : Base(mol) { m_modified = true; }

XqPMC::XqDBMCMolTmplt(const XqDBMCMolTmplt& other) : Base() {
  // A packed source is copied as bytes, without expanding either molecule. DropRecords first
  // brings the fresh base into the emptied form that Compress leaves.
  if (other.m_packed) {
    DropRecords();
    m_packed = true;
    m_bytes = other.m_bytes;
    m_modified = other.m_modified;
    return;
  }
  // The cast selects the overload that takes conformers along. The bytes of an expanded source are
  // not copied, hence the modified mark.
  Base::Copy(static_cast<const XqMCMolBase&>(other));
  m_modified = true;
}

void XqPMC::DropRecords() {
  // The calls are qualified because the overrides in this class go through Touch(), which would
  // expand and mark the molecule. No conformer remains afterwards, so UnCompress has to create one
  // before it reads; m_bytes is left alone.
  Base::ClearMolData();
  Base::DeleteConfs();
}

bool XqPMC::Compress() {
  if (m_packed) return true;
  // With no change since the record was made, the expanded form can be dropped without writing
  // again. Packing, reading the atom count and packing once more thus costs no second write.
  if (!m_modified && (!m_bytes.empty() || Base::CountAtoms() == 0)) {
    DropRecords();
    m_packed = true;
    return true;
  }
  // The writer walks the atoms, which marks the molecule; the mark is the
  // caller's and stays as it was until the record is in hand.
  const bool modified = m_modified;
  XqPlatform::xqosstream out;
  const bool written =
      XqSystem::XqBWriteTypedObject<XqMCMolBase>(out, *this, XqPackedMolHandler());
  m_modified = modified;
  // Nothing has been discarded up to here, so after a failure the molecule remains expanded and
  // complete.
  if (!written || out.error()) return false;
  // The atoms, bonds and conformers go away here. Pointers to them obtained before a successful
  // Compress must not be used later, even after the molecule has been expanded again.
  DropRecords();
  m_bytes = out.str();
  m_modified = false;
  m_packed = true;
  return true;
}

bool XqPMC::UnCompress() {
  if (!m_packed) return true;
  // Cleared before anything else, because NewConf and SetActiveConf are overrides that expand a
  // packed molecule and would otherwise lead back here.
  m_packed = false;
  if (m_bytes.empty()) {
    m_modified = false;
    SetActiveConf(NewConf());
    return true;
  }
  // DropRecords left no conformer, and the base keeps coordinates, energy and title through the
  // active one, so it must exist before reading starts.
  SetActiveConf(NewConf());
  XqPlatform::xqisstream in(m_bytes.data(), m_bytes.size(), false);
  const XqSystem::XqBReturn status =
      XqSystem::XqBReadTypedObject<XqMCMolBase>(in, *this, XqPackedMolHandler());
  if (status != XqSystem::XqBSuccess) {
    // After a failed read the molecule stays expanded with whatever arrived. The mark stops a
    // later Compress from treating the old record as its equal.
    m_modified = true;
    return false;
  }
  // Reading the record goes through changing operations that set the mark, so it is cleared once
  // the content is known to match m_bytes. The bytes are kept for a quick Compress.
  m_modified = false;
  return true;
}

// Uses the copy constructor, so a packed molecule yields a packed copy.
XqMCMolBase* XqPMC::CreateCopy() const { return new XqPMC(*this); }

// Copies work in either form: a packed molecule's empty records are filled.
bool XqPMC::Copy(const XqMolBase& source) {
  if (&source == this) return true;
  // The flag is cleared directly, without expanding, since the old content is about to be
  // replaced. Copying onto itself returns earlier and leaves the form as it is.
  m_packed = false;
  m_modified = true;
  return Base::Copy(source);
}

bool XqPMC::Copy(const XqMCMolBase& source) {
  if (&source == this) return true;
  m_packed = false;
  m_modified = true;
  return Base::Copy(source);
}

void XqPMC::Clear() {
  // Clearing the flag first avoids unpacking a record only to throw it away. The bytes are emptied
  // as well, so no old record can be reused.
  m_packed = false;
  m_modified = true;
  m_bytes.clear();
  Base::Clear();
}

int XqPMC::GetTypeId() const { return XqSystem::XqTypeId<XqPMC>(); }

// Asks XqMCMolBase and passes over Base, so an id that only Base would recognise is not accepted.
bool XqPMC::IsTypeId(int id) const { return id == GetTypeId() || XqMCMolBase::IsTypeId(id); }

// A packed molecule reports invalid without being expanded; call UnCompress first to judge its
// content.
bool XqPMC::IsValid() const { return !m_packed && Base::IsValid(); }

// Operations that change the molecule: expand, mark, then the base.
#define XQ_CHANGE(Ret, Name, Params, Args) \
  Ret XqPMC::Name Params {                 \
    Touch();                               \
    return Base::Name Args;                \
  }
// Reading operations: expand, then the base. The base reads coordinates,
// energy and title through the active conformer; that conformer stays
// inside, so the mark stays as it was.
#define XQ_READ(Ret, Name, Params, Args)             \
  Ret XqPMC::Name Params const {                     \
    Expand();                                        \
    const bool modified = m_modified;                \
    Ret result = Base::Name Args;                    \
    const_cast<XqPMC*>(this)->m_modified = modified; \
    return result;                                   \
  }
// Operations that hand out atoms, bonds or conformers.
#define XQ_HAND_OUT(Ret, Name, Params, Args) \
  Ret XqPMC::Name Params const {             \
    Expand();                                \
    MarkHandedOut();                         \
    return Base::Name Args;                  \
  }

// Each forwarding method needs the expanded form first, because the base of a packed molecule is
// empty: NewAtom would otherwise add to an empty graph. Const methods expand too, so even a read
// can alter the inner state. Methods returning atoms, bonds, conformers or iterators set the mark,
// since the caller can edit through them unseen. A new base operation needs an entry in the
// fitting group, or it would act on the emptied molecule.
XQ_CHANGE(bool, SetActiveConf, (XqConfBase * conf), (conf))
XQ_CHANGE(bool, PushActiveConf, (XqConfBase * conf), (conf))
XQ_CHANGE(XqConfBase*, PopActiveConf, (), ())
XQ_CHANGE(XqConfBase*, NewConf, (const XqConfBase& conf, const XqTransformList& transforms),
          (conf, transforms))
XQ_CHANGE(XqConfBase*, NewConf,
          (const XqConfBase& conf, const std::vector<XqConfTorsion>& torsions), (conf, torsions))
XQ_CHANGE(XqConfBase*, NewConf, (const XqConfBase& conf), (conf))
XQ_CHANGE(XqConfBase*, NewConf, (const XqMolBase& mol), (mol))
XQ_CHANGE(XqConfBase*, NewConf, (const double* xyz), (xyz))
XQ_CHANGE(XqConfBase*, NewConf, (const float* xyz), (xyz))
XQ_CHANGE(XqConfBase*, NewConf, (), ())
XQ_CHANGE(bool, ReplaceConf, (XqConfBase * a, XqConfBase* b), (a, b))
XQ_CHANGE(void, DeleteConfs, (), ())
XQ_CHANGE(bool, DeleteConf, (XqConfBase * conf), (conf))
XQ_CHANGE(bool, PurgeDeletedConfs, (), ())
XQ_CHANGE(bool, OrderConfs, (const std::vector<XqConfBase*>& order), (order))
XQ_CHANGE(void, ClearMolData, (), ())
XQ_CHANGE(void, ClearData, (), ())
XQ_CHANGE(void, ResetConfs, (), ())
XQ_CHANGE(bool, SetEnergy, (double energy), (energy))
XQ_CHANGE(bool, SetEnergy, (float energy), (energy))
XQ_CHANGE(bool, SetTitle, (const std::string& title), (title))
XQ_CHANGE(bool, SetTitle, (const char* title), (title))
XQ_CHANGE(bool, SetCoords, (const double* xyz), (xyz))
XQ_CHANGE(bool, SetCoords, (const float* xyz), (xyz))
XQ_CHANGE(bool, SetCoords, (const XqAtomBase* atom, const double* xyz), (atom, xyz))
XQ_CHANGE(bool, SetCoords, (const XqAtomBase* atom, const float* xyz), (atom, xyz))
XQ_CHANGE(XqAtomBase*, NewAtom, (const XqAtomBase& source), (source))
XQ_CHANGE(XqAtomBase*, NewAtom, (unsigned atomicNum), (atomicNum))
XQ_CHANGE(XqBondBase*, NewBond, (XqAtomBase * begin, XqAtomBase* end, unsigned order),
          (begin, end, order))
XQ_CHANGE(bool, DeleteAtom, (XqAtomBase * atom), (atom))
XQ_CHANGE(bool, DeleteBond, (XqBondBase * bond), (bond))
XQ_CHANGE(bool, PurgeDeleted, (), ())
XQ_CHANGE(bool, OrderAtoms, (const std::vector<XqAtomBase*>& order), (order))
XQ_CHANGE(bool, OrderBonds, (const std::vector<XqBondBase*>& order), (order))
XQ_CHANGE(bool, SetDimension, (unsigned dim), (dim))
XQ_CHANGE(bool, SetStateFlag, (unsigned mask, bool on), (mask, on))
XQ_CHANGE(void, ClearStateFlags, (), ())

XQ_HAND_OUT(XqConfBase*, GetActiveConf, (), ())
XQ_READ(unsigned, GetConfIndexLimit, (), ())
XQ_READ(unsigned, CountConfs, (), ())
XQ_HAND_OUT(XqConfBase*, GetConf, (const XqSystem::XqUnaryPredicate<XqConfBase>& pred), (pred))
XQ_READ(bool, IsDeleted, (const XqConfBase* conf), (conf))
XQ_HAND_OUT(XqSystem::XqIterBase<XqConfBase>*, GetConfs,
            (const XqSystem::XqUnaryPredicate<XqConfBase>& pred), (pred))
XQ_HAND_OUT(XqSystem::XqIterBase<XqConfBase>*, GetConfs, (), ())
XQ_READ(unsigned, CountAtoms, (), ())
XQ_READ(unsigned, CountBonds, (), ())
XQ_READ(unsigned, Count, (unsigned kind), (kind))
XQ_READ(double, GetEnergy, (), ())
XQ_READ(unsigned, GetAtomIndexLimit, (), ())
XQ_READ(unsigned, GetBondIndexLimit, (), ())
XQ_READ(const char*, GetTitle, (), ())
XQ_READ(bool, GetCoords, (double* xyz), (xyz))
XQ_READ(bool, GetCoords, (float* xyz), (xyz))
XQ_READ(bool, GetCoords, (const XqAtomBase* atom, double* xyz), (atom, xyz))
XQ_READ(bool, GetCoords, (const XqAtomBase* atom, float* xyz), (atom, xyz))
XQ_READ(bool, IsDeleted, (const XqBondBase* bond), (bond))
XQ_READ(bool, IsDeleted, (const XqAtomBase* atom), (atom))
XQ_READ(unsigned, GetDimension, (), ())
XQ_READ(bool, HasStateFlag, (unsigned mask), (mask))

XQ_HAND_OUT(XqAtomBase*, GetAtom, (const XqAtomPred& pred), (pred))
XQ_HAND_OUT(XqBondBase*, GetBond, (const XqAtomBase* a, const XqAtomBase* b), (a, b))
XQ_HAND_OUT(XqBondBase*, GetBond, (const XqBondPred& pred), (pred))
XQ_HAND_OUT(XqAtomIterBase*, GetAtoms, (const XqAtomPred& pred), (pred))
XQ_HAND_OUT(XqAtomIterBase*, GetAtoms, (), ())
XQ_HAND_OUT(XqBondIterBase*, GetBonds, (const XqBondPred& pred), (pred))
XQ_HAND_OUT(XqBondIterBase*, GetBonds, (), ())

#undef XQ_CHANGE
#undef XQ_READ
#undef XQ_HAND_OUT

}  // namespace XqChem
