// The principal suffix after a chain or carbocycle stem (the chain rule of
// suffixrows.tsv): butanal, propan-2-ol, butanoic acid, ethanamine, butan-2-yl.
#include <vector>

#include "acids/acidskeleton.h"
#include "loop/wordsets.h"
#include "suffixes/anionstemlocant.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

// propanthione, cyclohexathione: =S, =Se or =Te, on a chain of three or
// more at C2 when no locant names the place. After the connecting a of a
// ring (cyclohexaselenone) selenone and tellurone stand for selone and
// tellone.
bool NameParser::ChalcogenKetone(TokenCode token, unsigned n, bool cyclic,
                                 const std::vector<XqAtomBase*>& saved) {
  m_lexer.NextToken();
  NameScope& scope = *Scope();
  Fragment& f = *m_fragment;
  if (scope.count == 0 && scope.multiplier == 1 && n >= 3 && !cyclic && f.Slot(2) &&
      f.Slot(2)->GetImplicitHCount() == 2) {
    QueueLocant(NumericLocant(2));
  }
  TokenCode group = token;
  if (token == Word::SELENONE) group = Word::SELONE;
  if (token == Word::TELLURONE) group = Word::TELLONE;
  MultiplySubstituentGroup(group, 2);
  m_state = ParseState::Material;
  return EndParent(saved);
}

// butanal, butaldehyde: =O at C1, or the group of an oxime-type class word
// after a blank (butanal oxime) or later in the component, where the groups
// named on the word stand before it (butanal phenylhydrazone): that word
// then opens its scope on the aldehyde.
bool NameParser::ChainAldehyde(unsigned n, bool cyclic, const std::vector<XqAtomBase*>& saved) {
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  XqAtomBase* c1 = f.Slot(1);
  if (cyclic) return m_lexer.ReportSyntaxError();
  m_lexer.NextToken();
  // butanal oxime: the class word's group in place of the oxygen.
  TokenCode classWord = 0;
  const char* beforeBlank = m_lexer.GetPosition();
  if (m_lexer.NextToken() == Token::WordSeparator) {
    const TokenCode word = m_lexer.PeekToken();
    if (IsOximeClassWord(word)) {
      m_lexer.NextToken();
      classWord = word;
    }
  }
  TokenCode ahead = 0;
  if (classWord == 0) {
    m_lexer.SetPosition(beforeBlank);
    ahead = FindClassWordAhead(m_lexer);
    classWord = ahead;
  }
  if (classWord != 0) {
    FragmentPtr group = BuildFragment(mol, classWord);
    XqAtomBase* first = group ? FirstAtom(*group) : nullptr;
    if (!first) return m_lexer.ReportSyntaxError();
    MergeLocantMaps(NumericLocant(1), *group, f, 0);
    AddBond(mol, c1, first, 2);
    // C1's entry is cleared below, so the descriptors of the new C=N
    // bond, (E)- and (1E)-, reach it through the double-bond key.
    if (XqAtomBase* earlier = f.GetAtom(Role::DoubleBond)) {
      f.SetLocant(Role::SecondDoubleBond, earlier);
    }
    f.SetLocant(Role::DoubleBond, c1);
    if (n >= 2) {
      for (StereoRecord& record : Scope()->stereo) {
        const bool bondCode = record.code == 'E' || record.code == 'Z';
        if (bondCode && record.locant == NumericLocant(1)) record.locant = 0;
      }
    }
  } else {
    AddBond(mol, c1, NewAtomWithHydrogens(mol, 8, 2), 2);
  }
  // Greek letters count from the carbon after the aldehyde carbon
  // (alpha-chlorobutanal), as for the acid.
  AssignGreekLocants(f, false);
  if (n >= 2) f.SetSlot(1, nullptr);
  if (ahead != 0) {
    if (!PlaceParentPrefixes(saved)) return false;
    PushScope(ahead, true);
    return true;
  }
  return EndParent(saved);
}

// methoxy, butanoxy: an oxygen on C1 is the attachment atom.
bool NameParser::ChainAlkoxy(unsigned n, bool cyclic) {
  m_lexer.NextToken();
  XqAtomBase* attachment = NewAtomWithHydrogens(*m_mol, 8, 2);
  AddBond(*m_mol, m_fragment->Slot(1), attachment, 1);
  if (!cyclic && !PlaceChainEndPrefixes(n, 0)) return false;
  return EndAlkoxy(Word::OXY, n, attachment);
}

// The principal suffix after a chain or carbocycle stem. The rows come from
// suffixrows.tsv; the ionic words set the flag first. This rule reads the
// groups at the queued locants (propan-2-ol, propanone, ethanamine,
// butan-2-yl), ParseChainEndSuffix those at the chain's ends.
bool NameParser::ParsePrincipalSuffix(unsigned n, bool cyclic,
                                      const std::vector<XqAtomBase*>& saved) {
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  XqAtomBase* c1 = f.Slot(1);
  const TokenCode token = m_lexer.PeekToken();
  if (SuffixSetsIonicFlag(token)) m_ionic = true;
  switch (ChainSuffixRowOf(token).kind) {
    case ChainSuffix::KeptE: {
      // The kept e of -ane before a consonant or a multiplier: one character.
      m_lexer.SetPosition(m_lexer.GetPosition() + 1);
      return ParseMultipliedSuffix(n, cyclic, saved);
    }
    case ChainSuffix::Bridge: {
      // A bridge (1,4-ethanonaphthalene): both chain ends wait for the
      // parent's atoms at the queued locants.
      NameScope& scope = *Scope();
      if (cyclic || scope.count < 2 * scope.multiplier) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      AddPendingAttachment(c1, true, 1, 0);
      AddPendingAttachment(f.Slot(n), true, 1, 0);
      return true;
    }
    case ChainSuffix::Imine: {
      m_lexer.NextToken();
      XqAtomBase* at = c1;
      if (Scope()->head) {
        at = FindAtomByLocant(Scope()->head->locant, &f, 2, nullptr, 1);
        PopLocantHead();
      }
      XqAtomBase* group = BuildSubstituent(mol, token);
      if (!at || !group) return m_lexer.ReportSyntaxError();
      AddBond(mol, at, group, 2);
      f.m_nAtom = group;
      return EndParent(saved);
    }
    case ChainSuffix::Ketone: {
      m_lexer.NextToken();
      if (Scope()->count == 0 && Scope()->multiplier == 1 && !cyclic) {
        if (n <= 2) {
          QueueLocant(NumericLocant(1));
        } else if (f.Slot(2) && f.Slot(2)->GetImplicitHCount() == 2) {
          QueueLocant(NumericLocant(2));
        }
      } else if (Scope()->count == 0 && Scope()->multiplier > 1 && n > 2 && !cyclic &&
                 !QueueInnerKetoneLocants(n, Scope()->multiplier)) {
        return false;
      }
      if (!SuffixLocantsFitMultiplier()) return false;
      return KetoneGroups(Word::ONE, saved);
    }
    case ChainSuffix::Hydroxy: {
      m_lexer.NextToken();
      const bool fromQueue = FromQueue();
      const unsigned m = Scope()->multiplier;
      for (unsigned i = 0; i < m; ++i) {
        // The groups take their slots in the order of their locants; the
        // queue gives them from its tail.
        XqAtomBase* group = BuildSubstituent(mol, token);
        const bool located = fromQueue && Scope()->tail;
        RegisterHydroxySuffixAtom(token, located ? Scope()->tail->locant : 0, group, f,
                                  located ? m - 1 - i : i);
        AddPendingAttachment(group, fromQueue, 1, 0);
      }
      Scope()->multiplier = 1;
      return EndParent(saved);
    }
    case ChainSuffix::Alkoxy:
      // butanoxy: the alkoxy group after the saturated ending.
      if (Scope()->count != 0) return m_lexer.ReportSyntaxError();
      return ChainAlkoxy(n, cyclic);
    case ChainSuffix::ChalcogenKetone: return ChalcogenKetone(token, n, cyclic, saved);
    case ChainSuffix::Amine: {
      // ethanamine, ethanaminium, propan-2-aminium, ethanaminyl.
      m_lexer.NextToken();
      const unsigned m = Scope()->multiplier;
      if (m > 2 || (m == 2 && (cyclic || n < 2))) return m_lexer.ReportSyntaxError();
      for (unsigned i = 0; i < m; ++i) {
        XqAtomBase* at = i == 0 ? c1 : f.Slot(n);
        LocantCode locant = NumericLocant(i == 0 ? 1 : n);
        if (Scope()->head) {
          locant = Scope()->head->locant;
          at = FindAtomByLocant(locant, &f, 1, nullptr, 1);
          PopLocantHead();
        }
        XqAtomBase* nitrogen = BuildSubstituent(mol, token);
        if (!at || !nitrogen) return m_lexer.ReportSyntaxError();
        AddBond(mol, at, nitrogen, 1);
        if (i == 0) {
          f.m_nAtom = nitrogen;
        } else {
          f.m_nPrimeAtom = nitrogen;
        }
        if (IsPlainNumericLocant(locant))
          f.SetLocant(MakeLocant(LocantFamily::N, LocantNumber(locant)), nitrogen);
      }
      Scope()->multiplier = 1;
      return EndParent(saved);
    }
    case ChainSuffix::Yl: {
      // butan-2-yl: the substituent attaches at the queued locant.
      m_lexer.NextToken();
      const unsigned order = ReadAttachmentOrder(m_lexer);
      XqAtomBase* at = c1;
      if (Scope()->tail) {
        at = FindAtomByLocant(Scope()->tail->locant, &f, order, nullptr, 1);
        PopLocantTail();
        if (!at) return m_lexer.ReportSyntaxError();
      }
      return EndSubstituent(token, n, at, order);
    }
    default: return ParseChainEndSuffix(token, n, cyclic, saved);
  }
}

// The groups of the chain rule at C1 or at both chain ends: butanal,
// butanenitrile, ethyl butanoate, butanamide, butanoic acid, butanoyl
// chloride, butandioic acid; else the rows of ParseChainSuffixRow.
bool NameParser::ParseChainEndSuffix(TokenCode token, unsigned n, bool cyclic,
                                     const std::vector<XqAtomBase*>& saved) {
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  XqAtomBase* c1 = f.Slot(1);
  // A list between the stem and the ending is the suffix's own ("hexan-2-
  // oate", "hexan-2-oyl"). The anion word of an ester or salt may find a
  // locant of the word before it queued ("4-piperidinol propionate"), and
  // an acyl group one of the word after it ("4-butanoylbenzoic acid").
  const bool ownList = m_lexer.GetPosition()[-1] == '-';
  switch (ChainSuffixRowOf(token).kind) {
    case ChainSuffix::Aldehyde:
    case ChainSuffix::Nitrile:
    case ChainSuffix::Amide:
    case ChainSuffix::Oic:
      if (!cyclic && !ChainEndLocantsFit(n, 1)) return false;
      break;
    case ChainSuffix::Oate:
      // After an alcohol the locant may name its hydroxy group instead
      // ("4-Piperidinol, 1-methyl-4-phenyl-, 4-propanoate").
      if (!cyclic &&
          (ownList || (m_notes.alcohol.end == 0 &&
                       LocantsWrittenOnAnionStem(m_lexer.GetText(), m_lexer.GetPosition()))) &&
          !ChainEndLocantsFit(n, 1))
        return false;
      break;
    default: break;
  }
  switch (ChainSuffixRowOf(token).kind) {
    case ChainSuffix::Aldehyde: return ChainAldehyde(n, cyclic, saved);
    case ChainSuffix::Nitrile:
      if (cyclic) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      AddBond(mol, c1, NewAtomWithHydrogens(mol, 7, 3), 3);
      // Greek letters count from the carbon after the nitrile carbon.
      AssignGreekLocants(f, false);
      return EndParent(saved);
    case ChainSuffix::Oate: {
      // =O and -O: the ester of a substituent named first, else the anion.
      if (cyclic) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      AddBond(mol, c1, NewAtomWithHydrogens(mol, 8, 2), 2);
      XqAtomBase* oxygen = NewAtomWithHydrogens(mol, 8, 2);
      if (m_peroxyAcidEnding) {
        // The peroxy acid's ending: the group goes on the terminal oxygen.
        m_peroxyAcidEnding = false;
        XqAtomBase* inner = NewAtomWithHydrogens(mol, 8, 2);
        AddBond(mol, c1, inner, 1);
        AddBond(mol, inner, oxygen, 1);
      } else {
        AddBond(mol, c1, oxygen, 1);
      }
      oxygen->SetImplicitHCount(1);
      f.SetLocant(0x04000100, oxygen);
      // Greek letters count from the carbon after C1, as for the acid.
      AssignGreekLocants(f, false);
      if (!ResolvePendingAttachments(mol, &f)) return false;
      if (!AttachWaitingSubstituent(mol, &f, oxygen, 0)) {
        oxygen->SetImplicitHCount(0);
        oxygen->SetFormalCharge(-1);
        if (n >= 2) f.SetSlot(1, oxygen);
        if (!f.HasLocant(kOxygenKey)) f.SetLocant(kOxygenKey, oxygen);
      } else if (!EsterifyPrefixAcidGroups(mol, f, *oxygen)) {
        return false;
      }
      return EndParent(saved);
    }
    case ChainSuffix::Amide: {
      // =O and -NH2 at C1: the amide nitrogen answers N and N1.
      if (cyclic) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      AddBond(mol, c1, NewAtomWithHydrogens(mol, 8, 2), 2);
      XqAtomBase* nitrogen = NewAtomWithHydrogens(mol, 7, 3);
      AddBond(mol, c1, nitrogen, 1);
      f.m_nAtom = nitrogen;
      f.SetLocant(0x03000100, nitrogen);
      if (n >= 2) {
        f.SetSlot(1, nitrogen);
        PreferChainCarbonBeforeAmide(f);
      }
      AssignGreekLocants(f, false);
      return EndParent(saved);
    }
    case ChainSuffix::Oic:
      if (cyclic) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      return OicClassWord(n, saved);
    case ChainSuffix::Oyl: {
      if (cyclic) return m_lexer.ReportSyntaxError();
      if (ownList && !ChainEndLocantsFit(n, 1)) return false;
      m_lexer.NextToken();
      AddBond(mol, c1, NewAtomWithHydrogens(mol, 8, 2), 2);
      const char* beforeBlank = m_lexer.GetPosition();
      if (m_lexer.NextToken() == Token::WordSeparator && HalideWordAtCursor()) {
        if (!ChainEndLocantsFit(n, 1)) return false;
        AddBond(mol, c1, BuildSubstituent(mol, m_lexer.NextToken()), 1);
        AssignGreekLocants(f, false);
        return EndParent(saved);
      }
      m_lexer.SetPosition(beforeBlank);
      return EndSubstituent(token, n, c1, 1);
    }
    case ChainSuffix::BothEndsAcid:
      // butandioic acid: written without the kept e.
      return BothEndsAcid(token, n, cyclic, saved);
    case ChainSuffix::BothEndsAcylHalide: return BothEndsAcylHalides(token, n, cyclic, saved);
    case ChainSuffix::BothEndsImidoyl: return ChainEndsImidoRow(token, n, cyclic, saved);
    default:
      switch (ParseChainSuffixRow(token, n, cyclic, saved)) {
        case SuffixRow::Read: return true;
        case SuffixRow::Failed: return false;
        case SuffixRow::NotARow: break;
      }
      return m_lexer.ReportSyntaxError();
  }
}

// butanedione, pentanetrione: several ketone groups named without locants on
// an open chain. An =O on an end carbon makes an aldehyde, so they stand on
// the inner carbons; that is one place only when the chain has exactly as
// many inner carbons as groups (butane-2,3-dione). Otherwise the name leaves
// the places open (pentane-2,3- or -2,4-dione) or has no room for them.
bool NameParser::QueueInnerKetoneLocants(unsigned n, unsigned count) {
  // Called for chains of three carbons or more.
  if (n - 2 != count) {
    XqSystem::XqGlobalErrorHandler.Warning(
        n - 2 < count
            ? "A chain of %u carbons has no room for %u ketone groups: an =O on an end carbon "
              "is an aldehyde\n"
            : "On a chain of %u carbons the places of %u ketone groups named without locants "
              "are ambiguous: give their locants\n",
        n, count);
    return false;
  }
  for (unsigned i = 2; i < n; ++i) {
    const XqAtomBase* atom = m_fragment->Slot(i);
    if (!atom || atom->GetImplicitHCount() < 2) return m_lexer.ReportSyntaxError();
  }
  for (unsigned i = 2; i < n; ++i) QueueLocant(NumericLocant(i));
  return true;
}

// Ketone groups (or, after a blank, the groups of an oxime-type class word)
// at the queued locants; a class word later in the component opens its
// scope on the ketone instead.
bool NameParser::KetoneGroups(TokenCode token, const std::vector<XqAtomBase*>& saved) {
  const char* beforeBlank = m_lexer.GetPosition();
  unsigned named = 1;
  if (m_lexer.NextToken() == Token::WordSeparator) {
    // butane-2,3-dione dioxime: the class word's count before it.
    const unsigned count = ParseMultiplier();
    const TokenCode word = m_lexer.PeekToken();
    if (IsOximeClassWord(word)) {
      m_lexer.NextToken();
      token = word;
      if (count > 0) named = count;
    } else {
      m_lexer.SetPosition(beforeBlank);
    }
  } else {
    m_lexer.SetPosition(beforeBlank);
  }
  NameScope& scope = *Scope();
  const unsigned ketones = scope.multiplier;
  auto leavesOpen = [named, ketones]() {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The class word names %u group(s) for %u ketone groups, which leaves open the "
        "ketones it converts",
        named, ketones);
    return false;
  };
  // One class word for each ketone group; one word for several converts one
  // of them, which names one molecule only when the ketones are alike
  // ("butane-2,3-dione oxime", not "1-phenylbutane-1,3-dione oxime"); more
  // words have no ketone to take.
  if (token != Word::ONE && named == 1 && ketones > 1) {
    MultiplySubstituentGroup(Word::ONE, 2);
    std::vector<XqAtomBase*> oxygens;
    for (const PendingAttachment* p = scope.pending; p && oxygens.size() < ketones; p = p->next)
      oxygens.push_back(p->atom);
    m_state = ParseState::Material;
    if (!EndParent(saved)) return false;
    return ConvertOneOfLikeCarbonyls(token, *m_mol, oxygens) || leavesOpen();
  }
  if (token != Word::ONE && named != ketones) {
    if (named < ketones) return leavesOpen();
    XqSystem::XqGlobalErrorHandler.Warning("The class word names %u groups for %u ketone group(s)",
                                           named, ketones);
    return false;
  }
  if (token == Word::ONE && scope.multiplier == 1) {
    if (const TokenCode ahead = FindClassWordAhead(m_lexer)) {
      const bool located = scope.count >= scope.multiplier;
      FragmentPtr group = BuildFragment(*m_mol, ahead);
      if (!group || !FirstAtom(*group)) return m_lexer.ReportSyntaxError();
      MergeLocantMaps(located ? scope.tail->locant : 0, *group, *m_fragment, 0);
      AddPendingAttachment(FirstAtom(*group), located, 2, 0);
      m_state = ParseState::Material;
      if (!PlaceParentPrefixes(saved)) return false;
      PushScope(ahead, true);
      return true;
    }
  }
  MultiplySubstituentGroup(token, 2);
  m_state = ParseState::Material;
  return EndParent(saved);
}

}  // namespace XqIUPAC
