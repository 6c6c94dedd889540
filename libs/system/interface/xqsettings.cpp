// Settings dumps ("#Interface settings", "#Default settings") in parameter
// file form, and the interface written back as definition text.
#include "xqplatform/xqstream.h"
#include "xqsystem/xqinterfacehelp.h"

namespace XqSystem {

using XqPlatform::xqendl;
using XqPlatform::xqostream;

namespace {

// A commented line of a dump: "#" and the text.
std::string Commented(const std::string& text) {
  std::string line(1, '#');
  line.append(text);
  return line;
}

bool IsQuoteChar(char c) { return c == '"' || c == '\''; }

// The parameter-file reader ends a word that opens with a quote at the first
// blank, tab or line feed after the next quote of the same kind; so the text
// enclosed in `quote` reads back whole when no such separator follows the
// first `quote` inside it.
bool ReadsBackInQuote(const std::string& text, char quote) {
  const std::size_t inner = text.find(quote);
  return inner == std::string::npos || text.find_first_of(" \t\n", inner) == std::string::npos;
}

// Values i = 0, 1, ... while `has` answers, quoted, one blank apart.
template <class Has, class Get>
std::string JoinValues(Has has, Get get) {
  std::string text;
  for (unsigned i = 0; has(i); ++i) {
    if (i) text += ' ';
    text += XqQuoteSettingValue(get(i));
  }
  return text;
}

// Some parameter of the category's subtree that the dump would write.
bool HasDumpedParameter(const XqInterface& cat, bool (*wanted)(const XqParameter&, bool), bool flag) {
  for (XqIter<const XqParameter> p(cat.GetParameters(true)); p; ++p)
    if (wanted(*p, flag)) return true;
  return false;
}

bool WantedBySettings(const XqParameter& p, bool withDefaults) {
  return p.HasValue(0) || (withDefaults && p.GetVisibility() != 2);
}

bool WantedByDefaults(const XqParameter& p, bool) { return p.GetVisibility() != 2; }

}  // namespace

// A parameter file splits words at blanks and drops one pair of enclosing
// quotes, so a value is enclosed in quotes whenever it is empty, holds a
// blank, tab or line feed, or begins or ends with a quote character. (Line
// ends and other control bytes cannot be kept by a line-based file.)
std::string XqQuoteSettingValue(const std::string& text) {
  const bool needs = text.empty() || text.find_first_of(" \t\n") != std::string::npos ||
                     IsQuoteChar(text.front()) || IsQuoteChar(text.back());
  if (!needs) return text;
  // Preferably a quote character the text does not hold; a text holding both
  // takes the one that still reads back.
  const bool single = text.find('"') != std::string::npos &&
                      (text.find('\'') == std::string::npos || !ReadsBackInQuote(text, '"'));
  const char quote = single ? '\'' : '"';
  return quote + text + quote;
}

bool XqWriteInterfaceSettings(const XqInterface& itf, xqostream& out, bool withDefaults) {
  XqTextWriter writer;
  writer.SetStream(out);
  out << "#Interface settings" << xqendl;
  XqWriteSettings(itf, writer, withDefaults);
  writer.Flush();
  return true;
}

bool XqWriteSettings(const XqInterface& node, XqWriter& w, bool withDefaults) {
  for (XqIter<const XqParameter> p(node.GetParameters(false)); p; ++p) {
    const XqParameter& param = *p;
    if (param.HasValue(0)) {
      w.Write(param.GetName() + "  " +
              JoinValues([&](unsigned i) { return param.HasValue(i); },
                         [&](unsigned i) { return param.GetValue(i); }));
      w.NewLine();
    } else if (withDefaults && param.GetVisibility() != 2) {
      if (param.HasDefault(0))
        w.Write(Commented(param.GetName()) + "  " +
                JoinValues([&](unsigned i) { return param.HasDefault(i); },
                           [&](unsigned i) { return param.GetDefault(i); }));
      else
        w.Write(Commented(param.GetName()) + " (Not set, no default)");
      w.NewLine();
    }
  }
  for (XqIter<const XqInterface> cat(node.GetInterfaces(false)); cat; ++cat) {
    if (!HasDumpedParameter(*cat, WantedBySettings, withDefaults)) continue;
    w.NewLine();
    w.Write(Commented(cat->GetName()) + " : " + cat->GetBrief());
    w.NewLine();
    w.BeginSection();
    XqWriteSettings(*cat, w, withDefaults);
    w.EndSection();
  }
  return true;
}

bool XqWriteDefaultSettings(const XqInterface& itf, xqostream& out) {
  XqTextWriter writer;
  writer.SetStream(out);
  out << "#Default settings" << xqendl;
  writer.Indent();
  XqWriteDefaults(itf, writer);
  writer.EndIndent();
  writer.Flush();
  return true;
}

bool XqWriteDefaults(const XqInterface& node, XqWriter& w) {
  for (XqIter<const XqParameter> p(node.GetParameters(false)); p; ++p) {
    const XqParameter& param = *p;
    if (param.GetVisibility() == 2) continue;
    if (param.HasDefault(0)) {
      std::string text = param.GetName();
      for (unsigned i = 0; param.HasDefault(i); ++i) {
        text += ' ';
        text += XqQuoteSettingValue(param.GetDefault(i));
      }
      w.Write(text);
    } else {
      w.Write(Commented(param.GetName()) + " : (no default setting)");
    }
    w.NewLine();
  }
  for (XqIter<const XqInterface> cat(node.GetInterfaces(false)); cat; ++cat) {
    if (!HasDumpedParameter(*cat, WantedByDefaults, false)) continue;
    w.NewLine();
    w.Write(Commented(cat->GetName()) + " " + cat->GetBrief());
    w.NewLine();
    w.BeginSection();
    XqWriteDefaults(*cat, w);
    w.EndSection();
  }
  return true;
}

bool XqWriteInterfaceText(const XqInterface& node, xqostream& out) {
  for (XqIter<const XqParameter> p(node.GetParameters(false)); p; ++p) {
    out << "!PARAMETER " << p->GetName() << " " << p->GetOrder() << xqendl;
    out << "  !TYPE " << p->GetClassId() << xqendl;
    out << "  !LIST " << (p->IsList() ? "true" : "false") << xqendl;
    for (XqIter<const std::string> a(p->GetAliases()); a; ++a) out << "  !ALIAS " << *a << xqendl;
    for (XqIter<const std::string> d(p->GetDefaults()); d; ++d)
      out << "  !DEFAULT " << XqQuoteText(*d) << xqendl;
    out << "  !REQUIRED " << (p->GetRequired() ? "true" : "false") << xqendl;
    switch (p->GetVisibility()) {
      case 0:
        out << "  !SIMPLE true" << xqendl;
        break;
      case 1:
        out << "  !SIMPLE false" << xqendl;
        break;
      case 2:
        out << "  !VISIBILITY hidden" << xqendl;
        break;
      default:
        break;
    }
    if (p->GetKeyless() != 0) out << "  !KEYLESS " << XqUIntToString(p->GetKeyless(), 10) << xqendl;
    for (XqIter<const std::string> v(p->GetLegalValues()); v; ++v)
      out << "  !LEGAL_VALUE " << *v << xqendl;
    for (XqIter<const std::string> v(p->GetIllegalValues()); v; ++v)
      out << "  !ILLEGAL_VALUE " << *v << xqendl;
    for (XqIter<const XqParamRange> r(p->GetLegalRanges()); r; ++r)
      out << "  !LEGAL_RANGE " << r->first << " " << r->second << xqendl;
    for (XqIter<const XqParamRange> r(p->GetIllegalRanges()); r; ++r)
      out << "  !ILLEGAL_RANGE " << r->first << " " << r->second << xqendl;
    if (!p->GetElement().empty()) out << "  !ELEMENT " << p->GetElement() << xqendl;
    if (!p->GetCommand().empty()) out << "  !COMMAND " << p->GetCommand() << xqendl;
    if (!p->GetBrief().empty()) out << "  !BRIEF " << p->GetBrief() << xqendl;
    XqIter<const std::string> detail(p->GetDetails());
    if (detail) {
      out << "  !DETAIL" << xqendl;
      for (; detail; ++detail) out << "    " << *detail << xqendl;
    }
    out << "!END" << xqendl;
  }
  for (XqIter<const XqInterface> cat(node.GetInterfaces(false)); cat; ++cat) {
    out << "" << xqendl;
    out << "!CATEGORY \"" << cat->GetName() << "\"  " << cat->GetOrder() << xqendl;
    if (!cat->GetBrief().empty()) out << "  !BRIEF " << cat->GetBrief() << xqendl;
    XqIter<const std::string> detail(cat->GetDetails());
    if (detail) {
      out << "!DETAIL" << xqendl;
      for (; detail; ++detail) out << "    " << *detail << xqendl;
    }
    XqWriteInterfaceText(*cat, out);
    out << "!END" << xqendl;
    out << "" << xqendl;
  }
  return true;
}

}  // namespace XqSystem
