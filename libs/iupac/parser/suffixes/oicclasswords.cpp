// The class word after a chain's -oic ending: butanoic acid, butanoic acid
// ester, butanoic anhydride, butanoic hydrazide, butanoic chloride.
#include <vector>

#include "acids/acidskeleton.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

// The class word after an -oic ending (the ending itself read): butanoic
// acid, butanoic acid ester, or a group of AcidClassWordGroup.
bool NameParser::OicClassWord(unsigned n, const std::vector<XqAtomBase*>& saved) {
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  XqAtomBase* c1 = f.Slot(1);
  if (!m_lexer.Expect(Token::WordSeparator)) return false;
  const TokenCode word = ParseAcidClassWord();
  if (word == 0) return false;
  if (word != Word::ACID) return AcidClassWordGroup(word, n, saved);
  AddBond(mol, c1, NewAtomWithHydrogens(mol, 8, 2), 2);
  XqAtomBase* hydroxy = NewAtomWithHydrogens(mol, 8, 1);
  AddBond(mol, c1, hydroxy, 1);
  hydroxy->SetImplicitHCount(1);
  f.SetLocant(kOxygenKey, hydroxy);
  f.SetLocant(0x04000100, hydroxy);
  f.m_groupAtom1 = hydroxy;
  if (n >= 2) {
    f.m_preferredAtom = f.Slot(2);
    f.SetSlot(1, hydroxy);
  }
  AssignGreekLocants(f, false);
  if (m_lexer.ScanFor(Word::ESTER)) {
    if (!ResolveScopeAttachments(mol, &f, nullptr, 1)) return false;
    PushScope(Word::ESTER, true);
    return true;
  }
  return EndParent(saved);
}

// The -oic ending with its class word: butanoic anhydride, butanoic acid
// amide, butanoyl-type halides written as butanoic chloride.
bool NameParser::AcidClassWordGroup(TokenCode word, unsigned,
                                    const std::vector<XqAtomBase*>& saved) {
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  XqAtomBase* c1 = f.Slot(1);
  switch (word) {
    case Word::HYDRAZIDE:
    case Word::SELENOHYDRAZIDE:
    case Word::TELLUROHYDRAZIDE:
    case Word::THIOHYDRAZIDE:
    case Word::SELENOAMIDE:
    case Word::TELLUROAMIDE:
    case Word::THIOAMIDE:
    case Word::WEINREB_AMIDE: {
      // The groups these words share with the ring acids (butanoic
      // hydrazide, butanoic thioamide, butanoic Weinreb amide).
      FragmentPtr built = BuildAcylGroup(std::move(m_fragment), c1, word, 1);
      if (!built) return m_lexer.ReportSyntaxError();
      m_fragment = std::move(built);
      AssignGreekLocants(*m_fragment, false);
      return EndParent(saved);
    }
    default: break;
  }
  AddBond(mol, c1, NewAtomWithHydrogens(mol, 8, 2), 2);
  switch (word) {
    case Word::ALDEHYDE: break;
    case Word::AMIDE: {
      XqAtomBase* nitrogen = NewAtomWithHydrogens(mol, 7, 3);
      AddBond(mol, c1, nitrogen, 1);
      f.m_nAtom = nitrogen;
      f.SetLocant(0x03000100, nitrogen);
      break;
    }
    case Word::ANION: {
      XqAtomBase* oxygen = NewAtomWithHydrogens(mol, 8, 1);
      AddBond(mol, c1, oxygen, 1);
      oxygen->SetFormalCharge(-1);
      m_ionic = true;
      break;
    }
    case Word::ANHYDRIDE: {
      if (!AnhydrideFitsParents()) return false;
      // An oxygen joins a copy of the whole acyl group, made once its
      // prefixes and stereo are placed.
      AssignGreekLocants(f, false);
      // The bridge's bond, which no prefix takes.
      if (c1->GetImplicitHCount() > 0) c1->SetImplicitHCount(c1->GetImplicitHCount() - 1);
      m_anhydrideAcyl = c1;
      if (!EndParent(saved)) return false;
      JoinAnhydrideHalf();
      return true;
    }
    default:
      if (!IsHalideClassWord(word)) return m_lexer.ReportSyntaxError();
      AddBond(mol, c1, BuildSubstituent(mol, word), 1);
      break;
  }
  AssignGreekLocants(f, false);
  return EndParent(saved);
}

}  // namespace XqIUPAC
