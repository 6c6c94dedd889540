// The fragment of a vocabulary token: the four token tables are asked in turn.
#include "xqiupac/fragmentbuilders.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

FragmentPtr BuildFragment(XqMolBase& mol, unsigned token) {
  if (FragmentPtr f = BuildTokenFragment1(mol, token)) return f;
  if (FragmentPtr f = BuildTokenFragment2(mol, token)) return f;
  if (FragmentPtr f = BuildTokenFragment3(mol, token)) return f;
  if (FragmentPtr f = BuildTokenFragment4(mol, token)) return f;
  XqSystem::XqGlobalErrorHandler.Warning("No fragment for token %u", token);
  return nullptr;
}

}  // namespace XqIUPAC
