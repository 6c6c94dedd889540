// A benzene ring fused to a Hantzsch-Widman heteroring: "benzo" + the
// heteroring's name, numbered round the heteroring first (1-4, 4a, 5-8, 8a
// for a six-membered one; 1-3, 3a, 4-7, 7a for a five-membered one).
#include "xqchem/xqmolrange.h"
#include "xqiupac/hantzschwidman.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/ringatomtests.h"
#include "xqiupac/ringpolycycles.h"
#include "xqiupac/ringwalk.h"
#include "xqiupac/spironames.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

struct Path {
  std::vector<XqAtomBase*> atoms;  // x first, y last (ring copy atoms)
  std::vector<XqBondBase*> bonds;
};

// The bond orders round the ring made of xy and the path are 1 or 2 and no
// two double bonds follow each other.
bool AlternatingBonds(const XqBondBase* xy, const Path& path) {
  std::vector<unsigned> orders;
  orders.push_back(xy->GetOrder());
  for (const XqBondBase* b : path.bonds) orders.push_back(b->GetOrder());
  for (std::size_t i = 0; i < orders.size(); ++i) {
    if (orders[i] != 1 && orders[i] != 2) return false;
    if (orders[i] == 2 && orders[(i + 1) % orders.size()] == 2) return false;
  }
  return true;
}

bool BenzoCheck(NamingState& state, const XqBondBase* xy, const Path& benzo, const Path& hetero) {
  if (benzo.atoms.size() != 6 || hetero.atoms.size() < 5 || hetero.atoms.size() > 10) return false;
  for (const XqAtomBase* a : benzo.atoms) {
    const XqAtomBase* s = SourceAtom(state, *a);
    if (s == nullptr || s->GetAtomicNum() != 6 || s->GetFormalCharge() != 0 || s->GetValence() != 4)
      return false;
  }
  if (!AlternatingBonds(xy, benzo) || !AlternatingBonds(xy, hetero)) return false;
  bool hasHetero = false;
  for (const XqAtomBase* a : hetero.atoms) {
    const XqAtomBase* s = SourceAtom(state, *a);
    if (s == nullptr || !HantzschWidmanAtom(*s, state.style)) return false;
    if (s->GetAtomicNum() != 6) hasHetero = true;
  }
  if (!hasHetero) return false;
  bool unsaturated = xy->GetOrder() == 2;
  for (const Path* p : {&benzo, &hetero}) {
    for (const XqBondBase* b : p->bonds)
      if (b->GetOrder() == 2) unsaturated = true;
    for (const XqAtomBase* a : p->atoms)
      if (a->GetAtomicNum() == 6 && a->IsAromatic()) unsaturated = true;
  }
  return unsaturated;
}

// Compares the inner hetero-path atoms read from x's side with those read
// from y's side: heteroatoms first, then the higher replacement rank, then
// the higher degree. True when y's side wins.
bool NumberFromY(NamingState& state, const Path& hetero) {
  const std::size_t inner = hetero.atoms.size() - 2;
  auto forward = [&](std::size_t k) { return SourceAtom(state, *hetero.atoms[1 + k]); };
  auto backward = [&](std::size_t k) { return SourceAtom(state, *hetero.atoms[inner - k]); };
  for (std::size_t k = 0; k < inner; ++k) {
    const bool f = forward(k)->GetAtomicNum() != 6;
    const bool b = backward(k)->GetAtomicNum() != 6;
    if (f != b) return b;
  }
  for (std::size_t k = 0; k < inner; ++k) {
    const int f = ReplacementRank(forward(k)->GetAtomicNum());
    const int b = ReplacementRank(backward(k)->GetAtomicNum());
    if (f != b) return b > f;
  }
  for (std::size_t k = 0; k < inner; ++k) {
    const unsigned f = forward(k)->GetDegree();
    const unsigned b = backward(k)->GetDegree();
    if (f != b) return b > f;
  }
  return false;
}

void SetLocant(NamingState& state, const XqAtomBase* atom, LocantCode locant) {
  const unsigned i = atom->GetMapIndex();
  if (i < state.atomInfo.size()) state.atomInfo[i].locant = static_cast<std::int32_t>(locant);
}

}  // namespace

bool BenzoFusedBicycle(XqAtomBase* x, NamingState& state, RingPartName& out,
                       XqChem::XqMolBase& system, XqAtomBase* y, XqBondBase* xy, bool component) {
  if (x == nullptr || y == nullptr || xy == nullptr) return false;
  if (x->GetAtomicNum() != 6 || y->GetAtomicNum() != 6) return false;
  std::vector<Path> paths;
  for (XqBondBase& bond : XqChem::XqBondsOf(*x)) {
    if (&bond == xy) continue;
    Path p;
    if (BridgePath(x, y, &bond, p.atoms, p.bonds) == nullptr) return false;
    paths.push_back(std::move(p));
  }
  if (paths.size() != 2) return false;
  const Path* benzo = nullptr;
  const Path* hetero = nullptr;
  if (BenzoCheck(state, xy, paths[0], paths[1])) {
    benzo = &paths[0];
    hetero = &paths[1];
  } else if (BenzoCheck(state, xy, paths[1], paths[0])) {
    benzo = &paths[1];
    hetero = &paths[0];
  } else {
    return false;
  }
  if (state.traceLevel >= 1) XqSystem::XqGlobalErrorHandler.Info("Simple benzo fused ring system");

  const std::size_t l = hetero->atoms.size();
  const unsigned inner = static_cast<unsigned>(l - 2);
  const bool fromY = NumberFromY(state, *hetero);
  const std::vector<XqAtomBase*>& h = hetero->atoms;
  const std::vector<XqBondBase*>& hb = hetero->bonds;
  RingWalk walk;
  walk.size = static_cast<int>(l);
  std::vector<XqAtomBase*> order;  // ring copy atoms in numbering order
  if (!fromY) {
    for (std::size_t k = 1; k + 1 < l; ++k) order.push_back(h[k]);
    order.push_back(y);
    order.push_back(x);
    for (std::size_t k = 1; k + 1 < l; ++k) walk.bonds.push_back(hb[k]);
    walk.bonds.push_back(xy);
    walk.bonds.push_back(hb[0]);
  } else {
    for (std::size_t k = l - 2; k >= 1; --k) order.push_back(h[k]);
    order.push_back(x);
    order.push_back(y);
    for (std::size_t k = l - 2; k-- > 0;) walk.bonds.push_back(hb[k]);
    walk.bonds.push_back(xy);
    walk.bonds.push_back(hb[l - 2]);
  }
  for (XqAtomBase* a : order) walk.atoms.push_back(SourceAtom(state, *a));

  XqAtomBase* near = fromY ? x : y;  // fusion atom lettered after the inner atoms
  XqAtomBase* far = fromY ? y : x;
  for (unsigned k = 0; k < inner; ++k) SetLocant(state, order[k], NumericLocant(k + 1));
  SetLocant(state, near, NumericLocant(inner, 1));
  // The benzo atoms from the one next to near.
  const std::vector<XqAtomBase*>& b = benzo->atoms;
  for (unsigned k = 0; k < 4; ++k) {
    const XqAtomBase* atom = near == y ? b[4 - k] : b[1 + k];
    SetLocant(state, atom, NumericLocant(inner + 1 + k));
  }
  SetLocant(state, far, NumericLocant(inner + 4, 1));

  HantzschWidmanName(state, out, walk, true, component);
  if (!component) {
    HydroPrefixes(state, out, system);
    ChargeEndings(system, state, out, true);
  }
  return true;
}

}  // namespace XqIUPAC
