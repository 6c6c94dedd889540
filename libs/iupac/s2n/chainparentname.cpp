// Chain-parent names: the principal chain of the parent zone, its suffix,
// its prefixes and the ester tail, in normal or inverted order.
#include "chainparentname.h"

#include "estertails.h"
#include "groupcodes.h"
#include "groupsubstituents.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/chainsearch.h"
#include "xqiupac/groupwords.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/prefixbuilders.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

bool IsTerminalClass(int c) { return PlacementOf(c) == ClassPlacement::Terminal; }

bool IsOnAtomsClass(int c) { return PlacementOf(c) == ClassPlacement::OnAtoms; }

// These first letters decide whether the "e" after the stem is dropped: "propan" + "ol", but
// "propan" + "e" + "thiol". An empty word keeps the "e".
bool BeginsWithVowelAio(const std::string& word) {
  return !word.empty() && (word[0] == 'a' || word[0] == 'i' || word[0] == 'o');
}

// The stem comes back without its closing "e", which each caller adds with the joint. hyphen goes
// through by reference, so read it only after this call.
std::string Stem(const ChainPath& chain, NamingState& state, bool& hyphen) {
  std::string stem;
  PlacedChainStem(chain, hyphen, stem, state, true);
  return stem;
}

}  // namespace

// Gathers the group atoms along the chain, names what hangs on them, then joins stem, locants,
// multiplier and word. It can clear seniorClass, so a caller that needs the class must read it
// again afterwards.
std::string NameChainSuffixOnAtoms(ChainPath& chain, NamingState& state, bool& hyphen,
                                   SubstituentList& prefixes, std::string& tail) {
  const int senior = state.seniorClass;
  std::vector<LocantCode> ordering, plain;
  std::vector<XqAtomBase*> groupAtoms;
  // Positions count from 1, but a one-carbon chain uses position 0, which later yields no locant:
  // "methanol".
  const unsigned start = chain.length > 1 ? 1 : 0;
  for (unsigned i = 0; i < chain.atoms.size(); ++i) {
    XqAtomBase& a = *chain.atoms[i];
    const unsigned position = start + i;
    // The class may sit on the chain atom itself, whose neighbours with a role in it are then the
    // group atoms, or on a neighbour, which must then not be carbon.
    const bool own = AtomClass(state, a) == senior;
    unsigned running = 0;
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(a)) {
      const AtomNameInfo& info = state.atomInfo[nbr.GetIndex()];
      const bool attachment = own ? RoleInClass(senior, info.atomType)
                                  : AtomClass(state, nbr) == senior && nbr.GetAtomicNum() != 6;
      if (!attachment) continue;
      // The suffix now accounts for this atom; ChainPrefixNameList skips consumed atoms, so it is
      // not listed as a prefix too.
      state.atomInfo[nbr.GetIndex()].consumed = 1;
      const LocantCode loc = position == 0 ? 0 : NumericLocant(position);
      // Two groups on atom 2 get the locant code of 2 or-ed with 0 and with 1 in ordering, which
      // tells them apart, while plain holds the code of 2 twice, as the printed name needs.
      ordering.push_back(position == 0 ? running : loc | running);
      plain.push_back(loc);
      groupAtoms.push_back(&nbr);
      ++running;
    }
  }
  const unsigned n = static_cast<unsigned>(groupAtoms.size());
  if (n == 0) {
    if (state.traceLevel >= 1)
      XqSystem::XqGlobalErrorHandler.Info("Error: Couldn't find suffix on parent!");
    // Without a group atom the part is named as a plain chain. The class has to go as well,
    // because NameChainParentCompound tests it after this call when it builds the prefixes.
    state.seniorClass = 0;
    return Stem(chain, state, hyphen) + "e";
  }
  // A single group on two carbons needs no locant, as in "ethanol"; the zero makes the code below
  // leave it out.
  if (n == 1 && chain.length == 2) ordering[0] = plain[0] = 0;
  const std::string stem = Stem(chain, state, hyphen);
  const std::string word = RingSuffixWord(state.style, senior);
  if (word.find("BLAH") != std::string::npos) state.incomplete = true;
  // One group at each end, as in ethane-1,2-diamine. The atoms were gathered in chain order, so
  // groupAtoms[0] sits on atom 1 and groupAtoms[1] on the last.
  if (n == 2 && chain.length > 1 && ordering[0] == NumericLocant(1) &&
      ordering[1] == NumericLocant(chain.length)) {
    AddGroupNitrogenSubstituents(state, prefixes, *groupAtoms[0], true, false, plain[0]);
    AddGroupNitrogenSubstituents(state, prefixes, *groupAtoms[1], false, true, plain[1]);
  } else {
    AddSuffixGroupSubstituents(state, groupAtoms, prefixes, plain, n);
  }
  std::string phrase;
  NameEsterTail(state, tail, phrase, groupAtoms, ordering, n);
  std::string joint;
  if (n < 2) {
    joint = BeginsWithVowelAio(word) ? "" : "e";
    const LocantCode first = plain[0];
    if (first != 0 && first != NumericLocant(0)) {
      // The locant goes in front, as in "2-propanol", and hyphen makes NameChainParentCompound set
      // it off from the prefixes. If the stem has already set hyphen, the locant goes inside the
      // name instead.
      if (StyleFlag(state.style, StyleFlags::CasNames) && !hyphen) {
        hyphen = true;
        return LocantText(first, false) + "-" + stem + joint + word + phrase;
      }
      joint += "-" + LocantText(first, false) + "-";
    }
  } else {
    // The multiplier gets the first letter of the word that follows it; 'x' stands in for an empty
    // word.
    const char next = word.empty() ? 'x' : word[0];
    if (chain.length == 1) {
      joint = "e" + ElidingMultiplier(n, next, state.style);
    } else {
      // A consonant follows here, so the "e" stays whatever the word is: "ethane-1,2-diol".
      joint = "e-" + LocantSetText(plain, false) + ElidingMultiplier(n, next, state.style);
    }
  }
  const std::string counted = n < 2 ? word : CountedAcidDerivativeWord(word, n, state.style);
  std::string result = stem + joint + counted + phrase;
  // The whole result is compared, so a phrase after the word keeps the systematic form.
  if (StyleFlag(state.style, StyleFlags::TraditionalNames) && result == "propan-2-one")
    result = "acetone";
  return result;
}

// Names groups whose carbon is a chain atom. Marking comes first, then locants, substituents and
// ester tail, and the stem last, since the chain may be trimmed on the way.
void NameChainSuffixTerminal(std::string& parent, NamingState& state, ChainPath& chain,
                             SubstituentList& prefixes, std::string& tail, bool& hyphen) {
  const int senior = state.seniorClass;
  const unsigned length = chain.length;
  bool startGroup = false, endGroup = false;
  XqAtomBase& first = *chain.atoms.front();
  XqAtomBase& last = *chain.atoms.back();
  if (AtomClass(state, first) == senior) {
    MarkGroupNeighbours(first, state);
    state.atomInfo[first.GetIndex()].consumed = 1;
    startGroup = true;
  }
  // A one-atom chain has the same atom at both ends; the length test keeps its group from counting
  // twice.
  if (length > 1 && AtomClass(state, last) == senior) {
    MarkGroupNeighbours(last, state);
    state.atomInfo[last.GetIndex()].consumed = 1;
    endGroup = true;
  }
  std::vector<LocantCode> locants;
  if (startGroup) locants.push_back(length == 1 ? NumericLocant(0) : NumericLocant(1));
  unsigned inner = 0;
  for (unsigned i = 1; i + 1 < length; ++i) {
    XqAtomBase* prev = chain.atoms[i - 1];
    XqAtomBase* next = chain.atoms[i + 1];
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*chain.atoms[i])) {
      // The chain neighbours are passed over because an end carbon of the senior class was counted
      // above; only branches add inner groups.
      if (&nbr == prev || &nbr == next || AtomClass(state, nbr) != senior) continue;
      state.atomInfo[nbr.GetIndex()].consumed = 1;
      // With a group at the start, that carbon leaves the chain, so index i becomes position i.
      // Five carbons with groups at both ends and on the middle one give 1, 2 and 3:
      // "propane-1,2,3-tricarboxylic acid".
      locants.push_back(NumericLocant(i));
      ++inner;
    }
  }
  if (inner != 0 && endGroup) locants.push_back(NumericLocant(length - 2));
  AddChainGroupSubstituents(state, chain, prefixes, inner != 0, startGroup, endGroup);
  std::string phrase;
  NameEsterTailTerminal(state, chain, tail, phrase, inner, startGroup, endGroup);
  // A trivial acid name replaces stem and suffix together, so it is tried before the stem is
  // built. By then the prefixes and the tail are filled in and stay valid for it.
  if (!StyleFlag(state.style, StyleFlags::SystematicNames) && startGroup && inner == 0) {
    std::string trivial = TrivialAcidName(state, chain, phrase, endGroup);
    if (!trivial.empty()) {
      parent = trivial;
      return;
    }
  }
  std::string joint, word;
  bool diacid = false;
  // An empty answer means that there is no joint word for the pair, and the general rules below
  // apply.
  if (endGroup && inner == 0) {
    const std::string both = DiacidSuffixWord(senior, state.style);
    if (!both.empty()) {
      joint.clear();
      word = both;
      diacid = true;
    }
  }
  if (!diacid) {
    if (inner != 0) {
      // Trimming must precede the test of chain.length and the stem at the end, which count the
      // skeleton without the group carbons; length keeps the untrimmed count.
      TrimChainEnds(chain, startGroup, endGroup);
      const unsigned t = inner + (startGroup ? 1 : 0) + (endGroup ? 1 : 0);
      if (chain.length == 1)
        joint = "e" + SimpleMultiplier(t, state.style);
      else
        joint = "e-" + LocantSetText(locants, false) + SimpleMultiplier(t, state.style);
      word = CountedAcidDerivativeWord(RingSuffixWord(state.style, senior), t, state.style);
    } else {
      word = ChainSuffixWord(state.style, senior);
      // Gives "butan" + "edi" + "al" for two groups, "propan" + "al" or "propan" + "e" + "nitrile"
      // for one.
      joint = endGroup ? "edi" : BeginsWithVowelAio(word) ? "" : "e";
      if (endGroup && !IsAcidDerivativeWord(word)) {
        word = CountedAcidDerivativeWord(word, 2, state.style);  // "butanedial dioxime"
      } else if (endGroup) {
        // "butanedioic acid diamide"; a chalcogen acid is enclosed, as
        // "dithioic" would name another acid: "butanebis(thioic acid) diamide".
        const std::size_t cut = word.rfind(' ');
        // The cut is at the last space because the acid part has a space of its own: "thioic acid
        // amide" splits into "thioic acid" and "amide".
        if (word.compare(0, 3, "oic") == 0) {
          word = CountedAcidDerivativeWord(word, 2, state.style);
        } else {
          joint = "e";
          word = "bis(" + word.substr(0, cut) + ") " + SimpleMultiplier(2, state.style) +
                 word.substr(cut + 1);
        }
      }
    }
  }
  if (word.find("BLAH") != std::string::npos) state.incomplete = true;
  parent = Stem(chain, state, hyphen) + joint + word + phrase;
}

// The name is both stored in parent and returned. The suffix builders may shorten chain and change
// seniorClass, so prefixes have to be built afterwards.
std::string NameChainParent(ChainPath& chain, NamingState& state, std::string& parent,
                            SubstituentList& prefixes, std::string& tail, bool& hyphen) {
  const int c = state.seniorClass;
  if (c != GroupClass::None && IsTerminalClass(c)) {
    NameChainSuffixTerminal(parent, state, chain, prefixes, tail, hyphen);
    return parent;
  }
  if (c != GroupClass::None && IsOnAtomsClass(c)) {
    parent = NameChainSuffixOnAtoms(chain, state, hyphen, prefixes, tail);
    return parent;
  }
  // Reached only when no suffix builder applies. These names bypass the stem, so hyphen keeps the
  // value it came with.
  if (StyleFlag(state.style, StyleFlags::RetainedNames)) {
    if (chain.length == 2 && chain.doubleBonds == 1) return parent = "ethylene";
    // One multiple bond that is not double, so the count of double bonds is what separates this
    // from "ethylene".
    if (chain.length == 2 && chain.multipleBonds == 1 && chain.doubleBonds == 0) return parent = "acetylene";
    if (chain.length == 3 && chain.doubleBonds == 2) return parent = "allene";
  }
  parent = Stem(chain, state, hyphen) + "e";
  return parent;
}

std::string NameChainParentCompound(NamingState& state) {
  ChainPath best;
  // Each terminus starts its own search, so a chain between two termini is met in both directions
  // and IsBetterChain also settles which end is atom 1.
  for (XqAtomBase& atom : XqChem::XqAtomsOf(state.mol)) {
    if (state.zoneOfAtom[atom.GetIndex()] != state.parentZone) continue;
    if (!IsChainTerminus(atom, state, state.parentZone, state.seniorClass)) continue;
    ChainPath candidate;
    candidate.atoms.push_back(&atom);
    candidate.length = 1;
    SearchPrincipalChain(candidate, best, atom, nullptr, state);
  }
  if (best.length == 0) {
    state.incomplete = true;
    return "BLAH";
  }
  // The chain words name the neutral skeleton: a charged chain carbon would
  // be lost, so such a name is reported incomplete.
  for (XqAtomBase* atom : best.atoms)
    if (atom->GetFormalCharge() != 0) state.incomplete = true;
  std::string parent, tail;
  SubstituentList list;
  bool hyphen = false;
  // Must come before ChainPrefixes, which takes the chain as the suffix left it, the class as it
  // now stands and the list filled here.
  NameChainParent(best, state, parent, list, tail, hyphen);
  bool paren = true, several = false;
  std::string prefixes;
  ChainPrefixes(prefixes, state, best, state.seniorClass == GroupClass::None, paren, several, list,
                StyleFlag(state.style, StyleFlags::CommaBetweenGroups));
  // Inverted order puts the parent first, then a comma, the prefixes closed by a hyphen, and the
  // tail.
  if (StyleFlag(state.style, StyleFlags::CasIndexInversion)) {
    if (prefixes.empty()) return parent + tail;
    if (prefixes.back() != '-') prefixes += "-";
    return parent + ", " + prefixes + tail;
  }
  if (!prefixes.empty()) {
    const char lastChar = prefixes.back();
    // A hyphen is needed when the parent opens with a locant, as in "3-methyl-2-butanol", or when
    // the prefixes end in a digit.
    if ((hyphen && lastChar != '-') || (lastChar >= '0' && lastChar <= '9')) prefixes += "-";
  }
  return tail + prefixes + parent;
}

}  // namespace XqIUPAC
