// Per-atom and per-bond value records: coordinates, integer types, partial
// charges, radii, atom names and atom type names, in iteration order.
#include <cstring>
#include <vector>

#include "xqchem/xqbrecords.h"
#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

using namespace XqSystem;

namespace {

// Writes and reads records that hold one entry per atom or bond. The writers collect values in
// iteration order and leave the record out when they are all zero or empty. Numbers go through
// WriteNumbers as one byte order marker followed by 4 bytes per value, and texts go through
// WriteTexts. The readers walk the molecule in the same way and match entries by position alone,
// so its atoms and bonds must already exist in the order used for writing.
bool WriteNumbers(xqostream& os, const char* tag, char marker, const void* values,
                  std::size_t count) {
  std::string payload(1, marker);
  payload.append(static_cast<const char*>(values), 4 * count);
  return XqBWriteRecord(os, tag, payload);
}

// Reads the marker and the values of a numeric record whose element count
// must be `count`; warns with `what` on a size mismatch.
XqBReturn ReadNumbers(xqistream& is, unsigned long long size, std::size_t count, bool isFloat,
                      const char* what, std::vector<uint32_t>& values) {
  // The marker is consumed before the size is checked, so the stream has moved on even when the
  // record is rejected. End of input stands in as 0xFF.
  const int byte = is.get();
  const char marker = static_cast<char>(byte < 0 ? 0xFF : byte);
  const bool swap = isFloat ? XqBFloatNeedsSwap(marker) : XqBIntNeedsSwap(marker);
  // The size includes the marker: five atoms have 15 coordinates, so 61 bytes. With a 64-bit
  // size_t the first test also refuses arrays of 4 GiB or more, so the cast to unsigned below
  // loses nothing.
  if (static_cast<uint32_t>(size - 1) != 4 * count || size - 1 != 4 * static_cast<uint64_t>(count)) {
    XqGlobalErrorHandler.Warning("size of %s array appears to be corrupt", what);
    return XqBIncorrectSize;
  }
  // The buffer must have its full length first, as the read fills it through a raw pointer.
  values.assign(count, 0);
  if (count && !XqBReadSwappedArray4(is, values.data(), static_cast<unsigned>(4 * count), swap))
    return XqBIncorrectSize;
  return XqBSuccess;
}

// Gives each atom a zero-terminated text, empty or null ones included, because the reader finds an
// atom's text by counting zero bytes. The names "CA", "" and "N" become the six bytes C A 0 0 N 0.
template <class Get>
bool WriteTexts(xqostream& os, const XqMolBase& mol, const char* tag, Get get) {
  if (!mol.IsValid()) return true;
  std::string payload;
  bool any = false;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    const char* text = get(atom);
    if (text && *text) {
      any = true;
      payload += text;
    }
    payload.push_back('\0');
  }
  if (!any) return true;
  return XqBWriteRecord(os, tag, payload);
}

// Splits the payload at its zero bytes and hands the texts to the atoms in turn. Atoms left over
// when the payload runs out keep what they had, and surplus texts are ignored.
template <class Set>
XqBReturn ReadTexts(xqistream& is, XqMolBase& mol, unsigned long long size, Set set) {
  std::string payload;
  // Sizes of 4 GiB and more are refused before the payload is read.
  if (size >= (1ull << 32) || !XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
  std::size_t p = 0;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    if (p >= payload.size()) break;
    // A last text without its zero byte ends at the payload's end.
    std::size_t end = payload.find('\0', p);
    if (end == std::string::npos) end = payload.size();
    set(atom, payload.substr(p, end - p));
    // Steps over the zero byte. After an unterminated last text this lands one past the size,
    // which the test at the top of the loop also stops.
    p = end + 1;
  }
  return XqBSuccess;
}

// Compares bits rather than values, so a coordinate of -0.0 counts as set, unlike in the charge
// and radius writers, where it equals zero. The copy through memcpy avoids reading a float as an
// integer in place.
bool AllZeroBits(const float* xyz) {
  for (int i = 0; i < 3; ++i) {
    uint32_t bits;
    std::memcpy(&bits, &xyz[i], 4);
    if (bits) return false;
  }
  return true;
}

}  // namespace

// ---- coordinates ----------------------------------------------------------------

bool XqMolFloatCoordWriteFxn::Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler&) const {
  // Having nothing to write counts as success here, so false is left for a failed write.
  if (!mol.IsValid() || mol.IsTypeId(XqTypeId<XqMCMolBase>())) return true;
  std::vector<float> xyz;
  xyz.reserve(3 * static_cast<std::size_t>(mol.CountAtoms()));
  bool any = false;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    // Starts at zero, so an atom for which GetCoords stores nothing adds a defined point.
    float p[3] = {0, 0, 0};
    mol.GetCoords(&atom, p);
    any = any || !AllZeroBits(p);
    xyz.insert(xyz.end(), p, p + 3);
  }
  // The test comes after the whole loop: one atom away from the origin is enough to store the
  // points of them all.
  if (!any) return true;
  return WriteNumbers(os, GetTag(), XqBFloatByteOrderMark(), xyz.data(), xyz.size());
}

XqBReturn XqMolFloatCoordReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                       XqBinaryIOHandler&) const {
  if (size == 0) return XqBSuccess;
  std::vector<uint32_t> raw;
  const XqBReturn r =
      ReadNumbers(is, size, 3 * static_cast<std::size_t>(mol.CountAtoms()), true, "coordinate", raw);
  if (r != XqBSuccess) return r;
  // Applied by position, so that a molecule whose index limit differs from
  // its atom count still gets one point per atom.
  std::size_t k = 0;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    float p[3];
    // Copies the bit patterns of three floats. The size check in ReadNumbers has ensured three
    // words for each counted atom.
    std::memcpy(p, &raw[k], 12);
    mol.SetCoords(&atom, p);
    k += 3;
  }
  // The record holds no dimension, so a molecule with stored points becomes three-dimensional even
  // if each z is zero.
  mol.SetDimension(3);
  return XqBSuccess;
}

// ---- partial charges, radii, integer types ---------------------------------------

bool XqMolPartialChargeWriteFxn::Write(xqostream& os, const XqMolBase& mol,
                                       XqBinaryIOHandler&) const {
  if (!mol.IsValid()) return true;
  std::vector<float> values;
  bool any = false;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    // The file keeps single precision, so a charge with more digits comes back rounded.
    const float q = static_cast<float>(atom.GetPartialCharge());
    // A NaN does not equal zero, so it counts as a value and forces the record out.
    any = any || !(q == 0);
    values.push_back(q);
  }
  if (!any) return true;
  return WriteNumbers(os, GetTag(), XqBFloatByteOrderMark(), values.data(), values.size());
}

XqBReturn XqMolPartialChargeReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                          XqBinaryIOHandler&) const {
  // An empty record is accepted and leaves the charges alone. It must be caught here, as
  // ReadNumbers subtracts 1 from the unsigned size.
  if (size == 0) return XqBSuccess;
  std::vector<uint32_t> raw;
  const XqBReturn r = ReadNumbers(is, size, mol.CountAtoms(), true, "partial charge", raw);
  if (r != XqBSuccess) return r;
  std::size_t k = 0;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    float q;
    std::memcpy(&q, &raw[k++], 4);
    atom.SetPartialCharge(q);
  }
  return XqBSuccess;
}

bool XqMolRadiiWriteFxn::Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler&) const {
  if (!mol.IsValid()) return true;
  std::vector<float> values;
  bool any = false;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    const float v = static_cast<float>(atom.GetRadius());
    // One nonzero radius is enough to store the radii of all atoms, zeros included, which keeps
    // the positions aligned.
    any = any || !(v == 0);
    values.push_back(v);
  }
  if (!any) return true;
  return WriteNumbers(os, GetTag(), XqBFloatByteOrderMark(), values.data(), values.size());
}

XqBReturn XqMolRadiiReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                  XqBinaryIOHandler&) const {
  if (size == 0) return XqBSuccess;
  std::vector<uint32_t> raw;
  // The text only fills in the warning; the flag before it selects the float byte order test for
  // the marker.
  const XqBReturn r = ReadNumbers(is, size, mol.CountAtoms(), true, "radii", raw);
  if (r != XqBSuccess) return r;
  std::size_t k = 0;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    float v;
    std::memcpy(&v, &raw[k++], 4);
    atom.SetRadius(v);
  }
  return XqBSuccess;
}

bool XqMolAtomIntTypeWriteFxn::Write(xqostream& os, const XqMolBase& mol,
                                     XqBinaryIOHandler&) const {
  if (!mol.IsValid()) return true;
  std::vector<int32_t> values;
  bool any = false;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    // Stored before the test, so back() is this atom's type.
    values.push_back(atom.GetIntType());
    any = any || values.back() != 0;
  }
  if (!any) return true;
  return WriteNumbers(os, GetTag(), XqBIntByteOrderMark(), values.data(), values.size());
}

XqBReturn XqMolAtomIntTypeReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                        XqBinaryIOHandler&) const {
  if (size == 0) return XqBSuccess;
  std::vector<uint32_t> raw;
  const XqBReturn r = ReadNumbers(is, size, mol.CountAtoms(), false, "integer type", raw);
  if (r != XqBSuccess) return r;
  std::size_t k = 0;
  // The cast restores the sign: -1 is held as 0xFFFFFFFF and comes back as -1.
  for (XqAtomBase& atom : XqAtomsOf(mol)) atom.SetIntType(static_cast<int32_t>(raw[k++]));
  return XqBSuccess;
}

bool XqMolBondIntTypeWriteFxn::Write(xqostream& os, const XqMolBase& mol,
                                     XqBinaryIOHandler&) const {
  if (!mol.IsValid()) return true;
  std::vector<int32_t> values;
  bool any = false;
  for (XqBondBase& bond : XqBondsOf(mol)) {
    values.push_back(bond.GetIntType());
    any = any || values.back() != 0;
  }
  if (!any) return true;
  return WriteNumbers(os, GetTag(), XqBIntByteOrderMark(), values.data(), values.size());
}

XqBReturn XqMolBondIntTypeReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                        XqBinaryIOHandler&) const {
  if (size == 0) return XqBSuccess;
  std::vector<uint32_t> raw;
  // The expected length comes from the bond count, so the bonds must be in place before this
  // record is read.
  const XqBReturn r = ReadNumbers(is, size, mol.CountBonds(), false, "integer type", raw);
  if (r != XqBSuccess) return r;
  std::size_t k = 0;
  for (XqBondBase& bond : XqBondsOf(mol)) bond.SetIntType(static_cast<int32_t>(raw[k++]));
  return XqBSuccess;
}

// ---- atom names and type names ---------------------------------------------------

bool XqMolAtomNamesWriteFxn::Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler&) const {
  // A null name and an empty one are stored alike, so the difference does not survive a round
  // trip.
  return WriteTexts(os, mol, GetTag(), [](const XqAtomBase& a) { return a.GetName(); });
}

XqBReturn XqMolAtomNamesReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                      XqBinaryIOHandler&) const {
  return ReadTexts(is, mol, size, [](XqAtomBase& a, const std::string& t) { a.SetName(t); });
}

bool XqMolAtomTypesWriteFxn::Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler&) const {
  return WriteTexts(os, mol, GetTag(), [](const XqAtomBase& a) { return a.GetType(); });
}

XqBReturn XqMolAtomTypesReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                      XqBinaryIOHandler&) const {
  // An atom whose stored text is empty still gets a SetType call with an empty string.
  return ReadTexts(is, mol, size, [](XqAtomBase& a, const std::string& t) { a.SetType(t); });
}

}  // namespace XqChem
