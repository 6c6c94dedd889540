// Hungarian: the word table compiled from hungarian.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/hungarian.inc"
}  // namespace

const WordTable kHungarianWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
