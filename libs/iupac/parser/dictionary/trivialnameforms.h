// Words formed from a trivial name of the dictionary: the group of an
// alcohol ("cholesteryl" from "cholesterol") and the anion of an acid
// ("clavulanate" from "clavulanic acid"). The dictionary holds whole
// compounds only, so such words are not read; the failure says which form
// is.
#ifndef XQIUPAC_TRIVIALNAMEFORMS_H
#define XQIUPAC_TRIVIALNAMEFORMS_H

namespace XqIUPAC {

// After a failed reading: when a word of name is the group or anion word of
// a trivial name, says how to write the name instead and returns true.
bool ExplainTrivialNameForm(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_TRIVIALNAMEFORMS_H
