// Spanish: the word table compiled from spanish.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/spanish.inc"
}  // namespace

const WordTable kSpanishWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
