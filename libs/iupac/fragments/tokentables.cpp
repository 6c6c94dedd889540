// The four token tables and the amino-acid fragments: each looks the code up
// among its generated rows and builds the row; codes it does not know give
// null before anything is made.
#include "tokenrows.h"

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

bool IsAminoAcylToken(unsigned token) {
  for (const TokenRows::CodeTable& table : TokenRows::kTables) {
    const int row = TokenRows::FindCode(table, token);
    if (row >= 0) return TokenRows::kRows[row].kind == TokenRows::kRowAminoAcid;
  }
  return false;
}

}  // namespace XqIUPAC
