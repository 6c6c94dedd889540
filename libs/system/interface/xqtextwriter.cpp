// The plain-text writer: delayed line ends, nesting shown as four blanks
// per level at the start of each following line.
#include "xqplatform/xqfstream.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqinterfacewriter.h"

namespace XqSystem {

using XqPlatform::xqendl;

// Writes text to a stream, by default xqstdout, and holds line ends back as a count. NewLine only
// raises that count; the next Write emits the line ends, each followed by the blanks of the level
// valid at that moment. Flush emits what is still pending without blanks, so it belongs at the end
// of the output.
XqTextWriter::XqTextWriter() : m_out(&XqPlatform::xqstdout), m_indent("  ") {}

bool XqTextWriter::WriteLine(const std::string& text) {
  *m_out << text << xqendl;
  return true;
}

bool XqTextWriter::Flush() {
  for (; m_pending > 0; --m_pending) *m_out << xqendl;
  return true;
}

bool XqTextWriter::Indent() {
  *m_out << m_indent;
  ++m_level;
  return true;
}

bool XqTextWriter::EndIndent() {
  // The level is unsigned, so lowering it from 0 would wrap round to a huge depth.
  if (m_level == 0) {
    XqGlobalErrorHandler.Warning("Too Many EndIndents");
    return false;
  }
  --m_level;
  return true;
}

bool XqTextWriter::NewLine() {
  ++m_pending;
  return true;
}

bool XqTextWriter::WriteRule() {
  const long dashes = 80 - static_cast<long>(m_indent.size() * m_level);
  if (dashes > 0) *m_out << std::string(static_cast<std::size_t>(dashes), '-');
  return NewLine();
}

bool XqTextWriter::Write(const std::string& text) {
  for (; m_pending > 0; --m_pending) {
    *m_out << xqendl;
    for (unsigned l = 0; l < m_level; ++l) *m_out << "    ";
  }
  *m_out << text;
  return true;
}

}  // namespace XqSystem
