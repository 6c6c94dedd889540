// How a help request ended, for the all-in-one constructor.
#ifndef XQSYSTEM_INTERFACE_HELPREQUEST_H
#define XQSYSTEM_INTERFACE_HELPREQUEST_H

#include "xqsystem/xqinterface.h"

namespace XqSystem {

enum class XqHelpOutcome {
  NotHelp,   // an ordinary command line
  Answered,  // help was written
  Failed,    // a help request whose output could not be made
};

XqHelpOutcome XqAnswerHelpRequest(XqInterface& itf, int argc, char** argv,
                                  bool summaryWhenNoArguments, XqPlatform::xqostream& out);

}  // namespace XqSystem

#endif  // XQSYSTEM_INTERFACE_HELPREQUEST_H
