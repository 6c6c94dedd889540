/*
 * Runs the command as a child process with its standard streams tied to files, then reads those
 * files back once the child has ended. Because they are files and not pipes, large output cannot
 * block the child while the parent waits for it. Each run gets a new directory for its stream
 * files, apart from the one the command works in, and the list of directories made is cleared from
 * disk at normal exit.
 */
#include "nomcraft_run.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace NomcraftTest {

namespace {

std::vector<std::string>& TempDirs() {
  static std::vector<std::string> dirs;
  return dirs;
}

void RemoveTempDirs() {
  std::error_code ignored;
  for (const std::string& dir : TempDirs()) std::filesystem::remove_all(dir, ignored);
}

}  // namespace

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "nomcrafttest.XXXXXX").string();
  if (!mkdtemp(pattern.data())) return std::string();
  // Registered once, with the first directory. TempDirs() has built its static list by then, so
  // the list is destroyed only after RemoveTempDirs has run.
  if (TempDirs().empty()) std::atexit(RemoveTempDirs);
  TempDirs().push_back(pattern);
  return pattern;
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

std::string ReadGzipFile(const std::string& path) {
  std::string bytes;
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return "<not readable>";
  char buf[4096];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) bytes.append(buf, static_cast<std::size_t>(n));
  gzclose(f);
  return bytes;
}

RunResult RunNomcraft(const std::vector<std::string>& args, const std::string& dir, const RunOptions& options) {
  const std::string tmp = MakeTempDir();
  const std::string inPath = tmp + "/stdin";
  const std::string outPath = options.stdoutTo.empty() ? tmp + "/stdout" : options.stdoutTo;
  const std::string errPath = tmp + "/stderr";
  WriteFile(inPath, options.input);

  // Run as "nomcraft", the name that help texts show.
  std::vector<std::string> all{"nomcraft"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of all, which must stay unchanged until execv.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(inPath.c_str(), O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit skips the atexit handlers; with exit, the child would run RemoveTempDirs and delete
    // the parent's directories. The parent sees status 127.
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    unsetenv("COLUMNS");
    // Comes after the opens, so a relative stdoutTo is not taken from dir.
    if (chdir(dir.c_str()) != 0) _exit(127);
    execv(NOMCRAFT_EXE, argv.data());
    _exit(127);
  }
  RunResult result;
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (options.stdoutTo.empty()) result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}

std::string Banner() {
  utsname host{};
  uname(&host);
  return "nomcraft - Name to Structure Conversion\n"
         "Corvane\n"
         "   Version: 2.0.1\n"
         "     Built: 20100330\n"
         "  Platform: linux-" + std::string(host.machine) + "-gcc" + std::to_string(__GNUC__) + "\n"
         "\n";
}

}  // namespace NomcraftTest
