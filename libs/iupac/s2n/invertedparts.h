// Names of several parts in the inverted (index) order. An inverted part
// name ("benzoic acid, 2-methyl-") carries its substituents after its
// heading; a reader that puts them back before the heading takes every
// word after the heading's comma up to the next part separator ";" along,
// so a name in which another part follows a part's substituents, or
// precedes its heading ("sodium benzoate, 2-methyl-"), would read as
// another structure.
#ifndef XQIUPAC_S2N_INVERTEDPARTS_H
#define XQIUPAC_S2N_INVERTEDPARTS_H

#include <string>
#include <vector>

#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingrecords.h"

namespace XqIUPAC {

// How parts joined by blanks stand in the inverted order.
enum class InvertedLayout {
  Plain,         // no part name is inverted: joined as usual
  AfterHeading,  // the one inverted part stands first: the others follow a comma
  Lost,          // no order keeps each part's substituents with it
};

// The layout of the entries (in the order they are written) joined by blanks.
InvertedLayout LayoutOfInvertedParts(const std::vector<const PartEntry*>& written);

// The index form of the salt of one metal ion with the singly charged anion
// of an acid whose anion name is inverted: the acid's name, then ", sodium
// salt" ("benzoic acid, 2-methyl-, sodium salt"; the ion's charge fixes the
// count of anions); empty where the parts are no such salt or the acid has
// no complete name. smilesFlags: those of the part keys.
std::string InvertedSaltName(const std::vector<const PartEntry*>& written, NamingStyle style,
                             unsigned smilesFlags);

}  // namespace XqIUPAC

#endif  // XQIUPAC_S2N_INVERTEDPARTS_H
