// The prefix machinery of the parse loop: locants and indicated hydrogen,
// multiplying prefixes, chain stems, hydro prefixes and stereo words.
#include "loop/ringassemblyjoins.h"
#include "loop/wordsets.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

namespace {

bool IsElementStem(TokenCode token) { return ParentHydrideKind(token) != 0; }

TokenCode CloserOf(TokenCode opener) {
  switch (opener) {
    case Token::OpenBrace: return Token::CloseBrace;
    case Token::OpenBracket: return Token::CloseBracket;
    case Token::OpenParen: return Token::CloseParen;
    default: return 0;
  }
}

}  // namespace

// --- Locants and indicated hydrogen --------------------------------------------

NameParser::Step NameParser::OnLocant() {
  // "terthiophene" begins with the letters of the locant Te.
  if (m_lexer.PeekToken() == Word::TE && ReportRingAssembly()) return Step::Fail;
  // "serinate", "prolinamide" begin with the letters of a locant.
  if (m_lexer.PeekToken() != Token::Number && (ReportAminoAcidAteWord(m_lexer.GetPosition()) ||
                                               ReportAminoAcidAmideWord(m_lexer.GetPosition())))
    return SyntaxError();
  if (m_state == ParseState::Multiplier) return SyntaxError();
  LocantCode locant = ParseLocant(true);
  if (locant == 0) return SyntaxError();

  if (m_lexer.PeekToken() == Word::H) {
    // Indicated hydrogen: 2H-, 1H,3H-.
    m_lexer.NextToken();
    while (m_lexer.PeekToken() != Token::Hyphen) {
      if (m_lexer.NextToken() != Token::Comma) return SyntaxError();
      const LocantCode next = ParseLocant(true);
      if (next == 0) return SyntaxError();
      AddIndicatedHydrogen(locant);
      if (!m_lexer.Expect(Word::H)) return Step::Fail;
      locant = next;
    }
    m_lexer.NextToken();
    LocantCode ring = 0;
    if (unsigned kind = TrySpecialConstruct(ring)) {
      return ApplySpecialConstruct(kind, locant) ? Step::Continue : Step::Fail;
    }
    if (m_lexer.PeekToken() == Token::Number) {
      for (;;) {
        const LocantCode item = ParseLocant(false);
        if (item == 0) return SyntaxError();
        QueueLocant(item);
        if (m_lexer.PeekToken() != Token::Comma) break;
        m_lexer.NextToken();
      }
      if (!m_lexer.Expect(Token::Hyphen)) return Step::Fail;
    }
    const unsigned kind = TrySpecialConstruct(ring);
    if (kind == 0) {
      if (m_state != ParseState::Start && m_state != ParseState::Material) return SyntaxError();
      AddIndicatedHydrogen(locant);
      return Step::FinishPrefix;
    }
    if (kind == 2 || kind == 4) {
      return ApplySpecialConstruct(kind, locant) ? Step::Continue : Step::Fail;
    }
    return SyntaxError();
  }

  // A locant list, possibly followed by added hydrogen: 1(2H)-.
  QueueLocant(locant);
  m_locantListLength = 1;
  while (m_lexer.PeekToken() == Token::Comma) {
    m_lexer.NextToken();
    const TokenCode next = m_lexer.PeekToken();
    if (next == Word::CIS || next == Word::TRANS) {
      m_lexer.NextToken();
      continue;
    }
    const LocantCode item = ParseLocant(false);
    if (item == 0) return SyntaxError();
    QueueLocant(item);
    ++m_locantListLength;
  }
  if (m_lexer.PeekToken() != Token::OpenParen) {
    if (ReportAssemblyJoinLocants(m_lexer.GetPosition())) return SyntaxError();
    if (!m_lexer.Expect(Token::Hyphen)) return Step::Fail;
    m_state = ParseState::Locants;
    return Step::Continue;
  }
  m_lexer.NextToken();
  locant = ParseLocant(true);
  if (locant == 0) return SyntaxError();
  for (;;) {
    if (!m_lexer.Expect(Word::H)) return Step::Fail;
    if (m_lexer.PeekToken() == Token::CloseParen) break;
    if (m_lexer.NextToken() != Token::Comma) return SyntaxError();
    const LocantCode next = ParseLocant(true);
    if (next == 0) return SyntaxError();
    AddIndicatedHydrogen(locant);
    locant = next;
  }
  m_lexer.NextToken();
  if (!m_lexer.Expect(Token::Hyphen)) return Step::Fail;
  LocantCode ring = 0;
  const unsigned kind = TrySpecialConstruct(ring);
  if (kind != 2 && kind != 4) return SyntaxError();
  return ApplySpecialConstruct(kind, locant) ? Step::Continue : Step::Fail;
}

NameParser::Step NameParser::OnPer() {
  if (m_state != ParseState::Start && m_state != ParseState::Material) return SyntaxError();
  m_lexer.NextToken();
  if (ReadWholeCompoundPerHalogen()) return Step::Continue;
  QueueLocant(Role::EveryPosition);
  m_state = ParseState::Locants;
  return Step::Continue;
}

NameParser::Step NameParser::OnOrthoMetaPara(TokenCode token) {
  m_lexer.NextToken();
  switch (token) {
    case Word::O: return ParseOrthoMetaPara(0x0b, 0x04, 2) ? Step::Continue : Step::Fail;
    case Word::ORTHO: return ParseOrthoMetaPara(0x0b, 0x0b, 2) ? Step::Continue : Step::Fail;
    case Word::M:
    case Word::META: return ParseOrthoMetaPara(0x0c, 0x0c, 3) ? Step::Continue : Step::Fail;
    case Word::P: return ParseOrthoMetaPara(0x0d, 0x05, 4) ? Step::Continue : Step::Fail;
    default: return ParseOrthoMetaPara(0x0d, 0x0d, 4) ? Step::Continue : Step::Fail;
  }
}

// M, O and P: with a hyphen after them the o-, m- and p- prefixes, else locants.
NameParser::Step NameParser::OnLetterLocantOrPrefix(TokenCode token) {
  const char* saved = m_lexer.GetPosition();
  m_lexer.NextToken();
  const bool prefix = m_lexer.PeekToken() == Token::Hyphen;
  m_lexer.SetPosition(saved);
  return prefix ? OnOrthoMetaPara(token) : OnLocant();
}

// --- Multiplying prefixes ------------------------------------------------------

// DI and TRI: a multiplier before a prefix, or after a complete compound a
// salt multiplier (or the count of an oxide); an element stem that follows
// makes a chain of that many atoms.
NameParser::Step NameParser::AfterSaltMultiplier(unsigned count) {
  if (Step step; ReadDiylAnions(count, step)) return step;
  // "magnesium di(2-ethylhexanoate)": the counted anion in brackets, as
  // after bis.
  if (Step step; ReadCountedBracketAnion(count, step)) return step;
  if (m_state == ParseState::Locants && IsElementStem(m_lexer.PeekToken())) {
    if (Step step; LocatedElementGroups(count, step)) return step;
  }
  if (m_state == ParseState::Start || m_state == ParseState::Locants ||
      m_state == ParseState::Material) {
    if (LocantsOutnumberMultiplier(count)) return Step::Fail;
    NoteShortLocantList(count);
    Scope()->multiplier = count;
    m_state = ParseState::Multiplier;
  } else if (m_state == ParseState::Complete) {
    if (m_lexer.PeekToken() == Word::OXIDE) {
      Scope()->multiplier = count;
    } else if (m_lexer.PeekToken() == Word::HYDROGEN && InOutermostScope()) {
      // "choline dihydrogen phosphate": the hydrogens of the anion after
      // the cation.
      Scope()->multiplier = count;
      m_state = ParseState::Multiplier;
    } else if (!ParseSaltMultiplier(count, false)) {
      return Step::Fail;
    }
  } else {
    return SyntaxError();
  }
  if (IsElementStem(m_lexer.PeekToken())) {
    return ParseElementHydride(1, count) ? Step::Continue : Step::Fail;
  }
  return Step::Continue;
}

// "2,3-disulfanyl": as many locants as the multiplier counts before an
// element -yl group place that many one-atom groups (HS- on 2 and on 3), as
// "2,3-dichloro" does; one locant keeps the chain of that many atoms on it
// ("1-disulfanyl", HSS-). Any other list fits neither reading. False (nothing
// read) leaves the word to the chain reading.
bool NameParser::LocatedElementGroups(unsigned count, Step& step) {
  const NameScope& scope = *Scope();
  if (scope.count < 2) return false;
  const char* saved = m_lexer.GetPosition();
  m_lexer.NextToken();
  const TokenCode ending = m_lexer.PeekToken();
  m_lexer.SetPosition(saved);
  if (ending != Word::YL && ending != Word::IDYL && ending != Word::IUMYL &&
      ending != Word::UIDYL && ending != Word::YLIUMYL) {
    return false;
  }
  if (scope.count != count) {
    if (!ExtraLocantsBeforeOnePrefix()) return false;
    step = Step::Fail;
    return true;
  }
  Scope()->multiplier = count;
  m_state = ParseState::Multiplier;
  step = ParseElementHydride(count, 1) ? Step::Continue : Step::Fail;
  return true;
}

// "tetramethylammonium butanoate", "pyridinium hexanoate": a chain word
// right after the blank that ends a cation with groups starts the anion's
// compound, as it does after a bare cation word ("ammonium butanoate").
void NameParser::StartChainWordAfterCation() {
  const std::size_t words = m_wordStarts.size();
  if (m_state != ParseState::Complete || !m_ionic || !InOutermostScope() || words == 0 ||
      m_wordStarts.back() != m_mol->GetAtomIndexLimit()) {
    return;
  }
  const unsigned begin = words >= 2 ? m_wordStarts[words - 2] : 0;
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) {
    if (atom.GetIndex() >= begin && atom.GetIndex() < m_wordStarts.back() &&
        atom.GetFormalCharge() > 0) {
      m_state = ParseState::Start;
      return;
    }
  }
}

NameParser::Step NameParser::OnDi() {
  if (m_state == ParseState::Multiplier) return SyntaxError();
  m_lexer.NextToken();
  return AfterSaltMultiplier(2);
}

NameParser::Step NameParser::OnMultiplierWord() {
  const unsigned n = ParseMultiplier();
  if (n < 3) return SyntaxError();
  if (n == 3) {
    if (m_state == ParseState::Multiplier) return SyntaxError();
    return AfterSaltMultiplier(3);
  }
  if (((m_state == ParseState::Complete && m_fragment && FirstAtom(*m_fragment) &&
        FirstAtom(*m_fragment)->GetExplicitDegree() > 0) ||
       m_state == ParseState::Locants) &&
      OxideWordAfterMultiplier()) {
    // "thianthrene tetroxide", "thianthrene 5,5,10,10-tetroxide": the count
    // of the oxides of the compound before, as di and tri count them. The
    // oxides of a lone element are no such count ("niobium pentoxide" is
    // Nb2O5).
    if (m_state == ParseState::Locants) {
      if (LocantsOutnumberMultiplier(n)) return Step::Fail;
      m_state = ParseState::Multiplier;
    }
    Scope()->multiplier = n;
    return Step::Continue;
  }
  if (m_lexer.PeekToken() == Word::A &&
      (IsPlainAfterNextToken() || HyphenedGroupAfterMultiplier())) {
    if (m_state == ParseState::Start || m_state == ParseState::Locants ||
        m_state == ParseState::Material) {
      m_lexer.NextToken();
      if (m_lexer.PeekToken() == Word::KIS) {
        m_lexer.NextToken();
        if (m_lexer.PeekToken() == Token::Hyphen) m_lexer.NextToken();
      } else if (IsElementStem(m_lexer.PeekToken())) {
        if (m_state == ParseState::Locants) {
          if (Step step; LocatedElementGroups(n, step)) return step;
        }
        return ParseElementHydride(1, n) ? Step::Continue : Step::Fail;
      }
      if (LocantsOutnumberMultiplier(n)) return Step::Fail;
      NoteShortLocantList(n);
      Scope()->multiplier = n;
      m_state = ParseState::Multiplier;
      return Step::Continue;
    }
    if (m_state == ParseState::Complete) {
      m_lexer.NextToken();
      // "zirconium tetrakis(2-ethylhexanoate)": as bis and tris count them.
      if (m_lexer.PeekToken() == Word::KIS) {
        const char* kis = m_lexer.GetPosition();
        m_lexer.NextToken();
        if (Step step; ReadCountedBracketAnion(n, step)) return step;
        m_lexer.SetPosition(kis);
      }
      return ParseSaltMultiplier(n, false) ? Step::Continue : Step::Fail;
    }
    return SyntaxError();
  }
  if (n == 4) return SyntaxError();
  StartChainWordAfterCation();
  return ParseChainParent(n, false) ? Step::Continue : Step::Fail;
}

bool NameParser::HyphenedGroupAfterMultiplier() {
  const char* saved = m_lexer.GetPosition();
  bool found = m_lexer.NextToken() == Word::A && m_lexer.NextToken() == Token::Hyphen;
  // "tetra-tert-butyl", "tetra-4-tolyl", "tetra-isopropyl", and
  // "tetra-n-butyl", whose n- the hyphen after the multiplier reports, as
  // after di and tri.
  const char* after = m_lexer.GetPosition();
  if (found && (after[0] == 'I' || (after[0] == 'N' && after[1] == '-') ||
                IsHyphenedBranchedGroup(m_lexer.PeekToken()) ||
                IsNumberedBenzeneGroupWord(m_lexer.PeekToken()))) {
    m_lexer.SetPosition(saved);
    return true;
  }
  if (found) {
    // An upper-case O stays the oxygen locant ("tetra-O-acetyl").
    switch (m_lexer.PeekToken()) {
      case Word::M:
      case Word::P:
      case Word::ORTHO:
      case Word::META:
      case Word::PARA:
        m_lexer.NextToken();
        found = m_lexer.PeekToken() == Token::Hyphen;
        break;
      case Token::Number: found = RingGroupLocantAhead(); break;
      default: found = false; break;
    }
  }
  m_lexer.SetPosition(saved);
  return found;
}

bool NameParser::OxideWordAfterMultiplier() {
  const char* saved = m_lexer.GetPosition();
  if (m_lexer.PeekToken() == Word::A) m_lexer.NextToken();
  if (m_lexer.PeekToken() == Word::OXIDE) return true;
  m_lexer.SetPosition(saved);
  return false;
}

NameParser::Step NameParser::OnMono() {
  // After a prefix as di- is ("trichloromonofluoromethane"): one group.
  if (m_state == ParseState::Start || m_state == ParseState::Locants ||
      m_state == ParseState::Material) {
    if (m_state == ParseState::Start && InOutermostScope() && m_wordStarts.empty()) {
      m_notes.halfEster.monoFirstWord = true;
    }
    m_lexer.NextToken();
    Scope()->multiplier = 1;
    m_state = ParseState::Multiplier;
    return Step::Continue;
  }
  if (m_state == ParseState::Complete) {
    m_lexer.NextToken();
    // "atropine sulfate monohydrate": the count is the water's.
    if (m_lexer.PeekToken() != Word::HYDRATE) m_notes.ions.monoAnion = true;
    if (m_notes.alcohol.end != 0 && !m_notes.alcohol.closed) m_notes.alcohol.monoWord = true;
    return ParseSaltMultiplier(1, false) ? Step::Continue : Step::Fail;
  }
  return SyntaxError();
}

NameParser::Step NameParser::OnBisTris(TokenCode token) {
  if (m_state == ParseState::Complete) {
    // tin bis(2-ethylhexanoate): the counted anions after a metal.
    const char* word = m_lexer.GetPosition();
    m_lexer.NextToken();
    if (Step step; ReadCountedBracketAnion(token == Word::BIS ? 2 : 3, step)) return step;
    m_lexer.SetPosition(word);
    return SyntaxError();
  }
  if (m_state != ParseState::Start && m_state != ParseState::Locants &&
      m_state != ParseState::Material) {
    return SyntaxError();
  }
  m_lexer.NextToken();
  if (Step step; ReadDiylAnions(token == Word::BIS ? 2 : 3, step)) return step;
  if (Step step; ReadCountedBracketCation(token == Word::BIS ? 2 : 3, step)) return step;
  if (Step step; ReadCountedBracketAnion(token == Word::BIS ? 2 : 3, step)) return step;
  if (m_lexer.PeekToken() == Token::Hyphen) m_lexer.NextToken();
  if (LocantsOutnumberMultiplier(token == Word::BIS ? 2 : 3)) return Step::Fail;
  Scope()->multiplier = token == Word::BIS ? 2 : 3;
  // bis-2-pyridyl ketone: the ring group's own locant, as after di-.
  if (m_lexer.PeekToken() == Token::Number && RingGroupLocantAfterMultiplier()) {
    return Step::Continue;
  }
  const TokenCode closer = CloserOf(m_lexer.PeekToken());
  if (closer != 0) {
    m_lexer.NextToken();
    PushScope(closer, false);
  } else {
    m_state = ParseState::Multiplier;
  }
  return Step::Continue;
}

NameParser::Step NameParser::OnSaltMultiplier(TokenCode token) {
  if (m_state != ParseState::Complete) return SyntaxError();
  m_lexer.NextToken();
  const unsigned count = token == Word::SESQUI ? 3 : 1;
  return ParseSaltMultiplier(count, true) ? Step::Continue : Step::Fail;
}

NameParser::Step NameParser::OnChainStem(TokenCode token) {
  m_lexer.NextToken();
  StartChainWordAfterCation();
  if (ParseChainParent(ChainStemLength(token), false)) return Step::Continue;
  // "methioninate": the chain stem begins the amino acid's word.
  ReportAminoAcidWordFromItsStart(m_lexer);
  return Step::Fail;
}

NameParser::Step NameParser::OnCyclo() {
  m_lexer.NextToken();
  const TokenCode token = m_lexer.PeekToken();
  unsigned n = 0;
  if (token == Word::PROP || token == Word::BUT) {
    m_lexer.NextToken();
    n = ChainStemLength(token);
  } else if (IsMultiplierToken(token)) {
    n = ParseMultiplier();
    if (n < 5) return SyntaxError();
  } else {
    return SyntaxError();
  }
  return ParseChainParent(n, true) ? Step::Continue : Step::Fail;
}

// --- Hydro prefixes ------------------------------------------------------------

NameParser::Step NameParser::OnHydro(TokenCode token) {
  m_lexer.NextToken();
  const bool fromQueue = FromQueue();
  const unsigned m = Scope()->multiplier;
  if (m < 2) {
    AddHydroRecord(fromQueue);
  } else {
    for (unsigned i = 0; i < m; ++i) AddHydroRecord(fromQueue);
    Scope()->multiplier = 1;
  }
  DestroyCurrentFragment();
  m_state = ParseState::Material;
  if (token == Word::HYDRO && m_lexer.PeekToken() == Token::Hyphen) {
    m_lexer.NextToken();
    for (PendingAttachment* r = Scope()->pending; r; r = r->next)
      if (r->hydroPrefix) r->hyphenEnded = true;
  }
  return Step::Continue;
}

NameParser::Step NameParser::OnDehydro() {
  m_lexer.NextToken();
  const unsigned m = Scope()->multiplier;
  const unsigned q = Scope()->count;
  bool fromQueue;
  if (q >= 2 * m) {
    Scope()->multiplier = 2 * m;
    fromQueue = true;
  } else {
    fromQueue = q >= m;
  }
  const unsigned records = Scope()->multiplier;
  if (records < 2) {
    AddDehydroRecord(fromQueue);
  } else {
    for (unsigned i = 0; i < records; ++i) AddDehydroRecord(fromQueue);
    Scope()->multiplier = 1;
  }
  DestroyCurrentFragment();
  m_state = ParseState::Material;
  if (m_lexer.PeekToken() == Token::Hyphen) m_lexer.NextToken();
  return Step::Continue;
}

// --- Stereo words outside parentheses --------------------------------------

NameParser::Step NameParser::OnStereoWord(TokenCode token) {
  if (m_state != ParseState::Start && m_state != ParseState::Material) return SyntaxError();
  m_lexer.NextToken();
  auto codeOf = [](TokenCode word) -> unsigned {
    return word == Word::E || word == Word::TRANS ? 'E' : 'Z';
  };
  auto wordOf = [](TokenCode word) -> unsigned {
    return word == Word::CIS || word == Word::TRANS ? 1 : 0;
  };
  Scope()->stereo.push_back({codeOf(token), 0, wordOf(token)});
  while (m_lexer.PeekToken() == Token::Comma) {
    m_lexer.NextToken();
    const TokenCode word = m_lexer.PeekToken();
    if (word != Word::CIS && word != Word::Z && word != Word::E && word != Word::TRANS) {
      return SyntaxError();
    }
    Scope()->stereo.push_back({codeOf(word), 0, wordOf(word)});
    m_lexer.NextToken();
  }
  if (m_lexer.PeekToken() != Token::Hyphen) return SyntaxError();
  m_lexer.NextToken();
  return Step::Continue;
}

NameParser::Step NameParser::OnRelativeConfiguration() {
  if (m_state != ParseState::Start && m_state != ParseState::Material) return SyntaxError();
  // Right after a descriptor list ("(S)-rac-butan-2-ol") the word makes that
  // list relative; before one, the list that follows.
  const bool afterList = m_lexer.GetPosition() == m_descriptorListEnd;
  const char* text = m_lexer.GetPosition();
  const TokenCode word = m_lexer.NextToken();
  // "[R-(R*,R*)]-", "[S-(R*,S*)]-": the letter before the bracket is the
  // real configuration of the first centre, and the starred pair relates
  // the second to it, so the form names two centres as "(R,R)-" or
  // "(S,R)-" does. They go into the list of this scope as such a list
  // without locants would, never dropped.
  if (word == Word::R_R_R || word == Word::R_R_S) {
    const unsigned first = text[1] == 'S' ? 'S' : 'R';
    const unsigned second = word == Word::R_R_R ? first : (first == 'R' ? 'S' : 'R');
    const unsigned firstAtom = m_mol->GetAtomIndexLimit();
    for (const unsigned code : {first, second})
      Scope()->stereo.push_back({code, 0, 0, false, firstAtom});
  }
  m_relativeList = word == Word::RAC || word == Word::REL;
  if (m_relativeList && afterList) DropLoneRelativeCentre(Scope()->stereo, m_descriptorListFirst);
  if (!m_lexer.Expect(Token::Hyphen)) return Step::Fail;
  if (word == Word::RAC) m_racemateMarkEnd = m_lexer.GetPosition();
  return Step::Continue;
}

}  // namespace XqIUPAC
