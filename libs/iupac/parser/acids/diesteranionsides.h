// Two unlike ester groups written without locants before the anion word of
// a dicarboxylic acid whose acid groups differ: "ethyl methyl malate" names
// two molecules (the ethyl on the acid group at C1 or at C4), while "ethyl
// methyl fumarate" and "ethyl methyl succinate" name one.
#ifndef XQIUPAC_DIESTERANIONSIDES_H
#define XQIUPAC_DIESTERANIONSIDES_H

#include <span>

#include "xqchem/xqmolbase.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// The group atoms of the waiting records (the pending list, then the
// resolved one) and whether each was written with a locant of its own,
// taken before the anion word's groups are placed.
struct EsterGroupLocants {
  static constexpr unsigned kMax = 16;
  const XqChem::XqAtomBase* atoms[kMax];
  bool located[kMax];
  unsigned count = 0;
  bool overflow = false;
};

EsterGroupLocants NoteEsterGroupLocants(const PendingAttachment* pending,
                                        const PendingAttachment* resolved = nullptr);

// Whether the oxygen of `acyl` took a group written without a locant of its
// own; false where it took none.
bool EsterGroupUnlocated(const EsterGroupLocants& noted, XqChem::XqAtomBase& oxygen,
                         const XqChem::XqAtomBase& acyl);

// A group that can stand on an acid oxygen as its ester group: bonded
// through carbon or silicon.
bool IsDiacidEsterGroup(const XqChem::XqAtomBase& atom);

// `acyl1`/`oxygen1` and `acyl2`/`oxygen2` are the two acid groups of the
// anion word once its groups are placed. True unless each oxygen took an
// unlocated group and the groups, exchanged, give another molecule; then
// false with the message.
bool DiesterAnionSidesNamed(XqChem::XqMolBase& mol, const XqChem::XqAtomBase& acyl1,
                            XqChem::XqAtomBase& oxygen1, const XqChem::XqAtomBase& acyl2,
                            XqChem::XqAtomBase& oxygen2, const EsterGroupLocants& noted);

// The groups an anion word's acid oxygens took in the order written, one
// each ("ethyl dimethyl citrate"): true where every two of them, exchanged,
// give the same molecule ("ethyl methyl succinate", "triethyl citrate");
// false with the message where the name leaves open which acid group takes
// which group.
bool AnionEsterGroupsNamed(XqChem::XqMolBase& mol, std::span<XqChem::XqAtomBase* const> oxygens,
                           std::span<XqChem::XqAtomBase* const> groups);

// The same on the anion word of a chain diacid, its groups placed
// ("ethyl methyl 2-hydroxybutanedioate", "methyl hydrogen
// 2-methylbutanedioate"): also one unlocated group beside the anion or
// beside an acid group that a named hydrogen leaves an acid ("sodium methyl
// 2-hydroxybutanedioate"). A bare chain between the acid groups makes
// them alike. False with the message where the groups, exchanged, give
// another molecule.
bool ChainDiesterSidesNamed(XqChem::XqMolBase& mol, const XqChem::XqAtomBase& acyl1,
                            XqChem::XqAtomBase& oxygen1, const XqChem::XqAtomBase& acyl2,
                            XqChem::XqAtomBase& oxygen2, const EsterGroupLocants& noted);

// After the acid groups of a chain diacid's anion word (chain of `n`
// carbons) took the waiting group words: a waiting group that is left with a
// locant of its own names no acid group ("1-ethyl 4-methyl
// pentanedioate"); read as a prefix of the acid it would put the group on a
// carbon and leave the anion without its ester. False with the message.
bool WaitingGroupsNamedAcidGroups(const PendingAttachment* waiting, unsigned n);

}  // namespace XqIUPAC

#endif  // XQIUPAC_DIESTERANIONSIDES_H
