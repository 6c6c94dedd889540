// The state of one parse of a chemical name, and the grammar rules that read
// the name's tokens into atoms and bonds of a molecule.
//
// One NameParser lives on the stack of NameToStructure for one name. It owns
// the lexer over the name, the fragment under construction and the stack of
// scopes (ScopeStack: one per bracket or functional-class word). A scope
// collects the substituent prefixes read in it as PendingAttachment records until the
// parent that carries them is known, and queues the locants read for them.
// Fragments and records only point at atoms: every atom belongs to the
// molecule from the moment it is made.
// What the steps after the parse need of the words, the parser writes into
// their records (AfterParseNotes, afterparse.h); its own fields hold the
// state of the reading.
#ifndef XQIUPAC_NAMEPARSER_H
#define XQIUPAC_NAMEPARSER_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/afterparse.h"
#include "xqiupac/dictionaryrows.h"
#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"
#include "xqiupac/xqtokencode.h"
#include "xqsystem/xqmempool.h"

namespace XqIUPAC {

// The parse states of a component.
namespace ParseState {
enum : unsigned {
  Start = 0,       // nothing read at this level
  Locants = 1,     // locants wait for their prefix
  Multiplier = 2,  // a multiplying prefix waits
  Material = 3,    // prefix or parent material read
  Complete = 5,    // a whole compound or ion read
};
}

class HeldRingPlaces;

// A replaced position of a replacement name (oxa, azonia ...): the element,
// the locant, the charge mode 0-4 and a lambda bonding number (0 none).
struct ReplacementPrefix {
  unsigned element;
  LocantCode locant;
  unsigned ionKind;
  unsigned bondingNumber;
};

// Turns the fragment's carbons at the recorded locants into the recorded
// heteroatoms with their charge and hydrogens; false, leaving the records
// before it applied, when a locant names no carbon.
bool ApplyReplacementRecords(Fragment& fragment, const ReplacementPrefix* records,
                             std::size_t count);

class NameParser {
 public:
  NameParser(XqChem::XqMolBase& mol, const char* name);
  ~NameParser();
  NameParser(const NameParser&) = delete;
  NameParser& operator=(const NameParser&) = delete;

  // Reads the whole name into the molecule; false after a syntax error or a
  // failed rule (reported where it was found).
  bool ParseName();
  // Places the descriptors without a locant whose parent has no default
  // stereo position on the one stereocentre (R/S) or one stereogenic double
  // bond (E/Z) of the parent's connected part, or of the molecule when that
  // part has none; an E/Z on a default double bond that cannot take it is
  // placed the same way. False, with a syntax error reported,
  // when an R/S has no such atom or either kind has several candidates,
  // and with a message when an E/Z has no candidate (the one of a cis or
  // trans word is then dropped). Call once the molecule is settled and
  // before ApplyStereoDescriptors.
  bool PlaceUnlocatedDescriptors();
  // After the clean-up: the parent read after a link of multiplied parents
  // ("4,4'-oxydianiline") copied onto the link once for each further parent;
  // in a salt (beforeIons), before its ions are balanced. True for any other
  // name and once the copies are made.
  bool CopyMultipliedParents(bool beforeIons = false);
  // After the ring word parent word: an oxime-type class word after the blank
  // replaces its one ketone oxygen (benzophenone oxime); one later in the
  // component does so too and opens its scope (scopeOpened); the lexer is
  // left as it was otherwise.
  bool ReadRingKetoneClassWord(TokenCode word, bool& scopeOpened);
  // True once a rule made a record or group without an atom and a
  // substitute atom of element 0 stands in for it.
  bool HadInternalError() const { return m_internalError; }
  // A reading found to name no molecule after its message was given.
  bool RefusedReading() const { return m_readingRefused; }
  // False, with the message, when a group of several single bonds named
  // before its esters' anions ("ethane-1,2-diyl diacetate") kept a bond
  // that no acid atom took.
  bool GroupBondsTaken() const;
  // Atom index limits at each blank and component separator, in order.
  const std::vector<unsigned>& WordStarts() const { return m_wordStarts; }
  // Groups named before the link of multiplied parents that wait for the
  // copies: they stand apart until the parents are copied.
  bool GroupsWaitForCopies() const { return !m_link.groups.empty(); }
  // Whether a leading per- may be read for the whole compound.
  void SetWholeCompoundPer(bool whole) { m_wholeCompoundPer = whole; }
  // Whether the count of the ion named last was written from a CAS salt
  // ratio ("iodide (1:2)"), which the salt read is checked against after
  // the parse, so the balance leaves the count to that check.
  void SetCountFromRatio(bool fromRatio) { m_countFromRatio = fromRatio; }
  // The records that the parse leaves for the steps after it.
  AfterParseNotes& Notes() { return m_notes; }
  // Gives the metals of a salt their charges and the ions the smallest
  // neutral ratio that the written counts allow; false, with a message,
  // when the charges cannot be settled.
  bool BalanceIons();
  // Trace lines of the parse through the message handler (information
  // level): 0 none; 1 or more the locants that name no atom and the fused
  // systems without a numbering template.
  void SetTraceLevel(unsigned level) { m_traceLevel = level; }

  // --- Scopes and records (the scope stack, scopestack.h) ------------------
  void ClearScopes();
  void PopScope() { m_scopes.Pop(); }
  // Opens the scope of a bracket closed by closer; the open hyphen stretch
  // waits outside it.
  void OpenBracketScope(unsigned closer);
  void Reset();
  NameScope* PushScope(unsigned kind, bool movePending);
  void MovePendingToResolved() { m_scopes.MovePendingToResolved(); }
  void SetAsideHyphenEndedHydro();
  void RejoinHyphenEndedHydro();
  void ClearResolved() { m_scopes.ClearResolved(); }
  void ClearPending() { m_scopes.ClearPending(); }
  void AddPendingAttachment(XqChem::XqAtomBase* atom, bool fromQueue, unsigned kind,
                            unsigned locant);
  void AddHydroRecord(bool fromQueue);
  void AddIndicatedHydrogen(LocantCode locant);
  void AddDehydroRecord(bool fromQueue);
  LocantNode* QueueLocant(LocantCode locant) { return m_scopes.QueueLocant(locant); }
  void PopLocantHead() { m_scopes.TakeLocantHead(); }
  void PopLocantTail() { m_scopes.TakeLocantTail(); }

  // --- Locants and multipliers ------------------------------------------
  LocantCode ParseLocant(bool hydrogenMayFollow);
  bool ParseLocantList();
  unsigned ParseMultiplier();
  bool IsPlainAfterNextToken();
  bool ParseSuffixMultiplier();

  // --- Fragments ------------------------------------------------------------
  // Raises the bond the queued locant names, or the first one from start
  // whose ends have hydrogens to give; with takeQueued false the queued
  // locant is left for the parent ("1-ethynylnaphthalene").
  bool PlaceMultipleBond(Fragment* fragment, unsigned order, unsigned start,
                         bool takeQueued = true);
  // Makes the fragment current, keeping what the previous one knew. A null
  // fragment is reported and gives false (the name fails).
  bool AdoptFragment(FragmentPtr fragment);
  bool AdoptBuiltFragment(TokenCode token);

  // --- Attachments ----------------------------------------------------------
  bool ResolveAttachments(XqChem::XqMolBase& mol, Fragment* fragment, PendingAttachment* list,
                          XqChem::XqAtomBase* excluded, unsigned reserved);
  // Hyphen-ended stretches of prefixes (hyphensegments.cpp): the hyphen
  // numbers the waiting prefixes; the first group adopted after it notes
  // where their locants fall on it; a parent that cannot place all the
  // locants of a stretch leaves them to that group ("3,5-dibromo-4-
  // hydroxyphenyl...").
  void MarkHyphenSegment();
  void NoteSegmentAlternatives(Fragment& fragment);
  // Marks the stretch that the aryl group `fragment` (attached at
  // `attachment`) may carry when its unlocated copies in `list` fit more than
  // one way beside the stretch's places on its ring; where the copies and the
  // stretch fill the ring's free places, `held` keeps the stretch's places
  // from the copies.
  void NoteCopiesBesideStretch(const Fragment& fragment, const PendingAttachment* list,
                               const XqChem::XqAtomBase* attachment, HeldRingPlaces& held);
  // True, with a message, where the group holding `target`, named after a
  // hyphen whose stretch stayed on the parent (at `kept`), shares its parent
  // carbon with another unlocated group ("4-nitro-benzylphosphonobutanoyl").
  bool KeptStretchSplitsGroup(XqChem::XqAtomBase* kept, XqChem::XqAtomBase* target);
  bool PlaceSegmentsOffParent(XqChem::XqMolBase& mol, Fragment* fragment, PendingAttachment* list,
                              XqChem::XqAtomBase* excluded, unsigned reserved);
  // Which group carries a located stretch that both the parent and the
  // unlocated group after the hyphen could hold, by where that group sits
  // on the parent (hyphensegments.cpp).
  enum class StretchCarrier { Parent, Group, Unnamed };
  StretchCarrier CarrierOfStretch(Fragment& fragment, const PendingAttachment* stretch,
                                  PendingAttachment* list, XqChem::XqAtomBase* excluded,
                                  unsigned reserved);
  bool ResolveScopeAttachments(XqChem::XqMolBase& mol, Fragment* fragment,
                               XqChem::XqAtomBase* excluded, unsigned reserved);
  bool ResolveSubstituentPrefixes(XqChem::XqMolBase& mol, Fragment* fragment);
  // ResolveScopeAttachments for the records before the marker: the groups
  // of a word before a blank stay waiting for the acid atom of an ester
  // ("ethyl 2-furancrotonate").
  bool ResolveScopeAttachmentsBeforeWaiting(XqChem::XqMolBase& mol, Fragment* fragment);
  // Hands the scope's descriptors to the atoms and bonds of the parent they
  // name; false, with a message, when a located one names no atom of it or
  // two without a locant meet on one double bond.
  bool ResolveScopeStereo(XqChem::XqMolBase& mol, Fragment* fragment);
  // At the blank or end after a whole compound of the outermost scope: the
  // descriptors its parent took are done with (the next word is another
  // compound); one that no parent took fails the name instead of vanishing.
  bool CloseCompoundStereo();
  void TakeSubstituentWordStereo(Fragment& fragment);
  // The descriptors in front of a group that counted anions join ("(E)-
  // ethylidene diacetate"): no parent of the scope takes them, so the
  // finished molecule places them, or the name fails.
  bool TakeStereoOfJoinedGroup();
  // Before "ester", after the blank: the group word just read follows
  // another group word of the ester ("methyl 2-chloro-phenyl ester").
  bool LastGroupOfMixedEster();
  // Hands the descriptors waiting in front of a dictionary name (its atoms
  // start at index begin, its text at text) to the unlocated ones; false,
  // with a syntax error reported, when one carries a locant. After rac- or
  // (±)- a compound of one stereocentre is the racemate; after (+)- or (-)-
  // the isomer of that rotation.
  bool TakeDictionaryNameStereo(unsigned begin, const char* text);
  // A dictionary acid (atoms from begin) with one carboxylic acid group
  // before an ester word ("clofibric acid ethyl ester"): opens the ester's
  // class scope on its hydroxy oxygen; false where the name is no such ester.
  bool OpenDictionaryAcidEster(unsigned begin);
  bool ResolvePendingAttachments(XqChem::XqMolBase& mol, Fragment* fragment);
  // Every record since the last hyphen is a group with an atom, kind 1 and
  // no locant, the plain N or a plain number that the amino acid of the acyl
  // token has, and none is queued; false for an empty list.
  bool PendingAreResidueGroups(TokenCode acyl);
  bool AttachAllToFirstAtom(XqChem::XqMolBase& mol, Fragment* fragment);
  // locatedOnly: only a waiting record of this very locant, not a plain one.
  bool AttachWaitingSubstituent(XqChem::XqMolBase& mol, Fragment* fragment,
                                XqChem::XqAtomBase* atom, LocantCode locant,
                                bool locatedOnly = false);
  // After the oxygen of an "-oate" ending took the first waiting group:
  // further unlocated carbon groups waiting before the word take the acid
  // groups that a prefix of the acid brings ("diethyl oxaloacetate"), one
  // each, where they are as many. False, with the message, where the groups
  // so placed leave open which acid group takes which ("ethyl methyl
  // oxaloacetate").
  bool EsterifyPrefixAcidGroups(XqChem::XqMolBase& mol, Fragment& fragment,
                                XqChem::XqAtomBase& oxygen);
  // False, with the message, where copies of a multiplied group among the
  // waiting records are left over after the acid groups took taken of them
  // ("dimethyl benzoate"); true when taken is 0.
  bool NoSurplusEsterGroups(const PendingAttachment* waiting, unsigned taken,
                            unsigned acidGroups) const;
  // An ester of an anion ending that its builder leaves charged (methyl
  // acetimidate, ethyl 2-naphthohydroxamate): the acid word's own prefixes
  // take their places, then the substituent named first joins the charged
  // atom of the group on `acyl`; without one the anion stays.
  bool JoinEsterGroupToAnion(XqChem::XqMolBase& mol, Fragment* fragment, XqChem::XqAtomBase* acyl);
  unsigned CountAttachments();
  void MultiplySubstituentGroup(TokenCode token, unsigned kind);

  // --- Readers ----------------------------------------------------------------
  bool ParseIsotopeAndCharge();
  TokenCode ParseAcidClassWord();
  bool ParseFunctionalClassHalides(TokenCode classToken);

  // --- Rules of the grammar that other parts of the parser provide ----------
  // A ring name read at the cursor (fusion, Hantzsch-Widman, von Baeyer,
  // spiro): its kind, 0 for none (cursor unchanged).
  unsigned TrySpecialConstruct(LocantCode& hydrogenLocant);
  bool ApplySpecialConstruct(unsigned kind, LocantCode hydrogenLocant);
  bool ParseLambdaName();
  bool ParseAcidStem(TokenCode stem, TokenCode replacement);
  bool ParseStemWithoutEnding(TokenCode stem, TokenCode ending);
  // The suffix rows of chalcogen carboxylic acids, quinones, amido-type and
  // charged substituent endings; NotARow leaves the cursor unmoved.
  enum class SuffixRow { NotARow, Read, Failed };
  SuffixRow ParseSuffixRow(TokenCode s);
  SuffixRow ParseChainSuffixRow(TokenCode token, unsigned n, bool cyclic,
                                const std::vector<XqChem::XqAtomBase*>& saved);
  bool ParseSaltMultiplier(unsigned count, bool doubled);
  bool ParseParentSuffix();
  bool ParseElementHydride(unsigned count, unsigned chainLength);
  FragmentPtr BuildStemHydride(TokenCode stem, TokenCode ending, unsigned n);
  // A chain or ring of length atoms with its endings and suffix; outer, when
  // given, is joined to the last atom (conjunctive names).
  bool ParseChainParent(unsigned length, bool cyclic, XqChem::XqAtomBase* outer = nullptr);
  // The suffix after the kept e of -ane, -ene or -yne; readMultiplier: the
  // ending's multiplier was read before (but-2-ene-1,4-diyl).
  bool ParseMultipliedSuffix(unsigned length, bool cyclic,
                             const std::vector<XqChem::XqAtomBase*>& saved,
                             bool readMultiplier = false);
  // Where PlaceMultipleBond starts for an ene or yne, by the suffix ahead.
  unsigned UnsaturationStart(unsigned length, bool cyclic);
  // Whether the one locant queued before a two-carbon stem is 1 and the ene
  // or yne ahead ends in yl ("1-ethynylnaphthalene", "1-ethenylcyclohexanol"):
  // ethenyl and ethynyl have their bond in one place only, so the locant
  // names the parent's place; ethenylgrouplocant.cpp.
  bool LocantOneBeforeTwoCarbonGroup(unsigned length, bool cyclic, unsigned times,
                                     unsigned endingList);
  // A parenthesised descriptor list at the cursor; consumed tells whether
  // one was read.
  bool ParseStereoDescriptors(bool& consumed);
  bool TakeConjunctiveRingStereo(XqChem::XqMolBase& mol);
  // An R and an S run together in a descriptor list ("(RS)-"): the message,
  // then a syntax error (false).
  bool ReportRacemicPair();
  bool ParseOrthoMetaPara(unsigned family, unsigned elementFamily, unsigned position);

  // --- Ring parents -----------------------------------------------------------
  // A ring name at the cursor built as the parent fragment into mol: its
  // kind (0 none, 1/3 no indicated hydrogen, 2/4 with; 3/4 read without the
  // final "e"); the default indicated hydrogen, negated, into *indicatedH.
  unsigned ParseRingComponent(XqChem::XqMolBase& mol, bool fusionAllowed, LocantCode* indicatedH);
  // The descriptor and base component after an attached component held in
  // scratch; the fused, numbered system becomes the parent fragment.
  unsigned ParseFusedName(XqChem::XqMolBase& scratch, Fragment* attached);
  unsigned ParsePeriFusedBenzo(XqChem::XqMolBase& mol, LocantCode* indicatedH);
  // "dibenzo[b,d]furan": benzo rings on the lettered bonds of one base.
  unsigned ParseMultipliedBenzoName();
  // "benzo[1,2-b:4,5-b']dithiophene": one benzene fused to copies of a base.
  unsigned ParseMultiParentBenzoName();
  // The parent fragment (kinds 1-4) or the parent ring of a code, with an
  // indicated hydrogen at locant.
  FragmentPtr TakeParentFragment(unsigned kind, LocantCode locant);
  bool UnpairedByIndicatedHydrogen(const Fragment& fragment);
  // A substituent prefix of the current scope, waiting or resolved, without
  // a locant.
  bool HasUnlocatedPrefix();
  // Before the suffix of a ring parent word: the locant that convention
  // gives an unlocated suffix of this word (flavanone, flavanol) is queued;
  // false, with a message, when the word leaves its place open.
  bool QueueConventionalSuffixLocant(TokenCode word);
  // An unlocated -one (-thione, -selone) after located hydro prefixes on a
  // ring: queues the lowest locant that can carry the ketone
  // (3,4-dihydroisoquinolin-1(2H)-one), or the one pair of places that fits
  // two (5,6-dihydropyrimidine-2,4(1H,3H)-dione); false, with a message,
  // when the ketone and its hydrogen could trade places
  // (3,4-dihydronaphthalenone), more than one pair fits two ketones, or no
  // place fits (2,3-dihydroquinoxalinone).
  bool QueueHydroRingKetoneLocant(Fragment& ring);
  // Before a ring parent with one NH that only " oxide" follows: its one
  // unlocated alkyl prefix goes to the nitrogen ("methyl morpholine oxide").
  void PreferNitrogenBeforeOxide(Fragment& ring);
  // Before a saturated ring whose NH the names mean: morpholine's one
  // unlocated group goes to its nitrogen ("acetylmorpholine"; more, or an
  // unlocated suffix, fail: false with a message), two groups on a ring with
  // two NH to both ("diacetylpiperazine").
  bool PreferRingNitrogens(Fragment& ring);
  // Before a bare saturated ring with one or two NH: false, with a message,
  // where an unlocated group or a suffix without a locant (after the ring
  // word and not located) is one whose place, the nitrogen or a ring carbon,
  // the name leaves open ("hydroxypiperidine", "piperidinol"); on a ring
  // with one NH (oneNH) the esters of a carboxylate suffix too.
  bool OpenPlaceOnRingNHNamed(bool located, bool suffixFollows, bool oneNH);
  // The same before indoline or isoindoline read without hydro prefixes.
  bool IndolinePlacesNamed();
  // Before a benzene parent that carries one group (aniline, toluene,
  // cumene): unlocated prefixes that outnumber the group's hydrogens take the
  // ring, given locants when they fill it; false, with a message, otherwise.
  bool PlaceUnlocatedOnGroupRing(TokenCode word, Fragment& ring);
  // Before a phenone parent (propiophenone, butyrophenone): beside Greek-
  // letter chain locants the plain numbers of the waiting prefixes name the
  // ring, and become its primed locants; false, with a message, when primed
  // numbers are written too or a Greek letter names no carbon of the chain.
  bool NumberPhenoneRingByGreek(const Fragment& phenone);
  unsigned ParseHantzschWidmanName(XqChem::XqMolBase& mol, bool fusionAllowed);
  bool ParseCycloalkaneParent();
  // The carbon chain of a replacement name's alkane stem as m_parent; its
  // length, 0 when no such stem stands here.
  unsigned ParseReplacedChainParent();
  // The chain rule reads the ending of the replaced chain held in m_parent
  // (3-oxapentanoic acid).
  bool ParseReplacedChainEnding();
  LocantCode ReplacedChainEndingLocant();
  // An ending on the last carbon of the replaced chain ("-13-oic acid"):
  // the chain and the waiting locants are numbered from that end; false,
  // with a message, for a locant that names no end carbon.
  bool NumberReplacedChainFromLastCarbon(unsigned n);
  // With one group named (no locant, no multiplier): the group is doubled for
  // the symmetric compound (methyl sulfide, benzyl sulfoxide).
  bool DoubleSingleGroup();
  // The blank ahead stands between located prefixes and a parent hydride:
  // it separates nothing ("1-ethyl-2-methyl benzene").
  bool BlankBeforeParentHydride();
  // The blank ahead stands between a run of groups and the onium word whose
  // atom takes them: it separates nothing ("benzyltrimethyl ammonium").
  bool BlankBeforeOniumWord();
  // The alkyl group or alkylamine of a fatty acid stem (oleyl, stearamine).
  FragmentPtr BuildFattyAlkyl(FragmentPtr fragment, XqChem::XqAtomBase* acyl, TokenCode suffix);
  bool ParseAlternatingChainParent(std::vector<ReplacementPrefix>& records);
  bool ParseVonBaeyerParent();
  bool ParseSpiroParent();
  bool ParseUnsaturationEnding();

  // --- Access for the rules ------------------------------------------------
  XqChem::XqMolBase& Molecule() { return *m_mol; }
  NameLexer& Lexer() { return m_lexer; }
  NameScope* Scope() { return m_scopes.Top(); }
  const NameScope* Scope() const { return m_scopes.Top(); }
  Fragment* CurrentFragment() { return m_fragment.get(); }
  unsigned State() const { return m_state; }

  // Reports a rule that produced no atom ("Fatal internal error!") and
  // marks the parse failed.
  void ReportInternalError();

 private:
  // How a handler of the parse loop ends.
  enum class Step {
    Fail,          // the parse fails
    Continue,      // back to the top of the loop
    NewComponent,  // a new component starts in state 0
    FinishPrefix,  // the current fragment is dropped, state 3
    Done,          // the name was read
  };

  // The handler of each token (tokenclasses.tsv, generated).
  Step Dispatch(TokenCode token);

  Step UnexpectedToken(TokenCode token);
  // A ring assembly word at the cursor ("bithiophene", "terthiophene"),
  // which is not read: reports it and gives true; false for any other word.
  bool ReportRingAssembly();
  Step SyntaxError();
  Step Complete();
  Step ResolveAndComplete();
  bool FromQueue() const;
  void DestroyCurrentFragment();
  bool InOutermostScope() const { return m_scopes.InOutermost(); }

  Step OnHyphen();
  Step OnEnd();
  // The end of the name's text: the last word's records placed.
  Step EndName();
  Step OnOpenBracket(TokenCode token);
  Step OnOpenParen();
  Step OnCloser(TokenCode token);
  Step OnComponentSeparator();
  Step OnBlank();
  Step OnLocant();
  Step OnLetterLocantOrPrefix(TokenCode token);
  Step OnLambdaName();
  Step OnPer();
  bool ReadWholeCompoundPerHalogen();  // perhalogen.cpp
  Step OnOrthoMetaPara(TokenCode token);
  Step OnDi();
  Step OnMultiplierWord();
  Step OnMono();
  Step OnBisTris(TokenCode token);
  Step OnSaltMultiplier(TokenCode token);
  Step OnChainStem(TokenCode token);
  Step OnCyclo();
  Step OnHydro(TokenCode token);
  Step OnDehydro();
  Step OnStereoWord(TokenCode token);
  Step OnRelativeConfiguration();
  Step OnClassScopeWord(TokenCode token);
  Step OnEther();
  // The first component ends at a blank: remembered for the ester join.
  void MarkAlcoholEnd();
  // Plain locants, a hyphen, a multiplier of their count and an acid anion
  // word after the alcohol ("1,2-Ethanediol, 1,2-diacetate"): the locants
  // name the hydroxy groups the ester words take and are read here; false,
  // with a message, when such locants name no hydroxy group.
  bool TakeHydroxyLocants();
  // The one alkyl record of "alkyl ether" after a named alcohol, taken for
  // the join; false (nothing taken) for any other ether name.
  bool TakeEtherAlkyl();
  Step OnPeroxide();
  Step OnChalcogenide(TokenCode token);
  Step AfterSaltMultiplier(unsigned count);
  // Locants, a multiplier and an element -yl group ("2,3-disulfanyl"): true
  // where the locants decide the reading, with its step.
  bool LocatedElementGroups(unsigned count, Step& step);
  // A chain word right after the blank that ends a cation with groups
  // starts a new compound, the anion's: the state goes back to Start.
  void StartChainWordAfterCation();
  Step OnSimplePrefix(TokenCode token);
  // True, with a message, where a list of numeric locants stands before a
  // one-bond prefix named once ("1,2-chloroethane").
  bool ExtraLocantsBeforeOnePrefix() const;
  // True, with a message, where the numeric locant list just read holds more
  // locants than the multiplier after it counts ("1,2,3-dichloropropane").
  bool LocantsOutnumberMultiplier(unsigned count) const;
  // Notes a numeric locant list just read that holds fewer locants than the
  // multiplier after it counts ("1-dichloro"); shortlocantlists.cpp.
  void NoteShortLocantList(unsigned count);
  void WarnShortLocantList() const;
  // True, with a message, where the noted short list is still queued when
  // the parent ends ("1-dichloroethane"), or where its locant went to a
  // record of the list that also holds the unlocated copies
  // ("2-trifluoroethanol").
  bool ShortLocantListReachesParent() const;
  bool ShortLocantListCopiesBesideItsLocant(const PendingAttachment* list) const;
  // Notes a chain stem read while the noted short list is still queued in
  // its scope: unless the chain ends as a group (-yl) that takes the
  // locants, the list has reached a parent ("2-dichloroethanamine").
  void NoteShortLocantListBeforeStem();
  // True, with a message, where the noted short list reached a chain parent
  // that no group took it for.
  bool ShortLocantListReachesStem() const;
  // True, with a message, where the last group of a bracket took the noted
  // short list's locant and that locant names a carbon of the group's own
  // chain ("(2-dichloroethyl)benzene": 2 is the ethyl's carbon, not the
  // group's place on the benzene).
  bool ShortLocantListInsideChainGroup(const PendingAttachment& last) const;
  Step OnMetal(TokenCode token);
  Step OnAnionWord(TokenCode token);
  Step OnMetalAdjective(TokenCode token);
  // chromyl chloride: the CrO2 group with its two halides bonded on.
  Step OnChromylHalide();
  // ethyl sulfenate: the one group before the word bonded to the anion's
  // oxygen (atoms from begin on); false, and nothing changed, for any other
  // set of groups.
  bool EsterifyEnateOxygen(unsigned begin);
  Step AdoptPrefix(TokenCode token, unsigned kind, bool viaGroupAtom);
  Step RecordMultipliedPrefix(TokenCode token, unsigned kind, bool viaGroupAtom);
  Step AdoptBondedPrefix(TokenCode token, unsigned kind);
  Step OnFragmentPrefix(TokenCode token, bool readsOrder, bool viaGroupAtom, unsigned kind = 1);
  Step OnTakingPrefix(TokenCode token, bool onio, unsigned kind = 1);
  Step OnOniumWord(TokenCode token);
  Step OnCountedOnium(TokenCode token);
  Step OnCountedCholine();
  // "diiron trioxide": a metal of the central-atom words after its count and
  // before the anion, the counted ions whose charge the balance settles.
  Step OnCountedMetalAtom(TokenCode token);
  bool ReadCountedBracketCation(unsigned count, Step& step);
  bool ReadCountedBracketAnion(unsigned count, Step& step);
  // The counted anions after a group of two or three free valences named
  // first ("ethane-1,2-diyl dimethanesulfonate"); false (nothing read) when
  // no such group waits or the word is no anion of one charge.
  bool ReadDiylAnions(unsigned count, Step& step);
  // The counted halides or cyanides after such a group, each bonded to one
  // of its free valences ("propane-1,3-diyl dibromide"); false when no such
  // group waits.
  bool BondDiylHalides(TokenCode token, Step& step);
  // The counted halides or pseudohalides after one carbon group of as many
  // free valences, all on its carbon ("methylene dithiocyanate"); false
  // when no such group waits.
  bool BondIdeneHalides(TokenCode token, Step& step);
  // Whether a blank and two such counted anions follow the next token
  // ("ethylene dimethanesulfonate").
  bool DiylAnionWordFollows();
  // Gives the records with a numeric locant, which a one-atom onium parent
  // cannot take, to the chain group written after them.
  void GiveLocatedPrefixesToGroups();
  // True when the bracket's newest record is a nitrogen group with room for
  // the bracket's other, unlocated records: they are its substituents.
  bool BracketEndsInNitrogenGroup(const NameScope& scope) const;
  Step OnCarbamoylPrefix(TokenCode token);
  Step OnBranchedAlkyl(TokenCode token);
  Step OnAcidName(TokenCode token, bool esterCheck);
  void HalogenForHydroxy();
  Step OnAnionName(TokenCode token);
  Step OnHydrogen();
  bool CountedHydrogensOnAnion(TokenCode anion, Step& step);
  Step OnLinkPrefix(TokenCode token, bool sulfonylType);
  Step OnPhen();
  Step OnNaphth();
  Step OnAnthra();
  Step QuinoneOxygens();
  Step ModifyWaitingGroup(TokenCode token);
  // Before "mercapto" or "sulfhydryl" at `at`: the carbon groups written
  // straight before it are the groups of thio links ("methylmercapto");
  // ambiguous, with a message, for unlocated copies of a group.
  bool MercaptoLinksWaitingGroup(const char* at, bool& ambiguous);
  Step OnHydrazonoOrImido(TokenCode token);
  Step OnPeroxy();
  // A word begun by "peroxy" for the ester's acid ending that no ending took.
  Step PeroxyWithoutAcidEnding();
  Step OnChalcogenReplacement(TokenCode chalcogen);
  Step OnRingStemYl(TokenCode stem);
  Step OnMethylene();
  void BondPendingTo(XqChem::XqAtomBase* atom);
  Step OnBivalentPrefix(TokenCode token);
  Step OnMultiplePrefix(TokenCode token, unsigned kind);
  Step OnMultipliedGroups(TokenCode token, unsigned kind, bool finish);
  Step OnBridgePrefix(TokenCode token);
  Step OnOneWordParent(TokenCode token, unsigned wordClass);
  // A blank, an optional count and an oxime-type class word after a parent
  // (atoms from begin on) with several aldehyde or ketone groups; taken
  // tells whether they were read. False after a failure message.
  bool TakeCarbonylClassWords(unsigned begin, bool countedOnly, bool& taken);
  // The same after a quinone, whose carbonyl oxygens are given: two for
  // each quinone (p-benzoquinone dioxime, 1,4-naphthoquinone monoxime).
  bool TakeQuinoneClassWords(const std::vector<XqChem::XqAtomBase*>& oxygens, bool& taken);
  bool TakeClassWordsOf(const std::vector<XqChem::XqAtomBase*>* known, unsigned begin,
                        bool countedOnly, bool& taken);
  // A disulfide, diselenide, ditelluride or trisulfide word after an
  // element or cation ("cadmium disulfide"): the S-S(2-) anion, or a
  // failure with a message where the element's charge does not settle the
  // reading (and for trisulfide, which is not read).
  Step OnElementDichalcogenide(TokenCode token);
  Step OnElementHydride();
  Step OnAcidStemWord(TokenCode token);
  // Whether the word at the cursor ends the first word of the name, and two
  // anions of a trivially named acid ("ethylene diacetate") follow as the
  // last word. The cursor stays where it was.
  bool CountedAcidAnionsFollow();
  Step OnCentralAtom(TokenCode token);
  Step OnHydrideParent(TokenCode token, bool cation);
  // How "ethylene", just read as the first word of the name (after its
  // prefixes), reads before "di" and a parent suffix with no locants
  // ("ethylenedisulfonic acid", "1-methylethylenedisulfonic acid"): the
  // ethene parent, -CH2CH2- with one group on each carbon, or neither (an
  // unlocated prefix, reported by the caller). The cursor stays where it was.
  enum class EthyleneReading { Ethene, Ethane, Ambiguous };
  EthyleneReading EthyleneTakesTwoSuffixes();
  // Whether "di" and an ending of one bond per group follow.
  bool OneBondDiSuffixFollows();
  Step OnAmine(TokenCode token);
  Step OnAmino();
  Step OnBenzeneByPosition(TokenCode token);
  Step OnSaltWord(TokenCode token);
  // Ions of a salt: the atoms built with a written count, the metals whose
  // charge no state fixed, and the central-atom word's atom that counted
  // halides and anions after substituents bond to.
  void NoteCountedAtoms(unsigned begin);
  void GiveCondensedHydrogens();
  bool IsCountedAtom(unsigned index) const;
  bool TakesAnionBond(bool counted) const;
  // A lone metal atom of a central-atom word whose charge is written or is
  // the one its salts have: a chalcogenide after it is its anion.
  bool IsLoneMetalCentre() const;
  bool BondAnionToCentre(unsigned begin);
  bool BondAnionsToCentre(TokenCode word, unsigned count);
  bool BondIsocyanideToCentre(unsigned begin);
  bool MeansTrihalide(TokenCode word, unsigned count) const;
  void BuildTrihalide(TokenCode word);
  FragmentPtr BuildTrifluoroborate();
  void ReplaceRemainingAcidOxygen(unsigned begin, TokenCode chalcogen);
  bool BalanceWrittenIons();
  // Anions alone whose every word is counted: the condensed anion, or no
  // compound (false, with a message).
  bool LoneCountedAnions();
  bool NoLoneIonBeside();
  bool BalanceIonsOnce(bool report, bool condensed);
  void CondenseOxoanions(unsigned begin, unsigned end);
  Step OnCondensedAcidEster(TokenCode token);
  bool OxoanionWordFollows();
  bool CloseCyclicEster(TokenCode token, const std::vector<XqChem::XqAtomBase*>& groupAtoms);
  void NoteOpenMetals(unsigned begin);
  bool SetCentreCharge(XqChem::XqAtomBase& atom, int charge, bool oxidationNumber);
  // A halide or chalcogenide word after a lone non-metal named with its
  // oxidation number ("phosphorus(V) chloride"): the count of its atoms that
  // bond to the element, whose charge is cleared; 0 when the word is no
  // such anion or a written count names another one beside it, -1 (with a
  // message) when the number gives no one-centred molecule.
  int StockBinaryCount(TokenCode anion, unsigned written);
  Step OnBenz();
  Step OnDicarboxylicStem(TokenCode stem);
  bool FinishOrthoMetaPara();
  bool OrthoMetaParaSubstituent(TokenCode word, unsigned position, unsigned order = 1);
  bool BuildBiphenylDiamine(TokenCode word, unsigned position);
  bool OrthoMetaParaStem(TokenCode stem, unsigned position);

  // Chain parents and suffixes.
  bool ReadEndingLocantsAndMultiplier(bool& readMultiplier);
  bool ChainAlkoxy(unsigned length, bool cyclic);
  bool ChainAldehyde(unsigned length, bool cyclic, const std::vector<XqChem::XqAtomBase*>& saved);
  bool ChalcogenKetone(TokenCode token, unsigned length, bool cyclic,
                       const std::vector<XqChem::XqAtomBase*>& saved);
  bool ParsePrincipalSuffix(unsigned length, bool cyclic,
                            const std::vector<XqChem::XqAtomBase*>& saved);
  bool ParseChainEndSuffix(TokenCode token, unsigned length, bool cyclic,
                           const std::vector<XqChem::XqAtomBase*>& saved);
  // endingList: the length of the locant list written before the first
  // ending (hexa-1,3-diene), 0 when there is none.
  bool ParseChainUnsaturation(unsigned length, bool cyclic, bool conjunctive, bool endingLocants,
                              unsigned endingList, const std::vector<XqChem::XqAtomBase*>& saved);
  // False, with a message, where the locant list of an ene or yne ending
  // counts other than its multiplier (but-1,2-ene, hexa-1,3-triene).
  bool EndingLocantsFitMultiplier(unsigned listLength, unsigned times) const;
  bool EndingEndsName();
  // "1,2-butene oxide": the two locants before an alkene whose oxide or
  // sulfide ends the name name the bond the chalcogen bridges; the ene takes
  // the first. False, with a message, where they are no neighbours.
  bool AlkeneOxideBondLocants(bool cyclic);
  // "1,4-butenediol": the locants before the stem are the multiplied
  // suffix's; an unlocated ene or yne goes to the lowest bond off their
  // carbons (its locant queued for it); where none is left it is placed as
  // before.
  void UnsaturationBesideSuffixLocants(unsigned length, bool cyclic);
  bool ParseMultipliedStems(unsigned length, bool cyclic);
  bool MultipliedAlkanols(unsigned length);
  bool BothEndsAcylHalides(TokenCode token, unsigned length, bool cyclic,
                           const std::vector<XqChem::XqAtomBase*>& saved);
  // Multiplied parents joined by a link word ("iminodiacetic acid").
  bool LeadsMultipliedParents(TokenCode token);
  bool BracketLeadsMultipliedParents();
  bool YlideneLeadsMultipliedParents();
  // A -diyl group in brackets before multiplied parents ("4,4'-(ethane-1,2-
  // diyl)dianiline"): whether one is at the cursor, and its reading.
  bool DiylLinkAhead();
  bool DiylLeadsMultipliedParents();
  unsigned MultipliedParentCount();
  bool MultipliedLocantsFit(unsigned count, LocantCode extra, LocantCode& first);
  bool KeepOneEsterGroupPerParent(unsigned count);
  void StartMultipliedParents(XqChem::XqAtomBase* join, XqChem::XqAtomBase* end, unsigned count,
                              LocantCode first);
  void SetAsideGroupsBeforeLink();
  // The closing parenthesis or bracket of a bracketed multiplied parent
  // ("methylenebis(benzenamine)") at the cursor: true, and consumed.
  bool CloseMultipliedParentBracket();
  void HoldLinkFromInnerGroups();
  void NoteGroupsBesideLink(const PendingAttachment* list, const Fragment& fragment);
  void KeepNitrogenLocantsOnBracketAmino();
  bool WaitsForMultipliedCopy(const PendingAttachment& record, const PendingAttachment* list,
                              Fragment& fragment);
  bool PlaceCopyGroups(unsigned copy, const std::vector<XqChem::XqAtomBase*>& images);
  bool AdoptChain(unsigned length, bool cyclic, XqChem::XqAtomBase* outer,
                  std::vector<XqChem::XqAtomBase*>& saved);
  bool PlaceRingNumberedPrefixes(XqChem::XqMolBase& mol);
  bool OicClassWord(unsigned length, const std::vector<XqChem::XqAtomBase*>& saved);
  bool ParseAcetConjunctive(XqChem::XqAtomBase* target);
  bool ConjunctiveChainEndingAhead(bool trivialStem);
  bool RefuseMultipliedConjunctiveChain();
  bool StartMultipliedConjunctiveChains(bool trivialStem);
  bool MultipliedConjunctivePlaces(unsigned count, std::vector<XqChem::XqAtomBase*>& places);
  bool RefuseRingBeforeRingAcidStem();
  bool AcidClassWordGroup(TokenCode word, unsigned length,
                          const std::vector<XqChem::XqAtomBase*>& saved);
  bool KetoneGroups(TokenCode token, const std::vector<XqChem::XqAtomBase*>& saved);
  bool QueueInnerKetoneLocants(unsigned length, unsigned count);
  bool Dialdehyde(unsigned length, bool cyclic, const std::vector<XqChem::XqAtomBase*>& saved);
  // The waiting group words of a chain diacid's anion word on its two acid
  // oxygens; false with the message where a located one names no acid group.
  bool TakeDioateGroups(XqChem::XqAtomBase* const oxygens[2], unsigned n);
  bool BothEndsAcid(TokenCode token, unsigned length, bool cyclic,
                    const std::vector<XqChem::XqAtomBase*>& saved);
  // "butanedioic anhydride": the ring that one oxygen closes between the
  // two acyl carbons of the chain ends; the anhydride word is next.
  bool ChainDiacidCyclicAnhydride(unsigned length, const std::vector<XqChem::XqAtomBase*>& saved);
  bool ChalcogenAcidAtC1(TokenCode token, bool cyclic,
                         const std::vector<XqChem::XqAtomBase*>& saved);
  // The ester scope of an acid read with its acid word and an "ester"
  // later in the component; the groups of the ester take acidAtom.
  bool OpenAcidEsterScope(XqChem::XqAtomBase* acidAtom);
  // The same for a chalcogen carboxylic acid (benzenecarbothioic acid) on
  // the current parent.
  bool ChalcogenCarboxylicEsterScope(TokenCode suffix);
  // "benzenecarbodithioic acid methyl ester": the acid group on the parent,
  // the ester's group on its singly bonded chalcogen.
  bool DichalcogenCarboxylicEsterScope(TokenCode suffix);
  // Drops the queued locants 1 and length that name the chain ends of a
  // suffix built at both ends (but-2-ene-1,4-dioic acid).
  void DropChainEndLocants(unsigned length);
  // False, with a message, where the numbers queued for a chain's suffix
  // count other than its groups ("pentane-2,4,4-dione", "hexane-2-dione").
  bool SuffixLocantsFitMultiplier() const;
  // False, with a message, where the numbers queued for a suffix that only a
  // chain end takes count other than its `ends` (1 or 2) or name another
  // carbon ("2-pentanal", "hexane-2,5-dioic acid").
  bool ChainEndLocantsFit(unsigned length, unsigned ends) const;
  bool ChainEndsImidoRow(TokenCode token, unsigned length, bool cyclic,
                         const std::vector<XqChem::XqAtomBase*>& saved);
  bool ChalcogenAnionAtC1(TokenCode token, bool cyclic,
                          const std::vector<XqChem::XqAtomBase*>& saved);
  bool ChalcogenAcidWordAtC1(unsigned chalcogen, TokenCode word,
                             const std::vector<XqChem::XqAtomBase*>& saved);
  bool ChainEndsBisRow(unsigned length, bool cyclic, const std::vector<XqChem::XqAtomBase*>& saved);
  // After a multiplier and its hyphen: the locant of a ring group read
  // with -yl ("di-2-pyridyl"), queued for that group; false (nothing read)
  // for any other locant.
  bool RingGroupLocantAfterMultiplier();
  // A locant, a hyphen and a ring group read with -yl come next (nothing
  // read).
  bool RingGroupLocantAhead();
  // "tetra-o-tolyl", "tetra-2-pyridyl": after the multiplier's final "a", a
  // hyphen and the group's own o-, m- or p- or ring locant (nothing read).
  bool HyphenedGroupAfterMultiplier();
  // "tetroxide", "tetraoxide": the oxide word comes next, after the
  // multiplier's final "a" where it is written (read up to the oxide word
  // when true; nothing read when false).
  bool OxideWordAfterMultiplier();
  // Before the alkyl-yl of an alkylamine ("ethylmethylamine"): the waiting
  // plain acyclic alkyl or bracketed prefixes become groups of the nitrogen
  // instead of the alkyl's own, and so do the prefixes located at N
  // ("N-methylcyclohexylamine"); only those with locatedOnly (the groups of
  // one word, benzyl and allyl, whose unlocated prefixes stay theirs).
  // False (nothing changed) otherwise.
  bool PrefixesGoToAmineNitrogen(bool cyclic, unsigned order, bool locatedOnly = false);
  // "trichloromethylsilane": a trihalomethyl word, unlocated and alone,
  // right before a mononuclear hydride whose central atom has room for its
  // three halogens and a methyl names those four groups of that atom, as
  // "dichloromethylsilane" does. Returns the halogen prefix word then, else
  // 0 (nothing read).
  TokenCode HalogensOfTrihalomethylOnCentralAtom(TokenCode token);
  // Before a diacyl halide ("malonyl chloride"): groups waiting from a word
  // before the blank ("methyl malonyl chloride") name the catalogue's half
  // ester acid chloride, not groups on the chain; warns and returns true
  // then.
  bool AlkylWordBeforeDiacylHalide();
  // Before the -yl of the last group in front of a class word that joins two
  // groups ("methylphenyl ketone", "ethylmethyl ether"): the one waiting
  // plain alkyl prefix is the class word's other group; false (nothing
  // changed) otherwise.
  // The outermost scope holds one unlocated plain alkyl, haloalkyl or
  // arylmethyl group and nothing else.
  bool OneUnlocatedAlkylPending();
  // A lone phenyl counts as such a group before a ketone word or a class
  // word joined to the group ("Phenylethylether"), and with
  // phenylBeforeAnyWord (at vinyl and allyl) before any class word of two
  // groups.
  bool PrefixNamesOtherGroup(bool phenylBeforeAnyWord = false);
  // At a hyphen after one unlocated carbon group, when the next group ends
  // in front of a class word of two groups ("tert-butyl-methyl ether",
  // "allyl-4-chlorophenyl ether"): the group is the class word's other
  // group, as before a blank; false (nothing changed) otherwise.
  bool HyphenEndsOtherGroup();
  // An unlocated alkyl before the aryl-yl of a hydrazone class word
  // ("methylphenylhydrazone"): a group of the terminal nitrogen.
  bool PrefixNamesHydrazoneGroup();
  // Before the -yl of a chain of three or more carbons in front of a class
  // word of two groups: one unlocated plain alkyl waiting may be the other
  // group or a prefix of this one ("methylpropyl ether"). Before a ketone
  // word it is the other group (false); before a word that also doubles one
  // group, true after the message; false (nothing changed) otherwise.
  bool RunTogetherGroupsAmbiguous();
  // Before the -yl of the last group in front of "carbinol": the waiting
  // plain unlocated alkyl groups are groups of the carbinol carbon too
  // ("methylphenyl carbinol" is 1-phenylethanol); false (nothing changed)
  // otherwise.
  bool PrefixesGoToCarbinol();
  // Before the -yl of a group in front of barbituric acid or hydantoin:
  // the waiting plain unlocated hydrocarbon groups are groups of the ring,
  // not of this group ("ethylphenylbarbituric acid"); false (nothing
  // changed) otherwise.
  bool GroupsBeforeRingMethyleneParent();
  // On barbituric acid or hydantoin (m_ringMethylene): the unlocated carbon
  // groups of list take position 5; false after the message when more come
  // than it has hydrogens.
  bool CarbonGroupsOnRingMethylene(const Fragment& fragment, PendingAttachment* list);
  // After the anion word of an acid of two or more carboxy groups built from
  // atom `begin` on (tartrate, citrate): the unlocated groups waiting for it
  // esterify its carboxylate oxygens ("diethyl tartrate"). allGroups: fewer
  // groups than acid groups fail with a message. esterified tells whether
  // the groups were taken; false after a message.
  bool EsterifyAcidAnions(unsigned begin, bool allGroups, bool* esterified = nullptr);
  // Before an oxoanion word: false after the message when a waiting prefix
  // cannot go on the anion (a per- group, a doubly bonded heteroatom group).
  bool PrefixesFitOxoanion(const PendingAttachment* resolved) const;
  // Before the -yl of a ring in front of a class word of two groups: two or
  // more unlocated plain alkyl prefixes waiting ("dimethylphenyl ether")
  // name no one compound; true after the message.
  bool UnlocatedAlkylsOnArylBeforeClassWord();
  // Before "phenylamine": unlocated prefixes that leave the phenyl's free
  // positions open ("chlorophenylamine") name no one isomer; true after the
  // message.
  bool UnlocatedPrefixesOnPhenylAmine();
  // Before a chain parent run on after "phenyl" (phenylacetic acid):
  // unlocated prefixes may be the ring's or the chain's ("chlorophenylacetic
  // acid"); true after the message.
  bool UnlocatedPrefixesOnPhenylBeforeChain();
  // Before the -yl of phenyl: unlocated ring groups waiting, bracketed or
  // not ("(4-chlorophenyl)", "cyclopropyl", "benzyl"), with a hydride's
  // halogen or alkoxy groups, are groups of the parent after it where that
  // parent takes several groups (a class word of two groups, methanone,
  // methanol, methane, acetic acid, a central atom): true after moving
  // them. Where they are more than it takes, failed is set after the
  // message. False (nothing changed) otherwise.
  bool RingGroupsRunBeforePhenyl(bool& failed);
  // Before the -yl of a ring group that an alkylamine follows
  // ("methylcyclohexylmethylamine"): a waiting unlocated plain alkyl may be
  // the nitrogen's or the ring's; true after the message.
  bool UnlocatedAlkylOnRingOfAlkylamine();
  // Before the -yl of an alkyl of length carbons (two or more) that an amino
  // prefix follows: the bracketed group before it, bonded through a ring
  // atom, may be the nitrogen's or sit at the alkyl's far end
  // ("[(4-chlorophenyl)ethylamino]"); true after the message.
  bool RingGroupInBracketsBeforeAlkylAmino(unsigned length);
  // Before the -yl of an alkyl: waiting plain groups with an arylmethyl
  // among them, this group and the alkyl groups after it are more than the
  // central atom of the word after them takes
  // ("benzylethylmethylpropylamine"); true after the message.
  bool GroupsOverfillCentralAtom();
  // Before allyl: three or more unlocated plain groups waiting and the allyl
  // fill the central atom of the word after it, a hydride, onium or
  // organometallic centre ("trimethylallylsilane"); not an amine's.
  bool PlainRunFillsCentralAtom();
  // The unlocated plain groups waiting fill the room of the central atom
  // ahead, which has room for at least `least` groups.
  bool PlainRunFillsRoom(unsigned least);
  // Before the last group of a one-atom element parent whose central atom
  // takes three or more groups (tin, stannane, phosphine, phosphonium,
  // aluminium), or of a metal word (mercury, zinc; not an amine, nor a
  // silyl group): unlocated plain groups that
  // with this group fill the central atom are its own ("tributylmethoxytin",
  // "triphenylallylphosphonium"), moved on to wait for it; true when moved.
  bool RunFillsElementParent();
  // At the end of a methoxy, ethoxy (aryloxy false) or phenoxy group
  // (true) before a mononuclear hydride word, alone or behind a run of its
  // other groups: unlocated alkyls waiting before the group that fit on the
  // central atom with it are the central atom's ("tert-butylmethoxydimethyl-
  // silane", "methylphenoxysilane"), and so are aryl groups, and beside a
  // phenoxy halogen and alkoxy groups, in a run that fills it
  // ("chlorodimethylphenoxysilane"): on the oxy group their places would be
  // a guess. True after moving them on to wait for it. fill asks for a run
  // that fills the central atom, as before the oxy group of a longer or
  // substituted group ("trimethylallyloxysilane": on the allyl the methyls
  // would branch it); oxyGroups counts the copies of a multiplied oxy group
  // ("dimethyldiallyloxysilane").
  bool RunBeforeOxyFillsHydride(bool aryloxy, bool fill = false, unsigned oxyGroups = 1);
  // At the -yl of a group followed by "oxy" ("trimethylallyloxysilane"):
  // the run before it is the hydride's after it, as RunBeforeOxyFillsHydride
  // decides with fill; the lexer stays where it was.
  bool RunBeforeGroupOxyFillsHydride(bool fill, unsigned oxyGroups);
  // Unlocated methyls waiting at allyl's -yl, no other word having taken
  // them: one goes to C2 (methallyl), two to C3 (prenyl); false, with a
  // message, for more.
  bool AllylMethylsPlaced(XqChem::XqAtomBase& attachment);
  // Before the -yl of an alkyl: an unlocated haloalkyl written without
  // brackets is still waiting ("chloromethylmethylbenzene"), no central atom
  // or class word having taken it as a group of its own; on the alkyl it
  // would lengthen the chain; so too one whose locant lies beyond the
  // alkyl's length ("4-chloromethylmethylbenzene"). True after the message.
  bool HaloalkylRunOnAlkyl(unsigned length);
  // Before the -yl of an unbranched alkylamine ("phenylpropylamine"), its
  // oxide or onium ion, or of an alkyl group that other alkyls follow up to
  // one ("phenylethylmethylamine"), or of an alkyl group that ends its word
  // before a class word or an ester's anion ("phenylethyl acetate"): one
  // waiting unlocated aryl group goes to the far end of the chain; more than
  // one fails with a message.
  bool PlaceArylAtAmineChainEnd(unsigned length);
  // After glycine: one unlocated aryl group waiting is on its alpha carbon
  // (the arylglycines: 4-hydroxyphenylglycine); alkyl groups stay on the
  // nitrogen (methylglycine is sarcosine).
  void PlaceArylOnGlycineAlpha();
  // Before glycerol: acyl prefixes name its esters. Unlocated ones are
  // named only as three, one on each hydroxy (triester set); fewer fail
  // with a message.
  bool GlycerolAcylsNamed(bool& triester);
  // After glycerol is built: each acyl record goes to the oxygen of the
  // hydroxy on its carbon (the carbons in turn for a triester) and leaves
  // the lists; false, with a message, where that hydroxy is missing.
  bool EsterifyGlycerolHydroxyls(bool triester);
  // After glycerol is built: each halogen record with a locant takes the
  // place of the hydroxy on its carbon ("1-chloroglycerol" is
  // 3-chloropropane-1,2-diol) and leaves the lists; false, with a message,
  // where that hydroxy is missing.
  bool HalogensForGlycerolHydroxyls();
  // Before an acid stem after thio, seleno or telluro: the single waiting
  // alkyl is the alkylthio group rather than a prefix of the thio acid.
  // ambiguous: set, with a message, where the name may also be an ester.
  bool AlkylIsChalcogenLink(TokenCode stem, bool& ambiguous);
  // Only carbon groups wait for the anion after a blank, unlocated or on
  // the chalcogen of this key (the ester of a thio acid is a thioester).
  bool EsterGroupWaitsFor(LocantCode key);
  // An ester word before a blank names key ("O-ethyl salicylate").
  bool EsterWordNames(LocantCode key) const;
  // Before the -yl or -oxy of an unbranched alkyl group: its waiting
  // unlocated characteristic prefixes go to the far end of the chain
  // ("chloroethyl" is 2-chloroethyl); reserved: the hydrogens carbon 1
  // keeps for the bond still to be made. False, with a message, where the
  // position is not defined.
  bool PlaceChainEndPrefixes(unsigned length, unsigned reserved);
  // Whether group is the attachment atom of an alkyl group whose unlocated
  // prefixes PlaceChainEndPrefixes sent to the far end by the rule for
  // groups on O, N or S, and parent, the atom it is to bond to, is a carbon:
  // then, with a message, the prefixes' carbon is not named.
  bool ChainEndGuessOnCarbon(const XqChem::XqAtomBase& group,
                             const XqChem::XqAtomBase& parent) const;
  // Before the -yl of an unsaturated chain group ("vinyl", "allyl",
  // "propenyl"): false, with a message, where one waiting unlocated
  // characteristic prefix has more than one of its carbons to go to
  // ("chlorovinyl" is 1- or 2-chlorovinyl); attachment keeps reserved
  // hydrogens for its bond.
  bool UnsaturatedGroupPrefixPlaced(const XqChem::XqAtomBase* attachment, unsigned reserved);
  // Before propionitrile: a single waiting unlocated group bonded through
  // O, N or S goes to carbon 3 ("dimethylaminopropionitrile").
  void PlaceCyanoethylGroup();
  // The attachment atoms of the waiting unlocated alkyl records of an
  // acyclic parent chain, before they are placed; their count. For the
  // chain of an alkyl substituent (substituent true) the records waiting
  // for it, in any scope.
  using AlkylRecordAtoms = std::array<XqChem::XqAtomBase*, 6>;
  unsigned CollectUnlocatedChainAlkyls(AlkylRecordAtoms& atoms, bool substituent = false);
  // After the placement: where such a group makes the chain longer than
  // the parent names, the groups move to the one arrangement that keeps it.
  // False, with a message, where there is no such arrangement or several.
  // On the chain of an alkyl substituent (substituent true), bonded at its
  // C1, a longer chain holds C1; where no arrangement keeps the chain the
  // groups stay on C1 (1-ethylpropyl).
  bool KeepChainLength(const AlkylRecordAtoms& atoms, unsigned count, bool substituent = false);
  // A trivial acid's amide after plain acyclic alkyl prefixes only: the
  // prefixes go to the amide nitrogen ("dimethylacetamide",
  // "diethylpropionamide"), unless there are more than its hydrogens and
  // all fit on the acyl side, which has acylRoom hydrogens
  // ("trimethylacetamide" is 2,2-dimethylpropanamide). False, with a
  // message, where more than the nitrogen takes are named and the acyl side
  // is a formyl group's (formyl) or takes no unlocated alkyl (acylRoom 0:
  // a longer acyl chain, where their places are not named), or where they
  // neither fit on one side nor fill both ("tetramethylacetamide").
  bool PreferAmideNitrogen(unsigned acylRoom, bool formyl);
  // A chain's amide-type ending whose nitrogen answers C1 (ethanamide,
  // propanethioamide, ethanimidamide): unlocated groups none of which
  // alkylates a nitrogen (halogens, hydroxy, amino, aryl) go to the chain
  // from C2, as before acetamide ("chloroethanamide" is 2-chloroacetamide);
  // the nitrogen takes them only with an N locant.
  void PreferChainCarbonBeforeAmide(Fragment& f);
  // Unlocated plain acyclic alkyl prefixes only, no more than the nitrogen
  // has hydrogens: they go to that nitrogen of the fragment f, which
  // alkylating groups take ("methylisatoic anhydride" is N-methyl).
  void PreferNitrogenForAlkyls(Fragment& f, XqChem::XqAtomBase* nitrogen);
  // The same for a trivial parent whose N is an amine's and that prefers no
  // atom of its own: "methylamphetamine" is N-methyl, while other groups
  // keep the parent's positions ("chloroamphetamine"). Before a carbamate
  // ester ("methylurethane", "phenylurethane") plain alkyl, aryl and
  // arylmethyl groups go to its nitrogen; more than it takes fail with a
  // message (false).
  bool PreferAmineNitrogen();
  bool EndSubstituent(TokenCode suffix, unsigned length, XqChem::XqAtomBase* attachment,
                      unsigned order);
  // EndSubstituent for an alkyl group named by its chain: its unlocated
  // alkyl prefixes kept off the places that would lengthen it.
  bool EndAlkylSubstituent(TokenCode suffix, unsigned length, XqChem::XqAtomBase* attachment,
                           unsigned order);
  // EndSubstituent for an alkoxy group (alkoxysilyl.cpp): unlocated methyl
  // prefixes before it stay waiting for a silyl group or silane that follows.
  bool EndAlkoxy(TokenCode suffix, unsigned length, XqChem::XqAtomBase* oxygen);
  // The prefixes named before a chain parent placed on it, its unlocated
  // alkyl prefixes kept off the places that would lengthen it.
  bool PlaceParentPrefixes(const std::vector<XqChem::XqAtomBase*>& saved);
  bool EndParent(const std::vector<XqChem::XqAtomBase*>& saved);
  bool FinishSuffix(TokenCode closer);
  XqChem::XqAtomBase* ConjunctiveRingAtom();
  XqChem::XqAtomBase* SuffixTarget(XqChem::XqAtomBase* fallback, bool& ok);
  bool AttachSuffixTarget(XqChem::XqAtomBase* target, unsigned kind);
  bool AcylSuffix(TokenCode suffix);
  // The queued locant was written before a ring whose positions are all
  // alike, with the suffix right after the ring's word ("4-benzenesulfonyl"):
  // it places the whole group on the next parent (uniformringsuffix.cpp).
  bool LocantBeforeUniformRing() const;
  bool AcidSuffix(TokenCode suffix);
  bool ParseBracketedSuffix();
  // The acid-anion and ester groups of a suffix (carboxylate, sulfonate ...)
  // on the current fragment, multiplier times.
  bool BuildAteGroups(TokenCode suffix);
  // The anhydride's second half: a copy of the finished acyl group (its
  // prefixes and stereo placed) joined to the first by an oxygen.
  void JoinAnhydrideHalf();
  // False, with the message, for "anhydride" after multiplied acid parents
  // ("2,2'-oxydiacetic anhydride"): the name means the ring that their acid
  // groups close, which the reader does not build.
  bool AnhydrideFitsParents();
  // "cyclohexanecarboxylic anhydride", "benzene-1,2-dicarboxylic anhydride":
  // the anhydride of a parent's carboxylic acid groups, one or (for
  // "dianhydride") two; the word is read.
  bool RingAcidAnhydride(unsigned anhydrides = 1);
  // Whether a halide class word is next (the cursor after the blank); the
  // count of the word after multiplied parents' acyl endings, one group for
  // each parent ("oxydibenzoyl dichloride"), is consumed.
  bool HalideWordAtCursor();
  // The thio, seleno and telluro carboxylates just built (the newest groups
  // of the scope's pending list): a group named before the anion word
  // without an element locant takes the oxygen, as on a carboxylate.
  void EsterifyChalcogenCarboxylates(TokenCode suffix, unsigned groups);
  // The fragment of a trivially named acid stem with its ending; acyl, when
  // given, receives the acyl carbon. Null for a stem or ending not known.
  FragmentPtr BuildTrivialAcid(TokenCode stem, TokenCode suffix,
                               XqChem::XqAtomBase** acyl = nullptr, TokenCode modifier = 0);
  // The fragment of a dicarboxylic acid stem with its ending (or the ring
  // the ending closes); null for a stem or ending not known.
  // acylEnding: IMIDOYL, HYDRAZONOYL or OHYDRAZONOYL for the halide names
  // (succinimidoyl dichloride); 0 gives the plain acyl halide.
  FragmentPtr BuildDicarboxylicAcid(TokenCode stem, TokenCode ending, TokenCode acylEnding = 0);
  void AddPhenyl(Fragment& fragment, XqChem::XqAtomBase* nitrogen);
  void ResolveDicarboxylate(Fragment& fragment, XqChem::XqAtomBase* first,
                            XqChem::XqAtomBase* second, unsigned t1, unsigned t2);
  // The characteristic group of an acid ending on the acyl carbon, whose
  // locant is n; null for an ending not known.
  // modifier is the replacement word read before the stem (thio, seleno,
  // hydrazono, imido ...), 0 for none.
  // greek asks for the Greek-letter locants alpha, beta ... on the stem's
  // chain after the endings that take them.
  FragmentPtr BuildAcylGroup(FragmentPtr fragment, XqChem::XqAtomBase* acyl, TokenCode suffix,
                             unsigned n, TokenCode modifier = 0, bool greek = false);
  FragmentPtr BuildAcylGroupOnly(FragmentPtr fragment, XqChem::XqAtomBase* acyl, TokenCode suffix,
                                 unsigned n, TokenCode modifier);

  // The free function at the parser's trace level; inside the rules this
  // member is the one called.
  XqChem::XqAtomBase* FindAtomByLocant(LocantCode code, Fragment* fragment, unsigned count,
                                       const XqChem::XqAtomBase* excluded, unsigned reserved) const;

  unsigned m_state = ParseState::Start;
  unsigned m_traceLevel = 0;
  // The carbons that unlocated groups took, whether the group is an alkyl
  // that a hyphen ended, and its hyphen stretch (ResolveAttachments); also
  // the nitrogen of carbamoyl or sulfamoyl that took the groups before it
  // while a hyphen stretch waited (OnCarbamoylPrefix).
  struct UnlocatedPlacement {
    XqChem::XqAtomBase* atom;
    XqChem::XqAtomBase* group;
    bool segmented;
    unsigned segment;
    bool groupNitrogen = false;
  };
  std::vector<UnlocatedPlacement> m_unlocatedPlacements;
  // The attachment atoms of the alkyl groups whose unlocated prefixes went
  // to the chain's far end by the rule for groups on O, N or S
  // (PlaceChainEndPrefixes).
  std::vector<const XqChem::XqAtomBase*> m_chainEndGuesses;
  XqChem::XqMolBase* m_mol;
  NameLexer m_lexer;
  FragmentPtr m_fragment;
  FragmentPtr m_parent;
  bool m_ionic = false;
  // A word that begins with "peroxy" and ends in an -ate after the ester's
  // group ("tert-butyl peroxy-2-ethylhexanoate"): the -ate ending read next
  // is the peroxy acid's, O-O with the group on the terminal oxygen.
  bool m_peroxyAcidEnding = false;
  // The acyl carbon of an anhydride whose second half waits for the first
  // half's prefixes and stereo ("trifluoroacetic anhydride"); null otherwise.
  XqChem::XqAtomBase* m_anhydrideAcyl = nullptr;
  // The anion groups of a counted anion word still to be built, this one
  // among them ("methylene diacetate"): a group of two free valences named
  // before them takes two of them.
  unsigned m_anionsToCome = 0;
  // The bonds of a group of several single bonds, read as the first word
  // ("propane-1,2,3-triyl triacetate"), that no acid atom took yet.
  unsigned m_groupBondsLeft = 0;
  // "rac-" or "rel-" was read: the descriptor list after it gives a
  // configuration relative to the other centres it names, so a lone R or S
  // there fixes nothing (rac-(R)-butan-2-ol is the racemate).
  bool m_relativeList = false;
  // The end of the last descriptor list read (after its "-") and its first
  // record in the scope: "rac-" or "rel-" right after it ("(S)-rac-butan-
  // 2-ol") makes that list relative too.
  const char* m_descriptorListEnd = nullptr;
  std::size_t m_descriptorListFirst = 0;
  // The end of the last "rac-", "(±)-" or rac- list read: a dictionary name
  // right after it names the racemate of its compound.
  const char* m_racemateMarkEnd = nullptr;
  // The end of the last "(+)-" or "(-)-" read and its sign: a dictionary
  // name right after it names the isomer of that rotation.
  const char* m_rotationMarkEnd = nullptr;
  char m_rotationSign = 0;
  // The link of multiplied parents ("oxydiethanol"): the atom joined to the
  // first parent, the atom the copies join, the number of parents, the
  // unprimed locant the name gives them (0 for none) and the link's own
  // atoms. join is null otherwise.
  struct MultipliedLink {
    XqChem::XqAtomBase* join = nullptr;
    XqChem::XqAtomBase* end = nullptr;
    unsigned count = 0;
    LocantCode first = 0;
    std::vector<XqChem::XqAtomBase*> atoms;
    // The atoms of the one ester group the first parent keeps.
    std::vector<XqChem::XqAtomBase*> esters;
    // The closing parenthesis or bracket still to come of a parent written
    // in brackets after bis or tris, else Token::None.
    TokenCode closer = 0;
    // The link's waiting record, kept out of the scope while a group named
    // with "yl", "oxy" or "oyl" is still to come in the bracket.
    std::unique_ptr<PendingAttachment> held;
    // A group of the first parent took its place without a locant while the
    // link had one: such a group would have taken the link's position.
    bool unlocatedBeside = false;
    // The atom at locant 1 of the first parent when its groups were placed.
    XqChem::XqAtomBase* parentFirst = nullptr;
    // The atoms of the groups named before the link ("3-chloro-4,4'-
    // oxydianiline"): they belong to the first parent and are not copied.
    std::vector<XqChem::XqAtomBase*> before;
    // Stereo descriptors with primed locants ("(2E,2'E)-3,3'-oxydiacrylic
    // acid"): the letter, the first parent's atom at the unprimed locant and
    // the primes that count the copy that takes the letter.
    struct CopyStereo {
      unsigned code;
      XqChem::XqAtomBase* atom;
      unsigned primes;
    };
    std::vector<CopyStereo> stereo;
    // Groups named before the link with a primed locant ("3,3'-dichloro-
    // 4,4'-oxydianiline"): the group's atom, its bond order, the first
    // parent's atom at the unprimed locant and the primes that count the
    // copy that takes the group.
    struct CopyGroup {
      XqChem::XqAtomBase* atom;
      unsigned kind;
      XqChem::XqAtomBase* base;
      unsigned primes;
    };
    std::vector<CopyGroup> groups;
    // Conjunctive chains on a ring ("1,4-benzenedimethanol"): the ring
    // atoms that take the copies and the first chain's atom bonded to join.
    std::vector<XqChem::XqAtomBase*> ringPlaces;
    XqChem::XqAtomBase* chainEnd = nullptr;
  };
  MultipliedLink m_link;
  ScopeStack m_scopes;
  bool m_internalError = false;
  bool m_readingRefused = false;
  bool m_placementFailed = false;                // placing waiting groups failed, with its message
  XqChem::XqAtomBase* m_keptAldehyde = nullptr;  // the parent aldehyde's carbon, keeping its H
  // The CH2 of barbituric acid or hydantoin read as the parent, which takes
  // the unlocated carbon groups (null for none).
  XqChem::XqAtomBase* m_ringMethylene = nullptr;
  XqChem::XqAtomBase* m_diacidStem = nullptr;  // an acyl carbon of the last diacid stem
  bool m_diacidAnion = false;         // the anion ending of a diacid stem is taking its groups
  bool m_diacidEsterLocants = false;  // locant 1 names the first acid group's oxygen
  XqChem::XqAtomBase* m_bracketGroup = nullptr;  // the group of the last closed bracket
  unsigned m_bracketCopies = 1;                  // its records: the group and its multiplied copies
  bool m_bracketLocated = false;                 // its group had a locant inside ("(1-chloro)")
  std::vector<XqChem::XqAtomBase*> m_parentChain;  // the carbons of an acyclic parent chain
  std::vector<std::pair<unsigned, unsigned>> m_countedAtoms;  // [begin, end) atom indices
  // Anion atoms that took a hydrogen the name wrote ("sodium hydrogen sulfate").
  std::vector<unsigned> m_namedAnionHydrogens;
  std::vector<std::pair<unsigned, unsigned>> m_condensable;  // counted di-, triphosphate ...
  // Hydrogens named before a counted condensable word ("dihydrogen diphosphate").
  unsigned m_condensableHydrogens = 0;
  std::vector<XqChem::XqAtomBase*> m_openMetals;
  XqChem::XqAtomBase* m_centre = nullptr;
  // The lone non-metal whose oxidation number the name wrote ("sulfur(VI)").
  XqChem::XqAtomBase* m_stockCentre = nullptr;
  std::vector<unsigned> m_wordStarts;
  bool m_wholeCompoundPer = true;
  bool m_countFromRatio = false;
  // The copies of a multiplied group before the blank that acid groups took.
  unsigned m_multipliedEsterGroups = 0;
  // The number of locants of the last comma-joined list read ("1,2-" 2).
  unsigned m_locantListLength = 0;
  // The last numeric locant list with fewer locants than the multiplier
  // after it: its first node while queued, that node's locant, the number
  // of locants and the multiplier.
  struct ShortLocantList {
    const LocantNode* node = nullptr;
    LocantCode first = 0;
    unsigned locants = 0;
    unsigned copies = 0;
    // The record that took the list's locant from the queue, and whether a
    // chain stem was read while the list was queued in its scope.
    const PendingAttachment* taker = nullptr;
    bool beforeStem = false;
  };
  ShortLocantList m_shortLocants;
  // The word of the ring parent that ParseRingComponent built last into the
  // molecule without fusion (0 for none); TakeParentFragment takes it.
  TokenCode m_ringWord = 0;
  // The mancude Hantzsch-Widman ring without bonding numbers that
  // ParseHantzschWidmanName built last as the parent (null for none);
  // TakeParentFragment takes it.
  const Fragment* m_hwParent = nullptr;
  // A replaced chain whose ending the chain rule reads: its length, set by
  // the special constructs, and the chain, which the chain rule adopts in
  // place of building one.
  unsigned m_replacedChainLength = 0;
  FragmentPtr m_replacedChain;
  // Whether the special construct read last is a von Baeyer, spiro or
  // replaced cycloalkane parent, whose places no ring word numbers by usage.
  bool m_skeletonParent = false;
  // The fused ring system that ParseFusedName built last as the parent (null
  // for none); TakeParentFragment takes it.
  const Fragment* m_fusedParent = nullptr;
  // The default indicated hydrogen of the ring word being taken when the
  // name does not place it there (0 for none).
  LocantCode m_defaultHydrogen = 0;
  unsigned m_segments = 0;      // hyphen-ended stretches numbered so far
  unsigned m_openSegment = 0;   // the stretches whose next group is still to come
  unsigned m_adoptions = 0;     // fragments made current so far
  unsigned m_adoptedSlots = 0;  // the positions of the latest one, without inherited ones
  // What the steps after the parse read (afterparse.h), one record each.
  AfterParseNotes m_notes;
};

// A new atom of the molecule with the source's element, hydrogens, charge,
// aromatic flag, mass number and integer type (no bonds, no stereo).
XqChem::XqAtomBase* CloneAtom(XqChem::XqMolBase& mol, const XqChem::XqAtomBase& source);

// The Dictionary of trivial names: when the text at the cursor is a key
// followed by the end, a blank or ';', the compound is appended to the
// molecule and the cursor moves past the key.
enum class DictionaryMatch {
  None,        // no key at the cursor; cursor and molecule unchanged
  Added,       // the compound was added
  Unreadable,  // the row's SMILES did not read; nothing was added
};
DictionaryMatch MatchDictionaryName(NameLexer& lexer, XqChem::XqMolBase& mol);
// The same over a table of rows sorted by the bytes of their names.
DictionaryMatch MatchDictionaryName(NameLexer& lexer, XqChem::XqMolBase& mol,
                                    std::span<const DictionaryRow> rows);

// Adenine, guanine, thioguanine, hypoxanthine, xanthine, theophylline.
bool IsTrivialPurineWord(TokenCode word);
// Uracil, 2- and 4-thiouracil, thymine.
bool IsTrivialUracilWord(TokenCode word);

// Multiplying prefix tokens (without MONO and DI).
bool IsMultiplierToken(TokenCode token);

// The count of rings (2 bi, 3 ter, 4 quater) of a ring assembly word at
// `at`, 0 for any other text; joinNamed tells that its rings have one kind
// of place to join at (bi(cyclohexyl)).
unsigned RingAssemblyCountAt(const char* at, bool& joinNamed);

// Reports an amino acid's word with "ate" at `at` ("prolinate"), whose esters
// and salts are read only with the acid's word; false for any other word.
bool ReportAminoAcidAteWord(const char* at);
// Likewise for an amino acid's word with "amide" ("prolinamide"), which is
// not read.
bool ReportAminoAcidAmideWord(const char* at);
// The same for the word the lexer stopped inside, read from its start
// ("methioninate" stops after meth-, "tryptophanamide" after tryptophan);
// a stop at the start of such a word is reported where it happens.
void ReportAminoAcidWordFromItsStart(const NameLexer& lexer);

// A relative descriptor list (after rac- or rel-) that names one R or S
// alone fixes nothing: that record, from the records' index first on, is
// dropped (rac-(R)-butan-2-ol is the racemate).
void DropLoneRelativeCentre(std::vector<StereoRecord>& records, std::size_t first);

// Whether the ending after a replaced chain's stem names a group on a chain
// end carbon that only the chain rule reads (3-oxapentanoic acid,
// 3-oxapentanedinitrile); the lexer's cursor is left where it was.
bool ReplacedChainTakesChainRule(NameLexer& lexer);

// Skeletal replacement prefixes (oxa, aza, sila ...) read from the text at
// position; appends one record per replaced position and returns where the
// parent name begins (position itself when there are none).
const char* ParseReplacementPrefixes(const char* position, std::vector<ReplacementPrefix>& out);
// The fatty acid stem with this ending names an alkyl group or alkylamine
// (oleyl, elaidyl, stearamine), not an acyl group or amide.
// A lone, uncharged halogen atom named as a prefix (chloro, bromo).
bool IsHalogenPrefixAtom(const XqChem::XqAtomBase& atom);
// The carbon an unlocated group bonded through O, N or S takes instead of
// target when target already carries an OH, NH2 or SH (no hemiacetal).
XqChem::XqAtomBase* AvoidHemiacetalCarbon(XqChem::XqAtomBase* target,
                                          const XqChem::XqAtomBase& group, unsigned kind);
// The other carbon of ethane for an unlocated group bonded through O, N or S
// when target already took such a group of the list (linkedCarbons): two
// go 1,2 (dimethoxyethane); target otherwise.
XqChem::XqAtomBase* SpreadLinkedGroupsOnEthane(XqChem::XqAtomBase* target,
                                               const XqChem::XqAtomBase& group, unsigned kind,
                                               std::span<XqChem::XqAtomBase* const> linkedCarbons);
// Unlocated halogen atoms of the list whose usual place is a carbon with an
// OH, NH2 or SH bond to the parent's other carbons where those give one
// reading; false (with a warning) where they give several.
bool PlaceHalogensOffHeteroCarbon(XqChem::XqMolBase& mol, Fragment& fragment,
                                  PendingAttachment* list, const XqChem::XqAtomBase* excluded,
                                  unsigned reserved);
// Null (with a warning) when target, an unlocated group's place, is the
// hydroxy oxygen or aldehyde carbon of a ring parent and group is no acyl
// group on that oxygen, nor a carbon group run onto a one-word "-ate" name
// (nameText, the whole name); target otherwise.
XqChem::XqAtomBase* AvoidRingGroupHydrogen(XqChem::XqAtomBase* target,
                                           const XqChem::XqAtomBase& group, unsigned kind,
                                           const Fragment& parent, const char* nameText);
// Unlocated prefixes of a benzyl group go on its ring: reserved becomes the
// CH2's hydrogen count when they fill the free ring positions; false (with a
// warning) when they do not. stretchUnlocated counts the unlocated
// heteroatom groups of a stretch a hyphen ends right before the group
// ("chloro-4-methylbenzyl"): the ring's as well, not the CH2's.
// Unlocated prefixes of a phenethyl group name no one place (ring or
// chain): false (with a warning) when any wait for it.
bool PhenethylPrefixesNamed(TokenCode token, const PendingAttachment* pending);
bool ReserveBenzylCarbon(TokenCode token, Fragment& fragment, const PendingAttachment* pending,
                         const XqChem::XqAtomBase* attachment, unsigned& reserved,
                         unsigned stretchUnlocated);
// Unlocated methylol copies of the list (marked gathered) bond to the first
// carbon of fragment that can take them all; where none can, they stay.
void GatherOnOneCarbon(XqChem::XqMolBase& mol, const Fragment& fragment, PendingAttachment* list,
                       const XqChem::XqAtomBase* excluded, unsigned reserved);
// Whether side is one ring of uncharged carbons alone, all its bonds alike
// (benzene, cyclohexane): every position of it is the same one.
bool AllPositionsAlike(std::span<const XqChem::XqAtomBase* const> side);
// The carbons of fragment's searched slots, each once, when all slot atoms
// are uncharged and off any ring and (unless otherElements) carbons; false
// where one is not.
bool ParentCarbonsOffRing(const Fragment& fragment, std::vector<const XqChem::XqAtomBase*>& carbons,
                          bool otherElements = false);
// Whether fragment, no substituent (excluded null), has a saturated searched
// carbon off its rings other than taken with a hydrogen free and no OH, NH2
// or SH: a second place for a group bonded through O, N or S.
bool HasOtherOpenChainCarbon(const Fragment& fragment, const XqChem::XqAtomBase& taken,
                             const XqChem::XqAtomBase* excluded);
// A fragment that is an unbranched saturated carbon chain of three or more
// carbons, with nothing on it, and a list holding only two groups.
bool IsBareAlkaneChain(const Fragment& fragment, const PendingAttachment* list);
// Three unlocated copies of one halogen bond to the methyl of fragment next
// to a carbonyl carbon, or to the only methyl of an acyclic fragment
// (trifluoroacetone, trifluoropropionic acid), or to the chain end nearer the
// principal group or the one end without it (trifluorobutan-2-ol,
// trifluorobutan-1-ol); elsewhere they stay.
void FillTrihalomethyl(XqChem::XqMolBase& mol, const Fragment& fragment, PendingAttachment* list,
                       const XqChem::XqAtomBase* excluded, unsigned reserved);
// Unlocated copies of groups, each group of an even number, on a parent of
// two like silicon, germanium or tin atoms, joined directly or through one
// chalcogen (tetramethyldisiloxane): the copies of each group bond to the
// two atoms in turn, half to each; elsewhere they stay.
void ShareOnTwoCentres(XqChem::XqMolBase& mol, Fragment& fragment, PendingAttachment* list,
                       const XqChem::XqAtomBase* excluded);
// The count of unlocated copies of one halogen, and nothing else, on a bare
// saturated acyclic chain whose positions the name leaves open: three on two
// or more carbons (trichloroethane: 1,1,1 and 1,1,2 are both in use), two on
// three or more (dichloropropane: 1,1, 1,2, 1,3 and 2,2). Zero otherwise.
unsigned UnlocatedHalogensOnAlkane(const Fragment& fragment, const PendingAttachment* list,
                                   const XqChem::XqAtomBase* excluded);
// The count of unlocated copies of one halogen, two or more and nothing else
// but the ketone groups, on a saturated open-chain ketone of four or more
// carbons with more places than copies (trifluoropentan-3-one): the name
// leaves their positions open. Zero otherwise.
unsigned UnlocatedHalogensOnKetone(const Fragment& fragment, const PendingAttachment* list,
                                   const XqChem::XqAtomBase* excluded);
// The count of unlocated copies of one halogen, two or more and nothing
// else, on a saturated open chain ending in an acid, amide, aldehyde or
// nitrile carbon, with two or more of its carbons open and more places than
// copies (dichloropropanoic acid): the name leaves their positions open.
// Zero otherwise.
unsigned UnlocatedHalogensOnAcylChain(const Fragment& fragment, const PendingAttachment* list,
                                      const XqChem::XqAtomBase* excluded);
// Whether two or more unlocated copies of a multiplied suffix group, and
// nothing else, on an unbranched open chain parent (no substituent) fit its hydrogens in more
// than one arrangement ("ethanedicarboxylic acid": 1,1 or 1,2); false for a
// single carbon or one arrangement (ethanehexacarboxylic acid), for OH, SH
// and NH2, and for two groups bonded through O, N or S, which have rules of
// their own.
bool UnlocatedSuffixCopiesFitMoreThanOneWay(const Fragment& fragment, const PendingAttachment* list,
                                            const XqChem::XqAtomBase* excluded);
// Two or more unlocated copies of one hydroxy, mercapto, amino or nitro
// group, with at most one other group (placed first, as usual), on an open
// chain parent (no substituent): bonded one to each other carbon free of
// heteroatoms where there are as many such carbons as copies
// (trihydroxypropane, dimercaptopropanol), all to the only one where it has
// the room; false (with a warning) where the chain gives no such placement
// (dihydroxybutane); true and nothing done for other lists and parents.
bool PlaceUnlocatedGroupCopies(XqChem::XqMolBase& mol, Fragment& fragment, PendingAttachment* list,
                               const XqChem::XqAtomBase* excluded);
// The count of unlocated copies of one saturated open-chain alkyl group,
// two or more and nothing else, on a bare saturated chain ending in an
// acid, amide, aldehyde or nitrile carbon where two or more of its carbons
// take the group without making a longer chain (dimethylbutanoic acid), or
// on the chain between the two acyl ends of a diacid where they fit more
// than one way (dimethylsuccinic acid): the name leaves their positions
// open. diacidStem is an acyl carbon of the diacid stem built last, whose
// cyclic forms (dimethylsuccinic anhydride) count too; loneAnion marks the
// name's first word ending in an anion, whose groups the one-word ester
// reading weighs ("diethylsuccinate"). Zero otherwise.
unsigned UnlocatedAlkylsOnAcylChain(const Fragment& fragment, const PendingAttachment* list,
                                    const XqChem::XqAtomBase* excluded,
                                    const XqChem::XqAtomBase* diacidStem, bool loneAnion);
// Two or more unlocated copies of one group, and nothing else, on a bare
// ring parent, with more free places than copies (dichlorobenzene,
// cyclohexanedione): the name leaves their positions open. So too beside
// other groups where they fit more than one way, and in an aryl group
// (excluded its attachment atom) beside another group on its ring
// ("dibromo-4-hydroxyphenyl"). A parent aldehyde's carbon (kept) belongs
// to its characteristic group. Carbon copies beside a ring's acid groups
// are left alone where they may be its ester groups (esterWord: the name is
// one word read as an anion, "dimethylphthalate"); before "acid" they are
// ring groups ("4-chloro-dimethylbenzoic acid").
bool IsUnlocatedCopiesOnRing(const Fragment& fragment, const PendingAttachment* list,
                             const XqChem::XqAtomBase* excluded,
                             const XqChem::XqAtomBase* kept = nullptr, bool esterWord = true);
// The message for unlocated copies whose ring places the name leaves open;
// returns false, the failed placement, for the caller to pass on.
bool WarnRingCopiesOpen();
// As many unlocated single-bonded groups as the atoms of a one-ring
// fragment that can take one: each bonds to its own atom.
void SpreadOverRingAtoms(XqChem::XqMolBase& mol, const Fragment& fragment, PendingAttachment* list,
                         const XqChem::XqAtomBase* excluded, unsigned reserved);
// Unlocated aryl groups waiting for an acetamido group (phenylacetamido)
// take the acetyl carbon, locant 2.
void PutArylGroupsOnAcetylCarbon(PendingAttachment* pending);
bool IsFattyAlkylForm(TokenCode stem, TokenCode suffix, const Fragment& fragment,
                      const XqChem::XqAtomBase* acyl);

// A Hantzsch-Widman ring of n positions with the given elements and bonding
// numbers (one per position), mancude when unsaturated, benzo-fused at
// positions n-1 and n when benzo.
FragmentPtr BuildHantzschWidmanRing(const unsigned* bondingNumbers, XqChem::XqMolBase& mol,
                                    bool benzo, bool unsaturated, unsigned n,
                                    const unsigned* elements);

// The ring-component list (A to S) of a ring word, 0 for none.
char RingComponentList(unsigned token);

// Whether a heteroatom locant may stand for the group of a substituent
// suffix (N for amido, N or O for hydroximamido ...).
bool IsHeteroLocantAllowed(TokenCode suffix, LocantCode locant);

}  // namespace XqIUPAC

#endif  // XQIUPAC_NAMEPARSER_H
