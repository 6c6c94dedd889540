// The options of the nomcraft command in the keyword language of the
// parameter interface, in two parts around the language keywords: the one text from which the command builds both of its
// interfaces (the silent first pass and the run interface), and which help
// output describes.
#ifndef APPS_NOMCRAFT_NOMCRAFTDEFINITION_H
#define APPS_NOMCRAFT_NOMCRAFTDEFINITION_H

#include <string>

inline constexpr char NomcraftDefinitionHead[] = R"ITF(!CATEGORY nomcraft
  !CATEGORY I/O
    !PARAMETER -in 1
      !ALIAS -i
      !TYPE string
      !REQUIRED true
      !KEYLESS 1
      !BRIEF Input filename
    !END
    !PARAMETER -out 2
      !ALIAS -o
      !TYPE string
      !DEFAULT -
      !KEYLESS 2
      !BRIEF Output filename
    !END
    !PARAMETER -dots 3
      !TYPE bool
      !DEFAULT false
      !BRIEF Use dots to show progress.
    !END
  !END
  !CATEGORY "Glossane Features"
    !PARAMETER -language 1
      !ALIAS -lang
      !TYPE string
      !DEFAULT american
)ITF";

// The rest of the text, after the legal values of "-language".
inline constexpr char NomcraftDefinitionTail[] = R"ITF(      !REQUIRED false
      !BRIEF Language for input names.
    !END
    !PARAMETER -depict 2
      !TYPE bool
      !DEFAULT false
      !BRIEF Generate 2D co-ordinates
    !END
    !PARAMETER -tag 3
      !TYPE string
      !REQUIRED false
      !BRIEF Set name as SD data with tag
    !END
    !PARAMETER -empty 4
      !TYPE bool
      !DEFAULT false
      !BRIEF Output an empty molecule for unparseable names
    !END
    !PARAMETER -nobanner
      !TYPE bool
      !DEFAULT false
      !BRIEF Suppress the program banner.
    !END
  !END
!END
)ITF";

// The whole text: the head, a "!LEGAL_VALUE" line for every language keyword
// the naming library knows (one list serves the option and the lookup), and
// the tail.
std::string NomcraftDefinition();

#endif  // APPS_NOMCRAFT_NOMCRAFTDEFINITION_H
