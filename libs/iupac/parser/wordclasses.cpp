// Vocabulary classes of the parse loop: simple and oxo-type substituent
// prefixes, element stems, metals and the anion words of salts and binary
// compounds. Tokens of the other classes are not taken yet.
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

NameParser::ClassResult NameParser::DispatchWordClass(TokenCode token, Step& step) {
  if (IsSimplePrefix(token)) {
    step = OnSimplePrefix(token);
  } else if (IsOxoPrefix(token)) {
    step = OnOxoPrefix(token);
  } else if (ParentHydrideKind(token) != 0) {
    step = ParseElementHydride(m_scope->multiplier, 1) ? Step::Continue : Step::Fail;
  } else if (IsMetalWord(token)) {
    step = OnMetal(token);
  } else if (IsBinaryAnionWord(token)) {
    step = OnAnionWord(token);
  } else {
    return ClassResult::NotHandled;
  }
  return ClassResult::Handled;
}

NameParser::Step NameParser::OnSimplePrefix(TokenCode token) {
  m_lexer.NextToken();
  NameScope& scope = *m_scope;
  const unsigned m = scope.multiplier;
  bool fromQueue = FromQueue();
  if (fromQueue && m_lexer.PeekToken() == Word::METH) {
    // In 2-chloromethyl the 2 belongs to the methyl; the chloro goes to the
    // methyl by role.
    const LocantNode* node = scope.head;
    for (unsigned i = 0; i < m && node; ++i, node = node->next) {
      if (IsPlainNumericLocant(node->locant)) {
        fromQueue = false;
        break;
      }
    }
  }
  if (m < 2) {
    AddPendingAttachment(BuildSubstituent(*m_mol, token), fromQueue, 1, 0);
  } else {
    for (unsigned i = 0; i < m; ++i)
      AddPendingAttachment(BuildSubstituent(*m_mol, token), fromQueue, 1, Role::MostHydrogens);
    scope.multiplier = 1;
  }
  m_state = ParseState::Material;
  return Step::Continue;
}

NameParser::Step NameParser::OnOxoPrefix(TokenCode token) {
  m_lexer.NextToken();
  const bool fromQueue = FromQueue();
  for (unsigned i = 0; i < m_scope->multiplier; ++i)
    AddPendingAttachment(BuildSubstituent(*m_mol, token), fromQueue, 2, 0);
  m_scope->multiplier = 1;
  return Step::FinishPrefix;
}

NameParser::Step NameParser::OnMetal(TokenCode token) {
  NameScope& scope = *m_scope;
  const bool noRecords = !scope.resolved && !scope.pending;
  if (!InOutermostScope()) return SyntaxError();
  if ((m_state == ParseState::Start || m_state == ParseState::Multiplier) && noRecords) {
    m_lexer.NextToken();
    const TokenCode next = m_lexer.PeekToken();
    const unsigned m = scope.multiplier;
    if (next == Token::WordSeparator) {
      for (unsigned i = 0; i < m; ++i)
        if (!BuildIon(*m_mol, token, true)) return SyntaxError();
      m_lexer.NextToken();
      m_ionic = true;
      scope.multiplier = 1;
      return Step::NewComponent;
    }
    if (next == Token::End || next == Token::ComponentSeparator) {
      for (unsigned i = 0; i < m; ++i)
        if (!BuildFragment(*m_mol, token)) return SyntaxError();
      if (next == Token::End) return Step::Done;
      m_lexer.NextToken();
      Reset();
      return Step::NewComponent;
    }
    return SyntaxError();
  }
  if (m_state == ParseState::Complete && noRecords) {
    m_lexer.NextToken();
    if (!BuildIon(*m_mol, token, true)) return SyntaxError();
    if (m_lexer.PeekToken() == Token::Salt) m_lexer.NextToken();
    if (m_lexer.PeekToken() != Token::End) return SyntaxError();
    m_ionic = true;
    return Step::Continue;
  }
  return SyntaxError();
}

NameParser::Step NameParser::OnAnionWord(TokenCode token) {
  if (!InOutermostScope()) return SyntaxError();
  NameScope& scope = *m_scope;
  if (m_state == ParseState::Start || m_state == ParseState::Multiplier ||
      m_state == ParseState::Complete) {
    m_lexer.NextToken();
    for (unsigned i = 0; i < scope.multiplier; ++i)
      if (!AdoptBuiltFragment(token)) return Step::Fail;
    scope.multiplier = 1;
    m_ionic = true;
    return Complete();
  }
  if (m_state != ParseState::Material) return SyntaxError();
  MovePendingToResolved();
  PendingAttachment* r = scope.resolved;
  if (r && !r->next && scope.count == 0 && r->atom && r->locant == 0 && r->kind > 1) {
    m_lexer.NextToken();
    XqAtomBase* atom = r->atom;
    for (unsigned i = 0; i < r->kind; ++i) {
      if (!AdoptBuiltFragment(token)) return Step::Fail;
      AddBond(*m_mol, FirstAtom(*m_fragment), atom, 1);
    }
    ClearResolved();
    return Complete();
  }
  m_lexer.NextToken();
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  return ResolveAndComplete();
}

}  // namespace XqIUPAC
