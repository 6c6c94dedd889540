// The nomcraft command line end to end: the driver program handles its
// arguments as the command does and is run as a subprocess, so standard
// error, standard output and the exit status are checked exactly.
#include <gtest/gtest.h>

#include "nomcraft_definition.h"
#include "test_support.h"

using XqTest::ReadFile;
using XqTest::RunDriver;
using XqTest::RunResult;

namespace {

// The line break put in front lets the first line of the output match like any other, and the one
// after the line makes the match cover it whole: "-in=names.txt" is not found in
// "-in=names.txt.bak". A last line without its own line end does not match.
bool HasLine(const std::string& out, const std::string& line) {
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

}  // namespace

// The program's command line: errors and accepted command lines.
TEST(NomcraftCommandLine, UnknownParameterBeforeAKey) {
  // The bare word stands ahead of a key, so it is refused instead of being taken as a keyless
  // value. The empty standard output shows that no settings are listed before the failure.
  const RunResult r = RunDriver({"-nobanner", "names.txt", "-out", "x.smi"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Fatal: Unknown parameter, names.txt, on command line\n");
  EXPECT_EQ(r.out, "");
}

TEST(NomcraftCommandLine, TooManyKeylessArguments) {
  // The message names the first bare word, a.txt, not the last one.
  const RunResult r = RunDriver({"-nobanner", "a.txt", "b.smi", "c.txt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Fatal: Unknown argument a.txt on command line (too many arguments to be keyless)\n");
}

TEST(NomcraftCommandLine, MissingInput) {
  // A switch may stand without a value, so the command line itself parses and only the check for
  // required parameters is left to fail.
  const RunResult r = RunDriver({"-nobanner", "-dots"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Fatal: Missing required parameter -in\n");
}

TEST(NomcraftCommandLine, KeysIgnoreCase) {
  // Keys are given in upper case and by their aliases, yet the driver lists them under the full
  // lower-case names: -I comes out as -in.
  const RunResult r = RunDriver({"-NOBANNER", "-I", "names.txt", "-O", "x.smi"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(HasLine(r.out, "-nobanner=true"));
  EXPECT_TRUE(HasLine(r.out, "-in=names.txt"));
  EXPECT_TRUE(HasLine(r.out, "-out=x.smi"));
}

TEST(NomcraftCommandLine, SwitchTakesFalse) {
  // The word after a switch is tried as its value first, so "false" is not counted as a keyless
  // argument. names.txt therefore still is the first keyless one and goes to -in, and -out stays
  // unset.
  const RunResult r = RunDriver({"-dots", "false", "names.txt"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(HasLine(r.out, "-dots=false"));
  EXPECT_TRUE(HasLine(r.out, "-in=names.txt"));
  EXPECT_TRUE(HasLine(r.out, "-out unset"));
}

TEST(NomcraftCommandLine, IllegalLanguage) {
  const RunResult r = RunDriver({"-in", "n.txt", "-lang", "klingon"});
  EXPECT_EQ(r.status, 1);
  std::string expected =
      "Fatal: klingon is not a legal setting for parameter -lang (specified on command line)";
  // Each word brings the line break before it, so the last line end is added in the comparison.
  // The table must keep the order in which the command lists the words.
  for (const char* language : NomcraftLanguages) expected += std::string("\n  Legal value : ") + language;
  EXPECT_EQ(r.err, expected + "\n");
}

TEST(NomcraftCommandLine, SpecifiedTwiceEndsTheSilentPass) {
  // Comparing the whole of standard error also checks that the repeat is reported just once.
  const RunResult r = RunDriver({"-in", "a", "-in", "b"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Fatal: -in is specified twice on the command line\n");
}

// --unset-<name> puts a parameter back to its default.
TEST(NomcraftCommandLine, UnsetRestoresTheDefault) {
  // The unset comes after -out has its value, so it has to discard x.sdf. The line for -in shows
  // that the other settings are left alone.
  const RunResult r = RunDriver({"-in", "n.txt", "-out", "x.sdf", "--unset-out"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(HasLine(r.out, "-out unset"));
  EXPECT_TRUE(HasLine(r.out, "-in=n.txt"));
}

// Help texts, byte for byte.
TEST(NomcraftHelp, ParameterPage) {
  // The name is accepted without its dash. Help goes to standard error with status 0, and the
  // blanks at the line ends belong to the expected text.
  const RunResult r = RunDriver({"--help", "in"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "\n"
            "Contents of parameter -in  \n"
            "    Aliases : -i  \n"
            "    Type : string\n"
            "    Allow list : false\n"
            "    Default : (parameter does not have a default)\n"
            "    Keyless : 1\n"
            "    Simple : true\n"
            "    Required : true\n"
            "    Brief : Input filename \n");
}

TEST(NomcraftHelp, SummaryWithoutArguments) {
  // An empty command line gives this summary with status 0, not the fatal error for a missing -in
  // that other command lines get.
  const RunResult r = RunDriver({});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "No argument specified on the command line\n"
            "Required parameters:\n"
            "    -in : Input filename \n"
            "For more help type:\n"
            "  nomcraft --help\n");
}

TEST(NomcraftHelp, HelpForms) {
  const RunResult r = RunDriver({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "Help functions:\n"
            "  nomcraft --help simple      : Get a list of simple parameters\n"
            "  nomcraft --help all         : Get a complete list of parameters\n"
            "  nomcraft --help defaults    : List the defaults for all parameters\n"
            "  nomcraft --help <parameter> : Get detailed help on a parameter\n"
            "  nomcraft --help html        : Create an html help file for this program\n"
            "\n");
}

TEST(NomcraftHelp, UnknownParameter) {
  // An unknown name after --help is only reported; the status stays 0, unlike for an unknown key
  // on the command line.
  const RunResult r = RunDriver({"--help", "nosuch"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "Unable to find help for 'nosuch'\n");
}

TEST(NomcraftHelp, InterfaceTextOnStandardOutput) {
  const RunResult r = RunDriver({"--itf"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // that the output begins with this text.
  EXPECT_EQ(r.out.rfind("#BeginInterface#\n\n!CATEGORY \"nomcraft\"  0\n\n!CATEGORY \"Glossane Features\"  0\n"
                        "!PARAMETER -nobanner 0\n",
                        0),
            0u);
  const std::string end = "!END\n\n!END\n\n#EndInterface#\n";
  // This has to stop the test: with a shorter output the unsigned subtraction below would wrap
  // round and substr would throw.
  ASSERT_GE(r.out.size(), end.size());
  EXPECT_EQ(r.out.substr(r.out.size() - end.size()), end);
  EXPECT_NE(r.out.find("!PARAMETER -in 1\n  !TYPE string\n  !LIST false\n  !ALIAS -i\n"
                       "  !REQUIRED true\n  !SIMPLE true\n  !KEYLESS 1\n  !BRIEF Input filename \n!END\n"),
            std::string::npos);
}

TEST(NomcraftHelp, LatexEntryOnStandardOutput) {
  const RunResult r = RunDriver({"--latex", "in"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "\n\\item[\\code{-in}] Input filename \n"
            "\n\\begin{description}\n"
            "\n\\item[\\code{Alias}] -i\n"
            "\n\\item[\\code{Type}] string\n"
            "\n\\item[\\code{Default}] No default\n"
            "\n\\end{description}\n\n"
            "\n");
}

TEST(NomcraftHelp, ListWidthFollowsColumns) {
  // The key takes 8 blanks of indentation and the 11 characters of "-nobanner :", 19 in all. Each
  // continuation line repeats that width as blanks, then adds one blank and a word.
  const std::string nobanner =
      "        -nobanner :\n" + std::string(19, ' ') + " Suppress\n" + std::string(19, ' ') + " the\n" +
      std::string(19, ' ') + " program\n" + std::string(19, ' ') + " banner.\n";
  // A COLUMNS value that is not a number leaves no width for the text, so the brief breaks before
  // every word.
  const RunResult zero = RunDriver({"--help", "all"}, {{"COLUMNS", "abc"}});
  EXPECT_EQ(zero.status, 0);
  EXPECT_EQ(zero.err.rfind("Complete parameter list\n    nomcraft\n      Glossane Features\n" + nobanner, 0), 0u);

  // Without an entry for COLUMNS, RunDriver removes the variable, and the usual width holds the
  // brief on one line.
  const RunResult wide = RunDriver({"--help", "simple"});
  EXPECT_EQ(wide.status, 0);
  EXPECT_EQ(wide.err.rfind("Simple parameter list\n    nomcraft\n      Glossane Features\n"
                           "        -nobanner : Suppress the program banner.\n",
                           0),
            0u);
}

TEST(NomcraftHelp, HtmlFileInTheCurrentDirectory) {
  const std::string dir = XqTest::MakeTempDir();
  // The directory is given here because the page is read from it afterwards; the temporary one
  // that RunDriver would choose is not known to the caller.
  const RunResult r = RunDriver({"--help", "html"}, {}, dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "Creating 'nomcraft_help.html'\n");
  const std::string page = ReadFile(dir + "/nomcraft_help.html");
  EXPECT_EQ(page.rfind("<html>\n<head>\n<title> Help for Nomcraft</title>\n", 0), 0u);
  EXPECT_NE(page.find("<a name=\"-in\">-in</a>"), std::string::npos);
}

TEST(NomcraftHelp, HtmlFileThatCannotBeCreated) {
  // No ordinary file can be created in /proc, even by root, so the failure does not depend on the
  // user who runs the tests.
  const RunResult r = RunDriver({"--help", "html"}, {}, "/proc");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Fatal: Unable to create file 'nomcraft_help.html'\n");
}

TEST(LightDriver, GroupWithUnknownSwitchIsFatal) {
  // The group is split into single switches, and the message names both the one that failed and
  // the group it came from.
  const RunResult r = RunDriver({"-aq"}, {{"XQITF_FIXTURE", "lw"}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Fatal: Unknow switch -q (specified as part of group -aq)\n");
}
