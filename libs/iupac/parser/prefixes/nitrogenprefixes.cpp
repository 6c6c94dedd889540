// Unlocated prefixes that go to the nitrogen: of an amine named from an
// alkyl group ("ethylmethylamine", "diisopropylethylamine",
// "(2-fluorobenzyl)methylamine"): a plain acyclic alkyl or a bracketed
// prefix other than an aryl before the alkyl-yl is a second group on the
// nitrogen, not a substituent of the alkyl. Other prefixes keep their
// nesting ("phenylethylamine", "chloromethylamine"). Plain alkyl groups
// before formamide and acetamide go to the nitrogen too
// ("dimethylacetamide"), as before a trivial amine ("methylamphetamine");
// other groups stay on carbon ("chloroacetamide", "chloroamphetamine").
#include <vector>

#include "loop/peekword.h"
#include "loop/wordsets.h"
#include "prefixes/hyphenforblank.h"
#include "prefixes/nitrosoalkyls.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

// Whether the atoms joined to atom form a tree of bonds of order at most
// maxOrder whose every atom passes accept (checked as the walk reaches it).
template <class Accept>
bool IsTreeOf(XqAtomBase* atom, unsigned maxOrder, Accept accept) {
  std::vector<XqAtomBase*> seen{atom};
  unsigned bonds = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    XqAtomBase* a = seen[i];
    if (!accept(*a)) return false;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*a)) {
      if (bond.GetOrder() > maxOrder) return false;
      ++bonds;
      XqAtomBase* nbr = bond.GetNbr(a);
      bool known = false;
      for (XqAtomBase* s : seen) known = known || s == nbr;
      if (!known) seen.push_back(nbr);
    }
  }
  return bonds / 2 + 1 == seen.size();
}

namespace {

// An uncharged carbon outside aromatic rings: the atoms of alkyl, vinyl and
// allyl groups.
bool IsPlainCarbon(const XqAtomBase& a) {
  return a.GetAtomicNum() == 6 && a.GetFormalCharge() == 0 && !a.IsAromatic();
}

}  // namespace

bool IsAcyclicAlkylGroup(XqAtomBase* atom) { return IsTreeOf(atom, 1, IsPlainCarbon); }
bool IsOpenChainHydrocarbonGroup(XqAtomBase* atom) { return IsTreeOf(atom, ~0u, IsPlainCarbon); }

bool IsHaloalkylGroup(XqAtomBase* atom) {
  if (atom->GetAtomicNum() != 6) return false;
  bool halogen = false;
  const bool tree = IsTreeOf(atom, 1, [&halogen](const XqAtomBase& a) {
    const unsigned z = a.GetAtomicNum();
    if (z == 9 || z == 17 || z == 35 || z == 53) {
      halogen = true;
      return a.GetFormalCharge() == 0 && a.GetExplicitDegree() == 1;
    }
    return z == 6 && a.GetFormalCharge() == 0 && !a.IsAromatic();
  });
  return halogen && tree;
}

bool IsArylmethylGroup(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetFormalCharge() != 0 || atom.IsAromatic() ||
      atom.GetExplicitDegree() != 1 || HasAromaticBond(atom)) {
    return false;
  }
  const XqChem::XqBondBase* link = XqChem::XqFirst(XqChem::XqBondsOf(atom));
  const XqAtomBase* nbr = link ? link->GetNbr(&atom) : nullptr;
  if (!nbr || link->GetOrder() != 1 || nbr->GetAtomicNum() != 6) return false;
  if (nbr->IsAromatic() || HasAromaticBond(*nbr)) return true;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*nbr))
    if (bond.GetOrder() == 2 && bond.GetNbr(nbr)->GetAtomicNum() == 6) return true;
  return false;
}

namespace {

// An acyl group of a carboxylic acid: bonded through a carbon with a double
// bond to oxygen and no other bond but to carbon (formyl, acetyl, benzoyl).
bool IsCarboxylicAcylGroup(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetFormalCharge() != 0) return false;
  bool oxo = false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const unsigned element = bond.GetNbr(&atom)->GetAtomicNum();
    if (bond.GetOrder() == 2 && element == 8) {
      oxo = true;
    } else if (bond.GetOrder() != 1 || element != 6) {
      return false;
    }
  }
  return oxo;
}

}  // namespace

// A lone halogen atom named as a prefix (chloro, bromo).
bool IsHalogenPrefixAtom(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return (z == 9 || z == 17 || z == 35 || z == 53) && atom.GetExplicitDegree() == 0 &&
         atom.GetFormalCharge() == 0;
}

namespace {

// An aryl-substituted alkyl group (phenethyl, 3-phenylpropyl): a saturated
// acyclic carbon chain that carries aryl rings away from its attachment
// carbon (the arylmethyl groups, benzhydryl and trityl are not of them).
bool IsArylalkylGroup(XqAtomBase* atom) {
  std::vector<XqAtomBase*> seen{atom};
  unsigned bonds = 0;
  bool aryl = false;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    XqAtomBase* a = seen[i];
    if (a->GetAtomicNum() != 6 || a->GetFormalCharge() != 0 || a->IsAromatic() ||
        HasAromaticBond(*a)) {
      return false;
    }
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*a)) {
      if (bond.GetOrder() != 1) return false;
      XqAtomBase* nbr = bond.GetNbr(a);
      if (nbr->GetAtomicNum() == 6 && (nbr->IsAromatic() || HasAromaticBond(*nbr))) {
        if (a == atom) return false;
        aryl = true;
        continue;
      }
      ++bonds;
      bool known = false;
      for (XqAtomBase* s : seen) known = known || s == nbr;
      if (!known) seen.push_back(nbr);
    }
  }
  return aryl && bonds / 2 + 1 == seen.size();
}

// The bonds among the atoms joined to start (atoms gets their count): one
// fewer than the atoms for a tree, as many or more with a ring.
unsigned JoinedBonds(XqAtomBase* start, unsigned& atoms) {
  std::vector<XqAtomBase*> seen{start};
  unsigned ends = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*seen[i])) {
      ++ends;
      XqAtomBase* nbr = bond.GetNbr(seen[i]);
      bool known = false;
      for (XqAtomBase* s : seen) known = known || s == nbr;
      if (!known) seen.push_back(nbr);
    }
  }
  atoms = static_cast<unsigned>(seen.size());
  return ends / 2;
}

}  // namespace

// An aryl group: its attachment atom is a ring atom of an aromatic or
// Kekule ring (phenyl, naphthyl, tolyl).
bool IsArylGroup(XqAtomBase* atom) {
  if (atom->GetAtomicNum() != 6) return false;
  if (atom->IsAromatic() || HasAromaticBond(*atom)) return true;
  // A Kekule ring: a double bond to carbon, and a ring in the group (vinyl
  // and isopropenyl are no aryl groups).
  bool doubleBond = false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom))
    doubleBond = doubleBond || (bond.GetOrder() == 2 && bond.GetNbr(atom)->GetAtomicNum() == 6);
  if (!doubleBond || atom->GetExplicitDegree() != 2) return false;
  unsigned atoms = 0;
  return JoinedBonds(atom, atoms) >= atoms;
}

// A cycloalkyl group: a hydrocarbon group with a ring whose attachment is
// a saturated ring carbon (cyclohexyl, cyclopropyl).
bool IsCycloalkylGroup(XqAtomBase* atom) {
  if (atom->GetExplicitDegree() != 2 || atom->IsAromatic() || HasAromaticBond(*atom)) {
    return false;
  }
  std::vector<XqAtomBase*> seen{atom};
  unsigned bonds = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    XqAtomBase* a = seen[i];
    if (a->GetAtomicNum() != 6) return false;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*a)) {
      if (a == atom && bond.GetOrder() != 1) return false;
      ++bonds;
      XqAtomBase* nbr = bond.GetNbr(a);
      bool known = false;
      for (XqAtomBase* s : seen) known = known || s == nbr;
      if (!known) seen.push_back(nbr);
    }
  }
  return bonds / 2 >= seen.size();
}

namespace {

// A chain stem's alkyl, then the word: amine (methylamine, ethylamine) or
// the amino prefix ("(phenylethyl)methylamino" after the bracket).
bool AlkylThenWordAhead(NameLexer& lexer, TokenCode word) {
  const char* saved = lexer.GetPosition();
  const bool found = ChainStemLength(lexer.NextToken()) != 0 && lexer.NextToken() == Word::YL &&
                     lexer.PeekToken() == word;
  lexer.SetPosition(saved);
  return found;
}

// A cycloalkyl group (cyclo, its size stem, -yl), then the word
// ("cyclohexylamine").
bool CycloalkylThenWordAhead(NameLexer& lexer, TokenCode word) {
  const char* saved = lexer.GetPosition();
  const bool found = lexer.NextToken() == Word::CYCLO && lexer.NextToken() != Token::End &&
                     lexer.NextToken() == Word::YL && lexer.PeekToken() == word;
  lexer.SetPosition(saved);
  return found;
}

// The amino prefix right after the -yl ("(2-hydroxyethyl)methylamino"), or
// a carbamoyl-type prefix whose nitrogen takes the groups before it
// ("(2-hydroxyethyl)methylcarbamoyl"): the nitrogen takes one group beside
// the alkyl.
bool AminoPrefixAhead(NameLexer& lexer) {
  const TokenCode next = lexer.PeekToken();
  return next == Word::AMINO || PrefixClass(next) == PrefixKind::CarbamoylPrefix;
}

// The bonds less one of a mononuclear hydride's stem, else 0.
unsigned HydrideStemRoom(TokenCode word) {
  switch (word) {
    case Word::SILAN:
    case Word::GERMAN:
    case Word::STANNAN:
    case Word::PLUMBAN: return 3;
    case Word::BORAN:
    case Word::ALUMAN:
    case Word::GALLAN:
    case Word::PHOSPHAN:
    case Word::ARSAN:
    case Word::STIBAN:
    case Word::BISMUTHAN: return 2;
    case Word::SULFAN:
    case Word::SELAN:
    case Word::TELLAN: return 1;
    default: return 0;
  }
}

// The next word, read past a "di" or "tri" before it; copies gets the count
// (1 without one).
TokenCode NextCountedWord(NameLexer& lexer, unsigned& copies) {
  TokenCode token = lexer.NextToken();
  copies = 1;
  if (token == Word::DI || token == Word::TRI) {
    copies = token == Word::DI ? 2 : 3;
    token = lexer.NextToken();
  }
  return token;
}

// The bonds of an organometallic centre named by its element word
// ("tetraethyllead", "diethylzinc", "trimethylaluminium"), else 0.
unsigned OrganometalBonds(TokenCode word) {
  switch (word) {
    case Word::BERYLLIUM:
    case Word::MAGNESIUM:
    case Word::ZINC:
    case Word::CADMIUM:
    case Word::MERCURY: return 2;
    case Word::BORON:
    case Word::ALUMINIUM:
    case Word::GALLIUM:
    case Word::INDIUM:
    case Word::THALLIUM:
    case Word::ARSENIC:
    case Word::ANTIMONY:
    case Word::BISMUTH: return 3;
    case Word::SILICON:
    case Word::GERMANIUM:
    case Word::TIN:
    case Word::LEAD: return 4;
    default: return 0;
  }
}

// The room an organometallic centre's word leaves beside the group before it:
// its bonds less that group and the anions of the one word after it
// ("dimethylphenyltin chloride"); 0 where more words follow. The lexer stands
// after the metal word.
unsigned OrganometalRoom(NameLexer& lexer, unsigned bonds) {
  unsigned anions = 0;
  if (lexer.PeekToken() == Token::WordSeparator) {
    lexer.NextToken();
    NextCountedWord(lexer, anions);
    if (lexer.PeekToken() != Token::End) return 0;
  } else if (lexer.PeekToken() != Token::End) {
    return 0;
  }
  return bonds > anions + 1 ? bonds - anions - 1 : 0;
}

// The groups that the central atom of the word after an -yl takes beside
// that group (its bonds less one), or 0 where the word has no such atom:
// "ethylmethylphenylphosphine", "benzylethyldimethylammonium". hydride
// tells a mononuclear hydride other than an amine, whose central atom takes
// halogen and alkoxy groups ("dichlorophenylphosphine"). A hyphen may stand
// before the word: a CAS heading put back after its prefixes
// ("Phosphine, dimethylphenyl-").
unsigned CentralAtomRoom(NameLexer& lexer, bool* hydride = nullptr) {
  const char* saved = lexer.GetPosition();
  TokenCode word = lexer.NextToken();
  if (word == Token::Hyphen) word = lexer.NextToken();
  // A blank before an onium word parts nothing ("benzyltrimethyl ammonium").
  if (word == Token::WordSeparator) {
    word = lexer.NextToken();
    if (!IsOniumOfRun(word)) word = Token::WordSeparator;
  }
  const TokenCode after = lexer.PeekToken();
  if (hydride) *hydride = false;
  // An organometallic centre ("methylphenylmercury", "tributylvinyltin"):
  // its groups are named run together before it, as a hydride's are.
  if (const unsigned bonds = OrganometalBonds(word)) {
    const unsigned room = OrganometalRoom(lexer, bonds);
    lexer.SetPosition(saved);
    if (hydride) *hydride = room != 0;
    return room;
  }
  lexer.SetPosition(saved);
  switch (word) {
    case Word::AMINE:
    case Word::AMINE_OXIDE: return 2;
    case Word::PHOSPHINE:
    case Word::ARSINE:
    case Word::STIBINE:
    case Word::BISMUTHINE:
      if (hydride) *hydride = true;
      return 2;
    // The group of a mononuclear hydride: its attachment takes one bond
    // ("dimethylphenylsilyl").
    case Word::SILYL:
    case Word::GERMYL:
    case Word::STANNYL: return 2;
    default: break;
  }
  // A mononuclear hydride named by its stem and "e" ("dimethylphenylsilane")
  // or by its stem and one "ol", whose hydroxy takes a bond
  // ("dimethylphenylsilanol").
  if (after == Word::E || after == Word::OL) {
    unsigned room = HydrideStemRoom(word);
    if (after == Word::OL && room != 0) --room;
    if (hydride) *hydride = room != 0;
    return room;
  }
  // An onium word ends the name's cation; "ammoniumyl" is a group.
  if (after == Word::YL) return 0;
  switch (word) {
    case Word::AMMONIUM:
    case Word::AMINIUM:
    case Word::PHOSPHONIUM:
    case Word::ARSONIUM:
    case Word::STIBONIUM:
    case Word::BISMUTHONIUM: return 3;
    case Word::OXONIUM:
    case Word::SULFONIUM:
    case Word::SELENONIUM:
    case Word::TELLURONIUM: return 2;
    case Word::FLUORONIUM:
    case Word::CHLORONIUM:
    case Word::BROMONIUM:
    case Word::IODONIUM: return 1;
    default: return 0;
  }
}

// A group that a hydride's central atom takes as readily as a carbon group:
// a halogen atom, or an alkoxy or acyloxy group, whose oxygen bonds to its
// carbon only (methoxy, acetoxy).
bool IsCentralAtomGroup(const XqAtomBase& atom) {
  if (IsHalogenPrefixAtom(atom)) return true;
  if (atom.GetAtomicNum() != 8 || atom.GetFormalCharge() != 0 || atom.GetExplicitDegree() != 1)
    return false;
  const XqChem::XqBondBase* link = XqChem::XqFirst(XqChem::XqBondsOf(atom));
  return link && link->GetOrder() == 1 && link->GetNbr(&atom)->GetAtomicNum() == 6;
}

// A bracketed group that ends in -yl ("(phenylethyl)", "(2-phenylethyl)"),
// read past its closing bracket; false where the words differ.
bool BracketedGroupAhead(NameLexer& lexer) {
  if (lexer.NextToken() != Token::OpenParen) return false;
  unsigned depth = 1;
  TokenCode last = 0;
  for (;;) {
    const TokenCode token = lexer.NextToken();
    if (token == Token::None || token == Token::End || token == Token::WordSeparator) return false;
    if (token == Token::OpenParen) ++depth;
    if (token == Token::CloseParen && --depth == 0) return last == Word::YL;
    last = token;
  }
}

// A run of plain alkyl or phenyl groups, each a chain stem, branched alkyl
// stem or "phen" and -yl with or without a multiplier, then a word with a central atom
// ("ethyldimethylammonium" after "benzyl"): the room of that atom, with the run's groups counted in
// groups; 0 where the words differ. With vinyl, a group of one word, the run may name a hydride's
// groups ("methylvinylsilane"), as may a bracketed group ("methyl(phenylethyl)silane"). hydride as
// CentralAtomRoom; stems gets the run's stem words and central the word with the central atom.
unsigned CentralAtomRoomAfterAlkyls(NameLexer& lexer, unsigned& groups, bool* hydride = nullptr,
                                    std::vector<TokenCode>* stems = nullptr,
                                    TokenCode* central = nullptr) {
  const char* saved = lexer.GetPosition();
  groups = 0;
  unsigned room = 0;
  if (hydride) *hydride = false;
  if (central) *central = 0;
  bool bracketed = false;
  bool cycloalkyl = false;
  TokenCode amine = Token::None;
  for (;;) {
    const char* start = lexer.GetPosition();
    unsigned copies = 1;
    TokenCode token = NextCountedWord(lexer, copies);
    // A cycloalkyl of one stem ("cyclohexyl") before an amine is one of
    // its nitrogen's groups as an alkyl is ("benzylmethylcyclohexylamine").
    bool ring = false;
    if (token == Word::CYCLO) {
      token = lexer.NextToken();
      ring = ChainStemLength(token) != 0 || IsMultiplierToken(token);
      cycloalkyl = cycloalkyl || ring;
    }
    const bool alkyl = ring || ChainStemLength(token) != 0 || token == Word::PHEN ||
                       PrefixClass(token) == PrefixKind::BranchedAlkyl;
    const bool vinyl = hydride && token == Word::VINYL;
    if (hydride && copies == 1 && token == Token::OpenParen) {
      lexer.SetPosition(start);
      if (BracketedGroupAhead(lexer)) {
        ++groups;
        bracketed = true;
        continue;
      }
      break;
    }
    if (!vinyl && (!alkyl || lexer.NextToken() != Word::YL)) {
      lexer.SetPosition(start);
      if (groups != 0) room = CentralAtomRoom(lexer, hydride);
      amine = lexer.PeekToken();
      if (central && room != 0) *central = amine;
      break;
    }
    if (stems) stems->push_back(token);
    groups += copies;
  }
  lexer.SetPosition(saved);
  // A bracketed group in the run only before a hydride word: an amine's run keeps its rules.
  if (bracketed && !*hydride) room = 0;
  // A cycloalkyl in the run only before an amine word: the hydrides' runs
  // keep their rules.
  if (cycloalkyl && amine != Word::AMINE) room = 0;
  return room;
}

// A run of groups a hydride's central atom takes, halogen or alkoxy groups
// among them, then a mononuclear hydride word: "trichlorosilane",
// "methyldichlorosilane", "triethoxysilane" after a group. Each is a
// halogen, a chain stem and "oxy", or a chain stem or "phen" and -yl, with or
// without "di" or "tri". False where the words differ; room gets the room
// the central atom has left beside the run and the group before it.
bool HydrideAfterHalogenRun(NameLexer& lexer, unsigned& room) {
  const char* saved = lexer.GetPosition();
  bool centralGroup = false;
  unsigned groups = 0;
  bool hydride = false;
  room = 0;
  for (;;) {
    const char* start = lexer.GetPosition();
    unsigned copies = 1;
    TokenCode token = NextCountedWord(lexer, copies);
    groups += copies;
    if (token == Word::FLUORO || token == Word::CHLORO || token == Word::BROMO ||
        token == Word::IODO) {
      centralGroup = true;
      continue;
    }
    if (ChainStemLength(token) != 0 || token == Word::PHEN) {
      const TokenCode ending = lexer.NextToken();
      if (ending == Word::YL) continue;
      if (ending == Word::OXY && token != Word::PHEN) {
        centralGroup = true;
        continue;
      }
    }
    groups -= copies;
    lexer.SetPosition(start);
    if (centralGroup) room = CentralAtomRoom(lexer, &hydride);
    break;
  }
  lexer.SetPosition(saved);
  room = hydride && room > groups ? room - groups : 0;
  return hydride && centralGroup;
}

// True where the run after the group names that group again: a methyl
// before "dimethyl" carries the prefixes before it, for one central atom
// would hold three methyls, named "trimethyl" ("chloromethyldimethylsilane"
// is (chloromethyl)dimethylsilane).
bool RunNamesGroupAgain(const Fragment* group, const std::vector<TokenCode>& stems) {
  if (!group) return true;
  XqAtomBase* first = FirstAtom(*group);
  if (!first) return true;
  const bool aryl = IsArylGroup(first);
  const bool vinyl = !aryl && first->GetAtomicNum() == 6 && !IsAcyclicAlkylGroup(first);
  unsigned carbons = 0;
  for (XqAtomBase* atom : group->m_atoms)
    if (atom && atom->GetAtomicNum() == 6) ++carbons;
  for (TokenCode stem : stems) {
    if (stem == Word::PHEN && aryl) return true;
    if (stem == Word::VINYL && vinyl) return true;
    if (!aryl && !vinyl && ChainStemLength(stem) == carbons) return true;
  }
  return false;
}

// Unlocated halogen and alkoxy groups, with no other groups among them,
// waiting before the first of a hydride's carbon groups.
bool CentralAtomGroupsOnly(const PendingAttachment* pending, unsigned& count) {
  count = 0;
  for (const PendingAttachment* r = pending; r; r = r->next, ++count) {
    const bool unlocated =
        r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens;
    if (r->kind != 1 || !r->atom || !unlocated || !IsCentralAtomGroup(*r->atom)) return false;
  }
  return count != 0;
}

// Unlocated plain groups, at least one of them an arylmethyl group
// ("benzyl", "allyl"), waiting before an alkyl-yl that alkyl groups follow
// up to a central atom: the groups run together name that atom's groups
// ("benzylethylmethylamine"), as they would with the alkyl-yl last. Plain
// alkyls alone keep the chain rules ("ethylhexylmethylamine").
bool ArylmethylRunBeforeAlkyls(const PendingAttachment* pending, unsigned& count) {
  bool arylmethyl = false;
  count = 0;
  for (const PendingAttachment* r = pending; r; r = r->next, ++count) {
    if (r->kind != 1 || !r->atom || r->locant != 0) return false;
    const bool benzylLike = IsArylmethylGroup(*r->atom);
    if (!benzylLike && !IsAcyclicAlkylGroup(r->atom)) return false;
    arylmethyl = arylmethyl || benzylLike;
  }
  return arylmethyl;
}

// Unlocated haloalkyl groups written without brackets, and nothing else,
// waiting before an alkyl-yl: the halogen and the alkyl before it make one
// group ("chloromethyl"), which the -yl after it does not carry.
bool HaloalkylRunPending(const PendingAttachment* pending, const XqAtomBase* bracketGroup,
                         unsigned& count) {
  count = 0;
  for (const PendingAttachment* r = pending; r; r = r->next, ++count) {
    if (r->kind != 1 || !r->atom || r->locant != 0 || r->atom == bracketGroup ||
        !IsHaloalkylGroup(r->atom)) {
      return false;
    }
  }
  return count != 0;
}

// Unlocated groups written without brackets, each one that `accept` takes:
// count gets their number.
bool UnbracketedUnlocatedRun(const PendingAttachment* pending, const XqAtomBase* bracketGroup,
                             unsigned& count, bool (*accept)(XqAtomBase*)) {
  count = 0;
  for (const PendingAttachment* r = pending; r; r = r->next, ++count) {
    const bool unlocated =
        r->locant == 0 || r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens;
    if (r->kind != 1 || !r->atom || !unlocated || r->atom == bracketGroup) return false;
    if (!accept(r->atom)) return false;
  }
  return count != 0;
}

// Unlocated groups written without brackets that a hydride's central atom
// takes beside a ring group: plain, unsaturated or halogenated open-chain
// groups, cycloalkyl and aryl groups and the central atom's halogen and
// alkoxy groups ("cyclohexylmethyldimethoxysilane" names four groups of the
// silicon, not a cyclohexylmethyl group).
bool RunGroupsOfCentralAtom(const PendingAttachment* pending, const XqAtomBase* bracketGroup,
                            unsigned& count) {
  return UnbracketedUnlocatedRun(pending, bracketGroup, count, [](XqAtomBase* atom) {
    return IsOpenChainHydrocarbonGroup(atom) || IsHaloalkylGroup(atom) || IsArylGroup(atom) ||
           IsCycloalkylGroup(atom) || IsCentralAtomGroup(*atom);
  });
}

// Unlocated open-chain hydrocarbon or aryl groups alone, written without
// brackets: count gets their number.
bool PlainRunOfCentralAtom(const PendingAttachment* pending, const XqAtomBase* bracketGroup,
                           unsigned& count) {
  return UnbracketedUnlocatedRun(pending, bracketGroup, count, [](XqAtomBase* atom) {
    return IsOpenChainHydrocarbonGroup(atom) || IsArylGroup(atom);
  });
}

// The records waiting in a list.
unsigned RecordCount(const PendingAttachment* list) {
  unsigned count = 0;
  for (const PendingAttachment* r = list; r; r = r->next) ++count;
  return count;
}

// A metal word that ends the name and whose atom takes two bonds, an
// organyl group and a halogen ("phenylmagnesium" with "bromo" before it).
bool DivalentMetalEndsName(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  TokenCode metal = lexer.NextToken();
  // The uninverted CAS heading keeps its hyphen ("bromophenyl-magnesium").
  if (metal == Token::Hyphen) metal = lexer.NextToken();
  const TokenCode after = lexer.PeekToken();
  lexer.SetPosition(saved);
  if (after != Token::End) return false;
  switch (metal) {
    case Word::MAGNESIUM:
    case Word::ZINC:
    case Word::CADMIUM: return true;
    default: return false;
  }
}

// A group without a ring among its atoms ("2-hydroxyethyl", "2-chloroethyl").
bool IsOpenChainSubstituent(XqAtomBase* atom) {
  unsigned atoms = 0;
  return JoinedBonds(atom, atoms) + 1 == atoms;
}

// A carbon with single bonds only and on no ring: the attachment of an alkyl
// group, whatever it carries further on.
bool IsSaturatedChainCarbon(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetFormalCharge() != 0 || atom.IsAromatic() ||
      AtomOnRing(atom)) {
    return false;
  }
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetOrder() != 1 || bond.IsAromatic()) return false;
  return true;
}

// The group being read is an open-chain one (an alkyl or vinyl, not a ring).
bool IsOpenChainGroup(const Fragment* group) {
  XqAtomBase* first = group ? FirstAtom(*group) : nullptr;
  return first && IsOpenChainSubstituent(first);
}

// A nitrogen of an amine: neutral, not aromatic, with hydrogens, and bonded
// by single bonds to carbons none of which is an acyl carbon.
bool IsAmineNitrogen(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 7 || atom.GetFormalCharge() != 0 || atom.GetImplicitHCount() == 0 ||
      atom.IsAromatic()) {
    return false;
  }
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* carbon = bond.GetNbr(&atom);
    if (bond.GetOrder() != 1 || carbon->GetAtomicNum() != 6) return false;
    // An acyl carbon makes an amide or carbamate nitrogen.
    for (const XqChem::XqBondBase& other : XqChem::XqBondsOf(*carbon))
      if (other.GetOrder() == 2 && other.GetNbr(carbon)->GetAtomicNum() != 6) return false;
  }
  return true;
}

}  // namespace

namespace {

// Whether scope's waiting records are two copies of one unlocated ring group
// (aryl or cycloalkyl, not the bracketed group) before the open-chain group
// being read, with a hydride of silicon, germanium or tin named by its stem
// after it ("diphenylmethylsilane", "dicyclohexylmethylsilane") that has
// room for them.
bool RingCopiesBeforeTetrelHydride(NameLexer& lexer, const NameScope& scope,
                                   const XqAtomBase* bracketGroup, const Fragment* group) {
  unsigned records = 0;
  for (const PendingAttachment* r = scope.pending; r; r = r->next, ++records) {
    if (!r->atom || r->kind != 1 || !r->multiplied || r->copies != 2 ||
        !IsUnlocatedRole(r->locant) || r->atom == bracketGroup)
      return false;
  }
  if (records != 2 || !IsOpenChainGroup(group)) return false;
  for (const PendingAttachment* r = scope.pending; r; r = r->next)
    if (!IsArylGroup(r->atom) && !IsCycloalkylGroup(r->atom)) return false;
  const TokenCode word = PeekWordPast(lexer, Token::Hyphen);
  if (word != Word::SILAN && word != Word::GERMAN && word != Word::STANNAN) return false;
  bool hydride = false;
  const unsigned room = CentralAtomRoom(lexer, &hydride);
  return hydride && records <= room;
}

// "di-tert-butyl-methylamine", "di-sec-butyl-ethylamine": copies of a
// branched alkyl that a hyphen ends before an alkyl-yl and "amine" wait for
// the atom with most hydrogens, the alkyl's carbon; a chemist means the
// nitrogen's groups, as of "di-tert-butylmethylamine" and
// "diethyl-methylamine". Two groups at most, each an unlocated open-chain
// alkyl.
void HyphenedAlkylCopiesGoToAmineNitrogen(NameScope& scope, NameLexer& lexer) {
  unsigned count = 0;
  bool waiting = false;
  for (const PendingAttachment* r = scope.resolved; r; r = r->next) {
    if (r->kind != 1 || !r->atom || r->segment == 0 || !IsAcyclicAlkylGroup(r->atom) ||
        (r->locant != Role::MostHydrogens && r->locant != Role::FirstWithHydrogens) || ++count > 2)
      return;
    waiting = waiting || r->locant == Role::MostHydrogens;
  }
  if (!waiting || PeekWordPast(lexer, Token::Hyphen) != Word::AMINE) return;
  for (PendingAttachment* r = scope.resolved; r; r = r->next)
    if (r->locant == Role::MostHydrogens) r->locant = Role::FirstWithHydrogens;
}

}  // namespace

bool NameParser::PrefixesGoToAmineNitrogen(bool cyclic, unsigned order, bool locatedOnly) {
  NameScope& scope = *Scope();
  if (order != 1 || scope.count != 0) return false;
  if (!scope.pending) {
    // A hyphen before the alkylamine handed its copies on already
    // ("di-tert-butyl-methylamine"): on the nitrogen, as without it.
    if (!cyclic && !locatedOnly) HyphenedAlkylCopiesGoToAmineNitrogen(scope, m_lexer);
    return false;
  }
  if (RunFillsElementParent()) return true;
  // Copies of one ring group before a silane's, germane's or stannane's
  // last open-chain group are its central atom's too ("diphenylmethylsilane"
  // is methyldiphenylsilane, as sold and cited; the benzhydryl group is
  // written in brackets there).
  if (RingCopiesBeforeTetrelHydride(m_lexer, scope, m_bracketGroup, m_fragment.get())) {
    MovePendingToResolved();
    return true;
  }
  // "bromophenylmagnesium": a lone unlocated halogen before the one group of
  // a metal that takes two bonds is the metal's, which would otherwise be
  // left with one bond (phenylmagnesium bromide).
  const PendingAttachment* only = scope.pending;
  if (!only->next && !scope.resolved && only->kind == 1 && only->atom &&
      (only->locant == Role::FirstWithHydrogens || only->locant == Role::MostHydrogens ||
       only->locant == 0) &&
      IsHalogenPrefixAtom(*only->atom) && DivalentMetalEndsName(m_lexer)) {
    MovePendingToResolved();
    return true;
  }
  bool hydride = false;
  unsigned room = CentralAtomRoom(m_lexer, &hydride);
  // "benzylcyclohexylmethylamine": a cycloalkyl-yl in the run is one of the
  // central atom's groups as an alkyl-yl is; the run's arylmethyl group on
  // the ring carbon that bonds the chain would be a reading nobody means.
  if (room == 0 && cyclic && order == 1 && !locatedOnly) {
    unsigned groups = 0;
    unsigned records = 0;
    const unsigned ahead = CentralAtomRoomAfterAlkyls(m_lexer, groups);
    if (ahead != 0 && ArylmethylRunBeforeAlkyls(scope.pending, records) &&
        records + 1 + groups <= ahead + 1) {
      MovePendingToResolved();
      return true;
    }
  }
  if (room == 0 && !cyclic && order == 1 && !locatedOnly) {
    unsigned groups = 0;
    unsigned records = 0;
    bool aheadHydride = false;
    std::vector<TokenCode> stems;
    const unsigned ahead = CentralAtomRoomAfterAlkyls(m_lexer, groups, &aheadHydride, &stems);
    // The waiting groups, this -yl and the alkyls after it all on the one
    // atom.
    if (ahead != 0 && ArylmethylRunBeforeAlkyls(scope.pending, records) &&
        records + 1 + groups <= ahead + 1) {
      MovePendingToResolved();
      return true;
    }
    // "chloromethylmethylphenylsilane": a haloalkyl before an alkyl-yl that
    // other groups follow up to the central atom is a group of its own.
    if (ahead != 0 && IsOpenChainGroup(m_fragment.get()) &&
        HaloalkylRunPending(scope.pending, m_bracketGroup, records) &&
        records + 1 + groups <= ahead + 1) {
      MovePendingToResolved();
      return true;
    }
    // "chloromethylphenyldimethylsilane", "dimethylphenylvinylsilane": the
    // groups before a ring group are a hydride's where the run's groups
    // fill its central atom; on the ring they would leave it hydrogens that
    // a chemist would have named.
    if (ahead != 0 && aheadHydride && !IsOpenChainGroup(m_fragment.get()) &&
        RunGroupsOfCentralAtom(scope.pending, m_bracketGroup, records) &&
        records + 1 + groups == ahead + 1) {
      MovePendingToResolved();
      return true;
    }
    // "methylphenylvinylsilane": three or more plain groups run together
    // before a hydride are all its central atom's where they fit there,
    // as in "dimethylphenylsilane"; the ring would carry none of them.
    if (ahead != 0 && aheadHydride && !IsOpenChainGroup(m_fragment.get()) &&
        PlainRunOfCentralAtom(scope.pending, m_bracketGroup, records) &&
        records + 1 + groups >= 3 && records + 1 + groups <= ahead + 1) {
      MovePendingToResolved();
      return true;
    }
    // "dichloromethylphenylsilane": halogen or alkoxy groups before a
    // hydride's carbon groups are its central atom's where all fit there;
    // a chemist names (dichloromethyl)phenylsilane with its brackets.
    if (ahead != 0 && aheadHydride && CentralAtomGroupsOnly(scope.pending, records) &&
        records + 1 + groups <= ahead + 1 && !RunNamesGroupAgain(m_fragment.get(), stems)) {
      MovePendingToResolved();
      return true;
    }
  }
  bool halogenRunAhead = false;
  if (room == 0 && !cyclic && !locatedOnly) {
    // "phenylethylmethyldichlorosilane": plain groups before an alkyl-yl
    // that a hydride's halogen or alkoxy groups follow are the central
    // atom's, where they fit there; halogens before them stay where they
    // are ("chloromethylmethyldichlorosilane").
    halogenRunAhead = HydrideAfterHalogenRun(m_lexer, room) && room != 0;
  }
  // The word after the -yl is the central atom (amine, ammonium), not
  // another alkyl ("N-benzylidenemethylethylamine" keeps its
  // benzylidenemethyl group on the ethylamine's nitrogen).
  const bool centralAtomNext = room != 0;
  // Before an amino prefix the nitrogen takes one more group, the open-chain
  // group in brackets of CAS's "[(2-hydroxyethyl)methylamino]": on the alkyl
  // it would make a longer chain, named by its own stem.
  const bool amino = room == 0 && !cyclic && !locatedOnly && AminoPrefixAhead(m_lexer);
  if (amino) room = 1;
  if (room == 0) {
    // "N,N-dimethylcyclohexylmethylamine": the group and an alkyl-yl run
    // together before the amine; only the N-located prefixes are the
    // nitrogen's, the others stay on the group.
    if (!AlkylThenWordAhead(m_lexer, Word::AMINE)) return false;
    locatedOnly = true;
  }
  // The newest records: the last bracket's group and its copies
  // ("bis(2-hydroxyethyl)").
  const unsigned copies = scope.pending->atom == m_bracketGroup ? m_bracketCopies : 0;
  // An N locant ("N-methylcyclohexylamine") names the amine's nitrogen
  // when the group before the -yl has none of its own.
  const bool groupHasNitrogen =
      m_fragment && FindAtomByLocant(kFirstAttachment, m_fragment.get(), 1, nullptr, 0);
  // Before an open-chain group a haloalkyl written without brackets is a
  // group of the central atom too ("chloromethylmethyldichlorosilane",
  // "chloromethyldimethylvinylsilane"): the -yl after it would make a longer
  // chain that nobody names so.
  const bool openChain = !cyclic && IsOpenChainGroup(m_fragment.get());
  // An open-chain group of one word just before "amine" or "ammonium"
  // (allyl, propargyl) is the alkyl of an alkylamine: the plain groups run
  // together before it are the nitrogen's, as before an alkyl's -yl
  // ("methylallylamine" is N-methylallylamine, as "methylethylamine" is
  // N-methylethylamine).
  if (locatedOnly && openChain && centralAtomNext && !hydride) {
    const TokenCode word = PeekWordPast(m_lexer, Token::Hyphen);
    if (word == Word::AMINE || word == Word::AMINE_OXIDE || word == Word::AMMONIUM)
      locatedOnly = false;
  }
  // Before a hydride's last group, a run whose groups fill its central atom
  // names them all ("chloromethyldimethylphenylsilane", "Silane,
  // ethenyldimethylphenyl-"): no group carries another. A group in brackets
  // is one of them ("(chloromethyl)dimethylphenylsilane",
  // "(4-chlorophenyl)dimethylphenylsilane"): nested, the run would have no
  // positions on the group.
  // So does a run of carbon groups before a methyl that the central atom's
  // halogen or alkoxy groups follow ("phenylmethyldichlorosilane",
  // "cyclohexylmethyldimethoxysilane": no benzyl or cyclohexylmethyl group);
  // a longer alkyl keeps its group ("phenylethyldichlorosilane"), and a
  // halogen its haloalkyl ("chloromethyldichlorosilane").
  if (halogenRunAhead) {
    const XqAtomBase* first = m_fragment ? FirstAtom(*m_fragment) : nullptr;
    bool methyl = first && first->GetAtomicNum() == 6 && first->GetExplicitDegree() == 0;
    for (const PendingAttachment* r = scope.pending; r && methyl; r = r->next)
      methyl = r->atom && !IsCentralAtomGroup(*r->atom);
    halogenRunAhead = methyl;
  }
  unsigned runCount = 0;
  const bool fills = (hydride || halogenRunAhead) && !locatedOnly &&
                     RunGroupsOfCentralAtom(scope.pending, nullptr, runCount) &&
                     runCount + RecordCount(scope.resolved) == room;
  // Or the rest of a run of plain groups that a ring group before it gave
  // to the central atom ("methylphenylvinylsilane"). "diphenylmethylsilane"
  // keeps its diphenylmethyl group.
  unsigned plainCount = 0;
  unsigned plainTaken = 0;
  const bool plainRun = hydride && !locatedOnly && !fills && scope.resolved &&
                        PlainRunOfCentralAtom(scope.pending, m_bracketGroup, plainCount) &&
                        PlainRunOfCentralAtom(scope.resolved, nullptr, plainTaken) &&
                        plainCount + plainTaken <= room;
  // Before an onium word, groups run together that fill its atom with this
  // -yl are all its own ("(3-hydroxyphenyl)dimethylethylammonium"): an aryl
  // group on the alkyl would leave the quaternary cation a hydrogen that the
  // name has no group for.
  const bool oniumFilled = centralAtomNext && !hydride && !locatedOnly && room == 3 &&
                           RecordCount(scope.pending) + RecordCount(scope.resolved) == room;
  // The run's arylmethyl and alkyl groups that the central atom took at a
  // cycloalkyl-yl before this one.
  // A hyphen ends a stretch of its own ("benzyl-cyclohexylmethyl-amine").
  unsigned taken = 0;
  bool runTaken =
      centralAtomNext && !locatedOnly && ArylmethylRunBeforeAlkyls(scope.resolved, taken);
  for (const PendingAttachment* r = scope.resolved; runTaken && r; r = r->next)
    runTaken = r->segment == 0 && !r->hyphenEnded;
  // Substituted groups in brackets, and the central atom's own groups.
  bool substituted = false;
  unsigned onCentralAtom = 0;
  unsigned index = 0;
  // An unlocated ylidene alone before the alkyl of an alkylamine
  // ("benzylidenemethylamine"): the nitrogen's, as with its N locant; a
  // chemist names the enamine 2-phenylethenamine, never so.
  PendingAttachment* unlocatedYlidene = nullptr;
  for (PendingAttachment* r = scope.pending; r; r = r->next, ++index) {
    if (!r->atom) return false;
    // Just before the nitrogen's word an N-located ylidene is the
    // nitrogen's too, its double bond making the imine
    // ("N-benzylidenemethylamine", CH3-N=CH-C6H5), not a substituent of the
    // alkyl.
    if (r->locant == kFirstAttachment && !groupHasNitrogen &&
        (r->kind == 1 || (r->kind == 2 && centralAtomNext))) {
      continue;
    }
    if (r->kind == 2 && r->locant == Role::FirstWithHydrogens && !r->multiplied &&
        centralAtomNext && !groupHasNitrogen && !hydride && r == scope.pending && !r->next &&
        !scope.resolved) {
      unlocatedYlidene = r;
      continue;
    }
    if (r->kind != 1) return false;
    // Halogen and alkoxy groups before a hydride's last group are its
    // central atom's where all fit there ("chlorodimethylphenylsilane",
    // "dichlorophenylphosphine", "trimethoxyoctylsilane"), as a chemist
    // reads them; the group would carry them in brackets. Copies of them
    // wait for the atoms with most hydrogens.
    if (hydride && !locatedOnly && IsCentralAtomGroup(*r->atom) &&
        (r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens)) {
      ++onCentralAtom;
      continue;
    }
    if (fills || plainRun) continue;
    // Copies written with a hyphen ("di-tert-butyl", "di-sec-butyl") wait
    // for the atom with most hydrogens: unlocated all the same.
    if ((r->locant != Role::FirstWithHydrogens && r->locant != Role::MostHydrogens) || locatedOnly)
      return false;
    if (oniumFilled && (IsArylGroup(r->atom) || IsCycloalkylGroup(r->atom))) continue;
    // A bracketed aryl group keeps its nesting: (4-chlorophenyl)methylamine.
    // Before an amino prefix the nitrogen takes an open-chain group, or one
    // bonded through a carbon off any ring, whatever rings it carries further
    // on ("[4-[(7-chloro-4-quinolinyl)amino]pentyl]ethylamino").
    const bool bracketed =
        index < copies && !HasAromaticBond(*r->atom) &&
        (!amino || IsOpenChainSubstituent(r->atom) || IsSaturatedChainCarbon(*r->atom));
    // Plain alkyl, arylmethyl and arylalkyl groups ("ethylcyclohexylamine",
    // "benzylethylamine", "phenethylmethylamine"); bracketed groups before a
    // chain's -yl; a cycloalkyl group after a run that the central atom
    // took ("benzylcyclohexylmethylamine").
    const bool plain = IsAcyclicAlkylGroup(r->atom) || IsArylmethylGroup(*r->atom) ||
                       IsArylalkylGroup(r->atom) ||
                       (openChain && !bracketed && IsHaloalkylGroup(r->atom)) ||
                       (runTaken && IsCycloalkylGroup(r->atom));
    if (!(bracketed && !cyclic) && !plain) return false;
    substituted = substituted || !plain;
  }
  // The nitrogen of an alkylamine has room for two more groups; three
  // ("tris(hydroxymethyl)methylamine") belong to the alkyl.
  if (index > (room == 0 ? 2 : room)) return false;
  // Substituted groups beyond two stay on the alkyl as before an amine
  // ("tris(hydroxymethyl)methylammonium" is the cation of tris); a
  // hydride's halogen and alkoxy groups are not of them ("dichloro(chloro-
  // methyl)methylsilane").
  if (substituted && index - onCentralAtom > 2) return false;
  if (unlocatedYlidene) unlocatedYlidene->locant = kFirstAttachment;
  // On the nitrogen, not on the alkyl's carbon with more hydrogens
  // ("di-tert-butylmethylamine" is N,N-di-tert-butylmethylamine).
  for (PendingAttachment* r = scope.pending; r; r = r->next)
    if (r->locant == Role::MostHydrogens && r->kind == 1) r->locant = Role::FirstWithHydrogens;
  MovePendingToResolved();
  return true;
}

namespace {}  // namespace

bool NameParser::PlainRunFillsCentralAtom() {
  const NameScope& scope = *Scope();
  if (!scope.pending || scope.resolved || scope.count != 0) return false;
  const TokenCode word = PeekWordPast(m_lexer, Token::Hyphen);
  if (word == Word::AMINE || word == Word::AMINE_OXIDE) return false;
  // Two groups may name a substituted allyl as well: "dimethylallyl" is
  // often the prenyl group.
  return PlainRunFillsRoom(3);
}

bool NameParser::PlainRunFillsRoom(unsigned least) {
  const unsigned room = CentralAtomRoom(m_lexer);
  unsigned records = 0;
  return room >= least && PlainRunOfCentralAtom(Scope()->pending, m_bracketGroup, records) &&
         records == room;
}

namespace {

// The word after the cursor, a silyl-type group, and one halide class word
// after a blank end the name ("... silyl chloride").
bool ElementGroupEndsHalide(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  TokenCode word = lexer.NextToken();
  if (word == Token::Hyphen) word = lexer.NextToken();
  const bool halide = lexer.NextToken() == Token::WordSeparator &&
                      IsHalideClassWord(lexer.NextToken()) && lexer.PeekToken() == Token::End;
  lexer.SetPosition(saved);
  return halide;
}

}  // namespace

bool NameParser::RunFillsElementParent() {
  const NameScope& scope = *Scope();
  if (!scope.pending || scope.resolved || scope.count != 0) return false;
  const TokenCode word = PeekWordPast(m_lexer, Token::Hyphen);
  // An amine's groups keep their own rules ("diphenylmethylamine"); a silyl
  // or stannyl group is no parent: the waiting groups would pass it by
  // ("dibutylmethoxystannylbenzene"). Before a halide word that ends the
  // name the group is the halide's one group, as the element of a hydride
  // ("diphenylmethylsilyl chloride" is chloro(methyl)diphenylsilane).
  if (word == Word::AMINE || word == Word::AMINE_OXIDE) return false;
  if ((word == Word::SILYL || word == Word::GERMYL || word == Word::STANNYL) &&
      !ElementGroupEndsHalide(m_lexer)) {
    return false;
  }
  // Nested onto the last group, the run would leave the central atom
  // hydrogens that a chemist would have named: the counts decide.
  // A sulfane's one group beside the last is no sure sign ("phenylmethyl-
  // sulfane"); a metal that takes two ("ethylmethoxymercury") is.
  if (!PlainRunFillsRoom(OrganometalBonds(word) != 0 ? 1 : 2)) return false;
  MovePendingToResolved();
  return true;
}

bool NameParser::RunBeforeOxyFillsHydride(bool aryloxy, bool fill, unsigned oxyGroups) {
  const NameScope& scope = *Scope();
  if (!scope.pending || scope.count != 0) return false;
  // The hydride's word right after the oxy group, or after a run of its
  // other groups ("...methoxydimethylsilane").
  bool hydride = false;
  unsigned after = 0;
  unsigned room = CentralAtomRoom(m_lexer, &hydride);
  if (room == 0) room = CentralAtomRoomAfterAlkyls(m_lexer, after, &hydride);
  if (!hydride || room == 0) return false;
  // The newest records: the last bracket's group and its copies.
  const unsigned copies = scope.pending->atom == m_bracketGroup ? m_bracketCopies : 0;
  unsigned records = 0;
  bool other = false;
  for (const PendingAttachment* r = scope.pending; r; r = r->next, ++records) {
    const bool unlocated =
        r->locant == 0 || r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens;
    if (r->kind != 1 || !r->atom || !unlocated) return false;
    // An alkyl, bracketed or not: "(1,1-dimethylethyl)methoxy" is no way
    // of naming the neopentyloxy group.
    if (IsOpenChainHydrocarbonGroup(r->atom)) continue;
    // Aryl groups, and beside a phenoxy group the halogen and alkoxy groups
    // that the central atom takes too; a bracketed one is the oxy group's
    // ("(4-chlorophenyl)methoxy" is the benzyloxy group).
    const bool centralGroup =
        IsArylGroup(r->atom) ||
        (aryloxy && (IsHaloalkylGroup(r->atom) || IsCentralAtomGroup(*r->atom)));
    if (records < copies || !centralGroup) return false;
    other = true;
  }
  // Alkyls that fit beside the oxy group; with other groups among them only
  // a run that fills the central atom, as before a hydride's -yl group.
  const unsigned taken = records + after + RecordCount(scope.resolved) + oxyGroups - 1;
  if (other || fill ? taken != room : taken > room) return false;
  MovePendingToResolved();
  return true;
}

bool NameParser::GroupsOverfillCentralAtom() {
  const NameScope& scope = *Scope();
  if (!scope.pending || scope.count != 0) return false;
  unsigned groups = 0;
  unsigned records = 0;
  const unsigned room = CentralAtomRoomAfterAlkyls(m_lexer, groups);
  if (room == 0 || !ArylmethylRunBeforeAlkyls(scope.pending, records)) return false;
  // The waiting groups, this -yl and the alkyls after it.
  if (records + 1 + groups <= room + 1) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "More groups run together before the central atom than it takes "
      "(benzylethylmethylpropylamine): which group carries another is not named\n");
  return true;
}

namespace {

// The groups that the parent after phenyl's -yl takes beside the phenyl, for
// the parents whose one carbon or central atom takes several groups
// ("(4-chlorophenyl)phenyl ether", "cyclopropylphenylmethanone",
// "(4-chlorophenyl)phenylacetic acid", "dichloro(4-chlorophenyl)phenyl-
// silane"), else 0. The amines are left to their own rule. hydride tells a
// mononuclear hydride or methane, whose central atom also takes halogen and
// alkoxy groups; esterAnion an anion word (acetate) that takes the ester groups
// named before it; amide acetamide, whose nitrogen takes the groups with
// an N locant.
unsigned ParentRoomBesidePhenyl(NameLexer& lexer, bool& hydride, bool& classWord, bool& esterAnion,
                                bool& amide) {
  hydride = false;
  classWord = false;
  esterAnion = false;
  amide = false;
  const char* saved = lexer.GetPosition();
  TokenCode word = lexer.NextToken();
  unsigned room = 0;
  if (word == Token::WordSeparator) {
    classWord = JoinsTwoGroups(lexer.NextToken());
    room = classWord ? 1 : 0;
  } else {
    if (word == Token::Hyphen) word = lexer.NextToken();
    if (word == Word::METH) {
      // The one carbon of methanone, methanol or methane.
      TokenCode ending = lexer.NextToken();
      if (ending == Word::AN) ending = lexer.NextToken();
      if (ending == Word::ANONE || ending == Word::ONE) room = 1;
      if (ending == Word::OL) room = 2;
      if (ending == Word::E) room = 3;
      if (lexer.PeekToken() != Token::End) room = 0;
      // Methane's carbon, as a hydride's central atom, also takes the
      // halogen and alkoxy groups of the run ("chloro(4-chlorophenyl)-
      // phenylmethane", the CAS heading "Methane, chloro...phenyl-").
      hydride = room == 3;
    } else if (word == Word::ACET) {
      // The alpha carbon of acetic acid, of its esters and salts (acetate),
      // of acetamide, acetonitrile and the acetyl halides.
      const TokenCode ending = lexer.NextToken();
      bool parent = false;
      if (ending == Word::IC) {
        parent = lexer.NextToken() == Token::WordSeparator && lexer.NextToken() == Word::ACID;
        // "... acetic acid ethyl ester": the ester's words end the name.
        if (parent && lexer.PeekToken() == Token::WordSeparator) {
          TokenCode last = lexer.NextToken();
          for (unsigned n = 0; n < 8 && lexer.PeekToken() != Token::End; ++n)
            last = lexer.NextToken();
          parent = last == Word::ESTER;
        }
      } else if (ending == Word::YL) {
        parent = lexer.NextToken() == Token::WordSeparator && IsHalideClassWord(lexer.NextToken());
      } else {
        // Acetamide too: a ring group run into "phenylacetamide" names the
        // alpha carbon, as an N-aryl is written with its N locant.
        parent = ending == Word::ATE || ending == Word::ONITRILE || ending == Word::AMIDE;
        esterAnion = ending == Word::ATE;
        amide = ending == Word::AMIDE;
      }
      room = parent && lexer.PeekToken() == Token::End ? 2 : 0;
    }
  }
  lexer.SetPosition(saved);
  if (room != 0 || word == Word::AMINE || word == Word::AMINE_OXIDE) return room;
  return CentralAtomRoom(lexer, &hydride);
}

// Every record names the nitrogen by its locant.
bool OnlyNitrogenLocated(const PendingAttachment* records) {
  for (const PendingAttachment* r = records; r; r = r->next)
    if (LocantFamilyOf(r->locant) != LocantFamily::N) return false;
  return true;
}

}  // namespace

bool NameParser::RingGroupsRunBeforePhenyl(bool& failed) {
  failed = false;
  NameScope& scope = *Scope();
  if (!InOutermostScope() || !scope.pending || scope.count != 0) return false;
  bool hydride = false;
  bool classWord = false;
  bool esterAnion = false;
  bool amide = false;
  const unsigned room = ParentRoomBesidePhenyl(m_lexer, hydride, classWord, esterAnion, amide);
  if (room == 0) return false;
  // Only the ester groups of an anion word ("ethyl ...acetate") wait
  // before the groups run together with the phenyl.
  if (scope.resolved && !(esterAnion && scope.marker == scope.resolved) &&
      !(amide && OnlyNitrogenLocated(scope.resolved))) {
    return false;
  }
  unsigned records = 0;
  bool ringGroup = false;
  for (const PendingAttachment* r = scope.pending; r; r = r->next) {
    // "N-methyl-(4-chlorophenyl)phenylacetamide": the amide's nitrogen
    // takes its own groups.
    if (amide && LocantFamilyOf(r->locant) == LocantFamily::N) continue;
    ++records;
    const bool unlocated =
        r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens;
    if (r->kind != 1 || !r->atom || !unlocated) return false;
    // A ring group or an arylmethyl, bracketed or not.
    const bool ring = AtomOnRing(*r->atom) || IsArylmethylGroup(*r->atom);
    if (!ring && !(hydride && IsCentralAtomGroup(*r->atom))) return false;
    ringGroup = ringGroup || ring;
  }
  if (!ringGroup) return false;
  if (records > room) {
    // "dicyclopropylphenylmethanone": more groups than the parent takes; on
    // the ring their positions would be a guess.
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated ring groups run together with the phenyl group: more than the parent takes "
        "beside it, and their positions on the phenyl (o-, m- or p-) are not named\n");
    failed = true;
    return false;
  }
  // The groups are the parent's own, as in "cyclopropyl phenyl ketone": they
  // wait with the phenyl for it ("diphenylmethanone"), or before a class
  // word each is a group of its own.
  if (classWord) {
    MovePendingToResolved();
    scope.marker = scope.resolved;
  }
  return true;
}

bool NameParser::HaloalkylRunOnAlkyl(unsigned length) {
  const NameScope& scope = *Scope();
  if (scope.count != 0) return false;
  for (const PendingAttachment* r = scope.pending; r; r = r->next) {
    // "4-chloromethylmethylbenzene", "4-(chloromethyl)methylbenzene": a
    // locant beyond the alkyl's chain names the haloalkyl's place on the
    // parent, not on the alkyl.
    const bool beyondChain = IsPlainNumericLocant(r->locant) && LocantNumber(r->locant) > length;
    if (r->kind != 1 || (r->locant != 0 && !beyondChain) || !r->atom ||
        (r->atom == m_bracketGroup && !beyondChain) || !IsHaloalkylGroup(r->atom)) {
      continue;
    }
    // "chloromethylmethylbenzene": (chloromethyl)methylbenzene with its ring
    // positions left open; no one writes a 2-chloroethyl group so.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A haloalkyl group run together with the alkyl group after it: two groups whose "
        "positions on the parent are not named, or one longer group; write the locants or "
        "brackets\n");
    return true;
  }
  return false;
}

bool NameParser::RingGroupInBracketsBeforeAlkylAmino(unsigned length) {
  const NameScope& scope = *Scope();
  if (length < 2 || scope.count != 0 || !m_bracketGroup || !AminoPrefixAhead(m_lexer)) return false;
  for (const PendingAttachment* r = scope.pending; r; r = r->next) {
    if (r->atom != m_bracketGroup || r->kind != 1 || r->locant != 0 || !AtomOnRing(*r->atom))
      continue;
    // "[(4-chlorophenyl)ethylamino]": CAS names put the groups of the
    // nitrogen so (N-(4-chlorophenyl)-N-ethyl), others mean the
    // 2-(4-chlorophenyl)ethyl group.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A ring group in brackets before an alkyl group and \"amino\": on the nitrogen beside "
        "the alkyl or at the far end of the alkyl is not named\n");
    return true;
  }
  return false;
}

bool NameParser::UnlocatedAlkylOnRingOfAlkylamine() {
  const NameScope& scope = *Scope();
  if (!scope.pending || scope.count != 0 ||
      (!AlkylThenWordAhead(m_lexer, Word::AMINE) && !CycloalkylThenWordAhead(m_lexer, Word::AMINE)))
    return false;
  for (const PendingAttachment* r = scope.pending; r; r = r->next) {
    const bool unlocated =
        r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens;
    if (r->kind != 1 || !unlocated || !r->atom || r->atom == m_bracketGroup ||
        !IsAcyclicAlkylGroup(r->atom)) {
      continue;
    }
    // "methylcyclohexylmethylamine": N-methyl(cyclohexylmethyl)amine, or
    // a methyl somewhere on the ring; "methylphenylcyclohexylamine" as well.
    XqSystem::XqGlobalErrorHandler.Warning(
        "An unlocated alkyl before a ring group and an alkylamine: on the nitrogen or on the "
        "ring (and where) is not named\n");
    return true;
  }
  return false;
}

void NameParser::PlaceArylOnGlycineAlpha() {
  NameScope& scope = *Scope();
  const PendingAttachment* r = scope.pending;
  if (!m_fragment || !r || r->next || scope.count != 0) return;
  if (r->kind != 1 || r->locant != 0 || !r->atom || !IsArylGroup(r->atom)) return;
  // Located prefixes of a hyphen stretch before the aryl group wait to go
  // onto it ("3-chloro-4-hydroxyphenylglycine"); any other group stays.
  for (const PendingAttachment* p = scope.resolved; p; p = p->next)
    if (!p->alternative) return;
  // The alpha carbon: the nitrogen's carbon neighbour.
  XqAtomBase* nitrogen = m_fragment->m_preferredAtom;
  if (!nitrogen || nitrogen->GetAtomicNum() != 7) return;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*nitrogen)) {
    XqAtomBase* carbon = bond.GetNbr(nitrogen);
    if (carbon->GetAtomicNum() == 6 && carbon->GetImplicitHCount() == 2) {
      m_fragment->m_preferredAtom = carbon;
      return;
    }
  }
}

bool NameParser::PlaceArylAtAmineChainEnd(unsigned length) {
  NameScope& scope = *Scope();
  if (length < 2 || !scope.pending || scope.count != 0 || !m_fragment) return true;
  // The amine, its oxide or its onium ion, or another word with a central
  // atom (phosphine, silane, phosphonium), right after the group or after
  // alkyl groups that run on up to it ("phenylethylmethylamine",
  // "phenylethylmethylphosphine").
  // The amino prefix likewise: "phenylethylamino" is the amino group of
  // phenylethylamine.
  auto amineWord = [](TokenCode word) {
    return word == Word::AMINE || word == Word::AMINE_OXIDE || word == Word::AMMONIUM ||
           word == Word::AMINIUM || word == Word::AMINO;
  };
  // Inside brackets the words after the closing bracket
  // ("bis(phenylethyl)methylphosphine"), and after its hyphen where a CAS
  // heading followed ("Silane, trichloro(phenylethyl)-").
  const char* saved = m_lexer.GetPosition();
  const bool bracket = scope.kind == Token::CloseParen || scope.kind == Token::CloseBracket ||
                       scope.kind == Token::CloseBrace;
  const bool closes = bracket && m_lexer.PeekToken() == scope.kind;
  if (closes) {
    m_lexer.NextToken();
    if (m_lexer.PeekToken() == Token::Hyphen) m_lexer.NextToken();
  }
  // Or halogen and alkoxy groups of a hydride's central atom among the run
  // ("phenylethyltrichlorosilane").
  unsigned groups = 0;
  // Or, after the bracket, an alkyl and the amino prefix, whose nitrogen
  // takes the bracketed group ("[(phenylethyl)methylamino]").
  const bool ahead = amineWord(m_lexer.PeekToken()) || CentralAtomRoom(m_lexer) != 0 ||
                     CentralAtomRoomAfterAlkyls(m_lexer, groups) != 0 ||
                     HydrideAfterHalogenRun(m_lexer, groups) ||
                     (closes && AlkylThenWordAhead(m_lexer, Word::AMINO));
  // Or the group ends its word: the alkyl group of a class word or an ester
  // ("phenylethyl alcohol", "phenylpropyl acetate", "bis(phenylethyl) ether",
  // "Acetic acid, phenylethyl ester"), or the alkyl group of a metal
  // ("phenylethylmagnesium bromide", "phenylethyllithium").
  // "phenylethylalcohol" is the same class name with its blank left out.
  const bool wordEnds = !ahead && (m_lexer.PeekToken() == Token::WordSeparator ||
                                   m_lexer.PeekToken() == Word::ALCOHOL ||
                                   ParentClass(m_lexer.PeekToken()) == ParentKind::Metal ||
                                   HyphenForBlankBeforeClassWord(m_lexer));
  m_lexer.SetPosition(saved);
  if (!ahead && !wordEnds) return true;
  unsigned records = 0;
  bool cycloalkyl = false;
  // A bracketed aryl group counts as an aryl group ("(4-chlorophenyl)ethyl
  // acetate").
  for (const PendingAttachment* r = scope.pending; r; r = r->next, ++records) {
    if (!r->atom || r->kind != 1 || r->locant != 0) return true;
    if (IsCycloalkylGroup(r->atom)) {
      cycloalkyl = true;
    } else if (!IsArylGroup(r->atom)) {
      return true;
    }
  }
  // Where no nitrogen or central atom could take it instead, one cycloalkyl
  // group sits at the far end as an aryl group does ("cyclohexylethyl
  // acetate"); several keep their reading.
  if (wordEnds && cycloalkyl) {
    if (records > 1) return true;
    cycloalkyl = false;
  }
  // Two ring groups may share the far end or not; a cycloalkyl group on an
  // ethyl or longer amine is read as 1-, 2- and N- by others.
  if (records > 1 || cycloalkyl) {
    XqSystem::XqGlobalErrorHandler.Warning(
        wordEnds ? "Unlocated aryl groups on an alkyl group: their positions are not defined\n"
                 : "Unlocated ring groups on the alkyl group of an amine: their positions are "
                   "not defined\n");
    return false;
  }
  // phenylpropylamine is 3-phenylpropylamine, phenylethyl acetate the
  // 2-phenylethyl ester: the aryl at the far end of the unbranched chain, as
  // for the heteroatom prefixes.
  XqAtomBase* end = m_fragment->Slot(length);
  if (!end || end->GetAtomicNum() != 6 || end->GetImplicitHCount() == 0) {
    return m_lexer.ReportSyntaxError();
  }
  AddBond(*m_mol, end, scope.pending->atom, 1);
  ClearPending();
  return true;
}

namespace {

// How many groups wait, where every one is an unlocated plain alkyl (the
// groups that alkylate a nitrogen); 0 where one is something else.
unsigned UnlocatedAlkylGroups(const NameScope& scope) {
  unsigned groups = 0;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next, ++groups) {
      if (r->kind != 1 || r->locant != Role::FirstWithHydrogens || !r->atom ||
          !IsAcyclicAlkylGroup(r->atom)) {
        return 0;
      }
    }
  }
  return groups;
}

// How many unlocated plain alkyl groups wait beside groups with a number of
// their own, which go to the parent's positions they name
// (diethyl-3-methylbenzamide); 0 where a group is something else.
unsigned UnlocatedAlkylsBesideNumbered(const NameScope& scope) {
  unsigned groups = 0;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (IsPlainNumericLocant(r->locant)) continue;
      if (r->kind != 1 || r->locant != Role::FirstWithHydrogens || !r->atom ||
          !IsAcyclicAlkylGroup(r->atom)) {
        return 0;
      }
      ++groups;
    }
  }
  return groups;
}

// How many groups wait, where every one is an unlocated plain alkyl, aryl
// or arylmethyl group or a nitroso group; 0 where one is something else.
unsigned UnlocatedHydrocarbylGroups(const NameScope& scope) {
  unsigned groups = 0;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next, ++groups) {
      if (r->kind != 1 || r->locant != Role::FirstWithHydrogens || !r->atom) return 0;
      // The nitroso of a nitrosamine ("nitrosomethylurethane",
      // "nitrosourethane"): on the ester's alkyl it would be a C-nitroso
      // group that no one names so.
      if (IsNitrosoNitrogen(*r->atom)) continue;
      if (!IsAcyclicAlkylGroup(r->atom) && !IsArylGroup(r->atom) && !IsArylmethylGroup(*r->atom))
        return 0;
    }
  }
  return groups;
}

// How many groups wait, where every one is an unlocated plain alkyl,
// arylmethyl or acyl group (benzyl, acetyl, benzoyl) and one at least is
// not a plain alkyl; 0 otherwise.
unsigned UnlocatedArylmethylOrAcylGroups(const NameScope& scope) {
  unsigned groups = 0;
  bool other = false;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next, ++groups) {
      if (r->kind != 1 || r->locant != Role::FirstWithHydrogens || !r->atom) return 0;
      if (IsAcyclicAlkylGroup(r->atom)) continue;
      if (!IsArylmethylGroup(*r->atom) && !IsCarboxylicAcylGroup(*r->atom)) return 0;
      other = true;
    }
  }
  return other ? groups : 0;
}

// A group bonded through a carbon that has no multiple bond to another
// element (alkyl, cycloalkyl, aryl, benzyl, vinyl; not acyl, imidoyl or
// cyano): on the formyl carbon of formamide it names another acid's amide.
bool IsCarbonSkeletonGroup(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetFormalCharge() != 0) return false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (bond.GetOrder() > 1 && !bond.IsAromatic() && bond.GetNbr(&atom)->GetAtomicNum() != 6)
      return false;
  }
  return true;
}

// How many groups wait, where every one is an unlocated group bonded
// through such a carbon; 0 where one is something else.
unsigned UnlocatedCarbonSkeletonGroups(const NameScope& scope) {
  unsigned groups = 0;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next, ++groups) {
      if (r->kind != 1 || r->locant != Role::FirstWithHydrogens || !r->atom ||
          !IsCarbonSkeletonGroup(*r->atom)) {
        return 0;
      }
    }
  }
  return groups;
}

// The nitrogen of a carbamate ester: neutral, with hydrogens, on the
// carbonyl carbon of an O-C(=O) group (urethane).
bool IsCarbamateEsterNitrogen(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 7 || atom.GetFormalCharge() != 0 || atom.GetImplicitHCount() == 0 ||
      atom.GetExplicitDegree() != 1) {
    return false;
  }
  const XqChem::XqBondBase* link = XqChem::XqFirst(XqChem::XqBondsOf(atom));
  const XqAtomBase* carbon = link ? link->GetNbr(&atom) : nullptr;
  if (!carbon || link->GetOrder() != 1 || carbon->GetAtomicNum() != 6) return false;
  bool oxo = false;
  bool ester = false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*carbon)) {
    const XqAtomBase* other = bond.GetNbr(carbon);
    if (other->GetAtomicNum() != 8) continue;
    if (bond.GetOrder() == 2) oxo = true;
    if (bond.GetOrder() == 1 && other->GetExplicitDegree() == 2) ester = true;
  }
  return oxo && ester;
}

// Whether the amide nitrogen's acyl carbon is bonded to a ring that has a
// carbon with a hydrogen left (benzamide, nicotinamide): a group named
// before the amide may go to that ring as well as to the nitrogen.
bool AmideOfFreeRing(const XqAtomBase& nitrogen) {
  for (const XqAtomBase& acyl : XqChem::XqNbrsOf(nitrogen)) {
    if (acyl.GetAtomicNum() != 6) continue;
    for (const XqAtomBase& ring : XqChem::XqNbrsOf(acyl)) {
      if (ring.GetAtomicNum() != 6 || !AtomOnRing(ring)) continue;
      for (const XqAtomBase& nbr : XqChem::XqNbrsOf(ring))
        if (AtomOnRing(nbr) && nbr.GetAtomicNum() == 6 && nbr.GetImplicitHCount() > 0) return true;
    }
  }
  return false;
}

}  // namespace

void NameParser::PreferNitrogenForAlkyls(Fragment& f, XqAtomBase* nitrogen) {
  NameScope& scope = *Scope();
  if (!nitrogen || scope.count != 0) return;
  const unsigned groups = UnlocatedAlkylGroups(scope);
  // More groups than the nitrogen has hydrogens do not all alkylate it.
  if (groups == 0 || groups > nitrogen->GetImplicitHCount()) return;
  f.m_preferredAtom = nitrogen;
}

bool NameParser::PreferAmineNitrogen() {
  Fragment* f = m_fragment.get();
  if (!f || f->m_preferredAtom || !f->m_nAtom) return true;
  if (IsCarbamateEsterNitrogen(*f->m_nAtom) && Scope()->count == 0) {
    // "methylurethane", "phenylurethane": the hydrocarbon groups before a
    // carbamate ester are on its nitrogen; on the ester's alkyl they would
    // name another ester.
    const unsigned groups = UnlocatedHydrocarbylGroups(*Scope());
    if (groups == 0) return true;
    if (groups > f->m_nAtom->GetImplicitHCount()) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "More unlocated groups before a carbamate ester than its nitrogen takes: where the "
          "others go is not named\n");
      return false;
    }
    f->m_preferredAtom = f->m_nAtom;
    return true;
  }
  if (!IsAmineNitrogen(*f->m_nAtom)) return true;
  // Two amine nitrogens: the name does not tell which one the groups take.
  if (f->m_nPrimeAtom && IsAmineNitrogen(*f->m_nPrimeAtom)) return true;
  PreferNitrogenForAlkyls(*f, f->m_nAtom);
  // A benzyl or acyl group takes the amine's nitrogen as an alkyl does
  // ("benzylamphetamine", "acetylamphetamine"): on a ring carbon it would
  // name a compound no one writes so.
  if (!f->m_preferredAtom && Scope()->count == 0) {
    const unsigned groups = UnlocatedArylmethylOrAcylGroups(*Scope());
    if (groups != 0 && groups <= f->m_nAtom->GetImplicitHCount()) f->m_preferredAtom = f->m_nAtom;
  }
  return true;
}

bool NameParser::PreferAmideNitrogen(unsigned acylRoom, bool formyl) {
  Fragment* f = m_fragment.get();
  NameScope& scope = *Scope();
  if (!f || !f->m_nAtom || scope.count != 0) return true;
  const unsigned onNitrogen = f->m_nAtom->GetImplicitHCount();
  // Beside numbered groups the unlocated alkyls alkylate the nitrogen when it
  // takes them all (diethyl-3-methylbenzamide, dimethyl-2-chloroacetamide);
  // on acetamide's methyl beside the numbered group they would name another
  // acid (2-chloro-2-methylpropanamide).
  if (!formyl) {
    const unsigned beside = UnlocatedAlkylsBesideNumbered(scope);
    if (beside != 0 && beside <= onNitrogen && UnlocatedAlkylGroups(scope) == 0) {
      f->m_preferredAtom = f->m_nAtom;
      return true;
    }
    if (beside > onNitrogen && acylRoom != 0 && UnlocatedAlkylGroups(scope) == 0) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "More unlocated alkyl groups beside numbered ones before an amide than its nitrogen "
          "takes: where the others go on the acyl side is not named\n");
      return false;
    }
  }
  const unsigned groups = UnlocatedAlkylGroups(scope);
  if (formyl && groups == 0) {
    // "cyclohexylformamide", "benzylformamide", "vinylformamide": on the
    // formyl carbon the group would name another acid's amide
    // (cyclohexanecarboxamide, phenylacetamide, acrylamide); the nitrogen
    // takes it, as it takes the alkyl groups.
    const unsigned carbonGroups = UnlocatedCarbonSkeletonGroups(scope);
    if (carbonGroups > onNitrogen) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "More unlocated carbon groups before formamide than its nitrogen takes: on the "
          "formyl carbon one would name another amide\n");
      return false;
    }
    if (carbonGroups != 0) f->m_preferredAtom = f->m_nAtom;
    return true;
  }
  // A group word before the amide ("phenyl benzamide") is the nitrogen's
  // by its own rule.
  if (groups == 0 && !formyl && acylRoom == 0 && onNitrogen != 0 && !scope.marker &&
      UnlocatedCarbonSkeletonGroups(scope) != 0 && AmideOfFreeRing(*f->m_nAtom)) {
    // "hydroxymethylnicotinamide", "phenylbenzamide": a carbon group other
    // than a plain alkyl fits the nitrogen (N-(hydroxymethyl)nicotinamide,
    // benzanilide) as well as the ring; the first free ring place would
    // pick the ring without the name saying so.
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated carbon group before the amide of a ring acid: on its nitrogen or on the "
        "ring? Give N- or the ring locant (N-(hydroxymethyl)nicotinamide)\n");
    return false;
  }
  if (groups == 0) return true;
  if (groups > onNitrogen && formyl) {
    // "trimethylformamide": an alkyl on the formyl carbon names another
    // amide (N,N-dimethylacetamide).
    XqSystem::XqGlobalErrorHandler.Warning(
        "More unlocated alkyl groups before formamide than its nitrogen takes: on the formyl "
        "carbon one would name another amide\n");
    return false;
  }
  if (groups > onNitrogen && acylRoom == 0) {
    // "trimethylpropionamide": the ones the nitrogen does not take could
    // sit on several carbons of the acyl chain, and may lengthen it.
    XqSystem::XqGlobalErrorHandler.Warning(
        "More unlocated alkyl groups before an amide than its nitrogen takes: where the others "
        "go on the acyl side is not named\n");
    return false;
  }
  // More groups than the nitrogen takes that all fit on the acyl side are
  // the acyl side's: "trimethylacetamide" is pivalamide.
  if (groups > onNitrogen && groups <= acylRoom) return true;
  if (groups > onNitrogen && groups < onNitrogen + acylRoom) {
    // "tetramethylacetamide": too many for either side and too few to fill
    // both; how many go on each is not named.
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated alkyl groups before an amide, more than its nitrogen or its acyl carbon "
        "takes and fewer than both: how many go on each is not named\n");
    return false;
  }
  f->m_preferredAtom = f->m_nAtom;
  return true;
}

void NameParser::PreferChainCarbonBeforeAmide(Fragment& f) {
  NameScope& scope = *Scope();
  XqAtomBase* c2 = f.Slot(2);
  if (f.m_preferredAtom || !c2 || c2->GetAtomicNum() != 6 || scope.count != 0) return;
  bool any = false;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      // Numbered groups go to their own places.
      if (!r->atom || r->locant > Role::MostHydrogens) continue;
      // An alkyl or arylmethyl group may alkylate the nitrogen: the
      // nitrogen keeps them all.
      if (IsAcyclicAlkylGroup(r->atom) || IsArylmethylGroup(*r->atom)) return;
      any = true;
    }
  }
  if (!any) return;
  f.m_preferredAtom = c2;
  // The copies of a multiplied group too fill C2 first (dichloroethanamide
  // is 2,2-dichloroacetamide), not the atom with the most hydrogens left;
  // more copies than C2 takes fill the chain's carbons
  // ("heptafluorobutanamide"), not the nitrogen.
  unsigned copies = 0;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next)
      if (r->atom && r->locant == Role::MostHydrogens) ++copies;
  }
  if (copies > c2->GetImplicitHCount()) return;
  for (PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (PendingAttachment* r = list; r; r = r->next)
      if (r->atom && r->locant == Role::MostHydrogens) r->locant = Role::FirstWithHydrogens;
  }
}

TokenCode NameParser::HalogensOfTrihalomethylOnCentralAtom(TokenCode token) {
  TokenCode halogen = 0;
  switch (token) {
    case Word::TRIFLUOROMETHYL: halogen = Word::FLUORO; break;
    case Word::TRICHLOROMETHYL: halogen = Word::CHLORO; break;
    case Word::TRIBROMOMETHYL: halogen = Word::BROMO; break;
    default: return 0;
  }
  const NameScope& scope = *Scope();
  if (scope.multiplier != 1 || scope.count != 0 || scope.pending || scope.resolved) return 0;
  bool hydride = false;
  const unsigned room = CentralAtomRoom(m_lexer, &hydride);
  // The three halogens and the methyl: the room beside one group, and one.
  return hydride && room >= 3 ? halogen : 0;
}

}  // namespace XqIUPAC
