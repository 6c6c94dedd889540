// Whether a carbon carries an acid pattern of another class than the one
// being named.
#include <algorithm>

#include "classnametables.h"
#include "groupcodes.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/functionalclasswords.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

namespace {

using ClassNameTables::AcidCarbonPattern;

bool IsAcidHeteroatom(unsigned atomicNum) {
  return atomicNum == 7 || atomicNum == 8 || atomicNum == 16 || atomicNum == 34 || atomicNum == 52;
}

bool IsNitrileClass(int functionalClass) {
  return functionalClass == GroupClass::Nitrilium || functionalClass == GroupClass::Nitrile ||
         functionalClass == GroupClass::NitrileOxide;
}

// Whether one of the class's own patterns fits; a class without patterns
// fits none.
bool OwnPatternFits(int functionalClass, unsigned doubleElement, unsigned singleElement) {
  const auto& rows = ClassNameTables::kAcidCarbonPatterns;
  const auto* p = std::lower_bound(std::begin(rows), std::end(rows), functionalClass,
                                   [](const AcidCarbonPattern& r, int c) { return r.functionalClass < c; });
  for (; p != std::end(rows) && p->functionalClass == functionalClass; ++p)
    if ((p->doubleElement == 0 || p->doubleElement == doubleElement) &&
        (p->singleElement == 0 || p->singleElement == singleElement))
      return true;
  return false;
}

// The thioic, selenoic and telluroic S-, Se-, Te-acid classes. The style that
// reads this table files both tautomers of such an acid under them (the O-acid
// code maps to the S-acid class), so the O-acid pattern of the class just
// before is the class's own as well.
constexpr int kThioicSAcid = 120, kSelenoicSeAcid = 122, kTelluroicTeAcid = 124;

bool IsChalcogenAcidOfBothTautomers(int functionalClass) {
  return functionalClass == kThioicSAcid || functionalClass == kSelenoicSeAcid ||
         functionalClass == kTelluroicTeAcid;
}

}  // namespace

bool IsOtherAcidCarbon(const XqChem::XqAtomBase& atom, const XqChem::XqBondBase* excluded, NamingStyle style,
                       int functionalClass) {
  if (atom.GetValence() != 4) return false;
  unsigned singleElement = 0;
  unsigned doubleElement = 0;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (&bond == excluded) continue;
    const XqChem::XqAtomBase* nbr = bond.GetNbr(&atom);
    if (nbr == nullptr || nbr->IsInRing() || !IsAcidHeteroatom(nbr->GetAtomicNum())) return false;
    switch (bond.GetOrder()) {
      case 1:
        if (singleElement != 0) return false;
        singleElement = nbr->GetAtomicNum();
        break;
      case 2:
        if (doubleElement != 0) return false;
        doubleElement = nbr->GetAtomicNum();
        break;
      case 3:
        if (nbr->GetAtomicNum() != 7) return false;
        return !IsNitrileClass(functionalClass);
      default:
        return false;
    }
  }
  if (singleElement == 0 || doubleElement == 0) return false;
  if (!StyleFlag(style, StyleFlags::AutonomNames)) return false;
  if (OwnPatternFits(functionalClass, doubleElement, singleElement)) return false;
  return !(IsChalcogenAcidOfBothTautomers(functionalClass) &&
           OwnPatternFits(functionalClass - 1, doubleElement, singleElement));
}

}  // namespace XqIUPAC
