// The principal suffixes of a chain that build an acid-derived group on C1
// (butanimidamide, butanehydrazonic acid, butanimidate, butanethioyl
// chloride, butanimidoyl), the charge suffixes on a chain atom, and the
// cyclic imides made from both chain ends. The group itself comes from the
// acyl-group table shared with the trivial acid stems.
#include <memory>

#include "prefixes/acylgroupplaces.h"
#include "suffixes/unlocatedchargeendings.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

bool IsGroupRow(unsigned kind) {
  return kind == ChainSuffix::GroupParent || kind == ChainSuffix::GroupAcid ||
         kind == ChainSuffix::GroupAnion || kind == ChainSuffix::GroupAcyl ||
         kind == ChainSuffix::GroupSubstituent;
}

// The atom of the group on the acyl carbon that carries the acid hydrogen
// or the anion: the neighbour (or its neighbour) with a negative charge.
XqAtomBase* FindAnionAtom(XqAtomBase* acyl) {
  for (XqAtomBase& a : XqChem::XqNbrsOf(*acyl)) {
    if (a.GetFormalCharge() < 0) return &a;
    for (XqAtomBase& b : XqChem::XqNbrsOf(a))
      if (&b != acyl && b.GetFormalCharge() < 0) return &b;
  }
  return nullptr;
}

}  // namespace

NameParser::SuffixRow NameParser::ParseChainSuffixRow(TokenCode token, unsigned n, bool cyclic,
                                                      const std::vector<XqAtomBase*>& saved) {
  XqChem::XqMolBase& mol = *m_mol;
  NameScope& scope = *Scope();
  auto done = [](bool ok) { return ok ? SuffixRow::Read : SuffixRow::Failed; };

  // The rows of suffixrows.tsv.
  const ChainSuffixRow row = ChainSuffixRowOf(token);
  if (row.kind == ChainSuffix::Charge) {
    // Charges on the chain atoms of the queued locants, or on C1; unlocated
    // copies as many as the chain's atoms take one each ("ethynediide").
    m_lexer.NextToken();
    const bool spread = !scope.head && scope.multiplier == n && n > 1;
    if (!scope.head && !ChainChargeEndingsPlaced(scope.multiplier, n)) return SuffixRow::Failed;
    for (unsigned i = 0; i < scope.multiplier; ++i) {
      XqAtomBase* at = m_fragment->Slot(spread ? i + 1 : 1);
      if (scope.head) {
        at = FindAtomByLocant(scope.head->locant, m_fragment.get(), 0, nullptr, 1);
        PopLocantHead();
      }
      if (!at) return done(m_lexer.ReportSyntaxError());
      const unsigned h = at->GetImplicitHCount();
      if (token == Word::IDE) {
        if (h > 0) at->SetImplicitHCount(h - 1);
        at->SetFormalCharge(at->GetFormalCharge() - 1);
      } else if (token == Word::IUM) {
        at->SetImplicitHCount(h + 1);
        at->SetFormalCharge(at->GetFormalCharge() + 1);
      } else if (token == Word::UIDE) {
        at->SetImplicitHCount(h + 1);
        at->SetFormalCharge(at->GetFormalCharge() - 1);
      } else {
        if (h > 0) at->SetImplicitHCount(h - 1);
        at->SetFormalCharge(at->GetFormalCharge() + 1);
      }
    }
    scope.multiplier = 1;
    m_ionic = true;
    return done(EndParent(saved));
  }

  if (row.kind == ChainSuffix::CyclicImide) {
    // The cyclic imide from both chain ends: C1(=O)-N-Cn(=O).
    if (cyclic || n < 2) return done(m_lexer.ReportSyntaxError());
    m_lexer.NextToken();
    Fragment& f = *m_fragment;
    XqAtomBase* c1 = f.Slot(1);
    XqAtomBase* cn = f.Slot(n);
    if (!c1 || !cn) return done(m_lexer.ReportSyntaxError());
    for (XqAtomBase* c : {c1, cn}) {
      XqAtomBase* oxygen = mol.NewAtom(8);
      oxygen->SetImplicitHCount(2);
      AddBond(mol, c, oxygen, 2);
    }
    XqAtomBase* nitrogen = mol.NewAtom(7);
    nitrogen->SetImplicitHCount(token == Word::IMIDIUM ? 4 : 3);
    AddBond(mol, c1, nitrogen, 1);
    AddBond(mol, cn, nitrogen, 1);
    if (token == Word::IMIDIDE) {
      nitrogen->SetImplicitHCount(0);
      nitrogen->SetFormalCharge(-1);
    } else if (token == Word::IMIDIUM) {
      nitrogen->SetFormalCharge(1);
    }
    if (token != Word::IMIDE) m_ionic = true;
    f.m_nAtom = nitrogen;
    f.SetSlot(1, nitrogen);
    return done(EndParent(saved));
  }

  // The groups of the acyl table.
  if (!IsGroupRow(row.kind)) return SuffixRow::NotARow;
  // Multiplier 2 puts the group at both chain ends (hexanedihydrazide);
  // the acyl and substituent forms take C1 alone.
  const bool bothEnds = scope.multiplier == 2 && n >= 2 &&
                        (row.kind == ChainSuffix::GroupParent ||
                         row.kind == ChainSuffix::GroupAcid || row.kind == ChainSuffix::GroupAnion);
  if (cyclic || (scope.multiplier != 1 && !bothEnds)) return done(m_lexer.ReportSyntaxError());
  m_lexer.NextToken();
  if (row.kind == ChainSuffix::GroupAcid) {
    if (!m_lexer.Expect(Token::WordSeparator) || !m_lexer.Expect(Word::ACID)) {
      return SuffixRow::Failed;
    }
  }
  if (token == Word::AMIDIUM || row.group == Word::ONITRILIUM) m_ionic = true;
  XqAtomBase* c1 = m_fragment->Slot(1);
  if (!c1) return done(m_lexer.ReportSyntaxError());
  if (row.kind == ChainSuffix::GroupAnion && !ResolvePendingAttachments(mol, m_fragment.get())) {
    return SuffixRow::Failed;
  }
  if (bothEnds) DropChainEndLocants(n);
  XqAtomBase* cn = bothEnds ? m_fragment->Slot(n) : nullptr;
  if (bothEnds && !cn) return done(m_lexer.ReportSyntaxError());
  if (row.group == Word::OPHENONE) {
    // The phenyl built next may take the waiting prefixes at once: the
    // chain's Greek letters (alpha-pyrrolidinohexanophenone) come first.
    AssignGreekLocants(*m_fragment, false);
    if (!NumberPhenoneRingByGreek(*m_fragment)) return SuffixRow::Failed;
  }
  FragmentPtr built = BuildAcylGroup(std::move(m_fragment), c1, row.group, 1);
  if (!built) return done(m_lexer.ReportSyntaxError());
  m_fragment = std::move(built);
  Fragment& f = *m_fragment;
  if (bothEnds) {
    FragmentPtr other = BuildAcylGroup(std::make_unique<Fragment>(0), cn, row.group, n);
    if (!other) return done(m_lexer.ReportSyntaxError());
    if (other->m_nAtom) {
      f.m_nPrimeAtom = other->m_nAtom;
      f.SetLocant(MakeLocant(LocantFamily::N, n), other->m_nAtom);
    }
    if (!f.m_groupAtom2) f.m_groupAtom2 = other->m_groupAtom1;
    scope.multiplier = 1;
  }
  switch (row.kind) {
    case ChainSuffix::GroupAnion: {
      for (XqAtomBase* end : {c1, cn}) {
        if (!end) continue;
        XqAtomBase* acid = FindAnionAtom(end);
        if (!acid && token != Word::IMIDOPEROXOATE) {
          // The chalcogen imidates: the acid atom of the imidic form loses
          // its hydrogen.
          for (XqAtomBase& a : XqChem::XqNbrsOf(*end)) {
            const unsigned z = a.GetAtomicNum();
            if ((z == 16 || z == 34 || z == 52) && a.GetImplicitHCount() == 1) {
              a.SetImplicitHCount(0);
              a.SetFormalCharge(-1);
              acid = &a;
            }
          }
        }
        if (acid) AttachWaitingSubstituent(mol, &f, acid, 0);
      }
      return done(EndParent(saved));
    }
    case ChainSuffix::GroupAcyl: {
      const char* beforeBlank = m_lexer.GetPosition();
      if (m_lexer.NextToken() == Token::WordSeparator && IsHalideClassWord(m_lexer.PeekToken())) {
        AddBond(mol, c1, BuildSubstituent(mol, m_lexer.NextToken()), 1);
        return done(EndParent(saved));
      }
      m_lexer.SetPosition(beforeBlank);
      return done(EndSubstituent(token, n, c1, 1));
    }
    case ChainSuffix::GroupSubstituent:
      // hydrazido attaches at its terminal nitrogen, the amido forms at
      // their amino nitrogen.
      if (row.group == Word::OHYDRAZIDO) return done(EndSubstituent(token, n, f.Slot(1), 1));
      return done(EndSubstituent(token, n, f.m_nAtom ? f.m_nAtom : c1, 1));
    default:
      if (row.kind == ChainSuffix::GroupParent && f.m_nAtom && n >= 2) {
        f.SetSlot(1, f.m_nAtom);
        PreferChainCarbonBeforeAmide(f);
      }
      AssignGreekLocants(f, false);
      if (!AcylGroupPrefixesPlaced(f, scope, c1)) return SuffixRow::Failed;
      // "ethaneperoxoic acid, 1,1-dimethylethyl ester", "ethanimidic acid
      // ethyl ester": the ester's group takes the acid atom.
      if (row.kind == ChainSuffix::GroupAcid && !bothEnds && f.m_groupAtom1 &&
          m_lexer.ScanFor(Word::ESTER)) {
        return done(OpenAcidEsterScope(f.m_groupAtom1));
      }
      return done(EndParent(saved));
  }
}

}  // namespace XqIUPAC
