// Handlers of the ion words of salt names: metals and metal adjectives (sodium,
// ferric), anion words (chloride, sulfate), onium words (ammonium), anions of
// trivial acids (tosylate), hydrogen (hydrogen chloride, sodium hydrogen
// carbonate) and the salt words (citrate).
#include <span>
#include <vector>

#include "acids/acidhalides.h"
#include "acids/diesteranionsides.h"
#include "afterparse/baseacids.h"
#include "afterparse/strayfragments.h"
#include "prefixes/halooxoanions.h"
#include "salts/elementstates.h"
#include "salts/halidehalogens.h"
#include "salts/hemiaminalcations.h"
#include "salts/locatedalkylesters.h"
#include "salts/namedanionhydrogens.h"
#include "salts/prefixeddiacidanion.h"
#include "salts/quaternizinghalides.h"
#include "salts/repeatedhydrate.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/afterparse.h"
#include "xqiupac/alcoholesters.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The bonds a group named before an anion word takes: its kind, or every
// free valence of an oxo or imido group atom: three for phosphoryl and its
// chalcogen forms (P(=O)<, phosphoryl chloride), two for the imidoyl groups
// of sulfur and its congeners (sulfonimidoyl fluoride is FS(=O)(=N)F).
unsigned GroupValence(const PendingAttachment& r) {
  const XqAtomBase* p = r.atom;
  if (r.kind != 1 || !p) return r.kind;
  const unsigned element = p->GetAtomicNum();
  const bool chalcogen = element == 16 || element == 34 || element == 52;
  const unsigned free = p->GetImplicitHCount();
  if (free < 2 || (element != 15 && !chalcogen)) return r.kind;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*p)) {
    const unsigned z = nbr.GetAtomicNum();
    const XqChem::XqBondBase* bond = p->GetBond(&nbr);
    if (!bond || bond->GetOrder() != 2) continue;
    if (element == 15 && (z == 8 || z == 16 || z == 34 || z == 52)) return free;
    if (chalcogen && z == 7) return free;
  }
  return r.kind;
}

// "tetrafluoroboric acid sodium salt": an acid named as a bare proton and
// its anion gives the proton to the cation of the salt word, whatever the
// cation's charge (the balance then counts the anions).
void CationTakesFreeProton(XqChem::XqMolBase& mol) {
  XqChem::XqAtomBase* proton = nullptr;
  unsigned protons = 0;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetAtomicNum() == 1 && atom.GetFormalCharge() == 1 && atom.GetExplicitDegree() == 0) {
      proton = &atom;
      ++protons;
    }
  }
  if (protons == 1) mol.DeleteAtom(proton);
}

// "sodiumacetate", "sodiumchloride" (the German "Natriumacetat" put into
// English keeps the one word): an anion word, or an acid stem with its -ate
// ending, straight after the metal word, read as after a blank.
bool AnionWordRunsOn(NameLexer& lexer) {
  const TokenCode next = lexer.PeekToken();
  if (IsAnionWord(next, true) || ParentClass(next) == ParentKind::AnionName) return true;
  if (!IsMonoacidStem(next) && !IsDiacidStem(next)) return false;
  const char* saved = lexer.GetPosition();
  lexer.NextToken();
  const bool ate = lexer.PeekToken() == Word::ATE;
  lexer.SetPosition(saved);
  return ate;
}

// An uncharged piece of the molecule other than the onium's own, built from
// the words before it, holds an uncharged atom of the onium atom's element.
bool CompoundBeforeHoldsElement(const XqChem::XqMolBase& mol, const XqChem::XqAtomBase& onium) {
  std::vector<unsigned> labels(mol.GetAtomIndexLimit() + 1, 0);
  std::vector<int> charges(LabelPieces(mol, labels.data()) + 1, 0);
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    charges[labels[atom.GetIndex()]] += atom.GetFormalCharge();
  const unsigned own = labels[onium.GetIndex()];
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const unsigned piece = labels[atom.GetIndex()];
    if (piece != own && charges[piece] == 0 && atom.GetIndex() < onium.GetIndex() &&
        atom.GetAtomicNum() == onium.GetAtomicNum() && atom.GetFormalCharge() == 0) {
      return true;
    }
  }
  return false;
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
    const bool runOn = next != Token::WordSeparator && AnionWordRunsOn(m_lexer);
    if (next == Token::WordSeparator || runOn) {
      for (unsigned i = 0; i < m; ++i)
        if (!BuildIon(*m_mol, token, true)) return SyntaxError();
      NoteOpenMetals(begin);
      if (counted) NoteCountedAtoms(begin);
      m_notes.alcohol.countedCations = m_notes.alcohol.countedCations || counted;
      if (!runOn) m_lexer.NextToken();
      // "sodium methioninate": some of these words would otherwise be taken
      // apart as a stem and a bare syntax error.
      if (ReportAminoAcidAteWord(m_lexer.GetPosition())) return SyntaxError();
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
  if (m_state == ParseState::Material) {
    // "carbenicillin phenyl sodium": a group and a metal after a compound
    // named in full are the metal salt of that compound's ester, not an
    // organometallic beside it; which acid group takes the group is not
    // said.
    if (m_notes.alcohol.end != 0 && !m_notes.alcohol.closed) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "A group and a metal named after a compound (the metal salt of its ester) are not "
          "read\n");
      return Step::Fail;
    }
    // dioctyl sodium sulfosuccinate: groups of the word before and a later
    // word; the metal is the anion's counter-ion, never the groups' centre.
    if (!scope.pending && scope.resolved && scope.marker == scope.resolved) {
      const char* word = m_lexer.GetPosition();
      m_lexer.NextToken();
      bool esterAnion = false;
      if (m_lexer.PeekToken() == Token::WordSeparator) {
        // The later word an -ate anion (not the halide of ethylmagnesium
        // bromide).
        m_lexer.NextToken();
        const char* next = m_lexer.GetPosition();
        std::size_t n = 0;
        while (next[n] && next[n] != ' ') ++n;
        esterAnion = n > 3 && (next[n - 3] | 0x20) == 'a' && (next[n - 2] | 0x20) == 't' &&
                     (next[n - 1] | 0x20) == 'e';
      }
      m_lexer.SetPosition(word);
      if (esterAnion) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "A metal named between ester groups and their anion is not read\n");
        return Step::Fail;
      }
    }
    return OnCentralAtom(token);
  }
  if (m_state == ParseState::Complete && noRecords) {
    m_lexer.NextToken();
    if (!BuildIon(*m_mol, token, true)) return SyntaxError();
    NoteOpenMetals(begin);
    if (m_lexer.PeekToken() == Word::SALT) {
      m_lexer.NextToken();
      CationTakesFreeProton(*m_mol);
      m_notes.ions.metalSalt = true;
    }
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
  if (token == Word::MANGANYL) {
    // The word names MnO+, MnO2+ or MnO3+ by source: no one cation.
    XqSystem::XqGlobalErrorHandler.Warning(
        "\"manganyl\" names no one cation (MnO+, MnO2+ or MnO3+ by source)\n");
    return Step::Fail;
  }
  if (token == Word::CHROMYL) return OnChromylHalide();
  m_lexer.NextToken();
  const unsigned begin = m_mol->GetAtomIndexLimit();
  for (unsigned i = 0; i < scope.multiplier; ++i)
    if (!BuildIon(*m_mol, token, true)) return SyntaxError();
  if (m_state == ParseState::Multiplier) {
    NoteCountedAtoms(begin);
    m_notes.alcohol.countedCations = true;
  }
  scope.multiplier = 1;
  m_ionic = true;
  return Step::NewComponent;
}

// Chromyl is the CrO2 group: its halides bond to the chromium
// (chromyl chloride is CrO2Cl2, no Cr6+ salt).
NameParser::Step NameParser::OnChromylHalide() {
  if (m_state != ParseState::Start || Scope()->multiplier != 1) return SyntaxError();
  m_lexer.NextToken();
  TokenCode halide = 0;
  if (m_lexer.PeekToken() == Token::WordSeparator) {
    const char* blank = m_lexer.GetPosition();
    m_lexer.NextToken();
    halide = m_lexer.PeekToken();
    if (halide != Word::FLUORIDE && halide != Word::CHLORIDE && halide != Word::BROMIDE &&
        halide != Word::IODIDE)
      halide = 0;
    if (!halide) m_lexer.SetPosition(blank);
  }
  if (!halide) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Only the chromyl halides are read (chromyl chloride, CrO2Cl2)\n");
    return Step::Fail;
  }
  m_lexer.NextToken();
  XqAtomBase* chromium = m_mol->NewAtom(24);
  chromium->SetImplicitHCount(0);
  for (int i = 0; i < 2; ++i) {
    XqAtomBase* oxygen = m_mol->NewAtom(8);
    oxygen->SetImplicitHCount(0);
    m_mol->NewBond(chromium, oxygen, 2);
  }
  if (!AdoptFragment(OneAtomFragment(chromium))) return Step::Fail;
  m_centre = chromium;
  if (!BondAnionsToCentre(halide, 2)) return SyntaxError();
  // The two halides fill the group: a further word would overload it.
  const TokenCode next = m_lexer.PeekToken();
  if (next != Token::End && next != Token::ComponentSeparator) return SyntaxError();
  return Complete();
}

// A per- group ("peroxodisulfate", "perfluorosulfate") has no hydrogen of
// the anion to replace, and an oxo, imino or other doubly bonded group on a
// heteroatom ("oxosulfate") cannot join the anion's oxygens as an alkylidene
// does: such prefixes fail rather than stand apart or make an O-O chain.
bool NameParser::PrefixesFitOxoanion(const PendingAttachment* resolved) const {
  for (const PendingAttachment* r = resolved; r; r = r->next) {
    if (!r->atom) continue;
    if (r->locant == Role::EveryPosition) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "A per- prefix finds no hydrogen of the anion to replace\n");
      return false;
    }
    if (r->kind == 2 && r->locant == 0 && r->atom->GetAtomicNum() != 6) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "A doubly bonded group on a heteroatom cannot join the anion's oxygens\n");
      return false;
    }
  }
  return true;
}

NameParser::Step NameParser::OnAnionWord(TokenCode token) {
  if (!InOutermostScope()) return SyntaxError();
  NameScope& scope = *Scope();
  if (m_state == ParseState::Multiplier && scope.resolved && !scope.resolved->next &&
      scope.count == 0) {
    // phosphoryl trichloride, sulfonimidoyl difluoride: the counted anions
    // fill the free valences of the oxo or imido group named first.
    PendingAttachment& r = *scope.resolved;
    const unsigned bonds = GroupValence(r);
    if (r.atom && r.locant == 0 && bonds > r.kind) {
      if (bonds != scope.multiplier) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "The count of the anion word does not fill the %u free valences of the group\n", bonds);
        return Step::Fail;
      }
      m_lexer.NextToken();
      for (unsigned i = 0; i < bonds; ++i) {
        if (!AdoptBuiltFragment(token)) return Step::Fail;
        AddBond(*m_mol, FirstAtom(*m_fragment), r.atom, 1);
      }
      ClearResolved();
      scope.multiplier = 1;
      return Complete();
    }
  }
  if (m_state == ParseState::Start || m_state == ParseState::Multiplier ||
      m_state == ParseState::Complete) {
    if (HalideWordAfterAcid(m_lexer, token)) m_notes.ions.halideAfterAcidWord = true;
    m_lexer.NextToken();
    if (m_state == ParseState::Complete) {
      // phosphorus(V) chloride: PCl5, as phosphorus pentachloride.
      const int count = StockBinaryCount(token, 0);
      if (count < 0) return Step::Fail;
      if (count > 0) {
        if (!BondAnionsToCentre(token, static_cast<unsigned>(count))) return SyntaxError();
        return Complete();
      }
    }
    if (m_state == ParseState::Complete && TakesAnionBond(false)) {
      // ethylmercury chloride: the anion bonds to the substituted centre.
      if (!BondAnionsToCentre(token, 1)) return SyntaxError();
      return Complete();
    }
    const bool counted = m_state == ParseState::Multiplier;
    if (counted && (!PrefixesFitOxoanion(scope.pending) || !PrefixesFitOxoanion(scope.resolved)))
      return Step::Fail;
    // "tetrabutylammonium dihydrogen trifluoride": hydrogens that wait for
    // the anion cannot go on counted single anions; they are not dropped.
    // Counted phosphates and sulfates condense and take them later
    // ("disodium dihydrogen diphosphate").
    const bool condenses = token == Word::PHOSPHATE || token == Word::SULFATE;
    for (const PendingAttachment* r = counted && !condenses ? scope.pending : nullptr; r;
         r = r->next) {
      if (r->kind != 7 || r->atom) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "The hydrogens named before a counted anion word have no anion to take them\n");
      return Step::Fail;
    }
    if (counted && MeansTrihalide(token, scope.multiplier)) {
      BuildTrihalide(token);
      scope.multiplier = 1;
      m_ionic = true;
      return Complete();
    }
    if (Step step; counted && BondDiylHalides(token, step)) return step;
    if (Step step; counted && BondIdeneHalides(token, step)) return step;
    if (counted && scope.multiplier > 1 && scope.resolved && scope.count == 0) {
      // di-tert-butyl dicarbonate: the groups of the word before esterify
      // the condensed acid.
      return OnCondensedAcidEster(token);
    }
    // The isocyanide of a salt is the cyanide ion (aluminium isocyanide).
    TokenCode ion = token;
    if (token == Word::ISOCYANIDE) ion = Word::CYANIDE;
    const unsigned begin = m_mol->GetAtomIndexLimit();
    for (unsigned i = 0; i < scope.multiplier; ++i)
      if (!AdoptBuiltFragment(ion)) return Step::Fail;
    // "disodium (2R,3R)-tartrate": the descriptors name atoms of the anion;
    // those of counted anions wait for the finished molecule.
    if (scope.multiplier == 1 && !ResolveScopeStereo(*m_mol, m_fragment.get())) return Step::Fail;
    if (scope.multiplier > 1 && !TakeStereoOfJoinedGroup()) return Step::Fail;
    if (counted) NoteCountedAtoms(begin);
    if (IsHydrogenAnionWord(token)) NoteAnionHydrogens(*m_mol, begin, m_namedAnionHydrogens);
    if (counted && scope.multiplier > 1 && (token == Word::PHOSPHATE || token == Word::SULFATE)) {
      m_condensable.emplace_back(begin, m_mol->GetAtomIndexLimit());
      // "sodium dihydrogen diphosphate": the hydrogens wait for the
      // condensed anion.
      for (const PendingAttachment* r = scope.pending; r; r = r->next)
        if (r->kind == 7 && !r->atom) ++m_condensableHydrogens;
    }
    scope.multiplier = 1;
    m_ionic = true;
    return Complete();
  }
  if (m_state != ParseState::Material) return SyntaxError();
  MovePendingToResolved();
  if (!PrefixesFitOxoanion(scope.resolved)) return Step::Fail;
  // "ethylene chlorobromide": no interhalogen beside the compound named before.
  if (m_notes.methiodide.baseEnd && HalogenPrefixOnHalideWord(token, scope.resolved))
    return Step::Fail;
  PendingAttachment* r = scope.resolved;
  const unsigned bonds = r ? GroupValence(*r) : 0;
  if (r && !r->next && scope.count == 0 && r->atom && r->locant == 0 && bonds > 1) {
    m_lexer.NextToken();
    XqAtomBase* atom = r->atom;
    // methylene sulfate: a carbon's two bonds close a ring on one oxoanion.
    if (atom->GetAtomicNum() == 6 && OxoanionEsterSites(token) >= bonds) {
      if (!CloseCyclicEster(token, std::vector<XqAtomBase*>(bonds, atom))) return Step::Fail;
      ClearResolved();
      return Complete();
    }
    for (unsigned i = 0; i < bonds; ++i) {
      if (!AdoptBuiltFragment(token)) return Step::Fail;
      AddBond(*m_mol, FirstAtom(*m_fragment), atom, 1);
    }
    ClearResolved();
    return Complete();
  }
  m_lexer.NextToken();
  // "ethylene chloride": one halide for each bond of the diyl group.
  if (Step step; scope.multiplier == 1 && BondDiylHalides(token, step)) return step;
  // ethane-1,2-diyl carbonate: the bonds of the diyl group close a ring on
  // one oxoanion.
  std::vector<XqAtomBase*> diyl;
  for (PendingAttachment* g = scope.resolved; g && m_groupBondsLeft >= 2; g = g->next) {
    if (!g->atom || g->kind != 1 || g->locant != 0) diyl.clear();
    if (!g->atom || g->kind != 1 || g->locant != 0) break;
    diyl.push_back(g->atom);
  }
  if (diyl.size() == m_groupBondsLeft && m_groupBondsLeft >= 2 && scope.count == 0 &&
      !scope.pending && OxoanionEsterSites(token) >= diyl.size()) {
    if (!CloseCyclicEster(token, diyl)) return Step::Fail;
    m_groupBondsLeft = 0;
    ClearResolved();
    return Complete();
  }
  // The carbon groups that esterify the acid; halogens go to its centre.
  unsigned groups = 0;
  for (const PendingAttachment* g = scope.resolved; g; g = g->next)
    if (g->atom && g->atom->GetAtomicNum() == 6) ++groups;
  const unsigned begin = m_mol->GetAtomIndexLimit();
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  if (!EsterifyAcidAnions(begin, false)) return Step::Fail;
  const Step step = ResolveAndComplete();
  if (step == Step::Fail) return step;
  // "sodium fluorosilicate" is the trade name of the hexafluorosilicate,
  // Na2SiF6: a halogen in place of one oxygen of silicate is not meant.
  if ((token == Word::SILICATE || token == Word::O_SILICATE) &&
      HalogenOnAcidOxygen(*m_mol, begin)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "A halogen prefix on silicate is not read: \"fluorosilicate\" names the "
        "hexafluorosilicate, SiF6(2-)\n");
    return Step::Fail;
  }
  MoveHalogensToCentre(*m_mol, begin);
  // "atropine methyl bromide": the alkyl halide quaternizes the base named
  // before it, as a methiodide does.
  if (groups == 1 && !m_notes.methiodide.carbon &&
      (token == Word::CHLORIDE || token == Word::BROMIDE || token == Word::IODIDE)) {
    if (XqAtomBase* carbon = QuaternizingHalideCarbon(*m_mol, begin, m_notes.methiodide.baseEnd)) {
      m_notes.methiodide.carbon = carbon;
      m_notes.methiodide.begin = m_notes.methiodide.baseEnd;
      m_notes.methiodide.alkylHalide = true;
    }
  }
  if (groups == 1 && token == Word::NITRATE &&
      AlkylOxoesterAfterBase(*m_mol, m_notes.methiodide.baseEnd)) {
    return Step::Fail;
  }
  // diethyl phosphate: whether the acid groups left free keep their
  // hydrogens is settled once the whole name is known.
  m_notes.halfEster.oxoanionBegin = begin;
  m_notes.halfEster.oxoanionEnd = m_mol->GetAtomIndexLimit();
  m_notes.halfEster.oxoanionGroups = groups;
  return step;
}

namespace {

// The free O- of a carboxylate group: one bond, to a carbon that has a
// double bond to oxygen and a bond to another carbon (not carbonate).
bool IsCarboxylateOxygen(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 8 || atom.GetFormalCharge() != -1 || atom.GetExplicitDegree() != 1) {
    return false;
  }
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase& carbon = *bond.GetNbr(&atom);
    if (carbon.GetAtomicNum() != 6) return false;
    bool oxo = false;
    bool chain = false;
    for (const XqChem::XqBondBase& other : XqChem::XqBondsOf(carbon)) {
      const XqAtomBase& nbr = *other.GetNbr(&carbon);
      oxo = oxo || (other.GetOrder() == 2 && nbr.GetAtomicNum() == 8);
      chain = chain || nbr.GetAtomicNum() == 6;
    }
    return oxo && chain;
  }
  return false;
}

}  // namespace

bool NameParser::EsterifyAcidAnions(unsigned begin, bool allGroups, bool* esterified) {
  if (esterified) *esterified = false;
  std::vector<XqAtomBase*> anions;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol))
    if (atom.GetIndex() >= begin && IsCarboxylateOxygen(atom)) anions.push_back(&atom);
  if (anions.size() < 2) return true;
  // Unlocated groups of one bond each, no more than the acid groups.
  NameScope& scope = *Scope();
  unsigned groups = 0;
  for (const PendingAttachment* r = scope.resolved; r; r = r->next, ++groups)
    if (!r->atom || r->kind != 1 || r->locant != 0) return true;
  if (scope.pending || scope.count != 0 || groups == 0 || groups > anions.size()) return true;
  if (allGroups && groups < anions.size()) {
    // methyl citrate, diethyl citrate: which of the unlike acid groups the
    // groups take the name does not say.
    XqSystem::XqGlobalErrorHandler.Warning(
        "An ester of an acid of %zu acid groups with fewer groups: which acid groups they take "
        "is not named; write the multiplier for the full ester\n",
        anions.size());
    return false;
  }
  std::vector<XqAtomBase*> bonded;
  unsigned i = 0;
  for (const PendingAttachment* r = scope.resolved; r; r = r->next, ++i) {
    anions[i]->SetFormalCharge(0);
    AddBond(*m_mol, anions[i], r->atom, 1);
    bonded.push_back(r->atom);
  }
  // "ethyl dimethyl citrate": unlike groups, taken in the order written by
  // acid groups that differ, name no one ester.
  if (!AnionEsterGroupsNamed(*m_mol, std::span(anions.data(), bonded.size()), bonded)) return false;
  ClearResolved();
  // "ethyl tartrate" with fewer groups than acid groups: refused after the
  // parse unless "mono", "hydrogen" or a cation says which compound.
  m_notes.halfEster.diacidAnionWord = true;
  if (esterified) *esterified = true;
  return true;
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
    return AdoptBondedPrefix(token, kind);
  }
  if (m_state == ParseState::Multiplier && InOutermostScope()) return OnCountedOnium(token);
  if ((m_state != ParseState::Start && m_state != ParseState::Material &&
       m_state != ParseState::Complete) ||
      !InOutermostScope()) {
    return SyntaxError();
  }
  // "methionine sulfonium chloride": a bare onium word after a whole
  // compound means that compound's own onium atom, not an SH3+ or PH4+
  // beside it, but names neither the atom nor its new group. Ammonium is a
  // cation of its own there ("urea ammonium nitrate").
  if (m_state == ParseState::Complete && token != Word::AMMONIUM && !Scope()->pending) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "An onium word after a compound names no ion of its own: which atom of the compound "
        "takes the charge and the group is not named\n");
    return Step::Fail;
  }
  const bool afterCompound = m_state == ParseState::Complete;
  // "2-butylammonium": the onium atom has no numbered place.
  if (m_fragment && !afterCompound &&
      !PlaceLocatedAlkylOfUnnumberedParent(Scope()->pending, *m_fragment)) {
    return Step::Fail;
  }
  GiveLocatedPrefixesToGroups();
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
  // "ethanolammonium": not the nitrogen on the alcohol's hydroxy carbon.
  if (token == Word::AMMONIUM && AfterOlEnding(m_lexer, "ammonium") &&
      AmmoniumOnHydroxyCarbon(*FirstAtom(*m_fragment))) {
    return Step::Fail;
  }
  // "methionine methylsulfonium chloride": with its groups the onium word
  // still means the compound's own atom of that element, not CH3SH2+.
  if (token != Word::AMMONIUM && CompoundBeforeHoldsElement(*m_mol, *FirstAtom(*m_fragment))) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "An onium word after a compound names no ion of its own: which atom of the compound "
        "takes the charge and the group is not named\n");
    return Step::Fail;
  }
  m_ionic = true;
  if (m_lexer.PeekToken() == Word::SALT && token == Word::AMMONIUM && afterCompound) {
    // "acetic acid ammonium salt": the acid's salt, as with a metal word.
    m_lexer.NextToken();
    CationTakesFreeProton(*m_mol);
    m_notes.ions.metalSalt = true;
    m_state = ParseState::Complete;
    return m_lexer.PeekToken() == Token::End ? Step::Continue : SyntaxError();
  }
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
  if (m_state == ParseState::Multiplier && IsAnionWord(t, false)) {
    if (Step step; CountedHydrogensOnAnion(t, step)) return step;
  }
  if ((m_state == ParseState::Start || m_state == ParseState::Complete) && IsAnionWord(t, false)) {
    XqChem::XqMolBase& mol = *m_mol;
    const unsigned begin = mol.GetAtomIndexLimit();
    if (!BuildIon(mol, t, false)) return SyntaxError();
    // An anion whose acid form is neutral throughout (sulfide, citrate) keeps
    // its other charges: the hydrogen takes one unit of the first charged
    // atom (sodium hydrogen sulfide is Na+ and HS-).
    // Alone, the words name the neutral acid (hydrogen sulfide is H2S).
    std::vector<XqAtomBase*> built;
    bool charged = false;
    bool cation = false;
    for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
      if (atom.GetIndex() < begin) {
        // A counted metal, whose charge the balance gives later, is a
        // cation too: the anion of "disodium hydrogen sulfate" keeps the
        // hydrogen the name gives it.
        if (atom.GetFormalCharge() > 0 ||
            (IsCountedAtom(atom.GetIndex()) && IsSaltMetal(FindElementState(atom.GetAtomicNum()))))
          cation = true;
        continue;
      }
      built.push_back(&atom);
      if (atom.GetFormalCharge() != 0) charged = true;
    }
    // The anion built with the hydrogen of the word ("hydrogen phosphate"
    // is HPO4 2-): its O-H or S-H is the one named.
    if (charged) NoteAnionHydrogens(mol, begin, m_namedAnionHydrogens);
    if (cation && !charged) {
      for (XqAtomBase* atom : built) mol.DeleteAtom(atom);
      const unsigned ionic = mol.GetAtomIndexLimit();
      if (!BuildIon(mol, t, true)) return SyntaxError();
      for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
        if (atom.GetIndex() < ionic || atom.GetFormalCharge() >= 0) continue;
        atom.SetFormalCharge(atom.GetFormalCharge() + 1);
        atom.SetImplicitHCount(atom.GetImplicitHCount() + 1);
        m_namedAnionHydrogens.push_back(atom.GetIndex());
        break;
      }
    }
    m_lexer.NextToken();
    return Complete();
  }
  // potassium hydrogen phthalate: the hydrogen waits for the dianion of the
  // dicarboxylic acid stem named next and takes one of its charges.
  // So do the groups and the hydrogen before a diacid's anion with prefixes
  // ("1-ethyl hydrogen 2-methylsuccinate", "sodium hydrogen
  // 2-methylbutanedioate"), set aside below from a carbon group among them.
  const bool chainDioateNext = !IsDiacidStem(t) && NextWordIsChainDioate(m_lexer.GetPosition());
  const bool prefixedAnionNext =
      !IsDiacidStem(t) && (chainDioateNext || NextWordIsPrefixedDiacidAnion(m_lexer));
  const bool opening = m_state == ParseState::Start || m_state == ParseState::Complete;
  // "sodium hydrogen methylbutanedioate": the methyl may be the ester's
  // group or the acid's prefix, and read as the ester the hydrogen has no
  // acid group left.
  if (opening && chainDioateNext && ChainDioateOpensWithUnlocatedGroup(m_lexer)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "A group without a locant opens the anion word of a chain diacid after \"hydrogen\": "
        "whether it is the ester's group or the acid's prefix is not named (sodium hydrogen "
        "2-methylbutanedioate, methyl hydrogen butanedioate)\n");
    return SyntaxError();
  }
  const bool acidAnionNext = opening && (IsDiacidStem(t) || prefixedAnionNext);
  switch (acidAnionNext ? ParseState::Material : m_state) {
    case ParseState::Start:
      return asParent();
    case ParseState::Multiplier:
    case ParseState::Material:
      for (unsigned i = 0; i < Scope()->multiplier; ++i)
        Scope()->pending = new PendingAttachment{Scope()->pending, nullptr, Role::Anion, 7};
      Scope()->multiplier = 1;
      m_state = ParseState::Material;
      // "methyl hydrogen 2-aminobutanedioate", "4-methyl hydrogen
      // (2S)-2-aminobutanedioate": the groups before the blank wait for the chain
      // diacid's anion, which places them by their acid groups' numbers, not
      // for the located prefix read next, nor for an unlocated one that takes
      // groups itself ("1-methyl hydrogen aminobutanedioate").
      if (prefixedAnionNext) MovePendingToResolved();
      return Step::Continue;
    default:
      return SyntaxError();
  }
}

// "sodium dihydrogen citrate", "choline dihydrogen phosphate": the counted
// hydrogens of the anion after a cation each take one of its charges. False
// (nothing read) where no cation stands before or the anion has no charge
// left for the cation.
bool NameParser::CountedHydrogensOnAnion(TokenCode anion, Step& step) {
  XqChem::XqMolBase& mol = *m_mol;
  const unsigned count = Scope()->multiplier;
  const unsigned begin = mol.GetAtomIndexLimit();
  bool cation = false;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.GetFormalCharge() > 0) cation = true;
  if (!cation || count < 2) return false;
  if (!BuildIon(mol, anion, true)) {
    step = SyntaxError();
    return true;
  }
  std::vector<XqAtomBase*> charged;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.GetIndex() >= begin && atom.GetFormalCharge() < 0) charged.push_back(&atom);
  if (charged.size() <= count) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The anion has no charge left for the cation after its counted hydrogens\n");
    step = Step::Fail;
    return true;
  }
  for (unsigned i = 0; i < count; ++i) {
    charged[i]->SetFormalCharge(charged[i]->GetFormalCharge() + 1);
    charged[i]->SetImplicitHCount(charged[i]->GetImplicitHCount() + 1);
    m_namedAnionHydrogens.push_back(charged[i]->GetIndex());
  }
  Scope()->multiplier = 1;
  m_lexer.NextToken();
  step = Complete();
  return true;
}

namespace {

bool IsHydrohalideWord(TokenCode token) {
  return token == Word::HYDROCHLORIDE || token == Word::HYDROBROMIDE ||
         token == Word::HYDROIODIDE || token == Word::HYDROFLUORIDE;
}

// "cotarnine hydrochloride": a carbinolamine whose amine nitrogen has three
// single bonds (a pseudobase) takes a hydrogen halide as the iminium halide,
// with loss of water; the name of the base beside the acid does not give
// that ion.
bool HoldsPseudobase(const XqMolBase& mol) {
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (!IsCarbinolamineNitrogen(atom)) continue;
    bool single = true;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
      single = single && bond.GetOrder() == 1 && !bond.IsAromatic();
    if (single) return true;
  }
  return false;
}

}  // namespace

NameParser::Step NameParser::OnSaltWord(TokenCode token) {
  if (m_state == ParseState::Material && InOutermostScope()) {
    // triethyl citrate: the groups before the anion word esterify it.
    MovePendingToResolved();
    const unsigned begin = m_mol->GetAtomIndexLimit();
    if (!BuildIon(*m_mol, token, true)) return SyntaxError();
    bool esterified = false;
    if (!EsterifyAcidAnions(begin, true, &esterified)) return Step::Fail;
    if (!esterified) return SyntaxError();
    m_lexer.NextToken();
    return Complete();
  }
  if (m_state != ParseState::Start && m_state != ParseState::Multiplier &&
      m_state != ParseState::Complete) {
    return SyntaxError();
  }
  if (token == Word::HYDRATE && HydrateAlreadyNamed(m_lexer.GetText(), m_lexer.GetPosition()))
    return Step::Fail;
  m_lexer.NextToken();
  if (m_state == ParseState::Complete && IsHydrohalideWord(token) && HoldsPseudobase(*m_mol)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The compound before the hydrohalide is a carbinolamine, whose salt is the iminium ion "
        "it gives by losing water, not the compound beside the acid: name the iminium salt\n");
    return Step::Fail;
  }
  // One hydrogen chloride, bromide or iodide needs an atom of the compound
  // to take its hydron (HydrohalidesHaveBases).
  if (m_state == ParseState::Complete && IsHydrohalideWord(token) && token != Word::HYDROFLUORIDE) {
    m_notes.hydrohalide.count = 1;
  }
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
  if (token == Word::METHIODIDE) {
    // The methyl goes onto the base's nitrogen after the clean-up: one, on a
    // compound named before it.
    if (m_state != ParseState::Complete || Scope()->multiplier != 1 || m_notes.methiodide.carbon) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "A methiodide needs the one base before it that takes its methyl\n");
      return Step::Fail;
    }
    m_notes.methiodide.begin = begin;
  }
  for (unsigned i = 0; i < Scope()->multiplier; ++i)
    if (!BuildIon(*m_mol, token, true)) return SyntaxError();
  if (token == Word::METHIODIDE) {
    for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol))
      if (atom.GetIndex() >= begin && atom.GetAtomicNum() == 6) m_notes.methiodide.carbon = &atom;
    if (!m_notes.methiodide.carbon) return SyntaxError();
  }
  if (m_state == ParseState::Multiplier) NoteCountedAtoms(begin);
  Scope()->multiplier = 1;
  return Complete();
}

namespace {

// A nitrogen that a methyl iodide quaternizes: a neutral tertiary amine
// nitrogen (three single bonds, no hydrogen) or the nitrogen of an aromatic
// ring with two ring bonds and no hydrogen (pyridine).
bool IsQuaternizableNitrogen(const XqAtomBase& n) {
  if (n.GetAtomicNum() != 7 || n.GetFormalCharge() != 0 || n.GetImplicitHCount() != 0 ||
      !IsBasicNitrogen(n)) {
    return false;
  }
  if (n.IsAromatic()) return n.GetExplicitDegree() == 2;
  if (n.GetExplicitDegree() != 3) return false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(n))
    if (bond.GetOrder() != 1 || bond.GetNbr(&n)->GetAtomicNum() != 6) return false;
  return true;
}

}  // namespace

bool JoinMethiodide(XqMolBase& mol, const MethiodideWord& methiodide) {
  if (!methiodide.carbon) return true;
  XqAtomBase* carbon = methiodide.carbon;
  XqAtomBase* iodine = nullptr;
  const unsigned halogen = methiodide.alkylHalide ? 0 : 53;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*carbon)) {
    const unsigned z = bond.GetNbr(carbon)->GetAtomicNum();
    if (z == halogen || (halogen == 0 && (z == 17 || z == 35 || z == 53)))
      iodine = bond.GetNbr(carbon);
  }
  XqAtomBase* nitrogen = nullptr;
  unsigned candidates = 0;
  bool basic = false;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetIndex() >= methiodide.begin) continue;
    basic =
        basic || (atom.GetAtomicNum() == 7 && atom.GetFormalCharge() == 0 && IsBasicNitrogen(atom));
    if (!IsQuaternizableNitrogen(atom)) continue;
    nitrogen = &atom;
    ++candidates;
  }
  // An alkyl halide after a compound without a basic nitrogen stays a
  // compound of its own ("ethanol methyl bromide").
  if (methiodide.alkylHalide && !basic) return true;
  if (methiodide.alkylHalide && (!iodine || candidates != 1)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        candidates == 0
            ? "An alkyl halide after a base quaternizes it, but the base has no tertiary "
              "amine or ring nitrogen to take the group\n"
            : "An alkyl halide after a base with more than one basic nitrogen: which "
              "nitrogen takes the group is not named\n");
    return false;
  }
  if (!iodine || candidates != 1) {
    XqSystem::XqGlobalErrorHandler.Warning(
        candidates == 0
            ? "A methiodide needs a tertiary amine or ring nitrogen to take its methyl\n"
            : "A methiodide of a base with more than one basic nitrogen: which "
              "nitrogen takes the methyl is not named\n");
    return false;
  }
  mol.DeleteBond(mol.GetBond(carbon, iodine));
  mol.NewBond(nitrogen, carbon, 1);
  nitrogen->SetFormalCharge(1);
  iodine->SetFormalCharge(-1);
  iodine->SetImplicitHCount(0);
  return true;
}

}  // namespace XqIUPAC
