// The ring name tables of the structure-to-name engine and their lookup:
// retained and style-dependent names of ring systems keyed by canonical
// SMILES (monocycles and polycycles, each as they are and in their saturated
// form), the numbered templates of the polycyclic rows, and the seniority
// tables that choose the base component of a fusion name.
#ifndef XQIUPAC_RINGNAMETABLES_H
#define XQIUPAC_RINGNAMETABLES_H

#include <cstdint>
#include <span>

#include "xqiupac/namevocabulary.h"
#include "xqiupac/ringpartname.h"

namespace XqIUPAC {

// One row of a ring name table. Rows of one key are consecutive and are
// tried in order; a table ends with a row whose key is null.
struct RingNameRow {
  const char* key;             // canonical SMILES, writer flag 0x40
  const char* name;            // "-" first: begins with a locant; "+" first: never enclosed
  const char* ending;          // "e", or null when none
  const char* stem;            // prefix stem, or null when none
  std::int16_t condition;      // row style condition (0 always, n flag set, -n flag clear)
  std::int16_t stemCondition;  // condition of the stem
  std::uint8_t component;      // 1: the row may also name a fusion component
  // Complex tables only: the key's ring system with each ring atom's locant
  // in its isotope label (n; 100k + n for the k-th letter; +1000 for a prime).
  const char* numbered;
};

// Monocycles as they are and in their saturated form (named as their
// unsaturated parents); polycycles as they are and in their saturated form.
extern const RingNameRow SimpleRingName[];
extern const RingNameRow SimpleParentName[];
extern const RingNameRow ComplexRingName[];
extern const RingNameRow ComplexParentName[];

// The rows of each table without the terminator.
std::span<const RingNameRow> SimpleRingNameRows();
std::span<const RingNameRow> SimpleParentNameRows();
std::span<const RingNameRow> ComplexRingNameRows();
std::span<const RingNameRow> ComplexParentNameRows();

// A seniority row: a key and its value; tables sorted by key (byte order) and
// ended by a row whose key is null.
struct RingSeniorityRow {
  const char* key;
  int value;
};

// Ring sizes of a system, largest first, by bare form ("*" atoms).
extern const RingSeniorityRow RingSizesTable[];
// Fusion seniority by bare form and by saturated form.
extern const RingSeniorityRow FusionPriority1[];
extern const RingSeniorityRow FusionPriority2[];

std::span<const RingSeniorityRow> RingSizesTableRows();
std::span<const RingSeniorityRow> FusionPriority1Rows();
std::span<const RingSeniorityRow> FusionPriority2Rows();

// The first row of table (scanned in row order) whose key equals key, whose
// style condition holds and, when component is set, whose component byte is
// set; fills out's name, ending, stem, locant_first, parentheses and
// encloseMultiplied from it. Null, with out unchanged, when no row applies.
// Trace lines "Ring System: " and "Ring Name: " at trace level 1 or more.
const RingNameRow* LookupRingName(const RingNameRow* table, RingPartName& out, const char* key,
                                  NamingStyle style, bool component, unsigned traceLevel = 0);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGNAMETABLES_H
