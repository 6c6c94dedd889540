// French: the word table compiled from french.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/french.inc"
}  // namespace

const WordTable kFrenchWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
