// Small integer helpers.
#ifndef XQSYSTEM_XQINTMATH_H
#define XQSYSTEM_XQINTMATH_H

namespace XqSystem {

// Whether a is a multiple of b; b must not be 0.
bool XqIsMultiple(unsigned a, unsigned b);
// Index of the highest set bit; -1 for 0.
int XqFloorLog2(unsigned value);

} // namespace XqSystem

#endif
