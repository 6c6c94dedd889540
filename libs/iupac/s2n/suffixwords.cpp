// Suffix words of the characteristic groups on rings and on chains.
#include "xqiupac/groupwords.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

namespace {

const char* const kHalideEndings[11] = {"fluoride", "chloride", "bromide", "iodide",
                                        "azide", "cyanide", "isocyanide", "isocyanate",
                                        "isothiocyanate", "isoselenocyanate", "isotellurocyanate"};

const char* const kRingAnions[33] = {
    "carboxylate", "carboperoxoate", "carbothioate", "carboselenoate", "carbotelluroate",
    "carbodithioate", "carbodiselenoate", "carboditelluroate", "carboximidate",
    "carboximidoperoxoate", "carboximidothioate", "carboximidoselenoate", "carboximidotelluroate",
    "carbohydrazonate", "carbohydrazonoperoxoate", "carbohydrazonothioate",
    "carbohydrazonoselenoate", "carbohydrazonotelluroate", "sulfonate", "sulfonoperoxoate",
    "sulfonimidate", "sulfonodiimidate", "sulfinate", "sulfinoperoxoate", "sulfinimidate",
    "sulfenate", "sulfenoperoxoate", "selenonate", "seleninate", "selenenate", "telluronate",
    "tellurinate", "tellurenate"};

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

// Esters 251-275: the acid word and the anion word.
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

const char* const kRingHalideStems[9] = {"carbonyl", "carbothioyl", "carboselenoyl",
                                         "carbotelluroyl", "carboximidoyl", "carbohydrazonoyl",
                                         "sulfonyl", "sulfinyl", "sulfenyl"};

const char* const kChainAnions[18] = {
    "oate", "peroxoate", "thioate", "selenoate", "telluroate", "dithioate", "diselenoate",
    "ditelluroate", "imidate", "imidoperoxoate", "imidothioate", "imidoselenoate",
    "imidotelluroate", "hydrazonate", "hydrazonoperoxoate", "hydrazonothioate",
    "hydrazonoselenoate", "hydrazonotelluroate"};

const char* const kChainAcids[21] = {
    "oic acid", "peroxoic acid", "thioic O-acid", "thioic S-acid", "selenoic O-acid",
    "selenoic Se-acid", "telluroic O-acid", "telluroic Te-acid", "dithioic acid",
    "diselenoic acid", "ditelluroic acid", "imidic acid", "imidoperoxoic acid",
    "imidothioic acid", "imidoselenoic acid", "imidotelluroic acid", "hydrazonic acid",
    "hydrazonoperoxoic acid", "hydrazonothioic acid", "hydrazonoselenoic acid",
    "hydrazonotelluroic acid"};

const char* const kChainEsters[16][2] = {
    {"oic acid", "oate"}, {"peroxoic acid", "peroxoate"}, {"thioic acid", "thioate"},
    {"thioic acid", "thioate"}, {"selenoic acid", "selenoate"}, {"selenoic acid", "selenoate"},
    {"telluroic acid", "telluroate"}, {"telluroic acid", "telluroate"},
    {"dithioic acid", "dithioate"}, {"diselenoic acid", "diselenoate"},
    {"ditelluroic acid", "ditelluroate"}, {"imidic acid", "imidate"},
    {"imidothioic acid", "imidothioate"}, {"imidoselenoic acid", "imidoselenoate"},
    {"imidotelluroic acid", "imidotelluroate"}, {"hydrazonic acid", "hydrazonate"}};

const char* const kChainHalideStems[6] = {"oyl", "thioyl", "selenoyl", "telluroyl", "imidoyl",
                                          "hydrazonoyl"};

const char* const kDiacidStems[6] = {"edioyl", "edithioyl", "ediselenoyl", "editelluroyl",
                                     "ediimidoyl", "edihydrazonoyl"};

// A word with its form under one style flag.
std::string Pick(NamingStyle style, int flag, const char* with, const char* without) {
  return StyleFlag(style, flag) ? with : without;
}

}  // namespace

std::string RingSuffixWord(NamingStyle style, int c) {
  const bool f13 = StyleFlag(style, StyleFlags::AutonomNames);
  if (c >= 4 && c <= 36) {
    if (f13) {
      if (c == 4) return "carboxylic acid anion";
      if (c == 6) return "carbothioic acid anion";
      if (c == 7) return "carboselenoic acid anion";
      if (c == 8) return "carbotelluroic acid anion";
    }
    return kRingAnions[c - 4];
  }
  if (c >= 117 && c <= 152) {
    if (f13 && c >= 119 && c <= 124) {
      static const char* const kPlain[3] = {"carbothioic acid", "carboselenoic acid", "carbotelluroic acid"};
      return kPlain[(c - 119) / 2];
    }
    return kRingAcids[c - 117];
  }
  if (c >= 251 && c <= 275)
    return kRingEsters[c - 251][StyleFlag(style, StyleFlags::AcidEsterForm) ? 0 : 1];
  if (c >= 358 && c <= 456) {
    const int i = (c - 358) / 11, j = (c - 358) % 11;
    return std::string(kRingHalideStems[i]) + " " + kHalideEndings[j];
  }
  switch (c) {
    case 79: return "olate";
    case 80: return "thiolate";
    case 81: return "selenolate";
    case 82: return "tellurolate";
    case 97: return "amine oxide";
    case 98: return "imine oxide";
    case 100: return "carbonitrilium";
    case 116: return "diazonium";
    case 481: return Pick(style, 13, "carboxylic acid amide", "carboxamide");
    case 489: return Pick(style, 13, "carbothioic acid amide", "carbothioamide");
    case 497: return Pick(style, 13, "carboselenoic acid amide", "carboselenoamide");
    case 505: return Pick(style, 13, "carbotelluroic acid amide", "carbotelluroamide");
    case 513: return "carbohydroxamic acid";
    case 514: return "carbohydroximic acid";
    case 515: return Pick(style, 1, "carboxamidine", "carboximidamide");
    case 518: return Pick(style, 13, "sulfonic acid amide", "sulfonamide");
    case 519: return "sulfonothioamide";
    case 520: return "sulfonodithioamide";
    case 521: return Pick(style, 13, "sulfinic acid amide", "sulfinamide");
    case 522: return "sulfinothioamide";
    case 523: return Pick(style, 13, "sulfenic acid amide", "sulfenamide");
    case 527: return Pick(style, 13, "carboxylic acid hydrazide", "carbohydrazide");
    case 528: return Pick(style, 13, "carbothioic acid hydrazide", "carbothiohydrazide");
    case 529: return Pick(style, 13, "carboselenoic acid hydrazide", "carboselenohydrazide");
    case 530: return Pick(style, 13, "carbotelluroic acid hydrazide", "carbotellurohydrazide");
    case 531: return Pick(style, 13, "sulfonic acid hydrazide", "sulfonohydrazide");
    case 532: return Pick(style, 13, "sulfinic acid hydrazide", "sulfinohydrazide");
    case 533: return Pick(style, 13, "sulfenic acid hydrazide", "sulfenohydrazide");
    case 534: return "carbonitrile";
    case 535: return "carbonitrile oxide";
    case 536: return Pick(style, 2, "carboxaldehyde", "carbaldehyde");
    case 537: return Pick(style, 2, "carboxaldehyde oxime", "carbaldehyde oxime");
    case 538: return Pick(style, 2, "carboxaldehyde hydrazone", "carbaldehyde hydrazone");
    case 539: return Pick(style, 2, "carbothioaldehyde", "carbothialdehyde");
    case 540: return "carboselenoaldehyde";
    case 541: return "carbotelluroaldehyde";
    case 542: return "one";
    case 543: return "one oxime";
    case 544: return "one hydrazone";
    case 545: return "thione";
    case 546: return "selone";
    case 547: return "tellone";
    case 548: return "ol";
    case 551: return "thiol";
    case 554: return "selenol";
    case 557: return "tellurol";
    case 560: return "amine";
    case 561: return "imine";
    default: return "BLAH";
  }
}

std::string ChainSuffixWord(NamingStyle style, int c) {
  const bool f13 = StyleFlag(style, StyleFlags::AutonomNames);
  if (c >= 4 && c <= 21) {
    if (f13) {
      if (c == 4) return "oic acid anion";
      if (c == 6) return "thioic acid anion";
      if (c == 7) return "selenoic acid anion";
      if (c == 8) return "telluroic acid anion";
    }
    return kChainAnions[c - 4];
  }
  if (c >= 117 && c <= 137) {
    if (f13 && c >= 119 && c <= 124) {
      static const char* const kPlain[3] = {"thioic acid", "selenoic acid", "telluroic acid"};
      return kPlain[(c - 119) / 2];
    }
    return kChainAcids[c - 117];
  }
  if (c >= 251 && c <= 266)
    return kChainEsters[c - 251][StyleFlag(style, StyleFlags::AcidEsterForm) ? 0 : 1];
  if (c >= 358 && c <= 423) {
    const int i = (c - 358) / 11, j = (c - 358) % 11;
    return std::string(kChainHalideStems[i]) + " " + kHalideEndings[j];
  }
  switch (c) {
    case 100: return "nitrilium";
    case 481: return Pick(style, 13, "oic acid amide", "amide");
    case 489: return Pick(style, 13, "thioic acid amide", "thioamide");
    case 497: return Pick(style, 13, "selenoic acid amide", "selenoamide");
    case 505: return Pick(style, 13, "telluroic acid amide", "telluroamide");
    case 513: return "hydroxamic acid";
    case 514: return "hydroximic acid";
    case 515: return Pick(style, 1, "amidine", "imidamide");
    case 527:
      if (StyleFlag(style, StyleFlags::TraditionalNames)) return "ohydrazide";
      return Pick(style, 13, "oic acid hydrazide", "hydrazide");
    case 528: return Pick(style, 13, "thioic acid hydrazide", "thiohydrazide");
    case 529: return Pick(style, 13, "selenoic acid hydrazide", "selenohydrazide");
    case 530: return Pick(style, 13, "telluroic acid hydrazide", "tellurohydrazide");
    case 534: return "nitrile";
    case 535: return "nitrile oxide";
    case 536: return "al";
    case 537: return "al oxime";
    case 538: return "al hydrazone";
    case 539: return "thial";
    case 540: return "selenal";
    case 541: return "tellural";
    default: return "BLAH";
  }
}

std::string DiacidSuffixWord(int c, NamingStyle style) {
  static const char* const kAnions[6] = {"ebis(thioate)", "ebis(selenoate)", "ebis(telluroate)",
                                         "ebis(dithioate)", "ebis(diselenoate)", "ebis(ditelluroate)"};
  static const char* const kAcids[9] = {
      "ebis(thioic O-acid)", "ebis(thioic S-acid)", "ebis(selenoic O-acid)",
      "ebis(selenoic Se-acid)", "ebis(telluroic O-acid)", "ebis(telluroic Te-acid)",
      "ebis(dithioic acid)", "ebis(diselenoic acid)", "ebis(ditelluroic acid)"};
  static const char* const kEsters[9][2] = {
      {"ebis(thioic acid)", "ebis(thioate)"}, {"ebis(thioic acid)", "ebis(thioate)"},
      {"ebis(selenoic acid)", "ebis(selenoate)"}, {"ebis(selenoic acid)", "ebis(selenoate)"},
      {"ebis(telluroic acid)", "ebis(telluroate)"}, {"ebis(telluroic acid)", "ebis(telluroate)"},
      {"ebis(dithioic acid)", "ebis(dithioate)"}, {"ebis(diselenoic acid)", "ebis(diselenoate)"},
      {"ebis(ditelluroic acid)", "ebis(ditelluroate)"}};
  // Thioic O-acid to dithioic acid: the classes of the acid words in order.
  constexpr int kThioicOAcid = 119, kTelluroicTeAcid = 124, kDitelluroicAcid = 127;
  if (c >= 6 && c <= 11) return kAnions[c - 6];
  // The autonom words tell no tautomer apart, as its suffix words do.
  if (c >= kThioicOAcid && c <= kTelluroicTeAcid && StyleFlag(style, StyleFlags::AutonomNames))
    return kEsters[c - kThioicOAcid][0];
  if (c >= kThioicOAcid && c <= kDitelluroicAcid) return kAcids[c - kThioicOAcid];
  if (c >= 253 && c <= 261)
    return kEsters[c - 253][StyleFlag(style, StyleFlags::AcidEsterForm) ? 0 : 1];
  if (c >= 358 && c <= 423) {
    const int i = (c - 358) / 11, j = (c - 358) % 11;
    return std::string(kDiacidStems[i]) + " di" + kHalideEndings[j];
  }
  return {};
}

namespace {

// The derivative words that follow "acid" and count their groups; "anion"
// does not ("butanedioic acid anion").
constexpr const char* kCountedAcidDerivatives[] = {" acid amide", " acid hydrazide"};

}  // namespace

bool IsAcidDerivativeWord(const std::string& word) {
  for (const char* end : kCountedAcidDerivatives) {
    const std::string tail(end);
    if (word.size() > tail.size() &&
        word.compare(word.size() - tail.size(), tail.size(), tail) == 0)
      return true;
  }
  return false;
}

std::string CountedAcidDerivativeWord(const std::string& word, unsigned count, NamingStyle style) {
  if (count < 2 || !IsAcidDerivativeWord(word)) return word;
  const std::size_t cut = word.rfind(' ') + 1;
  return word.substr(0, cut) + SimpleMultiplier(count, style) + word.substr(cut);
}

bool ClassHasGroupNitrogen(int c) {
  return (c >= 12 && c <= 21) || c == 24 || c == 25 || c == 28 || (c >= 97 && c <= 100) ||
         (c >= 128 && c <= 137) || c == 140 || c == 141 || c == 144 || (c >= 262 && c <= 266) ||
         (c >= 402 && c <= 416) || c == 481 || c == 489 || c == 497 || c == 505 || c == 515 ||
         (c >= 518 && c <= 523) || (c >= 527 && c <= 533) || c == 537 || c == 538 || c == 560 ||
         c == 561;
}

const char* EsterWord(int c, bool& flag) {
  if (c < 251 || c > 275) return nullptr;
  flag = !(c >= 253 && c <= 258);
  return " ester";
}

}  // namespace XqIUPAC
