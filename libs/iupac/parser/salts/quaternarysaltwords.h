// Quaternary salt words that the vocabulary has no entry for
// ("methobromide", "ethiodide", "methonitrate").
#ifndef XQIUPAC_QUATERNARYSALTWORDS_H
#define XQIUPAC_QUATERNARYSALTWORDS_H

namespace XqIUPAC {

// After a failed reading: when the last word of name, after another word,
// is an alkyl stem run into a halide, nitrate or sulfate word
// ("atropine methobromide", "pyridine ethiodide"), other than the
// methiodide that reads, says so through the message handler and returns
// true.
bool ExplainQuaternarySaltWord(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_QUATERNARYSALTWORDS_H
