// The state of one SMARTS read: cursor, branch and ring-closure bookkeeping,
// the character loop and the expression grammar.
#ifndef XQCHEM_XQSMARTSREADER_H
#define XQCHEM_XQSMARTSREADER_H

#include <string>
#include <utility>
#include <vector>

#include "xqchem/xqqmolbase.h"
#include "xqchem/xqsmarts.h"

namespace XqChem {

class XqSmartsReader {
 public:
  explicit XqSmartsReader(const XqVectorBindings* bindings = nullptr) : m_bindings(bindings) {}

  bool Read(XqQMolBase& query, const char* text);
  bool Read(XqQMolBase& query, const std::string& text) { return Read(query, text.c_str()); }
  // Prints the three-line report with a caret under the cursor; false.
  bool ReportError();

  // Expression grammar (cursor-based; each returns an owned tree or null).
  XqExprBase* ParseOrganicAtom();
  XqExprBase* ParseAtomExpr(int level);
  XqExprBase* ParseAtomPrimitive();
  XqExprBase* ParseBondExpr(int level);
  XqExprBase* ParseBondPrimitive();

 private:
  XqExprBase* ParseRecursive();
  XqExprBase* ParseBinding();
  // Reads a run of digits; false on overflow (value left unchanged then).
  bool ReadNumber(int* value);
  bool Fail();
  void LinkAtom(XqQMolBase& query, XqAtomBase* atom, XqExprBase*& pendingBond);

  const char* m_cursor = nullptr;
  const char* m_start = nullptr;
  XqAtomBase* m_previous = nullptr;
  std::vector<XqAtomBase*> m_branches;
  std::vector<std::pair<XqBondBase*, int>> m_rings;
  const XqVectorBindings* m_bindings;
};

// Rewrites a lone bracket hydrogen count (with isotope or charge at most)
// into the hydrogen element. Takes and returns ownership.
XqExprBase* XqApplyBareHydrogenRule(XqExprBase* expr);
// Exchanges the chirality of an atom that starts a component when its
// bracket also holds one hydrogen (which then precedes its bonds).
void XqAdjustLeadingChirality(XqExprBase* expr);
// The first stereo value under And nodes (right before left); 0 when none.
int XqBondStereoMark(const XqExprBase* expr);
// Double-bond stereo from the directional marks around every double bond.
void XqAssignDirectionalBondStereo(XqQMolBase& query, std::vector<int>& marks);
// SMIRKS map checks and default-bond fix-ups; false after a warning.
bool XqCheckSmirksMaps(XqQMolBase& query);

}  // namespace XqChem

#endif  // XQCHEM_XQSMARTSREADER_H
