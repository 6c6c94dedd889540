// Record functions of multi-conformer molecules: the whole-molecule record
// ("XqMCMolBase", or "zXqMCMolBase" gzip-compressed), its molecule part, the
// Cartesian conformer record and the per-conformer data records; and the
// torsion-compressed form (rotor bonds, base coordinate sets, per-conformer
// rotor angles).
#ifndef XQCHEM_XQBMCMOL_H
#define XQCHEM_XQBMCMOL_H

#include <cstdint>
#include <string>

#include "xqchem/xqbrecords.h"
#include "xqchem/xqmcmolbase.h"

namespace XqChem {

// Base of the stateless multi-conformer readers and writers.
template <class D>
class XqMCMolReadFxnT : public XqSystem::XqReadFxn<XqMCMolBase> {
 public:
  XqSystem::XqReadFxnBase* CreateCopy() const override {
    return new D(static_cast<const D&>(*this));
  }
};

template <class D>
class XqMCMolWriteFxnT : public XqSystem::XqWriteFxn<XqMCMolBase> {
 public:
  XqSystem::XqWriteFxnBase* CreateCopy() const override {
    return new D(static_cast<const D&>(*this));
  }
};

// The whole molecule; the tag it was registered with decides whether the
// payload is gzip-compressed ("zXqMCMolBase") or plain ("XqMCMolBase").
class XqMCMolBaseReadFxn final : public XqMCMolReadFxnT<XqMCMolBaseReadFxn> {
 public:
  explicit XqMCMolBaseReadFxn(const char* tag = "XqMCMolBase") : m_tag(tag) {}
  const char* GetTag() const override { return m_tag.c_str(); }
  XqBReturn Read(xqistream& is, XqMCMolBase& mol, unsigned long long size,
                 XqBinaryIOHandler& handler) const override;

 private:
  std::string m_tag;
};

// Reads a multi-conformer record into a new molecule handed to the caller
// (who owns it, whatever the status).
class XqCreateMCMolBaseReadFxn final : public XqSystem::XqReadFxn<XqSystem::XqBase*> {
 public:
  const char* GetTag() const override { return "XqMCMolBase"; }
  XqSystem::XqReadFxnBase* CreateCopy() const override {
    return new XqCreateMCMolBaseReadFxn();
  }
  XqBReturn Read(xqistream& is, XqSystem::XqBase*& result, unsigned long long size,
                 XqBinaryIOHandler& handler) const override;
};

// The molecule part: an "XqMolBase" record read into the multi-conformer
// molecule through the readers of plain molecules.
class XqMCMolBaseGroupReadFxn final : public XqMCMolReadFxnT<XqMCMolBaseGroupReadFxn> {
 public:
  const char* GetTag() const override { return "XqMolBase"; }
  XqBReturn Read(xqistream& is, XqMCMolBase& mol, unsigned long long size,
                 XqBinaryIOHandler& handler) const override;
};

// Writes a multi-conformer molecule as a plain molecule record with a
// handler of its own (the handler passed in is not used).
class XqMCMolXqMolBaseWriteFxn final : public XqSystem::XqWriteFxn<XqMCMolBase> {
 public:
  XqMCMolXqMolBaseWriteFxn();
  XqMCMolXqMolBaseWriteFxn(const XqMCMolXqMolBaseWriteFxn& other);
  XqMCMolXqMolBaseWriteFxn& operator=(const XqMCMolXqMolBaseWriteFxn& other);
  ~XqMCMolXqMolBaseWriteFxn() override;
  const char* GetTag() const override { return "ThisTagShouldNeverAppear"; }
  XqSystem::XqWriteFxnBase* CreateCopy() const override {
    return new XqMCMolXqMolBaseWriteFxn(*this);
  }
  // Adds a copy to the owned handler (not as its default writer).
  bool AddWriter(const XqSystem::XqWriteFxnBase& f);
  bool Write(xqostream& os, const XqMCMolBase& mol, XqBinaryIOHandler& handler) const override;

 private:
  XqBinaryIOHandler* m_handler;
};

#define XQB_MCMOL_READER(Name, Tag)                                                      \
  class Name final : public XqMCMolReadFxnT<Name> {                                      \
   public:                                                                               \
    const char* GetTag() const override { return Tag; }                                  \
    XqBReturn Read(xqistream& is, XqMCMolBase& mol, unsigned long long size,             \
                   XqBinaryIOHandler& handler) const override;                           \
  };
#define XQB_MCMOL_WRITER(Name, Tag)                                                      \
  class Name final : public XqMCMolWriteFxnT<Name> {                                     \
   public:                                                                               \
    const char* GetTag() const override { return Tag; }                                  \
    bool Write(xqostream& os, const XqMCMolBase& mol,                                    \
               XqBinaryIOHandler& handler) const override;                               \
  };

XQB_MCMOL_READER(XqMCMolCartConfReadFxn, "XqMCMolCartConf")
XQB_MCMOL_READER(XqMCMolConfPODReadFxn, "XqConfPOD")
XQB_MCMOL_WRITER(XqMCMolConfPODWriteFxn, "XqConfPOD")
XQB_MCMOL_READER(XqMCMolConfSDDataReadFxn, "XqConfSDData")
XQB_MCMOL_WRITER(XqMCMolConfSDDataWriteFxn, "XqConfSDData")
XQB_MCMOL_READER(XqMCMolConfPDBDataReadFxn, "XqConfPDBData")
XQB_MCMOL_WRITER(XqMCMolConfPDBDataWriteFxn, "XqConfPDBData")
XQB_MCMOL_READER(XqMCMolConfEnergyReadFxn, "XqConfEnergy")
XQB_MCMOL_WRITER(XqMCMolConfEnergyWriteFxn, "XqConfEnergy")
XQB_MCMOL_READER(XqMCMolConfDimensionReadFxn, "XqConfDimension")
XQB_MCMOL_WRITER(XqMCMolConfDimensionWriteFxn, "XqConfDimension")
XQB_MCMOL_WRITER(XqMCMolConfTorsionsWriteFxn, "XqConfTorsion")

#undef XQB_MCMOL_READER
#undef XQB_MCMOL_WRITER

// Every conformer's coordinates, one block of atom points per conformer.
class XqMCMolCartConfWriteFxn : public XqSystem::XqWriteFxn<XqMCMolBase> {
 public:
  const char* GetTag() const override { return "XqMCMolCartConf"; }
  XqSystem::XqWriteFxnBase* CreateCopy() const override {
    return new XqMCMolCartConfWriteFxn(*this);
  }
  bool Write(xqostream& os, const XqMCMolBase& mol, XqBinaryIOHandler& handler) const override;
};

// Chooses the conformer form: torsions when every conformer carries
// torsion data (with one angle per rotor bond), Cartesian otherwise.
class XqMCMolRotCompressWriteFxn final : public XqMCMolCartConfWriteFxn {
 public:
  XqSystem::XqWriteFxnBase* CreateCopy() const override {
    return new XqMCMolRotCompressWriteFxn(*this);
  }
  bool Write(xqostream& os, const XqMCMolBase& mol, XqBinaryIOHandler& handler) const override;
};

// The torsion record: rebuilds the conformers from the base coordinate sets
// and the rotor angles, keeping the compression data on the molecule.
class XqMCMolConfTorsionsReadFxn : public XqSystem::XqReadFxn<XqMCMolBase> {
 public:
  const char* GetTag() const override { return "XqConfTorsion"; }
  XqSystem::XqReadFxnBase* CreateCopy() const override {
    return new XqMCMolConfTorsionsReadFxn(*this);
  }
  XqBReturn Read(xqistream& is, XqMCMolBase& mol, unsigned long long size,
                 XqBinaryIOHandler& handler) const override;
};

// The same, then drops the compression data, so the molecule is written
// back with Cartesian conformers.
class XqMCMolConfTorsionsDefaultReadFxn final : public XqMCMolConfTorsionsReadFxn {
 public:
  XqSystem::XqReadFxnBase* CreateCopy() const override {
    return new XqMCMolConfTorsionsDefaultReadFxn(*this);
  }
  XqBReturn Read(xqistream& is, XqMCMolBase& mol, unsigned long long size,
                 XqBinaryIOHandler& handler) const override;
};

// The rotor bonds of a molecule.
class XqMolRotorReadFxn final : public XqMolReadFxnT<XqMolRotorReadFxn> {
 public:
  const char* GetTag() const override { return "XqMolRotor"; }
  XqBReturn Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                 XqBinaryIOHandler& handler) const override;
};
class XqMolRotorWriteFxn final : public XqMolWriteFxnT<XqMolRotorWriteFxn> {
 public:
  const char* GetTag() const override { return "XqMolRotor"; }
  bool Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler& handler) const override;
};

// One conformer in torsion form: the base coordinate set it starts from and
// one rotation angle (radians) per rotor bond, in rotor order. Kept as
// generic data of the conformer under "XqConfTorsion". (Not to be confused
// with XqConfTorsion, a torsion angle of four atoms.)
struct XqConfTorsionData {
  XqConfTorsionData() = default;
  XqConfTorsionData(uint32_t baseSet, uint32_t count, const float* values);
  XqConfTorsionData(const XqConfTorsionData& other);
  XqConfTorsionData& operator=(const XqConfTorsionData& other);
  ~XqConfTorsionData() { delete[] values; }

  uint32_t baseSet = 0;
  uint32_t count = 0;
  float* values = nullptr;
};

// Tag ids of the compression data: the rotor pair on each rotor bond, the
// torsion data on each conformer, the base coordinate sets on the molecule.
unsigned XqRotorTagId();
unsigned XqConfTorsionTagId();
unsigned XqRotorCartTagId();

// Typed access to the compression data; a value of another type under the
// tag warns "data type mismatch found when using generic data" (get gives
// the default, set fails).
bool XqSetRotor(XqBondBase& bond, unsigned first, unsigned second);
const std::pair<unsigned, unsigned>& XqGetRotor(const XqBondBase& bond);
bool XqSetConfTorsion(XqConfBase& conf, const XqConfTorsionData& data);
const XqConfTorsionData& XqGetConfTorsion(const XqConfBase& conf);
// The base coordinate sets (3 x atom index limit floats per set), or null;
// count receives the number of floats.
const float* XqGetRotorCart(const XqMCMolBase& mol, unsigned& count);
bool XqSetRotorCart(XqMCMolBase& mol, const float* values, unsigned count);

}  // namespace XqChem

#endif  // XQCHEM_XQBMCMOL_H
