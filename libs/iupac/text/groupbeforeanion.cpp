// The word order of esters and salts that name the anion first, turned into
// the English one.
#include <string_view>

#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqtranslate.h"

namespace XqIUPAC {
namespace {

// How a language joins the group or metal to the anion word before it.
enum class AnionLink {
  None,   // the language names the group first, as English does
  De,     // "de", "di" or the elided "d'" (the Romance languages)
  Blank,  // the group's genitive or adjective after a blank (Polish, Russian,
          // Slovak), or the metal after the binary anion word (Chinese)
  Acid,   // the acid word run together with the group or metal, and binary
          // anions before it after a blank (Japanese)
};

AnionLink LinkOf(unsigned language) {
  switch (language) {
    case LanguageFrench:
    case LanguageSpanish:
    case LanguageItalian:
    case LanguagePortuguese:
    case LanguageRomanian: return AnionLink::De;
    case LanguageChinese:
    case LanguagePolish:
    case LanguageRussian:
    case LanguageSlovak: return AnionLink::Blank;
    case LanguageJapanese: return AnionLink::Acid;
    default: return AnionLink::None;
  }
}

// Whether the word ends in `end` with more before it.
bool HasEnding(std::string_view text, std::string_view end) {
  return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

// An acid's anion word: "-ate" or "-ite"; after a blank link also a binary
// anion ("-ide"), which the Romance translators move with their class words.
bool IsAnionWord(std::string_view word, AnionLink link) {
  return HasEnding(word, "ate") || HasEnding(word, "ite") ||
         (link == AnionLink::Blank && HasEnding(word, "ide"));
}

// The length of the link word at the start of rest: 0 where the blank is the
// link, npos where the link word the language needs is missing.
std::size_t LinkLength(std::string_view rest, AnionLink link) {
  if (link == AnionLink::Blank) return 0;
  if (rest.starts_with("de ") || rest.starts_with("di ")) return 3;
  if (rest.starts_with("d'")) return 2;
  return std::string_view::npos;
}

// One group word: lower-case letters, with locants, hyphens and brackets
// ("2-chloroethyl"), not starting with a hyphen.
bool IsGroupWord(std::string_view word) {
  if (word.empty() || word.front() == '-') return false;
  for (const char c : word) {
    const bool letter = c >= 'a' && c <= 'z';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '-' && c != ',' && c != '(' && c != ')' && c != '[' && c != ']' &&
        c != '\'')
      return false;
  }
  return true;
}

// Japanese names an ester or salt by the acid and then the group or metal,
// which the translator runs together ("acetic acidethyl", "nitrous
// acidsodium"): an "-ic" or "-ous" acid word, one word, before an alkyl,
// aryl or acyl group ("-yl") or a metal or onium cation ("-ium") becomes
// "<group> <stem>ate" or "<group> <stem>ite". Anything else after the acid
// word ("acetic acidamide") stands.
bool AppendAcidOfGroup(std::string& out, std::string_view part) {
  const std::size_t acid = part.find(" acid");
  if (acid == std::string_view::npos || part.substr(0, acid).find(' ') != std::string_view::npos)
    return false;
  const std::string_view stem = part.substr(0, acid);
  const std::string_view group = part.substr(acid + 5);
  if (!IsGroupWord(group) || !(HasEnding(group, "yl") || HasEnding(group, "ium"))) return false;
  // The acids of sulfur and phosphorus drop the "ur" and "or" of their acid
  // word in the anion ("sulfuric", "sulfate").
  static constexpr struct {
    std::string_view acid, anion;
  } kEndings[] = {{"sulfuric", "sulfate"},
                  {"sulfurous", "sulfite"},
                  {"phosphoric", "phosphate"},
                  {"phosphorous", "phosphite"},
                  {"ic", "ate"},
                  {"ous", "ite"}};
  for (const auto& e : kEndings) {
    if (!HasEnding(stem, e.acid) && stem != e.acid) continue;
    out.append(group)
        .append(" ")
        .append(stem.substr(0, stem.size() - e.acid.size()))
        .append(e.anion);
    return true;
  }
  return false;
}

// One component "<anion> <link> <group>", the anion and the group single
// words, written "<group> <anion>" (true); any other component as it stands.
bool AppendComponent(std::string& out, std::string_view part, AnionLink link) {
  if (link == AnionLink::Acid) {
    if (AppendAcidOfGroup(out, part)) return true;
    // The binary anion words ("chloride ") stand before their metal or group
    // as in Polish.
    link = AnionLink::Blank;
  }
  const std::size_t blank = part.find(' ');
  if (blank != std::string_view::npos) {
    const std::string_view anion = part.substr(0, blank);
    const std::string_view rest = part.substr(blank + 1);
    const std::size_t length = LinkLength(rest, link);
    if (length != std::string_view::npos) {
      const std::string_view group = rest.substr(length);
      if (!group.empty() && group.find(' ') == std::string_view::npos && IsAnionWord(anion, link)) {
        out.append(group).append(" ").append(anion);
        return true;
      }
    }
  }
  out.append(part);
  return false;
}

}  // namespace

std::string PutGroupBeforeAnion(std::string english, unsigned language) {
  const AnionLink link = LinkOf(language);
  if (link == AnionLink::None || english.find(' ') == std::string::npos) return english;
  std::string out;
  out.reserve(english.size());
  bool changed = false;
  std::string_view rest = english;
  for (;;) {
    const std::size_t end = rest.find("; ");
    changed |= AppendComponent(out, rest.substr(0, end), link);
    if (end == std::string_view::npos) break;
    out.append("; ");
    rest.remove_prefix(end + 2);
  }
  return changed ? out : english;
}

}  // namespace XqIUPAC
