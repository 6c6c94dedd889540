// Text and number conversions, case folding, splitting, joining and
// wildcard matching of strings.
//
// The numeric readers accept a whole string or nothing: leading blanks
// (space or tab), the value, trailing blanks. On failure they return false
// and store 0. Radixes run from 2 to 36; any other radix fails.
#ifndef XQSYSTEM_XQCONVERT_H
#define XQSYSTEM_XQCONVERT_H

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace XqSystem {

// ---- readers -------------------------------------------------------------

bool XqIsDigitInRadix(char c, int radix);
bool XqParseSignedInteger(const std::string& text, std::int64_t& value, int radix);
bool XqParseUnsignedInteger(const std::string& text, std::uint64_t& value, int radix);

bool XqStringToInt(const std::string& text, int& value, int radix = 10);
bool XqStringToUInt(const std::string& text, unsigned& value, int radix = 10);
bool XqStringToShort(const std::string& text, short& value, int radix = 10);
bool XqStringToUShort(const std::string& text, unsigned short& value, int radix = 10);
bool XqStringToDouble(const std::string& text, double& value);
bool XqStringToFloat(const std::string& text, float& value);
// Leaves the value unchanged when the text is not one of the boolean words.
bool XqStringToBool(const std::string& text, bool& value);

// ---- writers -------------------------------------------------------------

// Digits are lower case; an empty text for a radix outside 2-36.
std::string XqIntToString(int value, int radix = 10);
std::string XqUIntToString(unsigned value, int radix = 10);
// False (and an empty out) only for a radix outside 2-36.
bool XqInt64ToString(std::int64_t value, std::string& out, int radix = 10);
bool XqUInt64ToString(std::uint64_t value, std::string& out, int radix = 10);
// Formats with "%[.precision]l<conversion>"; the conversion must be one of
// the floating-point letters f F e E g G a A, otherwise the result is false
// and out is empty.
bool XqDoubleToString(double value, std::string& out, char conversion, int precision);
std::string XqBoolToString(bool value);

// ---- string functions ------------------------------------------------------

std::string XqToLowerAscii(const std::string& text);
std::string XqToUpperAscii(const std::string& text);
std::string XqTrimBlanks(const std::string& text);
// Without leading and trailing spaces (0x20 only: a tab at either end stays).
std::string XqTrimSpaces(const std::string& text);
std::string XqCollapseBlanks(const std::string& text);
std::string XqCopyString(const std::string& text);

// Every element followed by the separator.
std::string XqJoinStrings(const std::list<std::string>& parts, const std::string& separator);
std::string XqJoinStrings(const std::vector<std::string>& parts, const std::string& separator);

// Maximal runs of characters not in delims; no empty tokens.
bool XqSplitString(std::vector<std::string>& out, const std::string& text, const std::string& delims);
bool XqSplitString(std::list<std::string>& out, const std::string& text, const std::string& delims);
// As XqSplitString, but a token that opens with a quote character runs to
// the matching closing quote (quotes kept). False for an empty delimiter set.
bool XqSplitStringQuoted(std::vector<std::string>& out, const std::string& text,
                         const std::string& delims, const std::string& quotes);
bool XqSplitStringQuoted(std::list<std::string>& out, const std::string& text,
                         const std::string& delims, const std::string& quotes);

// Wildcard match with at most two '*' in the pattern.
bool XqStringMatch(const std::string& text, const std::string& pattern);

} // namespace XqSystem

#endif
