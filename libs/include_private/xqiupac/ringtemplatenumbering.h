// Numbering of polycyclic ring systems from templates: a table-named system
// by the numbered SMILES of its ring-name row, a fused system by the
// NumberingTable rows of its bare skeleton. The template is matched onto the
// ring copy in every way the search finds (every symmetry-equivalent
// numbering); the best match by the lowest-locant rules wins, the first one
// every tie, and its locants go into the AtomNameInfo of the source atoms
// (found through the map index of each ring-copy atom).
#ifndef XQIUPAC_RINGTEMPLATENUMBERING_H
#define XQIUPAC_RINGTEMPLATENUMBERING_H

#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingrecords.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/ringnumbering.h"

namespace XqIUPAC {

// A template atom's label as a locant: n mod 100 is the number; from 1000 on
// the locant is primed (1000 taken off); what is left from 100 on gives the
// letter n / 100 (1 = a). So 5 is 5, 104 is 4a, 208 is 8b, 1001 is 1' and
// 1104 is 4'a; 0 (an unlabelled metal) is the numeric locant 0.
LocantCode TemplateLocant(unsigned label);

// The ring atom tests that weigh a table-template match, each asked of the
// source atom in the named part: its substituent places, its attachments to
// the atoms being named (the consumed ones), and whether it is a hydro
// position.
struct TemplateAtomTests {
  int (*substituentWeight)(const XqChem::XqAtomBase& atom);
  int (*attachmentWeight)(const NamingState& state, const XqChem::XqAtomBase& atom);
  bool (*hydroAtom)(NamingStyle style, const XqChem::XqAtomBase& atom);
};

// The lists of one candidate numbering of a ring copy, in the order they are
// compared: attachment locants (principal groups, free valences), hydro
// locants, all substituent places, then the substituent prefixes in locant
// order.
struct RingLocantCandidate {
  std::vector<LocantCode> attachments;
  std::vector<LocantCode> hydro;
  std::vector<LocantCode> substituents;
  std::vector<KeyedName> prefixes;
  // A numbered ring atom has a bond out of the ring system.
  bool substituted = false;

  void Clear() {
    substituted = false;
    attachments.clear();
    hydro.clear();
    substituents.clear();
    prefixes.clear();
  }
};

// One ring-copy atom and the locant a candidate numbering gives it.
struct RingAtomLocant {
  XqChem::XqAtomBase* atom;
  LocantCode locant;
};

// Fills out for the numbering, asking the tests of each ring-copy atom's
// source; hydro positions are not collected when skipHydro.
void BuildRingLocantCandidate(NamingState& state, const std::vector<RingAtomLocant>& numbering,
                              bool skipHydro, const TemplateAtomTests& tests,
                              RingLocantCandidate& out);
// Negative when a is preferred, positive when b is, 0 when equal.
int CompareRingLocantCandidates(const RingLocantCandidate& a, const RingLocantCandidate& b);

// Numbers ring (a ring copy) by a table row's numbered SMILES. Matches are
// compared by the attachment locants, then the hydro locants (not when
// skipHydro, which also makes the template's aromaticity count), then all
// substituent places, then the substituent prefixes in alphabetical order.
// An unsubstituted match without hydro positions ends the search at once.
// False when the template does not read or does not match. A row without a
// template (numberedSmiles null) gives no locants: the name is reported
// incomplete when substituents or hydro positions would need them.
bool NumberByRingTemplate(NamingState& state, XqChem::XqMolBase& ring, const char* numberedSmiles,
                          bool skipHydro, const TemplateAtomTests& tests);

// Numbers ring (a fused ring copy) by the NumberingTable row and every
// following row of the same skeleton: each template fixes the peripheral
// order; fusion carbons take the letter after the number before them, every
// other atom the next number; the candidates are compared by the fused-ring
// rules (CompareNumberingCandidates). False when no template matches.
bool NumberByFusionTemplates(NamingState& state, XqChem::XqMolBase& ring, const NumberingRow& row);

// The NumberingTable row that numbers a fused system of the given bare
// skeleton key, or null when the table has none or its row is marked as not
// to be named by fusion (flag 0). Traces "Found Template: " or "Missing
// Template: " with the key at trace level 1 or more.
const NumberingRow* FusionNumberingRow(const char* bareKey, unsigned traceLevel = 0);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGTEMPLATENUMBERING_H
