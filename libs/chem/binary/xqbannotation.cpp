// Registration of the annotation record functions.
#include "xqchem/xqbannotation.h"

namespace XqSystem {

// Registers the functions that write and read XqAnnotation objects with a binary I/O handler.
// XqRegisterAnnotationHandlers adds its readers and a collecting writer, then calls
// XqRegisterXqBaseXqBFunctions, which uses one tag for both a typed writer and its reader.
void XqRegisterXqBaseXqBFunctions(XqBinaryIOHandler& handler, const char* tag) {
  handler.AddTypedWriter(XqBaseXqBWriteFxn<XqAnnotation>(tag));
  handler.AddReader(XqBaseXqBReadFxn<XqAnnotation>(tag), false);
}

void XqRegisterAnnotationHandlers(XqBinaryIOHandler& handler) {
  handler.AddReader(XqGroupReadFxn<XqAnnotation, XqAnnotation>("XqAnnotation"), false);
  handler.AddReader(XqBasePODReadFxn<XqAnnotation>(), false);
  XqCollectWriteFxn<XqAnnotation> writer("XqAnnotation");
  writer.AddPart(XqAnnotationPODWriteFxn());
  handler.AddWriter(writer, false);
  XqRegisterXqBaseXqBFunctions(handler, "XqBaseXqAnnotation");
}

}  // namespace XqSystem
