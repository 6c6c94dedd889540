/*
 * Joins a parameter's legal values, legal ranges, illegal values and illegal ranges, in that
 * order, into one string. Every entry brings its own leading newline, so a message can append the
 * result directly, and a parameter without restrictions adds nothing.
 */
#include "xqlegalitylist.h"

namespace XqSystem {

std::string XqLegalityList(const XqParameter& param) {
  std::string text;
  for (XqIter<const std::string> v(param.GetLegalValues()); v; ++v)
    text += "\n  Legal value : " + *v;
  for (XqIter<const XqParamRange> r(param.GetLegalRanges()); r; ++r)
    text += "\n  Legal Range : " + r->first + " to " + r->second;
  for (XqIter<const std::string> v(param.GetIllegalValues()); v; ++v)
    text += "\n  Illegal value : " + *v;
  for (XqIter<const XqParamRange> r(param.GetIllegalRanges()); r; ++r)
    text += "\n  Illegal Range : " + r->first + " to " + r->second;
  return text;
}

}  // namespace XqSystem
