// The group word before a diamide word ("ethyl succinamide"): the group of
// one of its nitrogens, where the name says which.
#ifndef XQIUPAC_DIAMIDEGROUPWORD_H
#define XQIUPAC_DIAMIDEGROUPWORD_H

#include "xqiupac/fragment.h"

namespace XqIUPAC {

struct PendingAttachment;

// `word` is the first record of a word of carbon groups alone before the
// word of parent, the scope's marker. Where parent is a diamide with two
// NH2 groups, a lone group goes to the nitrogen when the two halves are
// alike ("ethyl succinamide" is N-ethylsuccinamide: on a carbon the blank
// would part nothing); where they differ, where the parent carries other
// prefixes, or where the word has more groups ("diethyl succinamide": N,N-
// or N,N'-), the name does not say which nitrogen and false is returned
// after the message. True where nothing of this applies.
bool GroupWordBeforeDiamidePlaced(const Fragment& parent, PendingAttachment* resolved,
                                  PendingAttachment* word);

}  // namespace XqIUPAC

#endif  // XQIUPAC_DIAMIDEGROUPWORD_H
