// Handlers of the parse loop's prefix and parent classes: substituent
// prefixes, one-word parents, element stems, acids, metals and the anion and
// salt words (tokenclasses.tsv names the handler of each class).
#include "wordsets.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

namespace {

// Class words that join two groups: one group named alone is doubled
// (methyl sulfide, benzyl sulfoxide).
bool NamesTwoGroups(TokenCode token) {
  switch (token) {
    case Word::DISELENIDE:
    case Word::DISULFIDE:
    case Word::DITELLURIDE:
    case Word::SELENONE:
    case Word::SULFONE:
    case Word::SULFOXIDE:
    case Word::TELLURONE:
    case Word::TRISULFIDE: return true;
    default: return false;
  }
}

// The bonds a group named before an anion word takes: its kind, or three
// for phosphoryl and its chalcogen forms (P(=O)<, phosphoryl chloride).
unsigned GroupValence(const PendingAttachment& r) {
  const XqAtomBase* p = r.atom;
  if (r.kind != 1 || !p || p->GetAtomicNum() != 15 || p->GetImplicitHCount() != 3) return r.kind;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*p)) {
    const unsigned z = nbr.GetAtomicNum();
    const XqChem::XqBondBase* bond = p->GetBond(&nbr);
    if ((z == 8 || z == 16 || z == 34 || z == 52) && bond && bond->GetOrder() == 2) return 3;
  }
  return r.kind;
}

}  // namespace

using XqChem::XqAtomBase;

NameParser::Step NameParser::OnMetal(TokenCode token) {
  NameScope& scope = *Scope();
  const bool noRecords = !scope.resolved && !scope.pending;
  if (!InOutermostScope()) return SyntaxError();
  const bool counted = m_state == ParseState::Multiplier;
  const unsigned begin = m_mol->GetAtomIndexLimit();
  if ((m_state == ParseState::Start || m_state == ParseState::Multiplier) && noRecords) {
    const char* word = m_lexer.GetPosition();
    m_lexer.NextToken();
    const TokenCode next = m_lexer.PeekToken();
    const unsigned m = scope.multiplier;
    if (next == Token::OpenParen && m_state == ParseState::Start) {
      // copper(II), copper(2+): the metal with its written charge.
      m_lexer.SetPosition(word);
      return OnCentralAtom(token);
    }
    if (next == Token::WordSeparator) {
      for (unsigned i = 0; i < m; ++i)
        if (!BuildIon(*m_mol, token, true)) return SyntaxError();
      NoteOpenMetals(begin);
      if (counted) NoteCountedAtoms(begin);
      m_lexer.NextToken();
      m_ionic = true;
      scope.multiplier = 1;
      return Step::NewComponent;
    }
    if (next == Token::End || next == Token::ComponentSeparator) {
      for (unsigned i = 0; i < m; ++i)
        if (!BuildFragment(*m_mol, token)) return SyntaxError();
      if (counted) NoteCountedAtoms(begin);
      if (next == Token::End) return Step::Done;
      m_lexer.NextToken();
      Reset();
      return Step::NewComponent;
    }
    return SyntaxError();
  }
  if (m_state == ParseState::Material) return OnCentralAtom(token);
  if (m_state == ParseState::Complete && noRecords) {
    m_lexer.NextToken();
    if (!BuildIon(*m_mol, token, true)) return SyntaxError();
    NoteOpenMetals(begin);
    if (m_lexer.PeekToken() == Token::Salt) m_lexer.NextToken();
    if (m_lexer.PeekToken() != Token::End) return SyntaxError();
    m_ionic = true;
    return Step::Continue;
  }
  return SyntaxError();
}

// ferric chloride, cuprous oxide: the metal ion of the adjective.
NameParser::Step NameParser::OnMetalAdjective(TokenCode token) {
  NameScope& scope = *Scope();
  if ((m_state != ParseState::Start && m_state != ParseState::Multiplier) || scope.resolved ||
      scope.pending || !InOutermostScope()) {
    return SyntaxError();
  }
  m_lexer.NextToken();
  const unsigned begin = m_mol->GetAtomIndexLimit();
  for (unsigned i = 0; i < scope.multiplier; ++i)
    if (!BuildIon(*m_mol, token, true)) return SyntaxError();
  if (m_state == ParseState::Multiplier) NoteCountedAtoms(begin);
  scope.multiplier = 1;
  m_ionic = true;
  return Step::NewComponent;
}

NameParser::Step NameParser::OnAnionWord(TokenCode token) {
  if (!InOutermostScope()) return SyntaxError();
  NameScope& scope = *Scope();
  if (m_state == ParseState::Start || m_state == ParseState::Multiplier ||
      m_state == ParseState::Complete) {
    m_lexer.NextToken();
    if (m_state == ParseState::Complete && TakesAnionBond(false)) {
      // ethylmercury chloride: the anion bonds to the substituted centre.
      if (!BondAnionsToCentre(token, 1)) return SyntaxError();
      return Complete();
    }
    const bool counted = m_state == ParseState::Multiplier;
    if (counted && MeansTrihalide(token, scope.multiplier)) {
      BuildTrihalide(token);
      scope.multiplier = 1;
      m_ionic = true;
      return Complete();
    }
    const unsigned begin = m_mol->GetAtomIndexLimit();
    for (unsigned i = 0; i < scope.multiplier; ++i)
      if (!AdoptBuiltFragment(token)) return Step::Fail;
    if (counted) NoteCountedAtoms(begin);
    if (counted && scope.multiplier > 1 && (token == Word::PHOSPHATE || token == Word::SULFATE))
      m_condensable.emplace_back(begin, m_mol->GetAtomIndexLimit());
    scope.multiplier = 1;
    m_ionic = true;
    return Complete();
  }
  if (m_state != ParseState::Material) return SyntaxError();
  MovePendingToResolved();
  PendingAttachment* r = scope.resolved;
  const unsigned bonds = r ? GroupValence(*r) : 0;
  if (r && !r->next && scope.count == 0 && r->atom && r->locant == 0 && bonds > 1) {
    m_lexer.NextToken();
    XqAtomBase* atom = r->atom;
    for (unsigned i = 0; i < bonds; ++i) {
      if (!AdoptBuiltFragment(token)) return Step::Fail;
      AddBond(*m_mol, FirstAtom(*m_fragment), atom, 1);
    }
    ClearResolved();
    return Complete();
  }
  m_lexer.NextToken();
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  return ResolveAndComplete();
}

// ammonium, tetramethylammonium chloride, ammoniumyl.
NameParser::Step NameParser::OnOniumWord(TokenCode token) {
  m_lexer.NextToken();
  if (m_lexer.PeekToken() == Word::YL) {
    m_lexer.NextToken();
    unsigned kind = 1;
    const TokenCode ending = m_lexer.PeekToken();
    if (ending == Word::IDEN || ending == Word::IDYN) {
      m_lexer.NextToken();
      kind = ending == Word::IDEN ? 2 : 3;
    }
    if (Scope()->multiplier != 1) return RecordMultipliedPrefix(token, kind, false);
    if (!AdoptBuiltFragment(token)) return Step::Fail;
    XqAtomBase* first = FirstAtom(*m_fragment);
    BondPendingTo(first);
    AddPendingAttachment(first, Scope()->count != 0, kind, 0);
    m_state = ParseState::Material;
    return Step::Continue;
  }
  if ((m_state != ParseState::Start && m_state != ParseState::Material &&
       m_state != ParseState::Complete) ||
      !InOutermostScope()) {
    return SyntaxError();
  }
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
  m_ionic = true;
  switch (m_lexer.PeekToken()) {
    case Token::WordSeparator:
      if (m_state != ParseState::Start) m_state = ParseState::Complete;
      return Step::Continue;
    case Token::End:
    case Token::ComponentSeparator:
      m_state = ParseState::Complete;
      return Step::Continue;
    case Word::OLATE:
      return ParseParentSuffix() ? Step::Continue : Step::Fail;
    default:
      return SyntaxError();
  }
}

// --- Parents ----------------------------------------------------------------------

NameParser::Step NameParser::OnOneWordParent(TokenCode token, unsigned wordClass) {
  const bool classWord = wordClass == ParentKind::ClassWord || token == Word::KETONE ||
                         token == Word::SELENOKETONE || token == Word::TELLUROKETONE ||
                         token == Word::THIOKETONE;
  const bool allowed = classWord ? m_state == ParseState::Material
                                 : m_state == ParseState::Start || m_state == ParseState::Material;
  if (!allowed || !InOutermostScope()) return SyntaxError();
  if (classWord && NamesTwoGroups(token)) DoubleSingleGroup();
  m_lexer.NextToken();
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  if (wordClass == ParentKind::CarbonylParent) {
    // A carbonyl parent with an oxime-type class word after it.
    const char* beforeBlank = m_lexer.GetPosition();
    if (m_lexer.NextToken() == Token::WordSeparator) {
      const TokenCode word = m_lexer.NextToken();
      if (IsOximeClassWord(word)) {
        if (!ConvertCarbonylForClassWord(word, *m_mol, *m_fragment)) return SyntaxError();
        return ResolveAndComplete();
      }
    }
    m_lexer.SetPosition(beforeBlank);
    if (const TokenCode ahead = FindClassWordAhead(m_lexer)) {
      if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
      if (!ConvertCarbonylForClassWord(ahead, *m_mol, *m_fragment)) return SyntaxError();
      PushScope(ahead, true);
      return Step::Continue;
    }
  }
  return ResolveAndComplete();
}

NameParser::Step NameParser::OnElementHydride() {
  return ParseElementHydride(Scope()->multiplier, 1) ? Step::Continue : Step::Fail;
}

NameParser::Step NameParser::OnAcidStemWord(TokenCode token) {
  m_lexer.NextToken();
  return ParseAcidStem(token, 0) ? Step::Continue : Step::Fail;
}

NameParser::Step NameParser::OnCentralAtom(TokenCode token) {
  // A dihalogen named with its multiplier (dibromine, diiodine): two atoms
  // joined by one bond.
  const bool halogen = token == Word::FLUORINE || token == Word::CHLORINE ||
                       token == Word::BROMINE || token == Word::IODINE;
  if (halogen && m_state == ParseState::Multiplier && Scope()->multiplier == 2 &&
      Scope()->count == 0 && InOutermostScope()) {
    FragmentPtr second = BuildFragment(*m_mol, token);
    if (!second || !AdoptBuiltFragment(token)) return Step::Fail;
    XqAtomBase* a = FirstAtom(*m_fragment);
    XqAtomBase* b = FirstAtom(*second);
    if (!a || !b) return SyntaxError();
    AddBond(*m_mol, a, b, 1);
    Scope()->multiplier = 1;
    m_lexer.NextToken();
    return Complete();
  }
  if ((m_state != ParseState::Start && m_state != ParseState::Material) || !InOutermostScope()) {
    return SyntaxError();
  }
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  if (!AttachAllToFirstAtom(*m_mol, m_fragment.get())) return SyntaxError();
  m_centre = FirstAtom(*m_fragment);
  m_lexer.NextToken();
  if (!ParseIsotopeAndCharge()) return Step::Fail;
  return Complete();
}

NameParser::Step NameParser::OnHydrideParent(TokenCode token, bool cation) {
  const bool allowed = cation ? (m_state == ParseState::Start || m_state == ParseState::Material ||
                                 m_state == ParseState::Complete) && InOutermostScope()
                              : m_state <= ParseState::Material && m_state != ParseState::Multiplier;
  if (!allowed) return SyntaxError();
  m_lexer.NextToken();
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  if (!ParseSuffixMultiplier()) return Step::Fail;
  if (cation) m_ionic = true;
  // triphenylphosphine dichloride: anions bond to the substituted centre.
  if (token == Word::PHOSPHINE || token == Word::ARSINE || token == Word::STIBINE) {
    m_centre = m_fragment ? FirstAtom(*m_fragment) : nullptr;
  }
  return Step::Continue;
}

NameParser::Step NameParser::OnAmine(TokenCode token) {
  if (m_state == ParseState::Multiplier || m_state > ParseState::Material) return SyntaxError();
  m_lexer.NextToken();
  if (token != Word::AMINE) m_ionic = true;
  XqAtomBase* previousFirst = m_fragment ? FirstAtom(*m_fragment) : nullptr;
  if (!AdoptBuiltFragment(Word::AMINE)) return Step::Fail;
  if (previousFirst) {
    m_fragment->m_preferredAtom = FirstAtom(*m_fragment);
    m_fragment->SetSlot(1, previousFirst);
  }
  return ParseSuffixMultiplier() ? Step::Continue : Step::Fail;
}

NameParser::Step NameParser::OnAmino() {
  m_lexer.NextToken();
  if (Scope()->multiplier != 1) return OnMultipliedGroups(Word::AMINO, 1, true);
  XqAtomBase* nitrogen = nullptr;
  if (m_fragment) {
    nitrogen = m_mol->NewAtom(7);
    nitrogen->SetImplicitHCount(3);
    nitrogen->SetIntType(static_cast<int>(kFirstAttachment));
    m_fragment->m_preferredAtom = nitrogen;
    m_fragment->m_nAtom = nitrogen;
    if (Scope()->pending && Scope()->pending->kind == 2)
      m_fragment->SetLocant(Role::DoubleBond, nitrogen);
  } else {
    FragmentPtr amino = BuildFragment(*m_mol, Word::AMINO);
    if (amino) nitrogen = amino->m_nAtom ? amino->m_nAtom : FirstAtom(*amino);
    if (!nitrogen) return SyntaxError();
  }
  BondPendingTo(nitrogen);
  AddPendingAttachment(nitrogen, Scope()->count != 0, 1, 0);
  m_state = ParseState::Material;
  return Step::Continue;
}

// sulfuric acid, nitric acid (with a later ester, a class scope).
NameParser::Step NameParser::OnAcidName(TokenCode token, bool esterCheck) {
  if ((m_state != ParseState::Start && m_state != ParseState::Material) || !InOutermostScope()) {
    return SyntaxError();
  }
  m_lexer.NextToken();
  if (!m_lexer.Expect(Token::WordSeparator) || !m_lexer.Expect(Word::ACID)) return Step::Fail;
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  if (token == Word::SULFURIC) HalogenForHydroxy();
  // The other acids whose hydroxy groups are known also take an ester word
  // ("phosphoric acid tributyl ester").
  if (!esterCheck && !(m_fragment && m_fragment->m_groupAtom2 && m_lexer.ScanFor(Word::ESTER)))
    return ResolveAndComplete();
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
  if (m_lexer.ScanFor(Word::ESTER)) {
    PushScope(Word::ESTER, true);
    return Step::Continue;
  }
  return Complete();
}

// chlorosulfuric acid: a lone unlocated halogen prefix on sulfuric acid takes
// the place of its second hydroxy group (ClSO2OH, not the hypochlorite ester).
void NameParser::HalogenForHydroxy() {
  NameScope& scope = *Scope();
  PendingAttachment* only = scope.pending;
  Fragment& f = *m_fragment;
  XqAtomBase* hydroxy = f.m_groupAtom2;
  if (!only || only->next || scope.resolved || scope.count != 0 || !only->atom || !hydroxy ||
      hydroxy->GetExplicitDegree() != 1) {
    return;
  }
  XqAtomBase* halogen = only->atom;
  const unsigned z = halogen->GetAtomicNum();
  if ((z != 9 && z != 17 && z != 35 && z != 53) || halogen->GetExplicitDegree() != 0) return;
  hydroxy->SetAtomicNum(z);
  hydroxy->SetImplicitHCount(0);
  f.m_groupAtom2 = nullptr;
  ClearPending();
  m_mol->DeleteAtom(halogen);
}

// tosylate, mesylate: the anion, or the ester of a substituent named first.
NameParser::Step NameParser::OnAnionName(TokenCode token) {
  if ((m_state != ParseState::Start && m_state != ParseState::Material &&
       m_state != ParseState::Complete) ||
      !InOutermostScope()) {
    return SyntaxError();
  }
  m_lexer.NextToken();
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  Fragment& f = *m_fragment;
  if (!ResolvePendingAttachments(*m_mol, &f)) return Step::Fail;
  XqAtomBase* group = f.m_groupAtom1;
  if (group && group->GetExplicitDegree() == 1 &&
      !AttachWaitingSubstituent(*m_mol, &f, group, 0)) {
    group->SetImplicitHCount(0);
    group->SetFormalCharge(-1);
    if (!f.HasLocant(kOxygenKey)) f.SetLocant(kOxygenKey, group);
    m_ionic = true;
  }
  return ResolveAndComplete();
}

// hydrogen chloride, hydrogen sulfate, sodium hydrogen carbonate.
NameParser::Step NameParser::OnHydrogen() {
  if (!InOutermostScope()) return SyntaxError();
  m_lexer.NextToken();
  auto asParent = [&]() {
    if (!AdoptBuiltFragment(Word::HYDROGEN)) return Step::Fail;
    if (!AttachAllToFirstAtom(*m_mol, m_fragment.get())) return SyntaxError();
    const TokenCode next = m_lexer.PeekToken();
    if (next != Token::End && next != Token::ComponentSeparator) return SyntaxError();
    m_state = ParseState::Complete;
    return Step::Continue;
  };
  if (m_lexer.PeekToken() != Token::WordSeparator) {
    if (m_state != ParseState::Start && m_state != ParseState::Material) return SyntaxError();
    return asParent();
  }
  m_lexer.NextToken();
  const TokenCode t = m_lexer.PeekToken();
  if ((m_state == ParseState::Start || m_state == ParseState::Complete) && IsAnionWord(t, false)) {
    if (!BuildIon(*m_mol, t, false)) return SyntaxError();
    m_lexer.NextToken();
    return Complete();
  }
  switch (m_state) {
    case ParseState::Start:
      return asParent();
    case ParseState::Multiplier:
    case ParseState::Material:
      for (unsigned i = 0; i < Scope()->multiplier; ++i)
        Scope()->pending = new PendingAttachment{Scope()->pending, nullptr, Role::Anion, 7};
      Scope()->multiplier = 1;
      m_state = ParseState::Material;
      return Step::Continue;
    default:
      return SyntaxError();
  }
}

NameParser::Step NameParser::OnSaltWord(TokenCode token) {
  if (m_state != ParseState::Start && m_state != ParseState::Multiplier &&
      m_state != ParseState::Complete) {
    return SyntaxError();
  }
  m_lexer.NextToken();
  if (m_state == ParseState::Complete && token == Word::HYDROXIDE && TakesAnionBond(false)) {
    // triphenyltin hydroxide: the anion bonds to the substituted centre.
    if (!BondAnionsToCentre(token, 1)) return SyntaxError();
    return Complete();
  }
  if (token == Word::FLUOROBORATE && m_state == ParseState::Multiplier &&
      Scope()->multiplier == 3) {
    // phenyltrifluoroborate: the word is the BF3 anion, not three BF4.
    if (!AdoptFragment(BuildTrifluoroborate())) return Step::Fail;
    Scope()->multiplier = 1;
    m_ionic = true;
    return ResolveAndComplete();
  }
  const unsigned begin = m_mol->GetAtomIndexLimit();
  for (unsigned i = 0; i < Scope()->multiplier; ++i)
    if (!BuildIon(*m_mol, token, true)) return SyntaxError();
  if (m_state == ParseState::Multiplier) NoteCountedAtoms(begin);
  Scope()->multiplier = 1;
  return Complete();
}

}  // namespace XqIUPAC
