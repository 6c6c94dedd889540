/*
 * Warns of what a reader of the output will lose, with one flag per warning to keep it from
 * repeating. The constructor settles from the format and the drawing option which warnings can
 * apply; Note then takes the records in output order, since the first warning depends on an
 * earlier call.
 */
#include "formatcaveats.h"

#include "xqchem/xqformat.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace Nomcraft {

namespace {

using XqChem::XqFormat::CDX;
using XqChem::XqFormat::MDL;
using XqChem::XqFormat::PDB;
using XqChem::XqFormat::SDF;

bool HasStereo(const XqChem::XqMolBase& mol) {
  for (const XqChem::XqAtomBase& a : XqChem::XqAtomsOf(mol))
    if (a.HasStereoSpecified(XqChem::XqMolTag::AtomStereo)) return true;
  for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(mol))
    if (b.HasStereoSpecified(XqChem::XqMolTag::BondStereo)) return true;
  return false;
}

}  // namespace

FormatCaveats::FormatCaveats(unsigned format, bool depict)
    : m_format(format),
      m_oneMolecule(format == MDL || format == PDB || format == CDX),
      // The MDL records carry stereo as wedges and 3D positions; without a
      // drawing every atom stands at the origin and readers see none.
      m_stereoNeedsDrawing(!depict && (format == MDL || format == SDF)) {}

void FormatCaveats::Note(const XqChem::XqMolBase& mol) {
  using XqSystem::XqGlobalErrorHandler;
  // The first call finds m_firstWritten false and stays silent: of three names sent to PDB, the
  // second draws the warning, under its own title, and the third none.
  if (m_oneMolecule && m_firstWritten && !m_saidOneMolecule) {
    XqGlobalErrorHandler.Warning(
        "A %s file holds one molecule: \"%s\" and every later name follow the first, and "
        "readers take the first only; an SD file (.sdf) holds many.",
        XqChem::XqGetFormatName(m_format), mol.GetTitle());
    m_saidOneMolecule = true;
  }
  // Set only after the test above, or a lone record would be warned about.
  m_firstWritten = true;
  // The flags are tested first, which spares the walk over atoms and bonds once the warning is out
  // or cannot apply.
  if (m_stereoNeedsDrawing && !m_saidStereo && HasStereo(mol)) {
    XqGlobalErrorHandler.Warning(
        "\"%s\" has E/Z or R/S stereo, which readers of a %s file without coordinates do not "
        "get (nor that of any later name): -depict gives the coordinates.",
        mol.GetTitle(), XqChem::XqGetFormatName(m_format));
    m_saidStereo = true;
  }
}

}  // namespace Nomcraft
