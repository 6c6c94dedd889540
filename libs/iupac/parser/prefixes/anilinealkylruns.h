// Groups run together before aniline or a saturated ring cation: an alkyl
// and another carbon group are the nitrogen's two groups, as before "amine"
// ("methylvinylaniline", "methylphenylpiperidinium");
// groups that are not carbon groups on methyl name no place
// ("chloromethylaniline").
#ifndef XQIUPAC_ANILINEALKYLRUNS_H
#define XQIUPAC_ANILINEALKYLRUNS_H

#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// What a run of one alkyl and a carbon group before aniline names.
enum class AnilineRun {
  Other,     // no such run: the rules that follow read the groups
  Nitrogen,  // the groups of aniline's nitrogen or a ring cation's
  Unnamed,   // before anilinium: the name fails, after a message
};

// At the -yl of a carbon group (an alkyl, cycloalkyl, vinyl, allyl, benzyl
// or phenyl group, whose attachment atom is group): whether scope's waiting
// records are one unlocated group written without brackets (not
// bracketGroup) that pairs with group: a plain alkyl, or an arylmethyl
// group (benzyl, allyl) before any carbon group ("benzylmethylaniline" is
// N-benzyl-N-methylaniline, not N-phenethyl; "benzylvinylaniline"
// N-benzyl-N-vinylaniline), or a vinyl or cycloalkyl group before benzyl or
// allyl, or a cycloalkyl group before vinyl ("cyclohexylbenzylaniline"); any
// records before it are numbered places of the parent that a hyphen ended
// ("4-chloro-methylbutylaniline"), and the word after the -yl is aniline or
// anilinium and ends its component; "phenylamine" and an o-, m- or
// p-toluidine, anisidine or phenetidine stand for aniline there
// ("methylethylphenylamine", "methylethyl-p-toluidine"). Before aniline such a run names the two
// groups of its nitrogen ("methylbutylaniline" is N-butyl-N-methylaniline,
// "methylvinylaniline" N-methyl-N-vinylaniline, "methylphenylaniline"
// N-methyldiphenylamine), as "ethylmethylaniline" and "methylethylamine"
// are read; on the group the alkyl would take a place the name does not
// give (1-, 2- or 3-methylbutyl, 1- or 2-methylvinyl, 2-, 3- or
// 4-methylphenyl). So it does before the "-ium" of a saturated ring with
// an NH ending its component, where the copies of a plain alkyl pair too
// ("methylphenylpiperidinium", "benzylmethylpyrrolidinium",
// "dimethylphenylpiperazinium"): the groups are the charged nitrogen's
// (ringcationgroups.h). Before anilinium unlocated groups name neither the
// nitrogen nor a ring place, so there the name fails; so does a run of two
// phenyl, vinyl or cycloalkyl groups that do not pair, before any of these
// parents ("cyclohexylphenylaniline" may be N-cyclohexyl-N-phenylaniline or
// the 4-cyclohexylphenyl compound). Before urea or thiourea such a pair
// names no place either ("benzylmethylurea": 1-benzyl-1-methyl- or
// 1-benzyl-3-methylurea), and the name fails. The caller sets the records aside for
// the parent (Nitrogen) or fails (Unnamed).
AnilineRun AlkylRunBeforeAniline(NameLexer& lexer, const NameScope& scope,
                                 const XqChem::XqAtomBase* bracketGroup, XqChem::XqAtomBase* group);

// The message of two unlike unlocated groups on urea, which may share a
// nitrogen or take one each.
void WarnUnlikeGroupsOnUrea();

// At the -yl of methyl: whether scope's waiting records are unlocated
// groups written without brackets that are not carbon groups (nor a
// nitroso, the nitrosamine's), nothing else waits, and aniline follows as
// above; true after the message. "chloromethylaniline",
// "trifluoromethylaniline" and "hydroxymethylaniline" may name the group on
// the nitrogen, the group on the ring (4-aminobenzotrifluoride is sold as
// trifluoromethylaniline) or the groups apart (a chlorotoluidine), and no
// place of the ring is named. So it is before a cycloalkylamine
// ("chloromethylcyclohexylamine"), whose nitrogen takes a methyl as
// "methylcyclohexylamine" shows.
bool UnlocatedGroupsOnMethylBeforeAniline(NameLexer& lexer, const NameScope& scope,
                                          const XqChem::XqAtomBase* bracketGroup);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ANILINEALKYLRUNS_H
