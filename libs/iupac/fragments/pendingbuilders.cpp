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

// The token tables answer null for codes they do not know, without a message.
FragmentPtr BuildTokenFragment1(XqMolBase&, unsigned) { return nullptr; }
FragmentPtr BuildTokenFragment2(XqMolBase&, unsigned) { return nullptr; }
FragmentPtr BuildTokenFragment3(XqMolBase&, unsigned) { return nullptr; }
FragmentPtr BuildTokenFragment4(XqMolBase&, unsigned) { return nullptr; }

FragmentPtr BuildAminoAcid(XqMolBase&, unsigned token) { return NotYetBuilt("BuildAminoAcid", token); }
FragmentPtr BuildParentRing(XqMolBase&, std::uint32_t, std::uint32_t) { return nullptr; }
FragmentPtr BuildDerivedBenzeneParent(XqMolBase&, std::uint32_t, std::uint32_t) {
  return nullptr;
}

FragmentPtr BuildNaphthaleneRing(XqMolBase&, std::uint32_t) { return NotYetBuilt("BuildNaphthaleneRing", 0); }
FragmentPtr BuildTetralinRing(XqMolBase&, std::uint32_t) { return NotYetBuilt("BuildTetralinRing", 0); }
FragmentPtr BuildChromeneRing(XqMolBase&, std::uint32_t) { return NotYetBuilt("BuildChromeneRing", 0); }
FragmentPtr BuildIndoleRing(XqMolBase&, std::uint32_t) { return NotYetBuilt("BuildIndoleRing", 0); }
FragmentPtr BuildPhenazineRing(XqMolBase&, std::uint32_t) { return NotYetBuilt("BuildPhenazineRing", 0); }
FragmentPtr BuildBornaneRing(XqMolBase&) { return NotYetBuilt("BuildBornaneRing", 0); }
FragmentPtr BuildNorbornaneRing(XqMolBase&) { return NotYetBuilt("BuildNorbornaneRing", 0); }
FragmentPtr BuildCymeneParent(XqMolBase&, std::uint32_t) { return NotYetBuilt("BuildCymeneParent", 0); }
FragmentPtr BuildMenthaneParent(XqMolBase&, std::uint32_t) { return NotYetBuilt("BuildMenthaneParent", 0); }
FragmentPtr BuildCarvoneParent(XqMolBase&) { return NotYetBuilt("BuildCarvoneParent", 0); }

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
