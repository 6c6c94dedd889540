// Initialisers of binary-format handlers.
//
// Each registered function is called, in registration order, on every newly
// created binary handler. The start-up objects register one initialiser that
// fills a handler with the chemistry record functions; the binary format
// supplies those through XqStartupXqBFunctions.
#ifndef XQSYSTEM_XQBINITIALIZER_H
#define XQSYSTEM_XQBINITIALIZER_H

namespace XqSystem {

class XqBinaryIOHandler;

using XqBInitializer = void (*)(XqBinaryIOHandler& handler);

// Appends fn to the process-wide list (room for 1024, doubled when full;
// never freed).
void XqRegisterXqBInitializer(XqBInitializer fn);
// Calls every registered initialiser on the handler, in registration order.
void XqRunXqBInitializers(XqBinaryIOHandler& handler);

// Filled by the binary format: registers the chemistry record functions on a
// handler. The start-up initialiser calls it (when set) with compression of
// multi-conformer records off.
extern void (*XqStartupXqBFunctions)(XqBinaryIOHandler& handler, bool compressMultiConf);

}  // namespace XqSystem

#endif  // XQSYSTEM_XQBINITIALIZER_H
