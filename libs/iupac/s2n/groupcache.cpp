// The functional-group prefix cache: a substituent is cut out of the part,
// keyed by its canonical SMILES, and named from the FunGrpName table or by
// rule. Answers are kept by key and by bond direction for one part.
#include "xqiupac/groupcache.h"

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/namecompleteness.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/namingzones.h"
#include "xqiupac/retainednames.h"
#include "xqiupac/substituentrules.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

QuietKeyWriting::QuietKeyWriting() : m_saved(XqSystem::XqGlobalErrorHandler.GetLevel()) {
  XqSystem::XqGlobalErrorHandler.SetLevel(5);
}

QuietKeyWriting::~QuietKeyWriting() { XqSystem::XqGlobalErrorHandler.SetLevel(m_saved); }

namespace {

void Answer(const NamingState& state, std::size_t index, GroupPrefix& out, const char* how) {
  const GroupPrefix& entry = state.groupList[index];
  out = entry;
  if (state.traceLevel >= 2)
    XqSystem::XqGlobalErrorHandler.Info("%s: %d %s %s", how, static_cast<int>(index),
                                        entry.smiles.c_str(), entry.prefix.c_str());
}

// The placeholder record of a group without a name.
void SetPlaceholder(GroupPrefix& entry) {
  entry.prefix = "BLAH";
  entry.simpleMultiplier = 1;
  entry.noEnclosure = 1;
  entry.parentheses = 1;
  entry.encloseMultiplied = 0;
}

// A hit on entry index: its own result. A group still being named is asked
// for from inside its own naming; it gets the placeholder (its entry keeps
// the key) and the name is incomplete, instead of being named again without
// end.
bool AnswerHit(NamingState& state, std::size_t index, GroupPrefix& out) {
  const unsigned char named = state.groupNamed[index];
  Answer(state, index, out, "Cache Hit");
  if (named == kGroupInProgress) SetPlaceholder(out);
  if (named != kGroupNamed) state.incomplete = true;
  return named == kGroupNamed;
}

}  // namespace

bool CacheFunctionalGroup(NamingState& state, XqAtomBase& p, XqAtomBase& x, GroupPrefix& out) {
  if (state.traceLevel >= 2)
    XqSystem::XqGlobalErrorHandler.Info("CacheFunctionalGroup %d->%d", p.GetIndex(), x.GetIndex());
  XqBondBase* bond = state.mol.GetBond(&p, &x);
  if (bond == nullptr || bond->GetIndex() >= state.bondInfo.size()) {
    out.prefix = "BLAH";
    state.incomplete = true;
    return false;
  }
  std::int32_t& slot = state.bondInfo[bond->GetIndex()][bond->GetBeginAtom() == &p ? 1 : 0];
  if (slot != -1) return AnswerHit(state, static_cast<std::size_t>(slot), out);

  // Cut the substituent out: the atoms reachable from x without passing p;
  // the bond to p becomes a dummy atom "*" in the key.
  std::vector<unsigned char> mask(state.atomLimit, 0);
  mask[p.GetIndex()] = 1;
  MarkReachable(x, mask);
  mask[p.GetIndex()] = 0;
  XqChem::XqGraphMol copy(XqChem::XqMolImplType::Graph);
  const SubsetMapPred pred(mask.data());
  XqChem::XqCopySubset(*copy, state.mol, pred, false, true);
  GroupPrefix entry;
  SetPlaceholder(entry);
  {
    namespace F = XqChem::XqSmilesWriteFlag;
    QuietKeyWriting quiet;
    XqChem::XqSmilesOf(entry.smiles, *copy,
                       StyleFlag(state.style, StyleFlags::StereoDescriptors)
                           ? F::CanonicalIsomeric
                           : F::Canonical | F::Isotopes);
  }
  if (state.traceLevel >= 1)
    XqSystem::XqGlobalErrorHandler.Info("Functional Group: %s", entry.smiles.c_str());

  for (std::size_t i = 0; i < state.groupList.size(); ++i) {
    if (state.groupList[i].smiles != entry.smiles) continue;
    slot = static_cast<std::int32_t>(i);
    // The same key from another bond: the entry's name carries this copy's
    // configurations as it does those of the first.
    MarkStereoCited(state, mask);
    return AnswerHit(state, i, out);
  }

  // The entry is kept (in progress) while the group is named, so that a
  // question for it from inside its own naming finds it.
  const std::size_t index = state.groupList.size();
  state.groupList.push_back(entry);
  state.groupNamed.push_back(kGroupInProgress);
  slot = static_cast<std::int32_t>(index);
  bool ok = LookupGroupPrefix(entry.smiles.c_str(), state.style, entry, state.traceLevel);
  if (ok) MarkStereoCited(state, mask);
  if (!ok) {
    GroupPrefix named = entry;
    ok = NameSubstituentByRule(state, p, x, named);
    // A builder may name the key itself (isotopic hydrogen, mapped dummies).
    entry = named;
    if (!ok) SetPlaceholder(entry);
  }
  // A builder that wrote the placeholder into its text did not name the group.
  if (entry.prefix.find("BLAH") != std::string::npos) ok = false;
  if (state.traceLevel >= 1 && !ok)
    XqSystem::XqGlobalErrorHandler.Info("Unknown Group \"%s\"!", entry.smiles.c_str());
  if (!ok) state.incomplete = true;
  state.groupList[index] = entry;
  state.groupNamed[index] = ok ? kGroupNamed : kGroupUnnamed;
  Answer(state, index, out, "Cache Miss");
  return ok;
}

}  // namespace XqIUPAC
