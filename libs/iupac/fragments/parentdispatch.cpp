// The parent ring dispatch: a parent code selects a row, the row's skeleton
// call builds the ring, and the row's changes (heteroatoms, hydrogen counts,
// charges, locants, added atoms) are applied by one interpreter. The derived
// benzene parents (o-, m-, p- forms) run through the same interpreter.
#include "parentdispatchtables.h"
#include "xqchem/xqmolbase.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

namespace {

// A new atom joined to 'to' by AddBond, with its hydrogen count after the
// bond.
XqAtomBase* AddGroupAtom(XqMolBase& mol, XqAtomBase* to, unsigned element, unsigned order,
                         unsigned hCount) {
  // The count is set after AddBond so that it overrides the bond's own adjustment. An hCount of 0
  // does not force zero hydrogens; it leaves what AddBond produced.
  XqAtomBase* atom = mol.NewAtom(element);
  AddBond(mol, to, atom, order);
  if (hCount) atom->SetImplicitHCount(hCount);
  return atom;
}

// Applies the changes of one row; false when a position names no atom.
bool ApplyChanges(XqMolBase& mol, Fragment& fragment, const ParentChange* changes,
                  std::uint16_t count, std::uint32_t h, std::uint32_t p) {
  // This is the current atom, carried from one change to the next, so the order of the changes in
  // a row matters.
  XqAtomBase* atom = nullptr;
  for (const ParentChange* c = changes; c != changes + count; ++c) {
    // The marker 0xff takes the caller's position p, which lets one row serve several substitution
    // positions.
    const std::uint32_t pos = c->pos == kPositionArgument ? p : c->pos;
    switch (c->op) {
      case ParentOp::Select:
        atom = fragment.Slot(pos);
        if (!atom) return false;
        // Ops that choose or make an atom skip the second switch; the atom stays current for the
        // changes after them.
        continue;
      case ParentOp::AddAtom:
      case ParentOp::AddPlainAtom:
      case ParentOp::AddFormyl:
      case ParentOp::AddNitrilium:
      case ParentOp::AddCyano:
      case ParentOp::AddPhenyl: {
        XqAtomBase* ring = fragment.Slot(pos);
        if (!ring) return false;
        if (c->op == ParentOp::AddAtom) {
          atom = AddGroupAtom(mol, ring, c->a, c->b, c->value);
        } else if (c->op == ParentOp::AddPlainAtom) {
          // NewBond leaves the hydrogens of the ring atom alone, and the value field is not read
          // for this op.
          atom = mol.NewAtom(c->a);
          mol.NewBond(ring, atom, c->b);
        } else if (c->op == ParentOp::AddFormyl) {
          atom = AddGroupAtom(mol, ring, 6, 1, 0);
          XqAtomBase* oxygen = mol.NewAtom(8);
          // The single hydrogen is set after the bond to the ring, and the plain double bond to
          // oxygen then leaves it in place.
          atom->SetImplicitHCount(1);
          mol.NewBond(atom, oxygen, 2);
        } else if (c->op == ParentOp::AddNitrilium) {
          XqAtomBase* carbon = AddGroupAtom(mol, ring, 6, 1, 0);
          // The nitrogen, not the carbon, becomes the current atom, so later changes in the row
          // apply to it.
          atom = mol.NewAtom(7);
          atom->SetImplicitHCount(1);
          atom->SetFormalCharge(1);
          mol.NewBond(carbon, atom, 3);
          fragment.m_nAtom = atom;
        } else if (c->op == ParentOp::AddCyano) {
          atom = BuildSubstituent(mol, Word::CYANO);
          if (!atom) return false;
          AddBond(mol, ring, atom, 1);
        } else {
          atom = BuildKekuleBenzene(mol);
          AddBond(mol, ring, atom, 1);
        }
        continue;
      }
      default:
        break;
    }
    // A change that needs an atom fails the row if no Select or Add op came before it.
    if (!atom) return false;
    switch (c->op) {
      case ParentOp::Element: atom->SetAtomicNum(c->value); break;
      case ParentOp::HCount: atom->SetImplicitHCount(c->value); break;
      // This op writes in both cases: with value 9, an indicated hydrogen of 9 gives 1 and
      // anything else gives 0. HOneIfNamed below writes only on a match and otherwise keeps the
      // skeleton's count.
      case ParentOp::HIfNamed: atom->SetImplicitHCount(h == c->value ? 1 : 0); break;
      case ParentOp::HOnePlusIfNamed: atom->SetImplicitHCount(h == c->value ? 2 : 1); break;
      case ParentOp::HOneIfNamed:
        if (h == c->value) atom->SetImplicitHCount(1);
        break;
      case ParentOp::Charge: atom->SetFormalCharge(static_cast<int>(c->value)); break;
      case ParentOp::Key: fragment.SetLocant(c->value, atom); break;
      case ParentOp::SetNAtom: fragment.m_nAtom = atom; break;
      case ParentOp::SetNPrime: fragment.m_nPrimeAtom = atom; break;
      case ParentOp::SetPreferred: fragment.m_preferredAtom = atom; break;
      case ParentOp::ClearNAtom: fragment.m_nAtom = nullptr; break;
      case ParentOp::SetType: atom->SetIntType(static_cast<int>(c->value)); break;
      // The current atom takes over the number pos, so a later Select of pos finds this atom.
      case ParentOp::TakeSlot:
        if (!fragment.SetSlot(pos, atom)) return false;
        break;
      default: break;
    }
  }
  return true;
}

FragmentPtr RunRow(XqMolBase& mol, const ParentTable& table, std::uint32_t code, std::uint32_t h,
                   std::uint32_t p) {
  // The limit is checked first because rowOfCode has one entry per vocabulary code and is indexed
  // directly.
  if (code >= kParentCodeLimit) return nullptr;
  const std::uint16_t index = table.rowOfCode[code];
  if (index == kNoParentRow) return nullptr;
  const ParentRow& row = table.rows[index];
  // The skeleton comes first, since the changes address its atoms by slot.
  FragmentPtr fragment = table.call(mol, row.call, code, h, p);
  if (!fragment) return nullptr;
  if (!ApplyChanges(mol, *fragment, table.changes + row.firstChange, row.changeCount, h, p))
    return nullptr;
  return fragment;
}

// The two benzene rings R1 and R2 of an assembly; R2's atoms get the primed
// types 1' to 6'.
struct BenzenePair {
  FragmentPtr r1;
  FragmentPtr r2;
};

void SetPrimedTypes(Fragment& ring, std::uint32_t primes = 1) {
  // For i = 4 and one prime, the type is the locant 4'.
  for (std::uint32_t i = 1; i <= 6; ++i)
    ring.Slot(i)->SetIntType(static_cast<int>(NumericLocant(i, 0, primes)));
}

// Ortho, meta and para of the second ring are its atoms 2, 3 and 4. They are registered on the
// ring that is returned, and this must happen before TakePrimedAtomsFrom empties the slots of r2.
void RegisterPrimedOmp(Fragment& r1, const Fragment& r2) {
  r1.SetLocant(MakeLocant(LocantFamily::Ortho, 0, 0, 1), r2.Slot(2));
  r1.SetLocant(MakeLocant(LocantFamily::Meta, 0, 0, 1), r2.Slot(3));
  r1.SetLocant(MakeLocant(LocantFamily::Para, 0, 0, 1), r2.Slot(4));
}

}  // namespace

FragmentPtr BuildParentRing(XqMolBase& mol, std::uint32_t code, std::uint32_t indicatedH) {
  // A plain numeric locant is reduced to its number to match the values in the table; a code that
  // is not plain, such as one with a letter, is passed on unchanged.
  if (IsPlainNumericLocant(indicatedH)) indicatedH = LocantNumber(indicatedH);
  return RunRow(mol, kParentTable, code, indicatedH, 0);
}

FragmentPtr BuildDerivedBenzeneParent(XqMolBase& mol, std::uint32_t code,
                                      std::uint32_t position) {
  // The position names a benzene ring atom besides atom 1.
  if (position < 2 || position > 6) return nullptr;
  // Derived parents have no indicated hydrogen, so 0 is passed for h and the position travels as
  // p.
  return RunRow(mol, kDerivedTable, code, 0, position);
}

FragmentPtr BuildBiphenylAssembly(XqMolBase& mol) {
  FragmentPtr r1 = BuildBenzeneRing(mol, 0);
  FragmentPtr r2 = BuildBenzeneRing(mol, 0);
  SetPrimedTypes(*r2);
  AddBond(mol, r1->Slot(1), r2->Slot(1), 1);
  RegisterPrimedOmp(*r1, *r2);
  // Moving the atoms comes last, because the bond and the primed keys above read the slots of r2.
  // Afterwards r1 alone reaches both rings.
  r1->TakePrimedAtomsFrom(*r2);
  return r1;
}

// o-, m- and p-terphenyl in the numbering of ring assemblies
// (1,1':4',1''-terphenyl): one terminal ring unprimed, the central ring
// primed, the other terminal ring double-primed; the central ring carries
// the first at 1' and the second at position p'.
FragmentPtr BuildTerphenylAssembly(XqMolBase& mol, std::uint32_t p) {
  FragmentPtr r1 = BuildBenzeneRing(mol, 0);
  FragmentPtr r2 = BuildBenzeneRing(mol, 0);
  FragmentPtr r3 = BuildBenzeneRing(mol, 0);
  SetPrimedTypes(*r2);
  AddBond(mol, r1->Slot(1), r2->Slot(1), 1);
  // With p = 4 this is the bond 4',1'' of p-terphenyl; 2 and 3 give the ortho and meta forms.
  AddBond(mol, r2->Slot(p), r3->Slot(1), 1);
  for (std::uint32_t i = 1; i <= 6; ++i) {
    const LocantCode doublePrimed = NumericLocant(i, 0, 2);
    r3->Slot(i)->SetIntType(static_cast<int>(doublePrimed));
    // A fragment has arrays for unprimed and primed atoms only, so the double-primed ring is
    // reachable through map keys, which must be stored before r3 goes out of scope.
    r1->SetLocant(doublePrimed, r3->Slot(i));
  }
  RegisterPrimedOmp(*r1, *r2);
  r1->TakePrimedAtomsFrom(*r2);
  return r1;
}

FragmentPtr BuildBenzidineAssembly(XqMolBase& mol) {
  FragmentPtr r1 = BuildBenzeneRing(mol, 0);
  XqAtomBase* n1 = AddGroupAtom(mol, r1->Slot(4), 7, 1, 2);
  // The amino nitrogens are no ring slots: each gets a map key, N4 here and N4' below, and is also
  // recorded as the atom for N or N'.
  r1->SetLocant(MakeLocant(LocantFamily::N, 4), n1);
  r1->m_nAtom = n1;
  FragmentPtr r2 = BuildBenzeneRing(mol, 0);
  SetPrimedTypes(*r2);
  // The rings join at 1 and 1', which leaves the nitrogens at the far ends, 4 and 4'.
  AddBond(mol, r1->Slot(1), r2->Slot(1), 1);
  XqAtomBase* n2 = AddGroupAtom(mol, r2->Slot(4), 7, 1, 2);
  r1->SetLocant(MakeLocant(LocantFamily::N, 4, 0, 1), n2);
  r1->m_nPrimeAtom = n2;
  r1->TakePrimedAtomsFrom(*r2);
  return r1;
}

FragmentPtr BuildBenzophenoneAssembly(XqMolBase& mol) {
  FragmentPtr r1 = BuildBenzeneRing(mol, 0);
  // The carbonyl carbon sits between the two rings and gets neither a slot nor a key, so the
  // returned fragment numbers ring atoms only.
  XqAtomBase* carbon = AddGroupAtom(mol, r1->Slot(1), 6, 1, 0);
  XqAtomBase* oxygen = mol.NewAtom(8);
  mol.NewBond(carbon, oxygen, 2);
  FragmentPtr r2 = BuildBenzeneRing(mol, 0);
  SetPrimedTypes(*r2);
  AddBond(mol, carbon, r2->Slot(1), 1);
  r1->TakePrimedAtomsFrom(*r2);
  return r1;
}

FragmentPtr BuildStilbeneAssembly(XqMolBase& mol) {
  FragmentPtr r1 = BuildBenzeneRing(mol, 0);
  FragmentPtr r2 = BuildBenzeneRing(mol, 0);
  SetPrimedTypes(*r2);
  XqAtomBase* alpha = AddGroupAtom(mol, r1->Slot(1), 6, 1, 0);
  alpha->SetIntType(static_cast<int>(MakeLocant(LocantFamily::Alpha)));
  XqAtomBase* beta = AddGroupAtom(mol, r2->Slot(1), 6, 1, 0);
  beta->SetIntType(static_cast<int>(MakeLocant(LocantFamily::Beta)));
  // Each bridge carbon ends with one hydrogen. The counts are set after the ring bonds, which
  // adjust hydrogens, and the plain double bond below does not change them.
  alpha->SetImplicitHCount(1);
  beta->SetImplicitHCount(1);
  mol.NewBond(alpha, beta, 2);
  r1->SetLocant(MakeLocant(LocantFamily::Alpha), alpha);
  r1->SetLocant(MakeLocant(LocantFamily::Beta), beta);
  RegisterPrimedOmp(*r1, *r2);
  // The double bond is recorded by its alpha end; beta is found under its own key.
  r1->SetLocant(LocantRole::DoubleBond, alpha);
  r1->TakePrimedAtomsFrom(*r2);
  return r1;
}

// The ring of the result is unprimed; the other ring takes the primed
// locants, as in biphenyl ("4,4'-dimethyltolan").
FragmentPtr BuildTolanAssembly(XqMolBase& mol) {
  FragmentPtr r1 = BuildBenzeneRing(mol, 0);
  // The roles are swapped compared with biphenyl: the ring built first is primed, and the second,
  // r2, becomes the result.
  SetPrimedTypes(*r1);
  XqAtomBase* first = AddGroupAtom(mol, r1->Slot(1), 6, 1, 0);
  FragmentPtr r2 = BuildBenzeneRing(mol, 0);
  XqAtomBase* second = AddGroupAtom(mol, r2->Slot(1), 6, 1, 0);
  mol.NewBond(first, second, 3);
  // Only the bridge carbon on the unprimed ring gets a key, alpha; the one on the primed ring has
  // none.
  r2->SetLocant(MakeLocant(LocantFamily::Alpha), second);
  RegisterPrimedOmp(*r2, *r1);
  // The primed atoms move from r1 to r2, after the keys above have read them.
  r2->TakePrimedAtomsFrom(*r1);
  return r2;
}

}  // namespace XqIUPAC
