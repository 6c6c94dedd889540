// The LaTeX description of one parameter: an \item with name and brief,
// then a description list of its properties, then its detail lines.
#include <vector>

#include "xqplatform/xqstream.h"
#include "xqsystem/xqinterfacehelp.h"

namespace XqSystem {

using XqPlatform::xqendl;
using XqPlatform::xqostream;

namespace {

// "a", "a and b", "a, b and c".
void WriteEnumeration(xqostream& out, const std::vector<std::string>& items) {
  const std::size_t n = items.size();
  // j counts from 1, so it is also the number of items written so far. With three items, j = 1
  // gives 2 < 3 and a comma, j = 2 fails that test but is below 3 and gives " and ", and j = 3
  // adds nothing.
  for (std::size_t j = 1; j <= n; ++j) {
    out << items[j - 1];
    if (j + 1 < n)
      out << ", ";
    else if (j < n)
      out << " and ";
  }
}

// An empty list writes nothing at all, label included, so the page shows only the properties a
// parameter has. The singular label is used for exactly one item.
void WriteItemBlock(xqostream& out, const char* singular, const char* plural,
                    const std::vector<std::string>& items) {
  if (items.empty()) return;
  out << xqendl << (items.size() == 1 ? singular : plural);
  WriteEnumeration(out, items);
  out << xqendl;
}

// Copies the iterated texts into a vector, because WriteItemBlock must know the count before it
// can choose the label and the separators.
std::vector<std::string> Texts(XqParamTextIter* iter) {
  std::vector<std::string> texts;
  for (XqIter<const std::string> t(iter); t; ++t) texts.push_back(*t);
  return texts;
}

// Turns each range into one text, such as "(1 to 5)", so that ranges can go through the same
// enumeration as plain values.
std::vector<std::string> Ranges(XqParamRangeIter* iter) {
  std::vector<std::string> texts;
  for (XqIter<const XqParamRange> r(iter); r; ++r)
    texts.push_back("(" + r->first + " to " + r->second + ")");
  return texts;
}

}  // namespace

bool XqWriteParameterLatex(const XqParameter& param, xqostream& out) {
  out << xqendl;
  out << "\\item[\\code{" << param.GetName() << "}] " << param.GetBrief() << xqendl;
  out << xqendl << "\\begin{description}" << xqendl;
  WriteItemBlock(out, "\\item[\\code{Alias}] ", "\\item[\\code{Aliases}] ", Texts(param.GetAliases()));
  out << xqendl << "\\item[\\code{Type}] " << param.GetClassId() << xqendl;
  const std::vector<std::string> defaults = Texts(param.GetDefaults());
  if (defaults.empty()) {
    out << xqendl << "\\item[\\code{Default}] No default" << xqendl;
  } else {
    // Each default becomes an item of its own instead of being joined by WriteEnumeration, so a
    // list parameter with two defaults gets two Default entries.
    for (const std::string& d : defaults) out << xqendl << "\\item[\\code{Default}] " << d << xqendl;
  }
  WriteItemBlock(out, "\\item[\\code{Legal Value}] ", "\\item[\\code{Legal Values}] ",
                 Texts(param.GetLegalValues()));
  WriteItemBlock(out, "\\item[\\code{Illegal Value}] ", "\\item[\\code{Illegal Values}] ",
                 Texts(param.GetIllegalValues()));
  WriteItemBlock(out, "\\item[\\code{LegalRange}] ", "\\item[\\code{LegalRanges}] ",
                 Ranges(param.GetLegalRanges()));
  WriteItemBlock(out, "\\item[\\code{IllegalRange}] ", "\\item[\\code{IllegalRanges}] ",
                 Ranges(param.GetIllegalRanges()));
  out << xqendl << "\\end{description}" << xqendl << xqendl;
  // The inner description list is already closed here, so the detail lines belong to the
  // parameter's own \item and not to its last property.
  for (XqIter<const std::string> d(param.GetDetails()); d; ++d) out << *d << xqendl;
  out << xqendl;
  return true;
}

}  // namespace XqSystem
