// Two alkyl groups run together before aniline ("methylbutylaniline"): both
// are the nitrogen's, as they are before "amine".
#ifndef XQIUPAC_ANILINEALKYLRUNS_H
#define XQIUPAC_ANILINEALKYLRUNS_H

#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// At the -yl of an open-chain alkyl group: whether scope's waiting records
// are one unlocated plain alkyl written without brackets (not
// bracketGroup), the word after the -yl is aniline and aniline ends its
// component. Such a run names the two groups of aniline's nitrogen
// ("methylbutylaniline" is N-butyl-N-methylaniline, "methylethylaniline"
// N-ethyl-N-methylaniline), as "ethylmethylaniline" and
// "methylethylamine" are read; on the alkyl the first group would make a
// branched group whose branch the name does not place (1-, 2- or
// 3-methylbutyl). The caller sets the record aside for the parent.
bool AlkylRunBeforeAniline(NameLexer& lexer, const NameScope& scope,
                           const XqChem::XqAtomBase* bracketGroup);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ANILINEALKYLRUNS_H
