// The process-wide list of binary-handler initialisers.
#include "xqsystem/xqbinitializer.h"

#include <cstddef>

namespace XqSystem {

// Constant-initialised so that the first start-up initialiser can use them.
namespace {
XqBInitializer* initializers = nullptr;
std::size_t initializerCount = 0;
std::size_t initializerRoom = 0;
}  // namespace

void (*XqStartupXqBFunctions)(XqBinaryIOHandler& handler, bool compressMultiConf) = nullptr;

void XqRegisterXqBInitializer(XqBInitializer fn) {
  if (initializerCount == initializerRoom) {
    const std::size_t room = initializerRoom ? 2 * initializerRoom : 1024;
    XqBInitializer* grown = new XqBInitializer[room];
    for (std::size_t i = 0; i < initializerCount; ++i) grown[i] = initializers[i];
    delete[] initializers;
    initializers = grown;
    initializerRoom = room;
  }
  initializers[initializerCount++] = fn;
}

void XqRunXqBInitializers(XqBinaryIOHandler& handler) {
  for (std::size_t i = 0; i < initializerCount; ++i) initializers[i](handler);
}

}  // namespace XqSystem
