/*
 * Feeds one byte string to the markup, case, translation and keyword functions and returns a
 * description of the first property that fails, or an empty string. The bytes are first copied
 * into a zero-terminated block, which the text functions read. Markup made from that text is then
 * folded and translated, as in the real order of work. The keyword lookups come last, with the
 * global error handler's level raised around them and put back before their results are judged.
 */
#include "text_fuzz_checks.h"

#include <cstring>
#include <memory>

#include "xqiupac/xqcasuninvert.h"
#include "xqiupac/xqnamecase.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqnamemarkup.h"
#include "xqiupac/xqtranslate.h"
#include "xqsystem/xqerror.h"

namespace XqTest {
namespace {

// Markup here means bytes 1 to 0x7F. The loop variable is unsigned because a signed char above
// 0x7F would be negative and pass the test.
bool IsMarkup(const std::string& text) {
  for (unsigned char c : text)
    if (c == 0 || c >= 0x80) return false;
  return true;
}

bool HasNoZeroByte(const std::string& text) { return text.find('\0') == std::string::npos; }

// b must have at least a.size() readable characters. The caller compares the lengths first, and ||
// skips this call when they differ.
std::size_t CountDifferences(const std::string& a, const char* b) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
  return count;
}

}  // namespace

std::string CheckTextFunctions(const std::uint8_t* data, std::size_t size) {
  using namespace XqIUPAC;
  // Text functions read up to the first zero byte; an exact-size block lets
  // AddressSanitizer see any read past it.
  const std::unique_ptr<char[]> block(new char[size + 1]);
  // An empty input may come with a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (size) std::memcpy(block.get(), data, size);
  block[size] = '\0';
  const char* text = block.get();
  // Counts up to the first zero byte, so it can be smaller than size; the length checks below have
  // to use this value.
  const std::size_t length = std::strlen(text);

  const std::string markup = Utf8ToMarkup(text);
  if (!IsMarkup(markup)) return "Utf8ToMarkup wrote a byte outside markup";
  // Reading markup a second time must change nothing, or escapes would be damaged by a repeated
  // conversion.
  if (Utf8ToMarkup(markup.c_str()) != markup) return "Utf8ToMarkup changed markup";
  if (!IsMarkup(Koi8rToMarkup(text))) return "Koi8rToMarkup wrote a byte outside markup";

  if (!IsMarkup(MarkupToAscii(text))) return "MarkupToAscii wrote a byte outside ASCII";
  if (!HasNoZeroByte(MarkupToUtf8(text))) return "MarkupToUtf8 wrote a zero byte";
  if (!HasNoZeroByte(MarkupToHtml(text))) return "MarkupToHtml wrote a zero byte";
  if (!HasNoZeroByte(MarkupToShiftJis(text))) return "MarkupToShiftJis wrote a zero byte";
  if (!HasNoZeroByte(MarkupToEucJp(text))) return "MarkupToEucJp wrote a zero byte";

  const std::string uninverted = UninvertCasName(text);
  if (uninverted.size() > 2 * length + 2) return "UninvertCasName grew the line";

  const std::string folded = FoldNameCase(text);
  if (folded.size() != length) return "FoldNameCase changed the length";
  const std::string capitalised = CapitalizeName(text);
  if (capitalised.size() != length || CountDifferences(capitalised, text) > 1)
    return "CapitalizeName changed more than one character";
  // The main road: markup first, then folding.
  if (FoldNameCase(markup.c_str()).size() != markup.size()) return "FoldNameCase of markup";

  // Translation into English: the folded markup in every language, the raw
  // text (Latin-1 bytes included) in one language chosen by its length, and
  // the English codes, which return the text unchanged.
  const std::string folded_markup = FoldNameCase(markup.c_str());
  for (unsigned code = LanguageChinese; code <= LanguageWelsh; ++code) {
    const std::string translated = TranslateToEnglish(folded_markup.c_str(), code);
    if (!IsMarkup(translated)) return "TranslateToEnglish of markup wrote a byte outside markup";
  }
  // The remainder is 0 to 17, so a text of length 20 uses the second code after LanguageChinese.
  const std::string raw = TranslateToEnglish(text, LanguageChinese + length % 18);
  if (!HasNoZeroByte(raw)) return "TranslateToEnglish wrote a zero byte";
  for (unsigned code : {0u, 1u, 2u, 21u})
    if (TranslateToEnglish(text, code) != text) return "TranslateToEnglish changed an English name";
  if (!HasNoZeroByte(FixElision(text))) return "FixElision wrote a zero byte";

  // The lookups warn on nearly every input; keep standard error quiet.
  const unsigned threshold = XqSystem::XqGlobalErrorHandler.GetLevel();
  // No return may be placed between here and the restoring call below, or the raised level would
  // outlast this input.
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Error);
  // Unlike text, the keyword takes all size bytes, zero bytes included.
  const std::string keyword(reinterpret_cast<const char*>(data), size);
  const int language = XqGetIUPACLanguage(keyword);
  const unsigned char* style = XqGetIUPACNamStyle(keyword);
  const int charset = XqGetIUPACCharset(keyword);
  XqSystem::XqGlobalErrorHandler.SetLevel(threshold);
  // Code 2 lies inside the range, but no keyword gives it.
  if (language < 0 || language > 20 || language == 2) return "XqGetIUPACLanguage code";
  if (style == nullptr || style[0] != 19) return "XqGetIUPACNamStyle record";
  if (charset < 0 || charset > 5) return "XqGetIUPACCharset code";
  return {};
}

}  // namespace XqTest
