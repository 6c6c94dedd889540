// The groups a chain suffix builds at C1 or at both chain ends: the acid,
// its ester or anion and the amide (butanedioic acid, butanediamide), the
// acyl halides (ethanedioyl dichloride), the dialdehydes (ethanedial) and the
// chalcogen acids at C1 (ethanethioic S-acid).
#include <vector>

#include "acids/acidskeleton.h"
#include "acids/diesteranionsides.h"
#include "acids/dioateprefixsides.h"
#include "loop/wordsets.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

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
  if (!ChainEndLocantsFit(n, 2)) return m_lexer.ReportSyntaxError();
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

// ethanedial, ethanedial dioxime: =O (or the class word's =N-X) at both ends;
// ethanedial oxime: the class word on one end.
bool NameParser::Dialdehyde(unsigned n, bool cyclic, const std::vector<XqAtomBase*>& saved) {
  if (Scope()->multiplier != 2 || cyclic || n < 2) return m_lexer.ReportSyntaxError();
  m_lexer.NextToken();
  TokenCode word = 0;
  bool counted = false;
  const char* beforeBlank = m_lexer.GetPosition();
  if (m_lexer.NextToken() == Token::WordSeparator) {
    // ethanedial dioxime: the multiplier repeats the two ends of -dial.
    const char* afterBlank = m_lexer.GetPosition();
    counted = m_lexer.NextToken() == Word::DI;
    if (!counted) m_lexer.SetPosition(afterBlank);
    const TokenCode next = m_lexer.PeekToken();
    if (IsOximeClassWord(next)) {
      m_lexer.NextToken();
      word = next;
    }
  }
  if (word == 0) m_lexer.SetPosition(beforeBlank);
  if (!ChainEndLocantsFit(n, 2)) return m_lexer.ReportSyntaxError();
  DropChainEndLocants(n);
  Fragment& f = *m_fragment;
  XqChem::XqMolBase& mol = *m_mol;
  XqAtomBase* ends[2] = {f.Slot(1), f.Slot(n)};
  // ethanedial oxime: one class word converts one of the two aldehyde
  // groups, which names one molecule only when the two ends are alike.
  const bool oneOfTwo = word != 0 && !counted;
  std::vector<XqAtomBase*> oxygens;
  for (unsigned i = 0; i < 2; ++i) {
    if (word == 0 || oneOfTwo) {
      oxygens.push_back(NewAtomWithHydrogens(mol, 8, 2));
      AddBond(mol, ends[i], oxygens.back(), 2);
      continue;
    }
    const unsigned z = OximeClassElement(word);
    const LocantCode family = z == 7    ? LocantFamily::N
                              : z == 34 ? LocantFamily::Se
                              : z == 52 ? LocantFamily::Te
                              : z == 16 ? LocantFamily::S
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
  if (!EndParent(saved)) return false;
  if (!oneOfTwo || ConvertOneOfLikeCarbonyls(word, mol, oxygens)) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The class word names 1 group(s) for 2 aldehyde groups, which leaves open the "
      "aldehydes it converts");
  return false;
}

// butanedioic acid, butanediamide: the group at both chain ends.
bool NameParser::BothEndsAcid(TokenCode token, unsigned n, bool cyclic,
                              const std::vector<XqAtomBase*>& saved) {
  if (cyclic || n < 2) return m_lexer.ReportSyntaxError();
  m_lexer.NextToken();
  if (token == Word::DIOIC) {
    if (!m_lexer.Expect(Token::WordSeparator)) return false;
    if (m_lexer.PeekToken() == Word::ANHYDRIDE) return ChainDiacidCyclicAnhydride(n, saved);
    if (!m_lexer.Expect(Word::ACID)) return false;
    // "butanedioic acid anhydride", as "succinic acid anhydride".
    const char* at = m_lexer.GetPosition();
    if (m_lexer.NextToken() == Token::WordSeparator && m_lexer.PeekToken() == Word::ANHYDRIDE)
      return ChainDiacidCyclicAnhydride(n, saved);
    m_lexer.SetPosition(at);
  }
  if (!ChainEndLocantsFit(n, 2)) return m_lexer.ReportSyntaxError();
  DropChainEndLocants(n);
  Fragment& f = *m_fragment;
  XqChem::XqMolBase& mol = *m_mol;
  XqAtomBase* ends[2] = {f.Slot(1), f.Slot(n)};
  XqAtomBase* oxygens[2] = {nullptr, nullptr};
  for (unsigned i = 0; i < 2; ++i) {
    AddBond(mol, ends[i], NewAtomWithHydrogens(mol, 8, 2), 2);
    if (token == Word::DIOATE) {
      // The acid oxygen as ester or anion.
      XqAtomBase* oxygen = NewAtomWithHydrogens(mol, 8, 2);
      oxygens[i] = oxygen;
      AddBond(mol, ends[i], oxygen, 1);
      oxygen->SetImplicitHCount(1);
      f.SetLocant(MakeLocant(LocantFamily::O, i == 0 ? 1 : n), oxygen);
      f.SetLocant(MakeLocant(LocantFamily::O, 0, 0, i), oxygen);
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
  // "ethyl methyl 2-hydroxybutanedioate": unlocated groups on acid groups
  // that differ leave open which takes which; noted before they are taken.
  EsterGroupLocants noted;
  if (token == Word::DIOATE) {
    // "tert-butyl peroxy-2-methylbutanedioate": no acid group takes the
    // peroxy oxygen.
    if (m_peroxyAcidEnding) {
      PeroxyWithoutAcidEnding();
      return false;
    }
    noted = NoteEsterGroupLocants(Scope()->pending, Scope()->resolved);
    if (!TakeDioateGroups(oxygens, n)) return false;
  }
  if (token == Word::DIAMIDE) return EndParent(saved);
  AssignGreekLocants(f, true);
  if (token == Word::DIOATE) {
    m_state = ParseState::Material;
    // "1-methyl hydrogen hydroxybutanedioate": the ester beside the group
    // or away from it.
    const bool unlocatedPrefix = UnlocatedChainPrefixWaiting(Scope()->pending) ||
                                 UnlocatedChainPrefixWaiting(Scope()->resolved);
    if (!EndParent(saved)) return false;
    if (!ChainDiesterSidesNamed(mol, *ends[0], *oxygens[0], *ends[1], *oxygens[1], noted))
      return false;
    return !unlocatedPrefix ||
           UnlocatedPrefixBesideEsterSidesNamed(mol, *ends[0], *oxygens[0], *ends[1], *oxygens[1]);
  }
  if (m_lexer.ScanFor(Word::ESTER)) {
    if (!InOutermostScope()) return m_lexer.ReportSyntaxError();
    if (!ResolveScopeAttachments(mol, &f, nullptr, 1)) return false;
    PushScope(Word::ESTER, true);
    return true;
  }
  return EndParent(saved);
}

// The group words before a chain diacid's anion word ("4-methyl hydrogen
// 2-aminobutanedioate"): a group located by its acid group's number takes
// that acid group, then the plain groups and hydrogens take the acid groups
// left, C1's first; an acid group that takes none is the anion. Without a
// cation before, a located group left over names no acid group.
bool NameParser::TakeDioateGroups(XqAtomBase* const oxygens[2], unsigned n) {
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  bool taken[2];
  for (unsigned i = 0; i < 2; ++i) {
    // By the acid group's number ("4-methyl") or its oxygen's ("O4-methyl").
    const unsigned end = i == 0 ? 1 : n;
    taken[i] =
        AttachWaitingSubstituent(mol, &f, oxygens[i], MakeLocant(LocantFamily::Numeric, end),
                                 true) ||
        AttachWaitingSubstituent(mol, &f, oxygens[i], MakeLocant(LocantFamily::O, end), true);
  }
  for (unsigned i = 0; i < 2; ++i) {
    if (taken[i] || AttachWaitingSubstituent(mol, &f, oxygens[i], 0)) continue;
    oxygens[i]->SetImplicitHCount(0);
    oxygens[i]->SetFormalCharge(-1);
    f.SetSlot(i == 0 ? 1 : n, oxygens[i]);
  }
  // After a cation a located group word is the acid's prefix ("sodium
  // 2-propyl butanedioate"), as before a monoacid's anion.
  if (m_ionic || WaitingGroupsNamedAcidGroups(Scope()->marker, n)) return true;
  m_placementFailed = true;
  return false;
}

// ethanethioic S-acid, ethanethioic O-acid: the chalcogen acid group at C1.
bool NameParser::ChalcogenAcidAtC1(TokenCode token, bool cyclic,
                                   const std::vector<XqAtomBase*>& saved) {
  if (Scope()->multiplier != 1 || cyclic) return m_lexer.ReportSyntaxError();
  m_lexer.NextToken();
  if (!m_lexer.Expect(Token::WordSeparator)) return false;
  const unsigned x = token == Word::THIOIC ? 16 : token == Word::SELENOIC ? 34 : 52;
  const TokenCode elementAcid = x == 16 ? Word::S_ACID : x == 34 ? Word::SE_ACID : Word::TE_ACID;
  const LocantCode family = x == 16   ? LocantFamily::S
                            : x == 34 ? LocantFamily::Se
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
  // "ethanethioic acid, S-methyl ester": the ester's groups take the atom
  // their O- or S- locant names; without one the oxygen of the plain acid
  // word (the O-ester, as "methyl ethanethioate"), else the acid word's
  // own atom.
  if (m_lexer.ScanFor(Word::ESTER))
    return OpenAcidEsterScope(word == Word::ACID ? doubled : single);
  return EndParent(saved);
}

bool NameParser::OpenAcidEsterScope(XqAtomBase* acidAtom) {
  if (!InOutermostScope()) return m_lexer.ReportSyntaxError();
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return false;
  m_fragment->m_groupAtom1 = acidAtom;
  m_fragment->m_groupAtom2 = nullptr;
  PushScope(Word::ESTER, true);
  return true;
}

}  // namespace XqIUPAC
