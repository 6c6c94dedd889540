// Unlocated prefixes on semicarbazide and isourea and their chalcogen kin,
// whose places are not alike.
#ifndef XQIUPAC_SEMICARBAZIDEPREFIXES_H
#define XQIUPAC_SEMICARBAZIDEPREFIXES_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"
#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

// After the parent of word is built as the parent of scope: false, after the
// message, where word is a semicarbazide or an isourea and an unlocated
// prefix waits in scope whose place the name does not give (the groups,
// located ones counted, do not fill every hydrogen of its heteroatoms).
bool SemicarbazideIsoureaPrefixesPlaced(TokenCode word, const Fragment& parent,
                                        const NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_SEMICARBAZIDEPREFIXES_H
