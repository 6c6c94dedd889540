#include "convertnames.h"

#include "depictforformat.h"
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

// The name of one line as the parser reads it: a CAS index-style name in
// uninverted order; a name in another language in markup with its case
// folded, translated into English.
const char* EnglishName(const char* line, int language, std::string& uninverted, std::string& text) {
  uninverted = XqIUPAC::UninvertCasName(line);
  const char* name = uninverted.empty() ? line : uninverted.c_str();
  if (language == XqIUPAC::LanguageAmericanEnglish) return name;
  const std::string folded = XqIUPAC::FoldNameCase(XqIUPAC::Utf8ToMarkup(name).c_str());
  text = XqIUPAC::TranslateToEnglish(folded.c_str(), static_cast<unsigned>(language));
  return text.c_str();
}

}  // namespace

ConversionResult ConvertNames(XqPlatform::xqistream& input, XqChem::xqmolostream& output,
                  const ConversionOptions& options, XqSystem::XqProgressDots& progress,
                  XqChem::XqMolBase& mol) {
  ConversionResult result;
  char line[MaxNameLength + 1];
  std::string uninverted;
  std::string text;
  while (input.getline(line, sizeof line)) {
    ++result.lines;
    if (options.dots) progress.Add(1);
    mol.Clear();
    const char* name = EnglishName(line, options.language, uninverted, text);
    if (!XqIUPAC::NameToStructure(mol, name)) {
      if (!options.empty) continue;
      mol.Clear();
    }
    if (options.hasTag) XqChem::XqPutSDTag(mol, options.tag, line);
    mol.SetTitle(line);
    if (options.depict) DepictForFormat(mol, output.GetFormat());
    if (XqChem::XqWriteMolToStream(output, mol) == XqChem::XqWriteStatus::WriteFailed) {
      result.outputFailed = true;
      break;
    }
    ++result.records;
  }
  return result;
}

}  // namespace Nomcraft
