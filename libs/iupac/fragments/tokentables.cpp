// The four token tables and the amino-acid fragments: each looks the code up
// among its generated rows and builds the row; codes it does not know give
// null before anything is made.
#include "tokenrows.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace XqIUPAC {

namespace {

FragmentPtr BuildFromTable(XqMolBase& mol, const TokenRows::CodeTable& table, unsigned token) {
  const int row = TokenRows::FindCode(table, token);
  if (row < 0) return nullptr;
  return TokenRows::BuildRow(mol, TokenRows::kRows[row]);
}

}  // namespace

FragmentPtr BuildTokenFragment1(XqMolBase& mol, unsigned token) {
  return BuildFromTable(mol, TokenRows::kTables[0], token);
}

FragmentPtr BuildTokenFragment2(XqMolBase& mol, unsigned token) {
  return BuildFromTable(mol, TokenRows::kTables[1], token);
}

FragmentPtr BuildTokenFragment3(XqMolBase& mol, unsigned token) {
  return BuildFromTable(mol, TokenRows::kTables[2], token);
}

FragmentPtr BuildTokenFragment4(XqMolBase& mol, unsigned token) {
  return BuildFromTable(mol, TokenRows::kTables[3], token);
}

// The backbone (amino nitrogen, alpha carbon, carbonyl group) and side chain
// of an alpha-amino acid; the acid word and its acyl word give the same
// fragment. Null for a code that names no amino acid.
FragmentPtr BuildAminoAcid(XqMolBase& mol, unsigned token) {
  const int recipe = TokenRows::FindCode(TokenRows::kAminoAcidTable, token);
  if (recipe < 0) return nullptr;
  return BuildNotationFragment(mol, TokenRows::kRecipes[recipe]);
}

namespace {

// The codes whose row, in the first table that knows them, is of the kind,
// in one short sorted list.
std::vector<std::uint16_t> CodesOfRowKind(TokenRows::RowKind kind) {
  std::vector<std::uint16_t> codes;
  for (const TokenRows::CodeTable& table : TokenRows::kTables) {
    for (std::size_t i = 0; i < table.count; ++i) {
      const TokenRows::CodeEntry& entry = table.entries[i];
      if (TokenRows::kRows[entry.index].kind != kind) continue;
      // An earlier table that knows the code decides it.
      bool earlier = false;
      for (const TokenRows::CodeTable* t = TokenRows::kTables; t != &table && !earlier; ++t)
        earlier = TokenRows::FindCode(*t, entry.code) >= 0;
      if (!earlier) codes.push_back(entry.code);
    }
  }
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  return codes;
}

bool InCodes(const std::vector<std::uint16_t>& codes, unsigned token) {
  if (codes.empty() || token < codes.front() || token > codes.back()) return false;
  return std::binary_search(codes.begin(), codes.end(), token);
}

}  // namespace

// Asked at every hyphen of a name: the codes gathered once, in place of a
// search of each of the four tables.
bool IsAminoAcylToken(unsigned token) {
  static const std::vector<std::uint16_t> kAminoAcylCodes =
      CodesOfRowKind(TokenRows::kRowAminoAcid);
  return InCodes(kAminoAcylCodes, token);
}

bool IsAminoAcidToken(unsigned token) {
  static const std::vector<std::uint16_t> kAminoAcidCodes = CodesOfRowKind(TokenRows::kRowAcid);
  return InCodes(kAminoAcidCodes, token);
}

}  // namespace XqIUPAC
