// Conjunctive names on the straight-chain trivial acid stems (benzeneacetic
// acid, cyclohexaneacetonitrile, ethyl benzeneacetate, benzeneacetyl chloride,
// benzeneacetaldehyde, benzenepropionitrile, 2-furanacrylic acid):
// the acid's chain joins the ring parent at its last carbon, as the chain of
// the systematic acid does (benzenepropanoic acid), and takes that chain's
// endings. A trivial acid whose name holds a ring (2-furancinnamic acid) has
// no such chain end and is refused.
#include <vector>

#include "loop/multipliedacylhalides.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The carbon count of a straight-chain acid stem, 0 for another word.
unsigned StemChainLength(TokenCode stem) {
  switch (stem) {
    case Word::ACET: return 2;
    case Word::PROPION: return 3;
    case Word::BUTYR: return 4;
    case Word::VALER: return 5;
    case Word::PROPIONITRILE: return 3;
    case Word::ACRYL: return 3;
    default: return 0;
  }
}

// The locant of the chain carbon that begins the stem's double bond (acrylic
// acid is prop-2-enoic acid), 0 for a saturated stem.
unsigned StemDoubleBondLocant(TokenCode stem) { return stem == Word::ACRYL ? 2 : 0; }

// The stem's double bond on the adopted chain: between the carbons of
// locants `at` and `at` + 1 (the ring sits on the last one, so
// 2-furanacrylic acid is 3-(furan-2-yl)prop-2-enoic acid).
bool PlaceStemDoubleBond(const std::vector<XqChem::XqAtomBase*>& chain, unsigned at) {
  if (at == 0) return true;
  if (at >= chain.size()) return false;
  XqChem::XqAtomBase* a = chain[at - 1];
  XqChem::XqAtomBase* b = chain[at];
  XqChem::XqBondBase* bond = a && b ? a->GetBond(b) : nullptr;
  if (!bond || bond->GetOrder() != 1 || a->GetImplicitHCount() == 0 || b->GetImplicitHCount() == 0)
    return false;
  RaiseBondOrder(*bond, 2);
  return true;
}

// The chain ending that the trivial stem's ending stands for (acetate as
// -oate, acetyl as -oyl, acetaldehyde as -al), 0 for an ending the stem does
// not take here.
TokenCode ChainEndingOf(TokenCode ending) {
  switch (ending) {
    case Word::ONITRILE:
    case Word::AMIDE: return ending;
    case Word::ATE: return Word::OATE;
    case Word::YL:
    case Word::OYL: return Word::OYL;
    case Word::ALDEHYDE: return Word::AL;
    default: return 0;
  }
}

}  // namespace

bool NameParser::ParseAcetConjunctive(XqChem::XqAtomBase* target) {
  std::vector<XqChem::XqAtomBase*> saved;
  // "propionitrile" is one word: the nitrile ending is read off the stem.
  if (m_lexer.PeekToken() == Word::PROPIONITRILE) {
    if (!AdoptChain(StemChainLength(Word::PROPIONITRILE), false, target, saved)) return false;
    return ParseChainEndSuffix(Word::ONITRILE, StemChainLength(Word::PROPIONITRILE), false, saved);
  }
  // "acrolein" is one word too: prop-2-enal, the ring on its third carbon
  // (2-furanacrolein).
  if (m_lexer.PeekToken() == Word::ACROLEIN) {
    if (!AdoptChain(StemChainLength(Word::ACRYL), false, target, saved)) return false;
    if (!PlaceStemDoubleBond(saved, StemDoubleBondLocant(Word::ACRYL)))
      return m_lexer.ReportSyntaxError();
    return ParseChainEndSuffix(Word::AL, StemChainLength(Word::ACRYL), false, saved);
  }
  const TokenCode stem = m_lexer.NextToken();
  const unsigned length = StemChainLength(stem);
  const TokenCode ending = m_lexer.PeekToken();
  const TokenCode chainEnding = ChainEndingOf(ending);
  if (length == 0 || (ending != Word::IC && chainEnding == 0)) return m_lexer.ReportSyntaxError();
  if (!AdoptChain(length, false, target, saved)) return false;
  if (!PlaceStemDoubleBond(saved, StemDoubleBondLocant(stem))) return m_lexer.ReportSyntaxError();
  if (ending != Word::IC) return ParseChainEndSuffix(chainEnding, length, false, saved);
  m_lexer.NextToken();
  return OicClassWord(length, saved);
}

// Whether the multiplied stem at the cursor is a conjunctive chain with its
// own ending (benzenedimethanol, benzenediacetic acid): multiplied stems
// that end as substituents (N,N-dimethyl, diacetyl) are none. The cursor
// stays where it was.
bool NameParser::ConjunctiveChainEndingAhead(bool trivialStem) {
  const char* start = m_lexer.GetPosition();
  bool chainEnding = false;
  const TokenCode stem = m_lexer.NextToken();
  if (stem == Word::PROPIONITRILE || stem == Word::ACROLEIN) {
    chainEnding = true;
  } else if (trivialStem) {
    const TokenCode ending = m_lexer.PeekToken();
    chainEnding = ending == Word::IC || (ending != Word::YL && ChainEndingOf(ending) != 0);
    // "1,4-benzenediacetyl chloride": before a halide word the acyl ending
    // is the chains' own.
    if (ending == Word::YL) chainEnding = m_lexer.NextToken() && AcylHalideWordFollows(m_lexer);
  } else if (m_lexer.NextToken() == Word::AN) {
    const TokenCode ending = m_lexer.PeekToken();
    chainEnding = ending != Word::YL && ending != Word::OYL;
    if (ending == Word::OYL) chainEnding = m_lexer.NextToken() && AcylHalideWordFollows(m_lexer);
  }
  m_lexer.SetPosition(start);
  return chainEnding;
}

// A multiplied conjunctive chain that the reader cannot copy (in brackets,
// or beside another multiplied parent) is refused with a message rather
// than read with a single chain.
bool NameParser::RefuseMultipliedConjunctiveChain() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "A conjunctive name with a multiplied chain (benzenediacetic acid) is not read: each chain "
      "would need its own ending\n");
  return false;
}

// A ring before a trivial acid whose own name holds a ring (2-furancinnamic
// acid, 2-furanmandelic acid) is no conjunctive name: the acid has no chain
// end for it, and which atom of the acid it takes is not named.
bool NameParser::RefuseRingBeforeRingAcidStem() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "A ring named before a trivial acid whose name holds a ring (2-furancinnamic acid) is not "
      "read: the acid has no chain end for it, and where it goes is not named\n");
  return false;
}

}  // namespace XqIUPAC
