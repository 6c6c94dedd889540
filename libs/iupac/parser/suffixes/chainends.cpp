// The end of a chain or carbocycle parent: the parent completes the name's
// molecule (EndParent), or the chain becomes a substituent group that waits
// for its parent (EndSubstituent, EndAlkylSubstituent).
#include <algorithm>
#include <vector>

#include "prefixes/greekbeforeringgroup.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool IsHeteroLocantAllowed(TokenCode suffix, LocantCode locant) {
  switch (suffix) {
    case Word::AMIDO:
    case Word::HYDRAZONOYL:
    case Word::IMIDOYL:
    case Word::OHYDRAZONOYL:
    case Word::SELENOAMIDO:
    case Word::TELLUROAMIDO:
    case Word::THIOAMIDO: return locant == kFirstAttachment;
    case Word::HYDRAZIDO:
    case Word::HYDRAZONAMIDO:
    case Word::IMIDAMIDO: return locant == kFirstAttachment || locant == kSecondAttachment;
    case Word::HYDROXIMAMIDO: return locant == kFirstAttachment || locant == kOxygenKey;
    case Word::HYDROXIMOYL: return locant == kOxygenKey;
    default: return false;
  }
}

bool NameParser::EndSubstituent(TokenCode suffix, unsigned n, XqAtomBase* attachment,
                                unsigned order) {
  // An alkyl or alkoxy group of one bond takes one locant ("2,2-methylpropane").
  if (order == 1 && ExtraLocantsBeforeOnePrefix()) return false;
  // The group the chain ends as may take a short locant list queued before
  // its stem ("2-dichloromethylpyridine").
  m_shortLocants.beforeStem = false;
  m_parentChain.clear();
  NameScope& scope = *Scope();
  PendingAttachment* only = scope.pending;
  if (n == 1 && scope.count == 0 && only && !only->next && only->locant != 0 &&
      !IsHeteroLocantAllowed(suffix, only->locant)) {
    QueueLocant(only->locant);
    only->locant = 0;
  }
  if (scope.count != 0) SetAsideHyphenEndedHydro();
  if (order == 1 && IsMonoacidStem(m_lexer.PeekToken()))
    SetAsideGreekPrefixesForParent(scope, *m_fragment);
  if (!ResolveAttachments(*m_mol, m_fragment.get(), scope.pending, attachment, order)) {
    return false;
  }
  ClearPending();
  AddPendingAttachment(attachment, scope.count != 0, order, 0);
  m_state = ParseState::Material;
  return true;
}

// An alkyl group named by its chain ("ethylhexyl"): its unlocated alkyl
// prefixes are kept off the places that would make its chain longer, as on
// a parent chain ("ethylhexyl" is 2-ethylhexyl, no octan-3-yl).
bool NameParser::EndAlkylSubstituent(TokenCode suffix, unsigned n, XqAtomBase* attachment,
                                     unsigned order) {
  AlkylRecordAtoms alkyls;
  const bool plain = order == 1 && m_parentChain.size() == n && m_parentChain[0] == attachment;
  const unsigned count = plain ? CollectUnlocatedChainAlkyls(alkyls, true) : 0;
  std::vector<XqAtomBase*> chain;
  if (count != 0) chain.swap(m_parentChain);
  if (!EndSubstituent(suffix, n, attachment, order)) return false;
  if (count == 0) return true;
  m_parentChain.swap(chain);
  return KeepChainLength(alkyls, count, true);
}

namespace {

// True when a prefix waiting in the scope names the locant.
bool AnyRecordAt(const NameScope& scope, LocantCode locant) {
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next)
      if (r->locant == locant) return true;
  return false;
}

}  // namespace

bool NameParser::PlaceParentPrefixes(const std::vector<XqAtomBase*>& saved) {
  if ((m_state != ParseState::Start && m_state != ParseState::Locants &&
       m_state != ParseState::Material) ||
      !InOutermostScope()) {
    return m_lexer.ReportSyntaxError();
  }
  Fragment* f = m_fragment.get();
  // In a conjunctive name (benzeneacetic acid) the Greek letters count the
  // chain's carbons only: the ring's positions past the chain keep none.
  for (unsigned k = 0; !saved.empty() && k < 5; ++k) {
    const LocantCode greek = MakeLocant(LocantFamily::Alpha + k);
    XqAtomBase* atom = f->GetAtom(greek);
    if (!atom || std::find(saved.begin(), saved.end(), atom) != saved.end()) continue;
    f->SetLocant(greek, nullptr);
    if (AnyRecordAt(*Scope(), greek)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "A Greek letter beyond the carbons of the chain of a conjunctive name\n");
      return false;
    }
  }
  AlkylRecordAtoms alkyls;
  const unsigned alkylCount = CollectUnlocatedChainAlkyls(alkyls);
  if (!ResolvePendingAttachments(*m_mol, f)) return false;
  for (std::size_t i = 0; i < saved.size() && i < f->m_atoms.size(); ++i) f->m_atoms[i] = saved[i];
  if (!ResolveScopeAttachments(*m_mol, f, nullptr, 1)) return false;
  return KeepChainLength(alkyls, alkylCount);
}

bool NameParser::EndParent(const std::vector<XqAtomBase*>& saved) {
  if (!PlaceParentPrefixes(saved)) return false;
  Fragment* f = m_fragment.get();
  NameScope& scope = *Scope();
  if (scope.count == 1) {
    if (ShortLocantListReachesParent()) return false;
    XqAtomBase* atom = FindAtomByLocant(scope.head->locant, f, 1, nullptr, 1);
    if (!atom) return m_lexer.ReportSyntaxError();
    AddPendingAttachment(atom, false, 1, 0);
    PopLocantHead();
  } else if (scope.count == 0) {
    if (XqAtomBase* first = f->Slot(1)) AddPendingAttachment(first, false, 1, 0);
  } else {
    return m_lexer.ReportSyntaxError();
  }
  scope.multiplier = 1;
  m_state = ParseState::Complete;
  return true;
}

}  // namespace XqIUPAC
