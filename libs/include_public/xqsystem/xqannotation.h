// Annotations: small typed records (kind, title, colour, kind-dependent
// values, child annotations) kept entirely as generic data, so that they can
// be stored as values of other objects and travel with them.
#ifndef XQSYSTEM_XQANNOTATION_H
#define XQSYSTEM_XQANNOTATION_H

#include "xqsystem/xqbase.h"
#include "xqsystem/xqcolor.h"
#include "xqsystem/xqiterbase.h"

namespace XqSystem {

class XqAnnotation : public XqBase {
 public:
  XqAnnotation() = default;
  XqAnnotation(const XqAnnotation& other) = default;
  XqAnnotation& operator=(const XqAnnotation& other) = default;
  // Writes "type", the title (none for null) and opaque white as "color".
  XqAnnotation(int type, const char* title);
  ~XqAnnotation() override = default;

  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  XqAnnotation* CreateCopy() const override { return new XqAnnotation(*this); }

  int GetType() const;
  bool SetType(int type);
  int GetRender() const;
  XqAnnotation& SetRender(int render);
  // The empty text when there is no title.
  const char* GetTitle() const;
  // Null removes the title.
  void SetTitle(const char* text);
  // Opaque white unless "color" is a char array of at least four bytes.
  XqColor GetColor() const;
  XqAnnotation& SetColor(const XqColor& color);
  // Stores a copy under the next decimal key and counts it in "children".
  bool AddChild(const XqAnnotation& child);
  // Copies of the children, the first added first; owned by the caller.
  XqIterBase<XqAnnotation>* GetChildren() const;
};

// Kind initialisers: construct XqAnnotation(K, title) in storage, write the
// kind's entries and return storage.
XqAnnotation* XqInitAnnotation1(XqAnnotation* storage, const char* title, const float* a, float r,
                                const float* hemi);
XqAnnotation* XqInitAnnotation2(XqAnnotation* storage, const char* title, const float* c, float a,
                                float b, float c2, const float* d1, const float* d2,
                                const float* d3);
XqAnnotation* XqInitAnnotation3(XqAnnotation* storage, const char* title, const float* a,
                                const float* e);
XqAnnotation* XqInitAnnotation4(XqAnnotation* storage, const char* title, const float* a,
                                const float* b, float r1, float r2);
XqAnnotation* XqInitAnnotation5(XqAnnotation* storage, const char* title, const float* a,
                                const float* b, float p, float r1, float r2, float r3);
XqAnnotation* XqInitAnnotation6(XqAnnotation* storage, const char* title, const float* a,
                                const float* b);
XqAnnotation* XqInitAnnotation8(XqAnnotation* storage, const char* title, const float* c,
                                unsigned n, unsigned sr);
XqAnnotation* XqInitAnnotation9(XqAnnotation* storage, const char* title, const float* c,
                                unsigned n, unsigned sr, int sgr, int xr, float w, float t, int st,
                                int s);
XqAnnotation* XqInitAnnotation10(XqAnnotation* storage, const char* title, const float* a,
                                 float r1, float r2, const float* d);
XqAnnotation* XqInitAnnotation11(XqAnnotation* storage, const char* title, const float* a,
                                 const char* text);
// Stores the pointer text itself, not a copy: it must outlive every copy.
XqAnnotation* XqInitAnnotation12(XqAnnotation* storage, const char* title, const float* a,
                                 const char* text);

}  // namespace XqSystem

#endif  // XQSYSTEM_XQANNOTATION_H
