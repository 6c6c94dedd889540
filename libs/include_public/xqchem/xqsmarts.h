// SMARTS and SMIRKS reading into query molecules, vector bindings (labels
// for atom expressions) and SMARTS macros (text substitution).
#ifndef XQCHEM_XQSMARTS_H
#define XQCHEM_XQSMARTS_H

#include <string>
#include <utility>
#include <vector>

#include "xqchem/xqqmolbase.h"

namespace XqChem {

class XqVectorBindings;

// Appends the pattern's atoms and bonds to query (not cleared first); true on
// success. A null or empty text answers true and changes nothing.
bool XqReadSmartsInto(XqQMolBase& query, const char* text);
bool XqReadSmartsInto(XqQMolBase& query, const char* text, const XqVectorBindings& bindings);
// The SMARTS read, then the SMIRKS map checks.
bool XqReadSmirksInto(XqQMolBase& query, const char* text);
bool XqReadSmirksInto(XqQMolBase& query, const char* text, const XqVectorBindings& bindings);

// Labels bound to atom expressions, in definition order.
class XqVectorBindings {
 public:
  struct Entry {
    std::string label;
    XqExprBase* expr;
  };

  XqVectorBindings();
  XqVectorBindings(const XqVectorBindings& other);
  XqVectorBindings& operator=(const XqVectorBindings& other);
  ~XqVectorBindings();

  // Binds label to the expression of the one-atom SMARTS text.
  bool Define(const char* label, const char* smarts);
  // Binds label to a copy of expr; a label already bound is refused.
  bool Add(const char* label, const XqExprBase& expr);
  // The first entry whose label is a prefix of text, or null.
  const Entry* FindPrefix(const char* text) const;

 private:
  std::vector<Entry>* m_entries;
};

// A SMARTS macro: "$name" in a text becomes "$(definition)".
using XqSmartsMacro = std::pair<std::string, std::string>;

// Expands the known "$name" macros of text in place; true when the text
// holds a "$" at all.
bool XqExpandSmartsMacros(std::string& text, const std::vector<XqSmartsMacro>& macros);

}  // namespace XqChem

#endif  // XQCHEM_XQSMARTS_H
