// Acid halides named with separate words ("acetic acid chloride"): the parse
// reads the acid and the halide ions as separate components; the join puts
// the halogen in place of the OH of each acid group.
#ifndef XQIUPAC_ACIDHALIDES_H
#define XQIUPAC_ACIDHALIDES_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// When the molecule is one neutral acid beside only halide ions of one
// element, each acid OH (carboxylic, sulfonic, sulfinic) becomes that
// halogen: for one halide ion, or for one per acid group. An acid with a
// basic nitrogen is left as a salt of that base unless afterAcidWord (the
// halide word followed the word "acid": "nicotinic acid chloride").
// Returns false (with a warning) for any other count; true otherwise,
// whether or not anything was joined.
bool JoinAcidHalides(XqChem::XqMolBase& mol, bool afterAcidWord);

// Whether the halide word the lexer stands at (token) follows the word
// "acid", with or without a count ("acid chloride", "acid dichloride").
bool HalideWordAfterAcid(const NameLexer& lexer, TokenCode token);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ACIDHALIDES_H
