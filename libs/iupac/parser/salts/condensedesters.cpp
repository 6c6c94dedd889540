// Esters of condensed oxoacids named by a multiplied anion word after the
// ester groups: "di-tert-butyl dicarbonate" (Boc anhydride), "dimethyl
// disulfate", "tetraethyl diphosphate". The copies of the anion join into one
// chain through oxygen bridges, as the acid "dicarbonic acid" does, and the
// groups of the word before take its charged oxygens.
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

NameParser::Step NameParser::OnCondensedAcidEster(TokenCode token) {
  NameScope& scope = *Scope();
  if (token != Word::CARBONATE && token != Word::PHOSPHATE && token != Word::SULFATE) {
    // "hexamethylene diisocyanate", "methylene dicyanide": no ester at all.
    XqSystem::XqGlobalErrorHandler.Warning(
        IsHalideClassWord(token)
            ? "The counted halide or pseudohalide word has no group of as many bonds before it "
              "to take its copies: name the compound substitutively (1,3-dibromopropane, "
              "1,6-diisocyanatohexane)\n"
            : "The ester groups of the name have no condensed acid to take them\n");
    return Step::Fail;
  }
  const unsigned begin = m_mol->GetAtomIndexLimit();
  for (unsigned i = 0; i < scope.multiplier; ++i) {
    if (!BuildFragment(*m_mol, token)) {
      ReportInternalError();
      return Step::Fail;
    }
  }
  const unsigned end = m_mol->GetAtomIndexLimit();
  CondenseOxoanions(begin, end);
  FragmentPtr acid(new Fragment(0));
  unsigned charged = 0;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) {
    if (atom.GetIndex() < begin || atom.GetIndex() >= end) continue;
    acid->m_atoms.push_back(&atom);
    charged += atom.GetFormalCharge() < 0;
  }
  acid->m_searchCount = acid->SlotCount();
  // Each group takes one charged oxygen; a part ester is one molecule only
  // where the oxygens left are alike (ethyl dicarbonate, triethyl
  // diphosphate; not diethyl diphosphate, not ethyl triphosphate).
  // Hydrogen records ("dihydrogen diphosphate") take oxygens as well.
  const unsigned records = CountAttachments();
  unsigned groups = 0;
  for (const PendingAttachment* r = scope.resolved; r; r = r->next) groups += r->atom != nullptr;
  const bool alike = scope.multiplier == 2 && (groups == 1 || groups + 1 == charged);
  if (groups == 0 || records > charged || (groups < charged && !alike)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The ester groups of the condensed acid can be placed in more than one way\n");
    return Step::Fail;
  }
  scope.multiplier = 1;
  if (!AdoptFragment(std::move(acid))) return Step::Fail;
  return ResolveAndComplete();
}

}  // namespace XqIUPAC
