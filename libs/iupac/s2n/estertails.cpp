// Ester tails: the alkyl groups on the acid oxygen (or S, Se, Te) atoms of the
// senior ester group, rendered by the style.
#include "estertails.h"

#include "groupcodes.h"
#include "groupsubstituents.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/chainsearch.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/substituentlist.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Writes either phrase or tail and leaves the other string as it was. The separating blank or
// comma is part of the text, so the caller can join the pieces without adding one.
void RenderTail(NamingState& state, SubstituentList& list, std::string& tail, std::string& phrase) {
  const int c = state.seniorClass;
  // A single entry means that all the alkyl groups are alike, so outside the chalcogen acid
  // classes their locants are replaced by 0, one per group. This is the value NameEsterTail passes
  // for a lone group.
  if (!IsChalcogenAcidEsterClass(c) && list.entries.size() == 1)
    list.entries[0].locants.assign(list.entries[0].count, 0);
  const bool esterWord = StyleFlag(state.style, StyleFlags::AcidEsterForm),
             inverted = StyleFlag(state.style, StyleFlags::CasIndexInversion);
  // The alkyl words, separated by blanks, take one " ester" after them all
  // ("O3-ethyl O1-methyl ester"), not one after each word.
  const std::string words =
      SubstituentWordsText(state, list, nullptr) + (esterWord ? " ester" : "");
  if (esterWord && !inverted)
    phrase = " " + words;
  else if (esterWord)
    tail = ", " + words;
  else if (!inverted)
    tail = words + " ";
  else
    tail = ", " + words;
}

}  // namespace

// The first n entries of groupAtoms must exist, and for n above 1 those of orderingLocants too,
// since neither size is checked. With n = 0 or a senior class that is no ester, both strings stay
// unchanged.
void NameEsterTail(NamingState& state, std::string& tail, std::string& phrase,
                   const std::vector<XqAtomBase*>& groupAtoms,
                   const std::vector<LocantCode>& orderingLocants, unsigned n) {
  if (!IsEsterClass(state.seniorClass) || n == 0) return;
  SubstituentList list;
  if (n == 1) {
    AddEsterAlkylSubstituents(0, state, list, *groupAtoms[0]);
  } else {
    for (unsigned i = 0; i < n; ++i) AddEsterAlkylSubstituents(orderingLocants[i], state, list, *groupAtoms[i]);
  }
  RenderTail(state, list, tail, phrase);
}

// Groups on inner atoms take precedence: when inner is not 0, the two end flags are not looked at.
void NameEsterTailTerminal(NamingState& state, const ChainPath& chain, std::string& tail,
                           std::string& phrase, unsigned inner, bool startIsGroup, bool endIsGroup) {
  if (!IsEsterClass(state.seniorClass) || chain.atoms.empty()) return;
  SubstituentList list;
  const unsigned length = chain.length;
  if (inner != 0) {
    // Visits the atoms between the chain ends. Writing i + 1 < length instead of i < length - 1
    // keeps the unsigned arithmetic from wrapping at length 0. The locant is the index itself, so
    // the first inner atom counts as 1: a length of 5 gives locants 1 to 3, while a length of 3
    // has one inner atom and gets 0.
    for (unsigned i = 1; i + 1 < length; ++i) {
      XqAtomBase& atom = *chain.atoms[i];
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
        if (AtomClass(state, nbr) == state.seniorClass)
          AddEsterAlkylSubstituents(length == 3 ? 0 : NumericLocant(i), state, list, nbr);
    }
  } else if (startIsGroup && !endIsGroup) {
    AddEsterAlkylSubstituents(0, state, list, *chain.atoms.front());
  } else if (startIsGroup && endIsGroup) {
    // With a group at each end the locants are the end positions, 1 and 4 for a chain of length 4.
    AddEsterAlkylSubstituents(NumericLocant(1), state, list, *chain.atoms.front());
    AddEsterAlkylSubstituents(NumericLocant(length), state, list, *chain.atoms.back());
  } else if (endIsGroup) {
    AddEsterAlkylSubstituents(NumericLocant(length), state, list, *chain.atoms.back());
  }
  RenderTail(state, list, tail, phrase);
}

}  // namespace XqIUPAC
