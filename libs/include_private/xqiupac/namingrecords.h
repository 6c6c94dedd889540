// Records the structure-to-name engine passes between its parts: a distinct
// molecule part with its name, a substituent group's prefix with its
// enclosure flags, and a name keyed by a number.
#ifndef XQIUPAC_NAMINGRECORDS_H
#define XQIUPAC_NAMINGRECORDS_H

#include <string>

namespace XqIUPAC {

// One distinct part of a molecule: its canonical SMILES, its name, how many
// times it occurs and the category that orders the parts of the name.
struct PartEntry {
  std::string smiles;
  std::string name;
  int count = 0;
  int category = 0;
};

// The prefix of a substituent group ('*' in its key marks the attachment),
// with the flags that decide its multiplier and its enclosing marks.
struct GroupPrefix {
  std::string smiles;
  std::string prefix;
  unsigned char simpleMultiplier = 0;   // "di", "tri" rather than "bis", "tris"
  unsigned char noEnclosure = 0;        // no enclosing marks after a locant
  unsigned char parentheses = 0;        // parentheses rather than square brackets
  unsigned char encloseMultiplied = 0;  // enclosed whenever a multiplier precedes it
};

// Sets the four enclosure flags of a prefix, in their field order.
inline void SetFlags(GroupPrefix& g, int simple, int noEnclosure, int parentheses,
                     int encloseMultiplied) {
  g.simpleMultiplier = static_cast<unsigned char>(simple);
  g.noEnclosure = static_cast<unsigned char>(noEnclosure);
  g.parentheses = static_cast<unsigned char>(parentheses);
  g.encloseMultiplied = static_cast<unsigned char>(encloseMultiplied);
}

// A name with an unsigned sort key.
struct KeyedName {
  std::string name;
  unsigned key = 0;
};

}  // namespace XqIUPAC

#endif  // XQIUPAC_NAMINGRECORDS_H
