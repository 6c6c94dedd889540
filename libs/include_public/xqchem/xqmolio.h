// Read and write dispatch: one molecule between a molecule stream and a
// molecule object, through the reader or writer of the stream's format.
#ifndef XQCHEM_XQMOLIO_H
#define XQCHEM_XQMOLIO_H

#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolstream.h"

namespace XqChem {

class XqGraphMol;
class XqMol;
class XqQMol;
class XqQMolBase;

// Write status.
namespace XqWriteStatus {
enum : int {
  Success = 0,
  TooManyAtoms = 12,   // written all the same
  BinaryFailed = 13,
  NotWritable = 14,
  WriteFailed = 15,    // the output target refused the bytes (disk full, closed pipe)
};
}

// Writes the molecule in place (the flavour's preparation may change it).
int XqWriteMolToStream(xqmolostream& os, XqMolBase& mol);
int XqWriteMolToStream(xqmolostream& os, XqGraphMol& mol);
// Copying forms: the caller's molecule is never changed.
int XqWriteMolToStream(xqmolostream& os, const XqMolBase& mol);
int XqWriteMolToStream(xqmolostream& os, const XqGraphMol& mol);
int XqWriteMolToStream(xqmolostream& os, const XqQMolBase& mol);
int XqWriteMolToStream(xqmolostream& os, const XqQMol& mol);
int XqWriteMCMolToStream(xqmolostream& os, XqMCMolBase& mol);
int XqWriteMCMolToStream(xqmolostream& os, XqMol& mol);
int XqWriteMCMolToStream(xqmolostream& os, const XqMCMolBase& mol);
int XqWriteMCMolToStream(xqmolostream& os, const XqMol& mol);

// 12 with a warning when the fixed-column layout of the format cannot hold
// the atoms (MDL 999 without V3000, PDB 99999), else 0.
int XqCheckAtomLimits(unsigned format, unsigned flavor, const XqMolBase& mol);

// One molecule; bad records are reported, counted and skipped.
bool XqReadMolFromStream(xqmolistream& is, XqMolBase& mol);
bool XqReadMolFromStream(xqmolistream& is, XqGraphMol& mol);
// Consecutive records that the stream's conformer test joins become the
// conformers of one molecule.
bool XqReadMCMolFromStream(xqmolistream& is, XqMCMolBase& mol);
bool XqReadMCMolFromStream(xqmolistream& is, XqMol& mol);

}  // namespace XqChem

#endif  // XQCHEM_XQMOLIO_H
