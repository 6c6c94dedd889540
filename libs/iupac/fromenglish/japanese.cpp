// Japanese: the word table compiled from japanese.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/japanese.inc"
}  // namespace

const WordTable kJapaneseWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
