// Oxime-type class words after a parent named by one word that has several
// aldehyde or ketone groups (glyoxal dioxime, benzil dioxime, biacetyl
// monoxime), or after a quinone (p-benzoquinone dioxime, anthraquinone
// monoxime): a count for each group converts them all, one word without a
// count converts one of alike groups; any other count leaves open which
// groups it names.
#include <vector>

#include "loop/wordsets.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The oxygens of the aldehyde and ketone groups among the atoms from begin
// on: a C=O whose carbon has no other hetero neighbour (not an acid, ester
// or amide carbon).
std::vector<XqAtomBase*> CarbonylOxygens(XqChem::XqMolBase& mol, unsigned begin) {
  std::vector<XqAtomBase*> oxygens;
  for (XqAtomBase& carbon : XqChem::XqAtomsOf(mol)) {
    if (carbon.GetIndex() < begin || carbon.GetAtomicNum() != 6 || carbon.IsAromatic()) continue;
    XqAtomBase* oxo = nullptr;
    unsigned hetero = 0;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(carbon)) {
      XqAtomBase* next = bond.GetNbr(&carbon);
      if (next->GetAtomicNum() == 6 || next->GetAtomicNum() == 1) continue;
      ++hetero;
      if (next->GetAtomicNum() == 8 && next->GetFormalCharge() == 0 && bond.GetOrder() == 2)
        oxo = next;
    }
    if (oxo && hetero == 1) oxygens.push_back(oxo);
  }
  return oxygens;
}

}  // namespace

bool NameParser::TakeCarbonylClassWords(unsigned begin, bool countedOnly, bool& taken) {
  return TakeClassWordsOf(nullptr, begin, countedOnly, taken);
}

bool NameParser::TakeQuinoneClassWords(const std::vector<XqAtomBase*>& oxygens, bool& taken) {
  return TakeClassWordsOf(&oxygens, 0, false, taken);
}

bool NameParser::TakeClassWordsOf(const std::vector<XqAtomBase*>* known, unsigned begin,
                                  bool countedOnly, bool& taken) {
  taken = false;
  const char* before = m_lexer.GetPosition();
  if (m_lexer.NextToken() != Token::WordSeparator) {
    m_lexer.SetPosition(before);
    return true;
  }
  const unsigned count = ParseMultiplier();
  const TokenCode word = m_lexer.PeekToken();
  std::vector<XqAtomBase*> oxygens;
  if (IsOximeClassWord(word) && (count > 0 || !countedOnly))
    oxygens = known ? *known : CarbonylOxygens(*m_mol, begin);
  // One group is the parent's own rule ("vanillin oxime").
  if (oxygens.size() < 2) {
    m_lexer.SetPosition(before);
    return true;
  }
  m_lexer.NextToken();
  taken = true;
  const unsigned named = count == 0 ? 1 : count;
  if (named == oxygens.size()) {
    for (XqAtomBase* oxygen : oxygens) {
      FragmentPtr carbonyl = OneAtomFragment(oxygen);
      carbonyl->m_groupAtom1 = oxygen;
      if (!ConvertCarbonylForClassWord(word, *m_mol, *carbonyl)) return m_lexer.ReportSyntaxError();
    }
    return true;
  }
  // Prefixes still to be placed could make alike groups unlike.
  const NameScope& scope = *Scope();
  if (named == 1 && !scope.pending && !scope.resolved &&
      ConvertOneOfLikeCarbonyls(word, *m_mol, oxygens)) {
    return true;
  }
  XqSystem::XqGlobalErrorHandler.Warning(
      "The class word names %u group(s) for %u aldehyde or ketone groups, which leaves open the "
      "groups it converts\n",
      named, static_cast<unsigned>(oxygens.size()));
  return false;
}

}  // namespace XqIUPAC
