// Time, machine description, paths, files and trimmed strings.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <cctype>
#include <cstring>

#include "xqplatform/xqpath.h"
#include "xqplatform/xqtime.h"
#include "xqplatform/xqtrim.h"
#include "xqscratchdir.h"

using namespace XqPlatform;

// Checks the time, path, file and trimming helpers against the C library, the real file system or
// tables of expected results. Values that depend on the machine, such as the host name or
// processor count, are asked from the system and compared. The file tests follow one file in a
// scratch folder from creation to removal, which shows when an XqFileInfo keeps an old answer and
// when it reads the status anew.
TEST(XqTime, DateStringIsAsctimeForm) {
  const std::string date = XqGetDateString();
  ASSERT_EQ(date.size(), 25u);
  // "Www Mmm dd hh:mm:ss yyyy\n": the C library reads it back whole.
  std::tm parsed{};
  const char* end = strptime(date.c_str(), "%a %b %d %H:%M:%S %Y", &parsed);
  ASSERT_NE(end, nullptr) << date;
  EXPECT_STREQ(end, "\n") << date;
  EXPECT_EQ(date[3], ' ');
  EXPECT_EQ(date[7], ' ');
  EXPECT_EQ(date[10], ' ');
}

TEST(XqTime, ClocksAndSleep) {
  XqTimeOfDay tv{};
  EXPECT_EQ(XqGetTimeOfDay(&tv), 0);
  EXPECT_EQ(XqGetTimeOfDay(nullptr), 0);
  EXPECT_LT(tv.tv_usec, 1000000u);
  // The reference time is cut to 32 bits before comparing, and 1 second of difference is allowed
  // because the clock may tick between the two reads.
  EXPECT_LE(std::abs(static_cast<long long>(tv.tv_sec) - static_cast<long long>(static_cast<uint32_t>(time(nullptr)))), 1);
  const uint64_t t0 = XqGetPerformanceCounter();
  XqSleepMilliseconds(5);
  // A sleep of 5 ms must show as at least 5000000, so the counter is taken to run in nanoseconds.
  EXPECT_GE(XqGetPerformanceCounter() - t0, 5000000u);
}

TEST(XqTime, MachineDescription) {
  char host[1024] = {};
  // The last byte stays 0, so a cut name is still terminated.
  gethostname(host, sizeof host - 1);
  EXPECT_EQ(XqGetComputerName(), host);
  const std::string os = XqGetOSName();
  EXPECT_EQ(os.rfind("Linux ", 0), 0u) << os;
  EXPECT_EQ(os.back(), '\n');
  const std::string cpu = XqGetProcessorName();
  const long n = sysconf(_SC_NPROCESSORS_CONF);
  if (n > 1) {
    EXPECT_NE(cpu.find(" (x" + std::to_string(n) + ")"), std::string::npos) << cpu;
  }
  EXPECT_FALSE(cpu.empty());
}

// Trailing slashes go first, so "/a/b/" splits like "/a/b". A path without a slash has an empty
// folder, and a file in the root keeps "/" as its folder.
TEST(XqPath, SplitRules) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  const Case cases[] = {
      {"/a/b.txt", "/a", "b.txt"}, {"b.txt", "", "b.txt"},   {"/a/b/", "/a", "b"},
      {"/file", "/", "file"},      {"a/b//", "a", "b"},     {"rel/dir/x", "rel/dir", "x"},
  };
  for (const Case& c : cases) {
    // The marks show that both results are overwritten, even by an empty folder.
    std::string folder = "?", name = "?";
    XqSplitPath(c.path, folder, name);
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
    EXPECT_EQ(XqGetFolderName(c.path), c.folder);
    EXPECT_EQ(XqGetFileName(c.path), c.name);
  }
  std::string p = "/x/y/";
  XqNormalizePath(p);
  EXPECT_EQ(p, "/x/y");
  EXPECT_EQ(XqFileInfo("/a", "b.txt").GetPath(), "/a/b.txt");
  EXPECT_EQ(XqFileInfo("", "b.txt").GetPath(), "b.txt");
  // The root folder already ends in a slash, so joining must not add a second one.
  EXPECT_EQ(XqFileInfo("/file").GetPath(), "/file");
}

TEST(XqPath, MissingPathAnswersFalse) {
  const std::string missing = "/nonexistent/xq/missing.txt";
  XqFileInfo info(missing);
  EXPECT_FALSE(info.Exists());
  EXPECT_FALSE(info.IsDirectory());
  EXPECT_FALSE(info.IsFile());
  EXPECT_FALSE(info.IsReadable());
  EXPECT_FALSE(info.IsWritable());
  EXPECT_FALSE(info.IsExecutable());
  EXPECT_EQ(info.GetSize(), 0);
  EXPECT_FALSE(XqPathExists(missing));
  EXPECT_FALSE(XqIsDirectory(missing));
  EXPECT_FALSE(XqIsFile(missing));
  EXPECT_FALSE(XqIsReadable(missing));
  EXPECT_FALSE(XqIsWritable(missing));
  EXPECT_EQ(XqGetFileSize(missing), 0);
  EXPECT_TRUE(info.List().empty());
}

using XqFiles = ScratchDir;

TEST_F(XqFiles, CreateQueryListRemove) {
  const std::string path = Path("made.txt");
  XqFileInfo before(path);
  EXPECT_FALSE(before.Exists());
  XqFileInfo made = XqCreateFile(path, 0600);
  EXPECT_TRUE(made.Exists());
  EXPECT_TRUE(made.IsFile());
  EXPECT_TRUE(made.IsReadable());
  EXPECT_TRUE(made.IsWritable());
  EXPECT_FALSE(made.IsExecutable());
  EXPECT_FALSE(before.Exists());  // status read once
  EXPECT_TRUE(before.Refresh());
  EXPECT_TRUE(before.Exists());

  // An existing file is never replaced.
  WriteFile(path, "keep");
  XqFileInfo again = XqCreateFile(path, 0600);
  EXPECT_EQ(ReadFile(path), "keep");
  EXPECT_EQ(XqGetFileSize(path), 4);

  EXPECT_TRUE(XqIsDirectory(dir_));
  EXPECT_FALSE(XqIsFile(dir_));
  // Called on a file, List gives the entries of the folder that holds it. The sort is needed
  // because directory order is not fixed.
  auto names = made.List();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "made.txt"}));
  EXPECT_EQ(XqFileInfo(dir_).List().size(), 3u);

  // Removal through the object also updates its kept status, so Exists is false at once without
  // Refresh.
  EXPECT_TRUE(XqRemoveFile(made));
  EXPECT_FALSE(made.Exists());
  EXPECT_FALSE(XqRemoveFile(made));
  EXPECT_FALSE(XqRemoveFile(path));
}

TEST(XqFolders, TempAndDocuments) {
  const std::string temp = XqGetTempFolder();
  EXPECT_FALSE(temp.empty());
  EXPECT_EQ(XqGetTempFolder(), temp);
  const char* home = std::getenv("HOME");
  if (home && *home) {
    EXPECT_EQ(XqGetDocumentsFolder().rfind(home, 0), 0u);
  }
  const std::string name = XqMakeTempName();
  // The name is 1 or 2 characters longer than the time in seconds: 10 digits give 11 or 12. A
  // leading minus is accepted, since a signed 32-bit time can be negative.
  const std::string secs = std::to_string(static_cast<int32_t>(time(nullptr)));
  const std::string digits = name.substr(!name.empty() && name[0] == '-' ? 1 : 0);
  EXPECT_FALSE(digits.empty()) << name;
  EXPECT_TRUE(std::all_of(digits.begin(), digits.end(),
                          [](unsigned char c) { return std::isdigit(c) != 0; }))
      << name;
  EXPECT_GE(name.size(), secs.size() + 1);
  EXPECT_LE(name.size(), secs.size() + 2);
}

// Leading blanks, tabs and line ends go, but a trailing tab stays: "\tx\t" becomes "x\t" in both
// functions. The byte 0xA0 is not treated as whitespace.
TEST(XqTrim, StripFunctions) {
  struct Case {
    const char* text;
    const char* both;
    const char* leading;
  };
  const Case cases[] = {
      {"  a b  ", "a b", "a b  "}, {" \t\n ", "", ""},        {"\tx\t", "x\t", "x\t"},
      {"\xA0word ", "\xA0word", "\xA0word "}, {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XqStripSpaces(c.text), c.both) << c.text;
    EXPECT_EQ(XqStripLeadingSpaces(c.text), c.leading) << c.text;
  }
  EXPECT_EQ(XqStripSpaces(nullptr), "");
  EXPECT_EQ(XqStripLeadingSpaces(nullptr), "");
}
