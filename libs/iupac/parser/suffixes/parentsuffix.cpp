// Principal suffixes on a parent already in place (propan-2-ol,
// hexane-1,6-diamine, pyridin-1-ium, pyridin-2-yl), and parent hydrides
// named by an element stem (silane, azanium, boranuide, disulfanyl).
#include <string_view>

#include "afterparse/ringcations.h"
#include "loop/peekword.h"
#include "loop/wordsets.h"
#include "prefixes/principalgroupring.h"
#include "suffixes/acylprefixlocant.h"
#include "suffixes/conjunctiveringplace.h"
#include "suffixes/indicatedhydrogencation.h"
#include "suffixes/ringcarboncation.h"
#include "suffixes/ringketoneclassword.h"
#include "suffixes/unlocatedchargeendings.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Unlocated groups wait for the parent, all bonded through a carbon by one
// bond ("dodecyl", "benzyl"), none of another kind.
bool UnlocatedCarbonGroupWaits(const NameScope& scope) {
  bool any = false;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (r->locant != Role::FirstWithHydrogens) continue;
      if (!r->atom || r->kind != 1 || r->atom->GetAtomicNum() != 6) return false;
      any = true;
    }
  }
  return any;
}

// The centre of a metallocene that binds this ring carbon together with its
// ring neighbours (ferrocene's iron), or null.
XqAtomBase* SandwichCentre(const XqAtomBase& carbon) {
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(carbon)) {
    if (nbr.GetAtomicNum() == 6) continue;
    unsigned shared = 0;
    for (const XqAtomBase& other : XqChem::XqNbrsOf(nbr))
      if (&other != &carbon && carbon.GetBond(&other) && ++shared == 2) return &nbr;
  }
  return nullptr;
}

// The carbonitrile oxide groups just built, the newest records of the list:
// their N=O would give the triple-bonded nitrogen five bonds. Written
// charge-separated, C#[N+][O-], as the nitrile oxide of a chain.
void SeparateNitrileOxideCharges(const PendingAttachment* r, unsigned groups) {
  for (unsigned i = 0; i < groups && r; ++i, r = r->next) {
    if (!r->atom) continue;
    for (XqAtomBase& nitrogen : XqChem::XqNbrsOf(*r->atom)) {
      if (nitrogen.GetAtomicNum() != 7) continue;
      for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(nitrogen)) {
        XqAtomBase* oxygen = bond.GetNbr(&nitrogen);
        if (oxygen->GetAtomicNum() != 8 || bond.GetOrder() != 2) continue;
        bond.SetOrder(1);
        bond.SetIntType(1);
        nitrogen.SetFormalCharge(1);
        oxygen->SetFormalCharge(-1);
      }
    }
  }
}

// The rest of a word after a conjunctive chain's yl ending is an anion
// word alone ("pyridine-4-methylbenzenesulfonate"): letters up to the blank
// or the end, ending in -ate.
bool AnionWordRestAfterYl(const char* rest) {
  std::size_t length = 0;
  while (rest[length] >= 'A' && rest[length] <= 'Z') ++length;
  if (rest[length] != '\0' && rest[length] != ' ') return false;
  return std::string_view(rest, length).ends_with("ATE") && length > 3;
}

}  // namespace

unsigned ReadAttachmentOrder(NameLexer& lexer) {
  const TokenCode token = lexer.PeekToken();
  if (token == Word::IDEN || token == Word::IDYN) {
    lexer.NextToken();
    return token == Word::IDEN ? 2 : 3;
  }
  return 1;
}

// The compound is complete: the scope's records are resolved and the name
// may only end, or go on with a blank or a new component.
bool NameParser::FinishSuffix(TokenCode closer) {
  AlkylRecordAtoms alkyls;
  const unsigned alkylCount = CollectUnlocatedChainAlkyls(alkyls);
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return false;
  if (!KeepChainLength(alkyls, alkylCount)) return false;
  if (closer != 0) {
    if (m_lexer.PeekToken() != closer) return m_lexer.ReportSyntaxError();
    m_lexer.NextToken();
  }
  // The bracket of a multiplied parent closes with its parent's ending.
  CloseMultipliedParentBracket();
  const TokenCode next = m_lexer.PeekToken();
  if (next != Token::End && next != Token::ComponentSeparator && next != Token::WordSeparator) {
    return m_lexer.ReportSyntaxError();
  }
  Scope()->multiplier = 1;
  m_state = ParseState::Complete;
  return true;
}

// The ring atom an unlocated conjunctive chain takes: the first, or, where
// that is a heteroatom without a hydrogen (pyrazine's N1, which takes no
// chain), the first ring CH ("pyrazinemethanol" is pyrazin-2-ylmethanol).
XqAtomBase* NameParser::ConjunctiveRingAtom() {
  XqAtomBase* first = FirstAtom(*m_fragment);
  if (!first || first->GetAtomicNum() == 6 || first->GetImplicitHCount() != 0) return first;
  // A CH2 there is a saturated ring's ("oxetanemethanol": 2 or 3), whose
  // place the name leaves open unless the ring's free places are all alike
  // ("oxiranemethanol"): else the reading stays as it was.
  XqAtomBase* carbon = FindAtomByLocant(Role::FirstWithHydrogens, m_fragment.get(), 1, nullptr, 1);
  if (!carbon || carbon->GetAtomicNum() != 6) return first;
  const unsigned h = carbon->GetImplicitHCount();
  return h == 1 || (h == 2 && RingFreePlacesAllAlike(*carbon)) ? carbon : first;
}

// The atom a suffix row names: the queue's tail locant, else the default.
XqAtomBase* NameParser::SuffixTarget(XqAtomBase* fallback, bool& ok) {
  ok = false;
  if (Scope()->multiplier != 1) return nullptr;
  if (Scope()->tail) {
    const LocantCode locant = Scope()->tail->locant;
    if (!IsPlainNumericLocant(locant)) return nullptr;
    XqAtomBase* atom = FindAtomByLocant(locant, m_fragment.get(), 1, nullptr, 1);
    PopLocantTail();
    ok = atom != nullptr;
    return atom;
  }
  ok = fallback != nullptr;
  return fallback;
}

bool NameParser::AttachSuffixTarget(XqAtomBase* target, unsigned kind) {
  const bool loneAnion = m_wordStarts.empty() && !m_ionic;
  if (!PrefixesBeforeSaturatedRingSuffixPlaced(*m_fragment, Scope()->pending, target, kind,
                                               m_link.join,
                                               loneAnion ? m_lexer.GetText() : nullptr)) {
    return false;
  }
  if (!ResolveAttachments(*m_mol, m_fragment.get(), Scope()->pending, target, kind)) return false;
  ClearPending();
  AddPendingAttachment(target, Scope()->count != 0, kind, 0);
  m_state = ParseState::Material;
  return true;
}

// The numbers of a conjunctive name are the ring's, its chain taking Greek
// letters: descriptors with a number ("(1R,2S)-2-methylcyclohexanemethanol")
// name ring atoms, resolved on the ring before the chain is built, whose
// first carbon would otherwise take locant 1.
bool NameParser::TakeConjunctiveRingStereo(XqChem::XqMolBase& mol) {
  std::vector<StereoRecord>& records = Scope()->stereo;
  if (records.empty()) return true;
  std::vector<StereoRecord> ring;
  std::vector<StereoRecord> rest;
  for (const StereoRecord& record : records) {
    const bool numbered = record.locant && LocantFamilyOf(record.locant) == LocantFamily::Numeric;
    (numbered ? ring : rest).push_back(record);
  }
  if (ring.empty()) return true;
  records = std::move(ring);
  const bool resolved = ResolveScopeStereo(mol, m_fragment.get());
  records = std::move(rest);
  return resolved;
}

bool NameParser::ParseParentSuffix() {
  if (!m_fragment) return m_lexer.ReportSyntaxError();
  TokenCode s = m_lexer.PeekToken();
  XqChem::XqMolBase& mol = *m_mol;
  if (s == Word::BIS || s == Word::TRIS || s == Token::OpenBrace || s == Token::OpenBracket ||
      s == Token::OpenParen) {
    return ParseBracketedSuffix();
  }
  // The parent of a multiplied parent written in brackets ends at the
  // bracket's close ("oxybis(benzene)").
  if (s == Token::End || s == Token::ComponentSeparator || s == Token::WordSeparator ||
      (m_link.join && s == m_link.closer)) {
    return FinishSuffix(0);
  }
  // The rows come from suffixrows.tsv; the ionic words set the flag first.
  if (SuffixSetsIonicFlag(s)) m_ionic = true;
  switch (ParentSuffixRowOf(s)) {
    case ParentSuffix::Amine:
      m_lexer.NextToken();
      MultiplySubstituentGroup(s, 1);
      return ParseSuffixMultiplier();
    case ParentSuffix::Double:
      m_lexer.NextToken();
      MultiplySubstituentGroup(s, 2);
      return FinishSuffix(0);
    case ParentSuffix::Hydroxy: {
      m_lexer.NextToken();
      const bool fromQueue = FromQueue();
      const unsigned m = Scope()->multiplier;
      for (unsigned i = 0; i < m; ++i) {
        // Slots in the order of the locants, which the queue gives from its tail.
        XqAtomBase* group = BuildSubstituent(mol, s);
        const bool located = fromQueue && Scope()->tail;
        RegisterHydroxySuffixAtom(s, located ? Scope()->tail->locant : 0, group, *m_fragment,
                                  located ? m - 1 - i : i);
        AddPendingAttachment(group, fromQueue, 1, 0);
      }
      return FinishSuffix(0);
    }
    case ParentSuffix::Ketone: {
      m_lexer.NextToken();
      // 9H-fluoren-9-one oxime, anthracene-9,10-dione dioxime: the class
      // word's group in place of the ketone oxygen; a class word later in
      // the component (9H-fluoren-9-one phenylhydrazone) opens its scope.
      TokenCode group = s;
      TokenCode ahead = 0;
      if (s == Word::ONE) {
        if (const TokenCode word = TakeRingKetoneClassWord(m_lexer, Scope()->multiplier))
          group = word;
        else if (Scope()->multiplier == 1) ahead = FindClassWordAhead(m_lexer);
      }
      if (ahead) {
        NameScope& scope = *Scope();
        const bool located = scope.count >= scope.multiplier;
        FragmentPtr word = BuildFragment(mol, ahead);
        if (!word || !FirstAtom(*word)) return m_lexer.ReportSyntaxError();
        MergeLocantMaps(located && scope.tail ? scope.tail->locant : 0, *word, *m_fragment, 0);
        AddPendingAttachment(FirstAtom(*word), located, 2, 0);
        if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return false;
        PushScope(ahead, true);
        return true;
      }
      MultiplySubstituentGroup(group, 2);
      return FinishSuffix(0);
    }
    case ParentSuffix::Charge: {
      m_lexer.NextToken();
      Fragment& f = *m_fragment;
      const unsigned m = Scope()->multiplier;
      const bool located = Scope()->count >= m;
      for (unsigned i = 0; i < m; ++i) {
        XqAtomBase* x = nullptr;
        if (located) {
          x = FindAtomByLocant(Scope()->tail->locant, &f, 0, nullptr, 1);
          PopLocantTail();
        } else if (f.m_nAtom) {
          x = i == 1 && f.m_nPrimeAtom ? f.m_nPrimeAtom : f.m_nAtom;
        } else {
          x = FirstAtom(f);
          // An unlocated anion ending takes a hydron where one is left:
          // "dioxidanediide" is -O-O-, not O(2-) beside OH.
          if ((s == Word::ID || s == Word::IDE) && x && x->GetImplicitHCount() == 0)
            for (std::uint32_t n = 1; n <= f.SlotCount(); ++n)
              if (XqAtomBase* other = f.Slot(n); other && other->GetImplicitHCount() > 0) {
                x = other;
                break;
              }
        }
        if (!x) return m_lexer.ReportSyntaxError();
        if (!located && !f.m_nAtom && i == 0 && s != Word::IUM &&
            !RingChargeEndingsPlaced(f, m, *x)) {
          return false;
        }
        // "phenanthridinium": the hydron goes to the ring nitrogen, not to
        // carbon 1.
        const XqAtomBase* const first = x;
        if (!located && m == 1 && s == Word::IUM && !f.m_nAtom &&
            !(x = RingCarbonCationAtom(x, m_notes.mancude)))
          return false;
        const bool ringHeteroatom = x != first;
        // "1H-1,2,3-triazolium": the hydron goes to a nitrogen without one.
        if (!located && m == 1 && s == Word::IUM &&
            !(x = IndicatedHydrogenCationNitrogen(f, *Scope(), x)))
          return false;
        const unsigned h = x->GetImplicitHCount();
        const int q = x->GetFormalCharge();
        if (s == Word::ID || s == Word::IDE) {
          // An anion ending removes a hydron: an atom that has none left
          // ("pyrrolidide" read as pyrrole with two endings) is no anion.
          if (h == 0 && q < 0) {
            XqSystem::XqGlobalErrorHandler.Warning(
                "An anion ending finds no hydrogen left to remove at its atom\n");
            return false;
          }
          if (h > 0) x->SetImplicitHCount(h - 1);
          x->SetFormalCharge(q - 1);
        } else if (s == Word::UID || s == Word::UIDE) {
          x->SetImplicitHCount(h + 1);
          x->SetFormalCharge(q - 1);
        } else if (s == Word::YLIUM) {
          if (h > 0) x->SetImplicitHCount(h - 1);
          x->SetFormalCharge(q + 1);
        } else if (XqAtomBase* centre = located || m != 1 ? nullptr : SandwichCentre(*x)) {
          // "ferrocenium" is the metallocene with its metal oxidized by one,
          // as chemists use the word, not a ring carbon holding a hydron.
          centre->SetFormalCharge(centre->GetFormalCharge() + 1);
        } else {
          const unsigned z = x->GetAtomicNum();
          bool gains = true;
          if (z == 7 || z == 15) {
            gains = !(x->GetExplicitDegree() == 3 && HasAromaticBond(*x));
          } else if (z == 8 || z == 16 || z == 34 || z == 52) {
            gains = x->GetExplicitDegree() != 3 && !ChalcogenCationTakesDoubleBond(*x);
          }
          if (gains) x->SetImplicitHCount(h + 1);
          x->SetFormalCharge(q + 1);
          // "dodecylisoquinolinium": the unlocated carbon group before an
          // unlocated ring cation ending replaces the hydrogen the ring
          // nitrogen gained (2-dodecylisoquinolinium, as in
          // dodecylpyridinium), not one of C1.
          if (!located && m == 1 && z == 7 && gains && h == 0 &&
              (x == f.m_nAtom || ringHeteroatom) && !f.m_preferredAtom &&
              UnlocatedCarbonGroupWaits(*Scope())) {
            f.m_preferredAtom = x;
          }
        }
      }
      Scope()->multiplier = 1;
      return ParseSuffixMultiplier();
    }
    case ParentSuffix::Carboxylic: {
      m_lexer.NextToken();
      if (!m_lexer.Expect(Token::WordSeparator)) return false;
      TokenCode suffix = s;
      const TokenCode w = m_lexer.PeekToken();
      if (w == Word::ACID) {
        m_lexer.NextToken();
        const char* afterAcid = m_lexer.GetPosition();
        if (m_lexer.NextToken() == Token::WordSeparator) {
          if (m_lexer.PeekToken() == Word::ANHYDRIDE) {
            m_lexer.NextToken();
            return RingAcidAnhydride();
          }
          const TokenCode derived = CarboSuffixForClassWord(m_lexer.PeekToken());
          if (derived != 0) {
            m_lexer.NextToken();
            suffix = derived;
          } else {
            m_lexer.SetPosition(afterAcid);
          }
        } else {
          m_lexer.SetPosition(afterAcid);
        }
      } else if (w == Word::ANHYDRIDE) {
        m_lexer.NextToken();
        return RingAcidAnhydride();
      } else if (w == Word::DI && PeekWordPast(m_lexer, Word::DI) == Word::ANHYDRIDE) {
        // "benzene-1,2,4,5-tetracarboxylic dianhydride"
        m_lexer.NextToken();
        m_lexer.NextToken();
        return RingAcidAnhydride(2);
      } else {
        suffix = CarboSuffixForClassWord(w);
        if (suffix == 0) return m_lexer.ReportSyntaxError();
        m_lexer.NextToken();
      }
      MultiplySubstituentGroup(suffix, 1);
      if (suffix == Word::CARBOXYLIC && m_lexer.ScanFor(Word::ESTER)) {
        if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return false;
        PushScope(Word::ESTER, true);
        return true;
      }
      return FinishSuffix(0);
    }
    case ParentSuffix::Aldehyde: {
      m_lexer.NextToken();
      TokenCode suffix = s;
      const char* beforeBlank = m_lexer.GetPosition();
      if (m_lexer.NextToken() == Token::WordSeparator) {
        // benzene-1,4-dicarbaldehyde dioxime: one class word per group.
        const unsigned m = Scope()->multiplier;
        TokenCode word = m_lexer.PeekToken();
        if ((word == Word::DI && m == 2) || (word == Word::TRI && m == 3)) {
          m_lexer.NextToken();
          word = m_lexer.PeekToken();
          if (!IsOximeClassWord(word)) word = 0;
        }
        if (word != 0 && IsOximeClassWord(word)) {
          m_lexer.NextToken();
          suffix = word;
        } else {
          m_lexer.SetPosition(beforeBlank);
        }
      } else {
        m_lexer.SetPosition(beforeBlank);
      }
      NameScope& scope = *Scope();
      const TokenCode ahead =
          scope.multiplier == 1 && suffix == s ? FindClassWordAhead(m_lexer) : TokenCode{0};
      const unsigned copies = ahead ? 1 : scope.multiplier;
      const bool fromQueue = FromQueue();
      for (unsigned i = 0; i < copies; ++i) {
        FragmentPtr group = BuildAldehydeGroupFragment(mol, ahead ? ahead : suffix);
        if (!group) return m_lexer.ReportSyntaxError();
        MergeLocantMaps(fromQueue && scope.tail ? scope.tail->locant : 0, *group, *m_fragment, i);
        AddPendingAttachment(FirstAtom(*group), fromQueue, 1, 0);
        Scope()->pending->suffixCopy = !fromQueue && copies > 1;
      }
      scope.multiplier = 1;
      if (ahead) {
        if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return false;
        PushScope(ahead, true);
        return true;
      }
      return FinishSuffix(0);
    }
    case ParentSuffix::Conjunctive: {
      // Conjunctive names (cyclohexanemethanol): the chain joins the parent.
      const bool multiplied = Scope()->multiplier != 1;
      if (multiplied && !StartMultipliedConjunctiveChains(false)) return false;
      bool ok = false;
      XqAtomBase* target = SuffixTarget(multiplied ? m_link.join : ConjunctiveRingAtom(), ok);
      if (!ok) return m_lexer.ReportSyntaxError();
      if (!TakeConjunctiveRingStereo(mol)) return false;
      m_state = ParseState::Material;
      m_lexer.NextToken();
      if (!ParseChainParent(ChainStemLength(s), false, target)) return false;
      // "pyridine-4-methylbenzenesulfonate" is the salt of pyridine with
      // 4-methylbenzenesulfonic acid, its hyphen standing for the blank; read
      // as the conjunctive group it would make the ester of another acid.
      if (m_lexer.FollowsText("YL") && AnionWordRestAfterYl(m_lexer.GetPosition())) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "A compound joined by a hyphen to an anion word would be read as a conjunctive "
            "group esterifying another acid: for the salt write the blank (\"pyridine "
            "4-methylbenzenesulfonate\")\n");
        return false;
      }
      return true;
    }
    case ParentSuffix::AcetConjunctive: {
      const bool multiplied = Scope()->multiplier != 1;
      if (multiplied && !StartMultipliedConjunctiveChains(true)) return false;
      bool ok = false;
      XqAtomBase* target = SuffixTarget(multiplied ? m_link.join : ConjunctiveRingAtom(), ok);
      if (!ok) return m_lexer.ReportSyntaxError();
      if (!TakeConjunctiveRingStereo(mol)) return false;
      m_state = ParseState::Material;
      return ParseAcetConjunctive(target);
    }
    case ParentSuffix::Yl: {
      bool ok = false;
      XqAtomBase* target =
          SuffixTarget(FindAtomByLocant(Role::FirstWithHydrogens, m_fragment.get(), 1, nullptr, 1), ok);
      if (!ok) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      return AttachSuffixTarget(target, ReadAttachmentOrder(m_lexer));
    }
    case ParentSuffix::ChalcogenAcid:
    case ParentSuffix::Quinone:
    case ParentSuffix::ChargedYl:
    case ParentSuffix::Amido:
      switch (ParseSuffixRow(s)) {
        case SuffixRow::Read: return true;
        case SuffixRow::Failed: return false;
        case SuffixRow::NotARow: return m_lexer.ReportSyntaxError();
      }
      return false;
    case ParentSuffix::Ate:
      m_lexer.NextToken();
      if (!BuildAteGroups(s)) return false;
      return FinishSuffix(0);
    case ParentSuffix::Acyl: return AcylSuffix(s);
    case ParentSuffix::Simple: {
      m_lexer.NextToken();
      const unsigned groups = Scope()->multiplier;
      MultiplySubstituentGroup(s, 1);
      EsterifyChalcogenCarboxylates(s, groups);
      if (s == Word::CARBONITRILE_OXIDE) SeparateNitrileOxideCharges(Scope()->pending, groups);
      return FinishSuffix(0);
    }
    case ParentSuffix::Acid: return AcidSuffix(s);
    default: {
      // No suffix row: the parent position waits as a substituent attachment.
      NameScope& scope = *Scope();
      if (scope.tail && scope.multiplier == 1 && IsPlainNumericLocant(scope.tail->locant)) {
        XqAtomBase* t = FindAtomByLocant(scope.tail->locant, m_fragment.get(), 1, nullptr, 1);
        if (t) {
          PopLocantTail();
          if (TrivialAcidHoldsRing(s)) return RefuseRingBeforeRingAcidStem();
          if (PrefixClass(s) != 0) {
            // "imidazole-2-hydroxybenzoate": a conjunctive chain follows the
            // ring's locant at once; a substituent prefix there begins
            // another compound, whether a salt's other ion or the ring's
            // own group, which the hyphen does not say.
            XqSystem::XqGlobalErrorHandler.Warning(
                "A ring name, a locant and a hyphen before a substituent prefix join no chain to "
                "the ring: write the salt's parts as separate words (imidazole salicylate) or the "
                "ring as a group (imidazol-2-yl)\n");
            return false;
          }
          if (!ResolveScopeAttachmentsBeforeWaiting(mol, m_fragment.get())) return false;
          // Before a trivial chain acid the ring joins the chain's last
          // carbon, as in every conjunctive name (2-furancrotonic acid is
          // 4-(furan-2-yl)but-2-enoic acid, 3-indolelactic acid
          // 2-hydroxy-3-(1H-indol-3-yl)propanoic acid), not its first free one.
          const unsigned chainEnd = TrivialAcidChainEnd(s);
          AddPendingAttachment(t, false, 1, chainEnd ? NumericLocant(chainEnd) : 0);
          m_state = ParseState::Material;
          return true;
        }
      }
      return m_lexer.ReportSyntaxError();
    }
  }
}

// ethane-1,2-bis(olate): a multiplied suffix in brackets, which must close.
bool NameParser::ParseBracketedSuffix() {
  XqChem::XqMolBase& mol = *m_mol;
  TokenCode token = m_lexer.PeekToken();
  if (token == Word::BIS || token == Word::TRIS) {
    if (Scope()->multiplier != 1) return m_lexer.ReportSyntaxError();
    m_lexer.NextToken();
    Scope()->multiplier = token == Word::BIS ? 2 : 3;
    token = m_lexer.PeekToken();
  }
  TokenCode closer = 0;
  switch (token) {
    case Token::OpenBrace: closer = Token::CloseBrace; break;
    case Token::OpenBracket: closer = Token::CloseBracket; break;
    case Token::OpenParen: closer = Token::CloseParen; break;
    default: return m_lexer.ReportSyntaxError();
  }
  m_lexer.NextToken();
  const TokenCode s = m_lexer.PeekToken();
  switch (s) {
    case Word::DIAZONIUM:
    case Word::OLATE:
    case Word::PEROXOLATE:
    case Word::SELENOLATE:
    case Word::TELLUROLATE:
    case Word::THIOLATE:
      m_ionic = true;
      [[fallthrough]];
    case Word::DISELENOPEROXOL:
    case Word::DITELLUROPEROXOL:
    case Word::DITHIOPEROXOL: {
      m_lexer.NextToken();
      const bool fromQueue = FromQueue();
      for (unsigned i = 0; i < Scope()->multiplier; ++i)
        AddPendingAttachment(BuildSubstituent(mol, s), fromQueue, 1, 0);
      return FinishSuffix(closer);
    }
    default:
      return m_lexer.ReportSyntaxError();
  }
}

// benzenesulfonic acid, phosphonic acid amide: the acid group, or the group
// its class word derives from it.
bool NameParser::AcidSuffix(TokenCode s) {
  XqChem::XqMolBase& mol = *m_mol;
  m_lexer.NextToken();
  if (!m_lexer.Expect(Token::WordSeparator)) return false;
  TokenCode w = m_lexer.PeekToken();
  if (w == Word::ACID) {
    m_lexer.NextToken();
    const char* afterAcid = m_lexer.GetPosition();
    bool derivedRead = false;
    if (m_lexer.NextToken() == Token::WordSeparator) {
      const TokenCode derived = AcidSuffixForClassWord(s, m_lexer.PeekToken());
      if (derived != 0) {
        w = m_lexer.NextToken();
        s = derived;
        derivedRead = true;
      }
    }
    if (!derivedRead) m_lexer.SetPosition(afterAcid);
  } else if (w == Word::ANION || w == Word::AMIDE || w == Word::HYDRAZIDE) {
    s = AcidSuffixForClassWord(s, w);
    if (s == 0) return m_lexer.ReportSyntaxError();
    m_lexer.NextToken();
  } else {
    return m_lexer.ReportSyntaxError();
  }
  MultiplySubstituentGroup(s, 1);
  if (w == Word::ACID && m_lexer.ScanFor(Word::ESTER)) {
    if (!InOutermostScope()) return m_lexer.ReportSyntaxError();
    if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return false;
    PushScope(Word::ESTER, true);
    return true;
  }
  return FinishSuffix(0);
}

// carbonyl chloride, sulfonyl chloride after a parent (an acyl halide), or
// an acyl substituent waiting for its own parent (4-methylbenzenesulfonyl).
bool NameParser::AcylSuffix(TokenCode s) {
  XqChem::XqMolBase& mol = *m_mol;
  NameScope& scope = *Scope();
  const bool outerLocant = LocantBeforeUniformRing();
  m_lexer.NextToken();
  const char* beforeBlank = m_lexer.GetPosition();
  if (m_lexer.NextToken() == Token::WordSeparator) {
    TokenCode d = m_lexer.PeekToken();
    if ((d == Word::DI && scope.multiplier == 2) || (d == Word::TRI && scope.multiplier == 3)) {
      m_lexer.NextToken();
      d = m_lexer.PeekToken();
    } else if (scope.multiplier == 1 && HalideWordAtCursor()) {
      d = m_lexer.PeekToken();
    }
    if (IsHalideClassWord(d)) {
      m_lexer.NextToken();
      const bool fromQueue = FromQueue();
      for (unsigned i = 0; i < scope.multiplier; ++i) {
        FragmentPtr group = BuildFragment(mol, s);
        if (!group || !FirstAtom(*group)) return m_lexer.ReportSyntaxError();
        MergeLocantMaps(fromQueue && scope.tail ? scope.tail->locant : 0, *group, *m_fragment, i);
        AddBond(mol, BuildSubstituent(mol, d), FirstAtom(*group), 1);
        AddPendingAttachment(FirstAtom(*group), fromQueue, 1, 0);
        Scope()->pending->suffixCopy = !fromQueue && scope.multiplier > 1;
      }
      return FinishSuffix(0);
    }
  }
  m_lexer.SetPosition(beforeBlank);
  bool ok = false;
  // "2-ethanesulfonylamino": a number that is no place of the suffix on
  // the chain stays in the queue for the group's own place.
  const bool groupLocant = !outerLocant && scope.multiplier == 1 && scope.tail &&
                           LocantIsAcylPrefixPlace(*m_fragment, scope.tail->locant);
  XqAtomBase* target = outerLocant || groupLocant ? FirstAtom(*m_fragment)
                                                  : SuffixTarget(FirstAtom(*m_fragment), ok);
  if (!outerLocant && !groupLocant && !ok) return m_lexer.ReportSyntaxError();
  if (!target) return m_lexer.ReportSyntaxError();
  XqAtomBase* group = BuildSuffixGroup(mol, s, target, m_fragment.get());
  if (!group) return m_lexer.ReportSyntaxError();
  if (!ResolvePendingAttachments(mol, m_fragment.get())) return false;
  AddPendingAttachment(group, scope.count != 0, 1, 0);
  m_state = ParseState::Material;
  return true;
}

// The hydride of the element stem, a chain of n atoms; a borane chain is
// noted for the check of its bridging hydrogens after the parse.
FragmentPtr NameParser::BuildStemHydride(TokenCode stem, TokenCode ending, unsigned n) {
  FragmentPtr hydride = BuildElementHydride(*m_mol, stem, ending, n, 0);
  if (hydride && n > 1 && stem == Word::BORAN) TakeBoraneChain(m_notes.boranes, *hydride);
  return hydride;
}

bool NameParser::ParseElementHydride(unsigned count, unsigned chainLength) {
  const TokenCode stem = m_lexer.NextToken();
  if (ParentHydrideKind(stem) == 0) return m_lexer.ReportSyntaxError();
  const TokenCode e = m_lexer.PeekToken();
  XqChem::XqMolBase& mol = *m_mol;
  // Only the -yl forms take locants before the stem (as substituents); the
  // element hydride as a parent has none to give.
  const bool substituent = e == Word::YL || e == Word::IDYL || e == Word::IUMYL ||
                           e == Word::UIDYL || e == Word::YLIUMYL;
  if (!substituent && Scope()->count != 0) return m_lexer.ReportSyntaxError();
  switch (e) {
    case Word::AMINE:
    case Word::AMINIUM:
    case Word::IMINE:
    case Word::IMINIUM:
    case Word::OL:
    case Word::OLATE:
    case Word::ONE:
      if (m_state > ParseState::Material) return m_lexer.ReportSyntaxError();
      if (!AdoptFragment(BuildStemHydride(stem, e, chainLength))) return false;
      Scope()->multiplier = 1;
      return ParseParentSuffix();
    case Word::E:
      if (m_state > ParseState::Material) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      if (!AdoptFragment(BuildStemHydride(stem, e, chainLength))) return false;
      Scope()->multiplier = 1;
      return ParseSuffixMultiplier();
    case Word::IDE:
    case Word::IUM:
    case Word::UIDE:
    case Word::YLIUM:
      if (m_state == ParseState::Multiplier) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      if (e == Word::IUM && chainLength == 1) GiveLocatedPrefixesToGroups();
      if (!AdoptFragment(BuildStemHydride(stem, e, chainLength))) return false;
      Scope()->multiplier = 1;
      if (!ParseSuffixMultiplier()) return false;
      m_ionic = true;
      return true;
    case Word::IDYL:
    case Word::IUMYL:
    case Word::UIDYL:
    case Word::YLIUMYL:
      m_ionic = true;
      [[fallthrough]];
    case Word::YL: {
      m_lexer.NextToken();
      const unsigned k = ReadAttachmentOrder(m_lexer);
      if (count <= 1) {
        if (!AdoptFragment(BuildStemHydride(stem, e, chainLength))) return false;
        Fragment& f = *m_fragment;
        XqAtomBase* a = FirstAtom(f);
        XqAtomBase* far = f.Slot(chainLength);
        if (chainLength == 1 || ParentHydrideKind(stem) == 1) {
          NameScope& scope = *Scope();
          while (PendingAttachment* r = scope.pending) {
            scope.pending = r->next;
            if (r->atom) AddBond(mol, far, r->atom, r->kind);
            if (r->locant > Role::MostHydrogens) QueueLocant(r->locant);
            delete r;
          }
        } else {
          f.m_preferredAtom = far;
          if (!ResolveAttachments(mol, &f, Scope()->pending, a, k)) return false;
          ClearPending();
        }
        AddPendingAttachment(a, Scope()->count != 0, k, 0);
      } else {
        const bool fromQueue = FromQueue();
        for (unsigned i = 0; i < count; ++i) {
          FragmentPtr h = BuildStemHydride(stem, e, chainLength);
          AddPendingAttachment(h ? FirstAtom(*h) : nullptr, fromQueue, k, 0);
        }
        DestroyCurrentFragment();
      }
      Scope()->multiplier = 1;
      m_state = ParseState::Material;
      return true;
    }
    default:
      return m_lexer.ReportSyntaxError();
  }
}

}  // namespace XqIUPAC
