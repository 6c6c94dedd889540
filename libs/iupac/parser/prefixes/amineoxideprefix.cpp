// One unlocated alkyl prefix before the N-oxide of a ring with one NH
// ("methyl morpholine oxide"): the oxide names a tertiary amine oxide, the
// usual compound of these names, so the alkyl goes to the nitrogen. On a
// ring carbon it would leave an N-H oxide, a hydroxylamine tautomer that no
// one names so.
#include <cstring>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

namespace {

// The rest of the name is " OXIDE", " N-OXIDE" or "OXIDE" up to its end or
// the next component.
bool OnlyOxideFollows(const char* p) {
  if (*p == ' ') ++p;
  if (std::strncmp(p, "N-", 2) == 0) p += 2;
  if (std::strncmp(p, "OXIDE", 5) != 0) return false;
  p += 5;
  return *p == '\0' || *p == ';';
}

// A saturated carbon group bonded by a single bond.
bool IsAlkylRecord(const PendingAttachment& r) {
  if (!r.atom || r.kind != 1 || r.atom->GetAtomicNum() != 6 || r.atom->IsAromatic()) return false;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*r.atom))
    if (bond.GetOrder() != 1 || bond.IsAromatic()) return false;
  return true;
}

}  // namespace

void NameParser::PreferNitrogenBeforeOxide(Fragment& ring) {
  XqChem::XqAtomBase* n = ring.m_nAtom;
  if (!n || ring.m_preferredAtom || n->GetAtomicNum() != 7 || n->GetImplicitHCount() != 1 ||
      n->GetExplicitDegree() != 2 || !OnlyOxideFollows(m_lexer.GetPosition()))
    return;
  unsigned alkyls = 0;
  for (const PendingAttachment* list : {Scope()->pending, Scope()->resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (r->locant != Role::FirstWithHydrogens || !IsAlkylRecord(*r)) return;
      ++alkyls;
    }
  }
  if (alkyls == 1) ring.m_preferredAtom = n;
}

}  // namespace XqIUPAC
