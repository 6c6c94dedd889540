// How nomcraft reads its input: line ends, long lines, empty lines, the
// last line without an end, and the progress dots.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "nomcraft_run.h"
#include "records.h"

using namespace NomcraftTest;

TEST(NomcraftDots, DotsCountLinesAndTotal) {
  const std::string dir = MakeTempDir();
  std::string names;
  for (int i = 0; i < 12345; ++i) names += i % 2 ? "water\n" : "ammonia\n";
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

TEST(NomcraftLines, LineEndsEmptyLinesAndTheLastLine) {
  const std::string dir = MakeTempDir();
  RunOptions options;
  // LF, CR, CR LF; an empty line; a control byte dropped; no end on the last line.
  options.input = "water\rammonia\r\nwater\n\nwa\x07ter\nammonia";
  const RunResult r = RunNomcraft({"-nobanner", "-empty", "-"}, dir, options);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "O water\nN ammonia\nO water\n\nO water\nN ammonia\n");
}

TEST(NomcraftLines, LongLineIsCutAndItsRestSkipped) {
  const std::string dir = MakeTempDir();
  RunOptions options;
  options.input = std::string(10000, 'x') + "\nwater\n";
  const RunResult r = RunNomcraft({"-nobanner", "-empty", "-tag", "NAME", "-", ".sdf"}, dir, options);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> records = SdRecords(r.out);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(SdItem(records[0], "NAME"), std::string(8191, 'x'));
  EXPECT_EQ(SdAtomCount(records[0]), 0);
  EXPECT_EQ(Lines(records[1])[0], "water");
}

// Bad input never costs a record: junk lines mixed with names, under
// "-empty", give one record a line, in input order, each titled with it.
TEST(NomcraftLines, EveryLineGivesOneRecordUnderEmpty) {
  const std::string dir = MakeTempDir();
  std::mt19937 random(20100330);
  const char* const names[] = {"water", "aspirin", "ammonia", "Benzoic acid, 4-chloro-", "ethanol"};
  std::vector<std::string> lines;
  std::string input;
  for (int i = 0; i < 5000; ++i) {
    std::string line;
    if (random() % 3 == 0) {
      line = names[random() % 5];
    } else {
      const std::size_t length = 1 + random() % 60;
      for (std::size_t k = 0; k < length; ++k) line += static_cast<char>(0x20 + random() % 95);
    }
    lines.push_back(line);
    input += line + "\n";
  }
  WriteFile(dir + "/names.txt", input);
  const RunResult r = RunNomcraft({"-nobanner", "-empty", "-tag", "LINE", "names.txt", "out.sdf"}, dir);
  EXPECT_EQ(r.status, 0);
  const std::vector<std::string> records = SdRecords(ReadFile(dir + "/out.sdf"));
  ASSERT_EQ(records.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(SdItem(records[i], "LINE"), lines[i]) << i;
  }
}

// A blank line (empty, spaces and tabs, control bytes only) is no name: it
// gives no record unless "-empty" asks for one a line.
TEST(NomcraftLines, BlankLinesGiveNoRecordWithoutEmpty) {
  const std::string dir = MakeTempDir();
  WriteFile(dir + "/names.txt", "benzene\n\n   \n\t \n\x07\x01\nethanol\n");
  RunResult r = RunNomcraft({"-nobanner", "names.txt", "out.sdf"}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::string> records = SdRecords(ReadFile(dir + "/out.sdf"));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(Lines(records[0])[0], "benzene");
  EXPECT_EQ(Lines(records[1])[0], "ethanol");
  // Benzene and ethanol counted by hand: 6 and 3 heavy atoms.
  EXPECT_EQ(SdAtomCount(records[0]), 6);
  EXPECT_EQ(SdAtomCount(records[1]), 3);

  r = RunNomcraft({"-nobanner", "names.txt"}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.out).size(), 2u) << r.out;

  r = RunNomcraft({"-nobanner", "-empty", "names.txt", "out.sdf"}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  records = SdRecords(ReadFile(dir + "/out.sdf"));
  ASSERT_EQ(records.size(), 6u);
  for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(SdAtomCount(records[i]), 0) << i;
}

// A line cut to the longest name, and a failing name too long for the
// parser to echo, are each reported with the number of their line.
TEST(NomcraftLines, CutLinesAndLongFailuresNameTheirLine) {
  const std::string dir = MakeTempDir();
  struct Case {
    std::string input;
    std::vector<std::string> numbered;  // the warnings that name a line, in order
  };
  const Case cases[] = {
      {"water\n" + std::string(9000, 'x') + "\nwater\n",
       {"Warning: Line 2 is longer than 8191 characters: only its first 8191 are read.",
        "Warning: Line 2: the name of 8191 characters does not parse."}},
      {"water\nammonia\n" + std::string(5000, 'x') + "\n",
       {"Warning: Line 3: the name of 5000 characters does not parse."}},
      // Exactly the longest name: not cut, but too long to be echoed.
      {std::string(8191, 'x') + "\nwater\n",
       {"Warning: Line 1: the name of 8191 characters does not parse."}},
      // A name the parser echoes with its caret: no line number.
      {"water\n" + std::string(2048, 'x') + "\n", {}},
  };
  for (const Case& c : cases) {
    RunOptions options;
    options.input = c.input;
    const RunResult r = RunNomcraft({"-nobanner", "-"}, dir, options);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> numbered;
    for (const std::string& line : Lines(r.err))
      if (line.rfind("Warning: Line ", 0) == 0) numbered.push_back(line);
    EXPECT_EQ(numbered, c.numbered) << r.err.substr(0, 300);
  }
}
