// Builders whose tables are not in the library yet. Each reports that it
// cannot build the code and adds nothing to the molecule; the name that
// needs it fails cleanly.
#include "xqiupac/fragmentbuilders.h"

#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {
FragmentPtr NotYetBuilt(const char* builder, unsigned code) {
  XqSystem::XqGlobalErrorHandler.Warning("%s: no fragment for code %u", builder, code);
  return nullptr;
}
}  // namespace

FragmentPtr BuildElementHydride(XqMolBase&, unsigned token, unsigned, std::uint32_t, std::uint32_t) {
  return NotYetBuilt("BuildElementHydride", token);
}
bool BuildBridge(XqMolBase&, unsigned token, XqAtomBase*& first, XqAtomBase*& last) {
  first = last = nullptr;
  return NotYetBuilt("BuildBridge", token) != nullptr;
}
bool BuildIon(XqMolBase&, unsigned token, bool) { return NotYetBuilt("BuildIon", token) != nullptr; }
XqAtomBase* BuildSubstituent(XqMolBase&, unsigned token) {
  NotYetBuilt("BuildSubstituent", token);
  return nullptr;
}
bool BuildFunctionalClassCompound(XqMolBase&, unsigned token, unsigned, unsigned) {
  return NotYetBuilt("BuildFunctionalClassCompound", token) != nullptr;
}
XqAtomBase* BuildSuffixGroup(XqMolBase&, unsigned token, XqAtomBase*, Fragment*) {
  NotYetBuilt("BuildSuffixGroup", token);
  return nullptr;
}

}  // namespace XqIUPAC
