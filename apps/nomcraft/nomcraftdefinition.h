// The options of the nomcraft command in the keyword language of the
// parameter interface: the one text from which the command builds both of its
// interfaces (the silent first pass and the run interface), and which help
// output describes.
#ifndef APPS_NOMCRAFT_NOMCRAFTDEFINITION_H
#define APPS_NOMCRAFT_NOMCRAFTDEFINITION_H

inline constexpr char NomcraftDefinition[] = R"ITF(!CATEGORY nomcraft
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
      !LEGAL_VALUE american
      !LEGAL_VALUE english
      !LEGAL_VALUE us
      !LEGAL_VALUE chinese
      !LEGAL_VALUE zh
      !LEGAL_VALUE cn
      !LEGAL_VALUE danish
      !LEGAL_VALUE dk
      !LEGAL_VALUE da
      !LEGAL_VALUE dutch
      !LEGAL_VALUE nl
      !LEGAL_VALUE french
      !LEGAL_VALUE fr
      !LEGAL_VALUE german
      !LEGAL_VALUE de
      !LEGAL_VALUE greek
      !LEGAL_VALUE el
      !LEGAL_VALUE hungarian
      !LEGAL_VALUE hu
      !LEGAL_VALUE irish
      !LEGAL_VALUE ie
      !LEGAL_VALUE ga
      !LEGAL_VALUE italian
      !LEGAL_VALUE it
      !LEGAL_VALUE japanese
      !LEGAL_VALUE jp
      !LEGAL_VALUE ja
      !LEGAL_VALUE polish
      !LEGAL_VALUE pl
      !LEGAL_VALUE portuguese
      !LEGAL_VALUE pt
      !LEGAL_VALUE romanian
      !LEGAL_VALUE ro
      !LEGAL_VALUE russian
      !LEGAL_VALUE ru
      !LEGAL_VALUE slovak
      !LEGAL_VALUE sk
      !LEGAL_VALUE spanish
      !LEGAL_VALUE es
      !LEGAL_VALUE swedish
      !LEGAL_VALUE se
      !LEGAL_VALUE sv
      !LEGAL_VALUE welsh
      !LEGAL_VALUE cy
      !REQUIRED false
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

#endif  // APPS_NOMCRAFT_NOMCRAFTDEFINITION_H
