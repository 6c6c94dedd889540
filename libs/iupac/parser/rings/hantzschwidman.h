// Hantzsch-Widman rings as their callers see them once built: whether a
// mancude ring needs an indicated hydrogen.
#ifndef XQIUPAC_HANTZSCHWIDMAN_H
#define XQIUPAC_HANTZSCHWIDMAN_H

#include "xqiupac/fragment.h"

namespace XqIUPAC {

// Whether a bare mancude Hantzsch-Widman ring pairs all its atoms that want
// a double bond with none left over, so that it needs no indicated hydrogen
// (azine, thiole, 1,3-oxazole; not azole or oxine).
bool HantzschWidmanRingPairsBare(const Fragment& fragment);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HANTZSCHWIDMAN_H
