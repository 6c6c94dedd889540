// Acyclic parents of skeletal replacement names (3-oxapentane,
// 2,5,8-trioxanonane, 2,4,6-trisilaheptane): the carbon chain named by the
// alkane stem, whose replaced positions the caller then changes. An ending
// that names a group on a chain end carbon (3-oxapentanoic acid,
// 3,6,9-trioxaundecanedioic acid, 3-oxapentanedinitrile) is read by the
// chain rule on that chain, numbered as the replacement prefixes number it.
// The heteroatoms take the low locants, so such an ending may stand on the
// last carbon ("2,5,8,11-tetraoxatridecan-13-oic acid").
#include <algorithm>
#include <utility>

#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The chain rule's rows after "an" that build one group on C1.
bool IsOneEndRow(unsigned row) {
  switch (row) {
    case ChainSuffix::Aldehyde:
    case ChainSuffix::Nitrile:
    case ChainSuffix::Oate:
    case ChainSuffix::Amide:
    case ChainSuffix::Oic:
    case ChainSuffix::Oyl: return true;
    default: return false;
  }
}

// The chain rule's rows after "an" that build a group on an end carbon:
// the acid, its ester and amide, the aldehyde, the nitrile, the acyl groups.
bool IsChainEndRow(unsigned row) {
  if (IsOneEndRow(row)) return true;
  switch (row) {
    case ChainSuffix::BothEndsAcid:
    case ChainSuffix::BothEndsAcylHalide:
    case ChainSuffix::BothEndsImidoyl:
    case ChainSuffix::GroupParent:
    case ChainSuffix::GroupAcid:
    case ChainSuffix::GroupAnion:
    case ChainSuffix::GroupAcyl:
    case ChainSuffix::GroupSubstituent: return true;
    default: return false;
  }
}

// Skips a hyphened locant list ("-1,11-"); false when the hyphen that ends
// it is missing.
bool SkipHyphenedLocants(NameLexer& lexer) {
  if (lexer.PeekToken() != Token::Hyphen) return true;
  lexer.NextToken();
  for (;;) {
    const TokenCode t = lexer.NextToken();
    if (t == Token::Hyphen) return true;
    if (t == Token::End || t == Token::WordSeparator) return false;
  }
}

// Locant k of a chain of n read from its other end.
LocantCode FromOtherEnd(LocantCode code, unsigned n) {
  if (!IsPlainNumericLocant(code) || LocantNumber(code) < 1 || LocantNumber(code) > n) return code;
  return NumericLocant(n + 1 - LocantNumber(code));
}

void RenumberRecordsFromOtherEnd(PendingAttachment* record, const PendingAttachment* end,
                                 unsigned n) {
  for (; record && record != end; record = record->next)
    record->locant = FromOtherEnd(record->locant, n);
}

bool EndingTakesChainRule(NameLexer& lexer) {
  if (lexer.NextToken() != Word::AN) return false;
  if (lexer.PeekToken() != Word::E) {
    if (!SkipHyphenedLocants(lexer)) return false;
    return IsChainEndRow(ChainSuffixRowOf(lexer.PeekToken()).kind);
  }
  // The kept e: locants, a multiplier, then the ending (-1,11-dioic,
  // dinitrile); the ketones and the endings of the suffix rule after a parent
  // (-1,5-diol) keep that rule.
  lexer.NextToken();
  if (!SkipHyphenedLocants(lexer)) return false;
  if (lexer.PeekToken() == Word::DI || lexer.PeekToken() == Word::TRI) lexer.NextToken();
  const unsigned row = KeptESuffixRowOf(lexer.PeekToken());
  return row != KeptESuffix::None && row != KeptESuffix::Parent && row != KeptESuffix::Ketone;
}

}  // namespace

unsigned NameParser::ParseReplacedChainParent() {
  const TokenCode t = m_lexer.PeekToken();
  unsigned n = ChainStemLength(t);
  if (n != 0) {
    m_lexer.NextToken();
  } else if (IsMultiplierToken(t)) {
    // Only the alkane stems themselves (pent-, hex- ...), not di- or tri-.
    n = ParseMultiplier();
    if (n < 5) return 0;
  }
  // A chain of one or two atoms has no inner position to replace.
  if (n < 3) return 0;
  FragmentPtr chain = BuildCarbonChain(*m_mol, n, false);
  if (!chain) return 0;
  m_parent = std::move(chain);
  return n;
}

bool ReplacedChainTakesChainRule(NameLexer& lexer) {
  const char* start = lexer.GetPosition();
  const bool chain = EndingTakesChainRule(lexer);
  lexer.SetPosition(start);
  return chain;
}

// The one locant written before an ending that builds its group on C1
// ("-13-oic acid"), read ahead; 0 when there is none or another form.
LocantCode NameParser::ReplacedChainEndingLocant() {
  const char* start = m_lexer.GetPosition();
  LocantCode locant = 0;
  if (m_lexer.NextToken() == Word::AN && m_lexer.NextToken() == Token::Hyphen) {
    const LocantCode read = ParseLocant(false);
    if (read != 0 && m_lexer.NextToken() == Token::Hyphen &&
        IsOneEndRow(ChainSuffixRowOf(m_lexer.PeekToken()).kind)) {
      locant = read;
    }
  }
  m_lexer.SetPosition(start);
  return locant;
}

// The ending's group on the last carbon: the chain is numbered from its
// other end, and so are the locants of the prefixes and stereo descriptors
// waiting for it, so that the group takes C1 and every other locant keeps
// its atom.
bool NameParser::NumberReplacedChainFromLastCarbon(unsigned n) {
  const LocantCode locant = ReplacedChainEndingLocant();
  if (locant == 0 || locant == NumericLocant(1)) return true;
  if (locant != NumericLocant(n)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The group of this ending stands on an end carbon of the chain: locant 1 or %u, not "
        "the locant written\n",
        n);
    return false;
  }
  Fragment& chain = *m_replacedChain;
  if (chain.SlotCount() < n) return m_lexer.ReportSyntaxError();
  std::reverse(chain.m_atoms.begin(), chain.m_atoms.begin() + n);
  NameScope& scope = *Scope();
  RenumberRecordsFromOtherEnd(scope.pending, nullptr, n);
  RenumberRecordsFromOtherEnd(scope.resolved, scope.marker, n);
  for (StereoRecord& record : scope.stereo) record.locant = FromOtherEnd(record.locant, n);
  return true;
}

bool NameParser::ParseReplacedChainEnding() {
  const unsigned n = std::exchange(m_replacedChainLength, 0u);
  m_ringWord = 0;
  m_hwParent = nullptr;
  m_fusedParent = nullptr;
  m_replacedChain = std::move(m_parent);
  if (!m_replacedChain || Scope()->multiplier != 1) {
    m_replacedChain.reset();
    return m_lexer.ReportSyntaxError();
  }
  if (!NumberReplacedChainFromLastCarbon(n)) {
    m_replacedChain.reset();
    return false;
  }
  return ParseChainParent(n, false);
}

}  // namespace XqIUPAC
