#include "s2n_fuzz_checks.h"

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqstructuretoname.h"
#include "xqsystem/xqerror.h"

namespace XqTest {

std::string CheckStructureToName(const std::uint8_t* data, std::size_t size) {
  static const char* const kStyles[] = {"corvane", "traditional", "systematic", "iupac", "cas",
                                        "casindex", "autonom", "iupac79", "iupac93", "acdname"};
  const std::string text(reinterpret_cast<const char*>(data), size);
  XqChem::XqGraphMol mol;
  const unsigned level = XqSystem::XqGlobalErrorHandler.GetLevel();
  XqSystem::XqGlobalErrorHandler.SetLevel(6);  // the reader's complaints are expected
  const bool read = XqChem::XqReadSmilesInto(*mol, text);
  XqSystem::XqGlobalErrorHandler.SetLevel(level);
  if (!read || mol->CountAtoms() > 64) return {};
  for (const char* keyword : kStyles) {
    std::string name;
    const bool complete = XqIUPAC::StructureToName(*mol, XqIUPAC::XqGetIUPACNamStyle(keyword), name);
    if (complete && name.find("BLAH") != std::string::npos)
      return std::string(keyword) + ": \"" + name + "\" reported complete for " + text;
    if (XqIUPAC::StructureToName(*mol, XqIUPAC::XqGetIUPACNamStyle(keyword)) != name)
      return std::string(keyword) + ": the two entries differ for " + text;
  }
  return {};
}

}  // namespace XqTest
