// Text form of the expression option words.
#include "xqchem/xqexprflags.h"

#include <cstring>
#include <string>

#include "xqsystem/xqerror.h"

namespace XqChem {

// Turns option text such as Degree|Valence into a word of bits, here 0xA0. The two tables pair
// names with bit values and end in an entry with a null name, the only end mark the lookup has.
// Both public functions pass their own table and their own word for no restriction to one shared
// parser, which ORs the values together. A name may stand for several bits: DefaultAtoms,
// 0x1000208, is Aromaticity, AtomicNumber and FormalCharge.
const XqExprFlagName XqAtomExprFlagNames[] = {
    {"Mass", 0x1},
    {"HCount", 0x2},
    {"ImplicitHCount", 0x4},
    {"FormalCharge", 0x8},
    {"StrictFormalCharge", 0x10},
    {"Degree", 0x20},
    {"ExplicitDegree", 0x40},
    {"HvyDegree", 0x20000000},
    {"Valence", 0x80},
    {"Hybridization", 0x100},
    {"AtomicNumber", 0x200},
    {"EqMetal", 0x400},
    {"EqHalogen", 0x800},
    {"EqON", 0x1000},
    {"EqONS", 0x2000},
    {"EqPS", 0x4000},
    {"EqAromatic", 0x8000},
    {"EqCHalogen", 0x10000},
    {"EqCAliphaticONS", 0x20000},
    {"EqCPSAcidRoot", 0x40000},
    {"EqKetoneSulfoneRoot", 0x80000},
    {"Aromaticity", 0x1000000},
    {"RingMember", 0x2000000},
    {"Chiral", 0x4000000},
    {"IntType", 0x8000000},
    {"StringType", 0x10000000},
    {"SymmetryClass", 0x40000000},
    {"DefaultAtoms", 0x1000208},
    {"ExactAtoms", 0x7000233},
    {"AutomorphAtoms", 0x23000200},
    {nullptr, 0},
};

const XqExprFlagName XqBondExprFlagNames[] = {
    {"BondOrder", 0x100000},
    {"EqSingleDouble", 0x200000},
    {"EqDoubleTriple", 0x400000},
    {"EqNotAromatic", 0x800000},
    {"Aromaticity", 0x1000000},
    {"RingMember", 0x2000000},
    {"Chiral", 0x4000000},
    {"IntType", 0x8000000},
    {"StringType", 0x10000000},
    {"SymmetryClass", 0x40000000},
    {"DefaultBonds", 0x1100000},
    {"ExactBonds", 0x7100000},
    {"AutomorphBonds", 0x1000000},
    {nullptr, 0},
};

namespace {

// The none word counts only as the whole text. Inside a list it is looked up like other names, so
// AnyAtom|Degree warns about AnyAtom and gives 0x20.
unsigned FlagsFromText(const char* text, const char* none, const XqExprFlagName* table,
                       const char* kind) {
  if (!text) return 0;
  if (std::strcmp(text, none) == 0) return 0;
  unsigned flags = 0;
  const std::string all(text);
  std::size_t start = 0;
  // The test is <= so that an empty text or one ending in a bar runs once more on an empty piece;
  // start then becomes size + 1 and the loop ends.
  while (start <= all.size()) {
    std::size_t bar = all.find('|', start);
    if (bar == std::string::npos) bar = all.size();
    const std::string piece = all.substr(start, bar - start);
    if (!piece.empty()) {
      const XqExprFlagName* e = table;
      while (e->name && piece != e->name) ++e;
      // An unknown name is reported and left out; the remaining pieces still count.
      if (e->name)
        flags |= e->value;
      else
        XqSystem::XqGlobalErrorHandler.Warning("%s is not a valid %s expression primitive!",
                                               piece.c_str(), kind);
    }
    start = bar + 1;
  }
  return flags;
}

}  // namespace

unsigned XqAtomExprFlagsFromText(const char* text) {
  return FlagsFromText(text, "AnyAtom", XqAtomExprFlagNames, "atom");
}

unsigned XqBondExprFlagsFromText(const char* text) {
  return FlagsFromText(text, "AnyBond", XqBondExprFlagNames, "bond");
}

}  // namespace XqChem
