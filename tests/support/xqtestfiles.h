// Files and programs for tests: scratch directories, whole-file reads and
// writes, and a program run in a child process with its output collected.
#ifndef NOMCRAFT_TESTS_SUPPORT_XQTESTFILES_H
#define NOMCRAFT_TESTS_SUPPORT_XQTESTFILES_H

#include <map>
#include <string>
#include <vector>

namespace XqTest {

// A fresh empty directory under the system's temporary area; the test program
// removes it when it ends (a forked child leaves it alone).
std::string MakeTempDir();

// Writes the bytes as the whole file.
void WriteFile(const std::string& path, const std::string& bytes);
// The whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);
// The path of a file of the source tree, from its path below the top
// (NOMCRAFT_SOURCE_DIR, as the tests run; else the current directory).
std::string SourcePath(const std::string& relative);
// The whole file at this path below the source tree; empty when it cannot be
// read.
std::string ReadSourceFile(const std::string& relative);

struct RunResult {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs the program with these arguments (argv[0] first) in a child process,
// in the directory (by default a fresh temporary one, so that nothing the
// program writes lands in the caller's directory), with the environment
// changes (an empty value removes the variable).
RunResult RunProgram(const std::string& path, const std::vector<std::string>& argv,
                     const std::map<std::string, std::string>& env = {},
                     const std::string& dir = std::string());

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_SUPPORT_XQTESTFILES_H
