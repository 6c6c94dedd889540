// Substituent prefixes built by rule: acyl groups, groups on a carbonyl-type
// carbon, substituted mononuclear hydrides, runs of like atoms, ring acyl
// names, and the prefix lists of a chain or a ring zone.
#ifndef XQIUPAC_PREFIXBUILDERS_H
#define XQIUPAC_PREFIXBUILDERS_H

#include <string>

#include "xqchem/xqmolbase.h"
#include "xqiupac/chainpath.h"
#include "xqiupac/namingrecords.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/ringpartname.h"
#include "xqiupac/substituentlist.h"

namespace XqIUPAC {

// Acyl kinds of AcylPrefix (the role of the atom that makes the acyl group).
enum AcylKind : int {
  AcylImidoyl = 20,
  AcylOyl = 46,
  AcylThioyl = 115,
  AcylSelenoyl = 189,
  AcylTelluroyl = 254,
  AcylHydroximoyl = 623,
  AcylHydrazonoyl = 627,
};

// The prefix list of the chain's substituents (every chain atom gets its
// locant); paren is cleared when a group needs square brackets, several is
// set when more than one entry or stereo descriptor is cited.
std::string ChainPrefixes(std::string& out, NamingState& state, const ChainPath& chain,
                          bool noSuffix, bool& paren, bool& several, SubstituentList& list,
                          bool separator);
// The prefix list of the substituents of a ring zone, at its atoms' locants.
std::string RingZonePrefixes(NamingState& state, std::string& out, unsigned zone, bool& paren,
                             SubstituentList& list, bool separator);

// Completes a prefix from the rendered list and text (always true).
bool FinishGroupPrefix(const std::string& text, bool parens, bool force, NamingState& state,
                       SubstituentList& list, GroupPrefix& out);
// Puts a ring's own prefix list in front of out.prefix, enclosed.
void EncloseLocantedPrefix(const std::string& listText, bool parens, GroupPrefix& out,
                           bool locantFirst);
// text with the substituents of x (seen from p) cited at loc in front.
bool SubstitutedTextPrefix(XqChem::XqAtomBase& p, XqChem::XqAtomBase& x, GroupPrefix& out,
                           const std::string& text, LocantCode loc, bool force, bool stereo,
                           NamingState& state);
// The prefix of an amide-type group named whole with the substituents of its
// nitrogen before the word ("phenylcarbamothioyl"); such a compound prefix is
// always enclosed, so that "N-(phenylcarbamothioyl)" does not read as an
// N-phenyl beside a separate group.
bool AmideGroupPrefix(XqChem::XqAtomBase& p, XqChem::XqAtomBase& nitrogen, GroupPrefix& out,
                      const std::string& text, NamingState& state);
// x named as a substituted mononuclear hydride ("silanyl").
bool HydridePrefix(XqChem::XqAtomBase& x, NamingState& state, XqChem::XqAtomBase& p, GroupPrefix& out);
// A run of like atoms p, x, ... of role runRole ("trisulfanyl", "(methyldisulfanyl)").
bool RepeatedUnitPrefix(XqChem::XqAtomBase& x, NamingState& state, GroupPrefix& out,
                        XqChem::XqAtomBase& p, const std::string& text, int runRole, int endRole,
                        bool numbered);
// R's own prefix (seen from x) cited in front of text ("methoxy" +
// "carbonyl"), enclosed as a whole when forced.
bool CiteGroupBefore(XqChem::XqAtomBase& x, XqChem::XqAtomBase& r, NamingState& state,
                     const std::string& text, bool forced, GroupPrefix& out);
// Retained acyl names of rings ("benzoyl", "nicotinoyl"); false when none.
bool RingAcylName(unsigned atomIndex, NamingState& state, RingPartName& ring, GroupPrefix& out);
// Whether a single attachment at locant 1 of the ring goes without its locant.
bool OmitsLocantOne(const RingPartName& ring);
// The acyl prefix of the chain that starts at x ("acetyl", "butanoyl").
std::string AcylPrefix(std::string& out, NamingState& state, XqChem::XqAtomBase& x,
                       XqChem::XqBondBase& bond, GroupPrefix& group, int kind);
// Groups on a carbonyl-type carbon x seen from p ("methoxycarbonyl").
bool CarbonylPrefix(XqChem::XqAtomBase& x, NamingState& state, XqChem::XqAtomBase& p,
                    GroupPrefix& out);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PREFIXBUILDERS_H
