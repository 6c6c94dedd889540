// The imidic, hydrazonic, hydroxamic and hydroximic acid endings, their
// anions (-imidate, -hydrazonate, -hydroxamate, -hydroximate, with their
// peroxo and chalcogen forms) and acyl forms (-imidoyl, -hydrazonoyl,
// -hydroximoyl).
#include "suffixes/acylrecipes.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The anion form of the group (-imidate, -hydrazonate ...): the ending's row
// in the chain rule of suffixrows.tsv.
bool IsAnionForm(TokenCode suffix) {
  return ChainSuffixRowOf(suffix).kind == ChainSuffix::GroupAnion;
}

}  // namespace

AcylRecipe BuildImidicAcidRecipe(AcylBuilder& b, TokenCode suffix, TokenCode modifier) {
  Fragment& f = b.f;
  XqAtomBase* acyl = b.acyl;
  switch (suffix) {
    case Word::HYDRAZONATE:
    case Word::OHYDRAZONATE:
    case Word::OHYDRAZONOSELENOATE:
    case Word::OHYDRAZONOTELLUROATE:
    case Word::OHYDRAZONOTHIOATE:
    case Word::OHYDRAZONOPEROXOATE:
    case Word::HYDRAZONIC:
    case Word::OHYDRAZONIC:
    case Word::OHYDRAZONOSELENOIC:
    case Word::OHYDRAZONOTELLUROIC:
    case Word::OHYDRAZONOTHIOIC:
    case Word::OHYDRAZONOPEROXOIC:
    case Word::OHYDRAZONOYL: {
      XqAtomBase* imino = b.On(acyl, 7, 2, 1);
      XqAtomBase* terminal = b.On(imino, 7, 1, 2);
      b.Attachment(terminal, 0);
      if (suffix == Word::OHYDRAZONOYL) {
        f.m_groupAtom1 = nullptr;
        break;
      }
      const bool anion = IsAnionForm(suffix);
      unsigned element = 8;
      if (suffix == Word::OHYDRAZONOSELENOATE || suffix == Word::OHYDRAZONOSELENOIC) element = 34;
      if (suffix == Word::OHYDRAZONOTELLUROATE || suffix == Word::OHYDRAZONOTELLUROIC) element = 52;
      if (suffix == Word::OHYDRAZONOTHIOATE || suffix == Word::OHYDRAZONOTHIOIC) element = 16;
      XqAtomBase* group = b.On(acyl, element, 1, anion ? 0 : 1);
      if (suffix == Word::OHYDRAZONOPEROXOATE || suffix == Word::OHYDRAZONOPEROXOIC) {
        group->SetImplicitHCount(1);
        group = b.On(group, 8, 1, anion ? 0 : 1);
      }
      if (anion) group->SetFormalCharge(-1);
      b.KeyChalcogen(group);
      if (!anion) f.m_groupAtom1 = group;
      break;
    }
    case Word::HYDROXAMATE:
    case Word::OHYDROXAMATE:
    case Word::HYDROXAMIC:
    case Word::OHYDROXAMIC: {
      const bool anion = IsAnionForm(suffix);
      b.Doubly(modifier);
      XqAtomBase* nitrogen = b.On(acyl, 7, 1, 2);
      XqAtomBase* oxygen = b.On(nitrogen, 8, 1, anion ? 0 : 1);
      if (anion) oxygen->SetFormalCharge(-1);
      b.Attachment(nitrogen, 0);
      f.SetLocant(kOxygenKey, oxygen);
      if (!anion) f.m_groupAtom1 = oxygen;
      break;
    }
    case Word::HYDROXIMATE:
    case Word::OHYDROXIMATE:
    case Word::HYDROXIMIC:
    case Word::OHYDROXIMIC:
    case Word::OHYDROXIMOYL: {
      XqAtomBase* imino = b.On(acyl, 7, 2, 1);
      XqAtomBase* oxime = b.On(imino, 8, 1, 1);
      f.SetLocant(kOxygenKey, oxime);
      if (suffix == Word::OHYDROXIMOYL) break;
      const bool anion = IsAnionForm(suffix);
      XqAtomBase* group = b.On(acyl, 8, 1, anion ? 0 : 1);
      if (anion) group->SetFormalCharge(-1);
      if (!anion) f.m_groupAtom1 = group;
      break;
    }
    case Word::IMIDATE:
    case Word::IMIDIC:
    case Word::IMIDOPEROXOATE:
    case Word::IMIDOPEROXOIC:
    case Word::IMIDOSELENOIC:
    case Word::IMIDOTELLUROIC:
    case Word::IMIDOTHIOIC:
    case Word::IMIDOYL: {
      XqAtomBase* imino = b.On(acyl, 7, 2, 1);
      b.Attachment(imino, 0);
      if (suffix == Word::IMIDOYL) break;
      const bool anion = IsAnionForm(suffix);
      unsigned element = 8;
      if (suffix == Word::IMIDOSELENOIC) element = 34;
      if (suffix == Word::IMIDOTELLUROIC) element = 52;
      if (suffix == Word::IMIDOTHIOIC) element = 16;
      XqAtomBase* group = b.On(acyl, element, 1, anion ? 0 : 1);
      b.KeyChalcogen(group);
      if (suffix == Word::IMIDOPEROXOATE || suffix == Word::IMIDOPEROXOIC) {
        group->SetImplicitHCount(1);
        group = b.On(group, 8, 1, anion ? 0 : 1);
        f.SetLocant(kOxygenKey, group);
      }
      if (anion) group->SetFormalCharge(-1);
      if (!anion) f.m_groupAtom1 = group;
      break;
    }
    default: return AcylRecipe::NotMine;
  }
  return AcylRecipe::Built;
}

}  // namespace XqIUPAC
