// The documents and temporary folders and temporary names.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include "xqplatform/xqonce.h"
#include "xqplatform/xqpath.h"

namespace XqPlatform {

namespace {

// Finds the user's documents folder and the temporary folder, and makes short temporary names. The
// documents lookup starts at the home folder and falls back to it, or to an empty string when no
// home is known. The temporary folder is set up through a one-time initialiser, and this empty tag
// gives that initialiser a template instance of its own.
struct TempFolderTag {};

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME")) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd pw{};
  passwd* found = nullptr;
  // getpwuid_r also returns 0 when the user has no entry and then leaves found null, so both are
  // tested.
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return std::string();
}

}  // namespace

std::string XqGetDocumentsFolder() {
  const std::string profile = HomeFolder();
  if (profile.empty()) return profile;
  const std::string base = profile.back() == '/' ? profile : profile + "/";
  if (XqPathExists(base + "Documents")) return base + "Documents";
  if (XqPathExists(base + "My Documents")) return base + "My Documents";
  return profile;
}

std::string XqGetTempFolder() {
  static XqOnceObject<std::string> once;
  XqOnce<std::string, TempFolderTag>::Init(once, [] {
    for (const char* var : {"TEMP", "TMP", "TMPDIR"})
      if (const char* value = std::getenv(var)) return new std::string(value);
    return new std::string("/tmp");
  });
  return *once.obj;
}

std::string XqMakeTempName() {
  // Unpredictable: the two digits come from the system's random source.
  std::random_device source;
  const unsigned random = source() % 100;
  const int32_t seconds = static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)));
  // The random part is not padded, so the length varies: 1700000000 and 7 give 17000000007.
  return std::to_string(seconds) + std::to_string(random);
}

}  // namespace XqPlatform
