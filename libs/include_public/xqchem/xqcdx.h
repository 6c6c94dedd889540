// ChemDraw CDX documents (binary, little-endian): the reader gathers every
// node and bond of every fragment of a document into one molecule; the
// writer produces one page holding one fragment.
#ifndef XQCHEM_XQCDX_H
#define XQCHEM_XQCDX_H

#include <cstdint>
#include <string>

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolstream.h"

namespace XqChem {

// Primitives. Items of 1, 2, 4 or 8 bytes move in little-endian order; each
// call warns and answers false on failure.
bool ReadData(xqmolistream& is, void* buffer, unsigned size, unsigned count);
bool WriteData(xqmolostream& os, const void* data, unsigned size, unsigned count);
// A property length: 2 bytes, or 0xFFFF followed by 4 bytes.
bool ReadCDXLength(xqmolistream& is, uint32_t& value);
bool WriteCDXLength(xqmolostream& os, uint32_t value);
// A string property of the given length: style-run count, the runs of 10
// bytes each (skipped), then the characters.
bool ReadCDXString(xqmolistream& is, uint32_t length, std::string& text);
bool WriteCDXString(xqmolostream& os, const char* text);
bool WriteCDXPropertyString(xqmolostream& os, uint16_t tag, const char* text);
// Writes the tag and the counter's value as the object id, then counts on.
bool WriteCDXObjectHeader(xqmolostream& os, uint16_t tag, uint32_t& id);
bool WriteCDXEndObject(xqmolostream& os);
// "VjCD0100", 04 03 02 01 and 16 zero bytes.
bool WriteCDXHeader(xqmolostream& os);
// Called after an object's tag: skips its id, properties and nested objects
// up to and including its own end tag.
bool SkipCDXObject(xqmolistream& is);

// One document into the molecule.
bool ReadCDX(xqmolistream& is, XqMolBase& mol);
// The read entry: one document, then the stream is closed, so that a CDX
// file yields exactly one molecule.
bool XqReadCDXMolecule(xqmolistream& is, XqMolBase& mol);
bool XqWriteCDXFile(xqmolostream& os, const XqMolBase& mol);

}  // namespace XqChem

#endif  // XQCHEM_XQCDX_H
