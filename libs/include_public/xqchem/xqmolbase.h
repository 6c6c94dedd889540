// Molecule, atom and bond interfaces of the chemistry toolkit.
//
// Every chemistry algorithm, reader, writer and the naming engine touch
// molecules only through these three abstract classes. The virtual operations
// keep a fixed order; the default bodies here are inherited unchanged by
// several implementations.
#ifndef XQCHEM_XQMOLBASE_H
#define XQCHEM_XQMOLBASE_H

#include <string>
#include <vector>

#include "xqsystem/xqbase.h"
#include "xqsystem/xqiter.h"
#include "xqsystem/xqpredicate.h"

namespace XqChem {

class XqMolBase;
class XqAtomBase;
class XqBondBase;

// Molecule state flags: a set bit says a perception result is current.
namespace XqMolState {
enum : unsigned {
  RingsPerceived = 0x1,
  AromaticityPerceived = 0x2,
  ChiralityPerceived = 0x10,
  HybridizationPerceived = 0x80,
  EnergySet = 0x100,
  Compressed = 0x10000,
};
}

// Fixed generic-data tags used by the molecule model.
namespace XqMolTag {
enum : unsigned {
  InRing = 2,
  Chiral = 8,
  Deleted = 13,
  Hybridization = 28,
  Residue = 35,
  AtomType = 40,
  BondType = 41,
  Isotope = 42,
  PartialCharge = 43,
  IntType = 44,
  AtomName = 45,
  Reaction = 51,
  ReactionRole = 52,
  AtomStereo = 57,
  AromaticityModel = 58,
  MapIndex = 62,
  SymmetryClass = 63,
  BondStereo = 64,
  AnyStereo = 65,
  Radius = 66,
};
}

// Count kinds of XqMolBase::Count.
namespace XqCountKind {
enum : unsigned { Atoms = 1, Bonds = 2, Confs = 3, Rotors = 5 };
}

// Atom stereo values (tag 57) and bond stereo values (tag 64).
namespace XqStereo {
enum : unsigned { AtomArrangementA = 2, AtomArrangementB = 3, Cis = 3, Trans = 4 };
}

// Index reported for a bond end that is not set.
inline constexpr unsigned XqNoAtomIndex = ~0u;

using XqAtomIterBase = XqSystem::XqIterBase<XqAtomBase>;
using XqBondIterBase = XqSystem::XqIterBase<XqBondBase>;
using XqAtomPred = XqSystem::XqUnaryPredicate<XqAtomBase>;
using XqBondPred = XqSystem::XqUnaryPredicate<XqBondBase>;

class XqMolBase : public XqSystem::XqBase {
 public:
  XqMolBase() = default;
  XqMolBase(const XqMolBase& other) = default;
  ~XqMolBase() override;

  void Clear() override = 0;
  int GetTypeId() const override = 0;
  bool IsTypeId(int id) const override;
  // The two copies differ by constness. The const form is the generic-data
  // level copy: a molecule of the same concrete class (multi-conformer
  // molecules and conformers narrow its result type). The non-const form is
  // the molecule-level copy: a new molecule, into which multi-conformer
  // molecules and conformers flatten as a graph molecule.
  XqSystem::XqBase* CreateCopy() const override;
  virtual XqMolBase* CreateCopy() = 0;
  virtual bool Copy(const XqMolBase& source) = 0;
  virtual bool Compress();
  virtual bool UnCompress();
  virtual unsigned CountAtoms() const = 0;
  virtual unsigned CountBonds() const = 0;
  virtual unsigned Count(unsigned kind) const = 0;
  virtual bool IsValid() const;
  virtual bool SetEnergy(double energy) = 0;
  virtual bool SetEnergy(float energy) = 0;
  virtual bool SetTitle(const std::string& title) = 0;
  virtual bool SetTitle(const char* title) = 0;
  virtual bool SetCoords(const double* xyz) = 0;
  virtual bool SetCoords(const float* xyz) = 0;
  virtual bool SetCoords(const XqAtomBase* atom, const double* xyz) = 0;
  virtual bool SetCoords(const XqAtomBase* atom, const float* xyz) = 0;
  virtual double GetEnergy() const = 0;
  virtual unsigned GetAtomIndexLimit() const = 0;
  virtual unsigned GetBondIndexLimit() const = 0;
  virtual const char* GetTitle() const;
  virtual XqAtomBase* GetAtom(const XqAtomPred& pred) const = 0;
  virtual XqBondBase* GetBond(const XqAtomBase* a, const XqAtomBase* b) const;
  virtual XqBondBase* GetBond(const XqBondPred& pred) const = 0;
  virtual bool GetCoords(double* xyz) const = 0;
  virtual bool GetCoords(float* xyz) const = 0;
  virtual bool GetCoords(const XqAtomBase* atom, double* xyz) const = 0;
  virtual bool GetCoords(const XqAtomBase* atom, float* xyz) const = 0;
  virtual XqAtomBase* NewAtom(const XqAtomBase& source) = 0;
  virtual XqAtomBase* NewAtom(unsigned atomicNum) = 0;
  virtual XqBondBase* NewBond(XqAtomBase* begin, XqAtomBase* end, unsigned order) = 0;
  virtual bool DeleteAtom(XqAtomBase* atom) = 0;
  virtual bool DeleteBond(XqBondBase* bond) = 0;
  virtual bool IsDeleted(const XqBondBase* bond) const = 0;
  virtual bool IsDeleted(const XqAtomBase* atom) const = 0;
  virtual bool PurgeDeleted() = 0;
  virtual bool OrderAtoms(const std::vector<XqAtomBase*>& order) = 0;
  virtual bool OrderBonds(const std::vector<XqBondBase*>& order) = 0;
  virtual bool SetReaction(bool reaction);
  virtual bool IsReaction() const;
  virtual XqAtomIterBase* GetAtoms(const XqAtomPred& pred) const = 0;
  virtual XqAtomIterBase* GetAtoms() const = 0;
  virtual XqBondIterBase* GetBonds(const XqBondPred& pred) const = 0;
  virtual XqBondIterBase* GetBonds() const = 0;
  virtual bool SetDimension(unsigned dim) = 0;
  virtual unsigned GetDimension() const = 0;
  virtual bool HasStateFlag(unsigned mask) const = 0;
  virtual bool SetStateFlag(unsigned mask, bool on) = 0;
  virtual void ClearStateFlags() = 0;
  // The atoms or bonds as a plain pointer sequence (what GetAtoms and
  // GetBonds would walk: a vector, or an array named by its owner's pointer,
  // arrayAt), for loops that step it without an iterator object; false for
  // the kinds that keep no such sequence, or none at the moment (deleted
  // entries not yet purged).
  virtual bool GetAtomSequence(XqSystem::XqPointerSequence<XqAtomBase>& sequence) const;
  virtual bool GetBondSequence(XqSystem::XqPointerSequence<XqBondBase>& sequence) const;

  // Copies any molecule into this one (Copy) and returns it.
  XqMolBase& operator=(const XqMolBase& source);

 protected:
  // Generic bodies an implementation may use for the predicate forms.
  XqAtomIterBase* FilterAtoms(const XqAtomPred& pred) const;
  XqBondIterBase* FilterBonds(const XqBondPred& pred) const;
  XqAtomBase* FirstAtom(const XqAtomPred& pred) const;
  XqBondBase* FirstBond(const XqBondPred& pred) const;
};

class XqAtomBase : public XqSystem::XqBase {
 public:
  XqAtomBase() = default;
  XqAtomBase(const XqAtomBase& other) = default;
  ~XqAtomBase() override;

  void Clear() override = 0;
  int GetTypeId() const override = 0;
  bool IsTypeId(int id) const override;
  XqSystem::XqBase* CreateCopy() const override = 0;
  virtual bool Copy(const XqAtomBase& source) = 0;
  virtual bool PurgeDeleted() = 0;
  virtual bool AddBond(XqBondBase* bond) = 0;
  virtual bool RemoveBond(XqBondBase* bond) = 0;
  virtual bool IsDeleted() const = 0;
  virtual bool SetHyb(unsigned hyb) = 0;
  virtual bool SetAtomicNum(unsigned atomicNum) = 0;
  virtual bool SetIsotope(unsigned isotope) = 0;
  virtual bool SetFormalCharge(int charge) = 0;
  virtual bool SetPartialCharge(double charge) = 0;
  virtual bool SetPartialCharge(float charge) = 0;
  virtual bool SetIntType(int type) = 0;
  virtual bool SetType(const char* type) = 0;
  virtual bool SetType(const std::string& type) = 0;
  virtual bool SetName(const char* name) = 0;
  virtual bool SetName(const std::string& name) = 0;
  virtual bool SetImplicitHCount(unsigned count) = 0;
  virtual bool SetIndex(unsigned index) = 0;
  virtual bool SetMapIndex(unsigned index) = 0;
  virtual bool SetSymmetryClass(unsigned cls) = 0;
  virtual bool SetAromatic(bool aromatic) = 0;
  virtual bool SetInRing(bool inRing);
  virtual bool SetChiral(bool chiral);
  virtual bool SetReserved(unsigned a, unsigned b);  // kept for layout; false
  virtual bool SetStereo(const std::vector<XqAtomBase*>& nbrs, unsigned kind, unsigned value);
  virtual bool SetReactionRole(unsigned role);
  virtual bool SetRadius(double radius);
  virtual bool SetReserved(unsigned a);  // kept for layout; false
  virtual int GetFormalCharge() const = 0;
  virtual double GetPartialCharge() const = 0;
  virtual unsigned GetIndex() const = 0;
  virtual unsigned GetMapIndex() const = 0;
  virtual unsigned GetAtomicNum() const = 0;
  virtual unsigned GetIsotope() const = 0;
  virtual unsigned GetHyb() const = 0;
  virtual unsigned GetImplicitHCount() const = 0;
  virtual unsigned GetSymmetryClass() const = 0;
  virtual int GetIntType() const = 0;
  virtual unsigned GetReactionRole() const;
  virtual const char* GetType() const = 0;
  virtual XqMolBase* GetParent() const = 0;
  virtual const char* GetName() const = 0;
  virtual unsigned GetStereo(const std::vector<XqAtomBase*>& nbrs, unsigned kind) const;
  virtual unsigned GetValence() const;
  virtual unsigned GetHeavyValence() const;
  virtual unsigned GetDegree() const;
  virtual unsigned GetHeavyDegree() const;
  virtual unsigned GetExplicitValence() const;
  virtual unsigned GetExplicitDegree() const = 0;
  virtual unsigned GetExplicitHydrogenCount() const;
  virtual unsigned GetTotalHydrogenCount() const;
  virtual XqBondBase* GetBond(const XqAtomBase* nbr) const;
  virtual double GetRadius() const;
  virtual bool IsHydrogen() const;
  virtual bool IsPolar() const;
  virtual bool IsHydrogenOnPolarAtom() const;
  virtual bool IsCarbon() const;
  virtual bool IsNitrogen() const;
  virtual bool IsOxygen() const;
  virtual bool IsHalogen() const;
  virtual bool IsMetal() const;
  virtual bool IsSulfur() const;
  virtual bool IsPhosphorus() const;
  virtual bool IsAromatic() const = 0;
  virtual bool IsInRing() const = 0;
  virtual bool IsConnected(const XqAtomBase* atom) const;
  virtual bool IsChiral() const;
  virtual bool HasStereoSpecified(unsigned kind) const;
  virtual bool IsConjugated(bool countSulfurPhosphorus) const;
  virtual bool OrderBonds(const std::vector<XqBondBase*>& order) = 0;
  virtual XqAtomIterBase* GetAtoms(const XqAtomPred& pred) const = 0;
  virtual XqAtomIterBase* GetAtoms() const = 0;
  virtual XqBondIterBase* GetBonds(const XqBondPred& pred) const = 0;
  virtual XqBondIterBase* GetBonds() const = 0;
  // The atom's bonds as a plain pointer sequence (what GetBonds would walk,
  // the neighbours being their far ends: an array named by its owner's
  // pointer, arrayAt, or a vector), for loops that step it without an
  // iterator object; false for the kinds that keep no such sequence, or none
  // at the moment (deleted bonds not yet purged).
  virtual bool GetBondSequence(XqSystem::XqPointerSequence<XqBondBase>& sequence) const;
};

class XqBondBase : public XqSystem::XqBase {
 public:
  XqBondBase() = default;
  XqBondBase(const XqBondBase& other) = default;
  ~XqBondBase() override;

  void Clear() override = 0;
  int GetTypeId() const override = 0;
  bool IsTypeId(int id) const override;
  XqSystem::XqBase* CreateCopy() const override = 0;
  virtual bool Copy(const XqBondBase& source) = 0;
  virtual bool PurgeDeleted() = 0;
  virtual bool SetInRing(bool inRing);
  virtual bool SetAromatic(bool aromatic) = 0;
  virtual bool SetChiral(bool chiral);
  virtual bool SetStereo(const std::vector<XqAtomBase*>& nbrs, unsigned kind, unsigned value);
  virtual bool SetBeginAtom(XqAtomBase* atom) = 0;
  virtual bool SetEndAtom(XqAtomBase* atom) = 0;
  virtual bool SetOrder(unsigned order) = 0;
  virtual bool SetIntType(int type) = 0;
  virtual bool SetType(const std::string& type) = 0;
  virtual bool SetType(const char* type) = 0;
  virtual bool SetIndex(unsigned index) = 0;
  virtual unsigned GetIndex() const = 0;
  virtual XqAtomBase* GetBeginAtom() const = 0;
  virtual XqAtomBase* GetEndAtom() const = 0;
  // XqNoAtomIndex when the end is not set.
  virtual unsigned GetBeginIndex() const;
  virtual unsigned GetEndIndex() const;
  virtual unsigned GetOrder() const = 0;
  virtual int GetIntType() const = 0;
  virtual const char* GetType() const = 0;
  virtual XqMolBase* GetParent() const = 0;
  virtual XqAtomBase* GetNbr(const XqAtomBase* atom) const = 0;
  virtual unsigned GetStereo(const std::vector<XqAtomBase*>& nbrs, unsigned kind) const;
  virtual bool IsDeleted() const = 0;
  virtual bool IsInRing() const = 0;
  virtual bool IsAromatic() const = 0;
  virtual bool IsRotor() const;
  virtual bool IsChiral() const;
  virtual bool HasStereoSpecified(unsigned kind) const;
  virtual bool ReverseEnds() = 0;
};

// True for every atomic number except 0-2, 5-10, 14-18, 33-36, 52-54, 85, 86.
bool XqIsMetalAtomicNum(unsigned atomicNum);

}  // namespace XqChem

#endif  // XQCHEM_XQMOLBASE_H
