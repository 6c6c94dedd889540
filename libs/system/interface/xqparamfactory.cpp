// The parameter factory and the process-wide registry of parameter classes.
#include "xqsystem/xqparamfactory.h"

#include "xqplatform/xqonce.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqparameter.h"

namespace XqSystem {

// The factory owns its workers. Deleting a null entry has no effect.
XqSimpleFactory::~XqSimpleFactory() {
  for (auto& entry : m_workers) delete entry.second;
}

// Takes ownership of the worker in either case: the first one registered for a class id stays, and
// a later one is deleted at once. After a false result the caller's pointer is dangling.
bool XqSimpleFactory::Register(const std::string& classId,
                               XqFactoryWorkerBase<XqParameter>* worker) {
  if (m_workers.count(classId)) {
    delete worker;
    return false;
  }
  m_workers.emplace(classId, worker);
  return true;
}

XqParameter* XqSimpleFactory::Create(const std::string& classId) const {
  const auto found = m_workers.find(classId);
  if (found == m_workers.end()) {
    XqGlobalErrorHandler.Warning("XqSimpleFactory.  Unknown classid %s", classId.c_str());
    return nullptr;
  }
  // Register stores the pointer without testing it, so a null worker can be in the map and is
  // caught here.
  if (!found->second) {
    XqGlobalErrorHandler.Error("NULL pointer in Factory Registry");
    return nullptr;
  }
  return found->second->Create();
}

namespace {
struct ParameterRegistryTag {};
}  // namespace

// Built on first use through the once object and shared by all callers; the tag type gives this
// registry its own instantiation of XqOnceGet.
XqSimpleFactory& XqParameterRegistry() {
  static XqPlatform::XqOnceObject<XqSimpleFactory> once;
  return XqPlatform::XqOnceGet<XqSimpleFactory, ParameterRegistryTag>(
      once, [] { return new XqSimpleFactory(); });
}

// A second call changes nothing: Register refuses each known class id and deletes the new worker.
void XqRegisterParameterClasses() {
  XqSimpleFactory& registry = XqParameterRegistry();
  registry.Register("file", new XqFactoryWorker<XqParameter, XqFileParameter>());
  registry.Register("param_file", new XqFactoryWorker<XqParameter, XqParamFileParameter>());
  registry.Register("string", new XqFactoryWorker<XqParameter, XqStringParameter>());
  registry.Register("double", new XqFactoryWorker<XqParameter, XqDoubleParameter>());
  registry.Register("float", new XqFactoryWorker<XqParameter, XqFloatParameter>());
  registry.Register("bool", new XqFactoryWorker<XqParameter, XqBoolParameter>());
  registry.Register("int", new XqFactoryWorker<XqParameter, XqIntParameter>());
}

}  // namespace XqSystem
