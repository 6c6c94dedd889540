// A small program whose behaviour in a fresh process the core tests check:
// each mode prints its observations on standard output (one per line) or
// ends the process through the message handler.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "xqplatform/xqfstream.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqmempool.h"
#include "xqsystem/xqtypeid.h"

using namespace XqSystem;
using XqPlatform::xqendl;
using XqPlatform::xqstdout;

namespace {

// The 24-byte and 48-byte blocks use separate caches, XqSystemAlloc<24> and XqSystemAlloc<48>, so
// one size can be used before a mode change and the other only after it.
struct Block24 {
  char bytes[24];
  XQ_POOLED_OBJECT(Block24)
};

struct Block48 {
  char bytes[48];
  XQ_POOLED_OBJECT(Block48)
};

const std::map<std::string, std::function<int()>> modes = {
    {"mode-after-first-use",
     [] {
       delete new Block24;  // made under the default mode
       XqSetMemPoolMode(8);
       delete new Block48;
       using Tl24 = XqThreadLocalCache<XqUnboundedCache<24, 64, XqNotVirtualCache>, XqVirtualCache>;
       using Single48 = XqUnboundedCache<48, 64, XqVirtualCache>;
       // Each cast prints 1 when the cache has the named type. The 24-byte size keeps the
       // thread-local cache it got at first use; the 48-byte size, first used after mode 8 was
       // set, gets the plain unbounded one.
       xqstdout << (dynamic_cast<Tl24*>(XqSystemAlloc<24>::Cache) != nullptr) << " "
                << (dynamic_cast<Single48*>(XqSystemAlloc<48>::Cache) != nullptr) << xqendl;
       return 0;
     }},
    {"fatal-after-unflushed-output",
     [] {
       // No xqendl follows, so this text is still buffered when Fatal ends the process and appears
       // only if that exit flushes it.
       xqstdout << "abc";
       XqGlobalErrorHandler.Fatal("x");
       return 0;
     }},
    {"type-ids",
     [] {
       xqstdout << XqGetTypeId("A") << " " << XqGetTypeId("B") << " " << XqGetTypeId("A") << xqendl;
       return 0;
     }},
    {"tag-ids",
     [] {
       xqstdout << XqTagIdFor("t1") << " " << XqTagIdFor(std::string("t2")) << " "
                << XqTagIdFor("XqBondStereo") << " " << XqTagIdFor("t3") << " ["
                << XqTagNameFor(56) << "] [" << XqTagNameFor(1024) << "] ["
                << XqTagNameFor(55) << "]" << xqendl;
       return 0;
     }},
    {"mode-twice",
     [] {
       XqSetMemPoolMode(8);
       XqSetMemPoolMode(8);
       return 0;
     }},
    {"mode-7",
     [] {
       XqSetMemPoolMode(7);
       delete new Block24;
       return 0;
     }},
    {"mode-default",
     [] {
       xqstdout << XqGetMemPoolMode() << xqendl;
       return 0;
     }},
    {"thread-safe-false",
     [] {
       XqSetThreadSafe(false);
       xqstdout << XqGetMemPoolMode() << " " << (XqGetThreadSafe() ? 1 : 0) << xqendl;
       return 0;
     }},
    {"thread-safe-twice",
     [] {
       XqSetMemPoolMode(8);
       XqSetThreadSafe(true);
       return 0;
     }},
};

// Sets a mode, then allocates, reuses and releases pooled blocks.
int PooledInMode(unsigned mode) {
  // The mode has to be set before the first Block24 is made, because a size keeps the cache of its
  // first use.
  XqSetMemPoolMode(mode);
  Block24* first[100];
  // Holding 100 blocks at once takes a pool with 64 built-in blocks past them, into its growth or
  // heap fallback.
  for (auto& b : first) b = new Block24;
  for (auto* b : first) delete b;
  Block24* again = new Block24;
  std::memset(again->bytes, 1, sizeof again->bytes);
  delete again;
  xqstdout << "ok" << xqendl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Observed before anything else runs in main.
  const unsigned bondStereoAtEntry = XqTagIdFor("XqBondStereo");
  if (argc < 2) return 2;
  if (std::strcmp(argv[1], "bond-stereo-at-entry") == 0) {
    xqstdout << bondStereoAtEntry << xqendl;
    return 0;
  }
  // The prefix is 7 characters long, so argv[1] + 7 is the number: "pooled-10" runs mode 10.
  if (std::strncmp(argv[1], "pooled-", 7) == 0)
    return PooledInMode(static_cast<unsigned>(std::atoi(argv[1] + 7)));
  auto mode = modes.find(argv[1]);
  // Status 2 marks a missing or unknown mode, apart from 0 for a mode that finished and 1 for a
  // fatal message.
  if (mode == modes.end()) return 2;
  return mode->second();
}
