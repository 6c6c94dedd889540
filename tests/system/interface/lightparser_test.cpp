// The light parser for grouped single-letter switches.
#include <gtest/gtest.h>

#include "test_support.h"
#include "xqsystem/xqinterface.h"

using namespace XqSystem;
using XqTest::Args;
using XqTest::XqMessageCapture;
using XqTest::XqStrictness;

namespace {

// Runs ParseCommandLineLW on small argument lists and checks the values it stores, its result and
// its warnings. The fixture configures a new interface from this definition for each of its tests:
// three boolean switches that default to false, as the parser demands, and one keyless file name.
// The last two tests bring definitions of their own, one for a keyless list and a table of shapes
// the parser refuses.
const char* const Switches = R"ITF(
!PARAMETER -a
  !TYPE bool
  !DEFAULT false
!END
!PARAMETER -b
  !TYPE bool
  !DEFAULT false
  !ALIAS -B
!END
!PARAMETER -c
  !TYPE bool
  !DEFAULT false
!END
!PARAMETER -file
  !TYPE string
  !KEYLESS 1
!END
)ITF";

}  // namespace

class LightParserTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running on an unconfigured interface.
  void SetUp() override { ASSERT_TRUE(Configure(itf, Switches)); }
  bool Parse(Args args) {
    return ParseCommandLineLW(itf, args.argc(), args.argv(), nullptr, XqErrorLevel::Warning);
  }
  // The name must exist in the definition, since the pointer is not checked. "unset" means that no
  // value is stored, even if the parameter has a default.
  std::string Value(const char* name) {
    const XqParameter* p = itf.GetParameter(name);
    return p->HasValue(0) ? p->GetValue(0) : "unset";
  }
  XqInterface itf;
};

// Grouped one-letter switches, unknown switches and the positional arguments.
TEST_F(LightParserTest, GroupedSwitches) {
  EXPECT_TRUE(Parse({"-abc"}));
  EXPECT_EQ(Value("-a"), "true");
  EXPECT_EQ(Value("-b"), "true");
  EXPECT_EQ(Value("-c"), "true");
  EXPECT_EQ(Value("-file"), "unset");
}

TEST_F(LightParserTest, GroupThenFile) {
  EXPECT_TRUE(Parse({"-ac", "names.txt"}));
  EXPECT_EQ(Value("-a"), "true");
  // A switch that was not given stays unset: the parser does not fill in its default of false.
  EXPECT_EQ(Value("-b"), "unset");
  EXPECT_EQ(Value("-file"), "names.txt");
}

TEST_F(LightParserTest, UnknownSwitches) {
  XqMessageCapture messages(XqStrictness::NotStrict);
  // Both unknown switches are reported, so parsing goes on after the first. The longer message is
  // used only for a letter inside a group.
  EXPECT_FALSE(Parse({"-aq", "-z"}));
  EXPECT_EQ(messages.Text(),
            "Warning: Unknow switch -q (specified as part of group -aq)\n"
            "Warning: Unknow switch -z\n");
}

TEST_F(LightParserTest, TooManyAndDashArguments) {
  XqMessageCapture messages(XqStrictness::NotStrict);
  // The only keyless parameter takes one value, so y is one too many. A lone dash is refused as
  // well, and so is naming -file by its key.
  EXPECT_FALSE(Parse({"x", "y"}));
  EXPECT_FALSE(Parse({"-"}));
  EXPECT_FALSE(Parse({"-file"}));
  EXPECT_EQ(messages.Text(),
            "Warning: Too many arguments on the command line\n"
            "Warning:  - is not a valid command line arg\n"
            "Warning: -file is a keyless parameter, do not specify it with a key\n");
}

TEST(LightParser, ListTakesTheRestIncludingDashes) {
  XqInterface itf;
  Configure(itf, "!PARAMETER -files\n!TYPE string\n!KEYLESS 1\n!LIST true\n!END\n");
  // Once the list has begun with a, the remaining arguments belong to it, so -b is stored as a
  // value and not looked up as a switch.
  Args args{"a", "-b", "c"};
  EXPECT_TRUE(ParseCommandLineLW(itf, args.argc(), args.argv(), nullptr, XqErrorLevel::Warning));
  const XqParameter* p = itf.GetParameter("-files");
  EXPECT_EQ(p->GetValue(0), "a");
  EXPECT_EQ(p->GetValue(1), "-b");
  EXPECT_EQ(p->GetValue(2), "c");
}

TEST(LightParser, InterfaceShapeFaults) {
  struct Case {
    const char* definition;
    const char* message;
  };
  // These definitions are valid for Configure but not for the light parser. In the last one the
  // key -x is acceptable and the alias --x alone causes the refusal.
  const Case cases[] = {
      {"!PARAMETER -t\n!TYPE bool\n!DEFAULT true\n!END\n",
       "Warning: ParseCommandLineLW : bool parameters must have a default value of false (-t does has a "
       "default value of true)\n"},
      {"!PARAMETER -n\n!TYPE int\n!END\n",
       "Warning: ParseCommandLineLW : \n All non-keyless parameter keys must be booleans (-n is not)\n"},
      {"!PARAMETER -d\n!TYPE bool\n!END\n",
       "Warning: ParseCommandLineLW : bool parameters must have a default value of false (-d does not have a "
       "default value)\n"},
      {"!PARAMETER -long\n!TYPE bool\n!DEFAULT false\n!END\n",
       "Warning: ParseCommandLineLW : \n non-keyless bool parameters must have a - followed by a single "
       "character as a key (-long does not)\n"},
      {"!PARAMETER -x\n!TYPE bool\n!DEFAULT false\n!ALIAS --x\n!END\n",
       "Warning: ParseCommandLineLW : \n non-keyless bool parameters must have a - followed by a single "
       "character as a key (an alias of -x, --x, does not)\n"},
  };
  for (const Case& c : cases) {
    XqInterface itf;
    ASSERT_TRUE(Configure(itf, c.definition));
    // Created anew in each round, so the text compared holds the message of one case only.
    XqMessageCapture messages(XqStrictness::NotStrict);
    // The argument list is empty, so the refusal can come only from the shape of the interface.
    Args args{};
    EXPECT_FALSE(ParseCommandLineLW(itf, args.argc(), args.argv(), nullptr, XqErrorLevel::Warning));
    EXPECT_EQ(messages.Text(), c.message);
  }
}
