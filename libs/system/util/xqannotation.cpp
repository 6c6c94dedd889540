// Annotations kept as generic data under fixed key names.
#include "xqsystem/xqannotation.h"

#include <new>
#include <string>
#include <vector>

#include "xqsystem/xqbasedata.h"
#include "xqsystem/xqiterkinds.h"
#include "xqsystem/xqtypeid.h"

namespace XqSystem {

namespace {

// Keeps the properties of an annotation as data entries of its XqBase part, each under an id made
// from a fixed name. The accessors and the XqInitAnnotation functions all go through Key, so a
// writer and a reader meet only if they use the same name and the same data type. The
// XqInitAnnotation functions construct the object in storage given by the caller and then add the
// entries of their kind. Children are entries too, stored under their index as text, with the
// number of them under "children".
unsigned Key(const char* name) { return XqTagIdFor(name); }

const XqBaseData* FirstEntry(const XqBase& o, const char* name) {
  // An object may have no implementation part yet; that reads as an absent entry.
  const XqBaseImpl* impl = o.GetImpl();
  if (!impl) return nullptr;
  return impl->FindData(Key(name));
}

void SetFloats(XqAnnotation& a, const char* name, const float* values, unsigned count) {
  // A null pointer writes no entry, so callers can pass null for an optional array. Otherwise
  // values must point to at least count floats.
  if (values) a.SetData(Key(name), values, count);
}

template <class Init>
XqAnnotation* Build(XqAnnotation* storage, int kind, const char* title, Init init) {
  // Placement new allocates nothing: storage must be large enough and aligned for an XqAnnotation,
  // and the memory stays the caller's.
  XqAnnotation* a = new (storage) XqAnnotation(kind, title);
  try {
    init(*a);
  } catch (...) {
    // The object is complete by now, so the language does not destroy it when init throws. Without
    // this call its entries would leak, as the caller gets no pointer. If the constructor itself
    // throws, there is no object to destroy, which is why it stands outside the try.
    a->~XqAnnotation();
    throw;
  }
  return a;
}

}  // namespace

XqAnnotation::XqAnnotation(int type, const char* title) {
  SetType(type);
  // A null title leaves the entry out, and GetTitle then answers "".
  SetTitle(title);
  SetColor(XqColor());
}

int XqAnnotation::GetTypeId() const { return XqTypeId<XqAnnotation>(); }

bool XqAnnotation::IsTypeId(int id) const {
  // Also accepts the ids that the base accepts, so a test for a base type holds for an annotation.
  return id == XqTypeId<XqAnnotation>() || XqBase::IsTypeId(id);
}

int XqAnnotation::GetType() const { return GetData<int>(Key("type")); }
bool XqAnnotation::SetType(int type) { return SetData(Key("type"), type); }
int XqAnnotation::GetRender() const { return GetData<int>(Key("render")); }

XqAnnotation& XqAnnotation::SetRender(int render) {
  SetData(Key("render"), render);
  return *this;
}

const char* XqAnnotation::GetTitle() const {
  const XqBaseData* e = FirstEntry(*this, "title");
  // The type test guards the static_cast below. An entry that is absent or holds something other
  // than a string gives "", so callers need no null test.
  if (!e || e->GetDataType() != XqTypeId<std::string>()) return "";
  return static_cast<const XqBaseDataT<std::string>*>(e)->GetValue().c_str();
}

void XqAnnotation::SetTitle(const char* text) {
  if (text)
    SetData(Key("title"), std::string(text));
  else
    DeleteData(Key("title"));
}

XqColor XqAnnotation::GetColor() const {
  const XqBaseData* e = FirstEntry(*this, "color");
  // Four bytes are read below, so a shorter entry or one of another type falls back to the default
  // colour.
  if (!e || e->GetDataType() != XqTypeId<char*>() || e->GetSize() < 4) return XqColor();
  const char* bytes = static_cast<const XqBaseDataT<char*>*>(e)->GetValue();
  return XqColor(reinterpret_cast<const unsigned char*>(bytes));
}

XqAnnotation& XqAnnotation::SetColor(const XqColor& color) {
  // The order red, green, blue, alpha is the one GetColor hands back to XqColor. Where char is
  // signed, 255 is held as -1 and becomes 255 again when read as unsigned char.
  const char bytes[4] = {static_cast<char>(color.GetRed()), static_cast<char>(color.GetGreen()),
                         static_cast<char>(color.GetBlue()), static_cast<char>(color.GetAlpha())};
  SetData(Key("color"), bytes, 4);
  return *this;
}

bool XqAnnotation::AddChild(const XqAnnotation& child) {
  const int n = GetData<int>(Key("children"));
  // The current count serves as the key: with two children stored under "0" and "1", the next goes
  // under "2" and the count becomes 3. The count is raised last, so if storing the child throws,
  // it does not cover an entry that was not made.
  SetDataT(Key(std::to_string(n).c_str()), child);
  return SetData(Key("children"), n + 1);
}

XqIterBase<XqAnnotation>* XqAnnotation::GetChildren() const {
  std::vector<XqAnnotation> children;
  const int n = GetData<int>(Key("children"));
  for (int i = 0; i < n; ++i) {
    const XqBaseData* e = FirstEntry(*this, std::to_string(i).c_str());
    if (e && e->GetDataType() == XqTypeId<XqAnnotation>())
      children.push_back(static_cast<const XqBaseDataT<XqAnnotation>*>(e)->GetValue());
    else
      children.emplace_back();
  }
  // Allocated with new, so whoever receives the iterator has to take ownership of it.
  return new XqCacheIter<XqAnnotation>(children);
}

XqAnnotation* XqInitAnnotation1(XqAnnotation* s, const char* title, const float* a, float r,
                                const float* hemi) {
  // The lambda captures by reference, which works because Build runs it before this function
  // returns.
  return Build(s, 1, title, [&](XqAnnotation& x) {
    SetFloats(x, "a", a, 3);
    x.SetData(Key("r"), r);
    SetFloats(x, "hemi", hemi, 3);
  });
}

XqAnnotation* XqInitAnnotation2(XqAnnotation* s, const char* title, const float* c, float a,
                                float b, float c2, const float* d1, const float* d2,
                                const float* d3) {
  return Build(s, 2, title, [&](XqAnnotation& x) {
    SetFloats(x, "c", c, 3);
    // A key has its meaning only within a kind: "a" is a single float here but an array of three
    // in kind 1. Check GetType before reading such entries.
    x.SetData(Key("a"), a);
    x.SetData(Key("b"), b);
    // "c" already holds the centre, so the third axis goes under its own key.
    x.SetData(Key("c2"), c2);
    SetFloats(x, "d1", d1, 3);
    SetFloats(x, "d2", d2, 3);
    SetFloats(x, "d3", d3, 3);
  });
}

XqAnnotation* XqInitAnnotation3(XqAnnotation* s, const char* title, const float* a,
                                const float* e) {
  return Build(s, 3, title, [&](XqAnnotation& x) {
    SetFloats(x, "a", a, 3);
    SetFloats(x, "e", e, 3);
  });
}

XqAnnotation* XqInitAnnotation4(XqAnnotation* s, const char* title, const float* a,
                                const float* b, float r1, float r2) {
  return Build(s, 4, title, [&](XqAnnotation& x) {
    SetFloats(x, "a", a, 3);
    SetFloats(x, "b", b, 3);
    x.SetData(Key("r1"), r1);
    x.SetData(Key("r2"), r2);
  });
}

XqAnnotation* XqInitAnnotation5(XqAnnotation* s, const char* title, const float* a,
                                const float* b, float p, float r1, float r2, float r3) {
  return Build(s, 5, title, [&](XqAnnotation& x) {
    SetFloats(x, "a", a, 3);
    SetFloats(x, "b", b, 3);
    x.SetData(Key("p"), p);
    x.SetData(Key("r1"), r1);
    x.SetData(Key("r2"), r2);
    x.SetData(Key("r3"), r3);
  });
}

XqAnnotation* XqInitAnnotation6(XqAnnotation* s, const char* title, const float* a,
                                const float* b) {
  return Build(s, 6, title, [&](XqAnnotation& x) {
    SetFloats(x, "a", a, 3);
    SetFloats(x, "b", b, 3);
  });
}

XqAnnotation* XqInitAnnotation8(XqAnnotation* s, const char* title, const float* c, unsigned n,
                                unsigned sr) {
  return Build(s, 8, title, [&](XqAnnotation& x) {
    // Three floats for each of the n items, so n = 4 needs an array of 12. The count is stored as
    // well, even when c is null and "c" is left out.
    SetFloats(x, "c", c, 3 * n);
    x.SetData(Key("n"), n);
    x.SetData(Key("sr"), sr);
  });
}

XqAnnotation* XqInitAnnotation9(XqAnnotation* s, const char* title, const float* c, unsigned n,
                                unsigned sr, int sgr, int xr, float w, float t, int st, int sv) {
  return Build(s, 9, title, [&](XqAnnotation& x) {
    SetFloats(x, "c", c, 3 * n);
    x.SetData(Key("n"), n);
    x.SetData(Key("sr"), sr);
    x.SetData(Key("sgr"), sgr);
    x.SetData(Key("xr"), xr);
    x.SetData(Key("w"), w);
    // A float under "t" here, while kind 11 keeps a string under the same key; "s" likewise is an
    // int here and a float there.
    x.SetData(Key("t"), t);
    x.SetData(Key("st"), st);
    x.SetData(Key("s"), sv);
  });
}

XqAnnotation* XqInitAnnotation10(XqAnnotation* s, const char* title, const float* a, float r1,
                                 float r2, const float* d) {
  return Build(s, 10, title, [&](XqAnnotation& x) {
    SetFloats(x, "a", a, 3);
    x.SetData(Key("r1"), r1);
    x.SetData(Key("r2"), r2);
    SetFloats(x, "d", d, 3);
  });
}

XqAnnotation* XqInitAnnotation11(XqAnnotation* s, const char* title, const float* a,
                                 const char* text) {
  return Build(s, 11, title, [&](XqAnnotation& x) {
    SetFloats(x, "a", a, 3);
    // Building a std::string from a null pointer is undefined, so null becomes an empty text and
    // the entry is still written.
    x.SetData(Key("t"), std::string(text ? text : ""));
    // This and the next two entries are fixed starting values, not arguments; a caller who wants
    // others must set the keys afterwards.
    x.SetData(Key("f"), false);
    x.SetData(Key("s"), 1.0f);
    x.SetData(Key("z"), 1.5f);
  });
}

XqAnnotation* XqInitAnnotation12(XqAnnotation* s, const char* title, const float* a,
                                 const char* text) {
  return Build(s, 12, title, [&](XqAnnotation& x) {
    SetFloats(x, "a", a, 3);
    x.SetData(Key("t"), text);
  });
}

}  // namespace XqSystem
