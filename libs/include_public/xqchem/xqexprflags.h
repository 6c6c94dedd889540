// Option bits that choose which properties BuildExpressions demands of
// query atoms and bonds, and their text form.
#ifndef XQCHEM_XQEXPRFLAGS_H
#define XQCHEM_XQEXPRFLAGS_H

namespace XqChem {

namespace XqExprFlag {
enum : unsigned {
  // Atoms.
  Mass = 0x1,
  HCount = 0x2,
  ImplicitHCount = 0x4,
  FormalCharge = 0x8,
  StrictFormalCharge = 0x10,
  Degree = 0x20,
  ExplicitDegree = 0x40,
  Valence = 0x80,
  Hybridization = 0x100,
  AtomicNumber = 0x200,
  EqMetal = 0x400,
  EqHalogen = 0x800,
  EqON = 0x1000,
  EqONS = 0x2000,
  EqPS = 0x4000,
  EqAromatic = 0x8000,
  EqCHalogen = 0x10000,
  EqCAliphaticONS = 0x20000,
  EqCPSAcidRoot = 0x40000,
  EqKetoneSulfoneRoot = 0x80000,
  HvyDegree = 0x20000000,
  SymmetryClass = 0x40000000,
  DefaultAtoms = 0x1000208,
  ExactAtoms = 0x7000233,
  AutomorphAtoms = 0x23000200,
  // Bonds.
  BondOrder = 0x100000,
  EqSingleDouble = 0x200000,
  EqDoubleTriple = 0x400000,
  EqNotAromatic = 0x800000,
  DefaultBonds = 0x1100000,
  ExactBonds = 0x7100000,
  AutomorphBonds = 0x1000000,
  // Both.
  Aromaticity = 0x1000000,
  RingMember = 0x2000000,
  Chiral = 0x4000000,
  IntType = 0x8000000,
  StringType = 0x10000000,
};
}

// One entry of the option-name tables; each table ends with a null name.
struct XqExprFlagName {
  const char* name;
  unsigned value;
};
extern const XqExprFlagName XqAtomExprFlagNames[];
extern const XqExprFlagName XqBondExprFlagNames[];

// "Name|Name|..." to an option word; "AnyAtom" / "AnyBond" alone give 0.
// Unknown names are reported and skipped.
unsigned XqAtomExprFlagsFromText(const char* text);
unsigned XqBondExprFlagsFromText(const char* text);

}  // namespace XqChem

#endif  // XQCHEM_XQEXPRFLAGS_H
