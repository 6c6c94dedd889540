// Spiro names that the reader has no rule for. Only monospiro names of
// monocycles are read ("spiro[4.5]decane"); names with several spiro atoms
// ("dispiro[4.2.4.2]tetradecane", "trispiro[2.0.2.0.2.0]nonane") and spiro
// unions of ring components ("spiro[cyclohexane-1,1'-indene]",
// "1,1'-spirobi[indene]") fail wherever the lexer first stumbles in them;
// the failure then says which form is not read instead of leaving a bare
// caret or token code.
#include "rings/unreadspironames.h"

#include <cctype>
#include <cstring>

#include "loop/spelledword.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// A multiplying prefix right before "spiro" counts its spiro atoms.
bool SpiroAtomsCounted(const char* name, const char* spiro) {
  static constexpr const char* kCounts[] = {"di", "tri", "tetra", "penta", "hexa"};
  for (const char* count : kCounts) {
    const std::size_t n = std::strlen(count);
    if (static_cast<std::size_t>(spiro - name) >= n && SpellsLower(spiro - n, count)) return true;
  }
  return false;
}

// A ring name in the brackets, or "bi[" after "spiro": a spiro union.
bool SpiroUnionAfter(const char* after) {
  if (*after == '[') return std::isalpha(static_cast<unsigned char>(after[1])) != 0;
  return SpellsLower(after, "bi[");
}

}  // namespace

bool IsUnreadSpiroForm(const char* name, const char* spiro) {
  const char* after = spiro + 5;
  return (*after == '[' && SpiroAtomsCounted(name, spiro)) || SpiroUnionAfter(after);
}

bool ExplainUnreadSpiroName(const char* name) {
  for (const char* p = name; *p; ++p) {
    if (!SpellsLower(p, "spiro") || !IsUnreadSpiroForm(name, p)) continue;
    if (SpiroUnionAfter(p + 5)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Spiro unions of ring components (spiro[cyclohexane-1,1'-indene], "
          "1,1'-spirobi[indene]) are not read\n");
    } else {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Spiro names of more than one spiro atom (dispiro[4.2.4.2]tetradecane) are not "
          "read\n");
    }
    return true;
  }
  return false;
}

}  // namespace XqIUPAC
