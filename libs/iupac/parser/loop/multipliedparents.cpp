// Multiplied parents joined by one multivalent link: "2,2'-oxydiethanol",
// "iminodiacetic acid", "4,4'-methylenedianiline", "2,2',2''-nitrilotriacetic
// acid", "2,2'-(methylimino)diethanol". The link is read as a group on the
// first parent, holding a hydrogen for each parent still to come, and the
// settled parent is copied onto it once the whole name is read.
#include <vector>

#include "loop/multipliedacylhalides.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/cipranking.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

namespace {

// A link of two chalcogen atoms ("dithio", -S-S-).
bool IsDoubledChalcogen(const XqAtomBase* join, const XqAtomBase* end) {
  auto chalcogen = [](const XqAtomBase* atom) {
    const unsigned z = atom->GetAtomicNum();
    return z == 16 || z == 34 || z == 52;
  };
  return join != end && chalcogen(join) && chalcogen(end);
}

// The number of free single bonds of a link word that may join parents
// ("oxy" 2, "nitrilo" 3), else 0.
unsigned LinkValence(TokenCode token) {
  if (token == Word::METHYLENE || token == Word::ETHYLENE || token == Word::THIO ||
      token == Word::SELENO || token == Word::TELLURO) {
    return 2;
  }
  switch (PrefixClass(token)) {
    case PrefixKind::LinkPrefix:
    case PrefixKind::SulfonylLinkPrefix:
    case PrefixKind::BivalentPrefix: return 2;
    case PrefixKind::TrivalentPrefix: return 3;
    default: return 0;
  }
}

bool IsChalcogenLink(TokenCode token) {
  return token == Word::THIO || token == Word::SELENO || token == Word::TELLURO;
}

unsigned ChalcogenNumber(TokenCode token) {
  return token == Word::THIO ? 16 : token == Word::SELENO ? 34 : 52;
}

// The chalcogen link after "di" at the cursor ("dithio", the disulfide
// -S-S-), consumed with the "di"; else Token::None and the cursor stays.
TokenCode TakeDoubledChalcogen(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  lexer.NextToken();
  if (IsChalcogenLink(lexer.PeekToken())) return lexer.NextToken();
  lexer.SetPosition(saved);
  return Token::None;
}

// Past the letters at the cursor that the lexer reads as no word (the
// "lane" of "oxolane" after "oxo", a ring name that only the ring readers
// know), where it would stand still; false when no letter is there.
bool SkipUnlistedLetters(NameLexer& lexer) {
  const char* p = lexer.GetPosition();
  if (*p < 'A' || *p > 'Z') return false;
  while (*p >= 'A' && *p <= 'Z') ++p;
  lexer.SetPosition(p);
  return true;
}

// A token that names a substituent or opens one: after the multiplier of a
// link, the first word must be a bare parent.
bool MakesSubstituent(TokenCode token) {
  return PrefixClass(token) != 0 || token == Word::YL || token == Word::OXY || token == Word::OYL ||
         token == Word::METHYLENE || token == Word::AMINE || token == Word::AMINO ||
         token == Token::OpenParen || token == Token::OpenBracket || token == Token::OpenBrace;
}

// The atoms joined to atom, without crossing the bond to avoid.
void CollectJoined(XqAtomBase* atom, const XqAtomBase* avoid, std::vector<XqAtomBase*>& atoms) {
  atoms.push_back(atom);
  for (std::size_t i = atoms.size() - 1; i < atoms.size(); ++i) {
    for (XqBondBase& bond : XqChem::XqBondsOf(*atoms[i])) {
      XqAtomBase* next = bond.GetNbr(atoms[i]);
      if ((atoms[i] == atom && next == avoid) || (atoms[i] == avoid && next == atom)) continue;
      bool seen = false;
      for (XqAtomBase* known : atoms) seen = seen || known == next;
      if (!seen) atoms.push_back(next);
    }
  }
}

// The closer of the bracket that a parent multiplied by bis or tris opens
// at the cursor ("methylenebis(benzenamine)", CAS's "methylenebis[2-
// chlorobenzenamine]"), consumed with the hyphen an inverted name leaves
// before it; else Token::None.
TokenCode OpenMultipliedParentBracket(NameLexer& lexer, TokenCode multiplier) {
  if (multiplier != Word::BIS && multiplier != Word::TRIS) return Token::None;
  // "Phenol, 4,4'-methylenebis-": the inverted name leaves a hyphen after
  // bis or tris where the parent stood.
  if (lexer.PeekToken() == Token::Hyphen) lexer.NextToken();
  const TokenCode opener = lexer.PeekToken();
  if (opener == Token::OpenParen || opener == Token::OpenBracket) {
    lexer.NextToken();
    return opener == Token::OpenParen ? Token::CloseParen : Token::CloseBracket;
  }
  return Token::None;
}

// Past the locants of a parent word written after the multiplier with a
// hyphen ("di-2-propanol"; the hyphen after bis is already taken): "2-",
// "1,3-". The cursor stays where it was unless the locants end with their
// hyphen before a word.
void SkipParentLocants(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  if (lexer.PeekToken() == Token::Hyphen) lexer.NextToken();
  bool locants = false;
  while (lexer.PeekToken() == Token::Number) {
    lexer.NextToken();
    locants = true;
    if (lexer.PeekToken() != Token::Comma) break;
    lexer.NextToken();
  }
  if (locants && lexer.NextToken() == Token::Hyphen && lexer.PeekToken() > Token::Lambda) return;
  lexer.SetPosition(saved);
}

// Whether a note of the parse names an atom for which dropped holds.
template <typename Pred>
bool NotesNameAny(const AfterParseNotes& notes, const Pred& dropped) {
  for (const PurineRing& ring : notes.purines.rings) {
    for (const XqAtomBase* atom : ring.atoms)
      if (atom && dropped(atom)) return true;
    for (const XqAtomBase* atom : ring.nh)
      if (atom && dropped(atom)) return true;
  }
  for (const UracilRing& ring : notes.uracils.rings)
    if (dropped(ring.n1) || dropped(ring.c5) || dropped(ring.c6)) return true;
  for (const MancudeRing& ring : notes.mancude.rings) {
    if (ring.byDefault && dropped(ring.byDefault)) return true;
    for (const XqAtomBase* atom : ring.atoms)
      if (atom && dropped(atom)) return true;
  }
  for (const MancudeRings::PorphyrinCore& core : notes.mancude.porphyrinCores)
    for (const XqAtomBase* atom : core)
      if (atom && dropped(atom)) return true;
  for (const auto& [c1, c2] : notes.leadingEne.groups)
    if (dropped(c1) || dropped(c2)) return true;
  if (notes.methiodide.carbon && dropped(notes.methiodide.carbon)) return true;
  const StereoDescriptors& stereo = notes.stereo;
  for (const auto* list : {&stereo.atoms, &stereo.unlocated, &stereo.groups})
    for (const AtomDescriptor& d : *list)
      if (dropped(d.atom)) return true;
  for (const BondDescriptor& d : stereo.bonds)
    if (dropped(d.bond->GetBeginAtom()) || dropped(d.bond->GetEndAtom())) return true;
  for (const XqBondBase* bond : stereo.defaultBonds)
    if (dropped(bond->GetBeginAtom()) || dropped(bond->GetEndAtom())) return true;
  return false;
}

// A chain end carbon of the parent other than skip with a multiple bond to
// another element: the carbon of an acid, aldehyde or nitrile ending.
bool HasEndingAtChainEnd(const std::vector<XqAtomBase*>& side, const XqAtomBase* skip) {
  for (const XqAtomBase* atom : side) {
    if (atom == skip || atom->GetAtomicNum() != 6) continue;
    unsigned carbons = 0;
    bool multiple = false;
    for (const XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* next = bond.GetNbr(atom);
      if (next->GetAtomicNum() == 6) ++carbons;
      else if (bond.GetOrder() >= 2) multiple = true;
    }
    if (carbons <= 1 && multiple) return true;
  }
  return false;
}

// A hydroxy oxygen of an acid's central atom (phosphoric, sulfuric,
// carbonic acid) joined to the link: the central atom is no carbon, or a
// carbon without carbon neighbours that bears a double bond.
bool JoinsAtAcidOxygen(const XqAtomBase& parent, const XqAtomBase* join) {
  if (parent.GetAtomicNum() != 8) return false;
  for (const XqBondBase& bond : XqChem::XqBondsOf(parent)) {
    const XqAtomBase* center = bond.GetNbr(&parent);
    if (center == join) continue;
    if (center->GetAtomicNum() != 6) return center->GetAtomicNum() != 1;
    bool carbonNeighbour = false;
    bool doubleBond = false;
    for (const XqBondBase& b : XqChem::XqBondsOf(*center)) {
      carbonNeighbour = carbonNeighbour || b.GetNbr(center)->GetAtomicNum() == 6;
      doubleBond = doubleBond || b.GetOrder() == 2;
    }
    return !carbonNeighbour && doubleBond;
  }
  return false;
}

}  // namespace

// side is a multiplied parent with its prefixes, without the link.
bool AllPositionsAlike(std::span<const XqAtomBase* const> side) {
  auto inSide = [&side](const XqAtomBase* atom) {
    for (const XqAtomBase* known : side)
      if (known == atom) return true;
    return false;
  };
  // Each atom's two ring bonds, as single, double or aromatic: the same
  // for all (a Kekule benzene alternates them).
  unsigned model = 0;
  for (const XqAtomBase* atom : side) {
    if (atom->GetAtomicNum() != 6 || atom->GetFormalCharge() != 0) return false;
    unsigned ringBonds = 0;
    unsigned kinds = 0;
    for (const XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      if (!inSide(bond.GetNbr(atom))) continue;
      ++ringBonds;
      kinds |= bond.IsAromatic() ? 4u : bond.GetOrder() == 2 ? 2u : bond.GetOrder() == 1 ? 1u : 8u;
    }
    if (ringBonds != 2 || (model != 0 && kinds != model)) return false;
    model = kinds;
  }
  return model != 0;
}

// The count of the multiplier at the cursor when it multiplies a whole
// parent: di, bis, tri or tris, then a first word without substituent
// prefixes or endings ("diacetic acid", "dianiline"). After bis or tris the
// parent may stand in brackets that end the word, and there it may carry
// prefixes of its own, numbered on each copy ("methylenebis(2-
// chloroaniline)", "methylenebis(4-methylphenol)"): the bracket then ends
// with the parent or its ending, not with a substituent, and opens none of
// its own. Else 0; the cursor stays where it was.
unsigned NameParser::MultipliedParentCount() {
  const char* saved = m_lexer.GetPosition();
  unsigned count = 0;
  const TokenCode multiplier = m_lexer.NextToken();
  if (multiplier == Word::DI || multiplier == Word::BIS) count = 2;
  if (multiplier == Word::TRI || multiplier == Word::TRIS) count = 3;
  const TokenCode closer = OpenMultipliedParentBracket(m_lexer, multiplier);
  const bool bracketed = closer != Token::None;
  // The parent word may bring its own locants after a hyphen ("1,1'-
  // iminodi-2-propanol", "1,1'-iminobis-2-propanol"), as it does standing
  // alone: they stay for the parent, whose word must follow them.
  if (!bracketed && count != 0) SkipParentLocants(m_lexer);
  TokenCode token = m_lexer.PeekToken();
  // A multiplier before an element hydride stem counts its chain ("diazane");
  // in brackets the parent's prefixes may open with their locants.
  if ((token <= Token::Lambda && !(bracketed && token == Token::Number)) || token == Word::DI ||
      token == Word::TRI || ParentHydrideKind(token) != 0) {
    count = 0;
  }
  auto endsWord = [](TokenCode t) {
    return t == Token::End || t == Token::WordSeparator || t == Token::ComponentSeparator;
  };
  bool substituent = false;
  // The closers of the parent's own brackets still open ("[2-(1,1-
  // dimethylethyl)phenol]"): each must close as it opened.
  std::vector<TokenCode> inner;
  while (count != 0) {
    token = m_lexer.NextToken();
    // In the bracket, letters the word list does not hold are part of the
    // parent's name; anything else the lexer cannot read ends the scan.
    if (token == Token::None) {
      if (!bracketed || !SkipUnlistedLetters(m_lexer)) {
        count = 0;
        break;
      }
      substituent = false;
      continue;
    }
    if (bracketed && inner.empty() && token == closer) {
      if (!endsWord(m_lexer.PeekToken()) || substituent) count = 0;
      break;
    }
    // The parenthesis holds the parent's words ("oxybis(acetic acid)").
    if (bracketed && token == Token::WordSeparator) continue;
    if (endsWord(token)) {
      // An opened parenthesis that the name does not close.
      if (bracketed) count = 0;
      break;
    }
    // "amine" that ends the parent's word is its suffix ("benzenamine").
    const TokenCode next = m_lexer.PeekToken();
    const bool endingAmine = token == Word::AMINE && (bracketed ? next == closer : endsWord(next));
    // "oxydibenzoyl dichloride": the acyl ending of each parent's halide.
    const bool endingAcyl = !bracketed &&
                            (token == Word::OYL || token == Word::YL || token == Word::SULFONYL) &&
                            AcylHalideWordFollows(m_lexer);
    const bool opensBracket =
        token == Token::OpenParen || token == Token::OpenBracket || token == Token::OpenBrace;
    const bool closesBracket =
        token == Token::CloseParen || token == Token::CloseBracket || token == Token::CloseBrace;
    if (bracketed && opensBracket) {
      // A bracketed prefix of the parent: its words are its own.
      inner.push_back(token == Token::OpenParen     ? Token::CloseParen
                      : token == Token::OpenBracket ? Token::CloseBracket
                                                    : Token::CloseBrace);
    } else if (bracketed && closesBracket) {
      if (inner.empty() || inner.back() != token) count = 0;
      if (count != 0) inner.pop_back();
      substituent = true;
    } else if (bracketed && !inner.empty()) {
      continue;
    } else if (bracketed && token > Token::Lambda) {
      substituent = MakesSubstituent(token) && !endingAmine;
    } else if (MakesSubstituent(token) && !endingAmine && !endingAcyl) {
      count = 0;
    }
  }
  m_lexer.SetPosition(saved);
  return count;
}

// The queued locants (and extra, when not 0) of a link over count parents:
// none, or the same locant once per parent with the primes that count them
// (2,2',2''). first receives the unprimed locant (0 for none). The queue
// stays as it is.
bool NameParser::MultipliedLocantsFit(unsigned count, LocantCode extra, LocantCode& first) {
  std::vector<LocantCode> locants;
  for (LocantNode* node = Scope()->head; node; node = node->next) locants.push_back(node->locant);
  if (extra != 0) locants.push_back(extra);
  first = 0;
  if (locants.empty()) return true;
  if (locants.size() != count) return false;
  first = locants[0];
  if (LocantPrimes(first) != 0) return false;
  for (unsigned i = 0; i < count; ++i) {
    bool found = false;
    for (LocantCode locant : locants) found = found || locant == (first | i);
    if (!found) return false;
  }
  return true;
}

// A link word at the start of the name, before a multiplier of whole
// parents: the link becomes a group with a hydrogen for each parent after
// the first, waiting for the first parent at the unprimed locant.
bool NameParser::LeadsMultipliedParents(TokenCode token) {
  // "dithio" links by two chalcogens in a row, each taking one parent.
  const bool doubled = token == Word::DI;
  const unsigned valence = doubled ? 2 : LinkValence(token);
  // The link opens the name, or follows one word of ester groups alone
  // ("diethyl iminodiacetate"), which are shared out among the parents.
  const bool esterWord = m_wordStarts.size() == 1 && !m_fragment && Scope()->resolved && !m_ionic;
  if (valence == 0 || !InOutermostScope() || m_link.join || (!m_wordStarts.empty() && !esterWord))
    return false;
  // An alkyl group named before the link ("3-methyl-4,4'-oxydianiline")
  // leaves its own chain standing, already waiting as a group: it is a
  // prefix of the parents, not their parent.
  bool groupFragment = false;
  for (const PendingAttachment* r = Scope()->resolved; m_fragment && r && !groupFragment;
       r = r->next) {
    groupFragment = r->atom && r->locant > Role::EveryPosition && m_fragment->Slot(1) == r->atom;
  }
  const bool start = (m_state == ParseState::Start || m_state == ParseState::Locants ||
                      (esterWord && m_state == ParseState::Material)) &&
                     (!m_fragment || (groupFragment && m_state == ParseState::Locants)) &&
                     !Scope()->pending;
  // N-methylimino: the groups on the nitrogen wait before the link word.
  PendingAttachment* pending = Scope()->pending;
  if (!start && !(m_state == ParseState::Material && pending && Scope()->count == 0 &&
                  token == Word::IMINO)) {
    return false;
  }
  for (PendingAttachment* r = pending; r; r = r->next)
    if (!r->atom || r->kind != 1) return false;
  const char* saved = m_lexer.GetPosition();
  const TokenCode chalcogen = doubled ? TakeDoubledChalcogen(m_lexer) : token;
  if (chalcogen == Token::None) return false;
  if (!doubled) m_lexer.NextToken();
  const unsigned count = MultipliedParentCount();
  // Ethylene is also a parent of its own: the multiplied suffixes it takes
  // ("ethylenedithiol") keep that reading.
  // A conjunctive chain takes no nitrogen locant: "N,N'-ethylenediacetamide"
  // joins two amides.
  if (token == Word::ETHYLENE) {
    m_lexer.NextToken();
    const unsigned row = ParentSuffixRowOf(m_lexer.PeekToken());
    const bool amideLink =
        (row == ParentSuffix::Conjunctive || row == ParentSuffix::AcetConjunctive) &&
        Scope()->head && LocantFamilyOf(Scope()->head->locant) == LocantFamily::N;
    if (row != ParentSuffix::None && !amideLink) {
      m_lexer.SetPosition(saved);
      return false;
    }
  }
  m_lexer.SetPosition(saved);
  LocantCode first = 0;
  if (count == 0 || count != valence || !MultipliedLocantsFit(count, 0, first)) return false;
  if (esterWord && !KeepOneEsterGroupPerParent(count)) return false;
  if (doubled) TakeDoubledChalcogen(m_lexer);
  else m_lexer.NextToken();
  XqMolBase& mol = *m_mol;
  XqAtomBase* join = nullptr;
  XqAtomBase* end = nullptr;
  if (doubled) {
    join = mol.NewAtom(ChalcogenNumber(chalcogen));
    end = mol.NewAtom(ChalcogenNumber(chalcogen));
    join->SetImplicitHCount(1);
    end->SetImplicitHCount(1);
    mol.NewBond(join, end, 1);
  } else if (IsChalcogenLink(token)) {
    join = end = mol.NewAtom(ChalcogenNumber(token));
    end->SetImplicitHCount(2);
  } else if (token == Word::ETHYLENE) {
    // As a link ethylene is -CH2CH2-, ethane-1,2-diyl, one parent on each
    // carbon.
    FragmentPtr chain = BuildCarbonChain(mol, 2, false);
    join = chain ? chain->Slot(1) : nullptr;
    end = chain ? chain->Slot(2) : nullptr;
  } else if (PrefixClass(token) == PrefixKind::LinkPrefix ||
             PrefixClass(token) == PrefixKind::SulfonylLinkPrefix) {
    // The group is built between two atoms: a stand-in takes the first.
    XqAtomBase* standIn = mol.NewAtom(6);
    end = BuildSuffixGroup(mol, token, standIn, nullptr);
    for (XqBondBase& bond : XqChem::XqBondsOf(*standIn)) join = bond.GetNbr(standIn);
    mol.DeleteAtom(standIn);
    // The hydrogen the stand-in's bond took goes back.
    if (join) join->SetImplicitHCount(join->GetImplicitHCount() + 1);
  } else {
    join = end = BuildSubstituent(mol, token);
  }
  if (!join || !end) {
    ReportInternalError();
    return true;
  }
  // Each free bond of the link holds a hydrogen until its parent comes:
  // the first parent's bond takes one, the copies the others.
  BondPendingTo(join);
  DestroyCurrentFragment();
  StartMultipliedParents(join, end, count, first);
  return true;
}

// The ester groups written for every parent of a link ("diethyl
// iminodiacetate", "iminodiacetic acid diethyl ester") are the copies of one
// unlocated group, one for each parent: the first parent keeps one and the
// copies of the parent carry theirs, so the others are dropped. False, with
// nothing changed, when the waiting groups are not such copies.
bool NameParser::KeepOneEsterGroupPerParent(unsigned count) {
  NameScope& scope = *Scope();
  unsigned groups = 0;
  std::vector<XqAtomBase*> dropped;
  auto isDropped = [&dropped](const XqAtomBase* atom) {
    for (const XqAtomBase* d : dropped)
      if (d == atom) return true;
    return false;
  };
  for (PendingAttachment* r = scope.resolved; r; r = r->next) {
    if (!r->multiplied || !r->atom || r->kind != 1 || r->locant > Role::EveryPosition) return false;
    // The newest copies go; each is a group of its own, without stereo
    // that the parse keeps notes of.
    if (++groups >= count) continue;
    if (isDropped(r->atom)) return false;
    CollectJoined(r->atom, nullptr, dropped);
  }
  std::vector<XqAtomBase*> kept;
  if (scope.resolved) {
    PendingAttachment* last = scope.resolved;
    while (last->next) last = last->next;
    CollectJoined(last->atom, nullptr, kept);
  }
  if (groups != count || scope.marker != scope.resolved) return false;
  // Each dropped group, not yet bonded to anything, stands apart from the
  // kept one; the groups of ring words (dibenzyl) too, where no note of
  // the parse names one of their atoms.
  for (const XqAtomBase* atom : kept)
    if (isDropped(atom)) return false;
  if (NotesNameAny(m_notes, isDropped)) return false;
  for (unsigned i = 1; i < count; ++i) delete m_scopes.TakeNewestResolved();
  for (XqAtomBase* atom : dropped) m_mol->DeleteAtom(atom);
  m_link.esters = std::move(kept);
  return true;
}

// After a bracketed link ("(methylimino)"), the group of the bracket waits
// as the one pending record: before a multiplier of whole parents it
// becomes the link.
bool NameParser::BracketLeadsMultipliedParents() {
  NameScope& scope = *Scope();
  PendingAttachment* r = scope.pending;
  const bool esterWord = m_wordStarts.size() == 1 && scope.resolved && !m_ionic;
  if (!InOutermostScope() || m_link.join || (!m_wordStarts.empty() && !esterWord) || !r ||
      r->next || r->atom != m_bracketGroup || m_bracketCopies != 1 || m_fragment) {
    return false;
  }
  const unsigned count = MultipliedParentCount();
  const LocantCode locant = r->locant > Role::EveryPosition ? r->locant : 0;
  LocantCode first = 0;
  if (count == 0 || count != r->kind || !MultipliedLocantsFit(count, locant, first)) return false;
  if (esterWord && !KeepOneEsterGroupPerParent(count)) return false;
  XqAtomBase* link = r->atom;
  scope.pending = nullptr;
  delete r;
  StartMultipliedParents(link, link, count, first);
  return true;
}

// An alkylidene or alkylidyne group at the start of the name ("4,4'-
// isopropylidenediphenol", "1,1'-ethylidenedicyclohexane") waits as the one
// pending record, its bond count the kind: before a multiplier of as many
// whole parents it becomes the link, each bond to one parent.
bool NameParser::YlideneLeadsMultipliedParents() {
  NameScope& scope = *Scope();
  PendingAttachment* r = scope.pending;
  if (m_state != ParseState::Material || !InOutermostScope() || m_link.join ||
      !m_wordStarts.empty() || !r || r->next || !r->atom || r->kind < 2 ||
      r->atom->GetAtomicNum() != 6) {
    return false;
  }
  // The fragment still standing is the group's own chain or ring.
  bool own = !m_fragment;
  for (std::uint32_t i = 1; m_fragment && !own && i <= m_fragment->SlotCount(); ++i)
    own = m_fragment->Slot(i) == r->atom;
  if (!own) return false;
  const unsigned count = MultipliedParentCount();
  const LocantCode locant = r->locant > Role::EveryPosition ? r->locant : 0;
  LocantCode first = 0;
  if (count == 0 || count != r->kind || !MultipliedLocantsFit(count, locant, first)) return false;
  XqAtomBase* link = r->atom;
  scope.pending = nullptr;
  delete r;
  DestroyCurrentFragment();
  StartMultipliedParents(link, link, count, first);
  return true;
}

// The link waits for the first parent at the unprimed locant; the other
// locants are the copies' and leave the queue.
void NameParser::StartMultipliedParents(XqAtomBase* join, XqAtomBase* end, unsigned count,
                                        LocantCode first) {
  while (Scope()->count != 0) PopLocantHead();
  const TokenCode multiplier = m_lexer.NextToken();
  const TokenCode closer = OpenMultipliedParentBracket(m_lexer, multiplier);
  m_link = {join, end, count, first, {},     std::move(m_link.esters), closer, {}, false, nullptr,
            {},   {},  {},    {},    nullptr};
  CollectJoined(join, nullptr, m_link.atoms);
  SetAsideGroupsBeforeLink();
  // Ester words after the parents name the groups of every copy.
  m_notes.alcohol.parents = count;
  m_notes.alcohol.link = m_link.atoms;
  AddPendingAttachment(join, false, 1, first);
  m_state = ParseState::Material;
}

// The groups waiting before the link ("3-chloro-4,4'-oxydianiline") are the
// first parent's, numbered as it is; the ester groups shared out among the
// parents are copied with them. A primed locant there ("3,3'-dichloro") is
// not taken: its record stays, and finds no position on the first parent.
void NameParser::SetAsideGroupsBeforeLink() {
  NameScope& scope = *Scope();
  auto isEster = [this](const XqAtomBase* atom) {
    for (const XqAtomBase* e : m_link.esters)
      if (e == atom) return true;
    return false;
  };
  for (const PendingAttachment* list : {scope.resolved, scope.pending}) {
    for (const PendingAttachment* r = list; r; r = r->next)
      if (r->atom && !isEster(r->atom)) CollectJoined(r->atom, nullptr, m_link.before);
  }
}

namespace {

bool IsBracketScope(const NameScope* scope) {
  return scope->kind == Token::CloseParen || scope->kind == Token::CloseBracket ||
         scope->kind == Token::CloseBrace;
}

// The brackets opened inside the bracket of multiplied parents that are
// still open at the cursor ("[2-(1,1-dimethylethyl" has one).
unsigned OpenInnerBrackets(const NameScope* scope) {
  unsigned open = 0;
  for (; scope; scope = scope->outer) open += IsBracketScope(scope) ? 1 : 0;
  return open;
}

// Words of groups that take the prefixes waiting before them, besides the
// "yl", "oxy" and "oyl" groups: amino and amido groups (2-aminopropane, 2-acetamidopropane),
// the group-atom prefixes (amidino, hydrazino, ureido), carbamoyl, the
// groups of one word (benzyl, vinyl), the links (carbonyl of
// methoxycarbonyl, azo of phenylazo, sulfonyl), the bivalent groups
// (imino) and the prefixes bonded at their first atom (silyl, phosphoryl,
// the onio groups).
bool TakesWaitingPrefixes(TokenCode t) {
  if (t == Word::AMINO || t == Word::AMIDO) return true;
  switch (PrefixClass(t)) {
    case PrefixKind::FragmentPrefix:
    case PrefixKind::IdeneFragmentPrefix:
    case PrefixKind::LinkPrefix:
    case PrefixKind::SulfonylLinkPrefix:
    case PrefixKind::BivalentPrefix:
    case PrefixKind::GroupAtomPrefix:
    case PrefixKind::TakingPrefix:
    case PrefixKind::CarbamoylPrefix:
    case PrefixKind::OnioPrefix:
    case PrefixKind::IdeneOnioPrefix: return true;
    default: return false;
  }
}

// A group named with "yl", "oxy" or "oyl", or one of TakesWaitingPrefixes,
// is still to come before closer, the close of the bracket of multiplied
// parents; the brackets of the parent's prefixes open and close on the way.
// One of TakesWaitingPrefixes right before a blank at the bracket's own
// level, or before its close, ends the parent's word: the parent's own
// group, named with its class word ("oxybis(benzenesulfonyl chloride)",
// "oxybis(benzyl alcohol)").
bool InnerGroupAhead(NameLexer& lexer, TokenCode closer) {
  const char* saved = lexer.GetPosition();
  bool found = false;
  bool last = false;  // the token before was one of TakesWaitingPrefixes
  unsigned depth = 0;
  for (TokenCode t = lexer.NextToken(); !found && t != Token::End; t = lexer.NextToken()) {
    if (t == Token::OpenParen || t == Token::OpenBracket || t == Token::OpenBrace) ++depth;
    if (t == Token::CloseParen || t == Token::CloseBracket || t == Token::CloseBrace) {
      if (depth == 0 && t == closer) break;
      if (depth != 0) --depth;
    }
    // Letters the reader has no word for right after it make it part of a
    // ring word that only the ring readers know ("azo" of "1,2,4-triazole").
    if (last && t != Token::None && !(t == Token::WordSeparator && depth == 0)) found = true;
    if (t == Token::None && !SkipUnlistedLetters(lexer)) break;
    last = TakesWaitingPrefixes(t);
    found = found || t == Word::YL || t == Word::OXY || t == Word::OYL;
  }
  lexer.SetPosition(saved);
  return found;
}

}  // namespace

// A group named with "yl", "oxy" or "oyl", and the other groups of
// TakesWaitingPrefixes, take the prefixes waiting before it ("4-chloromethyl",
// "2-chloroacetamido"). In the bracket of multiplied parents
// ("methylenebis(4-ethylphenol)") the link's record belongs to the parent,
// never to such a group: it is kept out of the scope until the last of
// them is read.
void NameParser::HoldLinkFromInnerGroups() {
  if (!m_link.join || m_link.closer == Token::None || !InOutermostScope()) return;
  NameScope& scope = *Scope();
  if (InnerGroupAhead(m_lexer, m_link.closer)) {
    if (m_link.held) return;
    for (PendingAttachment** r = &scope.pending; *r; r = &(*r)->next) {
      if ((*r)->atom != m_link.join) continue;
      PendingAttachment* record = *r;
      *r = record->next;
      record->next = nullptr;
      m_link.held.reset(record);
      return;
    }
  } else if (m_link.held) {
    // Back as the oldest record, where it waited.
    PendingAttachment** tail = &scope.pending;
    while (*tail) tail = &(*tail)->next;
    *tail = m_link.held.release();
  }
}

// The groups of the first parent placed with the link's record: one
// without a locant beside a link at locant 1 ("1,1'-oxydiethanol") would
// have taken that locant itself, and the reader does not keep the two on
// one carbon. The parent's locant 1 is kept for a link without locants.
void NameParser::NoteGroupsBesideLink(const PendingAttachment* list, const Fragment& fragment) {
  if (!m_link.join || !InOutermostScope()) return;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (r->atom == m_link.join) m_link.parentFirst = fragment.GetAtom(NumericLocant(1));
    if (r->atom && r->atom != m_link.join && r->kind != 5 && r->kind != 6 &&
        r->locant <= Role::EveryPosition) {
      m_link.unlocatedBeside = true;
    }
  }
}

// The first closing bracket at the parent's own level ends it, also where
// the parent's class word has opened its scope ("oxybis(acetic acid)
// diethyl ester"); the brackets of its prefixes close their own scopes
// ("methylenebis[6-(1,1-dimethylethyl)-4-methylphenol]").
bool NameParser::CloseMultipliedParentBracket() {
  if (!m_link.join || m_link.closer == Token::None || m_lexer.PeekToken() != m_link.closer ||
      OpenInnerBrackets(Scope()) != 0) {
    return false;
  }
  m_lexer.NextToken();
  m_link.closer = Token::None;
  return true;
}

// The settled parent, joined to the link, is copied onto the link's last
// atom once for each parent after the first.
bool NameParser::CopyMultipliedParents(bool beforeIons) {
  if (!m_link.join) return true;
  // The parenthesis opened after bis or tris was not closed where the parent ended.
  if (m_link.closer != Token::None) return m_lexer.ReportSyntaxError();
  XqMolBase& mol = *m_mol;
  // A salt's parents are copied before its ions are balanced (see
  // BalanceChargedIons): a charge found later would have been counted for
  // one parent only.
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (!beforeIons && atom.GetFormalCharge() != 0) {
      XqSystem::XqGlobalErrorHandler.Warning("Salts of multiplied parents are not read");
      return false;
    }
  }
  auto inLink = [this](const XqAtomBase* atom) {
    for (const XqAtomBase* known : m_link.atoms)
      if (known == atom) return true;
    return false;
  };
  // Conjunctive chains copy the first chain onto their other ring atoms;
  // the ring's own groups may stand beside it on its atom.
  const bool conjunctive = !m_link.ringPlaces.empty();
  XqAtomBase* parent = conjunctive ? m_link.chainEnd : nullptr;
  for (XqBondBase& bond : XqChem::XqBondsOf(*m_link.join)) {
    XqAtomBase* next = bond.GetNbr(m_link.join);
    if (conjunctive || inLink(next)) continue;
    if (parent || bond.GetOrder() != 1) return m_lexer.ReportSyntaxError();
    parent = next;
  }
  if (!parent || !parent->GetBond(m_link.join)) return m_lexer.ReportSyntaxError();
  // Before an inorganic acid "dithio" names oxygens replaced by sulfur
  // ("dithiodiphosphoric acid"), not two acids joined by -S-S-: the
  // doubled chalcogen joins parents at a carbon or a nitrogen only.
  if (IsDoubledChalcogen(m_link.join, m_link.end) && parent->GetAtomicNum() != 6 &&
      parent->GetAtomicNum() != 7) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "A doubled chalcogen link joins multiplied parents at carbon or nitrogen only");
    return false;
  }
  // Before an oxoacid ("thiodiphosphoric acid", "iminodiphosphoric acid") the
  // link stands for the oxygen between the central atoms; the first free
  // position would be a hydroxy oxygen, the link bonded to it.
  if (JoinsAtAcidOxygen(*parent, m_link.join)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "A link of multiplied acids between their central atoms is not read");
    return false;
  }
  std::vector<XqAtomBase*> side;
  CollectJoined(parent, m_link.join, side);
  // Without locants the link takes the parent's first free position, which
  // is the one chemists mean only on a parent of one or two carbons
  // (iminodiacetic acid; thiodipropionic acid means the 3,3' isomer), or
  // where all its positions are alike (oxydibenzene).
  unsigned carbons = 0;
  // The ester groups shared out among the parents are not the parent's.
  for (const XqAtomBase* atom : side) {
    bool ester = false;
    for (const XqAtomBase* e : m_link.esters) ester = ester || e == atom;
    carbons += atom->GetAtomicNum() == 6 && !ester ? 1 : 0;
  }
  // A ring of positions all alike whose groups all have locants
  // ("methylenebis(4-isocyanatobenzene)") is numbered from the link: it
  // takes locant 1, which no group of the name names.
  std::vector<XqAtomBase*> ring;
  for (XqAtomBase* atom : side)
    if (atom->IsInRing()) ring.push_back(atom);
  const bool fromLink = parent->IsInRing() && parent == m_link.parentFirst &&
                        !m_link.unlocatedBeside && AllPositionsAlike(ring);
  if (!conjunctive && m_link.first == 0 && carbons > 2 && !AllPositionsAlike(side) && !fromLink) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The link of multiplied parents needs locants on a parent of more than two carbons");
    return false;
  }
  // Locant 1 of a chain parent is the carbon its ending takes when the
  // ending has no locant of its own, and the reader does not keep the two
  // apart ("1,1'-oxydiethanol"); the ending of an acid or aldehyde is
  // always there ("1,1'-oxydiacetic acid"): such a link is not read. Where
  // the parent's groups all have locants ("1,1'-iminodipropan-2-ol", "1,1'-
  // oxybis(2-methoxyethane)") the link alone takes the chain's end.
  if (!conjunctive && LocantNumber(m_link.first) == 1 && !parent->IsInRing() &&
      (m_link.unlocatedBeside || HasEndingAtChainEnd(side, parent))) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The link of multiplied chain parents at locant 1 is not read");
    return false;
  }
  for (XqAtomBase* atom : side)
    if (inLink(atom)) return m_lexer.ReportSyntaxError();
  const unsigned copies = m_link.count - 1;
  if (m_link.end->GetImplicitHCount() < copies && !conjunctive) return m_lexer.ReportSyntaxError();
  // The groups named before the link are the first parent's alone; the
  // copies take back the hydrogens their bonds took.
  std::vector<unsigned> member(mol.GetAtomIndexLimit(), 0);
  for (XqAtomBase* atom : side) member[atom->GetIndex()] = 1;
  for (XqAtomBase* atom : m_link.before)
    if (atom->GetIndex() < member.size()) member[atom->GetIndex()] = 0;
  std::vector<std::pair<XqAtomBase*, unsigned>> freed;
  for (XqAtomBase* atom : side) {
    if (member[atom->GetIndex()] == 0) continue;
    unsigned order = 0;
    for (XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* next = bond.GetNbr(atom);
      if (member[next->GetIndex()] == 0 && next != m_link.join) order += bond.GetOrder();
    }
    if (order != 0) freed.emplace_back(atom, order);
  }
  XqChem::XqPartPredT<XqAtomBase> pred(member.data(), static_cast<unsigned>(member.size()));
  pred.selectedPart = 1;
  for (unsigned c = 0; c < copies; ++c) {
    // Indexed by the atoms of the molecule as it grows.
    std::vector<XqAtomBase*> toCopy(mol.GetAtomIndexLimit(), nullptr);
    XqChem::XqGraphMol handle(1);
    XqMolBase& copy = *handle;
    if (!XqChem::XqCopySubset(copy, mol, pred, false, false, toCopy.data()))
      return m_lexer.ReportSyntaxError();
    std::vector<XqAtomBase*> toMol(copy.GetAtomIndexLimit(), nullptr);
    if (!XqChem::XqAppendMolecule(mol, copy, toMol.data())) return m_lexer.ReportSyntaxError();
    auto imageOf = [&](const XqAtomBase* atom) {
      return toMol[toCopy[atom->GetIndex()]->GetIndex()];
    };
    XqAtomBase* image = imageOf(parent);
    // A ring group named on a conjunctive chain's place has taken its
    // hydrogen.
    XqAtomBase* place = conjunctive ? m_link.ringPlaces[c] : m_link.end;
    if (place->GetImplicitHCount() == 0) return m_lexer.ReportSyntaxError();
    XqBondBase* bond = mol.NewBond(place, image, 1);
    if (!bond) return m_lexer.ReportSyntaxError();
    bond->SetIntType(1);
    place->SetImplicitHCount(place->GetImplicitHCount() - 1);
    for (const auto& [atom, order] : freed) {
      XqAtomBase* copied = imageOf(atom);
      copied->SetImplicitHCount(copied->GetImplicitHCount() + order);
    }
    // "(2E,2'E)-": the primed letters go to the copy their primes count.
    for (const MultipliedLink::CopyStereo& d : m_link.stereo) {
      if (d.primes != c + 1) continue;
      // An atom left out of the copies (a group named before the link)
      // has no image to take the letter.
      if (!toCopy[d.atom->GetIndex()]) return FailUnsetDescriptor(d.code);
      XqAtomBase* copied = imageOf(d.atom);
      if (d.code == 'E' || d.code == 'Z') {
        if (XqBondBase* doubleBond = XqChem::XqFirstDoubleBond(*copied)) {
          m_notes.stereo.bonds.push_back({d.code, doubleBond});
          continue;
        }
      }
      m_notes.stereo.atoms.push_back({d.code, copied});
    }
    if (!m_link.groups.empty()) {
      std::vector<XqAtomBase*> images;
      for (const MultipliedLink::CopyGroup& g : m_link.groups)
        images.push_back(toCopy[g.base->GetIndex()] ? imageOf(g.base) : nullptr);
      if (!PlaceCopyGroups(c, images)) return false;
    }
  }
  m_link.join = nullptr;
  return true;
}

}  // namespace XqIUPAC
