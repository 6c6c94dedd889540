// Self-checks of the nomenclature tables compiled into the program: key
// order, canonical SMILES keys, consistent ring numbering templates, the
// Dictionary's character set and order, and the table sizes. They change
// nothing; they print a report for whoever edits the tables (counts to out,
// complaints about keys and templates to err). Nothing in the conversion
// program runs them.
#ifndef XQIUPAC_TABLECHECKS_H
#define XQIUPAC_TABLECHECKS_H

#include <cstdio>
#include <span>

#include "xqiupac/dictionaryrows.h"
#include "xqiupac/retainednames.h"
#include "xqiupac/ringnametables.h"
#include "xqiupac/ringnumbering.h"

namespace XqIUPAC {

// The structure-to-name engine's retained-name tables, as checked.
struct RetainedNameTables {
  std::span<const GroupPrefixRow> groupPrefixes;  // FunGrpName
  std::span<const RetainedNameRow> components;    // ComponentName
  std::span<const RetainedNameRow> parts;         // PartName
};

// The ring name tables and the fusion seniority tables, as checked.
struct RingTables {
  std::span<const RingNameRow> simpleRing;     // SimpleRingName
  std::span<const RingNameRow> complexRing;    // ComplexRingName
  std::span<const RingNameRow> simpleParent;   // SimpleParentName
  std::span<const RingNameRow> complexParent;  // ComplexParentName
  std::span<const RingSeniorityRow> ringSizes;  // RingSizesTable
  std::span<const RingSeniorityRow> priority1;  // FusionPriority1
  std::span<const RingSeniorityRow> priority2;  // FusionPriority2
};

// Every check in turn over the tables compiled in: key order, the count
// lines, the canonical keys, the numbering templates, style conflicts between
// neighbouring rows of one key, the Dictionary, and the token count.
void CheckNomenclatureTables();
// The same over given tables (rows without their end row).
void CheckNomenclatureTables(const RetainedNameTables& retained, const RingTables& rings,
                             std::span<const NumberingRow> numbering,
                             std::span<const DictionaryRow> dictionary,
                             std::FILE* out = stdout, std::FILE* err = stderr);

// The Dictionary as compiled: its size, the character set of its names,
// blanks in its SMILES, strictly ascending names.
void CheckDictionary(std::FILE* out = stdout);
void CheckDictionary(std::span<const DictionaryRow> rows, std::FILE* out = stdout);

// "label: key != canonical" when the key is not the canonical SMILES our
// writer gives it; "label: key unparseable!" when it does not read.
void CheckTableSmiles(const char* smiles, const char* tableName, std::FILE* err = stderr);

// Whether a numbered template has the skeleton's atoms and bonds and
// numbers its atoms 1..n once each.
void CheckNumberingTemplate(const char* skeleton, const char* numberedTemplate,
                            std::FILE* err = stderr);

// Whether two neighbouring rows with equal keys can be told apart by their
// style conditions (earlier, later).
bool StylesDistinct(int earlier, int later);

}  // namespace XqIUPAC

#endif  // XQIUPAC_TABLECHECKS_H
