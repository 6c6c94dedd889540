// An optical-rotation sign before a retained parent that is built with a
// configuration of its own ("(-)-borneol"): a sign opposite to that of the
// isomer built names its enantiomer.
#ifndef XQIUPAC_RETAINEDROTATION_H
#define XQIUPAC_RETAINEDROTATION_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

// After the parent word token is built from atom index begin on: where the
// sign ('+' or '-') is opposite to that of the isomer the word's builder
// makes, inverts every configured atom of the parent. A word whose isomer's
// sign is not known keeps its configuration, the sign read and dropped.
void TakeRetainedParentRotation(XqChem::XqMolBase& mol, unsigned begin, TokenCode token, char sign);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RETAINEDROTATION_H
