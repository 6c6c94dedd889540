// The oxide word of an N-oxide or S-oxide written after a hyphen
// ("pyridine-N-oxide").
#ifndef XQIUPAC_HYPHENEDOXIDES_H
#define XQIUPAC_HYPHENEDOXIDES_H

namespace XqIUPAC {

// Whether the oxide word at `at` in `text` (its "OXIDE", or the "DI" before
// it) follows its locants after a hyphen written against the word before:
// "pyridine-N-oxide", "thiophene-1,1-dioxide".
bool OxideLocantsHyphened(const char* text, const char* at);

// After a failed reading: when name holds such an oxide word, says that the
// oxide follows the name after a blank and returns true.
bool ExplainHyphenedOxide(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HYPHENEDOXIDES_H
