// Whether a descriptor can name an atom, and whether every E/Z and R/S
// descriptor of a name took hold on the finished molecule. Setting a
// configuration fails without a word when the atom is no stereocentre, the
// bond no stereo bond, or two descriptors name one target with opposite
// letters; reading the labels back tells such a name apart, so that it
// fails instead of giving a structure without the configuration it asks for.
#include <algorithm>

#include "xqchem/xqatompred.h"
#include "xqiupac/cipranking.h"
#include "xqiupac/nameparser.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

bool Fails(unsigned code) {
  XqSystem::XqGlobalErrorHandler.Warning(
      "The stereo descriptor %c names no stereocentre or double bond it can set!\n",
      static_cast<char>(code));
  return false;
}

}  // namespace

bool MayCarryDescriptor(unsigned code, const XqChem::XqAtomBase& atom,
                        const XqChem::XqAtomBase* attachment) {
  // Two hydrogens on an atom leave it no configuration whatever it meets;
  // without a known attachment atom no atom is ruled out.
  return (code != 'R' && code != 'S') || !attachment || atom.GetImplicitHCount() < 2;
}

bool NameParser::StereoDescriptorsHeld() {
  XqChem::XqMolBase& mol = *m_mol;
  for (const AtomDescriptor& d : m_atomDescriptors) {
    if (d.code == 'R' || d.code == 'S') {
      // A label set on a trigonal atom (the carbonyl carbon a misplaced
      // locant names) gives no configuration either.
      if (!IsCipStereocentre(mol, *d.atom) ||
          GetCipAtomLabel(mol, *d.atom) != static_cast<char>(d.code))
        return Fails(d.code);
    } else if (d.code == 'E' || d.code == 'Z') {
      XqChem::XqBondBase* bond = XqChem::XqFirstDoubleBond(*d.atom);
      if (!bond || GetCipBondLabel(mol, *bond) != static_cast<char>(d.code)) return Fails(d.code);
    }
  }
  for (const BondDescriptor& d : m_bondDescriptors) {
    if (GetCipBondLabel(mol, *d.bond) == static_cast<char>(d.code)) continue;
    if (!IsCipStereoBond(mol, *d.bond) &&
        std::find(m_defaultStereoBonds.begin(), m_defaultStereoBonds.end(), d.bond) !=
            m_defaultStereoBonds.end())
      continue;
    return Fails(d.code);
  }
  return true;
}

}  // namespace XqIUPAC
