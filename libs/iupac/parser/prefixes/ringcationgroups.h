// Unlocated groups before the "-ium" of a saturated ring named with its NH:
// the charged nitrogen's ("dimethylpiperidinium", "dimethylmorpholinium").
#ifndef XQIUPAC_RINGCATIONGROUPS_H
#define XQIUPAC_RINGCATIONGROUPS_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// The saturated rings whose NH the names mean.
enum class SaturatedNRing {
  OneNH,       // a bare ring of carbons and one NH (piperidine, pyrrolidine)
  Morpholine,  // morpholine and its chalcogen analogues, the NH at 4
  TwoNH,       // two NH, the first at 1 (piperazine, imidazolidine)
};

// Before an unlocated "-ium" after ring, with scope's unlocated groups
// counted in groups: false after the message where their places are not
// named. The charged nitrogen gains a hydrogen and takes two groups, as the
// quaternary cations are written ("dimethylpiperidinium" is mepiquat,
// "butylmethylpyrrolidinium" 1-butyl-1-methylpyrrolidinium,
// "dimethylmorpholinium" 4,4-dimethylmorpholinium); more groups than that
// name no ring places for the rest ("trimethylpiperidinium"). With two ring
// NH an aryl group may as well sit on the other nitrogen: two copies of an
// alkyl and one aryl group are the charged nitrogen's copies and the other
// nitrogen's aryl, as "dimethylphenylpiperazinium" (DMPP) is meant, and other
// runs with an aryl group, or of three or more groups, fail.
bool RingCationGroupsPlaced(Fragment& ring, NameScope& scope, SaturatedNRing shape,
                            unsigned groups);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGCATIONGROUPS_H
