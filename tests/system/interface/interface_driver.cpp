// A small program built on the parameter interface, run by the tests as a
// subprocess: it handles its command line the way the nomcraft command does
// (a silent first pass, then the all-in-one interface) and prints the values
// it was given, one parameter a line. XQITF_FIXTURE=lw selects the light
// parser over three switches -a, -b, -c and one keyless file name.
#include <cstdlib>
#include <cstring>
#include <string>

#include "nomcraft_definition.h"
#include "xqplatform/xqfstream.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqinterface.h"

using namespace XqSystem;
using XqPlatform::xqendl;
using XqPlatform::xqstdout;

namespace {

const char* const LightDefinition = R"ITF(
!PARAMETER -a
  !TYPE bool
  !DEFAULT false
!END
!PARAMETER -b
  !TYPE bool
  !DEFAULT false
!END
!PARAMETER -c
  !TYPE bool
  !DEFAULT false
!END
!PARAMETER -file
  !TYPE string
  !KEYLESS 1
!END
)ITF";

void PrintValues(XqInterface& itf) {
  for (XqIter<XqParameter> p(itf.GetParameters(true)); p; ++p) {
    xqstdout << p->GetName();
    if (!p->HasValue(0)) {
      xqstdout << " unset" << xqendl;
      continue;
    }
    xqstdout << "=";
    for (unsigned i = 0; p->HasValue(i); ++i) xqstdout << (i ? "|" : "") << p->GetValue(i);
    xqstdout << xqendl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* fixture = std::getenv("XQITF_FIXTURE");
  if (fixture && std::strcmp(fixture, "lw") == 0) {
    XqInterface itf;
    Configure(itf, LightDefinition);
    const bool ok = ParseCommandLineLW(itf, argc, argv, nullptr, XqErrorLevel::Error);
    PrintValues(itf);
    return ok ? 0 : 2;
  }
  XqInterface first;
  Configure(first, NomcraftDefinition().c_str());
  ParseCommandLine(first, argc, argv, nullptr, XqErrorLevel::Debug);
  XqInterface itf(NomcraftDefinition().c_str(), argc, argv);
  PrintValues(itf);
  return 0;
}
