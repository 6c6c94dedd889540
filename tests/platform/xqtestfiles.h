// A private scratch folder for one test, removed afterwards.
#ifndef TESTS_PLATFORM_XQTESTFILES_H
#define TESTS_PLATFORM_XQTESTFILES_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

// Fixture with a folder of its own for each test: SetUp creates it, TearDown deletes it with its
// contents, and the helpers write and read whole files in binary mode, so bytes come back
// unchanged.
class ScratchDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X in place, so the template must be a writable array.
    char tmpl[] = "/tmp/xqplatform_test_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { Run("rm -rf '" + dir_ + "'"); }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  static int Run(const std::string& command) { return std::system(command.c_str()); }

  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string dir_;
};

#endif  // TESTS_PLATFORM_XQTESTFILES_H
