// The locant sets of a ring assembly's joins, separated by ":"
// ("2,2':6',2''-terpyridine"), which no rule reads.
#ifndef XQIUPAC_RINGASSEMBLYJOINS_H
#define XQIUPAC_RINGASSEMBLYJOINS_H

namespace XqIUPAC {

// With the cursor at the ":" after a locant list: when the locant sets that
// follow end with a hyphen before a ring assembly word, says so through the
// message handler and returns true.
bool ReportAssemblyJoinLocants(const char* at);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGASSEMBLYJOINS_H
