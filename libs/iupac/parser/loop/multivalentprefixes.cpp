// Handlers of the prefixes that bond more than once: methylene, the bivalent
// prefixes (arsinidene), the double-bond and trivalent prefixes (diazo, keto,
// benzenyl) and the bridges (epidioxido, diazano).
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

// methylene: a CH2 link between the waiting group and its parent, or the
// =CH2 prefix.
NameParser::Step NameParser::OnMethylene() {
  m_lexer.NextToken();
  NameScope& scope = *Scope();
  if (scope.multiplier > 1) return RecordMultipliedPrefix(Word::METHYLENE, 2, false);
  PendingAttachment* r = scope.pending;
  // Before a bare amine an N- prefix names the amine's nitrogen, beside the
  // methylene ("N-methylmethyleneamine", CH2=N-CH3), not the methylene.
  const TokenCode next = m_lexer.PeekToken();
  const bool onAmineNitrogen =
      r && LocantFamilyOf(r->locant) == LocantFamily::N && next == Word::AMINE;
  if (onAmineNitrogen) {
    FragmentPtr built = BuildFragment(*m_mol, Word::METHYLENE);
    AddPendingAttachment(built ? FirstAtom(*built) : nullptr, false, 2, 0);
    m_state = ParseState::Material;
    return Step::Continue;
  }
  if (r && !r->next && r->atom) {
    XqAtomBase* carbon = nullptr;
    if (m_fragment) {
      carbon = m_mol->NewAtom(6);
      carbon->SetImplicitHCount(4);
      m_fragment->m_preferredAtom = carbon;
    } else {
      if (!AdoptBuiltFragment(Word::METHYLENE)) return Step::Fail;
      carbon = FirstAtom(*m_fragment);
    }
    AddBond(*m_mol, carbon, r->atom, r->kind);
    r->kind = 2;
    r->atom = carbon;
    m_state = ParseState::Material;
    return Step::Continue;
  }
  return AdoptPrefix(Word::METHYLENE, 2, false);
}

// Bonds every pending record to the atom and removes it; a record's real
// locant goes back to the queue for the group that now carries it.
void NameParser::BondPendingTo(XqAtomBase* atom) {
  NameScope& scope = *Scope();
  while (PendingAttachment* r = scope.pending) {
    scope.pending = r->next;
    if (r->atom) AddBond(*m_mol, atom, r->atom, r->kind);
    if (r->locant > Role::MostHydrogens) QueueLocant(r->locant);
    delete r;
  }
}

namespace {

// "aminoiminomethyl", "aminoiminomethanesulfonic acid": an unlocated plain
// amino written straight before imino and a one-carbon stem goes with the
// imino to that carbon (the amidino group C(=NH)NH2), not onto the imino
// nitrogen as a hydrazone. Other groups before imino stay its own
// ("methoxyiminomethyl", =N-OCH3).
bool AminoBesideIminoOnCarbon(TokenCode token, const PendingAttachment& r, TokenCode next) {
  return token == Word::IMINO && r.kind == 1 && r.locant == 0 && r.atom &&
         r.atom->GetAtomicNum() == 7 && r.atom->GetExplicitDegree() == 0 &&
         r.atom->GetImplicitHCount() == 3 && r.atom->GetFormalCharge() == 0 &&
         ChainStemLength(next) == 1;
}

}  // namespace

NameParser::Step NameParser::OnBivalentPrefix(TokenCode token) {
  m_lexer.NextToken();
  NameScope& scope = *Scope();
  PendingAttachment* r = scope.pending;
  if (m_state == ParseState::Material && r && !r->next &&
      !AminoBesideIminoOnCarbon(token, *r, m_lexer.PeekToken())) {
    if (r->kind != 1) return SyntaxError();
    r->atom = BuildSuffixGroup(*m_mol, token, r->atom, nullptr);
    if (!r->atom) return SyntaxError();
    r->kind = 2;
    return Step::Continue;
  }
  return OnMultipliedGroups(token, 2, false);
}

NameParser::Step NameParser::OnMultiplePrefix(TokenCode token, unsigned kind) {
  // A group joined to one atom by a double or triple bond (oxo, nitrilo)
  // takes one locant.
  if (ExtraLocantsBeforeOnePrefix()) return Step::Fail;
  m_lexer.NextToken();
  return OnMultipliedGroups(token, kind, true);
}

NameParser::Step NameParser::OnMultipliedGroups(TokenCode token, unsigned kind, bool finish) {
  const bool fromQueue = FromQueue();
  for (unsigned i = 0; i < Scope()->multiplier; ++i)
    AddPendingAttachment(BuildSubstituent(*m_mol, token), fromQueue, kind, 0);
  Scope()->multiplier = 1;
  if (finish) return Step::FinishPrefix;
  m_state = ParseState::Material;
  return Step::Continue;
}

NameParser::Step NameParser::OnBridgePrefix(TokenCode token) {
  m_lexer.NextToken();
  const unsigned m = Scope()->multiplier;
  if (Scope()->count < 2 * m) return SyntaxError();
  for (unsigned i = 0; i < m; ++i) {
    XqAtomBase* first = nullptr;
    XqAtomBase* last = nullptr;
    if (!BuildBridge(*m_mol, token, first, last)) return SyntaxError();
    AddPendingAttachment(first, true, 1, 0);
    AddPendingAttachment(last, true, 1, 0);
  }
  Scope()->multiplier = 1;
  return Step::FinishPrefix;
}

}  // namespace XqIUPAC
