// The naming library's release and build description.
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <string>

#include "xqiupac/xqiupacversion.h"
#include "xqsystem/xqversion.h"

using namespace XqIUPAC;

// The release values are pinned as literals, so a change to the library's release or build date
// has to be matched here.
TEST(IUPACVersion, ReleaseTexts) {
  EXPECT_EQ(XqGetIUPACBuildDate(), 20100330);
  EXPECT_STREQ(XqGetIUPACRelease(), "2.0.1");
  EXPECT_STREQ(XqGetIUPACDebugRelease(), "2.0.1 debug");
  EXPECT_STREQ(XqGetIUPACVersion(), "2.0.1");
  EXPECT_EQ(XqGetIUPACBuildFlags(), 0);
}

// The platform texts describe this build, exactly as the toolkit does.
TEST(IUPACVersion, PlatformTextsDescribeThisBuild) {
  EXPECT_STREQ(XqGetIUPACPlatform(), XqSystem::XqChemGetArch());
  EXPECT_STREQ(XqGetIUPACBuildPlatform(), XqSystem::XqChemGetPlatform());
  EXPECT_STREQ(XqGetIUPACBuildKind(), XqSystem::XqChemGetBuildKind());

  utsname host{};
  ASSERT_EQ(uname(&host), 0);
  // On an x86_64 host this gives "linux-x86_64".
  const std::string arch = std::string("linux-") + host.machine;
  EXPECT_EQ(XqGetIUPACPlatform(), arch);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // whatever follows "-gcc" is free.
  EXPECT_EQ(std::string(XqGetIUPACBuildPlatform()).rfind(arch + "-gcc", 0), 0u);
  EXPECT_STREQ(XqGetIUPACBuildKind(), "gcc static");
}
