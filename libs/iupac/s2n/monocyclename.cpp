// Names of single rings: a table name, a Hantzsch-Widman name, a cyclo name
// with or without replacement prefixes, and for carbocyclic fusion
// components benzene, an [n]annulene or a cyclo...ene name.
#include <string>

#include "ringskeletonkeys.h"
#include "xqchem/xqmolhandle.h"
#include "xqiupac/fragment.h"
#include "xqiupac/hantzschwidman.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/ringnametables.h"
#include "xqiupac/ringwalk.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

bool AllCarbon(const RingWalk& walk) {
  for (const XqAtomBase* atom : walk.atoms)
    if (atom->GetAtomicNum() != 6) return false;
  return true;
}

bool CarbocyclicComponent(NamingState& state, RingPartName& out, RingWalk& walk, int component) {
  ChooseRingNumbering(walk, state, RingNumberingMode{false, false, component});
  const int n = walk.size;
  if (n == 6) {
    out.stem = "benz";
    out.name = "benzene";
    out.ending.clear();
  } else {
    out.stem = "cyclo" + NumeralStem(static_cast<unsigned>(n), state.style);
    if (StyleFlag(state.style, StyleFlags::TraditionalNames) ||
        StyleFlag(state.style, StyleFlags::AutonomNames)) {
      out.name = out.stem + "en";
    } else {
      out.name = "[" + std::to_string(n) + "]annulen";
    }
    out.ending = "e";
  }
  out.simpleMultiplier = 1;
  out.parentheses = 0;
  out.locant_first = 0;
  out.encloseMultiplied = 1;
  return true;
}

// The locant that a table name such as "3-pyrazolin" starts with: the
// position of its double bond (0 when the name starts with none).
int NamedDoubleBond(const std::string& name) {
  std::size_t i = 0;
  int locant = 0;
  for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
    locant = locant * 10 + (name[i] - '0');
  return i > 0 && i < name.size() && name[i] == '-' ? locant : 0;
}

// The table's "tetrahydropyran" and "tetrahydrothiopyran" leave out the
// indicated hydrogen of their parent, which reads right only while the ring
// is neutral: "thiopyran-1-ium" is the thiopyrylium ion, so
// "tetrahydrothiopyran-1-ium" would keep a double bond. A ring that takes a
// charge ending writes it: "tetrahydro-2H-thiopyran-1-ium".
void WriteIndicatedHydrogenBeforeCharge(RingPartName& out, const std::string& tableName) {
  static const std::string kHydro = "tetrahydro";
  if (out.name == tableName || tableName.compare(0, kHydro.size(), kHydro) != 0) return;
  std::size_t parent = kHydro.size();
  if (parent < tableName.size() && tableName[parent] == '-') ++parent;
  const std::string rest = tableName.substr(parent);
  if (rest.compare(0, 5, "pyran") != 0 && rest.compare(0, 9, "thiopyran") != 0) return;
  out.name = kHydro + "-2H-" + out.name.substr(parent);
}

}  // namespace

bool NameMonocycle(NamingState& state, RingPartName& out, XqChem::XqMolBase& ring, int component) {
  RingWalk walk;
  WalkRing(ring, state, walk);
  if (walk.size < 3) {
    out.name = "BLAH";
    state.incomplete = true;
    return false;
  }
  const std::string key = RingTableKey(ring);
  const bool allCarbon = AllCarbon(walk);
  if (component != 0 && allCarbon) return CarbocyclicComponent(state, out, walk, component);

  if (component == 0 &&
      LookupRingName(SimpleRingName, out, key.c_str(), state.style, false, state.traceLevel)) {
    ChooseRingNumbering(walk, state, RingNumberingMode{true, false, 0, NamedDoubleBond(out.name)});
    const std::string tableName = out.name;
    ChargeEndings(ring, state, out, false);
    WriteIndicatedHydrogenBeforeCharge(out, tableName);
    return true;
  }
  if (allCarbon) {
    ChooseRingNumbering(walk, state, RingNumberingMode{false, false, component});
    CycloName(state, out, walk);
    // A charged carbocycle (cyclopentadienide) keeps its charge in the name.
    ChargeEndings(ring, state, out, true);
    return true;
  }

  const bool hw = HantzschWidmanRing(state.style, walk);
  if (hw && AllRingBondsSingle(walk) && component == 0) {
    ChooseRingNumbering(walk, state, RingNumberingMode{true, false, 0});
    HantzschWidmanName(state, out, walk, false, false);
    ChargeEndings(ring, state, out, true);
    return true;
  }
  XqChem::XqGraphMol saturated(ring);
  MakeSaturatedForm(*saturated);
  const std::string parentKey = RingTableKey(*saturated);
  if (LookupRingName(SimpleParentName, out, parentKey.c_str(), state.style, component != 0,
                     state.traceLevel)) {
    ChooseRingNumbering(walk, state, RingNumberingMode{true, true, component});
    if (component == 0) {
      HydroPrefixes(state, out, ring);
      ChargeEndings(ring, state, out, true);
    }
    return true;
  }
  if (hw) {
    ChooseRingNumbering(walk, state, RingNumberingMode{true, true, component});
    HantzschWidmanName(state, out, walk, false, component != 0);
    if (component == 0) {
      HydroPrefixes(state, out, ring);
      ChargeEndings(ring, state, out, true);
    }
    return true;
  }
  if (component != 0) return false;

  // A ring that only a cyclo name with replacement prefixes can name.
  if (state.traceLevel >= 1)
    XqSystem::XqGlobalErrorHandler.Info("Difficult Simple Ring: %s", key.c_str());
  ChooseRingNumbering(walk, state, RingNumberingMode{true, false, 0});
  if (walk.uniform) {
    for (int k = 0; k < walk.size; ++k)
      state.atomInfo[walk.atoms[static_cast<std::size_t>(k)]->GetIndex()].locant =
          static_cast<std::int32_t>(NumericLocant(static_cast<unsigned>(k + 1)));
  }
  CycloName(state, out, walk);
  std::string prefixes;
  const bool named = ReplacementPrefixes(ring, state, prefixes, out.simpleMultiplier != 0);
  out.simpleMultiplier = 0;
  if (!prefixes.empty()) {
    if (!out.stem.empty()) out.stem = prefixes + out.stem;
    out.name = prefixes + out.name;
    out.locant_first = 1;
  }
  if (!named) state.incomplete = true;
  return named;
}

}  // namespace XqIUPAC
