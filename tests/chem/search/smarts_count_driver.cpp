// Test driver: for each SMARTS pattern (one per line of the first file) and
// each target SMILES (one per line of the second), prints the number of
// unique matches; one output line per pattern, "E" for a pattern that does
// not read, "T" for a target that does not read.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqsubsearch.h"
#include "xqsystem/xqerror.h"

using namespace XqChem;

namespace {

std::vector<std::string> Lines(const char* path) {
  std::vector<std::string> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s patterns.sma targets.smi\n", argv[0]);
    return 2;
  }
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  const std::vector<std::string> patterns = Lines(argv[1]);
  std::vector<XqGraphMol> targets;
  std::vector<bool> readable;
  for (const std::string& smi : Lines(argv[2])) {
    targets.emplace_back();
    readable.push_back(XqReadSmilesInto(*targets.back(), smi));
  }
  for (const std::string& p : patterns) {
    XqSubSearch search(p.c_str());
    if (!search.IsValid()) {
      std::printf("E\n");
      continue;
    }
    search.SetMatchLimit(0);
    std::string line;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      if (!line.empty()) line += ' ';
      if (!readable[i]) {
        line += 'T';
        continue;
      }
      unsigned n = 0;
      for (XqSystem::XqIter<XqMatchBase> m(search.Match(*targets[i], true)); m; ++m) ++n;
      line += std::to_string(n);
    }
    std::printf("%s\n", line.c_str());
  }
  return 0;
}
