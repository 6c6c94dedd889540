// Unlocated groups before tryptamine: those its amino nitrogen does not take
// name no place.
#ifndef XQIUPAC_TRYPTAMINEPREFIXES_H
#define XQIUPAC_TRYPTAMINEPREFIXES_H

#include "xqiupac/parserwords_generated.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Before tryptamine is given the waiting records of scope: false, after the
// message, where an unlocated group would land on the ring (a halogen, an
// oxygen group, or more groups than the amino nitrogen takes).
bool TryptaminePrefixesNamed(TokenCode word, const NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_TRYPTAMINEPREFIXES_H
