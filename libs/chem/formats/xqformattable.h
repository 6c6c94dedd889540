// The format table: one row per format code, carrying everything the
// streams and the dispatch need to know about the format.
#ifndef XQCHEM_FORMATS_XQFORMATTABLE_H
#define XQCHEM_FORMATS_XQFORMATTABLE_H

#include "xqchem/xqformat.h"
#include "xqchem/xqmolstream.h"

namespace XqChem {

// Reads one record into a cleared molecule; flavor is the stream's input
// word for the format.
using XqFormatReader = bool (*)(xqmolistream& is, XqMolBase& mol, unsigned flavor);
// Writes one molecule (preparation included); returns a write status.
using XqFormatWriter = int (*)(xqmolostream& os, XqMolBase& mol, unsigned flavor);

namespace XqFormatFlag {
enum : unsigned {
  Readable = 0x1,
  Writable = 0x2,
  Binary = 0x4,
  HasIFlavor = 0x8,  // the In column has a default
  HasOFlavor = 0x10,
};
}

struct XqFormatRow {
  unsigned code;
  const char* name;
  const char* extensions;
  unsigned flags;
  unsigned iflavor;
  unsigned oflavor;
  XqFormatReader read;   // null: no reader in this build
  XqFormatWriter write;  // null: no writer in this build
};

// The row of a code; null outside 0..20.
const XqFormatRow* XqFormatRowOf(unsigned format);

// Entry points of the formats, one source file each.
bool XqReadSmilesRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor);
int XqWriteSmilesRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor);
bool XqReadMDLRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor);
int XqWriteMDLRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor);
int XqWriteSDRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor);
bool XqReadPDBRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor);
int XqWritePDBRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor);
bool XqReadFASTARecord(xqmolistream& is, XqMolBase& mol, unsigned flavor);
int XqWriteFASTARecord(xqmolostream& os, XqMolBase& mol, unsigned flavor);
bool XqReadMacroModelRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor);
int XqWriteMacroModelRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor);
int XqWriteFormulaRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor);
bool XqReadMOL2Record(xqmolistream& is, XqMolBase& mol, unsigned flavor);
bool XqReadMOL2HRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor);
int XqWriteMOL2Record(xqmolostream& os, XqMolBase& mol, unsigned flavor);
int XqWriteSLNRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor);
bool XqReadXYZRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor);
int XqWriteXYZRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor);
int XqWriteMOPACRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor);
bool XqReadCDXRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor);
int XqWriteCDXRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor);
bool XqReadSketchRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor);
// One record of the old binary format; its further conformers are queued on
// the stream as molecules of their own.
bool XqReadBinaryV1Record(xqmolistream& is, XqMolBase& mol, unsigned flavor);

// The perception a coordinate-only record gets after reading, each step when
// asked, in this order: bonds from distances (alternate locations honoured),
// rings, bond orders from geometry, implicit hydrogens, formal charges.
void XqPerceiveFromCoordinates(XqMolBase& mol, bool bonds, bool rings, bool orders,
                               bool hydrogens, bool charges);

// Aromatic flags cleared, MDL parities set or removed as the flavour asks.
void XqPrepareMDLOutput(XqMolBase& mol, unsigned flavor);

bool XqReadXqBRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor);
int XqWriteXqBRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor);
// A multi-conformer molecule as one record of the binary format.
int XqWriteXqBMCRecord(xqmolostream& os, const XqMCMolBase& mol);
bool XqReadXqBMCRecord(xqmolistream& is, XqMCMolBase& mol);
// Deletes a stream's binary handler (null allowed).
void XqReleaseBinaryIOHandler(XqSystem::XqBinaryIOHandler* handler);

}  // namespace XqChem

#endif  // XQCHEM_FORMATS_XQFORMATTABLE_H
