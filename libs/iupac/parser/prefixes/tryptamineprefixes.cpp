// Unlocated groups before tryptamine. Its amino nitrogen takes alkyl, benzyl
// and acyl groups: "dimethyltryptamine", "diisopropyltryptamine",
// "methylisopropyltryptamine" and "acetyltryptamine" are N-substituted by
// usage. A halogen or an oxygen group belongs on the ring, where
// "methoxytryptamine", "hydroxytryptamine" and "chlorotryptamine" name the
// 4-, 5-, 6- and 7-isomers alike; without a locant they would take the
// nitrogen (a chloramine) or the ring's NH, which no one means: the name
// fails. One alkyl alone stays the nitrogen's ("methyltryptamine" is
// N-methyltryptamine, as "methylamphetamine" is methamphetamine); beside a
// numbered ring group it is as often the alpha or the 2-methyl
// ("methyl-5-hydroxytryptamine"), and the name fails.
#include "prefixes/tryptamineprefixes.h"

#include <initializer_list>

#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A carbonyl carbon as the group's attachment: acetyl, benzoyl.
bool IsCarbonylGroupAtom(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 6 && atom.GetFormalCharge() == 0 &&
         XqChem::XqHasDoubleBondToOxygen(atom);
}

}  // namespace

bool TryptaminePrefixesNamed(TokenCode word, const NameScope& scope) {
  if (word != Word::TRYPTAMINE || scope.count != 0) return true;
  unsigned alkyls = 0;
  unsigned others = 0;
  unsigned onNitrogen = 0;
  unsigned numbered = 0;
  bool multiplied = false;
  bool ring = false;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || r->kind != 1) continue;
      if (r->locant == kFirstAttachment) ++onNitrogen;
      if (IsPlainNumericLocant(r->locant)) ++numbered;
      if (!IsUnlocatedRole(r->locant)) continue;
      multiplied = multiplied || r->multiplied;
      if (IsAcyclicAlkylGroup(r->atom)) ++alkyls;
      else if (IsArylmethylGroup(*r->atom) || IsCarbonylGroupAtom(*r->atom)) ++others;
      else ring = true;
    }
  }
  // The amino nitrogen has two hydrogens.
  if (ring || alkyls + others + onNitrogen > 2) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefixes on tryptamine's ring: their positions are not named (write "
        "5-methoxytryptamine, or N- for the nitrogen)\n");
    return false;
  }
  // "methyl-5-hydroxytryptamine": beside numbered ring groups one alkyl
  // names the N-, alpha- and 2-methyl compounds alike, all in use.
  if (alkyls == 1 && others == 0 && onNitrogen == 0 && !multiplied && numbered != 0) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "One unlocated alkyl beside numbered groups on tryptamine: on the nitrogen, the alpha "
        "carbon or the ring is not named (write N-methyl-, alpha-methyl- or 2-methyl-)\n");
    return false;
  }
  return true;
}

}  // namespace XqIUPAC
