// Hantzsch-Widman names of heteromonocycles of 3 to 10 atoms, also as the
// hetero part of a benzo name and as a fusion component.
#ifndef XQIUPAC_HANTZSCHWIDMAN_H
#define XQIUPAC_HANTZSCHWIDMAN_H

#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/ringpartname.h"
#include "xqiupac/ringwalk.h"

namespace XqIUPAC {

// The ring may have a Hantzsch-Widman name.
bool HantzschWidmanRing(NamingStyle style, const RingWalk& walk);
// Sets name, ending, parentheses, encloseMultiplied and locant_first from a
// numbered walk (the locants are the walk positions).
void HantzschWidmanName(NamingState& state, RingPartName& out, const RingWalk& walk, bool benzo,
                        bool component);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HANTZSCHWIDMAN_H
