// Throughput of line reading, byte writing and gzip through the streams.
#include <benchmark/benchmark.h>

#include <string>

#include "xqplatform/xqgzstream.h"
#include "xqplatform/xqmemstream.h"

using namespace XqPlatform;

namespace {

// Name-like lines, as the converter reads them.
const std::string& Names() {
  // Built on the first call and shared by the benchmarks, which fetch it before their timed loops.
  static const std::string text = [] {
    std::string s;
    // The size is tested before each append, so the text ends on a whole line a little past 8 MiB.
    for (int i = 0; s.size() < (8u << 20); ++i)
      s += "2-(" + std::to_string(i % 97) + "-chlorophenyl)-N-methyl-" + std::to_string(i) + "-propanamine\n";
    return s;
  }();
  return text;
}

void BM_GetlineMemory(benchmark::State& state) {
  const std::string& text = Names();
  char buf[8192];
  for (auto _ : state) {
    // A fresh stream for each pass starts again at the first line.
    xqisstream in(text.data(), text.size(), false);
    std::size_t lines = 0;
    while (in.getline(buf, sizeof buf)) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_GetlineMemory);

void BM_WriteCharsString(benchmark::State& state) {
  const std::string& text = Names();
  for (auto _ : state) {
    xqosstream out;
    // One insertion per character, so the cost per call dominates rather than the copying.
    for (char c : text) out << c;
    benchmark::DoNotOptimize(out.str().size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WriteCharsString);

void BM_GzipRoundTrip(benchmark::State& state) {
  const std::string& text = Names();
  for (auto _ : state) {
    xqosstream packed;
    {
      // The inner scope destroys the compressor before packed is read, because gzip can write its
      // last block and trailer only once the input has ended.
      xqogzstream gz(&packed, false);
      gz.write(text.data(), text.size());
    }
    const std::string member = packed.str();
    xqigzstream in(new xqisstream(member.data(), member.size(), false), true);
    std::string back;
    in >> back;
    benchmark::DoNotOptimize(back.size());
  }
  // Counts the uncompressed text once per round trip, though it is both packed and unpacked.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_GzipRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
