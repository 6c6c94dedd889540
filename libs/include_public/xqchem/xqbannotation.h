// Annotations in the binary format: the annotation record, and annotations
// held as generic data of other objects ("XqBaseXqAnnotation" records).
#ifndef XQCHEM_XQBANNOTATION_H
#define XQCHEM_XQBANNOTATION_H

#include <string>

#include "xqchem/xqbgenericdata.h"
#include "xqsystem/xqannotation.h"

namespace XqSystem {

class XqAnnotationPODWriteFxn final : public XqWriteFxn<XqAnnotation> {
 public:
  const char* GetTag() const override { return "XqBasePOD"; }
  XqWriteFxnBase* CreateCopy() const override { return new XqAnnotationPODWriteFxn(*this); }
  bool Write(xqostream& os, const XqAnnotation& a, XqBinaryIOHandler& handler) const override {
    return XqWriteBasePOD(os, a, GetTag(), handler);
  }
};

void XqRegisterXqBaseXqBFunctions(XqBinaryIOHandler& handler, const char* tag);
void XqRegisterAnnotationHandlers(XqBinaryIOHandler& handler);

}  // namespace XqSystem

#endif  // XQCHEM_XQBANNOTATION_H
