// Trivial names of short and classic acids and of their derivatives.

#include <iterator>

#include "groupcodes.h"
#include "xqiupac/groupwords.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

namespace {

// Puts together trivial names of acids and their derivatives from a stem and a class ending.
// TrivialAcidStem picks the stem from chain length, multiple bonds and naming style, and
// TrivialAcidName joins it to the ending that its switch on the class code selects. Classes that
// differ only by chalcogen or halide sit in consecutive runs of codes, and the distance from the
// first code of a run indexes a word table, so renumbering a run changes the names. An empty
// optional or an empty string means that the style or the structure has no trivial name here.
constexpr LocantCode At(unsigned n) { return 0x7f000000u + (n << 8); }

// The length counts the acid carbons at both ends, so 3 is malonic acid. Two is absent because the
// caller answers "oxal" first and in every style; lengths in the gaps, such as 11, give null.
const char* DiacidStem(unsigned n) {
  switch (n) {
    case 3: return "malon";
    case 4: return "succin";
    case 5: return "glutar";
    case 6: return "adip";
    case 7: return "pimel";
    case 8: return "suber";
    case 9: return "azela";
    case 10: return "sebac";
    case 13: return "brassyl";
    case 16: return "thaps";
    case 21: return "japan";
    default: return nullptr;
  }
}

// Lengths 1 and 2 are settled by the caller before this lookup. A missing length such as 6 gives
// null, and the chain then ends up without a trivial stem.
const char* TraditionalMonoacidStem(unsigned n) {
  switch (n) {
    case 3: return "propion";
    case 4: return "butyr";
    case 5: return "valer";
    case 7: return "enanth";
    case 8: return "capryl";
    case 9: return "pelargon";
    case 10: return "capr";
    case 12: return "laur";
    case 14: return "myrist";
    case 16: return "palmit";
    case 18: return "stear";
    case 20: return "arachid";
    case 22: return "behen";
    case 24: return "lignocer";
    case 26: return "cerot";
    case 28: return "montan";
    case 30: return "meliss";
    case 32: return "laccer";
    case 33: return "ceromeliss";
    case 34: return "gedd";
    case 35: return "ceroplast";
    default: return nullptr;
  }
}

// The order must match the halide runs of GroupClass, since names are picked by distance from the
// fluoride code: index 1 is chloride in each run that uses the table.
const char* const kHalides[11] = {"fluoride", "chloride", "bromide", "iodide", "azide", "cyanide",
                                  "isocyanide", "isocyanate", "isothiocyanate",
                                  "isoselenocyanate", "isotellurocyanate"};
// Only the lengths are compared, so a swapped pair of words would still compile and give wrong
// names.
static_assert(std::size(kHalides) == ClassRunLength(GroupClass::CarboxylicAcidFluoride,
                                                    GroupClass::CarboxylicAcidIsotellurocyanate));
static_assert(std::size(kHalides) == ClassRunLength(GroupClass::ImidicAcidFluoride,
                                                    GroupClass::ImidicAcidIsotellurocyanate));
// The hydrazonoyl halides with a trivial stem: fluoride to iodide.
static_assert(ClassRunLength(GroupClass::HydrazonicAcidFluoride,
                             GroupClass::HydrazonicAcidIodide) == 4);

// "thio", "seleno", "telluro" for the classes of one chalcogen in pairs or
// threes starting at first.
const char* Chalcogen(int index) {
  // The index is not checked; callers must pass 0 to 2, which their case labels ensure.
  static const char* const kX[3] = {"thio", "seleno", "telluro"};
  return kX[index];
}

}  // namespace

// With both set, only the diacid stems are considered. The tests run from the stems open to every
// style to those that need a style flag, and the result is empty when none fits.
std::optional<std::string> TrivialAcidStem(const ChainPath& chain, NamingStyle style, bool both) {
  const unsigned n = chain.length, m = chain.multipleBonds, d = chain.doubleBonds;
  const bool f3 = StyleFlag(style, StyleFlags::TraditionalNames);
  if (both) {
    if (n == 2 && m == 0) return "oxal";
    if (f3 && m == 0) {
      if (const char* stem = DiacidStem(n)) return stem;
    }
    // Muconic acid is the 2,4-diene of the six-carbon diacid, so both multiple bonds must be
    // double and listed in that order: At(2) is 0x7f000200 and At(4) is 0x7f000400.
    if (f3 && n == 6 && m == 2 && d == 2 && chain.doubleBondLocants.size() == 2 &&
        chain.doubleBondLocants[0] == At(2) && chain.doubleBondLocants[1] == At(4))
      return "mucon";
    // Leaving here keeps a diacid from picking up a monoacid stem such as "acet" or "acryl" below.
    return std::nullopt;
  }
  if (n == 1) return "form";
  if (n == 2 && m == 0) return "acet";
  // These stems stand for a saturated chain with a single suffix. A five-carbon chain gives
  // "valer" with TraditionalNames and nothing without it.
  if (chain.suffixCount == 1 && m == 0) {
    // These two styles know just the three- and four-carbon stems from this group; longer ones
    // need TraditionalNames.
    if ((StyleFlag(style, StyleFlags::AutonomNames) || StyleFlag(style, StyleFlags::AcdNames)) &&
        (n == 3 || n == 4))
      return n == 3 ? "propion" : "butyr";
    if (f3) {
      if (const char* stem = TraditionalMonoacidStem(n)) return stem;
    }
  }
  // One multiple bond that is also the one double bond rules out a triple bond; its locant must be
  // 2, next to the acid carbon.
  if ((f3 || StyleFlag(style, StyleFlags::AutonomNames) ||
       StyleFlag(style, StyleFlags::AcdNames)) &&
      n == 3 && m == 1 && d == 1 && chain.doubleBondLocants.size() == 1 &&
      chain.doubleBondLocants[0] == At(2))
    return "acryl";
  // With m at 1 and d at 0 the multiple bond is the triple one. AutonomNames alone does not open
  // this stem, unlike "acryl" above.
  if ((f3 || StyleFlag(style, StyleFlags::AcdNames)) && n == 3 && m == 1 && d == 0 &&
      chain.tripleBondLocants.size() == 1 && chain.tripleBondLocants[0] == At(2))
    return "propiol";
  return std::nullopt;
}

// Compares whole stems, so "capr" does not match. AcylHalideName makes its own, shorter choice of
// "oyl" stems, and a change to this table does not reach the halide names.
bool TakesOylEnding(const std::string& stem) {
  static const char* const kOyl[] = {"acryl", "arachid", "azela", "behen", "ceromeliss",
                                     "ceroplast", "cerot", "gedd", "laccer", "laur",
                                     "lignocer", "meliss", "montan", "myrist", "palmit",
                                     "pimel", "propiol", "sebac", "stear", "suber"};
  for (const char* s : kOyl)
    if (stem == s) return true;
  return false;
}

// The word comes without its multiplier: "adip" with both gives "adipoyl dichloride", "oxal" gives
// "oxalyl dichloride", and a single "acet" gives "acetyl chloride".
std::string AcylHalideName(const std::string& stem, bool both, const std::string& word) {
  if (both) return stem + (stem == "adip" ? "oyl di" : "yl di") + word;
  return stem + (stem == "acryl" || stem == "propiol" ? "oyl " : "yl ") + word;
}

// The tail is used just by the ester classes, and there only with AcidEsterForm, where it follows
// the words of the acid. Several classes return empty for diacids or for styles that lack the
// needed flag.
std::string TrivialAcidName(int c, NamingStyle style, const ChainPath& chain,
                            const std::string& tail, bool both) {
  const std::optional<std::string> stem = TrivialAcidStem(chain, style, both);
  if (!stem) return {};
  const std::string& s = *stem;
  const bool f1 = StyleFlag(style, StyleFlags::RetainedNames),
             f3 = StyleFlag(style, StyleFlags::TraditionalNames),
             f5 = StyleFlag(style, StyleFlags::AcidEsterForm),
             f13 = StyleFlag(style, StyleFlags::AutonomNames);
  const bool one = !both;
  switch (c) {
    case GroupClass::Carboxylate: return f13 ? s + "ic acid anion" : s + "ate";
    case GroupClass::Peroxycarboxylate: return f1 ? "peroxy" + s + "ate" : std::string();
    case GroupClass::Thioate:
    case GroupClass::Selenoate:
    case GroupClass::Telluroate:
      if (!one || !(f13 || f3)) return {};
      // Selenoate lies one past Thioate, so it takes index 1 and "acet" becomes "selenoacetate".
      return std::string(Chalcogen(c - GroupClass::Thioate)) + s + (f13 ? "ic acid anion" : "ate");
    case GroupClass::Imidate: return f3 ? s + "imidate" : std::string();
    case GroupClass::Imidoperoxoate: return f3 ? s + "imidoperoxoate" : std::string();
    case GroupClass::Imidothioate:
    case GroupClass::Imidoselenoate:
    case GroupClass::Imidotelluroate:
      return one && f3 ? Chalcogen(c - GroupClass::Imidothioate) + s + "imidate" : std::string();
    case GroupClass::Hydrazonate:
    case GroupClass::Hydrazonoperoxoate:
    case GroupClass::Hydrazonothioate:
    case GroupClass::Hydrazonoselenoate:
    case GroupClass::Hydrazonotelluroate: {
      // Entries follow the order of the five case labels above, as the subtraction below relies on
      // it.
      static const char* const kEnd[5] = {"ohydrazonate", "ohydrazonoperoxoate", "ohydrazonothioate",
                                          "ohydrazonoselenoate", "ohydrazonotelluroate"};
      return f3 ? s + kEnd[c - GroupClass::Hydrazonate] : std::string();
    }
    case GroupClass::Nitrilium: return s + "onitrilium";
    case GroupClass::CarboxylicAcid: return s + "ic acid";
    case GroupClass::PeroxycarboxylicAcid:
      // The contracted names come first, or "form" would end as "peroxyformic acid" or empty.
      if (f3) {
        if (s == "form") return "performic acid";
        if (s == "acet") return "peracetic acid";
      }
      return f1 ? "peroxy" + s + "ic acid" : std::string();
    case GroupClass::ThioicOAcid:
    case GroupClass::ThioicSAcid:
    case GroupClass::SelenoicOAcid:
    case GroupClass::SelenoicSeAcid:
    case GroupClass::TelluroicOAcid:
    case GroupClass::TelluroicTeAcid:
      // Each chalcogen has two acid codes here, and halving the distance joins them: offsets 0 and
      // 1 give "thio", 2 and 3 "seleno", 4 and 5 "telluro". Both acids of a pair thus get the same
      // name.
      return one && (f3 || f13) ? Chalcogen((c - GroupClass::ThioicOAcid) / 2) + s + "ic acid"
                                : std::string();
    case GroupClass::ImidicAcid: return f3 ? s + "imidic acid" : std::string();
    case GroupClass::ImidoperoxoicAcid: return f3 ? s + "imidoperoxoic acid" : std::string();
    case GroupClass::ImidothioicAcid:
    case GroupClass::ImidoselenoicAcid:
    case GroupClass::ImidotelluroicAcid:
      return one && f3 ? Chalcogen(c - GroupClass::ImidothioicAcid) + s + "imidic acid"
                       : std::string();
    case GroupClass::HydrazonicAcid:
    case GroupClass::HydrazonoperoxoicAcid:
    case GroupClass::HydrazonothioicAcid:
    case GroupClass::HydrazonoselenoicAcid:
    case GroupClass::HydrazonotelluroicAcid: {
      // Same order as the five acid labels above; this list runs parallel to the one for the
      // anions.
      static const char* const kEnd[5] = {"ohydrazonic acid", "ohydrazonoperoxoic acid",
                                          "ohydrazonothioic acid", "ohydrazonoselenoic acid",
                                          "ohydrazonotelluroic acid"};
      return f3 ? s + kEnd[c - GroupClass::HydrazonicAcid] : std::string();
    }
    // For "acet" this is "acetic acid" followed by the tail, or plain "acetate".
    case GroupClass::CarboxylicAcidEster: return f5 ? s + "ic acid" + tail : s + "ate";
    case GroupClass::PeroxycarboxylicAcidEster:
      if (f5) {
        if (f3 && s == "form") return "performic acid" + tail;
        if (f3 && s == "acet") return "peracetic acid" + tail;
        return f1 ? "peroxy" + s + "ic acid" + tail : std::string();
      }
      return f1 ? "peroxy" + s + "ate" : std::string();
    case GroupClass::ImidicAcidEster:
    case GroupClass::ImidothioicAcidEster:
    case GroupClass::ImidoselenoicAcidEster:
    case GroupClass::ImidotelluroicAcidEster: {
      if (!one || !f3) return {};
      // The plain imidic ester has no chalcogen word and is tested first, because its distance
      // from the thio code is not an index into the table.
      const std::string x =
          c == GroupClass::ImidicAcidEster ? "" : Chalcogen(c - GroupClass::ImidothioicAcidEster);
      return f5 ? x + s + "imidic acid" + tail : x + s + "imidate";
    }
    case GroupClass::HydrazonicAcidEster:
      if (!f3) return {};
      return f5 ? s + "ohydrazonic acid" + tail : s + "ohydrazonate";
    // "oxal" would otherwise give "oxalamide".
    case GroupClass::Amide: return s == "oxal" ? "oxamide" : s + "amide";
    // RetainedNames admits the thioamide, whereas the seleno and telluro amides below need
    // AutonomNames.
    case GroupClass::Thioamide: return one && (f1 || f13) ? "thio" + s + "amide" : std::string();
    case GroupClass::Selenoamide: return one && f13 ? "seleno" + s + "amide" : std::string();
    case GroupClass::Telluroamide: return one && f13 ? "telluro" + s + "amide" : std::string();
    case GroupClass::Amidine: return f1 || f13 ? s + "amidine" : std::string();
    case GroupClass::Hydrazide:
      // A dihydrazide needs TraditionalNames; a single hydrazide is named in every style.
      if (both) return f3 ? s + "ohydrazide" : std::string();
      return f13 ? s + "ic acid hydrazide" : s + "ohydrazide";
    case GroupClass::Thiohydrazide:
    case GroupClass::Selenohydrazide:
    case GroupClass::Tellurohydrazide:
      if (!one || !(f13 || f3)) return {};
      return Chalcogen(c - GroupClass::Thiohydrazide) + s +
             (f13 ? "ic acid hydrazide" : "ohydrazide");
    // The regular join would double a syllable, as in "propiononitrile".
    case GroupClass::Nitrile: return s == "propion" ? "propionitrile" : s + "onitrile";
    case GroupClass::NitrileOxide:
      if (!one) return {};
      return s == "propion" ? "propionitrile oxide" : s + "onitrile oxide";
    case GroupClass::Aldehyde:
      // Without TraditionalNames the same stem goes on to "acrylaldehyde".
      if (f3 && s == "acryl") return "acrolein";
      if (s == "oxal") return "oxaldehyde";
      return s + "aldehyde";
    case GroupClass::AldehydeOxime:
      if (both) return s + "aldehyde dioxime";
      // Gives "acetaldoxime" or "acetaldehyde oxime".
      return f3 ? s + "aldoxime" : s + "aldehyde oxime";
    case GroupClass::AldehydeHydrazone:
      return s + (both ? "aldehyde dihydrazone" : "aldehyde hydrazone");
    case GroupClass::Thioaldehyde:
    case GroupClass::Selenoaldehyde:
    case GroupClass::Telluroaldehyde:
      return one && f3 ? Chalcogen(c - GroupClass::Thioaldehyde) + s + "aldehyde" : std::string();
    default:
      break;
  }
  // The halide runs are too long for case labels. The range test must come before the subtraction,
  // as it keeps the index inside the table.
  if (InClassRun(c, GroupClass::CarboxylicAcidFluoride,
                 GroupClass::CarboxylicAcidIsotellurocyanate))
    return AcylHalideName(s, both, kHalides[c - GroupClass::CarboxylicAcidFluoride]);
  // The name is the same whether or not both is set, for example "acetimidoyl chloride".
  if (InClassRun(c, GroupClass::ImidicAcidFluoride, GroupClass::ImidicAcidIsotellurocyanate))
    return f1 ? s + "imidoyl " + kHalides[c - GroupClass::ImidicAcidFluoride] : std::string();
  // This run has four codes and uses just the first four words of the table.
  if (InClassRun(c, GroupClass::HydrazonicAcidFluoride, GroupClass::HydrazonicAcidIodide))
    return f3 ? s + "ohydrazonoyl " + kHalides[c - GroupClass::HydrazonicAcidFluoride]
              : std::string();
  return {};
}

// Takes the class and the style from the naming state; the rest is passed through.
std::string TrivialAcidName(const NamingState& state, const ChainPath& chain, const std::string& tail,
                            bool both) {
  return TrivialAcidName(state.seniorClass, state.style, chain, tail, both);
}

}  // namespace XqIUPAC
