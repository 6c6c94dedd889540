// Runs the nomcraft command as a subprocess in a fresh temporary directory.
#ifndef TESTS_APPS_NOMCRAFT_RUN_H
#define TESTS_APPS_NOMCRAFT_RUN_H

#include <string>
#include <vector>

namespace NomcraftTest {

struct RunResult {
  int status = -1;  // exit status; -1 when the process did not exit normally
  std::string out;  // standard output (empty when it went elsewhere)
  std::string err;  // standard error
};

struct RunOptions {
  std::string input;     // bytes on standard input
  std::string stdoutTo;  // a path to send standard output to instead (e.g. /dev/full)
};

// A temporary directory of this test run, removed at exit.
std::string MakeTempDir();
void WriteFile(const std::string& path, const std::string& content);
std::string ReadFile(const std::string& path);
// The whole gzip file, unpacked; "<not readable>" when it cannot be opened.
std::string ReadGzipFile(const std::string& path);

// Runs nomcraft with the arguments in the directory dir.
RunResult RunNomcraft(const std::vector<std::string>& args, const std::string& dir,
              const RunOptions& options = RunOptions());

// The banner as the command prints it on standard error, empty line included.
std::string Banner();

}  // namespace NomcraftTest

#endif  // TESTS_APPS_NOMCRAFT_RUN_H
