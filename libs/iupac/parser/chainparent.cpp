// Chain and carbocycle parents: a stem's chain or ring, its unsaturation
// endings, the principal suffix or the substituent ending (yl, oxy), and the
// suffixes after the final e of -ane, -ene or -yne (ethanethiol, propane-1,2-
// diol, pentane-2,4-dione).
#include <vector>

#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The attachment order of a substituent ending: IDEN 2, IDYN 3, else 1.
unsigned ReadAttachmentOrder(NameLexer& lexer) {
  const TokenCode token = lexer.PeekToken();
  if (token == Word::IDEN || token == Word::IDYN) {
    lexer.NextToken();
    return token == Word::IDEN ? 2 : 3;
  }
  return 1;
}

XqAtomBase* NewAtomWithHydrogens(XqChem::XqMolBase& mol, unsigned z, unsigned h) {
  XqAtomBase* atom = mol.NewAtom(z);
  atom->SetImplicitHCount(h);
  return atom;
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
      return locant == kFirstAttachment || locant == 0x04000000;
    case Word::HYDROXIMOYL:
      return locant == 0x04000000;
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
    m_scope->multiplier = token == Word::DI ? 2 : 3;
    readMultiplier = true;
  } else if (IsMultiplierToken(token)) {
    const unsigned n = ParseMultiplier();
    if (n < 3) return m_lexer.ReportSyntaxError();
    m_scope->multiplier = n;
    if (m_lexer.PeekToken() == Word::A) m_lexer.NextToken();
    readMultiplier = true;
  }
  return true;
}

unsigned NameParser::UnsaturationStart(unsigned n) {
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
      start = n >= 4 ? 2 : n == 3 ? 1 : 0;
    }
  } else if (atC1(next)) {
    start = n > 2 ? 1 : 0;
  } else if (ketone(next)) {
    start = n >= 4 ? 2 : n == 3 ? 1 : 0;
  }
  m_lexer.SetPosition(saved);
  return start;
}

bool NameParser::ParseChainParent(unsigned n, bool cyclic, XqAtomBase* outer) {
  if (m_scope->multiplier >= 2) return ParseMultipliedStems(n, cyclic);
  XqChem::XqMolBase& mol = *m_mol;
  FragmentPtr built = cyclic ? BuildCarbocycle(mol, n) : BuildCarbonChain(mol, n, false);
  if (!built || n == 0) return m_lexer.ReportSyntaxError();
  std::vector<XqAtomBase*> saved;
  if (outer) {
    AddBond(mol, outer, built->Slot(n), 1);
    saved = built->m_atoms;
    MovePendingToResolved();
  }
  if (!AdoptFragment(std::move(built))) return false;
  Fragment& f = *m_fragment;
  XqAtomBase* c1 = f.Slot(1);

  // The ending part before the unsaturation or the suffix.
  TokenCode token = m_lexer.PeekToken();
  bool toSuffix = false;
  XqAtomBase* attachment = nullptr;
  unsigned order = 1;
  switch (token) {
    case Token::Hyphen:
      m_lexer.NextToken();
      if (!ParseLocantList() || !m_lexer.Expect(Token::Hyphen)) return false;
      break;
    case Word::A: {
      m_lexer.NextToken();
      bool multiplied = false;
      if (!ReadEndingLocantsAndMultiplier(multiplied)) return false;
      if (!multiplied) return m_lexer.ReportSyntaxError();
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
    case Word::OXY: {
      m_lexer.NextToken();
      attachment = NewAtomWithHydrogens(mol, 8, 2);
      AddBond(mol, c1, attachment, 1);
      return EndSubstituent(token, n, attachment, 1);
    }
    case Word::YL:
      m_lexer.NextToken();
      order = ReadAttachmentOrder(m_lexer);
      return EndSubstituent(token, n, c1, order);
    default:
      break;
  }

  if (!toSuffix) {
    // Unsaturation: ene and yne, each placed multiplier times.
    bool marked = false;
    bool located = false;
    while (m_lexer.PeekToken() == Word::EN || m_lexer.PeekToken() == Word::YN) {
      const TokenCode ending = m_lexer.PeekToken();
      const unsigned start = UnsaturationStart(n);
      const unsigned times = m_scope->multiplier;
      for (unsigned i = 0; i < times; ++i) {
        if (!PlaceMultipleBond(&f, ending == Word::EN ? 2 : 3, start)) return false;
      }
      m_scope->multiplier = 1;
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
      const unsigned before = m_scope->count;
      if (!ReadEndingLocantsAndMultiplier(multiplied)) return false;
      located = m_scope->count > before;
    }
    if (m_lexer.PeekToken() == Word::YL) {
      m_lexer.NextToken();
      order = ReadAttachmentOrder(m_lexer);
      XqAtomBase* at = c1;
      if (located && n >= 3 && m_scope->tail) {
        at = FindAtomByLocant(m_scope->tail->locant, &f, order, nullptr, 1);
        PopLocantTail();
        if (!at) return m_lexer.ReportSyntaxError();
      }
      return EndSubstituent(Word::YL, n, at, order);
    }
    if (marked) return ParseMultipliedSuffix(n, cyclic, saved);
  }
  return ParsePrincipalSuffix(n, cyclic, saved);
}

bool NameParser::ParsePrincipalSuffix(unsigned n, bool cyclic,
                                      const std::vector<XqAtomBase*>& saved) {
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  XqAtomBase* c1 = f.Slot(1);
  const TokenCode token = m_lexer.PeekToken();
  switch (token) {
    case Word::E: {
      // The kept e of -ane before a consonant or a multiplier: one character.
      m_lexer.SetPosition(m_lexer.GetPosition() + 1);
      return ParseMultipliedSuffix(n, cyclic, saved);
    }
    case Word::AL: {
      if (cyclic) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      AddBond(mol, c1, NewAtomWithHydrogens(mol, 8, 2), 2);
      if (n >= 2) f.SetSlot(1, nullptr);
      return EndParent(saved);
    }
    case Word::ONE:
    case Word::ANONE: {
      m_lexer.NextToken();
      if (m_scope->count == 0 && m_scope->multiplier == 1 && !cyclic) {
        if (n <= 2) {
          QueueLocant(NumericLocant(1));
        } else if (f.Slot(2) && f.Slot(2)->GetImplicitHCount() == 2) {
          QueueLocant(NumericLocant(2));
        }
      }
      if (!AddOxoGroups()) return false;
      return EndParent(saved);
    }
    case Word::OL:
    case Word::SELENOL:
    case Word::TELLUROL:
    case Word::THIOL:
    case Word::OLATE: {
      m_lexer.NextToken();
      if (token == Word::OLATE) m_ionic = true;
      const bool fromQueue = FromQueue();
      for (unsigned i = 0; i < m_scope->multiplier; ++i)
        AddPendingAttachment(BuildSubstituent(mol, token), fromQueue, 1, 0);
      m_scope->multiplier = 1;
      return EndParent(saved);
    }
    case Word::AMINE: {
      m_lexer.NextToken();
      const unsigned m = m_scope->multiplier;
      if (m > 2 || (m == 2 && (cyclic || n < 2))) return m_lexer.ReportSyntaxError();
      for (unsigned i = 0; i < m; ++i) {
        XqAtomBase* at = i == 0 ? c1 : f.Slot(n);
        LocantCode locant = NumericLocant(i == 0 ? 1 : n);
        if (m_scope->head) {
          locant = m_scope->head->locant;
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
      m_scope->multiplier = 1;
      return EndParent(saved);
    }
    case Word::OIC: {
      if (cyclic) return m_lexer.ReportSyntaxError();
      m_lexer.NextToken();
      if (!m_lexer.Expect(Token::WordSeparator)) return false;
      const TokenCode word = ParseAcidClassWord();
      if (word != Word::ACID) return word == 0 ? false : m_lexer.ReportSyntaxError();
      AddBond(mol, c1, NewAtomWithHydrogens(mol, 8, 2), 2);
      XqAtomBase* hydroxy = NewAtomWithHydrogens(mol, 8, 1);
      AddBond(mol, c1, hydroxy, 1);
      hydroxy->SetImplicitHCount(1);
      f.SetLocant(0x04000000, hydroxy);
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
    case Word::OYL: {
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
    case Word::YL: {
      // butan-2-yl: the substituent attaches at the queued locant.
      m_lexer.NextToken();
      const unsigned order = ReadAttachmentOrder(m_lexer);
      XqAtomBase* at = c1;
      if (m_scope->tail) {
        at = FindAtomByLocant(m_scope->tail->locant, &f, order, nullptr, 1);
        PopLocantTail();
        if (!at) return m_lexer.ReportSyntaxError();
      }
      return EndSubstituent(token, n, at, order);
    }
    default:
      return m_lexer.ReportSyntaxError();
  }
}

// The oxo groups of -one and -dione at the queued locants (or the first
// carbons with two hydrogens).
bool NameParser::AddOxoGroups() {
  const bool fromQueue = FromQueue();
  for (unsigned i = 0; i < m_scope->multiplier; ++i) {
    XqAtomBase* oxygen = m_mol->NewAtom(8);
    oxygen->SetImplicitHCount(2);
    AddPendingAttachment(oxygen, fromQueue, 2, Role::FirstWithHydrogens);
  }
  m_scope->multiplier = 1;
  return true;
}

bool NameParser::EndSubstituent(TokenCode suffix, unsigned n, XqAtomBase* attachment,
                                unsigned order) {
  NameScope& scope = *m_scope;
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

bool NameParser::EndParent(const std::vector<XqAtomBase*>& saved) {
  if ((m_state != ParseState::Start && m_state != ParseState::Locants &&
       m_state != ParseState::Material) ||
      !InOutermostScope()) {
    return m_lexer.ReportSyntaxError();
  }
  Fragment* f = m_fragment.get();
  if (!ResolvePendingAttachments(*m_mol, f)) return false;
  for (std::size_t i = 0; i < saved.size() && i < f->m_atoms.size(); ++i) f->m_atoms[i] = saved[i];
  if (!ResolveScopeAttachments(*m_mol, f, nullptr, 1)) return false;
  NameScope& scope = *m_scope;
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
      NameScope& scope = *m_scope;
      Fragment& f = *m_fragment;
      if (scope.count < scope.multiplier && scope.multiplier == 1 && n > 2 && !cyclic &&
          f.Slot(2) && f.Slot(2)->GetImplicitHCount() == 2) {
        QueueLocant(NumericLocant(2));
      }
      if (token != Word::ONE) {
        MultiplySubstituentGroup(token, 2);
      } else if (!AddOxoGroups()) {
        return false;
      }
      m_state = ParseState::Material;
      return EndParent(saved);
    }
    case Word::DIOYL:
    case Word::DISELENOYL:
    case Word::DITELLUROYL:
    case Word::DITHIOYL: {
      // ethanedioyl dichloride: the acyl halide group at both chain ends.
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
      Fragment& f = *m_fragment;
      for (XqAtomBase* end : {f.Slot(1), f.Slot(n)}) {
        AddBond(*m_mol, end, NewAtomWithHydrogens(*m_mol, chalcogen, 2), 2);
        AddBond(*m_mol, end, BuildSubstituent(*m_mol, halide), 1);
      }
      AssignGreekLocants(f, true);
      m_state = ParseState::Material;
      return EndParent(saved);
    }
    case Word::AL:
    case Word::BIS:
      return m_lexer.ReportSyntaxError();
    default:
      // No suffix: the parent ends here (ethane, cyclohexene).
      m_state = ParseState::Material;
      return EndParent(saved);
  }
}

// Multiplied substituent stems: dimethyl, tris(2-chloroethyl).
bool NameParser::ParseMultipliedStems(unsigned n, bool cyclic) {
  if (m_lexer.PeekToken() == Word::AN) m_lexer.NextToken();
  NameScope& scope = *m_scope;
  const unsigned m = scope.multiplier;
  const bool located = scope.count >= m;
  const TokenCode token = m_lexer.PeekToken();
  unsigned order = 1;
  LocantCode at = 0;
  if (token == Word::YL) {
    m_lexer.NextToken();
    order = ReadAttachmentOrder(m_lexer);
  } else if (token == Token::Hyphen) {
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
    XqAtomBase* atom = at ? copy->GetAtom(at) : copy->Slot(1);
    AddPendingAttachment(atom, located, order, 0);
  }
  if (m_fragment) m_fragment->m_searchCount = 0;
  scope.multiplier = 1;
  m_state = ParseState::Material;
  return true;
}

}  // namespace XqIUPAC
