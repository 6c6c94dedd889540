// Special constructs: parents that are no single vocabulary token (von
// Baeyer and spiro names, replacement names such as silacyclohexane, ring
// components and fused names), tried at every pass of the parse loop, and
// what may follow such a parent (the "e", locants with indicated hydrogen, a
// multiplier, the suffix or a "yl" ending).
#include <algorithm>
#include <vector>

#include "loop/wordsets.h"
#include "prefixes/phenonechaincopies.h"
#include "prefixes/ringnitrogengroups.h"
#include "prefixes/saturatedringbond.h"
#include "prefixes/unlocatedringbond.h"
#include "prefixes/uracilgroups.h"
#include "rings/lambdaringatoms.h"
#include "rings/replacedchaingroups.h"
#include "rings/replacedchainlocants.h"
#include "rings/replacedchainplaces.h"
#include "suffixes/aromaticsuffixplace.h"
#include "suffixes/skeletonsuffixplace.h"
#include "suffixes/unlocatedhydroketone.h"
#include "xqchem/xqmolrange.h"

#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using namespace XqChem;

namespace {

bool IsTentative(LocantCode h) { return (h & 0x80000000u) != 0; }

// Removes the atoms made since the molecule had limit atom indices (a parent
// built by a reading that was then given up).
void RemoveAtomsSince(XqMolBase& mol, unsigned limit) {
  std::vector<XqAtomBase*> made;
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (a.GetIndex() >= limit) made.push_back(&a);
  for (XqAtomBase* a : made) mol.DeleteAtom(a);
  if (!made.empty()) mol.PurgeDeleted();
}

// Suffixes that may follow a parent read without its final "e".
bool IsVowelSuffix(TokenCode t) {
  switch (t) {
    case Word::AMINE:
    case Word::AMINE_OXIDE:
    case Word::AMINIDE:
    case Word::AMINIUM:
    case Word::ID:
    case Word::IDE:
    case Word::IDYL:
    case Word::IMINE:
    case Word::IMINE_OXIDE:
    case Word::IMINIDE:
    case Word::IMINIUM:
    case Word::IUM:
    case Word::IUMYL:
    case Word::OL:
    case Word::OLATE:
    case Word::ONE:
    case Word::UID:
    case Word::UIDE:
    case Word::UIDYL:
    case Word::YL:
    case Word::YLIUM:
    case Word::YLIUMYL: return true;
    default:
      return false;
  }
}

}  // namespace

unsigned NameParser::TrySpecialConstruct(LocantCode& hydrogenLocant) {
  hydrogenLocant = 0;
  m_replacedChainLength = 0;
  NameLexer& lexer = m_lexer;
  const char* p0 = lexer.GetPosition();
  std::vector<ReplacementPrefix> records;
  const char* p1 = ParseReplacementPrefixes(p0, records);
  for (const ReplacementPrefix& record : records)
    if (record.bondingNumber != 0) m_notes.ions.bondingNumberStated = true;
  const unsigned atomLimit = m_mol->GetAtomIndexLimit();
  auto applies = [&]() {
    return m_parent && ApplyReplacementRecords(*m_parent, records.data(), records.size());
  };
  auto giveUp = [&]() {
    m_parent.reset();
    RemoveAtomsSince(*m_mol, atomLimit);
  };

  lexer.SetPosition(p1);
  // The two bridged parents each start with a word of their own ("bi",
  // "spiro"): one look at the word, not one in each reader, on every word of
  // every name.
  const TokenCode opening = lexer.PeekToken();
  m_skeletonParent = true;
  if (opening == Word::BI && ParseVonBaeyerParent()) {
    if (applies() && ParseUnsaturationEnding()) return 3;
    giveUp();
  }
  lexer.SetPosition(p1);
  if (opening == Word::SPIRO && ParseSpiroParent()) {
    if (applies() && ParseUnsaturationEnding()) return 3;
    giveUp();
  }
  m_skeletonParent = false;
  lexer.SetPosition(p0);
  if (const unsigned k = ParseRingComponent(*m_mol, true, &hydrogenLocant)) return k;
  hydrogenLocant = 0;
  // "1lambda6-thiophene": bonding numbers before a ring word that names its
  // heteroatoms itself.
  std::vector<LambdaLocant> lambdas;
  if (const char* ring = ReadLambdaLocants(p0, lambdas); ring != p0) {
    lexer.SetPosition(ring);
    if (const unsigned k = ParseRingComponent(*m_mol, true, &hydrogenLocant)) {
      if (k <= 4 && m_parent && ApplyLambdaLocants(*m_parent, lambdas)) {
        m_notes.ions.bondingNumberStated = true;
        return k;
      }
      giveUp();
    }
    hydrogenLocant = 0;
  }
  lexer.SetPosition(p0);
  if (std::vector<ReplacementPrefix> chain; ParseAlternatingChainParent(chain)) {
    if (m_parent && ApplyReplacementRecords(*m_parent, chain.data(), chain.size()) &&
        ParseUnsaturationEnding())
      return 3;
    giveUp();
  }
  if (p1 != p0) {
    lexer.SetPosition(p1);
    if (const unsigned k = ParseRingComponent(*m_mol, true, &hydrogenLocant)) {
      if (applies()) return k;
      giveUp();
    }
    hydrogenLocant = 0;
    lexer.SetPosition(p1);
    if (ParseCycloalkaneParent()) {
      m_skeletonParent = true;
      if (applies()) {
        const TokenCode t = lexer.PeekToken();
        if (t == Word::A) {
          const char* atA = lexer.GetPosition();
          lexer.NextToken();
          const TokenCode after = lexer.PeekToken();
          if (after == Word::SELENONE || after == Word::TELLURONE || after == Word::THIONE) return 1;
          lexer.SetPosition(atA);
        }
        if (t == Word::ANONE) {
          lexer.SetPosition(lexer.GetPosition() + 2);
          return 1;
        }
        if (t == Word::ONE) return 1;
        if (t == Word::EN || t == Word::YN) {
          XqBondBase* bond = m_parent->GetBond(NumericLocant(1), NumericLocant(2));
          if (bond) {
            RaiseBondOrder(*bond, t == Word::EN ? 2 : 3);
            lexer.NextToken();
            return 3;
          }
        } else if (ParseUnsaturationEnding()) {
          return 3;
        }
      }
      m_skeletonParent = false;
      giveUp();
    }
    lexer.SetPosition(p1);
    // "3-oxa-1,5-pentanediol": the suffix's locants before the stem.
    std::vector<LocantCode> suffixLocants;
    ReadSuffixLocantsBeforeReplacedStem(lexer, suffixLocants);
    if (const unsigned n = ParseReplacedChainParent()) {
      unsigned kind = 0;
      if (applies() && SuffixLocantsFitReplacedChainEnding(lexer, suffixLocants.size())) {
        if (ReplacedChainTakesChainRule(lexer)) {
          m_replacedChainLength = n;
          kind = 3;
        } else if (suffixLocants.empty() && lexer.PeekToken() == Word::YL) {
          // "3-oxapentyl" is 3-oxapentan-1-yl: the free valence on C1, which
          // a replacement there leaves without a carbon to hold it.
          const XqAtomBase* end = m_parent->GetAtom(NumericLocant(1));
          if (end && end->GetAtomicNum() == 6) {
            suffixLocants.push_back(NumericLocant(1));
            kind = 1;
          }
        } else if (ParseUnsaturationEnding()) {
          kind = 3;
        }
      }
      if (kind != 0 && m_replacedChainLength == 0 &&
          (UnlocatedCarbonGroupWaits(Scope()->pending, nullptr) ||
           UnlocatedCarbonGroupWaits(Scope()->resolved, Scope()->marker))) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "Unlocated alkyl groups on the chain: their positions are not defined\n");
        kind = 0;
      }
      if (kind != 0 && m_replacedChainLength == 0 &&
          UnlocatedGroupsOnReplacedChainOpen(*m_parent, n, Scope()->pending, nullptr,
                                             Scope()->resolved, Scope()->marker, kind == 1)) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "Unlocated groups on a chain named with replacement prefixes: their positions are "
            "not defined (1-chloro-3-oxapentane, 2-chloro-3-oxapentane)\n");
        kind = 0;
      }
      if (kind != 0) {
        for (const LocantCode locant : suffixLocants) QueueLocant(locant);
        return kind;
      }
      m_replacedChainLength = 0;
      giveUp();
    }
  }
  lexer.SetPosition(p0);
  return 0;
}

bool NameParser::ReadRingKetoneClassWord(TokenCode word, bool& scopeOpened) {
  // benzophenone oxime, propiophenone hydrazone: the phenone ring words
  // take the class word's group in place of their one ketone oxygen; with
  // groups named on the word (benzophenone phenylhydrazone) the word opens
  // its scope on that group.
  scopeOpened = false;
  if (word != Word::BENZOPHENONE && word != Word::PROPIOPHENONE) return true;
  const char* beforeBlank = m_lexer.GetPosition();
  TokenCode ahead = 0;
  if (m_lexer.NextToken() != Token::WordSeparator || !IsOximeClassWord(m_lexer.PeekToken())) {
    m_lexer.SetPosition(beforeBlank);
    if (m_lexer.PeekToken() != Token::WordSeparator) return true;
    ahead = FindClassWordAhead(m_lexer);
    if (ahead == 0) return true;
  }
  // The ketone oxygens of the parent's atoms (all bonded to its first atom).
  std::vector<XqAtomBase*> seen{m_fragment->Slot(1)};
  std::vector<XqAtomBase*> oxygens;
  if (!seen.front()) return m_lexer.ReportSyntaxError();
  for (std::size_t i = 0; i < seen.size(); ++i) {
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*seen[i])) {
      XqAtomBase* nbr = bond.GetNbr(seen[i]);
      if (std::find(seen.begin(), seen.end(), nbr) != seen.end()) continue;
      seen.push_back(nbr);
      if (bond.GetOrder() == 2 && nbr->GetAtomicNum() == 8 && seen[i]->GetAtomicNum() == 6)
        oxygens.push_back(nbr);
    }
  }
  XqAtomBase* oxygen = oxygens.empty() ? nullptr : oxygens.front();
  const std::size_t ketones = oxygens.size();
  if (ketones != 1) {
    m_lexer.SetPosition(beforeBlank);
    return true;
  }
  m_fragment->m_groupAtom1 = oxygen;
  if (ahead != 0) {
    if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return false;
    if (!ConvertCarbonylForClassWord(ahead, *m_mol, *m_fragment)) {
      return m_lexer.ReportSyntaxError();
    }
    PushScope(ahead, true);
    scopeOpened = true;
    return true;
  }
  if (!ConvertCarbonylForClassWord(m_lexer.NextToken(), *m_mol, *m_fragment)) {
    return m_lexer.ReportSyntaxError();
  }
  return true;
}

bool NameParser::ApplySpecialConstruct(unsigned kind, LocantCode h) {
  NameLexer& lexer = m_lexer;
  // A replaced chain whose ending names a group on an end carbon: the chain
  // rule reads it (3-oxapentanoic acid); no indicated hydrogen goes before it.
  if (m_replacedChainLength != 0) return ParseReplacedChainEnding() && h == 0;
  bool withE = kind == 3 || kind == 4;
  // The ring word's default indicated hydrogen, kept for the rings that
  // still need it after the parse when it is not placed here.
  const LocantCode byDefault = IsTentative(h) ? static_cast<LocantCode>(0u - h) : 0;
  if (IsTentative(h) && (m_state != ParseState::Start || !InOutermostScope())) h = 0;
  if (lexer.PeekToken() == Word::E) {
    if (!withE) return lexer.ReportSyntaxError();
    lexer.NextToken();
    withE = false;
  }
  if (lexer.PeekToken() == Token::Hyphen) {
    lexer.NextToken();
    const char* here = lexer.GetPosition();
    const bool locantFollows = ParseLocant(false) != 0;
    lexer.SetPosition(here);
    if (locantFollows) {
      if (!ParseLocantList()) return false;
      if (lexer.PeekToken() == Token::OpenParen) {
        if (kind != 2 && kind != 4) return lexer.ReportSyntaxError();
        lexer.NextToken();
        LocantCode d = ParseLocant(true);
        if (d == 0) return lexer.ReportSyntaxError();
        if (!IsTentative(h) && h != 0 && h != d) AddIndicatedHydrogen(h);
        for (;;) {
          if (!lexer.Expect(Word::H)) return false;
          if (lexer.PeekToken() == Token::CloseParen) break;
          if (lexer.NextToken() != Token::Comma) return lexer.ReportSyntaxError();
          const LocantCode next = ParseLocant(true);
          if (next == 0) return lexer.ReportSyntaxError();
          AddIndicatedHydrogen(d);
          d = next;
        }
        lexer.NextToken();
        h = d;
      }
      if (lexer.PeekToken() != Token::Hyphen) return lexer.ReportSyntaxError();
      lexer.NextToken();
    }
  }
  bool readMultiplier = false;
  const TokenCode m = lexer.PeekToken();
  if (m == Word::DI || m == Word::TRI) {
    if (withE) return lexer.ReportSyntaxError();
    lexer.NextToken();
    Scope()->multiplier = m == Word::DI ? 2 : 3;
    readMultiplier = true;
  } else if (IsMultiplierToken(m)) {
    if (withE) return lexer.ReportSyntaxError();
    const unsigned value = ParseMultiplier();
    if (value < 3) return lexer.ReportSyntaxError();
    Scope()->multiplier = value;
    if (lexer.PeekToken() == Word::A) lexer.NextToken();
    readMultiplier = true;
  }
  if (Scope()->multiplier == 1 && withE && !IsVowelSuffix(lexer.PeekToken())) {
    // "porphin", "pyridin": the word stops before its final e and no suffix
    // follows to complete it.
    const TokenCode next = lexer.PeekToken();
    if (next == Token::End || next == Token::ComponentSeparator || next == Token::WordSeparator)
      XqSystem::XqGlobalErrorHandler.Warning(
          "The ring name lacks its final e and no suffix follows it\n");
    return lexer.ReportSyntaxError();
  }
  if (IsTentative(h)) {
    const TokenCode next = lexer.PeekToken();
    const bool ends = next == Token::End || next == Token::ComponentSeparator ||
                      next == Token::WordSeparator;
    h = ends ? static_cast<LocantCode>(0u - h) : 0;
  }
  const TokenCode word = m_ringWord;
  m_defaultHydrogen = h == 0 ? byDefault : 0;
  const std::size_t mancudeRings = m_notes.mancude.rings.size();
  FragmentPtr q = TakeParentFragment(kind, h);
  if (!q) return lexer.ReportSyntaxError();
  // 3,4-dihydroisoquinolinone: the ketone's lowest locant, as if written.
  if (m_notes.mancude.rings.size() > mancudeRings) {
    if (HydroAndKetoneLeaveIsomersOpen(*Scope(), lexer.PeekToken())) return false;
    if (!QueueHydroRingKetoneLocant(*q)) return false;
  }
  if (m_notes.mancude.rings.size() > mancudeRings && Scope()->count == 0) {
    // A suffix without a locant right after the ring word ("tetrazolethiol")
    // leaves open where it and the hydrogen go: the ring stays as named.
    // Not "-ium", whose hydron goes to a ring nitrogen that has none, the
    // ring's hydrogen then to another (imidazolium).
    const TokenCode next = lexer.PeekToken();
    if (next != Token::End && next != Token::Hyphen && next != Token::WordSeparator &&
        next != Token::ComponentSeparator && next != Token::CloseParen &&
        next != Token::CloseBracket && next != Token::CloseBrace && next != Word::YL &&
        next != Word::IUM)
      m_notes.mancude.rings.pop_back();
  }
  if (lexer.PeekToken() != Word::YL) {
    if (m_state != ParseState::Start && m_state != ParseState::Locants &&
        m_state != ParseState::Material)
      return lexer.ReportSyntaxError();
    PreferNitrogenBeforeOxide(*q);
    if (!PreferRingNitrogens(*q)) return false;
    if (IsIndolineWord(word) && !IndolinePlacesNamed()) return false;
    if (!PlaceUnlocatedOnUracil(word, *q, *Scope())) return false;
    if (!PlaceUnlocatedOnNucleobase(word, *q, *Scope())) return false;
    if (!PlaceUnlocatedOnGroupRing(word, *q)) return false;
    if (word == Word::PROPIOPHENONE &&
        (!NumberPhenoneRingByGreek(*q) || !PhenoneChainCopiesPlaced(*q, *Scope(), nullptr))) {
      return false;
    }
    if (!AdoptFragment(std::move(q))) return false;
    if (!QueueConventionalSuffixLocant(word)) return false;
    if (const SuffixPlaceOpenRing open = SuffixPlaceOpenOnRing(*m_fragment, *Scope(), lexer);
        open == SuffixPlaceOpenRing::Aromatic) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "A suffix without a locant after an aromatic ring whose free places are not alike "
          "leaves open which of them carries it: write its locant (pyridin-3-ol, "
          "pyridine-4-carboxylic acid)\n");
      return false;
    } else if (open == SuffixPlaceOpenRing::Saturated && !m_skeletonParent) {
      // Von Baeyer, spiro and replaced cycloalkane parents keep their own
      // rule below.
      XqSystem::XqGlobalErrorHandler.Warning(
          "A suffix without a locant after a saturated or hydro-prefixed ring whose free places "
          "are not alike leaves open which of them carries it: write its locant (oxolan-3-ol, "
          "tetrahydro-2H-pyran-4-carboxylic acid, 2,3-dihydro-1H-inden-1-ol)\n");
      return false;
    }
    if (SuffixPlaceOpenOnSkeletonRing(*m_fragment, *Scope(), lexer, m_skeletonParent)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "A suffix without a locant after a von Baeyer, spiro or replaced cycloalkane ring whose "
          "free places are not alike leaves open which of them carries it: write its locant "
          "(bicyclo[2.2.1]heptan-2-ol, 1,4-dioxaspiro[4.5]decan-8-ol)\n");
      return false;
    }
    bool scopeOpened = false;
    if (!ReadRingKetoneClassWord(word, scopeOpened)) return false;
    return scopeOpened || ParseParentSuffix();
  }
  if (readMultiplier) return lexer.ReportSyntaxError();
  const unsigned multiplier = Scope()->multiplier;
  const bool fromQueue = Scope()->count >= (multiplier < 1 ? 1 : multiplier) && Scope()->count > 0;
  LocantCode c = Role::FirstWithHydrogens;
  const bool numberAlone = Scope()->count == 1;
  if (Scope()->count > 0 && Scope()->tail) {
    c = Scope()->tail->locant;
    PopLocantTail();
  }
  // An unlocated ring group leaves open where it attaches: copies of it
  // ("diindolylmethane") do not take the ring's hydrogen rule.
  if (c == Role::FirstWithHydrogens && m_notes.mancude.rings.size() > mancudeRings)
    m_notes.mancude.rings.back().copied = false;
  lexer.NextToken();
  unsigned order = 1;
  if (lexer.PeekToken() == Word::IDEN || lexer.PeekToken() == Word::IDYN) {
    order = lexer.PeekToken() == Word::IDEN ? 2 : 3;
    lexer.NextToken();
  }
  // "quinolinyl", "indolyl", "biphenylyl", "indolyl acetate": no place of
  // the ring is named. Copies of a ring that still needs its hydrogen
  // ("diindolylmethane", "indolyl ether") keep the message of the hydrogen
  // rule; the groups of the ring are placed first.
  const bool bondPlaceAsked =
      c == Role::FirstWithHydrogens &&
      ((multiplier < 2 && !CopiesOfGroupWordNext(lexer)) || !RingMayBondAtItsHydrogen(*q));
  auto bondPlaceOpen = [&](const Fragment& ring, const XqAtomBase* bond) {
    if (!bondPlaceAsked ||
        !(RingGroupBondPlaceOpen(ring, *Scope()) || AssemblyPlaceOpen(ring, *Scope()) ||
          (order == 1 && SaturatedRingGroupBondPlaceOpen(ring, bond))))
      return false;
    WarnRingGroupBondPlaceOpen();
    return true;
  };
  // "2-morpholinylethanol": the number may be the ring's or the chain's.
  if (numberAlone && order == 1 && RingYlNumberMayBeTheChains(*q, c, lexer)) return false;
  if (UnlocatedGroupsBeforeMorpholinyl(*q, Scope()->pending, c, order)) return false;
  if (UnlocatedGroupsOnNRingGroupOpen(*q, Scope()->pending, c, order)) return false;
  c = MorpholinylAttachment(*q, Scope()->pending, c, order);
  if (multiplier < 2) {
    if (!AdoptFragment(std::move(q))) return false;
    XqAtomBase* atom = FindAtomByLocant(c, m_fragment.get(), 1, nullptr, 1);
    if (!atom) return lexer.ReportSyntaxError();
    if (!ResolveAttachments(*m_mol, m_fragment.get(), Scope()->pending, atom, order)) return false;
    ClearPending();
    if (bondPlaceOpen(*m_fragment, atom)) return false;
    AddPendingAttachment(atom, fromQueue, order, 0);
  } else {
    XqAtomBase* atom = FindAtomByLocant(c, q.get(), 1, nullptr, 1);
    if (!atom) return lexer.ReportSyntaxError();
    if (!Scope()->pending && bondPlaceOpen(*q, nullptr)) return false;
    for (unsigned i = 1; i < multiplier; ++i) {
      XqAtomBase* copy = CopyFragmentIntoMolecule(*this, atom);
      if (!copy) return lexer.ReportSyntaxError();
      AddPendingAttachment(copy, fromQueue, order, 0);
    }
    AddPendingAttachment(atom, fromQueue, order, 0);
    Scope()->multiplier = 1;
    q.reset();
    DestroyCurrentFragment();
  }
  m_state = ParseState::Material;
  return true;
}

// Lambda-convention hydride names: a bonding number, "-", an element stem
// and its ending (lambda5-phosphane, lambda4-sulfanyl).
bool NameParser::ParseLambdaName() {
  NameLexer& lexer = m_lexer;
  lexer.NextToken();
  const char* p = lexer.GetPosition();
  auto digit = [](char c) { return c >= '1' && c <= '9'; };
  unsigned n = 0;
  if (p[0] == '^' && p[1] == '{' && digit(p[2]) && p[3] == '}') {
    n = static_cast<unsigned>(p[2] - '0');
    p += 4;
  } else if ((p[0] == '*' || p[0] == '~') && digit(p[1]) && p[2] == p[0]) {
    n = static_cast<unsigned>(p[1] - '0');
    p += 3;
  } else if (p[0] == '^' && digit(p[1])) {
    n = static_cast<unsigned>(p[1] - '0');
    p += 2;
  } else if (digit(p[0])) {
    n = static_cast<unsigned>(p[0] - '0');
    p += 1;
  } else {
    return lexer.ReportSyntaxError();
  }
  if (*p != '-') return lexer.ReportSyntaxError();
  m_notes.ions.bondingNumberStated = true;
  lexer.SetPosition(p + 1);
  const TokenCode stem = lexer.PeekToken();
  if (ParentHydrideKind(stem) == 0) return lexer.ReportSyntaxError();
  lexer.NextToken();
  const TokenCode t = lexer.PeekToken();
  const bool early = m_state <= ParseState::Material;
  switch (t) {
    case Word::AMINE:
    case Word::AMINIUM:
    case Word::IMINE:
    case Word::IMINIUM:
    case Word::OL:
    case Word::OLATE:
    case Word::ONE:
      if (Scope()->multiplier != 1 || !early) return lexer.ReportSyntaxError();
      if (!AdoptFragment(BuildElementHydride(*m_mol, stem, t, 1, n))) return false;
      Scope()->multiplier = 1;
      return ParseParentSuffix();
    case Word::E:
      if (Scope()->multiplier != 1 || !early) return lexer.ReportSyntaxError();
      lexer.NextToken();
      if (!AdoptFragment(BuildElementHydride(*m_mol, stem, t, 1, n))) return false;
      Scope()->multiplier = 1;
      return ParseSuffixMultiplier();
    case Word::YL: {
      if (Scope()->multiplier != 1) return lexer.ReportSyntaxError();
      lexer.NextToken();
      unsigned kind = 1;
      if (lexer.PeekToken() == Word::IDEN || lexer.PeekToken() == Word::IDYN) {
        kind = lexer.PeekToken() == Word::IDEN ? 2 : 3;
        lexer.NextToken();
      }
      if (!AdoptFragment(BuildElementHydride(*m_mol, stem, Word::YL, 1, n))) return false;
      XqAtomBase* first = FirstAtom(*m_fragment);
      NameScope& scope = *Scope();
      while (PendingAttachment* r = scope.pending) {
        scope.pending = r->next;
        if (r->atom) AddBond(*m_mol, first, r->atom, r->kind);
        if (r->locant > Role::MostHydrogens) QueueLocant(r->locant);
        delete r;
      }
      AddPendingAttachment(first, scope.count != 0, kind, 0);
      scope.multiplier = 1;
      m_state = ParseState::Material;
      return true;
    }
    default:
      return lexer.ReportSyntaxError();
  }
}

}  // namespace XqIUPAC
