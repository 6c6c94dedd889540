// Helpers of the query, search and SMARTS tests (the molecule helpers are
// those of the test-support kit).
#ifndef NOMCRAFT_TESTS_SEARCH_TEST_UTIL_H
#define NOMCRAFT_TESTS_SEARCH_TEST_UTIL_H

#include <string>
#include <vector>

#include "xqchem/xqexpr.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqqmol.h"
#include "xqchem/xqsubsearch.h"
#include "xqtestsupport.h"

namespace XqTest {

// A query molecule from SMARTS; ok receives the reader's answer.
XqChem::XqGraphQMol* Smarts(const std::string& smarts, bool* ok = nullptr);

// A compact text of an expression tree, e.g. "And(Elem6,Arom1)".
std::string Show(const XqChem::XqExprBase* e);
std::string ShowAtom(const XqChem::XqMolBase& mol, unsigned index);
std::string ShowBond(const XqChem::XqMolBase& mol, unsigned index);

// Number of matches (unique or all); -1 when Match gives no iterator.
int CountMatches(const XqChem::XqSubSearch& s, const XqChem::XqMolBase& target,
                 bool unique = false);
// Target atom indices of each match, in pattern atom order.
std::vector<std::vector<unsigned>> MatchAtoms(const XqChem::XqSubSearch& s,
                                              const XqChem::XqMolBase& target,
                                              bool unique = false);

}  // namespace XqTest

#endif
