// The text of names the command reads: a file, or standard input for "-".
#ifndef APPS_NOMCRAFT_NAMEINPUT_H
#define APPS_NOMCRAFT_NAMEINPUT_H

#include <string>

#include "xqplatform/xqfstream.h"

namespace Nomcraft {

// Opens the input named by "-in" on the stream; a failure is fatal. Only the
// whole name "-" means standard input: a file called "-x" is a file.
void OpenNameInput(XqPlatform::xqifstream& input, const std::string& name);

// Ends the run after the input opened as name could not be read to its end.
[[noreturn]] void FailOnReadError(const std::string& name);

}  // namespace Nomcraft

#endif  // APPS_NOMCRAFT_NAMEINPUT_H
