// Dutch: the word table compiled from dutch.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/dutch.inc"
}  // namespace

const WordTable kDutchWords = {kRows, std::size(kRows), kComponentBuffer};

std::string EnglishToDutch(const char* text) { return TranslateWords(kDutchWords, text); }

}  // namespace XqIUPAC
