// Torsion-compressed conformers: the rotor bonds of the molecule, a few base
// coordinate sets, and per conformer a base set and one angle per rotor.
// Turning the atoms on the second atom's side of a rotor by an angle about
// the axis from the first atom to the second raises every torsion across the
// rotor by that angle, so an angle is a torsion change against the base set.
#include <cmath>
#include <cstring>
#include <vector>

#include "xqchem/xqbframing.h"
#include "xqchem/xqbgenericdata.h"
#include "xqchem/xqbmcmol.h"
#include "xqchem/xqgeometry.h"
#include "xqchem/xqgraphwalk.h"
#include "xqchem/xqmolrange.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

using namespace XqSystem;

// ---- the compression data ---------------------------------------------------------

XqConfTorsionData::XqConfTorsionData(uint32_t baseSet, uint32_t count, const float* source)
    : baseSet(baseSet), count(count) {
  if (count) {
    // The parentheses zero the new array, so a count given without a source yields a set of zero
    // angles, which stands for the base set unturned.
    values = new float[count]();
    if (source) std::memcpy(values, source, sizeof(float) * count);
  }
}

// Delegating to the main constructor gives the copy its own array, so the two objects never share
// or free the same values.
XqConfTorsionData::XqConfTorsionData(const XqConfTorsionData& other)
    : XqConfTorsionData(other.baseSet, other.count, other.values) {}

XqConfTorsionData& XqConfTorsionData::operator=(const XqConfTorsionData& other) {
  if (this == &other) return *this;
  // The new array is allocated and filled before the old one is freed, so an allocation that
  // throws leaves this object as it was.
  float* copy = other.count ? new float[other.count] : nullptr;
  if (copy) std::memcpy(copy, other.values, sizeof(float) * other.count);
  delete[] values;
  values = copy;
  baseSet = other.baseSet;
  count = other.count;
  return *this;
}

// The name is looked up once, on the first call, and later calls return the kept id.
unsigned XqRotorTagId() {
  static const unsigned id = XqTagIdFor("__rotorTag__");
  return id;
}

unsigned XqConfTorsionTagId() {
  static const unsigned id = XqTagIdFor("XqConfTorsion");
  return id;
}

unsigned XqRotorCartTagId() {
  static const unsigned id = XqTagIdFor("XqMCMolRotorCart");
  return id;
}

bool XqSetRotor(XqBondBase& bond, unsigned first, unsigned second) {
  return bond.SetData(XqRotorTagId(), std::pair<unsigned, unsigned>(first, second));
}

const std::pair<unsigned, unsigned>& XqGetRotor(const XqBondBase& bond) {
  return bond.GetData<std::pair<unsigned, unsigned>>(XqRotorTagId());
}

bool XqSetConfTorsion(XqConfBase& conf, const XqConfTorsionData& data) {
  return conf.SetDataT(XqConfTorsionTagId(), data);
}

const XqConfTorsionData& XqGetConfTorsion(const XqConfBase& conf) {
  return conf.GetData<XqConfTorsionData>(XqConfTorsionTagId());
}

// On return count holds the number of floats over all base sets, not of atoms or sets. It is 0
// with a null result when the entry is missing or has another type. The pointer leads to the
// molecule's own data, so callers must not free it and must not use it after that data is deleted.
const float* XqGetRotorCart(const XqMCMolBase& mol, unsigned& count) {
  count = 0;
  const XqBaseImpl* impl = mol.GetImpl();
  const XqBaseData* entry = impl ? impl->FindData(XqRotorCartTagId()) : nullptr;
  if (!entry) return nullptr;
  // The type test has to come before the static_cast below, which checks nothing itself.
  if (!CheckDataType<float*>(*entry)) return nullptr;
  count = entry->GetSize();
  return static_cast<const XqBaseDataT<float*>*>(entry)->GetValue();
}

bool XqSetRotorCart(XqMCMolBase& mol, const float* values, unsigned count) {
  return mol.SetData(XqRotorCartTagId(), values, count);
}

namespace {

// Compares indices instead of counting positions, so gaps in the numbering do no harm. Each call
// scans the atoms and gives null when the index is not found.
XqAtomBase* AtomWithIndex(const XqMolBase& mol, unsigned index) {
  for (XqAtomBase& atom : XqAtomsOf(mol))
    if (atom.GetIndex() == index) return &atom;
  return nullptr;
}

unsigned CountRotors(const XqMolBase& mol) {
  unsigned r = 0;
  for (XqBondBase& bond : XqBondsOf(mol))
    if (bond.HasData(XqRotorTagId())) ++r;
  return r;
}

// A rotor: the fixed atom A, the turning atom B and the atoms that turn
// (B's side of the bond, B included).
struct Rotor {
  unsigned a;
  unsigned b;
  std::vector<unsigned> moving;
};

// The rotors of the molecule in bond order; false when a rotor names an
// atom the molecule does not have.
bool CollectRotors(const XqMolBase& mol, std::vector<Rotor>& rotors) {
  // The order of this loop fixes which angle belongs to which rotor: angle k of a conformer turns
  // the k-th tagged bond met here.
  for (XqBondBase& bond : XqBondsOf(mol)) {
    if (!bond.HasData(XqRotorTagId())) continue;
    const std::pair<unsigned, unsigned>& pair = XqGetRotor(bond);
    const XqAtomBase* a = AtomWithIndex(mol, pair.first);
    const XqAtomBase* b = AtomWithIndex(mol, pair.second);
    if (!a || !b) return false;
    Rotor rotor{pair.first, pair.second, {}};
    // The turning atoms follow from the bonds alone, so they are gathered once and serve every
    // conformer.
    for (XqIter<XqAtomBase> it = XqAtomsOnBondSide(a, b); it; ++it)
      rotor.moving.push_back(it->GetIndex());
    rotors.push_back(std::move(rotor));
  }
  return true;
}

// One conformer of the record: its base set and its angles.
struct TorsionConf {
  uint64_t baseSet;
  std::vector<float> angles;
};

// Turns the working points by each rotor's angle in turn; later rotors see
// the points moved by earlier ones.
void ApplyRotors(const std::vector<Rotor>& rotors, const std::vector<float>& angles,
                 std::vector<double>& pts) {
  // The angles must hold at least one value per rotor; the reader sizes them by the rotor count
  // before calling.
  for (std::size_t k = 0; k < rotors.size(); ++k) {
    const double angle = angles[k];
    if (angle == 0.0) continue;  // a NaN is applied
    const Rotor& rotor = rotors[k];
    double R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double t[3] = {0, 0, 0};
    // Both axis points are taken from the working points at this step, so an axis already moved by
    // an earlier rotor is used where it now lies.
    const double* pb = &pts[std::size_t(rotor.b) * 3];
    const double* pa = &pts[std::size_t(rotor.a) * 3];
    // B is passed before A, which gives the axis from A to B and makes a positive angle raise the
    // torsion. The matrix and shift are complete before the loop moves B itself.
    XqAxisRotation(R, t, pb, pa, angle);
    for (unsigned index : rotor.moving) {
      double* p = &pts[std::size_t(index) * 3];
      // All three coordinates are copied first because p is overwritten in place and each new
      // value needs the old x, y and z.
      const double x = p[0], y = p[1], z = p[2];
      p[0] = R[0] * x + R[1] * y + R[2] * z + t[0];
      p[1] = R[3] * x + R[4] * y + R[5] * z + t[1];
      p[2] = R[6] * x + R[7] * y + R[8] * z + t[2];
    }
  }
}

}  // namespace

// ---- rotor bonds ------------------------------------------------------------------

bool XqMolRotorWriteFxn::Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler&) const {
  const unsigned r = CountRotors(mol);
  // Without rotors no record is written, and that counts as success.
  if (r == 0) return true;
  std::string payload;
  XqBAppendDataLength(payload, r);
  // Counts all bonds, tagged or not, so it is raised outside the test below. Rotors on the second
  // and fifth bonds are written as 1 and 4, and the reader looks these numbers up as bond indices.
  unsigned position = 0;
  for (XqBondBase& bond : XqBondsOf(mol)) {
    if (bond.HasData(XqRotorTagId())) {
      const unsigned first = XqGetRotor(bond).first;
      const XqAtomBase* begin = bond.GetBeginAtom();
      const XqAtomBase* end = bond.GetEndAtom();
      char direction;
      // The direction tells which end of the bond is the fixed atom: 'b' for the begin atom, 'e'
      // for the end atom. A rotor whose first atom is neither fails before anything reaches the
      // stream.
      if (begin && begin->GetIndex() == first) {
        direction = 'b';
      } else if (end && end->GetIndex() == first) {
        direction = 'e';
      } else {
        XqGlobalErrorHandler.Warning("Corrupted rotor data");
        return false;
      }
      XqBAppendDataLength(payload, position);
      payload.push_back(direction);
    }
    ++position;
  }
  return XqBWriteRecord(os, GetTag(), payload);
}

XqBReturn XqMolRotorReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                  XqBinaryIOHandler&) const {
  if (size == 0) return XqBSuccess;
  std::string payload;
  if (size >= (1ull << 32) || !XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  const uint64_t r = XqBReadDataLength(in);
  // Slots of unused bond indices stay null, and the loop below treats them like a position past
  // the end.
  std::vector<XqBondBase*> byIndex(mol.GetBondIndexLimit(), nullptr);
  for (XqBondBase& bond : XqBondsOf(mol))
    if (bond.GetIndex() < byIndex.size()) byIndex[bond.GetIndex()] = &bond;
  for (uint64_t k = 0; k < r; ++k) {
    if (XqBAtEnd(in)) return XqBIncorrectSize;
    const uint64_t position = XqBReadDataLength(in);
    if (XqBAtEnd(in)) return XqBIncorrectSize;
    const int direction = in.get();
    if (direction != 'b' && direction != 'e') return XqBCheckFailed;
    XqBondBase* bond = position < byIndex.size() ? byIndex[position] : nullptr;
    // The entry's position and direction are already consumed here, so skipping it leaves the
    // stream at the next entry.
    if (!bond) {
      XqGlobalErrorHandler.Warning("rotor bond not found");
      continue;
    }
    unsigned first = bond->GetBeginAtom() ? bond->GetBeginAtom()->GetIndex() : 0;
    unsigned second = bond->GetEndAtom() ? bond->GetEndAtom()->GetIndex() : 0;
    if (direction == 'e') std::swap(first, second);
    XqSetRotor(*bond, first, second);
  }
  return XqBSuccess;
}

// ---- conformer torsions -----------------------------------------------------------

bool XqMCMolConfTorsionsWriteFxn::Write(xqostream& os, const XqMCMolBase& mol,
                                        XqBinaryIOHandler&) const {
  std::string payload;
  // The angles are copied in the machine's own byte order, and this leading mark lets the reader
  // decide whether to swap them.
  payload.push_back(XqBFloatByteOrderMark());
  XqBAppendDataLength(payload, mol.CountConfs());
  const XqConfBase* active = mol.GetActiveConf();
  uint64_t activePosition = 0;
  uint64_t position = 0;
  for (XqConfBase& conf : XqConfsOf(mol)) {
    if (&conf == active) activePosition = position;
    const XqConfTorsionData& data = XqGetConfTorsion(conf);
    XqBAppendDataLength(payload, data.baseSet);
    // The number of angles is not stored. The reader takes it from the rotor bonds, so these must
    // be on the molecule before this record is read.
    if (data.count) payload.append(reinterpret_cast<const char*>(data.values), 4 * data.count);
    ++position;
  }
  // Position 0 is left out, and the reader takes a missing value as 0.
  if (activePosition != 0) XqBAppendDataLength(payload, activePosition);
  return XqBWriteRecord(os, GetTag(), payload);
}

bool XqMCMolRotCompressWriteFxn::Write(xqostream& os, const XqMCMolBase& mol,
                                       XqBinaryIOHandler& handler) const {
  if (mol.CountConfs() == 0) return true;
  // The torsion form only when it reads back: every conformer carries one
  // angle per rotor and names a base set the molecule holds.
  const unsigned r = CountRotors(mol);
  unsigned stored = 0;
  const float* base = XqGetRotorCart(mol, stored);
  // Floats in one base set, with room for unused atom indices. With an index limit of 20 a set is
  // 60 floats, so base set 2 needs 60 * 3 = 180 stored floats, and base set 3 would need 240.
  const uint64_t setSize = 3ull * mol.GetAtomIndexLimit();
  bool torsions = base != nullptr;
  for (XqConfBase& conf : XqConfsOf(mol)) {
    if (!torsions) break;
    if (!conf.HasData(XqConfTorsionTagId())) {
      torsions = false;
      break;
    }
    const XqConfTorsionData& data = XqGetConfTorsion(conf);
    if (data.count != r || setSize * (uint64_t(data.baseSet) + 1) > stored) torsions = false;
  }
  // One conformer that does not fit sends the whole molecule to the Cartesian form; the two forms
  // are not mixed.
  if (!torsions) return XqMCMolCartConfWriteFxn::Write(os, mol, handler);
  static const XqMCMolConfTorsionsWriteFxn torsionWriter;
  return torsionWriter.Write(os, mol, handler);
}

XqBReturn XqMCMolConfTorsionsReadFxn::Read(xqistream& is, XqMCMolBase& mol,
                                           unsigned long long size, XqBinaryIOHandler&) const {
  std::string payload;
  if (size >= (1ull << 32) || !XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
  std::vector<Rotor> rotors;
  if (!CollectRotors(mol, rotors)) return XqBIncorrectSize;
  const std::size_t r = rotors.size();

  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  const int marker = in.get();
  if (marker < 0) return XqBIncorrectSize;
  const bool swap = XqBFloatNeedsSwap(static_cast<char>(marker));
  const uint64_t c = XqBReadDataLength(in);
  if (c == 0) return XqBIncorrectSize;
  unsigned stored = 0;
  const float* base = XqGetRotorCart(mol, stored);
  if (!base) return XqBIncorrectSize;
  const std::size_t limit = mol.GetAtomIndexLimit();
  const uint64_t setSize = 3ull * limit;

  // The whole record is parsed first, so that a conformer naming a base set
  // the molecule does not hold fails the read before any conformer is lost.
  std::vector<TorsionConf> confs;
  // Set when the record ends before the announced number of conformers. The complete ones are
  // still built, but the read then returns XqBIncorrectSize without choosing an active conformer.
  bool cut = false;
  for (uint64_t k = 0; k < c; ++k) {
    if (XqBAtEnd(in)) {
      cut = true;
      break;
    }
    TorsionConf conf{XqBReadDataLength(in), std::vector<float>(r)};
    // A molecule without rotors has no angle bytes, so each conformer is then just a base set
    // number.
    if (r && !XqBReadSwappedArray4(in, conf.angles.data(), static_cast<unsigned>(4 * r), swap)) {
      cut = true;
      break;
    }
    if (conf.baseSet >= (1ull << 32) || setSize * (conf.baseSet + 1) > stored)
      return XqBIncorrectSize;
    confs.push_back(std::move(conf));
  }

  // The base pointer fetched earlier is still used below, so the base sets must stay on the
  // molecule until the last conformer is built.
  mol.DeleteConfs();
  std::vector<double> pts(setSize);
  std::vector<float> narrow(setSize);
  for (const TorsionConf& tc : confs) {
    const float* set = base + setSize * tc.baseSet;
    // The working points are refilled for each conformer because ApplyRotors changes them in
    // place. They are doubles, so successive turns are not rounded to float until the end.
    for (std::size_t i = 0; i < setSize; ++i) pts[i] = set[i];
    ApplyRotors(rotors, tc.angles, pts);
    for (std::size_t i = 0; i < setSize; ++i) narrow[i] = static_cast<float>(pts[i]);
    XqConfBase* conf = mol.NewConf(narrow.data());
    if (!conf) continue;
    conf->SetDimension(3);
    // Keeping the base set and angles on the conformer lets the compressing writer store it in
    // torsion form again.
    XqSetConfTorsion(*conf, XqConfTorsionData(static_cast<uint32_t>(tc.baseSet),
                                              static_cast<uint32_t>(r), tc.angles.data()));
  }
  if (cut) return XqBIncorrectSize;

  uint64_t active = 0;
  if (!XqBAtEnd(in)) {
    active = XqBReadDataLength(in);
    // A position at or beyond the conformer index limit falls back to conformer 0 instead of
    // failing the read.
    if (active != 0 && active >= mol.GetConfIndexLimit()) active = 0;
  }
  for (XqConfBase& conf : XqConfsOf(mol))
    if (conf.GetIndex() == active) {
      mol.SetActiveConf(&conf);
      break;
    }
  return XqBSuccess;
}

XqBReturn XqMCMolConfTorsionsDefaultReadFxn::Read(xqistream& is, XqMCMolBase& mol,
                                                  unsigned long long size,
                                                  XqBinaryIOHandler& handler) const {
  // The base reader needs the rotor tags and base sets to compute coordinates, so they can be
  // removed only after it returns. The removal happens on failure too, and the status is passed on
  // unchanged. What remains is plain Cartesian conformers, which the compressing writer will store
  // in Cartesian form.
  const XqBReturn status = XqMCMolConfTorsionsReadFxn::Read(is, mol, size, handler);
  for (XqConfBase& conf : XqConfsOf(mol)) conf.DeleteData(XqConfTorsionTagId());
  mol.DeleteData(XqRotorCartTagId());
  for (XqBondBase& bond : XqBondsOf(mol)) bond.DeleteData(XqRotorTagId());
  return status;
}

}  // namespace XqChem
