#include "classname_fuzz_checks.h"

#include "perceivedstate.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/functionalclassnames.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqtestcapture.h"

namespace XqTest {
namespace {

const char* const kStyles[] = {"corvane", "traditional", "systematic", "iupac", "cas",
                               "casindex", "autonom", "iupac79", "iupac93", "acdname"};

std::string CheckMolecule(XqChem::XqMolBase& mol, const char* what) {
  for (const char* keyword : kStyles) {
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
    if (name.find("BLAH") != std::string::npos && !state->incomplete)
      return where + "\"" + name + "\" not reported incomplete";
    unsigned marked = 0;
    for (const XqIUPAC::AtomNameInfo& info : state->atomInfo) marked += info.consumed != 0;
    if (marked > 1) return where + std::to_string(marked) + " atoms left marked";
  }
  return "";
}

}  // namespace

std::string CheckFunctionalClassNames(const std::uint8_t* data, std::size_t size) {
  XqMessageCapture quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  XqChem::XqGraphMol mol;
  XqChem::XqReadSmilesInto(*mol, text);  // a partial molecule is checked too
  std::string failure = CheckMolecule(*mol, "as read");
  if (!failure.empty()) return failure;
  // The same molecule with bond orders taken from the input bytes, so that
  // the valences no longer agree with the bonds.
  std::size_t next = 0;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*mol)) {
    if (size == 0) break;
    bond.SetOrder(1 + data[next++ % size] % 3);
  }
  return CheckMolecule(*mol, "with altered bond orders");
}

}  // namespace XqTest
