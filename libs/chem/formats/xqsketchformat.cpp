// MDL ISIS sketch reader (code 20). Records are a tag, a 2-byte length that
// counts itself and the data; a tag-3 record starts a drawing object, and
// the records after it belong to that object. Atom objects become atoms,
// bond objects bonds; a single reaction arrow splits the atoms into
// reactants and products by their distance to its ends.
#include <cstring>
#include <vector>

#include "xqchem/xqelement.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmdlvalence.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqsketch.h"
#include "xqchem/xqstereo3d.h"
#include "xqformattable.h"

namespace XqChem {

namespace {

namespace SketchObject {
// Turns one drawing, a stream of tagged records, into a molecule. Read settles the byte order,
// then loads each record into m_data and passes its tag to Record, which acts on it according to
// the type of the object now open. Atoms and bonds are created as their records arrive, while
// hydrogens, stereo marks and reaction roles wait for Finish, because they need the whole
// connection table. A false from a handler ends the read.
enum : int { Document = -1, Arrow = 4, ArrowOrLine = 14, Group = 12, Bond = 32, Atom = 33 };
}

namespace SketchTag {
enum : unsigned {
  Object = 3,
  Line = 13,
  Nest = 19,
  Unnest = 20,
  Position2D = 22,
  Element = 23,
  AtomComment = 25,
  Charge = 27,
  Radical = 28,
  Mass = 29,
  Valence = 30,
  BondAtoms = 39,
  BondOrder = 40,
  BondStereo = 41,
  ArrowHead = 56,
  ArrowKind = 57,
  Title = 64,
  Comment = 65,
  GroupIs3D = 92,
  MapIndex = 96,
  Position3D = 223,
  AtomName = 232,
};
}

// Hydrogen markers and valences share the atom's integer type: negative
// markers, 0 for none, positive valences; 15 suppresses every hydrogen.
constexpr int kNoHydrogens = 15;

// Drawing units to the molecule's 2D coordinates.
float SketchX(float u) { return u / 240.0f - 6.0f; }
// Drawing y runs downwards, so it is flipped here: v = 0 gives 4, v = 960 gives 0 and v = 1200
// gives -1.
float SketchY(float v) { return 4.0f - v / 240.0f; }

struct SketchArrow {
  int line[4] = {0, 0, 0, 0};
  int head = 1;
};

class SketchReader {
 public:
  SketchReader(XqPlatform::xqistream& in, XqMolBase& mol)
      : m_in(in), m_mol(mol), m_data(65536) {}
  bool Read();

 private:
  // Numbers of the record's data, in the file's byte order.
  unsigned U8(std::size_t at) const { return m_data[at]; }
  unsigned U16(std::size_t at) const {
    return m_big ? (m_data[at] << 8) | m_data[at + 1] : m_data[at] | (m_data[at + 1] << 8);
  }
  // The cast brings back the sign: bytes FF FF read as -1, not 65535. BondRecord relies on this to
  // refuse negative indices.
  int S16(std::size_t at) const { return static_cast<int16_t>(U16(at)); }
  uint32_t U32(std::size_t at) const {
    const uint32_t a = m_data[at], b = m_data[at + 1], c = m_data[at + 2], d = m_data[at + 3];
    return m_big ? (a << 24) | (b << 16) | (c << 8) | d : a | (b << 8) | (c << 16) | (d << 24);
  }
  // The bits are put in order as an integer first and then copied, so the result does not depend
  // on the byte order of the host.
  float F32(std::size_t at) const {
    const uint32_t bits = U32(at);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  // A 1-byte length n, then n characters, filling the data exactly.
  bool Text(std::string& out) const {
    // "CO" is stored as 2, 'C', 'O', so m_size is 3 and 2 + 1 matches. An empty text is a single 0
    // byte.
    if (m_size < 1 || U8(0) + 1 != m_size) return false;
    out.assign(reinterpret_cast<const char*>(&m_data[1]), m_size - 1);
    return true;
  }

  bool Header();
  bool Record(unsigned tag);
  bool StartObject(int type);
  void FinishObject();
  bool AtomRecord(unsigned tag);
  bool BondRecord(unsigned tag);
  bool Finish();
  void ReactionRoles();

  XqPlatform::xqistream& m_in;
  XqMolBase& m_mol;
  bool m_big = false;
  std::vector<unsigned char> m_data;  // the data of the present record
  // Bytes of m_data past this size are left from earlier records, so handlers check it before they
  // read numbers.
  std::size_t m_size = 0;
  int m_level = 0;

  int m_type = SketchObject::Document;
  XqAtomBase* m_atom = nullptr;
  XqBondBase* m_bond = nullptr;
  // One entry per atom object (the atom) and per bond object (null).
  std::vector<XqAtomBase*> m_table;
  // Table index at which the present group starts; bond records count their atoms from here.
  std::size_t m_base = 0;
  // Bond ends not yet in the table when their bond was read.
  struct LooseEnd {
    XqBondBase* bond;
    bool begin;
    std::size_t index;
  };
  std::vector<LooseEnd> m_loose;

  // The present object's arrow marks.
  bool m_hasLine = false, m_hasKind = false, m_noArrow = false;
  SketchArrow m_objectArrow;
  // The file's one arrow.
  bool m_arrowFound = false, m_arrowCancelled = false;
  SketchArrow m_arrow;
};

// Bytes 1 and 2 hold the value 3 in the file's own order, which tells the order: 3, 0 is
// little-endian and 0, 3 big-endian.
bool SketchReader::Header() {
  unsigned char h[4];
  if (m_in.read(h, 4) != 4 || h[0] != 1) return false;
  if (h[1] == 3 && h[2] == 0) {
    m_big = false;
    return true;
  }
  if (h[1] == 0 && h[2] == 3) {
    m_big = true;
    return true;
  }
  return false;
}

// Judges the object that is ending. It counts as an arrow only with both a line and a kind record
// and no mark against it. A second arrow cancels the first, and the cancelled state lasts to the
// end of the file.
void SketchReader::FinishObject() {
  if (m_type != SketchObject::Arrow && m_type != SketchObject::ArrowOrLine) return;
  if (!m_hasLine || !m_hasKind || m_noArrow || m_arrowCancelled) return;
  if (m_arrowFound) {
    m_arrowCancelled = true;
    return;
  }
  m_arrowFound = true;
  m_arrow = m_objectArrow;
}

bool SketchReader::StartObject(int type) {
  // Must come before the resets below, which wipe the marks of the object being closed.
  FinishObject();
  m_atom = nullptr;
  m_bond = nullptr;
  m_hasLine = m_hasKind = m_noArrow = false;
  m_objectArrow = SketchArrow();
  m_type = type;
  // An object of this type cancels an arrow found earlier as soon as it starts, before its own
  // records are known.
  if (type == SketchObject::ArrowOrLine && m_arrowFound) m_arrowCancelled = true;
  switch (type) {
    case SketchObject::Atom:
      // The atom is a carbon until an Element record says otherwise.
      m_atom = m_mol.NewAtom(6);
      m_table.push_back(m_atom);
      break;
    // Bonds take a slot too, because the file's indices count atom and bond objects together. The
    // null lets Finish refuse a bond end that points at a bond.
    case SketchObject::Bond: m_table.push_back(nullptr); break;
    // With 5 entries already in the table, index 2 in this group's bonds means entry 7.
    case SketchObject::Group: m_base = m_table.size(); break;
    default: m_table.clear(); break;
  }
  return true;
}

bool SketchReader::AtomRecord(unsigned tag) {
  XqAtomBase* atom = m_atom;
  switch (tag) {
    case SketchTag::Position2D: {
      if (m_size != 8) return false;
      const float xyz[3] = {SketchX(F32(0)), SketchY(F32(4)), 0.0f};
      m_mol.SetCoords(atom, xyz);
      return true;
    }
    case SketchTag::Element:
      if (m_size == 2) {
        const unsigned element = U16(0);
        atom->SetAtomicNum(element > 103 ? 0 : element);
        return true;
      }
      // The six-byte form gives an atom of element 0 with its map index in the last two bytes.
      // Other leading values fail the read.
      if (m_size == 6) {
        if (U16(0) != 275 || U16(2) != 1) return false;
        atom->SetAtomicNum(0);
        atom->SetMapIndex(U16(4));
        return true;
      }
      return false;
    case SketchTag::AtomComment: {
      std::string text;
      if (!Text(text)) return false;
      XqSetAtomComment(atom, text);
      return true;
    }
    case SketchTag::Charge:
      if (m_size != 1) return false;
      // Charges are stored with 16 added: 17 gives +1 and 14 gives -2. A stored 16 leaves the
      // atom's charge as it is.
      if (U8(0) != 16) atom->SetFormalCharge(static_cast<int>(U8(0)) - 16);
      return true;
    case SketchTag::Radical:
      if (m_size != 1) return false;
      // Kept in the integer type until Finish, which adds the negative marker to the model's
      // hydrogen count: 4 with a marker of -2 leaves 2. A Valence record uses the same field, so
      // the later of the two wins.
      if (U8(0) == 1 || U8(0) == 3)
        atom->SetIntType(-2);
      else if (U8(0) == 2)
        atom->SetIntType(-1);
      return true;
    case SketchTag::Mass: {
      // The byte is a difference from the element's own mass number, with 19 added: for a mass
      // number of 12, a byte of 20 gives 13. It uses the element set so far, so an Element record
      // has to come first to count.
      if (m_size != 1) return false;
      const int mass =
          static_cast<int>(U8(0)) + static_cast<int>(XqElementMassNumber(atom->GetAtomicNum())) - 19;
      // A difference that leaves no positive mass number names no isotope.
      if (mass > 0) atom->SetIsotope(static_cast<unsigned>(mass));
      return true;
    }
    case SketchTag::Valence:
      if (m_size != 1) return false;
      atom->SetIntType(static_cast<int>(U8(0)));
      return true;
    case SketchTag::MapIndex:
      if (m_size != 2) return false;
      atom->SetMapIndex(U16(0));
      return true;
    case SketchTag::Position3D: {
      if (m_size != 12) return false;
      const float xyz[3] = {F32(0), F32(4), F32(8)};
      m_mol.SetCoords(atom, xyz);
      m_mol.SetDimension(3);
      return true;
    }
    case SketchTag::AtomName: {
      // Only atoms of element 0 take a name. For the others the record passes without its text
      // being checked.
      if (atom->GetAtomicNum() != 0) return true;
      std::string text;
      if (!Text(text)) return false;
      atom->SetName(text);
      return true;
    }
    default: return true;
  }
}

bool SketchReader::BondRecord(unsigned tag) {
  switch (tag) {
    case SketchTag::BondAtoms: {
      if (m_size != 4) return false;
      const int i = S16(0), j = S16(2);
      if (i < 0 || j < 0) return false;
      // Indices in the file are relative to the group, so the group's base is added to get a table
      // position.
      const std::size_t ends[2] = {m_base + static_cast<std::size_t>(i),
                                   m_base + static_cast<std::size_t>(j)};
      XqAtomBase* atoms[2] = {nullptr, nullptr};
      for (int k = 0; k < 2; ++k)
        if (ends[k] < m_table.size()) atoms[k] = m_table[ends[k]];
      // An end may name an object that comes later in the file. The bond is made at once with a
      // null end, which goes into m_loose for Finish to fill in.
      m_bond = m_mol.NewBond(atoms[0], atoms[1], 1);
      for (int k = 0; k < 2; ++k)
        if (!atoms[k]) m_loose.push_back({m_bond, k == 0, ends[k]});
      return true;
    }
    case SketchTag::BondOrder:
      // Without an earlier BondAtoms record there is no bond to change, and the read fails.
      if (m_size != 1 || !m_bond) return false;
      // Other values leave the order of 1 the bond was created with.
      if (U8(0) == 2 || U8(0) == 3) m_bond->SetOrder(U8(0));
      return true;
    case SketchTag::BondStereo:
      if (m_size != 1 || !m_bond) return false;
      // Parked in the integer type; Finish turns it into a bond mark once both ends are known.
      m_bond->SetIntType(static_cast<int>(U8(0)));
      return true;
    default: return true;
  }
}

// Line and arrow records outside an arrow object are ignored, while atom, bond, group and text
// records under the wrong object fail the read. Unknown tags are passed over, so drawing details
// without chemical meaning do no harm.
bool SketchReader::Record(unsigned tag) {
  const bool arrowObject = m_type == SketchObject::Arrow || m_type == SketchObject::ArrowOrLine;
  switch (tag) {
    case SketchTag::Object:
      if (m_size != 1) return false;
      return StartObject(static_cast<int>(U8(0)));
    case SketchTag::Line:
      if (!arrowObject) return true;
      if (m_size != 8) return false;
      for (int k = 0; k < 4; ++k) m_objectArrow.line[k] = S16(2 * k);
      m_hasLine = true;
      return true;
    case SketchTag::ArrowHead:
      if (!arrowObject) return true;
      if (m_size != 1) return false;
      if (U8(0) == 1 || U8(0) == 2)
        m_objectArrow.head = static_cast<int>(U8(0));
      else
        m_noArrow = true;
      return true;
    case SketchTag::ArrowKind:
      if (!arrowObject) return true;
      if (m_size != 1) return false;
      if (U8(0) != 4) m_noArrow = true;
      m_hasKind = true;
      return true;
    case SketchTag::Title:
    case SketchTag::Comment: {
      std::string text;
      // Object types are read as 0 to 255, so the Document type of -1 holds only until the first
      // object. Title and comment must come before it.
      if (m_type != SketchObject::Document || !Text(text)) return false;
      if (tag == SketchTag::Title)
        m_mol.SetTitle(text);
      else
        XqSetMolComment(m_mol, text);
      return true;
    }
    case SketchTag::GroupIs3D:
      if (m_type != SketchObject::Group || m_size != 1) return false;
      if (U8(0) != 0) m_mol.SetDimension(3);
      return true;
    case SketchTag::Position2D:
    case SketchTag::Element:
    case SketchTag::AtomComment:
    case SketchTag::Charge:
    case SketchTag::Radical:
    case SketchTag::Mass:
    case SketchTag::Valence:
    case SketchTag::MapIndex:
    case SketchTag::Position3D:
    case SketchTag::AtomName:
      return m_type == SketchObject::Atom && AtomRecord(tag);
    case SketchTag::BondAtoms:
    case SketchTag::BondOrder:
    case SketchTag::BondStereo:
      return m_type == SketchObject::Bond && BondRecord(tag);
    default: return true;
  }
}

// Gives each atom role 1 when it lies nearer the arrow's tail and 3 when nearer its head; a tie
// goes to 1. Squared distances are enough for the comparison. With the tail at x = -1 and the head
// at x = 1, an atom at x = -3 on the same line has 4 against 16 and gets role 1.
void SketchReader::ReactionRoles() {
  float p1[2] = {SketchX(static_cast<float>(m_arrow.line[0])), SketchY(static_cast<float>(m_arrow.line[1]))};
  float p2[2] = {SketchX(static_cast<float>(m_arrow.line[2])), SketchY(static_cast<float>(m_arrow.line[3]))};
  // Head value 1 puts the arrow's head at the line's second point, 2 at its first.
  const float* tail = m_arrow.head == 1 ? p1 : p2;
  const float* head = m_arrow.head == 1 ? p2 : p1;
  std::vector<unsigned> roles(m_mol.GetAtomIndexLimit(), 0);
  for (XqAtomBase& a : XqAtomsOf(m_mol)) {
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    m_mol.GetCoords(&a, xyz);
    const float dt = (xyz[0] - tail[0]) * (xyz[0] - tail[0]) + (xyz[1] - tail[1]) * (xyz[1] - tail[1]);
    const float dh = (xyz[0] - head[0]) * (xyz[0] - head[0]) + (xyz[1] - head[1]) * (xyz[1] - head[1]);
    roles[a.GetIndex()] = dt <= dh ? 1u : 3u;
  }
  // A bond between the two sides means the arrow does not separate whole molecules. Roles are
  // still only in the local vector, so returning here leaves the molecule unmarked.
  for (XqBondBase& b : XqBondsOf(m_mol))
    if (roles[b.GetBeginAtom()->GetIndex()] != roles[b.GetEndAtom()->GetIndex()]) return;
  m_mol.SetReaction(true);
  for (XqAtomBase& a : XqAtomsOf(m_mol)) a.SetReactionRole(roles[a.GetIndex()]);
}

bool SketchReader::Finish() {
  FinishObject();
  // Done before the hydrogen counts, which depend on the bonds of each atom. An index past the
  // table or on a bond's slot fails the read.
  for (const LooseEnd& e : m_loose) {
    if (e.index >= m_table.size() || !m_table[e.index]) return false;
    if (e.begin)
      e.bond->SetBeginAtom(m_table[e.index]);
    else
      e.bond->SetEndAtom(m_table[e.index]);
  }
  for (XqAtomBase& a : XqAtomsOf(m_mol)) {
    const int t = a.GetIntType();
    int h = 0;
    if (t == kNoHydrogens) continue;
    // A positive value is the total valence: 4 with an explicit valence of 1 gives 3 hydrogens.
    // Zero or a negative marker starts from the model's count instead. A result of 0 or less sets
    // nothing.
    if (t > 0)
      h = t - static_cast<int>(a.GetExplicitValence());
    else
      h = static_cast<int>(XqMDLImplicitHCount(a)) + t;
    if (h > 0) a.SetImplicitHCount(static_cast<unsigned>(h));
  }
  // Marked bonds give atom stereo; the other double bonds take cis/trans
  // from the coordinates.
  std::vector<unsigned char> doubles(m_mol.GetBondIndexLimit(), 0);
  // Only double bonds without a mark of 1, 6 or 3 are flagged for cis/trans, so a 3 keeps a double
  // bond out of that step.
  for (XqBondBase& b : XqBondsOf(m_mol)) {
    switch (b.GetIntType()) {
      case 1: XqSetBondMark(b, XqBondMark::Wedge); break;
      case 6: XqSetBondMark(b, XqBondMark::Hash); break;
      case 3: break;
      default:
        if (b.GetOrder() == 2) doubles[b.GetIndex()] = 1;
        break;
    }
  }
  XqPerceiveRings(m_mol);
  XqMDLWedgesToStereo(m_mol);
  XqBondStereoFrom3D(m_mol, doubles.data());
  if (m_arrowFound && !m_arrowCancelled) ReactionRoles();
  return true;
}

bool SketchReader::Read() {
  if (!Header()) return false;
  m_mol.SetDimension(2);
  for (;;) {
    int byte = m_in.get();
    // The input may end only here, between records; an end inside a record is an error.
    if (byte < 0) break;
    unsigned tag = static_cast<unsigned>(byte);
    // Tags from 255 up take a second byte that is added to the first: 255, 1 is tag 256.
    if (tag == 255) {
      byte = m_in.get();
      if (byte < 0) return false;
      tag += static_cast<unsigned>(byte);
    }
    unsigned char length[2];
    if (m_in.read(length, 2) != 2) return false;
    const unsigned total = m_big ? (length[0] << 8) | length[1] : length[0] | (length[1] << 8);
    // The length counts its own two bytes, so 2 means no data and less is malformed. The largest,
    // 65535, leaves 65533 bytes, which fit the buffer of 65536.
    if (total < 2) return false;
    m_size = total - 2;
    if (m_in.read(m_data.data(), m_size) != m_size) return false;
    if (tag == SketchTag::Nest) {
      ++m_level;
      continue;
    }
    if (tag == SketchTag::Unnest) {
      --m_level;
      continue;
    }
    // Records nested two or more levels deep are dropped, but only after their data has been read,
    // so the stream stays at a record boundary. Nest and Unnest are handled above so that the
    // level stays right at any depth.
    if (m_level >= 2) continue;
    if (!Record(tag)) return false;
  }
  return Finish();
}

}  // namespace

bool XqReadSketchMolecule(xqmolistream& is, XqMolBase& mol) {
  XqPlatform::xqistream& in = is.GetCurrent();
  if (in.tell() != 0) {
    // The whole file is one drawing: what follows a bad record is not the
    // start of another, so it is passed over instead of being read as one
    // (the failed read has been reported once already).
    char scratch[4096];
    while (in.read(scratch, sizeof scratch) == sizeof scratch) {
    }
    return false;
  }
  // One call reads to the end of a good file, so the next call finds a nonzero position and
  // reports no further record.
  return SketchReader(in, mol).Read();
}

bool XqReadSketchRecord(xqmolistream& is, XqMolBase& mol, unsigned) {
  return XqReadSketchMolecule(is, mol);
}

}  // namespace XqChem
