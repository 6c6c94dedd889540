// Forms of the amino-acid words that no rule reads: beta-alanine, the
// Greek letter of the acid group that bonds in aspartyl and glutamyl
// residues, the allo- acids, the amino alcohols named from an acid
// (alaninol) and the amides written with a class word (glycine amide).
#ifndef XQIUPAC_UNREADAMINOACIDFORMS_H
#define XQIUPAC_UNREADAMINOACIDFORMS_H

namespace XqIUPAC {

// After a failed reading: when name holds one of these forms, says so
// through the message handler and returns true.
bool ExplainUnreadAminoAcidForm(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNREADAMINOACIDFORMS_H
