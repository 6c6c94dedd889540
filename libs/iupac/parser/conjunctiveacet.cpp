// Conjunctive names on the acet- stem (benzeneacetic acid,
// cyclohexaneacetonitrile, benzeneacetamide): the two-carbon chain of the
// acid joins the ring parent at its last carbon, as an ethanoic chain does.
#include <vector>

#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

bool NameParser::ParseAcetConjunctive(XqChem::XqAtomBase* target) {
  m_lexer.NextToken();
  const TokenCode ending = m_lexer.PeekToken();
  if (ending != Word::IC && ending != Word::ONITRILE && ending != Word::AMIDE) {
    return m_lexer.ReportSyntaxError();
  }
  if (Scope()->multiplier != 1) return m_lexer.ReportSyntaxError();
  std::vector<XqChem::XqAtomBase*> saved;
  if (!AdoptChain(2, false, target, saved)) return false;
  if (ending != Word::IC) return ParsePrincipalSuffix(2, false, saved);
  m_lexer.NextToken();
  return OicClassWord(2, saved);
}

}  // namespace XqIUPAC
