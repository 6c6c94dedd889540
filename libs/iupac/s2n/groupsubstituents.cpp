// Substituents on the heteroatoms of characteristic groups: N and N' locants
// of amide-like groups, and the O, S, Se, Te locants of ester alkyl groups.
#include "groupsubstituents.h"

#include "groupcodes.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/chainsearch.h"
#include "xqiupac/groupwords.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// Collects the substituents on the heteroatoms of the senior characteristic groups into a
// SubstituentList, each with an element locant. The entry points for suffix groups and for chains
// decide how several groups are told apart, by plain N and N', by numbers or by added primes, and
// pass that choice to AddGroupNitrogenSubstituents as two flags and an anchor locant. That
// function then finds the nitrogens according to state.seniorClass. Ester alkyl groups take a
// separate path. Both paths share the consumed marks in state.atomInfo, which are set around a
// walk to keep it from running back into the group.
constexpr LocantCode kNoLocant = NumericLocant(0);

// An element locant with the anchor's number, letter and primes.
LocantCode ElementLocant(std::uint32_t family, LocantCode anchor, unsigned extraPrimes = 0) {
  // An anchor of 0 means no number, so only the element and the extra primes remain. Otherwise the
  // primes add up: anchor 3 with one extra prime gives N3', and anchor 1' with one extra gives
  // N1''.
  if (anchor == 0) return MakeLocant(family, 0, 0, extraPrimes);
  return MakeLocant(family, LocantNumber(anchor), LocantLetter(anchor), LocantPrimes(anchor) + extraPrimes);
}

// The descriptor of the group's C=X bond takes the group carbon's locant. A
// carbon outside the ring that carries it has none of its own ("thiolane-2-
// carboximidothioic acid"): the descriptor then goes without a locant.
void AddDoubleBondStereo(NamingState& state, SubstituentList& list, XqBondBase* bond,
                         const XqAtomBase& carbon, LocantCode anchor) {
  // Nothing is added when the style omits stereo descriptors, when there is no bond, or when the
  // bond has no specified configuration, so callers may pass the result of a double bond search
  // unchecked.
  if (!StyleFlag(state.style, StyleFlags::StereoDescriptors) || bond == nullptr) return;
  if (!bond->HasStereoSpecified(XqChem::XqMolTag::AnyStereo)) return;
  // An acyclic carbon next to a ring atom with this very locant has only borrowed the ring atom's
  // number, so the number is dropped. A chain carbon keeps its own.
  if (!carbon.IsInRing())
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(carbon))
      if (nbr.IsInRing() &&
          static_cast<LocantCode>(state.atomInfo[nbr.GetIndex()].locant) == anchor)
        anchor = 0;
  AddBondStereoLabel(list, *bond, state, anchor != 0 ? anchor : kNoLocant);
}

// The classes whose group names two nitrogens (N and N'): hydrazides,
// amidines and sulfonodiimidates.
bool UsesSecondGroupNitrogen(int c) {
  using namespace GroupClass;
  // These are the classes for which AddGroupNitrogenSubstituents gives out a second, primed
  // locant. The two must agree: if a class were missing here, a second group on the same parent
  // atom would get a prime that already belongs to the first group's other nitrogen.
  return IsOneOfClasses(
      c, {Hydrazide, Thiohydrazide, Selenohydrazide, Tellurohydrazide, Sulfonohydrazide,
          Sulfinohydrazide, Sulfenohydrazide, Amidine, Sulfonodiimidate, SulfonodiimidicAcid});
}

}  // namespace

void AddGroupNitrogenSubstituents(NamingState& state, SubstituentList& list, XqAtomBase& anchor,
                                  bool first, bool second, LocantCode anchorLocant) {
  using namespace GroupClass;
  // The two flags select the locant style. First alone is a single group and gives plain N; first
  // with second is the leading group of a pair, second alone its partner; neither means a numbered
  // locant. With anchor 4 these give N, N, N' and N4 for classes with one group nitrogen. Classes
  // with two nitrogens, and the C=N-N classes, number the groups of a pair instead.
  const int c = state.seniorClass;
  const LocantCode cN = ElementLocant(LocantFamily::N, anchorLocant);
  const LocantCode cN2 = ElementLocant(LocantFamily::N, anchorLocant, 1);
  const LocantCode plainN = MakeLocant(LocantFamily::N), plainN2 = MakeLocant(LocantFamily::N, 0, 0, 1);
  const LocantCode group = first ? plainN : second ? plainN2 : cN;
  if (IsOneOfClasses(c, {Imidate,
                         Imidoperoxoate,
                         Imidothioate,
                         Imidoselenoate,
                         Imidotelluroate,
                         Sulfinimidate,
                         ImidicAcid,
                         ImidoperoxoicAcid,
                         ImidothioicAcid,
                         ImidoselenoicAcid,
                         ImidotelluroicAcid,
                         SulfinimidicAcid,
                         ImidicAcidEster,
                         ImidothioicAcidEster,
                         ImidoselenoicAcidEster,
                         ImidotelluroicAcidEster,
                         ImidicAcidFluoride,
                         ImidicAcidChloride,
                         ImidicAcidBromide,
                         ImidicAcidIodide,
                         ImidicAcidAzide,
                         ImidicAcidCyanide,
                         ImidicAcidIsocyanide,
                         ImidicAcidIsocyanate,
                         ImidicAcidIsothiocyanate,
                         ImidicAcidIsoselenocyanate,
                         ImidicAcidIsotellurocyanate})) {
    // In these classes the substituted atom is the one across the anchor's first double bond.
    // Without such a bond the group adds nothing.
    XqBondBase* db = XqChem::XqFirstDoubleBond(anchor);
    if (db == nullptr) return;
    AddDoubleBondStereo(state, list, db, anchor, anchorLocant);
    AddSubstituentsOf(list, *db->GetNbr(&anchor), state, group);
    return;
  }
  // The C=N-N classes, whose substituents sit on the terminal nitrogen.
  if (IsOneOfClasses(c, {Hydrazonate, Hydrazonoperoxoate, Hydrazonothioate, Hydrazonoselenoate,
                         Hydrazonotelluroate, HydrazonicAcid, HydrazonoperoxoicAcid,
                         HydrazonothioicAcid, HydrazonoselenoicAcid, HydrazonotelluroicAcid,
                         HydrazonicAcidEster, HydrazonicAcidFluoride, HydrazonicAcidChloride,
                         HydrazonicAcidBromide, HydrazonicAcidIodide})) {
    XqBondBase* db = XqChem::XqFirstDoubleBond(anchor);
    if (db == nullptr) return;
    AddDoubleBondStereo(state, list, db, anchor, anchorLocant);
    // The walk from the terminal nitrogen must not come back through the
    // double-bonded one: on a ring parent only the anchor is marked, and the
    // whole group would be named again as a substituent of its own nitrogen.
    XqAtomBase& middle = *db->GetNbr(&anchor);
    // The search starts from the middle nitrogen, not the anchor, because the substituents belong
    // to the far end of C=N-N.
    XqAtomBase* terminal = FindAcyclicNitrogen(middle);
    if (terminal == nullptr) return;
    std::int32_t& middleConsumed = state.atomInfo[middle.GetIndex()].consumed;
    const std::int32_t saved = middleConsumed;
    middleConsumed = 1;
    // A pair of such groups is told apart by the anchor numbers (N1, N4):
    // N' would read as the terminal nitrogen of the first group.
    AddSubstituentsOf(list, *terminal, state, first && !second ? plainN : cN);
    // The earlier value is put back rather than 0, since the atom may already have been marked
    // before this call.
    middleConsumed = saved;
    return;
  }
  if (IsOneOfClasses(c, {Sulfonimidate, Amidium, Nitrilium, SulfonimidicAcid, Amide, Thioamide,
                         Selenoamide, Telluroamide, Sulfonamide, Sulfonothioamide,
                         Sulfonodithioamide, Sulfinamide, Sulfinothioamide, Sulfenamide})) {
    // One nitrogen outside a ring carries all the substituents here, so a single locant is enough
    // and no double bond descriptor is added.
    XqAtomBase* n = FindAcyclicNitrogen(anchor);
    if (n != nullptr) AddSubstituentsOf(list, *n, state, group);
    return;
  }
  if (c == GroupClass::Hydrazide || c == GroupClass::Thiohydrazide ||
      c == GroupClass::Selenohydrazide || c == GroupClass::Tellurohydrazide ||
      c == GroupClass::Sulfonohydrazide || c == GroupClass::Sulfinohydrazide ||
      c == GroupClass::Sulfenohydrazide) {
    XqAtomBase* n1 = FindAcyclicNitrogen(anchor);
    if (n1 == nullptr) return;
    // The second nitrogen is looked for with the first one marked, so that the
    // walk does not come back to the anchor's side.
    XqAtomBase* n2 = nullptr;
    // The first acyclic nitrogen next to n1, other than the anchor, is taken as the second one. It
    // may be absent, and then only the substituents of n1 are added.
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*n1))
      if (&nbr != &anchor && nbr.GetAtomicNum() == 7 && !nbr.IsInRing()) {
        n2 = &nbr;
        break;
      }
    // Each hydrazide needs two locants of its own, so a pair cannot share out N and N'. A single
    // group gives N and N', while groups at 1 and 6 give N1, N1' and N6, N6'.
    const bool numbered = !first || second;
    const std::int32_t saved = state.atomInfo[anchor.GetIndex()].consumed;
    state.atomInfo[anchor.GetIndex()].consumed = 1;
    std::int32_t savedN2 = 0;
    if (n2 != nullptr) {
      savedN2 = state.atomInfo[n2->GetIndex()].consumed;
      // Each nitrogen is marked while the other one is walked. Without this, n2 with all it
      // carries would be named as a substituent of n1, and then n1 as one of n2.
      state.atomInfo[n2->GetIndex()].consumed = 1;
    }
    AddSubstituentsOf(list, *n1, state, numbered ? cN : plainN);
    if (n2 != nullptr) {
      // The mark on n2 is lifted before its own walk, and n1 is marked in its place. The anchor
      // stays marked through both walks.
      state.atomInfo[n2->GetIndex()].consumed = savedN2;
      const std::int32_t savedN1 = state.atomInfo[n1->GetIndex()].consumed;
      state.atomInfo[n1->GetIndex()].consumed = 1;
      AddSubstituentsOf(list, *n2, state, numbered ? cN2 : plainN2);
      state.atomInfo[n1->GetIndex()].consumed = savedN1;
    }
    state.atomInfo[anchor.GetIndex()].consumed = saved;
    return;
  }
  // These two classes get only the descriptor of their double bond, as no branch of the loop below
  // applies to them.
  if (c == GroupClass::AldehydeOxime || c == GroupClass::AldehydeHydrazone)
    AddDoubleBondStereo(state, list, XqChem::XqFirstDoubleBond(anchor), anchor, anchorLocant);
  const bool plain = first && !second;
  unsigned nitrogens = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(anchor)) {
    XqAtomBase& nbr = *bond.GetNbr(&anchor);
    const bool acyclicN = nbr.GetAtomicNum() == 7 && !nbr.IsInRing();
    const bool outside = state.zoneOfAtom[nbr.GetIndex()] != state.parentZone;
    if (c == GroupClass::Sulfonodiimidate || c == GroupClass::SulfonodiimidicAcid) {
      // The two nitrogens are equal in kind, so the order of the bonds decides which gets the
      // unprimed locant. Further nitrogens are passed over.
      if (!acyclicN || nitrogens >= 2) continue;
      const LocantCode loc = nitrogens == 0 ? (plain ? plainN : cN) : (plain ? plainN2 : cN2);
      ++nitrogens;
      AddSubstituentsOf(list, nbr, state, loc);
    } else if (c == GroupClass::Amidine) {
      if (!acyclicN) continue;
      // The bond order tells the nitrogens of an amidine apart: the single-bonded one takes N and
      // the double-bonded one N', whatever the order of the bonds.
      if (bond.GetOrder() == 1) AddSubstituentsOf(list, nbr, state, plain ? plainN : cN);
      else if (bond.GetOrder() == 2) AddSubstituentsOf(list, nbr, state, plain ? plainN2 : cN2);
    } else if (c == GroupClass::AmineOxide || c == GroupClass::ImineOxide) {
      // The oxygen of the oxide belongs to the suffix, so a neighbour with either of these two
      // oxygen codes is not listed as a substituent. Parent atoms and consumed atoms are left out
      // too.
      const int code = state.atomInfo[nbr.GetIndex()].groupCode;
      if (outside && code != AtomType::O_X1_V2_H0_FirstNbrNotCarbon &&
          code != AtomType::OMinus_X1_V1_H0_FirstNbrNotCarbon &&
          state.atomInfo[nbr.GetIndex()].consumed == 0)
        AddSubstituent(list, anchor, nbr, state, group);
    } else if (c == GroupClass::Amine || c == GroupClass::Imine) {
      // The anchor itself bears the substituents in these classes, so its neighbours are added
      // directly. The zone test keeps out the bond back to the parent.
      if (outside && state.atomInfo[nbr.GetIndex()].consumed == 0)
        AddSubstituent(list, anchor, nbr, state, group);
    }
  }
}

namespace {

// Heavy atoms outside the parent within two bonds of a group's atom: a group
// that carries substituents is named before a bare one on the same parent atom.
unsigned GroupBranching(const NamingState& state, const XqAtomBase& anchor) {
  const auto outside = [&state](const XqAtomBase& atom) {
    return atom.GetAtomicNum() != 1 && state.zoneOfAtom[atom.GetIndex()] != state.parentZone;
  };
  // Examples for an amine nitrogen: NH2 counts 0, methylamino 1, and both ethylamino and
  // dimethylamino 2. Hydrogens and parent atoms do not count, and atoms further out make no
  // difference.
  unsigned heavy = 0;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(anchor)) {
    if (!outside(nbr)) continue;
    ++heavy;
    for (const XqAtomBase& far : XqChem::XqNbrsOf(nbr))
      if (&far != &anchor && outside(far)) ++heavy;
  }
  return heavy;
}

// Names the nitrogen substituents of count groups, one plain locant each.
// Groups that share a parent atom ("cyclohexane-1,1-diamine",
// "methanediamine") tell their nitrogens apart by primes: N1 and N1', N and
// N'; the group that carries substituents takes the fewest. The classes whose
// group holds a second nitrogen already prime it and keep one locant a group.
void AddSharedAnchorSubstituents(NamingState& state, SubstituentList& list,
                                 XqAtomBase* const* anchors, const LocantCode* locants,
                                 unsigned count) {
  // For classes with two group nitrogens a prime already means the second nitrogen, so it cannot
  // also tell groups apart.
  const bool primeShared = !UsesSecondGroupNitrogen(state.seniorClass);
  for (unsigned i = 0; i < count; ++i) {
    unsigned primes = 0;
    if (primeShared)
      for (unsigned j = 0; j < count; ++j) {
        if (j == i || locants[j] != locants[i]) continue;
        const unsigned bi = GroupBranching(state, *anchors[i]);
        const unsigned bj = GroupBranching(state, *anchors[j]);
        // A group gets one prime for each group on the same locant that ranks before it, by more
        // branching or, when equal, by an earlier place in the list. Two groups at 1 with
        // branching 0 and 2 get N1' and N1; three equal ones get none, one and two primes. The
        // ranking is total, so no two groups share a locant.
        if (bj > bi || (bj == bi && j < i)) ++primes;
      }
    const LocantCode anchor = locants[i];
    const LocantCode loc = primes > 0
                               ? MakeLocant(LocantFamilyOf(anchor), LocantNumber(anchor),
                                            LocantLetter(anchor), LocantPrimes(anchor) + primes)
                               : anchor;
    // Both flags are false so that the number and the primes built here reach the nitrogen locant;
    // either flag would replace them with plain N or N' in classes with one nitrogen.
    AddGroupNitrogenSubstituents(state, list, *anchors[i], false, false, loc);
  }
}

}  // namespace

void AddSuffixGroupSubstituents(NamingState& state, const std::vector<XqAtomBase*>& anchors,
                                SubstituentList& list, const std::vector<LocantCode>& locants,
                                unsigned count) {
  // anchors and locants run in parallel and must hold at least count entries, as they are indexed
  // without a check.
  if (!ClassHasGroupNitrogen(state.seniorClass) || count == 0) return;
  if (count == 1) {
    AddGroupNitrogenSubstituents(state, list, *anchors[0], true, false, locants[0]);
    return;
  }
  if (count == 2 && StyleFlag(state.style, StyleFlags::TraditionalNames)) {
    // The lower locant takes the unprimed N whatever the order of the input: with locants 4 and 1,
    // the second anchor gets N and the first N'. When the locants are equal, the first anchor
    // leads.
    const std::size_t lo = locants[0] <= locants[1] ? 0 : 1;
    AddGroupNitrogenSubstituents(state, list, *anchors[lo], true, true, locants[lo]);
    AddGroupNitrogenSubstituents(state, list, *anchors[1 - lo], false, true, locants[1 - lo]);
    return;
  }
  AddSharedAnchorSubstituents(state, list, anchors.data(), locants.data(), count);
}

void AddChainGroupSubstituents(NamingState& state, const ChainPath& chain, SubstituentList& list,
                               bool inner, bool firstEnd, bool lastEnd) {
  if (!ClassHasGroupNitrogen(state.seniorClass) || chain.atoms.empty()) return;
  const unsigned n = chain.length;
  if (inner) {
    std::vector<XqAtomBase*> anchors;
    std::vector<LocantCode> locants;
    // Only atoms between the two ends are visited, so a chain of two or fewer has no inner groups.
    // Writing the bound as i + 1 < n also avoids the unsigned wrap of n - 1 when n is 0. The
    // groups are gathered before any is named because priming compares them all.
    for (unsigned i = 1; i + 1 < n; ++i)
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(*chain.atoms[i]))
        if (AtomClass(state, nbr) == state.seniorClass) {
          anchors.push_back(&nbr);
          locants.push_back(NumericLocant(i));
        }
    AddSharedAnchorSubstituents(state, list, anchors.data(), locants.data(),
                                static_cast<unsigned>(anchors.size()));
    return;
  }
  if (firstEnd && !lastEnd) {
    AddGroupNitrogenSubstituents(state, list, *chain.atoms.front(), true, false, NumericLocant(1));
  } else if (firstEnd && lastEnd) {
    // With a group at both ends the end atoms themselves are the anchors: a diamide gets N at the
    // front and N' at the back, while a dihydrazide on a chain of six uses the numbers 1 and 6.
    AddGroupNitrogenSubstituents(state, list, *chain.atoms.front(), true, true, NumericLocant(1));
    AddGroupNitrogenSubstituents(state, list, *chain.atoms.back(), false, true, NumericLocant(n));
  } else if (lastEnd) {
    AddGroupNitrogenSubstituents(state, list, *chain.atoms.back(), false, true, NumericLocant(n));
  }
}

void AddEsterAlkylSubstituents(LocantCode anchorLocant, NamingState& state, SubstituentList& list,
                               XqAtomBase& anchor) {
  const int c = state.seniorClass;
  if (!IsEsterClass(c)) return;
  // The oxygen settings serve each ester class that no branch below changes, such as the
  // carboxylic and sulfonic esters. The role is the atom type looked for next to the anchor, and
  // family must name the same element.
  int role = AtomType::O_X2_V2_H0;
  std::uint32_t family = LocantFamily::O;
  // Set for just the six classes that distinguish the O-ester from the other. Their names need the
  // element even when there is no number to go with it.
  bool plainWhenZero = false;
  if (c == GroupClass::ThioicOAcidEster || c == GroupClass::SelenoicOAcidEster ||
      c == GroupClass::TelluroicOAcidEster) {
    plainWhenZero = true;
  } else if (c == GroupClass::ThioicSAcidEster || c == GroupClass::DithioicAcidEster ||
             c == GroupClass::ImidothioicAcidEster) {
    role = AtomType::S_X2_V2_H0;
    family = LocantFamily::S;
    plainWhenZero = c == GroupClass::ThioicSAcidEster;
  } else if (c == GroupClass::SelenoicSeAcidEster || c == GroupClass::DiselenoicAcidEster ||
             c == GroupClass::ImidoselenoicAcidEster) {
    role = AtomType::Se_X2_V2_H0;
    family = LocantFamily::Se;
    plainWhenZero = c == GroupClass::SelenoicSeAcidEster;
  } else if (c == GroupClass::TelluroicTeAcidEster || c == GroupClass::DitelluroicAcidEster ||
             c == GroupClass::ImidotelluroicAcidEster) {
    role = AtomType::Te_X2_V2_H0;
    family = LocantFamily::Te;
    plainWhenZero = c == GroupClass::TelluroicTeAcidEster;
  }
  XqAtomBase* q = FindNeighbourWithRole(anchor, state, role);
  if (q == nullptr) return;
  // Without an anchor number a thioic S-ester gives plain S and a dithioic ester no locant; with
  // anchor 3 both give S3. Letters and primes of the anchor are not carried over.
  LocantCode loc = anchorLocant == 0 ? (plainWhenZero ? MakeLocant(family) : kNoLocant)
                                     : MakeLocant(family, LocantNumber(anchorLocant));
  XqAtomBase* bearer = q;
  if (c == GroupClass::PeroxycarboxylicAcidEster) {
    // In a peroxy ester q is the near oxygen, so the alkyl group is reached through its other
    // neighbour.
    bearer = XqChem::XqOtherNbr(*q, &anchor);
    if (bearer == nullptr) return;
    // The mark on q keeps the loop below from taking q as a substituent of the far oxygen. These
    // two marks stay set on return, while the anchor's is put back.
    state.atomInfo[q->GetIndex()].consumed = 1;
    state.atomInfo[bearer->GetIndex()].consumed = 1;
    loc = anchorLocant == 0 ? kNoLocant : MakeLocant(LocantFamily::O, LocantNumber(anchorLocant));
    // The alkyl group hangs on the far oxygen of the peroxy group.
    const std::int32_t savedAnchor = state.atomInfo[anchor.GetIndex()].consumed;
    state.atomInfo[anchor.GetIndex()].consumed = 1;
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*bearer))
      if (state.atomInfo[nbr.GetIndex()].consumed == 0) AddSubstituent(list, *bearer, nbr, state, loc);
    state.atomInfo[anchor.GetIndex()].consumed = savedAnchor;
    return;
  }
  const std::int32_t savedAnchor = state.atomInfo[anchor.GetIndex()].consumed;
  // With the anchor marked, the walk from the ester atom goes out to the alkyl group and not back
  // into the acid.
  state.atomInfo[anchor.GetIndex()].consumed = 1;
  AddSubstituentsOf(list, *bearer, state, loc);
  state.atomInfo[anchor.GetIndex()].consumed = savedAnchor;
}

}  // namespace XqIUPAC
