// Unlocated groups before a saturated ring whose NH the names mean.
// Morpholine and its chalcogen analogues ("methylmorpholine",
// "acetylmorpholine", "tosylmorpholine", "benzoylthiomorpholine"): the
// N-substituted ring is the compound these names are sold and cited as. The
// first ring atom with hydrogens is C2, beside the ring's oxygen: an acyl
// group there would be a ketone, an amino or hydroxy group a hemiaminal
// ether, that no one names so. More unlocated groups than the nitrogen takes
// name no places for the rest ("dimethylmorpholine" is sold as the 2,6-,
// 2,5-, 3,5- and 2,2-isomers), nor does a suffix without a locant right after
// the ring word ("morpholinone").
// A ring with two NH (piperazine, imidazolidine): two unlocated groups take
// both nitrogens ("diacetylpiperazine", "dibenzylpiperazine",
// "dinitrosopiperazine" are 1,4-), not the first nitrogen and the carbon
// beside it; copies of a small group too, which would otherwise seek the
// ring's CH2 ("dinitrosopiperazine", "dichloropiperazine"). Alone, the one
// group already takes N1, the first place.
// A bare ring of carbons and one NH (piperidine, pyrrolidine, azetidine)
// takes one unlocated group on its nitrogen; more name no places for the
// rest ("dimethylpiperidine" is sold as the 2,6-, 3,5-, 2,2- and other
// isomers, "tetramethylpiperidine" as 2,2,6,6- and 2,2,4,6-), where the
// first free places would give the 1,2-isomer that no one means.
// By the same usage an unlocated -yl of morpholine is the 4-yl
// ("morpholinylethyl chloride"), not the first ring atom with hydrogens.
#include "prefixes/ringnitrogengroups.h"

#include <algorithm>

#include "prefixes/ringcationgroups.h"
#include "prefixes/ringnhopenplaces.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// A saturated ring nitrogen with one hydrogen and two ring bonds.
bool IsRingNH(const XqChem::XqAtomBase* n) {
  return n && n->GetAtomicNum() == 7 && n->GetImplicitHCount() == 1 &&
         n->GetExplicitDegree() == 2 && n->GetFormalCharge() == 0 && !n->IsAromatic();
}

// Morpholine's shape: six saturated ring atoms, a chalcogen at 1, the ring's
// NH at 4.
bool IsMorpholineRing(const Fragment& ring) {
  const XqChem::XqAtomBase* x = ring.Slot(1);
  if (!x || ring.m_nPrimeAtom || ring.Slot(4) != ring.m_nAtom || !IsRingNH(ring.m_nAtom))
    return false;
  const unsigned element = x->GetAtomicNum();
  if (element != 8 && element != 16 && element != 34 && element != 52) return false;
  for (std::uint32_t i = 2; i <= 6; ++i) {
    const XqChem::XqAtomBase* atom = ring.Slot(i);
    if (!atom || (i != 4 && atom->GetAtomicNum() != 6) || atom->IsAromatic()) return false;
  }
  // Six ring atoms: C6 closes the ring on the chalcogen (not 1,4-oxazepane).
  for (const XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(*x))
    if (&nbr == ring.Slot(6)) return true;
  return false;
}

// Two ring NH, the first of them at position 1 (piperazine, imidazolidine).
bool HasTwoRingNH(const Fragment& ring) {
  return ring.Slot(1) == ring.m_nAtom && IsRingNH(ring.m_nAtom) && IsRingNH(ring.m_nPrimeAtom) &&
         ring.m_nAtom != ring.m_nPrimeAtom;
}

// A bare saturated ring of carbons with its one NH at position 1: each
// carbon still a CH2 (piperidine, pyrrolidine, azepane).
bool IsBareAzacycloalkane(const Fragment& ring) {
  if (ring.Slot(1) != ring.m_nAtom || !IsRingNH(ring.m_nAtom) || ring.m_nPrimeAtom) return false;
  const std::uint32_t scan = std::min(ring.m_searchCount, ring.SlotCount());
  if (scan < 3) return false;
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqChem::XqAtomBase* atom = ring.m_atoms[i];
    if (!atom) return false;
    if (atom == ring.m_nAtom) continue;
    if (atom->GetAtomicNum() != 6 || atom->IsAromatic() || atom->GetImplicitHCount() != 2 ||
        atom->GetExplicitDegree() != 2 || atom->GetFormalCharge() != 0) {
      return false;
    }
  }
  return true;
}

// A bare saturated ring with an NH whose first place with hydrogens is a
// carbon (thiazolidine, oxazolidine): an unlocated suffix would take that
// carbon by the numbering alone, where the nitrogen and the other carbons
// carry it as well.
bool IsRingNHAfterCarbon(const Fragment& ring) {
  const XqChem::XqAtomBase* first = ring.Slot(1);
  if (!first || first->GetAtomicNum() == 7) return false;
  const std::uint32_t scan = std::min(ring.m_searchCount, ring.SlotCount());
  // Most rings here are carbocycles: leave before reading their bonds.
  bool nitrogen = false;
  for (std::uint32_t i = 0; i < scan && !nitrogen; ++i)
    nitrogen = ring.m_atoms[i] && ring.m_atoms[i]->GetAtomicNum() == 7;
  if (!nitrogen) return false;
  bool nh = false;
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqChem::XqAtomBase* atom = ring.m_atoms[i];
    if (!atom || atom->IsAromatic() || atom->GetFormalCharge() != 0) return false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom))
      if (bond.GetOrder() != 1) return false;
    nh = nh || IsRingNH(atom);
  }
  return nh;
}

// Whether the suffix's locants, queued or after the hyphen at p, name
// position 4, the nitrogen, or are no plain numbers
// ("methylmorpholine-4-carboxylic acid", "methylmorpholine-N-..."): the group
// then keeps C2.
bool SuffixNamesNitrogen(const NameScope& scope, const char* p) {
  for (const LocantNode* node = scope.head; node; node = node->next)
    if (node->locant == NumericLocant(4) || !IsPlainNumericLocant(node->locant)) return true;
  if (*p != '-') return false;
  for (++p;; ++p) {
    unsigned number = 0;
    if (*p < '0' || *p > '9') return true;
    while (*p >= '0' && *p <= '9') number = number * 10 + static_cast<unsigned>(*p++ - '0');
    if (number == 4) return true;
    if (*p != ',') return false;
  }
}

// Whether the token after a ring word begins a suffix: no end of the word
// or the bracket, no hyphen before locants, no "-ium".
bool SuffixAheadOfRingWord(TokenCode next) {
  return next != Token::End && next != Token::WordSeparator && next != Token::ComponentSeparator &&
         next != Token::Hyphen && next != Token::CloseParen && next != Token::CloseBracket &&
         next != Token::CloseBrace && next != Word::IUM;
}

// Whether an unlocated single-bonded group of scope would take the first
// ring atom with hydrogens only because the numbering puts a carbon there
// (C2 of thiazolidine and oxazolidine, between the two heteroatoms): the
// name no more says C2 than N3, C4 or C5 ("methylthiazolidine",
// "phenyloxazolidine"), and the NH that alkyl and aryl groups take on the
// other such rings is not first here. Rings whose NH comes first
// (isoxazolidine) keep the group there.
bool UnlocatedGroupTakesFirstRingCarbon(const Fragment& ring, const NameScope& scope) {
  const std::uint32_t scan = std::min(ring.m_searchCount, ring.SlotCount());
  const XqChem::XqAtomBase* first = nullptr;
  for (std::uint32_t n = 1; n <= scan && !first; ++n) {
    const XqChem::XqAtomBase* atom = ring.Slot(n);
    if (atom && atom->GetImplicitHCount() != 0) first = atom;
  }
  if (!first || first->GetAtomicNum() != 6) return false;
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next)
      if (r->atom && r->kind == 1 && IsUnlocatedRole(r->locant)) return true;
  return false;
}

}  // namespace

bool IsIndolineWord(TokenCode word) { return word == Word::INDOLIN || word == Word::ISOINDOLIN; }

bool IsSaturatedNRingWord(TokenCode word) {
  switch (word) {
    case Word::AZETIDIN:
    case Word::MORPHOLIN:
    case Word::PIPERAZIN:
    case Word::PIPERIDIN:
    case Word::PYRROLIDIN:
    case Word::THIOMORPHOLIN: return true;
    default: return false;
  }
}

LocantCode MorpholinylAttachment(const Fragment& ring, const PendingAttachment* pending,
                                 LocantCode locant, unsigned order) {
  if (locant != Role::FirstWithHydrogens || order != 1 || !IsMorpholineRing(ring)) return locant;
  // The first atom with hydrogens is C2, beside the chalcogen: a group
  // there is written with its number ("morpholin-2-yl", "2-morpholinyl").
  // Groups before the word keep that reading unless each names its place,
  // and not the nitrogen's.
  for (const PendingAttachment* r = pending; r; r = r->next) {
    if (!r->atom || !IsPlainNumericLocant(r->locant) || r->locant == NumericLocant(4)) {
      return locant;
    }
  }
  return NumericLocant(4);
}

bool UnlocatedGroupsBeforeMorpholinyl(const Fragment& ring, const PendingAttachment* pending,
                                      LocantCode locant, unsigned order) {
  if (locant != Role::FirstWithHydrogens || order != 1 || !IsMorpholineRing(ring)) return false;
  bool unlocated = false;
  for (const PendingAttachment* r = pending; r; r = r->next) {
    unlocated =
        unlocated ||
        (r->atom && (r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens));
  }
  if (!unlocated) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated groups before morpholinyl without a locant: neither where they go nor where "
      "the ring attaches is named (2-(2-methylmorpholin-4-yl)ethanol, "
      "1-(4-methylmorpholin-2-yl)ethanol)\n");
  return true;
}

bool UnlocatedGroupsOnNRingGroupOpen(const Fragment& ring, const PendingAttachment* pending,
                                     LocantCode locant, unsigned order) {
  if (order != 1 || (!HasTwoRingNH(ring) && !IsBareAzacycloalkane(ring))) return false;
  // The ring bonds through a carbon ("piperidin-4-yl") only where the
  // locant names one; unlocated, the group is read on the first place, N1.
  const XqChem::XqAtomBase* bonded =
      IsPlainNumericLocant(locant) ? ring.Slot(LocantNumber(locant)) : nullptr;
  const bool nhKept = bonded && bonded->GetAtomicNum() == 6;
  unsigned groups = 0;
  bool open = false;
  for (const PendingAttachment* r = pending; r; r = r->next) {
    if (!r->atom || r->kind != 1 || !IsUnlocatedRole(r->locant)) continue;
    ++groups;
    open = open || GroupPlaceOpenOnRingNH(*r->atom);
  }
  // Beside a kept NH one group other than those is the nitrogen's
  // ("methylpiperidin-4-yl" is 1-methylpiperidin-4-yl).
  if (groups == 0 || (nhKept && groups == 1 && !open)) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on a ring group with a ring nitrogen: its place on the ring is not "
      "named (4-hydroxypiperidin-1-yl, 1-hydroxypiperidin-4-yl, 4-methylpiperazin-1-yl)\n");
  return true;
}

bool UnlocatedGroupsBeforeRingIno(TokenCode token, const PendingAttachment* pending) {
  switch (token) {
    case Word::ETHYLENIMINO:
    case Word::MORPHOLINO:
    case Word::PIPERAZINO:
    case Word::PIPERIDINO:
    case Word::PYRROLIDINO:
    case Word::SELENOMORPHOLINO:
    case Word::TELLUROMORPHOLINO:
    case Word::THIAMORPHOLINO: break;
    default: return false;
  }
  for (const PendingAttachment* r = pending; r; r = r->next) {
    if (!r->atom || r->kind != 1 || !IsUnlocatedRole(r->locant)) continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefix before a ring group bonded through its nitrogen: whether the ring "
        "or the parent carries it, and where, is not named (4-methylpiperidino, "
        "(2,6-dimethylmorpholino)methyl)\n");
    return true;
  }
  return false;
}

bool RingYlNumberMayBeTheChains(const Fragment& ring, LocantCode number, NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  if (lexer.PeekToken() == Token::Hyphen) lexer.NextToken();
  const unsigned chainLength = ChainStemLength(lexer.PeekToken());
  lexer.SetPosition(saved);
  if (!IsPlainNumericLocant(number) || LocantNumber(number) > chainLength) return false;
  if (!IsMorpholineRing(ring) && !HasTwoRingNH(ring) && !IsBareAzacycloalkane(ring)) return false;
  const XqChem::XqAtomBase* atom = ring.Slot(LocantNumber(number));
  if (!atom || atom->GetAtomicNum() != 6) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "A number before a ring group that usually attaches through its nitrogen, run together "
      "with a chain, may be the ring's or the chain's: write the group's own locant "
      "(2-(morpholin-4-yl)ethanol, 2-(morpholin-2-yl)ethanol)\n");
  return true;
}

bool NameParser::OpenPlaceOnRingNHNamed(bool located, bool suffixFollows, bool oneNH) {
  if (suffixFollows && !located && SuffixPlaceOpenOnRingNH(m_lexer, oneNH)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "A suffix without a locant after a saturated ring with an NH leaves open whether the "
        "nitrogen or a ring carbon carries it: write its locant (piperidin-4-ol, "
        "piperidin-1-ol)\n");
    return false;
  }
  for (const PendingAttachment* list : {Scope()->pending, Scope()->resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || r->kind != 1 || !IsUnlocatedRole(r->locant)) continue;
      if (!GroupPlaceOpenOnRingNH(*r->atom)) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "Unlocated prefix on a saturated ring with an NH: whether the nitrogen or a ring "
          "carbon takes it, and which, is not named (4-hydroxypiperidine, "
          "1-hydroxypiperidine)\n");
      return false;
    }
  }
  return true;
}

bool NameParser::IndolinePlacesNamed() {
  for (const PendingAttachment* list : {Scope()->pending, Scope()->resolved})
    for (const PendingAttachment* r = list; r; r = r->next)
      if (!r->atom) return true;  // hydro records keep their own rule
  const TokenCode next = m_lexer.PeekToken();
  const bool located = Scope()->count != 0 || next == Token::Hyphen;
  const bool suffixFollows = SuffixAheadOfRingWord(next);
  // A ketone or other suffix that no NH takes keeps the prefixes' reading
  // ("hydroxyisoindolinedione" is N-hydroxyphthalimide).
  if (suffixFollows && !SuffixPlaceOpenOnRingNH(m_lexer, true)) return true;
  return OpenPlaceOnRingNHNamed(located, suffixFollows, true);
}

bool NameParser::PreferRingNitrogens(Fragment& ring) {
  if (ring.m_preferredAtom) return true;
  const bool morpholine = IsMorpholineRing(ring);
  const bool twoNH = !morpholine && HasTwoRingNH(ring);
  const bool oneNH = !morpholine && !twoNH && IsBareAzacycloalkane(ring);
  if (!morpholine && !twoNH && !oneNH) {
    // "thiazolidinol": the 2-, 4- or 5-ol, or the N-hydroxy ring; so too an
    // unlocated hydroxy or other group that an NH takes as well as a carbon
    // ("hydroxythiazolidine"). A ketone keeps the prefixes' reading
    // ("hydroxyisoindolinedione").
    const TokenCode next = m_lexer.PeekToken();
    if (Scope()->count != 0 || next == Token::Hyphen || next == Word::IUM ||
        !IsRingNHAfterCarbon(ring))
      return true;
    const bool suffixFollows = SuffixAheadOfRingWord(next);
    if (suffixFollows && !SuffixPlaceOpenOnRingNH(m_lexer, true)) return true;
    for (const PendingAttachment* list : {Scope()->pending, Scope()->resolved})
      for (const PendingAttachment* r = list; r; r = r->next)
        if (!r->atom) return true;  // hydro prefixes keep their own rules
    if (!suffixFollows && UnlocatedGroupTakesFirstRingCarbon(ring, *Scope())) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Unlocated prefix on a saturated ring with an NH: whether the nitrogen or a ring "
          "carbon takes it, and which, is not named (4-hydroxypiperidine, "
          "1-hydroxypiperidine)\n");
      return false;
    }
    return OpenPlaceOnRingNHNamed(false, suffixFollows, true);
  }
  // Unlocated groups, and the copies of a small group, which the placement
  // would give the atoms with the most hydrogens.
  auto unlocated = [](const PendingAttachment& r) {
    return r.locant == Role::FirstWithHydrogens ||
           (r.locant == Role::MostHydrogens && r.multiplied);
  };
  unsigned groups = 0;
  for (const PendingAttachment* list : {Scope()->pending, Scope()->resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) return true;  // hydro prefixes change the ring
      if (!unlocated(*r)) continue;
      if (r->kind != 1) return true;  // a ylidene group has no place on an NH
      ++groups;
    }
  }
  // Locants still queued are the suffix's ("methyl-3-morpholinone",
  // "methylmorpholin-3-one"), as are those after a hyphen.
  const TokenCode next = m_lexer.PeekToken();
  const bool located = Scope()->count != 0 || next == Token::Hyphen;
  const bool suffixFollows = SuffixAheadOfRingWord(next);
  // Two or more unlocated groups keep their own rules below: copies take
  // both NH of a ring with two ("dichloropiperazine"), and a ring with one
  // fails on the count.
  if ((oneNH || twoNH) && next != Word::IUM && groups < 2 &&
      !OpenPlaceOnRingNHNamed(located, suffixFollows, oneNH))
    return false;
  if (next == Word::IUM && Scope()->count == 0) {
    const SaturatedNRing shape = morpholine ? SaturatedNRing::Morpholine
                                 : twoNH    ? SaturatedNRing::TwoNH
                                            : SaturatedNRing::OneNH;
    return RingCationGroupsPlaced(ring, *Scope(), shape, groups);
  }
  if (oneNH) {
    if (groups < 2 || suffixFollows || located || next == Word::IUM) return true;
    XqSystem::XqGlobalErrorHandler.Warning(
        "More unlocated groups before a ring with one NH than its nitrogen takes: where the "
        "others go on the ring is not named\n");
    return false;
  }
  if (!morpholine) {
    // A suffix may take a nitrogen or bring its own rule for the groups
    // ("dimethylimidazolidine-2,4-dione"), and a cation ending may mean
    // both groups on one nitrogen.
    if (groups != 2 || suffixFollows || located || next == Word::IUM) return true;
    ring.m_preferredAtom = ring.m_nAtom;  // and the second group N'
    for (PendingAttachment* list : {Scope()->pending, Scope()->resolved}) {
      for (PendingAttachment* r = list; r; r = r->next)
        if (r->atom && unlocated(*r)) r->locant = Role::FirstWithHydrogens;
    }
    return true;
  }
  if (suffixFollows && !located) {
    if (groups != 0) return true;
    // "morpholinone" (2- or 3-one), "morpholinecarbonyl chloride" (the
    // 4-carbonyl chloride is the reagent): the suffix's place is not named.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A suffix without a locant after morpholine leaves open whether the nitrogen or a ring "
        "carbon carries it: write its locant (morpholine-4-carbaldehyde, morpholin-3-one)\n");
    return false;
  }
  if (groups == 0 || SuffixNamesNitrogen(*Scope(), m_lexer.GetPosition())) return true;
  if (groups > ring.m_nAtom->GetImplicitHCount()) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "More unlocated groups before morpholine than its nitrogen takes: where the others go "
        "on the ring is not named\n");
    return false;
  }
  ring.m_preferredAtom = ring.m_nAtom;
  return true;
}

}  // namespace XqIUPAC
