// The parameter factory: creates parameters by class id.
#ifndef XQSYSTEM_XQPARAMFACTORY_H
#define XQSYSTEM_XQPARAMFACTORY_H

#include <map>
#include <string>

namespace XqSystem {

class XqParameter;

// Creates objects of one class.
template <class Base>
class XqFactoryWorkerBase {
 public:
  virtual Base* Create() const = 0;
  virtual XqFactoryWorkerBase* CreateCopy() const = 0;
  virtual ~XqFactoryWorkerBase() = default;
};

template <class Base, class X>
class XqFactoryWorker : public XqFactoryWorkerBase<Base> {
 public:
  Base* Create() const override { return new X(); }
  XqFactoryWorker* CreateCopy() const override { return new XqFactoryWorker(*this); }
};

// A registry from class id to worker (byte-wise ordered ids).
class XqSimpleFactory {
 public:
  XqSimpleFactory() = default;
  XqSimpleFactory(const XqSimpleFactory&) = delete;
  XqSimpleFactory& operator=(const XqSimpleFactory&) = delete;
  ~XqSimpleFactory();

  // Takes the worker when the id is new (true); otherwise deletes it.
  bool Register(const std::string& classId, XqFactoryWorkerBase<XqParameter>* worker);
  // A new object, or null (with a warning) for an unknown id.
  XqParameter* Create(const std::string& classId) const;
  bool IsRegistered(const std::string& classId) const { return m_workers.count(classId) != 0; }
  unsigned Size() const { return static_cast<unsigned>(m_workers.size()); }

 private:
  std::map<std::string, XqFactoryWorkerBase<XqParameter>*> m_workers;
};

// The one registry of parameter classes, made on first use.
XqSimpleFactory& XqParameterRegistry();

// Registers "file", "param_file", "string", "double", "float", "bool" and
// "int", in that order (a no-op once done).
void XqRegisterParameterClasses();

}  // namespace XqSystem

#endif  // XQSYSTEM_XQPARAMFACTORY_H
