// The library's version getters and the SMILES atom counter.
#include "xqdepict/xqdepict.h"
#include "xqsystem/xqversion.h"

namespace XqDepict {

// Answers fixed build and release facts, passing the platform and build-kind queries on to
// XqSystem, and counts the atoms of a SMILES text in one left-to-right scan without building a
// molecule.
int XqGetDepictBuildDate() { return 20100330; }
const char* XqGetDepictPlatform() { return XqSystem::XqChemGetArch(); }
const char* XqGetDepictBuildPlatform() { return XqSystem::XqChemGetPlatform(); }
const char* XqGetDepictRelease() { return "1.7.1"; }
const char* XqGetDepictDebugRelease() { return "1.7.1 debug"; }
const char* XqGetDepictVersion() { return "1.7.1"; }
const char* XqGetDepictBuildKind() { return XqSystem::XqChemGetBuildKind(); }
int XqGetDepictBuildFlags() { return 0; }

// A null or empty text gives 0, and the first space or tab ends the count, so a name after the
// SMILES adds nothing. C[C@H](Cl)Br gives 1 + 2 + 1 + 1 = 5.
unsigned XqCountDepictSmilesAtoms(const char* smiles) {
  unsigned n = 0;
  const char* p = smiles;
  while (p && *p && *p != ' ' && *p != '\t') {
    const char c = *p;
    if (c == '[') {
      // A chirality mark followed by a hydrogen count adds one.
      ++n;
      bool chiral = false, hcount = false;
      ++p;
      while (*p && *p != ']' && *p != ' ' && *p != '\t') {
        if (*p == '@') chiral = true;
        // An H counts only after an @ in the same bracket: [NH4+] gives one atom, [C@H] two.
        if (*p == 'H' && chiral) hcount = true;
        ++p;
      }
      if (chiral && hcount) ++n;
      if (*p == ']') ++p;
      continue;
    }
    if ((c == 'B' && p[1] == 'r') || (c == 'C' && p[1] == 'l')) {
      ++n;
      p += 2;
      continue;
    }
    switch (c) {
      case 'B': case 'C': case 'N': case 'O': case 'P': case 'S': case 'F': case 'I':
      case 'b': case 'c': case 'n': case 'o': case 'p': case 's': case '*':
        ++n;
        break;
      default:
        break;
    }
    ++p;
  }
  return n;
}

}  // namespace XqDepict
