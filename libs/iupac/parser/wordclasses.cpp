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
        const bool fromQueue = FromQueue();
        for (unsigned i = 0; i < scope.multiplier; ++i) {
          FragmentPtr ring = BuildFragment(mol, Word::BENZENE);
          AddPendingAttachment(ring ? group(*ring) : nullptr, fromQueue, 1, 0);
        }
        scope.multiplier = 1;
        return Step::FinishPrefix;
      }
      const bool fromQueue = FromQueue();
      if (!AdoptBuiltFragment(Word::BENZENE)) return Step::Fail;
      XqAtomBase* attachment = group(*m_fragment);
      if (next == Word::YL) {
        if (!ResolveAttachments(mol, m_fragment.get(), scope.pending, attachment, 1)) {
          return Step::Fail;
        }
      } else if (!ResolvePendingAttachments(mol, m_fragment.get())) {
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

// pyridin-2-yl written as 2-pyridyl or pyridyl, furyl, thienyl, piperidyl.
NameParser::Step NameParser::OnRingStemYl(TokenCode stem) {
  if (m_state > ParseState::Material) return SyntaxError();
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
  if (!m_lexer.Expect(Word::YL)) return Step::Fail;
  if (scope.tail) {
    const LocantCode tail = scope.tail->locant;
    const std::uint32_t family = LocantFamilyOf(tail);
    if (IsPlainNumericLocant(tail) ||
        (stem == Word::PYRID && (family == LocantFamily::Alpha || family == LocantFamily::Beta))) {
      at = tail;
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
  if (!AdoptFragment(BuildParentRing(mol, stem, 0))) return Step::Fail;
  XqAtomBase* atom = FindAtomByLocant(at, m_fragment.get(), 1, nullptr, 1);
  if (!atom) return SyntaxError();
  if (!ResolveAttachments(mol, m_fragment.get(), scope.pending, atom, kind)) return Step::Fail;
  ClearPending();
  AddPendingAttachment(atom, fromQueue, kind, 0);
  m_state = ParseState::Material;
  return Step::Continue;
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

// Xylene, cresol, toluidine ... named by one position (p-xylene written
// as 1,4-xylene).
NameParser::Step NameParser::OnBenzeneByPosition(TokenCode token) {
  NameScope& scope = *Scope();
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
  if (!AdoptFragment(BuildDerivedBenzeneParent(*m_mol, token, position))) return Step::Fail;
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
  const TokenCode next = m_lexer.PeekToken();
  if (next != Token::End && next != Token::WordSeparator && next != Token::ComponentSeparator) {
    return Step::Fail;
  }
  m_state = ParseState::Complete;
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
