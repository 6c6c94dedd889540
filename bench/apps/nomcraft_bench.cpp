// Speed and memory of the nomcraft conversion loop: a list of varied names
// (trivial, systematic, CAS index-style, with stereo) read from memory and
// written as SMILES to a counting stream, exactly as the command converts
// them line by line.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <string>

#include "convertnames.h"
#include "depictforformat.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolstream.h"
#include "xqiupac/xqcasuninvert.h"
#include "xqiupac/xqnametostructure.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqmempool.h"

namespace {

const std::string& NameText() {
  static const std::string text = [] {
    std::ifstream in(NOMCRAFT_BENCH_NAMES, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }();
  return text;
}

// The lines of the list that give a molecule in this build: the cost of a
// complete conversion, without the early exits of names that fail.
const std::string& ParsedNameText() {
  static const std::string text = [] {
    XqChem::XqGraphMol mol(XqChem::XqMolImplType::Graph);
    std::string kept;
    std::size_t start = 0;
    const std::string& all = NameText();
    while (start < all.size()) {
      std::size_t end = all.find('\n', start);
      if (end == std::string::npos) end = all.size();
      const std::string line = all.substr(start, end - start);
      const std::string uninverted = XqIUPAC::UninvertCasName(line.c_str());
      mol->Clear();
      if (XqIUPAC::NameToStructure(*mol, uninverted.empty() ? line.c_str() : uninverted.c_str()))
        kept += line + "\n";
      start = end + 1;
    }
    return kept;
  }();
  return text;
}

double PeakMemoryMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void RunConversion(benchmark::State& state, const std::string& (*names)()) {
  // As the command does, before the first pooled object exists.
  static const bool poolModeSet = [] {
    XqSystem::XqSetMemPoolMode(XqSystem::XqMemPoolMode::UnboundedCache);
    return true;
  }();
  (void)poolModeSet;
  // Warnings about names that do not parse would dominate the time on a
  // terminal; the command's own run sends them to standard error.
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Error);
  const std::string& text = names();
  XqChem::XqGraphMol mol(XqChem::XqMolImplType::Graph);
  XqSystem::XqProgressDots progress(0, 0, "names");
  Nomcraft::ConversionOptions options;
  Nomcraft::ConversionResult last;
  uint64_t bytes = 0;
  for (auto _ : state) {
    XqPlatform::xqisstream input(reinterpret_cast<const unsigned char*>(text.data()), text.size(), false);
    // SMILES into a stream that only counts the bytes.
    XqChem::xqmolostream output(new XqPlatform::xqostream(), true);
    last = Nomcraft::ConvertNames(input, output, options, progress, *mol);
    bytes = output.GetCurrent().tell();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * last.lines));
  state.counters["names"] = static_cast<double>(last.lines);
  state.counters["parsed"] = static_cast<double>(last.records) / static_cast<double>(last.lines);
  state.counters["smiles_bytes"] = static_cast<double>(bytes);
  state.counters["peak_MB"] = PeakMemoryMB();
}

void BM_ConvertNamesToSmiles(benchmark::State& state) { RunConversion(state, NameText); }
BENCHMARK(BM_ConvertNamesToSmiles)->Unit(benchmark::kMillisecond);

void BM_ConvertParsedNamesToSmiles(benchmark::State& state) { RunConversion(state, ParsedNameText); }
BENCHMARK(BM_ConvertParsedNamesToSmiles)->Unit(benchmark::kMillisecond);

// The drawing of one molecule for an output format: "-depict" as the
// command gives it to each record (2D layout; for XYZ, every hydrogen as an
// atom and the drawing relaxed in 3D).
void DepictForFormat(benchmark::State& state, const char* name, unsigned format) {
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Error);
  XqChem::XqGraphMol parsed(XqChem::XqMolImplType::Graph);
  if (!XqIUPAC::NameToStructure(*parsed, name)) {
    state.SkipWithError("the name gives no molecule");
    return;
  }
  XqChem::XqGraphMol mol(XqChem::XqMolImplType::Graph);
  for (auto _ : state) {
    mol->Copy(*parsed);
    Nomcraft::DepictForFormat(*mol, format);
  }
  state.counters["atoms"] = static_cast<double>(mol->CountAtoms());
}

void BM_DepictForXyz(benchmark::State& state, const char* name) {
  DepictForFormat(state, name, XqChem::XqFormat::XYZ);
}
BENCHMARK_CAPTURE(BM_DepictForXyz, quinuclidine, "quinuclidine")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DepictForXyz, cocaine, "cocaine")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DepictForXyz, ciclosporin, "ciclosporin")->Unit(benchmark::kMillisecond);

void BM_DepictForSdf(benchmark::State& state, const char* name) {
  DepictForFormat(state, name, XqChem::XqFormat::SDF);
}
BENCHMARK_CAPTURE(BM_DepictForSdf, ciclosporin, "ciclosporin")->Unit(benchmark::kMillisecond);

}  // namespace
