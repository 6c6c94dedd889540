// CAS index names give a quaternary ammonium hydrogen sulfate as the cation
// with "sulfate (1:1)": one cation to one sulfate leaves the anion one
// charge, held by its acid hydrogen ("1-Butanaminium, N,N,N-tributyl-,
// sulfate (1:1)", tetrabutylammonium hydrogen sulfate; "phosphate (1:1)" the
// dihydrogen phosphate). The balance reads the cations the anion's charge
// needs; the ratio then says how many of them the salt has.
#include "salts/ratioacidhydrogens.h"

#include <vector>

#include "afterparse/strayfragments.h"
#include "xqchem/xqmolrange.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A charged oxygen of an oxoacid group: one bond, to S, P, Se or C.
bool IsAcidOxygen(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 8 || atom.GetFormalCharge() != -1 || atom.GetExplicitDegree() != 1)
    return false;
  for (const XqAtomBase& centre : XqChem::XqNbrsOf(atom)) {
    const unsigned z = centre.GetAtomicNum();
    return z == 16 || z == 15 || z == 34 || z == 6;
  }
  return false;
}

}  // namespace

void KeepAcidHydrogensForRatio(XqChem::XqMolBase& mol, const SaltRatio& ratio) {
  // The cheap test first: one anion to fewer compounds than one.
  if (ratio.second != 1 || ratio.first == 0) return;
  std::vector<unsigned> labels(mol.GetAtomIndexLimit(), 0);
  const unsigned n = LabelPieces(mol, labels.data());
  if (n < 3) return;
  std::vector<int> charge(n + 1, 0);
  std::vector<unsigned> atoms(n + 1, 0);
  std::vector<unsigned> elements(n + 1, 0);
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const unsigned k = labels[atom.GetIndex()];
    charge[k] += atom.GetFormalCharge();
    ++atoms[k];
    elements[k] += atom.GetAtomicNum();
  }
  // Copies of the piece named first (label 1), each a cation, and one anion.
  unsigned cations = 0;
  unsigned anion = 0;
  for (unsigned k = 1; k <= n; ++k) {
    if (atoms[k] == atoms[1] && elements[k] == elements[1] && charge[k] == charge[1]) {
      ++cations;
    } else if (anion != 0) {
      return;
    } else {
      anion = k;
    }
  }
  if (anion == 0 || charge[1] <= 0 || charge[anion] >= 0) return;
  const unsigned each = static_cast<unsigned>(charge[1]);
  const unsigned needed = static_cast<unsigned>(-charge[anion]);
  if (cations * each != needed || ratio.first >= cations) return;
  const unsigned hydrogens = needed - ratio.first * each;
  std::vector<XqAtomBase*> oxygens;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (labels[atom.GetIndex()] == anion && IsAcidOxygen(atom)) oxygens.push_back(&atom);
  if (oxygens.size() < hydrogens) return;
  // The cations after the first ratio.first copies go.
  std::vector<XqAtomBase*> dropped;
  unsigned seen = 0;
  std::vector<bool> kept(n + 1, false);
  for (unsigned k = 1; k <= n; ++k) {
    if (k == anion) continue;
    kept[k] = seen++ < ratio.first;
  }
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const unsigned k = labels[atom.GetIndex()];
    if (k != anion && !kept[k]) dropped.push_back(&atom);
  }
  for (XqAtomBase* atom : dropped) mol.DeleteAtom(atom);
  for (unsigned i = 0; i < hydrogens; ++i) {
    oxygens[i]->SetFormalCharge(0);
    oxygens[i]->SetImplicitHCount(1);
  }
}

}  // namespace XqIUPAC
