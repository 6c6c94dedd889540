// Retained ring-based names and stems, by a first-match walk over the
// generated rows.
#include "xqiupac/retainedringnames.h"

#include <algorithm>

#include "classnametables.h"

namespace XqIUPAC {

namespace {

using ClassNameTables::RetainedRingRow;

// One locant: its value; two: an unordered pair; three or four: sorted,
// position by position. Only plain numeric locants match a number.
bool LocantsFit(const RetainedRingRow& row, const std::vector<LocantCode>& locants) {
  // A row without locants still demands exactly one from the caller, but accepts whatever value it
  // has.
  if (row.locantCount == 0) return locants.size() == 1;
  if (locants.size() != row.locantCount) return false;
  // Four slots here and in have, so a row must not list more than four locants.
  LocantCode want[4];
  for (unsigned i = 0; i < row.locantCount; ++i) want[i] = NumericLocant(row.locants[i]);
  switch (row.locantCount) {
    case 1: return locants[0] == want[0];
    case 2:
      // A row with 1 and 4 accepts both 1,4 and 4,1.
      return (locants[0] == want[0] && locants[1] == want[1]) || (locants[0] == want[1] && locants[1] == want[0]);
    default: {
      LocantCode have[4];
      // The sizes were found equal above, so the copy fills exactly locantCount slots. Only the
      // caller's locants are sorted; the row must list its own in ascending code order or it can't
      // match.
      std::copy(locants.begin(), locants.end(), have);
      std::sort(have, have + row.locantCount);
      return std::equal(have, have + row.locantCount, want);
    }
  }
}

// Table order is precedence: where two rows fit, the earlier one wins, so a row with narrower
// conditions has to stand before a broader one. The parent must match exactly.
const RetainedRingRow* FirstFit(std::uint8_t kind, unsigned key, const std::vector<LocantCode>& locants,
                                const std::string& parent, NamingStyle style) {
  for (const RetainedRingRow& row : ClassNameTables::kRetainedRingRows) {
    // The kind settles what key means: a functional class for class names, a count for stems and
    // acyl stems.
    if (row.kind != kind || row.key != key || parent != row.parent) continue;
    if (!LocantsFit(row, locants)) continue;
    // An anyFlags of 0 means no flag is required, so the test is skipped.
    if (row.anyFlags != 0 && !ClassNameTables::AnyStyleFlag(style, row.anyFlags)) continue;
    if (!ClassNameTables::NoStyleFlag(style, row.noFlags)) continue;
    return &row;
  }
  return nullptr;
}

}  // namespace

// locantsIncluded is written only when the row says yes or no. With another flag value, or with no
// match, the caller's value survives, so it should be initialised before the call.
const char* RetainedRingClassName(int functionalClass, const std::vector<LocantCode>& locants,
                                  const std::string& parent, NamingStyle style, bool& locantsIncluded) {
  // Tested before the cast, which would turn -1 into a huge unsigned key.
  if (functionalClass < 0) return nullptr;
  const RetainedRingRow* row =
      FirstFit(ClassNameTables::RetainedClassName, static_cast<unsigned>(functionalClass), locants, parent, style);
  if (row == nullptr) return nullptr;
  if (row->locantsFlag == ClassNameTables::LocantsYes) locantsIncluded = true;
  if (row->locantsFlag == ClassNameTables::LocantsNo) locantsIncluded = false;
  return row->text;
}

const char* RetainedRingStem(unsigned count, const std::vector<LocantCode>& locants, const std::string& parent,
                             NamingStyle style) {
  // Other counts are refused without a look at the table.
  if (count != 1 && count != 2) return nullptr;
  const RetainedRingRow* row = FirstFit(ClassNameTables::RetainedStem, count, locants, parent, style);
  return row == nullptr ? nullptr : row->text;
}

// A general ring stem takes precedence, and the acyl rows are only a fallback for a count of 1.
// With a count of 2 the answer is therefore the one RetainedRingStem gives.
const char* RetainedAcylStem(unsigned count, const std::vector<LocantCode>& locants, const std::string& parent,
                             NamingStyle style) {
  if (const char* stem = RetainedRingStem(count, locants, parent, style)) return stem;
  if (count != 1) return nullptr;
  const RetainedRingRow* row = FirstFit(ClassNameTables::RetainedAcyl, count, locants, parent, style);
  return row == nullptr ? nullptr : row->text;
}

}  // namespace XqIUPAC
