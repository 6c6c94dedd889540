// Glycol names that no dictionary entry holds: "diethylene glycol" and the
// ethers named after a glycol ("ethylene glycol dimethyl ether").
#ifndef XQIUPAC_UNREADGLYCOLNAMES_H
#define XQIUPAC_UNREADGLYCOLNAMES_H

namespace XqIUPAC {

// After a failed reading: when name holds an alkylene glycol that is not
// read, or an ether named after a glycol, says so and returns true.
bool ExplainUnreadGlycolName(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNREADGLYCOLNAMES_H
