// Spiro unions of larger components: spiro[cyclohexane-1,1'-indene] and
// 1,1'-spirobi[indene]. Only one spiro atom joining two components is named;
// other unions keep the placeholder descriptor.
#include <cstdint>

#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqiupac/bitpred.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/spironames.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Names the component selected by mask; the locant that the spiro atom got.
LocantCode NameComponent(NamingState& state, XqChem::XqMolBase& system, const BitPred& pred,
                         RingPartName& out, const XqAtomBase& spiro) {
  XqChem::XqGraphMol copy;
  XqChem::XqCopySubset(*copy, system, pred, true);
  XqChem::XqPerceiveRings(*copy);
  NameRingSystem(state, out, *copy);
  const unsigned map = spiro.GetMapIndex();
  // The spiro atom belongs to both components, so its locant is returned at once, before naming
  // the other component can replace it.
  return map < state.atomInfo.size() ? static_cast<LocantCode>(state.atomInfo[map].locant) : 0;
}

// Primes the numbered atoms of the component with the given bit.
void PrimeComponent(NamingState& state, XqChem::XqMolBase& system,
                    const std::vector<std::uint32_t>& bits, std::uint32_t bit) {
  for (XqAtomBase& a : XqChem::XqAtomsOf(system)) {
    if ((bits[a.GetIndex()] & bit) == 0) continue;
    const unsigned map = a.GetMapIndex();
    if (map >= state.atomInfo.size() || state.atomInfo[map].locant == 0) continue;
    // The lowest bit of a locant code carries the prime, so repeating this on an atom changes
    // nothing.
    state.atomInfo[map].locant |= 1;
  }
}

void SetLocant(NamingState& state, const XqAtomBase& atom, LocantCode locant) {
  const unsigned map = atom.GetMapIndex();
  if (map < state.atomInfo.size()) state.atomInfo[map].locant = static_cast<std::int32_t>(locant);
}

// A component that got no numbering leaves the spiro locants unwritten
// ("BLAH" in their place): the name is then incomplete.
void MarkPlaceholder(NamingState& state, const RingPartName& out) {
  if (out.name.find("BLAH") != std::string::npos) state.incomplete = true;
}

}  // namespace

// Gives each component one bit, names the two components separately, then orders them and primes
// the later one. With a single spiro atom and two groups, group 1 keeps bit 1, group 2 gets bit 2
// and the spiro atom ends with 3.
bool SpiroUnionName(NamingState& state, RingPartName& out, XqChem::XqMolBase& system, int spiroAtoms,
                    int components, std::vector<unsigned char>& mask) {
  const unsigned limit = system.GetAtomIndexLimit();
  std::vector<std::uint32_t> bits(limit, 0);
  XqAtomBase* spiro = nullptr;
  // One bit per component has to fit into 32 bits. With more components spiro stays null, which
  // leads to the placeholder branch below.
  if (components < 33) {
    for (XqAtomBase& a : XqChem::XqAtomsOf(system)) bits[a.GetIndex()] = 1;
    std::uint32_t running = 1;
    std::vector<unsigned> group;
    for (XqAtomBase& e : XqChem::XqAtomsOf(system)) {
      if (mask[e.GetIndex()] == 0) continue;
      if (spiro == nullptr) spiro = &e;
      const unsigned c = LabelGroupsAround(system, e, group);
      const std::uint32_t own = bits[e.GetIndex()];
      for (XqAtomBase& a : XqChem::XqAtomsOf(system)) {
        const unsigned g = group[a.GetIndex()];
        // Splits just the component that holds this spiro atom: its group 1 keeps the old bit,
        // later groups move to new bits. Atoms that do not share a bit with it keep theirs.
        if (g > 1 && (bits[a.GetIndex()] & own) != 0)
          bits[a.GetIndex()] = (bits[a.GetIndex()] & ~own) | (running << (g - 1));
      }
      // The spiro atom takes the bits of all its groups, so it is copied into every component that
      // it joins.
      for (unsigned g = 2; g <= c; ++g) bits[e.GetIndex()] |= running << (g - 1);
      // running stays at the highest bit handed out; c groups use up c - 1 new ones.
      if (c > 1) running <<= (c - 1);
    }
  }
  if (spiroAtoms != 1 || components != 2 || spiro == nullptr) {
    out.name.clear();
    if (spiroAtoms > 1) out.name = SimpleMultiplier(static_cast<unsigned>(spiroAtoms), state.style);
    out.name += "spiro[BLAH]";
    out.ending.clear();
    out.stem.clear();
    state.incomplete = true;
    return false;
  }

  BitPred pred(bits.data(), limit, 1);
  RingPartName p;
  RingPartName s;
  const LocantCode l1 = NameComponent(state, system, pred, p, *spiro);
  pred.SetMask(2);
  const LocantCode l2 = NameComponent(state, system, pred, s, *spiro);

  out.ending.clear();
  out.stem.clear();
  if (p.name != s.name) {
    // The component whose name sorts first is cited first and unprimed, whichever group it came
    // from.
    const bool pFirst = p.name < s.name;
    const RingPartName& first = pFirst ? p : s;
    const RingPartName& second = pFirst ? s : p;
    const LocantCode firstLocant = pFirst ? l1 : l2;
    const LocantCode secondLocant = (pFirst ? l2 : l1) | 1u;
    PrimeComponent(state, system, bits, pFirst ? 2u : 1u);
    // Must follow PrimeComponent: the spiro atom carries both bits and was primed with the second
    // component, while its own locant is the unprimed one.
    SetLocant(state, *spiro, firstLocant);
    out.name = "spiro[" + first.name + first.ending + "-" + LocantText(firstLocant, false) + "," +
               LocantText(secondLocant, false) + "-" + second.name + second.ending + "]";
    MarkPlaceholder(state, out);
    return true;
  }
  // With equal names the lower spiro locant stays unprimed, and the first component keeps its
  // place on a tie. Locants 1 and 2 of two like components give "1,2'-spirobi[...]".
  const bool secondFirst = l2 < l1;
  const LocantCode lower = secondFirst ? l2 : l1;
  const LocantCode higher = (secondFirst ? l1 : l2) | 1u;
  PrimeComponent(state, system, bits, secondFirst ? 1u : 2u);
  SetLocant(state, *spiro, lower);
  out.name = LocantText(lower, false) + "," + LocantText(higher, false) + "-spirobi[" + p.name +
             p.ending + "]";
  // The name now opens with locants, so NameSubstituentByRule, which reads this flag from a ring
  // name, puts the attachment locant behind the name.
  out.locant_first = 1;
  MarkPlaceholder(state, out);
  return true;
}

}  // namespace XqIUPAC
