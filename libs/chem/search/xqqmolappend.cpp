// Merging into the query molecule a handle owns.
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqqmolhandle.h"

namespace XqChem {

XqQMol& operator+=(XqQMol& dst, const XqQMol& src) {
  *dst += *src;
  return dst;
}

XqQMol& operator+=(XqQMol& dst, const XqQMolBase& src) {
  *dst += src;
  return dst;
}

}  // namespace XqChem
