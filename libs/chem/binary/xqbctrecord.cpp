// The connection-table record: one SMILES-like token per atom, then the
// bonds as two positions and a flag byte each.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "xqchem/xqbrecords.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqmolrange.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqascii.h"

namespace XqChem {

using namespace XqSystem;

namespace {

using XqSystem::XqIsDigitAscii;

// Stores a molecule's atoms and bonds in one compact record and rebuilds them from it. The writer
// numbers atoms in iteration order, emits a token for each, then writes each bond as two such
// numbers and a flag byte. The reader makes atoms, then bonds, and only then sets the missing
// hydrogens and the stereo, which depend on the finished bonds. Bare tokens carry no hydrogen
// count, so WrittenBare and DefaultValence must be changed together. After an error the reader
// leaves the atoms and bonds made so far in the molecule.
constexpr unsigned kAnyStereo = 65;
// Writer and reader must pass the same value here, or the stored stereo numbers lose their
// meaning; the same holds for kBondStereo.
constexpr unsigned kAtomStereo = 57;
constexpr unsigned kBondStereo = 64;

// Tells whether the reader can work out the hydrogens from the element and the bond orders alone.
// Carbon of valence 4 goes bare, since a bond sum of 1 is filled up with three hydrogens. Carbon
// of valence 3 needs brackets, or it would be filled up to 4.
bool WrittenBare(const XqAtomBase& atom) {
  const unsigned v = atom.GetValence();
  const unsigned h = atom.GetTotalHydrogenCount();
  switch (atom.GetAtomicNum()) {
    case 0: return h == 0;
    case 1: return true;
    case 5: return v == 3 || (v > 3 && h == 0);
    case 6: return v == 4 || (v > 4 && h == 0);
    case 7:
    case 15:
      // DefaultValence gives 0 for aromatic nitrogen and phosphorus, so a hydrogen on one would be
      // lost without brackets.
      if (v == 3) return !atom.IsAromatic() || h == 0;
      // With valence 5 and one hydrogen the bonds sum to 4, which the reader fills up to 5. With
      // two hydrogens they sum to 3, which it takes as complete, so that atom needs brackets.
      return (v == 5 && h <= 1) || (v > 5 && h == 0);
    case 8: return v == 2 || (v > 2 && h == 0);
    case 16: return v == 2 || ((v == 4 || v == 6) && h <= 1) || (v > 6 && h == 0);
    case 9:
    case 17:
    case 35:
    case 53: return v == 1 || (v > 1 && h == 0);
    default: return false;
  }
}

void AppendSymbol(std::string& text, unsigned z, bool aromatic) {
  const char* symbol = XqElementSymbol(z);
  const std::size_t at = text.size();
  text += symbol;
  // Only the first letter changes, so Se becomes se.
  if (aromatic) text[at] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
}

void AppendToken(std::string& text, const XqAtomBase& atom, unsigned stereo) {
  const unsigned z = atom.GetAtomicNum();
  const unsigned map = atom.GetMapIndex();
  char number[32];
  // Map index 5 gives [R5], which ParseBracket turns back into atomic number 0 with map index 5.
  // The token holds nothing besides the index.
  if (z == 0 && map != 0) {
    std::snprintf(number, sizeof number, "[R%u]", map);
    text += number;
    return;
  }
  const bool aromatic = atom.IsAromatic();
  const int charge = atom.GetFormalCharge();
  // A bare token has room for the element and aromaticity only, so an isotope, charge, stereo or
  // map index forces brackets.
  if (atom.GetIsotope() == 0 && charge == 0 && stereo == 0 && map == 0 && z <= 111 &&
      WrittenBare(atom)) {
    if (z == 0)
      text += '*';
    else
      AppendSymbol(text, z, aromatic);
    return;
  }
  text += '[';
  if (atom.GetIsotope()) text += std::to_string(atom.GetIsotope());
  if (z == 0) {
    text += '*';
  } else if (z > 111) {
    // No symbol: the atomic number keeps the element.
    text += '#';
    text += std::to_string(z);
  } else {
    AppendSymbol(text, z, aromatic);
  }
  // Value 2 is written as @@ and other nonzero values as @, which the reader turns into 2 and 3.
  if (stereo == 2)
    text += "@@";
  else if (stereo != 0)
    text += '@';
  // The reader fills up no hydrogens on a bracket atom, so leaving out the H here means none.
  const unsigned hydrogens = atom.GetImplicitHCount();
  if (hydrogens == 1) {
    text += 'H';
  } else if (hydrogens > 1) {
    // The implicit count, which the reader restores exactly.
    text += 'H';
    text += std::to_string(hydrogens);
  }
  if (charge == 1) {
    text += '+';
  } else if (charge > 1) {
    text += '+';
    text += std::to_string(charge);
  } else if (charge == -1) {
    text += '-';
  } else if (charge < -1) {
    text += '-';
    // Widened before the sign is changed, because the lowest int has no positive counterpart.
    text += std::to_string(-static_cast<long long>(charge));
  }
  if (map) {
    text += ':';
    text += std::to_string(map);
  }
  text += ']';
}

// The width depends on the atom count, not on the position itself, so all entries in a record have
// the same size: 1 byte below 256 atoms, 2 below 65536, else 4. The wider forms use the machine's
// byte order, hence the markers added by the caller.
void AppendPosition(std::string& out, unsigned position, unsigned n) {
  if (n < 256) {
    out.push_back(static_cast<char>(position));
  } else if (n < 65536) {
    const uint16_t v = static_cast<uint16_t>(position);
    out.append(reinterpret_cast<const char*>(&v), 2);
  } else {
    const uint32_t v = position;
    out.append(reinterpret_cast<const char*>(&v), 4);
  }
}

// Gives each order its own bit in the low half of the flag byte. An order outside 1 to 4 becomes 0
// and is read back as 0.
unsigned OrderBits(unsigned order) {
  switch (order) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 4: return 8;
    default: return 0;
  }
}

// The neighbour of `atom` other than `other` with the lowest key.
template <class Key>
XqAtomBase* LowestNbr(const XqAtomBase& atom, const XqAtomBase* other, Key key) {
  // Stays null when the bond's other end is the only neighbour; callers must test for that.
  XqAtomBase* best = nullptr;
  for (XqAtomBase& nbr : XqNbrsOf(atom)) {
    if (&nbr == other) continue;
    if (!best || key(nbr) < key(*best)) best = &nbr;
  }
  return best;
}

// ---- reading ------------------------------------------------------------------

struct ParsedAtom {
  XqAtomBase* atom = nullptr;
  // Set for tokens outside brackets, the ones whose hydrogens are worked out from the bonds.
  bool bare = false;
  bool aromatic = false;
  // 0 for none, 2 for @@ and 3 for @, kept until the neighbours are known.
  unsigned stereo = 0;
};

// Reads decimal digits at text[i]; false when there are none or the value
// does not fit.
bool ReadNumber(const std::string& text, std::size_t& i, unsigned& value) {
  if (i >= text.size() || !XqIsDigitAscii(text[i])) return false;
  uint64_t v = 0;
  while (i < text.size() && XqIsDigitAscii(text[i])) {
    v = v * 10 + static_cast<unsigned>(text[i] - '0');
    // Tested after each digit, so the 64-bit sum cannot wrap: 4294967295 passes and 4294967296
    // fails.
    if (v > 0xFFFFFFFFu) return false;
    ++i;
  }
  value = static_cast<unsigned>(v);
  return true;
}

// A lower-case first letter marks an atom as aromatic only for these symbols.
bool AromaticLetterAllowed(const char* sym) {
  return !std::strcmp(sym, "c") || !std::strcmp(sym, "n") || !std::strcmp(sym, "o") ||
         !std::strcmp(sym, "p") || !std::strcmp(sym, "s") || !std::strcmp(sym, "as") ||
         !std::strcmp(sym, "se") || !std::strcmp(sym, "te");
}

// One bracket token from text[i] (just past "["); false on a malformed token.
bool ParseBracket(const std::string& text, std::size_t& i, XqMolBase& mol,
                  std::vector<ParsedAtom>& atoms) {
  unsigned isotope = 0;
  if (i < text.size() && XqIsDigitAscii(text[i]) && !ReadNumber(text, i, isotope)) return false;
  if (i >= text.size()) return false;
  unsigned z = 0, map = 0;
  bool aromatic = false;
  const char c = text[i];
  if (c == '#') {
    ++i;
    // The counterpart of the # form that AppendToken uses for elements above 111.
    if (!ReadNumber(text, i, z) || z > 255) return false;
  } else if (c == '*') {
    ++i;
  } else if (c == 'R' && i + 1 < text.size() && XqIsDigitAscii(text[i + 1])) {
    ++i;
    if (!ReadNumber(text, i, map)) return false;
  } else if (c == 'D' &&
             (i + 1 >= text.size() || !std::islower(static_cast<unsigned char>(text[i + 1])))) {
    ++i;
    z = 1;
    // An isotope written in front of the D wins over the implied 2.
    if (!isotope) isotope = 2;
  } else if (c == 'H' &&
             (i + 1 >= text.size() || !std::islower(static_cast<unsigned char>(text[i + 1])))) {
    ++i;
    z = 1;
  } else if (std::isalpha(static_cast<unsigned char>(c))) {
    char sym[3] = {c, 0, 0};
    const bool lower = std::islower(static_cast<unsigned char>(c)) != 0;
    if (i + 1 < text.size() && std::islower(static_cast<unsigned char>(text[i + 1]))) {
      sym[1] = text[i + 1];
      // Two letters are tried before one, so Cl is not taken for carbon. If the pair is no
      // element, the second letter is left for the loop below, which rejects it.
      const unsigned two = XqElementFromSymbol(sym);
      if (two) {
        z = two;
        i += 2;
      } else {
        sym[1] = 0;
      }
    }
    if (!z) {
      z = XqElementFromSymbol(sym);
      if (!z) return false;
      ++i;
    }
    aromatic = lower && AromaticLetterAllowed(sym);
  } else {
    return false;
  }
  ParsedAtom parsed;
  parsed.atom = mol.NewAtom(z);
  if (!parsed.atom) return false;
  parsed.aromatic = aromatic;
  // Recorded as soon as the atom exists, so the list still matches the molecule if the rest of the
  // token is malformed.
  atoms.push_back(parsed);
  bool seenStereo = false, seenH = false, seenCharge = false, seenMap = false;
  unsigned hydrogens = 0;
  int charge = 0;
  // The parts may come in any order but each only once, as a repeat falls through to the failing
  // branch. A map index must be the last part.
  for (;;) {
    if (i >= text.size()) return false;
    const char t = text[i];
    if (t == ']') {
      ++i;
      break;
    }
    if (t == '@' && !seenStereo) {
      seenStereo = true;
      ++i;
      atoms.back().stereo = 3;
      if (i < text.size() && text[i] == '@') {
        ++i;
        atoms.back().stereo = 2;
      }
    } else if (t == 'H' && !seenH) {
      seenH = true;
      ++i;
      hydrogens = 1;
      if (i < text.size() && XqIsDigitAscii(text[i]) &&
          (!ReadNumber(text, i, hydrogens) || hydrogens > 0xFFFF))
        return false;
    } else if ((t == '+' || t == '-') && !seenCharge) {
      seenCharge = true;
      ++i;
      unsigned magnitude = 1;
      if (i < text.size() && XqIsDigitAscii(text[i])) {
        if (!ReadNumber(text, i, magnitude) || magnitude > 127) return false;
      } else {
        // Repeated signs add up, so ++ means 2, the same as +2. Both forms stop at 127.
        while (i < text.size() && text[i] == t && magnitude < 127) {
          ++magnitude;
          ++i;
        }
      }
      charge = t == '+' ? static_cast<int>(magnitude) : -static_cast<int>(magnitude);
    } else if (t == ':' && !seenMap) {
      seenMap = true;
      ++i;
      if (!ReadNumber(text, i, map)) return false;
      if (i >= text.size() || text[i] != ']') return false;
    } else {
      return false;
    }
  }
  // The properties are set only after the closing bracket, so a malformed token leaves a plain
  // atom behind.
  XqAtomBase& atom = *atoms.back().atom;
  if (charge) atom.SetFormalCharge(charge);
  if (aromatic) atom.SetAromatic(true);
  if (isotope) atom.SetIsotope(isotope);
  if (map) atom.SetMapIndex(map);
  if (hydrogens) atom.SetImplicitHCount(hydrogens);
  return true;
}

// Parses the atom text up to a zero byte, tab or space; false on a
// malformed token (the atoms made before it stay).
bool ParseAtomText(const std::string& text, XqMolBase& mol, std::vector<ParsedAtom>& atoms) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == 0 || c == '\t' || c == ' ') break;
    // Moves past the letter first, so that ParseBracket starts behind its bracket and a two-letter
    // symbol needs just one more step.
    ++i;
    unsigned z = 0, isotope = 0;
    bool aromatic = false;
    const char next = i < text.size() ? text[i] : 0;
    switch (c) {
      case '[':
        if (!ParseBracket(text, i, mol, atoms)) return false;
        continue;
      case '*': z = 0; break;
      case 'B':
      case 'b':
        if (next == 'r' || next == 'R') {
          z = 35;
          ++i;
        } else {
          z = 5;
        }
        break;
      case 'C':
        if (next == 'l' || next == 'L') {
          z = 17;
          ++i;
        } else {
          z = 6;
        }
        break;
      case 'F': z = 9; break;
      case 'H': z = 1; break;
      case 'I': z = 53; break;
      case 'N': z = 7; break;
      case 'O': z = 8; break;
      case 'P': z = 15; break;
      case 'S': z = 16; break;
      case 'D': z = 1; isotope = 2; break;
      case 'T': z = 1; isotope = 3; break;
      case 'c': z = 6; aromatic = true; break;
      case 'n': z = 7; aromatic = true; break;
      case 'o': z = 8; aromatic = true; break;
      case 'p': z = 15; aromatic = true; break;
      case 's': z = 16; aromatic = true; break;
      // Other characters outside brackets are skipped without an error and make no atom.
      default: continue;
    }
    ParsedAtom parsed;
    parsed.atom = mol.NewAtom(z);
    if (!parsed.atom) return false;
    parsed.bare = true;
    parsed.aromatic = aromatic;
    if (aromatic) parsed.atom->SetAromatic(true);
    if (isotope) parsed.atom->SetIsotope(isotope);
    atoms.push_back(parsed);
  }
  return true;
}

// Returns the valence that a bare atom is filled up to, given the sum s of its bond orders, or 0
// to add nothing. Nitrogen with a sum of 2 gets 3, and with a sum of 4 gets 5, so one hydrogen is
// added in either case.
unsigned DefaultValence(const ParsedAtom& p, unsigned s) {
  switch (p.atom->GetAtomicNum()) {
    case 5: return 3;
    case 6: return 4;
    case 7:
    case 15: return p.aromatic ? 0 : (s < 4 ? 3 : 5);
    case 8: return 2;
    case 16:
      if (p.aromatic) return 2;
      return s <= 2 ? 2 : (s <= 4 ? 4 : 6);
    case 9:
    case 17:
    case 35:
    case 53: return 1;
    case 33: return s < 4 ? 3 : 5;
    default: return 0;
  }
}

}  // namespace

bool XqMolCTWriteFxn::Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler&) const {
  if (!mol.IsValid()) return true;
  const unsigned n = mol.CountAtoms();
  // Sized by the index limit rather than the atom count, because indices may have gaps. The file
  // uses the gapless positions.
  std::vector<unsigned> position(mol.GetAtomIndexLimit(), 0);
  unsigned place = 0;
  for (XqAtomBase& atom : XqAtomsOf(mol)) position[atom.GetIndex()] = place++;
  const auto pos = [&](const XqAtomBase& a) { return position[a.GetIndex()]; };

  std::string text;
  text.reserve(2 * static_cast<std::size_t>(n));
  std::vector<XqAtomBase*> nbrs;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    unsigned stereo = 0;
    if (atom.HasStereoSpecified(kAnyStereo)) {
      nbrs.clear();
      for (XqAtomBase& nbr : XqNbrsOf(atom)) nbrs.push_back(&nbr);
      if (nbrs.size() >= 3) {
        // The stereo value depends on the order of the neighbours. Sorting by position matches the
        // reader, which sorts by index the atoms it made in that same order.
        std::sort(nbrs.begin(), nbrs.end(),
                  [&](const XqAtomBase* a, const XqAtomBase* b) { return pos(*a) < pos(*b); });
        stereo = atom.GetStereo(nbrs, kAtomStereo);
      }
    }
    AppendToken(text, atom, stereo);
  }

  std::string bonds;
  // The marker for 4-byte positions comes before the bonds, while the one for 2-byte positions
  // follows them. The reader relies on both places.
  if (n >= 65536) bonds.push_back(XqBIntByteOrderMark());
  for (XqBondBase& bond : XqBondsOf(mol)) {
    XqAtomBase* begin = bond.GetBeginAtom();
    XqAtomBase* end = bond.GetEndAtom();
    AppendPosition(bonds, pos(*begin), n);
    AppendPosition(bonds, pos(*end), n);
    // The low four bits hold the order, 0x10 and 0x20 the bond stereo, 0x40 aromaticity and 0x80
    // ring membership.
    unsigned flags = OrderBits(bond.GetOrder());
    if (bond.IsAromatic()) flags |= 0x40;
    if (bond.IsInRing()) flags |= 0x80;
    if (bond.HasStereoSpecified(kAnyStereo)) {
      // The stereo value is relative to one neighbour at each end. Taking the lowest position lets
      // the reader pick the same pair without its being stored.
      XqAtomBase* a = LowestNbr(*begin, end, pos);
      XqAtomBase* b = LowestNbr(*end, begin, pos);
      if (a && b) {
        const unsigned value = bond.GetStereo({a, b}, kBondStereo);
        if (value == 3) flags |= 0x10;
        if (value == 4) flags |= 0x20;
      }
    }
    bonds.push_back(static_cast<char>(flags));
  }
  if (n >= 256 && n <= 65535) bonds.push_back(XqBShortByteOrderMark());

  std::string payload;
  XqBAppendDataLength(payload, text.size());
  payload += text;
  XqBAppendDataLength(payload, mol.CountBonds());
  payload += bonds;
  return XqBWriteRecord(os, "XqMolCT", payload);
}

XqBReturn XqMolCTReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                               XqBinaryIOHandler&) const {
  std::string payload;
  if (size >= (1ull << 32) || !XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  const uint64_t length = XqBReadDataLength(in);
  if (length == 0) return XqBIncorrectSize;
  std::string text;
  if (!XqBReadPayload(in, length, text)) return XqBIncorrectSize;

  std::vector<ParsedAtom> atoms;
  // A failure does not return at once: the bonds are skipped, but the atoms already made still go
  // through the hydrogen and stereo steps.
  bool ok = ParseAtomText(text, mol, atoms);
  const std::size_t n = atoms.size();
  const uint64_t bondCount = XqBReadDataLength(in);
  bool intSwap = false, shortSwap = false;
  if (n >= 65536) {
    const int marker = in.get();
    intSwap = XqBIntNeedsSwap(static_cast<char>(marker < 0 ? 0xFF : marker));
  } else if (n >= 256) {
    // Each bond takes 2 + 2 + 1 bytes, so the marker lies that far ahead: bonds starting at offset
    // 700 with a count of 310 put it at 2250. It is fetched early because the positions need it.
    const uint64_t at = in.tell() + 5 * bondCount;
    // The count is bounded first, so a huge value whose product wrapped around cannot pass as a
    // valid offset.
    if (bondCount < payload.size() && at < payload.size())
      shortSwap = XqBShortNeedsSwap(payload[static_cast<std::size_t>(at)]);
  }
  const unsigned width = n < 256 ? 1 : (n < 65536 ? 2 : 4);

  std::vector<unsigned> orderSum(n, 0);
  std::vector<std::pair<XqBondBase*, unsigned>> stereoBonds;
  for (uint64_t k = 0; ok && k < bondCount; ++k) {
    uint32_t p[2] = {0, 0};
    for (uint32_t& v : p) {
      unsigned char bytes[4] = {0, 0, 0, 0};
      // This break leaves only the loop over the two positions; the test of ok further down ends
      // the bond loop.
      if (in.read(bytes, width) != width) {
        ok = false;
        break;
      }
      if ((width == 2 && shortSwap) || (width == 4 && intSwap)) std::reverse(bytes, bytes + width);
      // The first byte is the lowest: 0x2C followed by 0x01 gives 44 + 256 = 300.
      for (unsigned b = 0; b < width; ++b) v |= static_cast<uint32_t>(bytes[b]) << (8 * b);
    }
    const int flagByte = in.get();
    // Both positions must be below n before they are used to index the atom list.
    if (!ok || flagByte < 0 || p[0] >= n || p[1] >= n) {
      ok = false;
      break;
    }
    const unsigned flags = static_cast<unsigned>(flagByte);
    unsigned order = 0;
    switch (flags & 0x0F) {
      case 1: order = 1; break;
      case 2: order = 2; break;
      case 4: order = 3; break;
      case 8: order = 4; break;
      default: break;
    }
    XqBondBase* bond = mol.NewBond(atoms[p[0]].atom, atoms[p[1]].atom, order);
    if (!bond) {
      ok = false;
      break;
    }
    orderSum[p[0]] += order;
    orderSum[p[1]] += order;
    // Held back until all bonds exist, since a later bond could bring in a neighbour with a lower
    // index. If both bits are set, 0x20 wins.
    if (flags & 0x30) stereoBonds.emplace_back(bond, (flags & 0x20) ? 4u : 3u);
    if (flags & 0x40) bond->SetAromatic(true);
    if (flags & 0x80) {
      bond->SetInRing(true);
      // The atom tokens say nothing about rings, so the atoms take this from their bonds.
      atoms[p[0]].atom->SetInRing(true);
      atoms[p[1]].atom->SetInRing(true);
    }
  }

  for (std::size_t i = 0; i < n; ++i) {
    if (!atoms[i].bare) continue;
    const unsigned d = DefaultValence(atoms[i], orderSum[i]);
    // For the tokens CCO joined by single bonds the sums are 1, 2 and 1, which gives 3, 2 and 1
    // hydrogens. The test also keeps the unsigned subtraction from wrapping.
    if (orderSum[i] < d) atoms[i].atom->SetImplicitHCount(d - orderSum[i]);
  }
  std::vector<XqAtomBase*> nbrs;
  for (const ParsedAtom& p : atoms) {
    if (!p.stereo) continue;
    nbrs.clear();
    for (XqAtomBase& nbr : XqNbrsOf(*p.atom)) nbrs.push_back(&nbr);
    // The writer computes stereo from three neighbours up, so a mark on an atom with fewer is
    // dropped.
    if (nbrs.size() < 3) continue;
    std::sort(nbrs.begin(), nbrs.end(), [](const XqAtomBase* a, const XqAtomBase* b) {
      return a->GetIndex() < b->GetIndex();
    });
    p.atom->SetStereo(nbrs, kAtomStereo, p.stereo);
  }
  const auto index = [](const XqAtomBase& a) { return a.GetIndex(); };
  for (const auto& [bond, value] : stereoBonds) {
    XqAtomBase* a = LowestNbr(*bond->GetBeginAtom(), bond->GetEndAtom(), index);
    XqAtomBase* b = LowestNbr(*bond->GetEndAtom(), bond->GetBeginAtom(), index);
    // A bond without a further neighbour at both ends has no reference pair, so its stereo bits
    // are ignored.
    if (a && b) bond->SetStereo({a, b}, kBondStereo, value);
  }
  return ok ? XqBSuccess : XqBIncorrectSize;
}

}  // namespace XqChem
