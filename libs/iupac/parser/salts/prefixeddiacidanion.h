// The anion word of a dicarboxylic acid with prefixes before its stem
// ("2-methylsuccinate", "3-nitrophthalate") after "hydrogen" in a half ester
// or half salt: "1-ethyl hydrogen 2-methylsuccinate", "potassium hydrogen
// 3-nitrophthalate".
#ifndef XQIUPAC_PREFIXEDDIACIDANION_H
#define XQIUPAC_PREFIXEDDIACIDANION_H

namespace XqIUPAC {

class NameLexer;

// Whether the word at the lexer's cursor is a trivial dicarboxylic stem's
// "-ate" anion with prefixes before the stem: its last token is ATE and the
// one before it a dicarboxylic stem that does not begin the word. The
// cursor is put back.
bool NextWordIsPrefixedDiacidAnion(NameLexer& lexer);

// Whether the word at the lexer's cursor, a chain diacid's anion
// ("methylbutanedioate", "ethylpropanedioate"), opens with a group that has
// no locant: such a word reads as the group's ester of the anion as well as
// the anion with the group as a prefix, and with a hydrogen named before it
// the name gives no one compound. A locant, a bracket or the chain's own
// stem first ("2-methylbutanedioate", "butanedioate", "but-2-enedioate")
// gives false. The cursor is put back.
bool ChainDioateOpensWithUnlocatedGroup(NameLexer& lexer);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PREFIXEDDIACIDANION_H
