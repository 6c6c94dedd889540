// Unlocated copies of a hydroxy, mercapto, amino or nitro group on an open
// chain: chemists leave the locants out only where one placement is meant,
// one group on each carbon that carries no heteroatom yet. "trihydroxypropane"
// is glycerol, "dimercaptopropanol" 2,3-disulfanylpropan-1-ol (dimercaprol),
// "tetrahydroxybutane" erythritol, and "dihydroxyacetone" keeps its 1,3
// reading. Where the chain has more such carbons than copies
// ("dihydroxybutane", "dihydroxystearic acid", "dinitropropane"), or the
// copies would have to share a carbon among several ("trihydroxypentane"),
// the name gives no positions and fails; where every carbon already carries
// a heteroatom ("trinitroglycerin") the groups have no place a chemist
// means. One open carbon takes all copies ("dihydroxyacetic acid").
#include <algorithm>
#include <vector>

#include "prefixes/chaincopyways.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The shape of a waiting OH, SH or NH2 (the lone atom with hydrogens) or
// nitro group (N with its two oxygens): its element, or 0 for another group.
unsigned CopyGroupElement(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if ((z == 8 || z == 16 || z == 7) && atom.GetExplicitDegree() == 0 &&
      atom.GetImplicitHCount() > 0 && atom.GetFormalCharge() == 0) {
    return z;
  }
  if (z != 7 || atom.GetExplicitDegree() != 2) return 0;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() != 8) return 0;
  return 100 + z;  // nitro: apart from amino
}

// A carbon a chemist puts such a group on: a hydrogen free and every heavy
// neighbour a carbon (no OH, carbonyl, ether or sulfonic carbon).
bool IsOpenCarbon(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetImplicitHCount() == 0) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() != 6 && nbr.GetAtomicNum() != 1) return false;
  return true;
}

// A parent with atoms other than carbon, oxygen and sulfur (the nitrogens of
// an amide or a biuret) offers those as places as well: the usual placement
// stands.
bool HasOtherPlaces(const Fragment& fragment) {
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom) continue;
    const unsigned z = atom->GetAtomicNum();
    if (z != 6 && z != 8 && z != 16) return true;
  }
  return false;
}

// A sulfur or phosphorus acid group (sulfonic, sulfinic, phosphonic, or its
// anion or ester): bonded through the element, with an oxygen on it.
bool OxoAcidGroup(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if (z != 16 && z != 15) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() == 8) return true;
  return false;
}

}  // namespace

bool PlaceUnlocatedGroupCopies(XqChem::XqMolBase& mol, Fragment& fragment, PendingAttachment* list,
                               const XqAtomBase* excluded) {
  // Two or more unlocated copies of one such group, and at most one other
  // group (the principal group of "dimercaptopropanol", a located prefix),
  // in any order.
  struct Shape {
    unsigned element;  // 0: a group of no copy shape, each its own
    unsigned count;
    PendingAttachment* first;
  };
  Shape shapes[2] = {};
  unsigned kinds = 0;
  for (PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) continue;
    if (r->kind != 1) return true;
    const unsigned z = IsUnlocatedRole(r->locant) ? CopyGroupElement(*r->atom) : 0;
    Shape* same = nullptr;
    for (unsigned i = 0; i < kinds; ++i)
      if (z != 0 && shapes[i].element == z) same = &shapes[i];
    if (same) {
      ++same->count;
    } else if (kinds < 2) {
      shapes[kinds++] = {z, 1, r};
    } else {
      return true;
    }
  }
  const unsigned copies = shapes[0].count >= 2 ? 0 : 1;
  const unsigned count = shapes[copies].count;
  const unsigned element = shapes[copies].element;
  PendingAttachment* lone = kinds == 2 ? shapes[1 - copies].first : nullptr;
  // The other group is one of the copy shapes (the OH of "-ol"), has a
  // locant, or is an acid group on sulfur or phosphorus, which takes the
  // first carbon (the sulfonic acid of "dimercaptopropanesulfonic acid");
  // any other unlocated group ("aminomethyl propanediol", "chloropropanediol")
  // names no place the copies could keep off.
  const bool unlocatedLone =
      lone && shapes[1 - copies].element == 0 && lone->locant <= Role::EveryPosition;
  if (lone && (shapes[1 - copies].count != 1 || (unlocatedLone && !OxoAcidGroup(*lone->atom)))) {
    return true;
  }
  if (excluded) return true;  // a substituent (dihydroxypropyl) keeps its reading
  if (count < 2) return true;
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons, true) || HasOtherPlaces(fragment)) return true;
  // One carbon in all: the usual placement is the only one (dinitromethane).
  if (carbons.size() < 2) return true;
  // The copies keep off the other group's usual place where it bonds through
  // a heteroatom (no hemiacetal); a carbon group leaves its carbon a place
  // ("2-methylpropanediol" may be the 1,2- or the 1,3-diol).
  XqAtomBase* loneAtom = nullptr;
  if (lone && lone->atom->GetAtomicNum() != 6) {
    loneAtom = FindAtomByLocant(lone->locant, &fragment, lone->kind, nullptr, 0);
    if (!loneAtom || loneAtom == lone->atom) return true;
  }
  std::vector<XqAtomBase*> open;
  for (const XqAtomBase* carbon : carbons)
    if (carbon != loneAtom && IsOpenCarbon(*carbon))
      open.push_back(const_cast<XqAtomBase*>(carbon));
  // Two nitro groups often share a carbon (2,2-dinitropropane): one each is
  // the reading only on ethane.
  const bool nitro = element > 100;
  const bool oneEach = open.size() == count && (!nitro || carbons.size() == 2);
  const bool allOnOne = open.size() == 1 && open.front()->GetImplicitHCount() >= count;
  // Beside the unlocated acid group the copies are read only one to each
  // other carbon. Else they may share the carbon left, or take the acid's
  // carbon too ("dihydroxyethanesulfonic acid": 2,2- as dihydroxyacetic
  // acid is, or 1,2- as the 1-hydroxy acid is), and the name gives no
  // places.
  if (!oneEach && (unlocatedLone || !allOnOne)) return WarnChainCopiesOpen();
  // Open carbons in chain order, one copy each (or all on the one); the
  // other group is left to the placement passes, its place still free.
  std::size_t next = 0;
  for (PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r == lone) continue;
    AddBond(mol, open[next], r->atom, 1);
    r->atom = nullptr;  // bonded: the placement passes skip it
    if (oneEach) ++next;
  }
  return true;
}

}  // namespace XqIUPAC
