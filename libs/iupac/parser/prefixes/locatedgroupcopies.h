// "di-2-propenyl trisulfide", "di-2-ethylhexyl phthalate",
// "di-2-butylamine": di or tri, one locant and a group read with -yl, as the
// whole word before a blank or before amine.
#ifndef XQIUPAC_LOCATEDGROUPCOPIES_H
#define XQIUPAC_LOCATEDGROUPCOPIES_H

#include <string>
#include <string_view>

namespace XqIUPAC {

// When name has "di-" or "tri-" at the start of a word, one numeric locant,
// a hyphen and a run of letters ending in "yl" that ends the word (a blank
// or the end follows) or that "amine" or "ammonium" ends
// ("di-2-butylamine", also after a hyphen: "N-methyl-di-2-butylamine"), out
// receives the name with the multiplier written as bis or tris and the
// located group in brackets ("bis(2-propenyl) trisulfide",
// "bis(2-butyl)amine"): the locant is the group's own, in every copy, as in
// the CAS headings ("Trisulfide, di-2-propenyl"). Otherwise out is
// untouched and the result is false.
bool BracketLocatedGroupCopies(std::string_view name, std::string& out);

}  // namespace XqIUPAC

#endif  // XQIUPAC_LOCATEDGROUPCOPIES_H
