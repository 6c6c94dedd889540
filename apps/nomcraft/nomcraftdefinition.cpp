// The option text of nomcraft with the legal values of "-language" taken from
// the naming library's own keyword list.
#include "nomcraftdefinition.h"

#include "xqiupac/xqnamekeywords.h"

std::string NomcraftDefinition() {
  std::string text = NomcraftDefinitionHead;
  for (const char* keyword : XqIUPAC::XqIUPACLanguageKeywords()) {
    text += "      !LEGAL_VALUE ";
    text += keyword;
    text += '\n';
  }
  text += NomcraftDefinitionTail;
  return text;
}
