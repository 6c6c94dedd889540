// Chinese: the word table compiled from chinese.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/chinese.inc"
}  // namespace

const WordTable kChineseWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
