// The compact molecule: topology, element, charge, hydrogens, flags, title and
// generic data in few bytes, without coordinates. Bonds of an atom form a
// chain of 16-bit bond indices threaded through the bonds. In compressed form
// atoms and bonds are packed into two arrays and the topology is read-only.
#ifndef XQCHEM_XQMINIMOL_H
#define XQCHEM_XQMINIMOL_H

#include <cstdint>
#include <string>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqsystem/xqmempool.h"

namespace XqChem {

// Atoms and bonds point to their molecule and to each other, and pointers need no more than these
// declarations.
class XqMiniMol;
class XqMiniBond;

// Keeps just the fields at the end of the class. Names, types, isotopes, partial charges and map
// indices have no field here, although the XqAtomBase interface has calls for them.
class XqMiniAtom : public XqAtomBase {
 public:
  XQ_POOLED_OBJECT(XqMiniAtom)
  XqMiniAtom() = default;
  // A memberwise copy would claim the same owner and the same chain of bonds as the source, while
  // the bonds still name the source as their end. The packed array also needs atoms to be copyable
  // or movable.
  XqMiniAtom(const XqMiniAtom& other);
  XqMiniAtom& operator=(const XqMiniAtom& other);
  XqMiniAtom& operator=(const XqAtomBase& other);
  ~XqMiniAtom() override;

  void Clear() override;
  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  XqSystem::XqBase* CreateCopy() const override;
  bool Copy(const XqAtomBase& source) override;
  bool PurgeDeleted() override;
  // Being in an atom's bond list means being linked in its chain, so the chain from m_head and the
  // count in m_degree have to change together, here and in RemoveBond.
  bool AddBond(XqBondBase* bond) override;
  bool RemoveBond(XqBondBase* bond) override;
  bool IsDeleted() const override;
  bool SetHyb(unsigned hyb) override;
  bool SetAtomicNum(unsigned atomicNum) override;
  bool SetIsotope(unsigned isotope) override;
  // The charge has six bits of m_packed, so 64 distinct values at most, far fewer than the int
  // parameter allows.
  bool SetFormalCharge(int charge) override;
  bool SetPartialCharge(double charge) override;
  bool SetPartialCharge(float charge) override;
  bool SetIntType(int type) override;
  bool SetType(const char* type) override;
  bool SetType(const std::string& type) override;
  bool SetName(const char* name) override;
  bool SetName(const std::string& name) override;
  // Kept in one byte, so the range is 0 to 255.
  bool SetImplicitHCount(unsigned count) override;
  bool SetIndex(unsigned index) override;
  bool SetMapIndex(unsigned index) override;
  bool SetSymmetryClass(unsigned cls) override;
  bool SetAromatic(bool aromatic) override;
  bool SetInRing(bool inRing) override;
  int GetFormalCharge() const override;
  double GetPartialCharge() const override;
  unsigned GetIndex() const override;
  unsigned GetMapIndex() const override;
  unsigned GetAtomicNum() const override;
  unsigned GetIsotope() const override;
  unsigned GetHyb() const override;
  unsigned GetImplicitHCount() const override;
  unsigned GetSymmetryClass() const override;
  int GetIntType() const override;
  const char* GetType() const override;
  XqMolBase* GetParent() const override;
  const char* GetName() const override;
  // No field holds the valence, so it depends on the orders of the bonds in the chain; the degree
  // has a byte of its own.
  unsigned GetExplicitValence() const override;
  unsigned GetExplicitDegree() const override;
  bool IsAromatic() const override;
  bool IsInRing() const override;
  bool IsConnected(const XqAtomBase* other) const override;
  // The order of an atom's bonds exists just as the order of its chain, so changing it means
  // rewriting m_head and the links, not moving bonds.
  bool OrderBonds(const std::vector<XqBondBase*>& order) override;
  XqAtomIterBase* GetAtoms(const XqAtomPred& pred) const override;
  XqAtomIterBase* GetAtoms() const override;
  XqBondIterBase* GetBonds(const XqBondPred& pred) const override;
  XqBondIterBase* GetBonds() const override;

 private:
  friend class XqMiniMol;
  friend class XqMiniBond;
  template <class S>
  friend class XqMiniAtomBondIter;
  void ClearOwnerAromaticity();

  // Null for an atom that belongs to no molecule, which is how a default-constructed atom starts.
  XqMiniMol* m_owner = nullptr;
  std::uint16_t m_index = 0;
  // Position of the first bond in the chain, -1 for none. With m_head 4, a link of 1 in bond 4 and
  // a link of -1 in bond 1, the atom's bonds are 4 and then 1.
  std::int16_t m_head = -1;
  std::uint8_t m_atomicNum = 0;
  std::uint8_t m_implicitH = 0;
  std::uint8_t m_degree = 0;
  // Masks are 0x3F for the charge, 0x40 for aromatic and 0x80 for in ring. Writing one part must
  // keep the other bits.
  std::uint8_t m_packed = 0;  // bits 0-5 charge, 6 aromatic, 7 in ring
};

// Each bond can sit in two chains at once, one for each end atom, and so carries two links.
class XqMiniBond : public XqBondBase {
 public:
  XQ_POOLED_OBJECT(XqMiniBond)
  XqMiniBond() = default;
  XqMiniBond(const XqMiniBond& other);
  XqMiniBond& operator=(const XqMiniBond& other);
  XqMiniBond& operator=(const XqBondBase& other);
  ~XqMiniBond() override;

  void Clear() override;
  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  XqSystem::XqBase* CreateCopy() const override;
  bool Copy(const XqBondBase& source) override;
  bool PurgeDeleted() override;
  bool SetInRing(bool inRing) override;
  bool SetAromatic(bool aromatic) override;
  // The begin link belongs to the chain of the atom in m_begin. Replacing the atom without
  // relinking would leave the old atom's chain running through a bond that no longer names it.
  bool SetBeginAtom(XqAtomBase* atom) override;
  bool SetEndAtom(XqAtomBase* atom) override;
  bool SetOrder(unsigned order) override;
  bool SetIntType(int type) override;
  bool SetType(const std::string& type) override;
  bool SetType(const char* type) override;
  bool SetIndex(unsigned index) override;
  unsigned GetIndex() const override;
  XqAtomBase* GetBeginAtom() const override;
  XqAtomBase* GetEndAtom() const override;
  unsigned GetOrder() const override;
  int GetIntType() const override;
  const char* GetType() const override;
  XqMolBase* GetParent() const override;
  XqAtomBase* GetNbr(const XqAtomBase* atom) const override;
  bool IsDeleted() const override;
  bool IsInRing() const override;
  bool IsAromatic() const override;
  // The links have to change places with the atoms. With begin link 3 and end link 7, swapping
  // just the atoms would continue each atom's chain in the other's.
  bool ReverseEnds() override;

 private:
  friend class XqMiniMol;
  friend class XqMiniAtom;
  template <class S>
  friend class XqMiniAtomBondIter;
  // Link of this bond in the chain of atom (begin link or end link).
  std::int16_t LinkFor(const XqMiniAtom* atom) const {
    // Any atom other than m_begin gets the end link, even one that is not on this bond, so the
    // caller must pass one of the two ends.
    return atom == m_begin ? m_beginLink : m_endLink;
  }
  // The same choice as a reference, for relinking. The same precondition holds, or the end atom's
  // chain would be overwritten.
  std::int16_t& LinkRefFor(const XqMiniAtom* atom) {
    return atom == m_begin ? m_beginLink : m_endLink;
  }

  XqMiniAtom* m_begin = nullptr;
  XqMiniAtom* m_end = nullptr;
  std::uint16_t m_index = 0;
  // 0x7F masks the type, which leaves 0 to 127, and 0x80 is the aromatic bit.
  std::uint8_t m_type = 0;   // bits 0-6 integer type, 7 aromatic
  // A double bond in a ring is 0x82: order 2 plus the ring bit 0x80. Read without the mask 0x7F,
  // the order would be 130.
  std::uint8_t m_order = 0;  // bits 0-6 order, 7 in ring
  // -1 ends the chain, the same mark as in the atom's m_head.
  std::int16_t m_beginLink = -1;
  std::int16_t m_endLink = -1;
};

// Maps a compact bond to its atom across a fixed atom.
class GetMiniAtomNbr : public XqSystem::XqUnaryFunction<XqBondBase*, XqAtomBase*, 1, 1> {
 public:
  explicit GetMiniAtomNbr(const XqAtomBase* atom) : m_atom(atom) {}
  // The bond must not be null. GetNbr is called through the base class, so the result follows the
  // bond's own class.
  XqAtomBase* operator()(XqBondBase* const& bond) const override { return bond->GetNbr(m_atom); }
  // The copy refers to the same atom, which has to outlive both functors.
  GetMiniAtomNbr* CreateCopy() const override { return new GetMiniAtomNbr(m_atom); }

 private:
  const XqAtomBase* m_atom;
};

// Has two forms of storage: lists of separately allocated atoms and bonds, or two arrays holding
// them by value. IsCompressed tells which is in use.
class XqMiniMol : public XqMolBase {
 public:
  XQ_POOLED_OBJECT(XqMiniMol)
  // Room of the 16-bit indices and of the 8-bit degree.
  static constexpr unsigned MaxAtomSlots = 65535;
  // Positions run from 0 to 32766, which fits a signed 16-bit link and leaves -1 free as the end
  // mark.
  static constexpr unsigned MaxBondSlots = 32767;
  // The largest value of the 8-bit m_degree.
  static constexpr unsigned MaxAtomDegree = 255;

  XqMiniMol() = default;
  XqMiniMol(const XqMiniMol& other);
  explicit XqMiniMol(const XqMolBase& other);
  XqMiniMol& operator=(const XqMiniMol& other);
  XqMiniMol& operator=(const XqMolBase& other);
  ~XqMiniMol() override;

  void Clear() override;
  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  XqSystem::XqBase* CreateCopy() const override;
  XqMolBase* CreateCopy() override;
  bool Copy(const XqMolBase& source) override;
  // The packed atoms and bonds are different objects from the listed ones, so pointers taken
  // before Compress or UnCompress must not be used afterwards.
  bool Compress() override;
  bool UnCompress() override;
  unsigned CountAtoms() const override;
  unsigned CountBonds() const override;
  unsigned Count(unsigned kind) const override;
  bool IsValid() const override;
  bool SetEnergy(double energy) override;
  bool SetEnergy(float energy) override;
  bool SetTitle(const std::string& title) override;
  bool SetTitle(const char* title) override;
  bool SetCoords(const double* xyz) override;
  bool SetCoords(const float* xyz) override;
  bool SetCoords(const XqAtomBase* atom, const double* xyz) override;
  bool SetCoords(const XqAtomBase* atom, const float* xyz) override;
  double GetEnergy() const override;
  unsigned GetAtomIndexLimit() const override;
  unsigned GetBondIndexLimit() const override;
  const char* GetTitle() const override;
  XqAtomBase* GetAtom(const XqAtomPred& pred) const override;
  XqBondBase* GetBond(const XqAtomBase* a, const XqAtomBase* b) const override;
  XqBondBase* GetBond(const XqBondPred& pred) const override;
  bool GetCoords(double* xyz) const override;
  bool GetCoords(float* xyz) const override;
  bool GetCoords(const XqAtomBase* atom, double* xyz) const override;
  bool GetCoords(const XqAtomBase* atom, float* xyz) const override;
  XqAtomBase* NewAtom(const XqAtomBase& source) override;
  XqAtomBase* NewAtom(unsigned atomicNum) override;
  XqBondBase* NewBond(XqAtomBase* begin, XqAtomBase* end, unsigned order) override;
  bool DeleteAtom(XqAtomBase* atom) override;
  bool DeleteBond(XqBondBase* bond) override;
  bool IsDeleted(const XqBondBase* bond) const override;
  bool IsDeleted(const XqAtomBase* atom) const override;
  bool PurgeDeleted() override;
  bool OrderAtoms(const std::vector<XqAtomBase*>& order) override;
  // Chains name bonds by their position in the storage. If the bond at 0 moves to 2, a link of 0
  // would lead to another bond, so the chains have to be redone after a reorder.
  bool OrderBonds(const std::vector<XqBondBase*>& order) override;
  XqAtomIterBase* GetAtoms(const XqAtomPred& pred) const override;
  XqAtomIterBase* GetAtoms() const override;
  XqBondIterBase* GetBonds(const XqBondPred& pred) const override;
  XqBondIterBase* GetBonds() const override;
  bool SetDimension(unsigned dim) override;
  unsigned GetDimension() const override;
  bool HasStateFlag(unsigned mask) const override;
  bool SetStateFlag(unsigned mask, bool on) override;
  void ClearStateFlags() override;

  bool IsCompressed() const { return (m_flags & XqMolState::Compressed) != 0; }
  // The bond at a position of the bond storage (chain index), or null.
  XqMiniBond* BondAt(int position) const;

 private:
  friend class XqMiniAtom;
  friend class XqMiniBond;
  void ReleaseStorage();
  void CopyCompressed(const XqMiniMol& other);
  bool OwnsAtom(const XqAtomBase* atom) const;
  bool OwnsBond(const XqBondBase* bond) const;
  // Concerns the chain of one atom, so a bond leaving the molecule needs it for both ends. The
  // links run one way: taking 1 out of the chain 4, 1, 6 means giving bond 4 the link 6.
  void Unlink(XqMiniBond* bond, XqMiniAtom* atom, std::int16_t position);
  void RebuildChains();

  // A raw pointer to a vector of raw pointers, so both the vector and the atoms in it have to be
  // released explicitly.
  std::vector<XqMiniAtom*>* m_atomList = nullptr;  // uncompressed
  std::vector<XqMiniBond*>* m_bondList = nullptr;
  // Holds the atoms by value, so their addresses last as long as the array is not resized, and the
  // begin and end pointers of the bonds depend on that.
  std::vector<XqMiniAtom>* m_atomArray = nullptr;  // compressed
  std::vector<XqMiniBond>* m_bondArray = nullptr;
  // Bits of XqMolState. The Compressed bit has to agree with which pair of containers is filled,
  // because IsCompressed looks at nothing else.
  unsigned m_flags = 0;
  std::string m_title;
};

}  // namespace XqChem

#endif  // XQCHEM_XQMINIMOL_H
