// Esters and ethers of a named alcohol written as separate words
// ("phenol acetate", "glycerol triacetate", "cannabinol methyl ether"): the
// parse reads the alcohol and the acid anions (or alkyl groups) as separate
// components, and the join then builds them on the alcohol's hydroxy groups.
#ifndef XQIUPAC_ALCOHOLESTERS_H
#define XQIUPAC_ALCOHOLESTERS_H

#include <utility>
#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// What the parse records for the join: where the first component ended and
// the alkyl groups of "alkyl ether" words after it.
struct AlcoholSide {
  unsigned end = 0;                         // atom index limit after the alcohol; 0 none
  XqChem::XqAtomBase* last = nullptr;       // the alcohol's last atom
  bool closed = false;                      // a component separator came: no join
  std::vector<XqChem::XqAtomBase*> ethers;  // alkyl atoms of "alkyl ether" words
  unsigned parents = 1;                     // the alcohol is one of this many multiplied parents
  std::vector<XqChem::XqAtomBase*> link;    // the atoms of their link, no hydroxy of theirs
  // The alcohol's hydroxy oxygens by the plain locant of their carbon, and
  // those that locants before the ester words took, in word order
  // ("1,2-Propanediol, 1-acetate").
  std::vector<std::pair<unsigned, XqChem::XqAtomBase*>> hydroxyAt;
  std::vector<XqChem::XqAtomBase*> located;
  bool countedCations = false;  // a metal cation was named with its count ("disodium")
  // The acid word after the alcohol was counted with mono ("resorcinol
  // monoacetate"): one hydroxy group takes it.
  bool monoWord = false;
  // The alcohol's word ends in the ol suffix or the alcohol class word
  // ("2-(dimethylamino)ethanol", "1,3-propanediol"), not in a trivial name.
  bool olEnding = false;
};

class NameParser;
struct StereoDescriptors;

enum class AlcoholJoin {
  None,    // not such a name: the reading stays as it is
  Joined,  // the esters and ethers were built
  Failed,  // such a name, but hydroxy groups and acid words do not match
};

// A carbon of an acid, amide or imide group: double-bonded to O, S, Se, Te
// or N.
bool IsAcylCarbon(const XqChem::XqAtomBase& atom);
// A nitrogen that an acid would protonate (amines, imines, amidines,
// pyridine-type ring nitrogens, ammonium ions).
bool IsBasicNitrogen(const XqChem::XqAtomBase& n);

// Builds the esters and ethers on the hydroxy groups of the first component
// when it is one neutral compound without a basic nitrogen and every later
// component is an oxoacid anion or a recorded alkyl group. An alcohol with a
// basic nitrogen takes them where locants name its hydroxy groups, or where
// its word ends in the ol suffix and one carboxylate word stands for each of
// its hydroxy groups ("2-(dimethylamino)ethanol benzoate"). Metal cations
// named before or after ("sodium estrone sulfate") make the salt of the
// ester of one anion of two or more charges: its acid groups left over take
// the cations, and metal ions that the balance added without a written count
// go.
// An alcohol of multiplied parents, settled before it is copied, carries
// the esters of one parent: the words must give each hydroxy group of every
// parent one alike group, and the groups for the copies are dropped (none
// that a stereo descriptor names).
// One alcohol word before the anion of a polybasic oxoacid without a count
// names the half ester only where usage gives it (the sulfates and
// phosphates of drugs and metabolites: "estrone sulfate"); a carbonate is
// the full ester ("guaiacol carbonate"), for which the alcohol is copied;
// any other such anion ("sulfite", "borate") leaves the choice open.
AlcoholJoin BuildAlcoholEsters(NameParser& parser);
// Builds the esters and ethers of an alcohol named first on its hydroxy
// groups ("phenol acetate", "cannabinol methyl ether"); false, with a
// message, when the name is such a name but the groups do not match. Call
// once the molecule is settled.
bool JoinAlcoholEsters(NameParser& parser);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ALCOHOLESTERS_H
