// A private scratch folder for one test, removed afterwards.
#ifndef TESTS_PLATFORM_XQSCRATCHDIR_H
#define TESTS_PLATFORM_XQSCRATCHDIR_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "xqtestsupport.h"

using XqTest::ReadFile;
using XqTest::WriteFile;

// Fixture that gives each test its own folder: SetUp makes it before the body, and TearDown
// removes it with everything inside through a shell command. Path builds names under it, so it is
// useful only after SetUp.
class ScratchDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = XqTest::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { Run("rm -rf '" + dir_ + "'"); }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  static int Run(const std::string& command) { return std::system(command.c_str()); }

  std::string dir_;
};

#endif  // TESTS_PLATFORM_XQSCRATCHDIR_H
