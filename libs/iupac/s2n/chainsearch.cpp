// The senior group of a part, chain termini and the exhaustive chain walks of
// a carbon zone, with the order of the principal-chain criteria.
#include "xqiupac/chainsearch.h"

#include <algorithm>

#include "groupcodes.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/functionalclasswords.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/groupcache.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/ringnumbering.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

// The class is worked out from the stored group code at each call, so it follows the style: one
// code may fall into different classes under different styles.
int AtomClass(const NamingState& state, const XqAtomBase& atom) {
  return FunctionalClassOf(state.atomInfo[atom.GetIndex()].groupCode, state.style);
}

namespace {

// The thioic, selenoic and telluroic S-, Se-, Te-acid classes and the O-acid
// class just before each. A style that files both tautomers under the first
// (the O-acid code maps to it) names either group with it.
constexpr int kThioicSAcid = GroupClass::ThioicSAcid, kSelenoicSeAcid = GroupClass::SelenoicSeAcid,
              kTelluroicTeAcid = GroupClass::TelluroicTeAcid;
// RoleInClass reaches the O-acid class as fgClass - 1; renumbering the classes would break that
// without notice, so it is checked at compile time.
static_assert(GroupClass::ThioicOAcid == kThioicSAcid - 1 &&
              GroupClass::SelenoicOAcid == kSelenoicSeAcid - 1 &&
              GroupClass::TelluroicOAcid == kTelluroicTeAcid - 1);

bool IsChalcogenAcidOfBothTautomers(int fgClass) {
  return fgClass == kThioicSAcid || fgClass == kSelenoicSeAcid || fgClass == kTelluroicTeAcid;
}

}  // namespace

bool RoleInClass(int fgClass, int role) {
  if (IsFunctionalGroupMember(fgClass, role)) return true;
  // A C(=S)OH centre of an S-acid class: its =S and OH belong to the group.
  return IsChalcogenAcidOfBothTautomers(fgClass) && IsFunctionalGroupMember(fgClass - 1, role);
}

int SeniorGroupClass(const NamingState& state) {
  // Classes are numbered by seniority: the lowest but none is the senior.
  int best = GroupClass::None;
  // Atoms of all zones are looked at, not just those of the parent zone.
  for (XqAtomBase& atom : XqChem::XqAtomsOf(state.mol)) {
    const int c = AtomClass(state, atom);
    // None is tested apart because it is no rank: it must neither win as the lowest value nor
    // block the first real class.
    if (c != GroupClass::None && (best == GroupClass::None || c < best)) best = c;
  }
  if (state.traceLevel >= 1)
    XqSystem::XqGlobalErrorHandler.Info("Senior characteristic group ... %s",
                                        FunctionalClassLabel(best));
  return best;
}

namespace {

bool InZone(const NamingState& state, const XqAtomBase& atom, unsigned zone) {
  return state.zoneOfAtom[atom.GetIndex()] == zone;
}

bool Consumed(const NamingState& state, const XqAtomBase& atom) {
  return state.atomInfo[atom.GetIndex()].consumed != 0;
}

// The bond matters as well as the atom, so the same carbon may be shut out when reached over one
// bond and not over another.
bool Excluded(const NamingState& state, XqAtomBase& atom, XqBondBase& bond, int fgClass) {
  return IsOtherAcidCarbon(atom, &bond, state.style, fgClass);
}

// These two work as a stack: a pop takes the last n entries, so pops must mirror the pushes in
// reverse order and with the same n. An n above the size would wrap round in resize.
void PushCopies(std::vector<LocantCode>& v, LocantCode loc, unsigned n) { v.insert(v.end(), n, loc); }
void PopCopies(std::vector<LocantCode>& v, unsigned n) { v.resize(v.size() - n); }

// Counts a multiple bond of the chain at loc; undone by UncountBond.
void CountBond(ChainPath& c, unsigned order, LocantCode loc) {
  // loc is the position of the atom the walk leaves, the lower of the bond's two. Positions only
  // rise along a walk, so the locant lists stay in ascending order without sorting.
  if (order < 2) return;
  ++c.multipleBonds;
  c.multipleBondLocants.push_back(loc);
  if (order == 2) {
    ++c.doubleBonds;
    c.doubleBondLocants.push_back(loc);
  } else if (order == 3) {
    c.tripleBondLocants.push_back(loc);
  }
}

// Needs the same order value as the matching CountBond, or it would shorten the wrong lists.
void UncountBond(ChainPath& c, unsigned order) {
  if (order < 2) return;
  --c.multipleBonds;
  c.multipleBondLocants.pop_back();
  if (order == 2) {
    --c.doubleBonds;
    c.doubleBondLocants.pop_back();
  } else if (order == 3) {
    c.tripleBondLocants.pop_back();
  }
}

// Depth-first walk over one shared path: each step adds to cur, recurses and takes the addition
// back, and best receives a copy at the dead ends. cur must already hold atom. Visited atoms are
// not marked, only the incoming bond is skipped, so the zone's bonds must form no ring.
void WalkChain(ChainPath& cur, ChainPath& best, XqAtomBase& atom, XqBondBase* incoming,
               NamingState& state, unsigned zone, bool withGroups) {
  const LocantCode loc = NumericLocant(cur.length);
  // k counts the explicit neighbours other than the one the walk came from; further down it is
  // split into suffix groups, the next chain atom and substituents.
  unsigned k = atom.GetExplicitDegree();
  if (incoming != nullptr) --k;
  unsigned groups = 0;
  if (withGroups) {
    for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      if (&bond == incoming) continue;
      if (Consumed(state, *bond.GetNbr(&atom))) ++groups;
    }
    PushCopies(cur.suffixLocants, loc, groups);
    cur.suffixCount += groups;
    // Consumed neighbours belong to the suffix, so they leave k and are not counted as
    // substituents too.
    k -= groups;
  }
  bool followed = false;
  for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (&bond == incoming) continue;
    XqAtomBase& nbr = *bond.GetNbr(&atom);
    if (!InZone(state, nbr, zone) || Excluded(state, nbr, bond, 0)) continue;
    if (withGroups && Consumed(state, nbr)) continue;
    followed = true;
    const unsigned order = bond.GetOrder();
    CountBond(cur, order, loc);
    // The neighbour being followed is no substituent, but the other branches are. With k = 3, two
    // copies of loc are added for each branch tried. k is at least 1 here, as nbr is part of it.
    PushCopies(cur.substituentLocants, loc, k - 1);
    cur.substituentCount += k - 1;
    cur.atoms.push_back(&nbr);
    ++cur.length;
    WalkChain(cur, best, nbr, &bond, state, zone, withGroups);
    --cur.length;
    cur.atoms.pop_back();
    cur.substituentCount -= k - 1;
    PopCopies(cur.substituentLocants, k - 1);
    UncountBond(cur, order);
  }
  // At a dead end all k remaining neighbours are substituents. Only now are the counts complete,
  // so chains are compared here and not on the way.
  if (!followed) {
    PushCopies(cur.substituentLocants, loc, k);
    cur.substituentCount += k;
    if (IsBetterChain(cur, best, state)) best = cur;
    cur.substituentCount -= k;
    PopCopies(cur.substituentLocants, k);
  }
  if (withGroups) {
    cur.suffixCount -= groups;
    PopCopies(cur.suffixLocants, groups);
  }
}

// A positive result means that a has more, which wins in IsBetterChain; the locant lists there are
// read the other way, lower being better.
int CompareMore(unsigned a, unsigned b) { return a > b ? 1 : a < b ? -1 : 0; }

}  // namespace

// A terminus is a carbon with at most one neighbour to walk on to. With none it still counts, so a
// one-carbon part has a start.
bool IsChainTerminus(XqAtomBase& atom, NamingState& state, unsigned zone, int fgClass) {
  if (atom.GetAtomicNum() != 6) return false;
  bool seen = false;
  for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    XqAtomBase& nbr = *bond.GetNbr(&atom);
    if (!InZone(state, nbr, zone) || Consumed(state, nbr)) continue;
    if (Excluded(state, nbr, bond, fgClass)) continue;
    if (seen) return false;
    // The test is turned round: if atom is shut out as seen from its neighbour, no chain can run
    // through that bond, so none should start here.
    if (Excluded(state, atom, bond, fgClass)) return false;
    seen = true;
  }
  return true;
}

// Takes the first match in neighbour order and returns null when there is none.
XqAtomBase* FindNeighbourWithRole(const XqAtomBase& atom, const NamingState& state, int role) {
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (state.atomInfo[nbr.GetIndex()].atomType == role) return &nbr;
  return nullptr;
}

XqAtomBase* FindAcyclicNitrogen(const XqAtomBase& atom) {
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() == 7 && !nbr.IsInRing()) return &nbr;
  return nullptr;
}

// Marks only neighbours with a role in the senior class, so seniorClass must be set first. The
// atom itself is left alone; NameChainSuffixTerminal marks it separately.
void MarkGroupNeighbours(const XqAtomBase& atom, NamingState& state) {
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    AtomNameInfo& info = state.atomInfo[nbr.GetIndex()];
    if (RoleInClass(state.seniorClass, info.atomType)) info.consumed = 1;
  }
}

// In this form consumed neighbours count as substituents, or as chain atoms if they lie in the
// zone. current must already hold atom and its length.
void ExtendChain(ChainPath& current, ChainPath& best, XqAtomBase& atom, XqBondBase* incoming,
                 NamingState& state, unsigned zone) {
  WalkChain(current, best, atom, incoming, state, zone, false);
}

// In this form consumed neighbours become suffix locants and are never walked into.
void ExtendChainWithGroups(ChainPath& current, ChainPath& best, XqAtomBase& atom,
                           XqBondBase* incoming, NamingState& state, unsigned zone) {
  WalkChain(current, best, atom, incoming, state, zone, true);
}

// Moves outward from atom until it meets termini and starts a full walk back through the zone from
// each. best carries over between walks, so it ends as the best of them all. previous stops the
// search from turning back. atom itself is not tried as a start.
void EnumerateChains(ChainPath& best, XqAtomBase& atom, XqAtomBase* previous, NamingState& state,
                     unsigned zone) {
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    if (&nbr == previous || !InZone(state, nbr, zone)) continue;
    if (IsChainTerminus(nbr, state, zone, 0)) {
      ChainPath fresh;
      fresh.atoms.push_back(&nbr);
      fresh.length = 1;
      ExtendChainWithGroups(fresh, best, nbr, nullptr, state, zone);
    } else {
      EnumerateChains(best, nbr, &atom, state, zone);
    }
  }
}

// Walks like WalkChain, but reads suffixes from the senior class and not from the consumed marks,
// so it can run before any suffix is named. The zone must be free of rings here too.
void SearchPrincipalChain(ChainPath& c, ChainPath& best, XqAtomBase& x, XqBondBase* e,
                          NamingState& state) {
  const LocantCode loc = NumericLocant(c.length);
  const int senior = state.seniorClass;
  // Neighbours fall into four counts: s and p cannot join the chain and are suffix groups or
  // substituents; g and n can join it, g being those of the senior class.
  unsigned s = 0, p = 0, n = 0, g = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(x)) {
    if (&bond == e) continue;
    XqAtomBase& y = *bond.GetNbr(&x);
    const int yClass = AtomClass(state, y);
    if (!InZone(state, y, state.parentZone) || Excluded(state, y, bond, senior)) {
      bool suffix = senior != 0 && yClass == senior;
      if (suffix && (senior == 561 || senior == 98) && bond.GetOrder() != 2) suffix = false;
      ++(suffix ? s : p);
    } else {
      ++(senior != 0 && yClass == senior ? g : n);
    }
  }
  const unsigned char savedStart = c.startIsSenior, savedEnd = c.endIsSenior;
  // When x itself carries the group, its attachments are part of that group: an acid carbon with
  // =O and OH gives one suffix locant and no substituents. The end flag is set at any atom after
  // the first and stays set while the walk goes on from it.
  if (senior != 0 && AtomClass(state, x) == senior) {
    (e == nullptr ? c.startIsSenior : c.endIsSenior) = 1;
    s = 1;
    p = 0;
  }
  PushCopies(c.substituentLocants, loc, p);
  c.substituentCount += p;
  PushCopies(c.suffixLocants, loc, s);
  c.suffixCount += s;
  if (n + g == 0) {
    if (IsBetterChain(c, best, state)) best = c;
  } else {
    for (XqBondBase& bond : XqChem::XqBondsOf(x)) {
      if (&bond == e) continue;
      XqAtomBase& y = *bond.GetNbr(&x);
      if (!InZone(state, y, state.parentZone) || Excluded(state, y, bond, senior)) continue;
      const unsigned order = bond.GetOrder();
      CountBond(c, order, loc);
      const bool ySenior = senior != 0 && AtomClass(state, y) == senior;
      // The branch taken leaves its own count and the others stay behind as substituents or
      // suffixes. With n = 2 and g = 1, following the senior neighbour leaves 2 and 0, following
      // another leaves 1 and 1.
      const unsigned branchN = ySenior ? n : n - 1, branchG = ySenior ? g - 1 : g;
      PushCopies(c.substituentLocants, loc, branchN);
      c.substituentCount += branchN;
      PushCopies(c.suffixLocants, loc, branchG);
      c.suffixCount += branchG;
      c.atoms.push_back(&y);
      ++c.length;
      SearchPrincipalChain(c, best, y, &bond, state);
      --c.length;
      c.atoms.pop_back();
      c.suffixCount -= branchG;
      PopCopies(c.suffixLocants, branchG);
      c.substituentCount -= branchN;
      PopCopies(c.substituentLocants, branchN);
      UncountBond(c, order);
    }
  }
  // s and p still hold the values used for the pushes, even where the senior case changed them, so
  // the lists return to their state on entry.
  c.suffixCount -= s;
  PopCopies(c.suffixLocants, s);
  c.substituentCount -= p;
  PopCopies(c.substituentLocants, p);
  c.startIsSenior = savedStart;
  c.endIsSenior = savedEnd;
}

// The first criterion that differs decides. A full tie returns false, so the chain found first is
// kept.
bool IsBetterChain(const ChainPath& a, const ChainPath& b, NamingState& state) {
  if (b.length == 0) return a.length != 0;  // nothing found yet
  if (int r = CompareMore(a.suffixCount, b.suffixCount)) return r > 0;
  // Both chains have the same number of suffixes here. With three or more, a group at the chain
  // end earns no preference.
  if (a.suffixCount < 3) {
    if (int r = CompareMore(a.startIsSenior, b.startIsSenior)) return r > 0;
    if (int r = CompareMore(a.endIsSenior, b.endIsSenior)) return r > 0;
  }
  // This style puts unsaturation before length: a five-carbon chain with a double bond beats a
  // saturated one of six. Other styles reach the same test only after length.
  if (StyleFlag(state.style, StyleFlags::TraditionalNames))
    if (int r = CompareMore(a.multipleBonds, b.multipleBonds)) return r > 0;
  if (int r = CompareMore(a.length, b.length)) return r > 0;
  if (int r = CompareMore(a.multipleBonds, b.multipleBonds)) return r > 0;
  if (int r = CompareMore(a.doubleBonds, b.doubleBonds)) return r > 0;
  // The counts are equal by now, so the lists have the same size and the first lower locant
  // decides.
  if (int r = CompareUnsignedVectors(a.suffixLocants, b.suffixLocants)) return r < 0;
  if (int r = CompareUnsignedVectors(a.multipleBondLocants, b.multipleBondLocants)) return r < 0;
  if (int r = CompareUnsignedVectors(a.doubleBondLocants, b.doubleBondLocants)) return r < 0;
  if (int r = CompareMore(a.substituentCount, b.substituentCount)) return r > 0;
  if (int r = CompareUnsignedVectors(a.substituentLocants, b.substituentLocants)) return r < 0;
  // Prefix names are built only for chains that tie on everything else, since each neighbour has
  // to be named for them.
  if (a.substituentCount != 0 && a.length > 1) {
    std::vector<KeyedName> la, lb;
    ChainPrefixNameList(state, a, la);
    ChainPrefixNameList(state, b, lb);
    std::vector<std::string> ta, tb;
    for (const KeyedName& k : la) ta.push_back(k.name);
    for (const KeyedName& k : lb) tb.push_back(k.name);
    return CompareNameLists(ta, tb) < 0;
  }
  return false;
}

// Appends to list without clearing it. The chain's own atoms are marked consumed meanwhile, so
// that they are not named as substituents of each other.
void ChainPrefixNameList(NamingState& state, const ChainPath& chain, std::vector<KeyedName>& list) {
  std::vector<std::int32_t> saved;
  saved.reserve(chain.atoms.size());
  for (XqAtomBase* atom : chain.atoms) {
    saved.push_back(state.atomInfo[atom->GetIndex()].consumed);
    state.atomInfo[atom->GetIndex()].consumed = 1;
  }
  unsigned position = 0;
  for (XqAtomBase* atom : chain.atoms) {
    ++position;
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (Consumed(state, nbr)) continue;
      GroupPrefix group;
      CacheFunctionalGroup(state, *atom, nbr, group);
      list.push_back(KeyedName{group.prefix, NumericLocant(position)});
    }
  }
  // The earlier values are put back, not zero, because an atom may have been consumed before;
  // saved follows the order of chain.atoms.
  for (std::size_t i = 0; i < chain.atoms.size(); ++i)
    state.atomInfo[chain.atoms[i]->GetIndex()].consumed = saved[i];
  std::stable_sort(list.begin(), list.end(), KeyedNameLess);
}

}  // namespace XqIUPAC
