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

// Common tail for the retained parents of ParseOrthoMetaPara(). m_fragment must already hold the
// parent, because the scope's waiting prefixes and locants are resolved against it; the null atom
// means the parent has no attachment point of its own. Complete is set only once that has
// succeeded.
bool NameParser::FinishOrthoMetaPara() {
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return false;
  m_state = ParseState::Complete;
  return true;
}

// Expects the cursor just past the o, m or p. The next word, which is only peeked at, picks one of
// three results: a finished retained parent, a substituent record, or a queued locant for words
// still to come. position goes to the fragment builders, while family and alternative only ever
// become locants.
bool NameParser::ParseOrthoMetaPara(unsigned family, unsigned alternative, unsigned position) {
  const TokenCode separator = m_lexer.PeekToken();
  // The separator is optional, and it has to go here: in the Locants state set by the default
  // case, OnHyphen() would reject a hyphen that was still waiting.
  if (separator == Token::Hyphen || separator == Token::WordSeparator) m_lexer.NextToken();
  const TokenCode w = m_lexer.PeekToken();
  // Whole parents are accepted only outside brackets and with no locant or multiplier waiting, so
  // p-xylene may follow prefixes but cannot stand inside a bracket.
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
      // Only a 1,2 and a 1,4 quinone can be chosen below, so position 3 is refused first; position
      // 2 gives the 1,2 form and what remains gives the 1,4 form.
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
      // Two locants are queued to match the multiplier of 2 set below, so a test such as
      // FromQueue() sees 2 >= 2 and the groups take their places from the queue. Queuing just one
      // would leave them unlocated.
      QueueLocant(MakeLocant(family));
      QueueLocant(NumericLocant(1));
      m_lexer.NextToken();
      m_scope->multiplier = 2;
      m_state = ParseState::Multiplier;
      return true;
    case Word::ANIS:
    case Word::TOLU:
      m_lexer.NextToken();
      return OrthoMetaParaStem(w, position);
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
      // No retained word follows, as in p-chlorotoluene: the letter becomes a locant and the word
      // stays unread, so the main loop dispatches it next. A waiting multiplier is refused, since
      // it would have no group to count.
      if (m_state != ParseState::Start && m_state != ParseState::Locants &&
          m_state != ParseState::Material) {
        return m_lexer.ReportSyntaxError();
      }
      // Uses alternative, whereas the DI case above uses family; the two codes are separate
      // arguments and must not be swapped.
      QueueLocant(MakeLocant(alternative));
      m_state = ParseState::Locants;
      return true;
  }
}

// p-toluic acid, p-anisaldehyde, o-toluamide: the stem's parent with the
// ending's group on its locant-1 carbon.
bool NameParser::OrthoMetaParaStem(TokenCode stem, unsigned position) {
  const bool topLevel =
      (m_state == ParseState::Start || m_state == ParseState::Material) && InOutermostScope();
  TokenCode e = m_lexer.PeekToken();
  switch (e) {
    case Word::ALDEHYDE: {
      if (!topLevel) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      // Looks past the blank for a class word. With p-tolualdehyde oxime both tokens are consumed
      // and the oxime replaces the aldehyde as the ending; otherwise the cursor returns to this
      // point, so the blank is still there for the check after the build.
      const char* beforeBlank = m_lexer.GetPosition();
      if (m_lexer.NextToken() == Token::WordSeparator) {
        const TokenCode word = m_lexer.PeekToken();
        if (word == Word::OXIME || word == Word::SELENOXIME || word == Word::TELLUROXIME ||
            word == Word::THIOXIME || word == Word::HYDRAZONE) {
          m_lexer.NextToken();
          e = word;
          break;
        }
      }
      m_lexer.SetPosition(beforeBlank);
      break;
    }
    case Word::AMIDE:
    case Word::ONITRILE:
    case Word::NITRILE:
      if (!topLevel) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      break;
    case Word::IC:
    case Word::OIC:
      if (!topLevel) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      // The acid endings need a blank and a class word, and the code of that word, not of the
      // ending, is what selects the group to build. Zero means no usable class word was read.
      if (!m_lexer.Expect(Token::WordSeparator)) return false;
      e = ParseAcidClassWord();
      if (e == 0) return false;
      break;
    default:
      return m_lexer.ReportSyntaxError();
  }
  // Building starts only after the whole ending has been read, so a rejected ending never gets as
  // far as creating a parent.
  if (!AdoptFragment(BuildDerivedBenzeneParent(*m_mol, stem, position))) return false;
  Fragment& f = *m_fragment;
  // Fetched before the move below, which leaves m_fragment empty. From there until the built group
  // is stored, m_fragment must not be dereferenced.
  XqAtomBase* carbon = f.Slot(1);
  if (!carbon) return m_lexer.ReportSyntaxError();
  FragmentPtr owned = std::move(m_fragment);
  // The ending's group; an ending without one leaves the parent as it is.
  FragmentPtr built = BuildAcylGroup(std::move(owned), carbon, e, 0);
  if (!built) return m_lexer.ReportSyntaxError();
  m_fragment = std::move(built);
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return false;
  // The stem and its ending must close the word. The token is only peeked at, so the main loop
  // still handles the end, blank or component separator itself.
  const TokenCode next = m_lexer.PeekToken();
  if (next != Token::End && next != Token::ComponentSeparator && next != Token::WordSeparator) {
    return m_lexer.ReportSyntaxError();
  }
  m_state = ParseState::Complete;
  return true;
}

// p-tolyl, di-p-tolyl, o-toluidino: the substituted benzene as a substituent.
bool NameParser::OrthoMetaParaSubstituent(TokenCode word, unsigned position) {
  // Decides the attachment atom: the amino words bond through the fragment's nitrogen, the others
  // through ring slot 1.
  const bool viaNitrogen =
      word == Word::ANISIDINO || word == Word::TOLUIDINO || word == Word::PHENETIDINO;
  const bool substituted = word == Word::CRESYL || word == Word::CUMENYL ||
                           word == Word::PHENETYL || word == Word::TOLYL;
  // Tolyl and cresyl carry a methyl, cumenyl an isopropyl, phenetyl an
  // ethoxy group at the position.
  const TokenCode parent = word == Word::CUMENYL    ? Word::CUMENE
                           : word == Word::PHENETYL ? Word::PHENETOLE
                                                    : Word::TOLUENE;
  // A lambda because each counted copy needs its own atoms: di-p-tolyl calls it twice.
  auto build = [&]() {
    return substituted ? BuildSubstitutedBenzeneParent(*m_mol, parent, position)
                       : BuildDerivedBenzeneParent(*m_mol, word, position);
  };
  auto attachment = [&](const Fragment& f) { return viaNitrogen ? f.m_nAtom : f.Slot(1); };
  NameScope& scope = *m_scope;
  const unsigned m = scope.multiplier;
  // True when the queue holds a locant for each copy: two locants with a multiplier of 2 qualify,
  // one does not.
  const bool located = scope.count >= m;
  if (m < 2) {
    FragmentPtr fragment = build();
    if (!fragment) return m_lexer.ReportSyntaxError();
    // The attachment atom is read before the fragment is moved away. A single group then stays the
    // current fragment, so that prefixes already collected can still be resolved on it.
    AddPendingAttachment(attachment(*fragment), located, 1, 0);
    if (!AdoptFragment(std::move(fragment))) return false;
  } else {
    for (unsigned i = 0; i < m; ++i) {
      FragmentPtr fragment = build();
      AddPendingAttachment(fragment ? attachment(*fragment) : nullptr, located, 1, 0);
    }
    // The multiplier is used up by these copies; left at 2 it would also count the next group. The
    // records alone now stand for the copies, so no current fragment is kept.
    scope.multiplier = 1;
    DestroyCurrentFragment();
  }
  m_state = ParseState::Material;
  return true;
}

}  // namespace XqIUPAC
