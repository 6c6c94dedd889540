// The five lines that open every run of the command unless "-nobanner" is set.
#ifndef APPS_NOMCRAFT_BANNER_H
#define APPS_NOMCRAFT_BANNER_H

namespace Nomcraft {

// Prints the program, maker, version, build date and platform lines at the
// information level of the message handler, then an empty line.
void PrintBanner();

}  // namespace Nomcraft

#endif  // APPS_NOMCRAFT_BANNER_H
