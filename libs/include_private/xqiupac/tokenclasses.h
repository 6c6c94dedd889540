// Classes of vocabulary words that the grammar rules test tokens against.
// The member lists live in libs/iupac/parser/loop/tokenclasses.tsv; the switches
// are generated from it.
#ifndef XQIUPAC_TOKENCLASSES_H
#define XQIUPAC_TOKENCLASSES_H

#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

// Chain length of the stems METH, ETH, PROP and BUT; 0 for any other token.
unsigned ChainStemLength(TokenCode token);
// The halide and pseudohalide class words (chloride, azide, isocyanate ...).
bool IsHalideClassWord(TokenCode token);
// Anion words; with withSaltWords also the salt words (hydrate, hydrochloride ...).
bool IsAnionWord(TokenCode token, bool withSaltWords);
// Stems of trivially named mono- and dicarboxylic acids.
bool IsMonoacidStem(TokenCode token);
bool IsDiacidStem(TokenCode token);
// Endings that may follow an acid stem (amide, ic, oyl ...).
bool IsAcidStemSuffix(TokenCode token);
// 1 for the chalcogen hydride stems (oxidan, sulfan ...), 2 for the other
// element hydride stems (silan, phosphan ...), else 0.
unsigned ParentHydrideKind(TokenCode token);
// The carbo- suffix that a class word stands for after a ring name, else 0.
TokenCode CarboSuffixForClassWord(TokenCode classWord);
// The suffix that an acid suffix becomes with a class word, else 0.
TokenCode AcidSuffixForClassWord(TokenCode suffix, TokenCode classWord);
// Whether the acid word (ACID, S-ACID, O-ACID ...) may follow the suffix.
bool IsAcidWordAllowed(TokenCode suffix, TokenCode acidWord);
// The element acid words allowed after the chalcogen suffixes (the table of
// IsAcidWordAllowed without the word ACID, which every suffix takes).
bool IsAcidWordAllowedByTable(TokenCode suffix, TokenCode acidWord);

// Class words whose compound joins two groups (ethyl methyl ether, methyl
// phenyl ketone, methyl phenyl sulfide).
bool JoinsTwoGroups(TokenCode token);

// The vocabulary class of a substituent-prefix word in the parse loop (a
// PrefixKind of parserwords_generated.h: SimplePrefix, FragmentPrefix ...
// BranchedAlkyl), else 0.
unsigned PrefixClass(TokenCode token);
// The class of a parent, class-word, ion or salt word (a ParentKind:
// OneWordParent, ClassWord ... Metal, AnionWord, SaltWord), else 0.
unsigned ParentClass(TokenCode token);
// The rows of the principal suffixes themselves: suffixrows_generated.h.

}  // namespace XqIUPAC

#endif  // XQIUPAC_TOKENCLASSES_H
