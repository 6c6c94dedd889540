// The decision lists of the group perception, evaluated row by row.
#ifndef XQIUPAC_S2N_DECISIONLISTS_H
#define XQIUPAC_S2N_DECISIONLISTS_H

#include <cstdint>

namespace XqIUPAC {

// What a decision row may ask about one centre: the number of its neighbours
// per code (in the field the pass counts), the code of the partner across its
// first double bond (same field) and the atom type across its first triple
// bond (-1: no such bond), and whether it has a double bond to a carbon.
struct CentreFacts {
  const std::uint16_t* counts;  // 1049 entries
  int doublePartner;
  int triplePartner;
  bool doubleToCarbon;
};

// Whether pass 2, 3 or 4 has a list for the code.
bool HasDecisionList(int pass, int code);

// The code that the list of the pass and centre code gives; the centre code
// itself when a keep row or no row holds.
int DecideGroupCode(int pass, int code, const CentreFacts& facts);

}  // namespace XqIUPAC

#endif  // XQIUPAC_S2N_DECISIONLISTS_H
