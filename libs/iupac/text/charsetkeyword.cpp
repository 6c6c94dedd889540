// Character-set keywords that name the markup renderers.
#include "xqiupac/xqnamekeywords.h"

#include "keywordtable.h"
#include "xqsystem/xqconvert.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {
namespace {

// Maps charset keywords to renderer constants; the keys are lower case because the lookup lowers
// its argument first, so "UTF8" finds "utf8".
constexpr Text::KeywordEntry kCharsets[] = {
    {"default", CharsetDefault}, {"ascii", CharsetAscii},    {"utf8", CharsetUtf8},
    {"html", CharsetHtml},       {"sjis", CharsetShiftJis},  {"eucjp", CharsetEucJp},
};

}  // namespace

int XqGetIUPACCharset(const std::string& keyword) {
  const int found = Text::FindKeyword(XqSystem::XqToLowerAscii(keyword), kCharsets);
  if (found >= 0) return kCharsets[found].value;
  // An unknown keyword is not fatal: it is logged as the caller spelled it, and the result equals
  // that for "default".
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unknown charset passed to XqGetIUPACCharset: %s", keyword.c_str());
  return CharsetDefault;
}

}  // namespace XqIUPAC
