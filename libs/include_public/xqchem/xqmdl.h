// MDL molfiles: the V2000 and V3000 writers, the V2000 reader, SD data
// items, RD and RXN framing, and MDL stereo (parities, wedge and hash marks).
#ifndef XQCHEM_XQMDL_H
#define XQCHEM_XQMDL_H

#include <string>

#include "xqchem/xqmolbase.h"
#include "xqplatform/xqstream.h"

namespace XqChem {

// Bond marks ("XqBondStereo", tag 55).
namespace XqBondMark {
enum : unsigned { None = 0, Hash = 1, Wedge = 2, Either = 5 };
}

// Tag ids of "MDLAtomParity" (atoms, unsigned 0-3) and "MDLParity" (the
// molecule's chiral flag, bool).
unsigned XqMDLAtomParityTag();
unsigned XqMDLParityTag();
unsigned XqGetBondMark(const XqBondBase& bond);
void XqSetBondMark(XqBondBase& bond, unsigned mark);

// Flag word of MDL writing (the MDL and SD output flavours): the molfile
// writer's bits, and the parity step that comes before it.
namespace XqMDLWriteFlag {
enum : unsigned {
  Charges = 0x1,          // always "M  CHG"/"M  RAD"
  Isotopes = 0x2,         // always "M  ISO"
  RGroups = 0x4,          // "M  RGP"
  V3000 = 0x8,            // the V3000 form
  WriterBits = 0xF,       // the bits the molfile writer reads
  SetParities = 0x10,     // MDL parities from the molecule's stereo
  RemoveParities = 0x20,  // (only without SetParities) MDL parity data removed
  ParityChoice = 0x70,    // a valid output flavour sets one of these
};
}

// Writing, under the writer bits of XqMDLWriteFlag. Tables of 1000 atoms or
// bonds or more are written in V3000 form whatever the bits say.
void XqWriteMDLMolecule(XqPlatform::xqostream& os, XqMolBase& mol, unsigned flavor);
void XqWriteMDLConnectionTableV2000(XqPlatform::xqostream& os, XqMolBase& mol, unsigned flavor);
void XqWriteMDLConnectionTableV3000(XqPlatform::xqostream& os, XqMolBase& mol);
// The table does not fit the V2000 columns.
bool XqMDLNeedsV3000(const XqMolBase& mol);
bool XqHasMDL3DCoordinates(const XqMolBase& mol);
// The SD data items of the molecule and "$$$$".
void XqWriteSDDataItems(XqPlatform::xqostream& os, const XqMolBase& mol);

// Reading (title tag: an SD tag whose value becomes the title, or "").
bool XqReadMDLMolecule(XqPlatform::xqistream& is, XqMolBase& mol, const std::string& titleTag);
bool XqReadMDLHeader(XqPlatform::xqistream& is, XqMolBase& mol);
bool XqReadMDLConnectionTable(XqPlatform::xqistream& is, XqMolBase& mol,
                              const std::string& titleTag, unsigned defaultRole, bool queryMode);
bool XqSkipToMDLRecordSeparator(XqPlatform::xqistream& is);
bool XqReadSDDataItem(XqPlatform::xqistream& is, const char* itemLine, XqMolBase& mol,
                      const std::string& titleTag);
bool XqReadMDLReaction(XqPlatform::xqistream& is, XqMolBase& mol, const std::string& titleTag,
                       bool queryMode);
bool XqReadRXNMolecule(XqPlatform::xqistream& is, XqMolBase& mol);

// MDL stereo.
void XqMDLParityToStereo(XqMolBase& mol);
void XqMDLWedgesToStereo(XqMolBase& mol);
void XqMDLWedgeStereo3(XqMolBase& mol, XqAtomBase& atom);
void XqMDLWedgeStereo4(XqMolBase& mol, XqAtomBase& atom);
void XqMDLStereoToParity(XqMolBase& mol);
void XqClearMDLParity(XqMolBase& mol);
bool XqHasMDLChiralFlag(const XqMolBase& mol);
unsigned XqGetMDLAtomParity(const XqAtomBase* atom);
bool XqSetMDLAtomParity(XqAtomBase* atom, unsigned value);
void XqReportMDLStereoCorrection(unsigned code, const XqAtomBase& atom);
// Outcome of the four-neighbour wedge table (0 to 5) for the wedge codes of
// the neighbours in clockwise order.
unsigned XqMDLWedgeOutcome4(const XqMolBase& mol, const XqAtomBase& atom,
                            XqAtomBase* const nbrs[4]);

// Wedge and hash marks from a 2D layout.
bool XqAssignWedgeHashBonds(XqMolBase& mol);
bool XqOrderStereoNeighbours(const XqMolBase& mol, XqAtomBase* nbrs[4], const XqAtomBase& atom);
unsigned XqWedgePriority(const XqAtomBase& nbr, const XqBondBase& bond);
bool XqHasBadMDLWedges(XqMolBase& mol);
bool XqFixMDLWedges(XqMolBase& mol);

}  // namespace XqChem

#endif  // XQCHEM_XQMDL_H
