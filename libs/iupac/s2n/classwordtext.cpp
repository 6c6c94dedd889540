// Class words and the parent word of functional-class names.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "classnametables.h"
#include "groupcodes.h"
#include "xqiupac/functionalclasswords.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

namespace {

using ClassNameTables::ClassWordRow;

// Binary search, so the rows must stay sorted by ascending functionalClass; a row out of order can
// hide others. For a class without a row, lower_bound stops at the next larger one or at the end,
// hence the equality test before the row is used.
const ClassWordRow* FindClassWord(int functionalClass) {
  const auto& rows = ClassNameTables::kClassWordRows;
  const auto* found = std::lower_bound(std::begin(rows), std::end(rows), functionalClass,
                                       [](const ClassWordRow& r, int c) { return r.functionalClass < c; });
  if (found == std::end(rows) || found->functionalClass != functionalClass) return nullptr;
  return found;
}

// "lambda*4*-sulfane" or "$l^{4}-sulfane".
std::string LambdaName(unsigned superscript, const char* stem, NamingStyle style) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer,
                StyleFlag(style, StyleFlags::AutonomNames) ? "lambda*%u*-%s" : "$l^{%u}-%s",
                superscript, stem);
  return buffer;
}

}  // namespace

std::string FunctionalClassWord(NamingStyle style, bool& lambda, int functionalClass) {
  const ClassWordRow* row = FindClassWord(functionalClass);
  if (row == nullptr) return "BLAH";
  // An anyFlags of 0 marks a word that no style changes. The whenSet word is returned before the
  // lambda test, so it carries no superscript and leaves lambda as it was.
  if (row->anyFlags != 0 && ClassNameTables::AnyStyleFlag(style, row->anyFlags)) return row->whenSet;
  if (row->lambda != 0) {
    // The flag is set here but not cleared on the other paths, so the caller must start it at
    // false.
    lambda = true;
    return LambdaName(row->lambda, row->otherwise, style);
  }
  return row->otherwise;
}

std::string ClassParentWord(int functionalClass, const XqChem::XqAtomBase& centre, NamingStyle style,
                            bool& lambda) {
  static const char* const kHalogenStems[] = {"fluorane", "chlorane", "bromane", "iodane"};
  // The stems are indexed by distance from Fluorane, so their number and order must match the run
  // of class codes; the assertion checks the number alone.
  static_assert(std::size(kHalogenStems) ==
                ClassRunLength(GroupClass::Fluorane, GroupClass::Iodane));
  if (functionalClass != GroupClass::Sulfane &&
      !InClassRun(functionalClass, GroupClass::Fluorane, GroupClass::Iodane))
    return FunctionalClassWord(style, lambda, functionalClass);
  const unsigned valence = centre.GetValence();
  const char* stem = "sulfane";
  if (functionalClass == GroupClass::Sulfane) {
    // Returns ahead of the lambda marking: with TraditionalNames a valence of 4 gives plain
    // "sulfurane", while a valence of 6 goes on to "$l^{6}-sulfane".
    if (StyleFlag(style, StyleFlags::TraditionalNames) && valence == 4) return "sulfurane";
  } else {
    stem = kHalogenStems[functionalClass - GroupClass::Fluorane];
  }
  // A valence of 0 gives the bare stem and leaves lambda alone.
  if (valence == 0) return stem;
  lambda = true;
  return LambdaName(valence, stem, style);
}

}  // namespace XqIUPAC
