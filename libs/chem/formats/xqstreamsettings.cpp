/*
 * Decides whether a format or a flavor may be set on a molecule stream. The input checks ask
 * whether the format can be read, the output checks whether it can be written, and a flavor check
 * settles the format before it judges the flavor. Nothing is stored here, so the caller has to act
 * on the answer.
 */
#include "xqstreamsettings.h"

#include "xqchem/xqformat.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

using XqSystem::XqGlobalErrorHandler;

bool XqCheckInputFormat(unsigned format) {
  if (XqIsReadableFormat(format)) return true;
  XqGlobalErrorHandler.Warning("Unknown file format set in input stream.");
  return false;
}

bool XqCheckInputFlavor(unsigned format, unsigned flavor) {
  if (!XqIsReadableFormat(format)) {
    XqGlobalErrorHandler.Warning("Unknown file format (%d) in set iflavor.", format);
    return false;
  }
  // A flavor is judged against its format, so the format test above returns first; one bad setting
  // then gives one warning.
  if (!XqIsValidIFlavor(format, flavor)) {
    XqGlobalErrorHandler.Warning("Unknown flavor (%d) for format (%d) in set iflavor.", flavor,
                                 format);
    return false;
  }
  return true;
}

bool XqCheckOutputFormat(unsigned format) {
  if (XqIsWritableFormat(format)) return true;
  XqGlobalErrorHandler.Warning("Unknown file format set in output stream.");
  return false;
}

bool XqCheckOutputFlavor(unsigned format, unsigned flavor) {
  if (!XqIsWritableFormat(format)) {
    XqGlobalErrorHandler.Warning("Unknown file format (%s) in set oflavor.",
                                 XqGetFormatName(format));
    return false;
  }
  if (!XqIsValidOFlavor(format, flavor)) {
    XqGlobalErrorHandler.Warning("Unknown flavor (%x) for format(%s) in set oflavor .", flavor,
                                 XqGetFormatName(format));
    return false;
  }
  return true;
}

}  // namespace XqChem
