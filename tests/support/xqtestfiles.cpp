/*
 * Gives tests scratch directories, file access and child processes whose output is collected.
 * Directories go into one process-wide list that an exit handler walks to delete them. RunProgram
 * draws its own directories from that list, sends the child's standard output and error to files
 * there, and reads them back after the wait.
 */
#include "xqtestfiles.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace XqTest {
namespace {

// Temporary directories of this run, removed at exit.
std::vector<std::string>& TempDirs() {
  static std::vector<std::string> dirs;
  return dirs;
}

pid_t g_owner = 0;

// Only the process that made them (not a forked death-test child) removes them.
void RemoveTempDirs() {
  if (getpid() != g_owner) return;
  // With an error code given, a failed removal does not throw out of the exit handler.
  std::error_code ignored;
  for (const std::string& dir : TempDirs()) std::filesystem::remove_all(dir, ignored);
}

}  // namespace

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "xqtest.XXXXXX").string();
  char* dir = mkdtemp(pattern.data());
  if (!dir) return std::string();
  // An empty list marks the first directory, so the handler is registered once. The list's static
  // is built before atexit is called and is therefore destroyed after the handler has run.
  if (TempDirs().empty()) {
    g_owner = getpid();
    std::atexit(RemoveTempDirs);
  }
  TempDirs().push_back(dir);
  return dir;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string SourcePath(const std::string& relative) {
  const char* top = std::getenv("NOMCRAFT_SOURCE_DIR");
  return std::string(top ? top : ".") + "/" + relative;
}

std::string ReadSourceFile(const std::string& relative) { return ReadFile(SourcePath(relative)); }

RunResult RunProgram(const std::string& path, const std::vector<std::string>& argv,
                     const std::map<std::string, std::string>& env, const std::string& dir) {
  const std::string tmp = MakeTempDir();
  const std::string outPath = tmp + "/out";
  const std::string errPath = tmp + "/err";
  const std::string workDir = dir.empty() ? MakeTempDir() : dir;
  // execv takes pointers to writable strings, so the arguments are copied; the copy must not
  // change once args points into it.
  std::vector<std::string> all(argv);
  std::vector<char*> args;
  for (std::string& a : all) args.push_back(a.data());
  args.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    for (const auto& [name, value] : env) {
      if (value.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), value.c_str(), 1);
    }
    // The directory changes before execv, so a relative program path is looked up from workDir.
    if (chdir(workDir.c_str()) != 0) _exit(127);
    execv(path.c_str(), args.data());
    _exit(127);
  }
  RunResult result;
  int status = 0;
  // A failed fork or a child ended by a signal leaves status at -1; a failed chdir or execv shows
  // as 127.
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}

}  // namespace XqTest
