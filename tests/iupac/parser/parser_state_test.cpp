// The parser state and what the rules do with fragments: record lists and
// the locant queue, atom lookup, merging, adoption, attachment resolution,
// substituent copies, token classes and the small readers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser_test_util.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqtestsupport.h"

namespace {

using namespace XqIUPAC;
using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqGraphMol;
using XqChem::XqMolBase;
using XqTest::Canonical;
using XqTest::CanonicalOfSmiles;

// Exercises the name parser's state and its fragment rules one at a time, mostly on small
// molecules built by hand instead of whole names. A test creates a molecule, puts a fragment or a
// NameParser over it, runs one rule, and then checks slots, hydrogen counts, record lists or
// canonical SMILES. Fragments and records only point at atoms that the molecule owns, so the
// molecule is declared before them and outlives them. Locants wait in the scope's queue, move into
// records on the pending list, and resolution then binds those records to atoms of a fragment.
// Record lists are linked newest first, which is why expected values read backwards from the order
// of the calls.
std::vector<LocantCode> Locants(const PendingAttachment* list) {
  std::vector<LocantCode> out;
  for (; list; list = list->next) out.push_back(list->locant);
  return out;
}

// A chain of n carbons with full hydrogens, as a fragment numbered 1..n.
FragmentPtr Chain(XqMolBase& mol, unsigned n) {
  // Slots count from 1, so slot i holds the carbon with locant i and no shift is needed between
  // the two.
  FragmentPtr fragment = std::make_unique<Fragment>(n);
  XqAtomBase* previous = nullptr;
  for (unsigned i = 1; i <= n; ++i) {
    XqAtomBase* atom = mol.NewAtom(6);
    // Every carbon ends with four bonds: a lone one gets 4 hydrogens, an end carbon 3 beside its
    // one neighbour, an inner one 2. The role lookups below depend on these exact counts.
    atom->SetImplicitHCount(i == 1 || i == n ? (n == 1 ? 4 : 3) : 2);
    if (previous) mol.NewBond(previous, atom, 1);
    fragment->SetSlot(i, atom);
    previous = atom;
  }
  // Searches by position or role stop at this count and not at the number of slots, so a chain
  // without it would not offer its atoms to the lookups.
  fragment->m_searchCount = n;
  return fragment;
}

XqAtomBase* NewAtom(XqMolBase& mol, unsigned z, unsigned h, int charge = 0) {
  XqAtomBase* atom = mol.NewAtom(z);
  atom->SetImplicitHCount(h);
  atom->SetFormalCharge(charge);
  return atom;
}

// --- Records and the locant queue ------------------------------------------

TEST(ParserState, QueueGivesTailToPrefixesAndHeadToHydro) {
  XqGraphMol mol;
  NameParser parser(*mol, "2,3-");
  ASSERT_TRUE(parser.ParseLocantList());
  XqAtomBase* chlorine = NewAtom(*mol, 17, 1);
  parser.AddPendingAttachment(chlorine, true, 1, 0);
  // A prefix with no locant of its own takes the tail of the queue. From "2,3-" that is 3, stored
  // in the second-lowest byte as 0x7f000300, and only the 2 stays queued.
  EXPECT_EQ(parser.Scope()->pending->locant, 0x7f000300u);
  EXPECT_EQ(parser.Scope()->count, 1u);

  NameParser other(*mol, "2,3-");
  ASSERT_TRUE(other.ParseLocantList());
  // Hydro and dehydro records take from the head instead, so the locants are used in reading
  // order: 2 goes to the hydro record (kind 5), 3 to the dehydro record (kind 6). Each new record
  // becomes the first of the pending list.
  other.AddHydroRecord(true);
  EXPECT_EQ(other.Scope()->pending->locant, 0x7f000200u);
  EXPECT_EQ(other.Scope()->pending->kind, 5u);
  other.AddDehydroRecord(true);
  EXPECT_EQ(other.Scope()->pending->locant, 0x7f000300u);
  EXPECT_EQ(other.Scope()->pending->kind, 6u);
  // Taking the last locant has to clear both ends of the queue as well as the count, or one end
  // would still point at an entry that is gone.
  EXPECT_EQ(other.Scope()->count, 0u);
  EXPECT_EQ(other.Scope()->head, nullptr);
  EXPECT_EQ(other.Scope()->tail, nullptr);
  // Without the queue the hydro records take their roles.
  other.AddHydroRecord(false);
  other.AddDehydroRecord(false);
  EXPECT_EQ(Locants(other.Scope()->pending),
            (std::vector<LocantCode>{5, 4, 0x7f000300, 0x7f000200}));
}

TEST(ParserState, PendingMovesInFrontOfResolved) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  for (LocantCode l : {10u, 11u}) parser.AddPendingAttachment(mol->NewAtom(6), false, 1, l);
  parser.MovePendingToResolved();
  for (LocantCode l : {20u, 21u}) parser.AddPendingAttachment(mol->NewAtom(6), false, 1, l);
  parser.MovePendingToResolved();
  // Each move puts the whole pending block in front and keeps its inner order: 10, 11 become 11,
  // 10, and then 21, 20 land before them.
  EXPECT_EQ(Locants(parser.Scope()->resolved), (std::vector<LocantCode>{21, 20, 11, 10}));
  EXPECT_EQ(parser.Scope()->pending, nullptr);
  parser.MovePendingToResolved();  // an empty pending list changes nothing
  EXPECT_EQ(Locants(parser.Scope()->resolved).size(), 4u);
  // The marker points into the resolved list, so clearing the list must reset it too, or it would
  // dangle.
  parser.Scope()->marker = parser.Scope()->resolved->next;
  parser.ClearResolved();
  EXPECT_EQ(parser.Scope()->resolved, nullptr);
  EXPECT_EQ(parser.Scope()->marker, nullptr);
}

TEST(ParserState, PopLocantTailAndHead) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  parser.PopLocantTail();  // nothing to do on an empty queue
  parser.PopLocantHead();
  for (LocantCode l : {1u, 2u, 3u}) parser.QueueLocant(l);
  // From 1, 2, 3 the tail pop leaves 1, 2 and the head pop leaves just 2, which is then head and
  // tail at once. The last pop must therefore empty both ends.
  parser.PopLocantTail();
  EXPECT_EQ(parser.Scope()->tail->locant, 2u);
  parser.PopLocantHead();
  EXPECT_EQ(parser.Scope()->head->locant, 2u);
  EXPECT_EQ(parser.Scope()->head, parser.Scope()->tail);
  parser.PopLocantTail();
  EXPECT_EQ(parser.Scope()->count, 0u);
  EXPECT_EQ(parser.Scope()->head, nullptr);
  EXPECT_EQ(parser.Scope()->tail, nullptr);
}

TEST(ParserState, NullAtomIsAnInternalErrorThatFailsTheName) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  XqTest::XqMessageCapture messages;
  // A null atom is reported and replaced by an atom with atomic number 0, so the record still
  // holds something that can be dereferenced. The error flag stays set on the parser, which is how
  // the name comes to fail later.
  parser.AddPendingAttachment(nullptr, false, 1, 0);
  ASSERT_EQ(messages.lines.size(), 1u);
  EXPECT_EQ(messages.lines[0], "Fatal internal error!");
  ASSERT_NE(parser.Scope()->pending->atom, nullptr);
  EXPECT_EQ(parser.Scope()->pending->atom->GetAtomicNum(), 0u);
  EXPECT_TRUE(parser.HadInternalError());
}

TEST(ParserState, AdoptingNoFragmentFailsInsteadOfEndingTheProcess) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  XqTest::XqMessageCapture messages;
  EXPECT_FALSE(parser.AdoptFragment(nullptr));
  EXPECT_TRUE(parser.HadInternalError());
  EXPECT_EQ(parser.CurrentFragment(), nullptr);
}

TEST(ParserState, ScopesSaveAndFreeTheirFragment) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  ASSERT_TRUE(parser.AdoptFragment(Chain(*mol, 2)));
  NameScope* outer = parser.Scope();
  // Pushing a scope moves the current fragment into the new scope's saved field and starts with no
  // fragment and state 0, so the text in parentheses cannot touch the outer parent.
  NameScope* inner = parser.PushScope(Token::CloseParen, false);
  EXPECT_EQ(inner->outer, outer);
  EXPECT_EQ(inner->kind, Token::CloseParen);
  EXPECT_EQ(parser.CurrentFragment(), nullptr);
  EXPECT_NE(inner->saved, nullptr);
  EXPECT_EQ(parser.State(), 0u);
  // A locant and a record are left unused on purpose: PopScope has to release them with the scope.
  // The three atoms counted afterwards are the two chain carbons and the one made for the record.
  parser.QueueLocant(0x7f000100);
  parser.AddPendingAttachment(mol->NewAtom(6), false, 1, 0);
  parser.PopScope();
  EXPECT_EQ(parser.Scope(), outer);
  EXPECT_EQ(mol->CountAtoms(), 3u);  // fragments and records own no atoms
}

TEST(CloneAtom, CopiesElementHydrogensChargeFlagsIsotopeAndType) {
  XqGraphMol mol;
  XqAtomBase* source = NewAtom(*mol, 7, 2, 1);
  source->SetAromatic(true);
  source->SetIsotope(15);
  source->SetIntType(0x03000000);
  XqAtomBase* copy = CloneAtom(*mol, *source);
  EXPECT_EQ(copy->GetAtomicNum(), 7u);
  EXPECT_EQ(copy->GetImplicitHCount(), 2u);
  EXPECT_EQ(copy->GetFormalCharge(), 1);
  EXPECT_TRUE(copy->IsAromatic());
  EXPECT_EQ(copy->GetIsotope(), 15u);
  EXPECT_EQ(copy->GetIntType(), 0x03000000);
  // Bonds are not part of the copy. The caller has to connect the new atom itself.
  EXPECT_EQ(copy->GetExplicitDegree(), 0u);
}

// --- Atom lookup -------------------------------------------------------------------

TEST(FindAtomByLocant, RolesChooseByHydrogens) {
  XqGraphMol mol;
  FragmentPtr f = Chain(*mol, 3);  // CH3 CH2 CH3
  XqAtomBase* c1 = f->Slot(1);
  XqAtomBase* c2 = f->Slot(2);
  XqAtomBase* c3 = f->Slot(3);
  // The third argument is the number of hydrogens the atom must have. With 1 needed all three
  // carbons qualify, so the role alone decides between the first and the last.
  EXPECT_EQ(FindAtomByLocant(Role::FirstWithHydrogens, f.get(), 1, nullptr, 0), c1);
  EXPECT_EQ(FindAtomByLocant(Role::LastWithHydrogens, f.get(), 1, nullptr, 0), c3);
  EXPECT_EQ(FindAtomByLocant(Role::FirstWithHydrogens, f.get(), 3, nullptr, 0), c1);
  // Role 2: ties keep the earlier atom.
  EXPECT_EQ(FindAtomByLocant(Role::MostHydrogens, f.get(), 1, nullptr, 0), c1);
  // The excluded atom needs its reserved hydrogens as well.
  EXPECT_EQ(FindAtomByLocant(Role::FirstWithHydrogens, f.get(), 2, c1, 2), c2);
  // A preferred atom wins only if it has enough hydrogens. C2 has two, so it is taken when one is
  // needed, but when three are needed the search falls back to C1.
  f->m_preferredAtom = c2;
  EXPECT_EQ(FindAtomByLocant(Role::FirstWithHydrogens, f.get(), 1, nullptr, 0), c2);
  EXPECT_EQ(FindAtomByLocant(Role::FirstWithHydrogens, f.get(), 3, nullptr, 0), c1);
  // Numbers: within the bound only.
  EXPECT_EQ(FindAtomByLocant(NumericLocant(2), f.get(), 0, nullptr, 0), c2);
  EXPECT_EQ(FindAtomByLocant(NumericLocant(0), f.get(), 0, nullptr, 0), nullptr);
  EXPECT_EQ(FindAtomByLocant(NumericLocant(4), f.get(), 0, nullptr, 0), nullptr);
  // Position 1 exists, but the non-zero third argument makes this a different locant, and it must
  // not fall back to the plain number.
  EXPECT_EQ(FindAtomByLocant(NumericLocant(1, 0, 1), f.get(), 0, nullptr, 0), nullptr);
  EXPECT_EQ(FindAtomByLocant(Role::FirstWithHydrogens, nullptr, 1, nullptr, 0), nullptr);
}

// The negative charge counts as one free place: O- has no hydrogen, yet it passes when one is
// needed and fails when two are.
TEST(FindAtomByLocant, AnAnionTakesOneSubstituent) {
  XqGraphMol mol;
  FragmentPtr f = std::make_unique<Fragment>(1);
  f->SetSlot(1, NewAtom(*mol, 8, 0, -1));
  f->m_searchCount = 1;
  EXPECT_EQ(FindAtomByLocant(Role::FirstWithHydrogens, f.get(), 1, nullptr, 0), f->Slot(1));
  EXPECT_EQ(FindAtomByLocant(Role::FirstWithHydrogens, f.get(), 2, nullptr, 0), nullptr);
  EXPECT_EQ(FindAtomByLocant(Role::MostHydrogens, f.get(), 1, nullptr, 0), f->Slot(1));
  EXPECT_EQ(FindAtomByLocant(Role::Anion, f.get(), 0, nullptr, 0), f->Slot(1));
}

// Iron has no hydrogens and would lose to the carbon with four under a plain hydrogen count. Each
// role tried here must still pick the metal.
TEST(FindAtomByLocant, MetalCentreTakesEverything) {
  XqGraphMol mol;
  FragmentPtr f = std::make_unique<Fragment>(2);
  f->SetSlot(1, NewAtom(*mol, 26, 0));
  f->SetSlot(2, NewAtom(*mol, 6, 4));
  f->m_searchCount = 2;
  for (LocantCode role : {Role::FirstWithHydrogens, Role::LastWithHydrogens,
                          Role::MostHydrogens, Role::ShortOfOneBond}) {
    EXPECT_EQ(FindAtomByLocant(role, f.get(), 1, nullptr, 0), f->Slot(1)) << role;
  }
}

TEST(FindAtomByLocant, ElementLocantsFallBackToOrthoAndPara) {
  XqGraphMol mol;
  FragmentPtr f = BuildBenzeneRing(*mol, 0);
  if (!f) GTEST_SKIP() << "the benzene builder has not landed";
  // The benzene ring has no atom filed under the key that other tests use for oxygen, so the
  // lookup answers with the atom at 0x0b000000. In the same way 0x05000000 leads to 0x0d000000.
  EXPECT_EQ(FindAtomByLocant(0x04000000, f.get(), 0, nullptr, 0), f->GetAtom(0x0b000000));
  EXPECT_EQ(FindAtomByLocant(0x05000000, f.get(), 0, nullptr, 0), f->GetAtom(0x0d000000));
  // Without this check the first comparison above would also pass if both sides were null.
  EXPECT_NE(FindAtomByLocant(0x0b000000, f.get(), 0, nullptr, 0), nullptr);
}

TEST(FindAtomByLocant, AttachmentRolesAndMapKeys) {
  XqGraphMol mol;
  FragmentPtr f = Chain(*mol, 2);
  XqAtomBase* n = NewAtom(*mol, 7, 2);
  XqAtomBase* o = NewAtom(*mol, 8, 1);
  f->m_nAtom = n;
  f->SetLocant(0x04000000, o);
  EXPECT_EQ(FindAtomByLocant(kFirstAttachment, f.get(), 0, nullptr, 0), n);
  EXPECT_EQ(FindAtomByLocant(kSecondAttachment, f.get(), 0, nullptr, 0), nullptr);
  EXPECT_EQ(FindAtomByLocant(0x04000000, f.get(), 0, nullptr, 0), o);
  // An unregistered element key gives null, whereas the configuration role below falls back to the
  // first slot.
  EXPECT_EQ(FindAtomByLocant(0x06000000, f.get(), 0, nullptr, 0), nullptr);
  // Role 7 without its key: the first atom.
  EXPECT_EQ(FindAtomByLocant(Role::Configuration, f.get(), 0, nullptr, 0), f->Slot(1));
}

TEST(PlaceMultipleBond, RoleEightFollowsTheDoubleBondsNewestFirst) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  FragmentPtr f = Chain(*mol, 6);
  // Without a locant: the first single bond whose atoms both have two H.
  ASSERT_TRUE(parser.PlaceMultipleBond(f.get(), 2, 0));
  XqBondBase* first = f->Slot(1)->GetBond(f->Slot(2));
  EXPECT_EQ(first->GetOrder(), 2u);
  // Each end of the bond gives up one hydrogen for the added order, so the CH3 at position 1
  // becomes CH2.
  EXPECT_EQ(f->Slot(1)->GetImplicitHCount(), 2u);
  // A queued locant takes precedence over the search and is used up: 4 selects the bond between
  // atoms 4 and 5, and the queue is empty afterwards.
  parser.QueueLocant(NumericLocant(4));
  ASSERT_TRUE(parser.PlaceMultipleBond(f.get(), 2, 0));
  EXPECT_EQ(f->Slot(4)->GetBond(f->Slot(5))->GetOrder(), 2u);
  EXPECT_EQ(parser.Scope()->count, 0u);
  // The lookup has a side effect: each call hands out the next double bond, newest first. Two
  // identical calls therefore give atom 4 and then atom 1, and their order matters.
  EXPECT_EQ(FindAtomByLocant(Role::DoubleBond, f.get(), 0, nullptr, 0), f->Slot(4));
  EXPECT_EQ(FindAtomByLocant(Role::DoubleBond, f.get(), 0, nullptr, 0), f->Slot(1));
  // A located bond that is already double is a syntax error.
  parser.QueueLocant(NumericLocant(1));
  XqTest::XqMessageCapture messages;
  EXPECT_FALSE(parser.PlaceMultipleBond(f.get(), 2, 0));
}

TEST(AssignGreekLocants, FromTheSecondAtom) {
  XqGraphMol mol;
  FragmentPtr two = Chain(*mol, 2);
  AssignGreekLocants(*two, false);
  // The first atom gets no letter. Keys start at 0x0e000000 on the second atom, so a chain of two
  // uses one key only.
  EXPECT_EQ(two->GetAtom(0x0e000000), two->Slot(2));
  EXPECT_FALSE(two->HasLocant(0x0f000000));
  FragmentPtr skipped = Chain(*mol, 2);
  AssignGreekLocants(*skipped, true);
  EXPECT_FALSE(skipped->HasLocant(0x0e000000));
  FragmentPtr seven = Chain(*mol, 7);
  AssignGreekLocants(*seven, false);
  // The keys rise by one per atom: atom 2 has 0x0e, atom 3 has 0x0f, and so on up to atom 6 with
  // 0x12 in the top byte.
  EXPECT_EQ(seven->GetAtom(0x12000000), seven->Slot(6));
}

TEST(FragmentPositions, PositionOfAnAtom) {
  XqGraphMol mol;
  FragmentPtr f = Chain(*mol, 3);
  // Positions count from 1, which leaves 0 free to mean that the atom is not in the fragment.
  EXPECT_EQ(FragmentPositionOf(*f, f->Slot(3)), 3u);
  EXPECT_EQ(FragmentPositionOf(*f, mol->NewAtom(6)), 0u);
  // Slot 3 is still filled, but a search count of 2 hides it, so the atom counts as absent.
  f->m_searchCount = 2;
  EXPECT_EQ(FragmentPositionOf(*f, f->Slot(3)), 0u);
}

// --- Merging and adoption ----------------------------------------------------------

TEST(MergeLocantMaps, AmineAtPositionTwoIsNAndN2) {
  for (unsigned slot : {0u, 1u}) {
    XqGraphMol mol;
    FragmentPtr target = Chain(*mol, 3);
    Fragment amine(1);
    XqAtomBase* n = NewAtom(*mol, 7, 2);
    amine.SetSlot(1, n);
    amine.m_nAtom = n;
    // The merged key joins the element code of nitrogen with the number of the position:
    // 0x03000000 and 0x0200 give 0x03000200. The same code is written to the atom's type. The last
    // argument selects which attachment field of the target receives the atom.
    MergeLocantMaps(NumericLocant(2), amine, *target, slot);
    EXPECT_EQ(target->GetAtom(0x03000200), n) << slot;
    EXPECT_EQ(n->GetIntType(), 0x03000200);
    if (slot == 0) {
      EXPECT_EQ(target->m_nAtom, n);
    } else {
      EXPECT_EQ(target->m_nPrimeAtom, n);
    }
  }
  // Locant 0: only the slot roles.
  XqGraphMol mol;
  FragmentPtr target = Chain(*mol, 3);
  Fragment amine(1);
  XqAtomBase* n = NewAtom(*mol, 7, 2);
  amine.m_nAtom = n;
  MergeLocantMaps(0, amine, *target, 0);
  EXPECT_EQ(target->m_nAtom, n);
  EXPECT_FALSE(target->HasLocant(0x03000200));
}

// Adopting a second fragment lays it over the first. Slots 1 and 2 now hold the new atoms, slots 3
// to 6 and the locant keys of the older chain stay reachable by number or key, and the search
// count drops to 2, so that role lookups see only the new atoms.
TEST(AdoptFragment, KeepsTheOlderNumberingReachable) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  ASSERT_TRUE(parser.AdoptFragment(Chain(*mol, 6)));
  Fragment* six = parser.CurrentFragment();
  XqAtomBase* five = six->Slot(5);
  six->SetLocant(0x04000000, five);
  FragmentPtr two = Chain(*mol, 2);
  // Saved before the move, because the pointer is null once the fragment has been handed over.
  XqAtomBase* newFirst = two->Slot(1);
  ASSERT_TRUE(parser.AdoptFragment(std::move(two)));
  Fragment* current = parser.CurrentFragment();
  EXPECT_EQ(current->Slot(1), newFirst);
  EXPECT_EQ(current->Slot(5), five);
  EXPECT_EQ(current->GetAtom(0x04000000), five);
  EXPECT_EQ(current->m_searchCount, 2u);
  EXPECT_EQ(FindAtomByLocant(Role::LastWithHydrogens, current, 1, nullptr, 0),
            current->Slot(2));
}

TEST(ConvertCarbonylForClassWord, OximeAndHydrazone) {
  XqGraphMol mol;
  Fragment ketone(1);
  XqAtomBase* c = NewAtom(*mol, 6, 2);
  XqAtomBase* o = NewAtom(*mol, 8, 0);
  mol->NewBond(c, o, 2);
  // The conversion starts from this field, so it must point at the atom double-bonded to the
  // carbon.
  ketone.m_groupAtom1 = o;
  // An unsupported class word returns false and must leave the fragment as it was, since the next
  // call converts the same one.
  EXPECT_FALSE(ConvertCarbonylForClassWord(Word::ESTER, *mol, ketone));
  ASSERT_TRUE(ConvertCarbonylForClassWord(Word::OXIME, *mol, ketone));
  // The carbonyl oxygen is turned into nitrogen in place, so the pointer o now names a nitrogen.
  // The oxygen in C=NO is a new atom, and the group field moves on to it.
  EXPECT_EQ(o->GetAtomicNum(), 7u);
  EXPECT_EQ(ketone.GetAtom(0x04000000), ketone.m_groupAtom1);
  EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles("C=NO"));

  XqGraphMol thio;
  Fragment thioketone(1);
  XqAtomBase* s = NewAtom(*thio, 16, 0);
  thio->NewBond(NewAtom(*thio, 6, 2), s, 2);
  thioketone.m_groupAtom1 = s;
  // Sulfur is refused for a hydrazone but accepted for an oxime, where it stays in the structure
  // and is found under 0x06000000.
  EXPECT_FALSE(ConvertCarbonylForClassWord(Word::HYDRAZONE, *thio, thioketone));
  ASSERT_TRUE(ConvertCarbonylForClassWord(Word::OXIME, *thio, thioketone));
  EXPECT_EQ(thioketone.GetAtom(0x06000000)->GetAtomicNum(), 16u);
}

TEST(BuildAldehydeGroupFragment, UnknownWordGivesNoFragment) {
  XqGraphMol mol;
  // The word is checked before anything is built, so a refusal leaves no stray atom in the
  // molecule.
  EXPECT_EQ(BuildAldehydeGroupFragment(*mol, Word::ESTER), nullptr);
  EXPECT_EQ(mol->CountAtoms(), 0u);
  FragmentPtr oxime = BuildAldehydeGroupFragment(*mol, Word::OXIME);
  ASSERT_NE(oxime, nullptr);
  EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles("C=NO"));
  EXPECT_EQ(oxime->GetAtom(0x04000000), oxime->m_groupAtom1);
}

// --- Attachment resolution --------------------------------------------------------

TEST(ResolveAttachments, ExplicitLocantsBeforeImplicitPositions) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  FragmentPtr f = Chain(*mol, 3);
  // 2,2-dichloro: the second lookup still finds a hydrogen on C2.
  parser.AddPendingAttachment(NewAtom(*mol, 17, 0), false, 1, NumericLocant(2));
  parser.AddPendingAttachment(NewAtom(*mol, 17, 0), false, 1, NumericLocant(2));
  ASSERT_TRUE(parser.ResolveScopeAttachments(*mol, f.get(), nullptr, 1));
  EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles("CC(Cl)(Cl)C"));
  // Resolution uses up the records. None may remain, or a later pass would attach them again.
  EXPECT_EQ(parser.Scope()->resolved, nullptr);
}

TEST(ResolveAttachments, ImplicitChlorineGoesToTheFirstCarbon) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  FragmentPtr f = Chain(*mol, 3);
  parser.AddPendingAttachment(NewAtom(*mol, 17, 0), false, 1, Role::FirstWithHydrogens);
  ASSERT_TRUE(parser.ResolveScopeAttachments(*mol, f.get(), nullptr, 1));
  EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles("ClCCC"));
}

TEST(ResolveAttachments, MissingLocantIsASyntaxError) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  FragmentPtr f = Chain(*mol, 3);
  parser.AddPendingAttachment(NewAtom(*mol, 17, 0), false, 1, NumericLocant(5));
  XqTest::XqMessageCapture messages;
  EXPECT_FALSE(parser.ResolveScopeAttachments(*mol, f.get(), nullptr, 1));
  EXPECT_FALSE(messages.lines.empty());
  XqTest::XqMessageCapture more;
  // With neither records nor a fragment to attach to, the call must return false and not
  // dereference a null pointer.
  EXPECT_FALSE(parser.ResolveAttachments(*mol, nullptr, nullptr, nullptr, 1));
}

TEST(ResolveAttachments, PerchloroFillsEveryPosition) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  FragmentPtr f = Chain(*mol, 2);
  // One record holding one chlorine atom has to fill six places, three on each carbon, so
  // resolution must add copies of it for the other hydrogens.
  parser.AddPendingAttachment(NewAtom(*mol, 17, 0), false, 1, Role::EveryPosition);
  ASSERT_TRUE(parser.ResolveScopeAttachments(*mol, f.get(), nullptr, 1));
  EXPECT_EQ(Canonical(*mol), CanonicalOfSmiles("ClC(Cl)(Cl)C(Cl)(Cl)Cl"));
}

TEST(ResolveAttachments, HydroAddsWhereValenceAllows) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  FragmentPtr f = std::make_unique<Fragment>(3);
  XqAtomBase* c = NewAtom(*mol, 6, 1);   // valence 3 after its two bonds
  XqAtomBase* n = NewAtom(*mol, 7, 0);   // valence 2
  XqAtomBase* full = NewAtom(*mol, 6, 2);
  mol->NewBond(c, n, 1);
  mol->NewBond(n, full, 1);
  mol->NewBond(full, c, 1);
  f->SetSlot(1, c);
  f->SetSlot(2, n);
  f->SetSlot(3, full);
  f->m_searchCount = 3;
  // Each pass queues one locant and uses it at once, which pairs record i with atom i. Atom 3 gets
  // no record and serves as the control: its two hydrogens must not change.
  for (unsigned i = 1; i <= 2; ++i) {
    parser.QueueLocant(NumericLocant(i));
    parser.AddHydroRecord(true);
  }
  ASSERT_TRUE(parser.ResolveScopeAttachments(*mol, f.get(), nullptr, 1));
  EXPECT_EQ(c->GetImplicitHCount(), 2u);
  EXPECT_EQ(n->GetImplicitHCount(), 1u);
  EXPECT_EQ(full->GetImplicitHCount(), 2u);
}

// A hydro prefix on an atom without a bond to spare names no molecule: the
// attachment fails with a message and the atom keeps its hydrogens.
TEST(ResolveAttachments, HydroOnFullAtomFails) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  FragmentPtr f = std::make_unique<Fragment>(3);
  XqAtomBase* c = NewAtom(*mol, 6, 1);     // valence 3 after its two bonds
  XqAtomBase* n = NewAtom(*mol, 7, 0);     // valence 2
  XqAtomBase* full = NewAtom(*mol, 6, 2);  // valence 4
  mol->NewBond(c, n, 1);
  mol->NewBond(n, full, 1);
  mol->NewBond(full, c, 1);
  f->SetSlot(1, c);
  f->SetSlot(2, n);
  f->SetSlot(3, full);
  f->m_searchCount = 3;
  // Atom 3 already has two ring bonds and two hydrogens, so its valence of 4 leaves no place for
  // the hydrogen that the prefix asks for.
  parser.QueueLocant(NumericLocant(3));
  parser.AddHydroRecord(true);
  XqTest::XqMessageCapture messages;
  EXPECT_FALSE(parser.ResolveScopeAttachments(*mol, f.get(), nullptr, 1));
  ASSERT_FALSE(messages.lines.empty());
  EXPECT_NE(messages.lines.front().find("hydro prefix on a saturated atom"), std::string::npos);
  EXPECT_EQ(full->GetImplicitHCount(), 2u);
}

TEST(ResolveAttachments, HydrogenNeutralisesTheAnion) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  FragmentPtr f = std::make_unique<Fragment>(1);
  f->SetSlot(1, NewAtom(*mol, 8, 0, -1));
  f->m_searchCount = 1;
  // The record is linked in by hand because it carries no atom, and AddPendingAttachment treats a
  // null atom as an internal error. Resolving it raises the charge from -1 to 0 and adds one
  // hydrogen.
  parser.Scope()->pending = new PendingAttachment{nullptr, nullptr, Role::Anion, 7};
  ASSERT_TRUE(parser.ResolveScopeAttachments(*mol, f.get(), nullptr, 1));
  EXPECT_EQ(f->Slot(1)->GetFormalCharge(), 0);
  EXPECT_EQ(f->Slot(1)->GetImplicitHCount(), 1u);
  // Without an anion the lookup fails.
  parser.Scope()->pending = new PendingAttachment{nullptr, nullptr, Role::Anion, 7};
  XqTest::XqMessageCapture messages;
  EXPECT_FALSE(parser.ResolveScopeAttachments(*mol, f.get(), nullptr, 1));
}

TEST(ResolveAttachments, StereoRecordWithoutAPlaceIsDropped) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  FragmentPtr f = Chain(*mol, 2);
  // With both slots empty the descriptor has no atom or bond to refer to. That is not an error:
  // resolution succeeds and no note is written.
  f->SetSlot(1, nullptr);
  f->SetSlot(2, nullptr);
  parser.Scope()->stereo.push_back({'E', 0, 0});
  ASSERT_TRUE(parser.ResolveScopeAttachments(*mol, f.get(), nullptr, 1));
  EXPECT_TRUE(parser.Notes().stereo.atoms.empty());
  EXPECT_TRUE(parser.Notes().stereo.bonds.empty());
}

TEST(ResolveSubstituentPrefixes, KeepsTheSubstituentsOwnRecord) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  XqAtomBase* parentPrefix = NewAtom(*mol, 35, 0);
  parser.AddPendingAttachment(parentPrefix, false, 1, NumericLocant(1));
  parser.MovePendingToResolved();
  // The marker separates the parent's older records from those of the substituent. Only records in
  // front of it may be resolved onto the ethyl, so the bromine must still follow it at the end.
  parser.Scope()->marker = parser.Scope()->resolved;
  // After the blank: 2-chloro on an ethyl whose own record is newest.
  FragmentPtr ethyl = Chain(*mol, 2);
  parser.AddPendingAttachment(NewAtom(*mol, 17, 0), false, 1, NumericLocant(2));
  // This record describes how the ethyl itself joins the parent, so it has to survive while the
  // chlorine before it is bonded to C2. It is recognised by being the newest.
  parser.AddPendingAttachment(ethyl->Slot(1), false, 1, 0);
  ASSERT_TRUE(parser.ResolveSubstituentPrefixes(*mol, ethyl.get()));
  const PendingAttachment* r = parser.Scope()->resolved;
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->atom, ethyl->Slot(1));
  EXPECT_EQ(r->next, parser.Scope()->marker);
  EXPECT_EQ(r->next->atom, parentPrefix);
  // The two neighbours are C1 and the chlorine, which shows that the prefix reached the ethyl and
  // not the parent.
  EXPECT_EQ(ethyl->Slot(2)->GetExplicitDegree(), 2u);
}

TEST(CopyFragmentIntoMolecule, CopiesTheWholeGroupAndItsDescriptors) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  FragmentPtr f = Chain(*mol, 3);
  XqBondBase* bond = f->Slot(2)->GetBond(f->Slot(3));
  // Only the bond order is changed and the hydrogens are left alone, because the test needs a
  // double bond to carry a descriptor and not a valid propene.
  bond->SetOrder(2);
  parser.Notes().stereo.bonds.push_back({'E', bond});
  parser.Notes().stereo.atoms.push_back({'R', f->Slot(1)});
  XqAtomBase* copy = CopyFragmentIntoMolecule(parser, f->Slot(1));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, f->Slot(1));
  // The copy follows the bonds from the given atom through the whole group, so three atoms become
  // six.
  EXPECT_EQ(mol->CountAtoms(), 6u);
  EXPECT_EQ(copy->GetExplicitDegree(), 1u);
  EXPECT_EQ(copy->GetImplicitHCount(), 3u);
  EXPECT_EQ(parser.Notes().stereo.bonds.size(), 2u);
  EXPECT_EQ(parser.Notes().stereo.atoms.size(), 2u);
  // Copied descriptors are appended after the existing ones and must point at the new atoms.
  // Otherwise both notes would describe the same centre.
  EXPECT_EQ(parser.Notes().stereo.atoms[1].atom, copy);
  EXPECT_EQ(CopyFragmentIntoMolecule(parser, nullptr), nullptr);
}

TEST(CountAttachments, CountsPendingAndResolved) {
  XqGraphMol mol;
  NameParser parser(*mol, "");
  parser.AddPendingAttachment(mol->NewAtom(6), false, 1, 0);
  parser.MovePendingToResolved();
  parser.AddPendingAttachment(mol->NewAtom(6), false, 1, 0);
  EXPECT_EQ(parser.CountAttachments(), 2u);
  EXPECT_EQ(BondKindToOrder(0), 1u);
  EXPECT_EQ(BondKindToOrder(3), 3u);
  // Kind 5 is the hydro record seen above. It changes hydrogens and makes no bond, hence order 0.
  EXPECT_EQ(BondKindToOrder(5), 0u);
}

// --- Stereo words ------------------------------------------------------------

TEST(StereoWords, RecordDescriptorsForTheParentsDoubleBonds) {
  struct Case {
    const char* name;
    std::vector<unsigned> codes;  // the bond descriptors, in order
  };
  const Case cases[] = {
      {"cis-but-2-ene", {'Z'}},
      {"trans-but-2-ene", {'E'}},
      {"E-but-2-ene", {'E'}},
      {"E,Z-hexa-2,4-diene", {'E', 'Z'}},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    NameParser parser(*mol, c.name);
    ASSERT_TRUE(parser.ParseName()) << c.name;
    std::vector<unsigned> codes;
    for (const XqIUPAC::BondDescriptor& d : parser.Notes().stereo.bonds) {
      codes.push_back(d.code);
      // A descriptor on a single bond would mean nothing, so each one recorded must sit on a bond
      // that was really made double.
      EXPECT_EQ(d.bond->GetOrder(), 2u) << c.name;
    }
    EXPECT_EQ(codes, c.codes) << c.name;
  }
}

TEST(StereoWords, AreRefusedAfterALocantOrWithoutAHyphen) {
  // The three names fail for different reasons: a locant stands before the stereo word, a blank
  // replaces the hyphen, and X is not a descriptor letter.
  for (const char* name : {"2-cis-butene", "cis but-2-ene", "cis,X-but-2-ene"}) {
    XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    NameParser parser(*mol, name);
    EXPECT_FALSE(parser.ParseName()) << name;
  }
}

// --- Token classes -----------------------------------------------------------------

TEST(TokenClasses, MembersFromTheTables) {
  // A result of 0 means only that this function gives no length. PENT is such a word, so 0 must
  // not be read as "not a chain word".
  EXPECT_EQ(ChainStemLength(Word::PENT), 0u);
  EXPECT_EQ(ChainStemLength(Word::PROP), 3u);
  EXPECT_TRUE(IsHalideClassWord(Word::ISOTHIOCYANATE));
  EXPECT_FALSE(IsHalideClassWord(Word::ESTER));
  // The flag widens the class: HYDROCHLORIDE counts only when it is set, while TOSYLATE counts
  // without it.
  EXPECT_FALSE(IsAnionWord(Word::HYDROCHLORIDE, false));
  EXPECT_TRUE(IsAnionWord(Word::HYDROCHLORIDE, true));
  EXPECT_TRUE(IsAnionWord(Word::TOSYLATE, false));
  EXPECT_TRUE(IsMonoacidStem(Word::ACET));
  EXPECT_TRUE(IsDiacidStem(Word::SUCCIN));
  EXPECT_TRUE(IsAcidStemSuffix(Word::OYL));
  EXPECT_EQ(ParentHydrideKind(Word::SULFAN), 1u);
  EXPECT_EQ(ParentHydrideKind(Word::SILAN), 2u);
  EXPECT_EQ(ParentHydrideKind(Word::ETH), 0u);
  EXPECT_EQ(CarboSuffixForClassWord(Word::AMIDE), Word::CARBOXAMIDE);
  EXPECT_EQ(AcidSuffixForClassWord(Word::SULFONIC, Word::ALDEHYDE), 0u);
  EXPECT_EQ(AcidSuffixForClassWord(Word::SULFONIC, Word::AMIDE), Word::SULFONAMIDE);
  EXPECT_TRUE(IsAcidWordAllowed(Word::SULFONIC, Word::ACID));
  EXPECT_TRUE(IsAcidWordAllowed(Word::CARBOTHIOIC, Word::O_ACID));
  // A carbodithioic acid has sulfur in both places and no oxygen to carry the acid hydrogen, so
  // the O-acid form is refused.
  EXPECT_FALSE(IsAcidWordAllowed(Word::CARBODITHIOIC, Word::O_ACID));
}

// --- Readers ----------------------------------------------------------------------

TEST(ParseIsotopeAndCharge, ChargesAndOxidationNumbers) {
  struct Case {
    const char* text;
    bool ok;
    int charge;
    unsigned isotope;
  };
  // The sign may stand before or after the digit or be left out, which means positive, and a sign
  // alone counts as one. Roman numerals work too, but IX is refused. A hyphen starts an isotope
  // only if digits follow: "-14" sets 14, while "-CHLORO" succeeds and changes nothing.
  const Case cases[] = {
      {"(2+)", true, 2, 0}, {"(+2)", true, 2, 0},  {"(2)", true, 2, 0},
      {"(2-)", true, -2, 0}, {"(-2)", true, -2, 0}, {"(+)", true, 1, 0},
      {"(IV)", true, 4, 0},  {"(IX)", false, 0, 0}, {"-14", true, 0, 14},
      {"-CHLORO", true, 0, 0}, {"(3+) CATION", true, 3, 0},
  };
  for (const Case& c : cases) {
    XqGraphMol mol;
    NameParser parser(*mol, c.text);
    // The reader writes to the atom of the current fragment, so one has to be adopted before the
    // call.
    ASSERT_TRUE(parser.AdoptFragment(OneAtomFragment(NewAtom(*mol, 26, 0))));
    XqTest::XqMessageCapture messages;
    EXPECT_EQ(parser.ParseIsotopeAndCharge(), c.ok) << c.text;
    if (!c.ok) continue;
    XqAtomBase* atom = parser.CurrentFragment()->Slot(1);
    EXPECT_EQ(atom->GetFormalCharge(), c.charge) << c.text;
    EXPECT_EQ(atom->GetIsotope(), c.isotope) << c.text;
  }
}

TEST(ParseLambdaValence, MarksAndDigits) {
  struct Case {
    const char* text;
    unsigned value;
  };
  // The mark may be the word, the TeX form or the HTML entity, and a bare digit is accepted as
  // well. A mark without a digit gives 0, the same as no mark at all.
  const Case cases[] = {{"LAMBDA5", 5}, {"$L^{5}", 5}, {"5", 5}, {"LAMBDA", 0},
                        {"LX", 0},      {"&#955;*3*", 3}, {"X", 0}};
  for (const Case& c : cases) {
    const char* text = c.text;
    EXPECT_EQ(ParseLambdaValence(text), c.value) << c.text;
  }
}

TEST(BuildChalcogenAcidCarbon, ThioicAcids) {
  XqGraphMol s;
  // The acid word decides which atom carries the hydrogen: the S-acid keeps C=O and gets SH, and
  // the O-acid keeps C=S and gets OH.
  ASSERT_NE(BuildChalcogenAcidCarbon(*s, Word::CARBOTHIOIC, Word::S_ACID), nullptr);
  EXPECT_EQ(Canonical(*s), CanonicalOfSmiles("O=CS"));
  XqGraphMol o;
  ASSERT_NE(BuildChalcogenAcidCarbon(*o, Word::CARBOTHIOIC, Word::O_ACID), nullptr);
  EXPECT_EQ(Canonical(*o), CanonicalOfSmiles("S=CO"));
  XqGraphMol none;
  EXPECT_EQ(BuildChalcogenAcidCarbon(*none, Word::CARBODITHIOIC, Word::O_ACID), nullptr);
  EXPECT_EQ(none->CountAtoms(), 0u);
}

TEST(ApplyReplacementRecords, AzoniaGetsItsChargeAndBondingNumber) {
  XqGraphMol mol;
  FragmentPtr f = Chain(*mol, 3);
  // Replacement also recomputes the hydrogens. N+ has four bonds, two of them to its neighbours,
  // so it keeps 2. Oxygen at the end of the chain has two bonds, one used, so it keeps 1.
  const ReplacementPrefix records[] = {{7, NumericLocant(2), 1, 0}, {8, NumericLocant(1), 0, 0}};
  ASSERT_TRUE(ApplyReplacementRecords(*f, records, 2));
  EXPECT_EQ(f->Slot(2)->GetAtomicNum(), 7u);
  EXPECT_EQ(f->Slot(2)->GetFormalCharge(), 1);
  EXPECT_EQ(f->Slot(2)->GetImplicitHCount(), 2u);
  EXPECT_EQ(f->Slot(1)->GetImplicitHCount(), 1u);
  // Position 2 is nitrogen by now, and an atom that has already been replaced cannot be replaced
  // again.
  const ReplacementPrefix again[] = {{16, NumericLocant(2), 0, 0}};
  EXPECT_FALSE(ApplyReplacementRecords(*f, again, 1));
  EXPECT_TRUE(ApplyReplacementRecords(*f, nullptr, 0));
}

}  // namespace
