// The name of one ring system of a part, as the ring namer hands it to the
// structure-to-name engine, and the ring-part entry points.
#ifndef XQIUPAC_RINGPARTNAME_H
#define XQIUPAC_RINGPARTNAME_H

#include <string>

#include "xqchem/xqmolbase.h"
#include "xqiupac/namingstate.h"

namespace XqIUPAC {

// Built empty; the strings are freed with the record.
struct RingPartName {
  std::string name;    // without its final ending: "pyridin", "cyclohexan"
  std::string ending;  // "e" or empty
  std::string stem;    // prefix stem ("phen", "pyrid"), empty when none
  // The four flags bear the names of the enclosure flags of GroupPrefix and
  // stand in their order, but mean this here:
  // simpleMultiplier: a uniform carbocycle (benzene, the annulenes, the
  //   saturated cycloalkanes): its fusion prefix is stem + "o"/"a" and a
  //   single suffix on it drops locant 1;
  unsigned char simpleMultiplier = 0;
  // noEnclosure: a fusion name;
  unsigned char noEnclosure = 0;
  // parentheses, encloseMultiplied: the ring's substituent prefix may be
  //   enclosed (they become the prefix's simpleMultiplier and noEnclosure);
  //   both clear for a name that is never enclosed.
  unsigned char parentheses = 1;
  unsigned char encloseMultiplied = 1;
  unsigned char locant_first = 0;  // the name begins with a locant
};

// Names ring zone zone and writes the locants of its atoms; false (with
// "BLAH" in the name) when no name could be made.
bool NameRingPart(NamingState& state, RingPartName& out, unsigned zone);
// Whether ring zone zone is a benzene ring: six uncharged aromatic carbon
// atoms joined by six bonds, none double-bonded outside the ring. A test of
// the structure alone: it names nothing, so a prefix builder may ask it
// before it decides how to name the ring.
bool IsBenzeneZone(const NamingState& state, unsigned zone);
// Names a molecule that is already the copy of one ring system (a component
// of a spiro union): a monocycle or a polycycle; the result is not returned.
void NameRingSystem(NamingState& state, RingPartName& out, XqChem::XqMolBase& ring);
// The polycycle dispatch on such a copy (rings perceived).
bool NamePolycycle(NamingState& state, RingPartName& out, XqChem::XqMolBase& ring);
// The name of a part whose parent zone is a ring system.
std::string NameRingParentCompound(NamingState& state);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGPARTNAME_H
