// Swedish: the word table compiled from swedish.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/swedish.inc"
}  // namespace

const WordTable kSwedishWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
