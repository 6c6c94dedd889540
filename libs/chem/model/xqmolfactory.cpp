// Molecule factories by implementation type.
#include "xqchem/xqmcmol.h"
#include "xqchem/xqminimol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqpackedmcmol.h"
#include "xqchem/xqpackedmol.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

// Types known to the factory.
bool KnownMolType(unsigned type) {
  if (type == XqMolImplType::Graph || type == XqMolImplType::Packed ||
      type == XqMolImplType::Compact)
    return true;
  // An unknown type is only a warning; the callers below still build a default molecule.
  XqSystem::XqGlobalErrorHandler.Warning("nonexistent XqMolBase type requested");
  return false;
}

bool KnownMCMolType(unsigned type) {
  if (type == XqMCMolImplType::MultiConf || type == XqMCMolImplType::PackedMultiConf) return true;
  XqSystem::XqGlobalErrorHandler.Warning("nonexistent XqMCMolBase type requested");
  return false;
}

}  // namespace

// Always returns a new molecule owned by the caller. An unknown type falls back to the graph form
// after the warning.
XqMolBase* XqCreateMolBase(unsigned type) {
  if (!KnownMolType(type)) return new XqGraphMolImpl();
  if (type == XqMolImplType::Compact) return new XqMiniMol();
  if (type == XqMolImplType::Packed) return new XqPackedMol();
  return new XqGraphMolImpl();
}

XqMolBase* XqCreateMolBase(const XqMolBase& source, unsigned type) {
  if (!KnownMolType(type)) return new XqGraphMolImpl(source);
  if (type == XqMolImplType::Compact) return new XqMiniMol(source);
  if (type == XqMolImplType::Packed) return new XqPackedMol(source);
  return new XqGraphMolImpl(source);
}

XqMCMolBase* XqCreateMCMolBase(unsigned type) {
  // The known-type check stands first so that an unknown number triggers its warning. It then
  // fails the condition and ends in the same default as MultiConf.
  if (KnownMCMolType(type) && type == XqMCMolImplType::PackedMultiConf) return new XqPackedMCMol();
  return new XqMCMolImplT();
}

XqMCMolBase* XqCreateMCMolBase(const XqMCMolBase& source, unsigned type) {
  if (KnownMCMolType(type) && type == XqMCMolImplType::PackedMultiConf)
    return new XqPackedMCMol(source);
  return new XqMCMolImplT(source);
}

// The overload is chosen by the static type of the argument. A multi-conformer molecule passed as
// a plain XqMolBase reference arrives here, not in the overload above.
XqMCMolBase* XqCreateMCMolBase(const XqMolBase& source, unsigned type) {
  if (KnownMCMolType(type) && type == XqMCMolImplType::PackedMultiConf)
    return new XqPackedMCMol(source);
  return new XqMCMolImplT(source);
}

XqMCMolBase* XqCreateMCMolBase(const XqSystem::XqBase& source, unsigned type) {
  if (KnownMCMolType(type) && type == XqMCMolImplType::PackedMultiConf)
    return new XqPackedMCMol(source);
  return new XqMCMolImplT(source);
}

// Returns more than n, so a full container always gains room: 0 gives 32, 63 gives 95 and 100
// gives 150. Both rules meet at 64, where each would give 96.
unsigned XqGrowCapacity(unsigned n) { return n < 64 ? n + 32 : n + n / 2; }

}  // namespace XqChem
