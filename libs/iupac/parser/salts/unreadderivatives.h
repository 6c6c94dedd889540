// Derivative and class-word names that the reader has no words for:
// hydroperoxides, azines, acetals and ketals, cyanohydrins and halohydrins,
// imines and anils of a carbonyl compound, lactams and -olide lactones,
// polymethylene groups, sulfur chains longer than trisulfide and acid words
// after an oxime.
#ifndef XQIUPAC_UNREADDERIVATIVES_H
#define XQIUPAC_UNREADDERIVATIVES_H

namespace XqIUPAC {

// After a failed reading: when a word of name belongs to one of these
// families ("tert-butyl hydroperoxide", "acetone azine", "acetaldehyde
// diethyl acetal", "acetone cyanohydrin", "acetone imine", "caprolactam",
// "butan-4-olide", "hexamethylene diisocyanate", "dimethyl tetrasulfide",
// "acetone oxime acetate"), says which family is not read and how to name
// the compound, through the message handler, and returns true.
bool ExplainUnreadDerivativeWord(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNREADDERIVATIVES_H
