// Objects made before main by the start-up initialisers of the system
// library, and destroyed at exit in reverse order: the message handler, the
// tag registry (with "XqBondStereo" = 55) and the standard streams.
#ifndef XQSYSTEM_XQSTARTUP_H
#define XQSYSTEM_XQSTARTUP_H

namespace XqSystem {

// True when the first byte in memory of the int 1 is non-zero.
extern bool XqLittleEndianHost;

// Result of the start-up entry of "XqBondStereo" (always true).
extern bool XqBondStereoTagRegistered;

}  // namespace XqSystem

#endif  // XQSYSTEM_XQSTARTUP_H
