// The parameter-definition text: categories and parameter blocks read into
// an interface.
#include <cstring>
#include <vector>

#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqinterface.h"

namespace XqSystem {

namespace {

using Words = std::vector<std::string>;

constexpr std::size_t LineLimit = 65536;
const char* const WordDelims = " \t\n";

// Reads lines of a definition text from a stream.
class LineSource {
 public:
  // One source is shared by all nested levels of a text, so a line consumed inside a category is
  // not seen again by the level around it.
  explicit LineSource(XqPlatform::xqistream& in) : m_in(in), m_buf(LineLimit) {}
  bool Next(std::string& line) {
    if (!m_in.getline(m_buf.data(), m_buf.size())) return false;
    line.assign(m_buf.data());
    return true;
  }

 private:
  XqPlatform::xqistream& m_in;
  std::vector<char> m_buf;
};

Words Split(const std::string& line) {
  Words words;
  XqSplitString(words, line, WordDelims);
  return words;
}

// The test for no words must come first, since a blank line has no words[0] to look at.
bool IsComment(const Words& words) { return !words.empty() && words[0][0] == '#'; }
bool Skippable(const Words& words) { return words.empty() || IsComment(words); }

// The further words, each followed by one blank.
std::string BriefText(const Words& words) {
  std::string text;
  for (std::size_t i = 1; i < words.size(); ++i) text += words[i] + " ";
  return text;
}

// A word that is not a number counts as order 0 and gives no message.
int OrderOf(const std::string& word) {
  int order = 0;
  if (!XqStringToInt(word, order, 10)) order = 0;
  return order;
}

// The text after the first space that follows the keyword, without the
// spaces at either end; false when nothing is left.
bool RestOfLine(const std::string& line, const std::string& keyword, std::string& rest) {
  // The spacing inside the text is kept. For "!COMMAND  run  it " the first space is at 8, the
  // text starts at 10 and ends at 16, so rest becomes "run  it".
  const std::size_t at = line.find(keyword);
  if (at == std::string::npos) return false;
  const std::size_t space = line.find(' ', at + keyword.size());
  if (space == std::string::npos) return false;
  const std::size_t begin = line.find_first_not_of(' ', space);
  if (begin == std::string::npos) return false;
  const std::size_t end = line.find_last_not_of(' ');
  rest = line.substr(begin, end - begin + 1);
  return true;
}

// These words end a parameter's detail text. "!PARAMETER" and "!CATEGORY" are not among them, so a
// detail line starting with one of those is kept as text.
bool IsBlockKeyword(const std::string& word) {
  static const char* const keywords[] = {
      "!END",      "!TYPE",        "!LIST",        "!ALIAS",       "!BRIEF",        "!DETAIL",
      "!DEFAULT",  "!REQUIRED",    "!SIMPLE",      "!VISIBILITY",  "!KEYLESS",      "!LEGAL_VALUE",
      "!LEGAL_RANGE", "!ILLEGAL_VALUE", "!ILLEGAL_RANGE", "!COMMAND", "!ELEMENT"};
  for (const char* k : keywords)
    if (word == k) return true;
  return false;
}

// Counts spaces only; a tab ends the count.
unsigned LeadingSpaces(const std::string& line) {
  unsigned n = 0;
  while (n < line.size() && line[n] == ' ') ++n;
  return n;
}

// Adds the detail lines that follow lines[first - 1]; returns the index of
// the keyword line that ends them (or the end).
std::size_t ReadParameterDetails(XqParameter& param, const std::vector<std::string>& lines,
                                 std::size_t first) {
  // Two passes: the first finds the end of the text and the smallest indent of its non-blank
  // lines, the second strips that indent. Lines indented by 4 and 6 spaces come out with 0 and 2,
  // so the relative layout survives.
  std::size_t end = first;
  unsigned indent = 1000000;
  for (; end < lines.size(); ++end) {
    const Words words = Split(lines[end]);
    if (!words.empty() && IsBlockKeyword(words[0])) break;
    // Blank lines do not take part, as an empty one would force the indent to 0.
    if (!words.empty()) {
      const unsigned n = LeadingSpaces(lines[end]);
      if (n < indent) indent = n;
    }
  }
  for (std::size_t i = first; i < end; ++i) {
    const std::string& line = lines[i];
    // A blank line can be shorter than the indent; substr would throw for it, so it is added
    // unchanged.
    param.AddDetail(line.size() < indent ? line : line.substr(indent));
  }
  return end;
}

// Applies one line of the settings pass; false for a problem line.
bool ApplySetting(XqParameter& param, const Words& words, const std::string& line) {
  const std::string& key = words[0];
  const std::size_t n = words.size();
  // The word count is part of each match. A line such as "!DEFAULT a b" matches nothing, falls
  // through to the last return and is reported as a problem line.
  if (key == "!ALIAS" && n == 2) return param.AddAlias(words[1]);
  if (key == "!DEFAULT" && n == 2) {
    // The choice depends on IsList, so the list flag must be set on the parameter before its
    // settings are applied.
    const bool stored = param.IsList() ? param.AddDefault(words[1]) : param.SetDefault(words[1]);
    return stored && param.LoadDefault();
  }
  if (key == "!REQUIRED" && n == 2) {
    bool flag = false;
    return XqStringToBool(words[1], flag) && param.SetRequired(flag);
  }
  if (key == "!SIMPLE" && n == 2) {
    bool flag = false;
    // Uses the numbers of "!VISIBILITY": true gives 0 like "simple", false gives 1 like "normal".
    return XqStringToBool(words[1], flag) && param.SetVisibility(flag ? 0 : 1);
  }
  if (key == "!KEYLESS" && n == 2) {
    unsigned index = 0;
    return XqStringToUInt(words[1], index, 10) && param.SetKeyless(index);
  }
  if (key == "!LEGAL_VALUE" && n == 2) return param.AddLegalValue(words[1]);
  if (key == "!ILLEGAL_VALUE" && n == 2) return param.AddIllegalValue(words[1]);
  if (key == "!LEGAL_RANGE" && n == 3) return param.AddLegalRange(words[1], words[2]);
  if (key == "!ILLEGAL_RANGE" && n == 3) return param.AddIllegalRange(words[1], words[2]);
  if (key == "!ELEMENT" || key == "!COMMAND") {
    std::string rest;
    // Works on the raw line, because the split words have lost the spacing between them.
    if (!RestOfLine(line, key, rest)) return false;
    return key == "!ELEMENT" ? param.SetElement(rest) : param.SetCommand(rest);
  }
  if (key == "!BRIEF") return param.SetBrief(BriefText(words));
  return false;
}

void ReportProblemLine(const XqParameter& param, const std::string& line) {
  XqGlobalErrorHandler.Error("Problem parsing interface configuration file or parameter %s\n  line : %s",
                             param.GetName().c_str(), line.c_str());
}

// The settings pass over the block lines.
void ApplySettings(XqParameter& param, const std::vector<std::string>& lines) {
  std::size_t i = 0;
  while (i < lines.size()) {
    const std::string& line = lines[i];
    const Words words = Split(line);
    // The type and list lines were already used by ConfigureParameter to create the parameter, so
    // they are passed over and not reported.
    if (Skippable(words) || words[0] == "!END" || words[0] == "!TYPE" || words[0] == "!LIST") {
      ++i;
      continue;
    }
    if (words[0] == "!DETAIL") {
      // The returned index is that of the keyword line after the text, so it is not advanced; the
      // next turn handles that line.
      i = ReadParameterDetails(param, lines, i + 1);
      continue;
    }
    // Handled here so that an unknown word gets its own message. With another number of words the
    // line goes to ApplySetting, which refuses it.
    if (words[0] == "!VISIBILITY" && words.size() == 2) {
      const std::string word = XqToLowerAscii(words[1]);
      if (word == "simple") {
        param.SetVisibility(0);
      } else if (word == "normal") {
        param.SetVisibility(1);
      } else if (word == "hidden") {
        param.SetVisibility(2);
      } else {
        XqGlobalErrorHandler.Error("Unknown keyword, %s, passed to !VISIBILITY", word.c_str());
      }
      ++i;
      continue;
    }
    // A refused setting is reported and the remaining lines are still applied, so one bad line
    // does not lose the parameter.
    if (!ApplySetting(param, words, line)) ReportProblemLine(param, line);
    ++i;
  }
}

// A "!PARAMETER" block; false when it cannot be read or created.
bool ConfigureParameter(XqInterface& itf, LineSource& source, const Words& head) {
  // The caller has checked that head holds at least two words.
  const std::string& name = head[1];
  const int order = head.size() == 3 ? OrderOf(head[2]) : 0;

  // The whole block is read before anything is created, because the type and list flag are needed
  // first and may stand anywhere in it.
  std::vector<std::string> lines;
  bool ended = false;
  std::string line;
  while (source.Next(line)) {
    lines.push_back(line);
    const Words words = Split(line);
    // Tested on each line of the block, so a detail line whose first word is "!END" ends the block
    // as well.
    if (!words.empty() && words[0] == "!END") {
      ended = true;
      break;
    }
  }
  if (!ended) {
    XqGlobalErrorHandler.Error("Configure.  !PARAMETER %s is unterminated (by !END)", name.c_str());
    return false;
  }

  bool list = false;
  // Runs through all lines, so the last "!LIST" decides; without one the parameter is not a list.
  for (const std::string& l : lines) {
    const Words words = Split(l);
    if (words.size() != 2 || words[0] != "!LIST") continue;
    if (!XqStringToBool(words[1], list)) {
      XqGlobalErrorHandler.Error("configuring parameter %s : !LIST must be followed by true or false",
                                 name.c_str());
      return false;
    }
  }

  XqParameter* param = nullptr;
  // Unlike "!LIST", the first "!TYPE" with one word after it decides.
  for (const std::string& l : lines) {
    const Words words = Split(l);
    if (words.size() == 2 && words[0] == "!TYPE") {
      param = itf.AddParamter(words[1]);
      break;
    }
  }
  // Null covers both a block without a usable "!TYPE" line and a type for which the interface gave
  // no parameter.
  if (!param) {
    XqGlobalErrorHandler.Error("Unknown or unspecified type for parameter %s", name.c_str());
    return false;
  }
  param->SetName(name);
  param->SetOrder(order);
  // Must precede the settings pass, which asks IsList when it stores a default.
  param->SetList(list);
  ApplySettings(*param, lines);
  return true;
}

bool ConfigureLevel(XqInterface& itf, LineSource& source);

void ReportCategoryLine(const std::string& line, const char* problem) {
  XqGlobalErrorHandler.Error("Error parsing line\n%s\n%s", line.c_str(), problem);
}

// A "!CATEGORY" line and the category's content.
void ConfigureCategory(XqInterface& itf, LineSource& source, const std::string& line,
                       const Words& words) {
  unsigned quotes = 0;
  for (char c : line)
    if (c == '"') ++quotes;
  // Only reported: the category is still set up from whatever pieces the line yields, so that its
  // content has somewhere to go.
  if (quotes != 0 && quotes != 2) ReportCategoryLine(line, "Invalid number of double quotes");

  Words pieces;
  // Splitting at the quotes lets a name contain blanks. The line !CATEGORY "My files" 3 gives the
  // keyword, My files and the rest, from which the order 3 is read. Without quotes there is one
  // piece, and the plain words supply name and order.
  XqSplitString(pieces, line, "\"");
  std::string name;
  std::string orderWord;
  if (pieces.size() <= 1) {
    name = words[1];
    if (words.size() == 3) orderWord = words[2];
  } else {
    name = pieces[1];
    if (pieces.size() == 3) {
      const Words rest = Split(pieces[2]);
      if (rest.size() > 1)
        ReportCategoryLine(line, "a single word does not follow the quoted category name");
      else if (rest.size() == 1)
        orderWord = rest[0];
    } else if (pieces.size() > 3) {
      ReportCategoryLine(line, "too many quotes");
    }
  }
  const int order = orderWord.empty() ? 0 : OrderOf(orderWord);

  // A category already known by this name is used again, so a later block with the same name adds
  // to it.
  XqInterface* category = itf.GetInterface(name);
  if (!category) category = itf.AddInterface();
  if (!category) {
    XqGlobalErrorHandler.Error("Problem configuring subcategory");
    return;
  }
  category->SetName(name);
  category->SetOrder(order);
  // A failure inside the category is reported but not passed up. The outer level carries on with
  // the line after the one where the inner level stopped.
  if (!ConfigureLevel(*category, source)) XqGlobalErrorHandler.Error("Problem configuring subcategory");
}

// Reads one level of the text into itf and calls itself through ConfigureCategory for nested ones.
// A level ends successfully at its "!END" or at the end of the text. It returns false at a line it
// cannot place or at a parameter block that fails, leaving the lines after that unread.
bool ConfigureLevel(XqInterface& itf, LineSource& source) {
  std::string line;
  // True while line holds a keyword that ended a detail text and has yet to be handled; the next
  // turn then uses it without reading a new line.
  bool held = false;
  for (;;) {
    if (!held && !source.Next(line)) return true;
    held = false;
    const Words words = Split(line);
    if (Skippable(words)) continue;
    const std::string& key = words[0];
    if (key == "!END") return true;
    if (key == "!BRIEF") {
      itf.SetBrief(BriefText(words));
      continue;
    }
    if (key == "!DETAIL") {
      while (source.Next(line)) {
        const Words detail = Split(line);
        // Here a first word starting with an exclamation mark ends the text, whether or not it is
        // a known keyword; a parameter's detail text ends only at the listed ones.
        if (!detail.empty() && detail[0][0] == '!') {
          held = true;
          break;
        }
        itf.AddDetail(line);
      }
      // Nothing held means that the text ran out inside the detail lines, which ends the level
      // normally.
      if (!held) return true;
      continue;
    }
    if (key == "!CATEGORY" && words.size() >= 2) {
      ConfigureCategory(itf, source, line, words);
      continue;
    }
    if (key == "!PARAMETER" && words.size() >= 2) {
      if (!ConfigureParameter(itf, source, words)) return false;
      continue;
    }
    if (key[0] == '!')
      XqGlobalErrorHandler.Error("Probable invalid keyword in interface configuration file\n  line : %s",
                                 line.c_str());
    else
      XqGlobalErrorHandler.Error("Configuring interface.  Unable to parse line\n  line : %s",
                                 line.c_str());
    return false;
  }
}

}  // namespace

bool Configure(XqInterface& itf, XqPlatform::xqistream& in) {
  LineSource source(in);
  return ConfigureLevel(itf, source);
}

bool Configure(XqInterface& itf, const char* text) {
  // A null text means that there is nothing to define and counts as success; strlen must not be
  // given it.
  if (!text) return true;
  XqPlatform::xqisstream in(text, std::strlen(text), false);
  return Configure(itf, in);
}

}  // namespace XqSystem
