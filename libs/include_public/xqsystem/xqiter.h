// Iterators: the interface XqIterBase, the owning handle XqIter and every
// iterator kind.
#ifndef XQSYSTEM_XQITER_H
#define XQSYSTEM_XQITER_H

#include "xqsystem/xqincrementiter.h"
#include "xqsystem/xqiterbase.h"
#include "xqsystem/xqiterkinds.h"
#include "xqsystem/xqsortediter.h"

#endif  // XQSYSTEM_XQITER_H
