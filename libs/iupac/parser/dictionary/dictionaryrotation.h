// The sign of optical rotation of the stereoisomer that a configured row of
// the dictionary holds ("NICOTINE" is (S)-nicotine, levorotatory), for the
// rows whose sign is known: "(+)-nicotine" then names the other enantiomer.
#ifndef XQIUPAC_DICTIONARYROTATION_H
#define XQIUPAC_DICTIONARYROTATION_H

#include <cstddef>

namespace XqIUPAC {

// '+' or '-' for the row whose key is the length characters at name (in
// any case); 0 where the sign of the row's isomer is not known.
char DictionaryRowRotation(const char* name, std::size_t length);

}  // namespace XqIUPAC

#endif  // XQIUPAC_DICTIONARYROTATION_H
