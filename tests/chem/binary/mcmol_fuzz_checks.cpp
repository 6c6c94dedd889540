#include "mcmol_fuzz_checks.h"

#include "binary_test_util.h"

#include "xqchem/xqbmcmol.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqsmiles.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqerror.h"

namespace XqTest {

namespace {

using XqSystem::XqBinaryIOHandler;

XqBinaryIOHandler& Standard() { return StandardXqBHandler(); }

std::string ReadRecords(const std::uint8_t* data, std::size_t size, XqBinaryIOHandler& h) {
  std::string failure;
  XqPlatform::xqisstream is(reinterpret_cast<const char*>(data), size, false);
  for (int i = 0; i < 16 && is.good(); ++i) {
    XqChem::XqMol mol;
    const int status = XqSystem::XqBReadTypedObject<XqChem::XqMCMolBase>(is, *mol, h);
    if (!XqBStatusInRange(status)) failure = "status out of range";
    // Whatever was read writes again, in either conformer form.
    XqPlatform::xqosstream os;
    XqSystem::XqBWriteTypedObject<XqChem::XqMCMolBase>(os, *mol, h);
    if (status != 0) break;
  }
  return failure;
}

}  // namespace

std::string CheckMCMolReaders(const std::uint8_t* data, std::size_t size) {
  const unsigned saved = XqSystem::XqGlobalErrorHandler.GetLevel();
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  std::string failure = ReadRecords(data, size, Standard());
  const std::string keeping = ReadRecords(data, size, TorsionKeepingXqBHandler());
  if (!keeping.empty()) failure = keeping;
  // The creating reader, over the first record's payload.
  if (!CreatingReadInRange(data, size, XqChem::XqCreateMCMolBaseReadFxn(), Standard()))
    failure = "creating reader status out of range";
  {
    // The single read, which splits a multi-conformer record.
    XqChem::xqmolistream is;
    is.openstring(data, size);
    is.SetFormat(XqChem::XqFormat::BinaryV2);
    XqChem::XqGraphMol mol;
    for (int i = 0; i < 32 && XqChem::XqReadMolFromStream(is, *mol); ++i) {
    }
  }
  {
    XqChem::xqmolistream is;
    is.openstring(data, size);
    is.SetFormat(XqChem::XqFormat::BinaryV2);
    XqChem::XqMol mol;
    for (int i = 0; i < 16 && XqChem::XqReadMCMolFromStream(is, mol); ++i) {
    }
  }
  XqSystem::XqGlobalErrorHandler.SetLevel(saved);
  return failure;
}

std::vector<std::string> MCMolSeedFiles() {
  std::vector<std::string> out;
  for (const char* smiles : {"CCO", "OCC(=O)N", "c1ccccc1CC"}) {
    XqChem::XqGraphMol graph;
    XqChem::XqReadSmilesInto(*graph, smiles);
    XqChem::XqMol mol(*graph, XqChem::XqMCMolImplType::MultiConf);
    mol->SetTitle(smiles);
    mol->DeleteConfs();
    const unsigned size = 3 * mol->GetAtomIndexLimit();
    for (unsigned k = 0; k < 3; ++k) {
      std::vector<float> xyz(size);
      for (unsigned i = 0; i < size; ++i) xyz[i] = 0.25f * float(i + k);
      XqChem::XqConfBase* conf = mol->NewConf(xyz.data());
      conf->SetDimension(k == 1 ? 2 : 3);
      conf->SetEnergy(float(k));
      conf->SetTitle(smiles);
      XqChem::XqAppendSDTag(*conf, "K", std::to_string(k));
      XqChem::XqAppendPDBTag(*conf, "REMARK", "r");
      conf->SetData(XqSystem::XqTagIdFor("n"), int(k));
    }
    for (XqChem::XqConfBase& c : XqChem::XqConfsOf(*mol)) {
      mol->SetActiveConf(&c);  // the last one
    }
    XqPlatform::xqosstream plain, packed;
    XqSystem::XqBWriteTypedObject<XqChem::XqMCMolBase>(plain, *mol, Standard());
    XqSystem::XqBWriteTypedObject<XqChem::XqMCMolBase>(packed, *mol, StandardXqBHandler(true));
    out.push_back(plain.str());
    out.push_back(packed.str());

    // The torsion form: every bond a rotor, one base set, per conformer an
    // angle per rotor.
    unsigned rotors = 0;
    for (XqChem::XqBondBase& b : XqChem::XqBondsOf(*mol)) {
      XqChem::XqSetRotor(b, b.GetBeginAtom()->GetIndex(), b.GetEndAtom()->GetIndex());
      ++rotors;
    }
    std::vector<float> base(size);
    for (unsigned i = 0; i < size; ++i) base[i] = float(i % 7) - 3.0f;
    XqChem::XqSetRotorCart(*mol, base.data(), size);
    unsigned k = 0;
    for (XqChem::XqConfBase& c : XqChem::XqConfsOf(*mol)) {
      std::vector<float> angles(rotors, 0.5f * float(k++));
      XqChem::XqSetConfTorsion(c, XqChem::XqConfTorsionData(0, rotors, angles.data()));
    }
    XqPlatform::xqosstream torsion;
    XqSystem::XqBWriteTypedObject<XqChem::XqMCMolBase>(torsion, *mol, Standard());
    // A plain molecule record first, as in a file of mixed records.
    XqPlatform::xqosstream single;
    XqSystem::XqBWriteTypedObject<XqChem::XqMolBase>(single, *graph, Standard());
    out.push_back(single.str() + torsion.str());
  }
  return out;
}

}  // namespace XqTest
