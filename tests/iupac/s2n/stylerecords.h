// Naming styles for the structure-to-name tests: the style of a keyword and
// records with chosen flags.
#ifndef TESTS_IUPAC_S2N_STYLERECORDS_H
#define TESTS_IUPAC_S2N_STYLERECORDS_H

#include <array>
#include <initializer_list>

#include "xqiupac/xqnamekeywords.h"

// The naming style of a keyword ("corvane", "iupac", ...).
inline const unsigned char* Style(const char* keyword) {
  return XqIUPAC::XqGetIUPACNamStyle(keyword);
}

// A 20-byte style record (count byte 19) with exactly the given flags set.
struct StyleRecord {
  std::array<unsigned char, 20> bytes{};
  StyleRecord(std::initializer_list<int> flags) {
    bytes[0] = 19;
    for (int f : flags) bytes[f] = 1;
  }
  operator const unsigned char*() const { return bytes.data(); }
};

// The record without flags.
inline const StyleRecord kPlain{};
// The record with flags 5, 6, 7, 8, 13 and 16 ("autonom").
inline const StyleRecord kRecord6({5, 6, 7, 8, 13, 16});

#endif  // TESTS_IUPAC_S2N_STYLERECORDS_H
