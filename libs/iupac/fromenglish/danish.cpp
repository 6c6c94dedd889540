// Danish: the word table compiled from danish.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/danish.inc"
}  // namespace

const WordTable kDanishWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
