// Unlocated halogens of two or more elements, or on a chain with a double or
// triple bond, that the chain takes in more than one way: tetrafluoropropene
// is 2,3,3,3 (HFO-1234yf) as well as 1,3,3,3 (HFO-1234ze), and
// chlorodifluoroethane 1-chloro-1,1-difluoro as well as 1-chloro-1,2-difluoro.
#ifndef XQIUPAC_HALOGENSETSONCHAINS_H
#define XQIUPAC_HALOGENSETSONCHAINS_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

class Fragment;
struct PendingAttachment;

// Whether list holds two or more unlocated halogens and nothing else still
// to place, for a parent (not a substituent) that is an unbranched chain of
// carbons alone, the halogens are of two or more elements or the chain has a
// double or triple bond (or they are two fluorines on ethane, 1,1 and 1,2
// both in use), and they fit on the chain in more than one way, mirror images
// counted once. Readings of one compound by usage pass: every hydrogen of
// ethane replaced by halogens of two elements takes the even spread
// of the unlettered refrigerant (dichlorotetrafluoroethane is CFC-114,
// 1,2-dichloro-1,1,2,2-tetrafluoroethane), and two chlorines, bromines or
// iodines on a two-carbon chain stay 1,2 (dichloroethylene) as on ethane, as
// do two fluorines on ethylene where cisTrans says the name gives its double
// bond a configuration ("cis-difluoroethylene"), which only 1,2 has.
bool HalogenSetFitsMoreThanOneWay(const Fragment& fragment, const PendingAttachment* list,
                                  const XqChem::XqAtomBase* excluded, bool cisTrans);

// What CarbonGroupCopiesFitMoreThanOneWay found: one way (or no run of
// copies it weighs), or a second way for copies of ring groups alone, or for
// copies that include a plain alkyl.
enum class CarbonGroupCopies { OneWay, RingWays, AlkylWays };

// Whether list holds two or more unlocated carbon groups with a ring
// (phenyl, benzyl, tolyl) and, where alkylsToo, plain alkyls, besides at most
// located O or S groups (the hydroxy of ethan-1-ol), for a parent that is an
// unbranched chain of carbons alone (its O and S groups aside), and they fit
// on it in more than one way: diphenylethane is 1,1 as well as bibenzyl,
// diphenylbutadiene the 1,4-diene as well as 1,1, dibenzylethane
// 1,4-diphenylbutane as well as the 1,1 compound, diphenylethanol 1,1, 1,2
// and 2,2. Plain alkyls are weighed only on a parent whose chain the
// chain-length rules do not weigh (dimethylethylene is isobutylene as well as
// but-2-ene); a ring group on a chain end makes no longer chain of the
// chain's kind, so the ways are the chain's own.
CarbonGroupCopies CarbonGroupCopiesFitMoreThanOneWay(const Fragment& fragment,
                                                     const PendingAttachment* list,
                                                     const XqChem::XqAtomBase* excluded,
                                                     bool alkylsToo);

// Where list holds two unlocated carbon groups (plain alkyls or groups with
// a ring) and nothing else, for a parent that is ethylene, bare: the first
// record goes to one carbon and the second to the other. A name that gives
// the double bond a configuration ("cis-dimethylethylene",
// "trans-diphenylethylene") can only mean that placing, which alone has one
// (but-2-ene, stilbene); the caller asks only then. True where it moved them.
bool SpreadCisTransPairOnEthylene(const Fragment& fragment, PendingAttachment* list,
                                  const XqChem::XqAtomBase* excluded);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HALOGENSETSONCHAINS_H
