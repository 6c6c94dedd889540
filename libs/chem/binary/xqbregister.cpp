// The standard registration of the molecule record functions.
#include "xqchem/xqbhandler.h"
#include "xqchem/xqbannotation.h"
#include "xqchem/xqbgenericdata.h"
#include "xqchem/xqbrecords.h"
#include "xqchem/xqmolhandle.h"
#include "xqsystem/xqheader.h"

namespace XqChem {

namespace {

// An object type that generic data may hold: its typed writer and reader.
template <class T>
void RegisterHeldObject(XqSystem::XqBinaryIOHandler& h, const char* tag) {
  h.AddTypedWriter(XqSystem::XqBaseXqBWriteFxn<T>(tag));
  h.AddReader(XqSystem::XqBaseXqBReadFxn<T>(tag), false);
}

}  // namespace

bool XqRegisterXqBFunctions(XqSystem::XqBinaryIOHandler& h, bool /*compressMultiConf*/) {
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
  h.AddReader(XqSystem::XqBasePODReadFxn<XqSystem::XqBase>(), false);
  h.AddReader(XqSystem::XqBasePODReadFxn<XqMolBase>(), false);
  h.AddReader(XqMolSDDataReadFxn(), false);
  h.AddReader(XqMolPDBDataReadFxn(), false);
  h.AddReader(XqMolAtomPODReadFxn(), false);
  h.AddReader(XqMolBondPODReadFxn(), false);
  h.AddReader(XqSystem::XqGroupReadFxn<XqMolBase, XqSystem::XqBase>(), false);
  h.AddReader(XqSystem::XqGroupReadFxn<XqSystem::XqContainer, XqSystem::XqBase>(), false);
  h.AddReader(XqSystem::XqGroupReadFxn<XqSystem::XqBase, XqSystem::XqBase>(), false);

  XqSystem::XqCollectWriteFxn<XqSystem::XqBase> base("XqBase");
  base.AddPart(XqSystem::XqBasePODWriteFxn());
  h.AddWriter(base, false);
  RegisterHeldObject<XqGraphMol>(h, "XqBaseXqGraphMol");
  RegisterHeldObject<XqSystem::XqContainer>(h, "XqBaseXqContainer");

  XqSystem::XqCollectWriteFxn<XqSystem::XqHeader> header("XqHeader");
  header.AddPart(XqSystem::XqBaseWriteFxn<XqSystem::XqHeader>());
  h.AddWriter(header, false);
  h.AddReader(XqSystem::XqGroupReadFxn<XqSystem::XqHeader, XqSystem::XqHeader>("XqHeader"), false);
  h.AddReader(XqSystem::XqBasePODReadFxn<XqSystem::XqHeader>(), false);
  RegisterHeldObject<XqSystem::XqHeader>(h, "XqBaseXqHeader");

  XqMolCollectWriteFxn mol;
  mol.AddPart(XqSystem::XqTransmogWriteFxn<XqMolBase, XqSystem::XqBase>());
  mol.AddPart(XqMolTitleWriteFxn());
  mol.AddPart(XqMolCTWriteFxn());
  mol.AddPart(XqMolAtomNamesWriteFxn());
  mol.AddPart(XqMolAtomTypesWriteFxn());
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
  mol.AddPart(XqMolUnknownDataWriteFxn());
  h.AddWriter(mol, false);
  XqSystem::XqRegisterAnnotationHandlers(h);
  return true;
}

}  // namespace XqChem
