// Pseudo-random numbers from one 32-bit state word.
#ifndef XQSYSTEM_XQRANDOM_H
#define XQSYSTEM_XQRANDOM_H

namespace XqSystem {

class XqRandomGenerator {
public:
  // Seeds from the clock when asked, otherwise starts from state 0.
  explicit XqRandomGenerator(bool seedFromClock = true);

  void SetSeed(unsigned seed) { m_state = seed; }
  void SeedFromTime();
  // 0 to 2147483647.
  int NextInt();
  // [0, 1).
  double NextDouble();

private:
  unsigned m_state;
};

} // namespace XqSystem

#endif
