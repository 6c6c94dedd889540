// Speed of the translators into English: names in markup, as the program
// hands them over, translated once per iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "xqiupac/xqnamecase.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqiupac/xqnamemarkup.h"
#include "xqiupac/xqtranslate.h"

namespace {

using namespace XqIUPAC;

// Times TranslateToEnglish on short lists of chemical names, one list per source language, and
// reports bytes and names per second. The lists are made on first use and turned into case-folded
// markup there, so the timed loop covers translation alone. The benchmark argument is a plain
// index into the list of samples, so the registered range and the list must change together.
struct Sample {
  int language;
  std::vector<std::string> names;  // UTF-8
};

const std::vector<Sample>& Samples() {
  static const std::vector<Sample> samples = [] {
    std::vector<Sample> raw = {
        {LanguageSpanish,
         {"ácido 2-clorobenzoico", "cloruro de sodio", "but-2-eno-1,4-diol", "2-metilpropano"}},
        {LanguageGerman,
         {"2-chlorpropansäure", "natriumchlorid", "ethan-1,2-diamin", "cyclohexanonoxim"}},
        {LanguageChinese, {"乙酸乙酯", "二甲基亚砜", "反-2-丁烯", "1氢-吡唑"}},
        {LanguageJapanese, {"ヘキサ-1,3-ジエン", "2-クロロプロパン", "ジエチル=エーテル", "安息香酸"}},
        {LanguageRussian, {"уксусная кислота", "1-бром-2-хлорэтан", "тиено[2,3-с]пиридин"}},
        {LanguageHungarian, {"nátrium-klorid", "2-klór-etánsav", "piridin-1-oxid"}},
    };
    // Each name is replaced in place, so the byte rate reported later counts markup bytes, not the
    // UTF-8 bytes written above.
    for (Sample& sample : raw)
      for (std::string& name : sample.names)
        name = FoldNameCase(Utf8ToMarkup(name.c_str()).c_str());
    return raw;
  }();
  return samples;
}

void BM_TranslateToEnglish(benchmark::State& state) {
  const Sample& sample = Samples()[state.range(0)];
  std::size_t bytes = 0;
  for (const std::string& name : sample.names) bytes += name.size();
  for (auto _ : state) {
    for (const std::string& name : sample.names) {
      std::string english = TranslateToEnglish(name.c_str(), sample.language);
      benchmark::DoNotOptimize(english);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * sample.names.size()));
}
// DenseRange includes both ends: 0 to 5 covers the six samples, and a seventh would need 6 here.
BENCHMARK(BM_TranslateToEnglish)->DenseRange(0, 5);

}  // namespace
