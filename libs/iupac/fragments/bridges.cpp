// Bridge prefixes: the atoms that the parser bonds across a ring system.
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/fragmentrows_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool BuildBridge(XqMolBase& mol, unsigned token, XqAtomBase*& first, XqAtomBase*& last) {
  first = last = nullptr;
  const NotationRow* row = FindBridgesRow(token);
  if (!row) {
    XqSystem::XqGlobalErrorHandler.Warning("No bridge for token %u", token);
    return false;
  }
  BuiltRow built = BuildNotationRow(mol, *row, nullptr);
  first = built.out1;
  last = built.out2;
  return true;
}

}  // namespace XqIUPAC
