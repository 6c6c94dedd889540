// Greek-letter locants along the open chain between a ring stem's acyl
// carbon and its ring (cinnamic, mandelic, hydrocinnamic, tropic acid).
#include "acids/sidechaingreek.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The one open-chain carbon of the stem bonded to `atom` besides `previous`;
// null where there is none or more than one.
XqAtomBase* NextChainCarbon(XqAtomBase& atom, const XqAtomBase* previous, unsigned firstNew) {
  XqAtomBase* next = nullptr;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    if (&nbr == previous || nbr.GetAtomicNum() != 6 || nbr.GetIndex() < firstNew ||
        AtomOnRing(nbr)) {
      continue;
    }
    if (next) return nullptr;
    next = &nbr;
  }
  return next;
}

}  // namespace

void SetSideChainGreekLocants(Fragment& fragment, XqAtomBase& acyl, unsigned firstNew) {
  if (fragment.HasLocant(MakeLocant(LocantFamily::Alpha))) return;
  const XqAtomBase* previous = &acyl;
  XqAtomBase* carbon = NextChainCarbon(acyl, nullptr, firstNew);
  for (unsigned k = 0; carbon && k <= LocantFamily::Epsilon - LocantFamily::Alpha; ++k) {
    fragment.SetLocant(MakeLocant(LocantFamily::Alpha + k), carbon);
    XqAtomBase* next = NextChainCarbon(*carbon, previous, firstNew);
    previous = carbon;
    carbon = next;
  }
}

}  // namespace XqIUPAC
