// The name lexer object: the normalised copy of the name and its cursor.
#include "xqiupac/xqnamelexer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "lexernormalise.h"

namespace XqIUPAC {

NameLexer::NameLexer(const char* name) {
  // The normalised text is never longer than the name, so one allocation of
  // the name's size holds it for the whole parse.
  const std::size_t length = std::strlen(name);
  m_buffer = static_cast<char*>(std::malloc(length + 1));
  if (!m_buffer) throw std::bad_alloc();
  m_bufferEnd = m_buffer + NormaliseName(name, length, m_buffer);
  m_cursor = m_buffer;
}

NameLexer::~NameLexer() { std::free(m_buffer); }

void NameLexer::SetPosition(const char* position) {
  // Compared as addresses: the parser may step one or two characters past
  // the NUL, and such a position must never be read.
  const auto at = reinterpret_cast<std::uintptr_t>(position);
  if (at < reinterpret_cast<std::uintptr_t>(m_buffer)) {
    m_cursor = m_buffer;
  } else if (at > reinterpret_cast<std::uintptr_t>(m_bufferEnd)) {
    m_cursor = m_bufferEnd;
  } else {
    m_cursor = position;
  }
}

TokenCode NameLexer::PeekToken() {
  const char* saved = m_cursor;
  const TokenCode token = NextToken();
  m_cursor = saved;
  return token;
}

int NameLexer::MatchKeyword(const char* keyword) {
  const char* text = m_cursor;
  while (*keyword) {
    if (*text != *keyword) {
      return static_cast<int>(static_cast<signed char>(*text)) -
             static_cast<int>(static_cast<signed char>(*keyword));
    }
    // One blank of the keyword stands for a run of blanks in the text.
    if (*keyword == ' ') {
      while (text[1] == ' ') ++text;
    }
    ++text;
    ++keyword;
  }
  if (*text == '\0' || *text == ' ' || *text == ';') {
    m_cursor = text;
    return 0;
  }
  return 1;
}

}  // namespace XqIUPAC
