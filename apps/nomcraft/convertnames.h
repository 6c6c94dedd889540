// The per-line conversion of the nomcraft command: each line of the input is
// a name, each name that gives a molecule one record of the output.
#ifndef APPS_NOMCRAFT_CONVERTNAMES_H
#define APPS_NOMCRAFT_CONVERTNAMES_H

#include <string>

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolstream.h"
#include "xqplatform/xqstream.h"
#include "xqsystem/xqprogressdots.h"

namespace Nomcraft {

// The options that steer each line; fixed for the run.
struct ConversionOptions {
  int language = 0;      // LanguageCode of the input names
  bool dots = false;     // tick the progress dots once a line
  bool empty = false;    // write an empty molecule for a name that does not parse
  bool hasTag = false;   // store the raw line as SD data under tag
  bool depict = false;   // give every molecule 2D coordinates and wedges
  std::string tag;
};

// Longest line passed on as a name; the rest of a longer line is skipped,
// with a warning that names the line.
inline constexpr unsigned MaxNameLength = 8191;

// What one run did.
struct ConversionResult {
  unsigned long lines = 0;    // lines read
  unsigned long records = 0;  // records written
  bool outputFailed = false;  // the output refused a record: the run stopped there
};

// Converts every line of the input into the molecule mol (cleared for each
// line) and writes it to the output. Stops as soon as the output refuses a
// record; records written before stay.
ConversionResult ConvertNames(XqPlatform::xqistream& input, XqChem::xqmolostream& output,
                  const ConversionOptions& options, XqSystem::XqProgressDots& progress,
                  XqChem::XqMolBase& mol);

}  // namespace Nomcraft

#endif  // APPS_NOMCRAFT_CONVERTNAMES_H
