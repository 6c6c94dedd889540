// A descriptor list that contradicts the configuration a parent carries of
// its own names the parent's enantiomer.
#include "afterparse/builtinenantiomer.h"

#include <algorithm>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqiupac/cipranking.h"

namespace XqIUPAC {

namespace {

void InvertAtomConfiguration(XqChem::XqAtomBase& atom) {
  std::vector<XqChem::XqAtomBase*> nbrs;
  for (XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) nbrs.push_back(&nbr);
  const unsigned value = atom.GetStereo(nbrs, XqChem::XqMolTag::AtomStereo);
  if (value == XqChem::XqStereo::AtomArrangementA)
    atom.SetStereo(nbrs, XqChem::XqMolTag::AtomStereo, XqChem::XqStereo::AtomArrangementB);
  else if (value == XqChem::XqStereo::AtomArrangementB)
    atom.SetStereo(nbrs, XqChem::XqMolTag::AtomStereo, XqChem::XqStereo::AtomArrangementA);
}

unsigned RingBondCount(const XqChem::XqAtomBase& atom) {
  unsigned count = 0;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.IsInRing()) ++count;
  return count;
}

// A bridgehead of a bridged ring system (bornane's C1 and C4): three ring
// bonds, and no ring neighbour with three of its own, as the fusion atoms
// of ortho-fused rings have (decalin's C4a and C8a). Its configuration
// cannot turn unless the other bridgehead turns with it.
bool IsBridgehead(const XqChem::XqAtomBase& atom) {
  if (RingBondCount(atom) != 3) return false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (!bond.IsInRing()) continue;
    const XqChem::XqAtomBase& other =
        bond.GetBeginAtom() == &atom ? *bond.GetEndAtom() : *bond.GetBeginAtom();
    if (RingBondCount(other) >= 3) return false;
  }
  return true;
}

}  // namespace

void TakeBuiltInEnantiomer(XqChem::XqMolBase& mol, const StereoDescriptors& stereo) {
  // Cheap test first: most names give no R/S on an atom that is already
  // configured.
  bool any = false;
  for (const AtomDescriptor& d : stereo.atoms) {
    if ((d.code == 'R' || d.code == 'S') && d.atom->IsInRing() &&
        d.atom->HasStereoSpecified(XqChem::XqMolTag::AtomStereo)) {
      any = true;
      break;
    }
  }
  if (!any) return;
  std::vector<unsigned> systems(mol.GetAtomIndexLimit() + 1);
  XqChem::XqLabelRingSystems(mol, systems.data());
  // The ring systems with a contradicted bridgehead whose every named
  // configured centre is contradicted; a system with one agreeing centre is
  // left out, and so is one where only centres that may turn alone are
  // contradicted ("(2R)-borneol" keeps its bridgeheads).
  std::vector<unsigned> contradicted;
  std::vector<unsigned> agreeing;
  for (const AtomDescriptor& d : stereo.atoms) {
    if ((d.code != 'R' && d.code != 'S') || !d.atom->IsInRing() ||
        !d.atom->HasStereoSpecified(XqChem::XqMolTag::AtomStereo))
      continue;
    const char label = GetCipAtomLabel(mol, *d.atom);
    if (label != 'R' && label != 'S') return;
    const unsigned system = systems[d.atom->GetIndex()];
    if (label == static_cast<char>(d.code)) agreeing.push_back(system);
    else if (IsBridgehead(*d.atom)) contradicted.push_back(system);
  }
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const unsigned system = systems[atom.GetIndex()];
    if (system == 0 || !atom.HasStereoSpecified(XqChem::XqMolTag::AtomStereo)) continue;
    if (std::find(contradicted.begin(), contradicted.end(), system) == contradicted.end() ||
        std::find(agreeing.begin(), agreeing.end(), system) != agreeing.end())
      continue;
    InvertAtomConfiguration(atom);
  }
}

void InvertConfiguredAtoms(XqChem::XqMolBase& mol, unsigned begin) {
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.GetIndex() >= begin && atom.HasStereoSpecified(XqChem::XqMolTag::AtomStereo))
      InvertAtomConfiguration(atom);
}

}  // namespace XqIUPAC
