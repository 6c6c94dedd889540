// o-, m- and p- names: p-xylene, o-toluidine, m-cresol, p-tolyl,
// o-dichlorobenzene. The letter names a ring position of a retained benzene
// parent, or stands as a locant for the words that follow.
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parentrings.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool NameParser::FinishOrthoMetaPara() {
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return false;
  m_state = ParseState::Complete;
  return true;
}

bool NameParser::ParseOrthoMetaPara(unsigned family, unsigned alternative, unsigned position) {
  const TokenCode separator = m_lexer.PeekToken();
  if (separator == Token::Hyphen || separator == Token::WordSeparator) m_lexer.NextToken();
  const TokenCode w = m_lexer.PeekToken();
  const bool topLevel =
      (m_state == ParseState::Start || m_state == ParseState::Material) && InOutermostScope();
  XqChem::XqMolBase& mol = *m_mol;
  switch (w) {
    case Word::TOLUNITRILIUM:
      m_ionic = true;
      [[fallthrough]];
    case Word::ANISIDINE:
    case Word::CRESOL:
    case Word::CYMENE:
    case Word::MENTHANE:
    case Word::PHENETIDINE:
    case Word::PHENYLENEDIAMINE:
    case Word::PICOLINE:
    case Word::TERPHENYL:
    case Word::THIOCRESOL:
    case Word::TOLUIDINE:
    case Word::TOLUNITRILE:
    case Word::XYLENE:
    case Word::XYLOL:
      if (!topLevel) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      if (!AdoptFragment(BuildDerivedBenzeneParent(mol, w, position))) return false;
      return FinishOrthoMetaPara();
    case Word::BENZOQUINONE:
      if (!topLevel || position == 3) return m_lexer.ReportSyntaxError();
      if (!AdoptBuiltFragment(position == 2 ? Word::BENZO_1_2_QUINONE : Word::BENZO_1_4_QUINONE)) {
        return false;
      }
      m_lexer.NextToken();
      return FinishOrthoMetaPara();
    case Word::DI:
      // o-dichlorobenzene: the two groups go to o and to 1.
      if (m_state != ParseState::Start && m_state != ParseState::Material) {
        return m_lexer.ReportSyntaxError();
      }
      QueueLocant(MakeLocant(family));
      QueueLocant(NumericLocant(1));
      m_lexer.NextToken();
      m_scope->multiplier = 2;
      m_state = ParseState::Multiplier;
      return true;
    case Word::ANISOYL:
    case Word::TOLUOYL:
    case Word::TOLUYL:
    case Word::ANISIDINO:
    case Word::TOLUIDINO:
    case Word::PHENETIDINO:
    case Word::CRESYL:
    case Word::CUMENYL:
    case Word::PHENETYL:
    case Word::TOLYL:
      m_lexer.NextToken();
      return OrthoMetaParaSubstituent(w, position);
    default:
      if (m_state != ParseState::Start && m_state != ParseState::Locants &&
          m_state != ParseState::Material) {
        return m_lexer.ReportSyntaxError();
      }
      QueueLocant(MakeLocant(alternative));
      m_state = ParseState::Locants;
      return true;
  }
}

// p-tolyl, di-p-tolyl, o-toluidino: the substituted benzene as a substituent.
bool NameParser::OrthoMetaParaSubstituent(TokenCode word, unsigned position) {
  const bool viaNitrogen =
      word == Word::ANISIDINO || word == Word::TOLUIDINO || word == Word::PHENETIDINO;
  const bool substituted = word == Word::CRESYL || word == Word::CUMENYL ||
                           word == Word::PHENETYL || word == Word::TOLYL;
  // Tolyl and cresyl carry a methyl, cumenyl an isopropyl, phenetyl an
  // ethoxy group at the position.
  const TokenCode parent = word == Word::CUMENYL    ? Word::CUMENE
                           : word == Word::PHENETYL ? Word::PHENETOLE
                                                    : Word::TOLUENE;
  auto build = [&]() {
    return substituted ? BuildSubstitutedBenzeneParent(*m_mol, parent, position)
                       : BuildDerivedBenzeneParent(*m_mol, word, position);
  };
  auto attachment = [&](const Fragment& f) { return viaNitrogen ? f.m_nAtom : f.Slot(1); };
  NameScope& scope = *m_scope;
  const unsigned m = scope.multiplier;
  const bool located = scope.count >= m;
  if (m < 2) {
    FragmentPtr fragment = build();
    if (!fragment) return m_lexer.ReportSyntaxError();
    AddPendingAttachment(attachment(*fragment), located, 1, 0);
    if (!AdoptFragment(std::move(fragment))) return false;
  } else {
    for (unsigned i = 0; i < m; ++i) {
      FragmentPtr fragment = build();
      AddPendingAttachment(fragment ? attachment(*fragment) : nullptr, located, 1, 0);
    }
    scope.multiplier = 1;
    DestroyCurrentFragment();
  }
  m_state = ParseState::Material;
  return true;
}

}  // namespace XqIUPAC
