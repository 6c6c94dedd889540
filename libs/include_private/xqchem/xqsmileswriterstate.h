// Work state of one SMILES write or canonical partition: per-atom and
// per-bond work records, the ordered partition and the output text.
#ifndef XQCHEM_XQSMILESWRITERSTATE_H
#define XQCHEM_XQSMILESWRITERSTATE_H

#include <cstdint>
#include <string>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqchem/xqsmiles.h"

namespace XqChem {

struct XqSmilesAtomRecord {
  int* ringProfile;            // owned when ringProfileLength >= 3
  unsigned ringProfileLength;  // 0: not computed
  unsigned classSize;          // at a class's first member; 0 elsewhere
  int chirality;               // 0 none, 2 "@@", 3 "@"; 8 unresolved (search)
  int classIndex;              // position of the class's first member
  int walkNumber;              // discovery order from 1; 0 never reached
  std::uint8_t hydrogenCount;
  std::uint8_t state;
  std::uint8_t needsRefinement;
  std::int8_t degree;  // walkable bonds
};

// A bond record's walkOrigin when it is not the index of the atom the walk
// took the bond from.
namespace XqSmilesWalkOrigin {
enum : int {
  Untouched = -1,       // not taken (yet)
  FoldedHydrogen = -2,  // the bond to a hydrogen folded into its neighbour
  Attachment = -3,      // the bond to a hidden attachment dummy
};
}

// A bond record's direction, as written going out from the begin atom (seen
// from the end atom the two symbols swap).
namespace XqSmilesDirection {
enum : int { None = -1, Backslash = 1, Slash = 2 };
}

// The other symbol: Slash for Backslash, Backslash for anything else.
inline int XqSmilesOtherDirection(int direction) {
  return direction == XqSmilesDirection::Backslash ? XqSmilesDirection::Slash
                                                   : XqSmilesDirection::Backslash;
}

// A bond record's walkNumber before the walk takes the bond.
constexpr int XqSmilesNotTaken = -1;
// The ringDigits entry of a digit that is not open.
constexpr int XqSmilesFreeDigit = -1;

struct XqSmilesBondRecord {
  int walkNumber;  // from 1; XqSmilesNotTaken
  int walkOrigin;  // atom index, or an XqSmilesWalkOrigin value
  int direction;   // XqSmilesDirection
};

// A bond's entry in XqSmilesWriterState::bondStereo (bits).
namespace XqSmilesBondStereo {
enum : unsigned char {
  Written = 1,   // a stereo double bond whose marks are written
  Unmarked = 2,  // a single bond that must not carry a mark
  Dropped = 4,   // a stereo double bond given up: it reads back without stereo
  Marked = 8,    // working bit: the bond would carry a mark
};
}

namespace XqSmilesAtomState {
enum : std::uint8_t { New = 0, Visited = 1, FoldedHydrogen = 2, Written = 3, HiddenAttachment = 4 };
}

class XqSmilesWriterState;
// Negative: a first; positive: b first; 0 equal.
using XqSmilesComparator = int (*)(XqSmilesWriterState& state, const XqAtomBase* a,
                                   const XqAtomBase* b);

// 3 for an aromatic bond, else twice its order.
int XqSmilesBondValue(const XqBondBase& bond);

// Comparators of the canonical partition.
int XqCompareAtomInvariants(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b);
int XqCompareAtomInvariantsAndIsotope(XqSmilesWriterState& st, const XqAtomBase* a,
                                      const XqAtomBase* b);
int XqCompareNeighbourClasses(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b);
int XqCompareRingProfiles(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b);
int XqCompareGraphInvariants(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b);
int XqCompareNeighbourClassesByAromaticity(XqSmilesWriterState& st, const XqAtomBase* a,
                                           const XqAtomBase* b);
int XqCompareRingProfilesByAromaticity(XqSmilesWriterState& st, const XqAtomBase* a,
                                       const XqAtomBase* b);
// The ring-profile part of XqCompareRingProfiles, for two atoms whose
// neighbour classes compare equal.
int XqCompareRingProfilesAlone(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b);
int XqCompareAtomStereo(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b);
int XqCompareBondStereo(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b);
// True for the comparators that compare neighbour classes (and values of
// the atom itself), which RefineByNeighbourClasses handles.
bool XqRefinesByNeighbourClasses(XqSmilesComparator cmp);

class XqSmilesWriterState {
 public:
  XqSmilesWriterState(const XqMolBase& mol, unsigned flags);
  XqSmilesWriterState(const XqSmilesWriterState&) = delete;
  XqSmilesWriterState& operator=(const XqSmilesWriterState&) = delete;
  ~XqSmilesWriterState();

  XqSmilesAtomRecord& Atom(const XqAtomBase* a) { return atoms[a->GetIndex()]; }
  XqSmilesBondRecord& Bond(const XqBondBase* b) { return bonds[b->GetIndex()]; }

  // Hydrogen counts and folded hydrogens.
  void KeepAllHydrogens();
  void FoldHydrogens(bool isotopes, bool atomStereo, bool bondStereo);
  void FoldHydrogenAtoms(bool isotopes, bool atomStereo, bool bondStereo);
  void MarkAttachmentPoints();
  void FillOrderWithUnwritten();

  // Ordered partition.
  void InitPartition();
  void MarkSplittableClasses();
  bool AllSplittableMarked();
  void RefinePartition(bool propagate, XqSmilesComparator cmp);
  void SortClass(const XqAtomBase** members, unsigned count, XqSmilesComparator cmp);
  void BreakTies(XqSmilesComparator cmp);
  // The same for the neighbour-class comparators, in about n log n
  // (xqsmilesrefine.cpp); the tie-breaking form returns false, changing
  // nothing, when a class of two or more does not compare equal throughout.
  void RefineByNeighbourClasses(XqSmilesComparator cmp);
  bool BreakTiesByNeighbourClasses(XqSmilesComparator cmp);
  // The label of an atom's class as the comparators see it: the position of
  // the class in `order`.
  int ClassLabel(const XqAtomBase* a) { return ClassLabel(a->GetIndex()); }
  int ClassLabel(unsigned atomIndex) const {
    const int c = atoms[atomIndex].classIndex;
    return classLabels ? (*classLabels)[static_cast<unsigned>(c)] : c;
  }
  int CountWalkableBonds(const XqAtomBase& atom);
  unsigned RingProfile(const XqAtomBase& atom, std::vector<int>& out);
  void PartitionForOutput();
  void PartitionForSymmetry();
  void PartitionForSymmetryByGraph();
  bool PartitionForWriting(unsigned writeFlags);
  void OrderCanonically(unsigned writeFlags);
  void OrderAsInput();
  void FreeRingProfiles();
  bool IsDiscrete() const;

  // Stereo refinements and the search over alternative orders.
  bool NeighboursByClass(const XqAtomBase& atom, std::vector<XqAtomBase*>& out);
  bool DoubleBondReferenceAtoms(const XqBondBase& bond, std::vector<XqAtomBase*>& out);
  bool BondStereoAmbiguous();
  unsigned MarkUnresolvedStereoAtoms();
  bool SearchStereoAlternatives();
  // The stereo refinements that end PartitionForWriting; true when plain
  // tie-breaking suffices.
  bool RefineByStereo(unsigned writeFlags);

  // Walk and output.
  void NumberWalk(const XqAtomBase* atom);
  bool PreferBond(const XqBondBase* c, const XqBondBase* b, const XqAtomBase* from);
  int CountVisitedNeighbours(const XqAtomBase& atom);
  bool IsWalkRoot(const XqAtomBase& atom);
  bool WriteAll(XqSmilesWalkPair* walk);
  void WriteComponent(const XqAtomBase* atom, const XqAtomBase* from);
  // The half-valence the reader will see for a bond as it is written, and
  // whether it gives an atom written without brackets (in lower case when
  // `lower`) h hydrogens.
  int ReadBackHalfValence(const XqBondBase& bond) const;
  bool ReaderGivesHydrogens(const XqAtomBase& atom, unsigned h, bool lower) const;
  // The symbol of a bond written with a direction (/ or \\).
  void WriteDirectionSymbol(int direction);
  int AllocateRingDigit(int bondIndex);
  int FindRingDigit(int bondIndex) const;

  // Stereo marks and directions.
  bool HasAnyAtomStereo() const;
  // Fills bondStereo with the double bonds XqIsWrittenStereoDoubleBond takes;
  // false when there are none.
  bool FindWrittenStereoBonds();
  // Settles which single bonds carry marks so that no double bond without
  // written stereo gets a mark on both sides (it would read back as
  // specified); a stereo double bond that cannot be marked without that is
  // given up with a warning. Runs after the hydrogens are folded.
  void SettleBondMarks();
  bool WritesBondStereo(const XqBondBase& b) const {
    return !bondStereo.empty() && (bondStereo[b.GetIndex()] & XqSmilesBondStereo::Written);
  }
  // Stereo that the output does not carry (given up by SettleBondMarks).
  bool DropsBondStereo(const XqBondBase& b) const {
    return !bondStereo.empty() && (bondStereo[b.GetIndex()] & XqSmilesBondStereo::Dropped);
  }
  // Aromatic ring bonds carry marks only where aromatic atoms are written in
  // lower case: in the Kekule form the mark would replace a bond order.
  bool RingMarks() const { return !(flags & XqSmilesWriteFlag::NoAromaticCase); }
  bool TakesMark(const XqBondBase& e, const XqAtomBase& x, const XqBondBase& d) const;
  bool MayMark(const XqBondBase& b) const {
    return bondStereo.empty() || !(bondStereo[b.GetIndex()] & XqSmilesBondStereo::Unmarked);
  }
  void AssignAtomStereo(const XqMolBase& mol);
  void AssignBondDirections(const XqMolBase& mol);
  int DirectionSeenFrom(const XqBondBase& bond, const XqAtomBase* from) const;
  void SetDirectionSeenFrom(const XqBondBase& bond, const XqAtomBase* from, int value);

  const XqMolBase* molecule;
  std::vector<XqSmilesAtomRecord> atoms;
  std::vector<XqSmilesBondRecord> bonds;
  unsigned atomLimit;
  unsigned bondLimit;
  std::vector<const XqAtomBase*> order;
  unsigned orderCount = 0;
  // While the neighbour-class refinement runs, classIndex names a class
  // record and this holds each record's label; null otherwise.
  const std::vector<int>* classLabels = nullptr;
  std::vector<unsigned char> classSeen;
  unsigned flags;
  int nextAtomNumber = 1;
  int nextBondNumber = 1;
  int ringDigits[100];
  int digitCounter = 0;
  std::string text;
  bool atomStereoPresent = false;
  bool bondStereoPresent = false;
  bool digitOverflow = false;  // more than 99 ring closures open at once
  // Some atom record holds a ring profile (FreeRingProfiles has work to do).
  bool ringProfilesMade = false;
  // Per bond, XqSmilesBondStereo bits; empty unless bond stereo is written.
  std::vector<unsigned char> bondStereo;

  // Bonds of every atom (by atom index) gathered once for the partition.
  struct Link {
    const XqAtomBase* nbr;
    const XqBondBase* bond;
    unsigned nbrIndex;
    unsigned bondIndex;
  };
  void GatherLinks();
  bool HasLinks() const { return m_linkStart.size() == atomLimit + 1; }
  const Link* LinksBegin(const XqAtomBase* a) const { return m_links.data() + m_linkStart[a->GetIndex()]; }
  const Link* LinksEnd(const XqAtomBase* a) const { return m_links.data() + m_linkStart[a->GetIndex() + 1]; }
  const Link* LinksBegin(unsigned atomIndex) const { return m_links.data() + m_linkStart[atomIndex]; }
  const Link* LinksEnd(unsigned atomIndex) const { return m_links.data() + m_linkStart[atomIndex + 1]; }
  // XqSmilesBondValue of a gathered link's bond.
  int LinkValue(const Link* l) const {
    return m_linkValues[static_cast<std::size_t>(l - m_links.data())];
  }
  // What the writer reads of a gathered bond, by bond index.
  struct BondFacts {
    unsigned order;  // kUnseenBond until gathered
    bool aromatic;
    bool inRing;
  };
  static constexpr unsigned kUnseenBond = ~0u;
  // Bits of a gathered atom's entry in m_atomFacts.
  enum : std::uint8_t { AtomAromatic = 1, AtomInRing = 2 };

 private:
  bool DirectBondsFrom(const XqAtomBase* atom, std::vector<unsigned char>& atomSeen,
                       std::vector<unsigned char>& bondSeen);
  // The walk and the writer work on the gathered links, by atom index.
  void NumberWalkFrom(unsigned atomIndex);
  bool PreferLink(const Link& c, const Link& b);
  int CountVisitedNeighbours(unsigned atomIndex) const;
  void WriteComponentFrom(const XqAtomBase* atom, unsigned atomIndex, const XqAtomBase* from);
  bool ReaderGivesHydrogens(unsigned atomIndex, unsigned atomicNum, unsigned h, bool lower) const;
  // ReadBackHalfValence and the bond symbol (with the direction seen from
  // atom a, of index atomIndex) of a gathered link.
  int LinkHalfValence(unsigned atomIndex, const Link& l) const;
  void WriteLinkSymbol(unsigned atomIndex, const XqAtomBase* a, const Link& l);
  // What WriteAtomLabel reads of an atom's links: the sum of its bonds'
  // orders, and the read-back half-valences and count of the bonds written
  // (all but those to folded hydrogens).
  struct LabelSums {
    unsigned orders = 0;
    unsigned halfSum = 0;
    unsigned degree = 0;
  };
  void AddToLabelSums(unsigned atomIndex, const Link& l, LabelSums& sums) const;
  // The atom's text, from the sums over its gathered links.
  void WriteAtomLabel(const XqAtomBase& atom, unsigned atomIndex, unsigned h, int chirality,
                      const LabelSums& sums);
  // The work vectors of the last finished state of this thread are taken
  // over (their contents are replaced), so that writing one molecule after
  // another does not allocate them anew each time.
  void TakeSpareBuffers(unsigned atomCount);
  void FoldHydrogenAtoms(bool isotopes, bool atomStereo, bool bondStereo, bool addImplicit);
  void GiveBackBuffers();
  bool m_ownsSpare = false;
  XqSmilesWalkPair* m_walk = nullptr;
  std::vector<const Link*> m_bondStack;
  // Per bond, ReadBackHalfValence once asked for (kUnknownHalfValence before).
  static constexpr std::uint8_t kUnknownHalfValence = 0xFF;
  mutable std::vector<std::uint8_t> m_halfValence;
  std::vector<std::uint8_t> m_ringAtoms;  // per atom, IsInRing; filled for ring profiles
  std::vector<Link> m_links;
  std::vector<std::uint16_t> m_linkValues;  // per link, XqSmilesBondValue of its bond
  std::vector<BondFacts> m_bondFacts;       // per bond index
  std::vector<std::uint8_t> m_atomFacts;    // per atom index: AtomAromatic, AtomInRing
  std::vector<unsigned> m_linkStart;
  unsigned m_walkCount = 0;
};

// A double bond with cis/trans stereo that the writer marks with direction
// marks (not in a ring of up to seven atoms, room for the marks on both
// sides), unless SettleBondMarks gives it up. Canonical ranking considers
// only the bonds whose marks are written.
bool XqIsWrittenStereoDoubleBond(const XqBondBase& b, bool ringMarks);
// The same without the stereo: a double bond whose stereo would be written
// if it had any (and so is read back with stereo from marks on both sides).
bool XqDoubleBondTakesMarks(const XqBondBase& b, bool ringMarks);

// A bond that can carry a direction mark: a plain single bond, not between
// two aromatic atoms.
bool XqTakesDirectionMark(const XqBondBase& b);
// An aromatic ring bond at the aromatic end x of a double bond d that leaves
// the ring, where x has no bond of the kind above: it carries d's mark
// ("C/N=c1/cc..."), which between two lower-case atoms reads back as an
// aromatic bond with a direction.
bool XqTakesRingDirectionMark(const XqBondBase& e, const XqAtomBase& x, const XqBondBase& d);
// e carries a mark for d at its end x: a bond of the first kind, or with
// ringMarks (aromatic bonds written in lower case) of the second.
bool XqTakesDirectionMark(const XqBondBase& e, const XqAtomBase& x, const XqBondBase& d,
                          bool ringMarks);

}  // namespace XqChem

#endif  // XQCHEM_XQSMILESWRITERSTATE_H
