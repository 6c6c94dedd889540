// Linear congruential generator mixing three steps into one 31-bit result.
#include "xqsystem/xqrandom.h"

#include <ctime>

namespace XqSystem {

namespace {

// Seeds the state from the clock or with zero. Each NextInt advances it three steps, and
// NextDouble scales that result.
unsigned ClockSeed() { return static_cast<unsigned>(std::time(nullptr)); }

unsigned Step(unsigned x) { return x * 1103515245u + 12345u; }

} // namespace

XqRandomGenerator::XqRandomGenerator(bool seedFromClock)
    : m_state(seedFromClock ? ClockSeed() : 0u) {}

void XqRandomGenerator::SeedFromTime() { m_state = ClockSeed(); }

int XqRandomGenerator::NextInt() {
  const unsigned x1 = Step(m_state);
  const unsigned x2 = Step(x1);
  const unsigned x3 = Step(x2);
  m_state = x3;
  // Takes 11, 10 and 10 bits, placed from bits 20, 10 and 0, so the result has 31 bits and is
  // never negative.
  const unsigned r = (((x1 >> 16) & 0x7FFu) << 20) ^ (((x2 >> 16) & 0x3FFu) << 10) ^
                     ((x3 >> 16) & 0x3FFu);
  return static_cast<int>(r);
}

// The factor is 2^-31, giving values from 0 up to but excluding 1.
double XqRandomGenerator::NextDouble() { return NextInt() * 4.656612873077393e-10; }

} // namespace XqSystem
