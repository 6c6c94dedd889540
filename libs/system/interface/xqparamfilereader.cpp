// Parameter files: one key and its values a line, quoted values allowed.
#include <vector>

#include "xqlegalitylist.h"
#include "xqplatform/xqstream.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqinterface.h"

namespace XqSystem {

namespace {

bool IsQuote(char c) { return c == '\'' || c == '"'; }

// Words of a line; a quoted word keeps its blanks and loses its quotes.
std::vector<std::string> LineWords(const std::string& line) {
  std::vector<std::string> words;
  XqSplitStringQuoted(words, line, " \t\n", "'\"");
  // The length test keeps a word that is a single quote character whole, since size() - 2 would
  // wrap round for it. Front and back are each tested for being a quote, not for being the same
  // one.
  for (std::string& w : words)
    if (w.size() >= 2 && IsQuote(w.front()) && IsQuote(w.back())) w = w.substr(1, w.size() - 2);
  return words;
}

}  // namespace

// A fault makes the result false but reading goes on, so one pass reports the faults of all lines.
// Values taken from good lines stay set even when false is returned.
bool ReadParameterFile(XqInterface& itf, XqPlatform::xqistream& in, bool overwrite,
                       unsigned level) {
  bool ok = true;
  std::vector<char> buf(65536);
  while (in.getline(buf.data(), buf.size())) {
    const std::vector<std::string> words = LineWords(buf.data());
    // Skips blank lines and comments; the test for no words must come before words[0] is used.
    // Quotes are already removed, so a line whose first word is a quoted "#x" is skipped too.
    if (words.empty() || words[0].empty() || words[0][0] == '#') continue;
    const std::string& key = words[0];
    XqParameter* param = XqFindParameterNoCase(itf, key);
    if (!param) {
      XqGlobalErrorHandler.Report(level, "Unknown parameter %s in parameter file (begin comment lines with #)",
                                  key.c_str());
      ok = false;
      continue;
    }
    if (words.size() == 1) {
      XqGlobalErrorHandler.Report(level, "In parameter file key %s is not followed by a value",
                                  key.c_str());
      ok = false;
      continue;
    }
    // Without overwrite, a value set earlier wins over the file. The line is passed over silently,
    // its values unchecked, and ok is not affected.
    if (param->HasValue(0) && !overwrite) continue;
    for (std::size_t i = 1; i < words.size(); ++i) {
      const std::string& word = words[i];
      // Word 0 is the key, so i = 2 is the second value. The first has already been added by then
      // and stays, while the rest of the line is dropped.
      if (i >= 2 && !param->IsList()) {
        XqGlobalErrorHandler.Report(
            level, "Problem in parameter file with key %s.  Key is followed by multiple values.",
            key.c_str());
        ok = false;
        break;
      }
      if (!param->IsLegal(word)) {
        XqGlobalErrorHandler.Report(level,
                                    "%s is not a legal setting for parameter %s (specified in parameter file)%s",
                                    word.c_str(), key.c_str(), XqLegalityList(*param).c_str());
        ok = false;
        // Only this word is passed over; for a list parameter the remaining words of the line are
        // still tried.
        continue;
      }
      // Loads after each added word, so a failure can be reported with the word that caused it.
      if (!param->AddValue(word) || !param->Load()) {
        XqGlobalErrorHandler.Report(
            level, "Unable to load parameter %s listed in parameter file, check that %s is a valid setting",
            key.c_str(), word.c_str());
        ok = false;
      }
    }
  }
  return ok;
}

bool XqReadParameterFile(XqInterface& itf, XqPlatform::xqistream& in, bool overwrite,
                         unsigned level) {
  return ReadParameterFile(itf, in, overwrite, level);
}

}  // namespace XqSystem
