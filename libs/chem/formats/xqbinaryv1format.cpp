// Old binary format reader ("XqBinary v1", code 5). A record is a 4-byte
// length and that many bytes: title, atom and bond counts, elements, bonds,
// the frame of the packed coordinates, the conformer counts, the coordinate
// sets, an optional torsion block that drives further conformers from the
// sets, and optional aromatic atom and bond bit sets. Every number is
// big-endian.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "xqchem/xqbframing.h"
#include "xqchem/xqbinaryv1.h"
#include "xqchem/xqgeometry.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqgraphwalk.h"
#include "xqformattable.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqpredicate.h"

namespace XqChem {

namespace {

constexpr unsigned kMaxBonds = 1000;
constexpr uint32_t kMaxConformers = 10000;
constexpr uint32_t kMaxDrivenConformers = 20000;

// Packed coordinates: x in the top 12 bits (signed), y and z in 10 bits
// each, on a grid of 1023 steps over each axis's range.
struct CoordFrame {
  float origin[3];
  float step[3];

  void Decode(uint32_t w, float* xyz) const {
    const int32_t ix = static_cast<int32_t>(w) >> 20;
    const uint32_t iy = (w >> 10) & 0x3FF;
    const uint32_t iz = w & 0x3FF;
    xyz[0] = origin[0] + static_cast<float>(ix) * step[0];
    xyz[1] = origin[1] + static_cast<float>(iy) * step[1];
    xyz[2] = origin[2] + static_cast<float>(iz) * step[2];
  }
};

// One driven torsion: atom indices a-b-c-d, and the atoms that move when it
// turns (the smaller side of the b-c bond, always holding d).
struct DrivenTorsion {
  unsigned a, b, c, d;
  std::vector<unsigned> moving;
};

class BinaryV1Record {
 public:
  explicit BinaryV1Record(const std::string& bytes) : m_bytes(bytes) {}

  // Whether n more bytes lie inside the record.
  bool Has(std::size_t n) const { return n <= m_bytes.size() - m_pos; }
  std::size_t Left() const { return m_bytes.size() - m_pos; }
  std::size_t Used() const { return m_pos; }
  unsigned Byte() { return static_cast<unsigned char>(m_bytes[m_pos++]); }
  uint32_t Word() {
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w = (w << 8) | Byte();
    return w;
  }
  const char* Here() const { return m_bytes.data() + m_pos; }
  void Skip(std::size_t n) { m_pos += n; }

 private:
  const std::string& m_bytes;
  std::size_t m_pos = 0;
};

// The overrun of a record's length: a warning, and the record fails.
bool Overrun() {
  XqSystem::XqGlobalErrorHandler.Warning("Read beyond record length in old XqBINARY format");
  return false;
}

// Turns the moving atoms about the b-c axis so that the torsion a-b-c-d
// takes the angle (radians).
void SetTorsion(float* xyz, const DrivenTorsion& t, double angle) {
  const float* pb = xyz + 3 * t.b;
  const float* pc = xyz + 3 * t.c;
  const double now = XqPointTorsion(xyz + 3 * t.a, pb, pc, xyz + 3 * t.d);
  double R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double shift[3] = {0, 0, 0};
  const float b[3] = {pb[0], pb[1], pb[2]};
  const float c[3] = {pc[0], pc[1], pc[2]};
  // A turn about the axis taken from c to b lowers the torsion by its angle.
  XqAxisRotation(R, shift, b, c, now - angle);
  const unsigned n = static_cast<unsigned>(t.moving.size());
  XqRotateSelectedCoords(xyz, R, t.moving.data(), n);
  XqTranslateSelectedCoords(xyz, shift, t.moving.data(), n);
}

class BinaryV1Reader {
 public:
  BinaryV1Reader(const std::string& bytes, XqMCMolBase& mol) : m_rec(bytes), m_mol(mol) {}
  bool Read();

 private:
  // A record too short for what its counts announce: in the forms without
  // driven conformers the overrun is reported, with them it fails quietly.
  bool Short() const { return m_driven ? false : Overrun(); }
  bool ReadGraph();
  bool ReadFrame();
  bool ReadSets();
  bool ReadDriven(const std::vector<std::vector<float>>& bases);
  bool ReadAromaticSets();

  BinaryV1Record m_rec;
  XqMCMolBase& m_mol;
  std::vector<XqAtomBase*> m_atoms;
  std::vector<XqBondBase*> m_bonds;
  CoordFrame m_frame{};
  uint32_t m_confs = 0;
  uint32_t m_driven = 0;
  std::string m_title;
};

bool BinaryV1Reader::ReadGraph() {
  if (!m_rec.Has(1)) return Overrun();
  const unsigned n = m_rec.Byte();
  if (!m_rec.Has(n)) return Overrun();
  m_title.assign(m_rec.Here(), n);
  m_rec.Skip(n);
  if (m_title.empty()) m_title = "****";
  if (!m_rec.Has(4)) return Overrun();
  const uint32_t counts = m_rec.Word();
  const unsigned atoms = counts >> 16;
  const unsigned bonds = counts & 0xFFFF;
  if (atoms == 0 || bonds > kMaxBonds) return false;
  if (!m_rec.Has(atoms)) return Overrun();
  m_atoms.reserve(atoms);
  for (unsigned i = 0; i < atoms; ++i) m_atoms.push_back(m_mol.NewAtom(m_rec.Byte()));
  if (!m_rec.Has(3 * static_cast<std::size_t>(bonds))) return Overrun();
  for (unsigned i = 0; i < bonds; ++i) {
    const unsigned first = m_rec.Byte(), second = m_rec.Byte(), order = m_rec.Byte();
    if (first < 1 || first > atoms || second < 1 || second > atoms || order > 5) return false;
    m_bonds.push_back(m_mol.NewBond(m_atoms[first - 1], m_atoms[second - 1], order));
  }
  return true;
}

bool BinaryV1Reader::ReadFrame() {
  if (!m_rec.Has(32)) return Overrun();
  int32_t origin[3], range[3];
  for (int32_t& o : origin) o = static_cast<int32_t>(m_rec.Word());
  for (int32_t& r : range) r = static_cast<int32_t>(m_rec.Word());
  for (int k = 0; k < 3; ++k) {
    m_frame.origin[k] = static_cast<float>(origin[k]) * 1e-6f;
    const float r = static_cast<float>(range[k]) * 1e-6f;
    m_frame.step[k] = std::fabs(r) > 0.01f ? r / 1023.0f : 0.0f;
  }
  m_confs = m_rec.Word();
  m_driven = m_rec.Word();
  return m_confs >= 1 && m_confs <= kMaxConformers && m_driven <= kMaxDrivenConformers;
}

bool BinaryV1Reader::ReadSets() {
  const std::size_t atoms = m_atoms.size();
  const std::size_t limit = m_mol.GetAtomIndexLimit();
  // Checked before anything is decoded: the sets must all be present.
  if (m_rec.Left() / 4 / atoms < m_confs) return Short();
  std::vector<std::vector<float>> sets(m_confs, std::vector<float>(3 * limit, 0.0f));
  for (std::vector<float>& set : sets)
    for (const XqAtomBase* a : m_atoms) m_frame.Decode(m_rec.Word(), &set[3 * a->GetIndex()]);
  if (m_driven) return ReadDriven(sets);
  for (const XqAtomBase* a : m_atoms) m_mol.SetCoords(a, &sets[0][3 * a->GetIndex()]);
  for (std::size_t i = 1; i < sets.size(); ++i) m_mol.NewConf(sets[i].data());
  return true;
}

bool BinaryV1Reader::ReadDriven(const std::vector<std::vector<float>>& bases) {
  const unsigned atoms = static_cast<unsigned>(m_atoms.size());
  if (!m_rec.Has(4)) return false;
  const uint32_t count = m_rec.Word();
  if (m_rec.Left() / 4 < count) return false;
  std::vector<DrivenTorsion> torsions(count);
  for (DrivenTorsion& t : torsions) {
    unsigned n[4];
    for (unsigned& v : n) {
      v = m_rec.Byte();
      if (v < 1 || v > atoms) return false;
    }
    t = {m_atoms[n[0] - 1]->GetIndex(), m_atoms[n[1] - 1]->GetIndex(),
         m_atoms[n[2] - 1]->GetIndex(), m_atoms[n[3] - 1]->GetIndex(), {}};
    const XqBondBase* bond = m_mol.GetBond(m_atoms[n[1] - 1], m_atoms[n[2] - 1]);
    if (!bond) return false;
    bool holdsA = false;
    for (XqSystem::XqIter<XqAtomBase> side = XqSmallerBondSide(bond); side; ++side) {
      t.moving.push_back(side->GetIndex());
      if (side->GetIndex() == t.a) holdsA = true;
    }
    if (holdsA) t = {t.d, t.c, t.b, t.a, std::move(t.moving)};
  }
  // Every driven conformer's bytes must lie inside the record.
  if (m_rec.Left() / (1 + static_cast<std::size_t>(count)) < m_driven) return false;
  // The base sets with every driven torsion at 0.
  std::vector<std::vector<float>> zeroed(bases);
  for (const DrivenTorsion& t : torsions)
    for (std::vector<float>& set : zeroed) SetTorsion(set.data(), t, 0.0);
  std::vector<float> xyz;
  for (uint32_t i = 0; i < m_driven; ++i) {
    const unsigned base = m_rec.Byte();
    if (base >= m_confs) return false;
    xyz = zeroed[base];
    for (const DrivenTorsion& t : torsions) {
      double degrees = m_rec.Byte() * 360.0 / 255.0;
      if (degrees > 180.0) degrees -= 360.0;
      SetTorsion(xyz.data(), t, degrees * std::numbers::pi / 180.0);
    }
    if (i == 0) {
      XqConfBase* first = m_mol.GetConf(XqSystem::XqHasIdx<XqConfBase>(0));
      if (!first) first = m_mol.GetActiveConf();
      if (first) first->SetCoords(xyz.data());
    } else {
      m_mol.NewConf(xyz.data());
    }
  }
  return true;
}

bool BinaryV1Reader::ReadAromaticSets() {
  const std::size_t atomWords = (m_mol.CountAtoms() + 31) / 32;
  const std::size_t bondWords = (m_mol.CountBonds() + 31) / 32;
  if (!m_rec.Has(4 * (atomWords + bondWords))) return Short();
  for (std::size_t w = 0; w < atomWords; ++w) {
    const uint32_t bits = m_rec.Word();
    for (unsigned b = 0; b < 32; ++b)
      if ((bits >> b) & 1u && 32 * w + b < m_atoms.size()) m_atoms[32 * w + b]->SetAromatic(true);
  }
  for (std::size_t w = 0; w < bondWords; ++w) {
    const uint32_t bits = m_rec.Word();
    for (unsigned b = 0; b < 32; ++b)
      if ((bits >> b) & 1u && 32 * w + b < m_bonds.size()) m_bonds[32 * w + b]->SetAromatic(true);
  }
  return true;
}

bool BinaryV1Reader::Read() {
  if (!ReadGraph() || !ReadFrame() || !ReadSets()) return false;
  m_mol.SetTitle(m_title);
  m_mol.SetDimension(3);
  {
    std::unique_ptr<XqSystem::XqIterBase<XqConfBase>> it(m_mol.GetConfs());
    for (; it->IsValid(); it->Increment()) it->Current().SetDimension(3);
  }
  if (m_rec.Left() > 0 && !ReadAromaticSets()) return false;
  XqSetImplicitHCounts(m_mol);
  return true;
}

}  // namespace

bool XqReadBinaryV1Molecule(xqmolistream& is, XqMCMolBase& mol) {
  mol.Clear();
  XqPlatform::xqistream& in = is.GetCurrent();
  unsigned char length[4];
  if (in.read(length, 4) != 4) return false;
  const uint32_t n = (uint32_t{length[0]} << 24) | (uint32_t{length[1]} << 16) |
                     (uint32_t{length[2]} << 8) | length[3];
  if (n == 0) return false;
  // Read in pieces: a length larger than the stream holds fails without
  // being reserved first.
  thread_local std::string record;
  if (!XqSystem::XqBReadPayload(in, n, record)) return false;
  return BinaryV1Reader(record, mol).Read();
}

bool XqReadBinaryV1Record(xqmolistream& is, XqMolBase& mol, unsigned flavor) {
  XqMol tmp;
  const int64_t pos = is.tell();
  if (!XqReadBinaryV1Molecule(is, *tmp)) {
    mol.Clear();
    return false;
  }
  XqApplyAromaticFlavor(flavor, *tmp, XqAromaticModelDefault, true, 0, false);
  std::vector<XqConfBase*> confs;
  {
    std::unique_ptr<XqSystem::XqIterBase<XqConfBase>> it(tmp->GetConfs());
    for (; it->IsValid(); it->Increment()) confs.push_back(&it->Current());
  }
  if (confs.empty()) return false;
  tmp->SetActiveConf(confs[0]);
  mol.Copy(*tmp);
  // The further conformers wait in the stream's queue, one molecule each.
  for (std::size_t i = 1; i < confs.size(); ++i) {
    tmp->SetActiveConf(confs[i]);
    XqGraphMolImpl* copy = new XqGraphMolImpl;
    copy->Copy(*tmp);
    is.PushPending(copy, pos);
  }
  return true;
}

}  // namespace XqChem
