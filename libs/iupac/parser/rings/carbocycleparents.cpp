// Carbocyclic parents named from an alkane stem: cycloalkanes, von Baeyer
// bicycles (bicyclo[2.2.1]heptane) and monospiro systems (spiro[4.5]decane),
// and the unsaturation endings after them (-2-ene, -1,3-diene, -1(6)-ene).
#include <vector>

#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

using namespace XqChem;

namespace {

// Ring and chain sizes the builders accept; larger numbers in a name fail.
constexpr std::int32_t kLargestBridge = 999;

// Callers pass in hydrogens what the finished skeleton leaves on the carbon: 2 in a bridge or ring
// path, 1 on a bridgehead, 0 on a spiro atom. The slot and the locant in the atom's int type both
// follow position, so the endings can find the atom by its number.
XqAtomBase* NewCarbon(XqMolBase& mol, Fragment& fragment, std::uint32_t position,
                      unsigned hydrogens) {
  XqAtomBase* atom = mol.NewAtom(6);
  atom->SetImplicitHCount(hydrogens);
  atom->SetIntType(static_cast<int>(NumericLocant(position)));
  fragment.SetSlot(position, atom);
  return atom;
}

// A number token (or "0" when zeroAllowed); -1 when there is none.
std::int32_t ReadNumber(NameLexer& lexer, bool zeroAllowed) {
  const TokenCode t = lexer.PeekToken();
  if (t == Token::Zero && zeroAllowed) {
    lexer.NextToken();
    return 0;
  }
  if (t != Token::Number) return -1;
  lexer.NextToken();
  // The token is already taken when a number out of range is refused, so -1 does not mean that the
  // lexer stayed where it was.
  const std::int32_t n = lexer.GetNumber();
  if (n < 0 || n > kLargestBridge) return -1;
  return n;
}

// A comma serves as well as a full stop, so [2,2,1] reads like [2.2.1].
bool ReadSeparator(NameLexer& lexer) {
  const TokenCode t = lexer.PeekToken();
  if (t != Token::FullStop && t != Token::Comma) return false;
  lexer.NextToken();
  return true;
}

// The bond that a lone locant n of an unsaturation ending names: n to n+1,
// or, from the highest position only, the ring closure to 1
// ("bicyclo[4.4.0]dec-10-ene", "bicyclo[2.2.1]hept-7-ene"). C6 of
// bicyclo[2.2.1]heptane is bonded to C1 too, but "hept-6-ene" names no bond
// of the numbering: read as 1(6) it would be a bridgehead alkene that the
// name does not mean.
XqBondBase* LoneLocantBond(const Fragment& parent, std::uint32_t n) {
  XqBondBase* bond = parent.GetBond(NumericLocant(n));
  // The highest position has no n+1 to compare with, so its bond is taken as found.
  if (!bond || n >= parent.SlotCount()) return bond;
  const XqAtomBase* atom = parent.GetAtom(NumericLocant(n));
  return bond->GetNbr(atom) == parent.GetAtom(NumericLocant(n + 1)) ? bond : nullptr;
}

}  // namespace

bool NameParser::ParseCycloalkaneParent() {
  if (m_lexer.PeekToken() != Word::CYCLO) return false;
  m_lexer.NextToken();
  const TokenCode t = m_lexer.PeekToken();
  std::uint32_t n = 0;
  if (t == Word::PROP || t == Word::BUT) {
    m_lexer.NextToken();
    n = t == Word::PROP ? 3 : 4;
  } else if (IsMultiplierToken(t)) {
    n = ParseMultiplier();
  }
  // Also catches a missing stem, which leaves n at 0.
  if (n < 3) return false;
  FragmentPtr ring = BuildCarbocycle(*m_mol, n);
  if (!ring) return false;
  m_parent = std::move(ring);
  return true;
}

// Reads the three bridge lengths, checks them against the stem, then draws the main ring and the
// third bridge in von Baeyer numbering. Nothing is built until the stem agrees.
bool NameParser::ParseVonBaeyerParent() {
  NameLexer& lexer = m_lexer;
  if (lexer.PeekToken() != Word::BI) return false;
  lexer.NextToken();
  if (lexer.NextToken() != Word::CYCLO || lexer.NextToken() != Token::OpenBracket) return false;
  const std::int32_t a = ReadNumber(lexer, false);
  if (a <= 0 || !ReadSeparator(lexer)) return false;
  const std::int32_t b = ReadNumber(lexer, false);
  if (b <= 0 || !ReadSeparator(lexer)) return false;
  const std::int32_t c = ReadNumber(lexer, true);
  if (c < 0 || lexer.NextToken() != Token::CloseBracket) return false;
  // The two bridgeheads come on top of the bridge atoms: [2.2.1] gives 2+2+1+2 = 7, heptane. The
  // smallest case, [1.1.0], gives 4, whose stem is a word of its own and no multiplier.
  const auto n = static_cast<std::uint32_t>(a + b + c + 2);
  if (n == 4) {
    if (lexer.NextToken() != Word::BUT) return false;
  } else {
    if (!IsMultiplierToken(lexer.PeekToken()) || ParseMultiplier() != n) return false;
  }
  const auto ua = static_cast<std::uint32_t>(a);
  const auto ub = static_cast<std::uint32_t>(b);
  const auto uc = static_cast<std::uint32_t>(c);
  auto fragment = std::make_unique<Fragment>(n);
  std::vector<XqAtomBase*> atoms(n + 1, nullptr);
  for (std::uint32_t i = 1; i <= n; ++i) {
    // C1 and the atom after the first bridge: C1 and C4 in [2.2.1].
    const bool bridgehead = i == 1 || i == ua + 2;
    atoms[i] = NewCarbon(*m_mol, *fragment, i, bridgehead ? 1 : 2);
    // Each atom is bonded to the one before it, except the first atom of the third bridge (C7 in
    // [2.2.1]), which hangs on C1 and not on the end of the second bridge.
    if (i >= 2 && i != ua + ub + 3) m_mol->NewBond(atoms[i], atoms[i - 1], 1);
  }
  m_mol->NewBond(atoms[1], atoms[ua + ub + 2], 1);
  // The third bridge is numbered from the C1 side, so its first atom joins C1 and its last, n, the
  // other bridgehead. With one atom both bonds go to it: C1-C7 and C4-C7 in [2.2.1].
  if (uc > 0) {
    m_mol->NewBond(atoms[1], atoms[ua + ub + 3], 1);
    m_mol->NewBond(atoms[ua + 2], atoms[n], 1);
  } else {
    // A bridge of no atoms is a bond between the bridgeheads: C1-C6 in [4.4.0].
    m_mol->NewBond(atoms[1], atoms[ua + 2], 1);
  }
  m_parent = std::move(fragment);
  return true;
}

bool NameParser::ParseSpiroParent() {
  NameLexer& lexer = m_lexer;
  if (lexer.PeekToken() != Word::SPIRO) return false;
  lexer.NextToken();
  if (lexer.NextToken() != Token::OpenBracket) return false;
  std::vector<std::uint32_t> sizes;
  for (;;) {
    const std::int32_t k = ReadNumber(lexer, false);
    // Two atoms and the spiro atom make the smallest ring; a missing number (-1) fails here too.
    if (k < 2) return false;
    sizes.push_back(static_cast<std::uint32_t>(k));
    if (lexer.PeekToken() == Token::CloseBracket) break;
    if (!ReadSeparator(lexer)) return false;
  }
  lexer.NextToken();
  if (sizes.size() < 2) return false;
  std::uint32_t total = 1;
  for (std::uint32_t k : sizes) total += k;
  if (!IsMultiplierToken(lexer.PeekToken()) || ParseMultiplier() != total) return false;

  auto fragment = std::make_unique<Fragment>(total);
  std::uint32_t p = 1;
  XqAtomBase* spiro = nullptr;
  // Numbering runs through the first ring, the spiro atom, then the next ring: in spiro[4.5]decane
  // C1-C4, C5 as the spiro atom, C6-C10. Both ends of each path are bonded to the spiro atom.
  for (std::size_t r = 0; r < sizes.size(); ++r) {
    XqAtomBase* first = nullptr;
    XqAtomBase* prev = nullptr;
    for (std::uint32_t i = 0; i < sizes[r]; ++i) {
      XqAtomBase* atom = NewCarbon(*m_mol, *fragment, p++, 2);
      if (prev) m_mol->NewBond(prev, atom, 1);
      if (!first) first = atom;
      prev = atom;
    }
    if (r == 0) spiro = NewCarbon(*m_mol, *fragment, p++, 0);
    m_mol->NewBond(spiro, first, 1);
    m_mol->NewBond(spiro, prev, 1);
  }
  m_parent = std::move(fragment);
  return true;
}

// Reads either the saturated "an" or a run of located "en" and "yn" endings, raising the bonds of
// m_parent as it goes. It stops after the last ending that reads in full, so that a suffix locant
// is left to the caller.
bool NameParser::ParseUnsaturationEnding() {
  NameLexer& lexer = m_lexer;
  if (lexer.PeekToken() == Word::AN) {
    lexer.NextToken();
    return true;
  }
  const char* start = lexer.GetPosition();
  // In "hept-2-yl" the locant belongs to the free valence: the lexer goes back before the hyphen
  // and the ring stays saturated.
  if (lexer.PeekToken() == Token::Hyphen) {
    lexer.NextToken();
    if (lexer.NextToken() == Token::Number && lexer.NextToken() == Token::Hyphen &&
        lexer.PeekToken() == Word::YL) {
      lexer.SetPosition(start);
      return true;
    }
    lexer.SetPosition(start);
  }
  if (!m_parent) return false;
  // 0: no "a" after the stem; 1: an "a" was read; 2: an ending has been read. The first ending
  // needs the "a" exactly when it is multiplied ("hepta-2,5-diene", but "hept-2-ene"); later
  // endings are free of this rule.
  unsigned state = 0;
  if (lexer.PeekToken() == Word::A) {
    lexer.NextToken();
    state = 1;
  }
  const char* lastComplete = nullptr;
  struct Item {
    std::uint32_t n;
    std::uint32_t m;
  };
  while (lexer.PeekToken() == Token::Hyphen) {
    lexer.NextToken();
    std::vector<Item> items;
    bool complete = true;
    for (;;) {
      if (lexer.PeekToken() != Token::Number) {
        complete = false;
        break;
      }
      lexer.NextToken();
      Item item{static_cast<std::uint32_t>(lexer.GetNumber()), 0};
      if (lexer.PeekToken() == Token::OpenParen) {
        lexer.NextToken();
        if (lexer.NextToken() != Token::Number) {
          complete = false;
          break;
        }
        // The second locant names the far end of the bond: "bicyclo[4.4.0]dec-1(6)-ene" means
        // C1=C6, where a lone 1 would mean C1=C2. An m of 0 stands for no second locant.
        item.m = static_cast<std::uint32_t>(lexer.GetNumber());
        if (lexer.NextToken() != Token::CloseParen) {
          complete = false;
          break;
        }
      }
      items.push_back(item);
      if (lexer.PeekToken() != Token::Comma) break;
      lexer.NextToken();
    }
    if (complete && lexer.NextToken() != Token::Hyphen) complete = false;
    if (complete) {
      const TokenCode t = lexer.PeekToken();
      if (t == Word::DI) {
        if (state == 0) return false;
        lexer.NextToken();
        if (items.size() != 2) complete = false;
      } else if (IsMultiplierToken(t)) {
        if (state == 0) return false;
        const unsigned m = ParseMultiplier();
        if (items.size() < 3 || m != items.size()) {
          complete = false;
        } else if (lexer.PeekToken() == Word::A) {
          if (items.size() == 3)
            complete = false;
          else
            lexer.NextToken();
        }
      } else {
        if (state == 1) return false;
        if (items.size() > 1) complete = false;
      }
    }
    unsigned order = 0;
    if (complete) {
      const TokenCode t = lexer.PeekToken();
      if (t == Word::EN)
        order = 2;
      else if (t == Word::YN)
        order = 3;
      else
        complete = false;
    }
    // Locants without an ending after them, such as the "-1-" of "-2-en-1-ol", end the loop and
    // are not an error once an ending has been read.
    if (!complete) break;
    lexer.NextToken();
    for (const Item& item : items) {
      XqBondBase* bond = item.m != 0
                             ? m_parent->GetBond(NumericLocant(item.n), NumericLocant(item.m))
                             : LoneLocantBond(*m_parent, item.n);
      // Only a single bond can be raised, so a locant given twice fails, as does one that names no
      // bond.
      if (!bond || bond->GetOrder() != 1) return false;
      RaiseBondOrder(*bond, order);
    }
    state = 2;
    lastComplete = lexer.GetPosition();
  }
  if (!lastComplete) return false;
  lexer.SetPosition(lastComplete);
  return true;
}

}  // namespace XqIUPAC
