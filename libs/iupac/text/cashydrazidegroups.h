// The groups on a hydrazide's nitrogens that a CAS index name writes with
// the class word after the acid heading: "4-Pyridinecarboxylic acid,
// 2-(1-methylethyl)hydrazide" (iproniazid), "Acetic acid, 1-methylhydrazide".
#ifndef XQIUPAC_TEXT_CASHYDRAZIDEGROUPS_H
#define XQIUPAC_TEXT_CASHYDRAZIDEGROUPS_H

#include <string>
#include <string_view>

namespace XqIUPAC {

// For a trailing word of one or more locants 1 and 2, a hyphen, the groups
// and "hydrazide" after a heading that ends in "acid", appends the groups as
// a prefix on the hydrazide's nitrogens to prefixes (1 is the nitrogen on
// the acyl carbon, N; 2 the other, N': "N'-(1-methylethyl)-") and returns
// true; the word itself is then "hydrazide". False, with prefixes unchanged,
// for any other word or heading.
bool TakeLocatedHydrazideGroups(std::string_view heading, std::string_view word,
                                std::string& prefixes);

}  // namespace XqIUPAC

#endif  // XQIUPAC_TEXT_CASHYDRAZIDEGROUPS_H
