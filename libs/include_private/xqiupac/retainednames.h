// The retained-name tables of the structure-to-name engine, keyed by
// canonical SMILES: names of whole parts (PartName), of the parts of
// multi-part names (ComponentName), and prefixes of substituent groups
// (FunGrpName). A row applies under the styles its condition admits.
#ifndef XQIUPAC_RETAINEDNAMES_H
#define XQIUPAC_RETAINEDNAMES_H

#include <span>

#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingrecords.h"

namespace XqIUPAC {

// A PartName or ComponentName row; the table ends with a row whose smiles
// is null.
struct RetainedNameRow {
  short category;
  short condition;
  const char* smiles;
  const char* name;
};

// A FunGrpName row: the four flags in GroupPrefix order, the condition, the
// key with '*' at the attachment and the prefix.
struct GroupPrefixRow {
  unsigned char flags[4];
  int condition;
  const char* smiles;
  const char* prefix;
};

// Style condition of a row: 0 always holds, n > 0 when style flag n is set,
// n < 0 when style flag -n is clear.
bool StyleConditionHolds(int condition, NamingStyle style);

// The rows compiled in, without their terminator rows.
std::span<const RetainedNameRow> PartNameRows();
std::span<const RetainedNameRow> ComponentNameRows();
std::span<const GroupPrefixRow> FunGrpNameRows();
// Every key of PartName and of FunGrpName, in byte order.
std::span<const char* const> PartNameKeys();
std::span<const char* const> FunGrpNameKeys();

// On a hit under the style, set the entry's name and category (PartName,
// ComponentName) or the prefix and its four flags (FunGrpName, smiles left to
// the caller). A miss leaves the record unchanged and answers false.
bool LookupPartName(PartEntry& entry, NamingStyle style);
bool LookupComponentName(PartEntry& entry, NamingStyle style);
// A hit traces "Functional Group Prefix: " at trace level 1 or more.
bool LookupGroupPrefix(const char* smiles, NamingStyle style, GroupPrefix& prefix,
                       unsigned traceLevel = 0);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RETAINEDNAMES_H
