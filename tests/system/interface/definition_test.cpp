// The parameter-definition text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nomcraft_definition.h"
#include "test_support.h"
#include "xqsystem/xqinterface.h"

using namespace XqSystem;
using XqTest::XqMessageCapture;
using XqTest::XqStrictness;
using XqTest::Exactly;

namespace {

// Feeds small definition texts to Configure and checks what the resulting XqInterface holds, or
// which messages come out when the text is bad. Several tests of bad text put an XqMessageCapture
// in place before configuring, so that warnings are collected and can be compared; the death tests
// check the exit status and output of a child process instead. Texts drains a text iterator into a
// vector, so that a whole sequence of defaults, details or legal values is compared at once. The
// last tests use the nomcraft definition itself, first through Configure and then through the
// constructor that configures and parses in one go.
std::vector<std::string> Texts(XqParamTextIter* iter) {
  std::vector<std::string> texts;
  for (XqIter<const std::string> t(iter); t; ++t) texts.push_back(*t);
  return texts;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(DefinitionText, EmptyAndCommentsOnly) {
  XqInterface itf;
  EXPECT_TRUE(Configure(itf, ""));
  // A comment line and a line of spaces are valid input that defines nothing, so Configure still
  // succeeds.
  EXPECT_TRUE(Configure(itf, "\n# comment\n   \n"));
  EXPECT_FALSE(XqIter<XqParameter>(itf.GetParameters(true)));
}

// Categories of the definition text: quoted and plain names, levels, briefs.
TEST(DefinitionText, Categories) {
  XqInterface itf;
  // The quoted name keeps its space, and the 2 after it becomes the order. Without quotes the name
  // stops at the first space: the second block makes a category named Two, and the leftover word
  // leaves its order at 0.
  ASSERT_TRUE(Configure(itf,
                        "!BRIEF top level\n"
                        "!CATEGORY \"Two words\" 2\n"
                        "  !BRIEF in quotes\n"
                        "!END\n"
                        "!CATEGORY Two words\n"
                        "!END\n"
                        "!CATEGORY Plain 5\n"
                        "!END\n"));
  // The stored brief has a space after the text of its !BRIEF line, so comparisons must include
  // it.
  EXPECT_EQ(itf.GetBrief(), "top level ");
  XqInterface* quoted = itf.GetInterface("Two words");
  ASSERT_NE(quoted, nullptr);
  EXPECT_EQ(quoted->GetOrder(), 2);
  EXPECT_EQ(quoted->GetBrief(), "in quotes ");
  XqInterface* unquoted = itf.GetInterface("Two");
  ASSERT_NE(unquoted, nullptr);
  EXPECT_EQ(unquoted->GetOrder(), 0);
  EXPECT_EQ(itf.GetInterface("Plain")->GetOrder(), 5);
  EXPECT_EQ(quoted->GetParent(), &itf);
}

TEST(DefinitionText, QuoteProblemsAreReported) {
  XqMessageCapture messages(XqStrictness::NotStrict);
  XqInterface itf;
  Configure(itf, "!CATEGORY \"a\"b\" 1\n!END\n");
  // rfind with a start position of 0 can match only at the very beginning, so this is a "starts
  // with" test; whatever follows the prefix is left open. The line holds three double quotes, an
  // odd number that cannot be paired.
  EXPECT_EQ(messages.Text().rfind("Warning: Error parsing line\n!CATEGORY \"a\"b\" 1\n"
                                  "Invalid number of double quotes\n",
                                  0),
            0u);
}

TEST(DefinitionText, ParameterBlocks) {
  XqInterface itf;
  // In -list the first !DEFAULT stands before !TYPE and the second after !LIST, so the block is
  // accepted whatever the order of these lines. The !END that follows the -one block closes
  // nothing; it stops the reading with success, and -after is never reached.
  ASSERT_TRUE(Configure(itf,
                        "!PARAMETER -list 3\n"
                        "  !DEFAULT 1\n"
                        "  !TYPE int\n"
                        "  !LIST true\n"
                        "  !DEFAULT 2\n"
                        "  !ALIAS -l\n"
                        "  !REQUIRED YES\n"
                        "  !VISIBILITY Hidden\n"
                        "  !KEYLESS 2\n"
                        "  !LEGAL_RANGE 0 10\n"
                        "  !ILLEGAL_VALUE 5\n"
                        "  !COMMAND   run it   \n"
                        "  !ELEMENT x\n"
                        "  !BRIEF A list\n"
                        "!END\n"
                        "!PARAMETER -one\n"
                        "  !TYPE string\n"
                        "  !DEFAULT a\n"
                        "  !DEFAULT b\n"
                        "  !SIMPLE false\n"
                        "!END\n"
                        "!END\n"
                        "!PARAMETER -after\n"
                        "  !TYPE string\n"
                        "!END\n"));
  XqParameter* list = itf.GetParameter("-l");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetName(), "-list");
  EXPECT_EQ(list->GetOrder(), 3);
  EXPECT_TRUE(list->IsList());
  EXPECT_EQ(Texts(list->GetDefaults()), (Strings{"1", "2"}));
  EXPECT_TRUE(list->HasDefault(1));
  EXPECT_TRUE(list->GetRequired());
  // !VISIBILITY Hidden is stored as 2, while !SIMPLE false on -one below gives 1.
  EXPECT_EQ(list->GetVisibility(), 2);
  EXPECT_EQ(list->GetKeyless(), 2u);
  // The blanks around the command text are dropped, but the one inside it stays.
  EXPECT_EQ(list->GetCommand(), "run it");
  EXPECT_EQ(list->GetElement(), "x");
  EXPECT_EQ(list->GetBrief(), "A list ");
  // 5 lies within the legal range 0 to 10 and is refused because it is listed as an illegal value;
  // 11 is refused by the range alone.
  EXPECT_FALSE(list->IsLegal("5"));
  EXPECT_FALSE(list->IsLegal("11"));
  XqParameter* one = itf.GetParameter("-one");
  // Without !LIST true a second !DEFAULT replaces the first, so only b is left, whereas -list kept
  // both of its defaults.
  EXPECT_EQ(Texts(one->GetDefaults()), (Strings{"b"}));
  EXPECT_EQ(one->GetVisibility(), 1);
  EXPECT_EQ(itf.GetParameter("-after"), nullptr) << "the outermost !END ends the reading";
}

TEST(DefinitionText, DetailBlocks) {
  XqInterface itf;
  // A detail block has no end mark of its own: here !PARAMETER ends the first one and !BRIEF the
  // second. A word such as !NOTAKEYWORD does not end it, and blank lines and lines starting with #
  // are kept as text instead of being skipped.
  ASSERT_TRUE(Configure(itf,
                        "!DETAIL\n"
                        "  top detail\n"
                        "!PARAMETER -p\n"
                        "  !TYPE bool\n"
                        "  !DETAIL\n"
                        "          first\n"
                        "            indented\n"
                        "\n"
                        "          # kept\n"
                        "          !NOTAKEYWORD kept too\n"
                        "  !BRIEF b\n"
                        "!END\n"));
  EXPECT_EQ(Texts(itf.GetDetails()), (Strings{"  top detail"}));
  // Ten columns of indentation come off the lines of this block, so the line indented by twelve
  // keeps two spaces. The top-level detail above keeps both of its leading spaces.
  EXPECT_EQ(Texts(itf.GetParameter("-p")->GetDetails()),
            (Strings{"first", "  indented", "", "# kept", "!NOTAKEYWORD kept too"}));
  EXPECT_EQ(itf.GetParameter("-p")->GetBrief(), "b ");
}

TEST(DefinitionText, ProblemsWhenNotStrict) {
  XqMessageCapture messages(XqStrictness::NotStrict);
  XqInterface itf;
  // A bad default, visibility or required value gives a warning but does not make Configure fail,
  // unlike the four calls that follow.
  EXPECT_TRUE(Configure(itf,
                        "!PARAMETER -n\n"
                        "  !TYPE int\n"
                        "  !DEFAULT abc\n"
                        "  !VISIBILITY loud\n"
                        "  !REQUIRED maybe\n"
                        "!END\n"));
  EXPECT_NE(itf.GetParameter("-n"), nullptr) << "the parameter stays";
  EXPECT_FALSE(Configure(itf, "!PARAMETER -u\n  !TYPE unsigned_int\n!END\n"));
  EXPECT_FALSE(Configure(itf, "!PARAMETER -t\n  !TYPE int\n"));
  EXPECT_FALSE(Configure(itf, "!PARAMETER -l\n  !TYPE int\n  !LIST perhaps\n!END\n"));
  EXPECT_FALSE(Configure(itf, "plain words\n"));
  // The capture gathers the messages of all five Configure calls in the order they were made, so
  // adding or moving a call changes this text. The quoted lines keep their own indentation, which
  // explains the wide gap after "line :".
  EXPECT_EQ(messages.Text(),
            "Warning: Problem parsing interface configuration file or parameter -n\n  line :   !DEFAULT abc\n"
            "Warning: Unknown keyword, loud, passed to !VISIBILITY\n"
            "Warning: Problem parsing interface configuration file or parameter -n\n  line :   !REQUIRED maybe\n"
            "Warning: XqSimpleFactory.  Unknown classid unsigned_int\n"
            "Warning: XqInterfaceImpl::AddParamter.  Unknown classid unsigned_int\n"
            "Warning: Unknown or unspecified type for parameter -u\n"
            "Warning: Configure.  !PARAMETER -t is unterminated (by !END)\n"
            "Warning: configuring parameter -l : !LIST must be followed by true or false\n"
            "Warning: Configuring interface.  Unable to parse line\n  line : plain words\n");
}

// A bad default and an unknown keyword end the process with their fatal texts
// under the strict handler.
TEST(DefinitionTextDeathTest, FatalProblems) {
  EXPECT_EXIT(
      {
        XqInterface itf;
        Configure(itf, "!PARAMETER -n\n!TYPE int\n!DEFAULT abc\n!END\n");
      },
      testing::ExitedWithCode(1),
      Exactly("Fatal: Problem parsing interface configuration file or parameter -n\n  line : !DEFAULT abc\n"));
  // An unknown word starting with ! is reported as a probable invalid keyword; a line without the
  // mark, such as "plain words", gets the "Unable to parse line" message instead.
  EXPECT_EXIT(
      {
        XqInterface itf;
        Configure(itf, "!PARAMETR -x\n");
      },
      testing::ExitedWithCode(1),
      Exactly("Fatal: Probable invalid keyword in interface configuration file\n  line : !PARAMETR -x\n"));
}

TEST(DefinitionText, NomcraftText) {
  XqInterface itf;
  ASSERT_TRUE(Configure(itf, NomcraftDefinition().c_str()));
  XqParameter* lang = itf.GetParameter("-lang");
  ASSERT_NE(lang, nullptr);
  // The legal values are the naming library's language keywords: the 45 of
  // its table and "english".
  const std::vector<std::string> legal = Texts(lang->GetLegalValues());
  EXPECT_EQ(legal.size(), 46u);
  for (const char* word : {"english", "american", "us", "british", "uk", "cy", "sv"})
    EXPECT_NE(std::find(legal.begin(), legal.end(), word), legal.end()) << word;
  EXPECT_EQ(itf.GetInterface("I/O")->GetParent(), itf.GetInterface("nomcraft"));
  // No command line has been parsed at this point, so these values come from the defaults in the
  // definition.
  EXPECT_EQ(itf.Get<std::string>("-out"), "-");
  EXPECT_FALSE(itf.Get<bool>("-nobanner"));
  std::vector<XqParameter*> keyless;
  EXPECT_TRUE(KeylessCheck(itf, keyless));
  // The size is asserted first because the next two lines index the vector, whose order is that of
  // the keyless positions.
  ASSERT_EQ(keyless.size(), 2u);
  EXPECT_EQ(keyless[0]->GetName(), "-in");
  EXPECT_EQ(keyless[1]->GetName(), "-out");
}

// The all-in-one constructor's own exits, seen with a handler that is not
// strict (a strict handler ends the process at the first message already).
TEST(AllInOneDeathTest, ExitStatusesWhenNotStrict) {
  // The arguments are built outside EXPECT_EXIT, but SetStrict(false) runs inside it, in the child
  // process, and so does not change the handler of the test program.
  XqTest::Args args{"-in", "x"};
  EXPECT_EXIT(
      {
        XqGlobalErrorHandler.SetStrict(false);
        XqInterface itf("plain words\n", args.argc(), args.argv());
      },
      testing::ExitedWithCode(1),
      Exactly("Warning: Configuring interface.  Unable to parse line\n  line : plain words\n"
              "Fatal: Problem configuring XqInterface!\n"));
  // An unknown parameter ends the process with status 1 after its warning alone, while the
  // definition problem above adds a fatal message.
  XqTest::Args unknown{"-nosuch", "-in", "x"};
  EXPECT_EXIT(
      {
        XqGlobalErrorHandler.SetStrict(false);
        XqInterface itf(NomcraftDefinition().c_str(), unknown.argc(), unknown.argv());
      },
      testing::ExitedWithCode(1), Exactly("Warning: Unknown parameter, -nosuch, on command line\n"));
  // With valid arguments the constructor returns, so this part can run in the test process itself.
  XqTest::Args fine{"-in", "x"};
  XqInterface itf(NomcraftDefinition().c_str(), fine.argc(), fine.argv());
  EXPECT_EQ(itf.Get<std::string>("-in"), "x");
}
