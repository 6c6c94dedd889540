/*
 * Feeds arbitrary bytes to the binary readers and builds well-formed records from which such bytes
 * can be derived. CheckBinaryReaders puts the same input on a new stream for each of four routes:
 * typed molecule records, one annotation, the creating reader and a molecule stream. A malformed
 * input is expected to fail, so only a status outside the known range counts as an error. The
 * error level is global state, changed for the run and restored before returning. BinarySeedFiles
 * writes with the same handler the checks read with.
 */
#include "binary_fuzz_checks.h"

#include "binary_test_util.h"

#include "xqchem/xqbannotation.h"
#include "xqchem/xqbrecords.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqresidue.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqsmiles.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqheader.h"

namespace XqTest {

namespace {

XqSystem::XqBinaryIOHandler& Standard() { return StandardXqBHandler(); }

}  // namespace

// A bad status does not stop the run: the later routes still execute, and a later failure text
// replaces an earlier one.
std::string CheckBinaryReaders(const std::uint8_t* data, std::size_t size) {
  const unsigned saved = XqSystem::XqGlobalErrorHandler.GetLevel();
  // There is no return between here and the restoring call at the end. An early return added in
  // between would leave the whole program at the Fatal level.
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  std::string failure;
  {
    XqPlatform::xqisstream is(reinterpret_cast<const char*>(data), size, false);
    // Each pass takes one record into a new molecule. The bound of 64 limits the work on one
    // input; a stream that is no longer good or a non-zero status ends the loop sooner.
    for (int i = 0; i < 64 && is.good(); ++i) {
      XqChem::XqGraphMol mol;
      const int status = XqSystem::XqBReadTypedObject<XqChem::XqMolBase>(is, *mol, Standard());
      // The range is checked before the break, so the status that ends the loop is checked too.
      if (!XqBStatusInRange(status)) failure = "status out of range";
      if (status != 0) break;
      // Whatever was read writes again.
      XqPlatform::xqosstream os;
      XqSystem::XqBWriteTypedObject<XqChem::XqMolBase>(os, *mol, Standard());
    }
  }
  {
    XqPlatform::xqisstream is(reinterpret_cast<const char*>(data), size, false);
    XqSystem::XqAnnotation a;
    const int status = XqSystem::XqBReadTypedObject<XqSystem::XqAnnotation>(is, a, Standard());
    if (!XqBStatusInRange(status)) failure = "annotation status out of range";
    XqPlatform::xqosstream os;
    // The annotation is written even when its read failed, so the writer also meets half-filled
    // objects; the molecule loop writes after status 0 only.
    XqSystem::XqBWriteTypedObject<XqSystem::XqAnnotation>(os, a, Standard());
  }
  // The creating reader, over the first record's payload.
  if (!CreatingReadInRange(data, size, XqChem::XqCreateMolBaseReadFxn(), Standard()))
    failure = "creating reader status out of range";
  {
    XqChem::xqmolistream is;
    is.openstring(data, size);
    is.SetFormat(XqChem::XqFormat::BinaryV2);
    XqChem::XqGraphMol mol;
    // This route returns a bool, so there is no status to check. One molecule is reused for all
    // reads, unlike in the record loop.
    for (int i = 0; i < 64 && XqChem::XqReadMolFromStream(is, *mol); ++i) {
    }
  }
  XqSystem::XqGlobalErrorHandler.SetLevel(saved);
  return failure;
}

// Each of the four SMILES gives three strings, 12 in all: the molecule record, a header followed
// by that molecule, and the annotation alone.
std::vector<std::string> BinarySeedFiles() {
  std::vector<std::string> out;
  for (const char* smiles : {"CCO", "c1ccccc1[N+](=O)[O-]", "C[C@H](N)/C=C/O", "[13CH3][O-]"}) {
    XqChem::XqGraphMol mol;
    XqChem::XqReadSmilesInto(*mol, smiles);
    mol->SetTitle(smiles);
    XqChem::XqAppendSDTag(*mol, "ID", smiles);
    XqChem::XqAppendPDBTag(*mol, "HEADER", "x");
    mol->SetDimension(2);
    mol->SetEnergy(-3.25);
    unsigned i = 0;
    for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(*mol)) {
      // The index goes into x, so the atoms get distinct coordinates: (0, 2, 3), (1, 2, 3) and so
      // on.
      const float p[3] = {1.0f * i, 2.0f, 3.0f};
      mol->SetCoords(&a, p);
      a.SetPartialCharge(0.5f);
      a.SetRadius(1.5);
      a.SetName("A");
      a.SetType("C.3");
      XqChem::XqResidue r;
      r.SetName("GLY");
      XqChem::XqStoreAtomResidue(a, r);
      ++i;
    }
    XqSystem::XqAnnotation note(4, "n");
    note.AddChild(XqSystem::XqAnnotation(1, "c"));
    mol->SetDataT(XqSystem::XqTagIdFor("note"), note);
    // A molecule and a multi-conformer molecule held as generic data.
    XqChem::XqGraphMol inner;
    XqChem::XqReadSmilesInto(*inner, "CN");
    mol->SetDataT(XqSystem::XqTagIdFor("held"), inner);
    mol->SetDataT(XqSystem::XqTagIdFor("heldMC"), XqChem::XqMol());
    XqPlatform::xqosstream os;
    XqSystem::XqBWriteTypedObject<XqChem::XqMolBase>(os, *mol, Standard());
    out.push_back(os.str());
    // A header record before the molecule.
    XqSystem::XqHeader header;
    header.AddData("creator", std::string(smiles));
    XqPlatform::xqosstream hs;
    XqSystem::XqBWriteTypedObject<XqSystem::XqHeader>(hs, header, Standard());
    // A reader that asks for a molecule meets a record of another type first here.
    out.push_back(hs.str() + os.str());
    XqPlatform::xqosstream as;
    XqSystem::XqBWriteTypedObject<XqSystem::XqAnnotation>(as, note, Standard());
    out.push_back(as.str());
  }
  return out;
}

}  // namespace XqTest
