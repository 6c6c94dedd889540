// The ring numbers of the methylxanthines named by one word (theophylline,
// theobromine, paraxanthine), whose parents give their N-methyl carbons the
// slots of the nitrogens they sit on.
#ifndef XQIUPAC_XANTHINEMETHYLSLOTS_H
#define XQIUPAC_XANTHINEMETHYLSLOTS_H

#include "xqiupac/fragment.h"
#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

// For theophylline, theobromine and paraxanthine, hands every slot held by
// an N-methyl carbon back to its ring nitrogen, so that numeric locants name
// ring atoms; the fragment of any other word is left alone.
void ReturnXanthineMethylSlots(Fragment& fragment, TokenCode word);

}  // namespace XqIUPAC

#endif  // XQIUPAC_XANTHINEMETHYLSLOTS_H
