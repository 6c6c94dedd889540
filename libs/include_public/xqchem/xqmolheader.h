// Headers of molecule files: a header record before the first molecule of a
// binary-format ("xqb") stream.
#ifndef XQCHEM_XQMOLHEADER_H
#define XQCHEM_XQMOLHEADER_H

#include "xqchem/xqmolstream.h"
#include "xqsystem/xqheader.h"

namespace XqChem {

// Binary format only (else false, silently); the header must come first.
bool XqWriteHeader(xqmolostream& os, const XqSystem::XqHeader& header);
// Reads a header record at the start of a binary-format stream. A header
// that already carries data gets the one read added to its history.
bool XqReadHeader(xqmolistream& is, XqSystem::XqHeader& header);

}  // namespace XqChem

#endif  // XQCHEM_XQMOLHEADER_H
