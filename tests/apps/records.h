// Splits the command's output into records.
#ifndef TESTS_APPS_RECORDS_H
#define TESTS_APPS_RECORDS_H

#include <string>
#include <vector>

namespace NomcraftTest {

// The records of an SD file, each without its "$$$$" line.
std::vector<std::string> SdRecords(const std::string& sd);
// The lines of a record or file, without their line ends.
std::vector<std::string> Lines(const std::string& text);
// The SD text with the program and time stamp line (line 2) of every record
// blanked, so that two runs compare equal.
std::string MaskSdTimeStamps(const std::string& sd);
// The atom count of an SD record (V2000 counts line).
int SdAtomCount(const std::string& record);
// The value of an SD data item, or "<absent>".
std::string SdItem(const std::string& record, const std::string& tag);

}  // namespace NomcraftTest

#endif  // TESTS_APPS_RECORDS_H
