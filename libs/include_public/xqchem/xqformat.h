// Molecule file formats: codes, names, extensions, flavour words and the
// rules that choose a format (and gzip) from a file name.
#ifndef XQCHEM_XQFORMAT_H
#define XQCHEM_XQFORMAT_H

#include <string>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqmolbase.h"

namespace XqChem {

class xqmolistream;
class xqmolostream;

// Format codes.
namespace XqFormat {
enum : unsigned {
  Undefined = 0,
  SMILES = 1,
  MDL = 2,
  PDB = 3,
  MOL2 = 4,
  BinaryV1 = 5,
  TDT = 6,
  IsomericSMILES = 7,
  MOL2H = 8,
  SDF = 9,
  CanonicalSMILES = 10,
  Formula = 11,
  XYZ = 12,
  FASTA = 13,
  MOPAC = 14,
  BinaryV2 = 15,
  MacroModel = 16,
  SLN = 17,
  RDF = 18,
  CDX = 19,
  ISISSketch = 20,
};
inline constexpr unsigned Count = 21;
}  // namespace XqFormat

// Flavour bits shared by every format.
namespace XqFlavor {
enum : unsigned {
  FormatMask = 0x3FFF,
  PerceiveRings = 0x4000,
  AromNOxide = 0x8000,
  AromFiveRing = 0x10000,
  AromCarbonPyridine = 0x20000,
  AromDefault = 0x40000,
  AromWide = 0x80000,
  AromMask = 0xF8000,
};
}

// Name and comma-separated extension list of a code; outside 0..20 a warning
// and "".
const char* XqGetFormatName(unsigned format);
const char* XqGetFormatExtensions(unsigned format);
bool XqIsReadableFormat(unsigned format);
bool XqIsWritableFormat(unsigned format);
bool XqIsBinaryFormat(unsigned format);

// Start of the extension of the last path component (a final ".gz", in any
// letter case, is passed over but stays part of the text), or null.
const char* XqGetFileExtension(const char* path);
// Format of an extension (case-blind prefix match); 0 when unknown or null.
unsigned XqGetFormatFromExtension(const char* ext);
// The name ends in ".gz" (any letter case).
bool XqIsGzipFileName(const char* path);
// A dot followed by the extension only (".sdf", ".smi.gz"): selects a format
// for a standard stream instead of naming a file.
bool XqIsExtensionOnlyName(const char* path);

bool XqIsValidAromaticFlavor(unsigned flavor);
bool XqIsValidIFlavor(unsigned format, unsigned flavor);
bool XqIsValidOFlavor(unsigned format, unsigned flavor);
// Default flavour words of every code that has one, through the stream's
// setter; true when every call succeeded.
bool XqSetDefaultIFlavors(xqmolistream& stream);
bool XqSetDefaultOFlavors(xqmolostream& stream);
// Default input and output flavour of a code (0 where none).
unsigned XqDefaultIFlavor(unsigned format);
unsigned XqDefaultOFlavor(unsigned format);

// Ring perception and the aromaticity model the flavour asks for.
void XqApplyAromaticFlavor(unsigned flavor, XqMolBase& mol, const XqAromaticityModel& model,
                           bool assignAll, unsigned maxRingSize, bool iterate);

// By-name queries (a file name or a bare extension).
bool XqIsReadableFileName(const std::string& name);
bool XqIsWritableFileName(const std::string& name);
bool XqIsValidIFlavorForName(const std::string& name, unsigned flavor);
bool XqIsValidOFlavorForName(const std::string& name, unsigned flavor);

}  // namespace XqChem

#endif  // XQCHEM_XQFORMAT_H
