// Skeletal replacement prefixes in front of cyclo, spiro and bicyclo names:
// 1,3-dioxa-5-aza, azonia, boranuida; "BLAH" when an atom has none.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/ringatomtests.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// In their sort order.
enum Kind { KindA = 0, KindOnia = 1, KindAnuida = 2, KindAnylia = 3, KindAnida = 4 };
// Indexed by Kind, so the order here must follow the enum; a new kind needs its text at the same
// position.
const char* const kKindTexts[] = {"a", "onia", "anuida", "anylia", "anida"};

// A lambda of 0 means the bonding number is the ordinary one, and then nothing is written for it
// after the locant.
struct Replacement {
  unsigned element = 0;
  LocantCode locant = 0;
  int kind = KindA;
  unsigned lambda = 0;
};

// 1: an entry, 0: no entry (a carbon), -1: no replacement prefix.
int EntryOf(const XqAtomBase& atom, Replacement& r) {
  const unsigned z = atom.GetAtomicNum();
  const int q = atom.GetFormalCharge();
  const unsigned v = atom.GetValence();
  r.element = z;
  r.kind = KindA;
  r.lambda = 0;
  if (IsOneOf(z, {5, 7, 15, 33, 51, 83})) {
    if (q == 0) {
      // Neutral atoms of this group are accepted at whatever valence; only 3 goes unmarked. A
      // phosphorus of valence 5 stores lambda 5.
      r.lambda = v == 3 ? 0 : v;
      return 1;
    }
    if (q == 1 && v == 4) r.kind = KindOnia;
    else if (q == 1 && v == 2) r.kind = KindAnylia;
    else if (q == -1 && v == 2) r.kind = KindAnida;
    else if (q == -1 && v == 4) r.kind = KindAnuida;
    else return -1;
    return 1;
  }
  // A plain neutral carbon needs no prefix, but a charged one or one of another valence returns
  // -1, which makes the caller give up the whole text.
  if (z == 6) return (q == 0 && v == 4) ? 0 : -1;
  if (IsOneOf(z, {8, 16, 34, 52})) {
    if (q == 0) {
      r.lambda = v == 2 ? 0 : v;
      return 1;
    }
    if (q == 1 && v == 3) {
      r.kind = KindOnia;
      return 1;
    }
    return -1;
  }
  if (IsOneOf(z, {9, 17, 35, 53})) {
    if (q == 0) {
      // No halogen valence is treated as unmarked, so a neutral halogen carries its valence as
      // lambda even when that is 1.
      r.lambda = v;
      return 1;
    }
    if (q == 1 && v == 2) {
      r.kind = KindOnia;
      return 1;
    }
    return -1;
  }
  if (IsOneOf(z, {14, 32, 50, 82})) {
    if (q == 0) {
      r.lambda = v == 4 ? 0 : v;
      return 1;
    }
    if (q == 1 && v == 5) r.kind = KindOnia;
    else if (q == 1 && v == 3) r.kind = KindAnylia;
    else if (q == -1 && v == 3) r.kind = KindAnida;
    else if (q == -1 && v == 5) r.kind = KindAnuida;
    else return -1;
    return 1;
  }
  // Remaining elements count only when neutral and listed in the replacement order.
  // StandardBonding decides about the lambda: mercury of valence 2 stores 0, while zinc of valence
  // 2 stores 2 because StandardBonding has no case for it.
  if (q != 0 || ReplacementSeniority(z) == 0) return -1;
  r.lambda = StandardBonding(atom) ? 0 : v;
  return 1;
}

}  // namespace

bool ReplacementPrefixes(XqChem::XqMolBase& ring, NamingState& state, std::string& text,
                         bool omitSingleLocant) {
  text.clear();
  std::vector<Replacement> entries;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(ring)) {
    const XqAtomBase* source = SourceAtom(state, atom);
    Replacement r;
    const int got = source != nullptr ? EntryOf(*source, r) : -1;
    if (got < 0 || (got > 0 && ElementStem(r.element) == nullptr)) {
      text = "BLAH";
      state.incomplete = true;
      return false;
    }
    if (got == 0) continue;
    // The locant is looked up by the index of the source atom, not that of the ring atom, so
    // atomInfo must cover the source's index.
    r.locant = static_cast<LocantCode>(state.atomInfo[source->GetIndex()].locant);
    entries.push_back(r);
  }
  if (entries.empty()) return true;
  // Besides fixing the order of the prefixes, the sort puts equal element and kind side by side,
  // which the grouping loop below depends on. Oxygen has seniority 85 and nitrogen 80, so oxa
  // entries come before aza entries.
  std::stable_sort(entries.begin(), entries.end(), [](const Replacement& a, const Replacement& b) {
    const int sa = ReplacementSeniority(a.element), sb = ReplacementSeniority(b.element);
    if (sa != sb) return sa > sb;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.locant < b.locant;
  });
  // Tentative: the loop below withdraws it when the single entry turns out to carry a lambda. The
  // lambda function write captures it by reference and so sees the change.
  bool omit = omitSingleLocant && entries.size() == 1;
  const bool asciiLambda = StyleFlag(state.style, StyleFlags::AutonomNames);

  bool firstWritten = true;
  auto write = [&](const std::string& locants, const std::string& prefix, unsigned count,
                   bool last) {
    if (!firstWritten) text += "-";
    firstWritten = false;
    std::string multiplied = prefix;
    if (count > 1) {
      std::string mult = SimpleMultiplier(count, state.style);
      // One of two meeting a's is dropped: "tetra" before "aza" gives "tetraza".
      if (!prefix.empty() && prefix[0] == 'a' && !mult.empty() && mult.back() == 'a')
        mult.pop_back();
      multiplied = mult + prefix;
    }
    if (last && omit && !StyleFlag(state.style, StyleFlags::SystematicNames)) {
      text += multiplied;
      return;
    }
    text += locants + "-" + multiplied;
  };

  std::string locants;
  std::size_t start = 0;
  // Runs one step past the last entry so that the final group is written too. With O at 1 and 3
  // and N at 5, i = 2 writes "1,3-dioxa" and i = 3 adds "-5-aza".
  for (std::size_t i = 0; i <= entries.size(); ++i) {
    const bool boundary = i == entries.size() || entries[i].element != entries[start].element ||
                          entries[i].kind != entries[start].kind;
    if (boundary && i > start) {
      const Replacement& g = entries[start];
      const std::string prefix = std::string(ElementStem(g.element)) + kKindTexts[g.kind];
      write(locants, prefix, static_cast<unsigned>(i - start), i == entries.size());
      locants.clear();
      start = i;
    }
    // Must stay ahead of the lines below, which read entries[i].
    if (i == entries.size()) break;
    if (!locants.empty()) locants += ",";
    locants += LocantText(entries[i].locant, false);
    if (entries[i].lambda != 0) {
      char buf[32];
      std::snprintf(buf, sizeof buf, asciiLambda ? "lambda*%u*" : "$l^{%u}", entries[i].lambda);
      locants += buf;
      // The lambda is part of the locant text, so leaving out the locant would lose it.
      omit = false;
    }
  }
  return true;
}

}  // namespace XqIUPAC
