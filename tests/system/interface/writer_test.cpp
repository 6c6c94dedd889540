// The text writer, the settings dumps and the interface text.
#include <gtest/gtest.h>

#include "test_support.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqheader.h"
#include "xqsystem/xqinterfacehelp.h"

using namespace XqSystem;
using XqTest::XqMessageCapture;
using XqTest::XqStrictness;

// Delayed line ends and indentation, and the writer's other layouts.
TEST(TextWriter, DelayedLineEndsAndIndentation) {
  // The stream is declared outside the block so that it outlives the writer. NewLine only notes a
  // line end, which goes out with the next text or with Flush. Indent writes two blanks at once,
  // so they land behind "a", ahead of the pending line end.
  XqPlatform::xqosstream out;
  {
    XqTextWriter w;
    w.SetStream(out);
    w.Write("a");
    w.NewLine();
    w.Indent();
    w.Write("b");
    w.NewLine();
    w.Write("c");
    w.EndIndent();
    w.NewLine();
    w.Flush();
  }
  EXPECT_EQ(out.str(), "a  \n    b\n    c\n");

  out.reset();
  {
    XqTextWriter w;
    w.SetStream(out);
    // No line has been started yet, so x gets only the two blanks that Indent writes at once. y
    // starts a new line and gets the full four blanks of one level.
    w.Indent();
    w.Write("x");
    w.NewLine();
    w.Write("y");
    w.NewLine();
    w.NewLine();
  }
  EXPECT_EQ(out.str(), "  x\n    y") << "pending line ends are dropped with the writer";

  out.reset();
  {
    XqTextWriter w;
    w.SetStream(out);
    // Empty lines are indented too: the middle line holds the four blanks of its level and nothing
    // else.
    w.Indent();
    w.NewLine();
    w.NewLine();
    w.Write("t");
  }
  EXPECT_EQ(out.str(), "  \n    \n    t");
}

TEST(TextWriter, RulesAndTooManyEndIndents) {
  XqPlatform::xqosstream out;
  XqTextWriter w;
  w.SetStream(out);
  // At level 0 a rule is 80 dashes wide, and its own line end stays pending like that of NewLine.
  w.WriteRule();
  w.Indent();
  // Writing an empty text has no content of its own but sends out the pending line end and the
  // indentation, so the rule starts on a new line.
  w.Write("");
  w.WriteRule();
  // Each level takes two dashes off the rule: 80 - 2 = 78 at level 1. These 39 calls reach level
  // 40, where 80 - 2 * 40 leaves none, so the last line holds only its 40 * 4 blanks of
  // indentation.
  for (int i = 0; i < 39; ++i) w.Indent();
  w.Write("");
  w.WriteRule();
  w.Flush();
  // Indent writes its two blanks at once, before the pending line end.
  const std::string expected = std::string(80, '-') + "  \n    " + std::string(78, '-') +
                               std::string(78, ' ') + "\n" + std::string(40 * 4, ' ') + "\n";
  EXPECT_EQ(out.str(), expected);

  XqMessageCapture messages(XqStrictness::NotStrict);
  XqTextWriter fresh;
  // With no level open, both calls return false and give the same message, so ending a section
  // counts as ending an indentation.
  EXPECT_FALSE(fresh.EndIndent());
  EXPECT_FALSE(fresh.EndSection());
  EXPECT_EQ(messages.Text(), "Warning: Too Many EndIndents\nWarning: Too Many EndIndents\n");
}

namespace {

// The example interface of the settings dumps.
void BuildExample(XqInterface& itf) {
  // The three parameters cover the cases that the dumps treat differently: -in has a value but no
  // default, -out has only a default, and -dots has only a default and sits in a category.
  XqParameter* in = itf.AddParamter("string");
  in->SetName("-in");
  in->AddValue("a.smi");
  in->Load();
  XqParameter* out = itf.AddParamter("string");
  out->SetName("-out");
  out->SetOrder(1);
  out->SetDefault("-");
  out->LoadDefault();
  XqInterface* options = itf.AddInterface();
  options->SetName("Options");
  options->SetBrief("Other options");
  XqParameter* dots = options->AddParamter("bool");
  dots->SetName("-dots");
  // Visibility 1 still appears in the settings dump, but the interface text writes it as "!SIMPLE
  // false".
  dots->SetVisibility(1);
  dots->SetDefault("false");
  dots->LoadDefault();
}

std::string Settings(const XqInterface& itf, bool withDefaults) {
  XqPlatform::xqosstream out;
  XqWriteInterfaceSettings(itf, out, withDefaults);
  return out.str();
}

}  // namespace

TEST(SettingsDump, WithAndWithoutDefaults) {
  XqInterface itf;
  BuildExample(itf);
  // Settings that come only from a default are written behind a "#", so just -in is a live line in
  // the dump.
  EXPECT_EQ(Settings(itf, true),
            "#Interface settings\n"
            "-in  a.smi\n"
            "#-out  -\n"
            "\n"
            "#Options : Other options  \n"
            "    #-dots  false\n");
  // Without defaults the category has nothing to show, so its heading and the blank line before it
  // go as well.
  EXPECT_EQ(Settings(itf, false), "#Interface settings\n-in  a.smi\n");

  XqPlatform::xqosstream out;
  // Here the marks are the other way round: -in has no default and is commented out, while
  // defaults are live lines. The value a.smi does not appear.
  XqWriteDefaultSettings(itf, out);
  EXPECT_EQ(out.str(),
            "#Default settings\n"
            "  #-in : (no default setting)\n"
            "    -out -\n"
            "    \n"
            "    #Options Other options  \n"
            "        -dots false\n");
}

TEST(SettingsDump, HiddenParametersAndQuotedDefaults) {
  XqInterface itf;
  XqParameter* hidden = itf.AddParamter("string");
  hidden->SetName("-h");
  // While -h has neither value nor default, nothing is written for it. Once a value is loaded
  // below, it is listed in spite of its visibility.
  hidden->SetVisibility(2);
  XqInterface* cat = itf.AddInterface();
  cat->SetName("C");
  XqParameter* inner = cat->AddParamter("string");
  inner->SetName("-inner");
  inner->SetVisibility(2);
  XqParameter* spaced = itf.AddParamter("string");
  spaced->SetName("-s");
  // The blank makes the dump put the default in quotes, so that it stays one word.
  spaced->SetDefault("a b");
  spaced->LoadDefault();
  EXPECT_EQ(Settings(itf, true), "#Interface settings\n#-s  \"a b\"\n");
  hidden->AddValue("v");
  hidden->Load();
  EXPECT_EQ(Settings(itf, true), "#Interface settings\n-h  v\n#-s  \"a b\"\n");
}

// Values with quotes, blanks and empty values survive a settings dump read back
// as a parameter file.
TEST(SettingsDump, ReadsBackAsParameterFile) {
  const char* definition =
      "!PARAMETER -quote\n!TYPE string\n!END\n"
      "!PARAMETER -empty\n!TYPE string\n!END\n"
      "!PARAMETER -both\n!TYPE string\n!LIST true\n!END\n"
      "!PARAMETER -plain\n!TYPE int\n!END\n";
  XqInterface source;
  ASSERT_TRUE(Configure(source, definition));
  // The values cover what quoting has to handle: a blank next to double quotes, an empty text,
  // quotes at the start of a word, and a plain number that needs none.
  const std::vector<std::pair<const char*, std::vector<std::string>>> values{
      {"-quote", {"say \"hi\" now"}},
      {"-empty", {""}},
      {"-both", {"it's", "'x'", "\"y\"", "a b"}},
      {"-plain", {"7"}}};
  for (const auto& [name, list] : values) {
    XqParameter* p = source.GetParameter(name);
    for (const std::string& v : list) ASSERT_TRUE(p->AddValue(v));
    ASSERT_TRUE(p->Load());
  }
  const std::string dump = Settings(source, true);
  // it's stays bare, since it has no blank and does not start with a quote. 'x' and "y" each start
  // with one and are wrapped in the other kind, and a b is quoted for its blank. The empty value
  // needs its pair of quotes, or the key would stand without a value.
  EXPECT_EQ(dump,
            "#Interface settings\n"
            "-both  it's \"'x'\" '\"y\"' \"a b\"\n"
            "-empty  \"\"\n"
            "-plain  7\n"
            "-quote  'say \"hi\" now'\n")
      << "sorted by name; values quoted only where needed";

  XqInterface target;
  ASSERT_TRUE(Configure(target, definition));
  XqPlatform::xqisstream in(dump);
  EXPECT_TRUE(ReadParameterFile(target, in, false, XqErrorLevel::Error));
  for (const auto& [name, list] : values) {
    const XqParameter* p = target.GetParameter(name);
    std::vector<std::string> got;
    // Reading on to the first index without a value, instead of a fixed count, also brings out a
    // value too many, such as one split at a blank.
    for (unsigned i = 0; p->HasValue(i); ++i) got.push_back(p->GetValue(i));
    EXPECT_EQ(got, list) << name;
  }
}

// Values that hold both quote characters: the reader ends a quoted word at
// the first blank after the next quote of its kind, so the dump picks the
// quote character that keeps the value whole.
TEST(SettingsDump, ValuesHoldingBothQuoteCharacters) {
  const char* definition = "!PARAMETER -v\n!TYPE string\n!LIST true\n!END\n";
  XqInterface source;
  ASSERT_TRUE(Configure(source, definition));
  // In double quotes the first value would end after "hi", because a blank follows the next double
  // quote; in single quotes, the next one is in it's and no blank follows until the end. For the
  // second value the blank after it's rules out single quotes, so double quotes are used.
  const std::vector<std::string> values{"say \"hi there\" it's", "it's \"x\""};
  XqParameter* p = source.GetParameter("-v");
  for (const std::string& v : values) ASSERT_TRUE(p->AddValue(v));
  ASSERT_TRUE(p->Load());
  const std::string dump = Settings(source, false);
  EXPECT_EQ(dump, "#Interface settings\n-v  'say \"hi there\" it's' \"it's \"x\"\"\n");

  XqInterface target;
  ASSERT_TRUE(Configure(target, definition));
  XqPlatform::xqisstream in(dump);
  EXPECT_TRUE(ReadParameterFile(target, in, false, XqErrorLevel::Error));
  std::vector<std::string> got;
  const XqParameter* q = target.GetParameter("-v");
  for (unsigned i = 0; q->HasValue(i); ++i) got.push_back(q->GetValue(i));
  EXPECT_EQ(got, values);
}

TEST(InterfaceText, ParametersAndCategories) {
  XqInterface itf;
  BuildExample(itf);
  // Adds the entries that BuildExample leaves out: range, alias, keyless position, brief and
  // detail. Their lines are written only where they are set, while the required and simple lines
  // appear for each parameter.
  XqParameter* range = itf.GetInterface("Options")->AddParamter("int");
  range->SetName("-r");
  range->AddLegalRange("0", "10");
  range->AddAlias("-R");
  range->SetKeyless(2);
  range->SetBrief("A range ");
  range->AddDetail("one");
  XqPlatform::xqosstream out;
  XqWriteInterfaceText(itf, out);
  // The number after a parameter name is its order, 1 for -out through SetOrder. The text
  // describes definitions only, so the value a.smi of -in is not in it.
  EXPECT_EQ(out.str(),
            "!PARAMETER -in 0\n"
            "  !TYPE string\n"
            "  !LIST false\n"
            "  !REQUIRED false\n"
            "  !SIMPLE true\n"
            "!END\n"
            "!PARAMETER -out 1\n"
            "  !TYPE string\n"
            "  !LIST false\n"
            "  !DEFAULT -\n"
            "  !REQUIRED false\n"
            "  !SIMPLE true\n"
            "!END\n"
            "\n"
            "!CATEGORY \"Options\"  0\n"
            "  !BRIEF Other options\n"
            "!PARAMETER -dots 0\n"
            "  !TYPE bool\n"
            "  !LIST false\n"
            "  !DEFAULT false\n"
            "  !REQUIRED false\n"
            "  !SIMPLE false\n"
            "!END\n"
            "!PARAMETER -r 0\n"
            "  !TYPE int\n"
            "  !LIST false\n"
            "  !ALIAS -R\n"
            "  !REQUIRED false\n"
            "  !SIMPLE true\n"
            "  !KEYLESS 2\n"
            "  !LEGAL_RANGE 0 10\n"
            "  !BRIEF A range \n"
            "  !DETAIL\n"
            "    one\n"
            "!END\n"
            "!END\n"
            "\n");
  // The text configures an equal interface.
  XqInterface again;
  ASSERT_TRUE(Configure(again, out.str().c_str()));
  XqPlatform::xqosstream second;
  XqWriteInterfaceText(again, second);
  EXPECT_NE(second.str().find("!PARAMETER -r 0\n  !TYPE int\n"), std::string::npos);
  // The lookup goes through the alias and starts at the top interface, although -r belongs to the
  // category Options, so both survive the round trip.
  EXPECT_EQ(again.GetParameter("-R")->GetKeyless(), 2u);
}

// The provenance header keeps the settings dump (with defaults) of an interface.
TEST(SettingsDump, HeaderKeepsTheSettingsText) {
  XqInterface itf;
  BuildExample(itf);
  XqHeader header;
  header.SetInterfaceSettings(itf);
  // The expected text comes from the dump itself instead of being spelled out, so the test follows
  // changes of layout and checks only that the header holds the form with defaults.
  EXPECT_EQ(header.GetInterfaceSettings(), Settings(itf, true));
}
