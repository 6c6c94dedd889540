// Unlocated groups before uracil and the 2- and 4-thiouracils. The first
// ring atom with a hydrogen is N1, but the uracils named with a halogen,
// nitro or trifluoromethyl group and no locant ("fluorouracil", "Fluoro
// Uracil", "iodouracil", "nitrouracil", "trifluoromethyluracil") are the
// 5-substituted ones, the drugs and bases these names stand for; an
// N-halogen or N-nitro uracil is no compound anyone names so. An amino or
// hydroxy group on a ring nitrogen is no more meant, and on the carbons 5-
// and 6-aminouracil are both in use: such a name gives no place. Nor does
// any other group: a carbon, cyano or alkoxy group sits on N1 in some
// uracils and on C5 or C6 in others, often better known ("methyluracil" is
// sold as 6-methyluracil, thymine is 5-methyluracil, "ethynyluracil" is
// 5-ethynyluracil, "propylthiouracil" is 6-propyl-2-thiouracil). A ring
// joined through a carbon beside its own ring oxygen (oxolan-2-yl, a
// glycosyl ring) is the sugar part of a nucleoside and keeps N1.
// The other nucleobases take the same reading for one halogen, nitro or
// trifluoromethyl group where one ring carbon is the place such names mean
// (5-fluorocytosine, 8-bromoguanine, 8-chloroxanthine, 8-chlorotheophylline).
// Every other unlocated group before them names no place: "methylcytosine"
// is 1-, 3-, 5- or N4-methylcytosine, "methylxanthine" 1-, 3-, 7- or
// 8-methylxanthine, "methylguanine" O6-, 1-, 7- or N2-methylguanine, and
// "dimethylxanthine" theophylline, theobromine or paraxanthine. Theobromine
// and paraxanthine keep their reading of such groups on the free ring NH
// ("methyltheobromine" is an old name of caffeine).
#include "prefixes/uracilgroups.h"

#include <initializer_list>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A nitro group: N with its two oxygens and nothing else.
bool IsNitroGroup(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 7 || atom.GetExplicitDegree() != 2) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() != 8 || nbr.GetExplicitDegree() != 1) return false;
  return true;
}

// CF3: a carbon with three fluorines and nothing else.
bool IsTrifluoromethylGroup(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetExplicitDegree() != 3) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() != 9) return false;
  return true;
}

// An NH2 or OH group on its own.
bool IsAminoOrHydroxyGroup(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return (z == 7 || z == 8) && atom.GetExplicitDegree() == 0 && atom.GetImplicitHCount() > 0 &&
         atom.GetFormalCharge() == 0;
}

// A ring carbon beside its ring oxygen: the link of a glycosyl or
// oxolan-2-yl group (its hydro prefixes may not be applied yet), not of
// thienyl or pyridyl.
bool IsNucleosideSugarLink(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || !AtomOnRing(atom)) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() == 8 && AtomOnRing(nbr)) return true;
  return false;
}

// The ring carbon that one unlocated halogen, nitro or trifluoromethyl group
// takes on a nucleobase other than uracil: 0 where none does (thymine,
// hypoxanthine, adenine, whose free carbons are not one), -1 for any other
// word.
int NucleobaseHalogenCarbon(TokenCode word) {
  switch (word) {
    case Word::CYTOSIN:
    case Word::THIOCYTOSIN:
    case Word::_2_THIOCYTOSIN: return 5;
    case Word::XANTHIN:
    case Word::GUANINE:
    case Word::THIOGUANINE:
    case Word::THEOPHYLLINE:
    case Word::THEOBROMIN:
    case Word::PARAXANTHIN: return 8;
    case Word::THYMINE:
    case Word::HYPOXANTHIN:
    case Word::ADENIN: return 0;
    default: return -1;
  }
}

}  // namespace

bool IsRingCarbonHalogenGroup(const XqAtomBase& atom) {
  return IsHalogenPrefixAtom(atom) || IsNitroGroup(atom) || IsTrifluoromethylGroup(atom);
}

bool PlaceUnlocatedOnNucleobase(TokenCode word, const Fragment& ring, NameScope& scope) {
  const int carbon = NucleobaseHalogenCarbon(word);
  if (carbon < 0 || scope.count != 0) return true;
  PendingAttachment* group = nullptr;
  unsigned unlocated = 0;
  bool halogens = true;
  for (PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) return true;  // hydro prefixes change the ring
      if (!IsUnlocatedRole(r->locant)) continue;
      ++unlocated;
      halogens = halogens && r->kind == 1 && IsHalogenPrefixAtom(*r->atom);
      group = r;
    }
  }
  if (unlocated == 0) return true;
  if (unlocated == 1 && group->kind == 1) {
    const XqAtomBase& atom = *group->atom;
    if (carbon > 0 && IsRingCarbonHalogenGroup(atom)) {
      const XqAtomBase* target = ring.GetAtom(NumericLocant(static_cast<unsigned>(carbon)));
      if (target && target->GetAtomicNum() == 6 && target->GetImplicitHCount() > 0) {
        group->locant = NumericLocant(static_cast<unsigned>(carbon));
        return true;
      }
    }
    // A nucleoside's sugar keeps N1 of cytosine ("arabinofuranosylcytosine").
    if (carbon == 5 && IsNucleosideSugarLink(atom)) return true;
  }
  // Theobromine and paraxanthine keep their one free ring NH for other
  // groups: "methyltheobromine" and "methylparaxanthine" are caffeine.
  if (word == Word::THEOBROMIN || word == Word::PARAXANTHIN) return true;
  // "trifluorothymine" is 5-(trifluoromethyl)uracil to most chemists, the
  // halogens on thymine's methyl; its ring keeps a free CH as well.
  if (word == Word::THYMINE && halogens) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated halogens before thymine: its methyl group or its ring may take them and "
        "the name does not say which (write 5-(trifluoromethyl)uracil or 6-chlorothymine)\n");
    return false;
  }
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on a ring whose free places are not alike: its position on the parent "
      "is not defined (1- or 2-methylnaphthalene)\n");
  return false;
}

bool PlaceUnlocatedOnUracil(TokenCode word, const Fragment& ring, NameScope& scope) {
  if (word != Word::URACIL && word != Word::_2_THIOURACIL && word != Word::_4_THIOURACIL)
    return true;
  if (scope.count != 0) return true;
  PendingAttachment* group = nullptr;
  for (PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) return true;  // hydro prefixes change the ring
      if (!IsUnlocatedRole(r->locant)) continue;
      if (group || r->kind != 1 || r->locant != Role::FirstWithHydrogens) return true;
      group = r;
    }
  }
  if (!group) return true;
  const XqAtomBase& atom = *group->atom;
  if (IsRingCarbonHalogenGroup(atom)) {
    const XqAtomBase* c5 = ring.GetAtom(NumericLocant(5));
    if (c5 && c5->GetAtomicNum() == 6 && c5->GetImplicitHCount() > 0)
      group->locant = NumericLocant(5);
    return true;
  }
  if (IsAminoOrHydroxyGroup(atom)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "An unlocated amino or hydroxy group before uracil names no place: write its locant "
        "(5-aminouracil, 6-aminouracil)\n");
    return false;
  }
  if (IsNucleosideSugarLink(atom)) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "An unlocated group before uracil names no place: write its locant (1-methyluracil, "
      "5-methyluracil, 6-methyluracil)\n");
  return false;
}

}  // namespace XqIUPAC
