// Isotope labels that no rule reads: the bracketed labels "(2H3)",
// "(1-13C)", "[13C]" before a name and the suffixes "-d3", "-13C" after it.
#ifndef XQIUPAC_UNREADISOTOPELABELS_H
#define XQIUPAC_UNREADISOTOPELABELS_H

namespace XqIUPAC {

// After a failed reading: when name holds such a label, says so through the
// message handler and returns true.
bool ExplainUnreadIsotopeLabel(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNREADISOTOPELABELS_H
