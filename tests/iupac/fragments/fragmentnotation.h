// Test-only reader of the fragment notation and comparison of built
// fragments as labelled graphs.
//
// The notation is a SMILES string of bracket atoms, each optionally followed
// by a brace group of what the fragment and the atom record for it:
//   [CH3]{t=1,#1,alpha}[CH2]{t=2,#2,beta}
// t=L integer type, #n / #n' slot of the atom or primed array, a bare locant a
// map key, r7 r8 r9 role keys, *1 *2 g1 g2 pref the special atoms, ret out1
// out2 the atoms a builder hands back.
#ifndef NOMCRAFT_TESTS_IUPAC_FRAGMENTS_FRAGMENTNOTATION_H
#define NOMCRAFT_TESTS_IUPAC_FRAGMENTS_FRAGMENTNOTATION_H

#include <string>
#include <string_view>
#include <vector>

#include "xqiupac/fragment.h"

namespace XqChem {
class XqMolBase;
class XqAtomBase;
}  // namespace XqChem

namespace XqTest {

struct LabelledAtom {
  unsigned z = 0;
  unsigned hydrogens = 0;
  int charge = 0;
  unsigned isotope = 0;
  bool aromatic = false;
  // Sorted canonical labels: "t=7f000100", "#1", "#1'", "k=0e000000",
  // "*1", "*2", "g1", "g2", "pref", "ret", "out1", "out2".
  std::vector<std::string> labels;
};

struct LabelledBond {
  unsigned a = 0;
  unsigned b = 0;
  unsigned order = 1;
  bool aromatic = false;
};

struct LabelledGraph {
  std::vector<LabelledAtom> atoms;
  std::vector<LabelledBond> bonds;
  // Labels of the result that point at no described atom.
  std::vector<std::string> dangling;
  std::string ToString() const;
};

// A locant as written in names and in the notation ("4a", "2'", "N^1",
// "N^2'", "alpha", "beta'", "o", "p'", "Se", "r8"); false when unreadable.
bool ParseLocantText(std::string_view text, XqIUPAC::LocantCode& code);

// Reads one notation string; on failure returns false with a reason.
bool ReadFragmentNotation(std::string_view text, LabelledGraph& graph, std::string* error = nullptr);

// What a builder handed back besides the atoms in the molecule.
struct BuiltResult {
  const XqIUPAC::Fragment* fragment = nullptr;
  const XqChem::XqAtomBase* ret = nullptr;
  const XqChem::XqAtomBase* out1 = nullptr;
  const XqChem::XqAtomBase* out2 = nullptr;
};

// The atoms of mol with index >= firstAtom, the bonds among them, and the
// labels that the molecule and result record for them.
LabelledGraph DescribeBuilt(const XqChem::XqMolBase& mol, unsigned firstAtom,
                            const BuiltResult& result);

// Empty when the two graphs are the same labelled graph (an isomorphism that
// keeps element, hydrogens, charge, isotope, aromatic flag, labels, bond
// orders and bond aromatic flags); otherwise what differs.
std::string CompareLabelledGraphs(const LabelledGraph& expected, const LabelledGraph& actual);

// Reads expected and compares it with the built result; empty when they match.
std::string MatchNotation(std::string_view expected, const XqChem::XqMolBase& mol,
                          unsigned firstAtom, const BuiltResult& result);

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_IUPAC_FRAGMENTS_FRAGMENTNOTATION_H
