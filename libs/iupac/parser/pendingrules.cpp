<<<<<<< HEAD
// Grammar rules whose readers are still to come:
// dicarboxylic acid stems, salt multipliers, descriptor lists, o-/m-/p- names and the
=======
// Grammar rules whose readers are still to come: ring names, lambda names,
// descriptor lists and the
>>>>>>> parser
// application of stereo descriptors. Each reports the name as not understood
// (a syntax error), so such a name fails cleanly. Whoever builds one of them
// removes its definition here.
#include "xqiupac/nameparser.h"

namespace XqIUPAC {

<<<<<<< HEAD
bool NameParser::ParseSaltMultiplier(unsigned, bool) { return m_lexer.ReportSyntaxError(); }
=======
unsigned NameParser::TrySpecialConstruct(LocantCode& hydrogenLocant) {
  hydrogenLocant = 0;
  return 0;
}

bool NameParser::ApplySpecialConstruct(unsigned, LocantCode) {
  return m_lexer.ReportSyntaxError();
}

bool NameParser::ParseLambdaName() { return m_lexer.ReportSyntaxError(); }
>>>>>>> parser

bool NameParser::ParseStereoDescriptors(bool& consumed) {
  consumed = false;
  return true;
}

void NameParser::ApplyStereoDescriptors() {}

}  // namespace XqIUPAC
