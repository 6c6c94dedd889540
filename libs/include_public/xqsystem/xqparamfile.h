// File parameters: the value texts are file names and the typed values the
// contents of those files, read whole into memory streams when loaded.
// Included by xqparameter.h.
#ifndef XQSYSTEM_XQPARAMFILE_H
#define XQSYSTEM_XQPARAMFILE_H

#include <deque>
#include <string>

#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqparameter.h"

namespace XqSystem {

class XqFileParameter : public XqTypedParameterImpl<XqPlatform::xqisstream> {
 public:
  using Stream = XqPlatform::xqisstream;

  XqFileParameter() = default;
  XqFileParameter(const XqFileParameter& other) = default;
  XqFileParameter& operator=(const XqFileParameter& other) = default;
  ~XqFileParameter() override = default;

  static std::string ClassIdText();

  bool ClearValues() override;
  bool ClearDefaults() override;
  bool HasValue(unsigned i) const override { return i < m_valueStreams.size(); }
  bool HasDefault(unsigned i) const override { return i < m_defaultStreams.size(); }
  bool LoadValue() override;
  bool LoadDefault() override;
  // The wildcard test of the string parameters, on the file name.
  bool IsLegal(const std::string& text) const override;
  bool ContainsValue(const std::string& text) const override;
  std::string GetClassId() const override { return ClassIdText(); }
  unsigned PackValues(void* buffer) const override;
  unsigned UnpackValues(const void* buffer) override;
  unsigned GetPackedSize() const override;
  XqParameter* CreateCopy() const override { return new XqFileParameter(*this); }

  bool AddTypedValue(const Stream& stream) override;
  bool AddTypedDefault(const Stream& stream) override;
  bool SetTypedValue(const Stream& stream) override;
  bool SetTypedDefault(const Stream& stream) override;
  // A copy of the stream, rewound to its start.
  bool GetTypedValue(Stream& out, unsigned i) const override;
  bool GetTypedDefault(Stream& out, unsigned i) const override;
  XqIterBase<const Stream>* GetTypedValues() const override {
    return XqMakeListIter(m_valueStreams);
  }
  XqIterBase<const Stream>* GetTypedDefaults() const override {
    return XqMakeListIter(m_defaultStreams);
  }

  virtual unsigned GetClassTypeId() const;
  // Every stream is legal.
  virtual bool IsLegalValue(const Stream&) const { return true; }

 protected:
  // Rebuilds the streams from the named files (empty names are skipped).
  bool LoadFiles(const std::vector<std::string>& names, std::deque<Stream>& streams,
                 const char* shortReadMessage);

  std::deque<Stream> m_valueStreams;
  std::deque<Stream> m_defaultStreams;
};

// A file parameter whose files are parameter files, read into the
// interface by the command-line parser.
class XqParamFileParameter : public XqFileParameter {
 public:
  static std::string ClassIdText();
  std::string GetClassId() const override { return ClassIdText(); }
  XqParameter* CreateCopy() const override { return new XqParamFileParameter(*this); }
  unsigned GetClassTypeId() const override;
};

}  // namespace XqSystem

#endif  // XQSYSTEM_XQPARAMFILE_H
