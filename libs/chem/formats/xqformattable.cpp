// The molecule file format table and the rules over it.
//
// Adding a format: write its reader and writer in one source file of this
// folder (a reader takes the input stream, a cleared molecule and the input
// flavour; a writer takes the output stream, the molecule and the output
// flavour, does the format's own preparation and returns a write status),
// declare the two entry points in xqformattable.h and put them into the
// format's row below. The streams and the dispatch walk this table; nothing
// registers itself, so a format cannot silently drop out of a static link.
#include "xqformattable.h"

#include <cctype>
#include <cstring>

#include "xqchem/xqrings.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

using namespace XqFormatFlag;
constexpr unsigned RW = Readable | Writable | HasIFlavor | HasOFlavor;
constexpr unsigned R = Readable | HasIFlavor;
constexpr unsigned W = Writable | HasOFlavor;

// Rows in code order. The SMILES row is the worked example: readable and
// writable, input flavour 0x4000 (ring perception), output 0x4024 (ring
// perception, R-groups, atom maps).
const XqFormatRow kFormats[XqFormat::Count] = {
    {0, "UNDEFINED", "", 0, 0, 0, nullptr, nullptr},
    {1, "SMILES", "smi", RW, 0x4000, 0x4024, XqReadSmilesRecord, XqWriteSmilesRecord},
    {2, "MDL Mol", "mdl,mol,rxn", RW, 0x4000, 0x17, XqReadMDLRecord, XqWriteMDLRecord},
    {3, "PDB", "ent,pdb", RW, 0x4F86, 0x1344, XqReadPDBRecord, XqWritePDBRecord},
    {4, "Tripos MOL2", "mol2,syb", RW, 0x4000, 0x400F, XqReadMOL2Record, XqWriteMOL2Record},
    {5, "XqBinary v1", "bin", R | Binary, 0x4000, 0, XqReadBinaryV1Record, nullptr},
    {6, "Daylight TDT", "tdt", 0, 0, 0, nullptr, nullptr},
    {7, "Isomeric SMILES", "ism,isosmi", RW, 0x4000, 0x407D, XqReadSmilesRecord,
     XqWriteSmilesRecord},
    {8, "MOL2 with H", "mol2h", RW, 0x4001, 0x401F, XqReadMOL2HRecord, XqWriteMOL2Record},
    {9, "MDL SDF", "sd,sdf", RW, 0x4000, 0x17, XqReadMDLRecord, XqWriteSDRecord},
    {10, "Canonical SMILES", "can", RW, 0x4000, 0x4064, XqReadSmilesRecord,
     XqWriteSmilesRecord},
    {11, "Molecular Formula", "mf", W, 0, 1, nullptr, XqWriteFormulaRecord},
    {12, "XYZ", "xyz", RW, 0x401F, 3, XqReadXYZRecord, XqWriteXYZRecord},
    {13, "FASTA", "fasta,seq", RW, 0x4000, 0, XqReadFASTARecord, XqWriteFASTARecord},
    {14, "MOPAC", "mopac,pac", W, 0, 2, nullptr, XqWriteMOPACRecord},
    {15, "XqBinary v2", "xqb", RW | Binary, 0x4000, 0, XqReadXqBRecord, XqWriteXqBRecord},
    {16, "Macromodel", "dat,mmd,mmod", RW, 0x4000, 1, XqReadMacroModelRecord,
     XqWriteMacroModelRecord},
    {17, "Tripos SLN", "sln", W, 0, 0x4000, nullptr, XqWriteSLNRecord},
    {18, "MDL RDF", "rd,rdf", R, 0x4000, 0, XqReadMDLRecord, nullptr},
    {19, "ChemDraw CDX", "cdx", RW | Binary, 0x4000, 1, XqReadCDXRecord, XqWriteCDXRecord},
    {20, "MDL ISIS Sketch File", "skc", R | Binary, 0x4000, 0, XqReadSketchRecord, nullptr},
};

// Extensions in the order they are tried; each matches as a prefix, so the
// longer of two extensions that share a start comes first.
struct XqExtensionEntry {
  const char* ext;
  unsigned code;
};
const XqExtensionEntry kExtensions[] = {
    {"bin", 5},   {"can", 10},   {"cdx", 19},   {"dat", 16},   {"ent", 3},  {"fasta", 13},
    {"ism", 7},   {"isosmi", 7}, {"mdl", 2},    {"mf", 11},    {"mmd", 16}, {"mmod", 16},
    {"mol2h", 8}, {"mol2", 4},   {"mol", 2},    {"mopac", 14}, {"xqb", 15}, {"pac", 14},
    {"pdb", 3},   {"rd", 18},    {"rdf", 18},   {"rxn", 2},    {"seq", 13}, {"sd", 9},
    {"sdf", 9},   {"skc", 20},   {"sln", 17},   {"smi", 1},    {"syb", 4},  {"xyz", 12},
};

bool IsGzSuffix(const char* p) {
  return p[0] == '.' && (p[1] == 'g' || p[1] == 'G') && (p[2] == 'z' || p[2] == 'Z') &&
         p[3] == '\0';
}

unsigned FormatOfName(const std::string& name) {
  const std::string dotted = "." + name;
  return XqGetFormatFromExtension(XqGetFileExtension(dotted.c_str()));
}

}  // namespace

const XqFormatRow* XqFormatRowOf(unsigned format) {
  return format < XqFormat::Count ? &kFormats[format] : nullptr;
}

const char* XqGetFormatName(unsigned format) {
  if (format >= XqFormat::Count) {
    XqSystem::XqGlobalErrorHandler.Warning("Stream format tag out of range");
    return "";
  }
  return kFormats[format].name;
}

const char* XqGetFormatExtensions(unsigned format) {
  if (format >= XqFormat::Count) {
    XqSystem::XqGlobalErrorHandler.Warning("Stream format tag out of range");
    return "";
  }
  return kFormats[format].extensions;
}

bool XqIsReadableFormat(unsigned format) {
  return format < XqFormat::Count && (kFormats[format].flags & Readable);
}

bool XqIsWritableFormat(unsigned format) {
  return format < XqFormat::Count && (kFormats[format].flags & Writable);
}

bool XqIsBinaryFormat(unsigned format) {
  return format < XqFormat::Count && (kFormats[format].flags & Binary);
}

unsigned XqDefaultIFlavor(unsigned format) {
  return format < XqFormat::Count ? kFormats[format].iflavor : 0u;
}

unsigned XqDefaultOFlavor(unsigned format) {
  return format < XqFormat::Count ? kFormats[format].oflavor : 0u;
}

const char* XqGetFileExtension(const char* path) {
  if (!path) return nullptr;
  const char* result = nullptr;
  for (const char* p = path; *p; ++p) {
    if (*p == '/' || *p == '\\') {
      result = nullptr;
    } else if (*p == '.') {
      // A final ".gz" (any case) leaves the extension before it in place.
      if (!IsGzSuffix(p)) result = p + 1;
    }
  }
  return result;
}

unsigned XqGetFormatFromExtension(const char* ext) {
  if (!ext) return 0;
  std::string lower(ext);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const XqExtensionEntry& e : kExtensions)
    if (std::strncmp(lower.c_str(), e.ext, std::strlen(e.ext)) == 0) return e.code;
  return 0;
}

bool XqIsGzipFileName(const char* path) {
  if (!path) return false;
  const std::size_t n = std::strlen(path);
  return n >= 3 && IsGzSuffix(path + n - 3);
}

bool XqIsExtensionOnlyName(const char* path) {
  if (!path || std::strcmp(path, "-") == 0) return false;
  const char* ext = XqGetFileExtension(path);
  return ext && ext == path + 1;
}

bool XqIsValidAromaticFlavor(unsigned flavor) {
  const unsigned bits = flavor & XqFlavor::AromMask;
  return (bits & (bits - 1)) == 0;
}

bool XqIsValidIFlavor(unsigned format, unsigned flavor) {
  if (!XqIsValidAromaticFlavor(flavor)) return false;
  const unsigned low = flavor & XqFlavor::FormatMask;
  switch (format) {
    case 0: return false;
    case 1: return low <= 2;
    case 3: return low < 0x1000;
    case 4:
    case 8: return low <= 1;
    case 11: return false;
    case 12: return low < 0x20;
    case 16: return low == 0 || low == 0x80;
    default: return format < XqFormat::Count && low == 0;
  }
}

bool XqIsValidOFlavor(unsigned format, unsigned flavor) {
  switch (format) {
    case 1:
    case 7:
    case 10: return XqIsValidAromaticFlavor(flavor) && !(flavor & 0x3800);
    case 2:
    case 9:
    case 18: return (flavor & 0x70) != 0;
    case 3: return flavor < 0x2000;
    case 4:
    case 8: return XqIsValidAromaticFlavor(flavor) && !(flavor & 0x3FC0);
    case 6: return true;
    case 11:
    case 16: return flavor <= 1;
    case 12: return flavor == 3;
    case 13:
    case 15:
    case 20: return flavor == 0;
    case 14: return flavor <= 3;
    case 17: return XqIsValidAromaticFlavor(flavor) && !(flavor & 0x3FFF);
    case 19: return flavor == 1;
    default: return false;  // 0, 5 and codes above 20
  }
}

bool XqSetDefaultIFlavors(xqmolistream& stream) {
  bool ok = true;
  for (const XqFormatRow& row : kFormats)
    if (row.flags & HasIFlavor) ok = stream.SetFlavor(row.code, row.iflavor) && ok;
  return ok;
}

bool XqSetDefaultOFlavors(xqmolostream& stream) {
  bool ok = true;
  for (const XqFormatRow& row : kFormats)
    if (row.flags & HasOFlavor) ok = stream.SetFlavor(row.code, row.oflavor) && ok;
  return ok;
}

void XqApplyAromaticFlavor(unsigned flavor, XqMolBase& mol, const XqAromaticityModel& model,
                           bool assignAll, unsigned maxRingSize, bool iterate) {
  if (flavor & XqFlavor::PerceiveRings) XqPerceiveRings(mol);
  switch (flavor & XqFlavor::AromMask) {
    case XqFlavor::AromNOxide:
      XqPerceiveAromaticity(mol, XqAromaticModelNOxide, assignAll, 0, false);
      break;
    case XqFlavor::AromCarbonPyridine:
      XqPerceiveAromaticity(mol, XqAromaticModelCarbonPyridine, assignAll, 0, false);
      break;
    case XqFlavor::AromDefault:
      XqPerceiveAromaticity(mol, XqAromaticModelDefault, assignAll, 0, false);
      break;
    case XqFlavor::AromWide:
      XqPerceiveAromaticity(mol, XqAromaticModelWide, assignAll, 0, false);
      break;
    case XqFlavor::AromFiveRing:
      XqPerceiveAromaticity(mol, XqAromaticModelFiveRing, assignAll, 6, true);
      break;
    default:
      XqPerceiveAromaticity(mol, model, assignAll, maxRingSize, iterate);
      break;
  }
}

bool XqIsReadableFileName(const std::string& name) {
  const char* ext = XqGetFileExtension(name.c_str());
  if (ext) return XqIsReadableFormat(XqGetFormatFromExtension(ext));
  const unsigned format = XqGetFormatFromExtension(name.c_str());
  if (format == 0) return false;
  return std::strstr(kFormats[format].extensions, name.c_str()) != nullptr;
}

bool XqIsWritableFileName(const std::string& name) {
  return XqIsWritableFormat(FormatOfName(name));
}

bool XqIsValidIFlavorForName(const std::string& name, unsigned flavor) {
  return XqIsValidIFlavor(FormatOfName(name), flavor);
}

bool XqIsValidOFlavorForName(const std::string& name, unsigned flavor) {
  return XqIsValidOFlavor(FormatOfName(name), flavor);
}

}  // namespace XqChem
