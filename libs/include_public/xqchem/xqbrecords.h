// Record functions of a molecule's binary form: the molecule record, the
// connection table, and the per-atom, title, energy, dimension, data-pair
// and residue records.
#ifndef XQCHEM_XQBRECORDS_H
#define XQCHEM_XQBRECORDS_H

#include <vector>

#include "xqchem/xqbhandler.h"
#include "xqchem/xqmolbase.h"

namespace XqChem {

using XqSystem::XqBinaryIOHandler;
using XqSystem::XqBReturn;
using XqSystem::xqistream;
using XqSystem::xqostream;

// Base of the stateless molecule readers and writers: the tag and the copy.
template <class D>
class XqMolReadFxnT : public XqSystem::XqReadFxn<XqMolBase> {
 public:
  // The caller owns the new object. A handler keeps copies of the functions it is given, so this
  // lets it duplicate a reader through a base pointer without knowing its class.
  XqSystem::XqReadFxnBase* CreateCopy() const override {
    // The downcast is valid only when D is the very class that derives from this base, as in
    // "class X : XqMolReadFxnT<X>". A class derived further from D has to override CreateCopy
    // again, or its copies are cut down to a plain D.
    return new D(static_cast<const D&>(*this));
  }
};

// Every writer built on this base reports the type id of XqMolBase. XqBWriteTypedObject compares
// that id alone and stops at the first match, so of several such writers in one handler it runs
// only the one registered first.
template <class D>
class XqMolWriteFxnT : public XqSystem::XqWriteFxn<XqMolBase> {
 public:
  XqSystem::XqWriteFxnBase* CreateCopy() const override {
    return new D(static_cast<const D&>(*this));
  }
};

// Read is reached only on an exact tag match and with a size above zero, because
// XqBReadTypedObject returns XqBZeroSize or XqBEndOfStream first. A 12-byte "XqMolTitle" record
// read into an XqMolBase arrives at its reader with size 12, tag and length already consumed.
#define XQB_MOL_READER(Name, Tag)                                                        \
  class Name final : public XqMolReadFxnT<Name> {                                        \
   public:                                                                               \
    const char* GetTag() const override { return Tag; }                                  \
    XqBReturn Read(xqistream& is, XqMolBase& mol, unsigned long long size,               \
                   XqBinaryIOHandler& handler) const override;                           \
  };
// The tag plays no part in choosing a writer for an object; together with the type it is the key
// by which ReplaceWriter finds the function to replace.
#define XQB_MOL_WRITER(Name, Tag)                                                        \
  class Name final : public XqMolWriteFxnT<Name> {                                       \
   public:                                                                               \
    const char* GetTag() const override { return Tag; }                                  \
    bool Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler& handler) const override; \
  };

// A record's reader and writer must keep the same tag text. If they differ, the typed dispatch
// finds no reader, attaches the record to the molecule as unknown data and still reports success.
XQB_MOL_READER(XqMolBaseReadFxn, "XqMolBase")
XQB_MOL_READER(XqMolCTReadFxn, "XqMolCT")
XQB_MOL_WRITER(XqMolCTWriteFxn, "XqMolCT")
XQB_MOL_READER(XqMolTitleReadFxn, "XqMolTitle")
XQB_MOL_WRITER(XqMolTitleWriteFxn, "XqMolTitle")
XQB_MOL_READER(XqMolEnergyReadFxn, "XqMolEnergy")
XQB_MOL_WRITER(XqMolEnergyWriteFxn, "XqMolEnergy")
XQB_MOL_READER(XqMolDimensionReadFxn, "XqMolDimension")
XQB_MOL_WRITER(XqMolDimensionWriteFxn, "XqMolDimension")
XQB_MOL_READER(XqMolSDDataReadFxn, "XqMolSDData")
XQB_MOL_WRITER(XqMolSDDataWriteFxn, "XqMolSDData")
XQB_MOL_READER(XqMolPDBDataReadFxn, "XqMolPDBData")
XQB_MOL_WRITER(XqMolPDBDataWriteFxn, "XqMolPDBData")
XQB_MOL_READER(XqMolResidueReadFxn, "XqMolResidue")
XQB_MOL_WRITER(XqMolResidueWriteFxn, "XqMolResidue")
XQB_MOL_READER(XqMolFloatCoordReadFxn, "XqMolFloatCoord")
XQB_MOL_WRITER(XqMolFloatCoordWriteFxn, "XqMolFloatCoord")
XQB_MOL_READER(XqMolPartialChargeReadFxn, "XqMolPartialCharge")
XQB_MOL_WRITER(XqMolPartialChargeWriteFxn, "XqMolPartialCharge")
XQB_MOL_READER(XqMolRadiiReadFxn, "XqMolRadii")
XQB_MOL_WRITER(XqMolRadiiWriteFxn, "XqMolRadii")
XQB_MOL_READER(XqMolAtomIntTypeReadFxn, "XqMolAtomIntType")
XQB_MOL_WRITER(XqMolAtomIntTypeWriteFxn, "XqMolAtomIntType")
XQB_MOL_READER(XqMolBondIntTypeReadFxn, "XqMolBondIntType")
XQB_MOL_WRITER(XqMolBondIntTypeWriteFxn, "XqMolBondIntType")
XQB_MOL_READER(XqMolAtomNamesReadFxn, "XqMolAtomNames")
XQB_MOL_WRITER(XqMolAtomNamesWriteFxn, "XqMolAtomNames")
XQB_MOL_READER(XqMolAtomTypesReadFxn, "XqMolAtomTypes")
XQB_MOL_WRITER(XqMolAtomTypesWriteFxn, "XqMolAtomTypes")
// The molecule's generic data alone, as an "XqBase" record.
XQB_MOL_WRITER(XqMolXqBaseWriteFxn, "ThisTagShouldNeverAppear")

#undef XQB_MOL_READER
#undef XQB_MOL_WRITER

// Reads a molecule record into a new graph molecule, handed to the caller
// in result (which then owns it, whatever the status).
class XqCreateMolBaseReadFxn final : public XqSystem::XqReadFxn<XqSystem::XqBase*> {
 public:
  // XqMolBaseReadFxn has this tag too, but its object type is XqMolBase rather than a pointer to
  // XqBase, so both can sit in one handler without hiding each other.
  const char* GetTag() const override { return "XqMolBase"; }
  XqSystem::XqReadFxnBase* CreateCopy() const override { return new XqCreateMolBaseReadFxn(); }
  // For a tag with no pointer reader, XqBReadTypedObject returns success without coming here and
  // leaves the pointer as it was, so set it to null before dispatching.
  XqBReturn Read(xqistream& is, XqSystem::XqBase*& result, unsigned long long size,
                 XqBinaryIOHandler& handler) const override;
};

// Data pairs as inner records (shared with the conformer data records).
bool XqBWriteSDData(const XqSystem::XqBase& object, xqostream& os, const char* tag);
bool XqBWritePDBData(const XqSystem::XqBase& object, xqostream& os, const char* tag);
// No size is passed, so the arguments give the record's extent only through the payload stream
// itself.
XqBReturn XqBReadSDData(xqistream& payload, XqSystem::XqBase& object);
XqBReturn XqBReadPDBData(xqistream& payload, XqSystem::XqBase& object);

}  // namespace XqChem

#endif  // XQCHEM_XQBRECORDS_H
