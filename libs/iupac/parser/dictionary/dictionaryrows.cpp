// The dictionary rows themselves are generated from dictionary.tsv at build time.
#include "xqiupac/dictionaryrows.h"

namespace XqIUPAC {
namespace {
#include "dictionaryrows_generated.inc"
} // namespace

std::span<const DictionaryRow> DictionaryRows() {
    return {kDictionaryRows, kDictionaryRowCount};
}

} // namespace XqIUPAC
