// ChemDraw CDX reader and writer (code 19). A document is a tree of tagged
// objects (tag with bit 15 set, 4-byte id, contents, end tag 0) and
// properties (tag, length, data). The reader turns nodes into atoms and bond
// objects into bonds and skips everything else by its length; the writer
// produces a document of one page holding one fragment.
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqcdx.h"
#include "xqchem/xqkekule.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmdlvalence.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqstereo3d.h"
#include "xqformattable.h"
#include "xqplatform/xqonce.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

using XqSystem::XqGlobalErrorHandler;

namespace {

namespace CDXTag {
// The numbers are the tags as they stand in the file. Document, Page and Group sort below
// Fragment, and ReadContainer relies on this: its test tag < Fragment picks out the objects that
// are searched for fragments. An object tag numbered above Fragment is skipped there, so a new
// container type up there needs its own case.
enum : uint16_t {
  End = 0x0000,
  CreationProgram = 0x0003,
  Name = 0x0008,
  Position2D = 0x0200,
  Position3D = 0x0201,
  NodeType = 0x0400,
  Element = 0x0402,
  AltGroupMembers = 0x0403,
  Isotope = 0x0420,
  Charge = 0x0421,
  NumHydrogens = 0x042B,
  HDot = 0x042E,
  HDash = 0x042F,
  Geometry = 0x0430,
  AtomNumber = 0x0439,
  ShowQuery = 0x043A,
  ShowStereo = 0x043B,
  ShowAtomNumber = 0x043C,
  BondLength = 0x0805,
  BondOrder = 0x0600,
  BondDisplay = 0x0601,
  BondBegin = 0x0604,
  BondEnd = 0x0605,
  BondShowQuery = 0x060C,
  BondShowStereo = 0x060D,
  Document = 0x8000,
  Page = 0x8001,
  Group = 0x8002,
  Fragment = 0x8003,
  Node = 0x8004,
  Bond = 0x8005,
};
}

// These names are the keys under which the reader stores values on atoms and bonds and by which
// the writer finds them again, so both sides must use the same constants. Atoms and bonds share
// the query and stereo names.
const char kAtomNumberName[] = "CDX Atom Number";
const char kShowQueryName[] = "CDX Show Query";
const char kShowStereoName[] = "CDX Show Stereo";
const char kShowAtomNumberName[] = "CDX Show Atom Number";

// Marker in an atom's integer type: the node gave no hydrogen count.
constexpr int kNoHydrogenCount = -1;

// Objects nest this deep at most; a deeper file is refused rather than
// recursing without bound.
constexpr unsigned kMaxDepth = 256;

bool IsObjectTag(uint16_t tag) { return (tag & 0x8000) != 0; }

// Reverses the bytes inside each item and leaves the order of the items alone: two 2-byte items 01
// 02 03 04 become 02 01 04 03. The size must not be 0, since size - 1 would wrap; the callers come
// here with sizes above 1.
void SwapItems(unsigned char* bytes, unsigned size, unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    unsigned char* item = bytes + static_cast<std::size_t>(i) * size;
    for (unsigned a = 0, b = size - 1; a < b; ++a, --b) std::swap(item[a], item[b]);
  }
}

bool CheckItemSize(unsigned size) {
  if (size == 1 || size == 2 || size == 4 || size == 8) return true;
  XqGlobalErrorHandler.Warning("Error: undefined block size - %d", static_cast<int>(size));
  return false;
}

// A failed read sets the tag to End as well as returning false. Read ignores the result and so
// takes the end of the stream for the end of the document, while ReadObjectTags and SkipCDXObject
// test it, because an object that was opened must also be closed.
bool ReadTag(xqmolistream& is, uint16_t& tag) {
  if (ReadData(is, &tag, 2, 1)) return true;
  tag = CDXTag::End;
  return false;
}

bool ReadId(xqmolistream& is, uint32_t& id) { return ReadData(is, &id, 4, 1); }

// The position is taken before the skip, so the message names where the skipped data began. A
// length of 0 succeeds without touching the stream.
bool SkipBytes(xqmolistream& is, uint32_t n) {
  if (n == 0) return true;
  const int64_t at = is.tell();
  if (is.GetCurrent().skip(n)) return true;
  XqGlobalErrorHandler.Warning("Error: %s failed at position: %d", "ReadCDX", static_cast<int>(at));
  return false;
}

// A known property shorter than its data (which would desynchronise the tag
// stream), or objects nested deeper than any drawing: the read fails.
bool ReadFailure(xqmolistream& is) {
  XqGlobalErrorHandler.Warning("Error: %s failed at position: %d", "ReadCDX",
                               static_cast<int>(is.tell()));
  return false;
}

// Reads count items of a known property of the given declared length, and
// skips what the length holds beyond them.
bool ReadFixed(xqmolistream& is, uint32_t length, void* out, unsigned size, unsigned count) {
  // The callers ask for at most 12 bytes, so the product can't overflow. A Position3D property of
  // length 16 gives its first 12 bytes and has 4 skipped; one of length 8 fails before a byte is
  // read.
  const uint32_t need = size * count;
  if (length < need) return ReadFailure(is);
  return ReadData(is, out, size, count) && SkipBytes(is, length - need);
}

// Reads by recursive descent. The methods for containers, fragments, nodes and bonds are entered
// with the tag already consumed, read the id themselves, and on success leave the stream just past
// the object's end tag. The maps tie objects together by id, so a bond may come before the nodes
// it names. The state is never reset, so one reader serves one document.
class CDXReader {
 public:
  CDXReader(xqmolistream& is, XqMolBase& mol) : m_is(is), m_mol(mol) {}
  bool Read();

 private:
  bool ReadContainer(unsigned depth);
  bool ReadFragment(unsigned depth);
  bool ReadNode(unsigned depth);
  bool ReadBond();
  // Reads the tags inside an object, after its id, up to its end tag: an
  // object goes to onObject(tag), a property, with its length read, to
  // onProperty(tag, length); false as soon as one of them fails.
  template <class OnObject, class OnProperty>
  bool ReadObjectTags(OnObject onObject, OnProperty onProperty);
  bool ReadNodeProperty(uint16_t tag, uint32_t length, XqAtomBase* atom);
  bool ReadBondProperty(uint16_t tag, uint32_t length, XqBondBase* bond, int& display);
  bool ReadFlag(uint32_t length, XqSystem::XqBase& object, const char* name);
  XqAtomBase* AtomOfNode(uint32_t id);
  // Whether a node already has its position (by atom index).
  unsigned char& Positioned(const XqAtomBase* atom);
  void Finish();

  // Both are references, so the stream and the molecule must outlive the reader.
  xqmolistream& m_is;
  XqMolBase& m_mol;
  // The read state of one document: atoms by node id, bonds by bond id and
  // the dimension of the positions used.
  std::unordered_map<uint32_t, XqAtomBase*> m_atoms;
  // The maps only borrow their pointers; the molecule owns the atoms and bonds. An id that occurs
  // twice leads to the same bond, which the second object then changes.
  std::unordered_map<uint32_t, XqBondBase*> m_bonds;
  // Stays 0 until a position is read. A 3D position sets 3, and a later 2D one doesn't lower it.
  unsigned m_dimension = 0;
  std::vector<unsigned char> m_positioned;
};

// The table grows on demand: asking for atom 5 in an empty table creates six zero entries. The
// reference is good only until the next call, as a resize may move the storage.
unsigned char& CDXReader::Positioned(const XqAtomBase* atom) {
  const unsigned i = atom->GetIndex();
  if (i >= m_positioned.size()) m_positioned.resize(i + 1, 0);
  return m_positioned[i];
}

}  // namespace

// ---- primitives ---------------------------------------------------------------

bool ReadData(xqmolistream& is, void* buffer, unsigned size, unsigned count) {
  // A count of 0 is an error here, not an empty read. Callers with possibly empty data must
  // therefore test for it first, as ReadCDXString and WriteCDXString do.
  if (!buffer || size == 0 || count == 0) {
    XqGlobalErrorHandler.Warning("Error: ReadData failed due to 0 valued parameter");
    return false;
  }
  if (!CheckItemSize(size)) return false;
  const int64_t at = is.tell();
  const std::size_t want = static_cast<std::size_t>(size) * count;
  // A short read counts as a failure, though part of the buffer may already be overwritten.
  if (is.GetCurrent().read(buffer, want) != want) {
    XqGlobalErrorHandler.Warning("Error: %s failed at position: %d", "ReadData",
                                 static_cast<int>(at));
    return false;
  }
  // Numbers are little-endian in the file, so only a big-endian host has to swap them; single
  // bytes have no order to correct.
  if (size > 1 && XqPlatform::XqHostIsBigEndian())
    SwapItems(static_cast<unsigned char*>(buffer), size, count);
  return true;
}

bool WriteData(xqmolostream& os, const void* data, unsigned size, unsigned count) {
  if (!data || size == 0 || count == 0) {
    XqGlobalErrorHandler.Warning("Error: WriteData failed due to 0 valued parameter");
    return false;
  }
  if (!CheckItemSize(size)) return false;
  XqPlatform::xqostream& out = os.GetCurrent();
  const int64_t at = static_cast<int64_t>(out.tell());
  const std::size_t n = static_cast<std::size_t>(size) * count;
  if (size > 1 && XqPlatform::XqHostIsBigEndian()) {
    // Swapped on a copy: the caller's data stays as it is.
    std::vector<unsigned char> copy(static_cast<const unsigned char*>(data),
                                    static_cast<const unsigned char*>(data) + n);
    SwapItems(copy.data(), size, count);
    out.write(copy.data(), n);
  } else {
    out.write(data, n);
  }
  // The stream state is tested after the write because the write call's own result isn't used. The
  // reported position is the one from before the write.
  if (out.error() || !out.good()) {
    XqGlobalErrorHandler.Warning("Error: %s failed at position: %d", "WriteData",
                                 static_cast<int>(at));
    return false;
  }
  return true;
}

// A 2-byte length of 0xFFFF is an escape saying that the real length follows in 4 bytes. A length
// of 70000 thus takes 6 bytes in the file, and one of 20 takes 2.
bool ReadCDXLength(xqmolistream& is, uint32_t& value) {
  uint16_t shortLength = 0;
  if (!ReadData(is, &shortLength, 2, 1)) return false;
  if (shortLength != 0xFFFF) {
    value = shortLength;
    return true;
  }
  return ReadData(is, &value, 4, 1);
}

bool WriteCDXLength(xqmolostream& os, uint32_t value) {
  // The comparison has to be strict: 65534 still fits the short form, but 65535 is the escape
  // value itself and must go out in the long form.
  if (value < 0xFFFF) {
    const uint16_t shortLength = static_cast<uint16_t>(value);
    return WriteData(os, &shortLength, 2, 1);
  }
  const uint16_t escape = 0xFFFF;
  return WriteData(os, &escape, 2, 1) && WriteData(os, &value, 4, 1);
}

// The length covers a 2-byte run count, 10 bytes for each style run, and the characters. With a
// length of 20 and one run, 20 - 2 - 10 leaves 8 characters. The styles are dropped. The old text
// is cleared first, and after a failure part way through the characters it holds the pieces read
// so far.
bool ReadCDXString(xqmolistream& is, uint32_t length, std::string& text) {
  text.clear();
  uint16_t runs = 0;
  if (length < 2) return ReadFailure(is);
  if (!ReadData(is, &runs, 2, 1)) return false;
  const uint32_t styles = 10u * runs;
  // Must come before the subtraction below, which is unsigned and would wrap to a huge character
  // count.
  if (styles > length - 2) return ReadFailure(is);
  if (!SkipBytes(is, styles)) return false;
  const uint32_t chars = length - 2 - styles;
  if (chars == 0) return true;
  // Read in pieces: the length comes from the file, the memory only from the
  // bytes that really arrive.
  char piece[4096];
  for (uint32_t left = chars; left > 0;) {
    const unsigned n = left < sizeof piece ? left : static_cast<unsigned>(sizeof piece);
    if (!ReadData(is, piece, 1, n)) return false;
    text.append(piece, n);
    left -= n;
  }
  return true;
}

// Writes neither a length nor a terminator, so the text can be read back only when a property
// length precedes it, as in WriteCDXPropertyString.
bool WriteCDXString(xqmolostream& os, const char* text) {
  if (!text) {
    XqGlobalErrorHandler.Warning("Error: WriteCDXString failed due to NULL parameter");
    return false;
  }
  const uint16_t runs = 0;
  if (!WriteData(os, &runs, 2, 1)) return false;
  const std::size_t n = std::strlen(text);
  return n == 0 || WriteData(os, text, 1, static_cast<unsigned>(n));
}

// The length includes the 2 bytes of the run count that WriteCDXString puts first: "XqChem" gets a
// length of 8.
bool WriteCDXPropertyString(xqmolostream& os, uint16_t tag, const char* text) {
  if (!text) {
    XqGlobalErrorHandler.Warning("Error: WriteCDXPropertyString failed due to NULLparameter");
    return false;
  }
  return WriteData(os, &tag, 2, 1) &&
         WriteCDXLength(os, static_cast<uint32_t>(std::strlen(text) + 2)) &&
         WriteCDXString(os, text);
}

// The id is written first and the counter then moves on, so a caller that needs the object's id
// must copy it before the call, as XqWriteCDXFile does for nodes. The counter doesn't move if a
// write fails.
bool WriteCDXObjectHeader(xqmolostream& os, uint16_t tag, uint32_t& id) {
  if (!WriteData(os, &tag, 2, 1) || !WriteData(os, &id, 4, 1)) return false;
  ++id;
  return true;
}

bool WriteCDXEndObject(xqmolostream& os) {
  const uint16_t end = CDXTag::End;
  return WriteData(os, &end, 2, 1);
}

bool WriteCDXHeader(xqmolostream& os) {
  // Twelve bytes are given and the language sets the other 16 to zero. They go out as single
  // bytes, so the host's byte order doesn't matter.
  unsigned char header[28] = {'V', 'j', 'C', 'D', '0', '1', '0', '0', 4, 3, 2, 1};
  return WriteData(os, header, 1, sizeof header);
}

// Call it after the object's tag has been read; it ends just past the matching end tag. An object
// holding one other object takes the depth from 1 to 2, back to 1 and then to 0.
bool SkipCDXObject(xqmolistream& is) {
  uint32_t id = 0;
  if (!ReadId(is, id)) return false;
  // Iterative: the nesting of a file costs no stack.
  for (unsigned long depth = 1; depth > 0;) {
    uint16_t tag = 0;
    if (!ReadTag(is, tag)) return false;
    if (tag == CDXTag::End) {
      --depth;
    } else if (IsObjectTag(tag)) {
      if (!ReadId(is, id)) return false;
      ++depth;
    } else {
      uint32_t length = 0;
      if (!ReadCDXLength(is, length) || !SkipBytes(is, length)) return false;
    }
  }
  return true;
}

// ---- reader -------------------------------------------------------------------

namespace {

// A bond can name a node that hasn't been read yet. It then gets a new carbon, entered in the map
// so that ReadNode finds this atom later instead of making a second one. If the node never comes,
// the carbon stays.
XqAtomBase* CDXReader::AtomOfNode(uint32_t id) {
  auto it = m_atoms.find(id);
  if (it != m_atoms.end()) return it->second;
  XqAtomBase* atom = m_mol.NewAtom(6);
  m_atoms.emplace(id, atom);
  return atom;
}

bool CDXReader::ReadFlag(uint32_t length, XqSystem::XqBase& object, const char* name) {
  unsigned char byte = 0;
  if (!ReadFixed(m_is, length, &byte, 1, 1)) return false;
  object.SetData(name, byte != 0);
  return true;
}

// The callbacks must consume their object or property completely. A byte too few or too many would
// make the loop take data for the next tag.
template <class OnObject, class OnProperty>
bool CDXReader::ReadObjectTags(OnObject onObject, OnProperty onProperty) {
  for (;;) {
    uint16_t tag = 0;
    if (!ReadTag(m_is, tag)) return false;
    if (tag == CDXTag::End) return true;
    bool ok;
    if (IsObjectTag(tag)) {
      ok = onObject(tag);
    } else {
      uint32_t length = 0;
      ok = ReadCDXLength(m_is, length) && onProperty(tag, length);
    }
    if (!ok) return false;
  }
}

// Each case has to use up exactly the declared length, which is why it goes through ReadFixed,
// ReadCDXString or SkipBytes. Apart from positions, where the first one counts, a repeated value
// replaces the earlier one.
bool CDXReader::ReadNodeProperty(uint16_t tag, uint32_t length, XqAtomBase* atom) {
  switch (tag) {
    case CDXTag::Position2D: {
      unsigned char& done = Positioned(atom);
      // The atom keeps its first position, whether 2D or 3D. The data of a later one must still be
      // skipped to reach the next tag.
      if (done) return SkipBytes(m_is, length);
      // The file stores y before x, in units of 1/65536. The pair 65536, 131072 therefore becomes
      // x = 2 and y = -1.
      int32_t yx[2] = {0, 0};
      if (!ReadFixed(m_is, length, yx, 4, 2)) return false;
      // The page's y axis points down; the molecule's points up.
      const float xyz[3] = {static_cast<float>(yx[1] / 65536.0),
                            static_cast<float>(-(yx[0] / 65536.0)), 0.0f};
      m_mol.SetCoords(atom, xyz);
      done = true;
      if (m_dimension != 3) m_dimension = 2;
      return true;
    }
    case CDXTag::Position3D: {
      unsigned char& done = Positioned(atom);
      if (done) return SkipBytes(m_is, length);
      int32_t p[3] = {0, 0, 0};
      if (!ReadFixed(m_is, length, p, 4, 3)) return false;
      const float xyz[3] = {static_cast<float>(p[0] / 65536.0), static_cast<float>(p[1] / 65536.0),
                            static_cast<float>(p[2] / 65536.0)};
      m_mol.SetCoords(atom, xyz);
      done = true;
      m_dimension = 3;
      return true;
    }
    case CDXTag::NodeType: {
      int16_t type = 0;
      if (!ReadFixed(m_is, length, &type, 2, 1)) return false;
      // Runs in file order: an Element property that follows sets the atomic number again, while
      // one that came earlier is overwritten with 0.
      if (type != 1) atom->SetAtomicNum(0);
      return true;
    }
    case CDXTag::Element: {
      int16_t element = 0;
      if (!ReadFixed(m_is, length, &element, 2, 1)) return false;
      if (element >= 0) atom->SetAtomicNum(static_cast<unsigned>(element));
      return true;
    }
    case CDXTag::AltGroupMembers: {
      int16_t count = 0;
      if (length < 2) return ReadFailure(m_is);
      if (!ReadData(m_is, &count, 2, 1)) return false;
      // The sign of the count doesn't change the number of 2-byte values, so -3 needs 6 bytes.
      // Widening to int before taking the absolute value keeps -32768 in range.
      const uint32_t values = 2u * static_cast<uint32_t>(std::abs(static_cast<int>(count)));
      // A count that runs past its property fails the read.
      if (values > length - 2) return ReadFailure(m_is);
      return SkipBytes(m_is, length - 2);
    }
    case CDXTag::Isotope: {
      uint16_t mass = 0;
      if (!ReadFixed(m_is, length, &mass, 2, 1)) return false;
      atom->SetIsotope(mass);
      return true;
    }
    case CDXTag::Charge: {
      int8_t charge = 0;
      if (!ReadFixed(m_is, length, &charge, 1, 1)) return false;
      atom->SetFormalCharge(charge);
      return true;
    }
    case CDXTag::NumHydrogens: {
      uint16_t count = 0;
      if (!ReadFixed(m_is, length, &count, 2, 1)) return false;
      if (count != 0) atom->SetImplicitHCount(count);
      // Stored even when it is 0: it replaces the kNoHydrogenCount marker, so Finish won't compute
      // hydrogens for an atom whose node says it has none.
      atom->SetIntType(count);
      return true;
    }
    case CDXTag::HDot:
    case CDXTag::HDash: {
      if (!SkipBytes(m_is, length)) return false;
      // The property stands for a hydrogen with no node of its own, so the atom and bond are made
      // here. The bond begins at the node's atom, which makes that atom the start of the wedge or
      // hash. The hydrogen gets no coordinates.
      XqAtomBase* h = m_mol.NewAtom(1);
      XqBondBase* b = m_mol.NewBond(atom, h, 1);
      b->SetIntType(1);
      XqSetBondMark(*b, tag == CDXTag::HDot ? XqBondMark::Wedge : XqBondMark::Hash);
      return true;
    }
    case CDXTag::Geometry: {
      unsigned char dropped = 0;
      return ReadFixed(m_is, length, &dropped, 1, 1);
    }
    case CDXTag::AtomNumber: {
      std::string text;
      if (!ReadCDXString(m_is, length, text)) return false;
      atom->SetData(kAtomNumberName, text);
      return true;
    }
    case CDXTag::ShowQuery: return ReadFlag(length, *atom, kShowQueryName);
    case CDXTag::ShowStereo: return ReadFlag(length, *atom, kShowStereoName);
    case CDXTag::ShowAtomNumber: return ReadFlag(length, *atom, kShowAtomNumberName);
    default: return SkipBytes(m_is, length);
  }
}

bool CDXReader::ReadNode(unsigned depth) {
  uint32_t id = 0;
  if (!ReadId(m_is, id)) return false;
  XqAtomBase* atom;
  auto it = m_atoms.find(id);
  // The atom may exist already, because a bond named it first or the id is repeated; its
  // properties are then added to that same atom.
  if (it != m_atoms.end()) {
    atom = it->second;
  } else {
    atom = m_mol.NewAtom(6);
    m_atoms.emplace(id, atom);
    atom->SetIntType(kNoHydrogenCount);
  }
  return ReadObjectTags(
      [&](uint16_t tag) {
        // A node may itself hold a fragment, whose atoms and bonds go into the same molecule.
        // Passing depth + 1 lets the check in ReadFragment bound this recursion.
        return tag == CDXTag::Fragment ? ReadFragment(depth + 1) : SkipCDXObject(m_is);
      },
      [&](uint16_t tag, uint32_t length) { return ReadNodeProperty(tag, length, atom); });
}

bool CDXReader::ReadBondProperty(uint16_t tag, uint32_t length, XqBondBase* bond, int& display) {
  switch (tag) {
    case CDXTag::BondOrder: {
      uint16_t order = 0;
      if (!ReadFixed(m_is, length, &order, 2, 1)) return false;
      int type = 1;
      // Several bits may be set, and the first test that matches decides: 0x6 gives type 3, not 2.
      // With none of the tested bits set the type is 1.
      if (order & 0x180)
        type = 5;
      else if (order & 0x8)
        type = 4;
      else if (order & 0x4)
        type = 3;
      else if (order & 0x2)
        type = 2;
      bond->SetIntType(type);
      return true;
    }
    case CDXTag::BondDisplay: {
      uint16_t value = 0;
      if (!ReadFixed(m_is, length, &value, 2, 1)) return false;
      display = value;
      return true;
    }
    case CDXTag::BondBegin:
    case CDXTag::BondEnd: {
      uint32_t node = 0;
      if (!ReadFixed(m_is, length, &node, 4, 1)) return false;
      XqAtomBase* atom = AtomOfNode(node);
      if (tag == CDXTag::BondBegin)
        bond->SetBeginAtom(atom);
      else
        bond->SetEndAtom(atom);
      return true;
    }
    case CDXTag::BondShowQuery: return ReadFlag(length, *bond, kShowQueryName);
    case CDXTag::BondShowStereo: return ReadFlag(length, *bond, kShowStereoName);
    default: return SkipBytes(m_is, length);
  }
}

bool CDXReader::ReadBond() {
  uint32_t id = 0;
  if (!ReadId(m_is, id)) return false;
  XqBondBase* bond;
  auto it = m_bonds.find(id);
  if (it != m_bonds.end()) {
    bond = it->second;
  } else {
    // The bond starts without ends, which its BondBegin and BondEnd properties supply. Type 1
    // stands unless a BondOrder property changes it.
    bond = m_mol.NewBond(nullptr, nullptr, 1);
    m_bonds.emplace(id, bond);
    bond->SetIntType(1);
  }
  // The display value is held back until the whole object is read, since it may come before the
  // end atoms and some values swap them. The -1 means that no such property came and matches no
  // case below.
  int display = -1;
  if (!ReadObjectTags([&](uint16_t) { return SkipCDXObject(m_is); },
                      [&](uint16_t tag, uint32_t length) {
                        return ReadBondProperty(tag, length, bond, display);
                      }))
    return false;
  if (!bond->GetBeginAtom() || !bond->GetEndAtom()) return false;
  switch (display) {
    case 2:
    case 3: XqSetBondMark(*bond, XqBondMark::Hash); break;
    case 4:
      // This value and 7, 10 and 12 below mark the bond from its end atom. The ends are swapped so
      // that a mark always counts from the begin atom: value 7 on a bond from 1 to 2 gives a wedge
      // from 2 to 1.
      bond->ReverseEnds();
      XqSetBondMark(*bond, XqBondMark::Hash);
      break;
    case 6:
    case 9:
    case 11: XqSetBondMark(*bond, XqBondMark::Wedge); break;
    case 7:
    case 10:
    case 12:
      bond->ReverseEnds();
      XqSetBondMark(*bond, XqBondMark::Wedge);
      break;
    default: break;
  }
  return true;
}

bool CDXReader::ReadFragment(unsigned depth) {
  if (depth > kMaxDepth) return ReadFailure(m_is);
  uint32_t id = 0;
  if (!ReadId(m_is, id)) return false;
  return ReadObjectTags(
      [&](uint16_t tag) {
        if (tag == CDXTag::Node) return ReadNode(depth);
        if (tag == CDXTag::Bond) return ReadBond();
        return SkipCDXObject(m_is);
      },
      [&](uint16_t, uint32_t length) { return SkipBytes(m_is, length); });
}

// Walks through documents, pages and groups in search of fragments. Nodes and bonds found directly
// in such a container are skipped, as are its properties.
bool CDXReader::ReadContainer(unsigned depth) {
  if (depth > kMaxDepth) return ReadFailure(m_is);
  uint32_t id = 0;
  if (!ReadId(m_is, id)) return false;
  return ReadObjectTags(
      [&](uint16_t tag) {
        if (tag == CDXTag::Fragment) return ReadFragment(depth + 1);
        if (tag < CDXTag::Fragment) return ReadContainer(depth + 1);
        return SkipCDXObject(m_is);
      },
      [&](uint16_t, uint32_t length) { return SkipBytes(m_is, length); });
}

// The order matters. Bonds get their Kekule orders before hydrogens are counted, because the count
// depends on the bond orders, and the dimension is set before stereo is derived from wedges and
// coordinates.
void CDXReader::Finish() {
  // Collected first and deleted afterwards, so that the bond list doesn't change while it is being
  // walked.
  std::vector<XqBondBase*> loose;
  for (XqBondBase& b : XqBondsOf(m_mol))
    if (!b.GetBeginAtom() || !b.GetEndAtom()) loose.push_back(&b);
  for (XqBondBase* b : loose) m_mol.DeleteBond(b);
  XqAssignKekuleBonds(m_mol);
  for (XqAtomBase& a : XqAtomsOf(m_mol)) {
    if (a.GetIntType() != kNoHydrogenCount) continue;
    const unsigned h = XqMDLImplicitHCount(a);
    if (h > 0) a.SetImplicitHCount(h);
  }
  m_mol.SetDimension(m_dimension);
  XqPerceiveRings(m_mol);
  XqMDLWedgesToStereo(m_mol);
  XqBondStereoFrom3D(m_mol);
}

// A false return comes before Finish, so the molecule then keeps what was read so far, without
// computed hydrogens, dimension or stereo.
bool CDXReader::Read() {
  unsigned char header[28];
  if (m_is.GetCurrent().read(header, sizeof header) != sizeof header) {
    XqGlobalErrorHandler.Warning("CDX file header truncated!\n");
    return false;
  }
  if (std::memcmp(header, "VjCD", 4) != 0) {
    XqGlobalErrorHandler.Warning("Incorrect CDX file magic number\n");
    return false;
  }
  if (std::memcmp(header + 4, "0100", 4) != 0)
    XqGlobalErrorHandler.Warning("Unrecognized CDX file version number\n");
  for (;;) {
    uint16_t tag = 0;
    ReadTag(m_is, tag);  // a tag that cannot be read ends the document
    if (tag == CDXTag::End) break;
    // Only the id is consumed, with no recursion, so the document's properties and pages pass
    // through this same loop.
    if (tag == CDXTag::Document) {
      // The document's contents are read at this level; its end tag ends it.
      uint32_t id = 0;
      if (!ReadId(m_is, id)) return false;
    } else if (tag == CDXTag::Fragment) {
      if (!ReadFragment(1)) return false;
    } else if (IsObjectTag(tag)) {
      if (!ReadContainer(1)) return false;
    } else {
      uint32_t length = 0;
      if (!ReadCDXLength(m_is, length)) return false;
      // Only a name at this level becomes the title; names inside pages, groups or fragments are
      // skipped with their other properties.
      if (tag == CDXTag::Name) {
        std::string title;
        if (!ReadCDXString(m_is, length, title)) return false;
        m_mol.SetTitle(title);
      } else if (!SkipBytes(m_is, length)) {
        return false;
      }
    }
  }
  Finish();
  return true;
}

// ---- writer -------------------------------------------------------------------

// Truncated toward zero; values beyond the 4-byte range are held at its ends.
int32_t ToFixed(float value) {
  // NaN is the one value that differs from itself. It has to be caught here because converting it
  // to an integer is undefined, as is converting a value out of range. 2147483520 is the largest
  // float below 2^31.
  if (!(value == value)) return 0;
  if (value >= 2147483520.0f) return INT32_MAX;
  if (value <= -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// Aromatic bonds go out in their Kekule orders: readers of the format take
// the 1.5 and 2.5 order bits as plain orders and find no aromatic ring.
uint16_t CDXBondOrder(const XqBondBase& bond) {
  switch (bond.GetOrder()) {
    case 1: return 0x1;
    case 2: return 0x2;
    case 3: return 0x4;
    case 4: return 0x8;
    case 5: return 0x10;
    case 6: return 0x20;
    default: return 0x1;
  }
}

bool WriteProperty(xqmolostream& os, uint16_t tag, const void* data, unsigned size,
                   unsigned count) {
  // The length is written directly, without the long form, so size * count must stay below 0xFFFF.
  // The largest property written this way has 12 bytes.
  const uint16_t length = static_cast<uint16_t>(size * count);
  return WriteData(os, &tag, 2, 1) && WriteData(os, &length, 2, 1) &&
         WriteData(os, data, size, count);
}

// A flag that is missing and one that is false are treated alike: nothing is written and the call
// succeeds.
bool WriteFlag(xqmolostream& os, uint16_t tag, const XqSystem::XqBase& object, const char* name) {
  const unsigned id = XqSystem::XqTagIdFor(name);
  if (!object.HasData(id) || !object.GetData<bool>(id)) return true;
  const unsigned char one = 1;
  return WriteProperty(os, tag, &one, 1, 1);
}

bool WriteNode(xqmolostream& os, const XqMolBase& mol, const XqAtomBase& atom, uint32_t& id) {
  if (!WriteCDXObjectHeader(os, CDXTag::Node, id)) return false;
  float xyz[3] = {0.0f, 0.0f, 0.0f};
  mol.GetCoords(&atom, xyz);
  if (mol.GetDimension() == 2) {
    // 1.54 (a C-C bond) becomes 30 points, in units of 1/65536 point; the
    // page's y axis points down, so y changes sign.
    const float scale = 1276675.375f;
    // A 2D distance of 1.54 is written as about 1966080, and since the reader divides by 65536 and
    // nothing more, it comes back as 30. In the 3D branch 1.54 becomes 100925 and comes back as
    // about 1.54.
    const int32_t yx[2] = {ToFixed(-xyz[1] * scale), ToFixed(xyz[0] * scale)};
    if (!WriteProperty(os, CDXTag::Position2D, yx, 4, 2)) return false;
  } else {
    const int32_t p[3] = {ToFixed(xyz[0] * 65536.0f), ToFixed(xyz[1] * 65536.0f),
                          ToFixed(xyz[2] * 65536.0f)};
    if (!WriteProperty(os, CDXTag::Position3D, p, 4, 3)) return false;
  }
  // Carbon is left out because the reader starts a node as carbon.
  if (atom.GetAtomicNum() != 6) {
    const uint16_t element = static_cast<uint16_t>(atom.GetAtomicNum());
    if (!WriteProperty(os, CDXTag::Element, &element, 2, 1)) return false;
  }
  if (atom.GetFormalCharge() != 0) {
    const int8_t charge = static_cast<int8_t>(atom.GetFormalCharge());
    if (!WriteProperty(os, CDXTag::Charge, &charge, 1, 1)) return false;
  }
  if (atom.GetIsotope() != 0) {
    const uint16_t mass = static_cast<uint16_t>(atom.GetIsotope());
    if (!WriteProperty(os, CDXTag::Isotope, &mass, 2, 1)) return false;
  }
  if (atom.GetImplicitHCount() != 0) {
    const uint16_t count = static_cast<uint16_t>(atom.GetImplicitHCount());
    if (!WriteProperty(os, CDXTag::NumHydrogens, &count, 2, 1)) return false;
  }
  const unsigned numberTag = XqSystem::XqTagIdFor(kAtomNumberName);
  if (atom.HasData(numberTag) &&
      !WriteCDXPropertyString(os, CDXTag::AtomNumber,
                              atom.GetData<std::string>(numberTag).c_str()))
    return false;
  return WriteFlag(os, CDXTag::ShowQuery, atom, kShowQueryName) &&
         WriteFlag(os, CDXTag::ShowStereo, atom, kShowStereoName) &&
         WriteFlag(os, CDXTag::ShowAtomNumber, atom, kShowAtomNumberName) &&
         WriteCDXEndObject(os);
}

// The nodes must be written first, because nodeIds gives the file id for an atom index and is
// filled while they go out.
bool WriteBond(xqmolostream& os, const XqBondBase& bond, const std::vector<uint32_t>& nodeIds,
               uint32_t& id) {
  if (!WriteCDXObjectHeader(os, CDXTag::Bond, id)) return false;
  const uint32_t begin = nodeIds[bond.GetBeginAtom()->GetIndex()];
  const uint32_t end = nodeIds[bond.GetEndAtom()->GetIndex()];
  const uint16_t order = CDXBondOrder(bond);
  if (!WriteProperty(os, CDXTag::BondBegin, &begin, 4, 1) ||
      !WriteProperty(os, CDXTag::BondEnd, &end, 4, 1) ||
      !WriteProperty(os, CDXTag::BondOrder, &order, 2, 1))
    return false;
  if (bond.HasData(XqSystem::XqBondStereoTagId)) {
    const unsigned mark = XqGetBondMark(bond);
    // The reader turns 3 back into a hash and 6 into a wedge without swapping the ends, so the
    // begin atom stays the start of the mark.
    const uint16_t display = mark == XqBondMark::Hash ? 3 : mark == XqBondMark::Wedge ? 6 : 0;
    if (!WriteProperty(os, CDXTag::BondDisplay, &display, 2, 1)) return false;
  }
  return WriteFlag(os, CDXTag::BondShowQuery, bond, kShowQueryName) &&
         WriteFlag(os, CDXTag::BondShowStereo, bond, kShowStereoName) && WriteCDXEndObject(os);
}

}  // namespace

bool ReadCDX(xqmolistream& is, XqMolBase& mol) { return CDXReader(is, mol).Read(); }

bool XqReadCDXMolecule(xqmolistream& is, XqMolBase& mol) {
  if (is.GetFormat() == XqFormat::Undefined || is.IsAtEnd()) return false;
  const bool ok = ReadCDX(is, mol);
  // The stream is closed after a failed read too, so a caller can't go on to a second molecule in
  // it.
  is.close();
  return ok;
}

bool XqWriteCDXFile(xqmolostream& os, const XqMolBase& mol) {
  if (mol.CountAtoms() == 0) {
    XqGlobalErrorHandler.Warning("XqWriteCDXFile: molecule not written because noatoms were found");
    return false;
  }
  uint32_t id = 0;
  const char* title = mol.GetTitle();
  // 30 points in units of 1/65536, the same length to which WriteNode scales a 2D distance of
  // 1.54.
  const int32_t bondLength = 30 * 65536;
  if (!WriteCDXHeader(os) || !WriteCDXObjectHeader(os, CDXTag::Document, id) ||
      !WriteCDXPropertyString(os, CDXTag::CreationProgram, "XqChem") ||
      (title && *title && !WriteCDXPropertyString(os, CDXTag::Name, title)) ||
      !WriteProperty(os, CDXTag::BondLength, &bondLength, 4, 1) ||
      !WriteCDXObjectHeader(os, CDXTag::Page, id) ||
      !WriteCDXObjectHeader(os, CDXTag::Fragment, id))
    return false;
  // Sized by the index limit and not by the atom count, as the table is addressed by atom index.
  // The document, page and fragment take ids 0 to 2, so the first node gets 3.
  std::vector<uint32_t> nodeIds(mol.GetAtomIndexLimit(), 0);
  for (const XqAtomBase& a : XqAtomsOf(mol)) {
    nodeIds[a.GetIndex()] = id;
    if (!WriteNode(os, mol, a, id)) return false;
  }
  for (const XqBondBase& b : XqBondsOf(mol))
    if (!WriteBond(os, b, nodeIds, id)) return false;
  // Closes the fragment, the page and the document, in that order; the reader's nesting depends on
  // having one end tag for each.
  return WriteCDXEndObject(os) && WriteCDXEndObject(os) && WriteCDXEndObject(os);
}

bool XqReadCDXRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor) {
  if (!XqReadCDXMolecule(is, mol)) return false;
  if (flavor & XqFlavor::PerceiveRings) XqPerceiveRings(mol);
  return true;
}

int XqWriteCDXRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor) {
  XqApplyAromaticFlavor(flavor, mol, XqAromaticModelDefault, true, 0, false);
  // A CDX file holds one document and readers stop after the first: a
  // caller that writes several molecules to one file says so to its user.
  XqWriteCDXFile(os, mol);
  return XqWriteStatus::Success;
}

}  // namespace XqChem
