// Halogen prefixes with a locant on glycerol name its halohydrins: every
// carbon of glycerol bears a hydroxy, and "1-chloroglycerol" and
// "1,3-dichloroglycerol" are 3-chloropropane-1,2-diol and
// 1,3-dichloropropan-2-ol, the halogen in place of that carbon's hydroxy.
// Beside the hydroxy on the same carbon it would name a compound no chemist
// means. Amino and mercapto with a locant take a hydroxy's place the same
// way: "1-aminoglycerol" is 3-aminopropane-1,2-diol, "1-mercaptoglycerol"
// thioglycerol. So do groups that bond through nitrogen, oxygen or sulfur:
// "1-(dimethylamino)glycerol" is 3-(dimethylamino)propane-1,2-diol and
// "1-phenoxyglycerol" 3-phenoxypropane-1,2-diol, no hemiaminal or hemiacetal.
#include "prefixes/glycerolhydroxy.h"

#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A lone atom of a prefix (chloro, bromo, amino, mercapto) with a locant of
// its own.
bool IsLocatedHalogenRecord(const PendingAttachment& r) {
  if (r.kind != 1 || !r.atom || r.atom->GetExplicitDegree() != 0) return false;
  if (r.locant == Role::FirstWithHydrogens || r.locant == Role::MostHydrogens) return false;
  const unsigned element = r.atom->GetAtomicNum();
  return element == 7 || element == 9 || element == 16 || element == 17 || element == 35 ||
         element == 53;
}

// A group with a locant that bonds through a nitrogen, oxygen or sulfur
// outside an aromatic ring (dimethylamino, methoxy, phenoxy, methylthio).
bool IsLocatedHeteroGroupRecord(const PendingAttachment& r) {
  if (r.kind != 1 || !r.atom || r.atom->GetExplicitDegree() == 0 || r.atom->IsAromatic())
    return false;
  if (r.locant == Role::FirstWithHydrogens || r.locant == Role::MostHydrogens) return false;
  const unsigned element = r.atom->GetAtomicNum();
  return element == 7 || element == 8 || element == 16;
}

// The hydroxy oxygen turns into the group's bonding atom: it takes that
// atom's element, hydrogens, charge and bonds, and the atom goes.
void TakeGroupAtomBonds(XqChem::XqMolBase& mol, XqAtomBase* oxygen, XqAtomBase* atom) {
  oxygen->SetAtomicNum(atom->GetAtomicNum());
  // The group atom still counts the hydrogen its bond to the parent replaces.
  const unsigned h = atom->GetImplicitHCount();
  oxygen->SetImplicitHCount(h > 0 ? h - 1 : 0);
  oxygen->SetFormalCharge(atom->GetFormalCharge());
  std::vector<XqChem::XqBondBase*> bonds;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) bonds.push_back(&bond);
  for (XqChem::XqBondBase* bond : bonds) {
    XqChem::XqBondBase* moved = mol.NewBond(oxygen, bond->GetNbr(atom), bond->GetOrder());
    if (bond->IsAromatic()) moved->SetAromatic(true);
  }
}

// The hydrogens the atom keeps in the hydroxy's place: NH2, SH, a halogen none.
unsigned HydrogensInPlace(unsigned element) { return element == 7 ? 2 : element == 16 ? 1 : 0; }

}  // namespace

bool NameParser::HalogensForGlycerolHydroxyls() {
  NameScope& scope = *Scope();
  Fragment* f = m_fragment.get();
  if (!f) return true;
  for (PendingAttachment** list : {&scope.pending, &scope.resolved}) {
    for (PendingAttachment** link = list; *link;) {
      PendingAttachment* r = *link;
      const bool group = IsLocatedHeteroGroupRecord(*r);
      if (!group && !IsLocatedHalogenRecord(*r)) {
        link = &r->next;
        continue;
      }
      XqAtomBase* oxygen = HydroxyOxygenOn(FindAtomByLocant(r->locant, f, 1, nullptr, 0));
      if (!oxygen) {
        // A locant glycerol lacks, or a hydroxy another group took.
        XqSystem::XqGlobalErrorHandler.Warning(
            "A halogen on glycerol with no hydroxy at its locant to take the place of\n");
        return false;
      }
      XqAtomBase* halogen = r->atom;
      if (group) {
        TakeGroupAtomBonds(*m_mol, oxygen, halogen);
      } else {
        oxygen->SetAtomicNum(halogen->GetAtomicNum());
        oxygen->SetImplicitHCount(HydrogensInPlace(halogen->GetAtomicNum()));
      }
      if (scope.marker == r) scope.marker = r->next;
      *link = r->next;
      r->next = nullptr;
      FreeAttachmentRecords(r);
      m_mol->DeleteAtom(halogen);
    }
  }
  return true;
}

}  // namespace XqIUPAC
