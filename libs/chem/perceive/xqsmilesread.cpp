// SMILES reading entry points and the quick atom count.
#include <cstring>

#include "xqchem/xqkekule.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqsmilesparser.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

// Reads SMILES text into a molecule, and counts the atoms in such text without building one.
// Reading runs the parser, then either copies the parsed bond types into the orders or lets Kekulé
// assignment work the orders out. The count is a separate scan that shares no state with the
// parser.
bool XqReadSmilesInto(XqMolBase& mol, const char* text, bool keepParsedBondTypes, bool strict) {
  XqSmilesParser parser(strict);
  if (!parser.Parse(mol, text)) {
    XqAssignKekuleBonds(mol);
    return false;
  }
  if (keepParsedBondTypes) {
    for (XqBondBase& b : XqBondsOf(mol)) {
      int type = b.GetIntType();
      // A type of zero or below becomes order 0; a plain cast would turn a negative type into a
      // huge order.
      b.SetOrder(type > 0 ? static_cast<unsigned>(type) : 0u);
    }
    return true;
  }
  if (!XqAssignKekuleBonds(mol)) {
    XqSystem::XqGlobalErrorHandler.Warning("Unable to Kekulize SMILES:");
    XqSystem::XqGlobalErrorHandler.Warning("%s\n", text);
    return false;
  }
  return true;
}

bool XqReadSmilesInto(XqMolBase& mol, const std::string& text, bool keepParsedBondTypes,
                      bool strict) {
  return XqReadSmilesInto(mol, text.c_str(), keepParsedBondTypes, strict);
}

unsigned XqCountSmilesAtoms(const char* text, const char** stop) {
  unsigned count = 0;
  const char* p = text;
  bool bad = false;
  while (*p && *p != ' ' && *p != '\t') {
    char c = *p++;
    if (c == '[') {
      for (; *p && *p != ']'; ++p) {
        char b = *p;
        if (b < '#' || b > 'y' || std::strchr("$%&'(),./;<=>?JQ[^_`jqvwx\\", b)) {
          bad = true;
          break;
        }
      }
      if (bad || !*p) {
        bad = true;
        break;
      }
      ++p;
      ++count;
      continue;
    }
    if (std::strchr("#$%&()-./0123456789:=>\\", c)) continue;
    if (std::strchr("*FHINOPSbcnops", c)) {
      ++count;
      continue;
    }
    if (c == 'B') {
      if (*p == 'r') ++p;
      ++count;
      continue;
    }
    if (c == 'C') {
      if (*p == 'l') ++p;
      ++count;
      continue;
    }
    bad = true;
    break;
  }
  // On bad input this points just past an unknown character outside brackets, but at the offending
  // one inside them. A count of 0 means either bad or empty text; "CBr" gives 2.
  if (stop) *stop = p;
  return bad ? 0 : count;
}

unsigned XqCountSmilesAtoms(const std::string& text) { return XqCountSmilesAtoms(text.c_str()); }

}  // namespace XqChem
