// Locant texts and locant sets.
#include "xqiupac/locanttext.h"

#include <algorithm>
#include <cstdio>

namespace XqIUPAC {

namespace {

// Text of a locant family; nullptr for a family that has none.
const char* FamilyText(unsigned family) {
  // The plain family 0x7f returns an empty text, which is valid and differs from nullptr: its
  // locants are bare numbers.
  switch (family) {
    case 0x02: return "C";
    case 0x03: return "N";
    case 0x04: return "O";
    case 0x05: return "P";
    case 0x06: return "S";
    case 0x08: return "Se";
    case 0x0a: return "Te";
    case 0x0b: return "o";
    case 0x0c: return "m";
    case 0x0d: return "p";
    case 0x0e: return "$a";
    case 0x0f: return "$b";
    case 0x10: return "$g";
    case 0x11: return "$d";
    case 0x12: return "$e";
    case 0x7f: return "";
    default: return nullptr;
  }
}

const char* PrimeText(unsigned primes) {
  switch (primes) {
    case 1: return "'";
    case 2: return "\"";
    case 3: return "\"'";
    case 4: return "\"\"";
    default: return "";
  }
}

}  // namespace

std::string LocantText(LocantCode code, bool elementFirst) {
  const char* family = FamilyText(code >> 24);
  if (family == nullptr) return "BLAH";
  // Below the family byte, a code holds 16 bits of number, 4 of letter and 4 of primes. So
  // 0x03000201 reads "N2'", or "2-N'" with elementFirst, and 0x7f000410 reads "4a".
  const unsigned number = (code >> 8) & 0xffff;
  const unsigned letter = (code >> 4) & 0xf;
  std::string numberText;
  if (number != 0) numberText = std::to_string(number);
  std::string letterText;
  if (letter != 0) letterText = static_cast<char>('a' + letter - 1);
  const char* primes = PrimeText(code & 0xf);
  if (elementFirst && number != 0 && *family != '\0')
    return numberText + letterText + "-" + family + primes;
  return family + numberText + primes + letterText;
}

void SortLocants(std::vector<LocantCode>& locants) {
  std::sort(locants.begin(), locants.end(), LocantLess);
}

// Sorts the caller's vector in place and keeps duplicates. The text ends in a hyphen, ready for a
// prefix, or is empty if no locant was written.
std::string LocantSetText(std::vector<LocantCode>& locants, bool elementFirst) {
  SortLocants(locants);
  std::string text;
  bool written = false;
  for (LocantCode code : locants) {
    // Zero would print as "BLAH" and a bare 0x7f family as nothing, so both are skipped; the
    // written flag keeps commas between real locants only.
    if (code == 0 || code == 0x7f000000) continue;
    if (written) text += ',';
    text += LocantText(code, elementFirst);
    written = true;
  }
  if (written) text += '-';
  return text;
}

}  // namespace XqIUPAC
