// Type-id and tag registries, and the start-up objects.
#include "xqsystem/xqtypeid.h"

#include <gtest/gtest.h>

#include <string>

#include "xqprobe.h"
#include "xqsystem/xqbinitializer.h"
#include "xqsystem/xqstartup.h"

using namespace XqSystem;
using XqTest::RunResult;
using XqTest::XqRunProbe;

namespace {

// The ids are handed out per process and other tests here take some, so the starting number can be
// checked only in a new process.
TEST(XqRegistries, FreshProcessTypeIdsCountFromOne) {
  const RunResult r = XqRunProbe("type-ids");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "1 2 1\n");
}

TEST(XqRegistries, FreshProcessTagIdsCountFrom1024AroundTheFixedTag) {
  const RunResult r = XqRunProbe("tag-ids");
  EXPECT_EQ(r.status, 0);
  // The fixed tag 55 sits between 1025 and 1026, which shows that it uses up no number of the
  // counter.
  EXPECT_EQ(r.out, "1024 1025 55 1026 [] [t1] [XqBondStereo]\n");
}

TEST(XqRegistries, BondStereoTagExistsAtMainEntry) {
  const RunResult r = XqRunProbe("bond-stereo-at-entry");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "55\n");
  EXPECT_TRUE(XqBondStereoTagRegistered);
}

TEST(XqRegistries, TypeIdsAreStablePerTypeAndDistinct) {
  EXPECT_EQ(XqTypeId<int>(), XqTypeId<int>());
  EXPECT_EQ(XqTypeId<int>(), XqGetTypeId(typeid(int).name()));
  EXPECT_NE(XqTypeId<int>(), XqTypeId<unsigned>());
  EXPECT_NE(XqTypeId<std::string>(), XqTypeId<const char*>());
  const int fresh = XqGetTypeId("a name no type has");
  // The string's buffer has another address than the literal, so the same id comes back only if
  // names are compared by their characters.
  EXPECT_EQ(XqGetTypeId(std::string("a name no type has").c_str()), fresh);
}

TEST(XqRegistries, TagLookupsBothWays) {
  const unsigned id = XqTagIdFor("registry test tag");
  EXPECT_GE(id, 1024u);
  EXPECT_EQ(XqTagIdFor(std::string("registry test tag")), id);
  EXPECT_STREQ(XqTagNameFor(id), "registry test tag");
  EXPECT_TRUE(XqHasTagId(id));
  EXPECT_TRUE(XqHasTagName("registry test tag"));
  // The counter holds the next id to hand out, not the last one given.
  EXPECT_EQ(*XqGetTagIdCounter(), id + 1);

  EXPECT_FALSE(XqHasTagName("never registered"));
  // 56 lies between the fixed tag 55 and the first counted id, 1024, so no tag owns it.
  EXPECT_FALSE(XqHasTagId(56));
  // An unknown id gives an empty name rather than a null pointer, both below the counted range and
  // at the id still to be handed out.
  EXPECT_STREQ(XqTagNameFor(3), "");
  EXPECT_STREQ(XqTagNameFor(*XqGetTagIdCounter()), "");
}

TEST(XqRegistries, FixedBondStereoTagDoesNotAdvanceTheCounter) {
  // Read before the lookups, so that a registration caused by them would show as a difference.
  const unsigned next = *XqGetTagIdCounter();
  EXPECT_EQ(XqTagIdFor("XqBondStereo"), 55u);
  EXPECT_STREQ(XqTagNameFor(55), "XqBondStereo");
  EXPECT_EQ(*XqGetTagIdCounter(), next);
}

TEST(XqStartup, LittleEndianHostFlag) {
  const unsigned one = 1;
  // The byte at the lowest address of the integer 1 is 1 on a little-endian host and 0 on a
  // big-endian one.
  EXPECT_EQ(XqLittleEndianHost, *reinterpret_cast<const unsigned char*>(&one) == 1);
  EXPECT_TRUE(XqLittleEndianHost);  // every host of this system
}

// Initialisers registered for binary handlers run in registration order,
// the start-up one first (it forwards to the binary format's hook).
std::string initOrder;
// Not a real handler: the functions below compare its address or ignore it, and none may read
// through it.
XqBinaryIOHandler* const fakeHandler = reinterpret_cast<XqBinaryIOHandler*>(&initOrder);
void HookFromStartup(XqBinaryIOHandler& h, bool compress) {
  EXPECT_EQ(&h, fakeHandler);
  // The compress flag goes into the trace, so the expected "S0" also checks that it arrives as
  // false.
  initOrder += compress ? "S1" : "S0";
}
void First(XqBinaryIOHandler&) { initOrder += "A"; }
void Second(XqBinaryIOHandler&) { initOrder += "B"; }

TEST(XqStartup, BinaryHandlerInitialisersRunInOrder) {
  XqStartupXqBFunctions = &HookFromStartup;
  // Even turns register First and odd turns Second, so the trace must read S0ABAB and so on, 1102
  // characters in all.
  for (int i = 0; i < 1100; ++i) XqRegisterXqBInitializer(i % 2 ? &Second : &First);
  XqRunXqBInitializers(*fakeHandler);
  // The hook is a global pointer, so it is cleared to keep later runs of the initialisers from
  // calling this test's function.
  XqStartupXqBFunctions = nullptr;
  std::string expected = "S0";
  for (int i = 0; i < 1100; ++i) expected += i % 2 ? "B" : "A";
  EXPECT_EQ(initOrder, expected);
}

}  // namespace
