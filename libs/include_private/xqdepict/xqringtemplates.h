// The ring-template table: rows sorted by the byte order of their keys, each
// key the canonical SMILES of a normalised ring skeleton.
#ifndef XQDEPICT_XQRINGTEMPLATES_H
#define XQDEPICT_XQRINGTEMPLATES_H

#include "xqchem/xqmolbase.h"

namespace XqDepict {

struct XqRingTemplateRow {
  int coordStart;  // index of the first x in the coordinate pool
  int auxStart;    // index of the first byte in the auxiliary pool, or -1
  const char* key;
};

struct XqRingTemplateTable {
  const XqRingTemplateRow* rows;
  int count;
  const float* coords;
  const unsigned char* aux;
  int coordCount;  // floats in the coordinate pool
  int auxCount;    // bytes in the auxiliary pool
};

// The built-in table.
const XqRingTemplateTable& XqBuiltinRingTemplates();

// The table the layout uses on this thread: the built-in one unless a
// caller (a test, the table generator) swaps in another; null restores it.
const XqRingTemplateTable& XqActiveRingTemplates();
void XqSetActiveRingTemplates(const XqRingTemplateTable* table);

// Turns a ring-system copy into its skeleton: single bonds, no aromaticity,
// charge or isotope; C stays C, N/P/As become N, O/S/Se/Te become O, every
// other element [Fe]; hydrogens fill the usual valence. True when an atom is
// not carbon.
bool XqNormaliseRingSkeleton(XqChem::XqMolBase& copy);

// Bisection over the keys; the row or -1.
int XqFindRingTemplate(const XqRingTemplateTable& table, const char* key);

}  // namespace XqDepict

#endif  // XQDEPICT_XQRINGTEMPLATES_H
