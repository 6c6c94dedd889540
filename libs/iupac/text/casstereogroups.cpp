// CAS index names write the descriptors of a substituent group before the
// group's own locants, without brackets: "Benzene, 1-methoxy-4-(1E)-1-
// propen-1-yl-", "Benzene, 1,1'-(1E)-1,2-ethenediylbis-". Brackets round the
// list and the group keep the list on that group.
#include "casstereogroups.h"

#include "xqsystem/xqascii.h"

namespace XqIUPAC {
namespace {

using XqSystem::XqEndsWithLowerAscii;
using XqSystem::XqIsDigitAscii;
using XqSystem::XqIsLetterAscii;
using XqSystem::XqToLowerAscii;

// One item of a descriptor list: an optional locant (digits, a letter,
// primes) and E, Z, R or S, with an optional star: "1E", "4aR", "2'S", "R*".
bool IsDescriptorItem(std::string_view item) {
  std::size_t i = 0;
  while (i < item.size() && XqIsDigitAscii(item[i])) ++i;
  const bool located = i > 0;
  if (located && i + 1 < item.size() && XqIsLetterAscii(item[i]) && item[i + 1] != '*' &&
      item[i + 1] != '\'')
    ++i;  // the letter of "4aR"
  while (located && i < item.size() && item[i] == '\'') ++i;
  if (i >= item.size()) return false;
  const char letter = XqToLowerAscii(item[i++]);
  if (letter != 'e' && letter != 'z' && letter != 'r' && letter != 's') return false;
  if (i < item.size() && item[i] == '*') ++i;
  return i == item.size();
}

bool IsDescriptorList(std::string_view list) {
  if (list.empty()) return false;
  for (std::size_t start = 0;;) {
    const std::size_t comma = list.find(',', start);
    if (!IsDescriptorItem(list.substr(start, comma - start))) return false;
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

}  // namespace

void AppendBracketingStereoGroup(std::string& out, std::string_view piece) {
  // The list stands after the locants of the group and a hyphen, "4-(";
  // the last one of the piece is taken, with the rest of the piece its
  // group.
  const std::size_t open = piece.rfind("-(");
  if (open == std::string_view::npos || open == 0 || piece.back() != '-' ||
      !(XqIsDigitAscii(piece[open - 1]) || piece[open - 1] == '\'')) {
    out += piece;
    return;
  }
  const std::size_t close = piece.find(')', open);
  if (close == std::string_view::npos || close + 2 >= piece.size() || piece[close + 1] != '-' ||
      !IsDescriptorList(piece.substr(open + 2, close - open - 2))) {
    out += piece;
    return;
  }
  // The group runs to the piece's closing hyphen; a multiplier at its end
  // ("ethenediylbis-") stays outside the brackets. Only a group whose name
  // ends as a substituent's does ("-yl", "-ylidene"): anything else is
  // left as written.
  std::string_view group = piece.substr(close + 2, piece.size() - close - 3);
  std::string_view multiplier;
  for (const std::string_view count : {"tetrakis", "tris", "bis"}) {
    if (XqEndsWithLowerAscii(group, count)) {
      multiplier = group.substr(group.size() - count.size());
      group.remove_suffix(count.size());
      break;
    }
  }
  if (!XqEndsWithLowerAscii(group, "yl") && !XqEndsWithLowerAscii(group, "ylidene") &&
      !XqEndsWithLowerAscii(group, "ylidyne")) {
    out += piece;
    return;
  }
  out += piece.substr(0, open + 1);
  out += '[';
  out += piece.substr(open + 1, close + 2 - open - 1);
  out += group;
  out += ']';
  out += multiplier;
  out += '-';
}

}  // namespace XqIUPAC
