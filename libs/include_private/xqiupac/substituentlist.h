// The substituents of a centre: collected into a list, merged by prefix text
// with their locants, carried with their R/S and E/Z labels, compared when
// the engine chooses between numberings or centres, and written as a prefix
// text ("(2E)-2-chloro-3-methyl", "ethyl(methyl)") or as the blank-separated
// words of an ester name ("diethyl methyl").
#ifndef XQIUPAC_SUBSTITUENTLIST_H
#define XQIUPAC_SUBSTITUENTLIST_H

#include <cstdint>
#include <string>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/namingrecords.h"
#include "xqiupac/namingstate.h"

namespace XqIUPAC {

// One group, how often it occurs and where (0 and the numeric locant 0 mean
// "no locant" and are never written).
struct SubstituentEntry {
  std::vector<LocantCode> locants;
  std::uint32_t count = 1;
  GroupPrefix group;
};

// Stereo kinds of a label.
enum StereoKind : std::int32_t { StereoR = 1, StereoS = 2, StereoE = 3, StereoZ = 4 };

struct StereoLabel {
  LocantCode locant = 0;
  std::int32_t kind = 0;
};

struct SubstituentList {
  std::vector<SubstituentEntry> entries;  // insertion order until sorted
  std::vector<StereoLabel> stereo;        // insertion order until written
};

// The group that starts at first and does not pass through parent, named by
// the group cache. A group without a name comes back as "BLAH"; it, and a
// name that holds the placeholder, mark the state incomplete.
GroupPrefix NameGroupFrom(NamingState& state, XqChem::XqAtomBase& parent, XqChem::XqAtomBase& first);

// Names the group that starts at first and does not pass through parent,
// adds it at the locant (merging with an entry of the same prefix text) and
// returns the parentheses flag of that entry. A group without a name enters
// as "BLAH" and marks the state incomplete.
bool AddSubstituent(SubstituentList& list, XqChem::XqAtomBase& parent, XqChem::XqAtomBase& first,
                    NamingState& state, LocantCode locant);
// Every unvisited neighbour of atom, at the one locant; the number added.
unsigned AddSubstituentsOf(SubstituentList& list, XqChem::XqAtomBase& atom, NamingState& state,
                           LocantCode locant);
// The same; clears allParentheses when a group needs square brackets.
unsigned AddSubstituentsOfChecked(SubstituentList& list, XqChem::XqAtomBase& atom, NamingState& state,
                                  LocantCode locant, bool& allParentheses);
// The atom's R/S (the bond's E/Z) label at the locant; false when it has none.
bool AddAtomStereoLabel(SubstituentList& list, XqChem::XqAtomBase& atom, NamingState& state,
                        LocantCode locant);
bool AddBondStereoLabel(SubstituentList& list, XqChem::XqBondBase& bond, NamingState& state,
                        LocantCode locant);

// Clears simpleMultiplier where "tri..." would misread: three or more groups
// beginning with "dec", five or more phenyl groups.
void RestrictSimpleMultiplier(SubstituentEntry& entry);
// True when no locant of the entry is written.
bool HasNoLocants(const SubstituentEntry& entry);
// Entries ascending by prefix text (alphanumeric order, counts ignored).
void SortSubstituents(SubstituentList& list);

// Above 0 when a is preferred, below 0 when b is, 0 when equal; both lists
// sorted. Counts first, then the locant sets, then the prefix texts.
int CompareSubstituentLists(const SubstituentList& a, const SubstituentList& b);
// The list with more substituents in all; equal totals: the lists are
// sorted and compared entry by entry.
int CompareSubstituentTotals(SubstituentList& a, SubstituentList& b);

// Whether a prefix carries its own locants or enclosed substituents
// ("4-chlorophenyl", "chloro(cyclohexyl)methyl") and is not enclosed yet:
// cited before a parent or a further word without a locant of its own, it
// is enclosed, else it would run into that word
// ("chloro(cyclohexyl)methylbenzene").
bool CarriesLocantsOrGroups(const GroupPrefix& group);
// Such a prefix, cited before a further word, enclosed in its own marks
// ("(4-chlorophenyl)" of "(4-chlorophenyl)diazenyl"); others are left as they are.
void EncloseCitedGroup(GroupPrefix& group);
// The same for a prefix that the autonom style writes as hyphen-joined words
// ("sulfino-methyl"): cited before a linker word it is enclosed as well.
void EncloseCitedGroup(GroupPrefix& group, NamingStyle style);

// The prefix text of a list. bracket is cleared whenever the text ends up
// with enclosing marks of its own; separator writes "-, " between entries.
std::string SubstituentPrefixText(const NamingState& state, SubstituentList& list, bool& bracket,
                                  bool separator);
// The blank-separated words of a list; suffix (if any) follows every entry.
std::string SubstituentWordsText(const NamingState& state, SubstituentList& list,
                                 const char* suffix = nullptr);

}  // namespace XqIUPAC

#endif  // XQIUPAC_SUBSTITUENTLIST_H
