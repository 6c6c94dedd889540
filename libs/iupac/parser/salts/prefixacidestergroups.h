// Ester groups written before "ester" on an acid whose prefixes carry acid
// groups of their own: "oxaloacetic acid dimethyl ester" names the acetic
// acid's and the oxalo group's, "oxalosuccinic acid triethyl ester" the
// three of its name.
#ifndef XQIUPAC_PREFIXACIDESTERGROUPS_H
#define XQIUPAC_PREFIXACIDESTERGROUPS_H

#include <span>

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"

namespace XqIUPAC {

enum class PrefixAcidEster { NotThisCase, Placed, Failed };

// `group1` and `group2` (null for a monoacid) are the hydroxy oxygens of the
// acid groups of `parent`'s name, `groups` the unlocated ester groups in the
// order written. Where prefixes on the acid's carbon skeleton carry acid
// groups and the groups are more than the name's own acid groups and no
// more than all of them, bonds the groups to the acid groups in turn (the
// name's own first): Placed where the molecule is the one the name gives,
// Failed with the message where fewer groups than acid groups, or unlike
// groups, leave open which acid groups take them ("oxaloacetic acid ethyl
// methyl ester"). NotThisCase, with nothing bonded, for any other acid and
// for groups no more than the name's own acid groups or fewer than the acid
// groups of carboxy prefixes on the parent's numbered atoms, which keep
// their own rules.
PrefixAcidEster PlaceEsterGroupsWithPrefixAcids(XqChem::XqMolBase& mol, const Fragment& parent,
                                                XqChem::XqAtomBase& group1,
                                                XqChem::XqAtomBase* group2,
                                                std::span<XqChem::XqAtomBase* const> groups);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PREFIXACIDESTERGROUPS_H
