// Runs the probe program in a fresh process and collects what it printed.
#ifndef TESTS_SYSTEM_CORE_XQPROBE_H
#define TESTS_SYSTEM_CORE_XQPROBE_H

#include <string>

#include "xqtestsupport.h"

namespace XqTest {

inline RunResult XqRunProbe(const std::string& mode) {
  return RunProgram(XQ_PROBE_PATH, {XQ_PROBE_PATH, mode}, {}, ".");
}

}  // namespace XqTest

#endif  // TESTS_SYSTEM_CORE_XQPROBE_H
