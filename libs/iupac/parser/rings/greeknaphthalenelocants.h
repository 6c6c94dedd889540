// Greek letters as the positions of naphthalene ("alpha-naphthol").
#ifndef XQIUPAC_GREEKNAPHTHALENELOCANTS_H
#define XQIUPAC_GREEKNAPHTHALENELOCANTS_H

namespace XqIUPAC {

// After a failed reading: when name holds alpha- or beta- before a
// naphthalene stem, says that the ring positions are numbered and returns
// true.
bool ExplainGreekNaphthaleneLocant(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_GREEKNAPHTHALENELOCANTS_H
