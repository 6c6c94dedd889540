// The suffixes after the kept e of a chain's -ane, -ene or -yne, read after
// the ending's locants and multiplier (ethanethiol, propane-1,2-diol,
// pentane-2,4-dione, hexanedinitrile): the rule after the kept e of
// suffixrows.tsv.
#include <vector>

#include "acids/acidskeleton.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool NameParser::ParseMultipliedSuffix(unsigned n, bool cyclic,
                                       const std::vector<XqAtomBase*>& saved, bool readMultiplier) {
  bool multiplied = false;
  if (!ReadEndingLocantsAndMultiplier(multiplied)) return false;
  multiplied = multiplied || readMultiplier;
  const TokenCode token = m_lexer.PeekToken();
  // The rows come from suffixrows.tsv.
  switch (KeptESuffixRowOf(token)) {
    case KeptESuffix::Parent:
      // ethane-1,2-diol, ethanetris(...): the suffix rule after a parent.
      return ParseParentSuffix();
    case KeptESuffix::Ketone: {
      m_lexer.NextToken();
      NameScope& scope = *Scope();
      Fragment& f = *m_fragment;
      if (scope.count < scope.multiplier && scope.multiplier == 1 && n > 2 && !cyclic &&
          f.Slot(2) && f.Slot(2)->GetImplicitHCount() == 2) {
        QueueLocant(NumericLocant(2));
      } else if (scope.count == 0 && scope.multiplier > 1 && n > 2 && !cyclic &&
                 !QueueInnerKetoneLocants(n, scope.multiplier)) {
        return false;
      }
      if (!SuffixLocantsFitMultiplier()) return false;
      if (token == Word::ONE) return KetoneGroups(token, saved);
      MultiplySubstituentGroup(token, 2);
      m_state = ParseState::Material;
      return EndParent(saved);
    }
    case KeptESuffix::Nitrile: {
      // hexanedinitrile: N joined by a triple bond at each queued locant or
      // at the first atoms with three hydrogens; the oxide written
      // charge-separated, C#[N+][O-].
      if (!SuffixLocantsFitMultiplier()) return false;
      m_lexer.NextToken();
      const bool fromQueue = FromQueue();
      for (unsigned i = 0; i < Scope()->multiplier; ++i) {
        XqAtomBase* nitrogen = m_mol->NewAtom(7);
        if (token == Word::NITRILE_OXIDE) {
          XqAtomBase* oxygen = m_mol->NewAtom(8);
          m_mol->NewBond(nitrogen, oxygen, 1);
          nitrogen->SetFormalCharge(1);
          oxygen->SetFormalCharge(-1);
        }
        AddPendingAttachment(nitrogen, fromQueue, 3, 0);
      }
      Scope()->multiplier = 1;
      m_state = ParseState::Material;
      return EndParent(saved);
    }
    case KeptESuffix::Nitrilium:
      m_lexer.NextToken();
      MultiplySubstituentGroup(token, 3);
      m_ionic = true;
      Scope()->multiplier = 1;
      m_state = ParseState::Material;
      return EndParent(saved);
    case KeptESuffix::Diyl: {
      if (multiplied && DiylLinkAhead()) return DiylLeadsMultipliedParents();
      // ethane-1,2-diyl diacetate: a group of two or three single bonds
      // named as the first word, before the counted anions of its esters.
      // Each bond waits as its own record and takes one acid atom.
      NameScope& scope = *Scope();
      const unsigned m = scope.multiplier;
      if (cyclic || !multiplied || m < 2 || m > 3 || scope.count != m || !InOutermostScope() ||
          !m_wordStarts.empty()) {
        return m_lexer.ReportSyntaxError();
      }
      m_lexer.NextToken();
      if (m_lexer.PeekToken() != Token::WordSeparator) return m_lexer.ReportSyntaxError();
      // The bonds of one group, no copies of a multiplied group.
      scope.multiplier = 1;
      XqAtomBase* ends[3] = {};
      for (unsigned i = 0; i < m; ++i) {
        ends[i] = FindAtomByLocant(scope.head->locant, m_fragment.get(), 1, nullptr, 1);
        PopLocantHead();
        if (!ends[i]) return m_lexer.ReportSyntaxError();
      }
      // The group's own prefixes ("1-methyl-1,2-ethanediyl diacetate") go
      // onto its chain before its bonds wait for the acid atoms.
      if (scope.pending || scope.resolved) {
        MovePendingToResolved();
        if (!ResolveAttachments(*m_mol, m_fragment.get(), scope.resolved, nullptr, 1)) return false;
        ClearResolved();
      }
      for (unsigned i = 0; i < m; ++i) {
        if (ends[i]->GetImplicitHCount() == 0) return m_lexer.ReportSyntaxError();
        AddPendingAttachment(ends[i], false, 1, 0);
      }
      // The records are the group's own, no prefixes of one another.
      m_groupBondsLeft = m;
      m_parentChain.clear();
      // The descriptors in front of the name are the group's ("(2R,3R)-
      // butane-2,3-diyl diacetate", "(E)-but-2-ene-1,4-diyl diacetate"): its
      // fragment goes before the anions are read.
      if (!ResolveScopeStereo(*m_mol, m_fragment.get())) return false;
      scope.stereo.clear();
      DestroyCurrentFragment();
      m_state = ParseState::Material;
      return true;
    }
    case KeptESuffix::BothEndsAcid: return BothEndsAcid(token, n, cyclic, saved);
    case KeptESuffix::ChalcogenAcid: return ChalcogenAcidAtC1(token, cyclic, saved);
    case KeptESuffix::BothEndsAcylHalide: return BothEndsAcylHalides(token, n, cyclic, saved);
    case KeptESuffix::Dialdehyde: return Dialdehyde(n, cyclic, saved);
    case KeptESuffix::Bis:
      // ethanebis(dithioic acid); other words after bis are read by the
      // suffix rule (ethane-1,2-bis(olate)).
      return ChainEndsBisRow(n, cyclic, saved);
    case KeptESuffix::BothEndsImido: return ChainEndsImidoRow(token, n, cyclic, saved);
    case KeptESuffix::ChalcogenAnion: return ChalcogenAnionAtC1(token, cyclic, saved);
    case KeptESuffix::ChalcogenAldehyde: {
      // =Se, =Te or =S at C1, or at both ends of a chain with di-.
      const unsigned m = Scope()->multiplier;
      if (cyclic || (m != 1 && m != 2) || (m == 2 && n < 2)) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      const unsigned z = token == Word::THIAL ? 16 : token == Word::SELENAL ? 34 : 52;
      const LocantCode family = z == 16   ? LocantFamily::S
                                : z == 34 ? LocantFamily::Se
                                          : LocantFamily::Te;
      if (m == 2) DropChainEndLocants(n);
      Fragment& f = *m_fragment;
      for (unsigned i = 0; i < m; ++i) {
        XqAtomBase* chalcogen = NewAtomWithHydrogens(*m_mol, z, 2);
        AddBond(*m_mol, i == 0 ? f.Slot(1) : f.Slot(n), chalcogen, 2);
        const LocantCode numbered = MakeLocant(family, i == 0 ? 1 : n);
        chalcogen->SetIntType(static_cast<int>(i == 0 && m == 1 ? MakeLocant(family) : numbered));
        if (i == 0) f.SetLocant(MakeLocant(family), chalcogen);
        f.SetLocant(numbered, chalcogen);
      }
      Scope()->multiplier = 1;
      return EndParent(saved);
    }
    default:
      switch (ParseChainSuffixRow(token, n, cyclic, saved)) {
        case SuffixRow::Read: return true;
        case SuffixRow::Failed: return false;
        case SuffixRow::NotARow: break;
      }
      // No suffix: the parent ends here (ethane, cyclohexene).
      m_state = ParseState::Material;
      return EndParent(saved);
  }
}

}  // namespace XqIUPAC
