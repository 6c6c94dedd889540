// The ester and salt phrases of functional-class names.
#include <algorithm>

#include "classnametables.h"
#include "xqiupac/functionalclasswords.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

namespace {

using ClassNameTables::EsterPhraseRow;

// Relies on kEsterPhraseRows being sorted by functionalClass, as the binary search needs. The
// equality test turns a near miss into null, which EsterSaltPhrase answers with an empty phrase.
const EsterPhraseRow* FindPhrase(int functionalClass) {
  const auto& rows = ClassNameTables::kEsterPhraseRows;
  const auto* found = std::lower_bound(std::begin(rows), std::end(rows), functionalClass,
                                       [](const EsterPhraseRow& r, int c) { return r.functionalClass < c; });
  if (found == std::end(rows) || found->functionalClass != functionalClass) return nullptr;
  return found;
}

}  // namespace

// Two flags choose between four forms. For "acetate", "acetic" and "ethyl" these are "acetic acid
// ethyl ester", "acetic acid, ethyl ester", "ethyl acetate" and "acetate, ethyl".
std::string AcidEsterPhrase(const std::string& anion, const std::string& acid, const NamingState& state,
                            const std::string& alkyl) {
  const bool inverted = StyleFlag(state.style, StyleFlags::CasIndexInversion);
  if (StyleFlag(state.style, StyleFlags::AcidEsterForm))
    return acid + (inverted ? " acid, " : " acid ") + alkyl + " ester";
  if (inverted) return anion + ", " + alkyl;
  return alkyl + " " + anion;
}

// Takes acid before anion, the reverse of AcidEsterPhrase. All are strings, so the compiler will
// not notice a swap.
std::string CarbamateEsterPhrase(SubstituentList& nitrogen, const std::string& acid,
                                 const NamingState& state, const std::string& alkyl,
                                 const std::string& anion) {
  bool bracket = false;
  const std::string prefix = SubstituentPrefixText(state, nitrogen, bracket, false);
  // Without AcidEsterForm the result is the same whether or not CasIndexInversion is set.
  if (!StyleFlag(state.style, StyleFlags::AcidEsterForm)) return alkyl + " " + prefix + anion;
  if (StyleFlag(state.style, StyleFlags::CasIndexInversion)) {
    std::string text = acid + " acid, ";
    // An empty prefix is left out together with its comma, or two commas would follow each other.
    if (!prefix.empty()) text += prefix + ", ";
    return text + alkyl + " ester";
  }
  return prefix + acid + " acid " + alkyl + " ester";
}

std::string EsterSaltPhrase(const std::string& alkyl, SubstituentList& nitrogen, const NamingState& state) {
  const EsterPhraseRow* row = FindPhrase(state.seniorClass);
  // An empty result is the signal for "no phrase": FunctionalClassName then goes on to build a
  // name from a parent word.
  if (row == nullptr) return {};
  // A row with anyFlags of 0 does not depend on the style and uses its other pair.
  const bool first = row->anyFlags != 0 && ClassNameTables::AnyStyleFlag(state.style, row->anyFlags);
  const char* a = first ? row->setA : row->otherA;
  const char* b = first ? row->setB : row->otherB;
  switch (row->kind) {
    case ClassNameTables::PhraseWord: return alkyl + " " + a;
    // The meaning of the two texts depends on the kind: here a is the anion and b the acid, for a
    // carbamate a is the acid and b the anion, and PhraseWord reads a alone.
    case ClassNameTables::PhraseAcid: return AcidEsterPhrase(a, b, state, alkyl);
    case ClassNameTables::PhraseCarbamate: return CarbamateEsterPhrase(nitrogen, a, state, alkyl, b);
    default: return {};
  }
}

}  // namespace XqIUPAC
