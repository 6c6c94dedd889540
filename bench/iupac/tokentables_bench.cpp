// Speed of the token tables: the fragment of a vocabulary word, built for
// every parent, retained and functional-parent word of every name.
#include <benchmark/benchmark.h>

#include "buildloop.h"
#include "xqchem/xqmolhandle.h"
#include "xqiupac/fragmentbuilders.h"

namespace {

using namespace XqIUPAC;

using Bench::RunBuilds;

void RunTokens(benchmark::State& state, const unsigned* tokens, unsigned n) {
  unsigned i = 0;
  RunBuilds(state, [&](XqMolBase& mol) { benchmark::DoNotOptimize(BuildFragment(mol, tokens[i++ % n])); });
}

// Words of each table written atom by atom: acetone, benzyl, ethylene,
// glycerol, nitric, methylene, sulfuric, urea.
void BM_TokenFragmentWords(benchmark::State& state) {
  static const unsigned kTokens[] = {259, 493, 1019, 1103, 1569, 1514, 2268, 2584};
  RunTokens(state, kTokens, 8);
}
BENCHMARK(BM_TokenFragmentWords);

// Words built on a ring or chain with edits: catechol, isobutyl, resorcinol,
// tosyl, xanthone.
void BM_TokenFragmentEditedWords(benchmark::State& state) {
  static const unsigned kTokens[] = {806, 1338, 1996, 2501, 2614};
  RunTokens(state, kTokens, 5);
}
BENCHMARK(BM_TokenFragmentEditedWords);

// Amino-acid words: alanine, glycyl, lysine, phenylalanine, tryptophan.
void BM_AminoAcidWords(benchmark::State& state) {
  static const unsigned kTokens[] = {278, 1110, 1455, 1805, 2545};
  RunTokens(state, kTokens, 5);
}
BENCHMARK(BM_AminoAcidWords);

}  // namespace
