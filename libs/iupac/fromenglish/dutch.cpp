// Dutch: the word table compiled from dutch.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/dutch.inc"
}  // namespace

const WordTable kDutchWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
