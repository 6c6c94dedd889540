// MDL query molfiles: the query data that the molfile reader stores in
// query mode become the expression trees of a query molecule.
#include "xqchem/xqmdlquery.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqstereorefnbr.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

namespace {

using XqSystem::XqBitVector;

// Sets start with bits 0 to 111 and grow only when a higher atomic number is set, so negating a
// list or filling an any-atom set covers just this range.
constexpr unsigned kElementBits = 112;
// Generic-data tag of an atom's connected-component number (extended mode).
constexpr unsigned kComponentTag = 56;

struct QueryTags {
  unsigned atomType = XqSystem::XqTagIdFor("MDLQueryAtomType");
  unsigned atomSet = XqSystem::XqTagIdFor("MDLQueryAtomSet");
  unsigned hCount = XqSystem::XqTagIdFor("MDLQueryAtomHCount");
  unsigned stereoCare = XqSystem::XqTagIdFor("MDLQueryAtomStereoCare");
  unsigned charge = XqSystem::XqTagIdFor("MDLQueryAtomCharge");
  unsigned ringBonds = XqSystem::XqTagIdFor("MDLQueryAtomNrRingBonds");
  unsigned substitutions = XqSystem::XqTagIdFor("MDLQueryAtomNrSubstitutions");
  unsigned unsaturated = XqSystem::XqTagIdFor("MDLQueryAtomUnsaturated");
  unsigned bondType = XqSystem::XqTagIdFor("MDLQueryBondType");
  unsigned topology = XqSystem::XqTagIdFor("MDLQueryBondTopology");
  // Registered beside the others; nothing is stored under it.
  unsigned unusedCharge = XqSystem::XqTagIdFor("MDLQueryCharge");
};

const QueryTags& Tags() {
  // Built on the first call, so the tag names are registered once and not during static
  // initialisation.
  static const QueryTags tags;
  return tags;
}

// The callers below treat 0 as "no condition given", except for the bond type, where QueryType
// falls back to the order.
int IntData(const XqSystem::XqBase& object, unsigned tag) { return object.GetData<int>(tag); }

// The bond's query type: its stored MDL type, else its order.
int QueryType(const XqBondBase& bond) {
  const unsigned tag = Tags().bondType;
  return bond.HasData(tag) ? IntData(bond, tag) : static_cast<int>(bond.GetOrder());
}

// Types 4, 5 and 8 are both single-like and double-like, so such a bond can take either place in
// an alternating ring. Type 6 is only single-like and type 7 only double-like.
bool IsSingleLike(int t) { return t == 8 || t == 4 || t == 1 || t == 5 || t == 6; }
bool IsDoubleLike(int t) { return t == 8 || t == 4 || t == 2 || t == 5 || t == 7; }
// Type 5, single or double, is left out, so StrictAromatic adds a "not aromatic" condition to it
// as it does to types 1 to 3.
bool IsAromaticCapable(int t) { return t == 8 || t == 4 || t == 6 || t == 7; }
bool IsPlain(int t) { return t == 1 || t == 2 || t == 3; }
bool IsListOrAny(const XqAtomBase& atom) {
  const int t = IntData(atom, Tags().atomType);
  return t >= 1 && t <= 3;
}

// An atomic number past the end of the set counts as not allowed, even when the set came from a
// negated list.
bool Allows(const XqBitVector& set, unsigned z) { return z < set.GetSize() && set.IsBitOn(z); }

// e AND piece; piece alone when e is null.
XqExprBase* Join(XqExprBase* e, XqExprBase* piece) {
  // The new XqAndExpr takes both operands into the tree, so the caller must go on with the
  // returned pointer and not use e or piece separately.
  if (!piece) return e;
  return e ? new XqAndExpr(e, piece) : piece;
}

// ------------------------------------------------------------ aromaticity

// Every simple cycle of `size` ring bonds through atoms that lie in a ring
// of that size, each once, as its bonds in walking order.
class RingCollector {
 public:
  // A depth-first walk starts from each atom that passes the ring-size check. A six-ring is thus
  // met from six starts in two directions, twelve times in all, and Record keeps the first. That
  // first walk also fixes which bond is ring[0], which IsAromaticSixRing treats differently from
  // the rest.
  RingCollector(const XqMolBase& mol, unsigned size) : m_size(size) {
    m_bondUsed.assign(mol.GetBondIndexLimit(), 0);
    for (XqAtomBase& a : XqAtomsOf(mol)) {
      if (!XqAtomRingSizeCheck(a, size)) continue;
      m_start = &a;
      m_atoms.assign(1, &a);
      Walk(&a);
    }
  }
  const std::vector<std::vector<XqBondBase*>>& Rings() const { return m_rings; }

 private:
  void Walk(XqAtomBase* at) {
    for (XqBondBase& b : XqBondsOf(*at)) {
      if (!b.IsInRing() || m_bondUsed[b.GetIndex()]) continue;
      XqAtomBase* n = b.GetNbr(at);
      if (!n) continue;
      // With m_size - 1 bonds on the path, only a bond back to the start can complete the ring;
      // for size 6 that is five bonds and six atoms. This test has to come before the search in
      // m_atoms, because the start atom is in that list and would be rejected there.
      if (m_bonds.size() + 1 == m_size) {
        if (n == m_start) {
          m_bonds.push_back(&b);
          Record();
          m_bonds.pop_back();
        }
        continue;
      }
      if (std::find(m_atoms.begin(), m_atoms.end(), n) != m_atoms.end()) continue;
      // The bond and atom are put on the path for the recursion and taken off again afterwards, so
      // the next neighbour is tried from the same state.
      m_bondUsed[b.GetIndex()] = 1;
      m_bonds.push_back(&b);
      m_atoms.push_back(n);
      Walk(n);
      m_atoms.pop_back();
      m_bonds.pop_back();
      m_bondUsed[b.GetIndex()] = 0;
    }
  }
  void Record() {
    // The sorted bond indices do not depend on the start atom or direction, so they identify the
    // ring, while m_rings keeps the bonds in walking order.
    std::vector<unsigned> key;
    for (const XqBondBase* b : m_bonds) key.push_back(b->GetIndex());
    std::sort(key.begin(), key.end());
    if (m_seen.insert(key).second) m_rings.push_back(m_bonds);
  }

  unsigned m_size;
  XqAtomBase* m_start = nullptr;
  std::vector<char> m_bondUsed;
  std::vector<XqAtomBase*> m_atoms;
  std::vector<XqBondBase*> m_bonds;
  std::set<std::vector<unsigned>> m_seen;
  std::vector<std::vector<XqBondBase*>> m_rings;
};

// Flags indexed by the source molecule's atom and bond indices, hence sized by the index limits
// and not by the counts. Mark only sets flags, so overlapping rings cannot undo one another.
struct QueryAromaticity {
  std::vector<char> atoms;
  std::vector<char> bonds;

  void Mark(const std::vector<XqBondBase*>& ring) {
    for (XqBondBase* b : ring) {
      bonds[b->GetIndex()] = 1;
      atoms[b->GetBeginIndex()] = 1;
      atoms[b->GetEndIndex()] = 1;
    }
  }
};

// A six-ring drawn with query bonds that an aromatic ring can satisfy: all
// bonds after the first aromatic, or alternating double-like and
// single-like, the second bond double-like exactly when the first is
// single-like.
bool IsAromaticSixRing(const std::vector<XqBondBase*>& ring) {
  const unsigned tag = Tags().bondType;
  bool allAromatic = true;
  for (std::size_t i = 1; i < ring.size(); ++i)
    if (IntData(*ring[i], tag) != 4) allAromatic = false;
  if (allAromatic) return true;
  // The first bond fixes the phase. Types 1,2,5,2,6,7 pass: 1 is single-like, so the rest must
  // read double, single, double, single, double. Types 1,2,1,2,1,1 fail at the last bond. Plain
  // rings pass as well; no query type is required here, unlike in the five-ring test.
  bool wantDouble = IsSingleLike(QueryType(*ring[0]));
  for (std::size_t i = 1; i < ring.size(); ++i) {
    const int t = QueryType(*ring[i]);
    if (wantDouble ? !IsDoubleLike(t) : !IsSingleLike(t)) return false;
    wantDouble = !wantDouble;
  }
  return true;
}

bool IsAromaticFiveRing(const std::vector<XqBondBase*>& ring) {
  const unsigned tag = Tags().bondType;
  // A ring of plain bonds without list or any atoms is refused at the end, whatever its hetero
  // atoms; for those the perceived aromaticity stands.
  bool query = false, allAromatic = true;
  int doubles = 0, singles = 0, heteroEnds = 0;
  for (const XqBondBase* b : ring) {
    const int t = QueryType(*b);
    if (!IsPlain(t)) query = true;
    if (IntData(*b, tag) != 4) allAromatic = false;
    // Double-like is tested first, so types 4, 5 and 8 count as doubles. A ring 1,5,1,5,1 gives
    // singles 3 and doubles 2 and passes if it has a non-carbon atom. A triple bond counts as
    // neither and so rules out the 3 + 2 split.
    if (IsDoubleLike(t))
      ++doubles;
    else if (IsSingleLike(t))
      ++singles;
    for (const XqAtomBase* end : {b->GetBeginAtom(), b->GetEndAtom()}) {
      if (!end) continue;
      if (IsListOrAny(*end)) query = true;
      // Each ring atom is the end of two ring bonds, so one hetero atom adds 2; only zero or
      // non-zero matters.
      if (end->GetAtomicNum() != 6) ++heteroEnds;
    }
  }
  if (!query) return false;
  return allAromatic || (singles == 3 && doubles == 2 && heteroEnds > 0);
}

QueryAromaticity XqMDLQueryAromaticity(const XqMolBase& mol) {
  QueryAromaticity q;
  q.atoms.assign(mol.GetAtomIndexLimit(), 0);
  q.bonds.assign(mol.GetBondIndexLimit(), 0);
  // The result starts from the aromatic flags already on the molecule, so aromaticity must have
  // been perceived before this call. Ring patterns with query bonds or atoms are then added on
  // top.
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (a.IsAromatic()) q.atoms[a.GetIndex()] = 1;
  for (XqBondBase& b : XqBondsOf(mol))
    if (b.IsAromatic()) q.bonds[b.GetIndex()] = 1;
  // Without query features the perceived flags are the whole answer, and the ring walks are saved.
  if (!XqHasMDLQueryFeatures(mol)) return q;
  const RingCollector sixRings(mol, 6), fiveRings(mol, 5);
  for (const auto& ring : sixRings.Rings())
    if (IsAromaticSixRing(ring)) q.Mark(ring);
  for (const auto& ring : fiveRings.Rings())
    if (IsAromaticFiveRing(ring)) q.Mark(ring);
  return q;
}

// ------------------------------------------------------------ atoms

struct BuildState {
  // The vectors are indexed by source index. A null entry in queryAtoms or queryBonds means that
  // the source atom or bond has no counterpart in the query. The source is held by reference and
  // must outlive the state.
  const XqMolBase& source;
  unsigned flags;
  std::vector<XqBitVector> allowed;
  QueryAromaticity aromatic;
  std::vector<XqAtomBase*> queryAtoms;
  std::vector<XqBondBase*> queryBonds;

  bool AllowsHydrogen(const XqAtomBase& a) const { return Allows(allowed[a.GetIndex()], 1); }
  // With NoExplicitH an atom that may be hydrogen gets no query atom; XqMDLHydrogenQuery turns it
  // into a condition on its neighbour. This includes lists that name H and negated lists that do
  // not name it. Types 2 and 3 exclude hydrogen and stay.
  bool Skipped(const XqAtomBase& a) const {
    return (flags & XqMDLQueryFlag::NoExplicitH) && AllowsHydrogen(a);
  }
};

XqExprBase* ElementCondition(const XqAtomBase& a, const XqBitVector& allowed) {
  switch (IntData(a, Tags().atomType)) {
    case 1: return new XqAllowedElementsExpr(allowed);
    case 2: return new XqNotExpr(new XqElementExpr(1));
    case 3: return new XqNotExpr(new XqOrExpr(new XqElementExpr(1), new XqElementExpr(6)));
    default: break;
  }
  // A mapped atom with atomic number 0 gets the same constant expression as bond type 8, not a
  // test for element 0.
  if (a.GetAtomicNum() == 0 && a.GetMapIndex() != 0) return new XqConstExpr();
  return new XqElementExpr(static_cast<int>(a.GetAtomicNum()));
}

// The hydrogen conditions of one atom (null when there are none).
XqExprBase* XqMDLHydrogenQuery(const BuildState& s, const XqAtomBase& a) {
  // The stored value is the requested count plus one: 0 is no request, 1 asks for no hydrogens
  // beyond the drawn ones, and 2 or more asks for at least h - 1 beyond them.
  const int h = IntData(a, Tags().hCount);
  XqExprBase* add = nullptr;
  unsigned p = 0;
  if (s.flags & XqMDLQueryFlag::NoExplicitH) {
    for (XqAtomBase& n : XqNbrsOf(a)) {
      if (!s.AllowsHydrogen(n)) continue;
      const XqBitVector& set = s.allowed[n.GetIndex()];
      // The set is known to contain hydrogen, so a single bit means hydrogen alone, which adds to
      // p. A mixed list such as H or Cl at the end of a chain is met by either a terminal atom
      // from the set or at least one hydrogen.
      if (set.CountBits() == 1) {
        ++p;
      } else if (n.GetHeavyDegree() == 1) {
        add = Join(add, new XqOrExpr(new XqTerminalAtomExpr(set), new XqMinHCountExpr(1)));
      }
    }
    if (h == 0) {
      if (p > 0) add = Join(add, new XqMinHCountExpr(p));
    } else if (h == 1) {
      add = Join(add, new XqHCountExpr(static_cast<int>(p)));
    } else if (h >= 2) {
      // With one drawn hydrogen and h = 3, the atom needs at least 1 + 3 - 1 = 3 hydrogens.
      add = Join(add, new XqMinHCountExpr(p + static_cast<unsigned>(h) - 1));
    }
  } else {
    // Drawn hydrogens remain query atoms here, so without a request nothing is added and the
    // result is null. With h = 1 the total must equal the drawn count and the implicit count must
    // be zero.
    p = a.GetExplicitHydrogenCount();
    if (h == 1)
      add = new XqAndExpr(new XqHCountExpr(static_cast<int>(p)), new XqImplicitExpr(0));
    else if (h >= 2)
      add = new XqMinHCountExpr(p + static_cast<unsigned>(h) - 1);
  }
  return add;
}

unsigned RingBondCount(const XqAtomBase& a) {
  unsigned n = 0;
  for (XqBondBase& b : XqBondsOf(a))
    if (b.IsInRing()) ++n;
  return n;
}

XqExprBase* AtomExpression(const BuildState& s, const XqAtomBase& a) {
  const QueryTags& t = Tags();
  XqExprBase* e = ElementCondition(a, s.allowed[a.GetIndex()]);
  // Charge 0 adds no condition, so it does not demand a neutral atom.
  if (const int c = IntData(a, t.charge)) e = new XqAndExpr(e, new XqChargeExpr(c));
  if (XqExprBase* h = XqMDLHydrogenQuery(s, a)) e = new XqAndExpr(e, h);

  // -1 asks for no ring bonds, -2 for as many as are drawn, and 2 to 4 are passed on as given.
  // Other values add nothing.
  const int r = IntData(a, t.ringBonds);
  if (r == -1)
    e = new XqAndExpr(e, new XqRingBondCountExpr(0));
  else if (r == -2)
    e = new XqAndExpr(e, new XqRingBondCountExpr(static_cast<int>(RingBondCount(a))));
  else if (r >= 2 && r <= 4)
    e = new XqAndExpr(e, new XqRingBondCountExpr(r));

  // A request that the drawing already contradicts is dropped, since the drawn neighbours have to
  // match too: -1 counts only on an atom without heavy neighbours, and a value of 2 on an atom
  // with three is ignored.
  const int sub = IntData(a, t.substitutions);
  const int d = static_cast<int>(a.GetHeavyDegree());
  if (sub == -1 && d == 0)
    e = new XqAndExpr(e, new XqHvyDegreeExpr(0));
  else if (sub == -2)
    e = new XqAndExpr(e, new XqHvyDegreeExpr(d));
  else if (sub >= 1 && sub <= 6 && sub >= d)
    e = new XqAndExpr(e, new XqHvyDegreeExpr(sub));

  if (IntData(a, t.unsaturated) == 1) e = new XqAndExpr(e, new XqSaturationExpr(false));

  // Atoms drawn in a ring must match ring atoms. Only Extended narrows this to aromatic ones;
  // chain atoms get no ring condition.
  if (a.IsInRing()) {
    const bool aromatic = a.IsAromatic() || s.aromatic.atoms[a.GetIndex()];
    if ((s.flags & XqMDLQueryFlag::Extended) && aromatic)
      e = new XqAndExpr(e, new XqAromaticExpr(true));
    else
      e = new XqAndExpr(e, new XqRingExpr(true));
  }
  return e;
}

// ------------------------------------------------------------ bonds

XqExprBase* BondExpression(const BuildState& s, const XqBondBase& b, unsigned& order,
                           bool& admitsAromatic) {
  // The returned expression decides the match. The two output values go to the new query bond:
  // order stays 0 for types other than 1 to 3, and admitsAromatic becomes its aromatic flag.
  const bool queryAromatic = s.aromatic.bonds[b.GetIndex()] != 0;
  const XqAtomBase* begin = b.GetBeginAtom();
  const bool product = begin && begin->GetReactionRole() == 3;
  const int t = QueryType(b);
  order = 0;
  admitsAromatic = false;
  XqExprBase* e = nullptr;
  switch (t) {
    case 1:
    case 2:
      order = static_cast<unsigned>(t);
      // Aromatic bonds on the product side keep their drawn order through the dedicated
      // expressions. Setting admitsAromatic here also keeps the step after the switch from adding
      // a general aromatic alternative.
      if (queryAromatic && product) {
        admitsAromatic = true;
        e = t == 1 ? static_cast<XqExprBase*>(new XqSingleAromBondExpr())
                   : static_cast<XqExprBase*>(new XqDoubleAromBondExpr());
      } else {
        e = new XqBondOrderExpr(t);
      }
      break;
    case 3:
      order = 3;
      e = new XqBondOrderExpr(3);
      break;
    case 4:
      admitsAromatic = true;
      e = new XqAromaticExpr(true);
      break;
    case 5: e = new XqOrExpr(new XqBondOrderExpr(1), new XqBondOrderExpr(2)); break;
    case 6:
      admitsAromatic = true;
      e = new XqOrExpr(new XqBondOrderExpr(1), new XqAromaticExpr(true));
      break;
    case 7:
      admitsAromatic = true;
      e = new XqOrExpr(new XqBondOrderExpr(2), new XqAromaticExpr(true));
      break;
    case 8: e = new XqConstExpr(); break;
    default:
      XqSystem::XqGlobalErrorHandler.Warning(
          "XqBuildMDLQueryExpressions() invalid query bond type %d", t);
      e = new XqBondOrderExpr(1);
      break;
  }
  // A type 1 bond in a query-aromatic ring becomes "order 1 or aromatic". Outside such a ring,
  // StrictAromatic makes it "order 1 and not aromatic". Types 4, 6, 7 and 8 are exempt from the
  // latter because they can themselves match an aromatic bond.
  if (queryAromatic && !admitsAromatic) {
    e = new XqOrExpr(e, new XqAromaticExpr(true));
    admitsAromatic = true;
  } else if ((s.flags & XqMDLQueryFlag::StrictAromatic) && !queryAromatic &&
             !IsAromaticCapable(t)) {
    e = new XqAndExpr(e, new XqAromaticExpr(false));
  }
  // A chain condition is added only if the bond is not drawn in a ring, where it could never be
  // met together with the rest of the drawing.
  const int topology = IntData(b, Tags().topology);
  if (topology == 1)
    e = new XqAndExpr(e, new XqRingExpr(true));
  else if (topology == 2 && !b.IsInRing())
    e = new XqAndExpr(e, new XqRingExpr(false));
  else if (topology == 0 && !b.IsInRing() && (s.flags & XqMDLQueryFlag::ChainBonds))
    e = new XqAndExpr(e, new XqRingExpr(false));
  return e;
}

void AndExpression(XqQBase& object, XqExprBase* piece) {
  const XqExprBase* old = object.GetExpr();
  // The old expression still belongs to the object, so a copy goes into the new tree. SetExpr is
  // followed by delete, so it must keep its own copy; this function uses up piece, and the caller
  // must not delete it.
  XqExprBase* e = old ? new XqAndExpr(old->CreateCopy(), piece) : piece;
  object.SetExpr(e);
  delete e;
}

// Direction marks of the single bonds around a stereo double bond between
// mapped atoms, in the sense of the SMARTS marks: 1 is "/" and 2 is "\" read
// from the bond's begin atom to its end atom. On the begin side the bond to
// the reference neighbour gets the mark that reads "/" towards the double
// bond; on the end side the bond to the reference neighbour reads "/" away
// from it for trans (4) and "\" for cis (3). Other neighbours take the
// opposite mark of their side's reference bond.
void MarkDirections(XqAtomBase& dbBegin, XqAtomBase& dbEnd, const XqAtomBase* refBegin,
                    const XqAtomBase* refEnd, unsigned value) {
  auto flip = [](int m) { return m == 1 ? 2 : 1; };
  for (XqBondBase& f : XqBondsOf(dbBegin)) {
    if (f.GetNbr(&dbBegin) == &dbEnd) continue;
    int m = f.GetNbr(&dbBegin) == refBegin ? 1 : 2;  // as read towards dbBegin
    // The mark is stored for the bond's own begin-to-end direction, so it is flipped if the bond
    // runs the other way. For trans, the reference bond on the end side has mark 1 when it begins
    // at dbEnd and mark 2 when it ends there.
    if (f.GetEndAtom() != &dbBegin) m = flip(m);
    if (XqQBase* q = XqQueryPart(&f)) XqAndQAtomStereo(*q, m);
  }
  const int refMark = value == XqStereo::Trans ? 1 : 2;
  for (XqBondBase& g : XqBondsOf(dbEnd)) {
    if (g.GetNbr(&dbEnd) == &dbBegin) continue;
    int m = g.GetNbr(&dbEnd) == refEnd ? refMark : flip(refMark);  // read away from dbEnd
    if (g.GetBeginAtom() != &dbEnd) m = flip(m);
    if (XqQBase* q = XqQueryPart(&g)) XqAndQAtomStereo(*q, m);
  }
}

void DoubleBondStereo(BuildState& s) {
  const QueryTags& t = Tags();
  for (XqBondBase& b : XqBondsOf(s.source)) {
    if (IntData(b, t.bondType) != 2 || !b.HasStereoSpecified(XqMolTag::BondStereo)) continue;
    XqBondBase* qb = s.queryBonds[b.GetIndex()];
    const XqAtomBase* sb = b.GetBeginAtom();
    const XqAtomBase* se = b.GetEndAtom();
    if (!qb || !sb || !se) continue;
    // The stereo condition needs the stereo-care mark on both ends. Without it, the bond is looked
    // at further only for the Extended direction marks.
    const bool cared = IntData(*sb, t.stereoCare) == 1 && IntData(*se, t.stereoCare) == 1;
    if (!cared && !(s.flags & XqMDLQueryFlag::Extended)) continue;
    XqAtomBase* qBegin = s.queryAtoms[sb->GetIndex()];
    XqAtomBase* qEnd = s.queryAtoms[se->GetIndex()];
    // The reference neighbours are chosen in the query, where hydrogens may have been left out,
    // and then mapped back to source atoms, because the stereo value is read from the source bond.
    // Taking them from the source could give a neighbour the query does not have.
    const XqAtomBase* refBegin = XqStereoReferenceNbr(qBegin, qEnd);
    const XqAtomBase* refEnd = XqStereoReferenceNbr(qEnd, qBegin);
    if (!refBegin || !refEnd) continue;
    XqAtomBase* srcRefBegin = static_cast<const XqQAtomBase*>(refBegin)->GetSourceAtom();
    XqAtomBase* srcRefEnd = static_cast<const XqQAtomBase*>(refEnd)->GetSourceAtom();
    const unsigned value = b.GetStereo({srcRefBegin, srcRefEnd}, XqMolTag::BondStereo);
    if (value == 0) continue;
    if (cared) AndExpression(*XqQueryPart(qb), new XqStereoExpr(static_cast<int>(value)));
    if ((s.flags & XqMDLQueryFlag::Extended) && sb->GetMapIndex() != 0 && se->GetMapIndex() != 0)
      MarkDirections(*qBegin, *qEnd, refBegin, refEnd, value);
  }
}

void ExtendedFeatures(BuildState& s, XqQMolBase& query) {
  for (XqAtomBase& a : XqAtomsOf(s.source)) {
    XqAtomBase* q = s.queryAtoms[a.GetIndex()];
    if (!q) continue;
    if (a.HasStereoSpecified(XqMolTag::AtomStereo)) {
      // The value describes the arrangement relative to the order of this list, so the neighbours
      // must stay in the order in which XqNbrsOf gives them.
      std::vector<XqAtomBase*> nbrs;
      for (XqAtomBase& n : XqNbrsOf(a)) nbrs.push_back(&n);
      const unsigned value = a.GetStereo(nbrs, XqMolTag::AtomStereo);
      AndExpression(*XqQueryPart(q), new XqStereoExpr(static_cast<int>(value)));
    }
    if (a.GetReactionRole() == 3) {
      const int h = IntData(a, Tags().hCount);
      const int x = static_cast<int>(a.GetExplicitHydrogenCount());
      // -1 means no condition. With x drawn hydrogens, a hydrogen field of 0 asks for x only if
      // some are drawn, 1 asks for exactly x, and larger values for h + x - 1: h = 3 and x = 1
      // give 3.
      int n = -1;
      if (h == 0 && x > 0) n = x;
      else if (h == 1) n = x;
      else if (h >= 2) n = h + x - 1;
      if (n >= 0) AndExpression(*XqQueryPart(q), new XqImplicitExpr(n));
    }
  }
  // Components are labelled on the query, not the source, so atoms left out of the query play no
  // part. The extra element keeps the array non-empty for an empty query.
  std::vector<unsigned> labels(query.GetAtomIndexLimit() + 1, 0);
  XqLabelComponents(query, labels.data());
  for (XqAtomBase& q : XqAtomsOf(query)) q.SetData(kComponentTag, labels[q.GetIndex()]);
}

const XqAromaticityModel& ModelForFlavor(unsigned flavor, unsigned& maxRing, bool& iterate) {
  // Both outputs are reset first; only the five-ring model changes them, to ring size 6 and
  // repeated passes.
  maxRing = 0;
  iterate = false;
  switch (flavor & XqFlavor::AromMask) {
    case XqFlavor::AromNOxide: return XqAromaticModelNOxide;
    case XqFlavor::AromFiveRing:
      maxRing = 6;
      iterate = true;
      return XqAromaticModelFiveRing;
    case XqFlavor::AromCarbonPyridine: return XqAromaticModelCarbonPyridine;
    case XqFlavor::AromWide: return XqAromaticModelWide;
    default: return XqAromaticModelDefault;
  }
}

}  // namespace

XqBitVector XqMDLAllowedElements(const XqAtomBase& atom) {
  const QueryTags& t = Tags();
  XqBitVector set(kElementBits);
  switch (IntData(atom, t.atomType)) {
    case 1: {
      // The text is a count, a blank, a flag, a blank and then symbols in four-character fields.
      // In " 2 T N   O   " the number ends at 2, the flag is at 3 and the symbols start at 5 and
      // 9; T then inverts the set, leaving out only N and O.
      const std::string& text = atom.GetData<std::string>(t.atomSet);
      const char* p = text.c_str();
      char* end = nullptr;
      const long count = std::strtol(p, &end, 10);
      // Without a readable count the set stays empty and allows no element.
      if (end == p) break;
      std::size_t pos = static_cast<std::size_t>(end - p);
      const char flag = pos + 1 < text.size() ? text[pos + 1] : ' ';
      pos += 3;
      // The length test ends the loop if the count promises more symbols than the text holds, and
      // keeps text.copy within its range.
      for (long i = 0; i < count && pos < text.size(); ++i, pos += 4) {
        char symbol[5] = {};
        text.copy(symbol, 4, pos);
        const unsigned z = XqElementFromSymbol(symbol);
        if (z >= set.GetSize()) set.Resize(z + 1);
        set.SetBitOn(z);
      }
      // Negation must wait until the listed elements are all set. It also turns hydrogen on unless
      // the list names it, which matters for BuildState::Skipped.
      if (flag == 'T') set.Negate();
      break;
    }
    case 2:
    case 3:
      for (unsigned z = 0; z < kElementBits; ++z) set.SetBitOn(z);
      set.SetBitOff(1);
      if (IntData(atom, t.atomType) == 3) set.SetBitOff(6);
      break;
    default: {
      const unsigned z = atom.GetAtomicNum();
      if (z >= set.GetSize()) set.Resize(z + 1);
      set.SetBitOn(z);
      break;
    }
  }
  return set;
}

// Looks only at what can change ring aromaticity: list or any atoms and bonds other than types 1
// to 3. Hydrogen counts, charges and other atom conditions do not count as features here.
bool XqHasMDLQueryFeatures(const XqMolBase& mol) {
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (IsListOrAny(a)) return true;
  for (XqBondBase& b : XqBondsOf(mol))
    if (!IsPlain(QueryType(b))) return true;
  return false;
}

bool XqAndQAtomStereo(XqQBase& object, int value) {
  // Other values leave the object untouched.
  if (value != 1 && value != 2) return false;
  AndExpression(object, new XqStereoExpr(value));
  return true;
}

bool XqBuildMDLQueryExpressions(XqQMolBase& query, const XqMolBase& source, unsigned flags) {
  // The query is emptied before the source is read, so the two must not be the same molecule.
  query.Clear();
  query.SetTitle(source.GetTitle());
  BuildState s{source, flags, {}, XqMDLQueryAromaticity(source), {}, {}};
  s.allowed.resize(source.GetAtomIndexLimit());
  // The sets must be complete before the atom loop, because hydrogen conditions look at neighbours
  // that the loop may not have reached.
  for (XqAtomBase& a : XqAtomsOf(source)) s.allowed[a.GetIndex()] = XqMDLAllowedElements(a);
  s.queryAtoms.assign(source.GetAtomIndexLimit(), nullptr);
  s.queryBonds.assign(source.GetBondIndexLimit(), nullptr);

  for (XqAtomBase& a : XqAtomsOf(source)) {
    if (s.Skipped(a)) continue;
    XqExprBase* e = AtomExpression(s, a);
    XqAtomBase* q = query.NewAtom(a);
    q->SetMapIndex(a.GetMapIndex());
    XqQueryPart(q)->SetExpr(e);
    delete e;
    s.queryAtoms[a.GetIndex()] = q;
  }
  for (XqBondBase& b : XqBondsOf(source)) {
    const XqAtomBase* sb = b.GetBeginAtom();
    const XqAtomBase* se = b.GetEndAtom();
    if (!sb || !se) continue;
    XqAtomBase* qb = s.queryAtoms[sb->GetIndex()];
    XqAtomBase* qe = s.queryAtoms[se->GetIndex()];
    // Bonds to left-out atoms are dropped; what they required is already in the neighbour's
    // hydrogen condition.
    if (!qb || !qe) continue;
    unsigned order = 0;
    bool aromatic = false;
    XqExprBase* e = BondExpression(s, b, order, aromatic);
    XqBondBase* q = query.NewBond(qb, qe, order);
    q->SetAromatic(aromatic);
    XqQueryPart(q)->SetExpr(e);
    delete e;
    s.queryBonds[b.GetIndex()] = q;
  }
  // The stereo step needs the finished query atoms and bonds, since it chooses reference
  // neighbours among them and adds to the expressions they already carry.
  DoubleBondStereo(s);
  if (flags & XqMDLQueryFlag::Extended) ExtendedFeatures(s, query);
  XqPerceiveRings(query);
  return true;
}

bool XqReadMDLQueryMolecule(xqmolistream& is, XqMolBase& mol) {
  XqPlatform::xqistream& in = is.GetCurrent();
  if (!XqReadMDLHeader(in, mol)) return false;
  const bool ok = XqReadMDLConnectionTable(in, mol, std::string(), 0, true);
  // Coordinates decide the dimension only if reading has left it at 0.
  if (mol.GetDimension() == 0) XqDimensionFromCoordinates(mol);
  unsigned maxRing = 0;
  bool iterate = false;
  const XqAromaticityModel& model = ModelForFlavor(is.GetFlavor(is.GetFormat()), maxRing, iterate);
  // XqBuildMDLQueryExpressions relies on these aromatic flags. They are perceived even when the
  // connection table failed, and ok still reports that failure.
  XqPerceiveAromaticity(mol, model, true, maxRing, iterate);
  return ok;
}

bool XqReadMDLQuery(xqmolistream& is, XqQMolBase& query, unsigned flags) {
  XqGraphMol scratch;
  // The query is cleared only by the build step, so after a failed read it keeps its previous
  // content.
  if (!XqReadMDLQueryMolecule(is, *scratch)) return false;
  return XqBuildMDLQueryExpressions(query, *scratch, flags);
}

bool XqReadRXNQuery(xqmolistream& is, XqQMolBase& query, unsigned flags) {
  XqGraphMol scratch;
  const bool ok = XqReadMDLReaction(is.GetCurrent(), *scratch, std::string(), true);
  // Reactions use the default aromaticity model whatever the stream's flavor, unlike molfiles.
  XqPerceiveAromaticity(*scratch, XqAromaticModelDefault, true, 0, false);
  if (!ok) return false;
  return XqBuildMDLQueryExpressions(query, *scratch, flags);
}

}  // namespace XqChem
