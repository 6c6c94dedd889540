// Groups of an ester word located by a letter ("glutamic acid
// alpha-methyl ester", "glycine N-methyl ester").
#ifndef XQIUPAC_LETTERLOCATEDESTERS_H
#define XQIUPAC_LETTERLOCATEDESTERS_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Every group record of the ester word `records` carries a letter locant
// that names an atom of the acid `acid` other than the chalcogen of an acid
// group: a Greek letter (a carbon of the chain), N (the amino nitrogen of
// an amino acid), or O, S, Se, Te on a hydroxy or sulfanyl group of the
// skeleton. Read as the acid's prefixes the groups would take that atom and
// leave no ester. Says so and returns true; false, silent, for any other
// records ("ethanethioic acid S-ethyl ester" names the acid group's sulfur).
bool ReportLetterLocatedEsterGroups(const PendingAttachment* records, const Fragment& acid);

}  // namespace XqIUPAC

#endif  // XQIUPAC_LETTERLOCATEDESTERS_H
