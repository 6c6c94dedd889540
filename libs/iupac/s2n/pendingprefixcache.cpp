// Built only while the library has no group prefix cache of its own: no
// group can be named, so every question answers false with the placeholder
// "BLAH" (flags 1, 1, 1, 0) and every name that needs a group is reported
// incomplete. Weak, so that a program may link a cache of its own.
#include "xqiupac/groupcache.h"

namespace XqIUPAC {

[[gnu::weak]] bool CacheFunctionalGroup(NamingState&, XqChem::XqAtomBase&, XqChem::XqAtomBase&, GroupPrefix& out) {
  out.smiles.clear();
  out.prefix = "BLAH";
  out.simpleMultiplier = 1;
  out.noEnclosure = 1;
  out.parentheses = 1;
  out.encloseMultiplied = 0;
  return false;
}

}  // namespace XqIUPAC
