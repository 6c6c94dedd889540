// The NumberingTable row that numbers a fused system named by fusion.
#include "xqiupac/ringtemplatenumbering.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

const NumberingRow* FusionNumberingRow(const char* bareKey, unsigned traceLevel) {
  const NumberingRow* row = FindNumberingTemplate(bareKey);
  if (traceLevel >= 1)
    XqSystem::XqGlobalErrorHandler.Info("%s Template: %s", row ? "Found" : "Missing", bareKey);
  // A row with flag 0 marks a skeleton that fusion nomenclature does not name.
  if (row == nullptr || row->namingFlag == 0) return nullptr;
  return row;
}

}  // namespace XqIUPAC
