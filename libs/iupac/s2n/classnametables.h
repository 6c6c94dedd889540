// The generated tables behind the functional-class words and phrases, the
// collection rules of functional-class names, the acid patterns of a carbon
// and the retained ring-based names; for those functions and for the tests
// that check the tables row by row.
#ifndef XQIUPAC_S2N_CLASSNAMETABLES_H
#define XQIUPAC_S2N_CLASSNAMETABLES_H

#include <cstdint>

#include "xqiupac/namevocabulary.h"

namespace XqIUPAC::ClassNameTables {

// Bit n: style flag n.
using FlagMask = std::uint32_t;

// Whether any flag of the mask is set in a style record.
inline bool AnyStyleFlag(NamingStyle style, FlagMask mask) {
  for (int flag = 1; flag <= 19; ++flag)
    if ((mask >> flag & 1u) != 0 && StyleFlag(style, flag)) return true;
  return false;
}
// Whether every flag of the mask is clear.
inline bool NoStyleFlag(NamingStyle style, FlagMask mask) {
  return mask == 0 || !AnyStyleFlag(style, mask);
}

// A class word: "whenSet" when any flag of anyFlags is set, else
// "otherwise"; the latter is a lambda-convention name of superscript lambda
// when lambda is not 0. anyFlags 0: always "otherwise".
struct ClassWordRow {
  std::uint16_t functionalClass;
  FlagMask anyFlags;
  std::uint8_t lambda;
  const char* whenSet;
  const char* otherwise;
};

enum PhraseKind : std::uint8_t { PhraseWord = 1, PhraseAcid = 2, PhraseCarbamate = 3 };

// An ester or salt phrase. Word: the anion word in the "a" fields. Acid:
// anion in "a", acid in "b". Carbamate: acid in "a", anion in "b".
struct EsterPhraseRow {
  std::uint16_t functionalClass;
  std::uint8_t kind;
  FlagMask anyFlags;
  const char* setA;
  const char* setB;
  const char* otherA;
  const char* otherB;
};

enum CollectionRule : std::uint8_t {
  CollectNone = 0,
  CollectOthers,
  CollectStereoOthers,
  CollectEsterLinks,
  CollectSulfurLink,
  CollectSeleniumLink,
  CollectTelluriumLink,
  CollectNitrogen,
  CollectNitrogenDouble,
  CollectNitrogenBare,
  CollectAmidicAcid,
  CollectCarbamateEster,
  CollectPeroxyEsterNitrogen,
  CollectChalcogenEster,
  CollectImidicEster,
  CollectPeroxyEster,
  CollectUrea,
  CollectIsourea,
  CollectAmidine,
  CollectGuanidine,
  CollectNitroAmide,
  CollectHydroxylamine,
  CollectHydrazine,
  CollectDiazene,
};

// Classes first..last take the rule; row is the line of the rule table
// (1-based) that holds it.
struct CollectionRuleRange {
  std::uint8_t row;
  std::uint8_t rule;
  std::uint16_t first;
  std::uint16_t last;
};

// One acid pattern of a class: the elements double- and single-bonded to
// the carbon (0: any); row is the line of the pattern table.
struct AcidCarbonPattern {
  std::uint8_t row;
  std::uint16_t functionalClass;
  std::uint8_t doubleElement;
  std::uint8_t singleElement;
};

enum RetainedRowKind : std::uint8_t { RetainedClassName = 1, RetainedStem = 2, RetainedAcyl = 3 };
enum LocantsFlag : std::uint8_t { LocantsKeep = 0, LocantsNo = 1, LocantsYes = 2 };

// A retained name (kind 1: key is the class) or stem (kinds 2 and 3: key is
// the number of attachments). locantCount 0: any single locant. Locants are
// plain numbers, sorted for three and four.
struct RetainedRingRow {
  std::uint8_t kind;
  std::uint16_t key;
  const char* parent;
  std::uint8_t locantCount;
  std::uint16_t locants[4];
  FlagMask anyFlags;
  FlagMask noFlags;
  const char* text;
  std::uint8_t locantsFlag;
};

#include "classnames_generated.inc"

}  // namespace XqIUPAC::ClassNameTables

#endif  // XQIUPAC_S2N_CLASSNAMETABLES_H
