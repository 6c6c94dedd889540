// Speed of the name lexer: whole names normalised and cut into tokens.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "samplenames.h"
#include "xqiupac/xqnamelexer.h"

namespace {

using XqIUPAC::NameLexer;
using XqIUPAC::TokenCode;

// The names are generated once, on the first call. The benchmarks call this before their timed
// loops, so the generating is not measured.
const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = XqIUPAC::Bench::BuildSampleNames(12000);
  return names;
}

// Reads every token of the name; returns the number of tokens.
int TokenizeName(const char* name) {
  // The constructor makes the normalised copy of the name, so BM_TokenizeNames measures that copy
  // as well as the cutting into tokens.
  NameLexer lexer(name);
  int tokens = 0;
  for (;;) {
    const TokenCode token = lexer.NextToken();
    // Counted before the test, so the token that ends the loop is included and each name yields at
    // least one. Codes 0 and 7 both stop the reading.
    ++tokens;
    if (token == 0 || token == 7) break;
  }
  return tokens;
}

void BM_TokenizeNames(benchmark::State& state) {
  const std::vector<std::string>& names = Names();
  std::size_t characters = 0;
  for (const std::string& name : names) characters += name.size();
  long tokens = 0;
  for (auto _ : state) {
    for (const std::string& name : names) tokens += TokenizeName(name.c_str());
    benchmark::DoNotOptimize(tokens);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * characters));
  state.counters["names"] = static_cast<double>(names.size());
  state.counters["mean_chars"] = static_cast<double>(characters) / names.size();
  // tokens has grown over all iterations, so it is divided by iterations times names: 180,000
  // tokens after 3 passes over 12,000 names give 5 per name.
  state.counters["tokens_per_name"] = benchmark::Counter(
      static_cast<double>(tokens) / (state.iterations() * names.size()));
}
BENCHMARK(BM_TokenizeNames)->Unit(benchmark::kMillisecond);

// The tokens alone, on lexers built beforehand.
void BM_TokensOnly(benchmark::State& state) {
  const std::vector<std::string>& names = Names();
  std::vector<std::unique_ptr<NameLexer>> lexers;
  for (const std::string& name : names) lexers.push_back(std::make_unique<NameLexer>(name.c_str()));
  std::vector<const char*> starts;
  // The position just after construction is the start of the normalised text. It is saved because
  // reading moves the lexer on; without the reset in the loop, later passes would not read the
  // names from their start again.
  for (const auto& lexer : lexers) starts.push_back(lexer->GetPosition());
  long tokens = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < lexers.size(); ++i) {
      NameLexer& lexer = *lexers[i];
      lexer.SetPosition(starts[i]);
      for (;;) {
        const TokenCode token = lexer.NextToken();
        ++tokens;
        if (token == 0 || token == 7) break;
      }
    }
    benchmark::DoNotOptimize(tokens);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
  // kIsRate divides the tokens by the elapsed time and kInvert turns the result over, giving
  // seconds per token: 1,000 tokens in 50 microseconds make 5e-8, which the library prints as 50n.
  state.counters["ns_per_token"] = benchmark::Counter(
      static_cast<double>(tokens), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TokensOnly)->Unit(benchmark::kMillisecond);

// The normalising copy alone.
void BM_NormaliseNames(benchmark::State& state) {
  const std::vector<std::string>& names = Names();
  for (auto _ : state) {
    for (const std::string& name : names) {
      NameLexer lexer(name.c_str());
      // Using the position keeps the compiler from dropping a lexer that is otherwise only built
      // and destroyed.
      benchmark::DoNotOptimize(lexer.GetPosition());
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
}
BENCHMARK(BM_NormaliseNames)->Unit(benchmark::kMillisecond);

}  // namespace
