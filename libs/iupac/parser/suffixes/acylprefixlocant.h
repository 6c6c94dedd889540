// A number before a chain word whose acyl suffix makes it a prefix
// ("2-ethanesulfonylamino", "5-methanesulfonylamino").
#ifndef XQIUPAC_ACYLPREFIXLOCANT_H
#define XQIUPAC_ACYLPREFIXLOCANT_H

#include "xqiupac/fragment.h"

namespace XqIUPAC {

// Whether locant, queued before the chain word of an acyl prefix
// (sulfonyl, carbonyl), is the place of the whole group on its parent
// rather than the acyl group's place on the chain: it names no carbon of
// the chain ("5-methanesulfonylamino"), or, on a plain chain, a carbon
// whose mirror has the lower number, which no name gives a suffix
// ("2-ethanesulfonylamino-3-phenylpropionic acid",
// "3-butanesulfonylpropanoic acid").
bool LocantIsAcylPrefixPlace(const Fragment& chain, LocantCode locant);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ACYLPREFIXLOCANT_H
