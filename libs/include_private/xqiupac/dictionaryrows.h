#pragma once
// The trivial-name dictionary: upper-case names of trivial, trade and code names
// and the SMILES of the compounds they denote, compiled into the program.

#include <span>

namespace XqIUPAC {

struct DictionaryRow {
    const char* name;
    const char* smiles;
};

// Every row, sorted strictly ascending by the bytes of the name (the order a
// binary search over the names relies on).
std::span<const DictionaryRow> DictionaryRows();

} // namespace XqIUPAC
