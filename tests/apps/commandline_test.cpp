// The command line of nomcraft: banner, help, option errors and the opening
// of the input, as a user sees them on the standard streams.
#include <gtest/gtest.h>

#include <fstream>

#include "nomcraft_run.h"

using namespace NomcraftTest;

class NomcraftCommand : public ::testing::Test {
 protected:
  std::string m_dir = MakeTempDir();
};

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

TEST_F(NomcraftCommand, MissingInputFileIsFatalAfterTheBanner) {
  RunResult r = RunNomcraft({"-in", "missing.txt"}, m_dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(StartsWith(r.err, Banner() + "Fatal: Unable to open input file: missing.txt\n")) << r.err;

  r = RunNomcraft({"-nobanner", "-in", "missing.txt"}, m_dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(StartsWith(r.err, "Fatal: Unable to open input file: missing.txt\n")) << r.err;
}

TEST_F(NomcraftCommand, NoArgumentsGiveTheBannerAndTheSummary) {
  const RunResult r = RunNomcraft({}, m_dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, Banner() +
                       "No argument specified on the command line\n"
                       "Required parameters:\n"
                       "    -in : Input filename \n"
                       "For more help type:\n"
                       "  nomcraft --help\n");
}

TEST_F(NomcraftCommand, HelpComesAfterTheBannerAndOpensNoInput) {
  const std::string help =
      "Help functions:\n"
      "  nomcraft --help simple      : Get a list of simple parameters\n"
      "  nomcraft --help all         : Get a complete list of parameters\n"
      "  nomcraft --help defaults    : List the defaults for all parameters\n"
      "  nomcraft --help <parameter> : Get detailed help on a parameter\n"
      "  nomcraft --help html        : Create an html help file for this program\n"
      "\n";
  RunResult r = RunNomcraft({"--help"}, m_dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, Banner() + help);

  // Help on one parameter: no input is read or opened.
  r = RunNomcraft({"--help", "in"}, m_dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(StartsWith(r.err, Banner() + "\nContents of parameter -in  \n")) << r.err;

  // Only as the first argument is "--help" a request for help.
  r = RunNomcraft({"-nobanner", "--help"}, m_dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.find("Help functions:"), std::string::npos) << r.err;
}

TEST_F(NomcraftCommand, CommandLineErrorsFollowTheBanner) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"-language", "klingon", "names.txt"},
       "Fatal: klingon is not a legal setting for parameter -language (specified on command line)\n"
       "  Legal value : american\n"},
      {{"-dots"}, "Fatal: Missing required parameter -in\n"},
      {{"names.txt", "out.smi", "more.txt"},
       "Fatal: Unknown argument names.txt on command line (too many arguments to be keyless)\n"},
      {{"-in", "names.txt", "-out"}, "Fatal: Parameter -out on the command line is not followed by a value\n"},
  };
  WriteFile(m_dir + "/names.txt", "water\n");
  for (const Case& c : cases) {
    const RunResult r = RunNomcraft(c.args, m_dir);
    EXPECT_EQ(r.status, 1) << c.message;
    EXPECT_EQ(r.out, "") << c.message;
    EXPECT_TRUE(StartsWith(r.err, Banner() + c.message)) << r.err;
  }
  // A parameter given twice ends the run already in the silent first pass,
  // before the banner.
  const RunResult twice = RunNomcraft({"-in", "a.txt", "-in", "b.txt"}, m_dir);
  EXPECT_EQ(twice.status, 1);
  EXPECT_EQ(twice.err, "Fatal: -in is specified twice on the command line\n");
}

TEST_F(NomcraftCommand, InputNamedDashIsStandardInputOnly) {
  RunOptions options;
  options.input = "water\n";
  RunResult r = RunNomcraft({"-nobanner", "-in", "-", "-dots"}, m_dir, options);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "\nTotal: 1 names processed.\n");
  // A file whose name merely starts with "-" is a file.
  WriteFile(m_dir + "/-x", "water\nwater\n");
  r = RunNomcraft({"-nobanner", "-in", "-x", "-dots"}, m_dir, options);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "\nTotal: 2 names processed.\n");
}

// A mistyped or misplaced option after the input is refused: it never
// becomes the name of an output file.
TEST_F(NomcraftCommand, OptionShapedWordIsNoOutputName) {
  WriteFile(m_dir + "/names.txt", "water\n");
  for (const char* word : {"-emtpy", "-nobaner", "--help", "-x.sdf"}) {
    const RunResult r = RunNomcraft({"-in", "names.txt", word}, m_dir);
    EXPECT_EQ(r.status, 1) << word;
    EXPECT_EQ(r.out, "") << word;
    EXPECT_TRUE(
        StartsWith(r.err, Banner() + "Fatal: Unknown parameter, " + word + ", on command line\n"))
        << r.err;
    EXPECT_FALSE(std::ifstream(m_dir + "/" + word).good()) << word << " was created";
  }
  // "-" alone is standard output, as a keyless value too.
  const RunResult r = RunNomcraft({"-nobanner", "names.txt", "-"}, m_dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "O water\n");
}
