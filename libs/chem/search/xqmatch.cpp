// Match objects.
#include "xqchem/xqmatch.h"

namespace XqChem {

namespace {

// Stores a match as pairs of pattern and target objects and hands them out as iterators. The base
// class derives its one-sided views from GetAtomPairs and GetBondPairs by wrapping the pair
// iterator in a converter that picks the pattern or the target side, so a class that supplies the
// pairs gets the views with them. XqMatch keeps its pairs in a heap object of its own:
// constructors create it, the destructor deletes it, and copies get a separate one.
template <class F, class Pair>
XqSystem::XqIterBase<typename XqSystem::XqDerefTypes<F>::Result>* Deref(
    XqSystem::XqIterBase<Pair>* pairs) {
  return new XqSystem::XqDerefPtrIter<F>(F(), pairs);
}

}  // namespace

XqAtomIterBase* XqMatchBase::GetPatternAtoms() const {
  return Deref<MatchConvertP<XqAtomBase>>(GetAtomPairs());
}
XqBondIterBase* XqMatchBase::GetPatternBonds() const {
  return Deref<MatchConvertP<XqBondBase>>(GetBondPairs());
}
XqAtomIterBase* XqMatchBase::GetTargetAtoms() const {
  return Deref<MatchConvertT<XqAtomBase>>(GetAtomPairs());
}
XqBondIterBase* XqMatchBase::GetTargetBonds() const {
  return Deref<MatchConvertT<XqBondBase>>(GetBondPairs());
}

XqMatch::XqMatch() : m_store(new XqMatchStorage()) {}

// Delegating first makes the object fully constructed, so if the vector copy throws, the
// destructor still runs and frees the storage.
XqMatch::XqMatch(const std::vector<XqAtomMatchPair>& atoms) : XqMatch() { m_store->atoms = atoms; }

XqMatch::XqMatch(const std::vector<XqBondMatchPair>& bonds) : XqMatch() { m_store->bonds = bonds; }

XqMatch::XqMatch(const std::vector<XqAtomMatchPair>& atoms,
                 const std::vector<XqBondMatchPair>& bonds)
    : XqMatch() {
  m_store->atoms = atoms;
  m_store->bonds = bonds;
}

XqMatch::XqMatch(std::vector<XqAtomMatchPair>&& atoms, std::vector<XqBondMatchPair>&& bonds)
    : XqMatch() {
  m_store->atoms = std::move(atoms);
  m_store->bonds = std::move(bonds);
}

XqMatch::XqMatch(const XqMatchBase& other) : XqMatch() { CopyFrom(other); }

XqMatch::XqMatch(const XqMatch& other) : XqMatchBase(), m_store(new XqMatchStorage()) {
  m_store->atoms = other.m_store->atoms;
  m_store->bonds = other.m_store->bonds;
}

XqMatch::~XqMatch() { delete m_store; }

// Appends and does not clear, so callers must start from an empty store, as the converting
// constructor and the assignment from the base class do.
void XqMatch::CopyFrom(const XqMatchBase& other) {
  if (const unsigned n = other.NumAtomPairs()) {
    m_store->atoms.reserve(n);
    for (XqSystem::XqIter<XqAtomMatchPair> p(other.GetAtomPairs()); p; ++p)
      m_store->atoms.push_back(*p);
  }
  if (const unsigned n = other.NumBondPairs()) {
    m_store->bonds.reserve(n);
    for (XqSystem::XqIter<XqBondMatchPair> p(other.GetBondPairs()); p; ++p)
      m_store->bonds.push_back(*p);
  }
}

XqMatch& XqMatch::operator=(const XqMatchBase& other) {
  if (&other == this) return *this;
  XqMatchStorage* fresh = new XqMatchStorage();
  // fresh now holds the old pairs and m_store is empty, as CopyFrom needs; the old pairs live on
  // until the copy is done.
  std::swap(fresh, m_store);
  CopyFrom(other);
  delete fresh;
  return *this;
}

XqMatch& XqMatch::operator=(const XqMatch& other) {
  if (&other == this) return *this;
  m_store->atoms = other.m_store->atoms;
  m_store->bonds = other.m_store->bonds;
  return *this;
}

bool XqMatch::AddPair(XqAtomBase* pattern, XqAtomBase* target) {
  m_store->atoms.emplace_back(pattern, target);
  return true;
}

bool XqMatch::AddPair(XqBondBase* pattern, XqBondBase* target) {
  m_store->bonds.emplace_back(pattern, target);
  return true;
}

void XqMatch::Clear() {
  m_store->atoms.clear();
  m_store->bonds.clear();
}

unsigned XqMatch::NumAtomPairs() const { return static_cast<unsigned>(m_store->atoms.size()); }
unsigned XqMatch::NumBondPairs() const { return static_cast<unsigned>(m_store->bonds.size()); }

// Makes a new iterator per call, which the receiver must take over; CopyFrom does so by handing it
// to XqIter.
XqSystem::XqIterBase<XqAtomMatchPair>* XqMatch::GetAtomPairs() const {
  return new XqSystem::XqVectorIter<XqAtomMatchPair>(&m_store->atoms);
}

XqSystem::XqIterBase<XqBondMatchPair>* XqMatch::GetBondPairs() const {
  return new XqSystem::XqVectorIter<XqBondMatchPair>(&m_store->bonds);
}

XqMatchBase* XqMatch::CreateCopy() const { return new XqMatch(*this); }

}  // namespace XqChem
