// German: the word table compiled from german.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/german.inc"
}  // namespace

const WordTable kGermanWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
