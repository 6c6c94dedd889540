// Ring-parent names: the ring system of the parent zone named by the ring
// namer, its suffix (retained whole names and stems first, then the suffix
// word of the senior class), the prefixes of the zone and the ester tail.
#include "xqiupac/ringparentcompound.h"

#include <iterator>
#include <optional>
#include <vector>

#include "estertails.h"
#include "groupcodes.h"
#include "groupsubstituents.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/chainsearch.h"
#include "xqiupac/groupwords.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/prefixbuilders.h"
#include "xqiupac/retainedringnames.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// Imines and imine oxides sit on the ring through a double bond only.
bool IsSuffixBond(int seniorClass, const XqBondBase& bond) {
  if (seniorClass == GroupClass::Imine || seniorClass == GroupClass::ImineOxide)
    return bond.GetOrder() == 2;
  return true;
}

// The suffix attachments of the parent ring zone, in atom order.
struct Attachments {
  // The three lists run in parallel: one index means the same suffix bond in each. They hold one
  // entry per bond, so a ring atom with two suffix groups appears twice in plain.
  std::vector<LocantCode> ordering;  // locant with the running number in its low byte
  std::vector<LocantCode> plain;     // the ring atom's locant
  std::vector<XqAtomBase*> groupAtoms;
};

// Calls visit(ring atom, group atom) for every suffix bond of the parent zone.
template <typename Visit>
void ForEachSuffixBond(NamingState& state, Visit visit) {
  // The class is read once, before the first visit. Visits follow the atom order of the molecule,
  // not the locants.
  const int senior = state.seniorClass;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(state.mol)) {
    if (state.zoneOfAtom[atom.GetIndex()] != state.parentZone) continue;
    for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      XqAtomBase& nbr = *bond.GetNbr(&atom);
      if (state.zoneOfAtom[nbr.GetIndex()] == state.parentZone) continue;
      if (AtomClass(state, nbr) != senior || !IsSuffixBond(senior, bond)) continue;
      visit(atom, nbr);
    }
  }
}

// Decides whether the ring's ending stays before a single suffix. "carbonitrile" gives true, "one"
// and "amide" give false; an empty word or one that starts with a digit or bracket also gives
// false.
bool BeginsWithLetterOtherThanAio(const std::string& word) {
  if (word.empty()) return false;
  const char c = word[0];
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return letter && c != 'a' && c != 'i' && c != 'o';
}

const char* const kChalcogen[3] = {"thio", "seleno", "telluro"};

// The halide or pseudohalide word of the imidoyl (Imidic acid fluoride to
// isotellurocyanate) and hydrazonoyl (Hydrazonic acid fluoride to
// isotellurocyanate) classes, by the class's place in its run.
const char* HalideWord(int offset) {
  // The order of the words is the order of the classes in both runs, so the class offset is the
  // index: 1 gives "chloride". An offset outside the table gives "BLAH", which
  // NameRingParentWithSuffix looks for in the finished text to mark the name incomplete.
  static const char* const kWords[11] = {"fluoride",    "chloride",       "bromide",         "iodide",
                                         "azide",       "cyanide",        "isocyanide",      "isocyanate",
                                         "isothiocyanate", "isoselenocyanate", "isotellurocyanate"};
  return offset >= 0 && offset < 11 ? kWords[offset] : "BLAH";
}
// A class added to or taken from either run stops the build here, where otherwise the words would
// shift against their classes.
static_assert(ClassRunLength(GroupClass::ImidicAcidFluoride,
                             GroupClass::ImidicAcidIsotellurocyanate) == 11);
static_assert(ClassRunLength(GroupClass::HydrazonicAcidFluoride,
                             GroupClass::HydrazonicAcidIsotellurocyanate) == 11);
// The chalcogen classes stand in the order of kChalcogen (the acids and
// their esters as O-acid and other-acid pairs).
static_assert(ClassRunLength(GroupClass::Thioate, GroupClass::Telluroate) == std::size(kChalcogen));
// Halving the offset in such a run gives the chalcogen, and its parity tells the O-acid (even)
// from the other acid. Offset 3 is therefore "seleno" and the other acid.
static_assert(ClassRunLength(GroupClass::ThioicOAcid, GroupClass::TelluroicTeAcid) ==
              2 * std::size(kChalcogen));
static_assert(ClassRunLength(GroupClass::ThioicOAcidEster, GroupClass::TelluroicTeAcidEster) ==
              2 * std::size(kChalcogen));
static_assert(ClassRunLength(GroupClass::Thioaldehyde, GroupClass::Telluroaldehyde) ==
              std::size(kChalcogen));

// What the suffix table gives: the whole parent, or the suffix word that
// the general assembly joins to the ring name.
struct SuffixChoice {
  // When whole is set, the caller returns it as it stands, with no ring name, locant, multiplier
  // or ester phrase added. Anything of that kind has to be in the text already; word gets all of
  // it from the caller.
  std::optional<std::string> whole;
  std::string word;
};

// Each class is tried in turn, with the retained stem before the plain suffix word. The count n is
// a reference because the quinone case halves it, and the caller notices this by comparing it with
// the number of locants. The phrase is needed only for whole names in the acid form of esters, as
// the caller joins it to a suffix word itself.
SuffixChoice ChooseSuffix(NamingState& state, const RingPartName& ring, unsigned& n,
                          const std::vector<LocantCode>& plain, const std::string& phrase) {
  const NamingStyle style = state.style;
  const int c = state.seniorClass;
  const bool one = n == 1;
  const bool benzene = ring.name == "benzene";
  const char* stemText = RetainedRingStem(n, plain, ring.name, style);
  // RetainedRingStem gives null when the ring has no stem for these positions and this style. The
  // branches below then fall through to the suffix word.
  const std::optional<std::string> stem =
      stemText != nullptr ? std::optional<std::string>(stemText) : std::nullopt;
  // Before "ate" and "ic acid" benzene's stem "benz" takes its "o" ("thiobenzoate").
  const std::optional<std::string> acidStem =
      stem && *stem == "benz" ? std::optional<std::string>("benzo") : stem;
  const bool f1 = StyleFlag(style, StyleFlags::RetainedNames),
             f2 = StyleFlag(style, StyleFlags::CasNames),
             f3 = StyleFlag(style, StyleFlags::TraditionalNames);
  const bool f5 = StyleFlag(style, StyleFlags::AcidEsterForm),
             f13 = StyleFlag(style, StyleFlags::AutonomNames),
             f15 = StyleFlag(style, StyleFlags::AcdNames);
  SuffixChoice out;
  const auto whole = [&out](std::string text) {
    out.whole = std::move(text);
    return out;
  };
  const auto word = [&out](std::string text) {
    out.word = std::move(text);
    return out;
  };

  if (c == GroupClass::Carboxylate) {
    // With the stem "benz" this gives "benzoate", or "benzoic acid anion" for a single group under
    // AutonomNames. With several groups the "ate" form is used in either style.
    if (stem) return whole(*acidStem + (f13 && one ? "ic acid anion" : "ate"));
    return word(f13 ? "carboxylic acid anion" : "carboxylate");
  }
  if (InClassRun(c, GroupClass::Thioate, GroupClass::Telluroate)) {
    const char* ch = kChalcogen[c - GroupClass::Thioate];
    if (stem) return whole(ch + *acidStem + (f13 && one ? "ic acid anion" : "ate"));
    static const char* const kAnion[3] = {"carbothioic acid anion", "carboselenoic acid anion",
                                          "carbotelluroic acid anion"};
    static const char* const kAte[3] = {"carbothioate", "carboselenoate", "carbotelluroate"};
    return word(f13 ? kAnion[c - GroupClass::Thioate] : kAte[c - GroupClass::Thioate]);
  }
  if (c == GroupClass::CarboxylicAcid) {
    if (stem) return whole(*acidStem + "ic acid");
    return word("carboxylic acid");
  }
  if (InClassRun(c, GroupClass::ThioicOAcid, GroupClass::TelluroicTeAcid)) {
    const int k = (c - GroupClass::ThioicOAcid) / 2;
    const bool oAcid = (c - GroupClass::ThioicOAcid) % 2 == 0;
    // The retained form names the chalcogen but not which atom bears the acid hydrogen: O-acid and
    // S-acid both become "thiobenzoic acid". It is therefore kept to the styles that accept this,
    // and the words below make the difference.
    if (one && (f3 || f13)) {
      if (benzene) return whole(std::string(kChalcogen[k]) + "benzoic acid");
      if (stem) return whole(kChalcogen[k] + *stem + "ic acid");
    }
    static const char* const kO[3] = {"carbothioic O-acid", "carboselenoic O-acid", "carbotelluroic O-acid"};
    static const char* const kPlain[3] = {"carbothioic acid", "carboselenoic acid", "carbotelluroic acid"};
    static const char* const kOther[3] = {"carbothioic S-acid", "carboselenoic Se-acid", "carbotelluroic Te-acid"};
    if (oAcid) return word(kO[k]);
    return word(f13 ? kPlain[k] : kOther[k]);
  }
  if (c == GroupClass::ImidicAcid) {
    if (f3 && stem) return whole(*stem + "imidic acid");
    return word("carboximidic acid");
  }
  if (c == GroupClass::HydrazonicAcid) {
    // The ending brings its own "o", so the bare stem is used: "benz" gives "benzohydrazonic
    // acid". With acidStem the "o" would be doubled. The hydrazonoyl, hydroximic, hydrazide and
    // nitrile endings work the same way.
    if (f3 && stem) return whole(*stem + "ohydrazonic acid");
    return word("carbohydrazonic acid");
  }
  if (c == GroupClass::CarboxylicAcidEster) {
    // Under AcidEsterForm the acid is named and the phrase follows it; otherwise the parent ends
    // in "ate" and the ester is told by the tail. Two or more ester groups take the suffix word
    // even if a stem exists.
    if (one && benzene) return whole(f5 ? "benzoic acid" + phrase : std::string("benzoate"));
    if (one && stem) return whole(f5 ? *stem + "ic acid" + phrase : *stem + "ate");
    return word(f5 ? "carboxylic acid" : "carboxylate");
  }
  if (InClassRun(c, GroupClass::ThioicOAcidEster, GroupClass::TelluroicTeAcidEster)) {
    // The two esters of one chalcogen share an index and so a name: offsets 0 and 1 both give
    // "thiobenzoate".
    const int k = (c - GroupClass::ThioicOAcidEster) / 2;
    if (one && benzene && (f3 || f13))
      return whole(f5 ? std::string(kChalcogen[k]) + "benzoic acid" + phrase
                      : std::string(kChalcogen[k]) + "benzoate");
    static const char* const kAcid[3] = {"carbothioic acid", "carboselenoic acid", "carbotelluroic acid"};
    static const char* const kAte[3] = {"carbothioate", "carboselenoate", "carbotelluroate"};
    return word(f5 ? kAcid[k] : kAte[k]);
  }
  if (InClassRun(c, GroupClass::ImidicAcidFluoride, GroupClass::ImidicAcidIsotellurocyanate)) {
    const std::string x = HalideWord(c - GroupClass::ImidicAcidFluoride);
    // Benzene needs only RetainedNames and a single group, while other stems need
    // TraditionalNames. Class offset 1 on benzene gives "benzimidoyl chloride".
    if (f1 && one && benzene) return whole("benzimidoyl " + x);
    if (f3 && stem) return whole(*stem + "imidoyl " + x);
    return word("carboximidoyl " + x);
  }
  if (InClassRun(c, GroupClass::HydrazonicAcidFluoride,
                 GroupClass::HydrazonicAcidIsotellurocyanate)) {
    const std::string x = HalideWord(c - GroupClass::HydrazonicAcidFluoride);
    if (f1 && one && benzene) return whole("benzohydrazonoyl " + x);
    if (f3 && stem) return whole(*stem + "ohydrazonoyl " + x);
    return word("carbohydrazonoyl " + x);
  }
  if (c == GroupClass::Amide) {
    if (f1 && stem) return whole(*stem + "amide");
    return word(f13 ? "carboxylic acid amide" : "carboxamide");
  }
  if (c == GroupClass::Thioamide || c == GroupClass::Selenoamide || c == GroupClass::Telluroamide) {
    // The chalcogen amides stand eight classes apart (each followed by its ureas).
    static_assert(GroupClass::Selenoamide - GroupClass::Thioamide == 8 &&
                  GroupClass::Telluroamide - GroupClass::Selenoamide == 8);
    // The distance of eight turns into the table index: Selenoamide lies 8 after Thioamide, and 8
    // / 8 = 1 picks "seleno".
    const int k = (c - GroupClass::Thioamide) / 8;
    if (one && f3) {
      if (benzene) return whole(std::string(kChalcogen[k]) + "benzamide");
      if (stem) return whole(kChalcogen[k] + *stem + "amide");
    }
    static const char* const kAcid[3] = {"carbothioic acid amide", "carboselenoic acid amide",
                                         "carbotelluroic acid amide"};
    static const char* const kAmide[3] = {"carbothioamide", "carboselenoamide", "carbotelluroamide"};
    return word(f13 ? kAcid[k] : kAmide[k]);
  }
  if (c == GroupClass::HydroximicAcid) {
    if (f1 && one && benzene) return whole("benzohydroximic acid");
    if (f3 && stem) return whole(*stem + "ohydroximic acid");
    return word("carbohydroximic acid");
  }
  if (c == GroupClass::Amidine) {
    if (one && f3 && stem) return whole(*stem + "amidine");
    return word(f1 ? "carboxamidine" : "carboximidamide");
  }
  if (c == GroupClass::Hydrazide) {
    if (one && stem) return whole(*stem + "ohydrazide");
    return word(f13 ? "carboxylic acid hydrazide" : "carbohydrazide");
  }
  if (c == GroupClass::Nitrile) {
    // Three styles accept the stem here, for any number of groups that has one; "benz" gives
    // "benzonitrile". The oxide below asks for a single group as well.
    if ((f1 || f13 || f15) && stem) return whole(*stem + "onitrile");
    return word("carbonitrile");
  }
  if (c == GroupClass::NitrileOxide) {
    if (one && (f1 || f13 || f15) && stem) return whole(*stem + "onitrile oxide");
    return word("carbonitrile oxide");
  }
  if (c == GroupClass::Aldehyde) {
    if (stem) return whole(*stem + "aldehyde");
    return word(f2 ? "carboxaldehyde" : "carbaldehyde");
  }
  if (c == GroupClass::AldehydeOxime) {
    if (one && benzene) return whole(f3 ? "benzaldoxime" : "benzaldehyde oxime");
    // A whole name does not pass through the counting that the caller applies to suffix words, so
    // the count n has to be worked in here. The hydrazone case does the same.
    if (stem) return whole(CountedAcidDerivativeWord(*stem + "aldehyde oxime", n, style));
    return word(f2 ? "carboxaldehyde oxime" : "carbaldehyde oxime");
  }
  if (c == GroupClass::AldehydeHydrazone) {
    if (one && benzene) return whole("benzaldehyde hydrazone");
    if (stem) return whole(CountedAcidDerivativeWord(*stem + "aldehyde hydrazone", n, style));
    return word(f2 ? "carboxaldehyde hydrazone" : "carbaldehyde hydrazone");
  }
  if (InClassRun(c, GroupClass::Thioaldehyde, GroupClass::Telluroaldehyde)) {
    const int k = c - 539;
    if (one) {
      if (f3 && benzene) return whole(std::string(kChalcogen[k]) + "benzaldehyde");
      if (stem) return whole(kChalcogen[k] + *stem + "aldehyde");
    }
    if (c == GroupClass::Thioaldehyde) return word(f2 ? "carbothioaldehyde" : "carbothialdehyde");
    return word(c == GroupClass::Selenoaldehyde ? "carboselenoaldehyde" : "carbotelluroaldehyde");
  }
  if (c == GroupClass::Ketone) {
    // One "quinone" stands for two ketone groups, so 2 becomes 1 and 4 becomes 2, while an odd
    // count keeps "one". Zero would pass the test for even, but the caller returns before this
    // when no group is found.
    if (f3 && n % 2 == 0) {
      n /= 2;
      return word("quinone");
    }
    return word("one");
  }
  return word(RingSuffixWord(style, c));
}

}  // namespace

// Gives the parent name with its suffix, and hands back what the caller needs to finish it: hyphen
// if the name begins with a locant, the substituents of the suffix groups, and the ester tail. A
// part that cannot be named sets state.incomplete, but a text is still returned.
std::string NameRingParentWithSuffix(NamingState& state, bool& hyphen, SubstituentList& prefixes,
                                     std::string& tail) {
  // The suffix atoms are marked before the ring is named, so that the ring
  // namer sees which ring atoms carry the suffix.
  ForEachSuffixBond(state, [&state](XqAtomBase&, XqAtomBase& group) {
    state.atomInfo[group.GetIndex()].consumed = 1;
  });
  RingPartName ring;
  if (!NameRingPart(state, ring, state.parentZone)) state.incomplete = true;
  hyphen = ring.locant_first != 0;

  Attachments found;
  // The bonds are visited a second time because the locants of the ring atoms are known only once
  // NameRingPart has run.
  ForEachSuffixBond(state, [&state, &found](XqAtomBase& atom, XqAtomBase& group) {
    const auto loc = static_cast<LocantCode>(state.atomInfo[atom.GetIndex()].locant);
    const auto running = static_cast<LocantCode>(found.groupAtoms.size());
    // The running number keeps two groups on one ring atom apart, where the locant alone would be
    // the same. Only its low eight bits are used.
    found.ordering.push_back(loc | (running & 0xffu));
    found.plain.push_back(loc);
    found.groupAtoms.push_back(&group);
    state.atomInfo[group.GetIndex()].consumed = 1;
  });
  unsigned n = static_cast<unsigned>(found.groupAtoms.size());
  // With no suffix group to cite, the class is cleared and the bare ring name returned. The caller
  // still puts the other prefixes on it.
  if (n == 0) {
    if (state.traceLevel >= 1)
      XqSystem::XqGlobalErrorHandler.Info("Error: Couldn't find suffix on parent!");
    state.seniorClass = 0;
    return ring.name + ring.ending;
  }

  AddSuffixGroupSubstituents(state, found.groupAtoms, prefixes, found.plain, n);
  std::string phrase;
  // The phrase must be filled before ChooseSuffix, which builds it into whole names, and before
  // the assembly below, which adds it to suffix words.
  NameEsterTail(state, tail, phrase, found.groupAtoms, found.ordering, n);

  const int senior = state.seniorClass;
  // A retained class name replaces ring, locants and multiplier together, so nothing more is
  // joined to it here.
  if (const char* retained = RetainedRingClassName(senior, found.plain, ring.name, state.style, hyphen))
    return retained;

  if (senior == 585) {
    // The locants are copied so that found.plain stays in step with groupAtoms and ordering
    // whatever is done to the set. The same is done further down.
    std::vector<LocantCode> locants = found.plain;
    std::string text = ring.name + ring.ending + " " + LocantSetText(locants, false);
    if (n > 1) text += SimpleMultiplier(n, state.style);
    return text + "oxide";
  }

  const SuffixChoice choice = ChooseSuffix(state, ring, n, found.plain, phrase);
  if (choice.whole) {
    if (choice.whole->find("BLAH") != std::string::npos) state.incomplete = true;
    return *choice.whole;
  }
  // The count goes into the suffix word before the phrase is added, so the phrase is not counted
  // with it.
  const std::string w = CountedAcidDerivativeWord(choice.word, n, state.style) + phrase;
  if (w.find("BLAH") != std::string::npos) state.incomplete = true;

  if (found.plain.size() != n) {
    // "quinone" counts two ketone groups as one; every position is still
    // cited ("cyclohexane-1,4-quinone"): without them the name would not say
    // which dione it is.
    std::vector<LocantCode> locants = found.plain;
    const std::string set = LocantSetText(locants, false);
    if (set.empty()) state.incomplete = true;
    std::string joint = set.empty() ? ring.ending : ring.ending + "-" + set;
    // The multiplier is given the first letter of the word that follows it; "x" stands in when
    // there is no word. Four ketone groups reach this point with n = 2, two of them with n = 1 and
    // no multiplier.
    if (n > 1) joint += ElidingMultiplier(n, w.empty() ? 'x' : w[0], state.style);
    return ring.name + joint + w;
  }

  if (n == 1) {
    // An ending "e" would be dropped before "one" and kept before "carbonitrile". The choice looks
    // at the suffix word even when a locant is later put between the two.
    std::string joint = BeginsWithLetterOtherThanAio(w) ? ring.ending : std::string();
    LocantCode locant = found.plain[0];
    // Position 1 is left out where the style or the ring makes it plain, as in
    // "benzenecarbonitrile". Setting the locant to 0 means that it is not cited; other positions
    // are kept.
    if (locant == NumericLocant(1)) {
      if (ring.name == "benzene" ||
          (ring.simpleMultiplier != 0 && (StyleFlag(state.style, StyleFlags::AcdNames) ||
                                          StyleFlag(state.style, StyleFlags::RetainedNames))))
        locant = 0;
    }
    if (locant != 0 && locant != NumericLocant(0)) {
      const std::string text = LocantText(locant, false);
      // The locant can go in front only if the ring name does not begin with one already. The name
      // then starts with a number, so hyphen is set for the caller to part it from the prefixes.
      // Otherwise the locant goes between ring and suffix, as "-2-".
      if (StyleFlag(state.style, StyleFlags::LocantBeforeRing) && !hyphen) {
        hyphen = true;
        return text + "-" + ring.name + joint + w;
      }
      joint += "-" + text + "-";
    }
    return ring.name + joint + w;
  }
  std::vector<LocantCode> locants = found.plain;
  const std::string set = LocantSetText(locants, false);
  // With several groups the ring's ending stays whatever letter the suffix starts with, because
  // locants and multiplier come between them. An empty set leaves out the hyphen too.
  std::string joint = set.empty() ? ring.ending : ring.ending + "-" + set;
  joint += ElidingMultiplier(n, w.empty() ? 'x' : w[0], state.style);
  return ring.name + joint + w;
}

// The parent is named first, since that step sets the ring locants and fills the list which
// RingZonePrefixes then merges with the other prefixes of the zone.
std::string NameRingParentCompound(NamingState& state) {
  std::string parent, tail;
  SubstituentList list;
  bool hyphen = false;
  if (state.seniorClass != GroupClass::None) {
    parent = NameRingParentWithSuffix(state, hyphen, list, tail);
  } else {
    RingPartName ring;
    if (!NameRingPart(state, ring, state.parentZone)) state.incomplete = true;
    parent = ring.name + ring.ending;
    hyphen = ring.locant_first != 0;
  }
  bool paren = true;
  std::string prefixes;
  RingZonePrefixes(state, prefixes, state.parentZone, paren, list,
                   StyleFlag(state.style, StyleFlags::CommaBetweenGroups));
  // The inverted form puts the parent first and closes the prefixes with one hyphen, as in
  // "pyridine, 2-chloro-". Without prefixes the comma is left out as well.
  if (StyleFlag(state.style, StyleFlags::CasIndexInversion)) {
    if (prefixes.empty()) return parent + tail;
    if (prefixes.back() != '-') prefixes += "-";
    return parent + ", " + prefixes + tail;
  }
  if (!prefixes.empty()) {
    const char last = prefixes.back();
    // A parent that begins with a locant needs exactly one hyphen before it: "2-chloro" and
    // "1,3-thiazole" give "2-chloro-1,3-thiazole". Other parents need one only after a prefix that
    // ends in a digit.
    if (hyphen ? last != '-' : (last >= '0' && last <= '9')) prefixes += "-";
  }
  // Nothing is put between the tail and the name, so the tail has to bring its own space.
  return tail + prefixes + parent;
}

}  // namespace XqIUPAC
