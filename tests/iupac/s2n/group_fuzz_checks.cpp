/*
 * Runs functional-group perception on molecules made from fuzz input and returns a text for the
 * first broken rule, or an empty string when all hold. CheckGroupPerception hands CheckMolecule to
 * the shared driver as a callback, so the rules stay apart from the making of molecules.
 */
#include "group_fuzz_checks.h"

#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/xqnamekeywords.h"
#include "s2n_fuzz_common.h"
#include "xqtestcapture.h"

namespace XqTest {
namespace {

using XqIUPAC::AtomNameInfo;

std::string CheckMolecule(XqChem::XqMolBase& mol, const char* what) {
  XqIUPAC::NamingState state(mol, XqIUPAC::XqGetIUPACNamStyle("corvane"));
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetIndex() >= state.atomInfo.size()) return std::string(what) + ": atom index beyond the limit";
    // The old map index must be saved before the atom index overwrites it: perception tells "*"
    // (saved 0, code 323) from "[*:5]" (saved 5, code 0) by it.
    state.atomInfo[atom.GetIndex()].savedMapIndex = static_cast<int>(atom.GetMapIndex());
    atom.SetMapIndex(atom.GetIndex());
  }
  XqIUPAC::PerceiveFunctionalGroups(state);
  for (const AtomNameInfo& info : state.atomInfo) {
    for (int code : {info.atomType, info.pass2Code, info.pass3Code, info.groupCode}) {
      if (code < 0 || code > XqIUPAC::MaxFunctionalGroupCode)
        return std::string(what) + ": code " + std::to_string(code) + " out of range";
      for (const char* keyword : kFuzzStyles) {
        const XqIUPAC::NamingStyle style = XqIUPAC::XqGetIUPACNamStyle(keyword);
        const int cls = XqIUPAC::FunctionalClassOf(code, style);
        if (cls < 0 || cls > XqIUPAC::MaxFunctionalClass)
          return std::string(what) + ": class " + std::to_string(cls) + " of code " + std::to_string(code);
        // The results here are dropped; the calls only exercise both functions with each class
        // that passed the range check.
        XqIUPAC::UsesFunctionalClassName(cls, style);
        XqIUPAC::IsFunctionalGroupMember(cls, info.atomType);
        if (XqIUPAC::FunctionalClassLabel(static_cast<unsigned>(cls)) == nullptr)
          return std::string(what) + ": no label for class " + std::to_string(cls);
      }
    }
  }
  return "";
}

}  // namespace

std::string CheckGroupPerception(const std::uint8_t* data, std::size_t size) {
  // Lives until the return, so it covers the whole check.
  XqMessageCapture quiet;
  return CheckAsReadAndWithAlteredOrders(data, size, CheckMolecule);
}

}  // namespace XqTest
