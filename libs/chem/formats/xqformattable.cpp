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

#include "xqchem/xqformula.h"
#include "xqchem/xqmacromodel.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmopac.h"
#include "xqchem/xqpdb.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqtripos.h"
#include "xqchem/xqxyz.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

using namespace XqFormatFlag;
constexpr unsigned PerceiveRings = XqFlavor::PerceiveRings;
constexpr unsigned RW = Readable | Writable | HasIFlavor | HasOFlavor;
constexpr unsigned R = Readable | HasIFlavor;
constexpr unsigned W = Writable | HasOFlavor;

// The flag words of each format, from the format's header.
namespace SmilesW = XqSmilesWriteFlag;
namespace MDLW = XqMDLWriteFlag;
namespace PDBR = XqPDBReadFlag;
namespace PDBW = XqPDBWriteFlag;
namespace MOL2R = XqMOL2ReadFlag;
namespace MOL2W = XqMOL2WriteFlag;

// MDL and SD: charges, isotopes and R-groups always, parities from stereo.
constexpr unsigned kMDLOut = MDLW::Charges | MDLW::Isotopes | MDLW::RGroups | MDLW::SetParities;
// PDB: records up to END or ENDMDL, then every perception step.
constexpr unsigned kPDBIn =
    PerceiveRings | PDBR::StopAtEnd | PDBR::StopAtEndmdl | PDBR::PerceiveFromCoords;
constexpr unsigned kPDBOut = PDBW::ConectBothWays | PDBW::ElementColumns | PDBW::ConectHetero |
                             PDBW::PerceiveResidues | PDBW::OrderAtoms;
// MOL2: Tripos atom and bond types and atom names, atoms in residue order.
constexpr unsigned kMOL2Out =
    PerceiveRings | MOL2W::AtomTypes | MOL2W::BondTypes | MOL2W::AtomNames | MOL2W::OrderByResidue;
// MOL2 with H: the same with the hydrogens read and written.
constexpr unsigned kMOL2HIn = PerceiveRings | MOL2R::ExplicitHydrogens;
constexpr unsigned kMOL2HOut = kMOL2Out | MOL2W::WriteHydrogens;
// XYZ: every perception step on reading; charges and symbols on writing.
constexpr unsigned kXYZIn = PerceiveRings | XqXYZReadFlag::All;
// The CDX output word has no bit that acts; 1 is its one valid word.
constexpr unsigned kCDXOut = 1;

// Rows in code order; the In and Out columns are the default flavour words.
// The SMILES row is the worked example: readable and writable, input flavour
// PerceiveRings, output PerceiveRings with the SMILES writer's Mapped word
// (R-groups, atom maps).
const XqFormatRow kFormats[XqFormat::Count] = {
    {0, "UNDEFINED", "", 0, 0, 0, nullptr, nullptr},
    {1, "SMILES", "smi", RW, PerceiveRings, PerceiveRings | SmilesW::Mapped, XqReadSmilesRecord,
     XqWriteSmilesRecord},
    {2, "MDL Mol", "mdl,mol,rxn", RW, PerceiveRings, kMDLOut, XqReadMDLRecord, XqWriteMDLRecord},
    {3, "PDB", "ent,pdb", RW, kPDBIn, kPDBOut, XqReadPDBRecord, XqWritePDBRecord},
    {4, "Tripos MOL2", "mol2,syb", RW, PerceiveRings, kMOL2Out, XqReadMOL2Record,
     XqWriteMOL2Record},
    {5, "XqBinary v1", "bin", R | Binary, PerceiveRings, 0, XqReadBinaryV1Record, nullptr},
    {6, "Daylight TDT", "tdt", 0, 0, 0, nullptr, nullptr},
    {7, "Isomeric SMILES", "ism,isosmi", RW, PerceiveRings,
     PerceiveRings | SmilesW::CanonicalIsomericMapped, XqReadSmilesRecord, XqWriteSmilesRecord},
    {8, "MOL2 with H", "mol2h", RW, kMOL2HIn, kMOL2HOut, XqReadMOL2HRecord, XqWriteMOL2Record},
    {9, "MDL SDF", "sd,sdf", RW, PerceiveRings, kMDLOut, XqReadMDLRecord, XqWriteSDRecord},
    {10, "Canonical SMILES", "can", RW, PerceiveRings, PerceiveRings | SmilesW::CanonicalMapped,
     XqReadSmilesRecord, XqWriteSmilesRecord},
    {11, "Molecular Formula", "mf", W, 0, XqFormulaWriteFlag::Title, nullptr, XqWriteFormulaRecord},
    {12, "XYZ", "xyz", RW, kXYZIn, XqXYZWriteFlag::All, XqReadXYZRecord, XqWriteXYZRecord},
    {13, "FASTA", "fasta,seq", RW, PerceiveRings, 0, XqReadFASTARecord, XqWriteFASTARecord},
    {14, "MOPAC", "mopac,pac", W, 0, XqMOPACFlag::Charges, nullptr, XqWriteMOPACRecord},
    {15, "XqBinary v2", "xqb", RW | Binary, PerceiveRings, 0, XqReadXqBRecord, XqWriteXqBRecord},
    {16, "Macromodel", "dat,mmd,mmod", RW, PerceiveRings, XqMacroModelWriteFlag::AtomTypes,
     XqReadMacroModelRecord, XqWriteMacroModelRecord},
    {17, "Tripos SLN", "sln", W, 0, PerceiveRings, nullptr, XqWriteSLNRecord},
    {18, "MDL RDF", "rd,rdf", R, PerceiveRings, 0, XqReadMDLRecord, nullptr},
    {19, "ChemDraw CDX", "cdx", RW | Binary, PerceiveRings, kCDXOut, XqReadCDXRecord,
     XqWriteCDXRecord},
    {20, "MDL ISIS Sketch File", "skc", R | Binary, PerceiveRings, 0, XqReadSketchRecord, nullptr},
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
    // SMILES: strict or keeping bond types, not both.
    case 1:
      return low == 0 || low == XqSmilesReadFlag::Strict || low == XqSmilesReadFlag::KeepBondTypes;
    case 3: return low <= PDBR::All;
    case 4:
    case 8: return low == 0 || low == MOL2R::ExplicitHydrogens;
    case 11: return false;
    case 12: return low <= XqXYZReadFlag::All;
    case 16: return low == 0 || low == XqMacroModelReadFlag::FormalCharges;
    default: return format < XqFormat::Count && low == 0;
  }
}

bool XqIsValidOFlavor(unsigned format, unsigned flavor) {
  switch (format) {
    case 1:
    case 7:
    case 10:
      return XqIsValidAromaticFlavor(flavor) && !(flavor & XqFlavor::FormatMask & ~SmilesW::All);
    case 2:
    case 9:
    case 18: return (flavor & MDLW::ParityChoice) != 0;
    case 3: return flavor <= PDBW::All;
    case 4:
    case 8:
      return XqIsValidAromaticFlavor(flavor) && !(flavor & XqFlavor::FormatMask & ~MOL2W::All);
    case 6: return true;
    case 11: return flavor == 0 || flavor == XqFormulaWriteFlag::Title;
    case 16: return flavor == 0 || flavor == XqMacroModelWriteFlag::AtomTypes;
    case 12: return flavor == XqXYZWriteFlag::All;
    case 13:
    case 15:
    case 20: return flavor == 0;
    case 14: return flavor <= (XqMOPACFlag::Cartesian | XqMOPACFlag::Charges);
    case 17: return XqIsValidAromaticFlavor(flavor) && !(flavor & XqFlavor::FormatMask);
    case 19: return flavor == kCDXOut;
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
