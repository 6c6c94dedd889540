// The valence guard: a name that bonds a non-metal beyond its highest usual
// valence (a pentavalent carbon, a trivalent oxygen without a charge), or
// gives a neutral nitrogen four bonds, or a nitrogen with four neighbours a
// fifth bond, names no molecule, and is refused rather than read as one.
#include "afterparse/valenceguard.h"

#include <cstdlib>

#include "salts/elementstates.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A neutral nitrogen, phosphorus, arsenic or antimony with four bonds (an
// ammonium without its charge, or a group named on the fusion atom of
// arsindolizine) lies between the valences 3 and 5 that it has.
// So does a neutral sulfur, selenium or tellurium with three bonds (a
// sulfonium without its charge, as a group named on the S of a thione would
// make it: S-methylthiourea) between its valences 2 and 4.
bool OneBondShort(unsigned z, int charge, unsigned valence) {
  if (charge != 0) return false;
  if (z == 7 || z == 15 || z == 33 || z == 51) return valence == 4;
  return (z == 16 || z == 34 || z == 52) && valence == 3;
}

// The elements that OneBondShort tests.
bool HasOddValenceGap(unsigned z) {
  return z == 7 || z == 15 || z == 33 || z == 51 || z == 16 || z == 34 || z == 52;
}

// A neighbour bonded to two or more other neighbours of the atom lies in a
// ring that the atom binds through all its atoms, as the centre of a
// metallocene binds its cyclopentadienyl rings (germanocene): that bond is
// coordinate, as a bond to a metal is.
bool HaptoNeighbour(const XqAtomBase& atom, const XqAtomBase& nbr) {
  unsigned shared = 0;
  for (const XqAtomBase& other : XqChem::XqNbrsOf(nbr))
    if (&other != &atom && atom.GetBond(&other) && ++shared == 2) return true;
  return false;
}

// The valence of a nitrogen with four neighbours.
constexpr unsigned kAmmoniumValence = 4;

// A nitrogen bonded to four atoms has spent its bonds (an ammonium): a
// double bond on it as well, as a group named -ylidene on the bridgehead
// nitrogen of quinuclidine makes, is a bond too many, charged or not. The
// oxo drawing that the reader keeps for nitro groups and azonic acids
// (RN(=O)(O)O) is no such bond, and a bonding number stated in the name
// (lambda5-azane) gives a neutral nitrogen a fifth bond.
bool FifthBondOnNitrogen(unsigned z, int charge, unsigned neighbours, unsigned valence,
                         bool oxoBond, bool bondingNumberStated) {
  return z == 7 && neighbours >= 4 && valence > kAmmoniumValence && !oxoBond &&
         (charge != 0 || !bondingNumberStated);
}

// A double bond to a chalcogen.
bool IsOxoBond(const XqChem::XqBondBase& bond, const XqAtomBase& nbr) {
  const unsigned z = nbr.GetAtomicNum();
  return bond.GetOrder() == 2 && (z == 8 || z == 16 || z == 34 || z == 52);
}

enum class Fault : unsigned char { None, OneShort, Above, CarbonIonFour };

// A carbon cation or anion with four bonds lies between the three of a
// carbenium ion or carbanion and the five of a carbonium ion (methanium):
// "indenium" read with a CH2+ in the ring names no ion.
bool FourBondCarbonIon(unsigned z, int charge, unsigned valence) {
  return z == 6 && (charge == 1 || charge == -1) && valence == 4;
}

struct Verdict {
  Fault fault = Fault::None;
  unsigned valence = 0;
  unsigned allowed = 0;
};

// The guard's test of an atom that WithinCounted (below) does not pass:
// bonds to metals are coordinate (aqua, ammine ligands) and not counted, nor
// are the ring bonds of a sandwich centre. Kept out of line: WithinCounted
// runs on every atom, this one seldom.
[[gnu::noinline]] Verdict CountCovalentBonds(const XqAtomBase& atom, unsigned z, int charge,
                                             unsigned allowed, bool bondingNumberStated) {
  unsigned valence = atom.GetImplicitHCount();
  unsigned neighbours = valence;
  bool oxoBond = false;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = bond.GetNbr(&atom);
    if (!nbr || (!nbr->IsMetal() && !HaptoNeighbour(atom, *nbr))) {
      valence += bond.GetOrder();
      ++neighbours;
      oxoBond = oxoBond || (nbr && IsOxoBond(bond, *nbr));
    }
  }
  if (OneBondShort(z, charge, valence)) return {Fault::OneShort, valence, allowed};
  if (FourBondCarbonIon(z, charge, valence)) return {Fault::CarbonIonFour, valence, allowed};
  if (FifthBondOnNitrogen(z, charge, neighbours, valence, oxoBond, bondingNumberStated))
    return {Fault::Above, valence, kAmmoniumValence};
  if (valence <= allowed) return {};
  return {Fault::Above, valence, allowed};
}

// The guard's first test, which passes most atoms and stays inline in the
// scans: within the usual valence with every bond counted, no walk of the
// bonds. allowed gets the atom's limit.
inline bool WithinCounted(const XqAtomBase& atom, unsigned z, int charge, unsigned& allowed) {
  const ElementStateRow* row = FindElementState(z);
  if (!row || row->rule != ElementRule::Centre) return true;
  allowed = row->highest + static_cast<unsigned>(std::abs(charge));
  const unsigned total = atom.GetValence();
  // A nitrogen with four neighbours and more than four bonds is counted.
  return total <= allowed && !(HasOddValenceGap(z) && OneBondShort(z, charge, total)) &&
         !FourBondCarbonIon(z, charge, total) &&
         !(z == 7 && total > kAmmoniumValence && atom.GetDegree() >= 4);
}

// The guard's message on the atom: always false.
bool Refuse(const XqAtomBase& atom, const Verdict& verdict) {
  if (verdict.fault == Fault::OneShort) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The name gives %s (atom %u) %s bonds without a charge\n",
        XqChem::XqElementSymbol(atom.GetAtomicNum()), atom.GetIndex() + 1,
        verdict.valence == 4 ? "four" : "three");
  } else if (verdict.fault == Fault::CarbonIonFour) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The name gives the charged C (atom %u) four bonds: a carbon ion has three, or five "
        "as in methanium\n",
        atom.GetIndex() + 1);
  } else {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The name gives %s (atom %u) %u bonds, above its highest usual valence %u\n",
        XqChem::XqElementSymbol(atom.GetAtomicNum()), atom.GetIndex() + 1, verdict.valence,
        verdict.allowed);
  }
  return false;
}

}  // namespace

bool WithinUsualValences(const XqChem::XqMolBase& mol, bool bondingNumberStated) {
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const unsigned z = atom.GetAtomicNum();
    const int charge = atom.GetFormalCharge();
    unsigned allowed = 0;
    if (WithinCounted(atom, z, charge, allowed)) continue;
    const Verdict verdict = CountCovalentBonds(atom, z, charge, allowed, bondingNumberStated);
    if (verdict.fault != Fault::None) return Refuse(atom, verdict);
  }
  return true;
}

bool NoNeutralFourNeighbourPnictogen(const XqChem::XqMolBase& mol) {
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const unsigned z = atom.GetAtomicNum();
    if ((z == 7 || z == 15 || z == 33 || z == 51) && atom.GetFormalCharge() == 0 &&
        atom.GetDegree() == 4)
      return Refuse(atom, {Fault::OneShort, 4, 0});
  }
  return true;
}

ValenceScan ScanValencesBeforeSettling(const XqChem::XqMolBase& mol, bool bondingNumberStated) {
  const XqAtomBase* faulty = nullptr;
  Verdict fault;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const int charge = atom.GetFormalCharge();
    if (charge < 0) return {true, true};
    const unsigned z = atom.GetAtomicNum();
    if (charge == 0 && z == 7 && atom.GetExplicitDegree() == 4) return {true, true};
    // Past a fault only the cues of the passes matter: they may mend it.
    unsigned allowed = 0;
    if (faulty || WithinCounted(atom, z, charge, allowed)) continue;
    const Verdict verdict = CountCovalentBonds(atom, z, charge, allowed, bondingNumberStated);
    if (verdict.fault == Fault::None) continue;
    faulty = &atom;
    fault = verdict;
  }
  if (faulty) return {false, Refuse(*faulty, fault)};
  return {false, true};
}

}  // namespace XqIUPAC
