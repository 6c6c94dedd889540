// Alkyl groups and amines on the fatty acid stems: oleyl, elaidyl, erucyl
// and palmitoleyl are the acids' alkyl groups (C1 a CH2), as the saturated
// stearyl and lauryl are; stearamine, oleamine and palmitamine are the
// alkylamines, not the amides, and so are piperonylamine and
// homopiperonylamine. Hydrocinnamyl is 3-phenylpropyl, the saturated
// cinnamyl (hydrocinnamyl alcohol, hydrocinnamylamine); its acyl group is
// hydrocinnamoyl.
#include "xqchem/xqmolbase.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

namespace {

// Unsaturated fatty stems whose "-yl" form names the alkyl group.
bool IsFattyAlkylStem(TokenCode stem) {
  return stem == Word::OLE || stem == Word::ELAID || stem == Word::ERUC || stem == Word::PALMITOLE;
}

// Stems that name an alkyl group by themselves: piperonyl is
// 3,4-methylenedioxybenzyl and homopiperonyl its 2-arylethyl, so their
// amines (piperonylamine) are the alkylamines, not the amides.
bool IsAlkylNameStem(TokenCode stem) {
  return stem == Word::PIPERONYL || stem == Word::HOMOPIPERONYL;
}

// A fatty chain: at least eight carbons numbered from the acyl carbon.
bool IsFattyChain(const Fragment& fragment, const XqChem::XqAtomBase* acyl) {
  return fragment.Slot(1) == acyl && fragment.SlotCount() >= 8;
}

}  // namespace

bool IsFattyAlkylForm(TokenCode stem, TokenCode suffix, const Fragment& fragment,
                      const XqChem::XqAtomBase* acyl) {
  if (suffix == Word::YL && stem == Word::HYDROCINNAM) return true;
  if (suffix == Word::YL) return IsFattyAlkylStem(stem) && IsFattyChain(fragment, acyl);
  return suffix == Word::AMINE && (IsFattyChain(fragment, acyl) || IsAlkylNameStem(stem));
}

FragmentPtr NameParser::BuildFattyAlkyl(FragmentPtr fragment, XqChem::XqAtomBase* acyl,
                                        TokenCode suffix) {
  // The acyl carbon keeps the hydrogens of a chain end: two, and one for
  // the bond still to be made.
  if (suffix != Word::AMINE) return fragment;
  XqChem::XqAtomBase* nitrogen = m_mol->NewAtom(7);
  nitrogen->SetImplicitHCount(3);
  AddBond(*m_mol, acyl, nitrogen, 1);
  fragment->m_nAtom = nitrogen;
  fragment->m_preferredAtom = nitrogen;
  nitrogen->SetIntType(static_cast<int>(kFirstAttachment));
  return fragment;
}

}  // namespace XqIUPAC
