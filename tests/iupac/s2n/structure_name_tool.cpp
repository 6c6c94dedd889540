// Reads one SMILES per line on standard input and writes, per line, the name
// under the style given as the first argument, a tab, and 1 when the checked
// entry reports the name complete (0 otherwise; "!" for unreadable SMILES).
#include <optional>
#include <string>

#include "name_tool_loop.h"
#include "xqiupac/xqstructuretoname.h"

int main(int argc, char** argv) {
  return XqTest::RunNameToolLoop(argc, argv, [](XqChem::XqMolBase& mol, auto style, std::string& name) {
    return std::optional<bool>(XqIUPAC::StructureToName(mol, style, name));
  });
}
