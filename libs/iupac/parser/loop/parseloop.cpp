// The parse loop: pulls tokens from the lexer and hands each to its handler.
// Locants and multipliers are queued in the current scope, prefixes become
// waiting records, and a parent resolves them. Backtracking is local: a rule
// may look ahead and restore the cursor, but once a token is consumed and a
// rule fails, the whole parse fails.
#include <cstring>

#include "dictionary/prefixedtrivialnames.h"
#include "loop/bracketlonegrouplocant.h"
#include "loop/namedalonegrouplocant.h"
#include "loop/parenthesisedringnumbers.h"
#include "loop/unreadbenzenewords.h"
#include "loop/wordsets.h"
#include "rings/unreadspironames.h"
#include "salts/locatedalkylesters.h"
#include "salts/locatedringgroupesters.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolhandle.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqascii.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The token after the closer at the cursor is a word, not a locant, hyphen,
// bracket, blank or the end.
bool WordFollowsCloser(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  lexer.NextToken();
  const TokenCode next = lexer.PeekToken();
  lexer.SetPosition(saved);
  return next > Token::Lambda;
}

void ReportUntakenClassWord() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "The oxime or hydrazone word here is not read: a locant or a bracketed count before it "
      "(butane-2,3-dione 2-oxime, benzil bis(phenylhydrazone)), or a parent that takes no "
      "class word; name the groups as hydroxyimino or hydrazinylidene prefixes\n");
}

}  // namespace

bool NameParser::ParseName() {
  m_state = ParseState::Start;
  // An oxime-type class word ahead of a completed parent: the parent's rule
  // did not take it, so a failure from here on is said in its words.
  bool classWordAhead = false;
  auto fail = [&classWordAhead]() {
    if (classWordAhead) ReportUntakenClassWord();
    return false;
  };
  for (;;) {
    if (m_state == ParseState::Start && InOutermostScope()) {
      const unsigned entryStart = m_mol->GetAtomIndexLimit();
      const char* entryText = m_lexer.GetPosition();
      switch (MatchDictionaryName(m_lexer, *m_mol)) {
        case DictionaryMatch::Added:
          m_notes.wholeEntries.ranges.emplace_back(entryStart, m_mol->GetAtomIndexLimit());
          if (!TakeDictionaryNameStereo(entryStart, entryText)) return false;
          m_state = ParseState::Complete;
          if (OpenDictionaryAcidEster(entryStart)) continue;
          break;
        case DictionaryMatch::Unreadable:
          return m_lexer.ReportSyntaxError();
        case DictionaryMatch::None:
          break;
      }
    }
    HoldLinkFromInnerGroups();
    LocantCode hydrogen = 0;
    if (const unsigned kind = TrySpecialConstruct(hydrogen)) {
      if (!ApplySpecialConstruct(kind, hydrogen)) return false;
      continue;
    }
    // The loop dispatches every word of the vocabulary except the ring words
    // that only the special constructs read (vocabulary.tsv's reader column).
    const TokenCode token = m_lexer.PeekToken();
    if (token == Token::WordSeparator && m_state == ParseState::Complete && !classWordAhead &&
        InOutermostScope()) {
      classWordAhead = FindClassWordAhead(m_lexer) != 0;
    }
    if (token < Token::Hyphen || token > kLastVocabularyCode || IsSpecialConstructWord(token)) {
      UnexpectedToken(token);
      return fail();
    }
    // The anions of a counted acid stem (magnesium diacetate) are counted ions.
    const bool countedStem = m_state == ParseState::Multiplier && InOutermostScope() &&
                             (IsMonoacidStem(token) || IsDiacidStem(token));
    if (LeadsMultipliedParents(token)) continue;
    if ((token == Word::DI || token == Word::BIS || token == Word::TRI || token == Word::TRIS) &&
        YlideneLeadsMultipliedParents()) {
      continue;
    }
    const unsigned begin = m_mol->GetAtomIndexLimit();
    const Step step = Dispatch(token);
    if (countedStem && m_state == ParseState::Complete) NoteCountedAtoms(begin);
    switch (step) {
      case Step::Fail: return fail();
      case Step::Done:
        return true;
      case Step::NewComponent:
        m_state = ParseState::Start;
        classWordAhead = false;
        break;
      case Step::FinishPrefix:
        DestroyCurrentFragment();
        m_state = ParseState::Material;
        break;
      case Step::Continue:
        break;
    }
  }
}

// The dispatch, generated from the Handler rows of tokenclasses.tsv.
#include "parserdispatch_generated.inc"

// --- Common endings ----------------------------------------------------------

namespace {

// The word at `at` is an amino acid's word with `ending` in place of its
// own ("glycinate", "tryptophanate" with "ATE"; "alaninamide" with "AMIDE").
bool IsAminoAcidWordEndingIn(const char* at, const char* ending) {
  constexpr std::size_t kLongest = 40;
  const std::size_t e = std::strlen(ending);
  std::size_t n = 0;
  while (at[n] != '\0' && at[n] != ' ' && at[n] != ';' && at[n] != ',' && n <= kLongest) ++n;
  if (n <= e + 1 || n > kLongest || std::strncmp(at + n - e, ending, e) != 0) return false;
  char acid[kLongest + 1];
  std::memcpy(acid, at, n - e);
  // glycin-ate is glycine; tryptophan-ate tryptophan; glutam-ate glutamic.
  for (const char* own : {"E", "", "IC"}) {
    std::strcpy(acid + n - e, own);
    NameLexer lexer(acid);
    const TokenCode word = lexer.NextToken();
    if (lexer.NextToken() == Token::End && IsAminoAcidToken(word)) return true;
  }
  return false;
}

}  // namespace

namespace {

// "ene" after a chain's alkyl ("butyl-ene", "vinyl-ene"), not the ene of an
// acid ("undecylenate") or of another group ("silylene").
bool AlkyleneAhead(const NameLexer& lexer) {
  const char* at = lexer.GetPosition();
  if (std::strncmp(at, "ENE", 3) != 0) return false;
  for (const char* alkyl :
       {"BUTYL", "PENTYL", "HEXYL", "HEPTYL", "OCTYL", "NONYL", "DECYL", "VINYL"})
    if (lexer.FollowsText(alkyl)) return true;
  return false;
}

}  // namespace

bool ReportAminoAcidAteWord(const char* at) {
  if (!at || !IsAminoAcidWordEndingIn(at, "ATE")) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "An amino acid's ester or salt written with \"ate\" is not read: write the acid's "
      "name with \"ester\" or \"salt\" (\"glycine methyl ester\")\n");
  return true;
}

// "alaninamide", "prolinamide": the amide of an amino acid is no word of the
// vocabulary; say so rather than give a bare token code.
bool ReportAminoAcidAmideWord(const char* at) {
  if (!at || !IsAminoAcidWordEndingIn(at, "AMIDE")) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "An amino acid's amide written with \"amide\" for its ending is not read "
      "(\"alaninamide\")\n");
  return true;
}

// "methioninate", "tryptophanamide": the reading stopped inside the word,
// after another word it begins with (meth-, tryptophan); the word from its
// start is named. A stop at the start of the ending's word itself has been
// named where it stopped.
void ReportAminoAcidWordFromItsStart(const NameLexer& lexer) {
  const char* text = lexer.GetText();
  const char* at = lexer.GetPosition();
  if (!text || !at || at == text || !XqSystem::XqIsLetterAscii(at[-1])) return;
  const char* start = at;
  while (start != text && XqSystem::XqIsLetterAscii(start[-1])) --start;
  if (IsAminoAcidWordEndingIn(at, "ATE") || IsAminoAcidWordEndingIn(at, "AMIDE")) return;
  if (!ReportAminoAcidAteWord(start)) ReportAminoAcidAmideWord(start);
}

NameParser::Step NameParser::UnexpectedToken(TokenCode token) {
  if (ReportParenthesisedRingNumbers(m_lexer, token)) return SyntaxError();
  // "bi" is read only as bicyclo[x.y.z]; before a ring word ("2,2'-bi",
  // "bithiophene") it names a ring assembly, of which only biphenyl, a word
  // of its own, is read.
  if (token == Word::BI) {
    const char* at = m_lexer.GetPosition();
    m_lexer.NextToken();
    const bool bicyclo =
        m_lexer.NextToken() == Word::CYCLO && m_lexer.PeekToken() == Token::OpenBracket;
    m_lexer.SetPosition(at);
    if (bicyclo) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The bridges of the bicyclo[x.y.z] name do not fit its stem or endings\n");
      return SyntaxError();
    }
  }
  if (ReportRingAssembly()) return Step::Fail;
  if (ReportUnreadBenzeneWord(token, m_lexer)) return SyntaxError();
  // "spiro" is read only before ring sizes that fit the stem
  // ("spiro[4.5]decane"). The forms that no rule reads (several spiro atoms,
  // spiro unions) are named once the reading has failed.
  if (token == Word::SPIRO) {
    const char* at = m_lexer.GetPosition();
    if (IsUnreadSpiroForm(m_lexer.GetText(), at)) return SyntaxError();
    m_lexer.NextToken();
    const bool sizes =
        m_lexer.NextToken() == Token::OpenBracket && m_lexer.PeekToken() == Token::Number;
    m_lexer.SetPosition(at);
    if (sizes) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The ring sizes of the spiro[x.y] name do not fit its stem or endings\n");
      return SyntaxError();
    }
  }
  // "butylene", "vinylene": an alkyl before "ene" names a group of two bonds
  // whose places the word leaves open; only the retained methylene,
  // ethylene and propylene are words.
  if (token == Word::EN && AlkyleneAhead(m_lexer)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Alkylene groups named with \"ylene\" are read only as methylene, ethylene and "
        "propylene (butylene, vinylene are not): name the places of the two bonds with a diyl "
        "group (butane-1,2-diyl carbonate)\n");
    return SyntaxError();
  }
  const char* at = m_lexer.GetPosition();
  if (ReportAminoAcidAteWord(at) || ReportAminoAcidAmideWord(at)) return SyntaxError();
  // The Fischer letters of amino acids and sugars ("L-alanyl-L-leucine") are
  // not read: say so rather than give a bare token code.
  if (at && (std::strncmp(at, "L-", 2) == 0 || std::strncmp(at, "D-", 2) == 0 ||
             std::strncmp(at, "DL-", 3) == 0)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The configuration prefixes L-, D- and DL- are not read\n");
  } else if (!IsPrefixedTrivialName(m_lexer.GetText(), at)) {
    // (A trivial name after a prefix is explained once the name has failed.)
    XqSystem::XqGlobalErrorHandler.Warning("Unexpected token %04x!", static_cast<unsigned>(token));
  }
  return SyntaxError();
}

NameParser::Step NameParser::SyntaxError() {
  ReportAminoAcidWordFromItsStart(m_lexer);
  m_lexer.ReportSyntaxError();
  return Step::Fail;
}

NameParser::Step NameParser::Complete() {
  // A bracketed multiplied parent ends with its closing parenthesis.
  CloseMultipliedParentBracket();
  const TokenCode token = m_lexer.PeekToken();
  if (token != Token::End && token != Token::WordSeparator &&
      token != Token::ComponentSeparator) {
    return SyntaxError();
  }
  m_state = ParseState::Complete;
  return Step::Continue;
}

NameParser::Step NameParser::ResolveAndComplete() {
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
  return Complete();
}

bool NameParser::FromQueue() const { return Scope()->count >= Scope()->multiplier; }

void NameParser::DestroyCurrentFragment() { m_fragment.reset(); }

// --- Structural tokens -------------------------------------------------------

bool NameParser::PendingAreResidueGroups(TokenCode acyl) {
  const NameScope& scope = *Scope();
  if (!scope.pending || scope.count != 0) return false;
  // The residue's own numbering, built aside, tells which plain numbers it has.
  XqChem::XqGraphMol scratch;
  FragmentPtr residue;
  for (const PendingAttachment* r = scope.pending; r; r = r->next) {
    const bool onNitrogen = r->locant == MakeLocant(LocantFamily::N);
    if (!r->atom || r->kind != 1) return false;
    if (r->locant == 0 || onNitrogen) continue;
    if (!IsPlainNumericLocant(r->locant)) return false;
    if (!residue) residue = BuildAminoAcid(*scratch, acyl);
    const std::uint32_t n = LocantNumber(r->locant);
    if (!residue || n == 0 || n > residue->SlotCount() || !residue->Slot(n)) return false;
  }
  return true;
}

NameParser::Step NameParser::OnHyphen() {
  if (m_state == ParseState::Multiplier) {
    m_lexer.NextToken();
    const char* after = m_lexer.GetPosition();
    if (after[0] == 'N' && after[1] == '-') {
      // "tri-n-butylamine": n- (normal) is no locant after a multiplier, and
      // it is not read as a word of its own.
      XqSystem::XqGlobalErrorHandler.Warning(
          "n- (normal) after a multiplier is not read: write the name without it "
          "(tributylamine, dibutyl ether)\n");
      return Step::Fail;
    }
    // "di-isopropyl", "tri-isobutyl", "di-iodo": the hyphen parts two i's
    // and nothing else.
    const char before = after[-2];
    if ((before == 'I' || before == 'i' || before == 'A' || before == 'a') &&
        (after[0] == 'I' || after[0] == 'i')) {
      return Step::Continue;
    }
    switch (m_lexer.PeekToken()) {
      case Word::M:
      case Word::O:
      case Word::P:
      case Word::ORTHO:  // "o-" keeps its case: di-o-tolyl
      case Word::META:
      case Word::PARA: return Step::Continue;
      case Token::Number: return RingGroupLocantAfterMultiplier() ? Step::Continue : SyntaxError();
      default:
        return IsHyphenedBranchedGroup(m_lexer.PeekToken()) ||
                       IsNumberedBenzeneGroupWord(m_lexer.PeekToken())
                   ? Step::Continue
                   : SyntaxError();
    }
  }
  if (m_state != ParseState::Material) return SyntaxError();
  const char* at = m_lexer.GetPosition();
  const bool afterBracket = at[-1] == ')' || at[-1] == ']' || at[-1] == '}';
  m_lexer.NextToken();
  // A hyphen between a bracket and a prefix that takes the groups before it
  // separates no locant: those groups stay its own
  // ("chloro(phenoxy)-phosphorylamino").
  if (afterBracket && PrefixClass(m_lexer.PeekToken()) == PrefixKind::TakingPrefix) {
    return Step::Continue;
  }
  // glycyl-alanyl-leucine, N-acetyl-glycyl-alanine, 2-methyl-alanyl-glycine:
  // unlocated, N- or numbered groups before the acyl prefix of an amino acid
  // are its own, as without the hyphens. (The pending groups first: a peek at
  // the next token lexes it again.)
  if (Scope()->pending && Scope()->count == 0 && IsAminoAcylToken(m_lexer.PeekToken()) &&
      PendingAreResidueGroups(m_lexer.PeekToken())) {
    return Step::Continue;
  }
  // "tert-butyl-methyl ether": the hyphen parts the class word's two groups.
  if (HyphenEndsOtherGroup()) return Step::Continue;
  MarkHyphenSegment();
  MovePendingToResolved();
  return Step::Continue;
}

bool NameParser::RingGroupLocantAhead() {
  const char* at = m_lexer.GetPosition();
  const LocantCode locant = ParseLocant(false);
  bool ringGroup = locant != 0 && m_lexer.NextToken() == Token::Hyphen;
  if (ringGroup) {
    // A ring stem with its own yl ("2-pyridyl", "1-adamantyl"), or a ring
    // word with yl after it ("2-naphthyl", "1-pyrenyl", "2-naphthalenyl").
    const TokenCode word = m_lexer.NextToken();
    const bool ringWord = word == Word::NAPHTH || word == Word::QUINOLIN || word == Word::PYRAZIN ||
                          RingComponentList(word) != 0;
    ringGroup = (ringWord && m_lexer.PeekToken() == Word::YL) ||
                PrefixClass(word) == PrefixKind::RingStemYl;
  }
  m_lexer.SetPosition(at);
  return ringGroup;
}

bool NameParser::RingGroupLocantAfterMultiplier() {
  // "di-2-pyridyl ketone", "di-1-naphthyl ether", "di-1-pyrenylmethane": one
  // locant, then a ring group read with -yl, whose attachment the locant
  // names in every copy (as in "di(1-naphthyl)").
  if (!RingGroupLocantAhead()) return false;
  const LocantCode locant = ParseLocant(false);
  m_lexer.NextToken();
  QueueLocant(locant);
  m_state = ParseState::Locants;
  return true;
}

NameParser::Step NameParser::OnEnd() {
  const Step step = EndName();
  if (step == Step::Done && !CloseCompoundStereo()) return Step::Fail;
  return step;
}

NameParser::Step NameParser::EndName() {
  if (!InOutermostScope()) return SyntaxError();
  if (m_peroxyAcidEnding) return PeroxyWithoutAcidEnding();
  // A locant that no rule took would silently give another molecule.
  if (Scope()->count != 0) return SyntaxError();
  if (m_state == ParseState::Start || m_state == ParseState::Complete) return Step::Done;
  if (m_state != ParseState::Material) return SyntaxError();
  MovePendingToResolved();
  NameScope& scope = *Scope();
  if (m_fragment) {
    PendingAttachment* r = scope.resolved;
    if (!r || !r->atom) return SyntaxError();
    // "p-hexyl", "2-hexyl": the locant before a group named alone.
    if (OrthoMetaParaNamesNoRingPlace(*r, m_lexer, true)) return Step::Fail;
    const LocantCode leftLocant = LocantLeftBesideLoneGroup(*r, *m_fragment);
    if (!PlaceLoneAlkylByLocant(*r, *m_fragment)) return Step::Fail;
    m_scopes.TakeNewestResolved();
    XqAtomBase* atom = r->atom;
    const unsigned kind = r->kind;
    delete r;
    // Records from before the last blank wait for a parent that never came
    // (methyl ethyl): they must not become substituents of the last word.
    if (scope.marker) return SyntaxError();
    if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), atom, kind)) return Step::Fail;
    if (Scope()->count != 0) return SyntaxError();
    if (LoneGroupLocantHasNoPlace(leftLocant)) return Step::Fail;
    AddBond(*m_mol, atom, m_mol->NewAtom(0), kind);
    return Step::Done;
  }
  // A name that ends in a substituent gives the substituent with an
  // attachment point.
  unsigned records = 0;
  bool withAtom = false;
  for (PendingAttachment* r = scope.resolved; r; r = r->next) {
    ++records;
    withAtom = r->atom != nullptr;
    if (OrthoMetaParaNamesNoRingPlace(*r, m_lexer, true)) return Step::Fail;
    if (r->atom) AddBond(*m_mol, r->atom, m_mol->NewAtom(0), r->kind);
  }
  if (records != 1 || !withAtom) return SyntaxError();
  if (LoneGroupLocantHasNoPlace(scope.resolved->locant)) return Step::Fail;
  return Step::Done;
}

NameParser::Step NameParser::OnOpenBracket(TokenCode token) {
  if (m_state > ParseState::Material) return SyntaxError();
  const bool afterList = m_lexer.GetPosition() == m_descriptorListEnd;
  OpenBracketScope(token == Token::OpenBrace ? Token::CloseBrace : Token::CloseBracket);
  Scope()->afterDescriptorList = afterList;
  m_lexer.NextToken();
  return Step::Continue;
}

NameParser::Step NameParser::OnOpenParen() {
  // A list right after the blank that ends a whole compound is the next
  // word's ("triethylammonium (S)-lactate"); no other bracket follows one.
  const bool nextCompound =
      m_state == ParseState::Complete && InOutermostScope() && m_lexer.GetPosition()[-1] == ' ';
  if (m_state > ParseState::Material && !nextCompound) return SyntaxError();
  const bool afterList = m_lexer.GetPosition() == m_descriptorListEnd;
  m_lexer.NextToken();
  if (m_state == ParseState::Start || m_state == ParseState::Material || nextCompound) {
    bool consumed = false;
    if (!ParseStereoDescriptors(consumed)) return Step::Fail;
    if (consumed) return Step::Continue;
    if (nextCompound) return SyntaxError();
  }
  OpenBracketScope(Token::CloseParen);
  Scope()->afterDescriptorList = afterList;
  return Step::Continue;
}

void NameParser::OpenBracketScope(unsigned closer) {
  PushScope(closer, false)->outerOpenSegment = m_openSegment;
  m_openSegment = 0;
}

NameParser::Step NameParser::OnCloser(TokenCode token) {
  if (CloseMultipliedParentBracket()) return Step::Continue;
  if (m_state != ParseState::Material || InOutermostScope() || Scope()->kind != token) {
    return SyntaxError();
  }
  MovePendingToResolved();
  NameScope* scope = Scope();
  PendingAttachment* r = scope->resolved;
  if (!r) return SyntaxError();
  NameScope* outer = scope->outer;
  const bool noAtoms = !m_fragment || !HasAnyAtom(*m_fragment);
  if (m_shortLocants.taker && ShortLocantListInsideChainGroup(*r)) return Step::Fail;
  // The last group inside carries its own position on the parent after the
  // bracket ("(2-phenyl-2-trimethylsilyl)ethyl"): it is no parent of the
  // prefixes before it, and the bracket only groups prefixes.
  // So does a group on a chalcogen locant ("(S-methyl)cysteine"): the S is
  // the parent's, not the bracket's.
  const std::uint32_t family = LocantFamilyOf(r->locant);
  const bool locatedLast =
      IsPlainNumericLocant(r->locant) ||
      (!IsRoleKey(r->locant) && (family == LocantFamily::O || family == LocantFamily::S ||
                                 family == LocantFamily::Se || family == LocantFamily::Te));
  if (((noAtoms && r->next) || locatedLast) && scope->count == 0 && outer->multiplier == 1 &&
      outer->count == 0 && !BracketEndsInNitrogenGroup(*scope)) {
    // A bracket that only groups prefixes: its records join the enclosing
    // scope's collected list, or, right after prefixes that still wait for
    // the next group, those prefixes ("tert-butyl(dimethyl)silyl").
    m_openSegment = scope->outerOpenSegment;
    if (outer->pending && WordFollowsCloser(m_lexer)) {
      m_scopes.PopJoiningPending();
    } else {
      m_scopes.PopJoiningResolved();
    }
  } else {
    if (!r->atom) return SyntaxError();
    if (LoneBracketGroupLocantUnplaced(*r, *outer)) return Step::Fail;
    // "bis(p-hexyl) ether": the letter names no place of the group.
    if ((outer->count != 0 || outer->multiplier > 1) &&
        OrthoMetaParaNamesNoRingPlace(*r, m_lexer, true)) {
      return Step::Fail;
    }
    // tris(1,3-dichloro-2-propyl) phosphate: the multiplied ester groups.
    const bool esterGroupWord =
        outer->outer ? outer->kind == Word::ESTER : m_wordStarts.empty() && !m_ionic;
    const Fragment* acid = outer->kind == Word::ESTER ? outer->saved.get() : nullptr;
    if (m_fragment && esterGroupWord &&
        !PlaceLocatedAlkylOfEster(r, *m_fragment, m_lexer.GetPosition() + 1, acid)) {
      return Step::Fail;
    }
    m_scopes.TakeNewestResolved();
    XqAtomBase* atom = r->atom;
    const unsigned kind = r->kind;
    const bool located = r->locant > Role::EveryPosition;
    delete r;
    if (!m_fragment) m_fragment = OneAtomFragment(atom);
    if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), atom, kind)) return Step::Fail;
    if (scope->count != 0) return SyntaxError();
    m_openSegment = scope->outerOpenSegment;
    const bool afterList = scope->afterDescriptorList;
    PopScope();
    // "acetic acid (1R)-(1-phenylethyl) ester": a descriptor list right
    // before the bracketed group word of an ester is that group's, numbered
    // as the group inside the bracket is.
    if (afterList && Scope()->kind == Word::ESTER && !Scope()->stereo.empty()) {
      if (!ResolveScopeStereo(*m_mol, m_fragment.get())) return Step::Fail;
      Scope()->stereo.clear();
    }
    const unsigned m = Scope()->multiplier;
    const bool fromQueue = FromQueue();
    for (unsigned i = 1; i < m; ++i)
      AddPendingAttachment(CopyFragmentIntoMolecule(*this, atom), fromQueue, kind, 0);
    AddPendingAttachment(atom, fromQueue, kind, 0);
    m_bracketGroup = atom;
    m_bracketCopies = m;
    m_bracketLocated = located;
    Scope()->multiplier = 1;
    DestroyCurrentFragment();
  }
  m_lexer.NextToken();
  if (BracketLeadsMultipliedParents()) return Step::Continue;
  if (m_lexer.PeekToken() == Token::Number) MovePendingToResolved();
  return Step::Continue;
}

NameParser::Step NameParser::OnComponentSeparator() {
  if (m_peroxyAcidEnding) return PeroxyWithoutAcidEnding();
  if (!InOutermostScope() || Scope()->count != 0 ||
      (m_state != ParseState::Start && m_state != ParseState::Complete)) {
    return SyntaxError();
  }
  if (!CloseCompoundStereo()) return Step::Fail;
  m_wordStarts.push_back(m_mol->GetAtomIndexLimit());
  m_lexer.NextToken();
  Reset();
  m_notes.alcohol.closed = true;
  m_notes.methiodide.baseEnd = 0;
  return Step::NewComponent;
}

bool NameParser::LastGroupOfMixedEster() {
  const NameScope& scope = *Scope();
  return scope.kind == Word::ESTER && scope.marker && scope.marker != scope.resolved &&
         m_lexer.PeekToken() == Word::ESTER;
}

NameParser::Step NameParser::OnBlank() {
  if (m_state != ParseState::Start && m_state != ParseState::Material &&
      m_state != ParseState::Complete) {
    return SyntaxError();
  }
  if (m_state == ParseState::Complete && InOutermostScope() && !CloseCompoundStereo())
    return Step::Fail;
  m_wordStarts.push_back(m_mol->GetAtomIndexLimit());
  // A whole compound before the blank: a base that an alkyl halide named
  // next quaternizes ("atropine methyl bromide").
  if (m_state == ParseState::Complete && InOutermostScope())
    m_notes.methiodide.baseEnd = m_mol->GetAtomIndexLimit();
  MovePendingToResolved();
  // "2-mesityl acetate": a ring group word read as a prefix, its number
  // naming no place of it.
  if (m_state == ParseState::Material && !m_fragment && InOutermostScope() &&
      m_wordStarts.size() == 1 && !m_ionic &&
      LocatedRingGroupOfEsterUnplaced(Scope()->resolved, nullptr, m_lexer.GetPosition()))
    return Step::Fail;
  if (m_state == ParseState::Material && m_fragment) {
    const bool beforeParent = BlankBeforeParentHydride();
    if (beforeParent || BlankBeforeOniumWord()) {
      if (beforeParent && m_wordStarts.size() == 1) m_notes.perHalogen.blankInWord = true;
      m_lexer.NextToken();
      return Step::Continue;
    }
  }
  // 2-propyl acetate, acetic acid 2-propyl ester: the ester's own group.
  // (After a cation, "sodium 2-propyl pentanoate", the group is the acid's.)
  const bool esterGroupWord =
      InOutermostScope() ? m_wordStarts.size() == 1 && !m_ionic : Scope()->kind == Word::ESTER;
  if (m_state == ParseState::Material && m_fragment && esterGroupWord) {
    if (Scope()->resolved && LocantOneMovesRingOfChainGroup(*Scope()->resolved)) return Step::Fail;
    // "o-propyl acetate": o-, m- and p- before the group word of an ester or
    // class word; before a parent word ("para acetamido benzoic acid") the
    // letter is the parent ring's.
    const char* blank = m_lexer.GetPosition();
    if (Scope()->resolved && *blank == ' ' && NextWordIsEsterAnion(blank + 1) &&
        OrthoMetaParaNamesNoRingPlace(*Scope()->resolved, m_lexer, false)) {
      return Step::Fail;
    }
    const Fragment* acid = Scope()->kind == Word::ESTER ? Scope()->saved.get() : nullptr;
    if (!PlaceLocatedAlkylOfEster(Scope()->resolved, *m_fragment, m_lexer.GetPosition(), acid) ||
        LocatedRingGroupOfEsterUnplaced(Scope()->resolved, m_fragment.get(),
                                        m_lexer.GetPosition())) {
      return Step::Fail;
    }
  } else if (m_state == ParseState::Material && m_fragment && InOutermostScope() && !m_ionic &&
             m_wordStarts.size() > 1 &&
             !PlaceLocatedAlkylOfLaterGroupWord(Scope()->resolved, *m_fragment,
                                                m_lexer.GetPosition())) {
    // "methyl 2-hexyl ketone": the second group word of a class name.
    return Step::Fail;
  }
  if (m_state == ParseState::Material && m_fragment && InOutermostScope() && !m_ionic &&
      m_wordStarts.size() == 2 &&
      LocatedPrefixWordOpenBeforeGroupWord(*Scope(), m_lexer.GetPosition())) {
    return Step::Fail;
  }
  m_lexer.NextToken();
  // "ethyl prolinate": some of these words would otherwise be taken apart
  // as a locant and a bare syntax error.
  if (ReportAminoAcidAteWord(m_lexer.GetPosition())) return SyntaxError();
  const TokenCode next = m_lexer.PeekToken();
  if (m_state == ParseState::Complete) {
    if (InOutermostScope()) {
      MarkAlcoholEnd();
      if (next == Token::Number && !TakeHydroxyLocants()) return Step::Fail;
    }
    ClearResolved();
  } else if (m_state == ParseState::Material && m_fragment &&
             (next != Scope()->kind || LastGroupOfMixedEster())) {
    // The group words of an ester take their own prefixes and descriptors,
    // the last one before "ester" too when a group word came before it
    // ("carbonic acid methyl 2-chloro-4-nitrophenyl ester").
    if (!ResolveSubstituentPrefixes(*m_mol, m_fragment.get())) return Step::Fail;
    if (InOutermostScope() || Scope()->kind == Word::ESTER) TakeSubstituentWordStereo(*m_fragment);
    if (next != Scope()->kind) DestroyCurrentFragment();
  }
  Scope()->marker = Scope()->resolved;
  return Step::Continue;
}

}  // namespace XqIUPAC
