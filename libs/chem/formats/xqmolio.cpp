// Read and write dispatch: a walk over the format table.
#include "xqchem/xqmolio.h"

#include <cstring>
#include <memory>
#include <vector>

#include "xqchem/xqbframing.h"
#include "xqchem/xqbhandler.h"
#include "xqchem/xqbinaryv1.h"
#include "xqchem/xqcharges.h"
#include "xqchem/xqconftest.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmcmol.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqqmolbase.h"
#include "xqchem/xqqmolhandle.h"
#include "xqchem/xqsddata.h"
#include "xqformattable.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

using XqSystem::XqGlobalErrorHandler;

namespace {

// MDL and SDF are handled alike throughout: the same atom limit, the same V3000 exemption, and the
// same handling of SD items in the multi-conformer writer.
bool IsMDLFormat(unsigned format) { return format == XqFormat::MDL || format == XqFormat::SDF; }

}  // namespace

// Warns and returns a status but stops nothing: the callers here run it after the record has been
// written. The limits come from fixed columns, three digits for the atom count of an MDL V2000
// table and five for a PDB serial number. So 999 atoms pass as SDF and 1000 give TooManyAtoms
// unless the flavour has the V3000 bit; for PDB, 99999 pass and 100000 do not.
int XqCheckAtomLimits(unsigned format, unsigned flavor, const XqMolBase& mol) {
  const unsigned n = mol.CountAtoms();
  if (IsMDLFormat(format) && n > 999 && !(flavor & XqMDLWriteFlag::V3000)) {
    XqGlobalErrorHandler.Warning("Molecule \"%s\" has too many atoms (%d) for SDF format.",
                                 mol.GetTitle(), static_cast<int>(n));
    return XqWriteStatus::TooManyAtoms;
  }
  if (format == XqFormat::PDB && n > 99999) {
    XqGlobalErrorHandler.Warning("Molecule \"%s\" has too many atoms (%d) for PDB format.",
                                 mol.GetTitle(), static_cast<int>(n));
    return XqWriteStatus::TooManyAtoms;
  }
  return XqWriteStatus::Success;
}

// Takes the molecule by non-const reference because a writer may prepare it in place; the MOL2
// writer, for instance, can reorder atoms and set types and names. The const overloads below
// therefore pass a copy.
int XqWriteMolToStream(xqmolostream& os, XqMolBase& mol) {
  const unsigned format = os.GetFormat();
  unsigned flavor = os.GetFlavor(format);
  const XqFormatRow* row = XqFormatRowOf(format);
  if (!row || !row->write || !XqIsWritableFormat(format)) {
    XqGlobalErrorHandler.Error("Output molecule format not correctly defined.");
    return XqCheckAtomLimits(format, flavor, mol);
  }
  int status = row->write(os, mol, flavor);
  // A failed stream outranks whatever the writer returned. Of the writer's own statuses just
  // BinaryFailed is passed on; otherwise the atom limit check decides the result.
  if (os.CheckWriteFailure()) return XqWriteStatus::WriteFailed;
  if (status == XqWriteStatus::BinaryFailed) return status;
  // The MDL writers switch to the V3000 layout for tables that the fixed
  // columns cannot hold, so such a record is complete.
  if (IsMDLFormat(format) && XqMDLNeedsV3000(mol)) flavor |= XqMDLWriteFlag::V3000;
  return XqCheckAtomLimits(format, flavor, mol);
}

int XqWriteMolToStream(xqmolostream& os, XqGraphMol& mol) { return XqWriteMolToStream(os, *mol); }

namespace {

// The binary format keeps what the molecule is: the record of its own type
// (a query molecule's with its expressions), written from the caller's
// molecule without a copy.
template <class T>
int WriteBinaryRecord(xqmolostream& os, const T& mol) {
  XqPlatform::xqostream& out = os.GetCurrent();
  const bool written = XqSystem::XqBWriteTypedObject<T>(out, mol, os.GetBinaryIOHandler());
  // The stream is asked first, so an output failure is reported as WriteFailed, and BinaryFailed
  // is left for a record that could not be written for another reason.
  if (os.CheckWriteFailure()) return XqWriteStatus::WriteFailed;
  return written && !out.error() ? XqWriteStatus::Success : XqWriteStatus::BinaryFailed;
}

}  // namespace

int XqWriteMolToStream(xqmolostream& os, const XqMolBase& mol) {
  if (os.GetFormat() == XqFormat::BinaryV2) return WriteBinaryRecord<XqMolBase>(os, mol);
  // The copy absorbs the changes that a format's writer makes, so the caller's const molecule
  // stays as it was.
  XqGraphMol copy(mol);
  return XqWriteMolToStream(os, *copy);
}

int XqWriteMolToStream(xqmolostream& os, const XqGraphMol& mol) {
  if (os.GetFormat() == XqFormat::BinaryV2) return WriteBinaryRecord<XqMolBase>(os, *mol);
  XqGraphMol copy(mol);
  return XqWriteMolToStream(os, *copy);
}

int XqWriteMolToStream(xqmolostream& os, const XqQMolBase& mol) {
  if (os.GetFormat() == XqFormat::BinaryV2) return WriteBinaryRecord<XqQMolBase>(os, mol);
  // Formats other than BinaryV2 get the query assigned to a plain graph molecule, and that
  // temporary is what the writer sees and may change.
  XqGraphMol copy;
  copy = mol;
  return XqWriteMolToStream(os, *copy);
}

int XqWriteMolToStream(xqmolostream& os, const XqQMol& mol) {
  if (os.GetFormat() == XqFormat::BinaryV2) return WriteBinaryRecord<XqQMolBase>(os, *mol);
  XqGraphMol copy;
  copy = *mol;
  return XqWriteMolToStream(os, *copy);
}

// Writes one record per conformer, except that BinaryV2 puts all of them into a single record and
// the SMILES, formula and FASTA formats write the molecule once. With three conformers, SDF output
// gains three records and SMILES output one.
int XqWriteMCMolToStream(xqmolostream& os, XqMCMolBase& mol) {
  const unsigned format = os.GetFormat();
  // Without conformers the loop below would write nothing, so the molecule goes out as one
  // ordinary record.
  if (mol.CountConfs() == 0) return XqWriteMolToStream(os, static_cast<XqMolBase&>(mol));
  switch (format) {
    case XqFormat::BinaryV2:
      return XqWriteXqBMCRecord(os, mol);
    case XqFormat::SMILES:
    case XqFormat::IsomericSMILES:
    case XqFormat::CanonicalSMILES:
    case XqFormat::Formula:
    case XqFormat::FASTA: {
      const int status = XqWriteMolToStream(os, static_cast<XqMolBase&>(mol));
      return status == XqWriteStatus::WriteFailed ? status
                                                  : XqCheckAtomLimits(format, os.GetFlavor(format), mol);
    }
    default: break;
  }
  if (!XqIsWritableFormat(format)) {
    XqGlobalErrorHandler.Warning("Format %s was not writable", XqGetFormatName(format));
    return XqWriteStatus::NotWritable;
  }
  // Held as a separate string because the loop overwrites the molecule's comment with that of each
  // conformer; it is put back at the end.
  const std::string comment = XqGetMolComment(mol);
  XqConfBase* const active = mol.GetActiveConf();
  // The conformers are listed before the loop starts, since the loop switches the active conformer
  // and changes the molecule's data as it goes.
  std::vector<XqConfBase*> confs;
  {
    std::unique_ptr<XqSystem::XqIterBase<XqConfBase>> it(mol.GetConfs());
    for (; it->IsValid(); it->Increment()) confs.push_back(&it->Current());
  }
  int status = XqWriteStatus::Success;
  for (XqConfBase* conf : confs) {
    mol.SetActiveConf(conf);
    if (IsMDLFormat(format)) {
      // The conformer's SD items join the molecule's own for this record;
      // afterwards the molecule's data is what it was.
      XqTagData saved;
      saved.MergeData(mol);
      XqCopySDTags(mol, *conf);
      XqSetMolComment(mol, XqGetMolComment(*conf));
      status = XqWriteMolToStream(os, static_cast<XqMolBase&>(mol));
      // The qualified call clears the data held by the base class without running the molecule's
      // own Clear. It must come before the merge, or items taken from this conformer would still
      // be there for the next one.
      mol.XqSystem::XqBase::Clear();
      mol.MergeData(saved);
    } else {
      XqSetMolComment(mol, XqGetMolComment(*conf));
      status = XqWriteMolToStream(os, static_cast<XqMolBase&>(mol));
    }
    // Only a failed stream ends the loop. Another status, such as TooManyAtoms, still lets the
    // remaining conformers be written.
    if (status == XqWriteStatus::WriteFailed) break;
  }
  // The loop leaves the last conformer it wrote active, so the caller's choice is restored here,
  // also after a write failure.
  if (active) mol.SetActiveConf(active);
  XqSetMolComment(mol, comment.empty() ? nullptr : comment.c_str());
  if (status == XqWriteStatus::WriteFailed) return status;
  unsigned flavor = os.GetFlavor(format);
  if (IsMDLFormat(format) && XqMDLNeedsV3000(mol)) flavor |= XqMDLWriteFlag::V3000;
  return XqCheckAtomLimits(format, flavor, mol);
}

int XqWriteMCMolToStream(xqmolostream& os, XqMol& mol) { return XqWriteMCMolToStream(os, *mol); }

int XqWriteMCMolToStream(xqmolostream& os, const XqMCMolBase& mol) {
  // The binary record is written from the molecule itself.
  if (os.GetFormat() == XqFormat::BinaryV2) return XqWriteXqBMCRecord(os, mol);
  // The per-conformer loop changes the active conformer, the comment and the SD data while it
  // runs, so a const molecule is written from a copy.
  XqMol copy(mol);
  return XqWriteMCMolToStream(os, *copy);
}

int XqWriteMCMolToStream(xqmolostream& os, const XqMol& mol) {
  if (os.GetFormat() == XqFormat::BinaryV2) return XqWriteXqBMCRecord(os, *mol);
  XqMol copy(mol);
  return XqWriteMCMolToStream(os, *copy);
}

namespace {

// One record of the stream's format into a cleared molecule.
bool ReadRecord(xqmolistream& is, XqMolBase& mol) {
  const unsigned format = is.GetFormat();
  const XqFormatRow* row = XqFormatRowOf(format);
  if (format == XqFormat::Undefined)
    XqGlobalErrorHandler.Error("Input molecule format not correctly defined.");
  if (!row || !row->read || !XqIsReadableFormat(format)) {
    XqGlobalErrorHandler.Error("File format not supported for reading.");
    return false;
  }
  return row->read(is, mol, is.GetFlavor(format));
}

// Joins pending molecules into an empty multi-conformer molecule.
bool CheckConfCache(xqmolistream& is, XqMCMolBase& mol) {
  // At this point an empty multi-conformer molecule has one conformer and no atoms. Anything else
  // is reported, and the join still goes ahead.
  if (mol.CountConfs() != 1 || mol.CountAtoms() != 0)
    XqGlobalErrorHandler.Error("Unexpected conformer already in molecule at check cache");
  // False means that nothing was pending and mol was not filled, so the caller has to read a
  // record itself.
  if (!is.PeekPending()) return false;
  XqConfTestBase& test = is.GetConfTest();
  std::unique_ptr<XqMolBase> first(is.PopPending());
  test.CompareMols(*first, *first);
  test.CombineMols(mol, *first);
  // Peeking before popping keeps the first molecule that does not match in the queue, where it
  // starts the next molecule.
  while (XqMolBase* next = is.PeekPending()) {
    if (!test.CompareMols(mol, *next)) break;
    // Popping passes ownership to the caller, so the molecule is freed once its data has been
    // combined.
    std::unique_ptr<XqMolBase> taken(is.PopPending());
    test.CombineMols(mol, *taken);
  }
  return true;
}

void MovePDBDataUp(XqMCMolBase& mol) {
  std::unique_ptr<XqSystem::XqIterBase<XqConfBase>> it(mol.GetConfs());
  for (; it->IsValid(); it->Increment()) {
    // The tags have to be copied to the molecule before they are removed from the conformer, or
    // they would be lost.
    XqCopyPDBTags(mol, it->Current());
    XqRemovePDBTag(it->Current());
  }
}

// Old binary records carry their conformers: one record is one molecule.
bool ReadBinaryV1MCMol(xqmolistream& is, XqMCMolBase& mol) {
  if (CheckConfCache(is, mol)) return true;
  const unsigned flavor = is.GetFlavor(XqFormat::BinaryV1);
  bool ok;
  do {
    const int64_t start = is.tell();
    ok = XqReadBinaryV1Molecule(is, mol);
    if (ok) {
      XqSetImplicitHCounts(mol);
      XqFormalChargesFromValence(mol);
      XqApplyAromaticFlavor(flavor, mol, XqAromaticModelDefault, true, 0, false);
    } else if (is.HasMore() || mol.CountAtoms() > 0) {
      XqGlobalErrorHandler.Warning("Error reading multi-conformer mol \"%s\" with %s format.",
                                   mol.GetTitle(), XqGetFormatName(XqFormat::BinaryV1));
      is.IncrementErrorCount();
    }
    // A read that failed without consuming anything would fail again.
    if (!ok && is.tell() == start) break;
  } while (is.HasMore() && (!ok || mol.CountAtoms() == 0));
  // A failed read hands back an empty molecule, not the remains of a partly read record.
  if (!ok) mol.Clear();
  return ok;
}

}  // namespace

bool XqReadMolFromStream(xqmolistream& is, XqMolBase& mol) {
  // Pending molecules come before new input. Those that the multi-conformer reader pushed back
  // were read through this function, so the aromaticity step below has already been applied to
  // them.
  if (XqMolBase* pending = is.PopPending()) {
    std::unique_ptr<XqMolBase> owned(pending);
    mol.Clear();
    mol.Copy(*owned);
    return true;
  }
  bool ok;
  for (;;) {
    mol.Clear();
    const int64_t start = is.tell();
    ok = ReadRecord(is, mol);
    // A failure with no input left and no valid molecule is the ordinary end of the stream, so it
    // is neither reported nor counted.
    if (!ok && (is.HasMore() || mol.IsValid())) {
      XqGlobalErrorHandler.Warning("Error reading molecule \"%s\" in %s format.", mol.GetTitle(),
                                   XqGetFormatName(is.GetFormat()));
      is.IncrementErrorCount();
    }
    // A record that was read but gave no valid molecule does not end the loop; the next record is
    // tried while input remains.
    if (ok && mol.IsValid()) break;
    // A read that failed without consuming anything would fail again.
    if (!ok && is.tell() == start) break;
    if (!is.HasMore()) break;
  }
  if (!ok) {
    mol.Clear();
    return false;
  }
  if (is.GetFormat() != XqFormat::BinaryV2)
    XqApplyAromaticFlavor(is.GetFlavor(is.GetFormat()), mol, XqAromaticModelDefault, true, 0,
                          false);
  return mol.IsValid();
}

bool XqReadMolFromStream(xqmolistream& is, XqGraphMol& mol) {
  return XqReadMolFromStream(is, *mol);
}

// Joins consecutive records into one molecule as long as the stream's conformer test accepts them.
// For records A, A, B the first call returns A with two conformers and leaves B pending; the next
// call starts from B.
bool XqReadMCMolFromStream(xqmolistream& is, XqMCMolBase& mol) {
  mol.Clear();
  const unsigned format = is.GetFormat();
  switch (format) {
    case XqFormat::SMILES:
    case XqFormat::IsomericSMILES:
    case XqFormat::CanonicalSMILES:
    case XqFormat::FASTA:
    case XqFormat::CDX:
    case XqFormat::ISISSketch: {
      // For these formats records are not joined: each one becomes a multi-conformer molecule of
      // its own.
      XqGraphMol tmp;
      const bool ok = XqReadMolFromStream(is, *tmp);
      mol.Copy(*tmp);
      return ok;
    }
    case XqFormat::BinaryV1: return ReadBinaryV1MCMol(is, mol);
    default: break;
  }
  if (!XqIsReadableFormat(format)) {
    XqGlobalErrorHandler.Warning("Format %s was not readable.", XqGetFormatName(format));
    return false;
  }
  // The tag is peeked at only when nothing is pending, because a pending molecule comes before the
  // record at the stream's current position.
  if (format == XqFormat::BinaryV2 && !is.PeekPending()) {
    // A multi-conformer record is read whole; molecule records are joined
    // into conformers like the records of any other format.
    char name[XqSystem::XqBTagBufferSize];
    name[0] = 0;
    if (!XqSystem::XqBPeekTag(is.GetCurrent(), name)) return false;
    if (std::strcmp(name, "XqMolBase") != 0) return XqReadXqBMCRecord(is, mol);
  }
  XqConfTestBase& test = is.GetConfTest();
  XqGraphMol scratch;
  if (CheckConfCache(is, mol)) {
    // A molecule still in the queue has already failed the test against this one, so the molecule
    // is complete and nothing more need be read.
    if (is.PeekPending()) return true;
  } else {
    if (!XqReadMolFromStream(is, *scratch)) {
      mol.Clear();
      return false;
    }
    test.CompareMols(*scratch, *scratch);
    test.CombineMols(mol, *scratch);
    scratch->Clear();
  }
  for (;;) {
    // Taken before the read, so that a record which turns out to belong to the next molecule is
    // pushed back with the position where it begins.
    const int64_t pos = is.tell();
    // The end of input or a failed read ends the join, and the conformers collected so far are
    // still returned as a success.
    if (!XqReadMolFromStream(is, *scratch)) break;
    if (!test.CompareMols(mol, *scratch)) {
      // The queue owns what it holds, while scratch keeps its own molecule, so a copy is pushed.
      is.PushPending(scratch->CreateCopy(), pos);
      MovePDBDataUp(mol);
      return true;
    }
    test.CombineMols(mol, *scratch);
    scratch->Clear();
  }
  MovePDBDataUp(mol);
  return true;
}

bool XqReadMCMolFromStream(xqmolistream& is, XqMol& mol) { return XqReadMCMolFromStream(is, *mol); }

}  // namespace XqChem
