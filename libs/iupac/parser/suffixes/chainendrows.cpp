// Suffixes after the kept e of a chain that name the groups at the chain ends
// themselves: butanediimidamide, butanediimidoyl dichloride, the one-carbon
// chalcogen acids and their anions (ethanedithioate, ethanethioate,
// ethanethioic amide) and the bis forms (ethanebis(dithioic acid)).
#include <vector>

#include "acids/acidskeleton.h"
#include "loop/wordsets.h"
#include "xqchem/xqmolbase.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

unsigned ChalcogenOf(TokenCode token) {
  switch (token) {
    case Word::DISELENOATE: case Word::DISELENOIC: case Word::SELENOATE: case Word::SELENOIC:
      return 34;
    case Word::DITELLUROATE: case Word::DITELLUROIC: case Word::TELLUROATE:
    case Word::TELLUROIC:
      return 52;
    default:
      return 16;
  }
}

LocantCode FamilyOf(unsigned z) {
  return z == 16 ? LocantFamily::S : z == 34 ? LocantFamily::Se : z == 52 ? LocantFamily::Te
                                                                          : LocantFamily::O;
}

bool IsDichalcogenoate(TokenCode t) {
  return t == Word::DISELENOATE || t == Word::DITELLUROATE || t == Word::DITHIOATE;
}
bool IsDichalcogenoic(TokenCode t) {
  return t == Word::DISELENOIC || t == Word::DITELLUROIC || t == Word::DITHIOIC;
}
// "acid", or the acid word of the suffix's own chalcogen ("S-acid" after
// -dithioic, the acid of two like atoms either way); consumed. Anything else
// is a syntax error.
bool ExpectDichalcogenoicAcid(NameLexer& lexer, TokenCode token) {
  const unsigned x = ChalcogenOf(token);
  const TokenCode own = x == 16 ? Word::S_ACID : x == 34 ? Word::SE_ACID : Word::TE_ACID;
  if (lexer.PeekToken() == own) {
    lexer.NextToken();
    return true;
  }
  return lexer.Expect(Word::ACID);
}

bool IsChalcogenoate(TokenCode t) {
  return t == Word::SELENOATE || t == Word::TELLUROATE || t == Word::THIOATE;
}

// A new atom double-bonded to the carbon.
XqAtomBase* Doubly(XqChem::XqMolBase& mol, XqAtomBase* carbon, unsigned z) {
  XqAtomBase* atom = NewAtomWithHydrogens(mol, z, 2);
  AddBond(mol, carbon, atom, 2);
  atom->SetImplicitHCount(z == 7 ? 1 : 0);
  return atom;
}

// A new atom single-bonded to the carbon with h hydrogens.
XqAtomBase* Singly(XqChem::XqMolBase& mol, XqAtomBase* carbon, unsigned z, unsigned h) {
  XqAtomBase* atom = NewAtomWithHydrogens(mol, z, 3);
  AddBond(mol, carbon, atom, 1);
  atom->SetImplicitHCount(h);
  return atom;
}

}  // namespace

void NameParser::DropChainEndLocants(unsigned n) {
  NameScope& scope = *Scope();
  if (scope.count != 2 || !scope.head || !scope.head->next) return;
  const LocantCode a = scope.head->locant;
  const LocantCode b = scope.head->next->locant;
  const LocantCode first = NumericLocant(1);
  const LocantCode last = NumericLocant(n);
  if ((a == first && b == last) || (a == last && b == first)) {
    PopLocantHead();
    PopLocantHead();
  }
}

// butanediamidine, butanediimidamide, butanediimidoyl dichloride: both ends.
bool NameParser::ChainEndsImidoRow(TokenCode token, unsigned n, bool cyclic,
                                   const std::vector<XqAtomBase*>& saved) {
  if (cyclic || n < 2) return m_lexer.ReportSyntaxError();
  m_lexer.NextToken();
  TokenCode halide = 0;
  if (token == Word::DIIMIDOYL) {
    if (!m_lexer.Expect(Token::WordSeparator)) return false;
    if (m_lexer.PeekToken() == Word::DI) m_lexer.NextToken();
    halide = m_lexer.PeekToken();
    if (!IsHalideClassWord(halide)) return m_lexer.ReportSyntaxError();
    m_lexer.NextToken();
  }
  DropChainEndLocants(n);
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  XqAtomBase* ends[2] = {f.Slot(1), f.Slot(n)};
  if (!ends[0] || !ends[1]) return m_lexer.ReportSyntaxError();
  for (unsigned i = 0; i < 2; ++i) {
    const unsigned k = i == 0 ? 1 : n;
    XqAtomBase* imino = Doubly(mol, ends[i], 7);
    if (halide) {
      AddBond(mol, ends[i], BuildSubstituent(mol, halide), 1);
      (i == 0 ? f.m_nAtom : f.m_nPrimeAtom) = imino;
      f.SetLocant(MakeLocant(LocantFamily::N, k), imino);
      continue;
    }
    XqAtomBase* amino = Singly(mol, ends[i], 7, 2);
    f.SetLocant(MakeLocant(LocantFamily::N, k, 0, 1), imino);
    f.SetLocant(MakeLocant(LocantFamily::N, k), amino);
    if (i == 0) f.m_nAtom = amino;
  }
  Scope()->multiplier = 1;
  if (halide) AssignGreekLocants(f, true);
  m_state = ParseState::Material;
  return EndParent(saved);
}

// ethanedithioate, ethanedithioic acid, ethanethioate: the group at C1.
bool NameParser::ChalcogenAnionAtC1(TokenCode token, bool cyclic,
                                    const std::vector<XqAtomBase*>& saved) {
  if (Scope()->multiplier != 1 || cyclic) return m_lexer.ReportSyntaxError();
  m_lexer.NextToken();
  // ethanedithioic acid, ethanedithioic S-acid: both chalcogens alike.
  if (IsDichalcogenoic(token) &&
      (!m_lexer.Expect(Token::WordSeparator) || !ExpectDichalcogenoicAcid(m_lexer, token))) {
    return false;
  }
  const unsigned x = ChalcogenOf(token);
  const LocantCode family = FamilyOf(x);
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  XqAtomBase* c1 = f.Slot(1);
  if (!c1) return m_lexer.ReportSyntaxError();
  XqAtomBase* doubled = Doubly(mol, c1, x);
  XqAtomBase* acid = nullptr;
  if (IsChalcogenoate(token)) {
    // The oxygen as ester or anion (ethyl butanethioate keeps C=S and joins
    // the ethyl to the oxygen); the chalcogen mark lets the clean-up move the
    // double bond to the oxygen when a located group joins the chalcogen
    // (S-ethyl ethanethioate).
    XqAtomBase* oxygen = Singly(mol, c1, 8, 1);
    c1->SetAromatic(true);
    if (!ResolvePendingAttachments(mol, &f)) return false;
    if (!AttachWaitingSubstituent(mol, &f, oxygen, 0)) {
      oxygen->SetImplicitHCount(0);
      oxygen->SetFormalCharge(-1);
    }
    f.SetLocant(MakeLocant(family), doubled);
    f.SetLocant(MakeLocant(family, 1), doubled);
    f.SetLocant(MakeLocant(LocantFamily::O), oxygen);
    f.SetLocant(MakeLocant(LocantFamily::O, 1), oxygen);
  } else {
    XqAtomBase* single = Singly(mol, c1, x, 1);
    acid = single;
    f.SetLocant(MakeLocant(family), single);
    f.SetLocant(MakeLocant(family, 1), single);
    if (IsDichalcogenoate(token)) {
      if (!ResolvePendingAttachments(mol, &f)) return false;
      if (!AttachWaitingSubstituent(mol, &f, single, 0)) {
        single->SetImplicitHCount(0);
        single->SetFormalCharge(-1);
      }
    }
  }
  AssignGreekLocants(f, false);
  // "ethanedithioic acid methyl ester": the ester's group takes the acid's
  // singly bonded chalcogen.
  if (IsDichalcogenoic(token) && m_lexer.ScanFor(Word::ESTER)) return OpenAcidEsterScope(acid);
  m_state = ParseState::Material;
  return EndParent(saved);
}

// ethanethioic amide, ethanethioic hydrazide, ethanethioic chloride,
// ethanethioic anion: =X at C1 and the word's group. False when the word is
// none of these (the caller reports it).
bool NameParser::ChalcogenAcidWordAtC1(unsigned x, TokenCode word,
                                       const std::vector<XqAtomBase*>& saved) {
  const bool halide = IsHalideClassWord(word);
  if (!halide && word != Word::AMIDE && word != Word::ANION && word != Word::HYDRAZIDE) {
    return m_lexer.ReportSyntaxError();
  }
  m_lexer.NextToken();
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  XqAtomBase* c1 = f.Slot(1);
  if (!c1) return m_lexer.ReportSyntaxError();
  Doubly(mol, c1, x);
  if (halide) {
    AddBond(mol, c1, BuildSubstituent(mol, word), 1);
  } else if (word == Word::ANION) {
    Singly(mol, c1, 8, 0)->SetFormalCharge(-1);
  } else {
    XqAtomBase* nitrogen = Singly(mol, c1, 7, word == Word::AMIDE ? 2 : 1);
    nitrogen->SetIntType(static_cast<int>(MakeLocant(LocantFamily::N)));
    f.m_nAtom = nitrogen;
    f.SetLocant(MakeLocant(LocantFamily::N, 1), nitrogen);
    if (word == Word::HYDRAZIDE) {
      XqAtomBase* terminal = NewAtomWithHydrogens(mol, 7, 2);
      mol.NewBond(nitrogen, terminal, 1);
      terminal->SetIntType(static_cast<int>(MakeLocant(LocantFamily::N, 0, 0, 1)));
      f.m_nPrimeAtom = terminal;
      f.SetLocant(MakeLocant(LocantFamily::N, 1, 0, 1), terminal);
    }
  }
  AssignGreekLocants(f, false);
  return EndParent(saved);
}

// ethanebis(dithioic acid), ethanebis(thioic S-acid), ethanebis(thioate):
// the group at both chain ends. Other words after bis are the suffix rule's
// (ethane-1,2-bis(olate)).
bool NameParser::ChainEndsBisRow(unsigned n, bool cyclic, const std::vector<XqAtomBase*>& saved) {
  const char* start = m_lexer.GetPosition();
  m_lexer.NextToken();
  TokenCode closer = 0;
  const TokenCode open = m_lexer.PeekToken();
  if (open == Token::OpenBrace || open == Token::OpenBracket || open == Token::OpenParen) {
    m_lexer.NextToken();
    closer = open == Token::OpenBrace ? Token::CloseBrace
             : open == Token::OpenBracket ? Token::CloseBracket : Token::CloseParen;
  }
  const TokenCode token = m_lexer.PeekToken();
  if (!IsDichalcogenoate(token) && !IsDichalcogenoic(token) && !IsChalcogenoate(token) &&
      !IsChalcogenoic(token)) {
    m_lexer.SetPosition(start);
    return ParseParentSuffix();
  }
  if (Scope()->multiplier != 1 || cyclic || n < 2) return m_lexer.ReportSyntaxError();
  m_lexer.NextToken();
  const unsigned x = ChalcogenOf(token);
  const LocantCode family = FamilyOf(x);
  unsigned doubleZ = x;
  unsigned singleZ = x;
  if (IsChalcogenoate(token) || IsDichalcogenoate(token)) {
    if (closer && !m_lexer.Expect(closer)) return false;
    if (IsChalcogenoate(token)) singleZ = 8;
  } else if (IsDichalcogenoic(token)) {
    if (!m_lexer.Expect(Token::WordSeparator) || !ExpectDichalcogenoicAcid(m_lexer, token)) {
      return false;
    }
    if (closer && !m_lexer.Expect(closer)) return false;
  } else {
    if (!m_lexer.Expect(Token::WordSeparator)) return false;
    const TokenCode word = m_lexer.PeekToken();
    const TokenCode elementAcid = x == 16 ? Word::S_ACID : x == 34 ? Word::SE_ACID
                                                                   : Word::TE_ACID;
    if (word == Word::ACID || word == elementAcid) {
      doubleZ = 8;
    } else if (word == Word::O_ACID) {
      singleZ = 8;
    } else {
      return m_lexer.ReportSyntaxError();
    }
    m_lexer.NextToken();
    if (closer && !m_lexer.Expect(closer)) return false;
  }
  DropChainEndLocants(n);
  XqChem::XqMolBase& mol = *m_mol;
  Fragment& f = *m_fragment;
  XqAtomBase* ends[2] = {f.Slot(1), f.Slot(n)};
  if (!ends[0] || !ends[1]) return m_lexer.ReportSyntaxError();
  for (unsigned i = 0; i < 2; ++i) {
    const unsigned k = i == 0 ? 1 : n;
    XqAtomBase* doubled = Doubly(mol, ends[i], doubleZ);
    XqAtomBase* single = Singly(mol, ends[i], singleZ, 1);
    if (IsDichalcogenoate(token)) {
      f.SetLocant(i == 0 ? MakeLocant(family) : MakeLocant(family, 0, 0, 1), single);
      f.SetLocant(MakeLocant(family, k), single);
      if (!AttachWaitingSubstituent(mol, &f, single, 0)) {
        single->SetImplicitHCount(0);
        single->SetFormalCharge(-1);
      }
    } else if (IsChalcogenoate(token)) {
      // As for the single thioate: ester or anion (dimethyl ethanebis(thioate)).
      ends[i]->SetAromatic(true);
      if (!AttachWaitingSubstituent(mol, &f, single, 0)) {
        single->SetImplicitHCount(0);
        single->SetFormalCharge(-1);
      }
      if (i == 0) {
        f.SetLocant(MakeLocant(family), doubled);
        f.SetLocant(MakeLocant(LocantFamily::O), single);
      }
      f.SetLocant(MakeLocant(family, k), doubled);
      f.SetLocant(MakeLocant(LocantFamily::O, k), single);
    }
  }
  AssignGreekLocants(f, true);
  m_state = ParseState::Material;
  return EndParent(saved);
}

}  // namespace XqIUPAC
