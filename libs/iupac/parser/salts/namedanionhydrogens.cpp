// Hydrogens that a salt name gives its anion. The counted cations of the
// name must balance the anion as written: the balance takes no hydrogen
// the name gave ("trisodium hydrogen phosphate" is no Na3PO4) and adds none
// ("monosodium hydrogen phosphate" is no NaH2PO4).
#include "salts/namedanionhydrogens.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

bool IsHydrogenAnionWord(TokenCode token) {
  switch (token) {
    case Word::BICARBONATE:
    case Word::BISULFATE:
    case Word::BISULFITE:
    case Word::BISULFIDE:
    case Word::BIOXALATE:
    case Word::BINOXALATE: return true;
    default: return false;
  }
}

void NoteAnionHydrogens(const XqChem::XqMolBase& mol, unsigned begin,
                        std::vector<unsigned>& named) {
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const unsigned z = atom.GetAtomicNum();
    if (atom.GetIndex() >= begin && (z == 8 || z == 16) && atom.GetImplicitHCount() > 0 &&
        atom.GetFormalCharge() == 0 && atom.GetExplicitDegree() <= 1) {
      named.push_back(atom.GetIndex());
    }
  }
}

}  // namespace XqIUPAC
