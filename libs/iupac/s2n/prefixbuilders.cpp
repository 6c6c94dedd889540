// Substituent prefixes built by rule, and the prefix lists of chains and ring
// zones.
#include "xqiupac/prefixbuilders.h"

#include "groupcodes.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqiupac/chainsearch.h"
#include "xqiupac/groupcache.h"
#include "xqiupac/groupwords.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// A numeric locant of number zero. SubstitutedTextPrefix treats both this value and a plain 0 as
// no locant, so a test for one of them does not cover the other.
constexpr LocantCode kNoLocant = NumericLocant(0);

bool InRingZone(const NamingState& state, const XqAtomBase& atom) {
  // Zones 1 to ringSystemCount are the ring zones; zone 0 and the numbers above that range do not
  // count as rings.
  const unsigned z = ZoneOf(state, atom);
  return z != 0 && z <= state.ringSystemCount;
}

bool IsAmideNitrogenRole(int role) {
  // N_X1_V3_H2 is not in this set, so CarbonylPrefix has to test for it separately where it
  // matters.
  return role == AtomType::N_X2_V3_H0_DoublePartnerNotCarbon ||
         role == AtomType::N_X2_V3_H0_DoublePartnerCarbon || role == AtomType::N_X2_V3_H1 ||
         role == AtomType::N_X3_V3_H0;
}

bool EndsWith(const std::string& s, char c) { return !s.empty() && s.back() == c; }
bool EndsWithDigit(const std::string& s) { return !s.empty() && s.back() >= '0' && s.back() <= '9'; }

// The list text and the text joined: a leading "-" of the text goes when the
// list text ends with "-".
std::string JoinListAndText(const std::string& listText, const std::string& text) {
  if (EndsWith(listText, '-') && !text.empty() && text.front() == '-') return listText + text.substr(1);
  return listText + text;
}

bool HasStereo(const XqAtomBase& atom) {
  return atom.HasStereoSpecified(XqChem::XqMolTag::AnyStereo);
}
bool HasStereo(const XqBondBase& bond) {
  return bond.HasStereoSpecified(XqChem::XqMolTag::AnyStereo);
}

// The ring prefix text "name-ending-locant-word" of a ring acyl-type group.
std::string RingCarbonylText(const RingPartName& ring, LocantCode locant, const std::string& word) {
  std::string text = ring.name + ring.ending;
  // Locant 1 is dropped only for rings that OmitsLocantOne accepts. A ring named "naphthalen" with
  // ending "e", locant 2 and word "carbonyl" gives "naphthalene-2-carbonyl".
  if (!(LocantNumber(locant) == 1 && IsPlainNumericLocant(locant) && OmitsLocantOne(ring)))
    text += "-" + LocantText(locant, false) + "-";
  return text + word;
}

// Neighbours of x that make its acyl group (a double-bonded non-carbon),
// marked consumed while the chain of the acyl group is named.
struct AcylMarks {
  NamingState& state;
  // The earlier values are kept, not just the atoms, because a neighbour may already have been
  // consumed before this scope began.
  std::vector<std::pair<XqAtomBase*, std::int32_t>> saved;
  AcylMarks(NamingState& s, XqAtomBase& x) : state(s) {
    for (XqBondBase& bond : XqChem::XqBondsOf(x)) {
      XqAtomBase& nbr = *bond.GetNbr(&x);
      // Single-bonded neighbours and carbons stay unmarked, so ChainPrefixes can still cite them
      // as substituents or they can become part of the chain.
      if (bond.GetOrder() < 2 || nbr.GetAtomicNum() == 6) continue;
      saved.emplace_back(&nbr, ConsumedOf(state, nbr));
      ConsumedOf(state, nbr) = 1;
    }
  }
  ~AcylMarks() {
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) ConsumedOf(state, *it->first) = it->second;
  }
};

}  // namespace

// Collects the substituents and stereo labels along a chain and renders them as prefix text. The
// chain atoms are marked consumed so that they do not cite each other. Position i + 1 becomes the
// locant of atom i and stays in state.atomInfo after the return. A list that already holds entries
// is extended, not replaced.
std::string ChainPrefixes(std::string& out, NamingState& state, const ChainPath& chain,
                          bool noSuffix, bool& paren, bool& several, SubstituentList& list,
                          bool separator) {
  // The value passed in is discarded: paren starts as true, and a single AddSubstituent call that
  // answers false turns it off.
  paren = true;
  std::vector<std::int32_t> saved;
  for (XqAtomBase* atom : chain.atoms) {
    saved.push_back(ConsumedOf(state, *atom));
    ConsumedOf(state, *atom) = 1;
  }
  // A one-atom chain needs no numbers unless the list came in with entries, whose locants then
  // have to be told apart from this atom's.
  const bool numbered = chain.length > 1 || !list.entries.empty();
  const bool stereo = StyleFlag(state.style, StyleFlags::StereoDescriptors);
  bool havePending = false;
  StereoLabel pending;
  for (std::size_t i = 0; i < chain.atoms.size(); ++i) {
    XqAtomBase& atom = *chain.atoms[i];
    const LocantCode loc = numbered ? NumericLocant(static_cast<unsigned>(i + 1)) : kNoLocant;
    state.atomInfo[atom.GetIndex()].locant = static_cast<std::int32_t>(loc);
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
      // Skips the chain itself and whatever the caller has marked, such as the double-bonded atoms
      // held by AcylMarks. The atom the chain hangs from must be marked too, or it is cited as a
      // substituent.
      if (ConsumedOf(state, nbr) != 0) continue;
      if (!AddSubstituent(list, atom, nbr, state, loc)) paren = false;
    }
    if (!stereo) continue;
    if (HasStereo(atom)) AddAtomStereoLabel(list, atom, state, loc);
    if (i == 0) continue;
    XqBondBase* bond = state.mol.GetBond(chain.atoms[i - 1], &atom);
    if (bond == nullptr || bond->GetOrder() != 2 || !HasStereo(*bond)) continue;
    // A double-bond label goes into a separate list first and is held back until the next one
    // turns up. Only the last label is therefore still open to change after the loop.
    SubstituentList probe;
    // Positions count from 1, so i is the locant of the earlier atom of the bond: the bond between
    // atoms 2 and 3 is cited at 2.
    const LocantCode prev = numbered ? NumericLocant(static_cast<unsigned>(i)) : kNoLocant;
    if (!AddBondStereoLabel(probe, *bond, state, prev) || probe.stereo.empty()) continue;
    if (havePending) list.stereo.push_back(pending);
    pending = probe.stereo.front();
    havePending = true;
  }
  // Puts back the values read at the start, which pair with chain.atoms by index.
  for (std::size_t i = 0; i < chain.atoms.size(); ++i) ConsumedOf(state, *chain.atoms[i]) = saved[i];
  if (havePending) {
    // With two atoms or a single double bond the label can refer to one bond only, so its locant
    // is dropped.
    if (chain.length == 2 || chain.doubleBonds == 1) pending.locant = kNoLocant;
    list.stereo.push_back(pending);
  }
  // Without a suffix the two ends of a two-atom chain are alike, so a lone substituent needs no
  // number: "chloroethane". AcylPrefix passes noSuffix as false, since its chain is numbered from
  // the acyl carbon and the position matters.
  if (noSuffix && chain.length == 2 && list.entries.size() == 1 && list.entries[0].count == 1)
    list.entries[0].locants.assign(1, 0);
  several = list.entries.size() > 1 || list.stereo.size() > 1;
  out = SubstituentPrefixText(state, list, paren, separator);
  return out;
}

// Does for a ring zone what ChainPrefixes does for a chain, but reads the locants from
// state.atomInfo instead of assigning them. The ring therefore has to be numbered first, which the
// callers here do through NameRingPart.
std::string RingZonePrefixes(NamingState& state, std::string& out, unsigned zone, bool& paren,
                             SubstituentList& list, bool separator) {
  paren = true;
  for (XqBondBase& bond : XqChem::XqBondsOf(state.mol)) {
    XqAtomBase* a = bond.GetBeginAtom();
    XqAtomBase* b = bond.GetEndAtom();
    const bool ina = ZoneOf(state, *a) == zone, inb = ZoneOf(state, *b) == zone;
    // A substituent bond has exactly one end in the zone. Bonds inside the ring system and bonds
    // elsewhere in the molecule have both ends on the same side.
    if (ina == inb) continue;
    XqAtomBase& inside = ina ? *a : *b;
    XqAtomBase& outside = ina ? *b : *a;
    // This is how a caller keeps the atom that holds the ring out of the ring's own prefixes: it
    // marks that atom consumed beforehand.
    if (ConsumedOf(state, outside) != 0) continue;
    const std::int32_t saved = ConsumedOf(state, inside);
    // The ring atom is marked only while the group outside it is handled, so that the group does
    // not cite the ring back as its own substituent.
    ConsumedOf(state, inside) = 1;
    const LocantCode loc = static_cast<LocantCode>(state.atomInfo[inside.GetIndex()].locant);
    if (!AddSubstituent(list, inside, outside, state, loc)) paren = false;
    ConsumedOf(state, inside) = saved;
  }
  if (StyleFlag(state.style, StyleFlags::StereoDescriptors)) {
    for (XqBondBase& bond : XqChem::XqBondsOf(state.mol)) {
      XqAtomBase* a = bond.GetBeginAtom();
      XqAtomBase* b = bond.GetEndAtom();
      if (ZoneOf(state, *a) != zone || ZoneOf(state, *b) != zone) continue;
      // A double bond whose smallest ring has seven or fewer atoms gets no label; from eight atoms
      // on, both configurations have to be told apart.
      if (bond.GetOrder() != 2 || !HasStereo(bond) || XqChem::XqBondSmallestRingSize(bond) <= 7)
        continue;
      const auto la = static_cast<LocantCode>(state.atomInfo[a->GetIndex()].locant);
      const auto lb = static_cast<LocantCode>(state.atomInfo[b->GetIndex()].locant);
      if (la == 0 || lb == 0) continue;
      // The bond is cited by its lower locant: one between 1 and 8 is cited at 1. Ends still
      // without a locant were skipped above, as 0 would win this comparison.
      AddBondStereoLabel(list, bond, state, la < lb ? la : lb);
    }
    for (XqAtomBase& atom : XqChem::XqAtomsOf(state.mol)) {
      const auto loc = static_cast<LocantCode>(state.atomInfo[atom.GetIndex()].locant);
      if (ZoneOf(state, atom) == zone && loc != 0 && HasStereo(atom))
        AddAtomStereoLabel(list, atom, state, loc);
    }
  }
  out = SubstituentPrefixText(state, list, paren, separator);
  return out;
}

// Joins the rendered substituents to the text and decides whether the brackets go on now or are
// left to the flags. A single entry without stereo labels may stay open. An empty list takes the
// enclosing branch as well, because the test is for exactly one entry.
bool FinishGroupPrefix(const std::string& text, bool parens, bool force, NamingState& state,
                       SubstituentList& list, GroupPrefix& out) {
  // A stereo descriptor inside the prefix is enclosed with it ("[(R)-methylsulfinyl]").
  if (StyleFlag(state.style, StyleFlags::AutonomNames) || force || list.entries.size() != 1 ||
      !list.stereo.empty()) {
    const std::string rendered = SubstituentPrefixText(state, list, parens, false);
    out.prefix = std::string(parens ? "(" : "[") + JoinListAndText(rendered, text) + (parens ? ")" : "]");
    SetFlags(out, 0, 1, 0, 1);
    return true;
  }
  bool parentheses = parens;
  // The branch above has ruled out other sizes, so entry 0 exists. The open prefix inherits
  // noEnclosure from its one substituent.
  const unsigned char noEnclosure = list.entries[0].group.noEnclosure;
  out.prefix = JoinListAndText(SubstituentPrefixText(state, list, parentheses, false), text);
  SetFlags(out, 0, noEnclosure, parentheses, 1);
  return true;
}

// Puts a ring's prefixes before the name already in out.prefix, so the caller has to set that name
// first. With no prefixes the name stays as it is and only the flags change.
void EncloseLocantedPrefix(const std::string& listText, bool parens, GroupPrefix& out,
                           bool locantFirst) {
  if (listText.empty()) {
    SetFlags(out, 0, 0, 1, 1);
    return;
  }
  std::string x;
  // A hyphen is needed where two locants would meet or a digit would touch the name: "5-methyl"
  // and "2-furoyl" give "5-methyl-2-furoyl", while "4-chloro" and "benzoyl" join directly to
  // "4-chlorobenzoyl".
  if ((locantFirst && !EndsWith(listText, '-')) || EndsWithDigit(listText))
    x = listText + "-" + out.prefix;
  else
    x = listText + out.prefix;
  out.prefix = parens ? "(" + x + ")" : "[" + x + "]";
  SetFlags(out, 0, 1, 0, 1);
}

// Builds the prefix of x as its substituents followed by text, with p as the atom x hangs from.
// The locant loc is given to the substituents of x, not to x itself.
bool SubstitutedTextPrefix(XqAtomBase& p, XqAtomBase& x, GroupPrefix& out, const std::string& text,
                           LocantCode loc, bool force, bool stereo, NamingState& state) {
  bool parens = true;
  SubstituentList list;
  if (stereo && StyleFlag(state.style, StyleFlags::StereoDescriptors)) {
    // A label that was added turns the outer brackets square, because the descriptor brings round
    // ones of its own, as in "[(R)-...]".
    if (HasStereo(x) && AddAtomStereoLabel(list, x, state, loc != 0 ? loc : kNoLocant)) parens = false;
    XqBondBase* bond = state.mol.GetBond(&p, &x);
    if (bond != nullptr && bond->GetOrder() == 2 && HasStereo(*bond) &&
        AddBondStereoLabel(list, *bond, state, kNoLocant))
      parens = false;
  }
  const std::int32_t saved = ConsumedOf(state, p);
  // Without this mark p would count as one more substituent of x.
  ConsumedOf(state, p) = 1;
  AddSubstituentsOfChecked(list, x, state, loc, parens);
  ConsumedOf(state, p) = saved;
  // Substituents cited with a real locant make the prefix start with that locant, so it is
  // enclosed even when there is just one entry.
  if (loc != 0 && loc != kNoLocant) force = true;
  return FinishGroupPrefix(text, parens, force, state, list, out);
}

bool AmideGroupPrefix(XqAtomBase& p, XqAtomBase& nitrogen, GroupPrefix& out,
                      const std::string& text, NamingState& state) {
  SubstitutedTextPrefix(p, nitrogen, out, text, 0, false, false, state);
  // A result that came back open, such as "dimethylcarbamoyl" with its single entry of count two,
  // still needs brackets where it is cited. Two different groups on the nitrogen are two entries
  // and arrive enclosed already.
  if (!EndsWith(out.prefix, ')') && !EndsWith(out.prefix, ']')) out.noEnclosure = 0;
  return true;
}

bool HydridePrefix(XqAtomBase& x, NamingState& state, XqAtomBase& p, GroupPrefix& out) {
  XqBondBase* bond = state.mol.GetBond(&p, &x);
  // A missing bond counts as order 0 and fails the range test together with orders above 3.
  const unsigned order = bond != nullptr ? bond->GetOrder() : 0;
  if (order < 1 || order > 3) return false;
  bool lambda = false;
  std::string name = HydrideName(x.GetAtomicNum(), static_cast<int>(x.GetValence()),
                                 x.GetFormalCharge(), state.style, lambda, static_cast<int>(order));
  if (name.empty()) return false;
  // Nothing but p is attached to x, so the hydride name stands alone with no list to join.
  if (x.GetExplicitDegree() <= 1) {
    out.prefix = name;
    SetFlags(out, 0, 1, 1, 1);
    return true;
  }
  // The hyphen parts the substituents from a lambda name. JoinListAndText drops it again when the
  // list text already ends with one. The lambda flag is also passed on as force, so such a name is
  // enclosed.
  if (lambda) name = "-" + name;
  return SubstitutedTextPrefix(p, x, out, name, 0, lambda, false, state);
}

// Names a run of like atoms with one counted word. The walk leaves p through x and goes on while
// the next atom has runRole. What stops it decides the form: an atom of endRole closes the run,
// another atom becomes a substituent of the last unit, and no atom at all fails.
bool RepeatedUnitPrefix(XqAtomBase& x, NamingState& state, GroupPrefix& out, XqAtomBase& p,
                        const std::string& text, int runRole, int endRole, bool numbered) {
  XqAtomBase* previous = &p;
  XqAtomBase* last = &x;
  // The count is 2 with only x reached, so it includes one unit ahead of x. Each further atom of
  // the run adds one.
  unsigned n = 2;
  XqAtomBase* next = nullptr;
  for (;;) {
    next = nullptr;
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*last))
      if (&nbr != previous) {
        next = &nbr;
        break;
      }
    if (next == nullptr || RoleOf(state, *next) != runRole) break;
    previous = last;
    last = next;
    ++n;
  }
  if (next != nullptr && RoleOf(state, *next) == endRole) {
    // The closing atom is a unit too. If it follows x directly, n is 2 and the multiplier is
    // "tri"; one more run atom between them makes it "tetra".
    out.prefix = SimpleMultiplier(n + 1, state.style) + text;
    SetFlags(out, 0, 0, 1, 1);
    return true;
  }
  if (next == nullptr) return false;  // the run ends without a further group
  // The last unit carries the rest of the structure, so its substituents are collected with the
  // unit before it as the parent. With numbered set they take the locant n.
  return SubstitutedTextPrefix(*previous, *last, out, SimpleMultiplier(n, state.style) + text,
                               numbered ? NumericLocant(n) : 0, true, false, state);
}

// Looks for a retained acyl name of the ring for the position of the given atom. It writes
// out.prefix only on success, so the caller can go on to a built name after a false answer. The
// flags are left to the caller.
bool RingAcylName(unsigned atomIndex, NamingState& state, RingPartName& ring, GroupPrefix& out) {
  const auto loc = static_cast<LocantCode>(state.atomInfo[atomIndex].locant);
  // A locant that is not plain becomes position 0, which no entry below accepts.
  const unsigned at = IsPlainNumericLocant(loc) ? LocantNumber(loc) : 0;
  const std::string& s = ring.name;
  const char* name = nullptr;
  if (s == "benzene") {
    name = "benzoyl";
  } else if ((StyleFlag(state.style, StyleFlags::AcdNames) ||
              StyleFlag(state.style, StyleFlags::TraditionalNames)) &&
             ((s == "furan" && (at == 2 || at == 3)) ||
              (s == "naphthalen" && (at == 1 || at == 2)))) {
    static const char* const kNames[2][2] = {{"2-furoyl", "3-furoyl"}, {"1-naphthoyl", "2-naphthoyl"}};
    // The subtractions stay within the table only because the condition above admits positions 2
    // and 3 for furan and 1 and 2 for naphthalen.
    name = s == "furan" ? kNames[0][at - 2] : kNames[1][at - 1];
    // These names begin with a digit; the mark makes EncloseLocantedPrefix put a hyphen before
    // them.
    ring.locant_first = 1;
  } else if (StyleFlag(state.style, StyleFlags::TraditionalNames)) {
    struct Row { const char* ring; unsigned at; const char* name; };
    static const Row kRows[] = {
        {"1,3-benzodioxol", 5, "piperonyloyl"}, {"piperidin", 2, "pipecoloyl"},
        {"piperidin", 3, "nipecotoyl"},         {"piperidin", 4, "isonipecotoyl"},
        {"pyrazin", 2, "pyrazinoyl"},           {"pyridin", 2, "picolinoyl"},
        {"pyridin", 3, "nicotinoyl"},           {"pyridin", 4, "isonicotinoyl"},
        {"pyrrolidin", 2, "prolyl"}};
    // Name and position must both match. The names are stems without their ending, so "pyridin" at
    // 3 gives "nicotinoyl", while "pyridine" would match nothing.
    for (const Row& row : kRows)
      if (s == row.ring && at == row.at) name = row.name;
  }
  if (name == nullptr) return false;
  out.prefix = name;
  return true;
}

bool OmitsLocantOne(const RingPartName& ring) {
  // In benzene and coronene all the positions that can carry a group are equivalent, so a locant 1
  // would say nothing.
  return ring.simpleMultiplier != 0 || ring.name == "benzene" || ring.name == "coronene";
}

// Names the acyl group whose carbon x starts a chain in its own zone. CarbonylPrefix passes
// out.prefix and out itself as out and g, so text and flags end up in the same GroupPrefix. The
// atom x hangs from is not marked here; the caller must have it consumed.
std::string AcylPrefix(std::string& out, NamingState& state, XqAtomBase& x, XqBondBase& bond,
                       GroupPrefix& g, int kind) {
  const NamingStyle style = state.style;
  // The marks last until the return, so the atom double-bonded to x, which the ending already
  // expresses, is not cited again by ChainPrefixes.
  AcylMarks marks(state, x);
  ChainPath current, chain;
  current.atoms.push_back(&x);
  current.length = 1;
  ExtendChain(current, chain, x, &bond, state, ZoneOf(state, x));
  std::optional<std::string> s;
  // Stays empty in the systematic style or when the chain has no trivial stem; the cases below
  // then fall back to the stem c.
  if (!StyleFlag(style, StyleFlags::SystematicNames)) s = TrivialAcidStem(chain, style, false);
  std::string c;
  ChainStem(c, chain, true, style);
  const auto oyl = [&](const std::string& stem) { return stem + (TakesOylEnding(stem) ? "oyl" : "yl"); };
  std::string text;
  switch (kind) {
    case AcylImidoyl:
      text = StyleFlag(style, StyleFlags::TraditionalNames) && s ? *s + "imidoyl" : c + "imidoyl";
      break;
    case AcylOyl:
      text = s ? oyl(*s) : c + "oyl";
      break;
    case AcylThioyl:
    case AcylSelenoyl:
    case AcylTelluroyl: {
      // Each row serves one element. Column 0 goes before a trivial stem and column 1 after the
      // stem of a longer chain. The last three are whole words for a lone carbon, chosen by style:
      // selenium in the ACD style gives "carbonoselenoyl".
      static const char* const kWords[3][5] = {
          {"thio", "ethioyl", "carbonothioyl", "thiocarbonyl", "carbothioyl"},
          {"seleno", "eselenoyl", "carbonoselenoyl", "selenocarbonyl", "carboselenoyl"},
          {"telluro", "etelluroyl", "carbonotelluroyl", "tellurocarbonyl", "carbotelluroyl"}};
      const auto& w = kWords[kind == AcylThioyl ? 0 : kind == AcylSelenoyl ? 1 : 2];
      if (StyleFlag(style, StyleFlags::TraditionalNames) && s) text = w[0] + oyl(*s);
      else if (chain.length > 1)
        text = c + w[1];
      else
        text = StyleFlag(style, StyleFlags::AcdNames)       ? w[2]
               : StyleFlag(style, StyleFlags::AutonomNames) ? w[3]
                                                            : w[4];
      break;
    }
    case AcylHydroximoyl:
      text = StyleFlag(style, StyleFlags::TraditionalNames) && s ? *s + "ohydroximoyl"
                                                                 : c + "ehydroximoyl";
      break;
    case AcylHydrazonoyl:
      text = s ? *s + "ohydrazonoyl" : c + "ehydrazonoyl";
      break;
    default:
      text = "BLAH";
      state.incomplete = true;
      break;
  }
  SubstituentList list;
  bool paren = g.parentheses != 0, several = false;
  std::string prefixes;
  ChainPrefixes(prefixes, state, chain, false, paren, several, list, false);
  g.parentheses = paren;
  if (!prefixes.empty()) {
    text = prefixes + text;
    g.simpleMultiplier = 0;
    g.noEnclosure = 0;
    g.encloseMultiplied = 1;
    // Several prefixes, or a trivial stem with a prefix, are enclosed at once and flagged as
    // needing no further enclosure. Otherwise the text stays open and noEnclosure stays 0 for
    // whoever cites it.
    if (several || s) {
      text = g.parentheses ? "(" + text + ")" : "[" + text + "]";
      g.parentheses = 0;
      g.noEnclosure = 1;
    }
  } else {
    g.simpleMultiplier = 1;
    g.noEnclosure = 1;
    g.encloseMultiplied = 1;
  }
  out = text;
  return out;
}

namespace {

// The ring acyl-type prefix of R's ring zone ("cyclohexanecarbonyl"); x, the
// carbon that holds the ring, is no substituent of it. benzeneWord, when given,
// is the retained prefix of the group on a benzene ring ("benzimidoyl"); the
// ring's own prefixes stand before it as before any other ("4-chlorobenzimidoyl").
bool RingCarbonylPrefix(XqAtomBase& x, XqAtomBase& r, NamingState& state, const std::string& word,
                        bool acylNames, GroupPrefix& out, const char* benzeneWord = nullptr) {
  const ConsumedScope holder(state, x);
  RingPartName ring;
  // Naming comes before the prefixes because it numbers the ring, and RingZonePrefixes reads those
  // locants.
  const bool named = NameRingPart(state, ring, ZoneOf(state, r));
  SubstituentList list;
  bool paren = true;
  std::string listText;
  RingZonePrefixes(state, listText, ZoneOf(state, r), paren, list, false);
  if (!named) {
    out.prefix = "BLAH";
    return false;
  }
  if (benzeneWord != nullptr && ring.name == "benzene") {
    out.prefix = benzeneWord;
  } else if (!(acylNames && RingAcylName(r.GetIndex(), state, ring, out))) {
    if (StyleFlag(state.style, StyleFlags::AcdNames)) return false;
    // A uniform ring is left unnumbered; its one attachment is position 1.
    const auto locant = static_cast<LocantCode>(state.atomInfo[r.GetIndex()].locant);
    out.prefix = RingCarbonylText(ring, locant != 0 ? locant : NumericLocant(1), word);
  }
  EncloseLocantedPrefix(listText, paren, out, ring.locant_first != 0);
  return true;
}

}  // namespace

// Writes the name of r, as seen from x, directly before the text: "methoxy" and "carbonyl" give
// "methoxycarbonyl".
bool CiteGroupBefore(XqAtomBase& x, XqAtomBase& r, NamingState& state, const std::string& text,
                     bool forced, GroupPrefix& out) {
  GroupPrefix g;
  const std::int32_t saved = ConsumedOf(state, x);
  ConsumedOf(state, x) = 1;
  // A failed lookup does not stop the work: the prefix is still composed from whatever g holds,
  // and the false answer reaches the caller through ok.
  const bool ok = CacheFunctionalGroup(state, x, r, g);
  ConsumedOf(state, x) = saved;
  EncloseCitedGroup(g, state.style);
  if (forced) {
    out.prefix = std::string(g.parentheses ? "(" : "[") + g.prefix + text + (g.parentheses ? ")" : "]");
    SetFlags(out, 0, 1, 0, 1);
  } else {
    // "(4-chlorobenzoyl)oxy" holds an enclosed group: after a locant it is
    // enclosed in turn ("2-[(4-chlorobenzoyl)oxy]").
    const bool holdsEnclosed = EndsWith(g.prefix, ')') || EndsWith(g.prefix, ']');
    out.prefix = g.prefix + text;
    SetFlags(out, 0, holdsEnclosed ? 0 : g.noEnclosure, g.parentheses, 1);
  }
  return ok;
}

// Covers a carbon with a double-bonded partner and, in the traditional style, the carbon between p
// and a benzene ring. The first case splits the other neighbours of x into the partner l and the
// remaining atom rr. The role of l selects the family of words, and the place of rr selects how it
// is cited. False means that no rule here applies.
bool CarbonylPrefix(XqAtomBase& x, NamingState& state, XqAtomBase& p, GroupPrefix& out) {
  const NamingStyle style = state.style;
  if (StyleFlag(style, StyleFlags::CasNames)) return false;
  const int r = RoleOf(state, x);
  XqBondBase* px = state.mol.GetBond(&p, &x);
  if (px == nullptr) return false;
  if (r == AtomType::C_X3_V4_H0 && px->GetOrder() == 1) {
    XqAtomBase* l = nullptr;
    XqAtomBase* rr = nullptr;
    for (XqBondBase& bond : XqChem::XqBondsOf(x)) {
      XqAtomBase& nbr = *bond.GetNbr(&x);
      if (&nbr == &p) continue;
      const int role = RoleOf(state, nbr);
      // The last role also needs the bond order: that nitrogen may have its double bond to another
      // carbon and be only singly bonded to x.
      const bool isL = role == AtomType::N_X1_V3_H1_DoublePartnerCarbon ||
                       role == AtomType::O_X1_V2_H0_FirstNbrCarbon ||
                       role == AtomType::S_X1_V2_H0_FirstNbrCarbon ||
                       role == AtomType::Se_X1_V2_H0_FirstNbrCarbon ||
                       role == AtomType::Te_X1_V2_H0_FirstNbrCarbon ||
                       (role == AtomType::N_X2_V3_H0_DoublePartnerCarbon && bond.GetOrder() == 2);
      if (isL && l == nullptr)
        l = &nbr;
      else
        rr = &nbr;
    }
    if (l == nullptr || rr == nullptr) return false;
    const int lr = RoleOf(state, *l);
    const int rRole = RoleOf(state, *rr);
    // When rr shares the zone of x the two belong to one chain, and AcylPrefix names it as a
    // whole. In the other cases rr is cited as a ring, an amide nitrogen or a separate group.
    const bool rInZone = ZoneOf(state, *rr) == ZoneOf(state, x);
    std::string text;
    bool forced = false;
    switch (lr) {
      case AtomType::O_X1_V2_H0_FirstNbrCarbon:
        if (rInZone) {
          AcylPrefix(out.prefix, state, x, *px, out, AcylOyl);
          return true;
        }
        // The systematic style skips this branch and cites the ring as a group before "carbonyl".
        if (InRingZone(state, *rr) && !StyleFlag(style, StyleFlags::SystematicNames))
          return RingCarbonylPrefix(x, *rr, state, "carbonyl", true, out);
        if (IsAmideNitrogenRole(rRole) && !StyleFlag(style, StyleFlags::AcdNames)) {
          return AmideGroupPrefix(x, *rr, out, "carbamoyl", state);
        }
        text = "carbonyl";
        forced = StyleFlag(style, StyleFlags::AcdNames);
        break;
      case AtomType::N_X1_V3_H1_DoublePartnerCarbon:
        if (StyleFlag(style, StyleFlags::AutonomNames) || StyleFlag(style, StyleFlags::AcdNames))
          return false;
        if (rInZone) {
          AcylPrefix(out.prefix, state, x, *px, out, AcylImidoyl);
          return true;
        }
        if (!InRingZone(state, *rr) || StyleFlag(style, StyleFlags::SystematicNames)) {
          if (IsAmideNitrogenRole(rRole))
            return SubstitutedTextPrefix(
                x, *rr, out,
                StyleFlag(style, StyleFlags::TraditionalNames) ? "amidino" : "carbamimidoyl",
                MakeLocant(LocantFamily::N), false, false, state);
          if (StyleFlag(style, StyleFlags::RetainedNames)) {
            text = "carbonimidoyl";
            forced = true;
            break;
          }
          SubstituentList list;
          const std::int32_t saved = ConsumedOf(state, x);
          ConsumedOf(state, x) = 1;
          // The group is cited with a C locant, to set it apart from substituents on the nitrogen.
          const bool parens = AddSubstituent(list, x, *rr, state, MakeLocant(LocantFamily::C));
          ConsumedOf(state, x) = saved;
          return FinishGroupPrefix("carbonimidoyl", parens, true, state, list, out);
        }
        return RingCarbonylPrefix(
            x, *rr, state, "carboximidoyl", false, out,
            StyleFlag(style, StyleFlags::TraditionalNames) ? "benzimidoyl" : nullptr);
      case AtomType::N_X2_V3_H0_DoublePartnerCarbon: {
        if (StyleFlag(style, StyleFlags::AutonomNames) || StyleFlag(style, StyleFlags::AcdNames))
          return false;
        XqAtomBase* y = XqChem::XqOtherNbr(*l, &x);
        // The atom beyond the nitrogen decides the word: NH2 leads to the hydrazonoyl forms and,
        // in the traditional style, OH to the hydroximoyl forms. In other styles OH falls to the
        // last branch and is cited as a substituent of the nitrogen.
        const int yRole = y != nullptr ? RoleOf(state, *y) : 0;
        SubstituentList list;
        bool parens = true;
        const std::int32_t saved = ConsumedOf(state, x);
        // This mark is undone by hand, so each early return below has to restore it first.
        ConsumedOf(state, x) = 1;
        if (yRole == AtomType::N_X1_V3_H2) {
          if (rInZone) {
            ConsumedOf(state, x) = saved;
            AcylPrefix(out.prefix, state, x, *px, out, AcylHydrazonoyl);
            return true;
          }
          if (IsAmideNitrogenRole(rRole)) {
            AddSubstituentsOfChecked(list, *rr, state, MakeLocant(LocantFamily::N), parens);
            text = "carbamohydrazonoyl";
          } else {
            parens = AddSubstituent(
                list, x, *rr, state,
                StyleFlag(style, StyleFlags::RetainedNames) ? 0 : MakeLocant(LocantFamily::C));
            text = StyleFlag(style, StyleFlags::TraditionalNames) ? "carbohydrazonoyl"
                                                                  : "carbonohydrazonoyl";
          }
        } else if (yRole == AtomType::O_X1_V2_H1_FirstNbrNotCarbon &&
                   StyleFlag(style, StyleFlags::TraditionalNames)) {
          if (rInZone) {
            ConsumedOf(state, x) = saved;
            AcylPrefix(out.prefix, state, x, *px, out, AcylHydroximoyl);
            return true;
          }
          if (IsAmideNitrogenRole(rRole)) {
            AddSubstituentsOfChecked(list, *rr, state, MakeLocant(LocantFamily::N), parens);
            text = "carbamohydroximoyl";
          } else {
            parens = AddSubstituent(list, x, *rr, state, 0);
            text = "carbohydroximoyl";
          }
        } else {
          const char* amidino =
              StyleFlag(style, StyleFlags::TraditionalNames) ? "amidino" : "carbamimidoyl";
          // An unsubstituted NH2 has nothing to cite, so the substituents of l alone make up the
          // list.
          if (rRole == AtomType::N_X1_V3_H2) {
            ConsumedOf(state, x) = saved;
            return SubstitutedTextPrefix(x, *l, out, amidino, MakeLocant(LocantFamily::N, 0, 0, 1),
                                         false, true, state);
          }
          if (IsAmideNitrogenRole(rRole)) {
            AddSubstituentsOfChecked(list, *rr, state, MakeLocant(LocantFamily::N), parens);
            text = amidino;
          } else {
            parens = AddSubstituent(list, x, *rr, state, MakeLocant(LocantFamily::C));
            text = "carbonimidoyl";
          }
          // When rr is a nitrogen its substituents have taken the plain N locant, so those of l
          // get the variant with a final 1. Otherwise plain N is free for l.
          AddSubstituentsOfChecked(list, *l, state,
                                   MakeLocant(LocantFamily::N, 0, 0, IsAmideNitrogenRole(rRole) ? 1 : 0),
                                   parens);
        }
        ConsumedOf(state, x) = saved;
        return FinishGroupPrefix(text, parens, true, state, list, out);
      }
      case AtomType::S_X1_V2_H0_FirstNbrCarbon:
      case AtomType::Se_X1_V2_H0_FirstNbrCarbon:
      case AtomType::Te_X1_V2_H0_FirstNbrCarbon: {
        const int k = lr == AtomType::S_X1_V2_H0_FirstNbrCarbon    ? 0
                      : lr == AtomType::Se_X1_V2_H0_FirstNbrCarbon ? 1
                                                                   : 2;
        static const char* const kCarbamoyl[3][2] = {{"thiocarbamoyl", "carbamothioyl"},
                                                     {"selenocarbamoyl", "carbamoselenoyl"},
                                                     {"tellurocarbamoyl", "carbamotelluroyl"}};
        static const char* const kCarbonyl[3][3] = {
            {"carbonothioyl", "thiocarbonyl", "carbothioyl"},
            {"carbonoselenoyl", "selenocarbonyl", "carboselenoyl"},
            {"carbonotelluroyl", "tellurocarbonyl", "carbotelluroyl"}};
        if (rInZone) {
          // The role code of l is passed as the kind. This relies on AcylThioyl, AcylSelenoyl and
          // AcylTelluroyl having the same values as the three roles; a mismatch would end in the
          // placeholder branch of AcylPrefix.
          AcylPrefix(out.prefix, state, x, *px, out, lr);
          return true;
        }
        // Only sulfur has this ring form. Selenium and tellurium on a ring go on to the general
        // citation at the end, with a word from kCarbonyl.
        if (k == 0 && InRingZone(state, *rr) && !StyleFlag(style, StyleFlags::AcdNames) &&
            !StyleFlag(style, StyleFlags::SystematicNames)) {
          return RingCarbonylPrefix(
              x, *rr, state, "carbothioyl", false, out,
              StyleFlag(style, StyleFlags::TraditionalNames) ? "thiobenzoyl" : nullptr);
        }
        if (IsAmideNitrogenRole(rRole))
          return AmideGroupPrefix(
              x, *rr, out, kCarbamoyl[k][StyleFlag(style, StyleFlags::TraditionalNames) ? 0 : 1],
              state);
        text = kCarbonyl[k][StyleFlag(style, StyleFlags::AcdNames)       ? 0
                            : StyleFlag(style, StyleFlags::AutonomNames) ? 1
                                                                         : 2];
        break;
      }
      default:
        return false;
    }
    return CiteGroupBefore(x, *rr, state, text, forced, out);
  }
  // The hydrogen count and the bond order to p must agree: CH2 with a single bond is "benzyl", CH
  // with a double bond "benzylidene", and C with a triple bond "benzylidyne".
  if (StyleFlag(style, StyleFlags::TraditionalNames) &&
      ((r == AtomType::C_X2_V4_H2 && px->GetOrder() == 1) ||
       (r == AtomType::C_X2_V4_H1 && px->GetOrder() == 2) ||
       (r == AtomType::C_X2_V4_H0_TripleBond && px->GetOrder() == 3))) {
    XqAtomBase* other = XqChem::XqOtherNbr(x, &p);
    if (other == nullptr || !InRingZone(state, *other) || ZoneOf(state, *other) == ZoneOf(state, x))
      return false;
    if (!IsBenzeneZone(state, ZoneOf(state, *other))) return false;
    // The ring is numbered from x's side, x being no substituent of it.
    const ConsumedScope holder(state, x);
    RingPartName ring;
    // The call is made for the numbering it leaves in state; the name itself is not used, since
    // the zone is already known to be benzene.
    NameRingPart(state, ring, ZoneOf(state, *other));
    SubstituentList list;
    bool paren = true;
    std::string listText;
    RingZonePrefixes(state, listText, ZoneOf(state, *other), paren, list, false);
    out.prefix = r == AtomType::C_X2_V4_H2   ? "benzyl"
                 : r == AtomType::C_X2_V4_H1 ? "benzylidene"
                                             : "benzylidyne";
    // The words begin with a letter, so no hyphen is asked for: "4-chloro" gives "4-chlorobenzyl"
    // inside the brackets.
    EncloseLocantedPrefix(listText, paren, out, false);
    return true;
  }
  return false;
}

}  // namespace XqIUPAC
