// An oxidation state or charge in brackets written after a blank
// ("iron (III) chloride").
#ifndef XQIUPAC_SPACEDELEMENTSTATES_H
#define XQIUPAC_SPACEDELEMENTSTATES_H

namespace XqIUPAC {

// After a failed reading: when name holds a word, a blank, a bracketed
// Roman numeral or charge and another word, says that the bracket goes
// right after the element's name and returns true.
bool ExplainSpacedElementState(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_SPACEDELEMENTSTATES_H
