// A group of two bonds named with -diyl, alone in brackets before multiplied
// parents, is their link: "4,4'-(ethane-1,2-diyl)dianiline",
// "4,4'-(propane-2,2-diyl)diphenol",
// "2,2'-[ethane-1,2-diylbis(oxy)]diethanol". The first locant of the group
// takes the first parent, the second the copies. A -triyl group links three
// parents where its copies share one atom ("4,4',4''-(ethane-1,1,1-
// triyl)triphenol"): the copies are made on one atom.
#include <span>
#include "xqchem/xqmolbase.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Past "bis(oxy)" or "dioxy" at the cursor, the oxygen that each bond of
// the group carries to its parent ("ethane-1,2-diylbis(oxy)"); false, with
// the cursor where it was, when neither is there.
bool TakeOxyOnEachEnd(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  const TokenCode multiplier = lexer.NextToken();
  if (multiplier == Word::DI && lexer.NextToken() == Word::OXY) return true;
  if (multiplier == Word::BIS && lexer.NextToken() == Token::OpenParen &&
      lexer.NextToken() == Word::OXY && lexer.NextToken() == Token::CloseParen) {
    return true;
  }
  lexer.SetPosition(saved);
  return false;
}

// The records waiting before the bracket are groups of one bond each
// ("2,2'-dichloro-", "2,2',6,6'-tetrabromo-"): they are the parents'
// prefixes, the unprimed ones the first parent's and the primed ones its
// copies' (see WaitsForMultipliedCopy).
bool OnlyGroupsBeforeLink(const NameScope& outer) {
  for (const PendingAttachment* list : {outer.pending, outer.resolved})
    for (const PendingAttachment* r = list; r; r = r->next)
      if (!r->atom || r->kind != 1) return false;
  return true;
}

}  // namespace

// At the "yl" of a -diyl group: the group is all that its bracket holds, the
// bracket opens the name, and two whole parents follow it.
bool NameParser::DiylLinkAhead() {
  const NameScope& scope = *Scope();
  const NameScope* outer = scope.outer;
  if (InOutermostScope() || outer->outer || m_link.join || !m_wordStarts.empty() ||
      (scope.multiplier != 2 && scope.multiplier != 3) || scope.count != scope.multiplier ||
      !OnlyGroupsBeforeLink(*outer) ||
      (scope.kind != Token::CloseParen && scope.kind != Token::CloseBracket &&
       scope.kind != Token::CloseBrace)) {
    return false;
  }
  const char* saved = m_lexer.GetPosition();
  bool ahead = m_lexer.NextToken() == Word::YL;
  if (ahead && scope.multiplier == 2) TakeOxyOnEachEnd(m_lexer);
  ahead = ahead && m_lexer.NextToken() == scope.kind && MultipliedParentCount() == scope.multiplier;
  m_lexer.SetPosition(saved);
  return ahead;
}

// Reads the "yl" and what closes the bracket, and starts the multiplied
// parents with the group as their link. The group's own prefixes
// ("hexafluoropropane-2,2-diyl") keep off the places of its bonds.
bool NameParser::DiylLeadsMultipliedParents() {
  NameScope& scope = *Scope();
  const unsigned count = scope.multiplier;
  m_lexer.NextToken();
  XqAtomBase* named[3] = {};
  const std::span<XqAtomBase*> ends(named, count);
  for (XqAtomBase*& end : ends) {
    end = FindAtomByLocant(scope.head->locant, m_fragment.get(), 1, nullptr, 1);
    PopLocantHead();
    if (!end) return m_lexer.ReportSyntaxError();
  }
  // The copies are made on one atom of the link.
  if (count == 3 && ends[1] != ends[2]) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "A -triyl link of multiplied parents is read only where two of its locants name one "
        "atom (ethane-1,1,1-triyl)\n");
    return m_lexer.ReportSyntaxError();
  }
  scope.multiplier = 1;
  // The bonds of the group take their hydrogens while its prefixes are
  // placed, so that none lands on them.
  for (XqAtomBase* end : ends) {
    if (end->GetImplicitHCount() == 0) return m_lexer.ReportSyntaxError();
    end->SetImplicitHCount(end->GetImplicitHCount() - 1);
  }
  if (scope.pending || scope.resolved) {
    MovePendingToResolved();
    if (!ResolveAttachments(*m_mol, m_fragment.get(), scope.resolved, nullptr, 1)) return false;
    ClearResolved();
  }
  for (XqAtomBase* end : ends) end->SetImplicitHCount(end->GetImplicitHCount() + 1);
  if (!ResolveScopeStereo(*m_mol, m_fragment.get())) return false;
  scope.stereo.clear();
  XqAtomBase* join = ends[0];
  XqAtomBase* end = ends[1];
  if (count == 2 && TakeOxyOnEachEnd(m_lexer)) {
    // Each oxygen keeps a hydrogen for the bond of its parent.
    for (XqAtomBase** atom : {&join, &end}) {
      XqAtomBase* oxygen = m_mol->NewAtom(8);
      oxygen->SetImplicitHCount(2);
      AddBond(*m_mol, *atom, oxygen, 1);
      *atom = oxygen;
    }
  }
  m_lexer.NextToken();
  DestroyCurrentFragment();
  PopScope();
  LocantCode first = 0;
  if (MultipliedParentCount() != count || !MultipliedLocantsFit(count, 0, first)) {
    return m_lexer.ReportSyntaxError();
  }
  StartMultipliedParents(join, end, count, first);
  return true;
}

}  // namespace XqIUPAC
