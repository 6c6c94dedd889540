// Writers of help pages and settings dumps: text, line ends and nesting.
#ifndef XQSYSTEM_XQINTERFACEWRITER_H
#define XQSYSTEM_XQINTERFACEWRITER_H

#include <string>

namespace XqPlatform {
class xqostream;
}

namespace XqSystem {

// Abstract output target: code that writes a page against this interface leaves line ends, nesting
// and emphasis to the implementation.
class XqWriter {
 public:
  virtual bool WriteLine(const std::string& text) = 0;
  virtual bool Flush() = 0;
  virtual bool Indent() = 0;
  virtual bool EndIndent() = 0;
  virtual bool BeginFormat1() = 0;
  virtual bool EndFormat1() = 0;
  virtual bool BeginFormat2() = 0;
  virtual bool EndFormat2() = 0;
  virtual bool BeginSection() = 0;
  virtual bool EndSection() = 0;
  virtual bool NewLine() = 0;
  virtual bool WriteRule() = 0;
  virtual bool WriteFormat1(const std::string& text) = 0;
  virtual bool WriteFormat2(const std::string& text) = 0;
  virtual bool Write(const std::string& text) = 0;
  // Virtual, so deleting a writer through an XqWriter pointer runs the derived destructor.
  virtual ~XqWriter() = default;
};

// Plain text: line ends wait until the next text, which then starts with
// four blanks per nesting level.
class XqTextWriter : public XqWriter {
 public:
  XqTextWriter();

  bool WriteLine(const std::string& text) override;
  bool Flush() override;
  bool Indent() override;
  bool EndIndent() override;
  // Plain text has no markup for either format, so the begin and end calls emit nothing and report
  // success.
  bool BeginFormat1() override { return true; }
  bool EndFormat1() override { return true; }
  bool BeginFormat2() override { return true; }
  bool EndFormat2() override { return true; }
  // A section is just one more nesting level here, so an unmatched BeginSection has the same
  // effect as an unmatched Indent.
  bool BeginSection() override { return Indent(); }
  bool EndSection() override { return EndIndent(); }
  bool NewLine() override;
  bool WriteRule() override;
  bool WriteFormat1(const std::string& text) override { return Write(text); }
  bool WriteFormat2(const std::string& text) override { return Write(text); }
  bool Write(const std::string& text) override;

  // Keeps only the address, so the stream must outlive its use by this writer.
  void SetStream(XqPlatform::xqostream& out) { m_out = &out; }
  // Dereferences m_out without a null check.
  XqPlatform::xqostream& GetStream() const { return *m_out; }

 private:
  XqPlatform::xqostream* m_out;  // not owned
  std::string m_indent;
  // Nesting depth; at four blanks per level, level 2 starts a line with eight blanks.
  unsigned m_level = 0;
  unsigned m_pending = 0;
};

}  // namespace XqSystem

#endif  // XQSYSTEM_XQINTERFACEWRITER_H
