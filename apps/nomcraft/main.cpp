// nomcraft: chemical names in, one per line; molecules out, one record for
// every line that gives a molecule, in input order.
#include <string>

#include "banner.h"
#include "convertnames.h"
#include "nameinput.h"
#include "nomcraftdefinition.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolstream.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqplatform/xqfstream.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqinterface.h"
#include "xqsystem/xqmempool.h"
#include "xqsystem/xqprogressdots.h"

using namespace XqSystem;

namespace {

// Ends the run when the output has refused bytes: a full disk must not look
// like a completed conversion.
void FailOnWriteError(const std::string& outName) {
  if (outName == "-")
    XqGlobalErrorHandler.Fatal("Unable to write to standard output");
  else
    XqGlobalErrorHandler.Fatal("Unable to write to output file: %s", outName.c_str());
}

// Whether a format with a writer serves the output name: "-" (SMILES on
// standard output), a name without an extension (SMILES, as ever: /dev/null,
// a pipe) or a name whose extension names a writable format.
bool HasWriter(const std::string& outName) {
  if (outName == "-") return true;
  const char* ext = XqChem::XqGetFileExtension(outName.c_str());
  if (ext == nullptr || *ext == '\0') return true;
  return XqChem::XqIsWritableFormat(XqChem::XqGetFormatFromExtension(ext));
}

// The extensions of every format with a writer, in format order:
// "smi, mdl, mol, ...".
std::string WritableExtensions() {
  std::string list;
  for (unsigned format = 1; format < XqChem::XqFormat::Count; ++format) {
    if (!XqChem::XqIsWritableFormat(format)) continue;
    for (const char* c = XqChem::XqGetFormatExtensions(format); *c; ++c) {
      if (*c == ',') list += ", ";
      else list += *c;
    }
    list += ", ";
  }
  list.resize(list.size() - 2);
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  // Only this thread allocates; set before the first pooled object exists.
  XqSetMemPoolMode(XqMemPoolMode::UnboundedCache);

  // A silent first pass over the command line, only to learn whether the
  // banner is wanted: the banner then precedes any complaint of the run pass.
  {
    XqInterface first;
    Configure(first, NomcraftDefinition().c_str());
    ParseCommandLine(first, argc, argv, nullptr, XqErrorLevel::Debug);
    if (!first.Get<bool>("-nobanner")) Nomcraft::PrintBanner();
  }

  // Answers help (status 0) and ends on any command-line error (status 1).
  XqInterface itf(NomcraftDefinition().c_str(), argc, argv);

  XqPlatform::xqifstream input;
  const std::string inName = itf.Get<std::string>("-in");
  Nomcraft::OpenNameInput(input, inName);

  // SMILES on standard output unless "-out" names a file or a format.
  XqChem::xqmolostream output;
  const std::string outName = itf.Get<std::string>("-out");
  // A name whose format has no writer is refused before anything is created,
  // with the extensions that would do.
  if (!HasWriter(outName))
    XqGlobalErrorHandler.Fatal(
        "No format is written under the extension of the output file %s; the writable extensions "
        "are %s (each may be followed by .gz)",
        outName.c_str(), WritableExtensions().c_str());
  if (!output.open(outName))
    XqGlobalErrorHandler.Fatal("Unable to create output file: %s\n", outName.c_str());

  Nomcraft::ConversionOptions options;
  options.language = XqIUPAC::XqGetIUPACLanguage(itf.Get<std::string>("-language"));
  options.dots = itf.Get<bool>("-dots");
  options.empty = itf.Get<bool>("-empty");
  options.hasTag = itf.Has<std::string>("-tag");
  if (options.hasTag) options.tag = itf.Get<std::string>("-tag");
  options.depict = itf.Get<bool>("-depict");

  XqChem::XqGraphMol mol(XqChem::XqMolImplType::Graph);
  XqProgressDots progress(10000, 200, "names");

  if (Nomcraft::ConvertNames(input, output, options, progress, *mol).outputFailed) FailOnWriteError(outName);
  // A read error is not the end of the names: the records so far are kept,
  // but the run does not pass for complete.
  if (input.error()) {
    output.close();
    Nomcraft::FailOnReadError(inName);
  }
  if (options.dots) progress.Finish();
  if (!output.close()) FailOnWriteError(outName);
  return 0;
}
