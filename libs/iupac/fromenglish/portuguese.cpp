// Portuguese: the word table compiled from portuguese.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/portuguese.inc"
}  // namespace

const WordTable kPortugueseWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
