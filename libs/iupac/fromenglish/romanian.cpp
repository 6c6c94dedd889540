// Romanian: the word table compiled from romanian.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/romanian.inc"
}  // namespace

const WordTable kRomanianWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
