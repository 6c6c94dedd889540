// Name markup into HTML text.
#include <cstdio>
#include <cstring>

#include "markupescape.h"
#include "xqiupac/xqnamemarkup.h"

namespace XqIUPAC {
namespace {

const char* GreekEntity(char letter) {
  switch (letter) {
    case 'a': return "&alpha;";
    case 'b': return "&beta;";
    case 'c':
    case 'g': return "&gamma;";
    case 'd': return "&delta;";
    case 'l': return "&lambda;";
    default: return nullptr;
  }
}

}  // namespace

// Inside the switch, "continue" means the input was consumed and replaced, while "break" leads to
// the plain copy at the bottom of the loop. A new case must advance p itself before it continues.
std::string MarkupToHtml(const char* markup) {
  std::string out;
  out.reserve(std::strlen(markup) + 16);
  // A flag, not a depth: the first "}" after "^{" closes the superscript, and a "}" with none open
  // is copied as text.
  bool superscript_open = false;  // a "</sup>" is pending
  char entity[16];
  for (const char* p = markup; *p;) {
    const auto byte = static_cast<unsigned char>(*p);
    switch (byte) {
      case '&': out += "&amp;"; ++p; continue;
      case '<': out += "&lt;"; ++p; continue;
      case '>': out += "&gt;"; ++p; continue;
      case '"': out += "&quot;"; ++p; continue;
      case '$':
        if (const char* greek = GreekEntity(p[1])) {
          out += greek;
          p += 2;
          continue;
        }
        break;
      case '^':
        if (p[1] == '{') {
          out += "<sup>";
          superscript_open = true;
          p += 2;
          continue;
        }
        break;
      case '}':
        if (superscript_open) {
          out += "</sup>";
          superscript_open = false;
          ++p;
          continue;
        }
        break;
      case '\\':
        if (const int code = Text::EscapeCodeAt(p); code >= 0) {
          std::snprintf(entity, sizeof entity, "&#x%04x;", static_cast<unsigned>(code));
          out += entity;
          p += Text::kEscapeLength;
          continue;
        }
        break;
      default:
        if (byte >= 0x80) {
          // Latin-1 bytes equal their Unicode code points, so 0xE9 can be written directly as
          // "&#xe9;".
          std::snprintf(entity, sizeof entity, "&#x%02x;", static_cast<unsigned>(byte));
          out += entity;
          ++p;
          continue;
        }
    }
    out += *p++;
  }
  return out;
}

}  // namespace XqIUPAC
