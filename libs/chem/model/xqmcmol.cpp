// The multi-conformer molecule: one graph, many conformers, an active stack.
#include <algorithm>
#include <memory>

#include "xqchem/xqmcmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsddata.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

// ---- interface bodies ----

XqMCMolBase::~XqMCMolBaseT() = default;

bool XqMCMolBase::IsTypeId(int id) const {
  // Accepts its own id and passes other ids up to XqMolBase, so a test for a more general type
  // also succeeds.
  return id == XqSystem::XqTypeId<XqMCMolBase>() || XqMolBase::IsTypeId(id);
}

XqMolBase* XqMCMolBase::CreateCopy() { return XqCreateMolBase(*this, 1); }
bool XqMCMolBase::Compress() { return false; }
bool XqMCMolBase::UnCompress() { return false; }
// The interface holds no atoms and answers false; the implementation below overrides this with a
// count of its atoms.
bool XqMCMolBase::IsValid() const { return false; }

// ---- the implementation ----

#define XQ_MCT template <class MolImpl, class AtomT, class BondT>
// The scalar type, the dimension and the conformer class are fixed here, so the definitions below
// vary only in the molecule record, atom and bond types.
#define XQ_MC XqMCMolTmplt<float, 3, MolImpl, AtomT, BondT, XqMCMolImpl<float, 3>, XqConfCart>

// The molecule has two halves: m_rec holds the graph shared by all conformers, m_conf the
// conformers with their active stack, whose front is the active one. A new molecule starts with
// one conformer. AddConf already puts this first one on the stack, and SetActiveConf replaces that
// entry with itself, so the stack ends with exactly one entry.
XQ_MCT XQ_MC::XqMCMolTmplt() : m_conf(this), m_rec(this) { SetActiveConf(NewConf()); }

XQ_MCT XQ_MC::XqMCMolTmplt(const XqMCMolTmplt& other)
    : XqMCMolBase(), m_conf(this), m_rec(this) {
  // The graph comes first because conformers are built against this molecule and its atoms. No
  // default conformer is made, so a source without conformers gives a copy without any.
  m_rec.CopyGraph(other, false);
  CopyConfsFrom(other);
}

XQ_MCT XQ_MC::XqMCMolTmplt(const XqMCMolBase& other) : XqMCMolBase(), m_conf(this), m_rec(this) {
  m_rec.CopyGraph(other, false);
  CopyConfsFrom(other);
}

// Turns any molecule into a graph with one conformer. The overload is chosen by the static type,
// so a reference to XqMolBase lands here whatever object is behind it.
XQ_MCT XQ_MC::XqMCMolTmplt(const XqMolBase& other) : XqMCMolBase(), m_conf(this), m_rec(this) {
  m_rec.CopyGraph(other, false);
  AdoptSingleConf(other);
  // The source's SD data travels with the conformer, not the molecule.
  XqRemoveSDTag(*this);
}

XQ_MCT XQ_MC::XqMCMolTmplt(const XqSystem::XqBase& data)
    : XqMCMolBase(), m_conf(this), m_rec(this) {
  // Only the tagged data is taken over; the graph starts empty and a fresh conformer is added.
  XqSystem::XqBase::operator=(data);
  SetActiveConf(NewConf());
}

XQ_MCT XQ_MC::~XqMCMolTmplt() {
  m_rec.Clear();
  DestroyConfs();
}

XQ_MCT void XQ_MC::DestroyConfs() {
  // The stack holds plain pointers, while the confs vector owns the objects. Emptying the stack
  // first means no entry points to a destroyed conformer. Indices start again from 0 afterwards.
  m_conf.active.clear();
  for (XqConfBase* c : m_conf.confs) delete c;
  m_conf.confs.clear();
  m_conf.deletedCount = 0;
  m_conf.nextConfIndex = 0;
}

XQ_MCT void XQ_MC::AdoptSingleConf(const XqMolBase& source) {
  // The source must not be one of this molecule's own conformers, as it would be destroyed here
  // before it is read; Copy takes care of that case.
  DestroyConfs();
  XqConfBase* conf = NewConf(source);
  m_conf.active.clear();
  m_conf.active.push_front(conf);
  // The cast to the base limits the assignment to tagged data, leaving the coordinates and index
  // that NewConf set up untouched.
  static_cast<XqSystem::XqBase&>(*conf) = static_cast<const XqSystem::XqBase&>(source);
  conf->SetTitle(source.GetTitle());
}

XQ_MCT void XQ_MC::CopyConfsFrom(const XqMCMolBase& source) {
  for (XqConfBase& s : XqConfsOf(source)) {
    XqConfBase* c = NewConf(s);
    // Pointers of the source mean nothing in this molecule, so the active conformer is matched
    // while copying. With A, B, C and B active, the copy of A becomes active on being added, the
    // copy of B replaces it, and that of C changes nothing. Only the front of the source's stack
    // is carried over, not the entries below it.
    if (&s == source.GetActiveConf()) SetActiveConf(c);
  }
}

XQ_MCT void XQ_MC::ForgetActive(const XqConfBase* conf) {
  auto& st = m_conf.active;
  // PushActiveConf can enter the same conformer several times, so every matching entry is removed,
  // not just the first.
  st.erase(std::remove(st.begin(), st.end(), conf), st.end());
}

// Every NewConf overload ends here. The molecule takes ownership, gives the next index, and makes
// the conformer active if it is the only one stored.
XQ_MCT XqConfBase* XQ_MC::AddConf(XqConfBase* conf) {
  conf->SetIndex(m_conf.nextConfIndex++);
  m_conf.confs.push_back(conf);
  // A copy of a deleted conformer is born deleted; keep the count in step.
  if (conf->IsDeleted()) ++m_conf.deletedCount;
  if (m_conf.confs.size() == 1) {
    // An entry at the front is replaced instead of being buried, so the first conformer does not
    // deepen the stack.
    if (!m_conf.active.empty()) m_conf.active.pop_front();
    m_conf.active.push_front(conf);
  }
  return conf;
}

XQ_MCT XqMCMolBase* XQ_MC::CreateCopy() const { return new XQ_MC(*this); }

XQ_MCT bool XQ_MC::Copy(const XqMolBase& source) {
  if (&source == this) return true;
  // One of this molecule's own conformers would be destroyed below before it
  // is read: flatten it into a graph molecule first and copy that.
  if (source.IsTypeId(XqSystem::XqTypeId<XqConfBase>()) &&
      Owns(static_cast<const XqConfBase*>(&source))) {
    // The flat copy is not a conformer of this molecule, so the nested call skips this branch and
    // the recursion stops after one step. The cast keeps it on this overload.
    const XqGraphMolImpl flat(source);
    return Copy(static_cast<const XqMolBase&>(flat));
  }
  DestroyConfs();
  m_rec.CopyGraph(source, false);
  AdoptSingleConf(source);
  return true;
}

XQ_MCT bool XQ_MC::Copy(const XqMCMolBase& source) {
  if (&source == this) return true;
  // Old conformers go before the graph is rebuilt, so none is left describing atoms that no longer
  // exist.
  DestroyConfs();
  m_rec.CopyGraph(source, false);
  DestroyConfs();
  CopyConfsFrom(source);
  return true;
}

XQ_MCT bool XQ_MC::Owns(const XqConfBase* conf) const {
  // Compares pointers only and does not read the conformer. Conformers marked deleted still count
  // as owned until they are purged.
  return conf && std::find(m_conf.confs.begin(), m_conf.confs.end(), conf) != m_conf.confs.end();
}

// Only conformers of this molecule enter the active stack, so no entry can
// outlive its conformer.
XQ_MCT bool XQ_MC::SetActiveConf(XqConfBase* conf) {
  if (!Owns(conf)) return false;
  // Replaces the front and keeps the rest: from A, B, activating C gives C, B, whereas
  // PushActiveConf would give C, A, B.
  if (!m_conf.active.empty()) m_conf.active.pop_front();
  m_conf.active.push_front(conf);
  return true;
}

XQ_MCT XqConfBase* XQ_MC::GetActiveConf() const {
  // An empty stack is refilled on demand with the first conformer not marked deleted, and the
  // choice is remembered, hence the const_cast. Even this const getter can therefore change the
  // stack. The result is null only when the stack is empty and no such conformer exists, which
  // callers must check.
  if (m_conf.active.empty()) {
    XqConfBase* first = nullptr;
    for (XqConfBase* c : m_conf.confs)
      if (!c->IsDeleted()) {
        first = c;
        break;
      }
    if (first) const_cast<XqMCMolTmplt*>(this)->SetActiveConf(first);
  }
  return m_conf.active.empty() ? nullptr : m_conf.active.front();
}

XQ_MCT bool XQ_MC::PushActiveConf(XqConfBase* conf) {
  if (!Owns(conf)) return false;
  m_conf.active.push_front(conf);
  return true;
}

XQ_MCT XqConfBase* XQ_MC::PopActiveConf() {
  // The return value is the conformer active afterwards, not the one removed. Popping the last
  // entry makes GetActiveConf choose again, so null does not simply mean that the stack has run
  // out.
  if (!m_conf.active.empty()) m_conf.active.pop_front();
  return GetActiveConf();
}

XQ_MCT unsigned XQ_MC::GetConfIndexLimit() const { return m_conf.nextConfIndex; }

XQ_MCT XqConfBase* XQ_MC::NewConf(const XqConfBase& conf, const XqTransformList& transforms) {
  return AddConf(new XqConfCart(this, conf, transforms));
}
XQ_MCT XqConfBase* XQ_MC::NewConf(const XqConfBase& conf,
                                  const std::vector<XqConfTorsion>& torsions) {
  return AddConf(new XqConfCart(this, conf, torsions));
}
XQ_MCT XqConfBase* XQ_MC::NewConf(const XqConfBase& conf) {
  return AddConf(new XqConfCart(this, conf));
}
XQ_MCT XqConfBase* XQ_MC::NewConf(const XqMolBase& mol) {
  return AddConf(new XqConfCart(this, mol));
}
XQ_MCT XqConfBase* XQ_MC::NewConf(const double* xyz) { return AddConf(new XqConfCart(this, xyz)); }
XQ_MCT XqConfBase* XQ_MC::NewConf(const float* xyz) { return AddConf(new XqConfCart(this, xyz)); }
XQ_MCT XqConfBase* XQ_MC::NewConf() { return AddConf(new XqConfCart(this)); }

XQ_MCT unsigned XQ_MC::CountConfs() const {
  // Marked conformers remain in the vector until the purge: five stored with two marked gives
  // three.
  return unsigned(m_conf.confs.size()) - unsigned(m_conf.deletedCount);
}

// The conformer a is replaced, in its place and under its index, by a copy of
// b made for this molecule; the active stack follows and a is destroyed.
XQ_MCT bool XQ_MC::ReplaceConf(XqConfBase* a, XqConfBase* b) {
  if (!a || !b || a == b) return false;
  auto it = std::find(m_conf.confs.begin(), m_conf.confs.end(), a);
  if (it == m_conf.confs.end()) return false;
  // The copy is made while both originals still exist; b is only read and stays with its owner.
  XqConfBase* copy = new XqConfCart(this, *b);
  copy->SetIndex(a->GetIndex());
  // The count must match the marks in the vector, so the leaving and the arriving conformer are
  // each accounted for.
  if (a->IsDeleted()) --m_conf.deletedCount;
  if (copy->IsDeleted()) ++m_conf.deletedCount;
  *it = copy;
  // All entries are redirected before a is destroyed, since the stack may hold it more than once.
  for (XqConfBase*& entry : m_conf.active)
    if (entry == a) entry = copy;
  delete a;
  return true;
}

XQ_MCT XqConfBase* XQ_MC::GetConf(const XqSystem::XqUnaryPredicate<XqConfBase>& pred) const {
  for (XqConfBase* c : m_conf.confs)
    if (!c->IsDeleted() && pred(*c)) return c;
  return nullptr;
}

XQ_MCT void XQ_MC::DeleteConfs() {
  DestroyConfs();
  // Also gives back the vector's storage, as far as the library honours the request. No conformer
  // remains, so GetActiveConf returns null until one is added.
  m_conf.confs.shrink_to_fit();
}

XQ_MCT bool XQ_MC::DeleteConf(XqConfBase* conf) {
  if (!Owns(conf)) return false;
  auto& st = m_conf.active;
  auto it = std::find(st.begin(), st.end(), conf);
  if (it != st.end()) st.erase(it);
  // Deletion only marks the conformer, so pointers to it stay usable until PurgeDeletedConfs. A
  // second call returns true without counting it twice.
  if (!conf->IsDeleted()) {
    ++m_conf.deletedCount;
    conf->MarkDeleted();
  }
  return true;
}

XQ_MCT bool XQ_MC::IsDeleted(const XqConfBase* conf) const { return conf->IsDeleted(); }

XQ_MCT bool XQ_MC::PurgeDeletedConfs() {
  if (m_conf.deletedCount != 0) {
    m_conf.deletedCount = 0;
    std::size_t k = 0;
    for (XqConfBase* c : m_conf.confs) {
      if (c->IsDeleted()) {
        ForgetActive(c);  // no stack entry may outlive its conformer
        delete c;
      } else {
        // Survivors move forward in place. The write position k never passes the read position, so
        // no unread entry is overwritten: A, deleted B, C becomes A, C with k at 2.
        m_conf.confs[k++] = c;
      }
    }
    m_conf.confs.resize(k);
  }
  // Renumbering runs even when nothing was deleted, so after this call the index of each conformer
  // equals its position, also after OrderConfs.
  m_conf.nextConfIndex = 0;
  for (XqConfBase* c : m_conf.confs) c->SetIndex(m_conf.nextConfIndex++);
  return true;
}

XQ_MCT bool XQ_MC::OrderConfs(const std::vector<XqConfBase*>& order) {
  // Only conformers of this molecule are taken, each once; the rest follow
  // in their previous order.
  const std::size_t n = m_conf.confs.size();
  std::vector<char> taken(n, 0);
  std::vector<XqConfBase*> seq;
  seq.reserve(n);
  // With A, B, C stored, the request C, C, X takes C once, skips the foreign X and then appends A
  // and B, giving C, A, B. No conformer can be lost or doubled, and the indices are left as they
  // were.
  for (XqConfBase* c : order) {
    auto it = std::find(m_conf.confs.begin(), m_conf.confs.end(), c);
    if (it == m_conf.confs.end()) continue;
    const std::size_t pos = std::size_t(it - m_conf.confs.begin());
    if (taken[pos]) continue;
    taken[pos] = 1;
    seq.push_back(c);
  }
  for (std::size_t i = 0; i < n; ++i)
    if (!taken[i]) seq.push_back(m_conf.confs[i]);
  m_conf.confs.swap(seq);
  return true;
}

XQ_MCT XqSystem::XqIterBase<XqConfBase>* XQ_MC::GetConfs(
    const XqSystem::XqUnaryPredicate<XqConfBase>& pred) const {
  auto* v = &m_conf.confs;
  using Pred = XqSystem::XqUnaryPredicate<XqConfBase>;
  // The filter for deleted conformers is added only when some are marked. That choice is made when
  // the iterator is created, and the iterator works on the vector itself through a pointer, not on
  // a copy.
  if (m_conf.deletedCount == 0) return new XqSystem::XqPredVectorPtrIter<Pred>(pred, v);
  return new XqSystem::XqPredVectorPtrIter<Pred>(
      XqSystem::XqAnd<XqConfBase>(NotDeletedConf<float, 3>(), pred), v);
}

XQ_MCT XqSystem::XqIterBase<XqConfBase>* XQ_MC::GetConfs() const {
  auto* v = &m_conf.confs;
  if (m_conf.deletedCount == 0) return new XqSystem::XqVectorPtrIter<XqConfBase>(v);
  return new XqSystem::XqPredVectorPtrIter<NotDeletedConf<float, 3>>(NotDeletedConf<float, 3>(), v);
}

// Empties the graph and the tagged data but keeps the conformers, unlike Clear, which replaces
// them with one new conformer.
XQ_MCT void XQ_MC::ClearMolData() {
  m_rec.Clear();
  XqSystem::XqBase::Clear();
}

XQ_MCT void XQ_MC::ClearData() { XqSystem::XqBase::Clear(); }

XQ_MCT void XQ_MC::ResetConfs() {
  DeleteConfs();
  SetActiveConf(NewConf());
}

XQ_MCT void XQ_MC::Clear() {
  m_rec.Clear();
  DeleteConfs();
  XqSystem::XqBase::Clear();
  SetActiveConf(NewConf());
}

XQ_MCT int XQ_MC::GetTypeId() const { return XqSystem::XqTypeId<XQ_MC>(); }
XQ_MCT bool XQ_MC::IsTypeId(int id) const { return id == GetTypeId() || XqMCMolBase::IsTypeId(id); }

XQ_MCT unsigned XQ_MC::CountAtoms() const { return m_rec.CountAtoms(); }
XQ_MCT unsigned XQ_MC::CountBonds() const { return m_rec.CountBonds(); }

XQ_MCT unsigned XQ_MC::Count(unsigned kind) const {
  // A nonzero answer from the record wins; zero falls through to the switch, where conformers,
  // unknown to the graph, are counted.
  if (unsigned n = m_rec.Count(kind)) return n;
  switch (kind) {
    case XqCountKind::Atoms:
      return CountAtoms();
    case XqCountKind::Bonds:
      return CountBonds();
    case XqCountKind::Confs:
      return CountConfs();
    default:
      return 0;
  }
}

XQ_MCT bool XQ_MC::IsValid() const { return m_rec.CountAtoms() != 0; }

XQ_MCT bool XQ_MC::SetEnergy(double energy) {
  // Energy, coordinates and dimension belong to the active conformer, so these setters return
  // false when there is none. The title setters go to the shared graph.
  XqConfBase* c = GetActiveConf();
  return c && c->SetEnergy(energy);
}
XQ_MCT bool XQ_MC::SetEnergy(float energy) {
  XqConfBase* c = GetActiveConf();
  return c && c->SetEnergy(energy);
}
XQ_MCT bool XQ_MC::SetTitle(const std::string& title) { return m_rec.SetTitle(title); }
XQ_MCT bool XQ_MC::SetTitle(const char* title) { return m_rec.SetTitle(title); }

XQ_MCT bool XQ_MC::SetCoords(const double* xyz) {
  XqConfBase* c = GetActiveConf();
  return c && c->SetCoords(xyz);
}
XQ_MCT bool XQ_MC::SetCoords(const float* xyz) {
  XqConfBase* c = GetActiveConf();
  return c && c->SetCoords(xyz);
}
XQ_MCT bool XQ_MC::SetCoords(const XqAtomBase* atom, const double* xyz) {
  XqConfBase* c = GetActiveConf();
  return c && c->SetCoords(atom, xyz);
}
XQ_MCT bool XQ_MC::SetCoords(const XqAtomBase* atom, const float* xyz) {
  XqConfBase* c = GetActiveConf();
  return c && c->SetCoords(atom, xyz);
}

XQ_MCT double XQ_MC::GetEnergy() const {
  XqConfBase* c = GetActiveConf();
  return c ? c->GetEnergy() : 0.0;
}

XQ_MCT unsigned XQ_MC::GetAtomIndexLimit() const { return m_rec.nextAtomIndex; }
XQ_MCT unsigned XQ_MC::GetBondIndexLimit() const { return m_rec.nextBondIndex; }

XQ_MCT const char* XQ_MC::GetTitle() const {
  // The molecule's own title comes first, then that of the active conformer; if both are empty the
  // result is an empty string, not null.
  if (!m_rec.title.empty()) return m_rec.title.c_str();
  XqConfBase* c = GetActiveConf();
  if (c && c->HasTitle()) {
    const char* t = c->GetTitle();
    if (t && *t) return t;
  }
  return m_rec.title.c_str();
}

XQ_MCT XqAtomBase* XQ_MC::GetAtom(const XqAtomPred& pred) const { return m_rec.GetAtom(pred); }
XQ_MCT XqBondBase* XQ_MC::GetBond(const XqAtomBase* a, const XqAtomBase* b) const {
  return XqMolBase::GetBond(a, b);
}
XQ_MCT XqBondBase* XQ_MC::GetBond(const XqBondPred& pred) const { return m_rec.GetBond(pred); }

namespace {
template <class F>
bool ZeroCoords(const XqMolBase& mol, F* xyz) {
  // The buffer must hold three values for each index below the limit, gaps included: a limit of 4
  // fills 12 values. The false result lets callers report that no real coordinates were available.
  std::fill(xyz, xyz + std::size_t(mol.GetAtomIndexLimit()) * 3, F(0));
  return false;
}
}  // namespace

XQ_MCT bool XQ_MC::GetCoords(double* xyz) const {
  XqConfBase* c = GetActiveConf();
  return c ? c->GetCoords(xyz) : ZeroCoords(*this, xyz);
}
XQ_MCT bool XQ_MC::GetCoords(float* xyz) const {
  XqConfBase* c = GetActiveConf();
  return c ? c->GetCoords(xyz) : ZeroCoords(*this, xyz);
}
XQ_MCT bool XQ_MC::GetCoords(const XqAtomBase* atom, double* xyz) const {
  if (XqConfBase* c = GetActiveConf()) return c->GetCoords(atom, xyz);
  xyz[0] = xyz[1] = xyz[2] = 0.0;
  return false;
}
XQ_MCT bool XQ_MC::GetCoords(const XqAtomBase* atom, float* xyz) const {
  if (XqConfBase* c = GetActiveConf()) return c->GetCoords(atom, xyz);
  xyz[0] = xyz[1] = xyz[2] = 0.0f;
  return false;
}

XQ_MCT XqAtomBase* XQ_MC::NewAtom(const XqAtomBase& source) {
  AtomT* atom = new AtomT(this, source);
  atom->SetIndex(m_rec.nextAtomIndex++);
  double xyz[3] = {0.0, 0.0, 0.0};
  // The position is read before the graph or any conformer changes, as the source may belong to
  // this very molecule.
  if (const XqMolBase* from = source.GetParent()) from->GetCoords(&source, xyz);
  m_rec.AppendAtom(atom);
  // Every conformer, even one marked deleted, must gain room for the atom, or its coordinates
  // would no longer match the graph. The position read above is then written to the active
  // conformer only.
  for (XqConfBase* c : m_conf.confs) c->AddAtomCoords(&source, atom);
  SetCoords(atom, xyz);
  // Perceived properties described the graph before the change, so all state flags are dropped;
  // the other edits of atoms and bonds do the same.
  ClearStateFlags();
  return atom;
}

XQ_MCT XqAtomBase* XQ_MC::NewAtom(unsigned atomicNum) {
  AtomT* atom = new AtomT(this, m_rec.nextAtomIndex++);
  atom->SetAtomicNum(atomicNum);
  m_rec.AppendAtom(atom);
  for (XqConfBase* c : m_conf.confs) c->ReserveAtoms(atom);
  ClearStateFlags();
  return atom;
}

XQ_MCT XqBondBase* XQ_MC::NewBond(XqAtomBase* begin, XqAtomBase* end, unsigned order) {
  // A bond joins atoms of this molecule only; a foreign end is refused.
  if ((begin && begin->GetParent() != this) || (end && end->GetParent() != this)) return nullptr;
  BondT* bond = new BondT(this, m_rec.nextBondIndex++, begin, end);
  m_rec.AppendBond(bond, begin, end, order);
  for (XqConfBase* c : m_conf.confs) c->NotifyNewBond(bond);
  ClearStateFlags();
  return bond;
}

XQ_MCT bool XQ_MC::DeleteAtom(XqAtomBase* atom) {
  // The flags are cleared even if the record then refuses the deletion, which costs at most a new
  // perception.
  ClearStateFlags();
  if (!m_rec.DeleteAtom(atom)) return false;
  bool ok = true;
  for (XqConfBase* c : m_conf.confs)
    if (!c->IsDeleted()) ok = c->NotifyDeleteAtom(atom) && ok;
  return ok;
}

XQ_MCT bool XQ_MC::DeleteBond(XqBondBase* bond) {
  ClearStateFlags();
  if (!m_rec.DeleteBond(bond)) return false;
  bool ok = true;
  for (XqConfBase* c : m_conf.confs)
    if (!c->IsDeleted()) ok = c->NotifyDeleteBond(bond) && ok;
  return ok;
}

XQ_MCT bool XQ_MC::IsDeleted(const XqBondBase* bond) const { return bond->IsDeleted(); }
XQ_MCT bool XQ_MC::IsDeleted(const XqAtomBase* atom) const { return atom->IsDeleted(); }

XQ_MCT bool XQ_MC::PurgeDeleted() {
  // The indices are collected before the purge renumbers the atoms, since the conformers need them
  // to find their old coordinates. With atoms 0, 2 and 3 left, old holds 0, 2, 3, and the
  // coordinates once at 2 belong to the second atom.
  std::vector<unsigned> old;
  old.reserve(CountAtoms());
  for (XqAtomBase& atom : XqAtomsOf(*this)) old.push_back(atom.GetIndex());
  if (!m_rec.PurgeDeleted()) return false;
  // Marked conformers are destroyed first, so only the survivors have their coordinates
  // rearranged.
  PurgeDeletedConfs();
  bool ok = true;
  for (XqConfBase* c : m_conf.confs) ok = c->OrderAtomCoords(old.data()) && ok;
  return ok;
}

XQ_MCT bool XQ_MC::OrderAtoms(const std::vector<XqAtomBase*>& order) {
  return m_rec.OrderAtoms(order);
}
XQ_MCT bool XQ_MC::OrderBonds(const std::vector<XqBondBase*>& order) {
  return m_rec.OrderBonds(order);
}
XQ_MCT XqAtomIterBase* XQ_MC::GetAtoms(const XqAtomPred& pred) const {
  return m_rec.GetAtoms(pred);
}
XQ_MCT XqAtomIterBase* XQ_MC::GetAtoms() const { return m_rec.GetAtoms(); }
XQ_MCT XqBondIterBase* XQ_MC::GetBonds(const XqBondPred& pred) const {
  return m_rec.GetBonds(pred);
}
XQ_MCT XqBondIterBase* XQ_MC::GetBonds() const { return m_rec.GetBonds(); }

XQ_MCT bool XQ_MC::SetDimension(unsigned dim) {
  XqConfBase* c = GetActiveConf();
  return c && c->SetDimension(dim);
}
XQ_MCT unsigned XQ_MC::GetDimension() const {
  XqConfBase* c = GetActiveConf();
  return c ? c->GetDimension() : 0;
}
XQ_MCT bool XQ_MC::HasStateFlag(unsigned mask) const { return (m_rec.flags & mask) != 0; }
XQ_MCT bool XQ_MC::SetStateFlag(unsigned mask, bool on) {
  if (on) m_rec.flags |= mask;
  else m_rec.flags &= ~mask;
  return true;
}
XQ_MCT void XQ_MC::ClearStateFlags() { m_rec.flags = 0; }

template class XqMCMolTmplt<float, 3, XqMolBaseImpl, XqGraphAtom, XqGraphBond,
                            XqMCMolImpl<float, 3>, XqConfCart>;

#undef XQ_MC
#undef XQ_MCT

}  // namespace XqChem
