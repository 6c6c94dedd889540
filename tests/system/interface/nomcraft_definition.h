// The option definition text of the nomcraft command, as the command itself
// holds it, and the legal words of -language transcribed for the tests.
#ifndef TESTS_SYSTEM_INTERFACE_NOMCRAFT_DEFINITION_H
#define TESTS_SYSTEM_INTERFACE_NOMCRAFT_DEFINITION_H

#include "nomcraftdefinition.h"

// The 46 legal words of -language, in declaration order: the naming library's
// language keywords in their lookup order.
inline const char* const NomcraftLanguages[] = {"american", "us", "english", "british", "uk", "chinese", "zh", "cn", "danish", "dk", "da", "dutch", "nl", "french", "fr", "german", "de", "greek", "el", "hungarian", "hu", "irish", "ie", "ga", "italian", "it", "japanese", "jp", "ja", "polish", "pl", "portuguese", "pt", "romanian", "ro", "russian", "ru", "slovak", "sk", "spanish", "es", "swedish", "se", "sv", "welsh", "cy"};

#endif
