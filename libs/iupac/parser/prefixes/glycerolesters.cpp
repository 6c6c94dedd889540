// Acyl prefixes on glycerol name its esters: every carbon of glycerol bears
// a hydroxy, and "2-oleoylglycerol", "1,2-dioleoylglycerol" are the
// monoacyl and diacyl glycerols of lipid chemistry, the acyl on the oxygen
// of that carbon's hydroxy. On the carbon itself it would make a ketone no
// chemist names so.
#include "prefixes/glycerolhydroxy.h"

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The three hydroxy-bearing carbons of glycerol.
constexpr unsigned kGlycerolCarbons = 3;

// An acyl group of a carboxylic acid: joined through a carbon with a
// double bond to oxygen and no other bond but to carbon (acetyl, oleoyl,
// benzoyl; not carboxy, carbamoyl or an alkoxycarbonyl).
bool IsAcylRecord(const PendingAttachment& r) {
  if (r.kind != 1 || !r.atom || r.atom->GetAtomicNum() != 6) return false;
  bool oxo = false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*r.atom)) {
    const unsigned element = bond.GetNbr(r.atom)->GetAtomicNum();
    if (bond.GetOrder() == 2 && element == 8) {
      oxo = true;
    } else if (bond.GetOrder() != 1 || element != 6) {
      return false;
    }
  }
  return oxo;
}

bool HasNoLocant(const PendingAttachment& r) {
  return r.locant == Role::FirstWithHydrogens || r.locant == Role::MostHydrogens;
}

// Counts the unlocated acyl records of both lists and all their records.
void CountRecords(const NameScope& scope, unsigned& unlocatedAcyl, unsigned& records) {
  unlocatedAcyl = 0;
  records = 0;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next, ++records)
      if (IsAcylRecord(*r) && HasNoLocant(*r)) ++unlocatedAcyl;
  }
}

}  // namespace

bool NameParser::GlycerolAcylsNamed(bool& triester) {
  const NameScope& scope = *Scope();
  unsigned unlocated = 0;
  unsigned records = 0;
  CountRecords(scope, unlocated, records);
  // "tripalmitoylglycerol": one acyl on each hydroxy, the only groups.
  triester = unlocated == kGlycerolCarbons && records == kGlycerolCarbons && scope.count == 0;
  if (unlocated == 0 || triester) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "An acyl group without a locant on glycerol: which hydroxy it esterifies is not named "
      "(1-palmitoylglycerol, 2-oleoylglycerol)\n");
  return false;
}

bool NameParser::EsterifyGlycerolHydroxyls(bool triester) {
  NameScope& scope = *Scope();
  Fragment* f = m_fragment.get();
  if (!f) return true;
  unsigned nextCarbon = 1;
  for (PendingAttachment** list : {&scope.pending, &scope.resolved}) {
    for (PendingAttachment** link = list; *link;) {
      PendingAttachment* r = *link;
      if (!IsAcylRecord(*r) || (HasNoLocant(*r) && !triester)) {
        link = &r->next;
        continue;
      }
      XqAtomBase* carbon =
          HasNoLocant(*r) ? f->Slot(nextCarbon++) : FindAtomByLocant(r->locant, f, 1, nullptr, 0);
      XqAtomBase* oxygen = HydroxyOxygenOn(carbon);
      if (!oxygen) {
        // A locant glycerol lacks, or a hydroxy another acyl took.
        XqSystem::XqGlobalErrorHandler.Warning(
            "An acyl group on glycerol where it has no free hydroxy\n");
        return false;
      }
      AddBond(*m_mol, r->atom, oxygen, 1);
      if (scope.marker == r) scope.marker = r->next;
      *link = r->next;
      r->next = nullptr;
      FreeAttachmentRecords(r);
    }
  }
  return true;
}

// The oxygen of the hydroxy on a carbon: bonded to it alone and bearing a
// hydrogen.
XqAtomBase* HydroxyOxygenOn(XqAtomBase* carbon) {
  if (!carbon) return nullptr;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*carbon)) {
    XqAtomBase* oxygen = bond.GetNbr(carbon);
    if (bond.GetOrder() == 1 && oxygen->GetAtomicNum() == 8 && oxygen->GetImplicitHCount() == 1 &&
        oxygen->GetExplicitDegree() == 1 && oxygen->GetFormalCharge() == 0) {
      return oxygen;
    }
  }
  return nullptr;
}

}  // namespace XqIUPAC
