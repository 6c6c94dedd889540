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
  Blank,  // the group's genitive or adjective after a blank (Polish, Russian, Slovak)
};

AnionLink LinkOf(unsigned language) {
  switch (language) {
    case LanguageFrench:
    case LanguageSpanish:
    case LanguageItalian:
    case LanguagePortuguese:
    case LanguageRomanian: return AnionLink::De;
    case LanguagePolish:
    case LanguageRussian:
    case LanguageSlovak: return AnionLink::Blank;
    default: return AnionLink::None;
  }
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

// An acid's anion word: "-ate" or "-ite"; after a blank link also a binary
// anion ("-ide"), which the Romance translators move with their class words.
bool IsAnionWord(std::string_view word, AnionLink link) {
  return EndsWith(word, "ate") || EndsWith(word, "ite") ||
         (link == AnionLink::Blank && EndsWith(word, "ide"));
}

// The length of the link word at the start of rest, 0 for none.
std::size_t LinkLength(std::string_view rest, AnionLink link) {
  if (link == AnionLink::Blank) return 0;
  if (rest.starts_with("de ") || rest.starts_with("di ")) return 3;
  if (rest.starts_with("d'")) return 2;
  return std::string_view::npos;
}

// One component "<anion> <link> <group>", the anion and the group single
// words, written "<group> <anion>"; any other component as it stands.
void AppendComponent(std::string& out, std::string_view part, AnionLink link) {
  const std::size_t blank = part.find(' ');
  if (blank != std::string_view::npos) {
    const std::string_view anion = part.substr(0, blank);
    const std::string_view rest = part.substr(blank + 1);
    const std::size_t length = LinkLength(rest, link);
    if (length != std::string_view::npos) {
      const std::string_view group = rest.substr(length);
      if (!group.empty() && group.find(' ') == std::string_view::npos && IsAnionWord(anion, link)) {
        out.append(group).append(" ").append(anion);
        return;
      }
    }
  }
  out.append(part);
}

}  // namespace

std::string PutGroupBeforeAnion(const std::string& english, unsigned language) {
  const AnionLink link = LinkOf(language);
  if (link == AnionLink::None || english.find(' ') == std::string::npos) return english;
  std::string out;
  out.reserve(english.size());
  std::string_view rest = english;
  for (;;) {
    const std::size_t end = rest.find("; ");
    AppendComponent(out, rest.substr(0, end), link);
    if (end == std::string_view::npos) break;
    out.append("; ");
    rest.remove_prefix(end + 2);
  }
  return out;
}

}  // namespace XqIUPAC
