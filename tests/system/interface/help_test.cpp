// Plain-text, LaTeX and HTML help, and the help requests answered into a
// memory stream.
#include <gtest/gtest.h>

#include "test_support.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqinterfacehelp.h"

using namespace XqSystem;
using XqTest::Args;
using XqTest::XqMessageCapture;
using XqTest::XqStrictness;

namespace {

// Builds small interfaces by direct calls, without a definition text, writes their help into an
// in-memory stream and compares the result, mostly character for character. AddParameter creates
// and names a parameter, and each test then sets just the properties whose output it checks. The
// tests go from a single parameter page through the wrapped list, LaTeX and HTML to HelpRequest,
// which picks a form from the command line. Where one stream serves several checks, it is reset
// between them, since str() returns what has been written so far.
XqParameter* AddParameter(XqInterface& itf, const char* type, const char* name) {
  XqParameter* p = itf.AddParamter(type);
  p->SetName(name);
  return p;
}

// Uses a new stream for each call, so results never run together. A null parameter is allowed and
// yields a single newline.
std::string Help(const XqParameter* p) {
  XqPlatform::xqosstream out;
  XqWriteParameterHelp(p, out);
  return out.str();
}

}  // namespace

TEST(ParameterHelp, PageOfAStringParameter) {
  XqInterface itf;
  XqParameter* in = AddParameter(itf, "string", "-in");
  in->AddAlias("-i");
  in->SetKeyless(1);
  in->SetRequired(true);
  in->SetBrief("Input file name");
  // The Simple line reads true because the visibility was left unset. Keyless has a line here
  // because it was set; the page in the next test, where it was not, has none.
  EXPECT_EQ(Help(in),
            "\n"
            "Contents of parameter -in  \n"
            "    Aliases : -i  \n"
            "    Type : string\n"
            "    Allow list : false\n"
            "    Default : (parameter does not have a default)\n"
            "    Keyless : 1\n"
            "    Simple : true\n"
            "    Required : true\n"
            "    Brief : Input file name\n");
}

TEST(ParameterHelp, DefaultsRangesValuesAndDetails) {
  XqInterface itf;
  // Two defaults are added although the parameter does not allow a list: the page then shows
  // "Allow list : false" and still prints the defaults as a list.
  XqParameter* p = AddParameter(itf, "int", "-x");
  p->AddDefault("1");
  p->AddDefault("2");
  p->AddLegalRange("0", "10");
  p->AddLegalValue("20");
  p->AddIllegalValue("5");
  // At visibility 2 the page says "Hidden flag" where the Simple line would otherwise stand.
  p->SetVisibility(2);
  p->AddDetail("More.");
  EXPECT_EQ(Help(p),
            "\n"
            "Contents of parameter -x  \n"
            "    Type : int\n"
            "    Allow list : false\n"
            "    Default is a list :  \n"
            "        1\n"
            "        2\n"
            "    Hidden flag\n"
            "    Required : false\n"
            "    Legal values : 20\n"
            "    Legal ranges :  \n"
            "        0 to 10\n"
            "    Illegal values : 5\n"
            "    Brief : (No brief description)\n"
            "    Detail  \n"
            "        More.\n");
  XqParameter* s = AddParameter(itf, "string", "-s");
  s->SetDefault("a b");
  // A default containing a space is printed in double quotes. Of the two checks on XqQuoteText
  // below, the tab also brings quotes, while an empty text comes back without any.
  EXPECT_NE(Help(s).find("    Default : \"a b\"\n"), std::string::npos);
  EXPECT_EQ(Help(nullptr), "\n");
  EXPECT_EQ(XqQuoteText(""), "");
  EXPECT_EQ(XqQuoteText("a\tb"), "\"a\tb\"");
}

TEST(ParameterList, WrappingAndVisibility) {
  XqInterface itf;
  AddParameter(itf, "int", "-x")->SetBrief("aaa bbb ccc");
  XqPlatform::xqosstream out;
  // The full line, "    -x : aaa bbb ccc", is 20 characters long. At width 18 it breaks before
  // ccc, after 16 characters; at width 20, tried next, it stays whole, so a line may fill the
  // width exactly.
  XqWriteParameterList(itf, out, "    ", 0, 18);
  EXPECT_EQ(out.str(), "    -x : aaa bbb\n" + std::string(8, ' ') + " ccc\n\n");
  out.reset();
  XqWriteParameterList(itf, out, "    ", 0, 20);
  EXPECT_EQ(out.str(), "    -x : aaa bbb ccc\n\n");

  XqInterface hidden;
  AddParameter(hidden, "int", "-h")->SetVisibility(2);
  XqInterface* cat = hidden.AddInterface();
  cat->SetName("Cat");
  cat->SetBrief("Some");
  AddParameter(*cat, "int", "-n")->SetVisibility(1);
  out.reset();
  // At level 0 neither -h (2) nor -n (1) may be shown, and the heading of Cat is dropped too
  // because nothing under it is left.
  XqWriteParameterList(hidden, out, "    ", 0, 80);
  EXPECT_EQ(out.str(), "");
  out.reset();
  // Level 1 lets -n through and with it the heading of its category, while -h at 2 stays out.
  // Parameters of a category are indented two columns more than its name.
  XqWriteParameterList(hidden, out, "    ", 1, 80);
  EXPECT_EQ(out.str(), "    Cat : Some\n      -n\n\n\n");
}

TEST(LatexHelp, Entries) {
  XqInterface itf;
  XqParameter* in = AddParameter(itf, "string", "-in");
  in->SetBrief("Input file");
  XqPlatform::xqosstream out;
  XqWriteParameterLatex(*in, out);
  // A parameter without a default still gets a Default entry, reading "No default", whereas
  // missing aliases, legal values and ranges leave no entry.
  EXPECT_EQ(out.str(),
            "\n\\item[\\code{-in}] Input file\n"
            "\n\\begin{description}\n"
            "\n\\item[\\code{Type}] string\n"
            "\n\\item[\\code{Default}] No default\n"
            "\n\\end{description}\n\n"
            "\n");
  XqParameter* x = AddParameter(itf, "int", "-x");
  x->AddAlias("-i");
  x->AddAlias("-input");
  x->AddDefault("1");
  x->AddDefault("2");
  x->AddLegalValue("1");
  x->AddLegalValue("2");
  x->AddLegalValue("3");
  x->AddLegalRange("0", "10");
  x->AddDetail("Detail line");
  out.reset();
  XqWriteParameterLatex(*x, out);
  // Each default gets an entry of its own, but aliases and legal values are joined into one, with
  // "and" before the last. The missing brief leaves a space after the item label, and the detail
  // text comes after the description environment is closed.
  EXPECT_EQ(out.str(),
            "\n\\item[\\code{-x}] \n"
            "\n\\begin{description}\n"
            "\n\\item[\\code{Aliases}] -i and -input\n"
            "\n\\item[\\code{Type}] int\n"
            "\n\\item[\\code{Default}] 1\n"
            "\n\\item[\\code{Default}] 2\n"
            "\n\\item[\\code{Legal Values}] 1, 2 and 3\n"
            "\n\\item[\\code{LegalRange}] (0 to 10)\n"
            "\n\\end{description}\n\n"
            "Detail line\n"
            "\n");
}

TEST(HtmlHelp, PageLayout) {
  XqInterface itf;
  XqParameter* in = AddParameter(itf, "string", "-in");
  // The brief names another parameter on purpose: the writer turns -x into a link to that
  // parameter's section, in the list as well as in the section of -in.
  in->SetBrief("Input file name, see -x");
  XqInterface* cat = itf.AddInterface();
  cat->SetName("Cat");
  XqParameter* x = AddParameter(*cat, "int", "-x");
  x->SetVisibility(1);
  x->AddDefault("1");
  x->AddDefault("2");
  x->LoadDefault();
  XqParameter* h = AddParameter(*cat, "bool", "-h");
  h->SetVisibility(2);
  XqPlatform::xqosstream out;
  XqWriteHtmlHelp(itf, out, "nomcraft", "");
  // The hidden -h is missing from the parameter list and from the Parameters line of Cat, yet it
  // has a section of its own. Within Cat the sections are sorted by name, so -h precedes -x
  // although it was added later. The program name appears as Nomcraft, with a capital, and only
  // -in, the simple parameter, is in bold.
  EXPECT_EQ(out.str(),
            "<html>\n<head>\n<title> Help for Nomcraft</title>\n</head>\n<body>\n"
            "<a name=\"top_of_file\"></a><font size=\"6\">\n"
            "Help for Nomcraft</font>\n<hr>\n"
            "<font size=\"5\"><b><u>Parameter list</u></b></font> - Simple parameters are listed in "
            "boldface.  Defaults are listed in parenthesis.<br>\n"
            "<blockquote>\n"
            "<b><a href=#-in>-in</a></b> : Input file name, see <a href=#-x>-x</a> <br><br>\n"
            "<br>\n"
            "<u><a href=#Cat>Cat</a></u><br>\n"
            "<blockquote>\n"
            "<a href=#-x>-x</a> (1 2) : No brief description available\n<br>\n"
            "<br>\n"
            "</blockquote>\n"
            "</blockquote>\n"
            "<a href=#top_of_file>Top</a> of page<br>\n"
            "<hr>\n<font size=\"4\"><u>\nParameter : \n<a name=\"-in\">-in</a></font></u><br>\n"
            "<blockquote>\nType : string<br>\nList allowed : false<br>\nSimple : yes<br>\n"
            "Required : no<br>\nBrief : Input file name, see <a href=#-x>-x</a> <br>\n"
            "<br><a href=#top_of_file>Top</a></blockquote>\n"
            "<hr>\n<font size=\"4\"><u>\nCategory : \n<a name=\"Cat\">Cat</a></font></u><br>\n"
            "<blockquote>\nParameters : <a href=#-x>-x</a>   <br>\n"
            "Parent Category : <a href=#top_of_file>Top level</a><br>\n"
            "<br><a href=#top_of_file>Top</a></blockquote>\n"
            "<hr>\n<font size=\"4\"><u>\nParameter : \n<a name=\"-h\">-h</a></font></u><br>\n"
            "<blockquote>\nType : bool<br>\nList allowed : false<br>\n"
            "Category : <a href=#Cat>Cat</a><br>\nParameter is hidden <br>\nRequired : no<br>\n"
            "<br><a href=#top_of_file>Top</a></blockquote>\n"
            "<hr>\n<font size=\"4\"><u>\nParameter : \n<a name=\"-x\">-x</a></font></u><br>\n"
            "<blockquote>\nType : int<br>\nList allowed : false<br>\n"
            "Category : <a href=#Cat>Cat</a><br>\nDefault : 1 2<br>\nSimple : no<br>\n"
            "Required : no<br>\n<br><a href=#top_of_file>Top</a></blockquote>\n"
            "</body>\n</html>\n");

  XqMessageCapture messages(XqStrictness::NotStrict);
  XqInterface dup;
  // A category and a parameter share the name -in, so automatic links to that name would be
  // ambiguous. This brings a warning, but the page is still written.
  XqInterface* same = dup.AddInterface();
  same->SetName("-in");
  AddParameter(dup, "string", "-in");
  out.reset();
  XqWriteHtmlHelp(dup, out, "", "");
  EXPECT_EQ(messages.Text(), "Warning: Problem with parameter auto-links in html file\n");
  // With an empty program name the head has no title element and the heading is empty. Only the
  // start of the page is compared.
  EXPECT_EQ(out.str().rfind("<html>\n<head>\n</head>\n<body>\n<a name=\"top_of_file\"></a><font size=\"6\">\n"
                            "</font>\n",
                            0),
            0u);
}

TEST(HelpRequest, FormsWrittenToTheGivenStream) {
  XqInterface itf;
  XqParameter* in = AddParameter(itf, "string", "-in");
  in->SetRequired(true);
  in->SetBrief("Input ");
  AddParameter(itf, "int", "-n")->SetRequired(true);
  XqPlatform::xqosstream out;
  Args none{};
  // The boolean decides what an empty command line means: with true the required parameters are
  // listed and the request counts as answered, with false the call returns false.
  EXPECT_TRUE(HelpRequest(itf, none.argc(), none.argv(), true, out));
  EXPECT_EQ(out.str(),
            "No argument specified on the command line\n"
            "Required parameters:\n"
            "    -in : Input \n"
            "    -n\n"
            "For more help type:\n"
            "  prog --help\n");
  out.reset();
  // There is no reset after this call, so the exact comparison below also shows that nothing was
  // written here.
  EXPECT_FALSE(HelpRequest(itf, none.argc(), none.argv(), false, out));
  Args unknown{"--help", "-nosuch"};
  // A name that cannot be found still counts as an answered help request, hence the true result.
  EXPECT_TRUE(HelpRequest(itf, unknown.argc(), unknown.argv(), true, out));
  EXPECT_EQ(out.str(), "Unable to find help for '-nosuch'\n");
  out.reset();
  // N finds -n, so the lookup ignores case and the leading dash may be left out.
  Args byName{"--help", "N"};
  EXPECT_TRUE(HelpRequest(itf, byName.argc(), byName.argv(), true, out));
  EXPECT_EQ(out.str().rfind("\nContents of parameter -n  \n", 0), 0u);
  out.reset();
  // The number after "all" is the line width. "    -in : Input" needs 15 characters, more than 12,
  // so the brief moves to the next line; there it is printed whole even though it still passes the
  // width.
  Args width{"--help", "all", "12"};
  EXPECT_TRUE(HelpRequest(itf, width.argc(), width.argv(), true, out));
  EXPECT_EQ(out.str(), "Parameter list\n    -in :\n          Input\n    -n\n\n");
  // A number after "html" is not an accepted form, so this is not taken as a help request.
  Args notHelp{"--help", "html", "3"};
  EXPECT_FALSE(HelpRequest(itf, notHelp.argc(), notHelp.argv(), true, out));
  // --help is not the first argument here, and the command line is not treated as a request for
  // help.
  Args later{"-in", "--help"};
  EXPECT_FALSE(HelpRequest(itf, later.argc(), later.argv(), true, out));
  out.reset();
  Args defaults{"--help", "defaults"};
  EXPECT_TRUE(HelpRequest(itf, defaults.argc(), defaults.argv(), true, out));
  EXPECT_EQ(out.str(), "#Default settings\n  #-in : (no default setting)\n    #-n : (no default setting)\n");
}
