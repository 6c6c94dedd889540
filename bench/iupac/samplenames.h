// A deterministic list of varied chemical names (systematic and trivial) for
// measuring the naming engine's speed.
#ifndef BENCH_IUPAC_SAMPLENAMES_H
#define BENCH_IUPAC_SAMPLENAMES_H

#include <cstddef>
#include <string>
#include <vector>

namespace XqIUPAC::Bench {

// At least `count` distinct names, the same ones on every call.
std::vector<std::string> BuildSampleNames(std::size_t count);

}  // namespace XqIUPAC::Bench

#endif  // BENCH_IUPAC_SAMPLENAMES_H
