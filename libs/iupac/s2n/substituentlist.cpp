// Collecting the substituents of a centre into a list, with their stereo
// labels, and comparing two candidate lists.
#include "xqiupac/substituentlist.h"

#include <algorithm>

#include "xqchem/xqmolrange.h"
#include "xqiupac/cipranking.h"
#include "xqiupac/groupcache.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namecompleteness.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/ringnumbering.h"

namespace XqIUPAC {

namespace {

// Indexed by atom index, as these atoms belong to state.mol itself. It returns a reference so that
// callers can save, set and restore the mark.
std::int32_t& Visited(NamingState& state, const XqChem::XqAtomBase& atom) {
  return state.atomInfo[atom.GetIndex()].consumed;
}

std::int32_t StereoKindOf(char label) {
  switch (label) {
    case 'R': return StereoR;
    case 'S': return StereoS;
    case 'E': return StereoE;
    case 'Z': return StereoZ;
    default: return 0;
  }
}

// Counts copies, not entries: a dimethyl entry and an ethyl entry give 3.
std::uint32_t TotalCount(const SubstituentList& list) {
  std::uint32_t total = 0;
  for (const SubstituentEntry& e : list.entries) total += e.count;
  return total;
}

}  // namespace

// Both failures end with state.incomplete set: no group found, or a group whose own text holds the
// placeholder.
GroupPrefix NameGroupFrom(NamingState& state, XqChem::XqAtomBase& parent, XqChem::XqAtomBase& first) {
  GroupPrefix group;
  if (!CacheFunctionalGroup(state, parent, first, group)) {
    // The group enters under the placeholder, never under left-over text.
    group.prefix = "BLAH";
    state.incomplete = true;
  } else if (group.prefix.find("BLAH") != std::string::npos) {
    state.incomplete = true;
  }
  return group;
}

// Names the group that starts at first and files it under its prefix text. Methyl at 2 and again
// at 4 becomes one entry with count 2 and both locants. The result tells whether that entry's
// parentheses flag is set, which callers use to choose between "(" and "[".
bool AddSubstituent(SubstituentList& list, XqChem::XqAtomBase& parent, XqChem::XqAtomBase& first,
                    NamingState& state, LocantCode locant) {
  if (StyleFlag(state.style, StyleFlags::StereoDescriptors)) {
    XqChem::XqBondBase* bond = parent.GetBond(&first);
    // A stereo double bond between parent and group belongs to neither side's own list, so its E
    // or Z is cited here at the parent's locant.
    if (bond != nullptr && bond->GetOrder() == 2 &&
        bond->HasStereoSpecified(XqChem::XqMolTag::AnyStereo)) {
      const char label = GetCipBondLabel(state.mol, *bond);
      if (label == 'E' || label == 'Z') {
        list.stereo.push_back({locant, StereoKindOf(label)});
        MarkStereoCited(state, *bond);
      }
    }
  }

  std::int32_t& visited = Visited(state, parent);
  const std::int32_t saved = visited;
  // Marked while the group is named so that the walk does not turn back into the parent; the
  // former value returns afterwards, since the caller may have set it.
  visited = 1;
  GroupPrefix group = NameGroupFrom(state, parent, first);
  Visited(state, parent) = saved;

  for (SubstituentEntry& entry : list.entries) {
    if (entry.group.prefix == group.prefix) {
      entry.locants.push_back(locant);
      ++entry.count;
      return entry.group.parentheses != 0;
    }
  }
  SubstituentEntry entry;
  entry.locants.push_back(locant);
  entry.group = std::move(group);
  list.entries.push_back(std::move(entry));
  return list.entries.back().group.parentheses != 0;
}

// Adds each neighbour not yet consumed, at one shared locant, and returns how many were added.
// allParentheses is only lowered, so the caller starts it at true and may carry it over several
// atoms.
unsigned AddSubstituentsOfChecked(SubstituentList& list, XqChem::XqAtomBase& atom, NamingState& state,
                                  LocantCode locant, bool& allParentheses) {
  std::int32_t& visited = Visited(state, atom);
  const std::int32_t saved = visited;
  visited = 1;
  unsigned added = 0;
  for (XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    if (Visited(state, nbr) != 0) continue;
    if (!AddSubstituent(list, atom, nbr, state, locant)) allParentheses = false;
    ++added;
  }
  Visited(state, atom) = saved;
  return added;
}

unsigned AddSubstituentsOf(SubstituentList& list, XqChem::XqAtomBase& atom, NamingState& state,
                           LocantCode locant) {
  bool unused = true;
  return AddSubstituentsOfChecked(list, atom, state, locant, unused);
}

// Labels other than R and S leave the list untouched and the centre uncited. The citation is
// marked only once the descriptor is in the list.
bool AddAtomStereoLabel(SubstituentList& list, XqChem::XqAtomBase& atom, NamingState& state,
                        LocantCode locant) {
  const char label = GetCipAtomLabel(state.mol, atom);
  if (label != 'R' && label != 'S') return false;
  list.stereo.push_back({locant, StereoKindOf(label)});
  MarkStereoCited(state, atom);
  return true;
}

bool AddBondStereoLabel(SubstituentList& list, XqChem::XqBondBase& bond, NamingState& state,
                        LocantCode locant) {
  const char label = GetCipBondLabel(state.mol, bond);
  if (label != 'E' && label != 'Z') return false;
  list.stereo.push_back({locant, StereoKindOf(label)});
  MarkStereoCited(state, bond);
  return true;
}

// From three copies on, a simple multiplier can form another word: three decyl groups would read
// as "tridecyl", a chain of thirteen carbons, and five phenyl groups as "pentaphenyl", after the
// ring pentaphene. Two copies are left as they are.
void RestrictSimpleMultiplier(SubstituentEntry& entry) {
  GroupPrefix& g = entry.group;
  if (g.simpleMultiplier == 0 || entry.count < 3) return;
  if (g.prefix.compare(0, 3, "dec") == 0 || (g.prefix == "phenyl" && entry.count >= 5))
    g.simpleMultiplier = 0;
}

// Zero and the numeric locant 0 both count as no locant; an entry with an empty locant list gives
// true as well.
bool HasNoLocants(const SubstituentEntry& entry) {
  for (LocantCode code : entry.locants)
    if (code != 0 && code != NumericLocant(0)) return false;
  return true;
}

void SortSubstituents(SubstituentList& list) {
  std::stable_sort(list.entries.begin(), list.entries.end(),
                   [](const SubstituentEntry& a, const SubstituentEntry& b) {
                     return AlphanumericCompare(a.group.prefix, b.group.prefix) < 0;
                   });
}

// A positive result prefers a. Entry by entry, the larger count wins, then the lower locants, then
// the earlier name; locants 2,4 beat 2,5. Entries are compared by position, so both lists should
// be sorted first, as CompareSubstituentTotals does.
int CompareSubstituentLists(const SubstituentList& a, const SubstituentList& b) {
  const std::size_t n = std::min(a.entries.size(), b.entries.size());
  for (std::size_t i = 0; i < n; ++i) {
    const SubstituentEntry& x = a.entries[i];
    const SubstituentEntry& y = b.entries[i];
    if (x.count != y.count) return x.count > y.count ? 1 : -1;
    // Copies are sorted so that the caller's lists keep their locant order.
    std::vector<LocantCode> lx = x.locants;
    std::vector<LocantCode> ly = y.locants;
    SortLocants(lx);
    SortLocants(ly);
    const int byLocants = CompareUnsignedVectors(lx, ly);
    if (byLocants != 0) return byLocants < 0 ? 1 : -1;
    const int byName = AlphanumericCompare(x.group.prefix, y.group.prefix);
    if (byName != 0) return byName < 0 ? 1 : -1;
  }
  if (a.entries.size() == b.entries.size()) return 0;
  return a.entries.size() > b.entries.size() ? 1 : -1;
}

// Compares total counts before details, and sorts both lists in place only when the totals are
// equal.
int CompareSubstituentTotals(SubstituentList& a, SubstituentList& b) {
  const std::uint32_t ta = TotalCount(a);
  const std::uint32_t tb = TotalCount(b);
  if (ta != tb) return ta > tb ? 1 : -1;
  SortSubstituents(a);
  SortSubstituents(b);
  return CompareSubstituentLists(a, b);
}

}  // namespace XqIUPAC
