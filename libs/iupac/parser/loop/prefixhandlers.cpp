// Handlers of the substituent prefix classes: simple prefixes, prefixes built as
// fragments (tolyl, ureido), prefixes that take the waiting prefixes (silyl,
// ammonio), carbamoyl prefixes, links (oxy, azo, sulfonyl) and the branched
// alkyl stems (isopropyl, neopentyl).
#include "loop/numberedisoureawords.h"
#include "prefixes/acetoxygroups.h"
#include "prefixes/aminelocantsplit.h"
#include "prefixes/aminoacidprefixes.h"
#include "prefixes/anilinealkylruns.h"
#include "prefixes/benzylaminealkyls.h"
#include "prefixes/ringnitrogengroups.h"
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

namespace {

// Phosphoryl P(=O) and its chalcogen, arsenic and antimony kin: groups of
// three bonds, not the phosphinoyl H2P(=O)- that their fragment gives when
// fewer groups are named on it.
bool IsTrivalentOxoGroupWord(TokenCode token) {
  return token == Word::PHOSPHORYL || token == Word::THIOPHOSPHORYL ||
         token == Word::SELENOPHOSPHORYL || token == Word::TELLUROPHOSPHORYL ||
         token == Word::ARSORYL || token == Word::STIBORYL;
}

// "phosphorylcholine", "phosphorylbenzene": a phosphoryl-type group with
// fewer groups than its three bonds would keep hydrogens on the central
// atom, which no chemist means (phosphocholine, the phosphate ester, is
// named with phospho or phosphono).
void SayOxoGroupHydrogensLeft() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "A phosphoryl-type group has three bonds; the name gives it fewer groups, which "
      "would leave hydrogens on its central atom: name every group on it, or use phospho, "
      "phosphono or phosphinoyl\n");
}

// The bond orders at an atom.
unsigned BondOrderSum(const XqAtomBase& atom) {
  unsigned sum = 0;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) sum += bond.GetOrder();
  return sum;
}

// The bonds that the groups ended by a hyphen may still give the group
// ("methoxy-hydroxy-phosphoryl" takes them after the parse).
unsigned ResolvedBonds(const NameScope& scope) {
  unsigned bonds = 0;
  for (const PendingAttachment* r = scope.resolved; r; r = r->next) bonds += r->kind;
  return bonds;
}

// "diethylphosphono", "(dimethylphosphono)acetic acid": unlocated plain
// alkyl or arylmethyl groups run together before a phosphono-type group are
// its esters, one on each hydroxy oxygen, as the groups before amino go to
// its nitrogen; on the parent they would leave the acid group bare. True
// when the waiting groups were bonded so.
bool EsterifyAcidPrefix(XqChem::XqMolBase& mol, const NameScope& scope, XqAtomBase* centre) {
  if (!centre || !scope.pending || scope.count != 0) return false;
  // A hyphen-ended stretch that may belong to the waiting group
  // ("4-nitro-benzylphosphono"): which group is whose is not settled here.
  for (const PendingAttachment* r = scope.resolved; r; r = r->next)
    if (r->alternative) return false;
  XqAtomBase* oxygens[2] = {};
  unsigned free = 0;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*centre)) {
    XqAtomBase* o = bond.GetNbr(centre);
    if (free < 2 && bond.GetOrder() == 1 && o->GetAtomicNum() == 8 && o->GetImplicitHCount() == 1)
      oxygens[free++] = o;
  }
  unsigned groups = 0;
  for (const PendingAttachment* r = scope.pending; r; r = r->next, ++groups) {
    if (groups == free || r->kind != 1 || !r->atom || r->locant != Role::FirstWithHydrogens ||
        (!IsAcyclicAlkylGroup(r->atom) && !IsArylmethylGroup(*r->atom))) {
      return false;
    }
  }
  unsigned i = 0;
  for (const PendingAttachment* r = scope.pending; r; r = r->next)
    AddBond(mol, oxygens[i++], r->atom, 1);
  return true;
}

// "4-nitrophenylphosphonobutanoyl", "diphenylphosphonoacetate": unlocated
// aryl or haloalkyl groups run together before a phosphono-type group, as
// many as its hydroxy oxygens, may be its esters (the nitrophenyl ester of
// a phosphonate hapten, the diphenyl ester of a phosphonoacetate), as the
// alkyl groups are, or groups of the parent beside it. Which one the name
// does not say, and on the parent they would give another molecule. True
// (with the message) when the waiting groups are of that kind.
bool AcidPrefixEsterUnnamed(const NameScope& scope, XqAtomBase* centre) {
  if (!centre || !scope.pending || scope.count != 0) return false;
  for (const PendingAttachment* r = scope.resolved; r; r = r->next)
    if (r->alternative) return false;
  unsigned free = 0;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*centre)) {
    const XqAtomBase* o = bond.GetNbr(centre);
    if (bond.GetOrder() == 1 && o->GetAtomicNum() == 8 && o->GetImplicitHCount() == 1) ++free;
  }
  unsigned groups = 0;
  bool other = false;
  for (const PendingAttachment* r = scope.pending; r; r = r->next, ++groups) {
    if (groups == free || r->kind != 1 || !r->atom || r->locant != Role::FirstWithHydrogens)
      return false;
    const bool ester = IsAcyclicAlkylGroup(r->atom) || IsArylmethylGroup(*r->atom);
    if (!ester && !IsArylGroup(r->atom) && !IsHaloalkylGroup(r->atom)) return false;
    other = other || !ester;
  }
  if (!other) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated aryl or haloalkyl groups before phosphono, arsono or stibono: on its hydroxy "
      "oxygens (an ester) or on the parent is not named\n");
  return true;
}

// A group with a ring of its own (veratryl, vanillyl) numbers that ring: a
// waiting prefix whose locant names one of its atoms other than the
// attachment atom ("6-nitroveratryl") goes to that ring atom, and fails on
// a position without a hydrogen ("4-nitroveratryl", whose 4 carries a
// methoxy). The other records stay for the attachment atom, their locants
// for the group ("4-trimethylsilylbenzoic acid").
bool BondRingLocatedPrefixes(XqChem::XqMolBase& mol, NameScope& scope, Fragment& group) {
  const XqAtomBase* first = FirstAtom(group);
  for (PendingAttachment** link = &scope.pending; *link;) {
    PendingAttachment* r = *link;
    XqAtomBase* atom = IsPlainNumericLocant(r->locant)
                           ? FindAtomByLocant(r->locant, &group, 1, nullptr, 1, 0)
                           : nullptr;
    if (!atom || atom == first) {
      link = &r->next;
      continue;
    }
    // The ring positions the group's own groups hold are numbered by those
    // groups' end atoms (veratryl's 3 and 4 by the methoxy carbons): an
    // atom with one neighbour is no ring atom, its position is taken.
    if (atom->GetExplicitDegree() < 2 || atom->GetImplicitHCount() < r->kind) return false;
    if (r->atom) AddBond(mol, atom, r->atom, r->kind);
    *link = r->next;
    delete r;
  }
  return true;
}

}  // namespace

// "1,2-chloroethane": a list of more locants than one prefix takes. Which count the
// writer meant (a multiplier left out, or a locant too many) the name does
// not say; the extra locant would otherwise be dropped.
bool NameParser::ExtraLocantsBeforeOnePrefix() const {
  const NameScope& scope = *Scope();
  if (scope.multiplier != 1 || scope.count < 2 || m_locantListLength < 2 || scope.pending)
    return false;
  // A Greek letter after a number is its stereo mark (3-alpha-hydroxy).
  for (const LocantNode* node = scope.head; node; node = node->next)
    if (!IsPlainNumericLocant(node->locant)) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "%u locants before a prefix named once: write its multiplier (1,2-dichloro) or one "
      "locant\n",
      scope.count);
  return true;
}

// "1,2,3-dichloropropane", "2,4,6-di-tert-butylphenol": the multiplied
// prefix takes as many locants as its multiplier counts, and the rest would
// be dropped. Whether a locant or a multiplier is wrong the name does not say.
bool NameParser::LocantsOutnumberMultiplier(unsigned count) const {
  if (m_state != ParseState::Locants || m_locantListLength <= count || Scope()->count <= count)
    return false;
  for (const LocantNode* node = Scope()->head; node; node = node->next)
    if (LocantFamilyOf(node->locant) != LocantFamily::Numeric) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "%u locants before a multiplier of %u: the locants and the multiplier must agree\n",
      m_locantListLength, count);
  return true;
}

NameParser::Step NameParser::OnSimplePrefix(TokenCode token) {
  if (ExtraLocantsBeforeOnePrefix()) return Step::Fail;
  const char* at = m_lexer.GetPosition();
  m_lexer.NextToken();
  if (token == Word::MERCAPTO || token == Word::SULFHYDRYL) {
    // "methylmercapto" is methylthio: the sulfur links the waiting group.
    bool ambiguous = false;
    if (MercaptoLinksWaitingGroup(at, ambiguous)) return ModifyWaitingGroup(Word::THIO);
    if (ambiguous) return Step::Fail;
  }
  if (token == Word::PHOSPHO) m_notes.ions.phosphoPrefix = true;
  NameScope& scope = *Scope();
  const unsigned m = scope.multiplier;
  bool fromQueue = FromQueue();
  if (fromQueue && m_lexer.PeekToken() == Word::METH) {
    // In 2-chloromethyl the 2 belongs to the methyl; the chloro goes to the
    // methyl by role.
    const LocantNode* node = scope.head;
    for (unsigned i = 0; i < m && node; ++i, node = node->next) {
      if (IsPlainNumericLocant(node->locant)) {
        fromQueue = false;
        break;
      }
    }
  }
  if (const TokenCode halogen = HalogensOfTrihalomethylOnCentralAtom(token)) {
    // "trichloromethylsilane" is CH3SiCl3, named as "dichloromethylsilane":
    // the halogens wait for the central atom, then the methyl.
    for (unsigned i = 0; i < 3; ++i)
      AddPendingAttachment(BuildSubstituent(*m_mol, halogen), false, 1, Role::MostHydrogens);
    FragmentPtr methyl = BuildCarbonChain(*m_mol, 1, false);
    AddPendingAttachment(FirstAtom(*methyl), false, 1, 0);
    m_state = ParseState::Material;
    return Step::Continue;
  }
  if (m < 2) {
    XqAtomBase* group = BuildSubstituent(*m_mol, token);
    // "phenylacetoxy" is (phenylacetyl)oxy; a central atom's run stays its
    // own ("triphenylacetoxysilane").
    LocantCode acylLocant = 0;
    if (token == Word::ACETOXY && ParentHydrideKind(m_lexer.PeekToken()) == 0 &&
        GroupsNameAcetoxyAcyl(*m_mol, scope, group, acylLocant) && acylLocant != 0) {
      QueueLocant(acylLocant);
      fromQueue = true;
    }
    if (token == Word::PHOSPHONO || token == Word::ARSONO || token == Word::STIBONO) {
      if (EsterifyAcidPrefix(*m_mol, scope, group)) {
        ClearPending();
      } else if (AcidPrefixEsterUnnamed(scope, group)) {
        return Step::Fail;
      }
    }
    AddPendingAttachment(group, fromQueue, 1, 0);
  } else {
    // Copies of a small group go to the atoms with the most hydrogens
    // (trichloroethane); unlocated methylol groups gather on one carbon
    // (trimethylolpropane, dimethylolpropionic acid).
    for (unsigned i = 0; i < m; ++i) {
      AddPendingAttachment(BuildSubstituent(*m_mol, token), fromQueue, 1, Role::MostHydrogens);
      PendingAttachment& added = *scope.pending;
      if (token == Word::METHYLOL) added.gathered = true;
      // Unlocated copies of one group ("dilauryl"), as those of a chain
      // stem: ester words share them out among the acid groups.
      if (added.locant == Role::MostHydrogens) {
        added.multiplied = true;
        added.copies = m;
        added.copy = i;
      }
    }
    scope.multiplier = 1;
  }
  m_state = ParseState::Material;
  return Step::Continue;
}

// The attachment atom of a prefix fragment: its first group atom when the
// class says so and it has one, else its first atom.
static XqAtomBase* PrefixAttachment(const Fragment& fragment, bool viaGroupAtom) {
  if (viaGroupAtom && fragment.m_groupAtom1) return fragment.m_groupAtom1;
  return FirstAtom(fragment);
}

// A metal group of one atom ("chloromercurio", "bromozincio") numbers no
// position a waiting prefix could name: one numbered prefix before it is the
// metal's, and its number the group's ("4-chloromercuriobenzoic acid").
// Several ("2,4-dichloromercurio") would leave a number without its group.
static bool NumberedPrefixBeforeLoneMetal(const Fragment& group, const PendingAttachment* pending) {
  const XqAtomBase* metal = group.SlotCount() == 1 ? group.Slot(1) : nullptr;
  return metal && metal->IsMetal() && pending && !pending->next && pending->atom &&
         pending->kind == 1 && IsPlainNumericLocant(pending->locant);
}

// A diazenyl group has one place a waiting prefix could take, its far
// nitrogen, the one a locant 2 would name. One numbered group run straight
// before it, outside brackets, goes there whatever its number, which is the
// place of the whole group on the parent ("2-(4-dimethylaminophenyl)-
// diazenylbenzoic acid" is 2-[(4-dimethylaminophenyl)diazenyl]benzoic acid,
// methyl red): the far nitrogen, else null.
static XqAtomBase* DiazenylTakingNumberedGroup(TokenCode token, const Fragment& group,
                                               const XqAtomBase* attachment,
                                               const PendingAttachment* pending) {
  if (token != Word::DIAZENYL || !pending || pending->next || !pending->atom ||
      pending->kind != 1 || !IsPlainNumericLocant(pending->locant)) {
    return nullptr;
  }
  XqAtomBase* far = nullptr;
  for (XqAtomBase* atom : group.m_atoms) {
    if (!atom || atom == attachment) continue;
    if (far || atom->GetAtomicNum() != 7) return nullptr;
    far = atom;
  }
  return far;
}

NameParser::Step NameParser::AdoptPrefix(TokenCode token, unsigned kind, bool viaGroupAtom) {
  // A group of one bond takes one locant; a divalent one may bridge two
  // (3,4-methylenedioxy).
  if (kind == 1 && ExtraLocantsBeforeOnePrefix()) return Step::Fail;
  const bool fromQueue = Scope()->count != 0;
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  XqAtomBase* attachment = PrefixAttachment(*m_fragment, viaGroupAtom);
  XqAtomBase* farNitrogen =
      InOutermostScope()
          ? DiazenylTakingNumberedGroup(token, *m_fragment, attachment, Scope()->pending)
          : nullptr;
  if (farNitrogen || NumberedPrefixBeforeLoneMetal(*m_fragment, Scope()->pending)) {
    BondPendingTo(farNitrogen ? farNitrogen : attachment);
    AddPendingAttachment(attachment, Scope()->count != 0, kind, 0);
    m_state = ParseState::Material;
    return Step::Continue;
  }
  unsigned reserved = kind;
  // "trimethylallyloxysilane": a run that fills the hydride's central atom
  // with the oxy group is the central atom's; on vinyl, where an alkyl
  // would make another chain, any run that fits there.
  if (kind == 1) RunBeforeGroupOxyFillsHydride(token != Word::VINYL, 1);
  // N,N-dimethylbenzylamine, N-methylallylamine: the prefixes located at N
  // are the amine's. Before vinyl, where an alkyl would make another chain,
  // the plain groups are the central atom's too ("dimethylvinylsilane"), and
  // before phenethyl, whose alpha carbon they would branch
  // ("methylphenethylamine" is N-methyl, as "methylcyclohexylamine").
  // Before allyl only a run that fills the central atom ("trimethylallyl-
  // silane"): fewer groups may be the allyl's ("dimethylallyl").
  // Before benzyl, two plain alkyls before "amine" ("dimethylbenzylamine").
  // Before "carbinol" the groups run together are the carbinol carbon's
  // ("dimethylvinylcarbinol").
  // Before barbituric acid or hydantoin each plain group is the ring's
  // ("allylisopropylbarbituric acid").
  if (kind == 1) GroupsBeforeRingMethyleneParent();
  if (kind == 1) PrefixesGoToCarbinol();
  // "N,alpha-dimethylphenethylamine": the N-located copies are the amine's.
  if (kind == 1) SplitNitrogenLocatedCopies(*Scope(), m_fragment.get(), m_lexer);
  if (kind == 1) {
    const bool fills =
        (token == Word::ALLYL && PlainRunFillsCentralAtom()) ||
        (token == Word::BENZYL && TwoAlkylsBeforeBenzylamine(m_lexer, *Scope(), m_bracketGroup));
    PrefixesGoToAmineNitrogen(false, 1, token != Word::VINYL && token != Word::PHENETHYL && !fills);
    // "methylvinylaniline", "methylallylaniline", "methylbenzylaniline": the
    // run names the nitrogen's two groups.
    const bool carbonGroup =
        attachment && (IsOpenChainHydrocarbonGroup(attachment) || IsArylmethylGroup(*attachment));
    const AnilineRun run =
        carbonGroup ? AlkylRunBeforeAniline(m_lexer, *Scope(), m_bracketGroup, attachment)
                    : AnilineRun::Other;
    if (run == AnilineRun::Unnamed) return Step::Fail;
    if (run == AnilineRun::Nitrogen) {
      MovePendingToResolved();
      Scope()->marker = Scope()->resolved;
    }
  }
  if (!PhenethylPrefixesNamed(token, Scope()->pending)) return Step::Fail;
  // "phenylglycyl" is the acyl group of phenylglycine, its aryl group on the
  // alpha carbon.
  if (token == Word::GLYCYL) PlaceArylOnGlycineAlpha();
  if (IsAminoAcylToken(token) && !AminoAcylPrefixesPlaced(*m_fragment, *Scope())) {
    return Step::Fail;
  }
  // An unlocated heteroatom stretch a hyphen ends right before benzyl
  // ("chloro-4-methylbenzyl acetate") waits for a later parent that would
  // put it on the CH2; chemists mean the ring. Copies of one group have
  // their own rule ("dichloro-4-methoxybenzyl alcohol").
  unsigned stretchUnlocated = 0;
  if (token == Word::BENZYL) {
    for (const PendingAttachment* r = Scope()->resolved; r; r = r->next) {
      if (r->atom && r->kind == 1 && r->segment != 0 && r->source == m_adoptions &&
          !r->alternative && !r->multiplied && IsUnlocatedRole(r->locant) &&
          r->atom->GetAtomicNum() != 6)
        ++stretchUnlocated;
    }
  }
  if (!ReserveBenzylCarbon(token, *m_fragment, Scope()->pending, attachment, reserved,
                           stretchUnlocated)) {
    return Step::Fail;
  }
  // "ethylvinyl ether": an alkyl on the two carbons of vinyl would make
  // another chain; before a class word of two groups it is the other group,
  // as before ethyl. On allyl an alkyl may be either; a lone phenyl is the
  // other group ("Phenylallylether").
  if (kind == 1 && token == Word::VINYL) PrefixNamesOtherGroup(true);
  if (kind == 1 && token == Word::ALLYL && !OneUnlocatedAlkylPending()) {
    PrefixNamesOtherGroup(true);
  }
  if (kind == 1 && (token == Word::ALLYL || token == Word::CROTYL) &&
      RunTogetherGroupsAmbiguous()) {
    return Step::Fail;
  }
  if (kind == 1 && token == Word::ALLYL && attachment && !AllylMethylsPlaced(*attachment)) {
    return Step::Fail;
  }
  if (kind == 1 && !UnsaturatedGroupPrefixPlaced(attachment, reserved)) return Step::Fail;
  if (kind == 1 && Scope()->pending && UnlocatedGroupsBeforeRingIno(token, Scope()->pending)) {
    return Step::Fail;
  }
  if (fromQueue) SetAsideHyphenEndedHydro();
  // Prefixes read since the last hyphen are this prefix's own (4-chlorobenzyl).
  if (!ResolveAttachments(*m_mol, m_fragment.get(), Scope()->pending, attachment, reserved)) {
    return Step::Fail;
  }
  ClearPending();
  AddPendingAttachment(attachment, fromQueue, kind, 0);
  m_state = ParseState::Material;
  return Step::Continue;
}

NameParser::Step NameParser::RecordMultipliedPrefix(TokenCode token, unsigned kind,
                                                    bool viaGroupAtom) {
  const bool fromQueue = FromQueue();
  // "dimethyldiallyloxysilane": the groups before the copies are the
  // hydride's where they fill it beside them; the oxy word that follows
  // turns every waiting group into its oxy group.
  if (kind == 1 && Scope()->pending &&
      !RunBeforeGroupOxyFillsHydride(token != Word::VINYL, Scope()->multiplier) &&
      m_lexer.PeekToken() == Word::OXY) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Groups run together before a multiplied oxy group: whether they are its groups or "
        "the central atom's is not named\n");
    return SyntaxError();
  }
  for (unsigned i = 0; i < Scope()->multiplier; ++i) {
    FragmentPtr built = BuildFragment(*m_mol, token);
    AddPendingAttachment(built ? PrefixAttachment(*built, viaGroupAtom) : nullptr, fromQueue, kind,
                         0);
  }
  Scope()->multiplier = 1;
  return Step::FinishPrefix;
}

NameParser::Step NameParser::OnFragmentPrefix(TokenCode token, bool readsOrder, bool viaGroupAtom,
                                              unsigned kind) {
  const char* begin = m_lexer.GetPosition();
  m_lexer.NextToken();
  if (IsNumberedIsoureaWord(token) &&
      !NumberedIsoureaWordBracketed(m_lexer.GetText(), begin, m_lexer.GetPosition())) {
    return SyntaxError();
  }
  if (readsOrder) {
    const TokenCode ending = m_lexer.PeekToken();
    if (ending == Word::IDEN || ending == Word::IDYN) {
      m_lexer.NextToken();
      kind = ending == Word::IDEN ? 2 : 3;
    }
  }
  // A Greek letter in front of an amino acid's acyl word names a carbon of
  // the acid itself ("beta-alanyl", "alpha-aspartyl"), which the acyl group
  // of an alpha-amino acid cannot honour: not a locant on the parent.
  const LocantNode* last = Scope()->tail;
  if (last && IsAminoAcylToken(token)) {
    const std::uint32_t family = LocantFamilyOf(last->locant);
    if (family >= LocantFamily::Alpha && family <= LocantFamily::Epsilon) return SyntaxError();
  }
  if (Scope()->multiplier == 1) return AdoptPrefix(token, kind, viaGroupAtom);
  return RecordMultipliedPrefix(token, kind, viaGroupAtom);
}

// Prefixes that take the waiting prefixes directly on their first atom
// (silyl, phosphoryl ...) and the onio prefixes (ammonio ...).
NameParser::Step NameParser::OnTakingPrefix(TokenCode token, bool onio, unsigned kind) {
  m_lexer.NextToken();
  if (!onio) {
    const TokenCode ending = m_lexer.PeekToken();
    if (ending == Word::IDEN || ending == Word::IDYN) {
      m_lexer.NextToken();
      kind = ending == Word::IDEN ? 2 : 3;
    }
  }
  if (onio) m_ionic = true;
  if (Scope()->multiplier != 1) {
    if (IsTrivalentOxoGroupWord(token) && m_lexer.PeekToken() != Token::WordSeparator &&
        !Scope()->resolved) {
      SayOxoGroupHydrogensLeft();
      return Step::Fail;
    }
    if (!onio) return RecordMultipliedPrefix(token, kind, false);
    const bool fromQueue = FromQueue();
    for (unsigned i = 0; i < Scope()->multiplier; ++i) {
      FragmentPtr built = BuildFragment(*m_mol, token);
      AddPendingAttachment(built ? FirstAtom(*built) : nullptr, fromQueue, kind, 0);
    }
    Scope()->multiplier = 1;
    DestroyCurrentFragment();
    m_state = ParseState::Material;
    return Step::Continue;
  }
  const Step step = AdoptBondedPrefix(token, kind);
  if (step != Step::Continue || !IsTrivalentOxoGroupWord(token)) return step;
  // The waiting groups and the bond to the parent must fill its three bonds;
  // the halide words after a blank fill the rest ("phenylphosphoryl
  // dichloride") and count them themselves.
  if (m_lexer.PeekToken() != Token::WordSeparator &&
      BondOrderSum(*FirstAtom(*m_fragment)) + kind + ResolvedBonds(*Scope()) < 5) {
    SayOxoGroupHydrogensLeft();
    return Step::Fail;
  }
  return step;
}

// carbamoyl, sulfamoyl: the waiting prefixes go to the group's nitrogen.
NameParser::Step NameParser::OnCarbamoylPrefix(TokenCode token) {
  m_lexer.NextToken();
  if (Scope()->multiplier != 1) return OnMultipliedGroups(token, 1, true);
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  Fragment& f = *m_fragment;
  XqAtomBase* nitrogen = f.m_nAtom ? f.m_nAtom : FirstAtom(f);
  NameScope& scope = *Scope();
  // A located stretch ended by a hyphen still waits for its carrier
  // ("2-chloro-ethylcarbamoyl"): the unlocated groups taken here are noted
  // as on the nitrogen, whose number no name writes: they carry it.
  bool stretchWaits = false;
  for (const PendingAttachment* r = scope.resolved; r && !stretchWaits; r = r->next)
    stretchWaits = r->alternative != nullptr;
  while (PendingAttachment* r = scope.pending) {
    scope.pending = r->next;
    if (r->atom) AddBond(*m_mol, nitrogen, r->atom, r->kind);
    if (stretchWaits && r->atom && r->kind == 1 && !IsPlainNumericLocant(r->locant))
      m_unlocatedPlacements.push_back({nitrogen, r->atom, false, r->segment, true});
    if (r->locant > Role::MostHydrogens && r->locant != kFirstAttachment) QueueLocant(r->locant);
    delete r;
  }
  AddPendingAttachment(FirstAtom(f), scope.count != 0, 1, 0);
  m_state = ParseState::Material;
  return Step::Continue;
}

bool NameParser::AlkylWordBeforeDiacylHalide() {
  const NameScope& scope = *Scope();
  if (m_wordStarts.empty()) return false;
  // The blank moved the word's groups to the resolved ones.
  bool before = false;
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next)
      if (r->atom && r->atom->GetIndex() < m_wordStarts.back()) {
        // A located group ("2-methyl succinyl chloride") is the chain's.
        if (r->locant != 0) return false;
        before = true;
      }
  if (!before) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "A group written as a word before a diacyl halide names a half ester acid halide "
      "(\"methyl malonyl chloride\"), which is not read: name the ester (methyl "
      "3-chloro-3-oxopropanoate)\n");
  return true;
}

// Links inserted between the waiting group and its parent: methoxy's oxy
// (on a chain ending), azo, carbonyl, sulfonyl; in front of halide words the
// functional-class compound (carbonyl dichloride, sulfonyl chloride fluoride).
NameParser::Step NameParser::OnLinkPrefix(TokenCode token, bool sulfonylType) {
  if (m_state == ParseState::Start && ParseFunctionalClassHalides(token)) return Complete();
  if (token == Word::OXALYL && m_state == ParseState::Material) {
    // "ethyl oxalyl chloride": oxalyl with its halide word after it.
    const char* saved = m_lexer.GetPosition();
    m_lexer.NextToken();
    const bool halide =
        m_lexer.NextToken() == Token::WordSeparator && IsHalideClassWord(m_lexer.PeekToken());
    m_lexer.SetPosition(saved);
    if (halide && AlkylWordBeforeDiacylHalide()) return Step::Fail;
  }
  m_lexer.NextToken();
  NameScope& scope = *Scope();
  if (sulfonylType) {
    PendingAttachment* r = scope.pending;
    if (m_state == ParseState::Material && r && !r->next) {
      if (r->kind != 1) return SyntaxError();
      r->atom = BuildSuffixGroup(*m_mol, token, r->atom, m_fragment.get());
      if (!r->atom) return SyntaxError();
      return Step::Continue;
    }
    const bool fromQueue = FromQueue();
    for (unsigned i = 0; i < scope.multiplier; ++i) {
      FragmentPtr built = BuildFragment(*m_mol, token);
      AddPendingAttachment(built ? FirstAtom(*built) : nullptr, fromQueue, 2, 0);
    }
    scope.multiplier = 1;
    m_state = ParseState::Material;
    return Step::Continue;
  }
  if (m_state != ParseState::Material) return SyntaxError();
  if (!scope.pending) {
    // The single collected record goes back to the pending list.
    PendingAttachment* r = scope.resolved;
    if (!r || r->next || r->kind != 1) return SyntaxError();
    if (scope.marker == r) scope.marker = nullptr;
    scope.resolved = nullptr;
    scope.pending = r;
  }
  for (PendingAttachment* r = scope.pending; r; r = r->next) {
    if (r->kind != 1 || !r->atom) return SyntaxError();
    r->atom = BuildSuffixGroup(*m_mol, token, r->atom, m_fragment.get());
    if (!r->atom) return SyntaxError();
  }
  return Step::Continue;
}

// isopropyl, isobutane, neopentyloxy.
NameParser::Step NameParser::OnBranchedAlkyl(TokenCode token) {
  m_lexer.NextToken();
  const TokenCode next = m_lexer.PeekToken();
  XqChem::XqMolBase& mol = *m_mol;
  NameScope& scope = *Scope();
  switch (next) {
    case Word::AN: {
      if ((m_state != ParseState::Start && m_state != ParseState::Material) ||
          !InOutermostScope()) {
        return SyntaxError();
      }
      m_lexer.NextToken();
      if (!AdoptBuiltFragment(token)) return Step::Fail;
      const TokenCode ending = m_lexer.PeekToken();
      if (ending == Word::OL || ending == Word::OLATE) {
        AddBond(mol, FirstAtom(*m_fragment),
                BuildSubstituent(mol, ending == Word::OL ? Word::HYDROXY : Word::OXIDO), 1);
      } else if (ending != Word::E) {
        return SyntaxError();
      }
      m_lexer.NextToken();
      return ResolveAndComplete();
    }
    case Word::OXY: {
      m_lexer.NextToken();
      auto addOxy = [&](Fragment& f) {
        XqAtomBase* oxygen = mol.NewAtom(8);
        oxygen->SetImplicitHCount(2);
        AddBond(mol, FirstAtom(f), oxygen, 1);
        return oxygen;
      };
      if (scope.multiplier > 1) {
        const bool fromQueue = FromQueue();
        for (unsigned i = 0; i < scope.multiplier; ++i) {
          FragmentPtr built = BuildFragment(mol, token);
          AddPendingAttachment(built ? addOxy(*built) : nullptr, fromQueue, 1, 0);
        }
        scope.multiplier = 1;
        return Step::FinishPrefix;
      }
      if (!AdoptBuiltFragment(token)) return Step::Fail;
      AddPendingAttachment(addOxy(*m_fragment), FromQueue(), 1, 0);
      m_state = ParseState::Material;
      return Step::Continue;
    }
    case Word::YL: {
      m_lexer.NextToken();
      unsigned kind = 1;
      const TokenCode ending = m_lexer.PeekToken();
      if (ending == Word::IDEN || ending == Word::IDYN) {
        if (ending == Word::IDYN && token == Word::IPROP) return SyntaxError();
        m_lexer.NextToken();
        kind = ending == Word::IDEN ? 2 : 3;
      }
      if (scope.multiplier != 1) return RecordMultipliedPrefix(token, kind, false);
      // "ethylisopropyl ether", "methylisobutyl ketone": an alkyl on a
      // branched group would make another chain; before a class word of
      // two groups, or before "carbinol", it is a group of its own.
      if (kind == 1) GroupsBeforeRingMethyleneParent();  // "allylisobutylbarbituric acid"
      if (kind == 1 && !PrefixNamesOtherGroup()) PrefixesGoToCarbinol();
      if (!AdoptBuiltFragment(token)) return Step::Fail;
      AddPendingAttachment(FirstAtom(*m_fragment), FromQueue(), kind, 0);
      m_state = ParseState::Material;
      return Step::Continue;
    }
    default: return SyntaxError();
  }
}

// The prefix's fragment joins the molecule, the prefixes waiting since the
// last hyphen bond to its first atom, and that atom waits for its parent.
NameParser::Step NameParser::AdoptBondedPrefix(TokenCode token, unsigned kind) {
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  XqAtomBase* first = FirstAtom(*m_fragment);
  if (!BondRingLocatedPrefixes(*m_mol, *Scope(), *m_fragment)) return SyntaxError();
  BondPendingTo(first);
  AddPendingAttachment(first, Scope()->count != 0, kind, 0);
  m_state = ParseState::Material;
  return Step::Continue;
}

}  // namespace XqIUPAC
