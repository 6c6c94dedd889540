// Hantzsch-Widman names: element prefixes in order of seniority, multiplied
// and elided, followed by a stem for ring size, saturation and the least
// senior heteroatom, with the heteroatom locants in front.
#include "xqiupac/hantzschwidman.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/ringatomtests.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Turns a ring walk into a heterocycle name. HantzschWidmanRing is the gate on ring size, bond
// orders and atoms, and HantzschWidmanName does not repeat its tests. The naming step collects one
// entry for each ring atom other than carbon and sorts the entries by seniority. The ending stem,
// the locant list and the element prefixes are then all read from that one sorted list, so the
// sort must come first. The result goes to the RingPartName, while state.incomplete records a name
// that could not be formed.
struct HeteroEntry {
  unsigned element = 0;
  LocantCode locant = 0;
  unsigned lambda = 0;
};

// Searching backwards from position 0 tries only the start of the text, so the rest is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Whether the ring's heteroatoms can stand in one arrangement only: a lone
// heteroatom, any two in a three-membered ring, or one element with at most
// one carbon beside it.
bool SingleArrangement(int n, const std::vector<HeteroEntry>& entries) {
  const int k = static_cast<int>(entries.size());
  if (k <= 1 || n == 3) return true;
  // The list is sorted by seniority, so comparing its two ends is enough to tell whether one
  // element fills it. Four nitrogens in a five-membered ring leave 5 - 4 = 1 carbon and pass;
  // three leave two and fail.
  const bool oneElement = entries.front().element == entries.back().element;
  return oneElement && n - k <= 1;
}

// The ending stem by ring size and saturation; finalE: whether "e" follows.
const char* EndingStem(int n, bool saturated, bool oldStyle, bool hasN, bool hasOther,
                       const std::vector<HeteroEntry>& entries, NamingStyle style, bool& finalE) {
  // Needs a non-empty list in order of seniority: back() is then the least senior heteroatom,
  // which picks the stem for six-membered rings.
  const unsigned last = entries.back().element;
  finalE = true;
  switch (n) {
    case 3:
      if (saturated) return hasN ? "iridin" : "iran";
      // Nitrogen alone gives "irin" in either style; nitrogen beside another element gives "irin"
      // only in the old style and "iren" otherwise.
      return (!hasN || (!oldStyle && hasOther)) ? "iren" : "irin";
    case 4:
      if (saturated) return hasN ? "etidin" : "etan";
      return "et";
    case 5:
      if (saturated) return hasN ? "olidin" : "olan";
      return "ol";
    case 6:
      if (oldStyle) {
        if (saturated) {
          bool group = false;
          // Here the presence of one such element anywhere in the ring counts, not just the last
          // one. Two oxygens end in "an", but oxygen with nitrogen ends in "inan".
          for (const HeteroEntry& e : entries)
            if (IsOneOf(e.element, {5, 7, 14, 15, 32, 50, 82})) group = true;
          if (group) return last == 15 ? "orinan" : "inan";
          if (last == 33) return "enan";
          if (last == 51) return "inan";
          return "an";
        }
        // The old style writes the final "e" only for unsaturated rings with nitrogen, so a ring
        // with two oxygens ends in "in" and one with oxygen and nitrogen in "ine".
        finalE = hasN;
        if (last == 15) return "orin";
        if (last == 33) return "enin";
        if (last == 51) return StyleFlag(style, StyleFlags::TraditionalNames) ? "in" : "inin";
        return "in";
      }
      if (saturated) return IsOneOf(last, {8, 16, 34, 52, 80, 83}) ? "an" : "inan";
      return IsOneOf(last, {5, 9, 15, 17, 33, 35, 51, 53}) ? "inin" : "in";
    default:
      break;
  }
  static const char* const kSaturated[] = {"epan", "ocan", "onan", "ecan"};
  static const char* const kUnsaturated[] = {"epin", "ocin", "onin", "ecin"};
  // Sizes 7 to 10 map to slots 0 to 3; a size without a stem falls outside and gets the "BLAH"
  // marker that the caller tests for.
  const int slot = n - 7;
  if (slot < 0 || slot > 3) return "BLAH";
  if (saturated) return kSaturated[slot];
  finalE = !(oldStyle && !hasN);
  return kUnsaturated[slot];
}

}  // namespace

bool HantzschWidmanRing(NamingStyle style, const RingWalk& walk) {
  const int n = walk.size;
  if (n >= 11 || n == 0) return false;
  for (int k = 0; k < n; ++k) {
    const unsigned order = walk.bonds[static_cast<std::size_t>(k)]->GetOrder();
    if (order != 1 && order != 2) return false;
    if (order == 2 && k + 1 < n && walk.bonds[static_cast<std::size_t>(k + 1)]->GetOrder() == 2)
      return false;
  }
  // The loop compares each bond with the next one but stops before the pair formed by the last and
  // the first bond. That pair also meets at a ring atom, so two double bonds there are refused as
  // well.
  if (walk.bonds[static_cast<std::size_t>(n - 1)]->GetOrder() == 2 &&
      walk.bonds[0]->GetOrder() == 2)
    return false;
  for (const XqAtomBase* atom : walk.atoms)
    if (!HantzschWidmanAtom(*atom, style)) return false;
  return true;
}

void HantzschWidmanName(NamingState& state, RingPartName& out, const RingWalk& walk, bool benzo,
                        bool component) {
  const NamingStyle style = state.style;
  const int n = walk.size;
  // Benzo rings and fusion components take the unsaturated stem even if the walk holds single
  // bonds only.
  const bool saturated = !benzo && !component && AllRingBondsSingle(walk);
  const bool oldStyle =
      StyleFlag(style, StyleFlags::CasNames) || StyleFlag(style, StyleFlags::TraditionalNames);
  std::vector<HeteroEntry> entries;
  bool hasN = false, hasOther = false;
  for (int i = 0; i < n; ++i) {
    const XqAtomBase* atom = walk.atoms[static_cast<std::size_t>(i)];
    const unsigned z = atom->GetAtomicNum();
    if (z == 6) continue;
    HeteroEntry e;
    e.element = z;
    e.locant = NumericLocant(static_cast<unsigned>(i + 1));
    // Zero stands for "no lambda marker"; otherwise the valence of a neutral atom with nonstandard
    // bonding is kept for the locant text.
    e.lambda = (component || atom->GetFormalCharge() != 0 || StandardBonding(*atom))
                   ? 0
                   : atom->GetValence();
    entries.push_back(e);
    (z == 7 ? hasN : hasOther) = true;
  }
  if (entries.empty()) {
    out.name = "BLAH";
    state.incomplete = true;
    return;
  }
  // The prefix loop counts runs of equal elements and EndingStem reads the last entry, so both
  // depend on this order. Within an element the lower locant comes first.
  std::stable_sort(entries.begin(), entries.end(), [](const HeteroEntry& a, const HeteroEntry& b) {
    const int sa = ReplacementSeniority(a.element), sb = ReplacementSeniority(b.element);
    if (sa != sb) return sa > sb;
    return a.locant < b.locant;
  });
  bool finalE = true;
  const std::string endingStem =
      EndingStem(n, saturated, oldStyle, hasN, hasOther, entries, style, finalE);
  // The marker still ends up in the name; the flag is what tells the caller that the name is
  // unusable.
  if (endingStem == "BLAH") state.incomplete = true;

  std::string locants, prefixes;
  bool omitLocants = true;
  const bool asciiLambda = StyleFlag(style, StyleFlags::AutonomNames);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const HeteroEntry& e = entries[i];
    if (i > 0) locants += ",";
    locants += LocantText(e.locant, false);
    if (e.lambda != 0) {
      char buf[32];
      std::snprintf(buf, sizeof buf, asciiLambda ? "lambda*%u*" : "$l^{%u}", e.lambda);
      locants += buf;
      omitLocants = false;
    }
    // Locants can be dropped only if they read 1, 2, 3 and so on in seniority order. Oxygen at 1
    // and nitrogen at 3 keep theirs, since the second entry is not 2.
    if (e.locant != NumericLocant(static_cast<unsigned>(i + 1))) omitLocants = false;
  }
  for (std::size_t i = 0; i < entries.size();) {
    std::size_t j = i;
    while (j < entries.size() && entries[j].element == entries[i].element) ++j;
    const unsigned count = static_cast<unsigned>(j - i);
    // The joining "a" goes in before it is known whether the next stem elides it: "ox" becomes
    // "oxa", and the test below cuts it back before "az" to give "oxaz".
    if (!prefixes.empty()) prefixes += "a";
    if (count > 1) prefixes += SimpleMultiplier(count, style);
    const std::string st = RingElementStem(entries[i].element, style);
    // An "a" is dropped before "az" even when it ends a multiplier, as in "tetraz", but before
    // other vowel stems only if the element occurs once.
    if (!prefixes.empty() && prefixes.back() == 'a' &&
        (StartsWith(st, "az") || (count < 2 && (StartsWith(st, "a") || StartsWith(st, "o")))))
      prefixes.pop_back();
    prefixes += st;
    i = j;
  }
  // Locants go only where the ring allows a single arrangement of its
  // heteroatoms ("tetrazole", "oxaziridine"): "dithiolane" or "triazole" alone
  // would leave the reader to guess where they stand.
  if (!SingleArrangement(n, entries)) omitLocants = false;
  if (entries.size() >= 2 && (asciiLambda || StyleFlag(style, StyleFlags::SystematicNames)))
    omitLocants = false;

  if (benzo) {
    // Tested on the finished prefixes, because the first letter may come from a multiplier or from
    // an element stem.
    const bool vowel = !prefixes.empty() && (prefixes[0] == 'a' || prefixes[0] == 'i' ||
                                              prefixes[0] == 'o');
    prefixes = (vowel ? "benz" : "benzo") + prefixes;
    omitLocants = false;
  }
  if (omitLocants) {
    out.name = prefixes + endingStem;
    // Tells later steps whether the name starts with a locant; HydroPrefixes reads it to decide on
    // a hyphen.
    out.locant_first = 0;
  } else if (component || asciiLambda) {
    out.name = "[" + locants + "]" + prefixes + endingStem;
    out.locant_first = 1;
  } else {
    out.name = locants + "-" + prefixes + endingStem;
    out.locant_first = 1;
  }
  out.ending = finalE ? "e" : "";
  out.parentheses = 0;
  out.encloseMultiplied = 0;
}

}  // namespace XqIUPAC
