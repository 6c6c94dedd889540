// Welsh: the word table compiled from welsh.tsv.
#include <iterator>

#include "translators.h"

namespace XqIUPAC {
namespace {
#include "xqiupac/fromenglish/welsh.inc"
}  // namespace

const WordTable kWelshWords = {kRows, std::size(kRows), kComponentBuffer};

std::string EnglishToWelsh(const char* text) { return TranslateWords(kWelshWords, text); }

}  // namespace XqIUPAC
