// Command-line parsing, keyless checks, requirement checks and parameter
// files, with problems reported as warnings (level 4) so they can be read.
#include <gtest/gtest.h>

#include "nomcraft_definition.h"
#include "test_support.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqinterface.h"

using namespace XqSystem;
using XqTest::Args;
using XqTest::XqMessageCapture;
using XqTest::XqStrictness;

namespace {

// The limits here drive the tests below: -in and -out are keyless 1 and 2, -n accepts just 1 or 2,
// and -list takes integers from 0 to 9. The default "-" of -out shows whether a stray word has
// landed there.
const char* const TestDefinition = R"ITF(
!PARAMETER -in
  !TYPE string
  !ALIAS -i
  !KEYLESS 1
!END
!PARAMETER -out
  !TYPE string
  !KEYLESS 2
  !DEFAULT -
!END
!PARAMETER -sw
  !TYPE bool
  !DEFAULT false
!END
!PARAMETER -n
  !TYPE int
  !LEGAL_VALUE 1
  !LEGAL_VALUE 2
!END
!PARAMETER -list
  !TYPE int
  !LIST true
  !LEGAL_RANGE 0 9
!END
!PARAMETER -name
  !TYPE string
!END
!PARAMETER -p
  !TYPE param_file
!END
)ITF";

// Collects the values by index until the first one that is not there. The name must belong to the
// definition, because the pointer is used without a check.
std::vector<std::string> Values(const XqInterface& itf, const char* name) {
  std::vector<std::string> values;
  const XqParameter* p = itf.GetParameter(name);
  for (unsigned i = 0; p->HasValue(i); ++i) values.push_back(p->GetValue(i));
  return values;
}

using Strings = std::vector<std::string>;

}  // namespace

// Each test starts with a newly configured interface. Parsed values stay in it, so a test that
// needs a second command line configures another interface instead of parsing into this one again.
class CommandLineTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running on a half-configured interface.
  void SetUp() override { ASSERT_TRUE(Configure(itf, TestDefinition)); }
  bool Parse(Args args) {
    return ParseCommandLine(itf, args.argc(), args.argv(), nullptr, XqErrorLevel::Warning);
  }
  XqInterface itf;
};

TEST_F(CommandLineTest, KeysSwitchesAndKeyless) {
  XqMessageCapture messages(XqStrictness::NotStrict);
  // Keys match in any letter case, and -I reaches -in through its alias. The word after -SW is a
  // key and not a bool word, so the switch simply becomes true.
  EXPECT_TRUE(Parse({"-SW", "-I", "a.txt", "b.smi"}));
  EXPECT_EQ(Values(itf, "-sw"), Strings{"true"});
  EXPECT_EQ(Values(itf, "-in"), Strings{"a.txt"});
  EXPECT_EQ(Values(itf, "-out"), Strings{"b.smi"}) << "-in was given, so b.smi goes to -out";
  EXPECT_EQ(messages.Text(), "");
}

TEST_F(CommandLineTest, SwitchConsumesABoolWord) {
  // The 0 is taken as the switch's value and stored as "false", which leaves x as the one keyless
  // word, for -in.
  EXPECT_TRUE(Parse({"-sw", "0", "x"}));
  EXPECT_EQ(Values(itf, "-sw"), Strings{"false"});
  EXPECT_EQ(Values(itf, "-in"), Strings{"x"});
  XqInterface other;
  Configure(other, TestDefinition);
  // Here -n follows the switch, so nothing is consumed and the 1 belongs to -n.
  Args args{"-sw", "-n", "1"};
  EXPECT_TRUE(ParseCommandLine(other, args.argc(), args.argv(), nullptr, XqErrorLevel::Warning));
  EXPECT_EQ(Values(other, "-sw"), Strings{"true"});
}

TEST_F(CommandLineTest, ListValues) {
  // The list takes words until the next key; the 2 after -n is no longer part of it.
  EXPECT_TRUE(Parse({"-list", "1", "2", "3", "-n", "2"}));
  EXPECT_EQ(Values(itf, "-list"), (Strings{"1", "2", "3"}));
  XqInterface other;
  Configure(other, TestDefinition);
  XqMessageCapture messages(XqStrictness::NotStrict);
  // 12 is outside the range 0 to 9, so the list stops at 2 and 12 becomes a trailing word for the
  // first keyless parameter.
  Args args{"-list", "1", "2", "12"};
  EXPECT_TRUE(ParseCommandLine(other, args.argc(), args.argv(), nullptr, XqErrorLevel::Warning));
  EXPECT_EQ(Values(other, "-list"), (Strings{"1", "2"}));
  EXPECT_EQ(Values(other, "-in"), Strings{"12"}) << "an illegal value ends the list";
}

TEST_F(CommandLineTest, ProblemsAreReportedAtTheCallersLevel) {
  XqMessageCapture messages(XqStrictness::NotStrict);
  // Parsing goes on after a problem, so one call reports all three in command-line order: a word
  // that stands before the keys, a value other than 1 or 2, and a key with nothing after it.
  EXPECT_FALSE(Parse({"stray", "-n", "3", "-name"}));
  EXPECT_EQ(messages.Text(),
            "Warning: Unknown parameter, stray, on command line\n"
            "Warning: 3 is not a legal setting for parameter -n (specified on command line)\n"
            "  Legal value : 1\n"
            "  Legal value : 2\n"
            "Warning: Parameter -name on the command line is not followed by a value\n");
}

TEST_F(CommandLineTest, TooManyKeylessArguments) {
  XqMessageCapture messages(XqStrictness::NotStrict);
  EXPECT_FALSE(Parse({"a", "b", "c"}));
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the text and leaves what follows open.
  EXPECT_EQ(messages.Text().rfind(
                "Warning: Unknown argument a on command line (too many arguments to be keyless)\n", 0),
            0u);
  XqInterface other;
  Configure(other, TestDefinition);
  XqMessageCapture more(XqStrictness::NotStrict);
  // With -out given by key only -in is left for keyless words, so two words are already too many
  // and the message names that cause.
  Args args{"-out", "o", "a", "b"};
  EXPECT_FALSE(ParseCommandLine(other, args.argc(), args.argv(), nullptr, XqErrorLevel::Warning));
  EXPECT_EQ(more.Text(),
            "Warning: Unknown argument a on command line.  There are too many arguments to be keyless "
            "(one or more keyless parameters are explicitly specified)\n");
}

TEST_F(CommandLineTest, SpecifiedTwiceUsesTheErrorLevel) {
  XqMessageCapture messages(XqStrictness::NotStrict);
  // The repeat is recognised although the case differs. It brings a warning but no failure, and
  // both values are kept in order even though -name is not a list.
  EXPECT_TRUE(Parse({"-name", "a", "-NAME", "b"}));
  EXPECT_EQ(messages.Text(), "Warning: -name is specified twice on the command line\n");
  EXPECT_EQ(Values(itf, "-name"), (Strings{"a", "b"}));
}

TEST_F(CommandLineTest, UnsetAfterValuesAndFiles) {
  // Unsetting works on what came earlier on the same line: x is dropped from -name, which has no
  // default, while -out falls back to its default "-".
  EXPECT_TRUE(Parse({"-name", "x", "--unset-NAME", "--unset-out"}));
  EXPECT_FALSE(itf.GetParameter("-name")->HasValue(0));
  EXPECT_EQ(itf.Get<std::string>("-out"), "-");
  XqInterface other;
  Configure(other, TestDefinition);
  XqMessageCapture messages(XqStrictness::NotStrict);
  // An "--unset" of no parameter is an unknown option, not a keyless value.
  Args args{"--unset-nosuch"};
  EXPECT_FALSE(ParseCommandLine(other, args.argc(), args.argv(), nullptr, XqErrorLevel::Warning));
  EXPECT_EQ(messages.Text(), "Warning: Unknown parameter, --unset-nosuch, on command line\n");
  // The refused word must not have ended up in the first keyless parameter either.
  EXPECT_FALSE(other.GetParameter("-in")->HasValue(0));
}

// A trailing word that begins with "-" is a mistyped or misplaced key: it is
// refused, never taken as a keyless file name; "-" alone is a value.
TEST_F(CommandLineTest, OptionShapedKeylessWordsAreUnknownParameters) {
  // Parses args into a fresh interface; the messages it gives.
  auto refused = [](Args args) {
    XqInterface other;
    EXPECT_TRUE(Configure(other, TestDefinition));
    XqMessageCapture messages(XqStrictness::NotStrict);
    EXPECT_FALSE(ParseCommandLine(other, args.argc(), args.argv(), nullptr, XqErrorLevel::Warning));
    // In these calls a refused word would be next in line for -out, so finding the default there
    // shows that it was not stored.
    EXPECT_EQ(other.Get<std::string>("-out"), "-");
    return messages.Text();
  };
  EXPECT_EQ(refused({"-in", "names.txt", "-emtpy"}),
            "Warning: Unknown parameter, -emtpy, on command line\n");
  EXPECT_EQ(refused({"names.txt", "--help"}),
            "Warning: Unknown parameter, --help, on command line\n");
  // -x is no bool word, so the switch does not take it, and both trailing words are reported one
  // by one.
  EXPECT_EQ(refused({"-sw", "-x", "-y"}),
            "Warning: Unknown parameter, -x, on command line\n"
            "Warning: Unknown parameter, -y, on command line\n");
  // "-" alone goes to the keyless parameters as before.
  EXPECT_TRUE(Parse({"-", "-"}));
  EXPECT_EQ(Values(itf, "-in"), Strings{"-"});
  EXPECT_EQ(Values(itf, "-out"), Strings{"-"});
}

// Parameter files: comments, quoted values, lists; the command line wins over
// the file, and a single-valued parameter keeps its first value.
TEST_F(CommandLineTest, ParameterFiles) {
  const std::string dir = XqTest::MakeTempDir();
  const std::string file = dir + "/params";
  XqTest::WriteFile(file,
                    "# a comment\n"
                    "-NAME \"a b\"\n"
                    "-list 4 '5'\n"
                    "-in from-file\n"
                    "-n 1 2\n");
  XqMessageCapture messages(XqStrictness::NotStrict);
  // The line "-n 1 2" gives two values to a parameter that is not a list. The parse returns false,
  // yet the values checked below are loaded all the same.
  EXPECT_FALSE(Parse({"-p", file.c_str(), "-in", "cmd"}));
  // Quotes hold "a b" together as one value, and they are stripped, as '5' in the list shows.
  EXPECT_EQ(Values(itf, "-name"), Strings{"a b"});
  EXPECT_EQ(Values(itf, "-list"), (Strings{"4", "5"}));
  // -p stands before -in on the command line, so the file's value loses even though its key comes
  // first.
  EXPECT_EQ(Values(itf, "-in"), Strings{"cmd"}) << "the command line wins";
  EXPECT_EQ(Values(itf, "-n"), Strings{"1"});
}

TEST_F(CommandLineTest, ParameterFileMessages) {
  XqMessageCapture messages(XqStrictness::NotStrict);
  // Four of the five lines are faulty, and reading still reaches the last one. The bare -name
  // stores nothing, so "ok" is the only value of that parameter afterwards.
  XqPlatform::xqisstream in(std::string("-nosuch 1\n-name\n-n 1 2\n-list 1 x\n-name ok\n"));
  EXPECT_FALSE(ReadParameterFile(itf, in, false, XqErrorLevel::Warning));
  EXPECT_EQ(Values(itf, "-name"), Strings{"ok"});
  EXPECT_EQ(messages.Text(),
            "Warning: Unknown parameter -nosuch in parameter file (begin comment lines with #)\n"
            "Warning: In parameter file key -name is not followed by a value\n"
            "Warning: Problem in parameter file with key -n.  Key is followed by multiple values.\n"
            "Warning: x is not a legal setting for parameter -list (specified in parameter file)\n"
            "  Legal Range : 0 to 9\n");
}

TEST(KeylessCheck, GapsAndListRule) {
  XqMessageCapture messages(XqStrictness::NotStrict);
  XqInterface itf;
  // The parameters are defined in reverse, 3 before 2, to show that the result is ordered by
  // keyless number: -b comes first.
  Configure(itf,
            "!PARAMETER -c\n!TYPE string\n!KEYLESS 3\n!END\n"
            "!PARAMETER -b\n!TYPE string\n!KEYLESS 2\n!LIST true\n!END\n");
  std::vector<XqParameter*> keyless;
  EXPECT_FALSE(KeylessCheck(itf, keyless));
  ASSERT_EQ(keyless.size(), 2u);
  EXPECT_EQ(keyless[0]->GetName(), "-b");
  // Both faults come out of one check. Number 1 is missing at the start, so only the parameter
  // after the gap is named; and the list -b is followed by -c, which would compete with it for the
  // same trailing words.
  EXPECT_EQ(messages.Text(),
            "Warning: Missing keyless parameter 1, have keyless parameter 2 (-b)\n"
            "Warning: If a keyless parameter is also a list type parameter it must be the last keyless "
            "entry.\nParameter -b is violating this rule (-c is after it)\n");

  XqMessageCapture more(XqStrictness::NotStrict);
  XqInterface gap;
  Configure(gap,
            "!PARAMETER -a\n!TYPE string\n!KEYLESS 1\n!END\n"
            "!PARAMETER -c\n!TYPE string\n!KEYLESS 3\n!END\n");
  EXPECT_FALSE(KeylessCheck(gap, keyless));
  // For a gap in the middle the message names the neighbours on both sides, 1 and 3.
  EXPECT_EQ(more.Text(), "Warning: Missing keyless parameter 2, have keyless parameter 1 (-a) and 3 (-c)\n");
}

TEST(Requirements, RequiredAndBlocks) {
  XqInterface itf;
  // Three parameters are required, but the default of -b satisfies its requirement, so only -a and
  // -c are reported.
  Configure(itf,
            "!PARAMETER -a\n!TYPE string\n!REQUIRED true\n!END\n"
            "!PARAMETER -b\n!TYPE string\n!REQUIRED true\n!DEFAULT x\n!END\n"
            "!PARAMETER -c\n!TYPE string\n!REQUIRED true\n!END\n"
            "!PARAMETER -mode\n!TYPE string\n!DEFAULT fast\n!END\n"
            "!PARAMETER -x\n!TYPE string\n!END\n");
  {
    XqMessageCapture messages(XqStrictness::NotStrict);
    EXPECT_FALSE(CheckRequiredParameters(itf, XqErrorLevel::Warning));
    EXPECT_EQ(messages.Text(),
              "Warning: Missing required parameter -a\nWarning: Missing required parameter -c\n");
  }
  itf.GetParameter("-a")->AddValue("1");
  itf.GetParameter("-a")->Load();
  itf.GetParameter("-c")->AddValue("1");
  itf.GetParameter("-c")->Load();
  // A block is met when one of its !OPTION lines holds, and a line holds when all its conditions
  // do. In the first block -x is not set, so the first line fails, but -mode is fast by default
  // and !-x is true, so the second line holds. The second block wants slow and fails.
  const char* blocks =
      "!REQUIREMENT\n"
      "!OPTION -x\n"
      "!OPTION -MODE fast !-x\n"
      "!END\n"
      "!REQUIREMENT\n"
      "!OPTION -mode slow\n"
      "!ERROR_MSG\n"
      "Give -mode slow\n"
      "# not shown\n"
      "  \n"
      "!END\n";
  XqMessageCapture messages(XqStrictness::NotStrict);
  EXPECT_FALSE(HasRequired(itf, blocks, XqErrorLevel::Warning));
  // Only the failed block's own message appears. The line starting with # is left out, and the
  // line of blanks leaves no spaces behind.
  EXPECT_EQ(messages.Text(), "Warning: Missing requirements:\nGive -mode slow\n\n\n");
  XqMessageCapture more(XqStrictness::NotStrict);
  // A key that the interface does not know makes the check fail, and the message quotes the
  // offending line.
  EXPECT_FALSE(HasRequired(itf, "!REQUIREMENT\n!OPTION -q\n!END\n", XqErrorLevel::Warning));
  EXPECT_EQ(more.Text(), "Warning: HasRequired.  Unknown key -q in !OPTION\n line : !OPTION -q\n");
  // A null text means that there are no requirements, so the check succeeds.
  EXPECT_TRUE(HasRequired(itf, nullptr, XqErrorLevel::Warning));
}

TEST(CommandLine, NoKeylessParameters) {
  XqInterface itf;
  Configure(itf, "!PARAMETER -k\n!TYPE string\n!END\n");
  XqMessageCapture messages(XqStrictness::NotStrict);
  // With no keyless parameter defined, each word gets its own warning before the closing one about
  // too many arguments.
  Args args{"a", "b"};
  EXPECT_FALSE(ParseCommandLine(itf, args.argc(), args.argv(), nullptr, XqErrorLevel::Warning));
  EXPECT_EQ(messages.Text(),
            "Warning: Unknown argument on command line a\n"
            "Warning: Unknown argument on command line b\n"
            "Warning: Unknown argument a on command line.  There are too many arguments to be keyless "
            "(one or more keyless parameters are explicitly specified)\n");
  // An empty command line is accepted, since nothing is left over and no value is missing.
  Args none{};
  EXPECT_TRUE(ParseCommandLine(itf, none.argc(), none.argv(), nullptr, XqErrorLevel::Warning));
}
