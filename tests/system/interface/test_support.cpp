#include "test_support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace XqTest {

Args::Args(std::initializer_list<const char*> args) : m_args{"prog"} {
  for (const char* a : args) m_args.emplace_back(a);
  for (std::string& a : m_args) m_ptrs.push_back(a.data());
  m_ptrs.push_back(nullptr);
}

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
  std::error_code ignored;
  for (const std::string& dir : TempDirs()) std::filesystem::remove_all(dir, ignored);
}

}  // namespace

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "xqitftest.XXXXXX").string();
  char* dir = mkdtemp(pattern.data());
  if (!dir) return std::string();
  if (TempDirs().empty()) {
    g_owner = getpid();
    std::atexit(RemoveTempDirs);
  }
  TempDirs().push_back(dir);
  return dir;
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

RunResult RunDriver(const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& env, const std::string& dir) {
  const std::string tmp = MakeTempDir();
  const std::string outPath = tmp + "/out";
  const std::string errPath = tmp + "/err";
  const std::string workDir = dir.empty() ? MakeTempDir() : dir;
  std::vector<std::string> all{"nomcraft"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    unsetenv("COLUMNS");
    for (const auto& [name, value] : env) {
      if (value.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), value.c_str(), 1);
    }
    if (chdir(workDir.c_str()) != 0) _exit(127);
    execv(XQITF_DRIVER, argv.data());
    _exit(127);
  }
  RunResult result;
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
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
