// o-, m- and p- names: p-xylene, o-toluidine, m-cresol, p-tolyl,
// o-dichlorobenzene. The letter names a ring position of a retained benzene
// parent, or stands as a locant for the words that follow.
#include "loop/namedalonegrouplocant.h"
#include "loop/positionnamedparents.h"
#include "loop/unreadletterrings.h"
#include "loop/wordsets.h"
#include "prefixes/arylaminenitrogengroups.h"
#include "prefixes/trivialringprefixes.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parentrings.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The atom of locant n' (one prime).
XqAtomBase* PrimedAtom(const Fragment& f, unsigned n) {
  if (XqAtomBase* atom = f.PrimedSlot(n)) return atom;
  return f.GetAtom(NumericLocant(n, 0, 1));
}

// di, a chain stem's alkyl, then amino (dimethylamino, diethylamino).
bool DialkylaminoAhead(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  const bool found = lexer.NextToken() == Word::DI && ChainStemLength(lexer.NextToken()) != 0 &&
                     lexer.NextToken() == Word::YL && lexer.NextToken() == Word::AMINO;
  lexer.SetPosition(saved);
  return found;
}

}  // namespace

bool NameParser::FinishOrthoMetaPara() {
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return false;
  if (!PositionNamedParentEnds(m_lexer)) return false;
  m_state = ParseState::Complete;
  return true;
}

bool NameParser::ParseOrthoMetaPara(unsigned family, unsigned alternative, unsigned position) {
  const TokenCode separator = m_lexer.PeekToken();
  if (separator == Token::Hyphen || separator == Token::WordSeparator) m_lexer.NextToken();
  const TokenCode w = m_lexer.PeekToken();
  const bool topLevel =
      (m_state == ParseState::Start || m_state == ParseState::Material) && InOutermostScope();
  XqChem::XqMolBase& mol = *m_mol;
  switch (w) {
    case Word::TOLUNITRILIUM:
      m_ionic = true;
      [[fallthrough]];
    case Word::ANISIDINE:
    case Word::CRESOL:
    case Word::CYMENE:
    case Word::MENTHANE:
    case Word::PHENETIDINE:
    case Word::PHENYLENEDIAMINE:
    case Word::PICOLINE:
    case Word::TERPHENYL:
    case Word::THIOCRESOL:
    case Word::TOLUIDINE:
    case Word::TOLUNITRILE:
    case Word::XYLENE:
    case Word::XYLOL:
      if (!topLevel) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      if (!AdoptFragment(BuildDerivedBenzeneParent(mol, w, position))) return false;
      TakeCresolateEnding(m_lexer, w, *m_fragment);
      // "dimethyl-p-toluidine": the carbon groups are the nitrogen's.
      if ((w == Word::TOLUIDINE || w == Word::ANISIDINE || w == Word::PHENETIDINE) &&
          !ArylamineNitrogenGroupsPlaced(m_fragment->m_nAtom, *Scope())) {
        return false;
      }
      if (!TrivialRingPrefixPlaced(*m_fragment, *Scope())) return false;
      return FinishOrthoMetaPara();
    case Word::BENZOQUINONE: {
      if (!topLevel || position == 3) return m_lexer.ReportSyntaxError();
      const unsigned begin = mol.GetAtomIndexLimit();
      if (!AdoptBuiltFragment(position == 2 ? Word::BENZO_1_2_QUINONE : Word::BENZO_1_4_QUINONE)) {
        return false;
      }
      if (!TrivialRingPrefixPlaced(*m_fragment, *Scope())) return false;
      m_lexer.NextToken();
      if (!FinishOrthoMetaPara()) return false;
      // p-benzoquinone dioxime
      bool taken = false;
      return TakeCarbonylClassWords(begin, false, taken);
    }
    case Word::DI:
      // p-dimethylaminobenzaldehyde: the letter locates the amino group,
      // which takes the two alkyls.
      if (DialkylaminoAhead(m_lexer)) break;
      if (ReportLetterLocatedHeteroRing(m_lexer)) return m_lexer.ReportSyntaxError();
      // o-dichlorobenzene: the two groups go to o and to 1.
      if (m_state != ParseState::Start && m_state != ParseState::Material) {
        return m_lexer.ReportSyntaxError();
      }
      QueueLocant(MakeLocant(family));
      QueueLocant(NumericLocant(1));
      m_lexer.NextToken();
      Scope()->multiplier = 2;
      m_state = ParseState::Multiplier;
      return true;
    case Word::BENZIDINE:
    case Word::TOLIDINE:
    case Word::DIANISIDINE:
    case Word::SEMIDINE:
    case Word::CRESIDINE:
      if (!topLevel) return m_lexer.ReportSyntaxError();
      if (!BuildBiphenylDiamine(w, position)) return false;
      m_lexer.NextToken();
      return FinishOrthoMetaPara();
    case Word::BENZENE: {
      // m-benzenedisulfonic acid, p-benzenediol: the letter and 1 locate the
      // two groups of the multiplied ending, as "1,3-" does.
      // A chain or acid stem after the multiplier makes a conjunctive name
      // ("m-benzenediacetic acid"), which places the letter itself.
      const char* saved = m_lexer.GetPosition();
      m_lexer.NextToken();
      bool doubled = m_lexer.PeekToken() == Word::DI;
      if (doubled) m_lexer.NextToken();
      const TokenCode after = m_lexer.PeekToken();
      doubled =
          doubled && ChainStemLength(after) == 0 && !IsMonoacidStem(after) && !IsDiacidStem(after);
      m_lexer.SetPosition(saved);
      const bool opens = m_state == ParseState::Start || m_state == ParseState::Material ||
                         (m_state == ParseState::Complete && m_ionic);
      if (!doubled || !opens) break;
      QueueLocant(MakeLocant(family));
      QueueLocant(NumericLocant(1));
      m_state = ParseState::Locants;
      return true;
    }
    case Word::ANISAL:
      m_lexer.NextToken();
      return OrthoMetaParaSubstituent(w, position, 2);
    case Word::ANISYL: {
      m_lexer.NextToken();
      unsigned order = 1;
      if (m_lexer.PeekToken() == Word::IDEN) {
        m_lexer.NextToken();
        order = 2;
      } else if (m_lexer.PeekToken() == Word::IDYN) {
        m_lexer.NextToken();
        order = 3;
      }
      return OrthoMetaParaSubstituent(w, position, order);
    }
    case Word::ANIS:
    case Word::TOLU:
      m_lexer.NextToken();
      return OrthoMetaParaStem(w, position);
    case Word::ANISOYL:
    case Word::TOLUOYL:
    case Word::TOLUYL:
    case Word::ANISIDINO:
    case Word::TOLUIDINO:
    case Word::PHENETIDINO:
    case Word::CRESYL:
    case Word::CUMENYL:
    case Word::PHENETYL:
    case Word::TOLYL:
      m_lexer.NextToken();
      return OrthoMetaParaSubstituent(w, position);
    default: break;
  }
  // After a cation and a blank the letter starts the anion's word, as a
  // numeric locant does ("pyridinium p-toluenesulfonate"). After a neutral
  // compound it stays refused: the anion word may name its ester.
  const bool afterCation = m_state == ParseState::Complete && m_ionic;
  // "di-p-hexyl ether": the copies of an alkyl have no ring place for the
  // letter. An O written as a capital ("di-O-methyl") is the oxygen's
  // locant; "o-" keeps its case in the name's text.
  auto alkylAhead = [&]() {
    const char* saved = m_lexer.GetPosition();
    const TokenCode stem = m_lexer.PeekToken();
    bool found = false;
    if (ChainStemLength(stem) != 0) {
      m_lexer.NextToken();
      found = true;
    } else if (IsMultiplierToken(stem)) {
      found = ParseMultiplier() >= 5;
    }
    found = found && m_lexer.NextToken() == Word::YL;
    m_lexer.SetPosition(saved);
    return found;
  };
  const bool separated = separator == Token::Hyphen || separator == Token::WordSeparator;
  const char* letter = m_lexer.GetPosition() - (separated ? 2 : 1);
  const bool oxygen = alternative == 0x04 && *letter == 'O';
  if (m_state == ParseState::Multiplier && !oxygen && alkylAhead()) {
    WarnOrthoMetaParaBeforeNoRing();
    return false;
  }
  if (m_state != ParseState::Start && m_state != ParseState::Locants &&
      m_state != ParseState::Material && !afterCation) {
    return m_lexer.ReportSyntaxError();
  }
  QueueLocant(MakeLocant(alternative));
  m_state = ParseState::Locants;
  return true;
}

// p-toluic acid, p-anisaldehyde, o-toluamide: the stem's parent with the
// ending's group on its locant-1 carbon.
bool NameParser::OrthoMetaParaStem(TokenCode stem, unsigned position) {
  const bool topLevel =
      (m_state == ParseState::Start || m_state == ParseState::Material) && InOutermostScope();
  TokenCode e = m_lexer.PeekToken();
  switch (e) {
    case Word::ALDEHYDE: {
      if (!topLevel) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      const char* beforeBlank = m_lexer.GetPosition();
      if (m_lexer.NextToken() == Token::WordSeparator) {
        const TokenCode word = m_lexer.PeekToken();
        if (IsOximeClassWord(word)) {
          m_lexer.NextToken();
          e = word;
          break;
        }
      }
      m_lexer.SetPosition(beforeBlank);
      break;
    }
    case Word::AMIDIUM:
    case Word::NITRILIUM:
    case Word::ONITRILIUM:
      m_ionic = true;
      [[fallthrough]];
    case Word::ALDOXIME:
    case Word::AMIDE:
    case Word::AMIDINE:
    case Word::ANILIDE:
    case Word::NITRILE:
    case Word::NITRILE_OXIDE:
    case Word::OANILIDE:
    case Word::ONITRILE:
    case Word::ONITRILE_OXIDE:
      if (!topLevel) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      break;
    case Word::IC:
    case Word::OIC:
      if (!topLevel) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      if (!m_lexer.Expect(Token::WordSeparator)) return false;
      e = ParseAcidClassWord();
      if (e == 0) return false;
      break;
    case Word::ATE:
    case Word::OATE:
      // methyl p-toluate, sodium p-anisate: the ester's group (or the
      // salt's cation) as for the other acid stems.
      if (!InOutermostScope()) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      break;
    default:
      return m_lexer.ReportSyntaxError();
  }
  if (!AdoptFragment(BuildDerivedBenzeneParent(*m_mol, stem, position))) return false;
  Fragment& f = *m_fragment;
  XqAtomBase* carbon = f.Slot(1);
  if (!carbon) return m_lexer.ReportSyntaxError();
  FragmentPtr owned = std::move(m_fragment);
  // The ending's group; an ending without one leaves the parent as it is.
  FragmentPtr built = BuildAcylGroup(std::move(owned), carbon, e, 0);
  if (!built) return m_lexer.ReportSyntaxError();
  m_fragment = std::move(built);
  // The aldehyde's carbon keeps its hydrogen (chloro-p-anisaldehyde is no
  // acid chloride); an anhydride's second half is copied once the prefixes
  // are placed.
  const bool keepsHydrogen = e == Word::ALDEHYDE || e == Word::ALDOXIME || IsOximeClassWord(e);
  // Unlocated alkyl groups before the amide alkylate its nitrogen, as
  // before benzamide (diethyl-m-toluamide).
  if (e == Word::AMIDE && !PreferAmideNitrogen(0, false)) return false;
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), keepsHydrogen ? carbon : nullptr, 1)) {
    return false;
  }
  JoinAnhydrideHalf();
  // p-toluic acid methyl ester: the ester's groups follow in their own scope.
  if (e == Word::ACID && m_lexer.ScanFor(Word::ESTER)) {
    PushScope(Word::ESTER, true);
    return true;
  }
  const TokenCode next = m_lexer.PeekToken();
  if (next != Token::End && next != Token::ComponentSeparator && next != Token::WordSeparator) {
    return m_lexer.ReportSyntaxError();
  }
  m_state = ParseState::Complete;
  return true;
}

// p-tolyl, di-p-tolyl, o-toluidino: the substituted benzene as a substituent.
bool NameParser::OrthoMetaParaSubstituent(TokenCode word, unsigned position, unsigned order) {
  const bool viaNitrogen =
      word == Word::ANISIDINO || word == Word::TOLUIDINO || word == Word::PHENETIDINO;
  const bool substituted = word == Word::CRESYL || word == Word::CUMENYL ||
                           word == Word::PHENETYL || word == Word::TOLYL;
  // Tolyl and cresyl carry a methyl, cumenyl an isopropyl, phenetyl an
  // ethoxy group at the position.
  const TokenCode parent = word == Word::CUMENYL    ? Word::CUMENE
                           : word == Word::PHENETYL ? Word::PHENETOLE
                                                    : Word::TOLUENE;
  // Anisal and anisyl hang by the carbon of the anis- stem, the
  // methoxybenzyl of "p-anisyl alcohol" and "p-anisyl chloride". Joined to
  // the parent it names as a prefix ("tri-p-anisylphosphine",
  // "2-p-anisyl-1,3-indandione") p-anisyl is methoxyphenyl, as p-tolyl is
  // methylphenyl; one before "amine" stays the methoxybenzyl of the
  // catalogues' "anisylamine".
  const TokenCode next = m_lexer.PeekToken();
  const bool aryl = word == Word::ANISYL && order == 1 && next != Token::WordSeparator &&
                    next != Token::End && next != Token::ComponentSeparator &&
                    (next != Word::AMINE || Scope()->multiplier > 1);
  const bool anis = (word == Word::ANISAL || word == Word::ANISYL) && !aryl;
  auto build = [&]() {
    if (aryl) return BuildSubstitutedBenzeneParent(*m_mol, Word::ANISOLE, position);
    if (anis) return BuildDerivedBenzeneParent(*m_mol, Word::ANIS, position);
    return substituted ? BuildSubstitutedBenzeneParent(*m_mol, parent, position)
                       : BuildDerivedBenzeneParent(*m_mol, word, position);
  };
  auto attachment = [&](const Fragment& f) { return viaNitrogen ? f.m_nAtom : f.Slot(1); };
  NameScope& scope = *Scope();
  const unsigned m = scope.multiplier;
  const bool located = scope.count >= m;
  if (m < 2) {
    FragmentPtr fragment = build();
    if (!fragment) return m_lexer.ReportSyntaxError();
    // "methyl p-tolyl sulfone" run together: the alkyl is the other group.
    if (order == 1 && !viaNitrogen) PrefixNamesOtherGroup();
    // "(methyl-p-toluidino)": the carbon group is the NH's. Unbracketed
    // before a parent, an alkyl may be an ester's ("methyl
    // p-toluidinoacetate").
    if (viaNitrogen && (!InOutermostScope() || next == Token::End))
      ArylaminoNitrogenGroupPlaced(fragment->m_nAtom, scope);
    AddPendingAttachment(attachment(*fragment), located, order, 0);
    if (!AdoptFragment(std::move(fragment))) return false;
  } else {
    for (unsigned i = 0; i < m; ++i) {
      FragmentPtr fragment = build();
      AddPendingAttachment(fragment ? attachment(*fragment) : nullptr, located, order, 0);
    }
    scope.multiplier = 1;
    DestroyCurrentFragment();
  }
  m_state = ParseState::Material;
  return true;
}

// Benzidine and its relatives: o-, m-, p-benzidine, o- and m-tolidine,
// o-dianisidine, the semidines and m-, p-cresidine.
bool NameParser::BuildBiphenylDiamine(TokenCode word, unsigned position) {
  XqChem::XqMolBase& mol = *m_mol;
  auto newGroup = [&](XqAtomBase* on, unsigned element, unsigned hydrogens) {
    XqAtomBase* atom = mol.NewAtom(element);
    atom->SetImplicitHCount(hydrogens + 1);
    AddBond(mol, on, atom, 1);
    return atom;
  };
  auto methyl = [&](XqAtomBase* on) { return on ? newGroup(on, 6, 3) : nullptr; };
  auto methoxy = [&](XqAtomBase* on) {
    if (!on) return false;
    XqAtomBase* oxygen = newGroup(on, 8, 1);
    newGroup(oxygen, 6, 3);
    oxygen->SetImplicitHCount(0);
    return true;
  };
  const LocantCode nKey = 0x03000000;
  switch (word) {
    case Word::BENZIDINE: {
      if (position == 4) return AdoptBuiltFragment(Word::BENZIDINE);
      if (!AdoptBuiltFragment(Word::BIPHENYL)) return false;
      Fragment& f = *m_fragment;
      XqAtomBase* a = f.GetAtom(NumericLocant(position));
      XqAtomBase* b = PrimedAtom(f, position);
      if (!a || !b) return m_lexer.ReportSyntaxError();
      XqAtomBase* first = newGroup(a, 7, 2);
      XqAtomBase* second = newGroup(b, 7, 2);
      f.SetLocant(nKey | (position << 8), first);
      f.SetLocant(nKey | (position << 8) | 1, second);
      f.m_nAtom = first;
      f.m_nPrimeAtom = second;
      return true;
    }
    case Word::TOLIDINE:
    case Word::DIANISIDINE: {
      if (position == 4 || (word == Word::DIANISIDINE && position != 2)) {
        return m_lexer.ReportSyntaxError();
      }
      if (!AdoptBuiltFragment(Word::BENZIDINE)) return false;
      Fragment& f = *m_fragment;
      const unsigned k = position == 2 ? 3 : 2;
      XqAtomBase* a = f.GetAtom(NumericLocant(k));
      XqAtomBase* b = PrimedAtom(f, k);
      if (!a || !b) return m_lexer.ReportSyntaxError();
      if (word == Word::TOLIDINE) {
        methyl(a);
        methyl(b);
      } else {
        methoxy(a);
        methoxy(b);
      }
      return true;
    }
    case Word::SEMIDINE: {
      if (position == 4) return AdoptBuiltFragment(Word::SEMIDINE);
      FragmentPtr ring = BuildBenzeneRing(mol, 0);
      FragmentPtr second = BuildBenzeneRing(mol, 0);
      if (!ring || !second) return m_lexer.ReportSyntaxError();
      XqAtomBase* k = ring->GetAtom(NumericLocant(position));
      XqAtomBase* one = ring->GetAtom(NumericLocant(1));
      if (!k || !one) return m_lexer.ReportSyntaxError();
      XqAtomBase* amino = newGroup(k, 7, 2);
      ring->SetLocant(nKey | (position << 8), amino);
      ring->m_nPrimeAtom = amino;
      XqAtomBase* link = newGroup(one, 7, 2);
      AddBond(mol, link, FirstAtom(*second), 1);
      ring->SetLocant(nKey | (1u << 8), link);
      ring->m_nAtom = link;
      for (unsigned i = 1; i <= 6; ++i) {
        if (XqAtomBase* atom = second->Slot(i)) {
          atom->SetIntType(static_cast<int>(NumericLocant(i, 0, 1)));
        }
      }
      ring->TakePrimedAtomsFrom(*second);
      return AdoptFragment(std::move(ring));
    }
    case Word::CRESIDINE: {
      if (position == 2) return m_lexer.ReportSyntaxError();
      FragmentPtr f = BuildDerivedBenzeneParent(mol, Word::ANISIDINE, position == 4 ? 2 : 4);
      if (!f || !methyl(f->GetAtom(NumericLocant(position == 4 ? 5 : 2)))) {
        return m_lexer.ReportSyntaxError();
      }
      return AdoptFragment(std::move(f));
    }
    default:
      return m_lexer.ReportSyntaxError();
  }
}

}  // namespace XqIUPAC
