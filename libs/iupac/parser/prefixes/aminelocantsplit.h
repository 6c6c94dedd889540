// The N-located copies of a multiplied prefix before an alkyl or arylmethyl
// group of an amine.
#ifndef XQIUPAC_AMINELOCANTSPLIT_H
#define XQIUPAC_AMINELOCANTSPLIT_H

#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

struct Fragment;

// "N,alpha-dimethylphenethylamine", "N,N,4-trimethylbenzylamine": a
// multiplied prefix whose locants name both the amine's nitrogen and
// positions of the group read just before "amine". The N-located records
// leave the group's pending list to wait for the nitrogen; the others stay
// for the group. Whether it moved any.
bool SplitNitrogenLocatedCopies(NameScope& scope, Fragment* group, NameLexer& lexer);

}  // namespace XqIUPAC

#endif
