// Grammar rules whose readers are still to come: ring names, lambda names,
<<<<<<< HEAD
// acid stems, salt multipliers and o-/m-/p- names. Each reports the name as not understood
=======
// dicarboxylic acid stems, salt multipliers, descriptor lists and the
// application of stereo descriptors. Each reports the name as not understood
>>>>>>> parser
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

bool NameParser::ParseSaltMultiplier(unsigned, bool) { return m_lexer.ReportSyntaxError(); }

<<<<<<< HEAD
bool NameParser::ParseOrthoMetaPara(unsigned, unsigned, unsigned) {
  return m_lexer.ReportSyntaxError();
}

=======
bool NameParser::ParseStereoDescriptors(bool& consumed) {
  consumed = false;
  return true;
}

void NameParser::ApplyStereoDescriptors() {}

>>>>>>> parser
}  // namespace XqIUPAC
