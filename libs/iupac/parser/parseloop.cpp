// The parse loop: pulls tokens from the lexer and hands each to its handler.
// Locants and multipliers are queued in the current scope, prefixes become
// waiting records, and a parent resolves them. Backtracking is local: a rule
// may look ahead and restore the cursor, but once a token is consumed and a
// rule fails, the whole parse fails.
#include "xqchem/xqmolbase.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The highest vocabulary code a name may carry.
constexpr TokenCode kLastWord = 2632;

}  // namespace

// Each pass tries a dictionary name, then a special construct, then one token through Dispatch().
// Handlers move the cursor and m_state themselves; the Step they return only says whether to go
// on, stop, or do one of the two shared state changes at the bottom.
bool NameParser::ParseName() {
  m_state = ParseState::Start;
  for (;;) {
    // Start comes back after each component separator, so every component gets its own dictionary
    // try; inside a bracket none is made. After a match the pass carries on in state Complete, and
    // the next token goes to Dispatch() as usual.
    if (m_state == ParseState::Start && InOutermostScope()) {
      switch (MatchDictionaryName(m_lexer, *m_mol)) {
        case DictionaryMatch::Added:
          m_state = ParseState::Complete;
          break;
        case DictionaryMatch::Unreadable:
          return m_lexer.ReportSyntaxError();
        case DictionaryMatch::None:
          break;
      }
    }
    LocantCode hydrogen = 0;
    // A nonzero kind means a construct was recognised ahead of ordinary tokens. The loop then
    // restarts, so the token after it gets the same checks from the top.
    if (const unsigned kind = TrySpecialConstruct(hydrogen)) {
      if (!ApplySpecialConstruct(kind, hydrogen)) return false;
      continue;
    }
    const TokenCode token = m_lexer.PeekToken();
    // Codes outside the vocabulary stop here, before any class test sees them: 2632 still passes,
    // 2633 does not.
    if (token < Token::Hyphen || token > kLastWord) {
      UnexpectedToken(token);
      return false;
    }
    // The anions of a counted acid stem (magnesium diacetate) are counted ions.
    const bool countedStem = m_state == ParseState::Multiplier && InOutermostScope() &&
                             (IsMonoacidStem(token) || IsDiacidStem(token));
    // Taken before Dispatch(), like countedStem, because the handler changes both the molecule and
    // m_state. Atoms the handler adds are numbered from this limit on, which is how
    // NoteCountedAtoms() can tell them from earlier ones.
    const unsigned begin = m_mol->GetAtomIndexLimit();
    const Step step = Dispatch(token);
    if (countedStem && m_state == ParseState::Complete) NoteCountedAtoms(begin);
    switch (step) {
      case Step::Fail:
        return false;
      case Step::Done:
        return true;
      case Step::NewComponent:
        m_state = ParseState::Start;
        break;
      // The handler has left its group in the records, so the fragment is dropped and the next
      // token may be another prefix or a parent.
      case Step::FinishPrefix:
        DestroyCurrentFragment();
        m_state = ParseState::Material;
        break;
      case Step::Continue:
        break;
    }
  }
}

// Explicit cases win over the general tests below: di goes to OnDi() and never reaches the
// multiplier test, and a multiplier never reaches the word classes. A token added to the switch is
// therefore taken away from those later stages.
NameParser::Step NameParser::Dispatch(TokenCode token) {
  switch (token) {
    case Token::Hyphen: return OnHyphen();
    case Token::End: return OnEnd();
    case Token::OpenBrace:
    case Token::OpenBracket: return OnOpenBracket(token);
    case Token::OpenParen: return OnOpenParen();
    case Token::CloseBrace:
    case Token::CloseBracket:
    case Token::CloseParen: return OnCloser(token);
    case Token::ComponentSeparator: return OnComponentSeparator();
    case Token::WordSeparator: return OnBlank();
    case Token::Number:
    case Token::Alpha:
    case Token::Beta:
    case Token::Gamma:
    case Token::Delta:
    case Token::Epsilon:
    case Word::A:
    case Word::B:
    case Word::C:
    case Word::N:
    case Word::S:
    case Word::SE:
    case Word::TE: return OnLocant();
    case Word::M:
    case Word::O:
    case Word::P: {
      // With a hyphen they are the o-, m- and p- prefixes, else locants.
      const char* saved = m_lexer.GetPosition();
      // Looks one token past the letter and restores the cursor either way, so the chosen handler
      // still finds the letter unread.
      m_lexer.NextToken();
      const bool prefix = m_lexer.PeekToken() == Token::Hyphen;
      m_lexer.SetPosition(saved);
      return prefix ? OnOrthoMetaPara(token) : OnLocant();
    }
    case Word::ORTHO:
    case Word::META:
    case Word::PARA: return OnOrthoMetaPara(token);
    case Word::PER: return OnPer();
    case Word::DI: return OnDi();
    case Word::MONO: return OnMono();
    case Word::BIS:
    case Word::TRIS: return OnBisTris(token);
    case Word::SEMI:
    case Word::HEMI:
    case Word::SESQUI: return OnSaltMultiplier(token);
    case Word::BUT:
    case Word::ETH:
    case Word::METH:
    case Word::PROP: return OnChainStem(token);
    case Word::CYCLO: return OnCyclo();
    case Word::HYDRO:
    case Word::HYDRIDO: return OnHydro(token);
    case Word::DEHYDRO: return OnDehydro();
    case Word::E:
    case Word::TRANS:
    case Word::Z:
    case Word::CIS: return OnStereoWord(token);
    case Word::RAC:
    case Word::REL:
    case Word::R_R_R:
    case Word::R_R_S: return OnRelativeConfiguration();
    case Word::ESTER:
    case Word::HYDRAZONE:
    case Word::OXIME:
    case Word::SELENOXIME:
    case Word::TELLUROXIME:
    case Word::THIOXIME: return OnClassScopeWord(token);
    case Word::ETHER: return OnEther();
    case Word::PEROXIDE: return OnPeroxide();
    case Word::OXIDE:
    case Word::SELENIDE:
    case Word::SULFIDE:
    case Word::TELLURIDE: return OnChalcogenide(token);
    case Token::Lambda: return ParseLambdaName() ? Step::Continue : Step::Fail;
    default: break;
  }
  if (IsMultiplierToken(token)) return OnMultiplierWord();
  // Fail is only a starting value; step counts only when the class dispatch reports Handled, and
  // otherwise the token is reported as unexpected.
  Step step = Step::Fail;
  if (DispatchWordClass(token, step) == ClassResult::Handled) return step;
  return UnexpectedToken(token);
}

// --- Common endings ----------------------------------------------------------

NameParser::Step NameParser::UnexpectedToken(TokenCode token) {
  XqSystem::XqGlobalErrorHandler.Warning("Unexpected token %04x!", static_cast<unsigned>(token));
  return SyntaxError();
}

// Joins the lexer's report to Step::Fail, so that a handler can report and leave in one return.
NameParser::Step NameParser::SyntaxError() {
  m_lexer.ReportSyntaxError();
  return Step::Fail;
}

// Accepts a finished parent only at a word boundary. The boundary token is left unread for
// OnEnd(), OnBlank() or OnComponentSeparator(), which all accept the Complete state.
NameParser::Step NameParser::Complete() {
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

// Whether the queued locants cover the whole multiplier: 2,4-di has 2 >= 2 and is located, while a
// lone di has 0 >= 2 and is not.
bool NameParser::FromQueue() const { return m_scope->count >= m_scope->multiplier; }

// Gives up only the fragment. Callers such as OnCloser() have already put its attachment atom in a
// record, and that atom must go on living in the molecule.
void NameParser::DestroyCurrentFragment() { m_fragment.reset(); }

// --- Structural tokens -------------------------------------------------------

NameParser::Step NameParser::OnHyphen() {
  // After a multiplier a hyphen is legal only before the words listed here, as in di-p-tolyl. The
  // hyphen is consumed but the word is not, so the loop dispatches it with the multiplier still in
  // force.
  if (m_state == ParseState::Multiplier) {
    m_lexer.NextToken();
    switch (m_lexer.PeekToken()) {
      case Word::M:
      case Word::O:
      case Word::P:
      case Word::SEC_BUTOXY:
      case Word::SEC_BUTYL:
      case Word::T_AMYL:
      case Word::T_BUTOXY:
      case Word::T_BUTYL:
        return Step::Continue;
      default:
        return SyntaxError();
    }
  }
  if (m_state != ParseState::Material) return SyntaxError();
  m_lexer.NextToken();
  // Records before the hyphen leave the pending list, so PrefixesGoToAmineNitrogen(), which reads
  // only that list, no longer takes them for groups on the nitrogen.
  MovePendingToResolved();
  return Step::Continue;
}

NameParser::Step NameParser::OnEnd() {
  if (!InOutermostScope()) return SyntaxError();
  // A locant that no rule took would silently give another molecule.
  if (m_scope->count != 0) return SyntaxError();
  // Start counts as success too, so an empty name, or one that stops right after a component
  // separator, is accepted.
  if (m_state == ParseState::Start || m_state == ParseState::Complete) return Step::Done;
  if (m_state != ParseState::Material) return SyntaxError();
  MovePendingToResolved();
  NameScope& scope = *m_scope;
  // The last substituent is still open. Its own record heads the list and is unlinked first, so
  // that it is not resolved as a prefix of itself; what remains are its prefixes.
  if (m_fragment) {
    PendingAttachment* r = scope.resolved;
    if (!r || !r->atom) return SyntaxError();
    scope.resolved = r->next;
    // marker must step past the record about to be deleted, or it would dangle and the test below
    // would read it as an older word's record.
    if (scope.marker == r) scope.marker = r->next;
    XqAtomBase* atom = r->atom;
    const unsigned kind = r->kind;
    delete r;
    // Records from before the last blank wait for a parent that never came
    // (methyl ethyl): they must not become substituents of the last word.
    if (scope.marker) return SyntaxError();
    if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), atom, kind)) return Step::Fail;
    if (m_scope->count != 0) return SyntaxError();
    // The open end becomes an atom of atomic number 0, bonded with the order held in kind.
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
    if (r->atom) AddBond(*m_mol, r->atom, m_mol->NewAtom(0), r->kind);
  }
  // Without a current fragment, exactly one record with an atom is a valid substituent name; none,
  // or two groups side by side, is an error.
  if (records != 1 || !withAtom) return SyntaxError();
  return Step::Done;
}

NameParser::Step NameParser::OnOpenBracket(TokenCode token) {
  // Compares by enum order, so moving a ParseState value across Material changes where brackets
  // may open.
  if (m_state > ParseState::Material) return SyntaxError();
  // The scope remembers the closer it expects, which OnCloser() compares with the token it gets.
  // m_state is left as it was, so the content starts in the state that held before the bracket.
  PushScope(token == Token::OpenBrace ? Token::CloseBrace : Token::CloseBracket, false);
  m_lexer.NextToken();
  return Step::Continue;
}

NameParser::Step NameParser::OnOpenParen() {
  if (m_state > ParseState::Material) return SyntaxError();
  m_lexer.NextToken();
  // At the start or after a prefix, the parenthesis may hold stereo descriptors, and then no scope
  // is pushed. After a locant or multiplier it always opens a scope, as in bis(2-hydroxyethyl).
  if (m_state == ParseState::Start || m_state == ParseState::Material) {
    bool consumed = false;
    if (!ParseStereoDescriptors(consumed)) return Step::Fail;
    if (consumed) return Step::Continue;
  }
  PushScope(Token::CloseParen, false);
  return Step::Continue;
}

NameParser::Step NameParser::OnCloser(TokenCode token) {
  // Requiring Material rejects a bracket closed right after a locant or multiplier, and the kind
  // test rejects a mismatched pair such as ( with ].
  if (m_state != ParseState::Material || InOutermostScope() || m_scope->kind != token) {
    return SyntaxError();
  }
  MovePendingToResolved();
  NameScope* scope = m_scope;
  PendingAttachment* r = scope->resolved;
  if (!r) return SyntaxError();
  NameScope* outer = scope->outer;
  const bool noAtoms = !m_fragment || !HasAnyAtom(*m_fragment);
  // Joining is allowed only if nothing outside applies to the bracket as a unit. With bis( the
  // enclosing multiplier is 2, so the content has to be one group that can be copied.
  if (noAtoms && r->next && scope->count == 0 && outer->multiplier == 1 && outer->count == 0 &&
      !BracketEndsInNitrogenGroup(*scope)) {
    // A bracket that only groups prefixes: its records join the enclosing
    // scope's collected list.
    PendingAttachment* list = scope->resolved;
    // The list is detached before PopScope(), so the records have one owner at a time. After the
    // call m_scope is the enclosing scope, and the list is spliced in ahead of its records with
    // its own order kept.
    scope->resolved = nullptr;
    scope->marker = nullptr;
    PopScope();
    PendingAttachment* last = list;
    while (last->next) last = last->next;
    last->next = m_scope->resolved;
    m_scope->resolved = list;
  } else {
    if (!r->atom) return SyntaxError();
    scope->resolved = r->next;
    if (scope->marker == r) scope->marker = r->next;
    XqAtomBase* atom = r->atom;
    const unsigned kind = r->kind;
    delete r;
    // A group that left no fragment still needs a parent for the bracket's other records, so its
    // attachment atom serves as one.
    if (!m_fragment) m_fragment = OneAtomFragment(atom);
    if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), atom, kind)) return Step::Fail;
    if (scope->count != 0) return SyntaxError();
    PopScope();
    // Read after PopScope(), because the multiplier and locants in front of the bracket belong to
    // the enclosing scope.
    const unsigned m = m_scope->multiplier;
    const bool fromQueue = FromQueue();
    // Copies are made only now, after the inner prefixes were resolved, so they include them. The
    // loop starts at 1 because the original is one of the m groups: bis(2-chloroethyl) makes one
    // copy and two records.
    for (unsigned i = 1; i < m; ++i)
      AddPendingAttachment(CopyFragmentIntoMolecule(*this, atom), fromQueue, kind, 0);
    // The original is added after its copies and remembered in m_bracketGroup;
    // PrefixesGoToAmineNitrogen() compares that with the atom of the first pending record.
    AddPendingAttachment(atom, fromQueue, kind, 0);
    m_bracketGroup = atom;
    m_scope->multiplier = 1;
    DestroyCurrentFragment();
  }
  m_lexer.NextToken();
  // A number right after the closer starts new locants without a hyphen, so the records are moved
  // here as OnHyphen() would have done.
  if (m_lexer.PeekToken() == Token::Number) MovePendingToResolved();
  return Step::Continue;
}

NameParser::Step NameParser::OnComponentSeparator() {
  // A component may end only when its parent is finished and no locant is left over; a waiting
  // prefix cannot be carried across the separator.
  if (!InOutermostScope() || m_scope->count != 0 ||
      (m_state != ParseState::Start && m_state != ParseState::Complete)) {
    return SyntaxError();
  }
  m_lexer.NextToken();
  Reset();
  m_alcohol.closed = true;
  return Step::NewComponent;
}

NameParser::Step NameParser::OnBlank() {
  if (m_state != ParseState::Start && m_state != ParseState::Material &&
      m_state != ParseState::Complete) {
    return SyntaxError();
  }
  MovePendingToResolved();
  // Here the blank does not end the word: the fragment stays open and marker is not moved, so the
  // earlier records remain usable for the parent that follows.
  if (m_state == ParseState::Material && m_fragment && BlankBeforeParentHydride()) {
    m_lexer.NextToken();
    return Step::Continue;
  }
  m_lexer.NextToken();
  const TokenCode next = m_lexer.PeekToken();
  if (m_state == ParseState::Complete) {
    if (InOutermostScope()) MarkAlcoholEnd();
    // Records still left when a parent is complete are dropped, so they cannot attach to the next
    // word.
    ClearResolved();
  } else if (m_state == ParseState::Material && m_fragment && next != m_scope->kind) {
    // The substituent word ends at this blank, so its prefixes are bonded now and its fragment is
    // released. If the bracket's closer comes next, the fragment is kept, because OnCloser() still
    // has to resolve against it.
    if (!ResolveSubstituentPrefixes(*m_mol, m_fragment.get())) return Step::Fail;
    if (InOutermostScope()) TakeSubstituentWordStereo(*m_fragment);
    DestroyCurrentFragment();
  }
  // Everything collected so far predates this blank. In methyl ethyl the marker rests on the
  // methyl record; OnEnd() unlinks ethyl, finds the marker still set and rejects the name.
  m_scope->marker = m_scope->resolved;
  return Step::Continue;
}

}  // namespace XqIUPAC
