// Slovak: the word table compiled from slovak.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/slovak.inc"
}  // namespace

const WordTable kSlovakWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
