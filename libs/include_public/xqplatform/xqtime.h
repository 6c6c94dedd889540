// Clocks, sleeping and a description of the machine.
#ifndef XQPLATFORM_XQTIME_H
#define XQPLATFORM_XQTIME_H

#include <cstdint>
#include <string>

namespace XqPlatform {

// Time of day: seconds since 1970-01-01 00:00 UTC (low 32 bits) and the
// microseconds within that second.
struct XqTimeOfDay {
  uint32_t tv_sec;
  uint32_t tv_usec;
};

// Suspends the calling thread; the wait of every spin loop (1 ms a try).
void XqSleepMilliseconds(unsigned milliseconds);
// A monotonic high-resolution count (nanoseconds).
uint64_t XqGetPerformanceCounter();
// Fills tv with the current time; a null tv is ignored. Always 0.
int XqGetTimeOfDay(XqTimeOfDay* tv);
// The local time now in the asctime form, e.g. "Thu Dec 10 21:41:11 2026\n".
std::string XqGetDateString();
// The host name; empty when it cannot be read.
std::string XqGetComputerName();
// The operating system: name, release and build, ending in a line feed;
// "Unknown" when no information is available.
std::string XqGetOSName();
// The processor kind, with " (xN)" for N > 1 processors; "Unknown" when no
// information is available.
std::string XqGetProcessorName();

}  // namespace XqPlatform

#endif  // XQPLATFORM_XQTIME_H
