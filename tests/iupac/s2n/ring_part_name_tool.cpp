// Reads one SMILES of a ring system per line on standard input and writes,
// per line, the name that the ring-part entry gives its first ring system
// under the style given as the first argument, a tab, and 1 when the name is
// complete (0 otherwise; "!" for unreadable SMILES or no ring system).
#include <optional>
#include <string>

#include "name_tool_loop.h"
#include "xqchem/xqaromaticity.h"
#include "xqchem/xqrings.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/partnaming.h"
#include "xqiupac/ringpartname.h"

int main(int argc, char** argv) {
  return XqTest::RunNameToolLoop(argc, argv, [](XqChem::XqMolBase& mol, auto style,
                                                std::string& name) -> std::optional<bool> {
    XqChem::XqPerceiveRings(mol);
    XqChem::XqPerceiveAromaticity(mol, XqChem::XqAromaticModelDefault, true, 6, false);
    XqIUPAC::NamingState state(mol, style);
    XqIUPAC::PrepareNamingState(state);
    if (state.ringSystemCount == 0) return std::nullopt;
    XqIUPAC::RingPartName out;
    const bool named = XqIUPAC::NameRingPart(state, out, 1);
    name = out.name + out.ending;
    return named && !state.incomplete && name.find("BLAH") == std::string::npos;
  });
}
