// Fusion names of two components joined at one bond: prefix + vowel +
// "[locants-letter]" + base, the attached component's locants cited in the
// direction of the base's lettering.
#include <utility>

#include "xqiupac/fusionnames.h"
#include "xqiupac/locanttext.h"

namespace XqIUPAC {
namespace {

// Builds a fusion name from two components that share the atoms f1 and f2. Both components are
// numbered through the same state.atomInfo, so the attached component is named first and its
// locants are copied out before the base is named. The base then gives the letter and direction of
// the shared bond, and a second attempt with the fusion atoms swapped may replace the result. The
// text is put together last.
LocantCode LocantAt(const NamingState& state, unsigned atom) {
  return atom < state.atomInfo.size() ? static_cast<LocantCode>(state.atomInfo[atom].locant) : 0;
}

void SetLocantAt(NamingState& state, unsigned atom, LocantCode locant) {
  if (atom < state.atomInfo.size()) state.atomInfo[atom].locant = static_cast<std::int32_t>(locant);
}

}  // namespace

bool NameTwoComponentFusion(NamingState& state, RingPartName& out, XqChem::XqMolBase& attached,
                            XqChem::XqMolBase& base, unsigned f1, unsigned f2) {
  SetLocantAt(state, f1, NumericLocant(1));
  SetLocantAt(state, f2, NumericLocant(2));
  RingPartName a;
  if (!NameFusionComponent(state, a, attached, 1)) return false;
  // Read these now: numbering the base writes its own locants to the same two atoms.
  LocantCode l1 = LocantAt(state, f1);
  LocantCode l2 = LocantAt(state, f2);
  RingPartName b;
  if (!NameFusionComponent(state, b, base, 2)) return false;

  char letter = 0;
  bool reversed = false;
  const bool lettered = b.simpleMultiplier == 0;
  if (lettered) {
    if (!PeripheralBondLetter(base, state, f1, f2, letter, reversed)) return false;
    // The text cites l1,l2, or l2,l1 when reversed. With l1 = 2, l2 = 3 and reversed set it would
    // read 3,2, so the retry runs.
    if (reversed ? l1 < l2 : l2 < l1) {
      // The locants would be cited in descending order: try the fusion
      // atoms the other way round.
      SetLocantAt(state, f1, NumericLocant(2));
      SetLocantAt(state, f2, NumericLocant(1));
      RingPartName a2;
      if (NameFusionComponent(state, a2, attached, 1)) {
        a = a2;
        const LocantCode m1 = LocantAt(state, f1);
        const LocantCode m2 = LocantAt(state, f2);
        if (m1 != l1 || m2 != l2) {
          // The retry left the attached component's locants on the fusion atoms, so the base is
          // numbered again before its bond is lettered.
          RingPartName b2;
          if (NameFusionComponent(state, b2, base, 2)) {
            b = b2;
            char letter2 = 0;
            bool reversed2 = false;
            if (PeripheralBondLetter(base, state, f1, f2, letter2, reversed2) &&
                (reversed2 ? m2 < m1 : m1 < m2)) {
              // Locants, letter and direction belong to one numbering and change together, and
              // only if the new pair ascends.
              l1 = m1;
              l2 = m2;
              letter = letter2;
              reversed = reversed2;
            }
          }
        }
      }
    }
  }

  bool elide = false;
  const std::string baseName = FusionBaseName(b, elide, state.style);
  char vowel = 'o';
  std::string name = FusionPrefix(a, vowel, state.style);
  if (!elide) name += vowel;
  if (a.simpleMultiplier == 0) {
    // Locants 2 and 3 with letter b give "[2,3-b]"; if reversed, l1 = 3 and l2 = 2 give the same
    // text.
    const LocantCode first = reversed ? l2 : l1;
    const LocantCode second = reversed ? l1 : l2;
    name += "[" + LocantText(first, false) + "," + LocantText(second, false);
    name += lettered ? std::string("-") + letter + "]" : std::string("-a]");
  } else if (lettered) {
    name += std::string("[") + letter + "]";
  }
  name += baseName;
  FinishFusionName(out, b, a, std::move(name));
  return true;
}

// The ending comes from the base, which closes the name; locant_first and encloseMultiplied come
// from the component that opens it.
void FinishFusionName(RingPartName& out, const RingPartName& base, const RingPartName& first,
                      std::string name) {
  out.name = std::move(name);
  out.ending = base.ending;
  out.stem.clear();
  out.simpleMultiplier = 0;
  out.noEnclosure = 1;
  out.parentheses = 0;
  out.locant_first = first.locant_first;
  out.encloseMultiplied = first.encloseMultiplied;
}

}  // namespace XqIUPAC
