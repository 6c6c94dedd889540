// The vocabulary of functional-class names: the class word of a
// characteristic-group class, the parent word of the assembly, the ester and
// salt phrases, and whether a carbon carries an acid of another class.
#ifndef XQIUPAC_FUNCTIONALCLASSWORDS_H
#define XQIUPAC_FUNCTIONALCLASSWORDS_H

#include <string>

#include "xqchem/xqmolbase.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/substituentlist.h"

namespace XqIUPAC {

// The class word: "" for class 1 ("prefix"), "BLAH" for a class without a
// word. Sets lambda (never clears it) when the word is a lambda-convention
// name ("$l^{5}-phosphane").
std::string FunctionalClassWord(NamingStyle style, bool& lambda, int functionalClass);

// The parent word of a functional-class name: the chalcogen and halogen
// hydrides of classes 580-584 with the centre's valence as lambda
// superscript, every other class its class word.
std::string ClassParentWord(int functionalClass, const XqChem::XqAtomBase& centre, NamingStyle style,
                            bool& lambda);

// "dimethyl carbonate", "carbonic acid dimethyl ester", "carbonic acid,
// dimethyl ester", by the style's ester and inversion flags.
std::string AcidEsterPhrase(const std::string& anion, const std::string& acid, const NamingState& state,
                            const std::string& alkyl);
// "ethyl N,N-dimethylcarbamate" and its acid-ester forms; nitrogen holds
// the groups on the nitrogen.
std::string CarbamateEsterPhrase(SubstituentList& nitrogen, const std::string& acid,
                                 const NamingState& state, const std::string& alkyl,
                                 const std::string& anion);
// The ester or salt phrase of the state's senior class; empty when the
// class has none.
std::string EsterSaltPhrase(const std::string& alkyl, SubstituentList& nitrogen, const NamingState& state);

// Whether a carbon, hanging on the rest of the structure by excluded,
// carries an acid pattern of another class than functionalClass (a nitrile
// carbon: of any class but the nitrile ones).
bool IsOtherAcidCarbon(const XqChem::XqAtomBase& atom, const XqChem::XqBondBase* excluded, NamingStyle style,
                       int functionalClass);

}  // namespace XqIUPAC

#endif  // XQIUPAC_FUNCTIONALCLASSWORDS_H
