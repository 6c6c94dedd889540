// The polycycle dispatch: a table name of the system as it is, a table name
// of its saturated parent, then by the number of rings a spiro, benzo-fused,
// template-fused or von Baeyer name. A method that fails leaves the next
// one a clean record and naming state.
#include <string>
#include <vector>

#include "ringskeletonkeys.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/ringatomtests.h"
#include "xqiupac/ringnametables.h"
#include "xqiupac/ringpartname.h"
#include "xqiupac/ringpolycycles.h"
#include "xqiupac/ringtemplatenumbering.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// The record and the incomplete mark as they were before a method ran, so
// that a later method that succeeds is not marked by an earlier failure.
struct Attempt {
  RingPartName saved;
  bool incomplete;
  Attempt(const RingPartName& out, const NamingState& state)
      : saved(out), incomplete(state.incomplete) {}
  void Reset(RingPartName& out, NamingState& state) const {
    out = saved;
    state.incomplete = incomplete;
  }
};

const TemplateAtomTests kRingAtomTests = {SubstituentWeight, AttachmentWeight, HydroAtom};

bool NotNamed(NamingState& state, RingPartName& out, const XqChem::XqMolBase& ring) {
  if (state.traceLevel >= 1) {
    XqChem::XqGraphMol saturated(ring);
    MakeSaturatedForm(*saturated);
    XqSystem::XqGlobalErrorHandler.Info("Unknown complex ring parent: %s",
                                        RingTableKey(*saturated).c_str());
  }
  out.name = "BLAH";
  state.incomplete = true;
  return false;
}

}  // namespace

bool NamePolycycle(NamingState& state, RingPartName& out, XqChem::XqMolBase& ring) {
  const std::string key = RingTableKey(ring);
  if (const RingNameRow* row =
          LookupRingName(ComplexRingName, out, key.c_str(), state.style, false, state.traceLevel)) {
    NumberByRingTemplate(state, ring, row->numbered, true, kRingAtomTests);
    ChargeEndings(ring, state, out, false);
    return true;
  }
  {
    XqChem::XqGraphMol saturated(ring);
    MakeSaturatedForm(*saturated);
    const std::string parentKey = RingTableKey(*saturated);
    if (const RingNameRow* row = LookupRingName(ComplexParentName, out, parentKey.c_str(),
                                                state.style, false, state.traceLevel)) {
      NumberByRingTemplate(state, ring, row->numbered, false, kRingAtomTests);
      HydroPrefixes(state, out, ring);
      ChargeEndings(ring, state, out, true);
      return true;
    }
  }

  std::vector<XqAtomBase*> bridgeheads;
  XqAtomBase* spiro = nullptr;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(ring)) {
    const int r = RingBondCount(atom);
    if (r >= 4 && spiro == nullptr) spiro = &atom;
    if (r == 3) bridgeheads.push_back(&atom);
  }

  if (ring.CountBonds() == ring.CountAtoms() + 1) {
    if (spiro != nullptr) return SimpleSpiroName(state, out, ring, spiro);
    if (bridgeheads.size() != 2) return NotNamed(state, out, ring);
    XqAtomBase* b1 = bridgeheads[0];
    XqAtomBase* b2 = bridgeheads[1];
    const Attempt attempt(out, state);
    if (XqBondBase* bond = b1->GetBond(b2)) {
      if (BenzoFusedBicycle(b1, state, out, ring, b2, bond, false)) return true;
      attempt.Reset(out, state);
      if (NameFusedByTemplate(ring, state, out)) return true;
      attempt.Reset(out, state);
    }
    return BicycloName(state, out, ring, b1, b2);
  }

  if (spiro != nullptr) {
    bool result = false;
    const Attempt attempt(out, state);
    if (SpiroSystems(state, out, ring, result)) return result;
    attempt.Reset(out, state);
  }
  const Attempt attempt(out, state);
  if (NameFusedByTemplate(ring, state, out)) return true;
  attempt.Reset(out, state);
  return NotNamed(state, out, ring);
}

}  // namespace XqIUPAC
