// Greek: the word table compiled from greek.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/greek.inc"
}  // namespace

const WordTable kGreekWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
