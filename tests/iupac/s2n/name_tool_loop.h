// The loop of the line tools that the round-trip scripts drive: one SMILES
// per line on standard input; per line, the name under the style given as the
// first argument (corvane by default), a tab, and 1 when the name is complete
// (0 otherwise; "!" for unreadable SMILES or a molecule the tool cannot name).
#ifndef TESTS_IUPAC_S2N_NAME_TOOL_LOOP_H
#define TESTS_IUPAC_S2N_NAME_TOOL_LOOP_H

#include <iostream>
#include <optional>
#include <string>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/xqnamekeywords.h"

namespace XqTest {

// nameOf(mol, style, name) writes the name and says whether it is complete,
// or returns no value where there is nothing to name.
template <class NameOf>
int RunNameToolLoop(int argc, char** argv, NameOf nameOf) {
  const auto style = XqIUPAC::XqGetIUPACNamStyle(argc > 1 ? argv[1] : "corvane");
  std::string line;
  while (std::getline(std::cin, line)) {
    XqChem::XqGraphMol mol;
    std::string name;
    const std::optional<bool> complete =
        XqChem::XqReadSmilesInto(*mol, line) ? nameOf(*mol, style, name) : std::nullopt;
    if (!complete) {
      std::cout << "\t!" << std::endl;
      continue;
    }
    // Flushed per line, so that a driver learns which line a crash stopped at.
    std::cout << name << '\t' << (*complete ? 1 : 0) << std::endl;
  }
  return 0;
}

}  // namespace XqTest

#endif  // TESTS_IUPAC_S2N_NAME_TOOL_LOOP_H
