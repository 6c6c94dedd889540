// Grammar rules whose readers are still to come: ring names, acid stems,
// salts, suffixes, element hydrides, chains, descriptor lists, o-/m-/p-
// names, the word classes of prefixes, parents, ions and salts, and the
// application of stereo descriptors. Each reports the name as not understood
// (a syntax error), so such a name fails cleanly. Whoever builds one of them
// removes its definition here.
#include "xqiupac/nameparser.h"

namespace XqIUPAC {

unsigned NameParser::TrySpecialConstruct(LocantCode& hydrogenLocant) {
  hydrogenLocant = 0;
  return 0;
}

bool NameParser::ApplySpecialConstruct(unsigned, LocantCode) {
  return m_lexer.ReportSyntaxError();
}

bool NameParser::ParseLambdaName() { return m_lexer.ReportSyntaxError(); }

bool NameParser::ParseAcidStem(TokenCode, TokenCode) { return m_lexer.ReportSyntaxError(); }

bool NameParser::ParseSaltMultiplier(unsigned, bool) { return m_lexer.ReportSyntaxError(); }

bool NameParser::ParseParentSuffix() { return m_lexer.ReportSyntaxError(); }

bool NameParser::ParseElementHydride(unsigned, unsigned) { return m_lexer.ReportSyntaxError(); }

bool NameParser::ParseChainParent(unsigned, bool) { return m_lexer.ReportSyntaxError(); }

bool NameParser::ParseStereoDescriptors(bool& consumed) {
  consumed = false;
  return true;
}

bool NameParser::ParseOrthoMetaPara(unsigned, unsigned, unsigned) {
  return m_lexer.ReportSyntaxError();
}

NameParser::ClassResult NameParser::DispatchWordClass(TokenCode, Step&) {
  return ClassResult::NotHandled;
}

void NameParser::ApplyStereoDescriptors() {}

}  // namespace XqIUPAC
