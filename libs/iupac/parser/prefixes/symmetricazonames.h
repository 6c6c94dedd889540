// "azomethane", "2,2'-azotoluene": azo before a parent hydride named once
// names the symmetric compound, two copies of the parent joined by -N=N-.
#ifndef XQIUPAC_SYMMETRICAZONAMES_H
#define XQIUPAC_SYMMETRICAZONAMES_H

#include <string>
#include <string_view>

namespace XqIUPAC {

// When name is "azo", with or without the locants of its two copies, and
// then one of the parent hydrides methane to hexane, toluene, anisole or
// naphthalene, out receives the multiplied form ("azobis(methane)",
// "2,2'-azobis(toluene)"), whose rules read the locants. Otherwise out is
// untouched and the result is false.
bool SymmetricAzoNameAsMultiplied(std::string_view name, std::string& out);

// Tells why a name that failed with the word "azoxy" is not read. Only on
// the failure path.
void ExplainAzoxyWord(std::string_view name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_SYMMETRICAZONAMES_H
