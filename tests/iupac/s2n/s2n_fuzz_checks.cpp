/*
 * Names the molecule through both StructureToName overloads under each style and returns the first
 * contradiction found.
 */
#include "s2n_fuzz_checks.h"

#include "s2n_fuzz_common.h"
#include "xqchem/xqmolhandle.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqstructuretoname.h"

namespace XqTest {

std::string CheckStructureToName(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  XqChem::XqGraphMol mol;
  // Unreadable input, or more than 64 atoms, counts as a pass.
  if (!ReadFuzzSmiles(*mol, text)) return {};
  for (const char* keyword : kFuzzStyles) {
    std::string name;
    const bool complete = XqIUPAC::StructureToName(*mol, XqIUPAC::XqGetIUPACNamStyle(keyword), name);
    // BLAH is acceptable in a name reported incomplete, so only complete ones fail here.
    if (complete && name.find("BLAH") != std::string::npos)
      return std::string(keyword) + ": \"" + name + "\" reported complete for " + text;
    // Compared even when the name is incomplete.
    if (XqIUPAC::StructureToName(*mol, XqIUPAC::XqGetIUPACNamStyle(keyword)) != name)
      return std::string(keyword) + ": the two entries differ for " + text;
  }
  return {};
}

}  // namespace XqTest
