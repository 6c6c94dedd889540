// Clocks, sleeping and the machine description over POSIX.
#include "xqplatform/xqtime.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace XqPlatform {

// Turns POSIX clocks, sleeping and system queries into plain numbers and strings. The functions
// share no state and need no order of calls. Intervals belong to the monotonic counter, which
// setting the date does not move, while the time of day and the date text follow the wall clock. A
// sleep interrupted by a signal goes on with the time that remained.
void XqSleepMilliseconds(unsigned milliseconds) {
  timespec req{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
  timespec rem{};
  while (nanosleep(&req, &rem) != 0 && errno == EINTR) req = rem;
}

uint64_t XqGetPerformanceCounter() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // The value is in nanoseconds from an unspecified start, so only differences mean something: 2 s
  // and 5 ns give 2000000005.
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000ULL + static_cast<uint64_t>(ts.tv_nsec);
}

int XqGetTimeOfDay(XqTimeOfDay* tv) {
  // A null target is accepted and also returns 0.
  if (!tv) return 0;
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tv->tv_sec = static_cast<uint32_t>(ts.tv_sec);
  tv->tv_usec = static_cast<uint32_t>(ts.tv_nsec / 1000);
  return 0;
}

std::string XqGetDateString() {
  const time_t now = time(nullptr);
  tm local{};
  char text[32];
  // asctime_r needs at least 26 bytes, and its text ends in a newline that stays in the result.
  if (!localtime_r(&now, &local) || !asctime_r(&local, text)) return std::string();
  return std::string(text);
}

std::string XqGetComputerName() {
  char name[1024];
  if (gethostname(name, sizeof name) != 0) return std::string();
  // POSIX does not promise a terminator when the name is cut, so one is set in the last byte.
  name[sizeof name - 1] = '\0';
  return std::string(name);
}

std::string XqGetOSName() {
  utsname u{};
  if (uname(&u) != 0) return "Unknown";
  // System name, release and build, in the form "<system> <release> Build(<version>)\n".
  std::string text = u.sysname;
  text += ' ';
  text += u.release;
  text += " Build(";
  text += u.version;
  text += ")\n";
  return text;
}

std::string XqGetProcessorName() {
  utsname u{};
  if (uname(&u) != 0) return "Unknown";
  const std::string machine = u.machine;
  std::string text;
  // Names without an entry in this chain, such as aarch64, are passed on unchanged.
  if (machine == "x86_64" || machine == "amd64")
    text = "AMD64";
  else if (machine == "ia64")
    text = "IA64";
  else if (machine == "i386" || machine == "i486" || machine == "i586" || machine == "i686")
    text = machine == "i386" ? "Intel 386" : machine == "i486" ? "Intel 486" : machine == "i586" ? "Intel Pentium" : "Intel Pentium III";
  else if (!machine.empty())
    text = machine;
  else
    text = "Unknown";
  // Counts configured processors, not just those online. Eight give "AMD64 (x8)"; a single one, or
  // a failed query returning -1, adds nothing.
  const long n = sysconf(_SC_NPROCESSORS_CONF);
  if (n > 1) text += " (x" + std::to_string(n) + ")";
  return text;
}

}  // namespace XqPlatform
