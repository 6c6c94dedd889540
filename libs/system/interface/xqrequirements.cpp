// Requirement checks: required parameters, and requirement blocks of
// alternatives ("!REQUIREMENT", "!OPTION", "!ERROR_MSG", "!END").
#include <vector>

#include "xqsystem/xqerror.h"
#include "xqsystem/xqinterface.h"

namespace XqSystem {

// Decides whether the parameters set on an interface are sufficient and reports what is lacking.
// HasRequired first runs the check of the single required parameters, then walks the requirement
// text block by block and passes each "!OPTION" line to EvaluateOption. The terms of one option
// must all hold, while one option that holds satisfies its block. A failed check does not stop the
// later ones, so several gaps can be reported in one call.
bool CheckRequiredParameters(XqInterface& itf, unsigned level) {
  bool ok = true;
  for (XqIter<XqParameter> p(itf.GetParameters(true)); p; ++p) {
    if (p->GetRequired() && !p->IsSet(0)) {
      XqGlobalErrorHandler.Report(level, "Missing required parameter %s", p->GetName().c_str());
      ok = false;
    }
  }
  return ok;
}

namespace {

using Words = std::vector<std::string>;

Words Split(const std::string& line) {
  Words words;
  XqSplitString(words, line, " \t\n");
  return words;
}

// The test for empty must come first, because words[0] does not exist on a blank line.
bool Skippable(const Words& words) { return words.empty() || words[0][0] == '#'; }

// A word that opens with '-' or '!' starts a new term and is not taken as the value of the key
// before it.
bool IsValueWord(const std::string& word) { return word[0] != '-' && word[0] != '!'; }

enum class OptionResult { Holds, Fails, Error };

// Evaluates the terms of one "!OPTION" line.
OptionResult EvaluateOption(const XqInterface& itf, const Words& words, const std::string& line) {
  // Stays true for an option without terms. For "!OPTION -mode fast !-quiet", -mode must contain
  // fast and -quiet must have neither value nor default.
  bool holds = true;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.size() < 2) {
      XqGlobalErrorHandler.Error("HasRequired.  Problem parsing !OPTION\n line : %s", line.c_str());
      return OptionResult::Error;
    }
    const bool negated = word[0] == '!';
    const std::string key = negated ? word.substr(1) : word;
    if (key.empty() || key[0] != '-') continue;  // no condition
    const XqParameter* param = XqFindParameterNoCase(itf, key);
    if (!param) {
      XqGlobalErrorHandler.Error("HasRequired.  Unknown key %s in !OPTION\n line : %s", word.c_str(),
                                 line.c_str());
      return OptionResult::Error;
    }
    bool term;
    if (i + 1 < words.size() && IsValueWord(words[i + 1])) {
      // The ++i consumes the value, so the loop does not look at it again as a term.
      term = param->ContainsValue(words[++i]);
    } else {
      term = param->HasValue(0) || param->HasDefault(0);
    }
    if (negated) term = !term;
    // No early exit, so an unknown key later on the line is still reported.
    if (!term) holds = false;
  }
  return holds ? OptionResult::Holds : OptionResult::Fails;
}

}  // namespace

bool HasRequired(XqInterface& itf, const char* requirements, unsigned level) {
  bool result = CheckRequiredParameters(itf, level);
  if (!requirements) return result;

  Words lines;
  XqSplitString(lines, requirements, "\n");
  std::size_t i = 0;
  while (i < lines.size()) {
    const std::string& line = lines[i];
    const Words words = Split(line);
    ++i;
    if (Skippable(words)) continue;
    if (words[0] != "!REQUIREMENT") {
      XqGlobalErrorHandler.Error("HasRequired, Problem parsing requirement\n line %s", line.c_str());
      // A stray line outside a block is reported but does not change the result.
      continue;
    }
    bool satisfied = false;
    std::string message;
    while (i < lines.size()) {
      const std::string& inner = lines[i];
      const Words innerWords = Split(inner);
      ++i;
      if (Skippable(innerWords)) continue;
      if (innerWords[0] == "!END") break;
      if (innerWords[0] == "!OPTION") {
        const OptionResult r = EvaluateOption(itf, innerWords, inner);
        // An option that cannot be evaluated ends the whole check; the blocks after it are not
        // looked at.
        if (r == OptionResult::Error) return false;
        if (r == OptionResult::Holds) satisfied = true;
        continue;
      }
      if (innerWords[0] == "!ERROR_MSG") {
        while (i < lines.size()) {
          const Words msgWords = Split(lines[i]);
          // The line with '!' is not consumed, so the loop around this one still sees the "!END"
          // or "!OPTION".
          if (!msgWords.empty() && msgWords[0][0] == '!') break;
          if (msgWords.empty())
            message += "\n";
          else if (msgWords[0][0] != '#')
            message += lines[i] + "\n";
          ++i;
        }
      }
    }
    // A block without any option also ends up here, as nothing could satisfy it.
    if (!satisfied) {
      XqGlobalErrorHandler.Report(level, "Missing requirements:\n%s", message.c_str());
      result = false;
    }
  }
  return result;
}

}  // namespace XqSystem
