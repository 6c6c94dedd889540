// Counted halides and pseudohalides after one carbon group of as many free
// valences: "methylene dithiocyanate" is CH2(SCN)2, "benzylidene dichloride"
// PhCHCl2, "isopropylidene diazide" 2,2-diazidopropane. Each copy's charged
// atom takes one bond of the group's carbon, as the copies of an acid
// anion do in "methylene diacetate".
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The halide and pseudohalide words whose one charged atom bonds.
bool IsBondingHalideWord(TokenCode token) {
  return IsHalideClassWord(token) || token == Word::CYANATE || token == Word::THIOCYANATE ||
         token == Word::SELENOCYANATE;
}

}  // namespace

bool NameParser::BondIdeneHalides(TokenCode token, Step& step) {
  NameScope& scope = *Scope();
  if (scope.multiplier < 2 || scope.count != 0 || !IsBondingHalideWord(token) ||
      !InOutermostScope()) {
    return false;
  }
  // One group record, unlocated, of as many bonds as the count, on a carbon.
  const PendingAttachment* only = scope.pending ? scope.pending : scope.resolved;
  if (!only || only->next || (scope.pending && scope.resolved)) return false;
  if (!only->atom || only->locant != 0 || only->kind != scope.multiplier ||
      only->atom->GetAtomicNum() != 6) {
    return false;
  }
  MovePendingToResolved();
  XqAtomBase* carbon = scope.resolved->atom;
  for (unsigned i = 0; i < scope.multiplier; ++i) {
    if (!AdoptBuiltFragment(token)) {
      step = Step::Fail;
      return true;
    }
    // The charged atom bonds; an isocyanide's nitrogen keeps its charge.
    XqAtomBase* atom = FirstAtom(*m_fragment);
    if (atom->GetFormalCharge() < 0) atom->SetFormalCharge(0);
    AddBond(*m_mol, carbon, atom, 1);
  }
  ClearResolved();
  scope.multiplier = 1;
  step = Complete();
  return true;
}

}  // namespace XqIUPAC
