// Endings for charged ring atoms: -1-ium, -1-ylium, -1-ide, -1-uide, with
// the multiplier and the kept ending before a locant set of two or more.
#include <string>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/ringatomtests.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Sorts the charged atoms of a ring by kind of ending and appends the endings to the ring name.
// ListOf classifies one atom by element, charge and valence; ChargeEndings gathers the locants per
// kind, then writes the kinds in enum order. The values index both lists and kWords, so the three
// must keep the same order.
enum ChargeList { Ium = 0, Ylium = 1, Ide = 2, Uide = 3, NoList = -1 };

// The list an atom goes into; twice: a doubly negative atom counts twice.
int ListOf(const XqAtomBase& atom, bool allChalcogenCations, bool& twice) {
  const unsigned z = atom.GetAtomicNum();
  const int q = atom.GetFormalCharge();
  const unsigned v = atom.GetValence();
  twice = false;
  if (IsOneOf(z, {5, 7, 13, 15, 31, 33, 49, 51, 81, 83})) {
    // With three bonds as the neutral state, nitrogen at +1 is Ium with valence 4 and Ylium with
    // 2; at -1 it is Ide with 2 and Uide with 4.
    if (q == 1) return v == 4 ? Ium : (v == 2 ? Ylium : NoList);
    if (q == -1) return v == 2 ? Ide : (v == 4 ? Uide : NoList);
    if (q == -2 && v == 1) {
      twice = true;
      return Ide;
    }
    return NoList;
  }
  if (IsOneOf(z, {6, 14, 32, 50, 82})) {
    if (q == 1) return v == 5 ? Ium : (v == 3 ? Ylium : NoList);
    if (q == -1) return v == 3 ? Ide : (v == 5 ? Uide : NoList);
    if (q == -2 && v == 2) {
      twice = true;
      return Ide;
    }
    return NoList;
  }
  if (IsOneOf(z, {8, 16, 34, 52, 84})) {
    // A two-connected chalcogen cation counts only when allChalcogenCations is set; with any other
    // degree it always does.
    if (q == 1 && v == 3 && (allChalcogenCations || atom.GetDegree() != 2)) return Ium;
    if (q == -1 && v == 3) return Uide;
    return NoList;
  }
  if (IsOneOf(z, {9, 17, 35, 53, 85})) {
    if (q == 1 && v == 2) return Ium;
    if (q == -1 && v == 2) return Uide;
  }
  return NoList;
}

}  // namespace

void ChargeEndings(XqChem::XqMolBase& ring, NamingState& state, RingPartName& out,
                   bool allChalcogenCations) {
  std::vector<LocantCode> lists[4];
  for (XqAtomBase& atom : XqChem::XqAtomsOf(ring)) {
    const XqAtomBase* source = SourceAtom(state, atom);
    if (source == nullptr) continue;
    // The locant belongs to the source atom, so the index must be the source's and not that of the
    // ring atom. Locant 0 means none was given.
    const auto locant = static_cast<LocantCode>(state.atomInfo[source->GetIndex()].locant);
    if (locant == 0) continue;
    bool twice = false;
    const int list = ListOf(*source, allChalcogenCations, twice);
    if (list == NoList) continue;
    lists[list].push_back(locant);
    // The repeated locant also raises the count to 2, so one such atom at 1 gives "-1,1-" with a
    // multiplier.
    if (twice) lists[list].push_back(locant);
  }
  static const char* const kWords[4] = {"ium", "ylium", "id", "uid"};
  for (int l = 0; l < 4; ++l) {
    std::vector<LocantCode>& list = lists[l];
    if (list.empty()) continue;
    const unsigned count = static_cast<unsigned>(list.size());
    std::string text;
    // The pending ending survives only before a multiplier; a single "-1-ium" drops it.
    if (count >= 2) text += out.ending;
    text += "-" + LocantSetText(list, false);
    if (count >= 2) text += SimpleMultiplier(count, state.style);
    text += kWords[l];
    out.name += text;
    // The next kind in the loop reads this ending, so "id" followed by two or more "uid" locants
    // becomes "ide" before them, and a final "id" gets its "e" from the caller's use of ending.
    out.ending = (l == Ium || l == Ylium) ? "" : "e";
    out.stem.clear();
  }
}

}  // namespace XqIUPAC
