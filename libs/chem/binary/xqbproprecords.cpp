// Title, energy, dimension, SD and PDB data pairs, and residue records.
#include <cstring>
#include <memory>

#include "xqchem/xqbrecords.h"
#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqresidue.h"
#include "xqchem/xqsddata.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

using namespace XqSystem;

namespace {

bool ReadFixed(xqistream& is, unsigned long long size, unsigned long long want) {
  return size == want && is.good();
}

using EntriesFn = XqIterBase<XqTagEntry>* (*)(const XqBase&);
using AppendFn = bool (*)(XqBase&, const std::string&, const std::string&);

// Collects the pairs in memory first, as the record can only be framed once the whole payload is
// there. Each pair is a name tag, a length and the value's bytes. With a null or empty tag the
// pairs go out bare, with no record around them.
bool WritePairs(const XqBase& object, xqostream& os, const char* tag, EntriesFn entries) {
  XqPlatform::xqosstream collected;
  // The iterator is owned and deleted here; a null one counts as no pairs.
  std::unique_ptr<XqIterBase<XqTagEntry>> it(entries(object));
  for (; it && it->IsValid(); it->Increment()) {
    const XqTagEntry& entry = it->Current();
    const char* name = XqTagNameFor(entry.GetTag());
    // A tag that cannot be framed is skipped with its value.
    if (!name || !*name || std::strlen(name) > 1023) continue;
    const std::string& value = entry.GetValue();
    XqBWriteTag(collected, name);
    XqBWriteDataLength(collected, static_cast<unsigned>(value.size()));
    collected.write(value.data(), value.size());
  }
  const std::string payload = collected.str();
  // Writing nothing is a success and leaves no empty record behind, also when each pair was
  // skipped.
  if (payload.empty()) return true;
  if (tag && *tag) return XqBWriteRecord(os, tag, payload);
  return os.write(payload.data(), payload.size()) == payload.size();
}

// Success means that the stream ended on a pair boundary. Pairs appended before a failure stay on
// the object.
XqBReturn ReadPairs(xqistream& in, XqBase& object, AppendFn append) {
  char name[XqBTagBufferSize];
  for (;;) {
    // Asks for one byte to find the end, then steps back so that the tag is read from its first
    // byte.
    const int byte = in.get();
    if (byte < 0) return XqBSuccess;
    in.seek(static_cast<int64_t>(in.tell()) - 1);
    name[0] = 0;
    unsigned char code = 0;
    // A tag that leaves name empty is refused too, as the value would have no name to be stored
    // under.
    if (!XqBReadTag(in, name, code) || name[0] == 0) return XqBReadTagFailed;
    const uint64_t n = XqBReadDataLength(in);
    std::string value;
    if (n > 0) {
      if (n >= (1ull << 32) || !XqBReadPayload(in, n, value)) return XqBIncorrectSize;
      // The value stops at its first zero byte: from the 5 bytes a, b, 0, c, d the stored value is
      // ab. A length of zero still appends the name, with an empty value.
      const std::size_t zero = value.find('\0');
      if (zero != std::string::npos) value.resize(zero);
    }
    append(object, name, value);
  }
}

// The payload gets a stream of its own, so ReadPairs can run to its end without entering the next
// record.
XqBReturn ReadPairRecord(xqistream& is, XqBase& object, unsigned long long size, AppendFn append) {
  if (size == 0) return XqBSuccess;
  std::string payload;
  if (!XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  return ReadPairs(in, object, append);
}

bool AppendSD(XqBase& o, const std::string& t, const std::string& v) { return XqAppendSDTag(o, t, v); }
bool AppendPDB(XqBase& o, const std::string& t, const std::string& v) {
  return XqAppendPDBTag(o, t, v);
}

// Copies 4 bytes in the machine's own order; the byte order marks at the front of a payload tell
// the reader whether to swap.
void Append4(std::string& out, const void* value) {
  out.append(static_cast<const char*>(value), 4);
}

}  // namespace

// ---- title ------------------------------------------------------------------------

bool XqMolTitleWriteFxn::Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler&) const {
  const char* title = mol.GetTitle();
  if (!title || !*title) return true;
  if (mol.IsTypeId(XqTypeId<XqMCMolBase>())) {
    const auto& mc = static_cast<const XqMCMolBase&>(mol);
    // A multi-conformer molecule writes no title record when its active conformer has the very
    // same title. The count is tested first, so no active conformer is asked for when there are
    // none.
    const XqConfBase* conf = mc.CountConfs() ? mc.GetActiveConf() : nullptr;
    if (conf && conf->HasTitle() && std::strcmp(conf->GetTitle(), title) == 0) return true;
  }
  return XqBWriteRecord(os, GetTag(), title, std::strlen(title));
}

XqBReturn XqMolTitleReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                  XqBinaryIOHandler&) const {
  if (size == 0) return XqBSuccess;
  std::string buffer;
  if (size >= (1ull << 32) || !XqBReadPayload(is, size, buffer)) return XqBIncorrectSize;
  // The title stops at a zero byte inside the payload. An empty record has returned earlier and
  // leaves the present title alone.
  mol.SetTitle(buffer.c_str());
  return XqBSuccess;
}

// ---- energy -----------------------------------------------------------------------

bool XqMolEnergyWriteFxn::Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler&) const {
  // A zero energy is not written, so the reader is not called for it and the energy of the
  // molecule being read stays as it was.
  if (!mol.IsValid() || mol.GetEnergy() == 0) return true;
  const float energy = static_cast<float>(mol.GetEnergy());
  std::string payload(1, XqBFloatByteOrderMark());
  Append4(payload, &energy);
  return XqBWriteRecord(os, GetTag(), payload);
}

XqBReturn XqMolEnergyReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                   XqBinaryIOHandler&) const {
  // One byte order mark and a 4-byte float make 5 bytes, as the writer lays them out.
  if (size != 5) return XqBIncorrectSize;
  const int marker = is.get();
  float energy = 0;
  if (!XqBReadSwappedArray4(is, &energy, 4,
                            XqBFloatNeedsSwap(static_cast<char>(marker < 0 ? 0xFF : marker))))
    return XqBIncorrectSize;
  mol.SetEnergy(energy);
  return XqBSuccess;
}

// ---- dimension --------------------------------------------------------------------

bool XqMolDimensionWriteFxn::Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler&) const {
  const unsigned dim = mol.GetDimension();
  // Dimension 3 needs no record, because XqMolBaseReadFxn sets it before it reads the parts.
  if (dim == 3) return true;
  const char byte = static_cast<char>(dim & 0xFF);
  return XqBWriteRecord(os, GetTag(), &byte, 1);
}

XqBReturn XqMolDimensionReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                      XqBinaryIOHandler&) const {
  if (!ReadFixed(is, size, 1)) return XqBIncorrectSize;
  const int byte = is.get();
  mol.SetDimension(byte < 0 ? 0xFFFFFFFFu : static_cast<unsigned>(byte));
  return XqBSuccess;
}

// ---- data pairs -------------------------------------------------------------------

bool XqBWriteSDData(const XqBase& object, xqostream& os, const char* tag) {
  if (!XqHasSDTag(object)) return true;
  return WritePairs(object, os, tag, &XqSDTagEntries);
}

bool XqBWritePDBData(const XqBase& object, xqostream& os, const char* tag) {
  if (!XqHasPDBTag(object)) return true;
  return WritePairs(object, os, tag, &XqPDBTagEntries);
}

// Takes bare pairs up to the end of the stream, so the payload must hold nothing else.
XqBReturn XqBReadSDData(xqistream& payload, XqBase& object) {
  return ReadPairs(payload, object, &AppendSD);
}

XqBReturn XqBReadPDBData(xqistream& payload, XqBase& object) {
  return ReadPairs(payload, object, &AppendPDB);
}

bool XqMolSDDataWriteFxn::Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler&) const {
  return XqBWriteSDData(mol, os, GetTag());
}

XqBReturn XqMolSDDataReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                   XqBinaryIOHandler&) const {
  return ReadPairRecord(is, mol, size, &AppendSD);
}

bool XqMolPDBDataWriteFxn::Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler&) const {
  return XqBWritePDBData(mol, os, GetTag());
}

XqBReturn XqMolPDBDataReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                    XqBinaryIOHandler&) const {
  return ReadPairRecord(is, mol, size, &AppendPDB);
}

// ---- residues ---------------------------------------------------------------------

bool XqMolResidueWriteFxn::Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler&) const {
  if (!mol.IsValid()) return true;
  // One atom with a residue is enough to write the record. It then holds an entry for every atom,
  // since the reader matches entries to atoms by position alone.
  bool any = false;
  for (XqAtomBase& atom : XqAtomsOf(mol))
    if (XqAtomHasResidue(atom)) {
      any = true;
      break;
    }
  if (!any) return true;
  std::string payload;
  payload.push_back(XqBIntByteOrderMark());
  payload.push_back(XqBFloatByteOrderMark());
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    const XqResidue& r = XqAtomResidue(atom);
    // The name is cut at its first zero byte, so an entry has just one terminator and the reader
    // finds the numbers right behind it. With the name ALA an entry takes 4 + 8 + 20 + 4 = 36
    // bytes.
    payload.append(r.GetName().c_str(), std::strlen(r.GetName().c_str()) + 1);
    const float occupancy = r.GetOccupancy(), bFactor = r.GetBFactor();
    // The order of these five is part of the format; the reader assigns them by index.
    const int32_t numbers[5] = {r.GetResidueNumber(), r.GetSerialNumber(), r.GetModelNumber(),
                                r.GetFragmentNumber(), r.GetAuxiliaryNumber()};
    Append4(payload, &occupancy);
    Append4(payload, &bFactor);
    for (const int32_t& v : numbers) Append4(payload, &v);
    payload.push_back(r.GetAlternateLocation());
    payload.push_back(r.GetChainId());
    payload.push_back(r.GetInsertCode());
    payload.push_back(r.IsHetAtom() ? 1 : 0);
  }
  return XqBWriteRecord(os, GetTag(), payload);
}

XqBReturn XqMolResidueReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                    XqBinaryIOHandler&) const {
  if (size == 0) return XqBSuccess;
  const int m1 = is.get();
  const int m2 = is.get();
  if (size < 2 || is.eof()) return XqBIncorrectSize;
  const bool intSwap = XqBIntNeedsSwap(static_cast<char>(m1 < 0 ? 0xFF : m1));
  const bool floatSwap = XqBFloatNeedsSwap(static_cast<char>(m2 < 0 ? 0xFF : m2));
  std::string payload;
  // The two marks are already consumed, hence size - 2; the test for size < 2 above keeps the
  // subtraction from wrapping.
  if (size - 2 >= (1ull << 32) || !XqBReadPayload(is, size - 2, payload)) return XqBIncorrectSize;
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  // The atoms must already be in the molecule, as an entry carries no atom index. Bytes left after
  // the last atom are ignored. Too few entries fail, and the residues stored up to then remain.
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    // Names of any length are read whole, up to their zero byte.
    std::string name;
    for (;;) {
      const int c = in.get();
      if (c < 0) return XqBIncorrectSize;
      if (c == 0) break;
      name.push_back(static_cast<char>(c));
    }
    float occupancy = 0, bFactor = 0;
    int32_t numbers[5] = {0, 0, 0, 0, 0};
    if (!XqBReadSwapped4(in, &occupancy, floatSwap) || !XqBReadSwapped4(in, &bFactor, floatSwap))
      return XqBIncorrectSize;
    for (int32_t& v : numbers)
      if (!XqBReadSwapped4(in, &v, intSwap)) return XqBIncorrectSize;
    char chars[4];
    if (in.read(chars, 4) != 4) return XqBIncorrectSize;
    // The residue is built only after its whole entry was read, so a cut entry leaves its atom
    // unchanged.
    XqResidue r;
    r.SetName(name);
    r.SetOccupancy(occupancy);
    r.SetBFactor(bFactor);
    r.SetResidueNumber(numbers[0]);
    r.SetSerialNumber(numbers[1]);
    r.SetModelNumber(numbers[2]);
    r.SetFragmentNumber(numbers[3]);
    r.SetAuxiliaryNumber(numbers[4]);
    r.SetAlternateLocation(chars[0]);
    r.SetChainId(chars[1]);
    r.SetInsertCode(chars[2]);
    r.SetHetAtom(chars[3] != 0);
    XqStoreAtomResidue(atom, r);
  }
  return XqBSuccess;
}

}  // namespace XqChem
