// Substituent prefixes named by rule, by the zone of the group's first atom:
// ring substituents, chain substituents, heteroatom linkers and metals.
#include "xqiupac/substituentrules.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "groupcodes.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/chainsearch.h"
#include "xqiupac/groupcache.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/prefixbuilders.h"
#include "xqiupac/ringpartname.h"
#include "xqiupac/substituentlist.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// Atom roles of the group perception read by the linker rows below.
constexpr int kHydroxyOnHeteroatomRole =
    AtomType::O_X1_V2_H1_FirstNbrNotCarbon;             // -OH on a non-carbon (an oxime's oxygen)
constexpr int kEtherOxygenRole = AtomType::O_X2_V2_H0;  // -O- between two atoms

// The retained chain prefixes of the traditional styles.
bool RetainChainText(std::string& text) {
  // The whole text has to match, so NameChainSubstituent calls this before it puts any prefixes in
  // front of the chain word.
  static const char* const kRetained[][2] = {{"ethenyl", "vinyl"},
                                             {"ethenoxy", "vinyloxy"},
                                             {"methylidene", "methylene"},
                                             {"prop-2-enyl", "allyl"},
                                             {"prop-2-enoxy", "allyloxy"}};
  for (const auto& row : kRetained)
    if (text == row[0]) {
      text = row[1];
      return true;
    }
  return false;
}

// The stereo descriptor of a linker: an R/S atom or an E/Z double bond.
int LinkerStereo(NamingState& state, XqAtomBase& x, XqBondBase* doubleBond) {
  // Returns 0 when there is nothing to cite. The double bond is tried before the atom. The probe
  // list is thrown away, but the citation mark set in state remains, so the caller has to write
  // the descriptor that it receives.
  if (!StyleFlag(state.style, StyleFlags::StereoDescriptors)) return 0;
  SubstituentList probe;
  if (doubleBond != nullptr && doubleBond->HasStereoSpecified(XqChem::XqMolTag::AnyStereo) &&
      AddBondStereoLabel(probe, *doubleBond, state, 0))
    return probe.stereo.front().kind;
  if (x.HasStereoSpecified(XqChem::XqMolTag::AnyStereo) && AddAtomStereoLabel(probe, x, state, 0))
    return probe.stereo.front().kind;
  return 0;
}

// R's prefix (seen from x) followed by the linker word.
bool ComposeLinker(NamingState& state, XqAtomBase& x, XqAtomBase& r, const std::string& word,
                   bool enclose, int stereo, GroupPrefix& out) {
  // Without a descriptor CiteGroupBefore does the whole job. Otherwise the group is named here
  // with x consumed, and the descriptor is put in front inside square brackets: cited text
  // "phenyl", word "diazenyl" and StereoE give "[(E)-phenyldiazenyl]".
  if (stereo == 0) return CiteGroupBefore(x, r, state, word, enclose, out);
  GroupPrefix g;
  const std::int32_t saved = ConsumedOf(state, x);
  ConsumedOf(state, x) = 1;
  const bool ok = CacheFunctionalGroup(state, x, r, g);
  ConsumedOf(state, x) = saved;
  EncloseCitedGroup(g);
  // Indexed by the stereo kind, so the order R, S, E, Z must agree with the values 1 to 4 of the
  // Stereo constants; entry 0 is the placeholder form for any other value.
  static const char* const kForms[] = {"[(BLAH)-", "[(R)-", "[(S)-", "[(E)-", "[(Z)-"};
  const char* form = stereo >= 1 && stereo <= 4 ? kForms[stereo] : kForms[0];
  if (stereo < 1 || stereo > 4) state.incomplete = true;
  out.prefix = std::string(form) + g.prefix + word + "]";
  SetFlags(out, 0, 1, 0, 1);
  return ok;
}

// The double-bonded partners of x that its word names ("sulfonyl" holds
// both oxygens), kept out of the substituents of x while it is named.
struct PartnersConsumed {
  NamingState& state;
  std::vector<std::pair<XqAtomBase*, std::int32_t>> saved;
  // Takes double-bonded partners with no further neighbour, such as =O. An imino nitrogen that
  // carries a group has degree 2 and stays visible, because its group must still be cited.
  PartnersConsumed(NamingState& s, XqAtomBase& x) : state(s) {
    for (XqBondBase& bond : XqChem::XqBondsOf(x)) {
      XqAtomBase& nbr = *bond.GetNbr(&x);
      if (bond.GetOrder() != 2 || nbr.GetExplicitDegree() != 1) continue;
      saved.emplace_back(&nbr, ConsumedOf(state, nbr));
      ConsumedOf(state, nbr) = 1;
    }
  }
  ~PartnersConsumed() {
    // Undone in reverse, so that the oldest saved value would win if an atom had been recorded
    // twice.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) ConsumedOf(state, *it->first) = it->second;
  }
  // A copy would restore the marks a second time when destroyed, perhaps after they had been set
  // anew.
  PartnersConsumed(const PartnersConsumed&) = delete;
  PartnersConsumed& operator=(const PartnersConsumed&) = delete;
};

// The ring stem with "oxy" for an ether oxygen x on ring atom r ("phenoxy";
// "cyclohexoxy" for a ring named without locants under the retained-name
// style; "1-naphthoxy" in the traditional style). False where the ring has
// prefixes of its own, or no such form: the ring prefix with "oxy" stands.
bool RingStemOxyPrefix(NamingState& state, XqAtomBase& x, XqAtomBase& r, GroupPrefix& out) {
  // Zone 0 is no zone and numbers above ringSystemCount are chains, so both are turned away before
  // any ring naming.
  const unsigned zone = ZoneOf(state, r);
  if (zone == 0 || zone > state.ringSystemCount) return false;
  // Keeps the oxygen out of the ring's own prefixes; otherwise a plain phenyl ring would seem
  // substituted and lose its "phenoxy" form.
  const ConsumedScope holder(state, x);
  RingPartName ring;
  if (!NameRingPart(state, ring, zone)) return false;
  SubstituentList list;
  bool paren = true;
  std::string own;
  // The stem form has no room for ring substituents, so any text in own, or a missing stem, sends
  // the caller back to the ring prefix with "oxy".
  RingZonePrefixes(state, own, zone, paren, list, false);
  if (!own.empty() || ring.stem.empty()) return false;
  bool allCarbon = true;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(state.mol))
    if (ZoneOf(state, atom) == zone && atom.GetAtomicNum() != 6) allCarbon = false;
  // "phen" gives "phenoxy" in every style. Another ring has to be all carbon and allow a simple
  // multiplier, as "cyclohex" does for "cyclohexoxy", and needs the retained-name style.
  if (ring.stem == "phen" || (allCarbon && ring.simpleMultiplier != 0 &&
                              StyleFlag(state.style, StyleFlags::RetainedNames))) {
    out.prefix = ring.stem + "oxy";
    SetFlags(out, 1, 1, 1, 0);
    return true;
  }
  // Read after NameRingPart, which numbers the ring. With stem "naphth" and locant 1 the result is
  // "1-naphthoxy".
  const auto locant = static_cast<LocantCode>(state.atomInfo[r.GetIndex()].locant);
  if (ring.stem == "naphth" && locant != 0 &&
      StyleFlag(state.style, StyleFlags::TraditionalNames)) {
    out.prefix = LocantText(locant, false) + "-naphthoxy";
    SetFlags(out, 0, 0, 1, 1);
    return true;
  }
  return false;
}

// "sulfinimidoyl" with a substituted imino nitrogen: the sulfur's own group
// at S and the nitrogen's groups at N ("N,S-dimethylsulfinimidoyl"), so that
// neither is lost; the sulfur's R or S descriptor goes without a locant.
bool SubstitutedSulfinimidoyl(NamingState& state, XqAtomBase& p, XqAtomBase& x, XqAtomBase& n,
                              GroupPrefix& out) {
  bool parens = true;
  SubstituentList list;
  if (StyleFlag(state.style, StyleFlags::StereoDescriptors) &&
      x.HasStereoSpecified(XqChem::XqMolTag::AnyStereo) &&
      AddAtomStereoLabel(list, x, state, NumericLocant(0)))
    parens = false;
  const std::int32_t savedP = ConsumedOf(state, p), savedN = ConsumedOf(state, n);
  // Two passes collect into one list. While sulfur is searched, the parent and the nitrogen are
  // consumed; while nitrogen is searched, the parent and the sulfur are. Without these marks one
  // atom would be cited as a substituent of the other.
  ConsumedOf(state, p) = 1;
  ConsumedOf(state, n) = 1;
  AddSubstituentsOfChecked(list, x, state, MakeLocant(LocantFamily::S), parens);
  ConsumedOf(state, n) = savedN;
  const std::int32_t savedX = ConsumedOf(state, x);
  ConsumedOf(state, x) = 1;
  AddSubstituentsOfChecked(list, n, state, MakeLocant(LocantFamily::N), parens);
  ConsumedOf(state, x) = savedX;
  ConsumedOf(state, p) = savedP;
  return FinishGroupPrefix("sulfinimidoyl", parens, true, state, list, out);
}

// A finished word for a group whose first atom may carry further groups.
bool WordWithSubstituents(NamingState& state, XqAtomBase& p, XqAtomBase& x, const std::string& word,
                          GroupPrefix& out) {
  // With one neighbour the atom has just the parent beside it, so the word stands alone; otherwise
  // its remaining groups are cited in front of the word.
  if (x.GetExplicitDegree() <= 1) {
    out.prefix = word;
    SetFlags(out, 0, 1, 1, 1);
    return true;
  }
  return SubstitutedTextPrefix(p, x, out, word, 0, false, false, state);
}

// Maps an atomic number to its prefix word. An element without a row gives the placeholder, which
// NameMetalPrefix tests for to mark the name incomplete.
const char* MetalWord(unsigned z) {
  switch (z) {
    case 11: return "sodio";
    case 22: return "titanio";
    case 24: return "chromio";
    case 25: return "manganio";
    case 26: return "ferrio";
    case 27: return "cobaltio";
    case 29: return "cuprio";
    case 30: return "zincio";
    case 42: return "molybdenio";
    case 45: return "rhodio";
    case 47: return "argentio";
    case 48: return "cadmio";
    case 74: return "tungstenio";
    case 75: return "rhenio";
    case 77: return "iridio";
    case 78: return "platinio";
    case 79: return "aurio";
    case 80: return "mercurio";
    case 89: return "actinio";
    default: return "BLAH";
  }
}

// Whether the atom's first double-bonded neighbour has the role.
XqAtomBase* DoubleBondedWithRole(const NamingState& state, XqAtomBase& x, const int* roles,
                                 std::size_t n, int& found) {
  // Bond order decides which partner is returned, not the order of the roles array. found is
  // written only on a match, so callers give it a value first.
  for (XqBondBase& bond : XqChem::XqBondsOf(x)) {
    if (bond.GetOrder() != 2) continue;
    XqAtomBase& nbr = *bond.GetNbr(&x);
    for (std::size_t i = 0; i < n; ++i)
      if (RoleOf(state, nbr) == roles[i]) {
        found = roles[i];
        return &nbr;
      }
  }
  return nullptr;
}


// "anilino" when ring is a benzene ring zone (style flag 4 clear): the
// ring's own prefixes, and the group on other (if any) at the N locant, in
// front. False when the ring is not named benzene.
bool AnilinoPrefix(NamingState& state, XqAtomBase& x, XqAtomBase& ring, XqAtomBase* other,
                   GroupPrefix& out) {
  if (StyleFlag(state.style, StyleFlags::SystematicNames)) return false;
  const unsigned zone = ZoneOf(state, ring);
  if (zone == 0 || zone > state.ringSystemCount) return false;
  if (!IsBenzeneZone(state, zone)) return false;
  // The ring is numbered from the nitrogen's side, x being no substituent of it.
  const ConsumedScope holder(state, x);
  RingPartName name;
  NameRingPart(state, name, zone);
  // The group on nitrogen enters the list first, at the N locant, and the same list then goes to
  // RingZonePrefixes, so N-groups and ring groups are written together before "anilino".
  SubstituentList list;
  bool paren = true;
  if (other != nullptr && !AddSubstituent(list, x, *other, state, MakeLocant(LocantFamily::N))) paren = false;
  std::string listText;
  bool ringParen = true;
  RingZonePrefixes(state, listText, zone, ringParen, list, false);
  out.prefix = "anilino";
  EncloseLocantedPrefix(listText, paren && ringParen, out, false);
  return true;
}
}  // namespace

// Tries two ways to name a chain. If x lies inside the chain, the longer chain through it may be
// used with an attachment locant: stem "propan", locant 2 and ending "yl" give "propan-2-yl".
// Otherwise the chain starts at x and whatever branches off becomes a prefix. The flags of group
// are set along with the text.
std::string NameChainSubstituent(std::string& out, NamingState& state, XqAtomBase& x,
                                 XqBondBase& bond, GroupPrefix& group, const std::string& ending,
                                 bool inChain) {
  const NamingStyle style = state.style;
  const unsigned zone = ZoneOf(state, x);
  std::string text;
  ChainPath chain;
  bool found = false;
  // The retained and similar styles count the chain from the attachment atom, so the search
  // through x is skipped for them, as it is when x is already a chain end.
  if (!inChain && !StyleFlag(style, StyleFlags::RetainedNames) &&
      !StyleFlag(style, StyleFlags::AutonomNames) && !IsChainTerminus(x, state, zone, 0)) {
    ChainPath best;
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(x)) {
      if (ConsumedOf(state, nbr) != 0 || ZoneOf(state, nbr) != zone) continue;
      if (!IsChainTerminus(nbr, state, zone, 0)) {
        EnumerateChains(best, nbr, &x, state, zone);
      } else {
        // A neighbour that is itself a chain end starts a path of length 1; one inside the chain
        // is enumerated in both directions by EnumerateChains.
        ChainPath fresh;
        fresh.atoms.push_back(&nbr);
        fresh.length = 1;
        ExtendChainWithGroups(fresh, best, nbr, nullptr, state, zone);
      }
    }
    // The text has room for one attachment locant, so a path with no or several suffix positions
    // is refused and the chain is built from x below.
    if (best.length != 0 && best.suffixCount == 1) {
      ChainStem(text, best, true, style);
      text += "-" + LocantText(best.suffixLocants[0], false) + "-" + ending;
      chain = best;
      found = true;
    }
  }
  bool retained = false;
  if (!found) {
    ChainPath current;
    current.atoms.push_back(&x);
    current.length = 1;
    ExtendChain(current, chain, x, &bond, state, zone);
    ChainStem(text, chain, false, style);
    // In this style an unsaturated chain also states its attachment locant, turning a stem
    // "prop-2-en" with "yl" into "prop-2-en-1-yl".
    if (StyleFlag(style, StyleFlags::AcdNames) && chain.multipleBonds != 0 &&
        ending.compare(0, 2, "yl") == 0)
      text += "-1-";
    text += ending;
  }
  // Has to come before the prefixes are added, since the table compares the complete text.
  if (StyleFlag(style, StyleFlags::RetainedNames) || StyleFlag(style, StyleFlags::AutonomNames) ||
      StyleFlag(style, StyleFlags::AcdNames))
    retained = RetainChainText(text);
  // The chain words name the neutral skeleton (see NameChainParentCompound).
  for (XqAtomBase* atom : chain.atoms)
    if (atom->GetFormalCharge() != 0) state.incomplete = true;
  // The parent-side atom and the chain itself are not substituents of the chain.
  XqAtomBase* p = bond.GetNbr(&x);
  const std::int32_t savedP = ConsumedOf(state, *p);
  ConsumedOf(state, *p) = 1;
  SubstituentList list;
  bool paren = true, several = false;
  std::string prefixes;
  ChainPrefixes(prefixes, state, chain, false, paren, several, list, false);
  ConsumedOf(state, *p) = savedP;
  if (prefixes.empty()) {
    // A plain alkyl group multiplies like "methyl" ("2,4-dimethyl"); an
    // unsaturated one is enclosed after "bis" ("bis(prop-1-enyl)").
    group.simpleMultiplier = chain.multipleBonds == 0 || retained;
    group.encloseMultiplied = !group.simpleMultiplier;
  } else {
    text = prefixes + text;
    // A chain with prefixes can no longer take a simple multiplier, and its noEnclosure flag is
    // cleared; NameLinkerPrefix relies on this to recognise a plain alkyl group.
    SetFlags(group, 0, 0, group.parentheses, 1);
    if (!paren) group.parentheses = 0;
  }
  out = text;
  return out;
}

// Accepts a neutral metal atom on a single bond and returns false for the rest. An element without
// a word still returns true, with the placeholder in the text and state.incomplete set.
bool NameMetalPrefix(XqAtomBase& x, NamingState& state, XqAtomBase& p, GroupPrefix& out) {
  XqBondBase* bond = state.mol.GetBond(&p, &x);
  if (x.GetFormalCharge() != 0 || bond == nullptr || bond->GetOrder() != 1) return false;
  const std::string word = MetalWord(x.GetAtomicNum());
  if (word == "BLAH") state.incomplete = true;
  SubstituentList list;
  bool parens = true;
  const std::int32_t saved = ConsumedOf(state, x);
  // Held while the other ligands are named, so that none of them lists the metal as its own
  // substituent.
  ConsumedOf(state, x) = 1;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(x)) {
    if (&nbr == &p || ConsumedOf(state, nbr) != 0) continue;
    if (!AddSubstituent(list, x, nbr, state, 0)) parens = false;
  }
  ConsumedOf(state, x) = saved;
  // Hydrogens on the metal are no atoms of the graph, so one entry with their count is added by
  // hand; it has no locant.
  if (x.GetImplicitHCount() != 0) {
    SubstituentEntry hydrido;
    hydrido.count = x.GetImplicitHCount();
    hydrido.group.prefix = "hydrido";
    hydrido.group.simpleMultiplier = 1;
    hydrido.group.noEnclosure = 1;
    hydrido.group.parentheses = 1;
    list.entries.push_back(hydrido);
  }
  // Counts distinct groups, not ligands: two chlorines share one entry, so n is 1 and the text
  // stays without brackets. Two different groups are enclosed, in square brackets if a group
  // inside already has parentheses.
  const std::size_t n = list.entries.size();
  bool bracket = parens;
  const std::string rendered = SubstituentPrefixText(state, list, bracket, false);
  if (n == 0) {
    out.prefix = word;
    SetFlags(out, 1, 1, 1, 0);
  } else if (n == 1) {
    out.prefix = rendered + word;
    SetFlags(out, 0, 0, parens, 1);
  } else {
    out.prefix = std::string(parens ? "(" : "[") + rendered + word + (parens ? ")" : "]");
    SetFlags(out, 0, 1, 0, 1);
  }
  return true;
}

// Names the group that starts at x, seen from p, by the role of x; r is its neighbour on the far
// side, or null. A case that returns is final, while one that breaks goes on to the silicon,
// germanium, tin and lead words, then to numbered R groups and lastly to HydridePrefix. The styles
// select among words, not among branches of the structure.
bool NameLinkerPrefix(XqAtomBase& p, NamingState& state, XqAtomBase& x, GroupPrefix& out) {
  const NamingStyle style = state.style;
  const auto flag = [&](int n) { return StyleFlag(style, n); };
  const int role = RoleOf(state, x);
  XqBondBase* px = state.mol.GetBond(&p, &x);
  const unsigned order = px != nullptr ? px->GetOrder() : 0;
  XqAtomBase* r = XqChem::XqOtherNbr(x, &p);
  const int rRole = r != nullptr ? RoleOf(state, *r) : -1;
  const auto rIsAmine = [&] {
    return rRole == AtomType::N_X2_V3_H0_DoublePartnerNotCarbon ||
           rRole == AtomType::N_X2_V3_H0_DoublePartnerCarbon || rRole == AtomType::N_X2_V3_H1 ||
           rRole == AtomType::N_X3_V3_H0;
  };
  // Puts r's name before the linker word, with a descriptor if there is one. Without a neighbour
  // beyond x there is nothing to cite and the result is false.
  const auto compose = [&](const char* word, bool enclose, XqBondBase* stereoBond = nullptr) {
    if (r == nullptr) return false;
    return ComposeLinker(state, x, *r, word, enclose, LinkerStereo(state, x, stereoBond), out);
  };

  // Words such as "sulfonyl", "phosphoryl" and "azoryl" include the atoms
  // double-bonded to x.
  const bool namesPartners =
      role == AtomType::N_X3_V5_H1 || role == AtomType::N_X4_V5_H0 ||
      role == AtomType::P_X3_V5_H1 || role == AtomType::P_X4_V5_H0 ||
      role == AtomType::S_X3_V4_H0_OneDoubleBond || role == AtomType::S_X4_V6_H0_TwoDoubleBonds ||
      role == AtomType::Se_X3_V4_H0_OneDoubleBond || role == AtomType::Se_X4_V6_H0_TwoDoubleBonds ||
      role == AtomType::Te_X3_V4_H0_OneDoubleBond || role == AtomType::Te_X4_V6_H0_TwoDoubleBonds ||
      role == AtomType::As_X3_V5_H1 || role == AtomType::As_X4_V5_H0 ||
      role == AtomType::Sb_X3_V5_H1 || role == AtomType::Sb_X4_V5_H0;
  // Lives to the end of the function, so the partners stay consumed through every return below and
  // are released when it goes out of scope.
  std::optional<PartnersConsumed> partners;
  if (namesPartners) partners.emplace(state, x);

  switch (role) {
    case AtomType::H_X1_V1_H0: {
      static const char* const kWords[] = {nullptr, "protio", "deuterio", "tritio"};
      static const char* const kKeys[] = {nullptr, "[1H]", "[2H]", "[3H]"};
      // Mass 0 is a hydrogen without a stated isotope and gives false; masses 1 to 3 index the two
      // tables, so 2 yields "deuterio" with the key "[2H]".
      const unsigned mass = x.GetIsotope();
      if (mass < 1 || mass > 3) return false;
      out.prefix = kWords[mass];
      out.smiles = kKeys[mass];
      SetFlags(out, 1, 1, 1, 0);
      return true;
    }
    case AtomType::N_X2_V3_H0_DoublePartnerNotCarbon:
    case AtomType::N_X2_V3_H0_DoublePartnerCarbon:
      if (order == 1) {
        XqBondBase* xr = r != nullptr ? state.mol.GetBond(&x, r) : nullptr;
        if (role == AtomType::N_X2_V3_H0_DoublePartnerNotCarbon && xr != nullptr &&
            xr->GetOrder() == 2) {
          // Enclosed in every style: "4-methylazophenol" reads as an azo
          // compound of two phenols.
          const bool azo = flag(StyleFlags::RetainedNames) || flag(StyleFlags::CasNames);
          // The word names both nitrogens: the group beyond the second is
          // cited before it ("(4-chlorophenyl)diazenyl"), not that nitrogen
          // as an imino group of its own.
          XqAtomBase* beyond = XqChem::XqOtherNbr(*r, &x);
          if (beyond == nullptr) return compose(azo ? "azo" : "diazenyl", true, xr);
          // The descriptor belongs to the bond between x and r, so it is read here, although the
          // group is composed from r outward.
          const int stereo = LinkerStereo(state, x, xr);
          const std::int32_t saved = ConsumedOf(state, x);
          // ComposeLinker names outward from r, so x has to be consumed or it would be found again
          // behind r. For p-N=N-phenyl this gives "phenyl" before "diazenyl".
          ConsumedOf(state, x) = 1;
          const bool ok =
              ComposeLinker(state, *r, *beyond, azo ? "azo" : "diazenyl", true, stereo, out);
          ConsumedOf(state, x) = saved;
          return ok;
        }
        return compose("amino", !flag(StyleFlags::AutonomNames));
      }
      if (order == 2) {
        // A nitrogen behind the double bond makes a hydrazone group. x is passed as the parent, so
        // the groups cited before the word are those on r.
        if (rIsAmine())
          return SubstitutedTextPrefix(x, *r, out,
                                       flag(StyleFlags::RetainedNames) || flag(StyleFlags::AcdNames)
                                           ? "hydrazono"
                                           : "hydrazinylidene",
                                       0, false, false, state);
        // "oximino" names =N-OH whole; an O-substituted oxime is an imino group.
        if (rRole == kHydroxyOnHeteroatomRole && flag(StyleFlags::TraditionalNames)) {
          out.prefix = "oximino";
          SetFlags(out, 1, 1, 1, 0);
          return true;
        }
        return compose("imino", flag(StyleFlags::AcdNames));
      }
      break;
    case AtomType::N_X2_V3_H1:
      // In the other styles this pair of nitrogens falls through to the hydrazine words below,
      // because rIsAmine accepts the same role.
      if (rRole == AtomType::N_X2_V3_H1 && flag(StyleFlags::CasNames)) {
        // "hydrazo" names both nitrogens: the group beyond the second is
        // cited before it ("phenylhydrazo"), as for "azo".
        XqAtomBase* beyond = XqChem::XqOtherNbr(*r, &x);
        if (beyond == nullptr) return compose("hydrazo", false);
        const std::int32_t saved = ConsumedOf(state, x);
        ConsumedOf(state, x) = 1;
        const bool ok = ComposeLinker(state, *r, *beyond, "hydrazo", true, 0, out);
        ConsumedOf(state, x) = saved;
        return ok;
      }
      if (rIsAmine())
        return SubstitutedTextPrefix(x, *r, out,
                                     flag(StyleFlags::TraditionalNames) ||
                                             flag(StyleFlags::RetainedNames) ||
                                             flag(StyleFlags::AcdNames)
                                         ? "hydrazino"
                                         : "hydrazinyl",
                                     MakeLocant(LocantFamily::N, 0, 0, 1), false, false, state);
      // A benzene ring on the nitrogen gives "anilino" where the style allows it; a refusal leads
      // to the ring prefix followed by "amino".
      if (r != nullptr && AnilinoPrefix(state, x, *r, nullptr, out)) return true;
      return compose("amino", !flag(StyleFlags::AutonomNames));
    case AtomType::N_X3_V3_H0:
      // Looks for a ring on the nitrogen; the remaining neighbour becomes other, for the N locant.
      // Only the first ring found is tried, and the break leaves the loop, not the switch, so the
      // general "amino" form follows.
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(x)) {
        if (&nbr == &p || ZoneOf(state, nbr) == 0 || ZoneOf(state, nbr) > state.ringSystemCount) continue;
        XqAtomBase* other = nullptr;
        for (XqAtomBase& o : XqChem::XqNbrsOf(x))
          if (&o != &p && &o != &nbr) other = &o;
        if (AnilinoPrefix(state, x, nbr, other, out)) return true;
        break;
      }
      return SubstitutedTextPrefix(p, x, out, "amino", 0, true, false, state);
    case AtomType::NPlus_X2_V4_H0_TwoDoubleBonds:
      return WordWithSubstituents(state, p, x,
                                  flag(StyleFlags::OniumNames) ? "iminio" : "azaniumylidene", out);
    case AtomType::NPlus_X2_V4_H0_TripleBond:
      return WordWithSubstituents(
          state, p, x,
          order == 1 ? (flag(StyleFlags::OniumNames) ? "ammonio" : "azaniumyl")
                     : (flag(StyleFlags::OniumNames) ? "nitrilio" : "azaniumylidyne"),
          out);
    case AtomType::NPlus_X2_V4_H1:
    case AtomType::NPlus_X3_V4_H0:
      return WordWithSubstituents(
          state, p, x,
          order == 1 ? (flag(StyleFlags::OniumNames) ? "ammonio" : "azaniumyl")
                     : (flag(StyleFlags::OniumNames) ? "iminio" : "azaniumylidene"),
          out);
    case AtomType::NPlus_X2_V4_H2:
    case AtomType::NPlus_X3_V4_H1:
    case AtomType::NPlus_X4_V4_H0:
      return WordWithSubstituents(state, p, x,
                                  flag(StyleFlags::OniumNames) ? "ammonio" : "azaniumyl", out);
    case AtomType::N_X3_V5_H1:
    case AtomType::N_X4_V5_H0: {
      static const int kOxo[] = {AtomType::O_X1_V2_H0_FirstNbrNotCarbon};
      int found = 0;
      // Without an oxo partner, or with a multiple bond to the parent, the atom is treated as a
      // substituted hydride. With one, a remaining hydrogen selects "azonoyl" and its absence
      // "azoryl".
      if (order == 1 && DoubleBondedWithRole(state, x, kOxo, 1, found) != nullptr)
        return SubstitutedTextPrefix(p, x, out, role == AtomType::N_X3_V5_H1 ? "azonoyl" : "azoryl",
                                     0, false, false, state);
      return HydridePrefix(x, state, p, out);
    }
    case AtomType::O_X2_V2_H0:
      if (r == nullptr) break;
      if (rRole == AtomType::O_X2_V2_H0) {
        XqAtomBase* beyond = XqChem::XqOtherNbr(*r, &x);
        // A terminal second oxygen has no group beyond it to cite, so the peroxide leaves the
        // switch and is tried as a hydride.
        if (beyond == nullptr) break;
        const std::int32_t saved = ConsumedOf(state, x);
        ConsumedOf(state, x) = 1;
        // Enclosed: "4-methylperoxybenzoic acid" reads as a peroxy acid.
        const bool ok = ComposeLinker(
            state, *r, *beyond, flag(StyleFlags::CasNames) ? "dioxy" : "peroxy", true, 0, out);
        ConsumedOf(state, x) = saved;
        return ok;
      }
      // Chain neighbours are tried first as one word, such as stem "meth" with "oxy". The oxygen
      // is consumed meanwhile, and its mark is restored on both ways out.
      if (ZoneOf(state, *r) > state.ringSystemCount) {
        XqBondBase* xr = state.mol.GetBond(&x, r);
        const std::int32_t saved = ConsumedOf(state, x);
        ConsumedOf(state, x) = 1;
        GroupPrefix chain;
        // Set to 1 as a probe: NameChainSubstituent clears it if the chain has prefixes. A digit
        // in the text shows an inner attachment or a multiple bond, so "propan-2-yl" is not plain
        // and is later joined as "propan-2-yloxy".
        chain.noEnclosure = 1;
        std::string text;
        NameChainSubstituent(text, state, *r, *xr, chain, "yl", false);
        // A plain alkyl group: no prefixes of its own, named from its end.
        const bool plain =
            chain.noEnclosure != 0 && text.find_first_of("0123456789") == std::string::npos;
        if (plain) {
          // The first call went to a throwaway group; this one repeats the naming with the ending
          // "oxy" and sets the flags of out.
          NameChainSubstituent(text, state, *r, *xr, out, "oxy", false);
          out.prefix = text;
          ConsumedOf(state, x) = saved;
          return true;
        }
        ConsumedOf(state, x) = saved;
      }
      // Stem forms such as "phenoxy" go before the general rule, which would write the full ring
      // prefix and "oxy".
      if (RingStemOxyPrefix(state, x, *r, out)) return true;
      return compose("oxy", false);
    case AtomType::OPlus_X2_V3_H0:
    case AtomType::OPlus_X2_V3_H1:
    case AtomType::OPlus_X3_V3_H0:
      return WordWithSubstituents(
          state, p, x, role == AtomType::OPlus_X2_V3_H0 && order == 2 ? "oxoniumylidene" : "oxonio",
          out);
    case AtomType::FPlus_X2_V2_H0: return WordWithSubstituents(state, p, x, "fluoronio", out);
    case AtomType::ClPlus_X2_V2_H0: return WordWithSubstituents(state, p, x, "chloronio", out);
    case AtomType::BrPlus_X2_V2_H0: return WordWithSubstituents(state, p, x, "bromonio", out);
    case AtomType::IPlus_X2_V2_H0: return WordWithSubstituents(state, p, x, "iodonio", out);
    case AtomType::S_X2_V2_H0:
    case AtomType::Se_X2_V2_H0:
    case AtomType::Te_X2_V2_H0: {
      // k selects the row for sulfur, selenium or tellurium in the three tables below, which must
      // keep the same order.
      const int k = role == AtomType::S_X2_V2_H0 ? 0 : role == AtomType::Se_X2_V2_H0 ? 1 : 2;
      static const char* const kShort[] = {"thio", "seleno", "telluro"};
      static const char* const kLong[] = {"sulfanyl", "selanyl", "tellanyl"};
      static const int kEnd[] = {AtomType::S_X1_V2_H1_FirstNbrNotCarbon,
                                 AtomType::Se_X1_V2_H1_FirstNbrNotCarbon,
                                 AtomType::Te_X1_V2_H1_FirstNbrNotCarbon};
      // Like atoms in a row are named as a repeated unit; kEnd gives the role of a last atom that
      // still has its hydrogen.
      if (r != nullptr && rRole == role)
        return RepeatedUnitPrefix(*r, state, out, x, kLong[k], role, kEnd[k], false);
      // One of the three style flags counts for sulfur alone, so in that style sulfur is "thio"
      // but selenium remains "selanyl". The short words are enclosed, the long ones are not.
      const bool shortForm =
          k == 0 ? flag(StyleFlags::CasNames) || flag(StyleFlags::TraditionalNames) ||
                       flag(StyleFlags::AcdNames)
                 : flag(StyleFlags::CasNames) || flag(StyleFlags::TraditionalNames);
      return shortForm ? compose(kShort[k], true) : compose(kLong[k], false);
    }
    case AtomType::SPlus_X2_V3_H0:
    case AtomType::SPlus_X2_V3_H1:
    case AtomType::SPlus_X3_V3_H0:
      return WordWithSubstituents(
          state, p, x,
          role == AtomType::SPlus_X2_V3_H0 && order == 2 ? "sulfoniumylidene" : "sulfonio", out);
    case AtomType::S_X3_V4_H0_OneDoubleBond:
      if (order == 1) {
        static const int kRoles[] = {AtomType::O_X1_V2_H0_FirstNbrNotCarbon,
                                     AtomType::S_X1_V2_H0_FirstNbrNotCarbon,
                                     AtomType::N_X1_V3_H1_DoublePartnerNotCarbon,
                                     AtomType::N_X2_V3_H0_DoublePartnerNotCarbon};
        int found = 0;
        // The kind of the double-bonded partner decides the word. No match leads to the hydride
        // rule.
        XqAtomBase* d = DoubleBondedWithRole(state, x, kRoles, 4, found);
        if (d == nullptr) break;
        if (found == AtomType::O_X1_V2_H0_FirstNbrNotCarbon) {
          // XqOtherNbr may hand back the double-bonded partner itself, so r counts as the amide
          // nitrogen only when it is another atom.
          if (r != nullptr && r != d &&
              (rRole == AtomType::N_X2_V3_H1 || rRole == AtomType::N_X3_V3_H0))
            return AmideGroupPrefix(x, *r, out, "sulfinamoyl", state);
          return SubstitutedTextPrefix(p, x, out, "sulfinyl", 0, false, true, state);
        }
        if (found == AtomType::S_X1_V2_H0_FirstNbrNotCarbon)
          return SubstitutedTextPrefix(p, x, out, "sulfinothioyl", 0, false, true, state);
        if (found == AtomType::N_X1_V3_H1_DoublePartnerNotCarbon)
          return SubstitutedTextPrefix(p, x, out, "sulfinimidoyl", 0, false, true, state);
        // Here the imino nitrogen has a group of its own. PartnersConsumed skipped it because its
        // degree is 2, so both atoms' groups are collected with S and N locants.
        return SubstitutedSulfinimidoyl(state, p, x, *d, out);
      }
      break;
    case AtomType::S_X4_V6_H0_TwoDoubleBonds: {
      // Tallies the double-bonded partners by kind, since the word depends on the pair: two oxo
      // give "sulfonyl", one oxo and one thioxo "sulfonothioyl". A single-bonded nitrogen other
      // than p is remembered for "sulfamoyl".
      int oxo = 0, thioxo = 0, imino = 0;
      XqAtomBase* amine = nullptr;
      for (XqBondBase& bond : XqChem::XqBondsOf(x)) {
        XqAtomBase& nbr = *bond.GetNbr(&x);
        const int nr = RoleOf(state, nbr);
        if (bond.GetOrder() == 2) {
          oxo += nr == AtomType::O_X1_V2_H0_FirstNbrNotCarbon;
          thioxo += nr == AtomType::S_X1_V2_H0_FirstNbrNotCarbon;
          imino += nr == AtomType::N_X1_V3_H1_DoublePartnerNotCarbon;
        } else if (&nbr != &p && (nr == AtomType::N_X2_V3_H1 || nr == AtomType::N_X3_V3_H0)) {
          amine = &nbr;
        }
      }
      if (oxo == 2 && amine != nullptr) return AmideGroupPrefix(x, *amine, out, "sulfamoyl", state);
      const char* word = oxo == 2 ? "sulfonyl" : oxo == 1 && thioxo == 1 ? "sulfonothioyl"
                         : thioxo == 2 ? "sulfonodithioyl" : oxo == 1 && imino == 1 ? "sulfonimidoyl"
                         : imino == 2 ? "sulfonodiimidoyl" : nullptr;
      // A pair without a word, such as one thioxo with one imino, goes on to the hydride rule.
      if (word == nullptr) break;
      return SubstitutedTextPrefix(p, x, out, word, 0, false, false, state);
    }
    case AtomType::Se_X3_V4_H0_OneDoubleBond:
      return SubstitutedTextPrefix(p, x, out, "seleninyl", 0, false, false, state);
    case AtomType::Se_X4_V6_H0_TwoDoubleBonds:
      return SubstitutedTextPrefix(p, x, out, "selenonyl", 0, false, false, state);
    case AtomType::Te_X3_V4_H0_OneDoubleBond:
      return SubstitutedTextPrefix(p, x, out, "tellurinyl", 0, false, false, state);
    case AtomType::Te_X4_V6_H0_TwoDoubleBonds:
      return SubstitutedTextPrefix(p, x, out, "telluronyl", 0, false, false, state);
    case AtomType::P_X2_V3_H1:
    case AtomType::P_X3_V3_H0:
    case AtomType::As_X2_V3_H1:
    case AtomType::As_X3_V3_H0:
    case AtomType::Sb_X2_V3_H1:
    case AtomType::Sb_X3_V3_H0:
    case AtomType::Bi_X2_V3_H1:
    case AtomType::Bi_X3_V3_H0: {
      // Trivalent P, As, Sb, Bi: the "ino" words under flags 2 and 3, runs of
      // like atoms, else the substituted hydride.
      const auto is = [&](int a, int b) { return role == a || role == b; };
      // The index serves the tables below, all in the order P, As, Sb, Bi. Bismuth has no run
      // word, so its chains go to HydridePrefix.
      const int element = is(AtomType::P_X2_V3_H1, AtomType::P_X3_V3_H0)     ? 0
                          : is(AtomType::As_X2_V3_H1, AtomType::As_X3_V3_H0) ? 1
                          : is(AtomType::Sb_X2_V3_H1, AtomType::Sb_X3_V3_H0) ? 2
                                                                             : 3;
      static const char* const kIno[] = {"phosphino", "arsino", "stibino", "bismuthino"};
      static const char* const kRun[] = {"phosphanyl", "arsanyl", "stibanyl", nullptr};
      static const int kEnd[] = {AtomType::P_X1_V3_H2, AtomType::As_X1_V3_H2, AtomType::Sb_X1_V3_H2,
                                 AtomType::Bi_X1_V3_H2};
      if (flag(StyleFlags::CasNames) || flag(StyleFlags::TraditionalNames))
        return WordWithSubstituents(state, p, x, kIno[element], out);
      if (r != nullptr && rRole == role && kRun[element] != nullptr)
        return RepeatedUnitPrefix(*r, state, out, x, kRun[element], role, kEnd[element], false);
      return HydridePrefix(x, state, p, out);
    }
    case AtomType::P_X3_V5_H1:
    case AtomType::P_X4_V5_H0:
    case AtomType::As_X3_V5_H1:
    case AtomType::As_X4_V5_H0:
    case AtomType::Sb_X3_V5_H1:
    case AtomType::Sb_X4_V5_H0: {
      static const int kRoles[] = {
          AtomType::N_X1_V3_H1_DoublePartnerNotCarbon, AtomType::O_X1_V2_H0_FirstNbrNotCarbon,
          AtomType::S_X1_V2_H0_FirstNbrNotCarbon, AtomType::Se_X1_V2_H0_FirstNbrNotCarbon,
          AtomType::Te_X1_V2_H0_FirstNbrNotCarbon};
      int found = 0;
      // found now holds the role of the first matching partner in bond order; it is the sole
      // partner used to choose the word.
      if (DoubleBondedWithRole(state, x, kRoles, 5, found) == nullptr) break;
      // A P, As or Sb that keeps a hydrogen: its group R-PH(=O)- is
      // "R-phosphinoyl" (H2P(=O)- with R for a hydrogen). "R-phosphonoyl"
      // would read as R-P(=O)< with both free valences on the parent.
      // The roles of a P, As and Sb of valence 5 with one hydrogen.
      constexpr int kPhosphorusWithH = AtomType::P_X3_V5_H1, kArsenicWithH = AtomType::As_X3_V5_H1,
                    kAntimonyWithH = AtomType::Sb_X3_V5_H1;
      // For a phosphorus with an oxo partner this decides between "phosphinoyl", with a hydrogen
      // kept, and "phosphoryl", without one.
      const bool lower =
          role == kPhosphorusWithH || role == kArsenicWithH || role == kAntimonyWithH;
      const char* word = nullptr;
      if (role == AtomType::P_X3_V5_H1 || role == AtomType::P_X4_V5_H0) {
        word =
            found == AtomType::N_X1_V3_H1_DoublePartnerNotCarbon ? "phosphinimyl"
            : found == AtomType::O_X1_V2_H0_FirstNbrNotCarbon
                ? (lower ? "phosphinoyl" : "phosphoryl")
            : found == AtomType::S_X1_V2_H0_FirstNbrNotCarbon
                ? (flag(StyleFlags::TraditionalNames) ? "thiophosphoryl" : "phosphinothioyl")
            : found == AtomType::Se_X1_V2_H0_FirstNbrNotCarbon
                ? (flag(StyleFlags::TraditionalNames) ? "selenophosphoryl" : "phosphinoselenoyl")
                : (flag(StyleFlags::TraditionalNames) ? "tellurophosphoryl" : "phosphinotelluroyl");
      } else if (role == AtomType::As_X3_V5_H1 || role == AtomType::As_X4_V5_H0) {
        word = found == AtomType::N_X1_V3_H1_DoublePartnerNotCarbon ? "arsinimyl"
               : found == AtomType::O_X1_V2_H0_FirstNbrNotCarbon ? (lower ? "arsinoyl" : "arsoryl")
               : found == AtomType::S_X1_V2_H0_FirstNbrNotCarbon ? "arsinothioyl"
                                                                 : nullptr;
      } else {
        word = found == AtomType::O_X1_V2_H0_FirstNbrNotCarbon ? (lower ? "stibinoyl" : "stiboryl")
                                                               : nullptr;
      }
      // Arsenic with =Se or =Te, and antimony with anything but =O, have no word here and are
      // passed on to the hydride rule.
      if (word == nullptr) break;
      return SubstitutedTextPrefix(p, x, out, word, 0, false, false, state);
    }
    case AtomType::AsPlus_X3_V4_H0:
    case AtomType::AsPlus_X3_V4_H1:
    case AtomType::AsPlus_X4_V4_H0: return WordWithSubstituents(state, p, x, "arsoniumyl", out);
    case AtomType::SbPlus_X3_V4_H0:
    case AtomType::SbPlus_X3_V4_H1:
    case AtomType::SbPlus_X4_V4_H0: return WordWithSubstituents(state, p, x, "stiboniumyl", out);
    case AtomType::BiPlus_X3_V4_H0:
    case AtomType::BiPlus_X3_V4_H1:
    case AtomType::BiPlus_X4_V4_H0: return WordWithSubstituents(state, p, x, "bismuthoniumyl", out);
    // Returned directly, so when the metal rule refuses a charged or multiply bonded atom,
    // HydridePrefix is not tried.
    case AtomType::NeutralOther: return NameMetalPrefix(x, state, p, out);
    default:
      break;
  }
  if (role == AtomType::Si_X2_V4_H0_TwoDoubleBonds || role == AtomType::Si_X2_V4_H0_TripleBond ||
      role == AtomType::Si_X2_V4_H1 || role == AtomType::Si_X2_V4_H2 ||
      role == AtomType::Si_X3_V4_H0 || role == AtomType::Si_X3_V4_H1 ||
      role == AtomType::Si_X4_V4_H0) {
    static const char* const kWords[] = {"", "silyl", "silylidene", "silylidyne"};
    // The bond order indexes the words: 1 gives "silyl", 2 "silylidene", 3 "silylidyne". Entry 0
    // is a filler, and other orders fall through.
    if (order >= 1 && order <= 3) return WordWithSubstituents(state, p, x, kWords[order], out);
  }
  if (role == AtomType::Ge_X2_V4_H0_TwoDoubleBonds || role == AtomType::Ge_X2_V4_H0_TripleBond ||
      role == AtomType::Ge_X2_V4_H1 || role == AtomType::Ge_X2_V4_H2 ||
      role == AtomType::Ge_X3_V4_H0 || role == AtomType::Ge_X3_V4_H1 ||
      role == AtomType::Ge_X4_V4_H0) {
    static const char* const kWords[] = {"", "germyl", "germylidene", "germylidyne"};
    if (order >= 1 && order <= 3) return WordWithSubstituents(state, p, x, kWords[order], out);
  }
  if (role == AtomType::Sn_X2_V4_H2 || role == AtomType::Sn_X3_V4_H1 ||
      role == AtomType::Sn_X4_V4_H0)
    return WordWithSubstituents(state, p, x, "stannyl", out);
  if (role == AtomType::Pb_X2_V4_H2 || role == AtomType::Pb_X3_V4_H1 ||
      role == AtomType::Pb_X4_V4_H0)
    return WordWithSubstituents(state, p, x, "plumbyl", out);
  // PrepareNamingState has replaced the atom's map index, so the number given in the input must
  // come from the saved copy. For an atom of atomic number 0 with 3 there, the prefix is "R3" and
  // the key "[*:3]".
  const int n = state.atomInfo[x.GetIndex()].savedMapIndex;
  if (x.GetAtomicNum() == 0 && n != 0) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "R%d", n);
    out.prefix = buffer;
    std::snprintf(buffer, sizeof buffer, "[*:%d]", n);
    out.smiles = buffer;
    SetFlags(out, 0, 1, 1, 0);
    return true;
  }
  if (HydridePrefix(x, state, p, out)) return true;
  if (state.traceLevel >= 1)
    XqSystem::XqGlobalErrorHandler.Info("Unknown Linker: elem=%d charge=%d hcount=%d val=%d deg=%d",
                                        x.GetAtomicNum(), x.GetFormalCharge(),
                                        x.GetImplicitHCount(), x.GetValence(), x.GetDegree());
  return false;
}

// Chooses the rule by the zone of x: 0 goes to the linkers, numbers above ringSystemCount to
// carbonyl and chain prefixes, the rest to ring naming. Returns false, with the placeholder as
// prefix, when a linker or ring has no name; without a bond between p and x it returns false and
// leaves out alone.
bool NameSubstituentByRule(NamingState& state, XqAtomBase& p, XqAtomBase& x, GroupPrefix& out) {
  const unsigned z = ZoneOf(state, x);
  XqBondBase* bond = state.mol.GetBond(&p, &x);
  if (bond == nullptr) return false;
  const int order = static_cast<int>(bond->GetOrder());
  if (z == 0) {
    if (NameLinkerPrefix(p, state, x, out)) return true;
    out.prefix = "BLAH";
    SetFlags(out, 1, 1, 1, 0);
    return false;
  }
  if (z > state.ringSystemCount) {
    // Carbonyl groups have words of their own and are tried before the carbon is taken as the
    // start of an ordinary chain.
    if (!CarbonylPrefix(x, state, p, out)) {
      std::string text;
      NameChainSubstituent(text, state, x, *bond, out, BondOrderEnding(order), false);
      out.prefix = text;
    }
    return true;
  }
  RingPartName ring;
  // Comes first because it numbers the ring: both the ring's prefixes and the attachment locant
  // read further down depend on those locants.
  if (!NameRingPart(state, ring, z)) {
    out.prefix = "BLAH";
    SetFlags(out, 1, 1, 1, 0);
    return false;
  }
  SubstituentList list;
  bool listParens = true;
  std::string own;
  RingZonePrefixes(state, own, z, listParens, list, false);
  // The stem is the shortened form that takes the ending directly, like "naphth"; a ring without
  // one uses its whole name.
  std::string base = ring.stem.empty() ? ring.name : ring.stem;
  const bool noStem = ring.stem.empty();
  out.encloseMultiplied = 1;
  if (!own.empty()) {
    SetFlags(out, 0, 1, 0, 1);
  } else {
    out.parentheses = 1;
    out.simpleMultiplier = ring.parentheses;
    out.noEnclosure = ring.encloseMultiplied;
  }
  bool locantFirst = ring.locant_first != 0;
  const auto locant = static_cast<LocantCode>(state.atomInfo[x.GetIndex()].locant);
  // No locant is written when there is none, or when it is 1 and the ring's name lets it be
  // understood.
  const bool omit = locant == NumericLocant(0) || locant == 0 ||
                    (locant == NumericLocant(1) && OmitsLocantOne(ring));
  if (!omit) {
    const std::string text = LocantText(locant, false);
    // Two placements: a base "pyridin" without stem becomes "pyridin-2-" before the ending, while
    // the stem "naphth" becomes "1-naphth". A ring name that already opens with locants takes the
    // first form, so that two locant sets do not meet at the front.
    if (locantFirst || (noStem && !StyleFlag(state.style, StyleFlags::LocantBeforeRing))) {
      base += "-" + text + "-";
    } else {
      base = text + "-" + base;
      locantFirst = true;
    }
  }
  base += BondOrderEnding(order);
  // Compares the base after its ending is attached but before the ring's prefixes, so substituted
  // rings get these short words too.
  if (StyleFlag(state.style, StyleFlags::TraditionalNames)) {
    if (base == "1-piperidyl") {
      base = "piperidino";
      // "1-piperidyl" began with a locant and its replacement does not, so the flag is cleared;
      // otherwise the enclosure and hyphen rules below would treat "piperidino" as locanted.
      locantFirst = false;
    } else if (base == "morpholin-4-yl") {
      base = "morpholino";
    } else if (base == "piperazin-1-yl") {
      base = "piperazino";
    } else if (base == "pyrrolidin-1-yl") {
      base = "pyrrolidino";
    }
  }
  // A prefix that starts with a locant cannot follow a simple multiplier directly, so it is
  // enclosed when multiplied.
  if (locantFirst) {
    out.encloseMultiplied = 1;
    out.simpleMultiplier = 0;
    out.noEnclosure = 0;
  }
  if (!own.empty()) {
    const bool digit = own.back() >= '0' && own.back() <= '9';
    // A hyphen is needed before a leading locant, unless own already ends in one, and after a
    // trailing digit. Own text "4-methyl" and base "1-naphthyl" give "(4-methyl-1-naphthyl)".
    if ((locantFirst && own.back() != '-') || (!locantFirst && digit)) own += "-";
    // Square brackets are used when a prefix inside already contains parentheses, so that the
    // enclosing marks alternate.
    out.prefix = listParens ? "(" + own + base + ")" : "[" + own + base + "]";
    out.parentheses = 0;
  } else {
    out.prefix = base;
  }
  return true;
}

}  // namespace XqIUPAC
