// Writing a substituent list: the prefix text before a parent word and the
// blank-separated words of an ester name.
#include <algorithm>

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
  if (list.entries.size() == 2 && !separator && !StyleFlag(style, StyleFlags::AsciiLambda) &&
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

  const bool elementFirst = StyleFlag(style, StyleFlags::IupacLocants);
  bool firstEntry = true;
  for (SubstituentEntry& entry : list.entries) {
    const std::string locants = LocantSetText(entry.locants, elementFirst);
    bool enclose = !entry.group.noEnclosure && (!locants.empty() || !firstEntry);
    if (!firstEntry) text += separator ? "-, " : "-";
    firstEntry = false;
    text += locants;
    const bool endsWithBracket = EndsWithBracket(entry.group.prefix);
    if (endsWithBracket) enclose = false;
    if (entry.count > 1) {
      RestrictSimpleMultiplier(entry);
      if (entry.group.simpleMultiplier)
        text += SimpleMultiplier(entry.count, style);
      else
        text += ComplexMultiplier(entry.count, style);
      if (!endsWithBracket) {
        if (entry.group.encloseMultiplied || enclose)
          enclose = true;
        else if (!entry.group.simpleMultiplier)
          text += '-';
      }
    }
    if (enclose) {
      AppendEnclosed(text, entry.group);
      bracket = false;
    } else {
      text += entry.group.prefix;
    }
  }

  if (StyleFlag(style, StyleFlags::AsciiLambda))
    text += '-';
  else if (list.entries.size() >= 2 && StyleFlag(style, StyleFlags::HyphenAfterPrefixes) &&
           !EndsWithBracket(text))
    text += '-';
  return text;
}

std::string SubstituentWordsText(const NamingState& state, SubstituentList& list, const char* suffix) {
  const NamingStyle style = state.style;
  const bool elementFirst = StyleFlag(style, StyleFlags::IupacLocants);
  SortSubstituents(list);
  std::string text;
  bool firstEntry = true;
  for (SubstituentEntry& entry : list.entries) {
    const std::string locants = LocantSetText(entry.locants, elementFirst);
    bool enclose = !entry.group.noEnclosure && !locants.empty();
    if (!firstEntry) text += ' ';
    firstEntry = false;
    text += locants;
    const bool endsWithBracket = EndsWithBracket(entry.group.prefix);
    if (endsWithBracket) enclose = false;
    if (entry.count > 1) {
      RestrictSimpleMultiplier(entry);
      if (entry.group.simpleMultiplier) {
        text += SimpleMultiplier(entry.count, style);
      } else {
        text += ComplexMultiplier(entry.count, style);
        if (!endsWithBracket) {
          if (entry.group.encloseMultiplied || enclose)
            enclose = true;
          else
            text += '-';
        }
      }
    }
    if (enclose)
      AppendEnclosed(text, entry.group);
    else
      text += entry.group.prefix;
    if (suffix != nullptr) text += suffix;
  }
  return text;
}

}  // namespace XqIUPAC
