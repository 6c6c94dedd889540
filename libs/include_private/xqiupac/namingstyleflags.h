// The naming-style flags that the structure-to-name engine reads, by name:
// StyleFlag(style, StyleFlags::TraditionalNames). A style record holds flag n
// in byte n, so the number is what counts. A flag that one style keyword
// alone sets bundles that style's choices and is named after it; the
// keywords that set each flag are in brackets.
#ifndef XQIUPAC_NAMINGSTYLEFLAGS_H
#define XQIUPAC_NAMINGSTYLEFLAGS_H

namespace XqIUPAC {
namespace StyleFlags {
enum : int {
  // Retained names: ethylene, acetylene, allene, vinyl, allyl, methylene,
  // carboxamidine, retained nitrile stems (corvane, traditional).
  RetainedNames = 1,
  // CAS forms: suffix locant before a chain stem, carboxaldehyde, phosphine,
  // azo, hydrazo, eicos; no carbonyl prefixes (cas, casindex).
  CasNames = 2,
  // Traditional names: acetone, quinone, piperidino, cupric, principal chain
  // by multiple bonds first (traditional).
  TraditionalNames = 3,
  // No trivial acid names or anilino; locants always written (systematic).
  SystematicNames = 4,
  // Esters named as the acid followed by an ester phrase.
  AcidEsterForm = 5,
  // Stereo in the keys of parts and groups, and R/S and E/Z descriptors.
  StereoDescriptors = 6,
  HyphenAfterPrefixes = 7,
  // Amines and imines by functional-class nomenclature.
  AmineClassNames = 8,
  // A single locant before a ring name or ring substituent stem (cas, casindex).
  LocantBeforeRing = 9,
  // Parent first, then ", " and the prefixes (casindex).
  CasIndexInversion = 10,
  // Autonom forms: acid anion, acid amide, acid hydrazide, the plain lambda
  // marker "lambda*n*", cation and anion words, unenclosed amino (autonom).
  AutonomNames = 13,
  PseudohalideClasses = 14,
  // ACD/Name forms: phosphorane, carbonothioyl, furoyl, "-1-" before yl,
  // dropped locant 1 on simple rings (acdname).
  AcdNames = 15,
  // Onium names: ammonium, ammonio, iminio in place of the azanium words.
  OniumNames = 16,
  // Passed to the prefix builders: commas between substituent groups.
  CommaBetweenGroups = 17,
  IupacLocants = 18,
};
}  // namespace StyleFlags
}  // namespace XqIUPAC

#endif  // XQIUPAC_NAMINGSTYLEFLAGS_H
