/*
 * Runs the probe program through the shell with a mode word and returns its exit status and both
 * output streams. The streams pass through two files in the working directory, which are read once
 * the child has ended and then removed.
 */
#include "xqprobe.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

namespace XqTest {

XqProbeResult XqRunProbe(const std::string& mode) {
  // The process id keeps test processes that run side by side from sharing files.
  const std::string base = "xqprobe_" + std::to_string(::getpid()) + "_" + mode;
  const std::string command = std::string(XQ_PROBE_PATH) + " " + mode + " >" + base +
                              ".out 2>" + base + ".err";
  const int raw = std::system(command.c_str());
  XqProbeResult result;
  // WEXITSTATUS means something only after a normal exit, so otherwise status keeps its initial
  // value.
  if (raw != -1 && WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
  result.out = ReadFile(base + ".out");
  result.err = ReadFile(base + ".err");
  std::remove((base + ".out").c_str());
  std::remove((base + ".err").c_str());
  return result;
}

}  // namespace XqTest
