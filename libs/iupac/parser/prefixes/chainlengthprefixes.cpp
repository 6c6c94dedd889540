// Unlocated alkyl prefixes on the principal chain of an acyclic parent
// ("methylbutane", "methylpropanol", "ethylhexanol") never sit where they
// would make a longer chain than the parent names: on an end carbon, or so
// near an end that the group and the chain beyond it are longer than the
// parent. A name never calls pentane methylbutane. Where the usual placement
// lands on such a position, the groups move: a single group to the lowest
// position that keeps the chain, several groups to their one arrangement
// (up to the symmetry of a plain chain); where several arrangements remain,
// or none, the name fails. Several groups that keep the chain where they
// were put are held to the same test: one arrangement, or a failure.
#include <algorithm>
#include <array>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

constexpr unsigned kMaxGroups = 6;
constexpr unsigned kMaxArrangements = 4096;

// An unlocated alkyl group waiting for the chain: its attachment atom, the
// carbons of its longest path from that atom, and a shape key telling
// different groups apart.
struct AlkylGroup {
  XqAtomBase* atom = nullptr;
  unsigned length = 0;
  unsigned shape = 0;
  unsigned position = 0;  // its chain position, 1-based, once placed
};

// The longest carbon path from atom (in atoms) within a saturated acyclic
// carbon group, or 0 where the group is something else. shape sums a key of
// each atom's distance and degree.
// With heteroatoms set, atoms other than carbon that end the group on single
// bonds ("aminomethyl", "chloroethyl") count as leaves, and heteroatoms
// tells whether there were any.
unsigned AlkylLength(const XqAtomBase& atom, const XqAtomBase* from, unsigned depth,
                     unsigned& atoms, unsigned& shape, bool* heteroatoms = nullptr) {
  if (atom.GetAtomicNum() != 6 || ++atoms > 40) return 0;  // a ring runs into the cap
  unsigned degree = 0;
  unsigned longest = 1;
  for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = bond.GetNbr(&atom);
    ++degree;
    if (nbr == from) continue;
    if (bond.GetOrder() != 1 || bond.IsAromatic()) return 0;
    if (heteroatoms && nbr->GetAtomicNum() != 6) {
      *heteroatoms = true;
      continue;
    }
    const unsigned sub = AlkylLength(*nbr, &atom, depth + 1, atoms, shape, heteroatoms);
    if (sub == 0) return 0;
    longest = std::max(longest, sub + 1);
  }
  shape += (depth + 1) * 7 + degree * 31 * (depth + 1);
  return longest;
}

// The chain positions that carry a multiple bond or a heteroatom group: a
// longer chain that the parent could have been would have to hold them all.
struct Anchors {
  unsigned first = 0;  // 0: none
  unsigned last = 0;
};

Anchors FindAnchors(const std::vector<XqAtomBase*>& chain) {
  Anchors anchors;
  for (unsigned i = 0; i < chain.size(); ++i) {
    bool anchored = false;
    for (XqBondBase& bond : XqChem::XqBondsOf(*chain[i])) {
      if (bond.GetOrder() != 1 || bond.GetNbr(chain[i])->GetAtomicNum() != 6) anchored = true;
    }
    if (!anchored) continue;
    if (anchors.first == 0) anchors.first = i + 1;
    anchors.last = i + 1;
  }
  return anchors;
}

// True where a group of this length at position p (1-based) on a chain of
// n carbons makes a chain longer than n that holds every anchor.
bool Lengthens(unsigned p, unsigned length, unsigned n, const Anchors& anchors) {
  const bool towardFirst = anchors.first == 0 || anchors.last <= p;
  const bool towardLast = anchors.first == 0 || anchors.first >= p;
  return (towardFirst && p + length > n) || (towardLast && n - p + 1 + length > n);
}

// True where two groups make, through the chain between them, a chain longer
// than n that holds every anchor.
bool PairLengthens(const AlkylGroup& a, const AlkylGroup& b, unsigned n, const Anchors& anchors) {
  const unsigned low = std::min(a.position, b.position);
  const unsigned high = std::max(a.position, b.position);
  if (anchors.first != 0 && (anchors.first < low || anchors.last > high)) return false;
  return a.length + (high - low + 1) + b.length > n;
}

// A plain chain: nothing on it but hydrogens, its bonds the same read from
// either end. Only then are position p and n + 1 - p alike.
bool IsSymmetricPlainChain(const std::vector<XqAtomBase*>& chain) {
  const unsigned n = static_cast<unsigned>(chain.size());
  for (unsigned i = 0; i < n; ++i) {
    const unsigned inChain = (i > 0) + (i + 1 < n);
    if (chain[i]->GetExplicitDegree() != inChain) return false;
    if (chain[i]->GetImplicitHCount() != chain[n - 1 - i]->GetImplicitHCount()) return false;
  }
  for (unsigned i = 0; i + 1 < n; ++i) {
    const XqBondBase* bond = chain[i]->GetBond(chain[i + 1]);
    const XqBondBase* mirror = chain[n - 2 - i]->GetBond(chain[n - 1 - i]);
    if (!bond || !mirror || bond->GetOrder() != mirror->GetOrder()) return false;
  }
  return true;
}

using Arrangement = std::array<unsigned, kMaxGroups>;  // position * 1024 + shape index, sorted

struct Search {
  const std::vector<XqAtomBase*>& chain;
  AlkylGroup* groups;
  unsigned count;
  Anchors anchors;
  std::vector<unsigned> room;  // hydrogens left per position
  std::vector<Arrangement> found;
  Arrangement firstFound{};
  bool overflow = false;

  Arrangement Key(const unsigned* shapes, bool mirrored) const {
    Arrangement key{};
    const unsigned n = static_cast<unsigned>(chain.size());
    for (unsigned g = 0; g < count && g < kMaxGroups; ++g) {
      const unsigned p = mirrored ? n + 1 - groups[g].position : groups[g].position;
      key[g] = p * 1024 + shapes[g];
    }
    std::sort(key.begin(), key.begin() + std::min(count, kMaxGroups));
    return key;
  }

  void Walk(unsigned g, const unsigned* shapes, bool symmetric) {
    const unsigned n = static_cast<unsigned>(chain.size());
    if (g == count) {
      Arrangement key = Key(shapes, false);
      if (symmetric) key = std::min(key, Key(shapes, true));
      if (std::find(found.begin(), found.end(), key) != found.end()) return;
      if (found.empty()) {
        for (unsigned i = 0; i < count; ++i) firstFound[i] = groups[i].position;
      }
      found.push_back(key);
      overflow = overflow || found.size() > kMaxArrangements;
      return;
    }
    AlkylGroup& group = groups[g];
    for (unsigned p = 2; p < n && !overflow; ++p) {
      if (room[p - 1] == 0 || Lengthens(p, group.length, n, anchors)) continue;
      group.position = p;
      bool fits = true;
      for (unsigned h = 0; h < g && fits; ++h) fits = !PairLengthens(groups[h], group, n, anchors);
      if (!fits) continue;
      --room[p - 1];
      Walk(g + 1, shapes, symmetric);
      ++room[p - 1];
    }
  }
};

unsigned ChainPosition(const std::vector<XqAtomBase*>& chain, const XqAtomBase& group) {
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(group)) {
    for (unsigned i = 0; i < chain.size(); ++i)
      if (chain[i] == &nbr) return i + 1;
  }
  return 0;
}

// Whether a carbon of the group keeps a hydrogen: a perhalogenated group
// ("perfluorohexyloctane", a semifluorinated alkane) is a segment of its own
// and may continue the chain.
bool CarriesHydrogen(const XqAtomBase& atom, const XqAtomBase* from) {
  if (atom.GetAtomicNum() != 6) return false;
  if (atom.GetImplicitHCount() > 0) return true;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (&nbr != from && CarriesHydrogen(nbr, &atom)) return true;
  return false;
}

// An unlocated alkyl group that carries a characteristic group ("aminomethyl",
// "chloromethyl") where it makes the chain longer than the parent names: the
// name then means the prefixes apart ("aminomethylpropanol" is
// 2-amino-2-methylpropan-1-ol, "chloromethylbutane" one of several
// chloromethylbutanes), never a longer chain (1-aminobutan-2-ol,
// 1-chloropentane). Where the prefixes go the name does not say: false, with
// a message. These groups take no part in the weighing of plain alkyls.
// The plain groups stay in atoms, their count in count.
bool SubstitutedAlkylsKeepChain(XqAtomBase** atoms, unsigned& count,
                                const std::vector<XqAtomBase*>& chain) {
  const unsigned n = static_cast<unsigned>(chain.size());
  const Anchors anchors = FindAnchors(chain);
  unsigned kept = 0;
  for (unsigned g = 0; g < count; ++g) {
    XqAtomBase* atom = atoms[g];
    const unsigned position = ChainPosition(chain, *atom);
    unsigned size = 0;
    unsigned shape = 0;
    const XqAtomBase* from = position == 0 ? nullptr : chain[position - 1];
    if (position == 0 || AlkylLength(*atom, from, 0, size, shape) != 0) {
      atoms[kept++] = atom;
      continue;
    }
    size = 0;
    bool heteroatoms = false;
    const unsigned length = AlkylLength(*atom, from, 0, size, shape, &heteroatoms);
    if (length != 0 && heteroatoms && n > 1 && CarriesHydrogen(*atom, from) &&
        Lengthens(position, length, n, anchors)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "An unlocated substituted alkyl group would make the chain longer than the parent: "
          "where its prefixes go is not defined\n");
      return false;
    }
  }
  count = kept;
  return true;
}

// Whether a chain carbon carries an amino nitrogen (the N of an amine
// suffix or amino group: single bonds, a hydrogen).
bool CarriesAminoNitrogen(const std::vector<XqAtomBase*>& chain) {
  for (const XqAtomBase* atom : chain) {
    for (XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* n = bond.GetNbr(atom);
      if (n->GetAtomicNum() == 7 && bond.GetOrder() == 1 && !bond.IsAromatic() &&
          n->GetImplicitHCount() > 0 && n->GetFormalCharge() == 0)
        return true;
    }
  }
  return false;
}

// What the chain carbon holds besides the chain and the group: its
// hydrogens (the group's counted back) and its other neighbours.
unsigned PlaceKey(const std::vector<XqAtomBase*>& chain, unsigned i, const XqAtomBase* group) {
  const XqAtomBase& atom = *chain[i];
  unsigned key = atom.GetImplicitHCount();
  for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = bond.GetNbr(&atom);
    if (nbr == group) {
      ++key;
    } else if ((i == 0 || nbr != chain[i - 1]) && (i + 1 == chain.size() || nbr != chain[i + 1])) {
      key += 8 * (nbr->GetAtomicNum() * 4 + bond.GetOrder());
    }
  }
  return key;
}

// The unlike chain positions that one alkyl group may take without making
// a longer chain: position p and n + 1 - p are alike where the chain reads
// the same from either end without the group.
unsigned LoneGroupPlaces(const std::vector<XqAtomBase*>& chain, const AlkylGroup& group,
                         const Anchors& anchors) {
  const unsigned n = static_cast<unsigned>(chain.size());
  bool mirror = true;
  for (unsigned i = 0; i < n && mirror; ++i)
    mirror = PlaceKey(chain, i, group.atom) == PlaceKey(chain, n - 1 - i, group.atom);
  for (unsigned i = 0; i + 1 < n && mirror; ++i) {
    const XqBondBase* bond = chain[i]->GetBond(chain[i + 1]);
    const XqBondBase* other = chain[n - 2 - i]->GetBond(chain[n - 1 - i]);
    mirror = bond && other && bond->GetOrder() == other->GetOrder();
  }
  unsigned places = 0;
  for (unsigned p = 2; p < n; ++p) {
    const bool room = chain[p - 1]->GetImplicitHCount() > 0 || p == group.position;
    if (!room || Lengthens(p, group.length, n, anchors)) continue;
    if (mirror && n + 1 - p < p) continue;  // counted as its mirror
    ++places;
  }
  return places;
}

}  // namespace

unsigned NameParser::CollectUnlocatedChainAlkyls(AlkylRecordAtoms& atoms, bool substituent) {
  unsigned count = 0;
  atoms.fill(nullptr);
  if (m_parentChain.empty() || (!substituent && !InOutermostScope())) return 0;
  NameScope& scope = *Scope();
  for (PendingAttachment* list : {scope.pending, substituent ? nullptr : scope.resolved}) {
    for (PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || r->kind != 1 || r->locant != Role::FirstWithHydrogens) continue;
      unsigned size = 0;
      unsigned shape = 0;
      bool heteroatoms = false;
      if (AlkylLength(*r->atom, nullptr, 0, size, shape, substituent ? nullptr : &heteroatoms) == 0)
        continue;
      if (count == atoms.size()) return 0;  // too many to weigh: the usual placement
      atoms[count++] = r->atom;
    }
  }
  return count;
}

bool NameParser::KeepChainLength(const AlkylRecordAtoms& collected, unsigned count,
                                 bool substituent) {
  AlkylRecordAtoms atoms = collected;
  std::vector<XqAtomBase*> chain;
  chain.swap(m_parentChain);
  // A whole-compound per- halogen is read again on its own prefix where the
  // name is a hydrocarbon ("perfluorohexyloctane"): nothing moves before.
  if (count == 0 || chain.empty() || m_notes.perHalogen.halogen != 0) return true;
  const unsigned n = static_cast<unsigned>(chain.size());
  if (!substituent && !SubstitutedAlkylsKeepChain(atoms.data(), count, chain)) return false;
  if (count == 0) return true;
  AlkylGroup groups[kMaxGroups];
  unsigned shapes[kMaxGroups];
  std::vector<unsigned> shapeKeys;
  bool moved = false;
  for (unsigned g = 0; g < count; ++g) {
    AlkylGroup& group = groups[g];
    group.atom = atoms[g];
    group.position = ChainPosition(chain, *group.atom);
    // Placed on a heteroatom (the N of an amine) or elsewhere: not ours.
    if (group.position == 0) return true;
    unsigned size = 0;
    group.length = AlkylLength(*group.atom, chain[group.position - 1], 0, size, group.shape);
    if (group.length == 0) return true;
    const unsigned key = group.shape * 64 + size;
    auto it = std::find(shapeKeys.begin(), shapeKeys.end(), key);
    shapes[g] = static_cast<unsigned>(it - shapeKeys.begin());
    if (it == shapeKeys.end()) shapeKeys.push_back(key);
  }
  // The anchors of the chain without the groups (their bonds are single
  // bonds to carbon and do not count).
  // A substituent's chain is bonded at C1: a longer chain holds it.
  Anchors anchors = FindAnchors(chain);
  if (substituent) {
    anchors.first = 1;
    anchors.last = std::max(anchors.last, 1u);
  }
  for (unsigned g = 0; g < count && !moved; ++g) {
    const AlkylGroup& group = groups[g];
    moved = group.position == 1 || group.position == n ||
            Lengthens(group.position, group.length, n, anchors);
    for (unsigned h = 0; h < g && !moved; ++h) moved = PairLengthens(groups[h], group, n, anchors);
  }
  // One group on an amine's chain with more than one place that keeps the
  // chain names none of them ("methylhexanamine": 2-, 3-, 4- or 5-methyl;
  // the drug of that name is 4-methylhexan-2-amine).
  if (count == 1 && !substituent && CarriesAminoNitrogen(chain) &&
      LoneGroupPlaces(chain, groups[0], anchors) > 1) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated alkyl group on the chain of an amine: more than one position keeps the "
        "chain, and the name does not say which\n");
    return false;
  }
  // One group that keeps the chain stays where the usual placement put it;
  // several are weighed over every arrangement even where they keep it, as
  // "dimethylbutanoic acid" may be 2,2-, 2,3- or 3,3-.
  if (!moved && count < 2) return true;
  // Take the groups off the chain and place them again.
  unsigned placed[kMaxGroups];
  for (unsigned g = 0; g < count; ++g) placed[g] = groups[g].position;
  for (unsigned g = 0; g < count; ++g) {
    XqAtomBase* carbon = chain[groups[g].position - 1];
    XqBondBase* bond = carbon->GetBond(groups[g].atom);
    m_mol->DeleteBond(bond);
    carbon->SetImplicitHCount(carbon->GetImplicitHCount() + 1);
    groups[g].atom->SetImplicitHCount(groups[g].atom->GetImplicitHCount() + 1);
  }
  Search search{chain, groups, count, anchors, {}, {}, {}, false};
  search.room.resize(n);
  for (unsigned i = 0; i < n; ++i) search.room[i] = chain[i]->GetImplicitHCount();
  const bool symmetric = !substituent && IsSymmetricPlainChain(chain);
  if (count == 1) {
    // A single group: the lowest position that keeps the chain.
    for (unsigned p = 2; p < n; ++p) {
      if (search.room[p - 1] > 0 && !Lengthens(p, groups[0].length, n, anchors)) {
        AddBond(*m_mol, chain[p - 1], groups[0].atom, 1);
        return true;
      }
    }
  } else {
    search.Walk(0, shapes, symmetric);
    if (search.found.size() == 1) {
      for (unsigned g = 0; g < count; ++g)
        AddBond(*m_mol, chain[search.firstFound[g] - 1], groups[g].atom, 1);
      return true;
    }
    if (search.found.size() > 1) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Unlocated alkyl groups on the chain: their positions are not defined\n");
      return false;
    }
  }
  if (substituent) {
    // 1-ethylpropyl: no other place keeps the chain, so C1 it is. A group
    // as long as the chain lengthens it on C1 too ("ethylmethyl" is never
    // propyl): it is a group of the parent named beside this one
    // ("ethylmethylbenzene", "diethyl ethylmethylmalonate"), unless a
    // bracket closing after the group makes the two one group
    // ("4-(diethylmethyl)phenol").
    const TokenCode next = m_lexer.PeekToken();
    const bool bracketed =
        next == Token::CloseParen || next == Token::CloseBracket || next == Token::CloseBrace;
    for (unsigned g = 0; g < count; ++g) {
      if (!bracketed && placed[g] == 1 && groups[g].length >= n) {
        AddPendingAttachment(groups[g].atom, false, 1, 0);
        continue;
      }
      AddBond(*m_mol, chain[placed[g] - 1], groups[g].atom, 1);
    }
    return true;
  }
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated alkyl group on the chain: every position would make a longer chain\n");
  return false;
}

}  // namespace XqIUPAC
