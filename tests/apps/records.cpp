/*
 * Cuts SD text apart with plain string searches, so that a test can check one field at a time. The
 * other functions build on Lines, and SdAtomCount and SdItem expect a single record as SdRecords
 * returns it.
 */
#include "records.h"

#include <cstdlib>

namespace NomcraftTest {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // A final line end adds no empty line: "a\n\nb\n" gives "a", "" and "b".
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> SdRecords(const std::string& sd) {
  std::vector<std::string> records;
  std::string record;
  for (const std::string& line : Lines(sd)) {
    if (line == "$$$$") {
      records.push_back(record);
      record.clear();
    } else {
      record += line + "\n";
    }
  }
  return records;
}

std::string MaskSdTimeStamps(const std::string& sd) {
  std::string masked;
  int lineInRecord = 0;
  for (const std::string& line : Lines(sd)) {
    masked += (lineInRecord == 1 ? std::string("<stamp>") : line) + "\n";
    // The count restarts after "$$$$", so index 1 is the second line of each record.
    lineInRecord = line == "$$$$" ? 0 : lineInRecord + 1;
  }
  return masked;
}

int SdAtomCount(const std::string& record) {
  const std::vector<std::string> lines = Lines(record);
  if (lines.size() < 4) return -1;
  // The count is the first three columns: "  6  6" gives 6.
  return std::atoi(lines[3].substr(0, 3).c_str());
}

std::string SdItem(const std::string& record, const std::string& tag) {
  const std::vector<std::string> lines = Lines(record);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind(">", 0) == 0 && lines[i].find("<" + tag + ">") != std::string::npos) return lines[i + 1];
  }
  return "<absent>";
}

}  // namespace NomcraftTest
