// A located ring group word before the anion of its ester whose number
// names no place of the group ("2-mesityl acetate", "2-phenyl butanoate").
#ifndef XQIUPAC_LOCATEDRINGGROUPESTERS_H
#define XQIUPAC_LOCATEDRINGGROUPESTERS_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether record, the group word's own record before the blank at blank,
// keeps a plain number other than 1 on the group's attachment atom, a ring
// atom (of group where the word built one; a group word read as a prefix,
// "mesityl", builds none), with an anion word in -ate or -ite after the
// blank and no bracket before it: the group took no number for its free
// valence, and read as a prefix of the acid the number would leave the
// anion without its cation. Said with a message.
bool LocatedRingGroupOfEsterUnplaced(const PendingAttachment* record, const Fragment* group,
                                     const char* blank);

}  // namespace XqIUPAC

#endif  // XQIUPAC_LOCATEDRINGGROUPESTERS_H
