// A suffix written without a locant after an aromatic ring whose free
// places are not alike: "pyridinecarboxylic acid" is picolinic, nicotinic or
// isonicotinic acid, "pyridinol" and "pyridinamine" are sold as the 2-, 3-
// and 4-isomers, "thiophenecarboxylic acid" and "furanmethanol" as the 2-
// and 3-isomers, "naphthalenol" and "quinolinol" as several; the name says
// no more which of them it is than "chloropyridine" does, and a located
// prefix does not say it either ("4-methylpyridinol": 2 or 3). So it is on
// saturated rings: "tetrahydrofuranol" and "oxolanol" are the 2- and the
// 3-ol, "indanol" 1- and 2-indanol.
#ifndef XQIUPAC_AROMATICSUFFIXPLACE_H
#define XQIUPAC_AROMATICSUFFIXPLACE_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// With the lexer before a parent's suffix (an "e" before it skipped): the
// suffix token in suffix and, where its row bonds a group to a ring carbon
// by one bond, the ring atom of ring that an unlocated copy of it takes
// first; null for other suffixes and where that atom is on no ring. The
// lexer's position is kept.
const XqChem::XqAtomBase* RingCarbonTakingSuffixAhead(Fragment& ring, NameLexer& lexer,
                                                      TokenCode& suffix);

// Whether the suffix ahead of the lexer, one group with no locant queued in
// scope, takes a place on ring (the ring word's fragment, just built) that the
// name leaves open, and on which kind of ring: ring is one aromatic ring or
// fused ring system, bare and uncharged, whose free places are not all
// alike, and the suffix is one that bonds a group to a ring carbon (an
// alcohol, amine, acid, ester, amide, nitrile, aldehyde, acyl or conjunctive
// suffix). The place between two ring heteroatoms keeps its reading
// ("thiazolamine" is 2-aminothiazole, as "aminothiazole" is), as do rings
// whose places are all alike ("pyrazinecarboxylic acid"), copies of the
// suffix, charge, ketone and substituent endings, names whose located
// prefixes leave the suffix one place that the ring's numbering allows
// ("2,3,5,6-tetrachloropyridinol"; "3-methylthiophenecarboxylic acid" is
// the 2-acid, the 4- and 5-acids being numbered otherwise), and N-oxides
// ("pyridinethiol N-oxide", pyrithione).
// On a ring that still needs its indicated hydrogen (imidazole, indole) a
// conjunctive suffix may take the nitrogen too, so its place is open
// whatever the ring ("imidazoleacetic acid").
// The saturated kind: one aromatic ring under hydro prefixes
// ("tetrahydrofuranol", "tetrahydropyrancarboxylic acid"), or a bare
// saturated or partly saturated ring word with a heteroatom or two fused
// rings and no NH ("oxolanol", "1,3-dioxolanemethanol", "indanol",
// "chromanol", "decalinol"); there no place between two heteroatoms is
// kept by usage.
// The lexer's position is kept.
enum class SuffixPlaceOpenRing { No, Aromatic, Saturated };
SuffixPlaceOpenRing SuffixPlaceOpenOnRing(const Fragment& ring, const NameScope& scope,
                                          NameLexer& lexer);

}  // namespace XqIUPAC

#endif  // XQIUPAC_AROMATICSUFFIXPLACE_H
