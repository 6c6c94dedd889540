// The process-wide standard streams. They are made before any other static
// object (earliest initialisation priority) and therefore destroyed after all
// of them: whatever the other libraries print during start-up or exit finds
// them alive, and xqstdout/xqstderr are flushed last.
#include "xqplatform/xqfstream.h"

namespace XqPlatform {

xqifstream xqstdin __attribute__((init_priority(101))) (0);
xqofstream xqstdout __attribute__((init_priority(101))) (1);
xqofstream xqstderr __attribute__((init_priority(101))) (2);
xqostream xqnull __attribute__((init_priority(101)));

}  // namespace XqPlatform
