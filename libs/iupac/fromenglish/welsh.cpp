// Welsh: the word table compiled from welsh.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/welsh.inc"
}  // namespace

const WordTable kWelshWords = {kRows, std::size(kRows), kComponentBuffer};

}  // namespace XqIUPAC
