// Helpers of the parameter-interface tests: argument vectors and running the
// test driver as a subprocess.
#ifndef TESTS_SYSTEM_INTERFACE_TEST_SUPPORT_H
#define TESTS_SYSTEM_INTERFACE_TEST_SUPPORT_H

#include <map>
#include <string>
#include <vector>

#include "xqtestsupport.h"

namespace XqTest {

// A mutable argv for the parsers; argv[0] is "prog" unless given.
class Args {
 public:
  Args(std::initializer_list<const char*> args);
  int argc() const { return static_cast<int>(m_ptrs.size()) - 1; }
  char** argv() { return m_ptrs.data(); }

 private:
  std::vector<std::string> m_args;
  std::vector<char*> m_ptrs;
};

// Runs the driver with argv[0] "nomcraft" and the given arguments, in the
// given directory (by default a fresh temporary one, so that nothing the
// driver writes lands in the caller's directory), with the given environment
// changes (an empty value removes the variable).
RunResult RunDriver(const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& env = {},
                    const std::string& dir = std::string());

// The text as a regular expression that matches exactly it.
std::string Exactly(const std::string& text);

}  // namespace XqTest

#endif
