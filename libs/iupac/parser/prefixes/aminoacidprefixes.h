// Unlocated prefixes on an amino acid: the amino nitrogen takes alkyl, aryl
// and acyl groups, as many as it has hydrogens; other groups name no place.
#ifndef XQIUPAC_AMINOACIDPREFIXES_H
#define XQIUPAC_AMINOACIDPREFIXES_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After an amino acid is built as the parent of scope: true when each
// waiting group without a locant has its place on the amino nitrogen. A
// group bonded through a heteroatom (hydroxyproline, chlorophenylalanine,
// diiodotyrosine), or more groups than the nitrogen has hydrogens
// (trimethylglycine), names none; false after the message.
bool AminoAcidPrefixesPlaced(const Fragment& acid, const NameScope& scope);

// The same for the acyl group of an amino acid read as a prefix (prolyl,
// phenylalanyl) and the groups read since the last hyphen
// (hydroxyprolylglycine, chlorophenylalanylglycine).
bool AminoAcylPrefixesPlaced(const Fragment& acyl, const NameScope& scope);

// After an amino acid with a thioether sulfur (methionine) is built as the
// parent of scope, with a halide word after it: false, with the message,
// when a carbon group without a locant waits for it ("methylmethionine
// chloride"). Such a name means the sulfonium salt (vitamin U), which the
// acid's words do not build; the amino nitrogen's hydrohalide is another
// compound.
bool SulfoniumHalideUnnamed(const Fragment& acid, const NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_AMINOACIDPREFIXES_H
