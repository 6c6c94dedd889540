// Runs the probe program in a fresh process and collects what it printed.
#ifndef TESTS_SYSTEM_CORE_XQPROBE_H
#define TESTS_SYSTEM_CORE_XQPROBE_H

#include <string>

namespace XqTest {

struct XqProbeResult {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;
};

XqProbeResult XqRunProbe(const std::string& mode);

}  // namespace XqTest

#endif  // TESTS_SYSTEM_CORE_XQPROBE_H
