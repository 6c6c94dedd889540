// Rings of two heteroatoms named with o-, m- or p- ("p-dioxane" for
// 1,4-dioxane, "o-diazine" for pyridazine): the letter gives the place of
// the second heteroatom, which the letter rule, made for groups on benzene,
// does not read. The name fails with the locant form that reads.
#include "loop/unreadletterrings.h"

#include <cstring>

#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool ReportLetterLocatedHeteroRing(const NameLexer& lexer) {
  const char* at = lexer.GetPosition();
  if (!at || std::strncmp(at, "DI", 2) != 0) return false;
  // The ring stems of two like heteroatoms; "dioxin" is read as a word of
  // its own and "dithienyl" is a group, so neither is listed.
  static const char* const kStems[] = {"OXAN", "OXEN", "THIAN", "THIIN", "AZIN"};
  bool ring = false;
  for (const char* stem : kStems) ring = ring || std::strncmp(at + 2, stem, std::strlen(stem)) == 0;
  if (!ring) return false;
  // "p-dioxanylbenzene": two ring groups on benzene, not a ring of its own.
  const char* end = at + std::strcspn(at, " -;,(");
  for (const char* p = at; p + 1 < end; ++p)
    if (p[0] == 'Y' && p[1] == 'L') return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Rings of two heteroatoms named with o-, m- or p- (p-dioxane, m-dithiane) are not read: "
      "write the heteroatoms' locants (1,4-dioxane, 1,3-dithiane)\n");
  return true;
}

}  // namespace XqIUPAC
