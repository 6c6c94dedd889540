// Small integer helpers.
#include "xqsystem/xqintmath.h"

namespace XqSystem {

// Tests divisibility by a nonzero b; finds floor(log2) by shifting, -1 for zero.
bool XqIsMultiple(unsigned a, unsigned b) { return a % b == 0; }

int XqFloorLog2(unsigned value) {
  int log = -1;
  while (value != 0) {
    ++log;
    value >>= 1;
  }
  return log;
}

} // namespace XqSystem
