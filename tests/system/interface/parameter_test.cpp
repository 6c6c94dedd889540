// Parameters: names, texts and typed values, conversions, legality, copies,
// the packed form, file parameters and the factory.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "test_support.h"
#include "xqsystem/xqinterface.h"
#include "xqsystem/xqparamfactory.h"

using namespace XqSystem;
using XqTest::XqMessageCapture;
using XqTest::XqStrictness;
using XqTest::Exactly;

namespace {

// P may be const, which a vector element cannot be, so the const is taken off. The items are
// copied, so the result can be compared with a plain vector after the iterator is gone.
template <class P>
std::vector<typename std::remove_const_t<P>> Collect(XqIterBase<P>* iter) {
  std::vector<std::remove_const_t<P>> items;
  for (XqIter<P> it(iter); it; ++it) items.push_back(*it);
  return items;
}

}  // namespace

TEST(ParameterNames, OneWordRule) {
  XqStringParameter p;
  // Blanks and tabs around the one word are trimmed. Two words or none are refused, and a refused
  // name leaves the earlier one in place, as the second GetName shows. Aliases follow the same
  // rule.
  EXPECT_TRUE(p.SetName("  -in \t"));
  EXPECT_EQ(p.GetName(), "-in");
  EXPECT_FALSE(p.SetName("-a -b"));
  EXPECT_FALSE(p.SetName(""));
  EXPECT_EQ(p.GetName(), "-in");
  EXPECT_TRUE(p.AddAlias(" -i "));
  EXPECT_FALSE(p.AddAlias("-x -y"));
  EXPECT_EQ(Collect(p.GetAliases()), (std::vector<std::string>{"-i"}));
}

TEST(ParameterValues, IndexOutOfRangeAndIsSet) {
  XqIntParameter p;
  EXPECT_FALSE(p.IsSet(0));
  // AddValue stores texts, and Load makes typed values of them. Reading a text past the end gives
  // an empty string, not an error.
  p.AddValue("1");
  p.AddValue("2");
  p.Load();
  EXPECT_EQ(p.GetValue(5), "");
  EXPECT_FALSE(p.HasValue(5));
  EXPECT_TRUE(p.IsSet(0));
  XqIntParameter d;
  d.SetDefault("4");
  EXPECT_FALSE(d.IsSet(0)) << "texts that were not loaded do not count";
  // A loaded default is enough for IsSet; no value is needed.
  d.LoadDefault();
  EXPECT_TRUE(d.IsSet(0));
}

// Values as text: the conversions of each value type, and what they refuse.
TEST(ParameterValues, TextConversions) {
  // Texts are stored in normal form, for float with six decimals. A blank after the number is
  // accepted and a letter is not. A refused text adds nothing, so index 2 stays empty.
  XqFloatParameter f;
  EXPECT_TRUE(f.AddValue("1.5"));
  EXPECT_EQ(f.GetValue(0), "1.500000");
  EXPECT_TRUE(f.AddValue("2 "));
  EXPECT_EQ(f.GetValue(1), "2.000000");
  EXPECT_FALSE(f.AddValue("2x"));
  EXPECT_EQ(f.GetValue(2), "");

  XqDoubleParameter d;
  // Double keeps twelve decimals where float keeps six.
  EXPECT_TRUE(d.SetDefault("0.1"));
  EXPECT_EQ(d.GetDefault(0), "0.100000000000");

  XqIntParameter i;
  // The sign and the leading zeros are lost in the normal form, and a fraction is refused rather
  // than cut off.
  EXPECT_TRUE(i.AddValue("+007"));
  EXPECT_EQ(i.GetValue(0), "7");
  EXPECT_FALSE(i.AddValue("1.5"));

  XqUIntParameter u;
  // A negative number is refused, not wrapped to a large one. 4000000000 is above 2147483647, the
  // largest 32-bit signed value, so the conversion cannot go through int.
  EXPECT_FALSE(u.AddValue("-1"));
  EXPECT_TRUE(u.AddValue("+4000000000"));
  EXPECT_EQ(u.GetValue(0), "4000000000");

  XqBoolParameter b;
  // Other words for true are accepted but stored as "true".
  EXPECT_TRUE(b.AddValue("yes"));
  EXPECT_EQ(b.GetValue(0), "true");
  EXPECT_FALSE(b.AddValue("maybe"));

  XqStringParameter s;
  // Strings are kept as given, outer blanks included, unlike names.
  EXPECT_TRUE(s.AddValue(" a b "));
  EXPECT_EQ(s.GetValue(0), " a b ");
}

TEST(ParameterValues, LoadGetAndCurrentValues) {
  XqIntParameter p;
  // Loading with no texts succeeds and leaves the parameter without a value.
  EXPECT_TRUE(p.LoadValue());
  EXPECT_FALSE(p.HasValue(0));
  p.AddDefault("1");
  p.AddDefault("2");
  p.LoadDefault();
  // The start value differs from both defaults, so a Get that left v untouched would show.
  int v = -1;
  EXPECT_TRUE(p.Get(v, 0));
  EXPECT_EQ(v, 1);
  EXPECT_EQ(Collect(p.GetCurrentValues()), (std::vector<int>{1, 2}));
  p.AddValue("9");
  p.Load();
  EXPECT_TRUE(p.Get(v, 0));
  EXPECT_EQ(v, 9);
  EXPECT_TRUE(p.Get(v, 1)) << "no value 1: default 1";
  EXPECT_EQ(v, 2);
  // Get falls back to the defaults index by index, but the current values are one list or the
  // other as a whole: the single value 9 hides both defaults.
  EXPECT_EQ(Collect(p.GetCurrentValues()), (std::vector<int>{9}));
  // Index 2 is past the values and the defaults, so Get fails and leaves v as it was, still 2.
  EXPECT_FALSE(p.Get(v, 2));
  EXPECT_EQ(v, 2);
}

TEST(ParameterValues, ContainsValue) {
  XqIntParameter p;
  p.SetDefault("5");
  p.LoadDefault();
  EXPECT_TRUE(p.ContainsValue("5")) << "defaults count while there is no value";
  EXPECT_FALSE(p.ContainsValue("abc"));
  p.AddValue("6");
  p.Load();
  EXPECT_FALSE(p.ContainsValue("5"));
  // The text is converted before it is compared, so the blank in " 6" does not matter, while "abc"
  // above can match no int.
  EXPECT_TRUE(p.ContainsValue(" 6"));
}

TEST(ParameterValues, TypedSetters) {
  XqIntParameter p;
  p.AddLegalRange("1", "10");
  // Typed setters check the legal range at once and need no Load. Set replaces the list and Add
  // appends to it; 11 lies outside 1 to 10, so it is refused and 3 stays.
  EXPECT_TRUE(p.SetTypedValue(3));
  EXPECT_EQ(p.GetValue(0), "3");
  EXPECT_FALSE(p.SetTypedValue(11));
  EXPECT_EQ(p.GetValue(0), "3");
  EXPECT_TRUE(p.AddTypedValue(4));
  EXPECT_EQ(Collect(p.GetTypedValues()), (std::vector<int>{3, 4}));

  XqFloatParameter f;
  EXPECT_TRUE(f.AddTypedDefault(0.1234567f));
  EXPECT_EQ(f.GetDefault(0), "0.123457");
  float out = 0;
  f.GetTypedDefault(out, 0);
  EXPECT_EQ(out, 0.1234567f) << "the typed list keeps the exact value until reloaded";
  // Loading rebuilds the typed list from the texts, so the digit lost in the six decimals is lost
  // here too: 0.1234567 comes back as 0.123457.
  f.LoadDefault();
  f.GetTypedDefault(out, 0);
  EXPECT_EQ(out, 0.123457f);
}

// Legal ranges and illegal values of each value type.
TEST(ParameterLegality, IntRangesAndValues) {
  XqIntParameter p;
  p.SetName("-n");
  // With no entries every int is legal.
  EXPECT_TRUE(p.IsLegal("0"));
  // The bounds may come in either order and both belong to the range, so this means 1 to 10.
  p.AddLegalRange("10", "1");
  for (const char* t : {"1", "5", "10"}) EXPECT_TRUE(p.IsLegal(t)) << t;
  EXPECT_FALSE(p.IsLegal("11"));
  EXPECT_FALSE(p.IsLegal("0"));
  // An illegal value cuts a hole in a legal range: 5 is refused although it lies within 1 to 10.
  p.AddIllegalValue("5");
  EXPECT_FALSE(p.IsLegal("5"));
  EXPECT_FALSE(p.IsLegal("x"));

  XqIntParameter q;
  // With illegal entries only, whatever is not listed stays legal.
  q.AddIllegalValue("0");
  q.AddIllegalValue("1");
  EXPECT_TRUE(q.IsLegal("2"));
  EXPECT_FALSE(q.IsLegal("1"));

  XqIntParameter r;
  // Legal values and legal ranges add up: 3 passes by the value, 15 by the range, and 4 by
  // neither.
  r.AddLegalValue("3");
  r.AddLegalRange("10", "20");
  EXPECT_TRUE(r.IsLegal("3"));
  EXPECT_TRUE(r.IsLegal("15"));
  EXPECT_FALSE(r.IsLegal("4"));

  XqIntParameter s;
  // "inf" leaves the upper side open for int too, and the lower bound 100 is itself illegal.
  s.AddIllegalRange("100", "inf");
  EXPECT_FALSE(s.IsLegal("100"));
  EXPECT_FALSE(s.IsLegal("1000"));
  EXPECT_TRUE(s.IsLegal("99"));
}

TEST(ParameterLegality, FloatBoundsWithInfinity) {
  XqFloatParameter p;
  // "-inf" leaves the lower side open, while the finite bound 0 is still included.
  p.AddLegalRange("-inf", "0");
  EXPECT_TRUE(p.IsLegal("-1e30"));
  EXPECT_TRUE(p.IsLegal("0"));
  EXPECT_FALSE(p.IsLegal("0.001"));
  XqFloatParameter q;
  q.AddLegalRange("1", "10");
  EXPECT_FALSE(q.IsLegal("0.5"));
  EXPECT_TRUE(q.IsLegal("10"));
}

TEST(ParameterLegality, MalformedEntriesReport) {
  // With this strictness the reports come as warnings, so the test can go on and compare them. A
  // malformed entry makes IsLegal refuse the value; it is not ignored.
  XqMessageCapture messages(XqStrictness::NotStrict);
  XqIntParameter p;
  p.SetName("-x");
  p.AddLegalRange("-inf", "inf");
  EXPECT_FALSE(p.IsLegal("1"));
  XqIntParameter q;
  q.SetName("-y");
  q.AddLegalValue("abc");
  EXPECT_FALSE(q.IsLegal("1"));
  EXPECT_EQ(messages.Text(),
            "Warning: Invalid legal range for parameter -x is (-inf to inf)\n"
            "Warning: Cannot interpret legal value abc, of parameter -y\n");
}

TEST(ParameterLegalityDeathTest, InfiniteRangeIsFatalWhenStrict) {
  XqIntParameter p;
  p.SetName("-x");
  p.AddLegalRange("-inf", "inf");
  // AddLegalRange has already run outside the death statement, so the exit must come from IsLegal:
  // a bad range is reported when it is used, not when it is added.
  EXPECT_EXIT(p.IsLegal("1"), testing::ExitedWithCode(1),
              Exactly("Fatal: Invalid legal range for parameter -x is (-inf to inf)\n"));
}

TEST(ParameterLegality, StringPatternsAndRestrictions) {
  XqStringParameter p;
  // Legal values of strings are patterns, and one match is enough. The star also matches nothing,
  // so "b" fits "b*", but the pattern covers the whole text, so "xa" does not fit "a*".
  p.AddLegalValue("a*");
  p.AddLegalValue("b*");
  EXPECT_TRUE(p.IsLegal("apple"));
  EXPECT_TRUE(p.IsLegal("b"));
  EXPECT_FALSE(p.IsLegal("xa"));
  // Strings take no ranges, and the refused call leaves no entry behind. Bool, further down, takes
  // no legal or illegal entries of either kind.
  EXPECT_FALSE(p.AddLegalRange("a", "b"));
  EXPECT_EQ(Collect(p.GetLegalRanges()).size(), 0u);

  XqStringParameter q;
  q.AddIllegalValue("*.gz");
  EXPECT_FALSE(q.IsLegal("x.gz"));
  EXPECT_TRUE(q.IsLegal("x.smi"));

  XqBoolParameter b;
  EXPECT_FALSE(b.AddLegalValue("true"));
  EXPECT_FALSE(b.AddIllegalValue("true"));
  EXPECT_FALSE(b.AddLegalRange("0", "1"));
  EXPECT_FALSE(b.AddIllegalRange("0", "1"));
}

TEST(ParameterClasses, IdsCopiesAndTypeIds) {
  XqStringParameter s;
  s.SetName("-s");
  s.AddValue("v");
  s.AddLegalValue("v*");
  s.Load();
  // The caller owns the copy. It carries the class, name and values, and adding to it must not
  // change the list of the original.
  std::unique_ptr<XqParameter> copy(s.CreateCopy());
  EXPECT_EQ(copy->GetClassId(), "string");
  EXPECT_EQ(copy->GetName(), "-s");
  EXPECT_EQ(copy->GetValue(0), "v");
  copy->AddValue("w");
  EXPECT_EQ(s.GetValue(1), "");

  // The order here must match that of ids below, since the two are compared by index.
  const std::vector<std::unique_ptr<XqParameter>> all = [] {
    std::vector<std::unique_ptr<XqParameter>> v;
    v.emplace_back(new XqFloatParameter);
    v.emplace_back(new XqDoubleParameter);
    v.emplace_back(new XqIntParameter);
    v.emplace_back(new XqUIntParameter);
    v.emplace_back(new XqBoolParameter);
    v.emplace_back(new XqStringParameter);
    v.emplace_back(new XqFileParameter);
    v.emplace_back(new XqParamFileParameter);
    return v;
  }();
  const std::vector<std::string> ids{"float",  "double", "int",  "unsigned_int",
                                     "bool",   "string", "file", "param_file"};
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->GetClassId(), ids[i]);
  EXPECT_EQ(XqParamFileParameter::ClassIdText(), "param_file");

  // The id belongs to the class, so two separate objects give the same one.
  const unsigned intId = XqIntParameter().GetClassTypeId();
  EXPECT_EQ(intId, XqIntParameter().GetClassTypeId());
  EXPECT_NE(intId, XqUIntParameter().GetClassTypeId());
  EXPECT_NE(XqFileParameter().GetClassTypeId(), XqParamFileParameter().GetClassTypeId());
  // GetTypeId goes by the type of the values, which both file classes share, while GetClassTypeId
  // above tells the classes apart.
  EXPECT_EQ(XqFileParameter().GetTypeId(), XqParamFileParameter().GetTypeId());
  EXPECT_EQ(XqBoolParameter().GetTypeId(), XqTypedParameterTypeId<bool>());
  EXPECT_NE(XqBoolParameter().GetTypeId(), XqIntParameter().GetTypeId());
}

TEST(ParameterFactory, RegistryAndUnknownIds) {
  XqInterface itf;
  XqInterface second;
  // Two interfaces exist by now and the count is still 7, so the classes are not registered again
  // for each interface. The loop below goes through these seven ids.
  EXPECT_EQ(XqParameterRegistry().Size(), 7u);
  for (const char* id : {"file", "param_file", "string", "double", "float", "bool", "int"}) {
    XqParameter* p = itf.AddParamter(id);
    ASSERT_NE(p, nullptr) << id;
    EXPECT_EQ(p->GetClassId(), id);
  }
  XqMessageCapture messages(XqStrictness::NotStrict);
  // unsigned_int is a class but not a registered id. The factory and the interface each report it,
  // hence two warnings, and the caller gets null.
  EXPECT_EQ(itf.AddParamter("unsigned_int"), nullptr);
  EXPECT_EQ(messages.Text(),
            "Warning: XqSimpleFactory.  Unknown classid unsigned_int\n"
            "Warning: XqInterfaceImpl::AddParamter.  Unknown classid unsigned_int\n");
}

// The packed form of the values: its layout, sizes and round trip.
TEST(ParameterPacking, EmptyStringAndRoundTrip) {
  XqIntParameter empty;
  // There are two lists, values and defaults, each with one leading byte and a four-byte count: 2
  // * (1 + 4) = 10.
  ASSERT_EQ(empty.GetPackedSize(), 10u);
  unsigned char buf[64];
  // The filler differs from every expected byte, so a byte that PackValues skipped would show.
  std::memset(buf, 0xee, sizeof buf);
  EXPECT_EQ(empty.PackValues(buf), 10u);
  const unsigned char expected[10] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(buf, expected, 10), 0);

  XqStringParameter s;
  s.AddValue("abc");
  s.Load();
  // The empty lists take 10 bytes, which leaves 7 for "abc": its three letters and four bytes
  // more.
  EXPECT_EQ(s.GetPackedSize(), 17u);

  XqFloatParameter f;
  f.AddValue("1");
  f.AddValue("2");
  f.AddDefault("0.5");
  f.Load();
  // Two values and one default at four bytes each, on top of the empty form: 10 + 3 * 4 = 22.
  ASSERT_EQ(f.GetPackedSize(), 22u);
  ASSERT_EQ(f.PackValues(buf), 22u);
  XqFloatParameter g;
  g.AddValue("7");
  g.Load();
  // Unpacking replaces the typed 7 instead of appending to it, and returns the number of bytes
  // read.
  EXPECT_EQ(g.UnpackValues(buf), 22u);
  EXPECT_EQ(Collect(g.GetTypedValues()), (std::vector<float>{1.0f, 2.0f}));
  EXPECT_EQ(Collect(g.GetTypedDefaults()), (std::vector<float>{0.5f}));
  EXPECT_EQ(g.GetValue(0), "7.000000") << "texts are not part of the packed form";
}

TEST(ParameterPacking, BigEndianInputAndWrongKind) {
  // Values 1 and 258 written by a big-endian writer, no defaults.
  const unsigned char bigEndian[] = {0x81, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 1, 2, 0x81, 0, 0, 0, 0};
  // The counts and numbers have their high byte first, so 0, 0, 1, 2 is 256 + 2 = 258. The values
  // take 5 + 8 bytes and the empty defaults 5, so all 18 are read.
  XqIntParameter p;
  EXPECT_EQ(p.UnpackValues(bigEndian), sizeof bigEndian);
  EXPECT_EQ(Collect(p.GetTypedValues()), (std::vector<int>{1, 258}));

  // The leading byte does not fit an int parameter. Unpacking stops right after it, which gives
  // the return value 1, and the loaded 5 stays.
  const unsigned char wrongKind[] = {0x02, 0, 0, 0, 0, 1, 0, 0, 0, 0};
  XqIntParameter q;
  q.AddValue("5");
  q.Load();
  EXPECT_EQ(q.UnpackValues(wrongKind), 1u);
  EXPECT_EQ(Collect(q.GetTypedValues()), (std::vector<int>{5}));
}

// Gives each test its own directory with two one-word files and an empty one. File parameters load
// the contents of the files they name, so the tests compare words such as "alpha" with what
// Content reads back.
class FileParameterTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = XqTest::MakeTempDir();
    XqTest::WriteFile(dir + "/a", "alpha");
    XqTest::WriteFile(dir + "/b", "beta");
    XqTest::WriteFile(dir + "/empty", "");
  }
  std::string Content(const XqFileParameter& p, unsigned i, bool value) {
    XqPlatform::xqisstream s;
    if (!(value ? p.GetTypedValue(s, i) : p.GetTypedDefault(s, i))) return "<none>";
    std::string text;
    s >> text;
    return text;
  }
  std::string dir;
};

TEST_F(FileParameterTest, LoadsContentsAndSkipsEmptyNames) {
  XqFileParameter p;
  p.AddValue(dir + "/a");
  // The empty name is skipped and the later entries move up: beta is at index 1 and index 2 holds
  // nothing.
  p.AddValue("");
  p.AddValue(dir + "/b");
  EXPECT_TRUE(p.LoadValue());
  EXPECT_TRUE(p.HasValue(1));
  EXPECT_FALSE(p.HasValue(2));
  EXPECT_EQ(Content(p, 0, true), "alpha");
  EXPECT_EQ(Content(p, 0, true), "alpha") << "each copy starts at the first byte";
  EXPECT_EQ(Content(p, 1, true), "beta");
  EXPECT_EQ(Content(p, 2, true), "<none>");

  // An empty default name no longer drops the defaults after it.
  p.AddDefault(dir + "/a");
  p.AddDefault("");
  p.AddDefault(dir + "/b");
  EXPECT_TRUE(p.LoadDefault());
  EXPECT_TRUE(p.HasDefault(1));
  EXPECT_EQ(Content(p, 1, false), "beta");

  // An empty file counts as a value, unlike an empty name.
  XqFileParameter e;
  e.AddValue(dir + "/empty");
  EXPECT_TRUE(e.LoadValue());
  EXPECT_TRUE(e.HasValue(0));
  EXPECT_EQ(Content(e, 0, true), "");
}

TEST_F(FileParameterTest, ContainsValueAndMissingFile) {
  XqFileParameter p;
  p.SetName("-f");
  p.AddDefault(dir + "/a");
  p.LoadDefault();
  // File parameters are compared by file name, not by content. The default counts only until a
  // value is loaded.
  EXPECT_TRUE(p.ContainsValue(dir + "/a"));
  p.AddValue(dir + "/b");
  p.LoadValue();
  EXPECT_FALSE(p.ContainsValue(dir + "/a"));
  EXPECT_TRUE(p.ContainsValue(dir + "/b"));

  XqMessageCapture messages(XqStrictness::NotStrict);
  XqFileParameter m;
  m.SetName("-f");
  m.AddValue(dir + "/nosuch");
  EXPECT_FALSE(m.LoadValue());
  EXPECT_EQ(messages.Text(),
            "Warning: Unable to open file " + dir + "/nosuch specified by parameter -f\n");
}

TEST_F(FileParameterTest, PackedFormIsTwoTextLists) {
  XqFileParameter p;
  p.AddValue(dir + "/a");
  p.LoadValue();
  // 4 + (4 + 5) for the values, 4 for no defaults.
  ASSERT_EQ(p.GetPackedSize(), 17u);
  // The buffer has exactly the packed size, so the assertion on GetPackedSize must come first and
  // stop the test if that grows.
  unsigned char buf[17];
  ASSERT_EQ(p.PackValues(buf), 17u);
  // Unlike the number parameters, this form has no leading byte before each list, and its counts
  // and lengths are written high byte first.
  const unsigned char expected[17] = {0, 0, 0, 1, 0, 0, 0, 5, 'a', 'l', 'p', 'h', 'a', 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(buf, expected, 17), 0);
  XqParamFileParameter q;
  EXPECT_EQ(q.UnpackValues(buf), 17u);
  EXPECT_EQ(Content(q, 0, true), "alpha");
  // q was filled from the buffer and has no file name to load again, so the copy has to take over
  // the content itself.
  std::unique_ptr<XqParameter> copy(q.CreateCopy());
  EXPECT_EQ(copy->GetClassId(), "param_file");
  EXPECT_TRUE(copy->HasValue(0));
}
