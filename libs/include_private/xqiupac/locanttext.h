// Locants as text, locant sets, and the alphanumeric order of names and name
// parts used by the structure-to-name engine.
#ifndef XQIUPAC_LOCANTTEXT_H
#define XQIUPAC_LOCANTTEXT_H

#include <cstddef>
#include <string>
#include <vector>

#include "xqiupac/fragment.h"
#include "xqiupac/namingrecords.h"

namespace XqIUPAC {

// Text of one locant: "2", "4a", "N'", "$a"; with elementFirst a numbered
// element locant is written "1-N". An unknown family gives "BLAH".
std::string LocantText(LocantCode locant, bool elementFirst);
// "1,2,4-" for a set; the empty text when no locant is written. Sorts the
// vector in place.
std::string LocantSetText(std::vector<LocantCode>& locants, bool elementFirst);
// Ascending as unsigned words.
void SortLocants(std::vector<LocantCode>& locants);
inline bool LocantLess(LocantCode a, LocantCode b) { return a < b; }

// Position of the next letter of text at or after from that counts in the
// alphanumeric order, or npos.
std::size_t FirstSortLetter(const std::string& text, std::size_t from = 0);
// Position of the first decimal digit at or after from, or npos.
std::size_t FirstDigit(const std::string& text, std::size_t from = 0);

// Negative, 0 or positive: the letters that count, then the embedded numbers.
int AlphanumericCompare(const std::string& a, const std::string& b);
int CompareSortLetters(const std::string& a, const std::string& b);
int CompareEmbeddedNumbers(const std::string& a, const std::string& b);
int CompareNameLists(const std::vector<std::string>& a, const std::vector<std::string>& b);

// Sort orderings (true when a goes first).
bool PartRecordLess(const PartEntry& a, const PartEntry& b);
bool PrefixTextLess(const GroupPrefix& a, const GroupPrefix& b);
bool KeyedNameLess(const KeyedName& a, const KeyedName& b);

}  // namespace XqIUPAC

#endif  // XQIUPAC_LOCANTTEXT_H
