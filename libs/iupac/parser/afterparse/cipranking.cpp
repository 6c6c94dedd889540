// CIP ranking by hierarchical digraphs, and the R/S and E/Z labels.
#include "xqiupac/cipranking.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "xqchem/xqelement.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

namespace {

// One node of the digraph. A null atom stands for an implicit hydrogen;
// duplicates (ring closures, the extra bonds of multiple bonds) carry their
// atom but are never grown.
struct CipNode {
  XqAtomBase* atom = nullptr;
  CipNode* next = nullptr;      // next sibling in the same sphere
  CipNode* children = nullptr;  // first node of the next sphere
};

// The nodes of one labelling call. They are released together when the call
// ends, which frees every branch at once. With a sphere limit, nodes of that
// sphere are left as leaves, so the digraph is exact up to that sphere only.
class CipDigraph {
 public:
  explicit CipDigraph(const XqMolBase& mol, unsigned sphereLimit = 0)
      : m_visited(mol.GetAtomIndexLimit(), 0), m_sphereLimit(sphereLimit) {}

  CipNode* NewNode(XqAtomBase* atom, std::size_t& byteCount) {
    byteCount += kCipNodeBytes;
    m_nodes.push_back(CipNode{atom, nullptr, nullptr});
    return &m_nodes.back();
  }
  // Marks for the atoms on the current path from the root.
  unsigned char& Visited(const XqAtomBase& atom) { return m_visited[atom.GetIndex()]; }
  // True for a node of sphere s that is left without children by the limit.
  bool StopsAt(unsigned s) const { return m_sphereLimit != 0 && s >= m_sphereLimit; }
  unsigned SphereLimit() const { return m_sphereLimit; }
  // Set once a node is left without children by the limit.
  bool m_cut = false;

 private:
  std::deque<CipNode> m_nodes;
  std::vector<unsigned char> m_visited;
  unsigned m_sphereLimit;
};

unsigned NodeAtomicNum(const CipNode* n) { return n->atom ? n->atom->GetAtomicNum() : 1; }

unsigned NodeMass(const CipNode* n) {
  if (!n->atom) return 1;
  const unsigned mass = n->atom->GetIsotope();
  return mass ? mass : XqChem::XqElementMassNumber(n->atom->GetAtomicNum());
}

// Negative when a ranks higher, positive when b does; the magnitude is the
// sphere s.
int CompareCipNodes(const CipNode* a, const CipNode* b, int s) {
  if (!a) return b ? -s : 0;
  if (!b) return s;
  const unsigned za = NodeAtomicNum(a);
  const unsigned zb = NodeAtomicNum(b);
  if (za != zb) return za > zb ? -s : s;
  const unsigned ma = NodeMass(a);
  const unsigned mb = NodeMass(b);
  if (ma != mb) return ma > mb ? -s : s;
  return 0;
}

// Compares two sorted sibling lists at sphere d, then their descendants
// sphere by sphere. r is the difference found so far in earlier branches: a
// difference at a lower sphere stands, so the walk stops when it meets r's
// sphere again.
int CompareCipSpheres(const CipNode* a, const CipNode* b, int d, int r) {
  if (r == d || r == -d) return r;
  const CipNode* pa = a;
  const CipNode* pb = b;
  for (; pa && pb; pa = pa->next, pb = pb->next) {
    if (const int c = CompareCipNodes(pa, pb, d)) return c;
  }
  if (pb) return d;
  if (pa) return -d;
  for (pa = a, pb = b; pa && pb; pa = pa->next, pb = pb->next) {
    r = CompareCipSpheres(pa->children, pb->children, d + 1, r);
  }
  return r;
}

int CompareCipBranches(const CipNode* a, const CipNode* b) {
  if (const int c = CompareCipNodes(a, b, 1)) return c;
  return CompareCipSpheres(a->children, b->children, 2, 0);
}

// Insertion sort into descending priority: each node, from the last to the
// first, goes before the first node it outranks, so of two equal nodes the
// later one comes first.
CipNode* SortCipSiblings(CipNode* list) {
  CipNode* nodes[64];
  std::vector<CipNode*> many;
  CipNode** items = nodes;
  std::size_t count = 0;
  for (CipNode* n = list; n; n = n->next) ++count;
  if (count > 64) {
    many.resize(count);
    items = many.data();
  }
  std::size_t i = 0;
  for (CipNode* n = list; n; n = n->next) items[i++] = n;
  CipNode* sorted = nullptr;
  while (i-- > 0) {
    CipNode* head = items[i];
    CipNode** link = &sorted;
    while (*link && CompareCipBranches(head, *link) >= 0) link = &(*link)->next;
    head->next = *link;
    *link = head;
  }
  return sorted;
}

void Prepend(CipNode*& list, CipNode* node) {
  node->next = list;
  list = node;
}

// Grows the node of an atom of sphere s (the neighbours of the ranked atom
// are sphere 1).
CipNode* BuildCipDigraph(CipDigraph& graph, XqAtomBase& atom, XqAtomBase* parent,
                         std::size_t& byteCount, unsigned s) {
  if (byteCount >= kCipByteLimit) return nullptr;
  if (graph.Visited(atom)) return graph.NewNode(&atom, byteCount);
  CipNode* node = graph.NewNode(&atom, byteCount);
  if (graph.StopsAt(s)) {
    graph.m_cut = true;
    return node;
  }
  graph.Visited(atom) = 1;
  // The list is built in reverse and restored before the sort, so that the
  // sort sees the nodes in the atom's bond order.
  CipNode* list = nullptr;
  for (unsigned h = atom.GetImplicitHCount(); h > 0; --h) {
    Prepend(list, graph.NewNode(nullptr, byteCount));
  }
  for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    XqAtomBase* nbr = bond.GetNbr(&atom);
    if (!nbr || nbr == parent) continue;
    CipNode* child = BuildCipDigraph(graph, *nbr, &atom, byteCount, s + 1);
    if (!child) continue;
    const unsigned order = bond.GetOrder();
    const unsigned extra = order == 3 ? 2 : order == 2 ? 1 : 0;
    for (unsigned k = 0; k < extra; ++k) {
      // Below the limit the duplicate would stand in an unfinished sphere.
      if (graph.StopsAt(s + 1)) {
        graph.m_cut = true;
      } else {
        Prepend(child->children, graph.NewNode(&atom, byteCount));
        child->children = SortCipSiblings(child->children);
      }
      Prepend(list, graph.NewNode(nbr, byteCount));
    }
    Prepend(list, child);
  }
  CipNode* ordered = nullptr;
  while (list) {
    CipNode* n = list;
    list = list->next;
    Prepend(ordered, n);
  }
  node->children = SortCipSiblings(ordered);
  graph.Visited(atom) = 0;
  return node;
}

// The branches of the neighbours of an atom other than skip, in the atom's
// neighbour order; false when one cannot be started within the budget.
bool BuildCipBranches(CipDigraph& graph, XqAtomBase& atom, const XqAtomBase* skip,
                      std::vector<CipNode*>& branches, std::size_t& byteCount) {
  branches.clear();
  graph.Visited(atom) = 1;
  bool built = true;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    if (&nbr == skip) continue;
    CipNode* branch = BuildCipDigraph(graph, nbr, &atom, byteCount, 1);
    if (!branch) {
      built = false;
      break;
    }
    branches.push_back(branch);
  }
  graph.Visited(atom) = 0;
  return built;
}

// True when every two branches of a digraph cut at a sphere differ within
// the spheres it holds whole: their order is then that of the whole digraph.
// A first difference at a sphere decides whatever lies deeper, and nodes
// that tie through the whole spheres may swap without changing any result
// there.
bool CipOrderIsSettled(const CipDigraph& graph, const std::vector<CipNode*>& branches) {
  if (!graph.m_cut) return true;
  const int limit = static_cast<int>(graph.SphereLimit());
  for (std::size_t i = 0; i < branches.size(); ++i)
    for (std::size_t j = i + 1; j < branches.size(); ++j) {
      const int c = CompareCipBranches(branches[i], branches[j]);
      if (c == 0 || c > limit || c < -limit) return false;
    }
  return true;
}

// The digraph grows with the number of paths, which in a long chain of rings
// (an oligonucleotide) lies far beyond the budget, while most neighbours
// differ within a few spheres. The branches are therefore first grown sphere
// by sphere until their order is settled, each try counted from the
// caller's count; only a try that meets the budget leads to the whole
// digraph, grown as before. False when a branch cannot be started.
bool BuildSettledCipBranches(const XqMolBase& mol, XqAtomBase& atom, const XqAtomBase* skip,
                             std::unique_ptr<CipDigraph>& graph, std::vector<CipNode*>& branches,
                             std::size_t& byteCount) {
  for (unsigned limit = 1;; ++limit) {
    std::size_t count = byteCount;
    graph = std::make_unique<CipDigraph>(mol, limit);
    // A try that met the budget may have left nodes out.
    if (!BuildCipBranches(*graph, atom, skip, branches, count) || count >= kCipByteLimit) break;
    if (CipOrderIsSettled(*graph, branches)) {
      byteCount = count;
      return true;
    }
  }
  graph = std::make_unique<CipDigraph>(mol);
  return BuildCipBranches(*graph, atom, skip, branches, byteCount);
}

}  // namespace

bool RankCipNeighbours(XqMolBase& mol, XqAtomBase& atom, std::vector<XqAtomBase*>& out,
                       std::size_t& byteCount) {
  out.clear();
  const unsigned degree = atom.GetExplicitDegree();
  if (degree != 3 && degree != 4) return false;
  std::unique_ptr<CipDigraph> graph;
  std::vector<CipNode*> branches;
  if (!BuildSettledCipBranches(mol, atom, nullptr, graph, branches, byteCount)) {
    XqSystem::XqGlobalErrorHandler.Warning("Problem getting CIP stereo for atom %d of %s",
                                           static_cast<int>(atom.GetIndex()), mol.GetTitle());
    return false;
  }
  std::stable_sort(branches.begin(), branches.end(), [](const CipNode* a, const CipNode* b) {
    return CompareCipBranches(a, b) < 0;
  });
  bool tie = false;
  for (std::size_t i = 0; i < branches.size(); ++i) {
    out.push_back(branches[i]->atom);
    if (i > 0 && CompareCipBranches(branches[i - 1], branches[i]) == 0) tie = true;
  }
  return !tie;
}

bool RankCipBondEnds(XqBondBase& bond, XqMolBase& mol, XqAtomBase* out[2],
                     std::size_t& byteCount) {
  out[0] = out[1] = nullptr;
  XqAtomBase* ends[2] = {bond.GetBeginAtom(), bond.GetEndAtom()};
  if (!ends[0] || !ends[1]) return false;
  std::unique_ptr<CipDigraph> graph;
  std::vector<CipNode*> branches;
  for (int side = 0; side < 2; ++side) {
    // A branch cut short by the budget cannot be ranked: the bond fails.
    if (!BuildSettledCipBranches(mol, *ends[side], ends[1 - side], graph, branches, byteCount))
      return false;
    CipNode* best = nullptr;
    bool tie = false;
    for (CipNode* branch : branches) {
      if (!best) {
        best = branch;
        continue;
      }
      const int c = CompareCipBranches(best, branch);
      if (c == 0) tie = true;
      if (c > 0) best = branch;
    }
    if (tie || !best) return false;
    out[side] = best->atom;
  }
  return true;
}

bool SetCipAtomLabel(XqMolBase& mol, XqAtomBase& atom, char code) {
  if (code != 'R' && code != 'S') return false;
  const unsigned value = code == 'R' ? XqChem::XqStereo::AtomArrangementA
                                     : XqChem::XqStereo::AtomArrangementB;
  std::size_t byteCount = 0;
  std::vector<XqAtomBase*> ranked;
  if (!RankCipNeighbours(mol, atom, ranked, byteCount)) return false;
  return atom.SetStereo(ranked, XqChem::XqMolTag::AtomStereo, value);
}

bool SetCipBondLabel(XqMolBase& mol, XqBondBase& bond, char code) {
  if (code != 'E' && code != 'Z') return false;
  const unsigned value = code == 'E' ? XqChem::XqStereo::Trans : XqChem::XqStereo::Cis;
  std::size_t byteCount = 0;
  XqAtomBase* pair[2];
  if (!RankCipBondEnds(bond, mol, pair, byteCount)) return false;
  return bond.SetStereo({pair[0], pair[1]}, XqChem::XqMolTag::BondStereo, value);
}

char GetCipAtomLabel(XqMolBase& mol, XqAtomBase& atom) {
  std::size_t byteCount = 0;
  std::vector<XqAtomBase*> ranked;
  if (!RankCipNeighbours(mol, atom, ranked, byteCount)) return 'X';
  switch (atom.GetStereo(ranked, XqChem::XqMolTag::AtomStereo)) {
    case XqChem::XqStereo::AtomArrangementA: return 'R';
    case XqChem::XqStereo::AtomArrangementB: return 'S';
    default: return 'N';
  }
}

char GetCipBondLabel(XqMolBase& mol, XqBondBase& bond) {
  std::size_t byteCount = 0;
  XqAtomBase* pair[2];
  if (!RankCipBondEnds(bond, mol, pair, byteCount)) return 'X';
  switch (bond.GetStereo({pair[0], pair[1]}, XqChem::XqMolTag::BondStereo)) {
    case XqChem::XqStereo::Cis: return 'Z';
    case XqChem::XqStereo::Trans: return 'E';
    default: return 'N';
  }
}

namespace {

// A sulfinyl sulfur or selenium on carbon (sulfoxides, sulfinates,
// sulfinamides): three neighbours, one of them a doubly bonded terminal
// oxygen, and a lone pair, which ranks below every neighbour as an implicit
// hydrogen does. The sulfur of a sulfite ester is not one: its descriptors
// name the carbon centres ("(S)-propylene sulfite").
bool IsSulfinylCentre(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if ((z != 16 && z != 34) || atom.GetFormalCharge() != 0 || atom.IsAromatic()) return false;
  if (atom.GetExplicitDegree() != 3 || atom.GetImplicitHCount() != 0) return false;
  if (atom.GetExplicitValence() != 4) return false;
  unsigned oxo = 0;
  bool carbon = false;
  for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* other = bond.GetNbr(&atom);
    if (!other) continue;
    carbon = carbon || (bond.GetOrder() == 1 && other->GetAtomicNum() == 6);
    if (bond.GetOrder() == 2 && other->GetAtomicNum() == 8 && other->GetExplicitDegree() == 1)
      ++oxo;
  }
  return oxo == 1 && carbon;
}

}  // namespace

bool MayBeCipStereocentre(const XqAtomBase& atom) {
  const unsigned degree = atom.GetExplicitDegree();
  const unsigned h = atom.GetImplicitHCount();
  if (IsSulfinylCentre(atom)) return true;
  if (degree + h != 4 || h > 1 || atom.IsAromatic()) return false;
  return atom.GetExplicitValence() == degree;  // no multiple bond
}

bool IsCipStereocentre(XqMolBase& mol, XqAtomBase& atom) {
  if (!MayBeCipStereocentre(atom)) return false;
  std::size_t byteCount = 0;
  std::vector<XqAtomBase*> ranked;
  return RankCipNeighbours(mol, atom, ranked, byteCount);
}

bool IsCipStereoBond(XqMolBase& mol, XqBondBase& bond) {
  if (bond.GetOrder() != 2 || bond.IsAromatic() || bond.IsInRing()) return false;
  std::size_t byteCount = 0;
  XqAtomBase* pair[2];
  return RankCipBondEnds(bond, mol, pair, byteCount);
}

}  // namespace XqIUPAC
