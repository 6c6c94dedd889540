// The keyless parameters: collected in keyless order and checked for gaps
// and for a list parameter that is not the last of them.
#include "xqsystem/xqerror.h"
#include "xqsystem/xqinterface.h"
#include "xqsystem/xqsortediter.h"

namespace XqSystem {

namespace {

// Ascending keyless index (unsigned).
class KeylessSort : public XqBinaryPredicate<XqParameter, XqParameter> {
 public:
  // GetKeyless is declared unsigned by its users here, so index 0, the mark of a parameter that is
  // not keyless, sorts to the front and is met before index 1.
  bool operator()(const XqParameter& a, const XqParameter& b) const override {
    return a.GetKeyless() < b.GetKeyless();
  }
  KeylessSort* CreateCopy() const override { return new KeylessSort(*this); }
};

}  // namespace

// Fills keyless in ascending index order and returns false when a rule is broken, yet goes on
// after a fault, so one call reports every gap it meets. The vector holds pointers to the
// interface's own parameters, and an earlier content is dropped.
bool KeylessCheck(XqInterface& itf, std::vector<XqParameter*>& keyless) {
  keyless.clear();
  bool ok = true;
  auto* sorted = new XqSortedIter<XqParameter>(KeylessSort());
  sorted->SetSource(itf.GetParameters(true));
  const XqParameter* previous = nullptr;
  for (XqIter<XqParameter> p(sorted); p; ++p) {
    const unsigned index = p->GetKeyless();
    if (index == 0) continue;
    const std::string name = p->GetName();
    if (!previous && index != 1) {
      XqGlobalErrorHandler.Error("Missing keyless parameter 1, have keyless parameter %d (%s)",
                                 static_cast<int>(index), name.c_str());
      // Each index must be exactly one above its predecessor: 1, 2, 4 reports 3 as missing between
      // 2 and 4, and a repeated index fails the same test.
      ok = false;
    } else if (previous && index != previous->GetKeyless() + 1) {
      const unsigned before = previous->GetKeyless();
      XqGlobalErrorHandler.Error(
          "Missing keyless parameter %d, have keyless parameter %d (%s) and %d (%s)",
          static_cast<int>(before + 1), static_cast<int>(before), previous->GetName().c_str(),
          static_cast<int>(index), name.c_str());
      ok = false;
    }
    // A parameter after a gap is still stored, so after a failed check position i need not hold
    // index i + 1.
    keyless.push_back(&*p);
    previous = &*p;
  }
  // Written as i + 1 < size because size() - 1 would wrap round for an empty vector. The last
  // entry is left out, as it alone may be a list.
  for (std::size_t i = 0; i + 1 < keyless.size(); ++i) {
    if (!keyless[i]->IsList()) continue;
    XqGlobalErrorHandler.Error(
        "If a keyless parameter is also a list type parameter it must be the last keyless "
        "entry.\nParameter %s is violating this rule (%s is after it)",
        keyless[i]->GetName().c_str(), keyless.back()->GetName().c_str());
    ok = false;
  }
  return ok;
}

}  // namespace XqSystem
