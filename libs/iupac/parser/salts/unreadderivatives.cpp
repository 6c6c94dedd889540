// Class words of derivatives that no rule reads. The lexer stumbles in them
// at different places (a bare caret after "acetone azine", a token code
// after "acetone cyanohydrin", a condensed acid after "hexamethylene
// diisocyanate"); the failure then says which family is not read and names
// a form that reads. Only on the failure path.
#include "salts/unreadderivatives.h"

#include <cstddef>
#include <cstring>

#include "loop/spelledword.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

enum class DerivativeFamily {
  None,
  Hydroperoxide,
  Azine,
  Acetal,
  Cyanohydrin,
  CarbonylImine,
  Lactam,
  Olide,
  Polymethylene,
  SulfurChain,
  OximeEster,
};

// Whether the word is a multiplier of three or more run into "methylene" at
// its end or before "di", "bis" or "imine" ("hexamethylene",
// "pentamethylenediamine", "trimethylenebis"): a chain of CH2 groups.
bool IsPolymethyleneWord(const char* word, std::size_t n) {
  static const char* const kCounts[] = {"tri",  "tetra", "penta",  "hexa",   "hepta", "octa",
                                        "nona", "deca",  "undeca", "dodeca", "poly"};
  for (const char* count : kCounts) {
    if (!SpellsLower(word, count)) continue;
    const std::size_t at = std::strlen(count);
    if (n < at + 9 || !SpellsLower(word + at, "methylene")) continue;
    const char* rest = word + at + 9;
    const std::size_t left = n - at - 9;
    return left == 0 || SpellsLower(rest, "di") || SpellsLower(rest, "bis") ||
           IsWordLower(rest, left, "imine");
  }
  return false;
}

// The word before names a ketone or aldehyde ("acetone", "benzophenone",
// "benzaldehyde", "propanal").
bool NamesCarbonyl(const char* word, std::size_t n) {
  return EndsWithLower(word, n, "one") || EndsWithLower(word, n, "aldehyde") ||
         EndsWithLower(word, n, "anal");
}

DerivativeFamily FamilyOfWord(const char* word, std::size_t n, const char* before, std::size_t m) {
  if (EndsWithLower(word, n, "hydroperoxide")) return DerivativeFamily::Hydroperoxide;
  // "acetone azine": a word of its own (pyrazine, triazine are rings);
  // "acetone ketazine", "salicylaldazine".
  if ((before && (IsWordLower(word, n, "azine") || IsWordLower(word, n, "azines"))) ||
      EndsWithLower(word, n, "ketazine") || EndsWithLower(word, n, "aldazine")) {
    return DerivativeFamily::Azine;
  }
  if (EndsWithLower(word, n, "acetal") || EndsWithLower(word, n, "ketal"))
    return DerivativeFamily::Acetal;
  if (EndsWithLower(word, n, "cyanohydrin") || EndsWithLower(word, n, "chlorohydrin") ||
      EndsWithLower(word, n, "bromohydrin") || EndsWithLower(word, n, "iodohydrin") ||
      EndsWithLower(word, n, "fluorohydrin")) {
    return DerivativeFamily::Cyanohydrin;
  }
  if (before && NamesCarbonyl(before, m) &&
      (EndsWithLower(word, n, "imine") || IsWordLower(word, n, "anil"))) {
    return DerivativeFamily::CarbonylImine;
  }
  if (EndsWithLower(word, n, "lactam") || EndsWithLower(word, n, "lactams"))
    return DerivativeFamily::Lactam;
  // "butan-4-olide" (the word after the locant), "butanolide", "butenolide".
  if ((before && IsWordLower(word, n, "olide")) || EndsWithLower(word, n, "anolide") ||
      EndsWithLower(word, n, "enolide")) {
    return DerivativeFamily::Olide;
  }
  if (IsPolymethyleneWord(word, n)) return DerivativeFamily::Polymethylene;
  // "acetone oxime acetate": an acid word after the oxime.
  if (before && IsWordLower(before, m, "oxime") && EndsWithLower(word, n, "ate"))
    return DerivativeFamily::OximeEster;
  for (const char* chain : {"tetrasulfide", "pentasulfide", "hexasulfide", "tetrasulphide",
                            "pentasulphide", "hexasulphide"}) {
    if (EndsWithLower(word, n, chain)) return DerivativeFamily::SulfurChain;
  }
  return DerivativeFamily::None;
}

}  // namespace

bool ExplainUnreadDerivativeWord(const char* name) {
  DerivativeFamily family = DerivativeFamily::None;
  bool glycol = false;
  const char* before = nullptr;
  std::size_t m = 0;
  std::size_t n = 0;
  for (const char* p = name; const char* word = NextNameWord(p, n);) {
    glycol = glycol || IsWordLower(word, n, "glycol");
    if (family == DerivativeFamily::None) family = FamilyOfWord(word, n, before, m);
    // Locant letters ("N-methyl", "p-menthane") are no words.
    if (n > 1) {
      before = word;
      m = n;
    }
  }
  const char* message = nullptr;
  switch (family) {
    case DerivativeFamily::None: return false;
    case DerivativeFamily::Hydroperoxide:
      message =
          "Hydroperoxide class names (tert-butyl hydroperoxide, cumene hydroperoxide) are not "
          "read: name the hydroperoxy group (2-hydroperoxy-2-methylpropane, "
          "(2-hydroperoxypropan-2-yl)benzene)\n";
      break;
    case DerivativeFamily::Azine:
      message =
          "Azine class names (acetone azine, benzaldehyde azine) are not read: name the hydrazine "
          "with its ylidene groups (1,2-bis(propan-2-ylidene)hydrazine, "
          "1,2-dibenzylidenehydrazine)\n";
      break;
    case DerivativeFamily::Acetal:
      message =
          "Acetal and ketal class names (acetaldehyde diethyl acetal, acetone dimethyl ketal) are "
          "not read: name the ether (1,1-diethoxyethane, 2,2-dimethoxypropane)\n";
      break;
    case DerivativeFamily::Cyanohydrin:
      message =
          "Cyanohydrin and halohydrin class names (acetone cyanohydrin, ethylene chlorohydrin) "
          "are not read: name the hydroxy nitrile or halo alcohol "
          "(2-hydroxy-2-methylpropanenitrile, 2-chloroethanol)\n";
      break;
    case DerivativeFamily::CarbonylImine:
      message =
          "Imine and anil class words after a ketone or aldehyde (acetone imine, benzaldehyde "
          "anil) are not read: name the imine (propan-2-imine, N-benzylideneaniline)\n";
      break;
    case DerivativeFamily::Lactam:
      message =
          "Lactam names (caprolactam, butyrolactam) are not read: name the ring (azepan-2-one, "
          "pyrrolidin-2-one)\n";
      break;
    case DerivativeFamily::Olide:
      message =
          "Lactone names ending in -olide (butan-4-olide, pentadecanolide) are not read: name the "
          "ring (oxolan-2-one, oxacyclohexadecan-2-one)\n";
      break;
    case DerivativeFamily::Polymethylene:
      // The glycols have a message of their own.
      if (glycol) return false;
      message =
          "Polymethylene groups (hexamethylene diisocyanate, tetramethylene sulfone) are not "
          "read: name the chain or ring (1,6-diisocyanatohexane, thiolane 1,1-dioxide)\n";
      break;
    case DerivativeFamily::OximeEster:
      message =
          "An acid word after an oxime (acetone oxime acetate) names no salt of it: name the "
          "O-acyl oxime (acetone O-acetyloxime)\n";
      break;
    case DerivativeFamily::SulfurChain:
      message =
          "Class words of chains of more than three sulfur atoms (dimethyl tetrasulfide) are not "
          "read: name the sulfane (dimethyltetrasulfane)\n";
      break;
  }
  XqSystem::XqGlobalErrorHandler.Warning(message);
  return true;
}

}  // namespace XqIUPAC
