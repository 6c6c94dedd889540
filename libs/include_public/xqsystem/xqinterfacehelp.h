// Help output of a parameter interface (plain text, LaTeX, HTML), the
// settings dumps and the interface written back as definition text.
#ifndef XQSYSTEM_XQINTERFACEHELP_H
#define XQSYSTEM_XQINTERFACEHELP_H

#include <set>
#include <string>

#include "xqsystem/xqinterface.h"
#include "xqsystem/xqinterfacewriter.h"

namespace XqPlatform {
class xqostream;
}

namespace XqSystem {

// ---- plain-text help --------------------------------------------------------

// The "Contents of parameter" page; false (nothing but the empty first line
// of the stream form) for a null parameter.
bool XqWriteParameterHelp(const XqParameter* param, XqPlatform::xqostream& out);
bool XqWriteParameterHelp(const XqParameter* param, XqWriter& writer);
// Parameters visible at `level`, with their briefs wrapped to `width`, then
// the categories below with two more blanks of prefix.
bool XqWriteParameterList(const XqInterface& itf, XqPlatform::xqostream& out, std::string prefix,
                          unsigned level, unsigned width);
bool XqWriteParameterList(const XqInterface& itf, XqPlatform::xqostream& out, unsigned level,
                          unsigned width);
// The text in double quotes when it holds a blank or a tab.
std::string XqQuoteText(const std::string& text);
// A value as a settings dump writes it: quoted so that a parameter file
// reads it back unchanged (empty values, blanks and quote characters).
std::string XqQuoteSettingValue(const std::string& text);

// ---- settings dumps and interface text ----------------------------------------

bool XqWriteInterfaceSettings(const XqInterface& itf, XqPlatform::xqostream& out,
                              bool withDefaults);
bool XqWriteSettings(const XqInterface& itf, XqWriter& writer, bool withDefaults);
bool XqWriteDefaultSettings(const XqInterface& itf, XqPlatform::xqostream& out);
bool XqWriteDefaults(const XqInterface& itf, XqWriter& writer);
bool XqWriteInterfaceText(const XqInterface& itf, XqPlatform::xqostream& out);

// ---- LaTeX ---------------------------------------------------------------------

bool XqWriteParameterLatex(const XqParameter& param, XqPlatform::xqostream& out);

// ---- HTML ----------------------------------------------------------------------

// The link names of one page.
class XqHtmlLinks {
 public:
  // False when the name was there already.
  bool Insert(const std::string& name) { return m_names.insert(name).second; }
  bool Contains(const std::string& name) const { return m_names.count(name) != 0; }
  void WriteAnchor(const std::string& name, XqPlatform::xqostream& out) const;
  void WriteLink(const std::string& name, XqPlatform::xqostream& out) const;
  bool WriteAutoLink(const std::string& word, XqPlatform::xqostream& out) const;
  bool WriteAutoLinkedText(const std::string& text, XqPlatform::xqostream& out) const;

 private:
  std::set<std::string> m_names;
};

bool XqWriteHtmlHelp(const XqInterface& itf, XqPlatform::xqostream& out, std::string name,
                     std::string version);
bool XqWriteHtmlParameterList(const XqInterface& node, XqPlatform::xqostream& out,
                              const XqHtmlLinks& links);
bool XqWriteHtmlSections(const XqInterface& node, XqPlatform::xqostream& out,
                         const XqHtmlLinks& links);
bool XqWriteHtmlParameter(const XqParameter& param, XqPlatform::xqostream& out,
                          const XqHtmlLinks& links, const XqInterface& node);

}  // namespace XqSystem

#endif  // XQSYSTEM_XQINTERFACEHELP_H
