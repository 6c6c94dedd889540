// Small readers shared by the grammar rules: mass number and charge after an
// element name, lambda marks, the class word after an acid name, halide
// class words of functional-class names, one-carbon chalcogen acids and the
// replacement of chain or ring carbons by heteroatoms.
#include <cstring>

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

namespace {

// A Roman numeral I to VIII at the text; its value, 0 when none. The text
// pointer moves past the numeral.
int ReadRomanNumeral(const char*& text) {
  // A longer numeral must stand before any it begins with: with V tried first, VIII would read as
  // 5 and leave III in the text.
  static const char* const kNumerals[] = {"VIII", "VII", "VI", "IV", "V", "III", "II", "I"};
  static const int kValues[] = {8, 7, 6, 4, 5, 3, 2, 1};
  for (int i = 0; i < 8; ++i) {
    const std::size_t length = std::strlen(kNumerals[i]);
    if (std::strncmp(text, kNumerals[i], length) == 0) {
      text += length;
      return kValues[i];
    }
  }
  return 0;
}

}  // namespace

// Zero means that the element has no entry here, which also holds for carbon (6).
// ApplyReplacementRecords takes a zero as no hydrogens to fill in.
unsigned StandardBondingNumber(unsigned z) {
  switch (z) {
    case 5: case 7: case 13: case 15: case 31: case 33: case 49: case 51: case 81: case 83:
      return 3;
    case 8: case 16: case 34: case 52: case 80:
      return 2;
    case 9: case 17: case 35: case 53: case 85:
      return 1;
    case 14: case 32: case 50: case 82:
      return 4;
    default:
      return 0;
  }
}

namespace {

// Halide class words are left out: ParseAcidClassWord tests them separately, and takes them only
// where no acid word comes first.
bool IsAcidClassWordAfterBlank(TokenCode token) {
  switch (token) {
    case Word::ALDEHYDE:
    case Word::AMIDE:
    case Word::ANHYDRIDE:
    case Word::ANION:
    case Word::HYDRAZIDE:
    case Word::SELENOAMIDE:
    case Word::SELENOHYDRAZIDE:
    case Word::TELLUROAMIDE:
    case Word::TELLUROHYDRAZIDE:
    case Word::THIOAMIDE:
    case Word::THIOHYDRAZIDE:
    case Word::WEINREB_AMIDE:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Reads an optional hyphen and mass number, then an optional charge or oxidation number in
// parentheses, and puts them on the first atom of the current fragment. Without an atom the text
// is still read, but nothing is set. Both parts may be absent, so true can also mean that nothing
// was consumed.
bool NameParser::ParseIsotopeAndCharge() {
  XqAtomBase* atom = m_fragment ? FirstAtom(*m_fragment) : nullptr;
  NameLexer& lexer = m_lexer;
  if (lexer.PeekToken() == Token::Hyphen) {
    const char* saved = lexer.GetPosition();
    lexer.NextToken();
    if (lexer.PeekToken() == Token::Number) {
      lexer.NextToken();
      if (atom) atom->SetIsotope(static_cast<unsigned>(lexer.GetNumber()));
    } else {
      // A hyphen without a number after it belongs to the rest of the name, so it is given back
      // for the caller to read.
      lexer.SetPosition(saved);
      return true;
    }
  }
  if (lexer.PeekToken() != Token::OpenParen) return true;
  lexer.NextToken();
  int charge = 0;
  bool oxidationNumber = false;
  const TokenCode token = lexer.PeekToken();
  if (token == Token::Plus || token == Token::Hyphen) {
    lexer.NextToken();
    // A sign alone counts as one: (+) gives 1, (-) gives -1 and (-2) gives -2.
    int magnitude = 1;
    if (lexer.PeekToken() == Token::Number) {
      lexer.NextToken();
      magnitude = lexer.GetNumber();
    }
    charge = token == Token::Plus ? magnitude : -magnitude;
  } else if (token == Token::Number || token == Token::Zero) {
    // nickel(0): the zero digit is a token of its own.
    lexer.NextToken();
    charge = token == Token::Zero ? 0 : lexer.GetNumber();
    // The sign may also follow the number: (2-) gives -2, while (2+) and a bare (2) both give 2.
    const TokenCode sign = lexer.PeekToken();
    if (sign == Token::Hyphen) {
      lexer.NextToken();
      charge = -charge;
    } else if (sign == Token::Plus) {
      lexer.NextToken();
    }
  } else {
    const char* text = lexer.GetPosition();
    const int value = ReadRomanNumeral(text);
    if (value == 0 || *text != ')') return lexer.ReportSyntaxError();
    lexer.SetPosition(text);
    charge = value;
    oxidationNumber = true;
  }
  if (atom && !SetCentreCharge(*atom, charge, oxidationNumber)) return false;
  if (!lexer.Expect(Token::CloseParen)) return false;
  // A class word cation or anion after a blank is consumed with the charge. With any other
  // continuation the position goes back before the blank, so that the next rule still sees the
  // word separator.
  const char* beforeBlank = lexer.GetPosition();
  if (lexer.NextToken() == Token::WordSeparator) {
    const TokenCode word = lexer.NextToken();
    if (word == Word::CATION || word == Word::ANION) return true;
  }
  lexer.SetPosition(beforeBlank);
  return true;
}

// Returns the digit 1 to 9 and moves the text past mark and digit, or returns 0 when no digit is
// found. The mark is optional, so a bare digit is accepted too. "$L^{5}" skips two characters for
// the mark and four for the digit, and gives 5.
unsigned ParseLambdaValence(const char*& text) {
  static const char* const kMarks[] = {"${L}", "$L", "&LAMBDA;", "&#955;", "&#X3BB;",
                                       ".LAMBDA.", "LAMBDA", "\\U03BB", "\xCE\xBB"};
  const char* p = text;
  // Every mark starts with one of these; most texts start with none.
  const char first = *p;
  if (first == '$' || first == '&' || first == '.' || first == 'L' || first == '\\' ||
      first == '\xCE') {
    bool marked = false;
    for (const char* mark : kMarks) {
      const std::size_t length = std::strlen(mark);
      if (std::strncmp(p, mark, length) == 0) {
        p += length;
        marked = true;
        break;
      }
    }
    // The first character only looked like a mark; the text pointer has not moved yet.
    if (!marked) return 0;
  }
  // The digit: ^{d}, *d*, ~d~, ^d or d alone.
  auto digit = [](char c) { return c >= '1' && c <= '9'; };
  unsigned value = 0;
  const char* end = nullptr;
  // Each test runs only if the one before it held, so a text that ends early stops at its
  // terminating null and is not read beyond it.
  if (p[0] == '^' && p[1] == '{' && digit(p[2]) && p[3] == '}') {
    value = static_cast<unsigned>(p[2] - '0');
    end = p + 4;
  } else if ((p[0] == '*' || p[0] == '~') && digit(p[1]) && p[2] == p[0]) {
    value = static_cast<unsigned>(p[1] - '0');
    end = p + 3;
  } else if (p[0] == '^' && digit(p[1])) {
    value = static_cast<unsigned>(p[1] - '0');
    end = p + 2;
  } else if (digit(p[0])) {
    value = static_cast<unsigned>(p[0] - '0');
    end = p + 1;
  }
  // After a mark without a digit the text still moves past the mark, and the value is 0.
  text = end ? end : p;
  return value;
}

// Returns the class word that decides the group. In "acid amide" the second word wins and both are
// consumed; a lone acid gives ACID. Zero comes back only after a syntax error has been reported.
TokenCode NameParser::ParseAcidClassWord() {
  NameLexer& lexer = m_lexer;
  const TokenCode token = lexer.PeekToken();
  if (token == Word::ACID) {
    lexer.NextToken();
    const char* afterAcid = lexer.GetPosition();
    if (lexer.NextToken() == Token::WordSeparator) {
      const TokenCode word = lexer.NextToken();
      if (IsAcidClassWordAfterBlank(word)) return word;
    }
    // The blank and the word after it stay unread, for the caller to interpret.
    lexer.SetPosition(afterAcid);
    return Word::ACID;
  }
  if (IsAcidClassWordAfterBlank(token) || IsHalideClassWord(token)) {
    lexer.NextToken();
    return token;
  }
  lexer.ReportSyntaxError();
  return 0;
}

// Accepts the class word, a blank, and then "dichloride", "chloride" or "chloride fluoride". A
// mismatch in these words restores the position, so the caller can try another reading; a false
// from the build itself leaves the text past the halides.
bool NameParser::ParseFunctionalClassHalides(TokenCode classToken) {
  NameLexer& lexer = m_lexer;
  const char* saved = lexer.GetPosition();
  if (lexer.NextToken() != classToken || lexer.NextToken() != Token::WordSeparator) {
    lexer.SetPosition(saved);
    return false;
  }
  TokenCode first = lexer.PeekToken();
  TokenCode second = 0;
  if (first == Word::DI) {
    lexer.NextToken();
    first = lexer.NextToken();
    if (!IsHalideClassWord(first)) {
      lexer.SetPosition(saved);
      return false;
    }
    second = first;
  } else if (IsHalideClassWord(first)) {
    lexer.NextToken();
    // One halide word stands for both places unless a second one follows: "chloride" passes
    // chloride twice, "chloride fluoride" passes one of each.
    second = first;
    const char* afterFirst = lexer.GetPosition();
    if (lexer.NextToken() == Token::WordSeparator && IsHalideClassWord(lexer.PeekToken())) {
      second = lexer.NextToken();
    } else {
      lexer.SetPosition(afterFirst);
    }
  } else {
    lexer.SetPosition(saved);
    return false;
  }
  return BuildFunctionalClassCompound(*m_mol, classToken, first, second);
}

// Builds a carbon with one hydrogen, a double bond to X and a single bond to YH. The acid word
// picks which chalcogen is which: carbothioic with a plain acid or S-acid gives C(=O)SH, with
// O-acid C(=S)OH.
XqAtomBase* BuildChalcogenAcidCarbon(XqMolBase& mol, TokenCode suffix, TokenCode acidWord) {
  unsigned x = 0;  // doubly bonded
  unsigned y = 0;  // singly bonded, one hydrogen
  const bool plain = acidWord == Word::ACID;
  switch (suffix) {
    case Word::CARBODISELENOIC:
      if (plain || acidWord == Word::SE_ACID) x = y = 34;
      break;
    case Word::CARBODITELLUROIC:
      if (plain || acidWord == Word::TE_ACID) x = y = 52;
      break;
    case Word::CARBODITHIOIC:
      if (plain || acidWord == Word::S_ACID) x = y = 16;
      break;
    case Word::CARBOSELENOIC:
      if (plain || acidWord == Word::SE_ACID) x = 8, y = 34;
      if (acidWord == Word::O_ACID) x = 34, y = 8;
      break;
    case Word::CARBOTELLUROIC:
      if (plain || acidWord == Word::TE_ACID) x = 8, y = 52;
      if (acidWord == Word::O_ACID) x = 52, y = 8;
      break;
    case Word::CARBOTHIOIC:
      if (plain || acidWord == Word::S_ACID) x = 8, y = 16;
      if (acidWord == Word::O_ACID) x = 16, y = 8;
      break;
    default:
      break;
  }
  // Both elements are set together, so x alone tells whether suffix and acid word agree. The test
  // comes before the first NewAtom, so a mismatch leaves the molecule unchanged.
  if (x == 0) return nullptr;
  XqAtomBase* carbon = mol.NewAtom(6);
  carbon->SetImplicitHCount(1);
  mol.NewBond(carbon, mol.NewAtom(x), 2);
  XqAtomBase* single = mol.NewAtom(y);
  single->SetImplicitHCount(1);
  mol.NewBond(carbon, single, 1);
  return carbon;
}

// Turns carbons of a finished skeleton into the heteroatoms of the records and recounts their
// hydrogens. Records are applied one by one, so on false those before the failing one have already
// changed the fragment.
bool ApplyReplacementRecords(Fragment& fragment, const ReplacementPrefix* records,
                             std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const ReplacementPrefix& record = records[i];
    XqAtomBase* atom = fragment.GetAtom(record.locant);
    // A locant given twice fails here the second time, once the first record has put another
    // element in the carbon's place.
    if (!atom || atom->GetAtomicNum() != 6) return false;
    int v = static_cast<int>(StandardBondingNumber(record.element));
    // A bonding number stated in the record overrides the standard one, except for elements
    // outside the p block, which keep the table's value.
    if (record.bondingNumber != 0 && !IsNonPBlockElement(record.element)) {
      v = static_cast<int>(record.bondingNumber);
    }
    int charge = 0;
    int change = 0;
    // The charge and the change in bonding number are independent. For nitrogen (3) with two
    // single bonds, kind 1 gives 4 and so two hydrogens at charge +1; kind 4 gives 2 and no
    // hydrogen at charge -1.
    switch (record.ionKind) {
      case 1: charge = 1; change = 1; break;
      case 2: charge = -1; change = 1; break;
      case 3: charge = 1; change = -1; break;
      case 4: charge = -1; change = -1; break;
      default: break;
    }
    if (record.ionKind != 0) atom->SetFormalCharge(charge);
    // An element without a bonding number stays at zero, or a charge would give it a hydrogen.
    if (v != 0) v += change;
    int s = 0;
    bool aromatic = false;
    for (XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      s += static_cast<int>(bond.GetOrder());
      aromatic = aromatic || bond.IsAromatic();
    }
    // An aromatic-flagged ring shares a double bond with the atom, unless the
    // carbon was already saturated: the single bonds of the cage templates
    // (adamantane, cubane) carry the flag too.
    if (aromatic && s + static_cast<int>(atom->GetImplicitHCount()) < 4) ++s;
    // More bonds than the bonding number allows give zero hydrogens, not a negative count turned
    // into a huge unsigned one.
    atom->SetImplicitHCount(v - s > 0 ? static_cast<unsigned>(v - s) : 0);
    atom->SetAtomicNum(record.element);
  }
  return true;
}

}  // namespace XqIUPAC
