// Polish: the word table compiled from polish.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/polish.inc"
}  // namespace

const WordTable kPolishWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
