// Help requests: "--help" and its forms, "--itf", "--latex" and the
// summary of an empty command line.
#include "xqhelprequest.h"

#include <cstdlib>
#include <cstring>

#include "xqplatform/xqfstream.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqinterfacehelp.h"

namespace XqSystem {

using XqPlatform::xqendl;
using XqPlatform::xqostream;

namespace {

// Answers the help forms of a command line and reports NotHelp for all other lines.
// XqAnswerHelpRequest picks the form by argument count first and by the words second, then hands
// over to one of the helpers or to a writer of the interface library. Most text goes to the stream
// passed in, while the interface and latex forms write to standard output. HelpRequest reduces the
// outcome to a bool.
void WriteSummary(XqInterface& itf, const char* program, xqostream& out) {
  out << "No argument specified on the command line" << xqendl;
  bool header = false;
  for (XqIter<XqParameter> p(itf.GetParameters(true)); p; ++p) {
    if (!p->GetRequired()) continue;
    // The heading waits for the first required parameter, so an interface without one gets no
    // empty section.
    if (!header) out << "Required parameters:" << xqendl;
    header = true;
    out << "    " << p->GetName();
    if (!p->GetBrief().empty()) out << " : " << p->GetBrief();
    out << xqendl;
  }
  out << "For more help type:" << xqendl;
  out << "  " << program << " --help" << xqendl;
}

void WriteHelpForms(const char* program, xqostream& out) {
  static const char* const forms[] = {
      " --help simple      : Get a list of simple parameters",
      " --help all         : Get a complete list of parameters",
      " --help defaults    : List the defaults for all parameters",
      " --help <parameter> : Get detailed help on a parameter",
      " --help html        : Create an html help file for this program",
  };
  out << "Help functions:" << xqendl;
  // Each form starts with its own blank because it follows the program name directly, as in "tool
  // --help all".
  for (const char* form : forms) out << "  " << program << form << xqendl;
  out << "" << xqendl;
}

// An unsigned decimal number, 0 when the text is not one.
unsigned WidthFrom(const char* text) {
  unsigned width = 0;
  // Resetting the width here keeps the result independent of what a failed conversion leaves in
  // it.
  if (!XqStringToUInt(text, width, 10)) width = 0;
  return width;
}

unsigned WidthFromEnvironment() {
  const char* columns = std::getenv("COLUMNS");
  // 80 stands in only for an unset variable; a value that is not a number yields 0 through
  // WidthFrom.
  return columns ? WidthFrom(columns) : 80;
}

// Leaves the level untouched and returns false for other words, so the caller can go on to test
// them.
bool ListLevel(const std::string& word, unsigned& level) {
  if (word == "simple") {
    level = 0;
  } else if (word == "all") {
    level = 1;
  } else if (word == "hidden" || word == "poweruser") {
    level = 2;
  } else {
    return false;
  }
  return true;
}

const char* ListHeading(unsigned level, bool withWidth) {
  if (level == 0) return "Simple parameter list";
  if (level == 1) return withWidth ? "Parameter list" : "Complete parameter list";
  return "Power user parameter list";
}

// The page is written in the current directory, named after the program's
// base name.
XqHelpOutcome WriteHtmlFile(XqInterface& itf, const char* program, xqostream& out) {
  // "/usr/bin/tool" gives "tool_help.html"; a program name without a slash is used whole.
  const char* slash = std::strrchr(program, '/');
  const std::string name = std::string(slash ? slash + 1 : program) + "_help.html";
  XqPlatform::xqofstream file(name);
  if (file.fd() < 0) {
    XqGlobalErrorHandler.Error("Unable to create file '%s'", name.c_str());
    return XqHelpOutcome::Failed;
  }
  out << "Creating '" << name << "'" << xqendl;
  XqWriteHtmlHelp(itf, file, program, std::string());
  // A failed close turns the outcome into Failed, although the "Creating" line is already out.
  if (!file.close()) {
    XqGlobalErrorHandler.Error("Unable to write file '%s'", name.c_str());
    return XqHelpOutcome::Failed;
  }
  return XqHelpOutcome::Answered;
}

void WriteParameterHelp(XqInterface& itf, const std::string& word, xqostream& out) {
  XqParameter* param = XqFindParameterNoCase(itf, word);
  // The name as typed wins; the dash is tried second, so "--help out" also finds "-out".
  if (!param) param = XqFindParameterNoCase(itf, "-" + word);
  if (param)
    XqWriteParameterHelp(param, out);
  else
    out << "Unable to find help for '" << word << "'" << xqendl;
}

}  // namespace

XqHelpOutcome XqAnswerHelpRequest(XqInterface& itf, int argc, char** argv,
                                  bool summaryWhenNoArguments, xqostream& out) {
  // The count includes the program name, so "--help all 100" is the longest form, with 4.
  if (argc < 1 || argc > 4) return XqHelpOutcome::NotHelp;
  const char* program = argv[0];
  if (argc == 1) {
    if (!summaryWhenNoArguments) return XqHelpOutcome::NotHelp;
    WriteSummary(itf, program, out);
    return XqHelpOutcome::Answered;
  }
  const std::string first = argv[1];
  if (argc == 2) {
    if (first == "--itf") {
      // Goes to standard output whatever stream the caller passed for the help text.
      xqostream& text = XqPlatform::xqstdout;
      text << "#BeginInterface#" << xqendl;
      XqWriteInterfaceText(itf, text);
      text << "#EndInterface#" << xqendl;
      return XqHelpOutcome::Answered;
    }
    if (first == "--help") {
      WriteHelpForms(program, out);
      return XqHelpOutcome::Answered;
    }
    return XqHelpOutcome::NotHelp;
  }
  const std::string word = argv[2];
  unsigned level = 0;
  if (argc == 3 && first == "--latex") {
    XqParameter* param = itf.GetParameter(word);
    if (!param) param = itf.GetParameter("-" + word);
    if (param) XqWriteParameterLatex(*param, XqPlatform::xqstdout);
    return XqHelpOutcome::Answered;
  }
  if (first != "--help") return XqHelpOutcome::NotHelp;
  if (argc == 4) {
    // Only list words take a width: "--help defaults 100" is not a help request.
    if (!ListLevel(word, level)) return XqHelpOutcome::NotHelp;
    out << ListHeading(level, true) << xqendl;
    XqWriteParameterList(itf, out, "    ", level, WidthFrom(argv[3]));
    return XqHelpOutcome::Answered;
  }
  // Keywords are tested before parameter names, so "--help all" always lists and never looks up a
  // parameter called "all".
  if (ListLevel(word, level)) {
    out << ListHeading(level, false) << xqendl;
    XqWriteParameterList(itf, out, "    ", level, WidthFromEnvironment());
    return XqHelpOutcome::Answered;
  }
  if (word == "defaults") {
    XqWriteDefaultSettings(itf, out);
    return XqHelpOutcome::Answered;
  }
  if (word == "html") return WriteHtmlFile(itf, program, out);
  WriteParameterHelp(itf, word, out);
  return XqHelpOutcome::Answered;
}

bool HelpRequest(XqInterface& itf, int argc, char** argv, bool summaryWhenNoArguments,
                 xqostream& out) {
  // Failed also gives true, because a page that could not be written was still a help request and
  // not an ordinary command line.
  return XqAnswerHelpRequest(itf, argc, argv, summaryWhenNoArguments, out) !=
         XqHelpOutcome::NotHelp;
}

}  // namespace XqSystem
