// "O-" before a group on phenol ("O-methylphenol", "O-deuteriophenol"): the
// oxygen or, an upper-case "o-", the ortho place.
#ifndef XQIUPAC_OXYGENLETTERONPHENOL_H
#define XQIUPAC_OXYGENLETTERONPHENOL_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// The first record of list that carries the letter O as its locant and
// whose group `takes` accepts, where the fragment has no oxygen locant of
// its own but an ortho place, which the letter names when read as an
// upper-case "o-"; null where there is none.
const PendingAttachment* OxygenLetterReadAsOrtho(const Fragment& fragment,
                                                 const PendingAttachment* list,
                                                 bool (*takes)(const XqChem::XqAtomBase&));

// Whether a record of list carries the letter O as its locant on a fragment
// that has no oxygen locant of its own but the ortho place of a ring whose
// carbon 1 bears an OH (phenol), and its group could take that oxygen: a
// carbon group, a hydrogen isotope or a silicon group. The letter then
// names the OH's oxygen as well as, written in upper case, the ortho place
// (the reading it has before groups no oxygen takes: "O-bromophenol").
bool OxygenLetterOnPhenolOpen(const Fragment& fragment, const PendingAttachment* list);

// The message of such a letter.
void WarnOxygenLetterOnPhenol();

}  // namespace XqIUPAC

#endif  // XQIUPAC_OXYGENLETTERONPHENOL_H
