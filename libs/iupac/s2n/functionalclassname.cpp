// Functional-class names: choosing the centre, naming it and joining the
// name.
#include "xqiupac/functionalclassnames.h"

#include <cctype>
#include <cstdio>

#include "groupcodes.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/functionalclasswords.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

// Tries a hydride name when the centre has a charge or hydrogens, and falls back to the element
// name with the charge in brackets. On the fallback path it may add an entry to list, so it must
// run before the prefix text is made from that list.
std::string CentralAtomName(const XqChem::XqAtomBase& centre, SubstituentList& list, NamingStyle style,
                            bool& lambda) {
  const int charge = centre.GetFormalCharge();
  const unsigned hydrogens = centre.GetImplicitHCount();
  std::string name;
  if (charge != 0 || hydrogens != 0)
    name = HydrideName(centre.GetAtomicNum(), static_cast<int>(centre.GetValence()), charge, style, lambda,
                       HydrideParent);
  if (!name.empty()) return name;
  name = ElementName(centre);
  // Stays empty for a neutral atom; a charge of 2 gives "(2+)" and one of -1 gives "(1-)".
  char chargeText[24] = "";
  if (charge > 0) std::snprintf(chargeText, sizeof chargeText, "(%d+)", charge);
  if (charge < 0) std::snprintf(chargeText, sizeof chargeText, "(%d-)", -charge);
  name += chargeText;
  if (hydrogens > 0) {
    // The element name can't express hydrogens, so they join the substituents as a "hydrido" entry
    // with their number as its count.
    SubstituentEntry hydrido;
    hydrido.count = hydrogens;
    hydrido.group.prefix = "hydrido";
    hydrido.group.simpleMultiplier = 1;
    hydrido.group.noEnclosure = 1;
    hydrido.group.parentheses = 1;
    hydrido.group.encloseMultiplied = 0;
    list.entries.push_back(std::move(hydrido));
  }
  return name;
}

std::string FunctionalClassName(NamingState& state) {
  XqChem::XqAtomBase* centre = nullptr;
  SubstituentList list;
  std::string alkyl;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(state.mol)) {
    AtomNameInfo& info = state.atomInfo[atom.GetIndex()];
    if (FunctionalClassOf(info.groupCode, state.style) != state.seniorClass) continue;
    SubstituentList candidate;
    std::string candidateAlkyl;
    // The candidate is marked as consumed just while its substituents are collected. The mark is
    // taken back afterwards because a later atom may still win.
    info.consumed = 1;
    CollectClassSubstituents(state, atom, candidate, candidateAlkyl);
    state.atomInfo[atom.GetIndex()].consumed = 0;
    // A later candidate replaces the current one when the comparison gives at least 1; with any
    // lower result the earlier atom stays.
    if (centre == nullptr || CompareSubstituentTotals(candidate, list) >= 1) {
      centre = &atom;
      list = std::move(candidate);
      alkyl = std::move(candidateAlkyl);
    }
  }
  if (centre == nullptr) {
    state.incomplete = true;
    return "BLAH";
  }

  // The loop cleared the mark of every candidate, so the chosen centre gets it again before any
  // text is rendered.
  state.atomInfo[centre->GetIndex()].consumed = 1;
  // A phrase is already the complete name, so neither a parent word nor a prefix is added to it.
  std::string phrase = EsterSaltPhrase(alkyl, list, state);
  if (!phrase.empty()) return phrase;

  bool lambda = false;
  // The word must be made before the prefix: either call may set lambda, which decides the hyphen
  // below, and CentralAtomName may extend list.
  const std::string word =
      state.seniorClass == GroupClass::MetalIon || state.seniorClass == GroupClass::Metal
          ? CentralAtomName(*centre, list, state.style, lambda)
          : ClassParentWord(state.seniorClass, *centre, state.style, lambda);
  // A class without a word stands as "BLAH" in the name: report it.
  if (word == "BLAH") state.incomplete = true;
  bool bracket = false;
  std::string prefix =
      SubstituentPrefixText(state, list, bracket, StyleFlag(state.style, StyleFlags::CommaBetweenGroups));
  if (prefix.empty()) return word;
  if (StyleFlag(state.style, StyleFlags::CasIndexInversion)) {
    // An inverted name ends in exactly one hyphen, added if the prefix lacks it. The empty prefix
    // has returned above, so back() is valid.
    if (prefix.back() != '-') prefix += '-';
    if (state.seniorClass == GroupClass::Prefix) return prefix;
    return word + ", " + prefix;
  }
  // A lambda word begins with its own superscript part, so a hyphen sets it off, as in
  // "methyl-$l^{4}-sulfane". Without lambda a hyphen is needed just after a digit, which would
  // otherwise run into the word.
  if (lambda && prefix.back() != '-')
    prefix += '-';
  else if (!lambda && std::isdigit(static_cast<unsigned char>(prefix.back())))
    prefix += '-';
  return prefix + word;
}

}  // namespace XqIUPAC
