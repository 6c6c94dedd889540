// Italian: the word table compiled from italian.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/italian.inc"
}  // namespace

const WordTable kItalianWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
