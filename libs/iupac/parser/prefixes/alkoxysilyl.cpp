// Unlocated prefixes before an alkoxy group that go to the central atom
// after it: methyls before a silyl group or silane ("dimethylethoxysilane"
// is dimethyl(ethoxy)silane, not (dimethylethoxy)silane), and any run whose
// count fills the element word with the alkoxy group ("tributylmethoxytin"),
// or alkyls that fit beside a methoxy or ethoxy group on a hydride's central
// atom ("tert-butylmethoxydimethylsilane"); before the oxy group of another
// group, a run that fills the central atom with it
// ("trimethylallyloxysilane" is allyloxytrimethylsilane).
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

bool IsUnlocatedMethyl(const PendingAttachment& r) {
  const XqAtomBase* atom = r.atom;
  return atom && r.kind == 1 && r.locant == Role::FirstWithHydrogens && atom->GetAtomicNum() == 6 &&
         !atom->IsAromatic() && atom->GetFormalCharge() == 0 && atom->GetExplicitDegree() == 0;
}

}  // namespace

bool NameParser::EndAlkoxy(TokenCode suffix, unsigned length, XqAtomBase* oxygen) {
  NameScope& scope = *Scope();
  const TokenCode next = m_lexer.PeekToken();
  bool toSilicon = scope.pending && (next == Word::SILYL || next == Word::SILAN);
  for (const PendingAttachment* r = scope.pending; toSilicon && r; r = r->next)
    toSilicon = IsUnlocatedMethyl(*r);
  if (!toSilicon) {
    // "tributylmethoxytin": a run that with the alkoxy fills the element;
    // "tert-butylmethoxydimethylsilane": alkyls before a methoxy or ethoxy
    // that fit on the hydride's atom beside it (a longer alkoxy may carry
    // them: "ethylhexyloxy").
    if (!RunFillsElementParent() && length <= 2) RunBeforeOxyFillsHydride(false);
    return EndSubstituent(suffix, length, oxygen, 1);
  }
  PendingAttachment* methyls = scope.pending;
  scope.pending = nullptr;
  if (!EndSubstituent(suffix, length, oxygen, 1)) {
    FreeAttachmentRecords(methyls);
    return false;
  }
  // Behind the alkoxy's own record, waiting with it for the silicon.
  PendingAttachment* last = scope.pending;
  while (last->next) last = last->next;
  last->next = methyls;
  return true;
}

bool NameParser::RunBeforeGroupOxyFillsHydride(bool fill, unsigned oxyGroups) {
  if (!Scope()->pending || m_lexer.PeekToken() != Word::OXY) return false;
  const char* at = m_lexer.GetPosition();
  m_lexer.NextToken();
  // As beside a phenoxy group, halogen and alkoxy groups in a run that
  // fills the central atom are its own too ("chlorodimethylallyloxysilane").
  const bool moved = RunBeforeOxyFillsHydride(true, fill, oxyGroups);
  m_lexer.SetPosition(at);
  return moved;
}

}  // namespace XqIUPAC
