// Writing a substituent list: the prefix text before a parent word and the
// blank-separated words of an ester name.
#include <algorithm>
#include <string_view>
#include <utility>

#include "xqiupac/locanttext.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/substituentlist.h"

namespace XqIUPAC {

namespace {

bool EndsWithBracket(const std::string& text) {
  return !text.empty() && (text.back() == ')' || text.back() == ']');
}

void AppendEnclosed(std::string& out, const GroupPrefix& group) {
  out += group.parentheses ? '(' : '[';
  out += group.prefix;
  out += group.parentheses ? ')' : ']';
}

// The multiplier of the two-group form, empty for a single occurrence.
std::string TwoGroupMultiplier(const SubstituentEntry& entry, NamingStyle style) {
  if (entry.count <= 1) return {};
  if (entry.group.simpleMultiplier) return SimpleMultiplier(entry.count, style);
  return ComplexMultiplier(entry.count, style) + "-";
}

// "o-tolyl", "N-methylanilino": a letter locant leads the prefix, and a
// hyphen-joined entry after it would read as its substituent.
bool StartsWithLetterLocant(const std::string& prefix) {
  return prefix.size() > 2 && prefix[1] == '-' &&
         std::string_view("ompN").find(prefix[0]) != std::string_view::npos;
}

// A prefix with prefixes of its own, hyphen-joined as the autonom style
// writes them ("triphenyl-methyl"): unenclosed before the parent its first
// word would read as a prefix of the parent ("triphenyl-methyl-benzene").
bool HyphenJoinedCompound(const GroupPrefix& group, NamingStyle style) {
  return StyleFlag(style, StyleFlags::AutonomNames) && !group.noEnclosure &&
         group.prefix.find('-') != std::string::npos;
}

// How the entries of a list are joined and when a prefix is enclosed.
struct EntryRules {
  const char* between;     // text between two entries
  bool encloseAfterFirst;  // every entry after the first is enclosed
  bool simpleEncloses;     // a simple multiplier encloses a group that asks for it
};

// Appends each entry: locants, multiplier, the prefix (enclosed where the
// rules ask for it) and the suffix if any. True when a prefix was enclosed.
bool AppendEntries(std::string& text, SubstituentList& list, NamingStyle style, const EntryRules& rules,
                   const char* suffix) {
  const bool elementFirst = StyleFlag(style, StyleFlags::IupacLocants);
  bool enclosedAny = false;
  bool firstEntry = true;
  for (SubstituentEntry& entry : list.entries) {
    const std::string locants = LocantSetText(entry.locants, elementFirst);
    bool enclose = !entry.group.noEnclosure &&
                   (!locants.empty() || (rules.encloseAfterFirst &&
                                         (!firstEntry || CarriesLocantsOrGroups(entry.group) ||
                                          StartsWithLetterLocant(entry.group.prefix) ||
                                          HyphenJoinedCompound(entry.group, style))));
    if (!firstEntry) text += rules.between;
    firstEntry = false;
    text += locants;
    const bool endsWithBracket = EndsWithBracket(entry.group.prefix);
    if (endsWithBracket) enclose = false;
    if (entry.count > 1) {
      RestrictSimpleMultiplier(entry);
      const bool simple = entry.group.simpleMultiplier;
      text += simple ? SimpleMultiplier(entry.count, style) : ComplexMultiplier(entry.count, style);
      if (!endsWithBracket && (!simple || rules.simpleEncloses)) {
        if (entry.group.encloseMultiplied || enclose)
          enclose = true;
        else if (!simple)
          text += '-';
      }
    }
    if (enclose) {
      AppendEnclosed(text, entry.group);
      enclosedAny = true;
    } else {
      text += entry.group.prefix;
    }
    if (suffix != nullptr) text += suffix;
  }
  return enclosedAny;
}

const char* StereoKindText(std::int32_t kind) {
  switch (kind) {
    case StereoR: return "R";
    case StereoS: return "S";
    case StereoE: return "E";
    case StereoZ: return "Z";
    default: return "BLAH";
  }
}

}  // namespace

bool CarriesLocantsOrGroups(const GroupPrefix& group) {
  return !group.noEnclosure && !EndsWithBracket(group.prefix) &&
         group.prefix.find_first_of("0123456789([") != std::string::npos;
}

void EncloseCitedGroup(GroupPrefix& group) {
  if (!CarriesLocantsOrGroups(group)) return;
  std::string enclosed;
  AppendEnclosed(enclosed, group);
  group.prefix = std::move(enclosed);
  group.parentheses = 0;  // marks around it are square brackets
}

void EncloseCitedGroup(GroupPrefix& group, NamingStyle style) {
  if (!HyphenJoinedCompound(group, style) || EndsWithBracket(group.prefix)) {
    EncloseCitedGroup(group);
    return;
  }
  std::string enclosed;
  AppendEnclosed(enclosed, group);
  group.prefix = std::move(enclosed);
  group.parentheses = 0;
}

std::string SubstituentPrefixText(const NamingState& state, SubstituentList& list, bool& bracket,
                                  bool separator) {
  const NamingStyle style = state.style;
  std::string text;
  if (!list.stereo.empty()) {
    // Equal locants keep the order in which their labels were added.
    std::stable_sort(list.stereo.begin(), list.stereo.end(),
                     [](const StereoLabel& a, const StereoLabel& b) { return a.locant < b.locant; });
    text += '(';
    for (std::size_t i = 0; i < list.stereo.size(); ++i) {
      if (i != 0) text += ',';
      text += LocantText(list.stereo[i].locant, false);
      text += StereoKindText(list.stereo[i].kind);
    }
    text += ")-";
    bracket = false;
  }
  if (list.entries.empty()) return text;

  SortSubstituents(list);
  if (list.entries.size() == 2 && !separator && !StyleFlag(style, StyleFlags::AutonomNames) &&
      HasNoLocants(list.entries[0]) && HasNoLocants(list.entries[1])) {
    SubstituentEntry& first = list.entries[0];
    SubstituentEntry& second = list.entries[1];
    RestrictSimpleMultiplier(first);
    RestrictSimpleMultiplier(second);
    auto fits = [](const SubstituentEntry& e) {
      return e.group.parentheses && (e.count == 1 || !e.group.encloseMultiplied);
    };
    if (fits(first) && fits(second)) {
      text += TwoGroupMultiplier(first, style);
      text += first.group.prefix;
      text += '(';
      text += TwoGroupMultiplier(second, style);
      text += second.group.prefix;
      text += ')';
      bracket = false;
      return text;
    }
  }

  if (AppendEntries(text, list, style, {separator ? "-, " : "-", true, true}, nullptr)) bracket = false;

  if (StyleFlag(style, StyleFlags::AutonomNames)) text += '-';
  else if (list.entries.size() >= 2 && StyleFlag(style, StyleFlags::HyphenAfterPrefixes) &&
           !EndsWithBracket(text))
    text += '-';
  return text;
}

std::string SubstituentWordsText(const NamingState& state, SubstituentList& list, const char* suffix) {
  const NamingStyle style = state.style;
  SortSubstituents(list);
  std::string text;
  AppendEntries(text, list, style, {" ", false, false}, suffix);
  return text;
}

}  // namespace XqIUPAC
