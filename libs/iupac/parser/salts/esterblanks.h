// Esters written as one word ("ethylacetate", "methyl(R)-2-aminopropanoate").
#ifndef XQIUPAC_ESTERBLANKS_H
#define XQIUPAC_ESTERBLANKS_H

#include <string>

namespace XqIUPAC {

// When the first word of name is an ester written without its blank
// (an unlocated or substituted saturated alkyl before formate, acetate,
// methanoate, ethanoate or methanesulfonate, "mono" and an alkyl before an
// -ate, or "yl" straight before a locant or an R/S list in a word ending in
// -ate), out receives the name with the blank put back and the result is
// true; otherwise out is untouched.
bool InsertEsterBlank(const char* name, std::string& out);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ESTERBLANKS_H
