// An unlocated nitroso before an alkyl group and a nitrogen parent: the
// nitrosamine's nitroso ("nitrosomethylurea").
#ifndef XQIUPAC_NITROSOALKYLS_H
#define XQIUPAC_NITROSOALKYLS_H

#include "xqiupac/parserwords_generated.h"
#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// A nitroso group's nitrogen (not yet bonded to its parent): neutral, with
// one double bond, to an oxygen.
bool IsNitrosoNitrogen(const XqChem::XqAtomBase& atom);

// Where an unlocated nitroso read before an open-chain alkyl group goes.
enum class NitrosoPlace {
  Elsewhere,        // not a nitrosamine's nitroso: the usual placement
  Nitrogen,         // the nitrogen of the parent that takes the alkyl
  Unnamed,          // a nitrogen of the parent, but which one is not named
  RingOnly,         // aniline's nitrogen takes both groups; the ring place is not named
  AmineFull,        // the amine's nitrogen takes three groups; the nitroso's place is not named
  EsterOrNitrogen,  // before carbamate: which group is the ester's is not named
};

// At the -yl of an open-chain alkyl group read with scope's waiting records:
// whether they are one unlocated nitroso and the words after the -yl are
// another group, if any, and then a parent whose nitrogen takes them and
// keeps a hydrogen (aniline, urea, urethane, guanidine, an amine). Such a
// nitroso is the nitrogen's ("nitrosomethylaniline" is
// N-methyl-N-nitrosoaniline, "nitrosomethylethylamine" and
// "nitrosomethylcyclohexylamine" the N-nitroso amines): the carbon of an
// alkyl takes no nitroso that way, a CH2-N=O being the oxime's tautomer that
// no one names so. The caller leaves it for the parent. Before urea a
// second group leaves open which nitrogen takes which
// ("nitrosomethylphenylurea"), and guanidine's nitrogens take groups by
// rules that would part the nitroso from its alkyl: Unnamed, for the caller
// to fail (after SayNitrosoNitrogenUnnamed). Copies of a group between
// and an amine ("nitrosomethyldiphenylamine") leave the nitrogen no room
// for the nitroso: AmineFull, for the caller to fail (after
// SayNitrosoAmineFull). Carbamate's nitrogen takes the nitroso with the
// alkyl ("ethyl nitrosomethylcarbamate"); with a second group between,
// either group may be the ester's ("nitrosomethylethylcarbamate"):
// EsterOrNitrogen (SayNitrosoCarbamateGroupsUnnamed).
NitrosoPlace NitrosoOfNitrogenParent(NameLexer& lexer, const NameScope& scope);

// Before urea or guanidine is given the waiting records of scope: false,
// after the message, where an unlocated nitroso waits with more groups than
// name one nitrogen for it ("nitrosodimethylurea": 1,3-dimethyl-1-nitroso-
// or 1,1-dimethyl-3-nitrosourea).
bool NitrosoGroupsOfParentNamed(TokenCode word, const NameScope& scope);

// The message of a nitroso whose nitrogen of urea or guanidine is not named.
void SayNitrosoNitrogenUnnamed();

// The message of a nitroso before two groups and aniline, whose nitrogen
// takes both groups ("nitrosomethylethylaniline").
void SayNitrosoRingPlaceUnnamed();

// The message of a nitroso before an alkyl and copies of a group before
// an amine, whose nitrogen takes all three ("nitrosomethyldiphenylamine").
void SayNitrosoAmineFull();

// The message of a nitroso before two groups and carbamate
// ("nitrosomethylethylcarbamate").
void SayNitrosoCarbamateGroupsUnnamed();

}  // namespace XqIUPAC

#endif  // XQIUPAC_NITROSOALKYLS_H
