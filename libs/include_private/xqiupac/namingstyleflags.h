// The naming-style flags that the structure-to-name engine reads, by name:
// StyleFlag(style, StyleFlags::AsciiLambda). The number is what counts.
#ifndef XQIUPAC_NAMINGSTYLEFLAGS_H
#define XQIUPAC_NAMINGSTYLEFLAGS_H

namespace XqIUPAC {
namespace StyleFlags {
enum : int {
  RetainedNames = 1,
  CasHydrideNames = 2,
  TraditionalNames = 3,
  SystematicNames = 4,
  AcidEsterForm = 5,
  StereoDescriptors = 6,
  HyphenAfterPrefixes = 7,
  AmineClassNames = 8,
  CasIndexInversion = 10,
  AsciiLambda = 13,  // also the plain lambda form and further name choices
  PseudohalideClasses = 14,
  PhosphoraneNames = 15,  // also further name choices
  OniumNames = 16,
  CommaBetweenGroups = 17,
  IupacLocants = 18,
};
}  // namespace StyleFlags
}  // namespace XqIUPAC

#endif  // XQIUPAC_NAMINGSTYLEFLAGS_H
