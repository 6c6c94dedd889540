// How nomcraft reads its input: line ends, long lines, empty lines, the
// last line without an end, and the progress dots.
#include <gtest/gtest.h>

#include <string>

#include "nomcraft_run.h"

using namespace NomcraftTest;

TEST(NomcraftDots, DotsCountLinesAndTotal) {
  const std::string dir = MakeTempDir();
  std::string names;
  for (int i = 0; i < 12345; ++i) names += "not-a-name-" + std::to_string(i) + "\n";
  WriteFile(dir + "/names.txt", names);
  const RunResult r = RunNomcraft({"-nobanner", "-dots", "names.txt", "out.smi"}, dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  // A dot per 200 names, a count line per 10,000, the total at the end.
  EXPECT_EQ(r.err, std::string(50, '.') + " 10000 names processed.\n" + std::string(11, '.') +
                       "\nTotal: 12345 names processed.\n");

  const RunResult quiet = RunNomcraft({"-nobanner", "names.txt", "out.smi"}, dir);
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err, "");
}
