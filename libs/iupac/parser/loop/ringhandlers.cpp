// Handlers of the benzene words: benz- (benzoic acid, benzenamine), phen-
// (phenol, phenoxy, phenyl), the ring stems read with -yl (2-pyridyl, furyl,
// piperidyl) and the benzenes named by one position (p-xylene, o-cresol).

#include "loop/positionnamedparents.h"
#include "loop/spelledword.h"
#include "prefixes/anilinealkylruns.h"
#include "prefixes/arylgroupplaces.h"
#include "prefixes/aryloxystretch.h"
#include "prefixes/diphenylamineprefixes.h"
#include "prefixes/greekbeforeringgroup.h"
#include "prefixes/hyphenforblank.h"
#include "prefixes/ringnitrogengroups.h"
#include "prefixes/saturatedringbond.h"
#include "prefixes/trivialringprefixes.h"
#include "prefixes/unlocatedringbond.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// In a bracket, unlocated one-atom prefixes before "phenylmethyl" are the
// methyl's ("(chlorophenylmethyl)" is chloro(phenyl)methyl): on the ring
// their position would be a guess, on the methyl it is the only one. So are
// ring groups, bracketed or not, as they are before a parent
// ("[(4-chlorophenyl)phenylmethyl]", "(cyclohexylphenylmethyl)"); a run of
// both kinds, or more groups than the methyl takes, stays as it is.
// Outside a bracket ring groups pass too where the methyl ends the word, as
// the group of a class word or an ester ("(4-chlorophenyl)phenylmethyl
// chloride", "bis(4-methoxyphenyl)phenylmethyl chloride"): on the ring they
// would make a biphenylyl group with no position named; so where a hyphen
// stands for that blank ("(4-chlorophenyl)phenylmethyl-chloride"), and
// before a saturated ring whose nitrogen takes the group
// ("(4-chlorophenyl)phenylmethylpiperazine", the 1-substituted piperazine).
bool PrefixesPassPhenylToMethyl(NameLexer& lexer, const NameScope& scope) {
  if (!scope.pending) return false;
  unsigned records = 0;
  unsigned ringGroups = 0;
  for (const PendingAttachment* r = scope.pending; r; r = r->next, ++records) {
    if (!r->atom || r->kind != 1 || r->locant != Role::FirstWithHydrogens) return false;
    if (r->atom->GetExplicitDegree() == 0) continue;
    if (!AtomOnRing(*r->atom) && !IsArylmethylGroup(*r->atom)) return false;
    ++ringGroups;
  }
  if (ringGroups != 0 && (ringGroups != records || records > 2)) return false;
  if (!scope.outer && ringGroups == 0) return false;
  const char* saved = lexer.GetPosition();
  bool methyl = lexer.PeekToken() == Word::METH;
  if (methyl) lexer.NextToken();
  methyl = methyl && lexer.PeekToken() == Word::YL;
  if (methyl) lexer.NextToken();
  const TokenCode after = lexer.PeekToken();
  methyl = methyl && (scope.outer ? after == scope.kind
                                  : after == Token::WordSeparator || after == Token::End ||
                                        after == Token::ComponentSeparator ||
                                        (ringGroups != 0 && (HyphenForBlankBeforeClassWord(lexer) ||
                                                             IsSaturatedNRingWord(after))));
  lexer.SetPosition(saved);
  return methyl;
}

// The words ahead begin an open-chain parent whose carbons keep hydrogens
// beside a phenyl group: a chain stem's parent (propanoic acid) or its
// alkylamine (ethylamine), not an alkyl group before another parent
// ("phenylmethylbenzene"); a trivial chain acid's stem (acetic, propionic,
// acrylic acid), acetone, ethylene or acetylene; or glycine or glycyl, whose alpha carbon takes
// the aryl group of an arylglycine ("hydroxyphenylglycine" does not say where the
// hydroxy goes: by usage the 4-hydroxy compound, amoxicillin's side chain).
bool ChainParentAhead(NameLexer& lexer) {
  switch (lexer.PeekToken()) {
    case Word::ACET:
    case Word::ACETONE:
    case Word::ACETYLENE:
    case Word::ACRYL:
    case Word::BUTYR:
    case Word::CROTON:
    case Word::ETHYLENE:
    case Word::GLYCINE:
    case Word::GLYCYL:
    case Word::ISOBUTYR:
    case Word::ISOVALER:
    case Word::PROPION:
    case Word::VALER: return true;
    default: break;
  }
  const char* saved = lexer.GetPosition();
  bool parent = ChainStemLength(lexer.NextToken()) != 0;
  if (parent && lexer.PeekToken() == Word::YL) {
    lexer.NextToken();
    parent = lexer.PeekToken() == Word::AMINE;
  }
  lexer.SetPosition(saved);
  return parent;
}

}  // namespace

bool NameParser::UnlocatedPrefixesOnPhenylAmine() {
  const NameScope& scope = *Scope();
  if (!scope.pending || m_lexer.PeekToken() != Word::AMINE) return false;
  unsigned records = 0;
  for (const PendingAttachment* r = scope.pending; r; r = r->next, ++records) {
    // Unlocated: the first free position, or for multiplied prefixes the
    // positions with most hydrogens.
    const bool unlocated =
        r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens;
    if (!r->atom || r->kind != 1 || !unlocated) return false;
  }
  // Five groups fill every free position (pentafluorophenylamine).
  if (records >= 5) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefixes on the phenyl group of an amine: their positions (o-, m- or p-) are "
      "not named\n");
  return true;
}

bool NameParser::UnlocatedPrefixesOnPhenylBeforeChain() {
  const NameScope& scope = *Scope();
  if (!scope.pending || scope.count != 0) return false;
  // The chain parent run on after the -yl: phenylacetic acid,
  // phenylpropanoic acid, phenylethylamine, phenylacetone.
  if (!ChainParentAhead(m_lexer)) return false;
  unsigned records = 0;
  bool alkyls = true;
  for (const PendingAttachment* r = scope.pending; r; r = r->next, ++records) {
    const bool unlocated =
        r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens;
    if (!r->atom || r->kind != 1 || !unlocated) return false;
    alkyls = alkyls && IsAcyclicAlkylGroup(r->atom);
  }
  // Five groups fill every free ring position (pentafluorophenylacetic acid).
  if (records >= 5) return false;
  // "ethylphenylacetate": an alkyl before a one-word anion of one acid group
  // may be its ester's group, which the one-word ester reading weighs once
  // the anion reads.
  if (records == 1 && alkyls && IsOneWordAteName(m_lexer.GetText())) return false;
  // "chlorophenylacetic acid": the chloro may be the ring's (o-, m- or p-)
  // or the chain's (alpha), and "methylphenylacetamide" the nitrogen's too.
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefixes before a phenyl group and a chain parent: on the ring (o-, m- or p-) "
      "or on the chain is not named\n");
  return true;
}

// benzoic acid and the other benz- acids, or benzenamine.
NameParser::Step NameParser::OnBenz() {
  m_lexer.NextToken();
  if (m_lexer.PeekToken() != Word::EN) return ParseAcidStem(Word::BENZ, 0) ? Step::Continue : Step::Fail;
  if ((m_state != ParseState::Start && m_state != ParseState::Material) || !InOutermostScope()) {
    return SyntaxError();
  }
  m_lexer.NextToken();
  const TokenCode amine = m_lexer.PeekToken();
  if (amine != Word::AMINE && amine != Word::AMINE_OXIDE && amine != Word::AMINIDE &&
      amine != Word::AMINIUM) {
    return SyntaxError();
  }
  m_lexer.NextToken();
  FragmentPtr ring = BuildBenzeneRing(*m_mol, 0);
  XqAtomBase* group = BuildSubstituent(*m_mol, amine);
  if (!ring || !group) return SyntaxError();
  AddBond(*m_mol, FirstAtom(*ring), group, 1);
  ring->m_nAtom = group;
  if (!AdoptFragment(std::move(ring))) return Step::Fail;
  return ResolveAndComplete();
}

// phenol, phenoxy, phenyl.
NameParser::Step NameParser::OnPhen() {
  m_lexer.NextToken();
  const TokenCode next = m_lexer.PeekToken();
  XqChem::XqMolBase& mol = *m_mol;
  NameScope& scope = *Scope();
  switch (next) {
    case Word::OL:
    case Word::OLATE: {
      if ((m_state != ParseState::Start && m_state != ParseState::Locants &&
           m_state != ParseState::Material) ||
          !InOutermostScope()) {
        return SyntaxError();
      }
      m_lexer.NextToken();
      if (!AdoptBuiltFragment(Word::BENZENE)) return Step::Fail;
      XqAtomBase* oxygen = mol.NewAtom(8);
      oxygen->SetImplicitHCount(next == Word::OL ? 2 : 1);
      AddBond(mol, FirstAtom(*m_fragment), oxygen, 1);
      if (next == Word::OLATE) oxygen->SetFormalCharge(-1);
      if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
      XqAtomBase* atom = FirstAtom(*m_fragment);
      if (scope.count == 1) {
        atom = FindAtomByLocant(scope.head->locant, m_fragment.get(), 1, nullptr, 1);
        PopLocantHead();
      } else if (scope.count > 1) {
        return SyntaxError();
      }
      if (!atom) return SyntaxError();
      AddPendingAttachment(atom, false, 1, Role::LastWithHydrogens);
      m_state = ParseState::Complete;
      return Step::Continue;
    }
    case Word::OXY:
    case Word::YL: {
      // Phenyl and phenoxy take one locant each.
      if (ExtraLocantsBeforeOnePrefix()) return Step::Fail;
      m_lexer.NextToken();
      auto group = [&](Fragment& ring) {
        XqAtomBase* first = FirstAtom(ring);
        if (next == Word::YL) return first;
        XqAtomBase* oxygen = mol.NewAtom(8);
        oxygen->SetImplicitHCount(2);
        AddBond(mol, first, oxygen, 1);
        return oxygen;
      };
      if (scope.multiplier >= 2) {
        // "trimethyldiphenylpropylamine": as before one phenyl group.
        if (next == Word::YL && UnlocatedAlkylOnRingOfAlkylamine()) return Step::Fail;
        if (next == Word::YL && UnlocatedPrefixBeforeDiphenylamine(scope, m_lexer))
          return Step::Fail;
        const bool fromQueue = FromQueue();
        for (unsigned i = 0; i < scope.multiplier; ++i) {
          FragmentPtr ring = BuildFragment(mol, Word::BENZENE);
          AddPendingAttachment(ring ? group(*ring) : nullptr, fromQueue, 1, 0);
        }
        scope.multiplier = 1;
        return Step::FinishPrefix;
      }
      const bool fromQueue = FromQueue();
      if (fromQueue) SetAsideHyphenEndedHydro();
      if (!AdoptBuiltFragment(Word::BENZENE)) return Step::Fail;
      XqAtomBase* attachment = group(*m_fragment);
      // methylphenylamine is N-methylaniline: plain alkyl groups before
      // phenylamine are groups of the nitrogen, as before an alkylamine.
      // "methylphenyl ketone" and "ethylphenyl ether" run the two groups of
      // the class word together: the alkyl is the other group.
      if (next == Word::YL && UnlocatedAlkylOnRingOfAlkylamine()) return Step::Fail;
      // "methylphenylaniline" is N-methyldiphenylamine.
      if (next == Word::YL) {
        const AnilineRun run = AlkylRunBeforeAniline(m_lexer, scope, m_bracketGroup, attachment);
        if (run == AnilineRun::Unnamed) return Step::Fail;
        if (run == AnilineRun::Nitrogen) {
          MovePendingToResolved();
          scope.marker = scope.resolved;
        }
      }
      if ((next == Word::YL && GroupsBeforeRingMethyleneParent()) ||
          (next == Word::YL && PrefixesPassPhenylToMethyl(m_lexer, scope)) ||
          (next == Word::YL && PrefixesGoToAmineNitrogen(false, 1)) ||
          (next == Word::YL && PrefixNamesOtherGroup()) ||
          (next == Word::YL && PrefixNamesHydrazoneGroup()) ||
          (next == Word::YL && PrefixesGoToCarbinol())) {
        AddPendingAttachment(attachment, fromQueue, 1, 0);
        m_state = ParseState::Material;
        return Step::Continue;
      }
      // "tert-butyldimethylphenoxysilane": the groups before a phenoxy are
      // the hydride's after it where they fit there.
      if (next == Word::OXY && RunBeforeOxyFillsHydride(true)) {
        AddPendingAttachment(attachment, false, 1, 0);
        m_state = ParseState::Material;
        return Step::Continue;
      }
      if (next == Word::YL && UnlocatedPrefixesOnPhenylAmine()) return Step::Fail;
      bool overfilled = false;
      if (next == Word::YL && RingGroupsRunBeforePhenyl(overfilled)) {
        // The phenyl waits behind the groups before it: they take the
        // parent's atom first, as they are written.
        AddPendingAttachment(attachment, fromQueue, 1, 0);
        PendingAttachment* phenyl = scope.pending;
        if (PendingAttachment* last = phenyl->next) {
          while (last->next) last = last->next;
          scope.pending = phenyl->next;
          phenyl->next = nullptr;
          last->next = phenyl;
        }
        m_state = ParseState::Material;
        return Step::Continue;
      }
      if (overfilled) return Step::Fail;
      if (next == Word::YL && UnlocatedPrefixesOnPhenylBeforeChain()) return Step::Fail;
      if (next == Word::YL && UnlocatedAlkylsOnArylBeforeClassWord()) return Step::Fail;
      if (IsMonoacidStem(m_lexer.PeekToken())) SetAsideGreekPrefixesForParent(scope, *m_fragment);
      if (next == Word::YL) {
        if (!ResolveAttachments(mol, m_fragment.get(), scope.pending, attachment, 1)) {
          return Step::Fail;
        }
      } else if (!ResolvePendingAttachments(mol, m_fragment.get())) {
        return Step::Fail;
      } else if (UnlocatedStretchOnPhenoxyOpen(*m_fragment, scope.resolved, *attachment,
                                               m_link.join)) {
        // The stretch before the hyphen waits for this ring beside the
        // groups now bonded ("(chloro-4-methylphenoxy)").
        WarnRingGroupPlaceOpen();
        return Step::Fail;
      }
      ClearPending();
      AddPendingAttachment(attachment, next == Word::YL ? fromQueue : scope.count != 0, 1, 0);
      m_state = ParseState::Material;
      return Step::Continue;
    }
    default:
      return SyntaxError();
  }
}

namespace {

// "ene" or "adiene" after a ring stem (norbornene, norbornadiene), not a
// longer word on the stem (bornaprine).
bool NorbornEneAhead(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  TokenCode token = lexer.NextToken();
  if (token == Word::A && lexer.NextToken() == Word::DI) token = lexer.NextToken();
  lexer.SetPosition(saved);
  return token == Word::EN;
}

}  // namespace

// pyridin-2-yl written as 2-pyridyl or pyridyl, furyl, thienyl, piperidyl.
NameParser::Step NameParser::OnRingStemYl(TokenCode stem) {
  if (m_state > ParseState::Material) return SyntaxError();
  // Of a list before the group, one locant may be its ring position
  // (2-pyridyl); "1,2-pyridylethane" leaves the other to no group.
  if (ExtraLocantsBeforeOnePrefix()) return Step::Fail;
  m_lexer.NextToken();
  const bool firstByDefault = stem == Word::ISOQUINOL || stem == Word::PHENANTHR ||
                              stem == Word::PIPERID || stem == Word::ANTHR ||
                              stem == Word::ISOBENZOFUR || stem == Word::_2_BENZOFUR ||
                              stem == Word::_2_BENZOTHIEN;
  LocantCode at = NumericLocant(firstByDefault ? 1 : 2);
  NameScope& scope = *Scope();
  if (m_lexer.PeekToken() == Token::Hyphen) {
    m_lexer.NextToken();
    const LocantCode locant = ParseLocant(false);
    if (locant == 0) return SyntaxError();
    QueueLocant(locant);
    if (!m_lexer.Expect(Token::Hyphen)) return Step::Fail;
  }
  // The stems of norbornane and bornane take only "yl": "norbornene" and
  // "norbornadiene" would need a numbering of their double bonds that the
  // stems do not give.
  if ((stem == Word::NORBORN || stem == Word::BORN) && NorbornEneAhead(m_lexer)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unsaturated rings named from norbornane or bornane (norbornene, norbornadiene) are "
        "not read: write the von Baeyer name (bicyclo[2.2.1]hept-2-ene)\n");
    return SyntaxError();
  }
  // "quinol" without "yl" is hydroquinone's old name, which no rule reads;
  // the stem names only the quinolyl group.
  if (stem == Word::QUINOL && m_lexer.PeekToken() != Word::YL) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "\"quinol\" is read only as the stem of the quinolyl group, not as a parent "
        "(hydroquinone is benzene-1,4-diol)\n");
    return SyntaxError();
  }
  if (!m_lexer.Expect(Word::YL)) return Step::Fail;
  const bool numberAlone = scope.count == 1;
  bool located = false;
  if (scope.tail) {
    const LocantCode tail = scope.tail->locant;
    const std::uint32_t family = LocantFamilyOf(tail);
    if (IsPlainNumericLocant(tail) ||
        (stem == Word::PYRID && (family == LocantFamily::Alpha || family == LocantFamily::Beta))) {
      at = tail;
      located = true;
      PopLocantTail();
    }
  }
  if (LocantFamilyOf(at) == LocantFamily::Alpha) at = NumericLocant(2);
  if (LocantFamilyOf(at) == LocantFamily::Beta) at = NumericLocant(3);
  unsigned kind = 1;
  const TokenCode ending = m_lexer.PeekToken();
  if (ending == Word::IDEN || ending == Word::IDYN) {
    m_lexer.NextToken();
    kind = ending == Word::IDEN ? 2 : 3;
  }
  // "adamantyl" alone is 1-adamantyl, the bridgehead (as "adamantanol" and
  // "adamantylamine", amantadine, mean); "adamantylidene" needs a CH2.
  if (stem == Word::ADAMANT && !located && kind == 1) at = NumericLocant(1);
  XqChem::XqMolBase& mol = *m_mol;
  if (scope.multiplier > 1) {
    const bool fromQueue = FromQueue();
    for (unsigned i = 0; i < scope.multiplier; ++i) {
      FragmentPtr ring = BuildParentRing(mol, stem, 0);
      XqAtomBase* atom = ring ? FindAtomByLocant(at, ring.get(), 1, nullptr, 1) : nullptr;
      if (!atom) return SyntaxError();
      AddPendingAttachment(atom, fromQueue, kind, 0);
    }
    scope.multiplier = 1;
    return Step::FinishPrefix;
  }
  const bool fromQueue = FromQueue();
  if (fromQueue) SetAsideHyphenEndedHydro();
  if (!AdoptFragment(BuildParentRing(mol, stem, 0))) return Step::Fail;
  // "2-piperidylethanol": the number may be the ring's or the chain's.
  if (numberAlone && kind == 1 && RingYlNumberMayBeTheChains(*m_fragment, at, m_lexer))
    return Step::Fail;
  XqAtomBase* atom = FindAtomByLocant(at, m_fragment.get(), 1, nullptr, 1);
  if (!atom) return SyntaxError();
  // "methyl-2-pyridyl ketone": before a class word of two groups the alkyl
  // is the other group.
  if (kind == 1) PrefixNamesOtherGroup();
  if (!ResolveAttachments(mol, m_fragment.get(), scope.pending, atom, kind)) return Step::Fail;
  ClearPending();
  // "pyridylmethanol": 2-, 3- or 4-pyridyl; "tetrahydrothienyl acetate":
  // the 2- or the 3-yl of the saturated ring.
  if (!located && (RingGroupBondPlaceOpen(*m_fragment, scope) ||
                   (kind == 1 && SaturatedRingGroupBondPlaceOpen(*m_fragment, atom)))) {
    WarnRingGroupBondPlaceOpen();
    return Step::Fail;
  }
  AddPendingAttachment(atom, fromQueue, kind, 0);
  m_state = ParseState::Material;
  return Step::Continue;
}

// Xylene, cresol, toluidine ... named by one position (p-xylene written
// as 1,4-xylene); toluamide, anisic acid ... without it fail.
NameParser::Step NameParser::OnBenzeneByPosition(TokenCode token) {
  NameScope& scope = *Scope();
  if ((m_state == ParseState::Start || m_state == ParseState::Material) && scope.count == 0) {
    // "xylene", "terphenyl": the word takes the place of its second group
    // from an o-, m- or p- before it.
    XqSystem::XqGlobalErrorHandler.Warning(
        "The word names two groups on a benzene ring and needs the place of the second: "
        "write o-, m- or p- before it (p-xylene, m-terphenyl)\n");
    return SyntaxError();
  }
  // The acid stems "tolu" and "anis" (toluamide, anisic acid) take their
  // place from o-, m- or p- only.
  if (token == Word::TOLU || token == Word::ANIS) return SyntaxError();
  if (m_state != ParseState::Locants || !InOutermostScope()) return SyntaxError();
  if (scope.count == 2 && scope.head->locant == NumericLocant(1)) PopLocantHead();
  if (scope.count != 1) return SyntaxError();
  const LocantCode locant = scope.head->locant;
  unsigned position = 0;
  switch (LocantFamilyOf(locant)) {
    case LocantFamily::Ortho:
    case LocantFamily::O:
    case LocantFamily::Alpha: position = 2; break;
    case LocantFamily::Meta:
    case LocantFamily::Beta: position = 3; break;
    case LocantFamily::Para:
    case LocantFamily::P:
    case LocantFamily::Gamma: position = 4; break;
    case LocantFamily::Numeric: {
      const unsigned n = LocantNumber(locant);
      if (IsPlainNumericLocant(locant) && n >= 2 && n <= 4) position = n;
      break;
    }
    default: break;
  }
  if (position == 0) return SyntaxError();
  PopLocantHead();
  m_lexer.NextToken();
  const unsigned begin = m_mol->GetAtomIndexLimit();
  if (!AdoptFragment(BuildDerivedBenzeneParent(*m_mol, token, position))) return Step::Fail;
  TakeCresolateEnding(m_lexer, token, *m_fragment);
  if (!TrivialRingPrefixPlaced(*m_fragment, scope)) return Step::Fail;
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
  if (!PositionNamedParentEnds(m_lexer)) return Step::Fail;
  // 1,4-benzoquinone dioxime
  bool taken = false;
  if (token == Word::BENZOQUINONE && !TakeCarbonylClassWords(begin, false, taken))
    return Step::Fail;
  const TokenCode next = m_lexer.PeekToken();
  if (next != Token::End && next != Token::WordSeparator && next != Token::ComponentSeparator) {
    return Step::Fail;
  }
  m_state = ParseState::Complete;
  return Step::Continue;
}

}  // namespace XqIUPAC
