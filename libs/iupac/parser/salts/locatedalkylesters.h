// A located alkyl word before the anion of its ester ("2-propyl acetate").
#ifndef XQIUPAC_LOCATEDALKYLESTERS_H
#define XQIUPAC_LOCATEDALKYLESTERS_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether the word at text (after a blank or at a locant) is the anion word
// of a chain diacid ("2-HYDROXYBUTANEDIOATE"), in either case.
bool NextWordIsChainDioate(const char* text);

// Whether the word at text (after a blank) ends in -ate or -ite or is
// "ESTER", or is a class word whose parent has no numbered place for a group before it
// ("2-hexyl chloride", "2-butyl alcohol", "2-hexyl hydrogen sulfate").
bool NextWordIsEsterAnion(const char* text);

// Whether the words at text (after a blank) are a class word whose parent
// has no numbered place for a group before it, or methyl, ethyl or vinyl
// and then such a class word ("2-butyl methyl ketone"): a second group with
// no inner carbon that the number before the first could name.
bool NextWordsEndInGroupClassWord(const char* text);

// The length of the unbranched saturated carbon chain that the slots of
// chain form from slot 1 on, or 0 where slot 1 starts none.
std::uint32_t SaturatedChainLength(const Fragment& chain);

// Whether record (the group word's own record) holds a plain number and
// stands on carbon 1 of chain, an unbranched saturated carbon chain: the
// number can name the group's attachment carbon ("2-hexyl").
bool LocatedAlkylRecord(const PendingAttachment& record, const Fragment& chain);

// Moves record to the carbon of chain its number names and drops the
// number; false, with a message, where the number names no attachment
// carbon of the chain ("2-ethyl", "2-methyl").
bool MoveAlkylToLocatedCarbon(PendingAttachment& record, const Fragment& chain);

// The word before the blank at `blank` ends in a locant and a plain alkyl
// group ("2-propyl", "1-methoxy-2-propyl"), whose own record `record`
// (the newest of its scope, any records after it being the group's
// prefixes) is built as the chain `chain`, and the next word is the anion of
// an ester (ends in -ate), the class word ester, or a class word whose
// parent has no numbered place for the group ("2-hexyl chloride", "2-butyl
// alcohol", "2-hexyl hydrogen sulfate"): the locant names the
// group's own attachment carbon, as in "2-propyl acetate" (propan-2-yl
// acetate); the acid has no place for it. Moves the record to that carbon
// and drops its locant. False, with a message, when the locant names no carbon the group
// can be attached by ("2-methyl propanoate"); true otherwise, the record
// left alone where the words have another shape, or where the locant names
// an acid group of `acid` (the acid before an ester word, or null), which
// the ester word then places the group on ("butanedioic acid 4-methyl
// ester").
bool PlaceLocatedAlkylOfEster(PendingAttachment* record, const Fragment& chain, const char* blank,
                              const Fragment* acid);

// A later group word of a functional class name ("methyl 2-hexyl ketone",
// "ethyl 2-butyl ether"): the word before the blank at blank ends in a
// locant and a plain alkyl group, whose own record is record, built as
// chain, and the class word follows. A number naming an inner carbon of the
// chain is the group's attachment carbon, as for the first group word:
// moves the record there and drops its locant. True, the record left
// alone, where the words have another shape or the number names C1 or the
// far end; false, with a message, where the move fails.
bool PlaceLocatedAlkylOfLaterGroupWord(PendingAttachment* record, const Fragment& chain,
                                       const char* blank);

// A plain alkyl run together with a parent that has no numbered place
// ("2-hexylamine", "2-butylammonium"): record, the group word's own record,
// built as chain, moves to the carbon its number names where that is a
// carbon of the chain short of its far end, and drops its number. False,
// with a message, where the number names the far end or no carbon of the
// chain ("2-ethylamine", "2-methylammonium"); true, other records left to
// the parent's rules, otherwise.
bool PlaceLocatedAlkylOfUnnumberedParent(PendingAttachment* record, const Fragment& chain);

// The second word of a class name, a group word without a locant, after a
// first word that ends in a located prefix with no group of its own ("2-methyl
// propyl acetate", "2-ethyl hexyl acrylate", "2-methoxy ethyl acetate",
// "4-hydroxy-3-methoxy methyl benzoate"), and an ester's anion or a class
// word after the blank at blank: the prefix may be the group's (2-methylpropyl
// acetate) or the acid's (methyl vanillate), and names in use mean either.
// "1-" names the group's own first carbon ("1-hexyl methyl ketone").
// True, with a message, where scope's records show that shape.
bool LocatedPrefixWordOpenBeforeGroupWord(const NameScope& scope, const char* blank);

}  // namespace XqIUPAC

#endif  // XQIUPAC_LOCATEDALKYLESTERS_H
