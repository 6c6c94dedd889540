// One evaluator for every decision list of the group perception: the rows of
// a pass and centre code are tried in order, the first whose conditions all
// hold decides.
#include "decisionlists.h"

#include "functionalgrouptables.h"
#include "xqiupac/functionalgroups.h"

namespace XqIUPAC {

using namespace GroupTables;

namespace {

// A term owns a slice of the shared kDecisionCodes array, codeCount entries from firstCode on. An
// empty slice matches nothing.
bool Listed(const DecisionTerm& term, int code) {
  for (unsigned i = 0; i < term.codeCount; ++i)
    if (kDecisionCodes[term.firstCode + i] == code) return true;
  return false;
}

bool Holds(const DecisionTerm& term, const CentreFacts& facts) {
  switch (term.kind) {
    case TermKind::CountEquals:
    case TermKind::CountAbove: {
      unsigned sum = 0;
      // The counts of all listed codes are added up before the comparison, so CountEquals with
      // value 0 means that no neighbour has any of them.
      for (unsigned i = 0; i < term.codeCount; ++i) sum += facts.counts[kDecisionCodes[term.firstCode + i]];
      return term.kind == TermKind::CountEquals ? sum == term.value : sum > term.value;
    }
    case TermKind::AnyOnce:
      // One listed code must occur exactly once by itself; the counts are not added. Counts of 2
      // and 1 satisfy the term, counts of 2 and 0 do not.
      for (unsigned i = 0; i < term.codeCount; ++i)
        if (facts.counts[kDecisionCodes[term.firstCode + i]] == 1) return true;
      return false;
    case TermKind::DoublePartner:
      return facts.doublePartner >= 0 && Listed(term, facts.doublePartner);
    case TermKind::TriplePartner:
      return facts.triplePartner >= 0 && Listed(term, facts.triplePartner);
    case TermKind::DoubleToCarbon:
      return facts.doubleToCarbon;
  }
  return false;
}

}  // namespace

// Each pass has a row of start offsets, and a list ends where that of the next code begins. The
// table therefore needs one closing entry after MaxFunctionalGroupCode, and equal offsets mean an
// empty list.
bool HasDecisionList(int pass, int code) {
  if (pass < 2 || pass > 4 || code < 0 || code > MaxFunctionalGroupCode) return false;
  return kDecisionBegin[pass - 2][code] != kDecisionBegin[pass - 2][code + 1];
}

int DecideGroupCode(int pass, int code, const CentreFacts& facts) {
  if (!HasDecisionList(pass, code)) return code;
  const unsigned end = kDecisionBegin[pass - 2][code + 1];
  for (unsigned r = kDecisionBegin[pass - 2][code]; r < end; ++r) {
    const DecisionRow& row = kDecisionRows[r];
    bool holds = true;
    // Stops at the first condition that fails. A row without terms holds for every centre, so it
    // can close a list as its default, and rows placed after it would not be reached.
    for (unsigned t = 0; t < row.termCount && holds; ++t) holds = Holds(kDecisionTerms[row.firstTerm + t], facts);
    // A negative result is a keep row: it ends the search with the code unchanged, so later rows
    // cannot alter that centre.
    if (holds) return row.result < 0 ? code : row.result;
  }
  return code;
}

}  // namespace XqIUPAC
