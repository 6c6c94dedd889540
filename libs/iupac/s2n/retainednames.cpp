// Lookups in the retained-name tables: a binary search by the key's bytes,
// then the first row of the key's block whose style condition holds.
#include "xqiupac/retainednames.h"

#include <cstring>

#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

#include "retainednames_generated.inc"

// The terminator row with the null key is not counted, which keeps it out of the binary search,
// where strcmp would read its key.
constexpr std::size_t kPartNameCount = sizeof kPartNameRows / sizeof kPartNameRows[0] - 1;
constexpr std::size_t kComponentNameCount =
    sizeof kComponentNameRows / sizeof kComponentNameRows[0] - 1;
constexpr std::size_t kFunGrpNameCount = sizeof kFunGrpNameRows / sizeof kFunGrpNameRows[0] - 1;

// The generated rows must be sorted in this same order; otherwise the halving in FindRow can
// discard the half that holds the key.
int CompareKeys(const char* a, const char* b) {
  return std::strcmp(a, b);  // strcmp compares as unsigned bytes
}

// The first row of the key's block under the style, or nullptr. rows holds
// count rows followed by a terminator with a null key.
template <class Row>
const Row* FindRow(const Row* rows, std::size_t count, const char* key, NamingStyle style) {
  if (key == nullptr) return nullptr;
  std::size_t lo = 0, hi = count;
  // The value count doubles as "not found", since mid stays below it.
  std::size_t hit = count;
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    const int c = CompareKeys(key, rows[mid].smiles);
    if (c > 0) {
      lo = mid + 1;
    } else if (c < 0) {
      hi = mid;
    } else {
      hit = mid;
      break;
    }
  }
  if (hit == count) return nullptr;
  // The search may land anywhere in a block of equal keys. If rows 4 to 6 share the key and the
  // hit is 5, the walk goes back to 4, so that table order decides which row wins.
  std::size_t first = hit;
  while (first > 0 && std::strcmp(rows[first - 1].smiles, key) == 0) --first;
  // The null key of the terminator ends the scan when the block is the last in the table, and it
  // is tested before strcmp sees it.
  for (std::size_t i = first; rows[i].smiles != nullptr && std::strcmp(rows[i].smiles, key) == 0; ++i)
    if (StyleConditionHolds(rows[i].condition, style)) return &rows[i];
  return nullptr;
}

// On a miss the entry keeps its earlier name and category.
bool TakeName(const RetainedNameRow* row, PartEntry& entry) {
  if (row == nullptr) return false;
  entry.name = row->name;
  entry.category = row->category;
  return true;
}

}  // namespace

// A condition of 0 holds under every style, n requires flag n to be set, and -n requires it to be
// clear. Magnitudes of 20 and above hold under no style, whatever their sign: 25 and -25 both
// fail.
bool StyleConditionHolds(int condition, NamingStyle style) {
  if (condition == 0) return true;
  if (condition > 0) return condition < 20 && StyleFlag(style, condition);
  return -condition < 20 && !StyleFlag(style, -condition);
}

std::span<const RetainedNameRow> PartNameRows() { return {kPartNameRows, kPartNameCount}; }
std::span<const RetainedNameRow> ComponentNameRows() {
  return {kComponentNameRows, kComponentNameCount};
}
std::span<const GroupPrefixRow> FunGrpNameRows() { return {kFunGrpNameRows, kFunGrpNameCount}; }
std::span<const char* const> PartNameKeys() { return kPartNameKeys; }
std::span<const char* const> FunGrpNameKeys() { return kFunGrpNameKeys; }

// The key is entry.smiles, which stays unchanged; a hit overwrites only the name and the category.
bool LookupPartName(PartEntry& entry, NamingStyle style) {
  return TakeName(FindRow(kPartNameRows, kPartNameCount, entry.smiles.c_str(), style), entry);
}

bool LookupComponentName(PartEntry& entry, NamingStyle style) {
  return TakeName(FindRow(kComponentNameRows, kComponentNameCount, entry.smiles.c_str(), style),
                  entry);
}

// A null smiles counts as a miss, and on a miss prefix is left untouched.
bool LookupGroupPrefix(const char* smiles, NamingStyle style, GroupPrefix& prefix,
                       unsigned traceLevel) {
  const GroupPrefixRow* row = FindRow(kFunGrpNameRows, kFunGrpNameCount, smiles, style);
  if (row == nullptr) return false;
  prefix.prefix = row->prefix;
  // The flags are read by position, so their order in the generated rows must match these four
  // assignments.
  prefix.simpleMultiplier = row->flags[0];
  prefix.noEnclosure = row->flags[1];
  prefix.parentheses = row->flags[2];
  prefix.encloseMultiplied = row->flags[3];
  if (traceLevel >= 1)
    XqSystem::XqGlobalErrorHandler.Info("Functional Group Prefix: %s", row->prefix);
  return true;
}

}  // namespace XqIUPAC
