// Trivially named acids and their derivatives: a retained stem (acet,
// benz, croton ...) with its ending (acetic acid, acetate, acetyl chloride,
// acetamide). The stem's skeleton comes from its acid written as SMILES; the
// acyl group is then built on the acyl carbon.
#include <memory>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "acidskeleton.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

namespace {

// Builds the structure for a retained acid name: the stem's row in kAcidStems gives the skeleton,
// and the ending decides the group put on its acyl carbon. ParseAcidStem reads the ending and
// checks the parser state, then calls BuildTrivialAcid, which fills the numbered slots, sets the
// double bonds and hands over to BuildAcylGroup. A parent is adopted as the current fragment and
// the waiting prefixes are resolved on it, while an acyl prefix queues its acyl carbon as a
// pending attachment. The builders return null for an unknown stem, an ending without a case or a
// step that failed.
struct AcidStemRow {
  TokenCode stem;
  const char* acid;
  // The acyl carbon's number in the stem; it also goes to BuildAcylGroup as n, where it forms the
  // numbered O and N keys.
  unsigned acylLocant;
  // How many entries of stereo are in use; it must not exceed 2, the size of that array.
  unsigned stereoCount;
  struct {
    unsigned locant;  // the bond from this locant to the next
    bool cis;
  } stereo[2];
  unsigned sharedFrom;  // the atom of this locant also holds the next
  unsigned sharedTo;
};

constexpr AcidStemRow kAcidStems[] = {
#include "acidstems_generated.inc"
};

// The first row with the token wins, so a second row for the same stem would not be reached.
const AcidStemRow* FindStem(TokenCode stem) {
  for (const AcidStemRow& row : kAcidStems)
    if (row.stem == stem) return &row;
  return nullptr;
}

}  // namespace

// The acid's skeleton is laid down first, then the slots are corrected, and the group is built
// last. The acyl carbon is handed out through acylOut, where given, before the group is built, so
// it is set even if the suffix then proves to have no case.
FragmentPtr NameParser::BuildTrivialAcid(TokenCode stem, TokenCode suffix, XqAtomBase** acylOut) {
  const AcidStemRow* row = FindStem(stem);
  if (!row) return nullptr;
  AcidSkeleton skeleton;
  if (!AppendAcidSkeleton(*m_mol, row->acid, row->acylLocant, 0, 1, skeleton)) return nullptr;
  XqAtomBase* acyl = skeleton.acyl[0];
  FragmentPtr fragment = std::move(skeleton.fragment);
  // The slots must reach the higher of the two locants before either is written: with acylLocant 1
  // and sharedTo 4 there are to be four.
  fragment->GrowSlots(row->sharedTo > row->acylLocant ? row->sharedTo : row->acylLocant);
  // A sharedFrom of 0 means that no atom has two locants.
  if (row->sharedFrom != 0) fragment->SetSlot(row->sharedTo, fragment->Slot(row->sharedFrom));
  if (stem == Word::ACET) {
    // Acetyl names number the acyl carbon 1 and the methyl 2; the acid
    // gives locant 1 to the methyl as well, where unnumbered prefixes go.
    XqAtomBase* methyl = fragment->Slot(1);
    fragment->SetSlot(2, methyl);
    fragment->SetSlot(1, acyl);
    // For the acid, slot 1 goes back to the methyl, so slots 1 and 2 both hold it; for the amide
    // or acetyl, slot 1 stays the acyl carbon and slot 2 the methyl.
    if (suffix == Word::IC || suffix == Word::ACID || suffix == Word::OIC) {
      fragment->SetSlot(1, methyl);
      fragment->m_preferredAtom = methyl;
    }
  } else if (!fragment->Slot(row->acylLocant)) {
    fragment->SetSlot(row->acylLocant, acyl);
  }
  // Taken once the slots are final and before the group's atoms are added.
  fragment->m_searchCount = fragment->SlotCount();
  for (unsigned i = 0; i < row->stereoCount; ++i)
    SetCisTransDoubleBond(row->stereo[i].locant, *fragment, row->stereo[i].cis);
  if (acylOut) *acylOut = acyl;
  return BuildAcylGroup(std::move(fragment), acyl, suffix, row->acylLocant);
}

// Puts the group of one ending on the acyl carbon, with no replacement word. An n of 0 means the
// carbon has no number, and then only the plain keys are set.
FragmentPtr NameParser::BuildAcylGroup(FragmentPtr fragment, XqAtomBase* acyl, TokenCode suffix,
                                       unsigned n) {
  XqMolBase& mol = *m_mol;
  Fragment& f = *fragment;
  const LocantCode oKey = 0x04000000;
  const LocantCode nKey = 0x03000000;
  switch (suffix) {
    case Word::ACID:
    case Word::IC:
    case Word::OIC: {
      // The new atom starts with its full hydrogens and the bond uses them up: oxygen begins with
      // 2 and the double bond leaves 0.
      AddBond(mol, acyl, NewAtomWithHydrogens(mol, 8, 2), 2);
      XqAtomBase* hydroxy = NewAtomWithHydrogens(mol, 8, 2);
      AddBond(mol, acyl, hydroxy, 1);
      hydroxy->SetImplicitHCount(1);
      f.m_groupAtom1 = hydroxy;
      f.SetLocant(oKey, hydroxy);
      // The number sits in the second byte: for n = 1 the key is 0x04000100.
      if (n) f.SetLocant(oKey | (n << 8), hydroxy);
      break;
    }
    case Word::ALDEHYDE:
    case Word::OYL:
    case Word::YL:
      AddBond(mol, acyl, NewAtomWithHydrogens(mol, 8, 2), 2);
      break;
    case Word::AMIDE: {
      AddBond(mol, acyl, NewAtomWithHydrogens(mol, 8, 2), 2);
      XqAtomBase* nitrogen = NewAtomWithHydrogens(mol, 7, 3);
      AddBond(mol, acyl, nitrogen, 1);
      f.m_nAtom = nitrogen;
      if (n) f.SetLocant(nKey | (n << 8), nitrogen);
      break;
    }
    case Word::ONITRILE:
    case Word::NITRILE:
      AddBond(mol, acyl, NewAtomWithHydrogens(mol, 7, 3), 3);
      break;
    case Word::OXIME:
    case Word::ALDOXIME:
    case Word::HYDRAZONE:
    case Word::SELENOXIME:
    case Word::TELLUROXIME:
    case Word::THIOXIME: {
      // The aldehyde's oxime: C=N-OH, its N the E/Z position.
      FragmentPtr group = BuildFragment(mol, suffix == Word::ALDOXIME ? TokenCode{Word::OXIME} : suffix);
      XqAtomBase* nitrogen = group ? FirstAtom(*group) : nullptr;
      if (!nitrogen) return nullptr;
      AddBond(mol, acyl, nitrogen, 2);
      MergeLocantMaps(0, *group, f, 0);
      f.SetLocant(Role::DoubleBond, nitrogen);
      break;
    }
    case Word::ATE:
    case Word::OATE: {
      AddBond(mol, acyl, NewAtomWithHydrogens(mol, 8, 2), 2);
      XqAtomBase* oxygen = NewAtomWithHydrogens(mol, 8, 1);
      AddBond(mol, acyl, oxygen, 1);
      oxygen->SetFormalCharge(-1);
      f.SetLocant(oKey, oxygen);
      // Pending prefixes are resolved before the charged oxygen is offered to a waiting group; if
      // nothing waits, the anion stays as it is.
      if (!ResolvePendingAttachments(mol, &f)) return nullptr;
      // ethyl acetate: the substituent named first takes the oxygen.
      AttachWaitingSubstituent(mol, &f, oxygen, 0);
      break;
    }
    default:
      return nullptr;
  }
  return fragment;
}

// Each ending is checked against the parser state: aldehyde, amide, nitrile and -ic acid must be
// the parent in the outermost scope, -ate may also follow a multiplier or a completed part, and
// -yl may stand inside a scope as a prefix.
bool NameParser::ParseAcidStem(TokenCode stem, TokenCode replacement) {
  if (replacement != 0) return m_lexer.ReportSyntaxError();
  const TokenCode ending = m_lexer.PeekToken();
  const bool parentState = (m_state == ParseState::Start || m_state == ParseState::Material) &&
                           InOutermostScope();
  XqMolBase& mol = *m_mol;
  switch (ending) {
    case Word::ALDEHYDE:
    case Word::AMIDE:
    case Word::ONITRILE: {
      if (!parentState) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      TokenCode suffix = ending;
      if (ending == Word::ALDEHYDE) {
        // acetaldehyde oxime: the class word's group in place of the oxygen.
        const char* beforeBlank = m_lexer.GetPosition();
        // Reading the blank is only a trial. If no oxime-like class word follows, the lexer is set
        // back so that the blank is still there for the next step.
        const bool blank = m_lexer.NextToken() == Token::WordSeparator;
        const TokenCode word = m_lexer.PeekToken();
        if (blank && (word == Word::OXIME || word == Word::HYDRAZONE ||
                      word == Word::SELENOXIME || word == Word::TELLUROXIME ||
                      word == Word::THIOXIME)) {
          m_lexer.NextToken();
          suffix = word;
        } else {
          m_lexer.SetPosition(beforeBlank);
        }
      }
      if (!AdoptFragment(BuildTrivialAcid(stem, suffix))) return false;
      if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return false;
      return Complete() == Step::Continue;
    }
    case Word::ATE:
    case Word::OATE: {
      if (!InOutermostScope()) return m_lexer.ReportSyntaxError();
      // In "diacetate" the multiplier 2 builds two separate anions, which are not adopted as the
      // parent. The multiplier is then set to 1, as it has been used.
      if (m_state == ParseState::Multiplier) {
        for (unsigned i = 0; i < m_scope->multiplier; ++i)
          if (!BuildTrivialAcid(stem, ending)) return m_lexer.ReportSyntaxError();
        m_scope->multiplier = 1;
      } else if (m_state == ParseState::Start || m_state == ParseState::Material ||
                 m_state == ParseState::Complete) {
        if (!AdoptFragment(BuildTrivialAcid(stem, ending))) return false;
        if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return false;
      } else {
        return m_lexer.ReportSyntaxError();
      }
      m_lexer.NextToken();
      return Complete() == Step::Continue;
    }
    case Word::IC:
    case Word::OIC: {
      if (!parentState) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      if (!m_lexer.Expect(Token::WordSeparator)) return false;
      // The class word after the blank, not -ic, becomes the suffix, so a word that BuildAcylGroup
      // has no case for yields null.
      const TokenCode word = ParseAcidClassWord();
      if (word == 0) return false;
      if (!AdoptFragment(BuildTrivialAcid(stem, word))) return false;
      if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return false;
      // With an ester word still ahead the name is not finished: a scope is opened for it and
      // Complete is left for later.
      if (word == Word::ACID && m_lexer.ScanFor(Word::ESTER)) {
        PushScope(Word::ESTER, true);
        return true;
      }
      return Complete() == Step::Continue;
    }
    case Word::OYL:
    case Word::YL: {
      m_lexer.NextToken();
      if (m_scope->multiplier != 1) {
        // Read once before the loop, so that all copies are queued alike even though the loop adds
        // to the attachments.
        const bool fromQueue = FromQueue();
        for (unsigned i = 0; i < m_scope->multiplier; ++i) {
          XqAtomBase* acyl = nullptr;
          BuildTrivialAcid(stem, ending, &acyl);
          AddPendingAttachment(acyl, fromQueue, 1, 0);
        }
        m_scope->multiplier = 1;
        DestroyCurrentFragment();
        m_state = ParseState::Material;
        return true;
      }
      XqAtomBase* acyl = nullptr;
      FragmentPtr acid = BuildTrivialAcid(stem, ending, &acyl);
      if (!acid) return m_lexer.ReportSyntaxError();
      if (!AdoptFragment(std::move(acid))) return false;
      const char* beforeBlank = m_lexer.GetPosition();
      if (m_lexer.NextToken() == Token::WordSeparator && IsHalideClassWord(m_lexer.PeekToken())) {
        // acetyl chloride
        if (!parentState) return m_lexer.ReportSyntaxError();
        AddBond(mol, BuildSubstituent(mol, m_lexer.NextToken()), acyl, 1);
        if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return false;
        return Complete() == Step::Continue;
      }
      // No halide follows, so the acyl group is a prefix and the blank is given back.
      m_lexer.SetPosition(beforeBlank);
      if (!ResolveAttachments(mol, m_fragment.get(), m_scope->pending, acyl, 1)) return false;
      // The acyl group's own prefixes, as the chloro of chloroacetyl, are placed by now. They are
      // cleared before the acyl carbon is queued, so that it alone goes on to the next parent.
      ClearPending();
      AddPendingAttachment(acyl, m_scope->count != 0, 1, 0);
      m_state = ParseState::Material;
      return true;
    }
    default:
      return m_lexer.ReportSyntaxError();
  }
}

}  // namespace XqIUPAC
