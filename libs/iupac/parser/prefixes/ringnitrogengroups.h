// Where the unlocated -yl of a saturated ring with one NH attaches
// ("morpholinyl", "thiomorpholinyl").
#ifndef XQIUPAC_RINGNITROGENGROUPS_H
#define XQIUPAC_RINGNITROGENGROUPS_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// A saturated ring with an NH, named by its ring word, whose nitrogen takes
// one unlocated group: the group run together before it is the nitrogen's.
bool IsSaturatedNRingWord(TokenCode word);

// Indoline and isoindoline, whose ring with the NH is saturated: an unlocated
// hydroxy, amino or halogen group, or such a suffix, names no one place
// there ("hydroxyindoline", "indolinol"), as on piperidine.
bool IsIndolineWord(TokenCode word);

// The attachment locant of a -yl group of order bonds on ring, written with
// locant (Role::FirstWithHydrogens when no number names it), after the
// groups of pending: an unlocated single-bonded -yl of morpholine or a
// chalcogen analogue is the 4-yl, the nitrogen, as "morpholinylethanol" and
// "thiomorpholinylmethyl" are meant, where the groups before it are all
// placed on other atoms by their numbers ("2,6-dimethylmorpholinyl"); any
// other case keeps locant.
LocantCode MorpholinylAttachment(const Fragment& ring, const PendingAttachment* pending,
                                 LocantCode locant, unsigned order);

// Whether number, written alone before the -yl of a saturated ring whose
// unlocated -yl is its nitrogen (morpholine, piperidine, piperazine) and
// naming a ring carbon, may as well be the locant of the chain run together
// after the group, the chain stem ahead of the lexer, also past a hyphen
// ("2-morpholinyl-ethanol", as the CAS heading "Ethanol, 2-morpholinyl-"
// reads): "2-morpholinylethanol" is 2-(morpholin-4-yl)ethanol as often as a
// morpholin-2-yl compound, and the number alone does not say which. Warns
// when it may; the lexer's position is kept.
// Whether unlocated groups of pending wait before an unlocated -yl of
// morpholine or a chalcogen analogue ("methylmorpholinylethanol"): neither
// the group's place nor the ring's attachment is named, where the 4-yl of
// "morpholinylethanol" is meant and the groups could be the ring's carbons'
// or the chain's. Warns when they do.
bool UnlocatedGroupsBeforeMorpholinyl(const Fragment& ring, const PendingAttachment* pending,
                                      LocantCode locant, unsigned order);

// Whether unlocated groups of pending wait before a -yl of a bare saturated
// ring with one or two NH (piperidinyl, pyrrolidinyl, piperazinyl) whose
// place the name leaves open: any of them where the ring bonds through its
// nitrogen or the -yl has no locant ("hydroxypiperidinyl" would read as the
// 2-hydroxy hemiaminal, "methylpiperazinyl" as 2-methyl where the 4-methyl
// group is usual); beside an NH the ring keeps ("piperidin-4-yl"), more
// than one group or a hydroxy, amino, halogen or other group that sits on
// ring carbons as often as on the nitrogen. Warns when they do.
bool UnlocatedGroupsOnNRingGroupOpen(const Fragment& ring, const PendingAttachment* pending,
                                     LocantCode locant, unsigned order);

// Whether unlocated groups of pending wait before the "-ino" group of a
// saturated ring bonded through its nitrogen (piperidino, morpholino,
// pyrrolidino, piperazino): the ring's carbons are not alike, and the
// groups may as well be the parent's ("diphenylpiperidinomethyldioxolane").
// Warns when they do.
bool UnlocatedGroupsBeforeRingIno(TokenCode token, const PendingAttachment* pending);

bool RingYlNumberMayBeTheChains(const Fragment& ring, LocantCode number, NameLexer& lexer);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGNITROGENGROUPS_H
