// A salt or hydrate of one part to two molecules of the compound
// ("hemicalcium salt", "hemisulfate", "sesquihydrate") writes the compound
// read so far a second time.
#ifndef XQIUPAC_DOUBLEDCOMPOUND_H
#define XQIUPAC_DOUBLEDCOMPOUND_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/afterparse.h"

namespace XqIUPAC {

// Appends a copy of every atom and bond of mol to mol. The stereo
// descriptors recorded for the original atoms and bonds are recorded for
// their copies too, so that both molecules of the compound take the
// configuration the name gives ("(2S)-2-hydroxypropanoic acid hemicalcium
// salt" is calcium bis[(S)-lactate]).
void AppendCompoundCopy(XqChem::XqMolBase& mol, StereoDescriptors& stereo);

}  // namespace XqIUPAC

#endif  // XQIUPAC_DOUBLEDCOMPOUND_H
