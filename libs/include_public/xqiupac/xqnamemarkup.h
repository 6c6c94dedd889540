// The naming engine's internal ASCII text form of names (NameMarkup) and the
// converters into and out of it.
//
// Markup escapes: "$a" "$b" "$g" "$d" "$e" "$l" for the Greek letters alpha,
// beta, gamma, delta, epsilon and lambda ("$c" is read as gamma too); "\u"
// with four hexadecimal digits for any other 16-bit code point (written with
// lower-case digits); "^{...}" for a superscript.
#ifndef XQIUPAC_XQNAMEMARKUP_H
#define XQIUPAC_XQNAMEMARKUP_H

#include <string>

namespace XqIUPAC {

// 0 to 15 for a hexadecimal digit of either case, -1 for any other character.
int HexDigitValue(char c);

// The value of four hexadecimal digits at text, first digit highest; -1 when
// they are not four hexadecimal digits. Reads no further than the first
// character that is not a digit, so it never passes a terminating zero.
int ParseHexCode4(const char* text);

// Readers: every text is zero-terminated; none fails.
std::string Utf8ToMarkup(const char* text);   // UTF-8, with a Latin-1 fallback
std::string Koi8rToMarkup(const char* text);  // KOI8-R

// Renderers.
std::string MarkupToAscii(const char* markup);  // accented letters folded
std::string MarkupToUtf8(const char* markup);
std::string MarkupToHtml(const char* markup);
std::string MarkupToShiftJis(const char* markup);  // Japanese characters
std::string MarkupToEucJp(const char* markup);     // the same, in EUC-JP

}  // namespace XqIUPAC

#endif  // XQIUPAC_XQNAMEMARKUP_H
