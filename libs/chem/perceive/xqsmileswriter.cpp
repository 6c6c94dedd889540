// SMILES writer: hydrogen folding, attachment points, the depth-first walk,
// ring-closure digits and the text of atoms, bonds and components.
#include <algorithm>
#include <cstdio>

#include "xqchem/xqatompred.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmileswriterstate.h"
#include "xqsmilesnumbering.h"
#include "xqsmilesparser.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

using namespace XqSmilesAtomState;
namespace F = XqSmilesWriteFlag;

// Turns a molecule into SMILES text by running a state object through fixed stages, driven by
// XqSmilesOf: fold hydrogens, hide attachment dummies, order the atoms, number the walks, assign
// stereo marks, then write. The numbering stage records for each bond it walks a number and the
// atom it was walked from, and the writing stage uses these to tell chain bonds from ring
// closures. Atoms that reach the text move from New to Visited to Written, while folded hydrogens
// and hidden dummies sit outside that path. Bond strengths are counted in halves, so an aromatic
// bond is 3, between single (2) and double (4). The working vectors are recycled through one spare
// set per thread.
int XqSmilesBondValue(const XqBondBase& bond) {
  return bond.IsAromatic() ? 3 : 2 * static_cast<int>(bond.GetOrder());
}

namespace {
// The vectors a finished state leaves for the next one of its thread.
struct SpareBuffers {
  std::vector<XqSmilesAtomRecord> atoms;
  std::vector<XqSmilesBondRecord> bonds;
  std::vector<const XqAtomBase*> order;
  std::vector<XqSmilesWriterState::Link> links;
  std::vector<std::uint16_t> linkValues;
  std::vector<XqSmilesWriterState::BondFacts> bondFacts;
  std::vector<std::uint8_t> atomFacts;
  std::vector<unsigned> linkStart;
  std::vector<const XqSmilesWriterState::Link*> bondStack;
  std::vector<std::uint8_t> halfValence;
  // True while some state on this thread holds the vectors, so that a second state created
  // meanwhile does not swap them away from the first.
  bool inUse = false;
};
thread_local SpareBuffers t_spare;
}  // namespace

void XqSmilesWriterState::TakeSpareBuffers(unsigned atomCount) {
  if (t_spare.inUse) return;  // a state within a state: it allocates its own
  // The vectors of a very large molecule serve the next large one; a small
  // molecule after it lets them go, so that they are not kept for the
  // thread's life.
  constexpr std::size_t kKeptAtoms = 4096;
  // With 10000 slots kept, a molecule of 2000 atoms drops them (4 * 2000 is less than 10000),
  // while one of 3000 atoms keeps using them. Capacities up to 4096 are not dropped here.
  if (t_spare.atoms.capacity() > kKeptAtoms &&
      t_spare.atoms.capacity() > 4 * std::size_t{atomCount})
    t_spare = SpareBuffers();
  t_spare.inUse = true;
  m_ownsSpare = true;
  atoms.swap(t_spare.atoms);
  bonds.swap(t_spare.bonds);
  order.swap(t_spare.order);
  m_links.swap(t_spare.links);
  m_linkValues.swap(t_spare.linkValues);
  m_bondFacts.swap(t_spare.bondFacts);
  m_atomFacts.swap(t_spare.atomFacts);
  m_linkStart.swap(t_spare.linkStart);
  m_bondStack.swap(t_spare.bondStack);
  m_halfValence.swap(t_spare.halfValence);
  // clear() empties the vectors but keeps their memory. An empty m_halfValence matters most: it is
  // refilled only when its size differs from bondLimit, so values left by a molecule with the same
  // bond limit would be taken for this one's.
  m_links.clear();
  m_linkValues.clear();
  m_linkStart.clear();
  m_bondStack.clear();
  m_halfValence.clear();
}

// Swaps the grown vectors back for the next state. A state that allocated its own returns at the
// first test, and its vectors are freed with it.
void XqSmilesWriterState::GiveBackBuffers() {
  if (!m_ownsSpare) return;
  atoms.swap(t_spare.atoms);
  bonds.swap(t_spare.bonds);
  order.swap(t_spare.order);
  m_links.swap(t_spare.links);
  m_linkValues.swap(t_spare.linkValues);
  m_bondFacts.swap(t_spare.bondFacts);
  m_atomFacts.swap(t_spare.atomFacts);
  m_linkStart.swap(t_spare.linkStart);
  m_bondStack.swap(t_spare.bondStack);
  m_halfValence.swap(t_spare.halfValence);
  t_spare.inUse = false;
  m_ownsSpare = false;
}

XqSmilesWriterState::XqSmilesWriterState(const XqMolBase& mol, unsigned writeFlags)
    : molecule(&mol),
      atomLimit(mol.GetAtomIndexLimit()),
      bondLimit(mol.GetBondIndexLimit()),
      flags(writeFlags) {
  // Must come before the assigns below, which then fill the recycled memory instead of allocating.
  TakeSpareBuffers(atomLimit);
  // Records are looked up by atom and bond index, so the vectors are sized by the index limits and
  // not by the number of atoms or bonds.
  atoms.assign(atomLimit, XqSmilesAtomRecord{nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  bonds.assign(bondLimit, XqSmilesBondRecord{XqSmilesNotTaken, XqSmilesWalkOrigin::Untouched,
                                             XqSmilesDirection::None});
  std::fill(std::begin(ringDigits), std::end(ringDigits), XqSmilesFreeDigit);
  order.clear();
  order.reserve(mol.CountAtoms());
}

XqSmilesWriterState::~XqSmilesWriterState() {
  // Profiles are released while the records are still in this state; after the swap the records
  // would be in the spare set and their arrays out of reach.
  FreeRingProfiles();
  GiveBackBuffers();
}

void XqSmilesWriterState::FreeRingProfiles() {
  if (!ringProfilesMade) return;
  ringProfilesMade = false;
  for (XqSmilesAtomRecord& r : atoms) {
    // Only a profile longer than two entries owns a heap array; for shorter ones the pointer must
    // not be deleted.
    if (r.ringProfileLength > 2) delete[] r.ringProfile;
    r.ringProfile = nullptr;
    r.ringProfileLength = 0;
  }
}

// Takes just the implicit counts. Hydrogens that are atoms of the molecule stay New and are
// written as atoms of their own.
void XqSmilesWriterState::KeepAllHydrogens() {
  for (const XqAtomBase& a : XqAtomsOf(*molecule))
    Atom(&a).hydrogenCount = static_cast<std::uint8_t>(a.GetImplicitHCount());
}

// The first folding pass, to be run once per state: it adds the implicit counts to the records,
// and a second run would count them twice.
void XqSmilesWriterState::FoldHydrogens(bool isotopes, bool atomStereo, bool bondStereo) {
  FoldHydrogenAtoms(isotopes, atomStereo, bondStereo, true);
}

// The repeat pass, which leaves implicit hydrogens alone because FoldHydrogens has counted them
// already.
void XqSmilesWriterState::FoldHydrogenAtoms(bool isotopes, bool atomStereo, bool bondStereo) {
  FoldHydrogenAtoms(isotopes, atomStereo, bondStereo, false);
}

// Folds the hydrogen atoms not folded yet; run again when stereo that kept a
// hydrogen has been given up. With addImplicit, each atom's implicit
// hydrogens are counted first, as it is reached: an atom's count is read only
// once its own hydrogens are in, and a hydrogen folded into an atom not yet
// reached adds to what that atom's own count then adds to.
void XqSmilesWriterState::FoldHydrogenAtoms(bool isotopes, bool atomStereo, bool bondStereo,
                                            bool addImplicit) {
  // A hydrogen kept for a double bond's stereo must be one whose marks are
  // written; otherwise it would come back folded.
  auto hasWrittenStereoDoubleBond = [this](const XqAtomBase& atom) {
    for (const XqBondBase& b : XqBondsOf(atom))
      if (WritesBondStereo(b)) return true;
    return false;
  };
  for (const XqAtomBase& a : XqAtomsOf(*molecule)) {
    XqSmilesAtomRecord& rec = Atom(&a);
    if (addImplicit)
      rec.hydrogenCount = static_cast<std::uint8_t>(rec.hydrogenCount + a.GetImplicitHCount());
    // A hydrogen that already carries hydrogens is kept. In H2, with no implicit hydrogens, the
    // first atom folds into the second, whose count becomes 1; the second then fails this test and
    // is written as [HH].
    if (rec.hydrogenCount != 0 || a.GetAtomicNum() != 1 || rec.state == FoldedHydrogen) continue;
    // From here on, a hydrogen is kept when folding would lose something: as part of its
    // neighbour's count it can carry no map index, charge or isotope of its own. The map and
    // isotope only count when they are to be written.
    if ((flags & F::AtomMaps) && a.GetMapIndex() != 0) continue;
    if (a.GetFormalCharge() != 0 || (isotopes && a.GetIsotope() != 0)) continue;
    // Only a hydrogen with a single bond to one neighbour can be expressed as that neighbour's
    // count; a bridging or a lone one stays an atom.
    if (a.GetExplicitDegree() != 1) continue;
    XqBondBase* bond = XqFirstBond(a);
    if (!bond || bond->GetOrder() != 1) continue;
    XqAtomBase* n = bond->GetNbr(&a);
    if (atomStereo && XqAtomStereoNeedsHydrogen(*n)) continue;
    if (bondStereo && XqBondStereoNeedsHydrogen(*n) && hasWrittenStereoDoubleBond(*n)) continue;
    rec.state = FoldedHydrogen;
    XqSmilesAtomRecord& nr = Atom(n);
    nr.hydrogenCount = static_cast<std::uint8_t>(nr.hydrogenCount + 1);
    // The bond is no longer Untouched, so the numbering walk does not enter it, and the valence
    // sums can recognise it as one that leaves no symbol in the text.
    Bond(bond).walkOrigin = XqSmilesWalkOrigin::FoldedHydrogen;
  }
}

namespace {
bool IsAttachmentDummy(const XqAtomBase& a) {
  return a.GetAtomicNum() == 0 && a.GetMapIndex() != 0 && a.GetExplicitDegree() == 1;
}
}  // namespace

// Hides mapped dummies that have one bond. Their state is no longer New, so no walk enters them;
// the neighbour writes them after its own label, as in &1 for map index 1.
void XqSmilesWriterState::MarkAttachmentPoints() {
  for (const XqAtomBase& a : XqAtomsOf(*molecule)) {
    if (!IsAttachmentDummy(a)) continue;
    XqBondBase* bond = XqFirstBond(a);
    // Two such dummies bonded to each other stay ordinary atoms, since hiding both would leave no
    // atom to write them on.
    if (IsAttachmentDummy(*bond->GetNbr(&a))) continue;
    Atom(&a).state = HiddenAttachment;
    Bond(bond).walkOrigin = XqSmilesWalkOrigin::Attachment;
  }
}

void XqSmilesWriterState::FillOrderWithUnwritten() {
  order.clear();
  for (const XqAtomBase& a : XqAtomsOf(*molecule)) {
    std::uint8_t s = Atom(&a).state;
    // Folded hydrogens are left out. Hidden dummies stay in the order, but XqNumberWalksInOrder
    // starts no walk at them because they are not New.
    if (s == New || s == HiddenAttachment) order.push_back(&a);
  }
  orderCount = static_cast<unsigned>(order.size());
}

namespace {
int CompareRoles(XqSmilesWriterState&, const XqAtomBase* a, const XqAtomBase* b) {
  unsigned ra = a->GetReactionRole(), rb = b->GetReactionRole();
  return ra < rb ? -1 : ra > rb ? 1 : 0;
}
}  // namespace

void XqSmilesWriterState::OrderAsInput() {
  FillOrderWithUnwritten();
  // WriteAll only counts the role upwards as it puts out '>', so the atoms must come by ascending
  // role.
  if (molecule->IsReaction() && orderCount > 1) SortClass(order.data(), orderCount, CompareRoles);
  // Position in the order becomes the class index, which gives each ordered atom a distinct value
  // for the last tie-break in PreferBond and PreferLink.
  for (unsigned i = 0; i < orderCount; ++i) Atom(order[i]).classIndex = static_cast<int>(i);
  XqNumberWalksInOrder(*this);
}

int XqSmilesWriterState::CountVisitedNeighbours(const XqAtomBase& atom) {
  int n = 0;
  for (const XqAtomBase& nbr : XqNbrsOf(atom))
    if (Atom(&nbr).state == Visited) ++n;
  return n;
}

int XqSmilesWriterState::CountVisitedNeighbours(unsigned atomIndex) const {
  int n = 0;
  for (const Link* l = LinksBegin(atomIndex), *e = LinksEnd(atomIndex); l != e; ++l)
    if (atoms[l->nbrIndex].state == Visited) ++n;
  return n;
}

// Tells whether c is walked before b: ring closures to atoms already reached come first, then the
// stronger bond, then ring bonds, then (for ring bonds) the neighbour with more visited
// neighbours, then the lower class index. An aromatic bond (3) thus beats a single one (2) when
// both lead to new atoms. PreferLink applies the same tests and must change together with this.
bool XqSmilesWriterState::PreferBond(const XqBondBase* c, const XqBondBase* b,
                                     const XqAtomBase* from) {
  const XqAtomBase* cn = c->GetNbr(from);
  const XqAtomBase* bn = b->GetNbr(from);
  bool cClosure = Atom(cn).state != New;
  bool bClosure = Atom(bn).state != New;
  if (cClosure != bClosure) return cClosure;
  int cv = XqSmilesBondValue(*c), bv = XqSmilesBondValue(*b);
  if (cv != bv) return cv > bv;
  if (c->IsInRing() != b->IsInRing()) return c->IsInRing();
  if (c->IsInRing()) {
    int cc = CountVisitedNeighbours(*cn), bc = CountVisitedNeighbours(*bn);
    if (cc != bc) return cc > bc;
  }
  return Atom(cn).classIndex < Atom(bn).classIndex;
}

// PreferBond on two links of one atom.
bool XqSmilesWriterState::PreferLink(const Link& c, const Link& b) {
  const XqSmilesAtomRecord& cr = atoms[c.nbrIndex];
  const XqSmilesAtomRecord& br = atoms[b.nbrIndex];
  bool cClosure = cr.state != New;
  bool bClosure = br.state != New;
  if (cClosure != bClosure) return cClosure;
  int cv = LinkValue(&c), bv = LinkValue(&b);
  if (cv != bv) return cv > bv;
  const bool cRing = m_bondFacts[c.bondIndex].inRing;
  if (cRing != m_bondFacts[b.bondIndex].inRing) return cRing;
  if (cRing) {
    int cc = CountVisitedNeighbours(c.nbrIndex), bc = CountVisitedNeighbours(b.nbrIndex);
    if (cc != bc) return cc > bc;
  }
  return cr.classIndex < br.classIndex;
}

// Starts a walk at each atom still New, in order, so each connected part gets its own walk.
// Numbers begin at 1 because 0 means not numbered, which IsWalkRoot relies on.
void XqNumberWalksInOrder(XqSmilesWriterState& state) {
  if (!state.HasLinks()) state.GatherLinks();
  state.nextAtomNumber = state.nextBondNumber = 1;
  for (unsigned i = 0; i < state.orderCount; ++i) {
    XqSmilesAtomRecord& r = state.Atom(state.order[i]);
    if (r.state != New) continue;
    r.state = Visited;
    r.walkNumber = state.nextAtomNumber++;
    state.NumberWalk(state.order[i]);
  }
}

// The caller must have marked the atom Visited and given it its number; the walk itself numbers
// only the atoms it reaches from there.
void XqSmilesWriterState::NumberWalk(const XqAtomBase* atom) {
  if (!HasLinks()) GatherLinks();
  NumberWalkFrom(atom->GetIndex());
}

// Depth-first walk that takes the preferred untouched bond each time. In a ring of atoms 0, 1 and
// 2 started at 0, bond 0-1 gets number 1 and bond 1-2 number 2, both from the earlier atom. Bond
// 2-0 gets number 3 with origin 2, since it is met last and leads back to a visited atom. A ring
// closure thus has its later atom as origin.
void XqSmilesWriterState::NumberWalkFrom(unsigned atomIndex) {
  unsigned a = atomIndex;
  for (;;) {
    const Link* best = nullptr;
    unsigned candidates = 0;
    for (const Link* l = LinksBegin(a), *e = LinksEnd(a); l != e; ++l) {
      if (bonds[l->bondIndex].walkOrigin != XqSmilesWalkOrigin::Untouched) continue;
      ++candidates;
      if (!best || PreferLink(*l, *best)) best = l;
    }
    if (!best) return;
    XqSmilesBondRecord& br = bonds[best->bondIndex];
    // A non-negative origin marks the bond as taken and names the atom it was walked from. The
    // other values seen here, such as folded hydrogen and attachment, are told apart from it by
    // that sign.
    br.walkOrigin = static_cast<int>(a);
    br.walkNumber = nextBondNumber++;
    const unsigned n = best->nbrIndex;
    XqSmilesAtomRecord& nr = atoms[n];
    if (candidates > 1) {
      if (nr.state == New) {
        nr.state = Visited;
        nr.walkNumber = nextAtomNumber++;
        NumberWalkFrom(n);
      }
      // The links are scanned afresh, because the walk below may have come back to this atom
      // through a ring and taken one of its other bonds.
      continue;
    }
    // The last free bond led to an atom already reached, so it is a ring closure and nothing is
    // left to walk from here.
    if (nr.state != New) return;
    nr.state = Visited;
    nr.walkNumber = nextAtomNumber++;
    // With a single way on, the walk moves along in the loop instead of recursing, so a long
    // unbranched chain does not deepen the call stack.
    a = n;
  }
}

// An atom reached by a walk has the neighbour it came from with a lower number; only the start has
// none. Neighbours numbered 0 were not walked and are ignored.
bool XqSmilesWriterState::IsWalkRoot(const XqAtomBase& atom) {
  int own = Atom(&atom).walkNumber;
  for (const XqAtomBase& n : XqNbrsOf(atom)) {
    int w = Atom(&n).walkNumber;
    if (w != 0 && w < own) return false;
  }
  return true;
}

int XqSmilesWriterState::AllocateRingDigit(int bondIndex) {
  int d = 0;
  // The first nine closures of a component take 1 to 9 in turn, even if a lower digit is free
  // again, as in C1CC1C2CC2. Later ones take the lowest free number up to 99.
  if (digitCounter < 9) {
    d = ++digitCounter;
  } else {
    for (int i = 1; i < 100; ++i) {
      if (ringDigits[i] == XqSmilesFreeDigit) {
        d = i;
        break;
      }
    }
  }
  if (d != 0) ringDigits[d] = bondIndex;
  else digitOverflow = true;
  return d;
}

int XqSmilesWriterState::FindRingDigit(int bondIndex) const {
  for (int i = 1; i < 100; ++i)
    if (ringDigits[i] == bondIndex) return i;
  return 0;
}

namespace {
void AppendDigit(std::string& text, int d) {
  // A number of two digits needs the percent sign, so 12 is written %12; a bare 12 would read as
  // closures 1 and 2.
  if (d < 10) {
    text.push_back(static_cast<char>('0' + d));
  } else {
    text.push_back('%');
    text.push_back(static_cast<char>('0' + d / 10));
    text.push_back(static_cast<char>('0' + d % 10));
  }
}

// Decides from the valence whether the bare symbol is enough; v is the implicit hydrogens plus the
// bond orders, h the hydrogens to be written. Carbon with v 4 needs no brackets, with v 3 it does.
// A lower-case nitrogen with v 3 stays n when h is 0 but becomes [nH] when h is 1.
bool NeedsBrackets(unsigned z, unsigned v, unsigned h, bool lower) {
  switch (z) {
    case 0: return h > 0;
    case 5: return v < 3 || (v > 3 && h > 0);
    case 6: return v < 4 || (v > 4 && h > 0);
    case 7:
    case 15:
      if (v <= 2 || v == 4) return true;
      if (v == 3) return lower && h > 0;
      if (v == 5) return h >= 2;
      return h > 0;
    case 8: return v < 2 || (v > 2 && h > 0);
    case 16:
      if (v <= 1 || v == 3 || v == 5) return true;
      if (v == 2) return false;
      if (v == 4 || v == 6) return h >= 2;
      return h > 0;
    case 9:
    case 17:
    case 35:
    case 53: return v == 0 || (v > 1 && h > 0);
    default: return true;
  }
}
}  // namespace

// Gives the strength, in halves, at which the bond counts once it has been written. A marked bond
// is tested first, as in WriteLinkSymbol, since a slash replaces any other symbol and stands for a
// single bond.
int XqSmilesWriterState::ReadBackHalfValence(const XqBondBase& bond) const {
  const int direction = bonds[bond.GetIndex()].direction;
  if (direction == 1 || direction == 2) return 2;
  if (bond.IsAromatic() && !(flags & F::NoAromaticCase)) return 3;
  switch (bond.GetOrder()) {
    case 1: {
      // Unmarked between two lower-case atoms (see WriteLinkSymbol).
      const XqAtomBase* a = bond.GetBeginAtom();
      const XqAtomBase* b = bond.GetEndAtom();
      return a->IsAromatic() && b->IsAromatic() && !bond.IsInRing() && a->IsInRing() &&
                     b->IsInRing()
                 ? 3
                 : 2;
    }
    case 2: return 4;
    case 3: return 6;
    case 4: return 8;
    default: return 0;
  }
}

// The same rules as ReadBackHalfValence, from the gathered facts; the two must agree, or the
// choice of brackets would depend on whether links were gathered.
int XqSmilesWriterState::LinkHalfValence(unsigned atomIndex, const Link& l) const {
  const int direction = bonds[l.bondIndex].direction;
  if (direction == 1 || direction == 2) return 2;
  const BondFacts& f = m_bondFacts[l.bondIndex];
  if (f.aromatic && !(flags & F::NoAromaticCase)) return 3;
  switch (f.order) {
    case 1: {
      constexpr std::uint8_t both = AtomAromatic | AtomInRing;
      // The combined mask keeps a flag only if both atoms have it, so this picks out an unringed
      // bond between two aromatic ring atoms.
      return (m_atomFacts[atomIndex] & m_atomFacts[l.nbrIndex] & both) == both && !f.inRing ? 3 : 2;
    }
    case 2: return 4;
    case 3: return 6;
    case 4: return 8;
    default: return 0;
  }
}

// Tests whether a reader given the bare symbol and the written bonds would fill in exactly h
// hydrogens. Folded hydrogens are skipped because the text has no bond for them.
bool XqSmilesWriterState::ReaderGivesHydrogens(const XqAtomBase& atom, unsigned h,
                                               bool lower) const {
  if (HasLinks()) return ReaderGivesHydrogens(atom.GetIndex(), atom.GetAtomicNum(), h, lower);
  unsigned halfSum = 0, degree = 0;
  for (const XqBondBase& b : XqBondsOf(atom)) {
    if (bonds[b.GetIndex()].walkOrigin == -2) continue;  // folded hydrogen
    halfSum += static_cast<unsigned>(ReadBackHalfValence(b));
    ++degree;
  }
  return XqSmilesReaderHydrogens(atom.GetAtomicNum(), lower, halfSum, degree) == h;
}

// The same over the gathered links; each bond's half-valence is worked out
// once (bond directions are settled before the text is written).
bool XqSmilesWriterState::ReaderGivesHydrogens(unsigned atomIndex, unsigned atomicNum, unsigned h,
                                               bool lower) const {
  if (m_halfValence.size() != bondLimit) m_halfValence.assign(bondLimit, kUnknownHalfValence);
  unsigned halfSum = 0, degree = 0;
  for (const Link* l = LinksBegin(atomIndex), *e = LinksEnd(atomIndex); l != e; ++l) {
    if (bonds[l->bondIndex].walkOrigin == -2) continue;  // folded hydrogen
    std::uint8_t& hv = m_halfValence[l->bondIndex];
    // The value is the same from either end of the bond, so it can be stored under the bond's
    // index and reused for the other atom.
    if (hv == kUnknownHalfValence) hv = static_cast<std::uint8_t>(LinkHalfValence(atomIndex, *l));
    halfSum += hv;
    ++degree;
  }
  return XqSmilesReaderHydrogens(atomicNum, lower, halfSum, degree) == h;
}

// A folded hydrogen's bond order counts in orders, the atom's real valence, but not in halfSum or
// degree, which describe only what the text shows. m_halfValence must already be sized to
// bondLimit.
void XqSmilesWriterState::AddToLabelSums(unsigned atomIndex, const Link& l, LabelSums& sums) const {
  sums.orders += m_bondFacts[l.bondIndex].order;
  if (bonds[l.bondIndex].walkOrigin == XqSmilesWalkOrigin::FoldedHydrogen) return;
  std::uint8_t& hv = m_halfValence[l.bondIndex];
  if (hv == kUnknownHalfValence) hv = static_cast<std::uint8_t>(LinkHalfValence(atomIndex, l));
  sums.halfSum += hv;
  ++sums.degree;
}

void XqSmilesWriterState::WriteAtomLabel(const XqAtomBase& atom, unsigned atomIndex, unsigned h,
                                         int chirality, const LabelSums& sums) {
  unsigned z = atom.GetAtomicNum();
  char buffer[64];
  // "[R1]" says nothing but the number: a mapped dummy with hydrogens, a
  // charge, an isotope or a stereo mark is written as "[*...:1]" instead.
  if (z == 0 && (flags & F::RGroups) && atom.GetMapIndex() != 0 && h == 0 && chirality == 0 &&
      atom.GetFormalCharge() == 0 && !((flags & F::Isotopes) && atom.GetIsotope() != 0)) {
    std::snprintf(buffer, sizeof buffer, "[R%d]", static_cast<int>(atom.GetMapIndex()));
    text += buffer;
    return;
  }
  // A named dummy is written by its name alone, cut to 12 characters; charge, isotope, hydrogens
  // and map index are not added.
  if (z == 0 && (flags & F::AtomNames) && atom.GetName()[0] != '\0') {
    std::snprintf(buffer, sizeof buffer, "[%.12s]", atom.GetName());
    text += buffer;
    return;
  }
  unsigned isotope = (flags & F::Isotopes) ? atom.GetIsotope() : 0;
  unsigned map = (flags & F::AtomMaps) ? atom.GetMapIndex() : 0;
  int charge = atom.GetFormalCharge();
  const char* symbol = XqElementSymbol(z);
  char numbered[16];
  bool lower = false;
  if (symbol[0] == '\0') {
    if (z == 0) {
      symbol = "*";
    } else {
      std::snprintf(numbered, sizeof numbered, "#%u", z);
      symbol = numbered;
    }
  } else {
    lower = (m_atomFacts[atomIndex] & AtomAromatic) && !(flags & F::NoAromaticCase);
  }
  // With two or more hydrogens the atom has two equal neighbours and so no handedness to write.
  if (h >= 2) chirality = 0;
  // Both tests are needed: NeedsBrackets looks at the atom's valence in the molecule, and the
  // reader test at the hydrogens the written text would give back.
  bool brackets = isotope != 0 || charge != 0 || chirality != 0 || map != 0 ||
                  NeedsBrackets(z, atom.GetImplicitHCount() + sums.orders, h, lower) ||
                  XqSmilesReaderHydrogens(z, lower, sums.halfSum, sums.degree) != h;
  if ((flags & F::BracketHydrogens) && h != 0) brackets = true;
  if (!brackets) {
    // Adding 32 makes an ASCII capital lower case; only the first letter changes, so a bracketed
    // Se becomes se.
    text.push_back(lower ? static_cast<char>(symbol[0] + 32) : symbol[0]);
    text += symbol + 1;
    return;
  }
  text.push_back('[');
  // The parts follow the order SMILES prescribes: isotope, symbol, chirality, hydrogens, charge,
  // map. Carbon with isotope 13, chirality 2, one hydrogen and map 5 gives [13C@@H:5]. Counts and
  // charges of one are written without the number.
  if (isotope != 0) text += std::to_string(isotope);
  text.push_back(lower ? static_cast<char>(symbol[0] + 32) : symbol[0]);
  text += symbol + 1;
  if (chirality != 0) {
    text.push_back('@');
    if (chirality == 2) text.push_back('@');
  }
  if (h >= 1) {
    text.push_back('H');
    if (h >= 2) text += std::to_string(h);
  }
  if (charge > 0) {
    text.push_back('+');
    if (charge >= 2) text += std::to_string(charge);
  } else if (charge < 0) {
    text.push_back('-');
    if (charge <= -2) text += std::to_string(-charge);
  }
  if (map != 0) {
    text.push_back(':');
    text += std::to_string(map);
  }
  text.push_back(']');
}

// The direction is stored as seen from the bond's begin atom. Walked from the other end, the slash
// must be turned round to describe the same geometry.
int XqSmilesWriterState::DirectionSeenFrom(const XqBondBase& bond, const XqAtomBase* from) const {
  int d = bonds[bond.GetIndex()].direction;
  if (d == XqSmilesDirection::None || bond.GetBeginAtom() == from) return d;
  return XqSmilesOtherDirection(d);
}

void XqSmilesWriterState::SetDirectionSeenFrom(const XqBondBase& bond, const XqAtomBase* from,
                                               int value) {
  if (bond.GetBeginAtom() != from) value = XqSmilesOtherDirection(value);
  Bond(&bond).direction = value;
}

void XqSmilesWriterState::WriteDirectionSymbol(int direction) {
  text.push_back(direction == XqSmilesDirection::Backslash ? '\\' : '/');
}

void XqSmilesWriterState::WriteLinkSymbol(unsigned atomIndex, const XqAtomBase* a, const Link& l) {
  if (bonds[l.bondIndex].direction != XqSmilesDirection::None) {
    WriteDirectionSymbol(DirectionSeenFrom(*l.bond, a));
    return;
  }
  const bool noCase = (flags & F::NoAromaticCase) != 0;
  const BondFacts& f = m_bondFacts[l.bondIndex];
  const std::uint8_t af = m_atomFacts[atomIndex], bf = m_atomFacts[l.nbrIndex];
  const bool bothAromatic = (af & bf & AtomAromatic) != 0;
  if (f.aromatic && !noCase) {
    // Between two lower-case atoms an aromatic bond is implied, so the colon is written only when
    // one of the atoms is not aromatic.
    if (!bothAromatic) text.push_back(':');
    return;
  }
  switch (f.order) {
    case 1:
      if (noCase) return;
      // A bare bond between lower-case atoms would be read as aromatic, so a single one is spelled
      // out. The exception is a bond outside rings that joins two ring atoms, which is left bare
      // and which LinkHalfValence therefore counts as 3. Upper-case output does not need the dash.
      if (bothAromatic && (f.inRing || !(af & AtomInRing) || !(bf & AtomInRing)))
        text.push_back('-');
      return;
    case 2: text.push_back('='); return;
    case 3: text.push_back('#'); return;
    case 4: text.push_back('$'); return;
    default: return;
  }
}

void XqSmilesWriterState::WriteComponent(const XqAtomBase* atom, const XqAtomBase* from) {
  if (!HasLinks()) GatherLinks();
  WriteComponentFrom(atom, atom->GetIndex(), from);
}

// Writes the atom and what hangs from it; the caller must have marked it Written. For the ring 0,
// 1, 2 numbered above, atom 0 sees bond 2-0 leading to an atom not yet written and opens digit 1.
// Atom 2 finds the same bond with itself as origin and atom 0 Written, and closes it. With carbons
// the text is C1CC1.
void XqSmilesWriterState::WriteComponentFrom(const XqAtomBase* atom, unsigned atomIndex,
                                             const XqAtomBase* from) {
  const XqAtomBase* a = atom;
  unsigned ai = atomIndex;
  const XqAtomBase* f = from;
  // This level's links live in m_bondStack from `base` on (deeper levels
  // push above it and pop before returning).
  const std::size_t base = m_bondStack.size();
  if (m_halfValence.size() != bondLimit) m_halfValence.assign(bondLimit, kUnknownHalfValence);
  for (;;) {
    XqSmilesAtomRecord& ar = atoms[ai];
    // One pair per atom, in text order, with the atom it was written from; the start of a
    // component has null there.
    if (m_walk) m_walk[m_walkCount++] = XqSmilesWalkPair{f, a};

    // One pass over the atom's links: what its label needs, its children
    // (kept in this level's slots) and how many links each step below takes
    // up (the states these counts read do not change before the children
    // are written, so a step with nothing to do is skipped).
    const int origin = static_cast<int>(ai);
    unsigned attachments = 0, closing = 0, opening = 0;
    LabelSums sums;
    // Drops the children of the previous atom when the loop has moved on along the chain; entries
    // below base belong to the outer levels.
    m_bondStack.resize(base);
    const Link* const linksBegin = LinksBegin(ai);
    const Link* const linksEnd = LinksEnd(ai);
    for (const Link* l = linksBegin; l != linksEnd; ++l) {
      AddToLabelSums(ai, *l, sums);
      const int o = bonds[l->bondIndex].walkOrigin;
      if (o == XqSmilesWalkOrigin::Attachment) {
        ++attachments;
      } else if (o >= 0) {
        const std::uint8_t ns = atoms[l->nbrIndex].state;
        if (o == origin) {
          if (ns == Written) ++closing;
          else if (ns == Visited) m_bondStack.push_back(l);
        } else if (ns == Visited) {
          ++opening;
        }
      }
    }
    WriteAtomLabel(*a, ai, ar.hydrogenCount, ar.chirality, sums);

    // Attachment points, by ascending map index.
    unsigned lastMap = 0;
    while (attachments != 0) {
      const Link* pick = nullptr;
      unsigned pickMap = 0;
      for (const Link* l = linksBegin; l != linksEnd; ++l) {
        if (bonds[l->bondIndex].walkOrigin != XqSmilesWalkOrigin::Attachment) continue;
        unsigned m = l->nbr->GetMapIndex();
        if (m > lastMap && (!pick || m < pickMap)) {
          pick = l;
          pickMap = m;
        }
      }
      if (!pick) break;
      text.push_back('&');
      WriteLinkSymbol(ai, a, *pick);
      if (pickMap < 10) {
        text.push_back(static_cast<char>('0' + pickMap));
      } else {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%%%02u", pickMap % 100);
        text += buffer;
      }
      lastMap = pickMap;
    }

    // Ring closures closed here, then those opened here, by walk number.
    for (int pass = 0; pass < 2; ++pass) {
      if ((pass == 0 ? closing : opening) == 0) continue;
      int last = 0;
      for (;;) {
        const Link* pick = nullptr;
        int pickNumber = 0;
        for (const Link* l = linksBegin; l != linksEnd; ++l) {
          const XqSmilesBondRecord& br = bonds[l->bondIndex];
          if (br.walkOrigin < 0 || br.walkNumber <= last) continue;
          std::uint8_t ns = atoms[l->nbrIndex].state;
          bool match = pass == 0 ? (br.walkOrigin == origin && ns == Written)
                                 : (br.walkOrigin != origin && ns == Visited);
          if (!match) continue;
          if (!pick || br.walkNumber < pickNumber) {
            pick = l;
            pickNumber = br.walkNumber;
          }
        }
        if (!pick) break;
        last = pickNumber;
        int bi = static_cast<int>(pick->bondIndex);
        if (pass == 0) {
          int d = FindRingDigit(bi);
          ringDigits[d] = XqSmilesFreeDigit;
          AppendDigit(text, d);
        } else {
          // The bond symbol is written at the opening digit only; the closing digit stands alone.
          WriteLinkSymbol(ai, a, *pick);
          AppendDigit(text, AllocateRingDigit(bi));
        }
      }
    }

    // Children, by walk number: branches in parentheses, the last one
    // continues the chain.
    const std::size_t children = m_bondStack.size();
    if (children == base) return;
    if (children - base > 1)
      std::sort(m_bondStack.begin() + static_cast<std::ptrdiff_t>(base), m_bondStack.end(),
                [this](const Link* x, const Link* y) {
                  return bonds[x->bondIndex].walkNumber < bonds[y->bondIndex].walkNumber;
                });
    for (std::size_t k = base; k + 1 < children; ++k) {
      // The slot is read by index each time, because deeper levels push onto the same vector and
      // may move its memory.
      const Link* l = m_bondStack[k];
      text.push_back('(');
      // Must be set before going down: atoms further on recognise a ring closure back to this one
      // by its being Written.
      atoms[l->nbrIndex].state = Written;
      WriteLinkSymbol(ai, a, *l);
      WriteComponentFrom(l->nbr, l->nbrIndex, a);
      text.push_back(')');
    }
    const Link* child = m_bondStack[children - 1];
    atoms[child->nbrIndex].state = Written;
    WriteLinkSymbol(ai, a, *child);
    // The last child is handled by looping, not by a call, so only branches deepen the recursion.
    f = a;
    a = child->nbr;
    ai = child->nbrIndex;
  }
}

bool XqSmilesWriterState::WriteAll(XqSmilesWalkPair* walk) {
  if (!HasLinks()) GatherLinks();
  // Half-valences stored before the bond directions were set may no longer hold, so they are
  // worked out again for the text.
  m_halfValence.clear();
  m_walk = walk;
  m_walkCount = 0;
  unsigned roleCount = molecule->IsReaction() ? 1 : 0;
  bool separatorDue = false;
  for (unsigned i = 0; i < orderCount; ++i) {
    const XqAtomBase* s = order[i];
    XqSmilesAtomRecord& r = Atom(s);
    // Atoms already written as part of an earlier component are passed over here, as are hidden
    // dummies.
    if (r.state != Visited) continue;
    // A reaction starts at 1, so atoms of role 1 need no sign. If role 3 follows directly, two
    // signs are written, giving A>>B, and the cleared flag keeps a dot from following them.
    while (roleCount < s->GetReactionRole()) {
      text.push_back('>');
      ++roleCount;
      separatorDue = false;
    }
    // Closures do not span components, so each one can start again from digit 1.
    digitCounter = 0;
    if (separatorDue) text.push_back('.');
    r.state = Written;
    WriteComponentFrom(s, s->GetIndex(), nullptr);
    separatorDue = true;
  }
  // Supplies the signs still due when the later roles have no atoms: with role 1 alone both are
  // missing, with role 2 as the last one is.
  if (roleCount == 1) text += ">>";
  else if (roleCount == 2) text.push_back('>');
  return !digitOverflow;
}

bool XqSmilesWriterState::HasAnyAtomStereo() const {
  for (const XqAtomBase& a : XqAtomsOf(*molecule))
    if (a.HasStereoSpecified(65)) return true;
  return false;
}

bool XqSmilesWriterState::FindWrittenStereoBonds() {
  for (const XqBondBase& b : XqBondsOf(*molecule)) {
    if (!XqIsWrittenStereoDoubleBond(b, RingMarks())) continue;
    // Allocated at the first hit only, so an empty vector means that no bond qualified.
    if (bondStereo.empty()) bondStereo.assign(bondLimit, 0);
    bondStereo[b.GetIndex()] = XqSmilesBondStereo::Written;
  }
  return !bondStereo.empty();
}

// Returns false only when ring numbers ran out, and out is then empty because the partial text
// goes with the state. An empty molecule succeeds with empty text, and walk is left untouched.
bool XqSmilesOf(std::string& out, const XqMolBase& mol, unsigned flags, XqSmilesWalkPair* walk) {
  out.clear();
  if (mol.CountAtoms() == 0) return true;
  XqSmilesWriterState state(mol, flags);
  state.text.swap(out);  // the text grows in the caller's buffer
  if (flags & F::AtomStereo) state.atomStereoPresent = state.HasAnyAtomStereo();
  if (flags & F::BondStereo) state.bondStereoPresent = state.FindWrittenStereoBonds();
  if (flags & F::Hydrogens)
    state.KeepAllHydrogens();
  else
    state.FoldHydrogens(flags & F::Isotopes, flags & F::AtomStereo, flags & F::BondStereo);
  if (flags & F::AttachmentPoints) state.MarkAttachmentPoints();
  if (state.bondStereoPresent) state.SettleBondMarks();
  if (flags & F::Canonical)
    state.OrderCanonically(flags);
  else
    state.OrderAsInput();
  // Chirality and directions must be in the records before WriteAll, which reads them for the
  // labels, bond symbols and bracket decisions.
  if ((flags & F::AtomStereo) && state.atomStereoPresent) state.AssignAtomStereo(mol);
  if ((flags & F::BondStereo) && state.bondStereoPresent) state.AssignBondDirections(mol);
  // Clears one entry for each possible atom index. WriteAll fills from the front, so the first
  // pair with a null atom marks the end of the walk.
  if (walk) std::fill(walk, walk + state.atomLimit, XqSmilesWalkPair{nullptr, nullptr});
  if (!state.WriteAll(walk)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unable to write SMILES: more than 99 ring closures open at once");
    return false;
  }
  out.swap(state.text);
  return true;
}

// The success flag is dropped, so a molecule with too many open rings yields an empty string.
std::string XqSmilesOf(const XqMolBase& mol, unsigned flags) {
  std::string out;
  XqSmilesOf(out, mol, flags);
  return out;
}

void XqWriteCanonicalSmiles(std::string& out, const XqMolBase& mol) {
  XqSmilesOf(out, mol, F::CanonicalMapped);
}
std::string XqWriteCanonicalSmiles(const XqMolBase& mol) {
  return XqSmilesOf(mol, F::CanonicalMapped);
}
void XqWriteCanonicalIsomericSmiles(std::string& out, const XqMolBase& mol) {
  XqSmilesOf(out, mol, F::CanonicalIsomericMapped);
}
std::string XqWriteCanonicalIsomericSmiles(const XqMolBase& mol) {
  return XqSmilesOf(mol, F::CanonicalIsomericMapped);
}
// The array in walk, if given, must have room for the molecule's atom index limit, not just its
// atom count, since that many entries are cleared.
void XqWriteSmilesWithWalk(std::string& out, const XqMolBase& mol, XqSmilesWalkPair* walk) {
  XqSmilesOf(out, mol, F::Mapped, walk);
}

bool XqSameCanonicalSmiles(const XqMolBase& a, const XqMolBase& b) {
  return XqWriteCanonicalSmiles(a) == XqWriteCanonicalSmiles(b);
}

}  // namespace XqChem
