// The HTML help page: an overview list of the visible parameters, then one
// section per category and parameter; names in texts become links.
#include <vector>

#include "xqplatform/xqstream.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqinterfacehelp.h"

namespace XqSystem {

using XqPlatform::xqendl;
using XqPlatform::xqostream;

// Writes an interface tree as one html page in which parameter and category names link to anchors
// further down. XqWriteHtmlHelp first collects the names in an XqHtmlLinks, then writes the head,
// the parameter list and the sections. The list and section writers each recurse through the
// categories and pass the same link set along. The set has to be complete before the first text is
// written, since WriteAutoLink links only words it already contains.
void XqHtmlLinks::WriteAnchor(const std::string& name, xqostream& out) const {
  out << "<a name=\"" << name << "\">" << name << "</a>";
}

void XqHtmlLinks::WriteLink(const std::string& name, xqostream& out) const {
  out << "<a href=#" << name << ">" << name << "</a>";
}

// The result is true whether or not the word became a link.
bool XqHtmlLinks::WriteAutoLink(const std::string& word, xqostream& out) const {
  if (Contains(word))
    WriteLink(word, out);
  else
    out << word;
  return true;
}

bool XqHtmlLinks::WriteAutoLinkedText(const std::string& text, xqostream& out) const {
  std::vector<std::string> words;
  // Splitting is at blanks, tabs and newlines only, so punctuation stays on its word: "-in," is
  // looked up with the comma. Line breaks of the source text are lost, as the words are joined
  // again by single blanks.
  XqSplitString(words, text, " \t\n");
  for (const std::string& word : words) {
    WriteAutoLink(word, out);
    out << " ";
  }
  out << "<br>";
  return true;
}

namespace {

// Changes only a to z, independent of the locale: "tool" becomes "Tool", while "./tool" and an
// empty name come back as they are.
std::string Capitalised(std::string name) {
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

// Reads the walk to its end into a vector, so that callers can test for emptiness or count the
// entries before they write a label.
std::vector<std::string> Texts(XqParamTextIter* iter) {
  std::vector<std::string> texts;
  for (XqIter<const std::string> t(iter); t; ++t) texts.push_back(*t);
  return texts;
}

// Writes nothing for an empty list. The label brings its own colon and each value its leading
// blank, so "Legal Values :" with a and b becomes "Legal Values : a b".
void WriteValues(xqostream& out, const char* label, XqParamTextIter* values) {
  const std::vector<std::string> texts = Texts(values);
  if (texts.empty()) return;
  out << label;
  for (const std::string& v : texts) out << " " << v;
  out << "<br>" << xqendl;
}

void WriteRanges(xqostream& out, const char* label, XqParamRangeIter* ranges) {
  XqIter<const XqParamRange> r(ranges);
  // The test comes before the label so that no empty block appears; the loop below then goes on
  // with the same iterator from its first range.
  if (!r) return;
  out << label << xqendl << "<blockquote>" << xqendl;
  for (; r; ++r) out << r->first << " to " << r->second << "<br>" << xqendl;
  out << "</blockquote>" << xqendl;
}

void WriteDetails(xqostream& out, const XqHtmlLinks& links, XqParamTextIter* details) {
  XqIter<const std::string> d(details);
  if (!d) return;
  out << "<u> Detailed description</u><br>" << xqendl << "<blockquote>" << xqendl;
  for (; d; ++d) {
    // Each detail line is linked on its own and ends with its own break, so the line structure of
    // the description survives.
    links.WriteAutoLinkedText(*d, out);
    out << xqendl;
  }
  out << "</blockquote>" << xqendl;
}

}  // namespace

// Returns true in every case and does not look at the state of the stream; a caller that writes to
// a file learns of a failure from closing it, as WriteHtmlFile does.
bool XqWriteHtmlHelp(const XqInterface& itf, xqostream& out, std::string name,
                     std::string version) {
  XqHtmlLinks links;
  // Recursive walks are needed here, because names from nested categories must be linkable as
  // well. A name the set refuses costs a warning and the page is still written.
  for (XqIter<const XqInterface> cat(itf.GetInterfaces(true)); cat; ++cat)
    if (!links.Insert(cat->GetName()))
      XqGlobalErrorHandler.Warning("Problem with interface auto-links in html file");
  // Hidden parameters are included; they are missing from the parameter list but do get a section,
  // so their links have a target.
  for (XqIter<const XqParameter> p(itf.GetParameters(true)); p; ++p)
    if (!links.Insert(p->GetName()))
      XqGlobalErrorHandler.Warning("Problem with parameter auto-links in html file");

  const std::string title = Capitalised(name);
  out << "<html>" << xqendl << "<head>" << xqendl;
  if (!title.empty()) {
    out << "<title> Help for " << title;
    if (!version.empty()) out << " version " << version << xqendl;
    out << "</title>" << xqendl;
  }
  out << "</head>" << xqendl << "<body>" << xqendl;
  // The target of the "Top" links at the end of the list and of each section.
  out << "<a name=\"top_of_file\"></a><font size=\"6\">" << xqendl;
  if (!title.empty()) {
    out << "Help for " << title;
    if (!version.empty()) out << " version " << version << xqendl;
  }
  out << "</font>" << xqendl << "<hr>" << xqendl;
  out << "<font size=\"5\"><b><u>Parameter list</u></b></font>"
      << " - Simple parameters are listed in boldface.  Defaults are listed in parenthesis.<br>"
      << xqendl;
  XqWriteHtmlParameterList(itf, out, links);
  out << "<a href=#top_of_file>Top</a> of page<br>" << xqendl;
  XqWriteHtmlSections(itf, out, links);
  out << "</body>" << xqendl << "</html>" << xqendl;
  return true;
}

bool XqWriteHtmlParameterList(const XqInterface& node, xqostream& out, const XqHtmlLinks& links) {
  out << "<blockquote>" << xqendl;
  // The walks here are not recursive because the function calls itself for each category; a
  // recursive walk would list nested entries twice.
  for (XqIter<const XqParameter> p(node.GetParameters(false)); p; ++p) {
    const int visibility = p->GetVisibility();
    // Visibility 2 is hidden and left out; 0 is simple and set in bold below.
    if (visibility == 2) continue;
    if (visibility == 0) out << "<b>";
    links.WriteLink(p->GetName(), out);
    if (visibility == 0) out << "</b>";
    out << " ";
    if (p->HasDefault(0)) {
      out << "(";
      // Defaults are counted up until an index has none; the blank is written from the second on,
      // so a and b give "(a b) ".
      for (unsigned i = 0; p->HasDefault(i); ++i) out << (i ? " " : "") << p->GetDefault(i);
      out << ") ";
    }
    out << ": ";
    const std::string brief = p->GetBrief();
    if (!brief.empty())
      links.WriteAutoLinkedText(brief, out);
    else
      out << "No brief description available" << xqendl;
    out << "<br>" << xqendl;
  }
  out << "<br>" << xqendl;
  for (XqIter<const XqInterface> cat(node.GetInterfaces(false)); cat; ++cat) {
    out << "<u>";
    links.WriteLink(cat->GetName(), out);
    out << "</u>";
    const std::string brief = cat->GetBrief();
    if (!brief.empty()) out << " : ";
    // Called for an empty brief too, since it also writes the line break after the category name.
    links.WriteAutoLinkedText(brief, out);
    out << xqendl;
    // The nested call opens its own blockquote inside this one, which indents each level of
    // categories further.
    XqWriteHtmlParameterList(*cat, out, links);
  }
  out << "</blockquote>" << xqendl;
  return true;
}

bool XqWriteHtmlSections(const XqInterface& node, xqostream& out, const XqHtmlLinks& links) {
  // Only a node with a parent gets a category block, so the root contributes just its parameters
  // and children. This relies on the parent links that XqInterface sets when it adds or copies
  // categories.
  if (const XqInterface* parent = node.GetParent()) {
    out << "<hr>" << xqendl << "<font size=\"4\"><u>" << xqendl << "Category : " << xqendl;
    links.WriteAnchor(node.GetName(), out);
    out << "</font></u><br>" << xqendl << "<blockquote>" << xqendl;
    // Names are gathered first so that the label is dropped when the node has no parameters or
    // only hidden ones.
    std::vector<std::string> shown;
    for (XqIter<const XqParameter> p(node.GetParameters(false)); p; ++p)
      if (p->GetVisibility() != 2) shown.push_back(p->GetName());
    if (!shown.empty()) {
      out << "Parameters : ";
      for (const std::string& name : shown) {
        links.WriteAutoLink(name, out);
        out << "   ";
      }
      out << "<br>" << xqendl;
    }
    XqIter<const XqInterface> child(node.GetInterfaces(false));
    if (child) {
      out << "Child Categories : ";
      for (; child; ++child) {
        links.WriteAutoLink(child->GetName(), out);
        out << "   ";
      }
      out << "<br>" << xqendl;
    }
    out << "Parent Category : ";
    // A nameless parent can have no anchor of its own, so the link leads to the top of the page
    // instead.
    if (parent->GetName().empty())
      out << "<a href=#top_of_file>Top level</a>";
    else
      links.WriteAutoLink(parent->GetName(), out);
    out << "<br>" << xqendl;
    if (!node.GetBrief().empty()) links.WriteAutoLinkedText("Brief : " + node.GetBrief(), out);
    WriteDetails(out, links, node.GetDetails());
    out << "<br><a href=#top_of_file>Top</a></blockquote>" << xqendl;
  }
  // The category's blockquote is closed by now, so sections follow one another at the same depth,
  // unlike the nested list. Own parameters come first, then each child category with its whole
  // subtree.
  for (XqIter<const XqParameter> p(node.GetParameters(false)); p; ++p)
    XqWriteHtmlParameter(*p, out, links, node);
  for (XqIter<const XqInterface> cat(node.GetInterfaces(false)); cat; ++cat)
    XqWriteHtmlSections(*cat, out, links);
  return true;
}

bool XqWriteHtmlParameter(const XqParameter& param, xqostream& out, const XqHtmlLinks& links,
                          const XqInterface& node) {
  out << "<hr>" << xqendl << "<font size=\"4\"><u>" << xqendl << "Parameter : " << xqendl;
  links.WriteAnchor(param.GetName(), out);
  out << "</font></u><br>" << xqendl << "<blockquote>" << xqendl;
  out << "Type : " << param.GetClassId() << "<br>" << xqendl;
  out << "List allowed : " << (param.IsList() ? "true" : "false") << "<br>" << xqendl;
  // Parameters of a nameless node, such as an unnamed root, get no category line.
  if (!node.GetName().empty()) {
    out << "Category : ";
    links.WriteAutoLink(node.GetName(), out);
    out << "<br>" << xqendl;
  }
  const std::vector<std::string> defaults = Texts(param.GetDefaults());
  // One default and several give the same layout, "Default : a" and "Default : a b"; without
  // defaults the line is left out.
  if (defaults.size() >= 2) {
    out << "Default :";
    for (const std::string& d : defaults) out << " " << d;
    out << "<br>" << xqendl;
  } else if (defaults.size() == 1) {
    out << "Default : " << defaults[0] << "<br>" << xqendl;
  }
  // A value outside 0 to 2 writes no line.
  switch (param.GetVisibility()) {
    case 0:
      out << "Simple : yes" << "<br>" << xqendl;
      break;
    case 1:
      out << "Simple : no" << "<br>" << xqendl;
      break;
    case 2:
      out << "Parameter is hidden <br>" << xqendl;
      break;
    default:
      break;
  }
  out << (param.GetRequired() ? "Required : yes" : "Required : no") << "<br>" << xqendl;
  // The four restriction blocks vanish when their lists are empty, so an unrestricted parameter
  // shows none of them.
  WriteValues(out, "Legal Values :", param.GetLegalValues());
  WriteRanges(out, "Legal Ranges : <br>", param.GetLegalRanges());
  WriteValues(out, "Illegal Values :", param.GetIllegalValues());
  WriteRanges(out, "Illegal Ranges : <br>", param.GetIllegalRanges());
  if (!param.GetBrief().empty()) {
    links.WriteAutoLinkedText("Brief : " + param.GetBrief(), out);
    out << xqendl;
  }
  WriteDetails(out, links, param.GetDetails());
  out << "<br><a href=#top_of_file>Top</a></blockquote>" << xqendl;
  return true;
}

}  // namespace XqSystem
