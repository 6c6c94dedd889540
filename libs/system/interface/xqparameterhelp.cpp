// Plain-text help: the page of one parameter and the parameter list of an
// interface and its categories.
#include <vector>

#include "xqplatform/xqstream.h"
#include "xqsystem/xqinterfacehelp.h"

namespace XqSystem {

using XqPlatform::xqendl;
using XqPlatform::xqostream;

// Only a blank or a tab calls for quotes: a b becomes "a b" in double quotes, while ab and an
// empty text come back unchanged.
std::string XqQuoteText(const std::string& text) {
  if (text.find_first_of(" \t") == std::string::npos) return text;
  return "\"" + text + "\"";
}

// Stream version: writes an empty line, wraps the stream in a text writer and leaves the page to
// the overload below. The writer is local, so it is flushed before it goes out of scope. For a
// null parameter the empty line is still written and the result is false.
bool XqWriteParameterHelp(const XqParameter* param, xqostream& out) {
  out << "" << xqendl;
  XqTextWriter writer;
  writer.SetStream(out);
  const bool result = XqWriteParameterHelp(param, writer);
  writer.Flush();
  return result;
}

namespace {

void Line(XqWriter& w, const std::string& text) {
  w.Write(text);
  w.NewLine();
}

// Counting runs the iterator to its end, so a caller that also wants the items must ask the
// parameter for a new one.
template <class Item>
unsigned CountOf(XqIterBase<Item>* iter) {
  unsigned n = 0;
  for (XqIter<Item> it(iter); it; ++it) ++n;
  return n;
}

void WriteValueLine(XqWriter& w, const char* label, XqParamTextIter* values) {
  XqIter<const std::string> v(values);
  // The iterator is tested before the label is written, so an empty list leaves no bare label
  // behind.
  if (!v) return;
  w.Write(label);
  for (; v; ++v) w.Write(" " + *v);
  w.NewLine();
}

// Like WriteValueLine, but with each range on an indented line of its own. The early return comes
// before Indent, so Indent and EndIndent stay paired.
void WriteRangeBlock(XqWriter& w, const char* label, XqParamRangeIter* ranges) {
  XqIter<const XqParamRange> r(ranges);
  if (!r) return;
  Line(w, label);
  w.Indent();
  for (; r; ++r) Line(w, r->first + " to " + r->second);
  w.EndIndent();
}

}  // namespace

// Writes the page of one parameter, one property after another, all indented below the name.
// Aliases, keyless index, legality lists and details are left out when absent, whereas the default
// and the brief get a substitute text. False is returned only for a null parameter.
bool XqWriteParameterHelp(const XqParameter* param, XqWriter& w) {
  if (!param) return false;
  w.Write("Contents of parameter ");
  w.WriteFormat1(param->GetName());
  w.NewLine();
  w.Indent();

  XqIter<const std::string> alias(param->GetAliases());
  if (alias) {
    w.Write("Aliases : ");
    for (; alias; ++alias) w.Write(*alias + "  ");
    w.NewLine();
  }
  Line(w, "Type : " + param->GetClassId());
  Line(w, std::string("Allow list : ") + (param->IsList() ? "true" : "false"));

  // The count picks one of three forms: a block for two or more defaults, a single line for one,
  // and a remark for none.
  const unsigned defaults = CountOf(param->GetDefaults());
  if (defaults >= 2) {
    Line(w, "Default is a list :");
    w.Indent();
    for (XqIter<const std::string> d(param->GetDefaults()); d; ++d) Line(w, XqQuoteText(*d));
    w.EndIndent();
  } else if (defaults == 1) {
    Line(w, "Default : " + XqQuoteText(param->GetDefault(0)));
  } else {
    Line(w, "Default : (parameter does not have a default)");
  }

  if (param->GetKeyless() != 0) Line(w, "Keyless : " + XqUIntToString(param->GetKeyless(), 10));
  // No case ends its own line; the NewLine after the switch does so for all of them, and another
  // visibility value leaves just an empty line.
  switch (param->GetVisibility()) {
    case 0:
      w.Write("Simple : true");
      break;
    case 1:
      w.Write("Simple : false");
      break;
    case 2:
      w.Write("Hidden flag");
      break;
    default:
      break;
  }
  w.NewLine();
  Line(w, std::string("Required : ") + (param->GetRequired() ? "true" : "false"));

  WriteValueLine(w, "Legal values :", param->GetLegalValues());
  WriteRangeBlock(w, "Legal ranges :", param->GetLegalRanges());
  WriteValueLine(w, "Illegal values :", param->GetIllegalValues());
  WriteRangeBlock(w, "Illegal ranges :", param->GetIllegalRanges());

  const std::string brief = param->GetBrief();
  Line(w, brief.empty() ? std::string("Brief : (No brief description)") : "Brief : " + brief);

  XqIter<const std::string> detail(param->GetDetails());
  if (detail) {
    Line(w, "Detail");
    w.Indent();
    for (; detail; ++detail) Line(w, *detail);
    w.EndIndent();
  }
  w.EndIndent();
  return true;
}

// Lists the parameters of this interface first and then calls itself for each category with a
// prefix two blanks longer, so nesting shows as indentation. Briefs of parameters are wrapped at
// width; those of categories are not.
bool XqWriteParameterList(const XqInterface& itf, xqostream& out, std::string prefix,
                          unsigned level, unsigned width) {
  bool wroteParameter = false;
  for (XqIter<const XqParameter> p(itf.GetParameters(false)); p; ++p) {
    // A larger visibility means a less public parameter: level 1 lists those with 0 and 1 and
    // leaves out those with 2.
    if (static_cast<unsigned>(p->GetVisibility()) > level) continue;
    const std::string name = p->GetName();
    out << prefix << name;
    const std::string brief = p->GetBrief();
    if (!brief.empty()) {
      out << " :";
      std::vector<std::string> words;
      XqSplitString(words, brief, " \t\n");
      // The 2 stands for " :", so continuation lines start below the colon's end and their words
      // line up with the first one. Prefix length 2 and name length 5 give 9.
      const std::size_t indentWidth = prefix.size() + name.size() + 2;
      const std::string indent(indentWidth, ' ');
      std::size_t column = indentWidth;
      for (const std::string& word : words) {
        // The 1 is the blank written before each word. With indent 9 and width 20, a word of 5
        // letters brings the column to 15 and one of 4 to 20, which still fits; a further word of
        // 1 gives 22, so it moves to a new line and the column becomes 11. A word too long for any
        // line is not split.
        column += word.size() + 1;
        if (column > width) {
          out << xqendl << indent;
          column = indentWidth + word.size() + 1;
        }
        out << " " << word;
      }
    }
    out << xqendl;
    wroteParameter = true;
  }
  if (wroteParameter) out << xqendl;

  bool wroteCategory = false;
  for (XqIter<const XqInterface> cat(itf.GetInterfaces(false)); cat; ++cat) {
    // Skips the heading too, so no category appears with nothing listed below it at this level.
    if (!cat->HasVisibleParameters(level)) continue;
    out << prefix << cat->GetName();
    const std::string brief = cat->GetBrief();
    if (!brief.empty()) out << " : " << brief;
    out << xqendl;
    XqWriteParameterList(*cat, out, prefix + "  ", level, width);
    wroteCategory = true;
  }
  if (wroteCategory) out << xqendl;
  return true;
}

bool XqWriteParameterList(const XqInterface& itf, xqostream& out, unsigned level, unsigned width) {
  return XqWriteParameterList(itf, out, std::string(), level, width);
}

}  // namespace XqSystem
