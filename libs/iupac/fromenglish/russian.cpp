// Russian: the word table compiled from russian.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/russian.inc"
}  // namespace

const WordTable kRussianWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
