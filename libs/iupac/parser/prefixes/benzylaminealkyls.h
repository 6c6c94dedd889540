// Groups run together before an amine's one-word alkyl: two plain alkyl
// groups before "benzylamine" ("dimethylbenzylamine"), two cycloalkyl
// groups before "methylamine" ("dicyclohexylmethylamine").
#ifndef XQIUPAC_BENZYLAMINEALKYLS_H
#define XQIUPAC_BENZYLAMINEALKYLS_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// At the -yl of benzyl, with the word after it (past a hyphen) ahead of the
// lexer: whether scope's waiting records are two unlocated plain alkyl
// groups written without brackets (not bracketGroup), and nothing else,
// before "amine". They are then the nitrogen's two groups, as
// "dimethylbenzylamine" is sold and cited (N,N-dimethylbenzylamine); on the
// ring their places would be named, and one alkyl alone stays open (the
// alpha carbon, "methylbenzylamine").
bool TwoAlkylsBeforeBenzylamine(NameLexer& lexer, const NameScope& scope,
                                const XqChem::XqAtomBase* bracketGroup);

// At the -yl of methyl, with the word after it ahead of the lexer: whether
// scope's waiting records are two copies of one unlocated cycloalkyl group,
// written without brackets, before "amine" or "ammonium"
// ("dicyclohexylmethylamine"): the nitrogen's groups beside the methyl
// (N-methyldicyclohexylamine, as the base is sold) or the methyl's
// ((dicyclohexylmethyl)amine, as "diphenylmethylamine" is benzhydrylamine);
// the name does not say which. Warns when they are.
bool CycloalkylCopiesBeforeMethylamine(NameLexer& lexer, const NameScope& scope,
                                       const XqChem::XqAtomBase* bracketGroup);

}  // namespace XqIUPAC

#endif  // XQIUPAC_BENZYLAMINEALKYLS_H
