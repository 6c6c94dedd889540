#include "convertnames.h"

#include <cstring>

#include "depictforformat.h"
#include "formatcaveats.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqsddata.h"
#include "xqiupac/xqcasuninvert.h"
#include "xqiupac/xqnamecase.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqnamemarkup.h"
#include "xqiupac/xqnametostructure.h"
#include "xqiupac/xqtranslate.h"
#include "xqsystem/xqerror.h"

namespace Nomcraft {

namespace {

// The name of one line as the parser reads it: an English name as it
// stands (the parser puts a CAS index-style name in uninverted order); a
// name in another language uninverted, in markup with its case folded and
// translated into English.
const char* EnglishName(const char* line, int language, std::string& uninverted, std::string& text) {
  if (language == XqIUPAC::LanguageAmericanEnglish) return line;
  uninverted = XqIUPAC::UninvertCasName(line);
  const char* name = uninverted.empty() ? line : uninverted.c_str();
  const std::string folded = XqIUPAC::FoldNameCase(XqIUPAC::Utf8ToMarkup(name).c_str());
  text = XqIUPAC::PutGroupBeforeAnion(
      XqIUPAC::TranslateToEnglish(folded.c_str(), static_cast<unsigned>(language)),
      static_cast<unsigned>(language));
  return text.c_str();
}

// A line with nothing to read: empty, or spaces and tabs only (the line
// reader has already dropped the other control bytes).
bool IsBlank(const char* line) {
  for (; *line; ++line)
    if (*line != ' ' && *line != '\t') return false;
  return true;
}

}  // namespace

ConversionResult ConvertNames(XqPlatform::xqistream& input, XqChem::xqmolostream& output,
                  const ConversionOptions& options, XqSystem::XqProgressDots& progress,
                  XqChem::XqMolBase& mol) {
  using XqSystem::XqGlobalErrorHandler;
  ConversionResult result;
  // One byte more than a name may have tells a cut line from a full one.
  char line[MaxNameLength + 2];
  std::string uninverted;
  std::string text;
  FormatCaveats caveats(output.GetFormat(), options.depict);
  while (input.getline(line, sizeof line)) {
    ++result.lines;
    if (options.dots) progress.Add(1);
    if (std::memchr(line, '\0', MaxNameLength + 1) == nullptr) {
      line[MaxNameLength] = '\0';
      XqGlobalErrorHandler.Warning(
          "Line %lu is longer than %u characters: only its first %u are read.", result.lines,
          MaxNameLength, MaxNameLength);
    }
    // A blank line is no name: it gives a record only where "-empty" asks
    // for one a line.
    if (!options.empty && IsBlank(line)) continue;
    mol.Clear();
    const char* name = EnglishName(line, options.language, uninverted, text);
    if (!XqIUPAC::NameToStructure(mol, name) ||
        !XqIUPAC::ReadOneWordEsterOfLanguage(mol, name, options.language)) {
      // The parser does not echo a name this long: say which line failed.
      const std::size_t length = std::strlen(name);
      if (length > XqIUPAC::LongestEchoedName)
        XqGlobalErrorHandler.Warning("Line %lu: the name of %zu characters does not parse.",
                                     result.lines, length);
      if (!options.empty) continue;
      mol.Clear();
    }
    if (options.hasTag) XqChem::XqPutSDTag(mol, options.tag, line);
    mol.SetTitle(line);
    if (options.depict) DepictForFormat(mol, output.GetFormat());
    caveats.Note(mol);
    if (XqChem::XqWriteMolToStream(output, mol) == XqChem::XqWriteStatus::WriteFailed) {
      result.outputFailed = true;
      break;
    }
    ++result.records;
  }
  return result;
}

}  // namespace Nomcraft
