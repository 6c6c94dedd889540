// Suffix words of the characteristic groups on rings and on chains.
#include <iterator>

#include "groupcodes.h"
#include "xqiupac/groupwords.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

namespace {

// The position here is the class offset modulo 11, for ring, chain and two-group halides alike, so
// the order must follow the halide class codes. The three lookups divide by a literal 11; adding
// an ending means changing those as well as the class codes.
const char* const kHalideEndings[11] = {"fluoride", "chloride", "bromide", "iodide",
                                        "azide", "cyanide", "isocyanide", "isocyanate",
                                        "isothiocyanate", "isoselenocyanate", "isotellurocyanate"};

// Indexed by c - Carboxylate, so each word must stand at the place of its class code. The first 18
// rows cover the same classes as kChainAnions; the sulfur, selenium and tellurium oxoacid anions
// after them have ring words only.
const char* const kRingAnions[33] = {
    "carboxylate", "carboperoxoate", "carbothioate", "carboselenoate", "carbotelluroate",
    "carbodithioate", "carbodiselenoate", "carboditelluroate", "carboximidate",
    "carboximidoperoxoate", "carboximidothioate", "carboximidoselenoate", "carboximidotelluroate",
    "carbohydrazonate", "carbohydrazonoperoxoate", "carbohydrazonothioate",
    "carbohydrazonoselenoate", "carbohydrazonotelluroate", "sulfonate", "sulfonoperoxoate",
    "sulfonimidate", "sulfonodiimidate", "sulfinate", "sulfinoperoxoate", "sulfinimidate",
    "sulfenate", "sulfenoperoxoate", "selenonate", "seleninate", "selenenate", "telluronate",
    "tellurinate", "tellurenate"};

// Three rows longer than kRingAnions, because the thio, seleno and telluro acids each take two
// rows, one for the O-acid and one for the acid of the other chalcogen. From the dithio row on, an
// acid therefore sits three places after its anion, and the two tables can't share an index.
const char* const kRingAcids[36] = {
    "carboxylic acid", "carboperoxoic acid", "carbothioic O-acid", "carbothioic S-acid",
    "carboselenoic O-acid", "carboselenoic Se-acid", "carbotelluroic O-acid",
    "carbotelluroic Te-acid", "carbodithioic acid", "carbodiselenoic acid",
    "carboditelluroic acid", "carboximidic acid", "carboximidoperoxoic acid",
    "carboximidothioic acid", "carboximidoselenoic acid", "carboximidotelluroic acid",
    "carbohydrazonic acid", "carbohydrazonoperoxoic acid", "carbohydrazonothioic acid",
    "carbohydrazonoselenoic acid", "carbohydrazonotelluroic acid", "sulfonic acid",
    "sulfonoperoxoic acid", "sulfonimidic acid", "sulfonodiimidic acid", "sulfinic acid",
    "sulfinoperoxoic acid", "sulfinimidic acid", "sulfenic acid", "sulfenoperoxoic acid",
    "selenonic acid", "seleninic acid", "selenenic acid", "telluronic acid", "tellurinic acid",
    "tellurenic acid"};

// The esters, Carboxylic acid ester to Tellurenic acid ester: the acid word and the anion word.
const char* const kRingEsters[25][2] = {
    {"carboxylic acid", "carboxylate"}, {"carboperoxoic acid", "carboperoxoate"},
    {"carbothioic acid", "carbothioate"}, {"carbothioic acid", "carbothioate"},
    {"carboselenoic acid", "carboselenoate"}, {"carboselenoic acid", "carboselenoate"},
    {"carbotelluroic acid", "carbotelluroate"}, {"carbotelluroic acid", "carbotelluroate"},
    {"carbodithioic acid", "carbodithioate"}, {"carbodiselenoic acid", "carbodiselenoate"},
    {"carboditelluroic acid", "carboditelluroate"}, {"carboximidic acid", "carboximidate"},
    {"carboximidothioic acid", "carboximidothioate"},
    {"carboximidoselenoic acid", "carboximidoselenoate"},
    {"carboximidotelluroic acid", "carboximidotelluroate"},
    {"carbohydrazonic acid", "carbohydrazonate"}, {"sulfonic acid", "sulfonate"},
    {"sulfinic acid", "sulfinate"}, {"sulfenic acid", "sulfenate"},
    {"selenonic acid", "selenonate"}, {"seleninic acid", "seleninate"},
    {"selenenic acid", "selenenate"}, {"telluronic acid", "telluronate"},
    {"tellurinic acid", "tellurinate"}, {"tellurenic acid", "tellurenate"}};

// The position is the class offset divided by 11, so each stem covers a block of eleven
// consecutive classes. The first six stems match kChainHalideStems in order; the three sulfur
// stems have no chain form.
const char* const kRingHalideStems[9] = {"carbonyl", "carbothioyl", "carboselenoyl",
                                         "carbotelluroyl", "carboximidoyl", "carbohydrazonoyl",
                                         "sulfonyl", "sulfinyl", "sulfenyl"};

// Starts at the same class as kRingAnions but ends with the hydrazono group. A later anion class
// such as Sulfonate is outside the run, and ChainSuffixWord gives it the default text.
const char* const kChainAnions[18] = {
    "oate", "peroxoate", "thioate", "selenoate", "telluroate", "dithioate", "diselenoate",
    "ditelluroate", "imidate", "imidoperoxoate", "imidothioate", "imidoselenoate",
    "imidotelluroate", "hydrazonate", "hydrazonoperoxoate", "hydrazonothioate",
    "hydrazonoselenoate", "hydrazonotelluroate"};

// As in kRingAcids, the O-acid and its partner take neighbouring rows, which makes 21 acids
// against 18 anions.
const char* const kChainAcids[21] = {
    "oic acid", "peroxoic acid", "thioic O-acid", "thioic S-acid", "selenoic O-acid",
    "selenoic Se-acid", "telluroic O-acid", "telluroic Te-acid", "dithioic acid",
    "diselenoic acid", "ditelluroic acid", "imidic acid", "imidoperoxoic acid",
    "imidothioic acid", "imidoselenoic acid", "imidotelluroic acid", "hydrazonic acid",
    "hydrazonoperoxoic acid", "hydrazonothioic acid", "hydrazonoselenoic acid",
    "hydrazonotelluroic acid"};

// Column 0 is the acid word and column 1 the anion word. Both members of a chalcogen pair carry
// the same words, since the ester word doesn't show which atom bears the ester group. There is no
// imidoperoxo row, so rows after "imidic acid" don't line up with kChainAcids: row 12 is
// imidothioic here and imidoperoxoic there.
const char* const kChainEsters[16][2] = {
    {"oic acid", "oate"}, {"peroxoic acid", "peroxoate"}, {"thioic acid", "thioate"},
    {"thioic acid", "thioate"}, {"selenoic acid", "selenoate"}, {"selenoic acid", "selenoate"},
    {"telluroic acid", "telluroate"}, {"telluroic acid", "telluroate"},
    {"dithioic acid", "dithioate"}, {"diselenoic acid", "diselenoate"},
    {"ditelluroic acid", "ditelluroate"}, {"imidic acid", "imidate"},
    {"imidothioic acid", "imidothioate"}, {"imidoselenoic acid", "imidoselenoate"},
    {"imidotelluroic acid", "imidotelluroate"}, {"hydrazonic acid", "hydrazonate"}};

// Must keep the order of the first six ring stems, because the same class codes are split by the
// same division.
const char* const kChainHalideStems[6] = {"oyl", "thioyl", "selenoyl", "telluroyl", "imidoyl",
                                          "hydrazonoyl"};

// The two-group forms of kChainHalideStems in the same order. Each starts with an "e" that the
// single-group stems lack, so "butan" with the first one and a chloride gives "butanedioyl
// dichloride".
const char* const kDiacidStems[6] = {"edioyl", "edithioyl", "ediselenoyl", "editelluroyl",
                                     "ediimidoyl", "edihydrazonoyl"};

// Each table has one entry per class of its run (the halide tables one per
// stem, eleven endings each).
static_assert(std::size(kRingAnions) ==
              ClassRunLength(GroupClass::Carboxylate, GroupClass::Tellurenate));
// These checks compare lengths only. Two words swapped within a table still compile and give wrong
// names, so a change of order has to be checked against the class codes by hand.
static_assert(std::size(kRingAcids) ==
              ClassRunLength(GroupClass::CarboxylicAcid, GroupClass::TellurenicAcid));
static_assert(std::size(kRingEsters) ==
              ClassRunLength(GroupClass::CarboxylicAcidEster, GroupClass::TellurenicAcidEster));
// Stems times endings: 9 * 11 = 99 classes must lie between the two ends of the run, or the
// division in RingSuffixWord would step outside the stem table.
static_assert(std::size(kRingHalideStems) * std::size(kHalideEndings) ==
              ClassRunLength(GroupClass::CarboxylicAcidFluoride,
                             GroupClass::SulfenicAcidIsotellurocyanate));
static_assert(std::size(kChainAnions) ==
              ClassRunLength(GroupClass::Carboxylate, GroupClass::Hydrazonotelluroate));
static_assert(std::size(kChainAcids) ==
              ClassRunLength(GroupClass::CarboxylicAcid, GroupClass::HydrazonotelluroicAcid));
static_assert(std::size(kChainEsters) ==
              ClassRunLength(GroupClass::CarboxylicAcidEster, GroupClass::HydrazonicAcidEster));
// The chain run starts at the same class but covers only 6 * 11 = 66 classes, ending before the
// sulfur acid halides.
static_assert(std::size(kChainHalideStems) * std::size(kHalideEndings) ==
              ClassRunLength(GroupClass::CarboxylicAcidFluoride,
                             GroupClass::HydrazonicAcidIsotellurocyanate));
// DiacidSuffixWord tests the same halide run as ChainSuffixWord and derives the stem index in the
// same way, so equal lengths keep its index in range.
static_assert(std::size(kDiacidStems) == std::size(kChainHalideStems));
// The chalcogen acids as O-acid and other-acid pairs, thio to telluro.
static_assert(ClassRunLength(GroupClass::ThioicOAcid, GroupClass::TelluroicTeAcid) == 2 * 3);

// A word with its form under one style flag.
std::string Pick(NamingStyle style, int flag, const char* with, const char* without) {
  return StyleFlag(style, flag) ? with : without;
}

}  // namespace

// Classes that form consecutive runs are looked up by offset in the tables above, and the
// remaining ones are handled one by one in the switch. A new class placed inside a run shifts
// every later offset, so its table needs a new row at the same place.
std::string RingSuffixWord(NamingStyle style, int c) {
  using namespace GroupClass;
  const bool f13 = StyleFlag(style, StyleFlags::AutonomNames);
  if (InClassRun(c, Carboxylate, Tellurenate)) {
    // The autonom style replaces only these four anion words. Other classes of the run fall
    // through to the table, so a dithioate stays "carbodithioate" in that style too.
    if (f13) {
      if (c == Carboxylate) return "carboxylic acid anion";
      if (c == Thioate) return "carbothioic acid anion";
      if (c == Selenoate) return "carboselenoic acid anion";
      if (c == Telluroate) return "carbotelluroic acid anion";
    }
    return kRingAnions[c - Carboxylate];
  }
  if (InClassRun(c, CarboxylicAcid, TellurenicAcid)) {
    // The autonom words don't tell the two forms of a chalcogen acid apart. Halving the offset
    // merges each pair: offsets 0 and 1 give "carbothioic acid", 2 and 3 "carboselenoic acid", 4
    // and 5 "carbotelluroic acid". This must run before the general lookup below, which would
    // return the O-acid or S-acid wording.
    if (f13 && InClassRun(c, ThioicOAcid, TelluroicTeAcid)) {
      static const char* const kPlain[3] = {"carbothioic acid", "carboselenoic acid", "carbotelluroic acid"};
      return kPlain[(c - ThioicOAcid) / 2];
    }
    return kRingAcids[c - CarboxylicAcid];
  }
  // AcidEsterForm selects the acid word in column 0; otherwise the anion word is used, as in
  // "carboxylic acid" against "carboxylate".
  if (InClassRun(c, CarboxylicAcidEster, TellurenicAcidEster))
    return kRingEsters[c - CarboxylicAcidEster]
                      [StyleFlag(style, StyleFlags::AcidEsterForm) ? 0 : 1];
  if (InClassRun(c, CarboxylicAcidFluoride, SulfenicAcidIsotellurocyanate)) {
    // The quotient picks the stem and the remainder the ending. Offset 71 gives i = 6 and j = 5,
    // hence "sulfonyl cyanide".
    const int i = (c - CarboxylicAcidFluoride) / 11, j = (c - CarboxylicAcidFluoride) % 11;
    return std::string(kRingHalideStems[i]) + " " + kHalideEndings[j];
  }
  switch (c) {
    case GroupClass::Alcoholate: return "olate";
    case GroupClass::Thioalcholate: return "thiolate";
    case GroupClass::Selenolate: return "selenolate";
    case GroupClass::Tellurolate: return "tellurolate";
    case GroupClass::AmineOxide: return "amine oxide";
    case GroupClass::ImineOxide: return "imine oxide";
    case GroupClass::Nitrilium: return "carbonitrilium";
    case GroupClass::Diazonium: return "diazonium";
    // The autonom wording ends in " acid amide", which IsAcidDerivativeWord looks for when several
    // groups are counted. Rewording such a string here also changes how its multiple forms are
    // built.
    case GroupClass::Amide:
      return Pick(style, StyleFlags::AutonomNames, "carboxylic acid amide", "carboxamide");
    case GroupClass::Thioamide:
      return Pick(style, StyleFlags::AutonomNames, "carbothioic acid amide", "carbothioamide");
    case GroupClass::Selenoamide:
      return Pick(style, StyleFlags::AutonomNames, "carboselenoic acid amide", "carboselenoamide");
    case GroupClass::Telluroamide:
      return Pick(style, StyleFlags::AutonomNames, "carbotelluroic acid amide",
                  "carbotelluroamide");
    case GroupClass::HydroxamicAcid: return "carbohydroxamic acid";
    case GroupClass::HydroximicAcid: return "carbohydroximic acid";
    // This pair depends on RetainedNames, not on the autonom flag that decides the amides around
    // it.
    case GroupClass::Amidine:
      return Pick(style, StyleFlags::RetainedNames, "carboxamidine", "carboximidamide");
    case GroupClass::Sulfonamide:
      return Pick(style, StyleFlags::AutonomNames, "sulfonic acid amide", "sulfonamide");
    case GroupClass::Sulfonothioamide: return "sulfonothioamide";
    case GroupClass::Sulfonodithioamide: return "sulfonodithioamide";
    case GroupClass::Sulfinamide:
      return Pick(style, StyleFlags::AutonomNames, "sulfinic acid amide", "sulfinamide");
    case GroupClass::Sulfinothioamide: return "sulfinothioamide";
    case GroupClass::Sulfenamide:
      return Pick(style, StyleFlags::AutonomNames, "sulfenic acid amide", "sulfenamide");
    case GroupClass::Hydrazide:
      return Pick(style, StyleFlags::AutonomNames, "carboxylic acid hydrazide", "carbohydrazide");
    case GroupClass::Thiohydrazide:
      return Pick(style, StyleFlags::AutonomNames, "carbothioic acid hydrazide",
                  "carbothiohydrazide");
    case GroupClass::Selenohydrazide:
      return Pick(style, StyleFlags::AutonomNames, "carboselenoic acid hydrazide",
                  "carboselenohydrazide");
    case GroupClass::Tellurohydrazide:
      return Pick(style, StyleFlags::AutonomNames, "carbotelluroic acid hydrazide",
                  "carbotellurohydrazide");
    case GroupClass::Sulfonohydrazide:
      return Pick(style, StyleFlags::AutonomNames, "sulfonic acid hydrazide", "sulfonohydrazide");
    case GroupClass::Sulfinohydrazide:
      return Pick(style, StyleFlags::AutonomNames, "sulfinic acid hydrazide", "sulfinohydrazide");
    case GroupClass::Sulfenohydrazide:
      return Pick(style, StyleFlags::AutonomNames, "sulfenic acid hydrazide", "sulfenohydrazide");
    case GroupClass::Nitrile: return "carbonitrile";
    case GroupClass::NitrileOxide: return "carbonitrile oxide";
    // The ring aldehyde words and their oxime and hydrazone vary with CasNames. ChainSuffixWord
    // has a single form for each of them.
    case GroupClass::Aldehyde:
      return Pick(style, StyleFlags::CasNames, "carboxaldehyde", "carbaldehyde");
    case GroupClass::AldehydeOxime:
      return Pick(style, StyleFlags::CasNames, "carboxaldehyde oxime", "carbaldehyde oxime");
    case GroupClass::AldehydeHydrazone:
      return Pick(style, StyleFlags::CasNames, "carboxaldehyde hydrazone",
                  "carbaldehyde hydrazone");
    case GroupClass::Thioaldehyde:
      return Pick(style, StyleFlags::CasNames, "carbothioaldehyde", "carbothialdehyde");
    case GroupClass::Selenoaldehyde: return "carboselenoaldehyde";
    case GroupClass::Telluroaldehyde: return "carbotelluroaldehyde";
    case GroupClass::Ketone: return "one";
    // The blank before "oxime" matters: CountedAcidDerivativeWord finds the word by its " oxime"
    // ending and puts the multiplier after that blank.
    case GroupClass::KetoneOxime: return "one oxime";
    case GroupClass::KetoneHydrazone: return "one hydrazone";
    case GroupClass::Thioketone: return "thione";
    case GroupClass::Selenoketone: return "selone";
    case GroupClass::Telluroketone: return "tellone";
    case GroupClass::Alcohol: return "ol";
    case GroupClass::Thioalchol: return "thiol";
    case GroupClass::Selenol: return "selenol";
    case GroupClass::Tellurol: return "tellurol";
    case GroupClass::Amine: return "amine";
    case GroupClass::Imine: return "imine";
    // A class without a ring word yields this text, not an empty string, so a caller can't detect
    // the case by testing for empty.
    default: return "BLAH";
  }
}

// Works like RingSuffixWord but with shorter runs that stop at the hydrazono classes. The class
// codes are shared, so the same code gives "carbothioate" there and "thioate" here. Sulfonic and
// related classes match no run and have no case in the switch.
std::string ChainSuffixWord(NamingStyle style, int c) {
  using namespace GroupClass;
  const bool f13 = StyleFlag(style, StyleFlags::AutonomNames);
  if (InClassRun(c, Carboxylate, Hydrazonotelluroate)) {
    // Here too just four anions have an autonom wording; the rest of the run uses the table.
    if (f13) {
      if (c == Carboxylate) return "oic acid anion";
      if (c == Thioate) return "thioic acid anion";
      if (c == Selenoate) return "selenoic acid anion";
      if (c == Telluroate) return "telluroic acid anion";
    }
    return kChainAnions[c - Carboxylate];
  }
  if (InClassRun(c, CarboxylicAcid, HydrazonotelluroicAcid)) {
    // The same halving of pairs as for rings: offset 5, the last of the telluro pair, gives 5 / 2
    // = 2 and "telluroic acid".
    if (f13 && InClassRun(c, ThioicOAcid, TelluroicTeAcid)) {
      static const char* const kPlain[3] = {"thioic acid", "selenoic acid", "telluroic acid"};
      return kPlain[(c - ThioicOAcid) / 2];
    }
    return kChainAcids[c - CarboxylicAcid];
  }
  // The run ends at HydrazonicAcidEster, and the flag picks the column as it does for the ring
  // esters.
  if (InClassRun(c, CarboxylicAcidEster, HydrazonicAcidEster))
    return kChainEsters[c - CarboxylicAcidEster]
                       [StyleFlag(style, StyleFlags::AcidEsterForm) ? 0 : 1];
  if (InClassRun(c, CarboxylicAcidFluoride, HydrazonicAcidIsotellurocyanate)) {
    // Offset 60 gives i = 5 and j = 5, hence "hydrazonoyl cyanide".
    const int i = (c - CarboxylicAcidFluoride) / 11, j = (c - CarboxylicAcidFluoride) % 11;
    return std::string(kChainHalideStems[i]) + " " + kHalideEndings[j];
  }
  switch (c) {
    case GroupClass::Nitrilium: return "nitrilium";
    case GroupClass::Amide: return Pick(style, StyleFlags::AutonomNames, "oic acid amide", "amide");
    case GroupClass::Thioamide:
      return Pick(style, StyleFlags::AutonomNames, "thioic acid amide", "thioamide");
    case GroupClass::Selenoamide:
      return Pick(style, StyleFlags::AutonomNames, "selenoic acid amide", "selenoamide");
    case GroupClass::Telluroamide:
      return Pick(style, StyleFlags::AutonomNames, "telluroic acid amide", "telluroamide");
    case GroupClass::HydroxamicAcid: return "hydroxamic acid";
    case GroupClass::HydroximicAcid: return "hydroximic acid";
    case GroupClass::Amidine: return Pick(style, StyleFlags::RetainedNames, "amidine", "imidamide");
    case GroupClass::Hydrazide:
      // TraditionalNames is tested first and so wins when AutonomNames is set as well.
      // "ohydrazide" is one word without " acid ", so CountedAcidDerivativeWord returns it
      // unchanged for any count.
      if (StyleFlag(style, StyleFlags::TraditionalNames)) return "ohydrazide";
      return Pick(style, StyleFlags::AutonomNames, "oic acid hydrazide", "hydrazide");
    case GroupClass::Thiohydrazide:
      return Pick(style, StyleFlags::AutonomNames, "thioic acid hydrazide", "thiohydrazide");
    case GroupClass::Selenohydrazide:
      return Pick(style, StyleFlags::AutonomNames, "selenoic acid hydrazide", "selenohydrazide");
    case GroupClass::Tellurohydrazide:
      return Pick(style, StyleFlags::AutonomNames, "telluroic acid hydrazide", "tellurohydrazide");
    case GroupClass::Nitrile: return "nitrile";
    case GroupClass::NitrileOxide: return "nitrile oxide";
    case GroupClass::Aldehyde: return "al";
    case GroupClass::AldehydeOxime: return "al oxime";
    case GroupClass::AldehydeHydrazone: return "al hydrazone";
    case GroupClass::Thioaldehyde: return "thial";
    case GroupClass::Selenoaldehyde: return "selenal";
    case GroupClass::Telluroaldehyde: return "tellural";
    // Alcohols, ketones, amines, imines and the sulfur acid amides have no case here, although
    // RingSuffixWord has words for them, and end up with this text.
    default: return "BLAH";
  }
}

// Gives one word that stands for both groups at the ends of a chain, with its multiplier already
// inside. Classes without such a word, among them the plain Carboxylate and CarboxylicAcid, return
// an empty string. The parameters are in the opposite order to those of the ring and chain
// functions.
std::string DiacidSuffixWord(int c, NamingStyle style) {
  // Indexed from Thioate, not from Carboxylate as the larger anion tables are, so index 0 is the
  // thio form.
  static const char* const kAnions[6] = {"ebis(thioate)", "ebis(selenoate)", "ebis(telluroate)",
                                         "ebis(dithioate)", "ebis(diselenoate)", "ebis(ditelluroate)"};
  // Three O-acid and other-acid pairs followed by the three dichalcogen acids, indexed from
  // ThioicOAcid.
  static const char* const kAcids[9] = {
      "ebis(thioic O-acid)", "ebis(thioic S-acid)", "ebis(selenoic O-acid)",
      "ebis(selenoic Se-acid)", "ebis(telluroic O-acid)", "ebis(telluroic Te-acid)",
      "ebis(dithioic acid)", "ebis(diselenoic acid)", "ebis(ditelluroic acid)"};
  // Row for row in the order of kAcids. The autonom branch relies on this when it uses an acid
  // offset to read column 0 of this table.
  static const char* const kEsters[9][2] = {
      {"ebis(thioic acid)", "ebis(thioate)"}, {"ebis(thioic acid)", "ebis(thioate)"},
      {"ebis(selenoic acid)", "ebis(selenoate)"}, {"ebis(selenoic acid)", "ebis(selenoate)"},
      {"ebis(telluroic acid)", "ebis(telluroate)"}, {"ebis(telluroic acid)", "ebis(telluroate)"},
      {"ebis(dithioic acid)", "ebis(dithioate)"}, {"ebis(diselenoic acid)", "ebis(diselenoate)"},
      {"ebis(ditelluroic acid)", "ebis(ditelluroate)"}};
  using namespace GroupClass;
  // The runs used here start one or more classes later than those of the file-level tables, so
  // they need length checks of their own.
  static_assert(std::size(kAnions) == ClassRunLength(Thioate, Ditelluroate));
  static_assert(std::size(kAcids) == ClassRunLength(ThioicOAcid, DitelluroicAcid));
  static_assert(std::size(kEsters) == ClassRunLength(ThioicOAcidEster, DitelluroicAcidEster));
  if (InClassRun(c, Thioate, Ditelluroate)) return kAnions[c - Thioate];
  // The autonom words tell no tautomer apart, as its suffix words do.
  if (InClassRun(c, ThioicOAcid, TelluroicTeAcid) && StyleFlag(style, StyleFlags::AutonomNames))
    return kEsters[c - ThioicOAcid][0];
  // This range contains the one tested just before it, so the autonom test has to come first. With
  // that style, offset 3 has already returned "ebis(selenoic acid)"; without it, the same offset
  // gives "ebis(selenoic Se-acid)" here.
  if (InClassRun(c, ThioicOAcid, DitelluroicAcid)) return kAcids[c - ThioicOAcid];
  if (InClassRun(c, ThioicOAcidEster, DitelluroicAcidEster))
    return kEsters[c - ThioicOAcidEster][StyleFlag(style, StyleFlags::AcidEsterForm) ? 0 : 1];
  // Both the acyl stem and the halide are doubled. Offset 12 gives i = 1 and j = 1, hence
  // "edithioyl dichloride".
  if (InClassRun(c, CarboxylicAcidFluoride, HydrazonicAcidIsotellurocyanate)) {
    const int i = (c - CarboxylicAcidFluoride) / 11, j = (c - CarboxylicAcidFluoride) % 11;
    return std::string(kDiacidStems[i]) + " di" + kHalideEndings[j];
  }
  return {};
}

namespace {

// The derivative words that follow "acid" and count their groups; "anion"
// does not ("butanedioic acid anion").
constexpr const char* kCountedAcidDerivatives[] = {" acid amide", " acid hydrazide"};

// The class words after a carbonyl suffix, one for each group:
// "butane-2,3-dione dioxime"; a single "oxime" would leave a ketone.
constexpr const char* kCountedCarbonylWords[] = {" oxime", " hydrazone"};

// True when the word ends in one of the given tails and has something before it; a word equal to a
// tail doesn't match. The tails start with a blank, so only a separate last word counts:
// "carboxamide" doesn't end in " acid amide".
template <std::size_t N>
bool EndsWithAny(const std::string& word, const char* const (&ends)[N]) {
  for (const char* end : ends) {
    const std::string tail(end);
    // The length test comes first because the sizes are unsigned, and the subtraction after it
    // would wrap around for a word shorter than the tail.
    if (word.size() > tail.size() &&
        word.compare(word.size() - tail.size(), tail.size(), tail) == 0)
      return true;
  }
  return false;
}

}  // namespace

// True for "carboxylic acid amide" or "oic acid hydrazide", and false for "carboxamide", for the
// anion wordings and for the oxime and hydrazone words, even though the function below counts
// those last two as well.
bool IsAcidDerivativeWord(const std::string& word) {
  return EndsWithAny(word, kCountedAcidDerivatives);
}

// Puts the multiplier before the last word only, leaving the part before it as it is. "carboxylic
// acid amide" with a count of 2 becomes "carboxylic acid diamide", and "one oxime" becomes "one
// dioxime".
std::string CountedAcidDerivativeWord(const std::string& word, unsigned count, NamingStyle style) {
  // A count of 0 is treated like a single group.
  if (count < 2) return word;
  if (!IsAcidDerivativeWord(word) && !EndsWithAny(word, kCountedCarbonylWords)) return word;
  // The test above guarantees a blank, since every counted tail starts with one. For "one oxime"
  // the blank is at 3, so cut is 4 and the blank stays with the left part. Without that guarantee,
  // a word with no blank would give a cut of 0 and get the multiplier at its front.
  const std::size_t cut = word.rfind(' ') + 1;
  return word.substr(0, cut) + SimpleMultiplier(count, style) + word.substr(cut);
}

// The classes are listed one by one because they are scattered over the anion, acid, ester, halide
// and amide runs. Having nitrogen isn't enough to be listed: Nitrile answers false. A class added
// to the codes also answers false until it is entered here.
bool ClassHasGroupNitrogen(int c) {
  using namespace GroupClass;
  return IsOneOfClasses(c, {Imidate,
                            Imidoperoxoate,
                            Imidothioate,
                            Imidoselenoate,
                            Imidotelluroate,
                            Hydrazonate,
                            Hydrazonoperoxoate,
                            Hydrazonothioate,
                            Hydrazonoselenoate,
                            Hydrazonotelluroate,
                            Sulfonimidate,
                            Sulfonodiimidate,
                            Sulfinimidate,
                            AmineOxide,
                            ImineOxide,
                            Amidium,
                            Nitrilium,
                            ImidicAcid,
                            ImidoperoxoicAcid,
                            ImidothioicAcid,
                            ImidoselenoicAcid,
                            ImidotelluroicAcid,
                            HydrazonicAcid,
                            HydrazonoperoxoicAcid,
                            HydrazonothioicAcid,
                            HydrazonoselenoicAcid,
                            HydrazonotelluroicAcid,
                            SulfonimidicAcid,
                            SulfonodiimidicAcid,
                            SulfinimidicAcid,
                            ImidicAcidEster,
                            ImidothioicAcidEster,
                            ImidoselenoicAcidEster,
                            ImidotelluroicAcidEster,
                            HydrazonicAcidEster,
                            ImidicAcidFluoride,
                            ImidicAcidChloride,
                            ImidicAcidBromide,
                            ImidicAcidIodide,
                            ImidicAcidAzide,
                            ImidicAcidCyanide,
                            ImidicAcidIsocyanide,
                            ImidicAcidIsocyanate,
                            ImidicAcidIsothiocyanate,
                            ImidicAcidIsoselenocyanate,
                            ImidicAcidIsotellurocyanate,
                            HydrazonicAcidFluoride,
                            HydrazonicAcidChloride,
                            HydrazonicAcidBromide,
                            HydrazonicAcidIodide,
                            Amide,
                            Thioamide,
                            Selenoamide,
                            Telluroamide,
                            Amidine,
                            Sulfonamide,
                            Sulfonothioamide,
                            Sulfonodithioamide,
                            Sulfinamide,
                            Sulfinothioamide,
                            Sulfenamide,
                            Hydrazide,
                            Thiohydrazide,
                            Selenohydrazide,
                            Tellurohydrazide,
                            Sulfonohydrazide,
                            Sulfinohydrazide,
                            Sulfenohydrazide,
                            AldehydeOxime,
                            AldehydeHydrazone,
                            Amine,
                            Imine});
}

// Returns null for a class that is not an ester and then leaves flag untouched, so the caller must
// test the result or set flag beforehand. The text starts with a blank, ready to be appended to a
// word.
const char* EsterWord(int c, bool& flag) {
  using namespace GroupClass;
  if (!IsEsterClass(c)) return nullptr;
  // Set to false for the esters of the chalcogen acids and true for the other esters.
  flag = !IsChalcogenAcidEsterClass(c);
  return " ester";
}

}  // namespace XqIUPAC
