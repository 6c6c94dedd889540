// Esters written as one word whose substitutive reading is itself ambiguous.
// "diethylsuccinate" read as one word is a succinate with two ethyl groups on
// its carbons, and nothing in the name says whether they sit on one carbon or
// on two; "methylbenzoate" leaves ortho, meta and para open. Such a name only
// makes sense as the ester ("diethyl succinate", "methyl benzoate"). Where the
// groups have one place only ("phenylacetate", "diethylmalonate") the
// substitutive reading stands. A multiplied group in parentheses at the start
// of the word ("bis(2-ethylhexyl)phthalate") is such a group too.
#include "salts/onewordesters.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "loop/spelledword.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqiupac/xqnamelexer.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

// Isotope marks of the placement search: 100 plus the groups on the atom.
constexpr unsigned kPlacementMark = 100;

// Every charged atom negative, at least one, and no metal: a lone anion.
// Returns its number of negative atoms (its acid groups), 0 for none.
unsigned LoneAnionCharges(const XqMolBase& mol) {
  unsigned negative = 0;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const int charge = atom.GetFormalCharge();
    if (charge > 0) return 0;
    if (charge < 0) ++negative;
    switch (atom.GetAtomicNum()) {
      case 1:
      case 5:
      case 6:
      case 7:
      case 8:
      case 9:
      case 14:
      case 15:
      case 16:
      case 17:
      case 33:
      case 34:
      case 35:
      case 52:
      case 53: break;
      default: return 0;
    }
  }
  return negative;
}

bool HasRingAtom(const XqMolBase& mol) {
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.IsInRing()) return true;
  return false;
}

// A carbon that bears a doubly bonded oxygen: an acyl carbon.
bool IsAcylCarbon(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 6 && XqChem::XqHasDoubleBondToOxygen(atom);
}

// The oxygens between two acyl carbons: the links of anhydrides.
unsigned CountAnhydrideOxygens(const XqMolBase& mol) {
  unsigned count = 0;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetAtomicNum() != 8 || atom.GetExplicitDegree() != 2) continue;
    unsigned acyl = 0;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) acyl += IsAcylCarbon(nbr);
    count += acyl == 2;
  }
  return count;
}

bool HasCharge(const XqMolBase& mol) {
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.GetFormalCharge() != 0) return true;
  return false;
}

struct PlacementSearch {
  XqMolBase& mol;
  std::vector<XqAtomBase*> atoms;  // atoms with hydrogens
  std::vector<unsigned> uses;
  std::vector<std::string> seen;

  // Places count more groups on atoms[from...]; false once two placements
  // that differ have been seen.
  bool Place(std::size_t from, unsigned count) {
    if (count == 0) {
      for (std::size_t i = 0; i < atoms.size(); ++i)
        atoms[i]->SetIsotope(uses[i] ? kPlacementMark + uses[i] : 0);
      std::string smiles = XqChem::XqWriteCanonicalIsomericSmiles(mol);
      for (const std::string& s : seen)
        if (s == smiles) return true;
      seen.push_back(std::move(smiles));
      return seen.size() < 2;
    }
    for (std::size_t i = from; i < atoms.size(); ++i) {
      if (uses[i] >= atoms[i]->GetImplicitHCount()) continue;
      ++uses[i];
      const bool more = Place(i, count - 1);
      --uses[i];
      if (!more) return false;
    }
    return true;
  }
};

// The tokens of one word with the offset of each in the text, and whether
// each closes a "-yl" group (the ending yl, or a group word such as benzyl).
struct WordTokens {
  std::string text;
  std::vector<TokenCode> codes;
  std::vector<std::size_t> offsets;  // one more: the end
  std::vector<char> yl;
};

// The groups that tokens [0, end) name: a multiplier before a single "-yl"
// group counts them, any other run of words is one group.
unsigned GroupCount(const WordTokens& w, std::size_t end) {
  unsigned yl = 0;
  for (std::size_t i = 0; i < end; ++i) yl += w.yl[i];
  if (yl != 1 || end < 2) return 1;
  if (w.codes.front() == Word::DI || w.codes.front() == Word::BIS) return 2;
  if (w.codes.front() == Word::TRI || w.codes.front() == Word::TRIS) return 3;
  return 1;
}

// The closing parenthesis of a multiplied group in parentheses that starts
// the word and ends in "yl" ("bis(2-ethylhexyl)", "di(2-ethylhexyl)"), the
// index of its token; 0 for none.
std::size_t MultipliedGroupClose(const WordTokens& w) {
  if (w.codes.size() < 4 || w.codes[1] != Token::OpenParen) return 0;
  const TokenCode head = w.codes[0];
  if (head != Word::DI && head != Word::BIS && head != Word::TRI && head != Word::TRIS) return 0;
  int depth = 0;
  for (std::size_t i = 1; i < w.codes.size(); ++i) {
    depth += w.codes[i] == Token::OpenParen;
    depth -= w.codes[i] == Token::CloseParen;
    if (depth != 0) continue;
    const std::size_t at = w.offsets[i];
    return at >= 2 && SpellsLower(w.text.c_str() + at - 2, "yl") ? i : 0;
  }
  return 0;
}

// The parent part of the anion, the tokens after its last "-yl" group, names
// no other substituent ("aminobenzoate" is no bare parent) and does not start
// with a chalcogen word that may close the group ("methylselenopyruvate").
bool IsBareParent(const WordTokens& w, std::size_t from) {
  std::size_t start = from;
  for (std::size_t i = from; i < w.codes.size(); ++i)
    if (w.yl[i]) start = i + 1;
  if (start < w.codes.size()) {
    const TokenCode first = w.codes[start];
    if (first == Word::THIO || first == Word::SELENO || first == Word::TELLURO) return false;
  }
  for (std::size_t i = start; i < w.codes.size(); ++i) {
    const TokenCode t = w.codes[i];
    if (PrefixClass(t) != 0 || t == Word::AMINO || t == Word::OXY) return false;
  }
  return start < w.codes.size();
}

// The tokens an o-, m- or p- (ortho-, meta-, para-) head takes at the start
// of the word, with its hyphen: 2, else 0.
std::size_t OrthoMetaParaHead(const WordTokens& w) {
  if (w.codes.size() < 3 || w.codes[1] != Token::Hyphen) return 0;
  switch (w.codes[0]) {
    case Word::O:
    case Word::M:
    case Word::P:
    case Word::ORTHO:
    case Word::META:
    case Word::PARA: return 2;
    default: return 0;
  }
}

// The anion at from starts with a locant of its own: a number, or an o-, m-,
// p- (ortho, meta, para) or O- head and its hyphen ("p-aminobenzoate").
bool StartsWithOwnLocant(const WordTokens& w, std::size_t from) {
  if (from >= w.codes.size()) return false;
  if (w.codes[from] == Token::Number) return true;
  if (from + 1 >= w.codes.size() || w.codes[from + 1] != Token::Hyphen) return false;
  switch (w.codes[from]) {
    case Word::O:
    case Word::M:
    case Word::P:
    case Word::ORTHO:
    case Word::META:
    case Word::PARA: return true;
    default: return false;
  }
}

// The groups of tokens [0, end] carry no locant and no earlier hyphen: the
// word starts with them ("ethyl", "tert-butyl", "dimethyl"). An o-, m- or p-
// head names a place on the group itself ("m-cresyl", "p-tolyl").
bool IsUnlocatedHead(const WordTokens& w, std::size_t end) {
  for (std::size_t i = OrthoMetaParaHead(w); i <= end; ++i) {
    const TokenCode t = w.codes[i];
    if (t == Token::Number || t == Token::OpenParen || t == Token::OpenBracket) return false;
    if (t == Token::Hyphen && i + 1 <= end) return false;
  }
  return true;
}

// The anion after the groups, tokens [from, end), is unlocated and names
// substituents of its own that no group of the ester could join
// ("chloroacetate", "iodoundecynoate"; not "aminobenzoate", whose amino
// would make one group with the alkyl before it).
bool IsPrefixedParent(const WordTokens& w, std::size_t from) {
  if (from >= w.codes.size() || IsBareParent(w, from)) return false;
  bool prefix = false;
  for (std::size_t i = from; i < w.codes.size(); ++i) {
    const TokenCode t = w.codes[i];
    if (w.yl[i] || t == Token::Number || t == Token::Hyphen || t == Token::OpenParen ||
        t == Token::CloseParen || t == Word::AMINO || t == Word::OXY || t == Word::THIO ||
        t == Word::SELENO || t == Word::TELLURO) {
      return false;
    }
    prefix = prefix || PrefixClass(t) != 0;
  }
  return prefix;
}

// How a split at a hyphen or before a prefixed anion is taken.
enum class SplitCue {
  Plain,          // the groups must have two places on the anion
  HyphenBlank,    // the hyphen stands for the blank
  OpenChainBoth,  // hyphen blank on a ring acid; an open-chain acid reads both ways
  BothWays,       // the ester and the substituted anion are both sensible
};

// The ester read from the split at cut: the groups text[0..left) and the
// anion from rest on. True, with mol the ester, when the split passes.
// An arylmethyl group (benzyl, 4-nitrobenzyl) is read as the ester's even
// where the anion has one place for it, as an alkyl before acetate is
// ("benzylacetate" is benzyl acetate).
// A hyphen written where the blank goes ("ethyl-acetate") is cue enough:
// the groups then need no second place on the anion.
// A split that is cue enough only for an ambiguity (SplitCue::BothWays, or an
// open-chain acid after a located aryl group and a hyphen, "4-nitrophenyl-
// acetate" as 4-nitrophenyl acetate or (4-nitrophenyl)acetate) gives no
// ester: ambiguous is set where the ester reads.
bool TrySplit(XqMolBase& mol, const std::string& text, std::size_t left, std::size_t rest,
              unsigned groups, bool arylmethyl, SplitCue cue, unsigned traceLevel, NameReader read,
              bool& ambiguous) {
  XqChem::XqGraphMol anion;
  if (!read(*anion, text.c_str() + rest, traceLevel)) {
    // Unlocated prefixes of an anion that has no reading of its own
    // ("methylbromobenzoate": bromo has no place) leave the ester open too.
    if (cue == SplitCue::BothWays) ambiguous = true;
    return false;
  }
  const unsigned acids = LoneAnionCharges(*anion);
  if (acids != groups) return false;
  if (!(arylmethyl && groups == 1) && cue == SplitCue::Plain &&
      CountDistinctPlacements(*anion, groups) < 2)
    return false;
  const std::string spaced = text.substr(0, left) + ' ' + text.substr(rest);
  XqChem::XqGraphMol ester;
  if (!read(*ester, spaced.c_str(), traceLevel) || HasCharge(*ester)) return false;
  // An acyl group ("acetylsalicylate") on the acid group would make an
  // anhydride, no ester: the group is the anion's substituent.
  if (CountAnhydrideOxygens(*ester) > CountAnhydrideOxygens(*anion)) return false;
  // Phenyl before an open-chain acid ("phenylbutyrate") is as often the
  // phenyl-substituted anion as the phenyl ester: no reading is safe.
  if ((left == 6 && SpellsLower(text.c_str(), "phenyl") && !HasRingAtom(*anion)) ||
      cue == SplitCue::BothWays || (cue == SplitCue::OpenChainBoth && !HasRingAtom(*anion))) {
    ambiguous = true;
    return false;
  }
  mol = *ester;
  return true;
}

}  // namespace

unsigned CountDistinctPlacements(XqMolBase& mol, unsigned count) {
  PlacementSearch search{mol, {}, {}, {}};
  std::vector<unsigned> isotopes;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetImplicitHCount() == 0) continue;
    search.atoms.push_back(&atom);
    isotopes.push_back(atom.GetIsotope());
  }
  search.uses.assign(search.atoms.size(), 0);
  search.Place(0, count);
  for (std::size_t i = 0; i < search.atoms.size(); ++i) search.atoms[i]->SetIsotope(isotopes[i]);
  return static_cast<unsigned>(search.seen.size());
}

OneWordEster ReadOneWordEster(XqMolBase& mol, const char* name, unsigned traceLevel,
                              NameReader read, bool onePlace) {
  if (std::strchr(name, ' ')) return OneWordEster::None;
  const std::size_t length = std::strlen(name);
  if (length < 4 || !SpellsLower(name + length - 3, "ate")) return OneWordEster::None;
  const unsigned acids = LoneAnionCharges(mol);
  if (acids == 0 || acids > 3) return OneWordEster::None;
  NameLexer lexer(name);
  const char* start = lexer.GetPosition();
  WordTokens w;
  while (!lexer.IsAtEnd()) {
    const std::size_t at = static_cast<std::size_t>(lexer.GetPosition() - start);
    const TokenCode token = lexer.NextToken();
    if (token == Token::End) {
      w.offsets.push_back(at);
      break;
    }
    // A text the lexer cannot read stops it where it is.
    if (token == 0 || static_cast<std::size_t>(lexer.GetPosition() - start) == at)
      return OneWordEster::None;
    // One word only; parentheses only for the groups of the anion
    // ("tert-butyl(phenyl)carbamate").
    if (token == Token::WordSeparator || token == Token::ComponentSeparator ||
        token == Token::OpenBracket || token == Token::OpenBrace) {
      return OneWordEster::None;
    }
    w.codes.push_back(token);
    w.offsets.push_back(at);
  }
  if (w.codes.size() < 2 || w.offsets.size() != w.codes.size() + 1) return OneWordEster::None;
  bool ambiguous = false;
  w.text.assign(start, w.offsets.back());
  const std::size_t n = w.text.size();
  if (n < 4 || !SpellsLower(w.text.c_str() + n - 3, "ate")) return OneWordEster::None;
  int depth = 0;
  for (std::size_t i = 0; i < w.codes.size(); ++i) {
    depth += w.codes[i] == Token::OpenParen;
    depth -= w.codes[i] == Token::CloseParen;
    const std::size_t end = w.offsets[i + 1];
    const bool endsInYl = end >= 2 && SpellsLower(w.text.c_str() + end - 2, "yl");
    // Only a group outside the parentheses ends the ester groups; the word
    // after an o-, m- or p- head is a group of its own ("p-tolyl").
    const bool placedWord = i == 2 && OrthoMetaParaHead(w) == 2;
    w.yl.push_back(depth == 0 && endsInYl &&
                   (w.codes[i] == Word::YL || PrefixClass(w.codes[i]) != 0 || placedWord));
  }
  if (depth != 0) return OneWordEster::None;
  // A multiplied group in parentheses ends the ester groups where it closes
  // ("bis(2-ethylhexyl)phthalate").
  if (const std::size_t close = MultipliedGroupClose(w)) w.yl[close] = 1;
  for (std::size_t i = 0; i + 2 < w.codes.size(); ++i) {
    if (!w.yl[i]) continue;
    // "2-propylpentanoate": run together, a lone locant and an alkyl stem
    // are a prefix of the anion, not its ester group (propan-2-yl).
    if (i == 3 && w.codes[0] == Token::Number && w.codes[1] == Token::Hyphen &&
        w.codes[i] == Word::YL) {
      continue;
    }
    // "O-methylsalicylate": a heteroatom locant straight before a one-word
    // group that the anion follows puts the group on that atom of the anion.
    // (In "o-tolyl-benzoate" the o is ortho: tolyl and cresyl take no
    // locant of their own.)
    const bool orthoWord = i == 2 && w.codes[0] == Word::O && PrefixClass(w.codes[2]) == 0 &&
                           w.codes[i + 1] == Token::Hyphen;
    if ((i == 2 || (i == 3 && w.codes[i] == Word::YL)) && w.codes[1] == Token::Hyphen &&
        (w.codes[0] == Word::O || w.codes[0] == Word::N || w.codes[0] == Word::S) && !orthoWord) {
      continue;
    }
    const bool arylmethyl = w.codes[i] == Word::BENZYL;
    if (w.codes[i + 1] == Token::Hyphen && IsUnlocatedHead(w, i) &&
        (StartsWithOwnLocant(w, i + 2) || IsBareParent(w, i + 2)) &&
        GroupCount(w, i + 1) == acids) {
      // "ethyl-acetate", "bornyl-acetate", "ethyl-4-aminobenzoate",
      // "isoamyl-p-methoxycinnamate": groups
      // without a locant, a hyphen and an anion that is bare or starts with
      // its own locant. Read as one word, the group would lengthen the acid
      // ("ethyl-acetate" as butanoate) or stand unlocated beside located
      // prefixes; the hyphen stands for the ester's blank. An aryl group
      // that o-, m- or p- places its substituent on ("o-tolyl-benzoate")
      // is the ester's on a ring acid; on an open-chain acid it reads as
      // well as the arylacetate ("p-tolyl-acetate").
      const SplitCue cue = OrthoMetaParaHead(w) != 0 && !StartsWithOwnLocant(w, i + 2)
                               ? SplitCue::OpenChainBoth
                               : SplitCue::HyphenBlank;
      if (TrySplit(mol, w.text, w.offsets[i + 1], w.offsets[i + 2], acids, arylmethyl, cue,
                   traceLevel, read, ambiguous))
        return OneWordEster::Read;
      if (ambiguous) break;
      continue;
    }
    if (w.codes[i + 1] == Token::Hyphen && w.codes[0] == Token::Number &&
        w.codes[1] == Token::Hyphen && i >= 3 && !(i == 3 && w.codes[i] == Word::YL) &&
        w.codes[i + 2] != Token::Number && IsBareParent(w, i + 2) && acids == 1) {
      // "4-nitrophenyl-benzoate": a locant heads a group of more than one
      // word and a hyphen stands before the bare anion. On a ring acid the
      // group would stand unlocated: the ester. On an open-chain acid the
      // name reads as well as the substituted anion ("4-nitrophenyl-
      // acetate"). (A locant before one alkyl or aryl word, "2-propyl-
      // benzoate", may be the anion's.)
      bool oneLocant = true;
      for (std::size_t k = 2; k <= i; ++k) {
        const TokenCode t = w.codes[k];
        if (t == Token::Number || t == Token::Hyphen || t == Token::OpenParen) oneLocant = false;
      }
      if (oneLocant && TrySplit(mol, w.text, w.offsets[i + 1], w.offsets[i + 2], 1, arylmethyl,
                                SplitCue::OpenChainBoth, traceLevel, read, ambiguous))
        return OneWordEster::Read;
      if (ambiguous) break;
      continue;
    }
    if (w.codes[i + 1] == Token::Hyphen) {
      // "3-aminophenyl-4-aminobenzenesulfonate": a locant heads a group of
      // more than one word ("3-ethyl-4-methylbenzoate" keeps its
      // substituents), and the anion after the hyphen starts with its own
      // locant.
      if (w.codes[0] != Token::Number || w.codes[1] != Token::Hyphen || i < 4 ||
          !StartsWithOwnLocant(w, i + 2) || acids != 1) {
        continue;
      }
      if (TrySplit(mol, w.text, w.offsets[i + 1], w.offsets[i + 2], 1, arylmethyl, SplitCue::Plain,
                   traceLevel, read, ambiguous))
        return OneWordEster::Read;
      if (ambiguous) break;
      continue;
    }
    if (IsPrefixedParent(w, i + 1) && IsUnlocatedHead(w, i) && GroupCount(w, i + 1) == acids) {
      // "ethylchloroacetate", "phenyliodoundecynoate": unlocated groups
      // before an anion with unlocated prefixes of its own. Read as one
      // word, the groups and the prefixes share the acid where nothing
      // says how, and the ester is as likely: no reading is safe.
      TrySplit(mol, w.text, w.offsets[i + 1], w.offsets[i + 1], acids, arylmethyl,
               SplitCue::BothWays, traceLevel, read, ambiguous);
      if (ambiguous) break;
      continue;
    }
    if (w.codes[i + 1] == Token::Number || !IsBareParent(w, i + 1)) continue;
    if (GroupCount(w, i + 1) != acids) continue;
    // Where esters are written as one word, the word is the cue that the
    // hyphen is in English.
    const SplitCue cue = onePlace ? SplitCue::HyphenBlank : SplitCue::Plain;
    if (TrySplit(mol, w.text, w.offsets[i + 1], w.offsets[i + 1], acids, arylmethyl, cue,
                 traceLevel, read, ambiguous)) {
      return OneWordEster::Read;
    }
    if (ambiguous) break;
  }
  if (!ambiguous) return OneWordEster::None;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The name reads both as an ester without its blank and as a substituted anion\n");
  return OneWordEster::Ambiguous;
}

}  // namespace XqIUPAC
