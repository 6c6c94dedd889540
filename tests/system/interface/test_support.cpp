/*
 * Builds argument vectors, runs the test driver in a controlled environment, and turns expected
 * messages into patterns for death tests.
 */
#include "test_support.h"

namespace XqTest {

Args::Args(std::initializer_list<const char*> args) : m_args{"prog"} {
  for (const char* a : args) m_args.emplace_back(a);
  // Pointers are taken only once all strings are in place, since a growing vector moves its
  // strings and would leave earlier pointers dangling.
  for (std::string& a : m_args) m_ptrs.push_back(a.data());
  m_ptrs.push_back(nullptr);
}

RunResult RunDriver(const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& env, const std::string& dir) {
  std::vector<std::string> argv{"nomcraft"};
  argv.insert(argv.end(), args.begin(), args.end());
  // The help texts are laid out for a fixed width.
  std::map<std::string, std::string> changes{{"COLUMNS", ""}};
  // The caller's entries come second, so they can override COLUMNS.
  for (const auto& [name, value] : env) changes[name] = value;
  return RunProgram(XQITF_DRIVER, argv, changes, dir);
}

std::string Exactly(const std::string& text) {
  std::string re = "^";
  for (char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) re += '\\';
    re += c;
  }
  return re + "$";
}

}  // namespace XqTest
