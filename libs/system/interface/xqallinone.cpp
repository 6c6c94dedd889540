// The all-in-one interface: configure, answer help, parse, or end the
// process with the fixed exit statuses.
#include <cstdlib>

#include "xqhelprequest.h"
#include "xqplatform/xqfstream.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqparamfactory.h"

namespace XqSystem {

XqInterface::XqInterface(const char* text, int argc, char** argv) : m_impl(new XqInterfaceImpl()) {
  XqRegisterParameterClasses();
  if (!Configure(*this, text)) XqGlobalErrorHandler.Fatal("Problem configuring XqInterface!");
  switch (XqAnswerHelpRequest(*this, argc, argv, true, XqPlatform::xqstderr)) {
    case XqHelpOutcome::Answered:
      XqPlatform::xqstdout.flush();
      XqPlatform::xqstderr.flush();
      std::exit(0);
    case XqHelpOutcome::Failed:
      std::exit(1);
    case XqHelpOutcome::NotHelp:
      break;
  }
  if (!ParseCommandLine(*this, argc, argv, nullptr, XqErrorLevel::Error)) std::exit(1);
}

}  // namespace XqSystem
