/*
 * Runs arbitrary bytes through functional-class naming and returns the first broken property as
 * text. The entry point passes CheckMolecule as a callback to the shared fuzz driver. For each
 * fuzz style the callback perceives the molecule afresh, checks the codes and classes of its
 * atoms, then names it and checks the name and the marks left behind.
 */
#include "classname_fuzz_checks.h"

#include "perceivedstate.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/functionalclassnames.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/xqnamekeywords.h"
#include "s2n_fuzz_common.h"
#include "xqtestcapture.h"

namespace XqTest {
namespace {

std::string CheckMolecule(XqChem::XqMolBase& mol, const char* what) {
  for (const char* keyword : kFuzzStyles) {
    const XqIUPAC::NamingStyle style = XqIUPAC::XqGetIUPACNamStyle(keyword);
    auto state = PerceivedState(mol, style);
    const std::string where = std::string(what) + ", " + keyword + ": ";
    for (const XqIUPAC::AtomNameInfo& info : state->atomInfo) {
      if (info.groupCode < 0 || info.groupCode > XqIUPAC::MaxFunctionalGroupCode)
        return where + "code " + std::to_string(info.groupCode) + " out of range";
      const int cls = XqIUPAC::FunctionalClassOf(info.groupCode, style);
      if (cls < 0 || cls > XqIUPAC::MaxFunctionalClass) return where + "class " + std::to_string(cls);
    }
    const std::string name = XqIUPAC::FunctionalClassName(*state);
    // The placeholder for a nameless group may appear only if the state also says the name is
    // incomplete.
    if (name.find("BLAH") != std::string::npos && !state->incomplete)
      return where + "\"" + name + "\" not reported incomplete";
    unsigned marked = 0;
    // Naming may leave one atom marked, the centre it chose, or none.
    for (const XqIUPAC::AtomNameInfo& info : state->atomInfo) marked += info.consumed != 0;
    if (marked > 1) return where + std::to_string(marked) + " atoms left marked";
  }
  return "";
}

}  // namespace

std::string CheckFunctionalClassNames(const std::uint8_t* data, std::size_t size) {
  XqMessageCapture quiet;
  return CheckAsReadAndWithAlteredOrders(data, size, CheckMolecule);
}

}  // namespace XqTest
