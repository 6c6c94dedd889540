// Naming-style records of the structure-to-name engine, by style keyword.
#include "xqiupac/xqnamekeywords.h"

#include <initializer_list>

#include "keywordtable.h"
#include "xqsystem/xqconvert.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {
namespace {

using StyleRecord = unsigned char[NamingStyleRecordSize];

// A record from the numbers of its flags that are set; byte 0 holds the
// number of flag bytes.
struct StyleTable {
  StyleRecord records[10];
};

constexpr void SetFlags(StyleRecord& record, std::initializer_list<int> flags) {
  record[0] = NamingStyleRecordSize - 1;
  for (int flag : flags) record[flag] = 1;
}

constexpr StyleTable MakeStyleTable() {
  StyleTable table{};
  SetFlags(table.records[0], {1, 6, 7, 14, 16});         // corvane
  SetFlags(table.records[1], {1, 3, 5, 6, 7, 8, 16});    // traditional
  SetFlags(table.records[2], {4, 6, 7});                 // systematic
  SetFlags(table.records[3], {6, 14, 18});               // iupac
  SetFlags(table.records[4], {2, 5, 6, 9, 16});          // cas
  SetFlags(table.records[5], {2, 5, 6, 9, 10, 16});      // casindex, casidx
  SetFlags(table.records[6], {5, 6, 7, 8, 13, 16});      // autonom
  SetFlags(table.records[7], {6, 11, 14, 16});           // iupac79
  SetFlags(table.records[8], {6, 12, 14});               // iupac93
  SetFlags(table.records[9], {6, 15, 16});               // acdname
  return table;
}

constexpr StyleTable kStyles = MakeStyleTable();

// Keyword to record index.
constexpr Text::KeywordEntry kStyleKeywords[] = {
    {"corvane", 0},  {"iupac", 3},  {"cas", 4},     {"traditional", 1},
    {"systematic", 2}, {"casindex", 5}, {"casidx", 5}, {"autonom", 6},
    {"iupac79", 7},  {"iupac93", 8}, {"acdname", 9},
};

}  // namespace

const unsigned char* XqGetIUPACNamStyle(const std::string& keyword) {
  const int found = Text::FindKeyword(XqSystem::XqToLowerAscii(keyword), kStyleKeywords);
  if (found >= 0) return kStyles.records[kStyleKeywords[found].value];
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unknown style passed to XqGetIUPACNamStyle: %s", keyword.c_str());
  return kStyles.records[0];
}

}  // namespace XqIUPAC
