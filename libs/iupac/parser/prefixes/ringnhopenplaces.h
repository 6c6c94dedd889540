// Groups and suffixes whose place on a saturated ring with an NH the name
// leaves open: "hydroxypiperidine" and "piperidinol" are sold as the 3- and
// 4-isomers as well as piperidin-1-ol, "aminopiperidine" as 1-, 3- and
// 4-aminopiperidine, "chloropiperidine" as N-chloropiperidine and the
// 4-chloro compound.
#ifndef XQIUPAC_RINGNHOPENPLACES_H
#define XQIUPAC_RINGNHOPENPLACES_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// Whether the group bonded through atom names no place on a ring NH: a
// halogen, an oxygen group (hydroxy, methoxy), a chalcogen with no oxygen on
// it (mercapto, methylthio), a plain amino nitrogen (amino, dimethylamino),
// or the carboxy and cyano carbons, which on the nitrogen make a carbamic
// acid or a cyanamide. Such groups sit on the ring carbons as often as on
// the nitrogen, or more. Carbon groups, acyl and sulfonyl groups, and
// nitroso, nitro and azo groups are the nitrogen's, the compounds these
// names are cited as ("methylpiperidine", "acetylpiperidine",
// "tosylpiperidine", "nitrosopiperidine").
bool GroupPlaceOpenOnRingNH(const XqChem::XqAtomBase& atom);

// Whether the suffix ahead of the lexer, written without a locant right
// after the ring word, is one such group ("piperidinol", "pyrrolidinamine",
// "piperidinethiol", "piperidinecarboxylic acid", "piperidinecarbonitrile"),
// or with esters true the esters and salts of the carboxylic acid ("ethyl
// piperidinecarboxylate"). The lactam ketone ("pyrrolidinone") and the acyl
// suffixes (carboxamide, carbaldehyde) keep their readings. The lexer's
// position is kept.
bool SuffixPlaceOpenOnRingNH(NameLexer& lexer, bool esters);

// Whether list, the records of a parent whose hydro prefixes are settled,
// holds hydro prefixes and an unlocated group of the kind above (a prefix,
// or a suffix read by its first place) while a ring of fragment has an NH
// other than excluded: the hydro prefixes leave ring carbons with hydrogens
// beside the NH, and "hydroxytetrahydroquinoline", "tetrahydroquinolinol",
// "aminotetrahydrocarbazole" name no one of them (1-hydroxy- and
// 6-hydroxy-1,2,3,4-tetrahydroquinoline are both in use). So does any
// unlocated single-bonded group where the NH is that of a pyrrole ring
// still waiting for its indicated hydrogen ("methyltetrahydrocarbazole"):
// the name leaves open where the group and the hydrogen go.
bool OpenGroupOnHydroRingNH(const Fragment& fragment, const PendingAttachment* list,
                            const XqChem::XqAtomBase* excluded);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGNHOPENPLACES_H
