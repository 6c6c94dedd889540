// Ring numbering templates matched onto their own ring skeletons, as the
// naming engine does it: the numbered template is read into a query, its
// atoms demand their number of bonds (option word 64), any bond matches, and
// every match is taken (not only unique ones) and its atom pairs read.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqqmol.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqsubsearch.h"

using namespace XqChem;

namespace {

struct Template {
  const char* skeleton;
  const char* numbered;
};

const Template kTemplates[] = {
    {"*1***2*****2*1", "[8*]1[7*][6*][5*]2[4*][3*][2*][1*][10*]2[9*]1"},
    {"*1***2****2**1", "[7*]1[6*][5*][4*]2[3*][2*][1*][10*]2[9*][8*]1"},
    {"*1***2****2**1", "[3*]1[4*][5*][6*]2[7*][8*][9*][10*]2[1*][2*]1"},
    {"*1***2**3*****3**2*1", "[10*]1[9*][8*][7*]2[6*][5*]3[4*][3*][2*][1*][14*]3[13*][12*]2[11*]1"},
    {"*1***2**3*****3*2**1", "[9*]1[10*][11*][12*]2[13*][14*]3[1*][2*][3*][4*][5*]3[6*]2[7*][8*]1"},
    {"*1***2**3*****3*2**1", "[10*]1[9*][8*][7*]2[6*][5*]3[4*][3*][2*][1*][14*]3[13*]2[12*][11*]1"},
    {"*1***2**3*****3*2**1", "[3*]1[2*][1*][14*]2[13*][12*]3[11*][10*][9*][8*][7*]3[6*]2[5*][4*]1"},
    {"*1***2**3*****3*2**1", "[3*]1[4*][5*][6*]2[7*][8*]3[9*][10*][11*][12*][13*]3[14*]2[1*][2*]1"},
    {"*1**2**2*1", "[4*]1[5*][6*]2[1*][2*]2[3*]1"},
    {"*1**2**2*1", "[2*]1[1*][6*]2[5*][4*]2[3*]1"},
    {"*1*2*1*2", "[3*]1[4*]2[2*]1[1*]2"},
    {"*1*******2****2*****1",
     "[11*]1[10*][9*][8*][7*][6*][5*][4*]2[3*][2*][1*][17*]2[16*][15*][14*][13*][12*]1"},
    {"*1*******2****2*****1",
     "[6*]1[7*][8*][9*][10*][11*][12*][13*]2[14*][15*][16*][17*]2[1*][2*][3*][4*][5*]1"},
};

constexpr unsigned kDegreeOnly = 0x40;

// Places the skeleton's atoms in template order, as the numbering does.
unsigned MatchAll(const XqSubSearch& search, const XqMolBase& skeleton,
                  std::vector<XqAtomBase*>& order) {
  unsigned matches = 0;
  for (XqSystem::XqIter<XqMatchBase> m(search.Match(skeleton, false)); m; ++m) {
    for (XqSystem::XqIter<XqAtomMatchPair> p(m->GetAtomPairs()); p; ++p)
      order[p->pattern->GetIsotope() - 1] = p->target;
    ++matches;
  }
  return matches;
}

// The whole step: template read, expressions built, search made, all matches.
void BM_NumberingTemplates(benchmark::State& state) {
  std::vector<XqGraphMol> skeletons;
  for (const Template& t : kTemplates) {
    skeletons.emplace_back();
    XqReadSmilesInto(*skeletons.back(), t.skeleton);
  }
  std::vector<XqAtomBase*> order(32);
  std::int64_t matches = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < std::size(kTemplates); ++i) {
      XqGraphQMol query;
      XqReadSmilesInto(query, kTemplates[i].numbered);
      query.BuildExpressions(kDegreeOnly, 0);
      XqSubSearch search(query);
      matches += MatchAll(search, *skeletons[i], order);
    }
  }
  state.counters["matches/s"] = benchmark::Counter(static_cast<double>(matches),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NumberingTemplates);

// Matching alone, with the search objects made once.
void BM_NumberingTemplateMatchOnly(benchmark::State& state) {
  std::vector<XqGraphMol> skeletons;
  std::vector<std::unique_ptr<XqSubSearch>> searches;
  for (const Template& t : kTemplates) {
    skeletons.emplace_back();
    XqReadSmilesInto(*skeletons.back(), t.skeleton);
    XqGraphQMol query;
    XqReadSmilesInto(query, t.numbered);
    query.BuildExpressions(kDegreeOnly, 0);
    searches.push_back(std::make_unique<XqSubSearch>(query));
  }
  std::vector<XqAtomBase*> order(32);
  std::int64_t matches = 0;
  for (auto _ : state)
    for (std::size_t i = 0; i < searches.size(); ++i)
      matches += MatchAll(*searches[i], *skeletons[i], order);
  state.counters["matches/s"] = benchmark::Counter(static_cast<double>(matches),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NumberingTemplateMatchOnly);

}  // namespace
