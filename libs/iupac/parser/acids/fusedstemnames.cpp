// Names built on the naphth- and anthra- stems: naphthols, naphthylamines,
// naphthoic acids and their derivatives, naphthyl substituents,
// naphthoquinones and anthraquinone. The stem's ring becomes the parent and
// the ending sits on the ring atom of the locant given before the stem.
#include <vector>

#include "loop/wordsets.h"
#include "prefixes/greekbeforeringgroup.h"
#include "prefixes/saturatedringbond.h"
#include "prefixes/unlocatedringbond.h"
#include "xqchem/xqmolbase.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

// The anion endings other than -oate, whose builder leaves the charge for
// the ester's group (2-naphthimidate, 2-naphthohydroxamate): those of the
// trivial acid stems but the imidoperoxoate, as these stems read no
// imidoperoxo ending (nor its acid).
bool IsAnionOtherThanOate(TokenCode c) { return IsStemAnionEnding(c) && c != Word::IMIDOPEROXOATE; }

// Endings that put an acyl group on a new carbon of the ring atom.
bool IsRingAcylEnding(TokenCode e) {
  switch (e) {
    case Word::AMIDE:
    case Word::AMIDINE:
    case Word::ANILIDE:
    case Word::ATE:
    case Word::IMIDAMIDE:
    case Word::IMIDOHYDRAZIDE:
    case Word::OANILIDE:
    case Word::OHYDRAZIDE:
    case Word::ONITRILE:
    case Word::ONITRILE_OXIDE:
    case Word::OPHENONE:
    case Word::OSELENOHYDRAZIDE:
    case Word::OTELLUROHYDRAZIDE:
    case Word::OTHIOHYDRAZIDE:
    case Word::AMIDIUM:
    case Word::ONITRILIUM:
    case Word::OATE: return true;
    default: return IsAnionOtherThanOate(e);
  }
}

// A new carbon with three hydrogens on the ring atom: the acyl carbon that
// the ending's group is built on.
XqAtomBase* NewAcylCarbon(XqMolBase& mol, XqAtomBase* ringAtom) {
  XqAtomBase* carbon = mol.NewAtom(6);
  carbon->SetImplicitHCount(4);
  AddBond(mol, ringAtom, carbon, 1);
  return carbon;
}

}  // namespace

NameParser::Step NameParser::OnNaphth() {
  XqMolBase& mol = *m_mol;
  m_lexer.NextToken();
  if (!AdoptFragment(BuildParentRing(mol, Word::NAPHTH, 0))) return Step::Fail;
  if (m_lexer.PeekToken() == Token::Hyphen) {
    // naphth-2-ol
    if (m_state > ParseState::Material) return SyntaxError();
    m_lexer.NextToken();
    const LocantCode l = ParseLocant(false);
    if (l == 0) return SyntaxError();
    QueueLocant(l);
    if (!m_lexer.Expect(Token::Hyphen)) return Step::Fail;
    m_state = ParseState::Locants;
  }
  NameScope& scope = *Scope();
  const TokenCode e = m_lexer.PeekToken();
  const bool parentState = m_state == ParseState::Start || m_state == ParseState::Material;

  if (e == Word::OQUINONE) {
    // 1,4-naphthoquinone, or the default 1,4 positions without locants.
    if (parentState) {
      QueueLocant(NumericLocant(1));
      QueueLocant(NumericLocant(4));
    } else if (m_state != ParseState::Locants || scope.count != 2) {
      return SyntaxError();
    }
    if (!InOutermostScope()) return SyntaxError();
    m_lexer.NextToken();
    return QuinoneOxygens();
  }

  if (e == Word::YL) {
    if (m_state != ParseState::Start && m_state != ParseState::Locants &&
        m_state != ParseState::Material) {
      return SyntaxError();
    }
    LocantCode locant = NumericLocant(1);
    const bool located = scope.count != 0;
    if (located) {
      locant = scope.tail->locant;
      PopLocantTail();
    }
    XqAtomBase* atom = FindAtomByLocant(locant, m_fragment.get(), 1, nullptr, 1);
    if (!atom) return SyntaxError();
    m_lexer.NextToken();
    unsigned kind = 1;
    if (m_lexer.PeekToken() == Word::IDEN) {
      m_lexer.NextToken();
      kind = 2;
    } else if (m_lexer.PeekToken() == Word::IDYN) {
      m_lexer.NextToken();
      kind = 3;
    }
    const bool fromQueue = FromQueue();
    const unsigned m = scope.multiplier;
    if (m < 2) {
      // "ethylnaphthyl ether": before a class word of two groups the alkyl
      // is the other group, as before phenyl.
      if (kind == 1) PrefixNamesOtherGroup();
      if (kind == 1 && IsMonoacidStem(m_lexer.PeekToken()))
        SetAsideGreekPrefixesForParent(scope, *m_fragment);
      if (!ResolveAttachments(mol, m_fragment.get(), scope.pending, atom, kind)) return Step::Fail;
      ClearPending();
      // "naphthyl acetate", "naphthylamine": 1- or 2-naphthyl; prefixes on
      // the ring ("chloronaphthyl") fail by the rule of ring groups, and so
      // does the saturated ring ("decahydronaphthyl": 1-, 2- or 4a-).
      if (!located && (RingGroupBondPlaceOpen(*m_fragment, scope) ||
                       (kind == 1 && SaturatedRingGroupBondPlaceOpen(*m_fragment)))) {
        WarnRingGroupBondPlaceOpen();
        return Step::Fail;
      }
      AddPendingAttachment(atom, fromQueue, kind, 0);
    } else {
      if (!located && !scope.pending && RingGroupBondPlaceOpen(*m_fragment, scope)) {
        WarnRingGroupBondPlaceOpen();
        return Step::Fail;
      }
      AddPendingAttachment(atom, fromQueue, kind, 0);
      for (unsigned i = 1; i < m; ++i) {
        FragmentPtr ring = BuildParentRing(mol, Word::NAPHTH, 0);
        XqAtomBase* copy = ring ? FindAtomByLocant(locant, ring.get(), 1, nullptr, 1) : nullptr;
        if (!copy) return SyntaxError();
        AddPendingAttachment(copy, fromQueue, kind, 0);
      }
      scope.multiplier = 1;
      // The groups wait for their parent; the first ring is one of them, no
      // parent of its own that the others or a later blank could take.
      DestroyCurrentFragment();
    }
    m_state = ParseState::Material;
    return Step::Continue;
  }

  // Every other ending sits on the ring atom of the locant given before the
  // stem (naphthol and naphthoic acid without one are not names).
  if (m_state != ParseState::Locants || scope.count == 0) {
    if (scope.count == 0 && parentState) WarnRingGroupBondPlaceOpen();
    return SyntaxError();
  }
  const LocantCode locant = scope.tail->locant;
  XqAtomBase* ringAtom = FindAtomByLocant(locant, m_fragment.get(), 1, nullptr, 1);
  if (!ringAtom) return SyntaxError();
  PopLocantTail();
  const unsigned number = IsPlainNumericLocant(locant) ? LocantNumber(locant) : 0;

  switch (e) {
    case Word::AMINO:
    case Word::OXY: {
      m_lexer.NextToken();
      XqAtomBase* group = mol.NewAtom(e == Word::AMINO ? 7 : 8);
      group->SetImplicitHCount(e == Word::AMINO ? 3 : 2);
      AddBond(mol, ringAtom, group, 1);
      if (!ResolvePendingAttachments(mol, m_fragment.get())) return Step::Fail;
      AddPendingAttachment(group, scope.count != 0, 1, 0);
      m_state = ParseState::Material;
      return Step::Continue;
    }
    case Word::OYL: {
      m_lexer.NextToken();
      XqAtomBase* carbon = mol.NewAtom(6);
      carbon->SetImplicitHCount(2);
      AddBond(mol, ringAtom, carbon, 1);
      XqAtomBase* oxygen = mol.NewAtom(8);
      oxygen->SetImplicitHCount(0);
      carbon->SetImplicitHCount(1);
      mol.NewBond(carbon, oxygen, 2);
      if (!ResolvePendingAttachments(mol, m_fragment.get())) return Step::Fail;
      AddPendingAttachment(carbon, scope.count != 0, 1, 0);
      m_state = ParseState::Material;
      return Step::Continue;
    }
    default:
      break;
  }

  if (!InOutermostScope()) return SyntaxError();
  switch (e) {
    case Word::ALDEHYDE: {
      m_lexer.NextToken();
      TokenCode ending = Word::ALDEHYDE;
      const char* beforeBlank = m_lexer.GetPosition();
      if (m_lexer.NextToken() == Token::WordSeparator && IsOximeClassWord(m_lexer.PeekToken())) {
        ending = m_lexer.NextToken();
      } else {
        m_lexer.SetPosition(beforeBlank);
      }
      FragmentPtr ring = std::move(m_fragment);
      if (!AdoptFragment(BuildAcylGroup(std::move(ring), NewAcylCarbon(mol, ringAtom), ending, 0))) {
        return SyntaxError();
      }
      return ResolveAndComplete();
    }
    case Word::AMINE:
    case Word::AMINE_OXIDE:
    case Word::AMINIDE:
    case Word::AMINIUM: {
      m_lexer.NextToken();
      XqAtomBase* group = BuildSubstituent(mol, e);
      if (!group) return SyntaxError();
      AddBond(mol, ringAtom, group, 1);
      m_fragment->m_nAtom = group;
      if (e == Word::AMINIDE || e == Word::AMINIUM) m_ionic = true;
      return ResolveAndComplete();
    }
    case Word::OIC: {
      m_lexer.NextToken();
      if (!m_lexer.Expect(Token::WordSeparator)) return Step::Fail;
      const TokenCode word = ParseAcidClassWord();
      if (word == 0) return Step::Fail;
      FragmentPtr ring = std::move(m_fragment);
      if (!AdoptFragment(BuildAcylGroup(std::move(ring), NewAcylCarbon(mol, ringAtom), word, number))) {
        return SyntaxError();
      }
      if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
      // 1-naphthoic anhydride: the second half copies the placed acyl group.
      JoinAnhydrideHalf();
      if (word == Word::ACID && m_lexer.ScanFor(Word::ESTER)) {
        PushScope(Word::ESTER, true);
        return Step::Continue;
      }
      return Complete();
    }
    case Word::OL:
    case Word::OLATE: {
      m_lexer.NextToken();
      XqAtomBase* oxygen = mol.NewAtom(8);
      oxygen->SetImplicitHCount(e == Word::OL ? 2 : 1);
      AddBond(mol, ringAtom, oxygen, 1);
      if (e == Word::OLATE) {
        oxygen->SetFormalCharge(-1);
        m_ionic = true;
      }
      return ResolveAndComplete();
    }
    default:
      break;
  }
  if (!IsRingAcylEnding(e)) {
    // "2-naphthimidoperoxoate", "2-naphthoperoxoic acid": the stem takes a
    // fixed set of endings; the others are written with the ring's name.
    XqSystem::XqGlobalErrorHandler.Warning(
        "This ending of the stem \"naphth\" is not read: name the group with the ring's name "
        "(naphthalene-2-carboximidoperoxoic acid)\n");
    return SyntaxError();
  }
  m_lexer.NextToken();
  if (e == Word::AMIDIUM || e == Word::ONITRILIUM) m_ionic = true;
  FragmentPtr ring = std::move(m_fragment);
  XqAtomBase* acyl = NewAcylCarbon(mol, ringAtom);
  if (!AdoptFragment(BuildAcylGroup(std::move(ring), acyl, e, number))) return SyntaxError();
  // methyl 2-naphthimidate: the ester's group on the charged atom, as the
  // -oate builder does for methyl 2-naphthoate.
  if (IsAnionOtherThanOate(e) && !JoinEsterGroupToAnion(mol, m_fragment.get(), acyl)) {
    return Step::Fail;
  }
  return ResolveAndComplete();
}

NameParser::Step NameParser::OnAnthra() {
  m_lexer.NextToken();
  if (!AdoptFragment(BuildParentRing(*m_mol, Word::ANTHRACEN, 0))) return Step::Fail;
  if (m_lexer.PeekToken() == Token::Hyphen) {
    // anthra-9,10-quinone
    if (m_state > ParseState::Material) return SyntaxError();
    m_lexer.NextToken();
    for (int i = 0; i < 2; ++i) {
      if (i == 1 && !m_lexer.Expect(Token::Comma)) return Step::Fail;
      const LocantCode l = ParseLocant(false);
      if (l == 0) return SyntaxError();
      QueueLocant(l);
    }
    if (!m_lexer.Expect(Token::Hyphen)) return Step::Fail;
    m_state = ParseState::Locants;
  }
  if (m_lexer.PeekToken() != Word::QUINONE) return SyntaxError();
  if (m_state == ParseState::Start || m_state == ParseState::Material) {
    QueueLocant(NumericLocant(9));
    QueueLocant(NumericLocant(10));
  } else if (m_state != ParseState::Locants || Scope()->count != 2) {
    return SyntaxError();
  }
  if (!InOutermostScope()) return SyntaxError();
  m_lexer.NextToken();
  return QuinoneOxygens();
}

// Two oxo groups on the queued positions of the current ring, and an
// oxime-type class word after them (1,4-naphthoquinone dioxime).
NameParser::Step NameParser::QuinoneOxygens() {
  std::vector<XqAtomBase*> oxygens;
  for (int i = 0; i < 2; ++i) {
    XqAtomBase* oxygen = m_mol->NewAtom(8);
    oxygen->SetImplicitHCount(2);
    AddPendingAttachment(oxygen, true, 2, 0);
    oxygens.push_back(oxygen);
  }
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
  bool taken = false;
  if (!TakeQuinoneClassWords(oxygens, taken)) return Step::Fail;
  return Complete();
}

}  // namespace XqIUPAC
