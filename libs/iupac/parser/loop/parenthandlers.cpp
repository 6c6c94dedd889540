// Handlers of the parent classes: one-word parents and class words (acetone,
// alcohol), central atoms and element hydrides, parent hydrides (phosphine),
// amine and amino, the trivial acid stems and the acid names (sulfuric acid).
#include <cstring>

#include "loop/mentholdescriptors.h"
#include "loop/peekword.h"
#include "loop/retainedrotation.h"
#include "loop/wholecompoundsuffix.h"
#include "loop/wordsets.h"
#include "prefixes/aminoacidprefixes.h"
#include "prefixes/amphetamineprefixes.h"
#include "prefixes/arylaminenitrogengroups.h"
#include "prefixes/biuretprefixes.h"
#include "prefixes/chainacidprefix.h"
#include "prefixes/cholinegroups.h"
#include "prefixes/halooxoanions.h"
#include "prefixes/nitrosoalkyls.h"
#include "prefixes/semicarbazideprefixes.h"
#include "prefixes/trivialringprefixes.h"
#include "prefixes/tryptamineprefixes.h"
#include "salts/acidlocantesters.h"
#include "salts/alkylenedihalides.h"
#include "salts/elementstates.h"
#include "salts/locatedalkylesters.h"
#include "suffixes/unlocatedhydroketone.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// Whether a blank and a halide word (chloride, bromide) follow the cursor.
bool HalideWordFollows(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  const bool halide =
      lexer.NextToken() == Token::WordSeparator && IsHalideClassWord(lexer.NextToken());
  lexer.SetPosition(saved);
  return halide;
}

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

// The class words whose carbonyl or oxime carbon ends between the two groups
// named before them, as the ketone words' does.
bool IsKetoxOrPolyketoneWord(TokenCode token) {
  switch (token) {
    case Word::DIKETONE:
    case Word::KETOXIME:
    case Word::SELENOKETOXIME:
    case Word::TELLUROKETOXIME:
    case Word::THIOKETOXIME:
    case Word::TRIKETONE: return true;
    default: return false;
  }
}

// A waiting group with a numeric locant that no group after a hyphen takes
// ("2-methyl-2-propyllithium", "2-methylmagnesium bromide"): a lone central
// atom has no numbered positions, so the name does not tell which group
// carries it.
bool LocatedGroupWithoutPlace(const PendingAttachment* records) {
  for (const PendingAttachment* r = records; r; r = r->next)
    if (r->atom && !r->alternative && IsPlainNumericLocant(r->locant)) return true;
  return false;
}

// The bonds the waiting records would make to one atom.
unsigned CountBondsOf(const PendingAttachment* records) {
  unsigned bonds = 0;
  for (const PendingAttachment* r = records; r; r = r->next)
    if (r->atom && r->kind <= 3) bonds += r->kind;
  return bonds;
}

// An acyl group among the waiting records: its atom is a carbon with a
// double bond to oxygen (capryl, caproyl, benzoyl).
bool NamesAcylGroup(const PendingAttachment* records) {
  for (const PendingAttachment* r = records; r; r = r->next) {
    if (r->atom && r->atom->GetAtomicNum() == 6 && XqChem::XqHasDoubleBondToOxygen(*r->atom))
      return true;
  }
  return false;
}

// A group of two or three bonds among the waiting records (benzylidene,
// methylidyne).
bool NamesMultiplyBondedGroup(const PendingAttachment* records) {
  for (const PendingAttachment* r = records; r; r = r->next)
    if (r->atom && (r->kind == 2 || r->kind == 3)) return true;
  return false;
}

// Whether a group joined through a carbon waits without a locant of its
// own.
bool NamesUnlocatedCarbonGroup(const PendingAttachment* records) {
  for (const PendingAttachment* r = records; r; r = r->next)
    if (r->atom && r->atom->GetAtomicNum() == 6 && r->locant < 10) return true;
  return false;
}

// Whether a halogen waits without a locant of its own.
bool NamesUnlocatedHalogen(const PendingAttachment* records) {
  for (const PendingAttachment* r = records; r; r = r->next) {
    if (!r->atom || r->locant >= 10) continue;
    const unsigned element = r->atom->GetAtomicNum();
    if (element == 9 || element == 17 || element == 35 || element == 53) return true;
  }
  return false;
}

// The class words of the acids whose chalcogen has one other bond
// (sulfenic acid HS-OH): without a cation the group before the word is
// the ester's, on the oxygen (ethyl sulfenate is CCOS); the anion with the
// group on the chalcogen would stand unbalanced.
// The one oxygen of the atoms from begin on that a class word after a
// one-word parent takes: the hydroxy oxygen of its one carboxylic acid
// group (ester) or the oxygen of its one aldehyde or ketone group (oxime
// words). Null where there is none or more than one.
XqAtomBase* LoneClassWordOxygen(XqChem::XqMolBase& mol, unsigned begin, bool acid) {
  XqAtomBase* found = nullptr;
  unsigned count = 0;
  for (XqAtomBase& carbon : XqChem::XqAtomsOf(mol)) {
    if (carbon.GetIndex() < begin || carbon.GetAtomicNum() != 6 || carbon.IsAromatic()) continue;
    XqAtomBase* oxo = nullptr;
    XqAtomBase* hydroxy = nullptr;
    unsigned hetero = 0;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(carbon)) {
      XqAtomBase* next = bond.GetNbr(&carbon);
      if (next->GetAtomicNum() == 6 || next->GetAtomicNum() == 1) continue;
      ++hetero;
      if (next->GetAtomicNum() != 8 || next->GetFormalCharge() != 0) continue;
      if (bond.GetOrder() == 2) oxo = next;
      if (bond.GetOrder() == 1 && next->GetExplicitDegree() == 1) hydroxy = next;
    }
    if (!oxo) continue;
    if (acid ? hetero == 2 && hydroxy : hetero == 1) {
      found = acid ? hydroxy : oxo;
      ++count;
    }
  }
  return count == 1 ? found : nullptr;
}

bool IsEnateWord(TokenCode token) {
  return token == Word::SULFENATE || token == Word::SELENENATE || token == Word::TELLURENATE ||
         token == Word::SULFENOPEROXOATE;
}

// "-1,2-di" and an ending of one bond per group that ethene would take on
// an sp2 carbon alone (diol, diamine, dithiol, disulfonic acid): the
// carboxylic and aldehyde endings are left out, as ethylene-1,2-
// dicarboxylic acid is the ethene acid.
bool LocatedOneBondPairFollows(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  if (std::strncmp(saved, "-1,2-", 5) != 0) return false;
  lexer.SetPosition(saved + 5);
  const bool di = lexer.NextToken() == Word::DI;
  const unsigned row = di ? ParentSuffixRowOf(lexer.PeekToken()) : 0;
  lexer.SetPosition(saved);
  if (!di) return false;
  switch (row) {
    case ParentSuffix::Amine:
    case ParentSuffix::Simple:
    case ParentSuffix::Hydroxy:
    case ParentSuffix::Acid:
    case ParentSuffix::ChalcogenAcid:
    case ParentSuffix::Amido: return true;
    default: return false;
  }
}

}  // namespace

using XqChem::XqAtomBase;

bool NameParser::EsterifyEnateOxygen(unsigned begin) {
  MovePendingToResolved();
  NameScope& scope = *Scope();
  PendingAttachment* r = scope.resolved;
  if (!r || r->next || !r->atom || r->kind != 1 || r->locant != 0 || scope.pending ||
      scope.count != 0)
    return false;
  XqAtomBase* oxygen = nullptr;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol))
    if (atom.GetIndex() >= begin && atom.GetAtomicNum() == 8 && atom.GetFormalCharge() == -1)
      oxygen = &atom;
  if (!oxygen) return false;
  // The chalcogen keeps the hydrogen of its unnamed bond.
  oxygen->SetFormalCharge(0);
  AddBond(*m_mol, oxygen, r->atom, 1);
  ClearResolved();
  return true;
}

NameParser::Step NameParser::OnOneWordParent(TokenCode token, unsigned wordClass) {
  const bool ketoneWord = token == Word::KETONE || token == Word::SELENOKETONE ||
                          token == Word::TELLUROKETONE || token == Word::THIOKETONE;
  const bool classWord = wordClass == ParentKind::ClassWord || ketoneWord;
  const bool allowed = classWord ? m_state == ParseState::Material
                                 : m_state == ParseState::Start || m_state == ParseState::Material;
  const bool chainAnion = token == Word::DISULFIDE || token == Word::DISELENIDE ||
                          token == Word::DITELLURIDE || token == Word::TRISULFIDE;
  const bool afterElement = m_fragment && m_centre && FirstAtom(*m_fragment) == m_centre &&
                            m_centre->GetExplicitDegree() == 0;
  if (!allowed && chainAnion && (afterElement || m_ionic) &&
      (m_state == ParseState::Complete || (m_state == ParseState::Start && m_ionic)) &&
      InOutermostScope()) {
    return OnElementDichalcogenide(token);
  }
  if (!allowed || !InOutermostScope()) return SyntaxError();
  if (HydroAndKetoneLeaveIsomersOpen(*Scope(), token)) return Step::Fail;
  if (NamesTwoGroups(token) && m_lexer.GetPosition()[-1] == '-') {
    // "pyridine-3-selenone": a class word is a word of its own; joined by a
    // hyphen to a parent it would double that parent's one group.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A class word of two groups joined by a hyphen to the name before it: one group is "
        "named, not two (pyridine-3-selenone)\n");
    return Step::Fail;
  }
  if ((ketoneWord || IsKetoxOrPolyketoneWord(token)) && CountAttachments() == 1 &&
      Scope()->count == 0) {
    // One group before a ketone word leaves the other one unnamed: a
    // run-together pair ("methylphenyl ketone", "ethylmethyl ketone") reads as
    // one group, and building the lone group's aldehyde names another compound.
    // So too before a ketoxime or a diketone: "methyl ketoxime" would be
    // acetaldoxime, "phenyl diketone" phenylglyoxal.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A ketone named with one group: the second group is not named\n");
    return Step::Fail;
  }
  // "ethylphenylketone": the word joined to the last group ends that group
  // as a blank does; the carbonyl carbon alone is the parent of both groups.
  if (ketoneWord && m_fragment && Scope()->count == 0 && CountAttachments() == 2)
    DestroyCurrentFragment();
  if (token == Word::ALCOHOL &&
      (NamesAcylGroup(Scope()->pending) || NamesAcylGroup(Scope()->resolved))) {
    // "capryl alcohol", "caproyl alcohol": the hydroxy on an acyl group
    // would make the acid. The alcohol the writer means (which chain, which
    // carbon) the acyl group does not tell.
    XqSystem::XqGlobalErrorHandler.Warning(
        "An acyl group before \"alcohol\" names no alcohol: the hydroxy on it would make an "
        "acid\n");
    return Step::Fail;
  }
  if (token == Word::ALCOHOL &&
      (NamesMultiplyBondedGroup(Scope()->pending) || NamesMultiplyBondedGroup(Scope()->resolved))) {
    // "benzalalcohol": a hydroxy takes one bond; on a group of two or three
    // the oxygen would make an aldehyde or a ketone, no alcohol.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A group of two or three bonds before \"alcohol\" names no alcohol: the oxygen on it "
        "would make an aldehyde or a ketone\n");
    return Step::Fail;
  }
  const bool glycerol =
      token == Word::GLYCERIN || token == Word::GLYCERINE || token == Word::GLYCEROL;
  bool triester = false;
  if (glycerol && !GlycerolAcylsNamed(triester)) return Step::Fail;
  if (glycerol && !triester &&
      (NamesUnlocatedCarbonGroup(Scope()->pending) ||
       NamesUnlocatedCarbonGroup(Scope()->resolved))) {
    // "ethylhexylglycerin", "ethylhexyl glycerin" is the glyceryl ether of
    // cosmetic names (3-[(2-ethylhexyl)oxy]propane-1,2-diol); read as a
    // prefix the group would go on a carbon. Without a locant the name does
    // not say which.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A carbon group without a locant before or run together with glycerin or glycerol: the "
        "glyceryl "
        "ether (ethylhexylglycerin) or a group on a carbon of glycerol? Give the ether "
        "(3-[(2-ethylhexyl)oxy]propane-1,2-diol) or a locant\n");
    return Step::Fail;
  }
  if (glycerol &&
      (NamesUnlocatedHalogen(Scope()->pending) || NamesUnlocatedHalogen(Scope()->resolved))) {
    // Every carbon of glycerol bears a hydroxy: "chloroglycerol" means a
    // chlorohydrin, the halogen in place of a hydroxy. Without a locant the
    // name does not say which hydroxy.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A halogen without a locant on glycerin or glycerol: in place of which hydroxy? Give "
        "the name with locants (1-chloroglycerol, 3-chloropropane-1,2-diol)\n");
    return Step::Fail;
  }
  if (classWord && NamesTwoGroups(token)) DoubleSingleGroup();
  const char* wordText = m_lexer.GetPosition();
  m_lexer.NextToken();
  if (WholeCompoundSuffixFollows(token, m_lexer.GetPosition())) return SyntaxError();
  const unsigned begin = m_mol->GetAtomIndexLimit();
  if (token == Word::MENTHOL) NumberMentholDescriptors(Scope()->stereo);
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  if (wordText == m_rotationMarkEnd && Scope()->stereo.empty())
    TakeRetainedParentRotation(*m_mol, begin, token, m_rotationSign);
  if (glycerol && !EsterifyGlycerolHydroxyls(triester)) return Step::Fail;
  if (glycerol && !HalogensForGlycerolHydroxyls()) return Step::Fail;
  if (IsEnateWord(token) && !m_ionic && m_lexer.PeekToken() == Token::End &&
      EsterifyEnateOxygen(begin))
    return Complete();
  if (token == Word::PROPIONITRILE) {
    // Groups through O, N or S are the cyanoethyl compounds; the others
    // are open as on the acid ("chloropropionitrile": 2- or 3-chloro).
    PlaceCyanoethylGroup();
    if (m_fragment && !ChainAcidPrefixPlaced(*m_fragment, *Scope())) return Step::Fail;
  }
  if (token == Word::GLYCINE) PlaceArylOnGlycineAlpha();
  if (IsAminoAcidToken(token) && m_fragment && !AminoAcidPrefixesPlaced(*m_fragment, *Scope()))
    return Step::Fail;
  if (IsAminoAcidToken(token) && m_fragment && HalideWordFollows(m_lexer) &&
      !SulfoniumHalideUnnamed(*m_fragment, *Scope())) {
    return Step::Fail;
  }
  if (wordClass == ParentKind::OneWordParent && !PreferAmineNitrogen()) return Step::Fail;
  if (m_fragment && !AmphetamineRingPrefixesNamed(token, *m_fragment, *Scope())) return Step::Fail;
  if (wordClass == ParentKind::OneWordParent && m_fragment &&
      !TrivialRingPrefixPlaced(*m_fragment, *Scope())) {
    return Step::Fail;
  }
  if (m_fragment && !BiuretPrefixesPlaced(token, *m_fragment, *Scope())) return Step::Fail;
  if (!TryptaminePrefixesNamed(token, *Scope())) return Step::Fail;
  if (!NitrosoGroupsOfParentNamed(token, *Scope())) return Step::Fail;
  if (m_fragment && !SemicarbazideIsoureaPrefixesPlaced(token, *m_fragment, *Scope()))
    return Step::Fail;
  if (wordClass == ParentKind::OneWordParent) {
    // A one-word parent with one carboxylic acid group before an ester word
    // ("glycine ethyl ester"), or with one aldehyde or ketone group before an
    // oxime-type word ("vanillin oxime").
    const char* beforeBlank = m_lexer.GetPosition();
    const bool blank = m_lexer.NextToken() == Token::WordSeparator;
    const TokenCode word = blank ? m_lexer.NextToken() : 0;
    m_lexer.SetPosition(beforeBlank);
    // The ester word first: most one-word parents end the name, and the
    // look for it is cheaper than the look at the atoms.
    XqAtomBase* acidOxygen =
        m_lexer.ScanFor(Word::ESTER) ? LoneClassWordOxygen(*m_mol, begin, true) : nullptr;
    if (acidOxygen) {
      if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
      m_fragment->m_groupAtom1 = acidOxygen;
      m_fragment->m_groupAtom2 = nullptr;
      PushScope(Word::ESTER, true);
      return Step::Continue;
    }
    bool taken = false;
    if (!TakeCarbonylClassWords(begin, false, taken)) return Step::Fail;
    if (taken) return ResolveAndComplete();
    XqAtomBase* oxo = IsOximeClassWord(word) ? LoneClassWordOxygen(*m_mol, begin, false) : nullptr;
    if (oxo) {
      m_lexer.NextToken();
      m_lexer.NextToken();
      m_fragment->m_groupAtom1 = oxo;
      if (!ConvertCarbonylForClassWord(word, *m_mol, *m_fragment)) return SyntaxError();
      return ResolveAndComplete();
    }
  }
  if (wordClass == ParentKind::CarbonylParent) {
    // A carbonyl parent with an oxime-type class word after it; a count
    // names one for each of its groups.
    bool taken = false;
    if (!TakeCarbonylClassWords(begin, true, taken)) return Step::Fail;
    if (taken) return ResolveAndComplete();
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

NameParser::Step NameParser::OnElementDichalcogenide(TokenCode token) {
  unsigned z = 0;
  switch (token) {
    case Word::DISULFIDE: z = 16; break;
    case Word::DISELENIDE: z = 34; break;
    case Word::DITELLURIDE: z = 52; break;
    default: break;
  }
  const XqAtomBase* centre = m_fragment ? FirstAtom(*m_fragment) : nullptr;
  const ElementStateRow* row =
      centre && centre == m_centre ? FindElementState(centre->GetAtomicNum()) : nullptr;
  const bool loneCentre = row && centre->GetExplicitDegree() == 0;
  // After a cation word, or a metal whose salts carry a known charge
  // (sodium, cadmium disulfide): the anion S-S(2-) that the metal's ions
  // balance. The metal's charge rules out two sulfide ions.
  const int charge = !loneCentre || !IsSaltMetal(row) ? 0
                     : centre->GetFormalCharge() != 0 ? centre->GetFormalCharge()
                     : row->rule == ElementRule::Fixed || row->rule == ElementRule::Usual
                         ? row->state
                         : 0;
  if (z != 0 && charge == 4 && Scope()->multiplier == 1) {
    // titanium(IV) disulfide: two sulfide ions balance the metal.
    m_state = ParseState::Multiplier;
    Scope()->multiplier = 2;
    return OnChalcogenide(z == 16 ? Word::SULFIDE : z == 34 ? Word::SELENIDE : Word::TELLURIDE);
  }
  // selenium(IV) disulfide: the oxidation number gives the two atoms.
  if (z != 0 && loneCentre && Scope()->multiplier == 1) {
    const int count = StockBinaryCount(z == 16   ? Word::SULFIDE
                                       : z == 34 ? Word::SELENIDE
                                                 : Word::TELLURIDE,
                                       2);
    if (count < 0) return Step::Fail;
  }
  const bool ion = (m_ionic && !loneCentre) || charge == 1 || charge == 2;
  if (z != 0 && !ion && row && row->rule == ElementRule::Centre && loneCentre &&
      centre->GetFormalCharge() == 0 && Scope()->multiplier == 1) {
    // carbon disulfide, silicon diselenide: two chalcogen atoms on the
    // non-metal, as "carbon dioxide".
    m_state = ParseState::Multiplier;
    Scope()->multiplier = 2;
    return OnChalcogenide(z == 16 ? Word::SULFIDE : z == 34 ? Word::SELENIDE : Word::TELLURIDE);
  }
  if (z == 0 || !ion) {
    // Molybdenum disulfide (MoS2) or the disulfide ion of iron(II): the name
    // does not say which.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A %s after an element whose charge does not settle it: two chalcogenide ions or one "
        "chain anion (molybdenum disulfide is MoS2, iron disulfide Fe2+ and S2 2-)\n",
        token == Word::TRISULFIDE ? "trisulfide" : "disulfide, diselenide or ditelluride");
    return Step::Fail;
  }
  m_lexer.NextToken();
  const unsigned times = Scope()->multiplier;
  for (unsigned i = 0; i < times; ++i) {
    // The peroxide ion's two charged atoms, made of the word's chalcogen.
    const unsigned begin = m_mol->GetAtomIndexLimit();
    if (!BuildIon(*m_mol, Word::PEROXIDE, true)) return SyntaxError();
    for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol))
      if (atom.GetIndex() >= begin) atom.SetAtomicNum(z);
  }
  Scope()->multiplier = 1;
  m_ionic = true;
  return Complete();
}

NameParser::Step NameParser::OnElementHydride() {
  return ParseElementHydride(Scope()->multiplier, 1) ? Step::Continue : Step::Fail;
}

NameParser::Step NameParser::OnAcidStemWord(TokenCode token) {
  m_lexer.NextToken();
  return ParseAcidStem(token, 0) ? Step::Continue : Step::Fail;
}

NameParser::Step NameParser::OnLambdaName() {
  return ParseLambdaName() ? Step::Continue : Step::Fail;
}

namespace {

// The word after the blank is "hydride", which the lexer reads as the
// hydrogen word.
bool HydrideWordAfterBlank(NameLexer& lexer) {
  return PeekWordPast(lexer, Token::WordSeparator) == Word::H;
}

}  // namespace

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
  if (m_state == ParseState::Multiplier && InOutermostScope() && !Scope()->pending &&
      !Scope()->resolved && Scope()->count == 0) {
    return OnCountedMetalAtom(token);
  }
  if ((m_state != ParseState::Start && m_state != ParseState::Material) || !InOutermostScope()) {
    return SyntaxError();
  }
  if (LocatedGroupWithoutPlace(Scope()->pending) || LocatedGroupWithoutPlace(Scope()->resolved)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "A located prefix before a central atom names a position the atom does not have: the "
        "group that carries it is not named\n");
    return Step::Fail;
  }
  const bool bare = m_state == ParseState::Start && !Scope()->pending && !Scope()->resolved;
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  if (!AttachAllToFirstAtom(*m_mol, m_fragment.get())) return SyntaxError();
  m_centre = FirstAtom(*m_fragment);
  m_lexer.NextToken();
  if (!ParseIsotopeAndCharge()) return Step::Fail;
  // copper(II), iron(3+) alone before another word: the cation of a salt
  // whose anion the next component names, as for a metal word without its
  // charge (iron(III) propanoate, tin(II) octanoate).
  // Not before "hydride": the hydrides of metals named with their charge
  // (iron(II), copper(I), mercury(I)) are covalent, and stay unread.
  if (bare && m_centre && m_centre->GetExplicitDegree() == 0 && m_centre->GetFormalCharge() > 0 &&
      IsSaltMetal(FindElementState(m_centre->GetAtomicNum())) &&
      m_lexer.PeekToken() == Token::WordSeparator && !HydrideWordAfterBlank(m_lexer)) {
    m_lexer.NextToken();
    m_ionic = true;
    DestroyCurrentFragment();
    m_centre = nullptr;
    return Step::NewComponent;
  }
  return Complete();
}

// "ethylene" before "di" and an ending of one bond per group (diamine,
// disulfonic acid, diol): the groups take one carbon each of -CH2CH2-.
bool NameParser::OneBondDiSuffixFollows() {
  if (m_lexer.PeekToken() != Word::DI) return false;
  const char* saved = m_lexer.GetPosition();
  m_lexer.NextToken();
  const unsigned row = ParentSuffixRowOf(m_lexer.PeekToken());
  m_lexer.SetPosition(saved);
  // The groups of one bond each; the doubly bonded, conjunctive, charge and
  // substituent endings keep the ethene parent.
  switch (row) {
    case ParentSuffix::Simple:
    case ParentSuffix::Hydroxy:
    case ParentSuffix::Acid:
    case ParentSuffix::Carboxylic:
    case ParentSuffix::ChalcogenAcid:
    case ParentSuffix::Ate:
    case ParentSuffix::Aldehyde:
    case ParentSuffix::Acyl:
    case ParentSuffix::Amido: return true;
    default: return false;
  }
}

NameParser::EthyleneReading NameParser::EthyleneTakesTwoSuffixes() {
  // The name's first word, or the one after a word of ester groups alone
  // ("dimethyl ethylenedisulfonate").
  const bool esterWord = m_wordStarts.size() == 1 && Scope()->resolved && !m_ionic &&
                         m_state == ParseState::Material && !Scope()->pending;
  // Groups waiting with letter locants go onto the suffix groups' atoms
  // ("N,N'-dimethylethylenedisulfonamide"), those with locant 1 or 2 onto
  // the carbons of -CH2CH2- ("1-methylethylenedisulfonamide" is
  // propane-1,2-disulfonamide). A hyphen after the groups ("N-methyl-") has
  // moved them to the resolved list.
  const bool prefixed = m_state == ParseState::Material && m_wordStarts.empty() &&
                        (Scope()->pending || Scope()->resolved);
  bool located = prefixed;
  bool unlocated = false;
  for (const PendingAttachment* list : {Scope()->pending, Scope()->resolved})
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (IsRoleKey(r->locant)) {
        located = false;
        unlocated = true;
      } else if (LocantFamilyOf(r->locant) == LocantFamilyOf(NumericLocant(1)) &&
                 !(IsPlainNumericLocant(r->locant) && LocantNumber(r->locant) <= 2)) {
        located = false;
      }
    }
  const bool first = m_state == ParseState::Start && m_wordStarts.empty() && !Scope()->pending;
  if (!InOutermostScope() || Scope()->tail) return EthyleneReading::Ethene;
  // "1-methylethylene-1,2-diol" names the groups' locants as well: the
  // located group makes ethylene the -CH2CH2- bridge all the same
  // (propane-1,2-diol); the locants are read as the bridge's own.
  if (located && LocatedOneBondPairFollows(m_lexer)) {
    m_lexer.SetPosition(m_lexer.GetPosition() + 5);
    return EthyleneReading::Ethane;
  }
  if (!OneBondDiSuffixFollows()) return EthyleneReading::Ethene;
  // A located group named alone ("N-methyl", "1-methyl") leaves its own
  // fragment current; it waits among the pending groups like a multiplied
  // one.
  if ((first || esterWord || located) && (!m_fragment || located)) return EthyleneReading::Ethane;
  // An unlocated group before the two groups ("methylethylenedisulfonamide")
  // could sit on a carbon or on a group's own atom; on ethene, the reading
  // left, both groups and the ethene would be another compound.
  if (prefixed && unlocated) return EthyleneReading::Ambiguous;
  return EthyleneReading::Ethene;
}

NameParser::Step NameParser::OnHydrideParent(TokenCode token, bool cation) {
  if (token == Word::CHOLINE && m_state == ParseState::Multiplier && InOutermostScope())
    return OnCountedCholine();
  const bool allowed = cation ? (m_state == ParseState::Start || m_state == ParseState::Material ||
                                 m_state == ParseState::Complete) && InOutermostScope()
                              : m_state <= ParseState::Material && m_state != ParseState::Multiplier;
  if (!allowed) return SyntaxError();
  if (token == Word::CHOLINE && !CholineGroupsNamed(*Scope())) return Step::Fail;
  // ethylene diacetate, propylene carbonate: before the counted anions of
  // its esters, or an oxoanion whose oxygens close a ring with it, ethylene
  // is the group -CH2CH2-, ethane-1,2-diyl, and propylene propane-1,2-diyl;
  // each of the two carbons takes one acid atom.
  if ((token == Word::ETHYLENE || token == Word::PROPYLENE) && !cation &&
      m_state == ParseState::Start && InOutermostScope() && m_wordStarts.empty() &&
      !Scope()->pending && !m_fragment &&
      (CountedAcidAnionsFollow() || OxoanionWordFollows() || DiylAnionWordFollows() ||
       HalidesAfterAlkylene(m_lexer))) {
    m_lexer.NextToken();
    FragmentPtr chain = BuildCarbonChain(*m_mol, token == Word::ETHYLENE ? 2 : 3, false);
    if (!chain || !chain->Slot(1) || !chain->Slot(2)) return SyntaxError();
    // "(S)-propylene diacetate": the descriptors name the group's carbons;
    // without a locant the centre is known once the esters are made.
    if (!ResolveScopeStereo(*m_mol, chain.get())) return Step::Fail;
    Scope()->stereo.clear();
    AddPendingAttachment(chain->Slot(1), false, 1, 0);
    AddPendingAttachment(chain->Slot(2), false, 1, 0);
    m_groupBondsLeft = 2;
    m_state = ParseState::Material;
    return Step::Continue;
  }
  m_lexer.NextToken();
  if ((token == Word::ETHYLENE || token == Word::PROPYLENE) && !cation &&
      m_lexer.PeekToken() == Word::IMINE) {
    // "propyleneimine" is the old name of the ring, 2-methylaziridine; read
    // as the imine of propene it gives the cumulated CH3CH=C=NH, which no one
    // so naming means.
    XqSystem::XqGlobalErrorHandler.Warning(
        "An alkylene imine names a ring, not an imine of the alkene: give the ring name "
        "(2-methylaziridine for propyleneimine)\n");
    return Step::Fail;
  }
  // ethylenedisulfonic acid, ethylenedithiol: two groups named after
  // "ethylene" without locants take one carbon each of -CH2CH2-, ethane-1,2-
  // diyl, as in ethylenediamine; on ethene both would fall on one carbon.
  const EthyleneReading ethylene =
      token == Word::ETHYLENE && !cation ? EthyleneTakesTwoSuffixes() : EthyleneReading::Ethene;
  if (ethylene == EthyleneReading::Ambiguous) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "An unlocated group before ethylene and two groups of the ending may sit on a carbon or "
        "on a group: give its locant (1-methyl or N-methyl)\n");
    return Step::Fail;
  }
  if (ethylene == EthyleneReading::Ethane) {
    if (!AdoptFragment(BuildCarbonChain(*m_mol, 2, false))) return Step::Fail;
    QueueLocant(NumericLocant(1));
    QueueLocant(NumericLocant(2));
    return ParseSuffixMultiplier() ? Step::Continue : Step::Fail;
  }
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  // "methylanilinium": the N or a ring place, not named. The ring's five
  // CH carbons take groups that fill it ("pentafluoroanilinium").
  if (token == Word::ANILINIUM && !AniliniumGroupsPlaced(*Scope(), 5)) return Step::Fail;
  // "-iumyl" without a locant names the radical cation ("aniliniumyl",
  // C6H5NH2+.), not a substituent group at some free position.
  if (cation && m_lexer.PeekToken() == Word::YL) return SyntaxError();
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
  // "2-hexylamine", "2-butylammonium": the nitrogen has no numbered place,
  // and a number before a plain alkyl names its attachment carbon.
  if (m_fragment && !PlaceLocatedAlkylOfUnnumberedParent(Scope()->pending, *m_fragment))
    return Step::Fail;
  XqAtomBase* previousFirst = m_fragment ? FirstAtom(*m_fragment) : nullptr;
  // methylaminium, dimethylaminide: the nitrogen keeps the word's charge.
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  if (previousFirst) {
    m_fragment->m_preferredAtom = FirstAtom(*m_fragment);
    m_fragment->SetSlot(1, previousFirst);
  }
  return ParseSuffixMultiplier() ? Step::Continue : Step::Fail;
}

NameParser::Step NameParser::OnAmino() {
  if (ExtraLocantsBeforeOnePrefix()) return Step::Fail;
  m_lexer.NextToken();
  for (const PendingAttachment* r = Scope()->pending; r; r = r->next) {
    // A diazo group (=N+=N-) bonds to carbon; diazoamino names the -N=N-NH-
    // link, which a name of this form does not give (the pair would make an
    // azide).
    if (r->kind == 2 && r->atom && r->atom->GetAtomicNum() == 7 && r->atom->GetFormalCharge() > 0) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Diazo on an amino group gives no molecule: diazoamino is the link -N=N-NH- between "
          "two groups\n");
      return Step::Fail;
    }
  }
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
  // More groups than the amino nitrogen can carry wait for the parent
  // beside it ("tris(hydroxymethyl)aminomethane"): on the nitrogen they would
  // make a neutral four-bonded nitrogen.
  if (CountBondsOf(Scope()->pending) > 2) MovePendingToResolved();
  KeepNitrogenLocantsOnBracketAmino();
  BondPendingTo(nitrogen);
  AddPendingAttachment(nitrogen, Scope()->count != 0, 1, 0);
  m_state = ParseState::Material;
  return Step::Continue;
}

bool NameParser::OpenDictionaryAcidEster(unsigned begin) {
  // Most dictionary names have no ester word after them: look for it first.
  if (!m_lexer.ScanFor(Word::ESTER)) return false;
  // An acid OH on sulfur or phosphorus as well leaves open which one the
  // ester group takes (salicylsulfuric acid).
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) {
    if (atom.GetIndex() < begin || atom.GetAtomicNum() != 8 || atom.GetImplicitHCount() == 0 ||
        atom.GetExplicitDegree() != 1)
      continue;
    const XqAtomBase* centre = XqChem::XqFirst(XqChem::XqNbrsOf(atom));
    if (centre && (centre->GetAtomicNum() == 15 || centre->GetAtomicNum() == 16)) return false;
  }
  XqAtomBase* oxygen = LoneClassWordOxygen(*m_mol, begin, true);
  if (!oxygen || !AdoptFragment(OneAtomFragment(oxygen))) {
    return false;
  }
  m_fragment->m_groupAtom1 = oxygen;
  PushScope(Word::ESTER, true);
  return true;
}

namespace {

// A halogen prefix on an oxoacid takes the place of a hydroxy group
// ("fluorophosphoric acid" is FP(=O)(O)O); an O-halogen bond, a hypohalite,
// is named otherwise. "fluorosilicic acid" is the trade name of
// hexafluorosilicic acid, H2SiF6, which no halogen on silicic acid builds.
// Before an ester word the halogen stays where it is, and the O-halogen
// bond fails the name as before.
bool AcidNameHalogensPlaced(XqMolBase& mol, TokenCode token, unsigned begin, bool esterLater) {
  if (esterLater || !HalogenOnAcidOxygen(mol, begin)) return true;
  if (token == Word::SILICIC || token == Word::O_SILICIC) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "A halogen prefix on silicic acid is not read: \"fluorosilicic acid\" names "
        "hexafluorosilicic acid, H2SiF6\n");
    return false;
  }
  MoveHalogensToCentre(mol, begin);
  return true;
}

}  // namespace

// sulfuric acid, nitric acid (with a later ester, a class scope).
NameParser::Step NameParser::OnAcidName(TokenCode token, bool esterCheck) {
  if ((m_state != ParseState::Start && m_state != ParseState::Material) || !InOutermostScope()) {
    return SyntaxError();
  }
  m_lexer.NextToken();
  if (!m_lexer.Expect(Token::WordSeparator) || !m_lexer.Expect(Word::ACID)) return Step::Fail;
  // "perfluorosulfuric acid": an inorganic acid has no hydrogen on carbon
  // for per- to replace, and its acid hydrogens are no place for a halogen.
  if (token == Word::SULFURIC || token == Word::PHOSPHORIC || token == Word::SILICIC ||
      token == Word::O_SILICIC || token == Word::BORIC) {
    for (const PendingAttachment* r = Scope()->pending; r; r = r->next) {
      if (r->atom && r->locant == Role::EveryPosition) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "A per- prefix finds no hydrogen of the acid to replace\n");
        return Step::Fail;
      }
    }
  }
  const unsigned begin = m_mol->GetAtomIndexLimit();
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  // "Isothiocyanic acid, phenyl ester": the iso acids' hydrogen, which the
  // ester group takes, is on the nitrogen (HN=C=S).
  if ((token == Word::ISOCYANIC || token == Word::ISOTHIOCYANIC || token == Word::ISOSELENOCYANIC ||
       token == Word::ISOTELLUROCYANIC) &&
      m_fragment && !m_fragment->m_groupAtom1) {
    m_fragment->m_groupAtom1 = FirstAtom(*m_fragment);
  }
  if (token == Word::SULFURIC) HalogenForHydroxy();
  if (token == Word::BARBITURIC && m_fragment) m_ringMethylene = m_fragment->Slot(5);
  if ((token == Word::LEVULINIC || token == Word::LAEVULINIC) && m_fragment &&
      !ChainAcidPrefixPlaced(*m_fragment, *Scope())) {
    return Step::Fail;
  }
  if (IsAminoAcidToken(token) && m_fragment && !AminoAcidPrefixesPlaced(*m_fragment, *Scope()))
    return Step::Fail;
  // The other acids whose hydroxy groups are known also take an ester word
  // ("phosphoric acid tributyl ester"); the rest take none, and an ester
  // word after them would only stop the parse at a bare caret.
  const bool esterLater = m_lexer.ScanFor(Word::ESTER);
  if (esterLater && m_fragment && IsAminoAcidToken(token)) UseTwoAcidHydroxyGroups(*m_fragment);
  if (!esterCheck && !(m_fragment && m_fragment->m_groupAtom2 && esterLater)) {
    if (esterLater) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "An ester word after this acid name is not read: the acid takes no ester groups by "
          "name\n");
      return Step::Fail;
    }
    const Step step = ResolveAndComplete();
    if (step == Step::Fail || !AcidNameHalogensPlaced(*m_mol, token, begin, esterLater))
      return Step::Fail;
    return step;
  }
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1) ||
      !AcidNameHalogensPlaced(*m_mol, token, begin, esterLater)) {
    return Step::Fail;
  }
  if (esterLater) {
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

}  // namespace XqIUPAC
