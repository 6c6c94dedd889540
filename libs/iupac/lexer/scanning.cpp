// Scanning operations built on NextToken: Expect, ScanFor, the look back
// at the text before the cursor and the syntax-error report.
#include <cstddef>
#include <cstring>
#include <string>

#include "xqiupac/xqnamelexer.h"
#include "xqiupac/xqnametostructure.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool NameLexer::Expect(TokenCode expected) {
  const char* saved = m_cursor;
  const TokenCode found = NextToken();
  if (found == expected) return true;
  XqSystem::XqGlobalErrorHandler.Warning("Expected token %04x but found %04x!\n",
                                         static_cast<unsigned>(expected),
                                         static_cast<unsigned>(found));
  m_cursor = saved;
  return ReportSyntaxError();
}

bool NameLexer::ScanFor(TokenCode target) {
  const char* saved = m_cursor;
  bool found = false;
  for (;;) {
    const TokenCode token = NextToken();
    if (token == target) {
      found = true;
      break;
    }
    if (token == Token::None || token == Token::End ||
        token == Token::ComponentSeparator) {
      break;
    }
  }
  m_cursor = saved;
  return found;
}

bool NameLexer::FollowsText(const char* text) const {
  const std::size_t length = std::strlen(text);
  if (static_cast<std::size_t>(m_cursor - m_buffer) < length) return false;
  return std::strncmp(m_cursor - length, text, length) == 0;
}

bool NameLexer::ReportSyntaxError() {
  if (m_bufferEnd - m_buffer > static_cast<std::ptrdiff_t>(LongestEchoedName)) return false;
  XqSystem::XqGlobalErrorHandler.Warning("%s", m_buffer);
  // Both lines carry the same prefix, so the caret stands under the cursor.
  const std::string indent(static_cast<std::size_t>(m_cursor - m_buffer), ' ');
  XqSystem::XqGlobalErrorHandler.Warning("%s^", indent.c_str());
  return false;
}

}  // namespace XqIUPAC
