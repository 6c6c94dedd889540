// Fusion names of three monocycles fused in a row or angularly. The fusion
// descriptors are not worked out: they stand as placeholders, and the name
// is marked incomplete.
#include <cstdint>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fusionnames.h"
#include "xqiupac/ringwalk.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

struct Component {
  RingPartName name;
  std::string prefix;
  char vowel = 'o';
};

// A + vowel + "[BLAH:BLAH]" + B + vowel + "[BLAH]" + base: A fused to B,
// fused to the base.
void ChainFusionName(NamingState& state, RingPartName& out, const Component& a, const Component& b,
                     const Component& base) {
  bool elide = false;
  const std::string baseName = FusionBaseName(base.name, elide, state.style);
  std::string name = a.prefix + a.vowel + "[BLAH:BLAH]" + b.prefix;
  if (!elide) name += b.vowel;
  name += "[BLAH]" + baseName;
  FinishFusionName(out, base.name, a.name, std::move(name));
}

// Two prefixes on the base: "di" + prefix when they are equal, else in byte
// order.
void TwoPrefixFusionName(NamingState& state, RingPartName& out, const Component& a,
                         const Component& b, const Component& base) {
  bool elide = false;
  const std::string baseName = FusionBaseName(base.name, elide, state.style);
  if (a.prefix == b.prefix) {
    std::string name = "di" + a.prefix;
    if (!elide) name += a.vowel;
    name += "[BLAH,BLAH]" + baseName;
    FinishFusionName(out, base.name, a.name, std::move(name));
    out.locant_first = 0;
    out.encloseMultiplied = 0;
    return;
  }
  const Component& first = a.prefix < b.prefix ? a : b;
  const Component& second = a.prefix < b.prefix ? b : a;
  std::string name = first.prefix + first.vowel + "[BLAH]" + second.prefix;
  if (!elide) name += second.vowel;
  name += "[BLAH]" + baseName;
  FinishFusionName(out, base.name, first.name, std::move(name));
}

}  // namespace

bool ThreeComponentFusion(NamingState& state, RingPartName& out, XqChem::XqMolBase& system) {
  if (system.CountBonds() != system.CountAtoms() + 2) return false;
  std::vector<std::uint32_t> first;
  std::vector<std::uint32_t> second;
  std::vector<std::uint32_t> labels;
  const XqBondBase* bond1 = nullptr;
  const XqBondBase* bond2 = nullptr;
  for (XqBondBase& bond : XqChem::XqBondsOf(system)) {
    if (bond.GetBeginAtom()->GetExplicitDegree() != 3 || bond.GetEndAtom()->GetExplicitDegree() != 3)
      continue;
    if (!LabelFusionBond(system, bond, labels)) continue;
    if (bond1 == nullptr) {
      bond1 = &bond;
      first = labels;
    } else if (bond2 == nullptr) {
      const std::uint32_t la = first[bond.GetBeginAtom()->GetIndex()];
      const std::uint32_t lb = first[bond.GetEndAtom()->GetIndex()];
      if (la != lb || la == 3) return false;
      bond2 = &bond;
      second = labels;
    } else {
      return false;
    }
  }
  if (bond2 == nullptr) return false;
  // The side of each fusion bond away from the other one is an outer ring.
  const std::uint32_t far1 = 3 - first[bond2->GetBeginAtom()->GetIndex()];
  const std::uint32_t near2 = second[bond1->GetBeginAtom()->GetIndex()];
  if (near2 != 1 && near2 != 2) return false;
  const std::uint32_t far2 = 3 - near2;
  labels.assign(system.GetAtomIndexLimit(), 0);
  for (XqAtomBase& atom : XqChem::XqAtomsOf(system)) {
    const unsigned i = atom.GetIndex();
    labels[i] = first[i] == far1 ? 1u : second[i] == far2 ? 2u : 4u;
  }
  labels[bond1->GetBeginAtom()->GetIndex()] = 5;
  labels[bond1->GetEndAtom()->GetIndex()] = 5;
  labels[bond2->GetBeginAtom()->GetIndex()] = 6;
  labels[bond2->GetEndAtom()->GetIndex()] = 6;

  XqChem::XqGraphMol ring1;
  XqChem::XqGraphMol ring2;
  XqChem::XqGraphMol middle;
  CopyFusionComponent(*ring1, system, labels, 1);
  CopyFusionComponent(*ring2, system, labels, 2);
  CopyFusionComponent(*middle, system, labels, 4);
  Component c1;
  Component c2;
  Component cm;
  if (!NameMonocycle(state, c1.name, *ring1, 1)) return false;
  if (!NameMonocycle(state, c2.name, *ring2, 1)) return false;
  if (!NameMonocycle(state, cm.name, *middle, 1)) return false;
  for (Component* c : {&c1, &c2, &cm}) c->prefix = FusionPrefix(c->name, c->vowel, state.style);

  const int s12 = FusionSeniority(*ring1, *ring2);
  const int s1m = FusionSeniority(*ring1, *middle);
  const int s2m = FusionSeniority(*ring2, *middle);
  if (s1m > 0 || s2m > 0) {
    if (s12 > 0 && s1m > 0)
      ChainFusionName(state, out, c2, cm, c1);
    else if (s12 < 0 && s2m > 0)
      ChainFusionName(state, out, c1, cm, c2);
    else
      return false;
  } else {
    TwoPrefixFusionName(state, out, c1, c2, cm);
  }
  // The placeholders stand for descriptors that were not worked out.
  state.incomplete = true;
  return true;
}

}  // namespace XqIUPAC
