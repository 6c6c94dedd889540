// Anions beside a neutral base: "morphine sulfate" is morphine with sulfuric
// acid, one acid for each anion word as written, the way a hydrochloride is
// read; an anion of several charges beside one base needs the count of the
// base ("morphine hemisulfate"); an anion beside a neutral compound that no
// acid protonates is no salt the name balances.
#include "afterparse/baseacids.h"

#include <vector>

#include "afterparse/strayfragments.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/alcoholesters.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// An anion atom whose charge a proton takes: C, N, a chalcogen or a halogen
// (not the boron of a tetrafluoroborate).
bool TakesProton(const XqAtomBase& atom) {
  switch (atom.GetAtomicNum()) {
    case 6:
    case 7:
    case 8:
    case 9:
    case 16:
    case 17:
    case 34:
    case 35:
    case 52:
    case 53: return true;
    default: return false;
  }
}

}  // namespace

void ProtonateAnion(XqAtomBase& start, int count) {
  std::vector<XqAtomBase*> stack{&start};
  std::vector<XqAtomBase*> seen{&start};
  while (!stack.empty() && count > 0) {
    XqAtomBase* atom = stack.back();
    stack.pop_back();
    if (atom->GetFormalCharge() == -1 && TakesProton(*atom)) {
      atom->SetFormalCharge(0);
      atom->SetImplicitHCount(atom->GetImplicitHCount() + 1);
      --count;
    }
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      bool known = false;
      for (const XqAtomBase* s : seen) known = known || s == &nbr;
      if (known) continue;
      seen.push_back(&nbr);
      stack.push_back(&nbr);
    }
  }
}

// Whether the piece of mol labelled label is a maleate: four carbons whose
// C=C carries the two carboxylate carbons cis. A base takes only maleic
// acid's first proton (drug maleates are the 1:1 salts); fumarate, the trans
// isomer, forms both.
bool IsMaleate(XqChem::XqMolBase& mol, const std::vector<unsigned>& labels, unsigned label) {
  unsigned carbons = 0;
  XqChem::XqBondBase* ene = nullptr;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (labels[atom.GetIndex()] != label) continue;
    if (atom.GetAtomicNum() != 6) continue;
    ++carbons;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
      if (bond.GetOrder() == 2 && bond.GetNbr(&atom)->GetAtomicNum() == 6) ene = &bond;
  }
  if (carbons != 4 || !ene) return false;
  auto carboxyl = [ene](XqAtomBase* end) -> XqAtomBase* {
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*end))
      if (&nbr != ene->GetNbr(end) && nbr.GetAtomicNum() == 6) return &nbr;
    return nullptr;
  };
  XqAtomBase* a = carboxyl(ene->GetBeginAtom());
  XqAtomBase* b = carboxyl(ene->GetEndAtom());
  return a && b && ene->GetStereo({a, b}, XqChem::XqMolTag::BondStereo) == XqChem::XqStereo::Cis;
}

// A carbinolamine nitrogen: an uncharged amine nitrogen without hydrogen on
// a saturated carbon that carries a hydroxy group (cotarnine, hydrastinine).
// Such a base is a pseudobase: its salts are the iminium ions it gives when
// it loses that water, not the base beside the acid.
bool IsCarbinolamineNitrogen(const XqAtomBase& n) {
  if (n.GetAtomicNum() != 7 || n.GetFormalCharge() != 0 || n.GetImplicitHCount() != 0 ||
      n.IsAromatic() || !IsBasicNitrogen(n)) {
    return false;
  }
  for (const XqAtomBase& c : XqChem::XqNbrsOf(n)) {
    if (c.GetAtomicNum() != 6 || c.IsAromatic() ||
        c.GetExplicitDegree() + c.GetImplicitHCount() != 4)
      continue;
    for (const XqAtomBase& o : XqChem::XqNbrsOf(c)) {
      if (o.GetAtomicNum() == 8 && o.GetFormalCharge() == 0 && o.GetImplicitHCount() == 1 &&
          o.GetExplicitDegree() == 1) {
        return true;
      }
    }
  }
  return false;
}

namespace {

// A metal balances the anions as a cation. One left uncharged in a compound
// of its own beside anions and no cation ("tributyltin 2-ethylhexanoate"
// read as a tributyltin group and a free anion, "triethylaluminium
// sesquichloride" as two triethylaluminium and three chlorides) balances
// nothing: the name is refused rather than given a net charge.
bool MetalBalancesAnion(const XqChem::XqMolBase& mol) {
  std::vector<unsigned> labels(mol.GetAtomIndexLimit() + 1, 0);
  std::vector<int> charges(LabelPieces(mol, labels.data()) + 1, 0);
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetFormalCharge() > 0) return true;
    charges[labels[atom.GetIndex()]] += atom.GetFormalCharge();
  }
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (!atom.IsMetal() || charges[labels[atom.GetIndex()]] != 0) continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "The anion of the name has no cation to balance it: the metal stands in an uncharged "
        "compound\n");
    return false;
  }
  return true;
}

// Whether a metal stands outside the anions: a metal at the centre of an
// anion ("permanganate", "stiborate") balances nothing.
bool MetalOutsideAnions(const XqChem::XqMolBase& mol) {
  std::vector<unsigned> labels(mol.GetAtomIndexLimit() + 1, 0);
  std::vector<int> charges(LabelPieces(mol, labels.data()) + 1, 0);
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    charges[labels[atom.GetIndex()]] += atom.GetFormalCharge();
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.IsMetal() && charges[labels[atom.GetIndex()]] >= 0) return true;
  return false;
}

// The carbon of an open-chain urea or thiourea: a neutral carbon doubly
// bonded to O or S and singly to two amine nitrogens that no other acyl
// group takes. A strong acid protonates its chalcogen ("urea nitrate" is
// the uronium salt), so the urea is the base of such a name.
bool IsUreaCarbon(const XqAtomBase& c) {
  if (c.GetAtomicNum() != 6 || c.GetFormalCharge() != 0 || c.IsAromatic() || c.IsInRing() ||
      c.GetExplicitDegree() != 3) {
    return false;
  }
  unsigned nitrogens = 0;
  bool chalcogen = false;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(c)) {
    const XqAtomBase& nbr = *bond.GetNbr(&c);
    const unsigned z = nbr.GetAtomicNum();
    if (bond.GetOrder() == 2 && (z == 8 || z == 16) && nbr.GetFormalCharge() == 0) {
      chalcogen = true;
      continue;
    }
    if (bond.GetOrder() != 1 || z != 7 || nbr.GetFormalCharge() != 0 || nbr.IsAromatic()) {
      return false;
    }
    for (XqChem::XqBondBase& nBond : XqChem::XqBondsOf(nbr)) {
      const XqAtomBase& other = *nBond.GetNbr(&nbr);
      if (&other != &c &&
          (nBond.GetOrder() != 1 || other.GetAtomicNum() != 6 || IsAcylCarbon(other))) {
        return false;
      }
    }
    ++nitrogens;
  }
  return chalcogen && nitrogens == 2;
}

}  // namespace

bool ReadAcidsOfBase(XqChem::XqMolBase& mol, bool monoAnion) {
  // Most names have no anion; a metal balances it.
  bool anion = false;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetFormalCharge() < 0) {
      anion = true;
      break;
    }
  }
  if (!anion) return true;
  bool metal = false;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.IsMetal()) metal = true;
  if (metal) {
    if (!MetalBalancesAnion(mol)) return false;
    if (MetalOutsideAnions(mol)) return true;
  }

  struct Part {
    XqAtomBase* first = nullptr;
    int charge = 0;
    bool basic = false;
    bool carbinolamine = false;
    bool carbonOxygenOnly = true;  // no element but C, H and O
  };
  std::vector<unsigned> labels(mol.GetAtomIndexLimit() + 1, 0);
  std::vector<Part> parts(LabelPieces(mol, labels.data()) + 1);
  const Part* head = nullptr;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    Part& part = parts[labels[atom.GetIndex()]];
    if (!head) head = &part;
    if (!part.first) part.first = &atom;
    part.charge += atom.GetFormalCharge();
    part.basic = part.basic || IsBasicNitrogen(atom) || IsUreaCarbon(atom);
    part.carbinolamine = part.carbinolamine || IsCarbinolamineNitrogen(atom);
    const unsigned z = atom.GetAtomicNum();
    part.carbonOxygenOnly = part.carbonOxygenOnly && (z == 1 || z == 6 || z == 8);
  }
  // A cation balances the anions; a name of anions alone has nothing to
  // balance.
  bool anions = false;
  for (const Part& part : parts) {
    if (part.charge > 0) return true;
    anions = anions || part.charge < 0;
  }
  if (!anions || head->charge != 0) return true;
  const XqAtomBase& first = *head->first;
  // A lone uncharged element before the anion is the ion balance's to refuse.
  if (first.GetExplicitDegree() == 0 && first.GetImplicitHCount() == 0) return true;
  if (!head->basic) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The anion of the name has no cation to balance it, and the compound before it is no "
        "base\n");
    return false;
  }
  if (head->carbinolamine) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The compound before the anion is a carbinolamine, whose salt is the iminium ion it "
        "gives by losing water, not the compound beside the acid: name the iminium salt\n");
    return false;
  }
  // One base beside one anion of several charges ("guanidine carbonate",
  // "morphine sulfate"): the salts sold under such names hold one or two
  // molecules of the base for each anion, and the name does not say which.
  // A count says it ("hemisulfate", "bis(guanidinium) carbonate", and
  // "monosulfate": one of each), and so does "hydrogen sulfate", an anion of
  // one charge. A tricarboxylate (citrate) and maleate are the exceptions: a
  // base takes only their first proton, and the salts sold under such names
  // ("caffeine citrate", "timolol maleate") hold one base per anion.
  unsigned bases = 0;
  unsigned anionParts = 0;
  bool polyvalent = false;
  for (const Part& part : parts) {
    if (!part.first) continue;
    bases += part.charge == 0 && part.basic;
    anionParts += part.charge < 0;
    const bool tricarboxylate = part.charge == -3 && part.carbonOxygenOnly;
    const bool maleate = part.charge == -2 && part.carbonOxygenOnly &&
                         IsMaleate(mol, labels, labels[part.first->GetIndex()]);
    polyvalent = polyvalent || (part.charge < -1 && !tricarboxylate && !maleate);
  }
  if (bases == 1 && anionParts == 1 && polyvalent && !monoAnion) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The anion of the name takes more than one proton, and the name does not say how many "
        "molecules of the base stand beside it: give the count (hemisulfate, bis(...))\n");
    return false;
  }
  // "triethylamine iodide": the base's salt with hydrogen iodide is its
  // hydroiodide, and a lone iodide word after a tertiary amine names its
  // methiodide as often; the name does not say which.
  for (const Part& part : parts) {
    if (part.charge == -1 && part.first->GetAtomicNum() == 53 &&
        part.first->GetExplicitDegree() == 0) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "An iodide after a neutral base names no cation: write its hydroiodide, or the "
          "quaternary salt (methiodide, or the ammonium cation)\n");
      return false;
    }
  }
  for (Part& part : parts) {
    if (part.charge >= 0) continue;
    ProtonateAnion(*part.first, -part.charge);
    int left = 0;
    for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol))
      if (labels[atom.GetIndex()] == labels[part.first->GetIndex()]) left += atom.GetFormalCharge();
    if (left != 0) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The anion of the name has no neutral acid to stand beside its base\n");
      return false;
    }
  }
  return true;
}

}  // namespace XqIUPAC
