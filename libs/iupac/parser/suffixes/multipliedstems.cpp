// Multiplied substituent stems, each copy its own chain or ring: dimethyl,
// diethenyl, dimethoxy, tris(2-chloroethyl), and the multiplied alkanols of a
// parent read before them (benzene-1,4-dimethanol).
#include <vector>

#include "acids/acidskeleton.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The first single bond of a chain copy between two carbons with two or more
// hydrogens each, raised to `order`; false when there is none.
bool PlaceFirstMultipleBond(Fragment& chain, unsigned n, unsigned order) {
  for (unsigned i = 1; i < n; ++i) {
    XqAtomBase* a = chain.Slot(i);
    XqAtomBase* b = chain.Slot(i + 1);
    XqChem::XqBondBase* bond = a && b ? a->GetBond(b) : nullptr;
    if (bond && bond->GetOrder() == 1 && a->GetImplicitHCount() >= 2 &&
        b->GetImplicitHCount() >= 2) {
      RaiseBondOrder(*bond, order);
      return true;
    }
  }
  return false;
}

// The single bond from the copy's carbon of `locant` to the next one (on a
// ring the last carbon's to C1), raised to `order`; false when that bond is
// missing, not single, or its carbons lack the hydrogens it takes.
bool PlaceLocatedMultipleBond(Fragment& copy, unsigned n, bool cyclic, LocantCode locant,
                              unsigned order) {
  XqChem::XqBondBase* bond = copy.GetBond(locant);
  if (!bond && cyclic && LocantNumber(locant) == n) bond = copy.GetBond(locant, NumericLocant(1));
  if (!bond || bond->GetOrder() != 1) return false;
  for (XqAtomBase* atom : {bond->GetBeginAtom(), bond->GetEndAtom()}) {
    if (atom->GetImplicitHCount() < order - 1) return false;
  }
  RaiseBondOrder(*bond, order);
  return true;
}

}  // namespace

// Multiplied substituent stems: dimethyl, tris(2-chloroethyl).
bool NameParser::ParseMultipliedStems(unsigned n, bool cyclic) {
  if (m_lexer.PeekToken() == Word::AN) m_lexer.NextToken();
  NameScope& scope = *Scope();
  const unsigned m = scope.multiplier;
  const bool located = scope.count >= m;
  TokenCode token = m_lexer.PeekToken();
  // One unlocated ene or yne before YL (diethenyl, diethynyl): each copy gets
  // the multiple bond at its first pair of CH2-or-more carbons.
  unsigned unsaturation = 1;
  if ((token == Word::EN || token == Word::YN) && !cyclic && n >= 2) {
    unsaturation = token == Word::EN ? 2 : 3;
    m_lexer.NextToken();
    token = m_lexer.PeekToken();
    if (token != Word::YL) return m_lexer.ReportSyntaxError();
  }
  unsigned order = 1;
  LocantCode at = 0;
  LocantCode bondAt = 0;
  // The oxygen-ended forms: OXY (dimethoxy) and, on chains, OYL (diacetyl-
  // style dibutanoyl).
  if (token == Word::OL && !cyclic) return MultipliedAlkanols(n);
  if (token == Word::OXY || token == Word::OXALYL || (token == Word::OYL && !cyclic)) {
    m_lexer.NextToken();
    for (unsigned i = 0; i < m; ++i) {
      FragmentPtr copy = cyclic ? BuildCarbocycle(*m_mol, n) : BuildCarbonChain(*m_mol, n, false);
      XqAtomBase* c1 = copy ? copy->Slot(1) : nullptr;
      if (!c1) return m_lexer.ReportSyntaxError();
      XqAtomBase* atom = c1;
      if (token == Word::OXY || token == Word::OXALYL) {
        atom = NewAtomWithHydrogens(*m_mol, 8, 2);
        AddBond(*m_mol, c1, atom, 1);
        // diethoxalyl: the oxygen becomes the oxalyl group's ester oxygen.
        if (token == Word::OXALYL) atom = BuildSuffixGroup(*m_mol, Word::OXALYL, atom, nullptr);
        if (!atom) return m_lexer.ReportSyntaxError();
      } else {
        AddBond(*m_mol, c1, NewAtomWithHydrogens(*m_mol, 8, 2), 2);
      }
      AddPendingAttachment(atom, located, 1, 0);
    }
    if (m_fragment) m_fragment->m_searchCount = 0;
    scope.multiplier = 1;
    m_state = ParseState::Material;
    return true;
  }
  if (token == Word::YL) {
    m_lexer.NextToken();
    order = ReadAttachmentOrder(m_lexer);
  } else if (token == Token::Hyphen && unsaturation == 1) {
    m_lexer.NextToken();
    if (m_lexer.NextToken() != Token::Number) return m_lexer.ReportSyntaxError();
    const int k = m_lexer.GetNumber();
    if (k < 1 || static_cast<unsigned>(k) > n || !m_lexer.Expect(Token::Hyphen))
      return m_lexer.ReportSyntaxError();
    at = NumericLocant(static_cast<unsigned>(k));
    const TokenCode ending = m_lexer.PeekToken();
    if (ending == Word::EN || ending == Word::YN) {
      // "diprop-2-en-1-yl", "diprop-2-ynyl": the number names each copy's
      // one ene or yne; the attachment carbon follows it or is C1.
      bondAt = at;
      at = 0;
      unsaturation = ending == Word::EN ? 2 : 3;
      m_lexer.NextToken();
      if (m_lexer.PeekToken() == Token::Hyphen) {
        m_lexer.NextToken();
        if (m_lexer.NextToken() != Token::Number) return m_lexer.ReportSyntaxError();
        const int j = m_lexer.GetNumber();
        if (j < 1 || static_cast<unsigned>(j) > n || !m_lexer.Expect(Token::Hyphen))
          return m_lexer.ReportSyntaxError();
        at = NumericLocant(static_cast<unsigned>(j));
      }
    }
    if (!m_lexer.Expect(Word::YL)) return m_lexer.ReportSyntaxError();
    order = ReadAttachmentOrder(m_lexer);
  } else {
    if (token == Word::OATE) {
      // "calcium dipropanoate": the counted anions of a salt are read for
      // the trivial acid stems (magnesium diacetate) and in brackets.
      XqSystem::XqGlobalErrorHandler.Warning(
          "A count run together with a chain anion word is not read (calcium dipropanoate): "
          "write the count before a bracket (calcium bis(propanoate))\n");
    }
    return m_lexer.ReportSyntaxError();
  }
  for (unsigned i = 0; i < m; ++i) {
    FragmentPtr copy = cyclic ? BuildCarbocycle(*m_mol, n) : BuildCarbonChain(*m_mol, n, false);
    if (!copy) return m_lexer.ReportSyntaxError();
    if (bondAt != 0) {
      if (!PlaceLocatedMultipleBond(*copy, n, cyclic, bondAt, unsaturation)) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "Locant %u of the ene or yne of a multiplied group names no bond its carbons can "
            "take!\n",
            LocantNumber(bondAt));
        return false;
      }
    } else if (unsaturation > 1 && !PlaceFirstMultipleBond(*copy, n, unsaturation)) {
      return m_lexer.ReportSyntaxError();
    }
    XqAtomBase* atom = at ? copy->GetAtom(at) : copy->Slot(1);
    // "diprop-1-yn-2-yl": the attachment carbon has no hydrogen left.
    if (bondAt != 0 && (!atom || atom->GetImplicitHCount() < order)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The attachment carbon of a multiplied unsaturated group has no hydrogen left for "
          "its bond!\n");
      return false;
    }
    AddPendingAttachment(atom, located, order, 0);
  }
  if (m_fragment) m_fragment->m_searchCount = 0;
  scope.multiplier = 1;
  m_state = ParseState::Material;
  return true;
}

// Multiplied alkanols: each copy carries the hydroxy group on C1 and joins
// the parent already read at its last carbon (benzene-1,4-dimethanol).
bool NameParser::MultipliedAlkanols(unsigned n) {
  m_lexer.NextToken();
  NameScope& scope = *Scope();
  const unsigned m = scope.multiplier;
  if (m_lexer.PeekToken() == Word::AMINE) {
    // "diethanolamine", "methyldiethanolamine": the trade words of the
    // hydroxyalkylamines join the alcohols to "amine", which no rule reads
    // as the link of a multiplied parent.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A multiplied alcohol run together with \"amine\" (\"diethanolamine\") is not read: "
        "name the groups of the nitrogen (bis(2-hydroxyethyl)amine, "
        "nitrosobis(2-hydroxyethyl)amine)\n");
    return false;
  }
  if (!m_fragment) return m_lexer.ReportSyntaxError();
  const bool located = scope.count >= m;
  for (unsigned i = 0; i < m; ++i) {
    FragmentPtr copy = BuildCarbonChain(*m_mol, n, false);
    if (!copy || !copy->Slot(1) || !copy->Slot(n)) return m_lexer.ReportSyntaxError();
    AddBond(*m_mol, copy->Slot(1), BuildSubstituent(*m_mol, Word::OL), 1);
    AddPendingAttachment(copy->Slot(n), located, 1, 0);
  }
  scope.multiplier = 1;
  return FinishSuffix(0);
}

}  // namespace XqIUPAC
