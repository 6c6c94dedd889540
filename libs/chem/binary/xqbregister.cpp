// The standard registration of the molecule record functions, in full and
// by selection. The order of registration is part of the format: dispatch
// takes the first matching function.
#include "xqchem/xqbannotation.h"
#include "xqchem/xqbgenericdata.h"
#include "xqchem/xqbgridrecords.h"
#include "xqchem/xqbhandler.h"
#include "xqchem/xqbmcmol.h"
#include "xqchem/xqbqueryrecords.h"
#include "xqchem/xqbrecords.h"
#include "xqchem/xqmolhandle.h"
#include "xqsystem/xqbitvector.h"
#include "xqsystem/xqheader.h"

namespace XqChem {

using XqSystem::XqBinaryIOHandler;

namespace {

// An object type that generic data may hold: its typed writer and reader.
template <class T>
void RegisterHeldObject(XqBinaryIOHandler& h, const char* tag) {
  // Writer and reader must get the same tag, or the object would not be recognized when read back.
  h.AddTypedWriter(XqSystem::XqBaseXqBWriteFxn<T>(tag));
  h.AddReader(XqSystem::XqBaseXqBReadFxn<T>(tag), false);
}

// Readers of the multi-conformer records; the torsion reader either keeps
// the compression data or drops it after use.
void RegisterMCMolReaders(XqBinaryIOHandler& h, bool keepTorsions) {
  h.AddReader(XqMCMolCartConfReadFxn(), false);
  // One reader class serves both tags; RegisterMCMolWriter uses the one with the z when it
  // compresses.
  h.AddReader(XqMCMolBaseReadFxn("XqMCMolBase"), false);
  h.AddReader(XqMCMolBaseReadFxn("zXqMCMolBase"), false);
  h.AddReader(XqMCMolConfPODReadFxn(), false);
  h.AddReader(XqMCMolConfSDDataReadFxn(), false);
  h.AddReader(XqMCMolConfPDBDataReadFxn(), false);
  h.AddReader(XqMCMolConfEnergyReadFxn(), false);
  h.AddReader(XqMCMolConfDimensionReadFxn(), false);
  if (keepTorsions)
    h.AddReader(XqMCMolConfTorsionsReadFxn(), false);
  else
    h.AddReader(XqMCMolConfTorsionsDefaultReadFxn(), false);
  h.AddReader(XqMCMolBaseGroupReadFxn(), false);
}

// Readers of the molecule records and of generic data held by molecules,
// containers and plain objects.
void RegisterMolReaders(XqBinaryIOHandler& h, bool keepTorsions) {
  h.AddReader(XqMolBaseReadFxn(), false);
  h.AddReader(XqMolTitleReadFxn(), false);
  h.AddReader(XqMolCTReadFxn(), false);
  h.AddReader(XqMolFloatCoordReadFxn(), false);
  h.AddReader(XqMolAtomNamesReadFxn(), false);
  h.AddReader(XqMolAtomTypesReadFxn(), false);
  h.AddReader(XqMolAtomIntTypeReadFxn(), false);
  h.AddReader(XqMolBondIntTypeReadFxn(), false);
  h.AddReader(XqMolResidueReadFxn(), false);
  h.AddReader(XqMolPartialChargeReadFxn(), false);
  h.AddReader(XqMolEnergyReadFxn(), false);
  h.AddReader(XqMolRadiiReadFxn(), false);
  h.AddReader(XqMolDimensionReadFxn(), false);
  h.AddReader(XqMolRotorReadFxn(), false);
  h.AddReader(XqSystem::XqBasePODReadFxn<XqSystem::XqBase>(), false);
  h.AddReader(XqSystem::XqBasePODReadFxn<XqMolBase>(), false);
  h.AddReader(XqMolSDDataReadFxn(), false);
  h.AddReader(XqMolPDBDataReadFxn(), false);
  h.AddReader(XqMolAtomPODReadFxn(), false);
  h.AddReader(XqMolBondPODReadFxn(), false);
  h.AddReader(XqSystem::XqGroupReadFxn<XqMolBase, XqSystem::XqBase>(), false);
  RegisterMCMolReaders(h, keepTorsions);
  // These two group readers stand behind the molecule and multi-conformer ones. Keep them there,
  // as an earlier match wins.
  h.AddReader(XqSystem::XqGroupReadFxn<XqSystem::XqContainer, XqSystem::XqBase>(), false);
  h.AddReader(XqSystem::XqGroupReadFxn<XqSystem::XqBase, XqSystem::XqBase>(), false);
  XqRegisterQueryReaders(h);
}

// An object's generic data as an "XqBase" record.
void RegisterBaseWriter(XqBinaryIOHandler& h) {
  XqSystem::XqCollectWriteFxn<XqSystem::XqBase> base("XqBase");
  base.AddPart(XqSystem::XqBasePODWriteFxn());
  h.AddWriter(base, false);
}

// Held objects have tags of their own, such as XqBaseXqMol, apart from those of the plain records,
// such as XqMolBase.
void RegisterHeldObjects(XqBinaryIOHandler& h) {
  RegisterHeldObject<XqGraphMol>(h, "XqBaseXqGraphMol");
  RegisterHeldObject<XqMol>(h, "XqBaseXqMol");
  RegisterHeldObject<XqSystem::XqContainer>(h, "XqBaseXqContainer");
}

void RegisterHeader(XqBinaryIOHandler& h) {
  XqSystem::XqCollectWriteFxn<XqSystem::XqHeader> header("XqHeader");
  header.AddPart(XqSystem::XqBaseWriteFxn<XqSystem::XqHeader>());
  h.AddWriter(header, false);
  // The tag must equal the one given to the collecting writer above. The header's generic data has
  // its own reader, registered next.
  h.AddReader(XqSystem::XqGroupReadFxn<XqSystem::XqHeader, XqSystem::XqHeader>("XqHeader"), false);
  h.AddReader(XqSystem::XqBasePODReadFxn<XqSystem::XqHeader>(), false);
  RegisterHeldObject<XqSystem::XqHeader>(h, "XqBaseXqHeader");
}

// The molecule record's parts, in the order they are written.
void RegisterMolWriter(XqBinaryIOHandler& h, bool atomIntTypes, bool bondIntTypes) {
  XqSystem::XqCollectWriteFxn<XqMolBase> mol("XqMolBase");
  mol.AddPart(XqSystem::XqTransmogWriteFxn<XqMolBase, XqSystem::XqBase>());
  mol.AddPart(XqMolTitleWriteFxn());
  mol.AddPart(XqMolCTWriteFxn());
  mol.AddPart(XqMolAtomNamesWriteFxn());
  mol.AddPart(XqMolAtomTypesWriteFxn());
  // The integer type parts are optional in writing only. RegisterMolReaders adds their readers in
  // each case, so records with and without them can be read.
  if (atomIntTypes) mol.AddPart(XqMolAtomIntTypeWriteFxn());
  if (bondIntTypes) mol.AddPart(XqMolBondIntTypeWriteFxn());
  mol.AddPart(XqMolResidueWriteFxn());
  mol.AddPart(XqMolSDDataWriteFxn());
  mol.AddPart(XqMolPDBDataWriteFxn());
  mol.AddPart(XqMolPartialChargeWriteFxn());
  mol.AddPart(XqMolEnergyWriteFxn());
  mol.AddPart(XqMolRadiiWriteFxn());
  mol.AddPart(XqMolAtomPODWriteFxn());
  mol.AddPart(XqMolBondPODWriteFxn());
  mol.AddPart(XqMolFloatCoordWriteFxn());
  mol.AddPart(XqMolDimensionWriteFxn());
  mol.AddPart(XqMolRotorWriteFxn());
  // Stands last, so that the records no reader took follow the known ones.
  mol.AddPart(XqSystem::XqUnknownDataWriteFxn<XqMolBase>());
  h.AddWriter(mol, false);
}

// The multi-conformer record's parts, in the order they are written; the
// payload gzip-compressed under "zXqMCMolBase" when asked.
void RegisterMCMolWriter(XqBinaryIOHandler& h, bool compress) {
  // The tag is what tells the two payload forms apart, so tag and compression must follow the same
  // flag.
  XqSystem::XqCollectWriteFxn<XqMCMolBase> mc(compress ? "zXqMCMolBase" : "XqMCMolBase", compress);
  mc.AddPart(XqSystem::XqTransmogWriteFxn<XqMCMolBase, XqMolBase>());
  mc.AddPart(XqMCMolRotCompressWriteFxn());
  mc.AddPart(XqMCMolConfSDDataWriteFxn());
  mc.AddPart(XqMCMolConfPDBDataWriteFxn());
  mc.AddPart(XqMCMolConfPODWriteFxn());
  mc.AddPart(XqMCMolConfEnergyWriteFxn());
  mc.AddPart(XqMCMolConfDimensionWriteFxn());
  mc.AddPart(XqSystem::XqUnknownDataWriteFxn<XqMCMolBase>());
  h.AddWriter(mc, false);
}

// Bit n of a selection text; bits beyond the text's set are clear.
bool Selected(const XqSystem::XqBitVector& set, unsigned n) {
  // The size is tested first, so IsBitOn is not asked for a bit beyond the set.
  return n < set.GetSize() && set.IsBitOn(n);
}

XqSystem::XqBitVector SelectionFrom(const char* text) {
  // A null text skips FromHex and leaves the 32-bit set as constructed.
  XqSystem::XqBitVector set(32);
  if (text) set.FromHex(text);
  return set;
}

}  // namespace

// Puts readers and writers on one handler. Torsion compression data is dropped after use, and
// integer types are read but not written; only the multi-conformer compression is left to the
// caller.
bool XqRegisterXqBFunctions(XqBinaryIOHandler& h, bool compressMultiConf) {
  RegisterMolReaders(h, false);
  RegisterBaseWriter(h);
  RegisterHeldObjects(h);
  RegisterHeader(h);
  RegisterMolWriter(h, false, false);
  RegisterMCMolWriter(h, compressMultiConf);
  XqRegisterQueryWriters(h);
  XqRegisterGridWriters(h, XqGridSelection());
  XqRegisterGridReaders(h, XqGridSelection());
  XqSystem::XqRegisterAnnotationHandlers(h);
  XqRegisterQMolReader(h);
  return true;
}

// Both texts are hex bit sets. For reading, bit 1 adds the molecule and query readers, bit 8 keeps
// torsion data if bit 1 is on, and bits 11 to 14 choose grids. For writing, bit 2 adds the
// molecule, multi-conformer and query writers; bits 3, 7, 9, 10 and 11 to 15 refine that and count
// only when bit 2 is on.
bool XqRegisterXqBFunctions(XqBinaryIOHandler& h, const char* readerSelection,
                            const char* writerSelection) {
  const XqSystem::XqBitVector readers = SelectionFrom(readerSelection);
  const XqSystem::XqBitVector writers = SelectionFrom(writerSelection);
  if (Selected(readers, 1)) RegisterMolReaders(h, Selected(readers, 8));
  XqGridSelection gridReaders;
  gridReaders.intGrid = Selected(readers, 11);
  gridReaders.intMultiGrid = Selected(readers, 12);
  gridReaders.floatGrid = Selected(readers, 13);
  gridReaders.floatMultiGrid = Selected(readers, 14);
  XqRegisterGridReaders(h, gridReaders);
  if (Selected(writers, 2)) {
    if (Selected(writers, 3)) RegisterBaseWriter(h);
    RegisterMolWriter(h, Selected(writers, 9), Selected(writers, 10));
    RegisterMCMolWriter(h, Selected(writers, 7));
    XqRegisterQueryWriters(h);
    XqGridSelection gridWriters;
    gridWriters.intGrid = Selected(writers, 11);
    gridWriters.intMultiGrid = Selected(writers, 12);
    gridWriters.floatGrid = Selected(writers, 13);
    gridWriters.floatMultiGrid = Selected(writers, 14);
    gridWriters.fixedFloatMultiGrid = Selected(writers, 15);
    XqRegisterGridWriters(h, gridWriters);
  }
  // From here to the annotation handlers nothing depends on the two texts, so these are registered
  // even when both are null.
  RegisterHeldObjects(h);
  RegisterHeader(h);
  XqSystem::XqRegisterAnnotationHandlers(h);
  // The query molecule reader comes last, as in the full registration, and needs the same bit as
  // the molecule readers it relies on.
  if (Selected(readers, 1)) XqRegisterQMolReader(h);
  return true;
}

// Counting bits from the right, with the last digit as bits 0 to 3, this sets bits 1 to 6 and 10
// to 14. Bits 7, 8 and 9 are off, and each of the next three texts turns on one of them.
const char* XqGetXqBStandardSelection() { return "00007C7E"; }
// The digit 7 becomes F, which adds bit 7: as a writer selection this gives the zXqMCMolBase
// record.
const char* XqGetXqBCompressedSelection() { return "00007CFE"; }
// The digit C becomes D, which adds bit 8: as a reader selection this picks
// XqMCMolConfTorsionsReadFxn.
const char* XqGetXqBTorsionSelection() { return "00007D7E"; }
// The digit C becomes E, which adds bit 9: as a writer selection this adds the atom integer types.
const char* XqGetXqBIntTypeSelection() { return "00007E7E"; }
const char* XqGetXqBConfTorsionTag() { return "XqConfTorsion"; }
const char* XqGetXqBRotorCartTag() { return "XqMCMolRotorCart"; }
const char* XqGetXqBRotorTag() { return "__rotorTag__"; }

}  // namespace XqChem
