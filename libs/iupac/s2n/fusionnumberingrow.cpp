// The NumberingTable row that numbers a fused system named by fusion.
#include <cstdio>

#include "xqiupac/ringtemplatenumbering.h"

namespace XqIUPAC {

const NumberingRow* FusionNumberingRow(const char* bareKey) {
  const NumberingRow* row = FindNumberingTemplate(bareKey);
  if (NamingDebugLevel != 0) std::printf("%s Template: %s\n", row ? "Found" : "Missing", bareKey);
  // A row with flag 0 marks a skeleton that fusion nomenclature does not name.
  if (row == nullptr || row->namingFlag == 0) return nullptr;
  return row;
}

}  // namespace XqIUPAC
