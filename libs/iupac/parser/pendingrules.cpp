// Grammar rules whose readers are still to come: ring names and lambda
// names. Each reports the name as not understood (a syntax error), so such a
// name fails cleanly. Whoever builds one of them removes its definition here.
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

}  // namespace XqIUPAC
