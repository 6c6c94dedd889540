// Von Baeyer and spiro names with their numbers in parentheses. Their
// brackets are square; read as they stand, "bi" before "cyclo(" would be
// taken for a ring assembly of cycloalkyl groups.
#include "loop/parenthesisedringnumbers.h"

#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool ReportParenthesisedRingNumbers(const NameLexer& lexer, TokenCode token) {
  if (token != Word::BI && token != Word::SPIRO) return false;
  NameLexer scan(lexer.GetPosition());
  scan.NextToken();
  if (token == Word::BI && scan.NextToken() != Word::CYCLO) return false;
  if (scan.NextToken() != Token::OpenParen || scan.PeekToken() != Token::Number) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      token == Word::BI ? "The bridges of a bicyclo name are written in square brackets: "
                          "bicyclo(2.2.1)heptane is not read (bicyclo[2.2.1]heptane)\n"
                        : "The ring sizes of a spiro name are written in square brackets: "
                          "spiro(4.5)decane is not read (spiro[4.5]decane)\n");
  return true;
}

}  // namespace XqIUPAC
