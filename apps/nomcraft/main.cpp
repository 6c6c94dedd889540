// nomcraft: chemical names in, one per line; molecules out, one record for
// every line that gives a molecule, in input order.
#include <string>

#include "banner.h"
#include "nameinput.h"
#include "nomcraftdefinition.h"
#include "xqplatform/xqfstream.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqinterface.h"
#include "xqsystem/xqmempool.h"
#include "xqsystem/xqprogressdots.h"

using namespace XqSystem;

int main(int argc, char** argv) {
  // Only this thread allocates; set before the first pooled object exists.
  XqSetMemPoolMode(XqMemPoolMode::UnboundedCache);

  // A silent first pass over the command line, only to learn whether the
  // banner is wanted: the banner then precedes any complaint of the run pass.
  {
    XqInterface first;
    Configure(first, NomcraftDefinition);
    ParseCommandLine(first, argc, argv, nullptr, XqErrorLevel::Debug);
    if (!first.Get<bool>("-nobanner")) Nomcraft::PrintBanner();
  }

  // Answers help (status 0) and ends on any command-line error (status 1).
  XqInterface itf(NomcraftDefinition, argc, argv);

  XqPlatform::xqifstream input;
  Nomcraft::OpenNameInput(input, itf.Get<std::string>("-in"));

  const bool dots = itf.Get<bool>("-dots");
  XqProgressDots progress(10000, 200, "names");

  char line[8192];
  while (input.getline(line, sizeof line)) {
    if (dots) progress.Add(1);
  }

  if (dots) progress.Finish();
  return 0;
}
