// Irish: the word table compiled from irish.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/irish.inc"
}  // namespace

const WordTable kIrishWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
