// Naming-style records with chosen flags, for the structure-to-name tests.
#ifndef TESTS_IUPAC_S2N_STYLERECORDS_H
#define TESTS_IUPAC_S2N_STYLERECORDS_H

#include <array>
#include <initializer_list>

// A 20-byte style record (count byte 19) with exactly the given flags set.
struct StyleRecord {
  std::array<unsigned char, 20> bytes{};
  StyleRecord(std::initializer_list<int> flags) {
    bytes[0] = 19;
    for (int f : flags) bytes[f] = 1;
  }
  operator const unsigned char*() const { return bytes.data(); }
};

#endif  // TESTS_IUPAC_S2N_STYLERECORDS_H
