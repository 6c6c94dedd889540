// The group word before an amide word: the amide's N-substituent.
#ifndef XQIUPAC_AMIDEGROUPWORD_H
#define XQIUPAC_AMIDEGROUPWORD_H

#include "xqiupac/fragment.h"

namespace XqChem {
class XqAtomBase;
class XqMolBase;
}

namespace XqIUPAC {

struct PendingAttachment;

// The acyl or sulfur atom of an amide nitrogen: its one neighbour, a carbon
// doubly bonded to a chalcogen and bonded to no other nitrogen (a urea's
// nitrogens share the groups out), or a sulfur, selenium or tellurium atom
// (sulfonamide, sulfinamide, sulfenamide), in either case not `first`, the
// first atom of a bare class word. Null for any other nitrogen.
const XqChem::XqAtomBase* AmideAtomOf(const XqChem::XqAtomBase& n, const XqChem::XqAtomBase* first);

// "cyclohexyl benzothiazolesulfenamide", "ethyl cyclohexanecarboxamide": a
// word of carbon groups alone before a word whose one amide nitrogen keeps
// its hydrogens names that nitrogen's groups, as the group word before an
// -ate names the ester's group; on a carbon of the parent the blank would
// part nothing. `word` is the first record of the group word (the scope's
// marker); its unlocated records are sent to the nitrogen's locant. Nothing
// changes where a record has a locant or more than one carbon group, where the
// nitrogen is no amide's lone NH2 (a urea, a hydrazide, two amide groups) or
// where an anion waits for the groups as an ester's.
void SendGroupWordToAmideNitrogen(const XqChem::XqMolBase& mol, Fragment& parent,
                                  PendingAttachment* word);

}  // namespace XqIUPAC

#endif
