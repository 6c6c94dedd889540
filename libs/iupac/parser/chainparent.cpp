// Chain and carbocycle parents: a stem's chain or ring, its unsaturation
// endings, the principal suffix or the substituent ending (yl, oxy), and the
// suffixes after the final e of -ane, -ene or -yne (ethanethiol, propane-1,2-
// diol, pentane-2,4-dione).
#include <vector>

#include "wordsets.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

XqAtomBase* NewAtomWithHydrogens(XqChem::XqMolBase& mol, unsigned z, unsigned h) {
  XqAtomBase* atom = mol.NewAtom(z);
  atom->SetImplicitHCount(h);
  return atom;
}

// The first single bond of a chain copy between two carbons with two or more
// hydrogens each, raised to `order`; false when there is none.
bool PlaceFirstMultipleBond(Fragment& chain, unsigned n, unsigned order) {
  for (unsigned i = 1; i < n; ++i) {
    XqAtomBase* a = chain.Slot(i);
    XqAtomBase* b = chain.Slot(i + 1);
    XqChem::XqBondBase* bond = a && b ? a->GetBond(b) : nullptr;
    if (bond && bond->GetOrder() == 1 && a->GetImplicitHCount() >= 2 &&
        b->GetImplicitHCount() >= 2) {
      RaiseBondOrder(*bond, order);
      return true;
    }
  }
  return false;
}

}  // namespace

bool IsHeteroLocantAllowed(TokenCode suffix, LocantCode locant) {
  switch (suffix) {
    case Word::AMIDO:
    case Word::HYDRAZONOYL:
    case Word::IMIDOYL:
    case Word::OHYDRAZONOYL:
    case Word::SELENOAMIDO:
    case Word::TELLUROAMIDO:
    case Word::THIOAMIDO:
      return locant == kFirstAttachment;
    case Word::HYDRAZIDO:
    case Word::HYDRAZONAMIDO:
    case Word::IMIDAMIDO:
      return locant == kFirstAttachment || locant == kSecondAttachment;
    case Word::HYDROXIMAMIDO:
      return locant == kFirstAttachment || locant == kOxygenKey;
    case Word::HYDROXIMOYL:
      return locant == kOxygenKey;
    default:
      return false;
  }
}

// Locants between hyphens and a multiplying prefix before an ending
// (buta-1,3-diene, propane-1,2,3-triol): false after a reported error.
bool NameParser::ReadEndingLocantsAndMultiplier(bool& readMultiplier) {
  readMultiplier = false;
  if (m_lexer.PeekToken() == Token::Hyphen) {
    m_lexer.NextToken();
    if (!ParseLocantList() || !m_lexer.Expect(Token::Hyphen)) return false;
  }
  const TokenCode token = m_lexer.PeekToken();
  if (token == Word::DI || token == Word::TRI) {
    m_lexer.NextToken();
    Scope()->multiplier = token == Word::DI ? 2 : 3;
    readMultiplier = true;
  } else if (IsMultiplierToken(token)) {
    const unsigned n = ParseMultiplier();
    if (n < 3) return m_lexer.ReportSyntaxError();
    Scope()->multiplier = n;
    if (m_lexer.PeekToken() == Word::A) m_lexer.NextToken();
    readMultiplier = true;
  }
  return true;
}

// The slot of the first carbon an unlocated ene or yne may take: the
// suffix's carbon and, on a chain, a ketone's C2 come first (but-3-en-2-one);
// on a ring the ketone takes C1 and the bond the lowest place after it
// (cyclohexenone is cyclohex-2-en-1-one).
unsigned NameParser::UnsaturationStart(unsigned n, bool cyclic) {
  const char* saved = m_lexer.GetPosition();
  m_lexer.NextToken();  // the EN or YN
  TokenCode next = m_lexer.NextToken();
  unsigned start = 0;
  auto atC1 = [](TokenCode t) {
    return t == Word::AL || t == Word::IMINE || t == Word::OATE || t == Word::OIC ||
           t == Word::ONITRILE || t == Word::ONITRILE_OXIDE || t == Word::SELENAL ||
           t == Word::TELLURAL || t == Word::THIAL;
  };
  auto ketone = [](TokenCode t) {
    return t == Word::ONE || t == Word::SELONE || t == Word::TELLONE || t == Word::THIONE;
  };
  const unsigned ketoneStart = cyclic ? 1 : n >= 4 ? 2 : n == 3 ? 1 : 0;
  if (next == Word::E) {
    const TokenCode after = m_lexer.NextToken();
    if (after == Word::DI) {
      const TokenCode suffix = m_lexer.NextToken();
      if (suffix == Word::AL || suffix == Word::OATE || suffix == Word::OIC) start = n > 2 ? 1 : 0;
    } else if (after == Word::DIOATE || after == Word::DIOIC || after == Word::SELENOATE ||
               after == Word::SELENOIC || after == Word::TELLUROATE ||
               after == Word::TELLUROIC || after == Word::THIOATE || after == Word::THIOIC) {
      start = n > 2 ? 1 : 0;
    } else if (ketone(after)) {
      start = ketoneStart;
    }
  } else if (atC1(next)) {
    start = n > 2 ? 1 : 0;
  } else if (ketone(next)) {
    start = ketoneStart;
  }
  m_lexer.SetPosition(saved);
  return start;
}

// The chain or ring of n carbons becomes the current fragment; a conjunctive
// chain joins the outer parent at its last atom (saved keeps its atoms).
bool NameParser::AdoptChain(unsigned n, bool cyclic, XqAtomBase* outer,
                            std::vector<XqAtomBase*>& saved) {
  XqChem::XqMolBase& mol = *m_mol;
  FragmentPtr built = cyclic ? BuildCarbocycle(mol, n) : BuildCarbonChain(mol, n, false);
  if (!built || n == 0) return m_lexer.ReportSyntaxError();
  if (outer) {
    AddBond(mol, outer, built->Slot(n), 1);
    saved = built->m_atoms;
    MovePendingToResolved();
  }
  return AdoptFragment(std::move(built));
}

bool NameParser::ParseChainParent(unsigned n, bool cyclic, XqAtomBase* outer) {
  m_parentChain.clear();
  if (Scope()->multiplier >= 2) return ParseMultipliedStems(n, cyclic);
  XqChem::XqMolBase& mol = *m_mol;
  std::vector<XqAtomBase*> saved;
  if (!AdoptChain(n, cyclic, outer, saved)) return false;
  Fragment& f = *m_fragment;
  if (!cyclic && !outer && f.SlotCount() >= n)
    m_parentChain.assign(f.m_atoms.begin(), f.m_atoms.begin() + n);
  m_notes.leadingEne.oneCarbonParent = n == 1 && !cyclic && !outer;
  XqAtomBase* c1 = f.Slot(1);

  // The ending part before the unsaturation or the suffix.
  TokenCode token = m_lexer.PeekToken();
  bool toSuffix = false;
  bool endingLocants = false;
  XqAtomBase* attachment = nullptr;
  unsigned order = 1;
  switch (token) {
    case Token::Hyphen:
      m_lexer.NextToken();
      if (!ParseLocantList() || !m_lexer.Expect(Token::Hyphen)) return false;
      endingLocants = true;
      break;
    case Word::A: {
      m_lexer.NextToken();
      bool multiplied = false;
      if (!ReadEndingLocantsAndMultiplier(multiplied)) return false;
      if (!multiplied) {
        // cyclohexathione: without a multiplier only a chalcogen ketone
        // suffix may follow, on a ring without locants.
        const TokenCode next = m_lexer.PeekToken();
        if (!cyclic || Scope()->count != 0 ||
            (next != Word::THIONE && next != Word::SELENONE && next != Word::TELLURONE)) {
          return m_lexer.ReportSyntaxError();
        }
        return ChalcogenKetone(next, n, cyclic, saved);
      }
      break;
    }
    case Word::AN: {
      m_lexer.NextToken();
      bool multiplied = false;
      if (!ReadEndingLocantsAndMultiplier(multiplied)) return false;
      toSuffix = true;
      break;
    }
    case Word::ONE:
      toSuffix = cyclic;
      break;
    case Word::ANONE:
      toSuffix = true;
      break;
    case Word::OXY: return ChainAlkoxy(n, cyclic);
    case Word::ALDEHYDE:
      // butaldehyde: the functional-class name of the aldehyde.
      return ChainAldehyde(n, cyclic, saved);
    case Word::OXALYL: {
      // ethoxalyl: the alkyl ester of the oxalyl group.
      m_lexer.NextToken();
      XqAtomBase* oxygen = NewAtomWithHydrogens(mol, 8, 2);
      AddBond(mol, c1, oxygen, 1);
      attachment = BuildSuffixGroup(mol, Word::OXALYL, oxygen, nullptr);
      if (!attachment) return m_lexer.ReportSyntaxError();
      return EndSubstituent(token, n, attachment, 1);
    }
    case Word::YL:
      m_lexer.NextToken();
      order = ReadAttachmentOrder(m_lexer);
      PrefixesGoToAmineNitrogen(cyclic, order);
      // "ethylmethyl ketone": on a methyl or ethyl group an unlocated alkyl
      // would make another chain; before a class word of two groups it is
      // the other group, as on a ring ("methylcyclohexyl ketone").
      if (order == 1) PrefixesGoToCarbinol();
      if (order == 1 && (cyclic || n <= 2)) PrefixNamesOtherGroup();
      if (order == 1 && !cyclic && n >= 3 && RunTogetherGroupsAmbiguous()) return false;
      if (!cyclic && order == 1 && !PlaceChainEndPrefixes(n, 1)) return false;
      if (!cyclic && order == 1 && !PlaceArylAtAmineChainEnd(n)) return false;
      return EndAlkylSubstituent(token, n, c1, order);
    default:
      break;
  }

  if (!toSuffix) {
    // Unsaturation: ene and yne, each placed multiplier times.
    bool marked = false;
    bool located = false;
    // "2-propenyl": a locant written before the stem that the first double
    // bond takes.
    // Inside brackets the locant is the group's own ("1-(2-propenyl)").
    const bool leadingLocant =
        !endingLocants && !outer && Scope()->count != 0 && InOutermostScope();
    bool leadingTaken = false;
    while (m_lexer.PeekToken() == Word::EN || m_lexer.PeekToken() == Word::YN) {
      // hex-1-ynyl: the locants before the ending belong to its bonds.
      endingLocants = false;
      const TokenCode ending = m_lexer.PeekToken();
      unsigned start = UnsaturationStart(n, cyclic);
      const unsigned times = Scope()->multiplier;
      if (cyclic && n == 5 && ending == Word::EN && times == 2) {
        // cyclopentadienyl is the group of the cyclopentadienyl metal
        // compounds, cyclopenta-2,4-dien-1-yl: its attachment carbon keeps
        // a hydrogen, and the double bonds take the other four carbons. So
        // too the ions on C1 (cyclopentadienide, cyclopentadienylium).
        const char* at = m_lexer.GetPosition();
        m_lexer.NextToken();
        const TokenCode after = m_lexer.PeekToken();
        if (after == Word::YL || after == Word::IDE || after == Word::YLIUM) start = 1;
        m_lexer.SetPosition(at);
      }
      const unsigned queued = Scope()->count;
      for (unsigned i = 0; i < times; ++i) {
        if (!PlaceMultipleBond(&f, ending == Word::EN ? 2 : 3, start)) return false;
      }
      if (leadingLocant && !marked && Scope()->count < queued) leadingTaken = true;
      Scope()->multiplier = 1;
      m_lexer.NextToken();
      if (ending == Word::EN && m_lexer.PeekToken() == Word::E) {
        // but-2-ene-1,4-dioic acid: the e alone, then the suffix's locants.
        const char* e = m_lexer.GetPosition();
        m_lexer.NextToken();
        const bool numbered = m_lexer.PeekToken() == Token::Hyphen;
        m_lexer.SetPosition(e);
        if (numbered) {
          m_lexer.SetPosition(e + 1);
          marked = true;
        }
      }
      bool multiplied = false;
      const unsigned before = Scope()->count;
      if (!ReadEndingLocantsAndMultiplier(multiplied)) return false;
      located = Scope()->count > before;
    }
    if (m_lexer.PeekToken() == Word::YL) {
      m_lexer.NextToken();
      order = ReadAttachmentOrder(m_lexer);
      XqAtomBase* at = c1;
      // prop-2-yl: the locants before "yl" name the attachment atom.
      if ((located || endingLocants) && n >= 3 && Scope()->tail) {
        at = FindAtomByLocant(Scope()->tail->locant, &f, order, nullptr, 1);
        PopLocantTail();
        if (!at) return m_lexer.ReportSyntaxError();
      }
      if (leadingTaken && !located && order == 1 && at == c1 && n >= 3)
        m_notes.leadingEne.groups.emplace_back(c1, f.Slot(2));
      return EndSubstituent(Word::YL, n, at, order);
    }
    if (marked) return ParseMultipliedSuffix(n, cyclic, saved);
  }
  return ParsePrincipalSuffix(n, cyclic, saved);
}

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

// butanal, butaldehyde: =O at C1, or after a blank the group of an
// oxime-type class word (butanal oxime).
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
  if (classWord == 0) m_lexer.SetPosition(beforeBlank);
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
  if (n >= 2) f.SetSlot(1, nullptr);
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

bool NameParser::ParsePrincipalSuffix(unsigned n, bool cyclic,
                                      const std::vector<XqAtomBase*>& saved) {
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  XqAtomBase* c1 = f.Slot(1);
  const TokenCode token = m_lexer.PeekToken();
  // The rows come from suffixrows.tsv; the ionic words set the flag first.
  if (SuffixSetsIonicFlag(token)) m_ionic = true;
  switch (ChainSuffixRowOf(token).kind) {
    case ChainSuffix::KeptE: {
      // The kept e of -ane before a consonant or a multiplier: one character.
      m_lexer.SetPosition(m_lexer.GetPosition() + 1);
      return ParseMultipliedSuffix(n, cyclic, saved);
    }
    case ChainSuffix::Aldehyde: return ChainAldehyde(n, cyclic, saved);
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
    case ChainSuffix::Nitrile:
      if (cyclic) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      AddBond(mol, c1, NewAtomWithHydrogens(mol, 7, 3), 3);
      return EndParent(saved);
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
      if (!ResolvePendingAttachments(mol, &f)) return false;
      if (!AttachWaitingSubstituent(mol, &f, oxygen, 0)) {
        oxygen->SetImplicitHCount(0);
        oxygen->SetFormalCharge(-1);
        if (n >= 2) f.SetSlot(1, oxygen);
        if (!f.HasLocant(kOxygenKey)) f.SetLocant(kOxygenKey, oxygen);
      }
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
      }
      return KetoneGroups(Word::ONE, saved);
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
      if (n >= 2) f.SetSlot(1, nitrogen);
      AssignGreekLocants(f, false);
      return EndParent(saved);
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
        if (IsPlainNumericLocant(locant)) f.SetLocant(MakeLocant(LocantFamily::N, LocantNumber(locant)), nitrogen);
      }
      Scope()->multiplier = 1;
      return EndParent(saved);
    }
    case ChainSuffix::Oic:
      if (cyclic) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      return OicClassWord(n, saved);
    case ChainSuffix::Oyl: {
      if (cyclic) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      AddBond(mol, c1, NewAtomWithHydrogens(mol, 8, 2), 2);
      const char* beforeBlank = m_lexer.GetPosition();
      if (m_lexer.NextToken() == Token::WordSeparator && IsHalideClassWord(m_lexer.PeekToken())) {
        AddBond(mol, c1, BuildSubstituent(mol, m_lexer.NextToken()), 1);
        return EndParent(saved);
      }
      m_lexer.SetPosition(beforeBlank);
      return EndSubstituent(token, n, c1, 1);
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

// The class word after an -oic ending (the ending itself read): butanoic
// acid, butanoic acid ester, or a group of AcidClassWordGroup.
bool NameParser::OicClassWord(unsigned n, const std::vector<XqAtomBase*>& saved) {
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  XqAtomBase* c1 = f.Slot(1);
  if (!m_lexer.Expect(Token::WordSeparator)) return false;
  const TokenCode word = ParseAcidClassWord();
  if (word == 0) return false;
  if (word != Word::ACID) return AcidClassWordGroup(word, n, saved);
  AddBond(mol, c1, NewAtomWithHydrogens(mol, 8, 2), 2);
  XqAtomBase* hydroxy = NewAtomWithHydrogens(mol, 8, 1);
  AddBond(mol, c1, hydroxy, 1);
  hydroxy->SetImplicitHCount(1);
  f.SetLocant(kOxygenKey, hydroxy);
  f.SetLocant(0x04000100, hydroxy);
  f.m_groupAtom1 = hydroxy;
  if (n >= 2) {
    f.m_preferredAtom = f.Slot(2);
    f.SetSlot(1, hydroxy);
  }
  AssignGreekLocants(f, false);
  if (m_lexer.ScanFor(Word::ESTER)) {
    if (!ResolveScopeAttachments(mol, &f, nullptr, 1)) return false;
    PushScope(Word::ESTER, true);
    return true;
  }
  return EndParent(saved);
}

// The -oic ending with its class word: butanoic anhydride, butanoic acid
// amide, butanoyl-type halides written as butanoic chloride.
bool NameParser::AcidClassWordGroup(TokenCode word, unsigned,
                                    const std::vector<XqAtomBase*>& saved) {
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  XqAtomBase* c1 = f.Slot(1);
  switch (word) {
    case Word::HYDRAZIDE:
    case Word::SELENOHYDRAZIDE:
    case Word::TELLUROHYDRAZIDE:
    case Word::THIOHYDRAZIDE:
    case Word::SELENOAMIDE:
    case Word::TELLUROAMIDE:
    case Word::THIOAMIDE:
    case Word::WEINREB_AMIDE: {
      // The groups these words share with the ring acids (butanoic
      // hydrazide, butanoic thioamide, butanoic Weinreb amide).
      FragmentPtr built = BuildAcylGroup(std::move(m_fragment), c1, word, 1);
      if (!built) return m_lexer.ReportSyntaxError();
      m_fragment = std::move(built);
      AssignGreekLocants(*m_fragment, false);
      return EndParent(saved);
    }
    default: break;
  }
  AddBond(mol, c1, NewAtomWithHydrogens(mol, 8, 2), 2);
  switch (word) {
    case Word::ALDEHYDE:
      break;
    case Word::AMIDE: {
      XqAtomBase* nitrogen = NewAtomWithHydrogens(mol, 7, 3);
      AddBond(mol, c1, nitrogen, 1);
      f.m_nAtom = nitrogen;
      f.SetLocant(0x03000100, nitrogen);
      break;
    }
    case Word::ANION: {
      XqAtomBase* oxygen = NewAtomWithHydrogens(mol, 8, 1);
      AddBond(mol, c1, oxygen, 1);
      oxygen->SetFormalCharge(-1);
      m_ionic = true;
      break;
    }
    case Word::ANHYDRIDE: {
      // An oxygen joins a copy of the whole acyl group, made once its
      // prefixes and stereo are placed.
      AssignGreekLocants(f, false);
      c1->SetImplicitHCount(0);  // the bridge's bond, which no prefix takes
      m_anhydrideAcyl = c1;
      if (!EndParent(saved)) return false;
      JoinAnhydrideHalf();
      return true;
    }
    default:
      if (!IsHalideClassWord(word)) return m_lexer.ReportSyntaxError();
      AddBond(mol, c1, BuildSubstituent(mol, word), 1);
      break;
  }
  AssignGreekLocants(f, false);
  return EndParent(saved);
}

// Ketone groups (or, after a blank, the groups of an oxime-type class word)
// at the queued locants; a class word later in the component opens its
// scope on the ketone instead.
bool NameParser::KetoneGroups(TokenCode token, const std::vector<XqAtomBase*>& saved) {
  const char* beforeBlank = m_lexer.GetPosition();
  if (m_lexer.NextToken() == Token::WordSeparator) {
    const TokenCode word = m_lexer.PeekToken();
    if (IsOximeClassWord(word)) {
      m_lexer.NextToken();
      token = word;
    } else {
      m_lexer.SetPosition(beforeBlank);
    }
  } else {
    m_lexer.SetPosition(beforeBlank);
  }
  NameScope& scope = *Scope();
  if (token == Word::ONE && scope.multiplier == 1) {
    if (const TokenCode ahead = FindClassWordAhead(m_lexer)) {
      const bool located = scope.count >= scope.multiplier;
      FragmentPtr group = BuildFragment(*m_mol, ahead);
      if (!group || !FirstAtom(*group)) return m_lexer.ReportSyntaxError();
      MergeLocantMaps(located ? scope.tail->locant : 0, *group, *m_fragment, 0);
      AddPendingAttachment(FirstAtom(*group), located, 2, 0);
      if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return false;
      PushScope(ahead, true);
      return true;
    }
  }
  MultiplySubstituentGroup(token, 2);
  m_state = ParseState::Material;
  return EndParent(saved);
}

bool NameParser::EndSubstituent(TokenCode suffix, unsigned n, XqAtomBase* attachment,
                                unsigned order) {
  // An alkyl or alkoxy group of one bond takes one locant ("2,2-methylpropane").
  if (order == 1 && ExtraLocantsBeforeOnePrefix()) return false;
  m_parentChain.clear();
  NameScope& scope = *Scope();
  PendingAttachment* only = scope.pending;
  if (n == 1 && scope.count == 0 && only && !only->next && only->locant != 0 &&
      !IsHeteroLocantAllowed(suffix, only->locant)) {
    QueueLocant(only->locant);
    only->locant = 0;
  }
  if (!ResolveAttachments(*m_mol, m_fragment.get(), scope.pending, attachment, order)) {
    return false;
  }
  ClearPending();
  AddPendingAttachment(attachment, scope.count != 0, order, 0);
  m_state = ParseState::Material;
  return true;
}

// An alkyl group named by its chain ("ethylhexyl"): its unlocated alkyl
// prefixes are kept off the places that would make its chain longer, as on
// a parent chain ("ethylhexyl" is 2-ethylhexyl, no octan-3-yl).
bool NameParser::EndAlkylSubstituent(TokenCode suffix, unsigned n, XqAtomBase* attachment,
                                     unsigned order) {
  AlkylRecordAtoms alkyls;
  const bool plain = order == 1 && m_parentChain.size() == n && m_parentChain[0] == attachment;
  const unsigned count = plain ? CollectUnlocatedChainAlkyls(alkyls, true) : 0;
  std::vector<XqAtomBase*> chain;
  if (count != 0) chain.swap(m_parentChain);
  if (!EndSubstituent(suffix, n, attachment, order)) return false;
  if (count == 0) return true;
  m_parentChain.swap(chain);
  return KeepChainLength(alkyls, count, true);
}

bool NameParser::EndParent(const std::vector<XqAtomBase*>& saved) {
  if ((m_state != ParseState::Start && m_state != ParseState::Locants &&
       m_state != ParseState::Material) ||
      !InOutermostScope()) {
    return m_lexer.ReportSyntaxError();
  }
  Fragment* f = m_fragment.get();
  AlkylRecordAtoms alkyls;
  const unsigned alkylCount = CollectUnlocatedChainAlkyls(alkyls);
  if (!ResolvePendingAttachments(*m_mol, f)) return false;
  for (std::size_t i = 0; i < saved.size() && i < f->m_atoms.size(); ++i) f->m_atoms[i] = saved[i];
  if (!ResolveScopeAttachments(*m_mol, f, nullptr, 1)) return false;
  if (!KeepChainLength(alkyls, alkylCount)) return false;
  NameScope& scope = *Scope();
  if (scope.count == 1) {
    XqAtomBase* atom = FindAtomByLocant(scope.head->locant, f, 1, nullptr, 1);
    if (!atom) return m_lexer.ReportSyntaxError();
    AddPendingAttachment(atom, false, 1, 0);
    PopLocantHead();
  } else if (scope.count == 0) {
    if (XqAtomBase* first = f->Slot(1)) AddPendingAttachment(first, false, 1, 0);
  } else {
    return m_lexer.ReportSyntaxError();
  }
  scope.multiplier = 1;
  m_state = ParseState::Complete;
  return true;
}

bool NameParser::ParseMultipliedSuffix(unsigned n, bool cyclic,
                                       const std::vector<XqAtomBase*>& saved) {
  bool multiplied = false;
  if (!ReadEndingLocantsAndMultiplier(multiplied)) return false;
  const TokenCode token = m_lexer.PeekToken();
  if (IsPassedToParentSuffix(token)) return ParseParentSuffix();
  switch (token) {
    case Word::ONE:
    case Word::SELONE:
    case Word::TELLONE:
    case Word::THIONE: {
      m_lexer.NextToken();
      NameScope& scope = *Scope();
      Fragment& f = *m_fragment;
      if (scope.count < scope.multiplier && scope.multiplier == 1 && n > 2 && !cyclic &&
          f.Slot(2) && f.Slot(2)->GetImplicitHCount() == 2) {
        QueueLocant(NumericLocant(2));
      }
      if (token == Word::ONE) return KetoneGroups(token, saved);
      MultiplySubstituentGroup(token, 2);
      m_state = ParseState::Material;
      return EndParent(saved);
    }
    case Word::NITRILE:
    case Word::NITRILE_OXIDE: {
      // hexanedinitrile: N joined by a triple bond at each queued locant or
      // at the first atoms with three hydrogens; the oxide written
      // charge-separated, C#[N+][O-].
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
    case Word::NITRILIUM:
      m_lexer.NextToken();
      MultiplySubstituentGroup(token, 3);
      m_ionic = true;
      Scope()->multiplier = 1;
      m_state = ParseState::Material;
      return EndParent(saved);
    case Word::YL: {
      // ethane-1,2-diyl diacetate: a group of two or three single bonds
      // named as the first word, before the counted anions of its esters.
      // Each bond waits as its own record and takes one acid atom.
      NameScope& scope = *Scope();
      const unsigned m = scope.multiplier;
      if (cyclic || !multiplied || m < 2 || m > 3 || scope.count != m || scope.pending ||
          !InOutermostScope() || !m_wordStarts.empty()) {
        return m_lexer.ReportSyntaxError();
      }
      m_lexer.NextToken();
      if (m_lexer.PeekToken() != Token::WordSeparator) return m_lexer.ReportSyntaxError();
      for (unsigned i = 0; i < m; ++i) {
        XqAtomBase* at = FindAtomByLocant(scope.head->locant, m_fragment.get(), 1, nullptr, 1);
        PopLocantHead();
        if (!at) return m_lexer.ReportSyntaxError();
        AddPendingAttachment(at, false, 1, 0);
      }
      // The records are the group's own, no prefixes of one another.
      m_groupBondsLeft = m;
      m_parentChain.clear();
      DestroyCurrentFragment();
      scope.multiplier = 1;
      m_state = ParseState::Material;
      return true;
    }
    case Word::DIOIC:
    case Word::DIOATE:
    case Word::DIAMIDE:
      return BothEndsAcid(token, n, cyclic, saved);
    case Word::THIOIC:
    case Word::SELENOIC:
    case Word::TELLUROIC:
      return ChalcogenAcidAtC1(token, cyclic, saved);
    case Word::DIOYL:
    case Word::DISELENOYL:
    case Word::DITELLUROYL:
    case Word::DITHIOYL: return BothEndsAcylHalides(token, n, cyclic, saved);
    case Word::AL:
      return Dialdehyde(n, cyclic, saved);
    case Word::BIS:
      // ethanebis(dithioic acid); other words after bis are read by the
      // suffix rule (ethane-1,2-bis(olate)).
      return ChainEndsBisRow(n, cyclic, saved);
    case Word::TRIS:
      return ParseParentSuffix();
    case Word::DIAMIDINE:
    case Word::DIIMIDAMIDE:
    case Word::DIIMIDOYL:
      return ChainEndsImidoRow(token, n, cyclic, saved);
    case Word::DISELENOATE:
    case Word::DITELLUROATE:
    case Word::DITHIOATE:
    case Word::DISELENOIC:
    case Word::DITELLUROIC:
    case Word::DITHIOIC:
    case Word::SELENOATE:
    case Word::TELLUROATE:
    case Word::THIOATE:
      return ChalcogenAnionAtC1(token, cyclic, saved);
    case Word::SELENAL:
    case Word::TELLURAL:
    case Word::THIAL: {
      // =Se, =Te or =S at C1, or at both ends of a chain with di-.
      const unsigned m = Scope()->multiplier;
      if (cyclic || (m != 1 && m != 2) || (m == 2 && n < 2)) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      const unsigned z = token == Word::THIAL ? 16 : token == Word::SELENAL ? 34 : 52;
      const LocantCode family = z == 16 ? LocantFamily::S : z == 34 ? LocantFamily::Se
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

// ethanedioyl dichloride: the acyl halide group at both chain ends.
bool NameParser::BothEndsAcylHalides(TokenCode token, unsigned n, bool cyclic,
                                     const std::vector<XqAtomBase*>& saved) {
  if (cyclic || n < 2) return m_lexer.ReportSyntaxError();
  m_lexer.NextToken();
  if (!m_lexer.Expect(Token::WordSeparator)) return false;
  if (m_lexer.PeekToken() == Word::DI) m_lexer.NextToken();
  const TokenCode halide = m_lexer.PeekToken();
  if (!IsHalideClassWord(halide)) return m_lexer.ReportSyntaxError();
  m_lexer.NextToken();
  const unsigned chalcogen = token == Word::DIOYL         ? 8
                             : token == Word::DISELENOYL  ? 34
                             : token == Word::DITELLUROYL ? 52
                                                          : 16;
  DropChainEndLocants(n);
  Fragment& f = *m_fragment;
  for (XqAtomBase* end : {f.Slot(1), f.Slot(n)}) {
    AddBond(*m_mol, end, NewAtomWithHydrogens(*m_mol, chalcogen, 2), 2);
    AddBond(*m_mol, end, BuildSubstituent(*m_mol, halide), 1);
  }
  AssignGreekLocants(f, true);
  m_state = ParseState::Material;
  return EndParent(saved);
}

// ethanedial, ethanedial dioxime: =O (or the class word's =N-X) at both ends.
bool NameParser::Dialdehyde(unsigned n, bool cyclic, const std::vector<XqAtomBase*>& saved) {
  if (Scope()->multiplier != 2 || cyclic || n < 2) return m_lexer.ReportSyntaxError();
  m_lexer.NextToken();
  TokenCode word = 0;
  const char* beforeBlank = m_lexer.GetPosition();
  if (m_lexer.NextToken() == Token::WordSeparator) {
    // ethanedial dioxime: the multiplier repeats the two ends of -dial.
    const char* afterBlank = m_lexer.GetPosition();
    if (m_lexer.NextToken() != Word::DI) m_lexer.SetPosition(afterBlank);
    const TokenCode next = m_lexer.PeekToken();
    if (IsOximeClassWord(next)) {
      m_lexer.NextToken();
      word = next;
    }
  }
  if (word == 0) m_lexer.SetPosition(beforeBlank);
  DropChainEndLocants(n);
  Fragment& f = *m_fragment;
  XqChem::XqMolBase& mol = *m_mol;
  XqAtomBase* ends[2] = {f.Slot(1), f.Slot(n)};
  for (unsigned i = 0; i < 2; ++i) {
    if (word == 0) {
      AddBond(mol, ends[i], NewAtomWithHydrogens(mol, 8, 2), 2);
      continue;
    }
    const unsigned z = OximeClassElement(word);
    const LocantCode family = z == 7 ? LocantFamily::N : z == 34 ? LocantFamily::Se
                              : z == 52 ? LocantFamily::Te : z == 16 ? LocantFamily::S
                                                                     : LocantFamily::O;
    XqAtomBase* nitrogen = NewAtomWithHydrogens(mol, 7, 1);
    AddBond(mol, ends[i], nitrogen, 2);
    XqAtomBase* x = NewAtomWithHydrogens(mol, z, 0);
    mol.NewBond(nitrogen, x, 1);
    x->SetImplicitHCount(z == 7 ? 2 : 1);
    const LocantCode numbered = MakeLocant(family, i == 0 ? 1 : n);
    x->SetIntType(static_cast<int>(numbered));
    f.SetLocant(MakeLocant(family, 0, 0, i), x);
    f.SetLocant(numbered, x);
    f.SetLocant(i == 0 ? Role::DoubleBond : Role::SecondDoubleBond, nitrogen);
  }
  Scope()->multiplier = 1;
  return EndParent(saved);
}

// butanedioic acid, butanediamide: the group at both chain ends.
bool NameParser::BothEndsAcid(TokenCode token, unsigned n, bool cyclic,
                              const std::vector<XqAtomBase*>& saved) {
  if (cyclic || n < 2) return m_lexer.ReportSyntaxError();
  m_lexer.NextToken();
  if (token == Word::DIOIC &&
      (!m_lexer.Expect(Token::WordSeparator) || !m_lexer.Expect(Word::ACID))) {
    return false;
  }
  DropChainEndLocants(n);
  Fragment& f = *m_fragment;
  XqChem::XqMolBase& mol = *m_mol;
  XqAtomBase* ends[2] = {f.Slot(1), f.Slot(n)};
  for (unsigned i = 0; i < 2; ++i) {
    AddBond(mol, ends[i], NewAtomWithHydrogens(mol, 8, 2), 2);
    if (token == Word::DIOATE) {
      // The acid oxygen as ester or anion.
      XqAtomBase* oxygen = NewAtomWithHydrogens(mol, 8, 2);
      AddBond(mol, ends[i], oxygen, 1);
      oxygen->SetImplicitHCount(1);
      f.SetLocant(MakeLocant(LocantFamily::O, i == 0 ? 1 : n), oxygen);
      f.SetLocant(MakeLocant(LocantFamily::O, 0, 0, i), oxygen);
      if (!AttachWaitingSubstituent(mol, &f, oxygen, 0)) {
        oxygen->SetImplicitHCount(0);
        oxygen->SetFormalCharge(-1);
        f.SetSlot(i == 0 ? 1 : n, oxygen);
      }
      continue;
    }
    if (token == Word::DIAMIDE) {
      XqAtomBase* nitrogen = NewAtomWithHydrogens(mol, 7, 3);
      AddBond(mol, ends[i], nitrogen, 1);
      if (i == 0) {
        f.m_nAtom = nitrogen;
      } else {
        f.m_nPrimeAtom = nitrogen;
      }
      f.SetLocant(MakeLocant(LocantFamily::N, i == 0 ? 1 : n), nitrogen);
      continue;
    }
    XqAtomBase* hydroxy = NewAtomWithHydrogens(mol, 8, 2);
    AddBond(mol, ends[i], hydroxy, 1);
    hydroxy->SetImplicitHCount(1);
    f.SetLocant(MakeLocant(LocantFamily::O, i == 0 ? 1 : n), hydroxy);
    f.SetLocant(MakeLocant(LocantFamily::O, 0, 0, i), hydroxy);
    if (i == 0) {
      f.m_groupAtom1 = hydroxy;
    } else {
      f.m_groupAtom2 = hydroxy;
    }
  }
  Scope()->multiplier = 1;
  if (token == Word::DIAMIDE) return EndParent(saved);
  AssignGreekLocants(f, true);
  if (token == Word::DIOATE) {
    m_state = ParseState::Material;
    return EndParent(saved);
  }
  if (m_lexer.ScanFor(Word::ESTER)) {
    if (!InOutermostScope()) return m_lexer.ReportSyntaxError();
    if (!ResolveScopeAttachments(mol, &f, nullptr, 1)) return false;
    PushScope(Word::ESTER, true);
    return true;
  }
  return EndParent(saved);
}

// ethanethioic S-acid, ethanethioic O-acid: the chalcogen acid group at C1.
bool NameParser::ChalcogenAcidAtC1(TokenCode token, bool cyclic,
                                   const std::vector<XqAtomBase*>& saved) {
  if (Scope()->multiplier != 1 || cyclic) return m_lexer.ReportSyntaxError();
  m_lexer.NextToken();
  if (!m_lexer.Expect(Token::WordSeparator)) return false;
  const unsigned x = token == Word::THIOIC ? 16 : token == Word::SELENOIC ? 34 : 52;
  const TokenCode elementAcid = x == 16 ? Word::S_ACID : x == 34 ? Word::SE_ACID : Word::TE_ACID;
  const LocantCode family = x == 16 ? LocantFamily::S : x == 34 ? LocantFamily::Se
                                                                : LocantFamily::Te;
  const TokenCode word = m_lexer.PeekToken();
  Fragment& f = *m_fragment;
  XqChem::XqMolBase& mol = *m_mol;
  XqAtomBase* c1 = f.Slot(1);
  unsigned doubleZ = 0;
  unsigned singleZ = 0;
  if (word == Word::ACID || word == elementAcid) {
    doubleZ = 8;
    singleZ = x;
  } else if (word == Word::O_ACID) {
    doubleZ = x;
    singleZ = 8;
  } else {
    return ChalcogenAcidWordAtC1(x, word, saved);
  }
  m_lexer.NextToken();
  if (doubleZ == 8) {
    // ethanethioic acid amide: the word after the acid names the group.
    const char* afterAcid = m_lexer.GetPosition();
    if (m_lexer.NextToken() == Token::WordSeparator) {
      const TokenCode next = m_lexer.PeekToken();
      if (next == Word::AMIDE || next == Word::ANION || next == Word::HYDRAZIDE)
        return ChalcogenAcidWordAtC1(x, next, saved);
    }
    m_lexer.SetPosition(afterAcid);
  }
  XqAtomBase* doubled = NewAtomWithHydrogens(mol, doubleZ, 2);
  AddBond(mol, c1, doubled, 2);
  XqAtomBase* single = NewAtomWithHydrogens(mol, singleZ, 2);
  AddBond(mol, c1, single, 1);
  single->SetImplicitHCount(1);
  // The chalcogen mark lets the clean-up move the double bond when the
  // acid atom gains a substituent (esters of thioic acids).
  c1->SetAromatic(true);
  const LocantCode doubleFamily = doubleZ == 8 ? LocantFamily::O : family;
  const LocantCode singleFamily = singleZ == 8 ? LocantFamily::O : family;
  f.SetLocant(MakeLocant(doubleFamily), doubled);
  f.SetLocant(MakeLocant(doubleFamily, 1), doubled);
  f.SetLocant(MakeLocant(singleFamily), single);
  f.SetLocant(MakeLocant(singleFamily, 1), single);
  AssignGreekLocants(f, false);
  return EndParent(saved);
}

// Multiplied substituent stems: dimethyl, tris(2-chloroethyl).
bool NameParser::ParseMultipliedStems(unsigned n, bool cyclic) {
  if (m_lexer.PeekToken() == Word::AN) m_lexer.NextToken();
  NameScope& scope = *Scope();
  const unsigned m = scope.multiplier;
  const bool located = scope.count >= m;
  TokenCode token = m_lexer.PeekToken();
  // One unlocated ene or yne before YL (diethenyl, diethynyl): each copy gets
  // the multiple bond at its first pair of CH2-or-more carbons.
  unsigned unsaturation = 1;
  if ((token == Word::EN || token == Word::YN) && !cyclic && n >= 2) {
    unsaturation = token == Word::EN ? 2 : 3;
    m_lexer.NextToken();
    token = m_lexer.PeekToken();
    if (token != Word::YL) return m_lexer.ReportSyntaxError();
  }
  unsigned order = 1;
  LocantCode at = 0;
  // The oxygen-ended forms: OXY (dimethoxy) and, on chains, OYL (diacetyl-
  // style dibutanoyl).
  if (token == Word::OL && !cyclic) return MultipliedAlkanols(n);
  if (token == Word::OXY || token == Word::OXALYL || (token == Word::OYL && !cyclic)) {
    m_lexer.NextToken();
    for (unsigned i = 0; i < m; ++i) {
      FragmentPtr copy = cyclic ? BuildCarbocycle(*m_mol, n) : BuildCarbonChain(*m_mol, n, false);
      XqAtomBase* c1 = copy ? copy->Slot(1) : nullptr;
      if (!c1) return m_lexer.ReportSyntaxError();
      XqAtomBase* atom = c1;
      if (token == Word::OXY || token == Word::OXALYL) {
        atom = NewAtomWithHydrogens(*m_mol, 8, 2);
        AddBond(*m_mol, c1, atom, 1);
        // diethoxalyl: the oxygen becomes the oxalyl group's ester oxygen.
        if (token == Word::OXALYL) atom = BuildSuffixGroup(*m_mol, Word::OXALYL, atom, nullptr);
        if (!atom) return m_lexer.ReportSyntaxError();
      } else {
        AddBond(*m_mol, c1, NewAtomWithHydrogens(*m_mol, 8, 2), 2);
      }
      AddPendingAttachment(atom, located, 1, 0);
    }
    if (m_fragment) m_fragment->m_searchCount = 0;
    scope.multiplier = 1;
    m_state = ParseState::Material;
    return true;
  }
  if (token == Word::YL) {
    m_lexer.NextToken();
    order = ReadAttachmentOrder(m_lexer);
  } else if (token == Token::Hyphen && unsaturation == 1) {
    m_lexer.NextToken();
    if (m_lexer.NextToken() != Token::Number) return m_lexer.ReportSyntaxError();
    const int k = m_lexer.GetNumber();
    if (k < 1 || static_cast<unsigned>(k) > n || !m_lexer.Expect(Token::Hyphen) ||
        !m_lexer.Expect(Word::YL)) {
      return m_lexer.ReportSyntaxError();
    }
    at = NumericLocant(static_cast<unsigned>(k));
    order = ReadAttachmentOrder(m_lexer);
  } else {
    return m_lexer.ReportSyntaxError();
  }
  for (unsigned i = 0; i < m; ++i) {
    FragmentPtr copy = cyclic ? BuildCarbocycle(*m_mol, n) : BuildCarbonChain(*m_mol, n, false);
    if (!copy) return m_lexer.ReportSyntaxError();
    if (unsaturation > 1 && !PlaceFirstMultipleBond(*copy, n, unsaturation)) {
      return m_lexer.ReportSyntaxError();
    }
    XqAtomBase* atom = at ? copy->GetAtom(at) : copy->Slot(1);
    AddPendingAttachment(atom, located, order, 0);
  }
  if (m_fragment) m_fragment->m_searchCount = 0;
  scope.multiplier = 1;
  m_state = ParseState::Material;
  return true;
}

// Multiplied alkanols: each copy carries the hydroxy group on C1 and joins
// the parent already read at its last carbon (benzene-1,4-dimethanol).
bool NameParser::MultipliedAlkanols(unsigned n) {
  m_lexer.NextToken();
  NameScope& scope = *Scope();
  const unsigned m = scope.multiplier;
  if (!m_fragment) return m_lexer.ReportSyntaxError();
  const bool located = scope.count >= m;
  for (unsigned i = 0; i < m; ++i) {
    FragmentPtr copy = BuildCarbonChain(*m_mol, n, false);
    if (!copy || !copy->Slot(1) || !copy->Slot(n)) return m_lexer.ReportSyntaxError();
    AddBond(*m_mol, copy->Slot(1), BuildSubstituent(*m_mol, Word::OL), 1);
    AddPendingAttachment(copy->Slot(n), located, 1, 0);
  }
  scope.multiplier = 1;
  return FinishSuffix(0);
}

}  // namespace XqIUPAC
