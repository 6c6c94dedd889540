// An unlocated nitroso before an alkyl group and a nitrogen parent: the
// nitrosamine's nitroso ("nitrosomethylurea").
#ifndef XQIUPAC_NITROSOALKYLS_H
#define XQIUPAC_NITROSOALKYLS_H

#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// A nitroso group's nitrogen (not yet bonded to its parent): neutral, with
// one double bond, to an oxygen.
bool IsNitrosoNitrogen(const XqChem::XqAtomBase& atom);

// At the -yl of an open-chain alkyl group read with scope's waiting records:
// whether they are one unlocated nitroso and the words after the -yl are
// further alkyl groups, if any, and then a parent whose nitrogen takes them
// and keeps a hydrogen (aniline, urea, urethane, an amine). Such
// a nitroso is the nitrogen's ("nitrosomethylaniline" is
// N-methyl-N-nitrosoaniline, "nitrosomethylethylamine" the
// N-nitroso amine): the carbon of an alkyl takes no nitroso that way, a
// CH2-N=O being the oxime's tautomer that no one names so. The caller leaves
// it for the parent.
bool NitrosoOfNitrogenParent(NameLexer& lexer, const NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_NITROSOALKYLS_H
