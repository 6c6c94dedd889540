// The multi-conformer molecule record and its parts: the molecule part, the
// Cartesian conformer coordinates and the per-conformer data records.
// Conformers are addressed by their position in the molecule's conformer
// order; a reader that has just made the conformers numbers them 0, 1, 2 ...
// so positions and indices agree.
#include <cstring>
#include <memory>
#include <vector>

#include "xqchem/xqbframing.h"
#include "xqchem/xqbgenericdata.h"
#include "xqchem/xqbmcmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqplatform/xqmemstream.h"

namespace XqChem {

using namespace XqSystem;

namespace {

// Reads a payload of at most 4 GB; false when the stream holds fewer bytes.
bool ReadPayload(xqistream& is, unsigned long long size, std::string& payload) {
  // The size is tested first, so an oversized record is turned down without touching the stream.
  return size < (1ull << 32) && XqBReadPayload(is, size, payload);
}

// Compares indices, not positions, so it finds the right conformer for a stored position only
// while the two agree.
XqConfBase* ConfWithIndex(const XqMCMolBase& mol, uint64_t index) {
  for (XqConfBase& conf : XqConfsOf(mol))
    if (conf.GetIndex() == index) return &conf;
  return nullptr;
}

// Reads each record of a payload into the object as a T until the payload
// ends or a record fails.
template <class T, class U>
XqBReturn ReadRecords(const std::string& payload, U& object, XqBinaryIOHandler& handler) {
  // T selects which readers apply: the same molecule can be read as an XqMCMolBase or as an
  // XqMolBase. An empty payload counts as success.
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  XqBReturn status = XqBSuccess;
  while (status == XqBSuccess && !XqBAtEnd(in))
    status = XqBReadTypedObject<T>(in, static_cast<T&>(object), handler);
  return status;
}

// One record per conformer whose collected bytes are not empty: its
// position, then the bytes.
template <class Collect>
bool WritePerConf(xqostream& os, const XqMCMolBase& mol, const char* tag, Collect collect) {
  unsigned position = 0;
  for (XqConfBase& conf : XqConfsOf(mol)) {
    XqPlatform::xqosstream collected;
    // Records of earlier conformers are already in os when a later one fails.
    if (!collect(collected, conf)) return false;
    const std::string bytes = collected.str();
    if (!bytes.empty()) {
      std::string payload;
      XqBAppendDataLength(payload, position);
      payload += bytes;
      if (!XqBWriteRecord(os, tag, payload)) return false;
    }
    // Conformers without data are counted as well. If the middle one of three has nothing to
    // write, the records carry positions 0 and 2.
    ++position;
  }
  return true;
}

// The conformer that a per-conformer record names, with the payload stream
// placed after the position; status 1 when there is none.
template <class Apply>
XqBReturn ReadPerConf(xqistream& is, XqMCMolBase& mol, unsigned long long size, Apply apply) {
  // The conformers must exist before this runs, so their coordinates have to come earlier in the
  // stream than the per-conformer data.
  if (size == 0) return XqBSuccess;
  std::string payload;
  if (!ReadPayload(is, size, payload)) return XqBIncorrectSize;
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  const uint64_t position = XqBReadDataLength(in);
  XqConfBase* conf = ConfWithIndex(mol, position);
  if (!conf) return XqBNoParentClass;
  // The size passed on leaves out the bytes of the position: if that took 1 byte of a 50-byte
  // payload, apply is told 49.
  return apply(in, *conf, payload.size() - in.tell());
}

void AppendRaw(std::string& out, const void* data, std::size_t n) {
  out.append(static_cast<const char*>(data), n);
}

}  // namespace

// ---- the whole molecule ---------------------------------------------------------

XqBReturn XqMCMolBaseReadFxn::Read(xqistream& is, XqMCMolBase& mol, unsigned long long size,
                                   XqBinaryIOHandler& handler) const {
  std::string payload;
  if (!ReadPayload(is, size, payload)) return XqBIncorrectSize;
  // Both tags hold the same records; the compressed form is inflated first and then takes the
  // common path.
  if (m_tag == "zXqMCMolBase") {
    std::string plain;
    // A payload that does not inflate cleanly is refused whole rather than
    // parsed cut short.
    if (payload.size() > 0x7FFFFFFFu || !XqDecompress(plain, payload, "gz"))
      return XqBIncorrectSize;
    payload.swap(plain);
  } else if (m_tag != "XqMCMolBase") {
    // Under any other tag the payload is consumed but dropped, so the molecule stays unchanged and
    // the result is success.
    payload.clear();
  }
  return ReadRecords<XqMCMolBase>(payload, mol, handler);
}

XqBReturn XqCreateMCMolBaseReadFxn::Read(xqistream& is, XqBase*& result,
                                         unsigned long long size,
                                         XqBinaryIOHandler& handler) const {
  std::string payload;
  if (!ReadPayload(is, size, payload)) return XqBIncorrectSize;
  XqMCMolBase* mol = XqCreateMCMolBase(XqMCMolImplType::MultiConf);
  // Set before the records are read, so the caller receives the molecule even when one of them
  // fails. If the payload itself cannot be read, result is not touched.
  result = mol;
  return ReadRecords<XqMCMolBase>(payload, *mol, handler);
}

// Reads the inner records as XqMolBase, the counterpart of XqMCMolXqMolBaseWriteFxn, which writes
// the molecule under that type.
XqBReturn XqMCMolBaseGroupReadFxn::Read(xqistream& is, XqMCMolBase& mol, unsigned long long size,
                                        XqBinaryIOHandler& handler) const {
  std::string payload;
  if (!ReadPayload(is, size, payload)) return XqBIncorrectSize;
  return ReadRecords<XqMolBase>(payload, mol, handler);
}

// Owns a private handler that holds the writers for the molecule part, apart from those of the
// handler that runs this function.
XqMCMolXqMolBaseWriteFxn::XqMCMolXqMolBaseWriteFxn() : m_handler(new XqBinaryIOHandler) {}

// Makes a deep copy, because each object deletes its handler in its destructor.
XqMCMolXqMolBaseWriteFxn::XqMCMolXqMolBaseWriteFxn(const XqMCMolXqMolBaseWriteFxn& other)
    : XqWriteFxn<XqMCMolBase>(other), m_handler(new XqBinaryIOHandler(*other.m_handler)) {}

XqMCMolXqMolBaseWriteFxn& XqMCMolXqMolBaseWriteFxn::operator=(
    const XqMCMolXqMolBaseWriteFxn& other) {
  if (this != &other) *m_handler = *other.m_handler;
  return *this;
}

XqMCMolXqMolBaseWriteFxn::~XqMCMolXqMolBaseWriteFxn() { delete m_handler; }

bool XqMCMolXqMolBaseWriteFxn::AddWriter(const XqWriteFxnBase& f) {
  return m_handler->AddWriter(f, false);
}

// Uses the private handler and ignores the one passed in, so only writers added through AddWriter
// here, and that handler's default, can take part.
bool XqMCMolXqMolBaseWriteFxn::Write(xqostream& os, const XqMCMolBase& mol,
                                     XqBinaryIOHandler&) const {
  return XqBWriteTypedObject<XqMolBase>(os, mol, *m_handler);
}

// ---- Cartesian conformers ---------------------------------------------------------

bool XqMCMolCartConfWriteFxn::Write(xqostream& os, const XqMCMolBase& mol,
                                    XqBinaryIOHandler&) const {
  const unsigned c = mol.CountConfs();
  // A molecule without atoms has no coordinates to store (and the reader
  // refuses conformers for it): it keeps the conformer a new molecule has.
  if (c == 0 || mol.CountAtoms() == 0) return true;
  // Atom indices may have gaps. Atoms with indices 0, 2 and 5 give three points in the record,
  // though a coordinate array needs room for six.
  std::vector<unsigned> indices;
  indices.reserve(mol.CountAtoms());
  for (XqAtomBase& atom : XqAtomsOf(mol)) indices.push_back(atom.GetIndex());
  const std::size_t n = indices.size();

  unsigned a = 0;
  if (const XqConfBase* active = mol.GetActiveConf()) {
    // With as many conformers as the index limit there are no gaps, and the index serves as the
    // position. Otherwise the position is counted: for conformers 0, 3 and 4 with 4 active, the
    // count is 3, the limit 5, and the stored position 2. Without an active conformer it stays 0.
    if (c == mol.GetConfIndexLimit()) {
      a = active->GetIndex();
    } else {
      // One past the last position, kept if the loop finds no match; the reader turns such a value
      // into 0.
      a = c;
      unsigned position = 0;
      for (XqConfBase& conf : XqConfsOf(mol)) {
        if (&conf == active) {
          a = position;
          break;
        }
        ++position;
      }
    }
  }

  std::string payload;
  // A point is three floats, 12 bytes, so 20 atoms in 10 conformers take 2400 bytes, plus a little
  // room for the header.
  payload.reserve(12 * n * c + 12);
  XqBAppendDataLength(payload, c);
  XqBAppendDataLength(payload, a);
  payload.push_back(XqBFloatByteOrderMark());
  // Points go by atom order; a conformer's coordinates are laid out by atom
  // index.
  std::vector<float> xyz(std::size_t(mol.GetAtomIndexLimit()) * 3);
  for (XqConfBase& conf : XqConfsOf(mol)) {
    // A conformer without coordinates is written as zeros, not left out, so the number of blocks
    // still equals the stored count and later positions do not shift.
    if (xyz.empty() || !conf.GetCoords(xyz.data())) std::fill(xyz.begin(), xyz.end(), 0.0f);
    // Picks the points in atom order, which closes any gaps in the indices.
    for (unsigned index : indices) AppendRaw(payload, &xyz[std::size_t(index) * 3], 12);
  }
  return XqBWriteRecord(os, GetTag(), payload);
}

// Replaces all conformers of the molecule with those in the record. After a bad block the ones
// read before it remain, and the status tells of the failure.
XqBReturn XqMCMolCartConfReadFxn::Read(xqistream& is, XqMCMolBase& mol, unsigned long long size,
                                       XqBinaryIOHandler&) const {
  // Block size and point order both come from the atoms, so the atoms must have been read already.
  if (mol.CountAtoms() == 0) return XqBNoParentClass;
  // Blocks hold one point per atom in atom order, as the writer writes
  // them; each point goes to its atom's index.
  std::vector<unsigned> indices;
  indices.reserve(mol.CountAtoms());
  for (XqAtomBase& atom : XqAtomsOf(mol)) indices.push_back(atom.GetIndex());
  const std::size_t limit = mol.GetAtomIndexLimit();
  const std::size_t block = 12 * indices.size();

  std::string payload;
  if (!ReadPayload(is, size, payload)) return XqBIncorrectSize;
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  const uint64_t c = XqBReadDataLength(in);
  const uint64_t a = XqBReadDataLength(in);
  const int marker = in.get();
  // The 0 only stands in for a missing mark; in that case status is set below so that no block is
  // read with it.
  const bool swap = XqBFloatNeedsSwap(static_cast<char>(marker < 0 ? 0 : marker));

  // Done only once the payload is in memory, so a stream cut short does not cost the molecule its
  // present conformers. It also lets the new ones be numbered from 0.
  mol.DeleteConfs();
  XqBReturn status = marker < 0 ? XqBIncorrectSize : XqBSuccess;
  uint64_t count = 0;
  std::vector<float> points(block / 4);
  std::vector<float> byIndex(limit * 3);
  while (status == XqBSuccess && !XqBAtEnd(in)) {
    if (XqBReadSwappedArray4(in, points.data(), static_cast<unsigned>(block), swap)) {
      // Clears the slots of indices that belong to no atom, which would otherwise never be given a
      // value.
      std::fill(byIndex.begin(), byIndex.end(), 0.0f);
      // For atom indices 0 and 2 the second point, floats 3 to 5 of the block, lands in floats 6
      // to 8.
      for (std::size_t k = 0; k < indices.size(); ++k)
        std::memcpy(&byIndex[std::size_t(indices[k]) * 3], &points[k * 3], 12);
      // Sets 3 as the starting value; a dimension record, if there is one, must follow to change
      // it.
      if (XqConfBase* conf = mol.NewConf(byIndex.data())) conf->SetDimension(3);
    } else {
      status = XqBIncorrectSize;
    }
    ++count;
  }
  // Counts blocks, so both missing and surplus ones are reported, though the conformers that were
  // read stay in place.
  if (count != c) status = XqBIncorrectSize;
  // A stored position beyond the conformers that were made falls back to the first one.
  const uint64_t active = a < mol.CountConfs() ? a : 0;
  if (XqConfBase* conf = ConfWithIndex(mol, active)) mol.SetActiveConf(conf);
  return status;
}

// ---- per-conformer data ----------------------------------------------------------

bool XqMCMolConfPODWriteFxn::Write(xqostream& os, const XqMCMolBase& mol,
                                   XqBinaryIOHandler& handler) const {
  return WritePerConf(os, mol, GetTag(), [&handler](xqostream& out, const XqConfBase& conf) {
    return XqWriteBasePOD(out, conf, "", handler);
  });
}

// Passes on the number of bytes left after the position, which XqReadBasePOD takes as its size.
XqBReturn XqMCMolConfPODReadFxn::Read(xqistream& is, XqMCMolBase& mol, unsigned long long size,
                                      XqBinaryIOHandler& handler) const {
  return ReadPerConf(is, mol, size, [&handler](xqistream& in, XqConfBase& conf, uint64_t left) {
    return XqReadBasePOD(in, conf, left, handler);
  });
}

bool XqMCMolConfSDDataWriteFxn::Write(xqostream& os, const XqMCMolBase& mol,
                                      XqBinaryIOHandler&) const {
  if (mol.CountConfs() == 0) return true;
  return WritePerConf(os, mol, GetTag(), [](xqostream& out, const XqConfBase& conf) {
    return XqBWriteSDData(conf, out, "");
  });
}

// Ignores the remaining size that ReadPerConf offers; the SD data reader gets only the stream,
// which holds no more than this record.
XqBReturn XqMCMolConfSDDataReadFxn::Read(xqistream& is, XqMCMolBase& mol, unsigned long long size,
                                         XqBinaryIOHandler&) const {
  return ReadPerConf(is, mol, size, [](xqistream& in, XqConfBase& conf, uint64_t) {
    return XqBReadSDData(in, conf);
  });
}

bool XqMCMolConfPDBDataWriteFxn::Write(xqostream& os, const XqMCMolBase& mol,
                                       XqBinaryIOHandler&) const {
  if (mol.CountConfs() == 0) return true;
  return WritePerConf(os, mol, GetTag(), [](xqostream& out, const XqConfBase& conf) {
    return XqBWritePDBData(conf, out, "");
  });
}

XqBReturn XqMCMolConfPDBDataReadFxn::Read(xqistream& is, XqMCMolBase& mol,
                                          unsigned long long size, XqBinaryIOHandler&) const {
  return ReadPerConf(is, mol, size, [](xqistream& in, XqConfBase& conf, uint64_t) {
    return XqBReadPDBData(in, conf);
  });
}

// Uses a single record for all conformers: integer mark, count, float mark, then one float each in
// conformer order. Three conformers take 1 + 4 + 1 + 12 = 18 bytes. If no energy is set there is
// no record at all.
bool XqMCMolConfEnergyWriteFxn::Write(xqostream& os, const XqMCMolBase& mol,
                                      XqBinaryIOHandler&) const {
  const uint32_t c = mol.CountConfs();
  if (c == 0) return true;
  std::vector<float> energies;
  energies.reserve(c);
  bool any = false;
  for (XqConfBase& conf : XqConfsOf(mol)) {
    const float e = static_cast<float>(conf.GetEnergy());
    // The test comes after the conversion to float, so an energy too small for a float counts as
    // zero.
    if (e != 0.0f) any = true;  // a NaN counts as set
    energies.push_back(e);
  }
  if (!any) return true;
  std::string payload;
  payload.push_back(XqBIntByteOrderMark());
  AppendRaw(payload, &c, 4);
  payload.push_back(XqBFloatByteOrderMark());
  AppendRaw(payload, energies.data(), 4 * energies.size());
  return XqBWriteRecord(os, GetTag(), payload);
}

XqBReturn XqMCMolConfEnergyReadFxn::Read(xqistream& is, XqMCMolBase& mol, unsigned long long size,
                                         XqBinaryIOHandler&) const {
  std::string payload;
  if (!ReadPayload(is, size, payload)) return XqBIncorrectSize;
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  const int intMark = in.get();
  uint32_t c = 0;
  if (intMark < 0 || !XqBReadSwapped4(in, &c, XqBIntNeedsSwap(static_cast<char>(intMark))))
    return XqBIncorrectSize;
  // Energies are matched by order alone, so the count must agree exactly and the conformers must
  // already have been read.
  if (c != mol.CountConfs()) return XqBIncorrectSize;
  const int floatMark = in.get();
  if (floatMark < 0) return XqBIncorrectSize;
  const bool swap = XqBFloatNeedsSwap(static_cast<char>(floatMark));
  for (XqConfBase& conf : XqConfsOf(mol)) {
    float e = 0.0f;
    // Energies set before a short read stay set.
    if (!XqBReadSwapped4(in, &e, swap)) return XqBIncorrectSize;
    conf.SetEnergy(e);
  }
  return XqBSuccess;
}

// Stores one byte per conformer and no count. The record is left out when every dimension is 3,
// because the coordinate reader sets that value itself; dimensions 3, 2, 3 give a record of three
// bytes.
bool XqMCMolConfDimensionWriteFxn::Write(xqostream& os, const XqMCMolBase& mol,
                                         XqBinaryIOHandler&) const {
  if (mol.CountConfs() == 0) return true;
  std::string payload;
  bool any = false;
  for (XqConfBase& conf : XqConfsOf(mol)) {
    const unsigned d = conf.GetDimension();
    if (d != 3) any = true;
    payload.push_back(static_cast<char>(d));
  }
  if (!any) return true;
  return XqBWriteRecord(os, GetTag(), payload);
}

XqBReturn XqMCMolConfDimensionReadFxn::Read(xqistream& is, XqMCMolBase& mol,
                                            unsigned long long size, XqBinaryIOHandler&) const {
  // With one byte per conformer the size serves as the count, so this has to run after the
  // coordinate record has made the conformers.
  if (size != mol.CountConfs()) return XqBIncorrectSize;
  std::string payload;
  if (!ReadPayload(is, size, payload)) return XqBIncorrectSize;
  std::size_t k = 0;
  for (XqConfBase& conf : XqConfsOf(mol)) {
    // The cast to unsigned char matters where char is signed: a byte of 200 would otherwise reach
    // SetDimension as 4294967240.
    conf.SetDimension(k < payload.size() ? static_cast<unsigned char>(payload[k]) : 255u);
    ++k;
  }
  return XqBSuccess;
}

}  // namespace XqChem
