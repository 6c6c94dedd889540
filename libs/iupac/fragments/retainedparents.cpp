// Retained parents that carry groups on their rings: the substituted
// benzenes (aniline, toluene, anisole, ...), cymene and menthane, carvone,
// flavan and flavylium, uracil.
#include "xqchem/xqmolbase.h"
#include "xqiupac/parentrings.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

namespace {

// Bare letter codes. Where two atoms share a letter, as the methyls of cumene do, the second takes
// the code with 1 set in it, so that it does not replace the first.
constexpr LocantCode kAlpha = MakeLocant(LocantFamily::Alpha);
constexpr LocantCode kBeta = MakeLocant(LocantFamily::Beta);

// A count of 0 is not written, so the atom keeps the count that mol.NewAtom gave it.
XqAtomBase* NewAtom(XqMolBase& mol, unsigned element, unsigned hCount) {
  XqAtomBase* atom = mol.NewAtom(element);
  if (hCount) atom->SetImplicitHCount(hCount);
  return atom;
}

// A group atom bonded to 'to' with a plain bond (no hydrogen change).
XqAtomBase* NewGroupAtom(XqMolBase& mol, XqAtomBase* to, unsigned element, unsigned hCount,
                         unsigned order = 1) {
  XqAtomBase* atom = NewAtom(mol, element, hCount);
  mol.NewBond(to, atom, order);
  return atom;
}

// Carbons 1 to 10 of cymene and menthane: ring 1-6, methyl 7 on carbon 1,
// isopropyl carbon 8 on carbon j+1 with its methyls 9 and 10.
FragmentPtr BuildIsopropylTolueneParent(XqMolBase& mol, std::uint32_t j, bool saturated) {
  // The isopropyl group sits on ring carbon j + 1, so 1 to 5 covers carbons 2 to 6. The check
  // comes before any atom is made.
  if (j < 1 || j > 5) return nullptr;
  auto fragment = std::make_unique<Fragment>(10);
  for (std::uint32_t i = 1; i <= 10; ++i) {
    // Later lines override earlier ones. For j = 3 in the aromatic case, carbons 1 and 4 get 0,
    // the other ring carbons 1, carbon 8 gets 1 and the methyls 3, which gives C10H14. The
    // saturated case gives C10H20.
    unsigned h = saturated ? 2 : 1;
    if (i == 1 || i == j + 1) h = saturated ? 1 : 0;
    if (i == 8) h = 1;
    if (i == 7 || i == 9 || i == 10) h = 3;
    XqAtomBase* atom = NewAtom(mol, 6, h);
    atom->SetIntType(static_cast<int>(NumericLocant(i)));
    fragment->m_atoms[i - 1] = atom;
  }
  auto at = [&](std::uint32_t i) { return fragment->m_atoms[i - 1]; };
  for (std::uint32_t i = 1; i <= 6; ++i) {
    XqAtomBase* next = at(i % 6 + 1);
    if (saturated)
      mol.NewBond(at(i), next, 1);
    else
      AddAromaticBond(mol, at(i), next);
  }
  // Plain bonds, because the counts above already allow for them; AddBond would take the hydrogens
  // off a second time.
  mol.NewBond(at(1), at(7), 1);
  mol.NewBond(at(j + 1), at(8), 1);
  mol.NewBond(at(8), at(9), 1);
  mol.NewBond(at(8), at(10), 1);
  return fragment;
}

// Gives the six atoms of a benzene fragment the primed types 1' to 6' and
// hands its slots to target as the primed slots.
void AttachPrimedRing(Fragment& target, Fragment& ring) {
  // Overwrites the plain types 1 to 6 that BuildBenzeneRing gave these atoms, which would
  // otherwise clash with the numbers of the target.
  for (std::uint32_t i = 1; i <= 6; ++i)
    ring.Slot(i)->SetIntType(static_cast<int>(NumericLocant(i, 0, 1)));
  target.TakePrimedAtomsFrom(ring);
}

// Propiophenone as acetophenone and butyrophenone are numbered: the chain
// carbons 1 to 3 from the C=O (2-bromopropiophenone), the ring 1' to 6'
// (4'-chloropropiophenone); plain 4 to 6 can only mean the ring and keep it.
// The chain carbons after the C=O are also alpha and beta
// (beta-piperidinopropiophenone).
FragmentPtr PropanoneChainParent(Fragment& ring, XqAtomBase* c1, XqAtomBase* c2, XqAtomBase* c3) {
  auto fragment = std::make_unique<Fragment>(6);
  XqAtomBase* chain[3] = {c1, c2, c3};
  for (std::uint32_t i = 1; i <= 3; ++i) {
    chain[i - 1]->SetIntType(static_cast<int>(NumericLocant(i)));
    fragment->SetSlot(i, chain[i - 1]);
  }
  fragment->SetLocant(kAlpha, c2);
  fragment->SetLocant(kBeta, c3);
  // Ring atoms 4 to 6 can be reached by a plain slot and a primed one, while 1 to 3 belong to the
  // chain.
  for (std::uint32_t i = 4; i <= 6; ++i) fragment->SetSlot(i, ring.Slot(i));
  const LocantCode ringLetters[] = {MakeLocant(LocantFamily::Ortho), MakeLocant(LocantFamily::Meta),
                                    MakeLocant(LocantFamily::Para)};
  for (LocantCode code : ringLetters) fragment->SetLocant(code, ring.GetAtom(code));
  // Comes last, after the plain slots and the letter locants have been read from ring.
  AttachPrimedRing(*fragment, ring);
  return fragment;
}

}  // namespace

// Builds a benzene ring, joins the group named by code to ring carbon k and records the group's
// locants. The first switch only screens the code, so an unknown code or a k outside 1 to 6
// returns null with the molecule unchanged.
FragmentPtr BuildSubstitutedBenzeneParent(XqMolBase& mol, std::uint32_t code, std::uint32_t k) {
  switch (code) {
    case Word::ANILINE:
    case Word::ANISOLE:
    case Word::CRESYL:
    case Word::CUMENE:
    case Word::CUMENYL:
    case Word::PHENETOLE:
    case Word::PHENETYL:
    case Word::PHENOL:
    case Word::PROPIOPHENONE:
    case Word::STYRENE:
    case Word::THIOANISOLE:
    case Word::THIOPHENOL:
    case Word::TOLU:
    case Word::TOLUENE:
    case Word::TOLUOL:
    case Word::TOLYL: break;
    default:
      return nullptr;
  }
  if (k < 1 || k > 6) return nullptr;
  FragmentPtr fragment = BuildBenzeneRing(mol, 0);
  XqAtomBase* ring = fragment->Slot(k);
  // The first group atom, joined to ring carbon k with the hydrogen fix.
  auto first = [&](unsigned element, unsigned hCount) {
    XqAtomBase* atom = NewAtom(mol, element, hCount);
    AddBond(mol, ring, atom, 1);
    return atom;
  };
  switch (code) {
    case Word::ANILINE: {
      XqAtomBase* n = first(7, 3);
      fragment->SetLocant(MakeLocant(LocantFamily::N, k), n);
      fragment->m_nAtom = n;
      break;
    }
    case Word::ANISOLE: {
      XqAtomBase* o = first(8, 0);
      fragment->SetLocant(kAlpha, NewGroupAtom(mol, o, 6, 3));
      break;
    }
    case Word::CUMENE:
    case Word::CUMENYL: {
      XqAtomBase* c = first(6, 0);
      // Set after the join, so this is the final count of the CH; the methyls are then added with
      // plain bonds that leave it alone.
      c->SetImplicitHCount(1);
      c->SetIntType(static_cast<int>(kAlpha));
      fragment->SetLocant(kAlpha, c);
      XqAtomBase* m1 = NewGroupAtom(mol, c, 6, 3);
      m1->SetIntType(static_cast<int>(kBeta));
      fragment->SetLocant(kBeta, m1);
      XqAtomBase* m2 = NewGroupAtom(mol, c, 6, 3);
      m2->SetIntType(static_cast<int>(kBeta | 1));
      fragment->SetLocant(kBeta | 1, m2);
      // With k = 1, slot 1 moves from the ring carbon to the side-chain CH, so plain locant 1 then
      // means the side chain.
      if (k == 1) fragment->SetSlot(k, c);
      break;
    }
    case Word::PHENETOLE:
    case Word::PHENETYL: {
      XqAtomBase* o = first(8, 0);
      XqAtomBase* c = NewGroupAtom(mol, o, 6, 2);
      fragment->SetLocant(kAlpha, c);
      fragment->SetLocant(kBeta, NewGroupAtom(mol, c, 6, 3));
      break;
    }
    // The 2 becomes 1 in the join, leaving OH.
    case Word::PHENOL: first(8, 2); break;
    case Word::PROPIOPHENONE: {
      XqAtomBase* c = first(6, 0);
      NewGroupAtom(mol, c, 8, 0, 2);
      XqAtomBase* c2 = NewGroupAtom(mol, c, 6, 2);
      // Returns a new six-slot fragment in place of the benzene one, which here served only to
      // find the ring atoms.
      return PropanoneChainParent(*fragment, c, c2, NewGroupAtom(mol, c2, 6, 3));
    }
    case Word::STYRENE: {
      XqAtomBase* c = first(6, 0);
      // Final count of the =CH carbon. The double bond to the CH2 is made by NewGroupAtom, which
      // takes no hydrogens for it.
      c->SetImplicitHCount(1);
      c->SetIntType(static_cast<int>(kAlpha));
      fragment->SetLocant(kAlpha, c);
      XqAtomBase* c2 = NewGroupAtom(mol, c, 6, 2, 2);
      c2->SetIntType(static_cast<int>(kBeta));
      fragment->SetLocant(kBeta, c2);
      break;
    }
    case Word::THIOANISOLE:
    case Word::THIOPHENOL: {
      // Thiophenol starts with 2 hydrogens and ends as SH; thioanisole starts with none, as its
      // second bond goes to the methyl carbon.
      XqAtomBase* s = first(16, code == Word::THIOPHENOL ? 2 : 0);
      s->SetIntType(static_cast<int>(MakeLocant(LocantFamily::S)));
      fragment->SetLocant(MakeLocant(LocantFamily::S, k), s);
      // The sulfur answers both to S with the ring number and to bare S.
      fragment->SetLocant(MakeLocant(LocantFamily::S), s);
      if (code == Word::THIOANISOLE) fragment->SetLocant(kAlpha, NewGroupAtom(mol, s, 6, 3));
      break;
    }
    default: {  // the toluene family: CRESYL, TOLU, TOLUENE, TOLUOL, TOLYL
      XqAtomBase* c = first(6, 4);
      c->SetIntType(static_cast<int>(kAlpha));
      fragment->SetLocant(kAlpha, c);
      // Toluene numbers its methyl as 1; elsewhere (p-tolyl, o-toluic
      // acid) the ring carbon keeps its locant, so that an unlocated
      // prefix goes to the ring.
      if (k == 1) fragment->SetSlot(k, c);
      break;
    }
  }
  return fragment;
}

// With j = 3 the isopropyl group is on carbon 4, para to the methyl group: p-cymene.
FragmentPtr BuildCymeneParent(XqMolBase& mol, std::uint32_t j) {
  return BuildIsopropylTolueneParent(mol, j, false);
}

FragmentPtr BuildMenthaneParent(XqMolBase& mol, std::uint32_t j) {
  return BuildIsopropylTolueneParent(mol, j, true);
}

FragmentPtr BuildCarvoneParent(XqMolBase& mol) {
  // Final counts for ring carbons 1 to 6: C=O, the methyl-bearing C=, =CH, CH2, the CH with the
  // isopropenyl group, and CH2. With the side groups this makes C10H14O.
  static const unsigned char kCounts[6] = {0, 0, 1, 2, 1, 2};
  auto fragment = std::make_unique<Fragment>(6);
  for (std::uint32_t i = 1; i <= 6; ++i) {
    XqAtomBase* atom = NewAtom(mol, 6, kCounts[i - 1]);
    atom->SetIntType(static_cast<int>(NumericLocant(i)));
    fragment->m_atoms[i - 1] = atom;
  }
  auto at = [&](std::uint32_t i) { return fragment->m_atoms[i - 1]; };
  mol.NewBond(at(1), at(2), 1);
  mol.NewBond(at(2), at(3), 2);
  mol.NewBond(at(3), at(4), 1);
  mol.NewBond(at(4), at(5), 1);
  mol.NewBond(at(5), at(6), 1);
  mol.NewBond(at(6), at(1), 1);
  // The oxygen and the side-chain carbons get neither slot nor type, so only the ring can be
  // addressed by number.
  NewGroupAtom(mol, at(1), 8, 0, 2);
  NewGroupAtom(mol, at(2), 6, 3);
  XqAtomBase* c = NewGroupAtom(mol, at(5), 6, 0);
  NewGroupAtom(mol, c, 6, 2, 2);
  NewGroupAtom(mol, c, 6, 3);
  return fragment;
}

// Turns carbon 1 of a tetralin ring into the ring oxygen and joins a phenyl ring to carbon j + 1:
// j = 1 gives flavan, 2 isoflavan, 3 the 4-phenyl isomer.
FragmentPtr BuildFlavanParent(XqMolBase& mol, std::uint32_t indicatedH, std::uint32_t j) {
  if (j < 1 || j > 3) return nullptr;
  FragmentPtr fragment = BuildTetralinRing(mol, indicatedH);
  XqAtomBase* oxygen = fragment->Slot(1);
  oxygen->SetAtomicNum(8);
  // The hydrogens belonged to the carbon; an ether oxygen with two ring bonds has none.
  oxygen->SetImplicitHCount(0);
  FragmentPtr phenyl = BuildBenzeneRing(mol, 0);
  for (std::uint32_t i = 1; i <= 6; ++i)
    phenyl->Slot(i)->SetIntType(static_cast<int>(NumericLocant(i, 0, 1)));
  // AddBond rather than NewBond, since both carbons still have the hydrogen that this bond
  // replaces.
  AddBond(mol, phenyl->Slot(1), fragment->Slot(j + 1), 1);
  fragment->TakePrimedAtomsFrom(*phenyl);
  return fragment;
}

// x is the atomic number of the ring atom that replaces carbon 1 of naphthalene: 8 gives
// flavylium, 16 its sulfur analogue. The positive charge goes with that atom's third bond in the
// aromatic ring.
FragmentPtr BuildFlavyliumParent(XqMolBase& mol, unsigned x) {
  FragmentPtr fragment = BuildNaphthaleneRing(mol, 0);
  XqAtomBase* hetero = fragment->Slot(1);
  hetero->SetAtomicNum(x);
  hetero->SetImplicitHCount(0);
  hetero->SetFormalCharge(1);
  FragmentPtr phenyl = BuildBenzeneRing(mol, 0);
  AddBond(mol, fragment->Slot(2), phenyl->Slot(1), 1);
  AttachPrimedRing(*fragment, *phenyl);
  return fragment;
}

// a2 and a4 are the atomic numbers of the atoms double-bonded to carbons 2 and 4: 8 and 8 give
// uracil, 16 and 8 give 2-thiouracil.
FragmentPtr BuildUracilRing(XqMolBase& mol, unsigned a2, unsigned a4) {
  static const unsigned char kElements[6] = {7, 6, 7, 6, 6, 6};
  // Final counts, with both nitrogens as NH and none on carbons 2 and 4. All bonds below leave
  // them unchanged.
  static const unsigned char kCounts[6] = {1, 0, 1, 0, 1, 1};
  auto fragment = std::make_unique<Fragment>(6);
  for (std::uint32_t i = 1; i <= 6; ++i) {
    XqAtomBase* atom = NewAtom(mol, kElements[i - 1], kCounts[i - 1]);
    atom->SetIntType(static_cast<int>(NumericLocant(i)));
    fragment->m_atoms[i - 1] = atom;
  }
  auto at = [&](std::uint32_t i) { return fragment->m_atoms[i - 1]; };
  fragment->SetLocant(MakeLocant(LocantFamily::N, 1), at(1));
  fragment->SetLocant(MakeLocant(LocantFamily::N, 3), at(3));
  mol.NewBond(at(1), at(2), 1);
  mol.NewBond(at(2), at(3), 1);
  mol.NewBond(at(3), at(4), 1);
  mol.NewBond(at(4), at(5), 1);
  // The 5-6 double bond is stored as order 1 with the aromatic flag, not as order 2. It is the
  // only flagged bond in this ring.
  AddAromaticBond(mol, at(5), at(6));
  mol.NewBond(at(6), at(1), 1);
  XqAtomBase* x2 = NewGroupAtom(mol, at(2), a2, 0, 2);
  // Only sulfur gets a locant of its own here (S2, and S4 below); an oxygen in its place is added
  // without one.
  if (a2 == 16) fragment->SetLocant(MakeLocant(LocantFamily::S, 2), x2);
  XqAtomBase* x4 = NewGroupAtom(mol, at(4), a4, 0, 2);
  if (a4 == 16) fragment->SetLocant(MakeLocant(LocantFamily::S, 4), x4);
  return fragment;
}

}  // namespace XqIUPAC
