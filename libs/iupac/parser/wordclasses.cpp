// Vocabulary classes of the parse loop: simple and oxo-type substituent
// prefixes, element stems, metals and the anion words of salts and binary
// compounds. Tokens of the other classes are not taken yet.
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
  // Phosphoryl is recorded with kind 1 as a prefix, yet its phosphorus still has three hydrogens
  // to replace. Only a phosphorus with exactly three hydrogens and a double bond to O, S, Se or Te
  // (8, 16, 34, 52) counts as 3 here; every other group keeps its recorded kind. OnAnionWord then
  // builds that many anions, so phosphoryl chloride gets three chlorides.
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

// Tries three layers in order: words with a handler of their own, then the prefix classes, then
// the parent classes. The first match wins, so a word tested by name does not reach the tables
// even if they list it. step is written only together with Handled; on NotHandled it keeps the
// value the caller gave it.
NameParser::ClassResult NameParser::DispatchWordClass(TokenCode token, Step& step) {
  if (token == Word::BENZ) {
    step = OnBenz();
    return ClassResult::Handled;
  }
  // Goes through the same handler as classes 9 and 11 below, but with kind 3, so the nitrogen is
  // recorded with three bonds to its parent. It has to be tested before the tables, which pass no
  // such value for an onio prefix.
  if (token == Word::NITRILIO) {
    step = OnTakingPrefix(token, true, 3);
    return ClassResult::Handled;
  }
  if (token == Word::PHEN) {
    step = OnPhen();
    return ClassResult::Handled;
  }
  switch (token) {
    case Word::HYDRAZONO:
    case Word::IMIDO: step = OnHydrazonoOrImido(token); return ClassResult::Handled;
    case Word::PEROXY: step = OnPeroxy(); return ClassResult::Handled;
    case Word::THIO:
    case Word::SELENO:
    case Word::TELLURO: step = OnChalcogenReplacement(token); return ClassResult::Handled;
    default: break;
  }
  if (token == Word::NAPHTH) {
    step = OnNaphth();
    return ClassResult::Handled;
  }
  if (token == Word::ANTHRA) {
    step = OnAnthra();
    return ClassResult::Handled;
  }
  if (token == Word::METHYLENE) {
    step = OnMethylene();
    return ClassResult::Handled;
  }
  if (token == Word::HYDROGEN) {
    step = OnHydrogen();
    return ClassResult::Handled;
  }
  // A prefix class without a case here is not refused: it leaves this switch and the token is
  // looked up as a parent.
  switch (PrefixClass(token)) {
    case 1: step = OnSimplePrefix(token); return ClassResult::Handled;
    case 2: step = OnFragmentPrefix(token, true, false); return ClassResult::Handled;
    case 3: step = OnFragmentPrefix(token, false, true); return ClassResult::Handled;
    case 4: step = OnTakingPrefix(token, false); return ClassResult::Handled;
    case 5: step = OnBivalentPrefix(token); return ClassResult::Handled;
    case 6: step = OnMultiplePrefix(token, 3); return ClassResult::Handled;
    case 7: step = OnMultiplePrefix(token, 2); return ClassResult::Handled;
    case 8: step = OnBridgePrefix(token); return ClassResult::Handled;
    case 9: step = OnTakingPrefix(token, true); return ClassResult::Handled;
    case 10: step = OnOniumWord(token); return ClassResult::Handled;
    case 11: step = OnTakingPrefix(token, true, 2); return ClassResult::Handled;
    case 13: step = OnCarbamoylPrefix(token); return ClassResult::Handled;
    case 14: step = OnFragmentPrefix(token, false, false, 2); return ClassResult::Handled;
    case 16: step = OnLinkPrefix(token, false); return ClassResult::Handled;
    case 17: step = OnLinkPrefix(token, true); return ClassResult::Handled;
    case 18: step = OnRingStemYl(token); return ClassResult::Handled;
    case 19: step = OnBranchedAlkyl(token); return ClassResult::Handled;
    default: break;
  }
  // The class number travels on where one handler serves several classes: OnOneWordParent tells
  // class words (2) and carbonyl parents (3) by it, OnHydrideParent the cations (17), OnAcidName
  // the acids that look for an ester word (12).
  switch (ParentClass(token)) {
    case 1:
    case 2:
    case 3: step = OnOneWordParent(token, ParentClass(token)); return ClassResult::Handled;
    case 4: step = OnCentralAtom(token); return ClassResult::Handled;
    case 5:
    case 17: step = OnHydrideParent(token, ParentClass(token) == 17); return ClassResult::Handled;
    case 6: step = OnAmine(token); return ClassResult::Handled;
    case 7: step = OnAmino(); return ClassResult::Handled;
    case 8: step = OnBenzeneByPosition(token); return ClassResult::Handled;
    case 9:
      step = ParseElementHydride(m_scope->multiplier, 1) ? Step::Continue : Step::Fail;
      return ClassResult::Handled;
    case 10:
      // ParseAcidStem expects the stem word to be consumed already, as in OnBenz. The other
      // handlers in this switch, apart from the element hydride, get the lexer still on their word
      // and advance it themselves.
      m_lexer.NextToken();
      step = ParseAcidStem(token, 0) ? Step::Continue : Step::Fail;
      return ClassResult::Handled;
    case 11: step = OnDicarboxylicStem(token); return ClassResult::Handled;
    case 12:
    case 13: step = OnAcidName(token, ParentClass(token) == 12); return ClassResult::Handled;
    case 14: step = OnAnionName(token); return ClassResult::Handled;
    case 15: step = OnMetal(token); return ClassResult::Handled;
    case 16: step = OnMetalAdjective(token); return ClassResult::Handled;
    case 18: step = OnAnionWord(token); return ClassResult::Handled;
    case 19: step = OnSaltWord(token); return ClassResult::Handled;
    default: return ClassResult::NotHandled;
  }
}

NameParser::Step NameParser::OnSimplePrefix(TokenCode token) {
  m_lexer.NextToken();
  NameScope& scope = *m_scope;
  const unsigned m = scope.multiplier;
  bool fromQueue = FromQueue();
  // In 2-chloromethyl the queue holds 2 and the next word is meth, so fromQueue turns false and
  // the 2 stays queued for the methyl. At most the first m locants are looked at, one for each
  // copy, and one plain number among them is enough.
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
  // A single group is recorded with locant 0, while two or more copies without queued locants get
  // the role MostHydrogens. Each copy builds its own atom, since one atom could not be bonded in
  // two places. The multiplier goes back to 1, or the next prefix would be multiplied too.
  if (m < 2) {
    AddPendingAttachment(BuildSubstituent(*m_mol, token), fromQueue, 1, 0);
  } else {
    for (unsigned i = 0; i < m; ++i)
      AddPendingAttachment(BuildSubstituent(*m_mol, token), fromQueue, 1, Role::MostHydrogens);
    scope.multiplier = 1;
  }
  m_state = ParseState::Material;
  return Step::Continue;
}

NameParser::Step NameParser::OnOxoPrefix(TokenCode token) {
  m_lexer.NextToken();
  const bool fromQueue = FromQueue();
  // Each copy is a new oxo group of kind 2, the order of the bond it will get: dioxo makes two
  // records that each ask for a double bond. fromQueue is read once before the loop, so the copies
  // either all take queued locants or none does.
  for (unsigned i = 0; i < m_scope->multiplier; ++i)
    AddPendingAttachment(BuildSubstituent(*m_mol, token), fromQueue, 2, 0);
  m_scope->multiplier = 1;
  return Step::FinishPrefix;
}

// The parse state chooses the reading. At the start or after a multiplier, the next token tells a
// cation from the bare element; after prefixes the metal is a central atom that carries them;
// after a finished part it is the trailing cation of a salt. Outside the outermost scope a metal
// is refused.
NameParser::Step NameParser::OnMetal(TokenCode token) {
  NameScope& scope = *m_scope;
  const bool noRecords = !scope.resolved && !scope.pending;
  if (!InOutermostScope()) return SyntaxError();
  const bool counted = m_state == ParseState::Multiplier;
  // The index limit before building marks where this word's atoms begin. NoteOpenMetals and
  // NoteCountedAtoms get this value and so can tell them from the atoms built earlier; it has to
  // be taken before the first Build call.
  const unsigned begin = m_mol->GetAtomIndexLimit();
  if ((m_state == ParseState::Start || m_state == ParseState::Multiplier) && noRecords) {
    // The position is kept because deciding needs one token beyond the metal, and OnCentralAtom
    // needs the lexer back on the metal word: it consumes that word itself and then reads the
    // charge in parentheses.
    const char* word = m_lexer.GetPosition();
    m_lexer.NextToken();
    const TokenCode next = m_lexer.PeekToken();
    const unsigned m = scope.multiplier;
    if (next == Token::OpenParen && m_state == ParseState::Start) {
      // copper(II), copper(2+): the metal with its written charge.
      m_lexer.SetPosition(word);
      return OnCentralAtom(token);
    }
    // A blank after the metal makes it the cation of a salt, one ion for each count: disodium
    // builds two. The multiplier is spent and NewComponent is returned, so the anion that follows
    // starts with a count of its own.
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
    // With nothing after it in this component, the metal is built by BuildFragment instead of
    // BuildIon, and m_ionic stays as it was. Before a component separator the scope is reset, so
    // no count or locant leaks into the next component.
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
  // The cation written last. One ion is built, the word "salt" may follow, and then the name must
  // end. Waiting prefixes rule this branch out, since an ion built here would leave them without a
  // place.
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
  NameScope& scope = *m_scope;
  // The ion takes no prefixes, so a waiting record is refused here rather than lost. A multiplier
  // is accepted and builds that many ions, whose atoms are then noted as counted.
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

// Reads an anion word in one of two ways. With nothing waiting before it, it is an ion of its own,
// or is bonded to a substituted metal centre. After substituent names (state Material) it is a
// covalent compound, as in methyl chloride, where the groups are bonded to the anion's fragment.
NameParser::Step NameParser::OnAnionWord(TokenCode token) {
  if (!InOutermostScope()) return SyntaxError();
  NameScope& scope = *m_scope;
  if (m_state == ParseState::Start || m_state == ParseState::Multiplier ||
      m_state == ParseState::Complete) {
    m_lexer.NextToken();
    // Tested before the ion is built: once a free anion stood in the molecule, the name would be
    // read as a salt and the centre would lack its bond.
    if (m_state == ParseState::Complete && TakesAnionBond(false)) {
      // ethylmercury chloride: the anion bonds to the substituted centre.
      if (!BondAnionsToCentre(token, 1)) return SyntaxError();
      return Complete();
    }
    const bool counted = m_state == ParseState::Multiplier;
    // A counted halide can mean one trihalide ion instead of separate anions. This must come
    // before the loop below, which would build one anion for each count. The count is used up by
    // the word, so the multiplier is reset.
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
    // Two or more counted phosphates or sulfates may also be meant as one condensed anion. Their
    // atoms are kept as a half-open index range, from begin up to but not including the limit, so
    // the range must be closed before anything else is added to the molecule.
    if (counted && scope.multiplier > 1 && (token == Word::PHOSPHATE || token == Word::SULFATE))
      m_condensable.emplace_back(begin, m_mol->GetAtomIndexLimit());
    scope.multiplier = 1;
    m_ionic = true;
    return Complete();
  }
  if (m_state != ParseState::Material) return SyntaxError();
  // Everything waiting is brought into the resolved list, so the test for a lone group below has
  // one list to look at.
  MovePendingToResolved();
  PendingAttachment* r = scope.resolved;
  const unsigned bonds = r ? GroupValence(*r) : 0;
  // One group with several free bonds and no locant takes one anion for each bond. For phosphoryl
  // chloride bonds is 3, so three chlorides are built and each is joined to the phosphorus by a
  // single bond. A second group, a queued locant or a kind of 1 leads to the general path below.
  if (r && !r->next && scope.count == 0 && r->atom && r->locant == 0 && bonds > 1) {
    m_lexer.NextToken();
    XqAtomBase* atom = r->atom;
    for (unsigned i = 0; i < bonds; ++i) {
      if (!AdoptBuiltFragment(token)) return Step::Fail;
      AddBond(*m_mol, FirstAtom(*m_fragment), atom, 1);
    }
    // The group has its bonds now. Left in the list, its record would still wait to be attached
    // once more.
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
  // What follows "benz" decides: anything but "en" is an acid stem, as in benzoic. ParseAcidStem
  // is called with "benz" consumed and the lexer on the token after it.
  if (m_lexer.PeekToken() != Word::EN) return ParseAcidStem(Word::BENZ, 0) ? Step::Continue : Step::Fail;
  if ((m_state != ParseState::Start && m_state != ParseState::Material) || !InOutermostScope()) {
    return SyntaxError();
  }
  m_lexer.NextToken();
  const TokenCode amine = m_lexer.PeekToken();
  // After "benzen" just the amine words are taken here, the neutral one and its oxide and charged
  // forms. Other endings are a syntax error.
  if (amine != Word::AMINE && amine != Word::AMINE_OXIDE && amine != Word::AMINIDE &&
      amine != Word::AMINIUM) {
    return SyntaxError();
  }
  m_lexer.NextToken();
  // The ring and the nitrogen group are built apart and joined at the ring's first atom. m_nAtom
  // has to be set before the move, because ring gives its fragment to AdoptFragment and cannot be
  // used afterwards.
  FragmentPtr ring = BuildBenzeneRing(*m_mol, 0);
  XqAtomBase* group = BuildSubstituent(*m_mol, amine);
  if (!ring || !group) return SyntaxError();
  AddBond(*m_mol, FirstAtom(*ring), group, 1);
  ring->m_nAtom = group;
  if (!AdoptFragment(std::move(ring))) return Step::Fail;
  return ResolveAndComplete();
}

// --- Fragment prefixes ---------------------------------------------------------

// The attachment atom of a prefix fragment: its first group atom when the
// class says so and it has one, else its first atom.
static XqAtomBase* PrefixAttachment(const Fragment& fragment, bool viaGroupAtom) {
  if (viaGroupAtom && fragment.m_groupAtom1) return fragment.m_groupAtom1;
  return FirstAtom(fragment);
}

NameParser::Step NameParser::AdoptPrefix(TokenCode token, unsigned kind, bool viaGroupAtom) {
  // Whether a locant waits is asked before the fragment's own prefixes are placed, since placing
  // them can change the queue.
  const bool fromQueue = m_scope->count != 0;
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  XqAtomBase* attachment = PrefixAttachment(*m_fragment, viaGroupAtom);
  // Prefixes read since the last hyphen are this prefix's own (4-chlorobenzyl).
  if (!ResolveAttachments(*m_mol, m_fragment.get(), m_scope->pending, attachment, kind)) {
    return Step::Fail;
  }
  // The order matters: clearing after the new record was added would throw away the prefix just
  // read. In 4-chlorobenzyl the chloro record has been bonded to the ring and goes, and the benzyl
  // record takes its place for the parent to come.
  ClearPending();
  AddPendingAttachment(attachment, fromQueue, kind, 0);
  m_state = ParseState::Material;
  return Step::Continue;
}

NameParser::Step NameParser::RecordMultipliedPrefix(TokenCode token, unsigned kind,
                                                    bool viaGroupAtom) {
  // Used when a count stands before the prefix. Each copy is a full set of atoms in m_mol; the
  // fragment that describes it ends with the loop turn, and just its attachment atom lives on in
  // the record. Unlike AdoptPrefix, this leaves m_fragment alone and bonds no waiting prefixes to
  // the copies.
  const bool fromQueue = FromQueue();
  for (unsigned i = 0; i < m_scope->multiplier; ++i) {
    FragmentPtr built = BuildFragment(*m_mol, token);
    AddPendingAttachment(built ? PrefixAttachment(*built, viaGroupAtom) : nullptr, fromQueue,
                         kind, 0);
  }
  m_scope->multiplier = 1;
  return Step::FinishPrefix;
}

NameParser::Step NameParser::OnFragmentPrefix(TokenCode token, bool readsOrder,
                                              bool viaGroupAtom, unsigned kind) {
  m_lexer.NextToken();
  // The ending raises the bond order of the prefix: "iden" gives kind 2, "idyn" gives kind 3, and
  // without one the class's own kind stands. It is consumed before the fragment is built, so both
  // the single and the multiplied path see the final kind.
  if (readsOrder) {
    const TokenCode ending = m_lexer.PeekToken();
    if (ending == Word::IDEN || ending == Word::IDYN) {
      m_lexer.NextToken();
      kind = ending == Word::IDEN ? 2 : 3;
    }
  }
  if (m_scope->multiplier == 1) return AdoptPrefix(token, kind, viaGroupAtom);
  return RecordMultipliedPrefix(token, kind, viaGroupAtom);
}

// Prefixes that take the waiting prefixes directly on their first atom
// (silyl, phosphoryl ...) and the onio prefixes (ammonio ...).
NameParser::Step NameParser::OnTakingPrefix(TokenCode token, bool onio, unsigned kind) {
  // Differs from OnFragmentPrefix in where the waiting prefixes go: all of them are bonded to the
  // first atom, without a search by locant, as the three methyls of trimethylsilyl go to silicon.
  // The onio prefixes read no "iden" or "idyn" ending; their kind is fixed by the class.
  m_lexer.NextToken();
  if (!onio) {
    const TokenCode ending = m_lexer.PeekToken();
    if (ending == Word::IDEN || ending == Word::IDYN) {
      m_lexer.NextToken();
      kind = ending == Word::IDEN ? 2 : 3;
    }
  }
  if (onio) m_ionic = true;
  // Counted onio prefixes do not go through RecordMultipliedPrefix. They drop the current fragment
  // and return Continue in state Material, so the prefix is not finished here and more text can
  // build on it.
  if (m_scope->multiplier != 1) {
    if (!onio) return RecordMultipliedPrefix(token, kind, false);
    const bool fromQueue = FromQueue();
    for (unsigned i = 0; i < m_scope->multiplier; ++i) {
      FragmentPtr built = BuildFragment(*m_mol, token);
      AddPendingAttachment(built ? FirstAtom(*built) : nullptr, fromQueue, kind, 0);
    }
    m_scope->multiplier = 1;
    DestroyCurrentFragment();
    m_state = ParseState::Material;
    return Step::Continue;
  }
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  XqAtomBase* first = FirstAtom(*m_fragment);
  // BondPendingTo must run first. It empties the pending list, so a record for this atom added
  // earlier would be bonded to the atom itself. It can also put locants back in the queue, and the
  // count read on the next line has to include them.
  BondPendingTo(first);
  AddPendingAttachment(first, m_scope->count != 0, kind, 0);
  m_state = ParseState::Material;
  return Step::Continue;
}

// ammonium, tetramethylammonium chloride, ammoniumyl.
NameParser::Step NameParser::OnOniumWord(TokenCode token) {
  // The word is a prefix when "yl" follows, a counted cation directly after a multiplier, and
  // otherwise the cation as a parent. The prefix path runs as in OnTakingPrefix and may occur in
  // an inner scope; the parent path may not.
  m_lexer.NextToken();
  if (m_lexer.PeekToken() == Word::YL) {
    m_lexer.NextToken();
    unsigned kind = 1;
    const TokenCode ending = m_lexer.PeekToken();
    if (ending == Word::IDEN || ending == Word::IDYN) {
      m_lexer.NextToken();
      kind = ending == Word::IDEN ? 2 : 3;
    }
    if (m_scope->multiplier != 1) return RecordMultipliedPrefix(token, kind, false);
    if (!AdoptBuiltFragment(token)) return Step::Fail;
    XqAtomBase* first = FirstAtom(*m_fragment);
    BondPendingTo(first);
    AddPendingAttachment(first, m_scope->count != 0, kind, 0);
    m_state = ParseState::Material;
    return Step::Continue;
  }
  if (m_state == ParseState::Multiplier && InOutermostScope()) return OnCountedOnium(token);
  if ((m_state != ParseState::Start && m_state != ParseState::Material &&
       m_state != ParseState::Complete) ||
      !InOutermostScope()) {
    return SyntaxError();
  }
  GiveLocatedPrefixesToGroups();
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
  m_ionic = true;
  switch (m_lexer.PeekToken()) {
    case Token::WordSeparator:
      // After prefixes the state has to leave Material, or OnAnionWord would read the chloride of
      // tetramethylammonium chloride as a covalent partner of waiting groups. In state Start it
      // may stay, because OnAnionWord builds a free ion from there as well. The separator is
      // looked at but not consumed.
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

// carbamoyl, sulfamoyl: the waiting prefixes go to the group's nitrogen.
NameParser::Step NameParser::OnCarbamoylPrefix(TokenCode token) {
  m_lexer.NextToken();
  if (m_scope->multiplier != 1) return OnMultipliedGroups(token, 1, true);
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  Fragment& f = *m_fragment;
  // Two atoms of the group play a part: the nitrogen takes the waiting prefixes, and the first
  // atom is recorded as the bond to the parent. In dimethylcarbamoyl both methyls go to nitrogen
  // while the carbon joins the parent.
  XqAtomBase* nitrogen = f.m_nAtom ? f.m_nAtom : FirstAtom(f);
  NameScope& scope = *m_scope;
  while (PendingAttachment* r = scope.pending) {
    scope.pending = r->next;
    if (r->atom) AddBond(*m_mol, nitrogen, r->atom, r->kind);
    // Real locants return to the queue for the whole group, as in BondPendingTo. kFirstAttachment
    // is left out: it is the code OnAmino puts on its nitrogen, and the bond just made has used it
    // up. Queued again, it would be taken for a place on the parent.
    if (r->locant > Role::MostHydrogens && r->locant != kFirstAttachment) QueueLocant(r->locant);
    delete r;
  }
  AddPendingAttachment(FirstAtom(f), scope.count != 0, 1, 0);
  m_state = ParseState::Material;
  return Step::Continue;
}

// Links inserted between the waiting group and its parent: methoxy's oxy
// (on a chain ending), azo, carbonyl, sulfonyl; in front of halide words the
// functional-class compound (carbonyl dichloride, sulfonyl chloride fluoride).
NameParser::Step NameParser::OnLinkPrefix(TokenCode token, bool sulfonylType) {
  // Tried before the word is consumed, because ParseFunctionalClassHalides gets the token with the
  // lexer still on it. It applies at the very start alone: with a group in front, the word is a
  // link.
  if (m_state == ParseState::Start && ParseFunctionalClassHalides(token)) return Complete();
  m_lexer.NextToken();
  NameScope& scope = *m_scope;
  if (sulfonylType) {
    PendingAttachment* r = scope.pending;
    // One waiting group is extended in place. BuildSuffixGroup adds the link and returns the atom
    // that now joins the parent, so in methylsulfonyl the record moves from the methyl carbon to
    // the sulfur and keeps its locant. A group of another kind than 1 is refused.
    if (m_state == ParseState::Material && r && !r->next) {
      if (r->kind != 1) return SyntaxError();
      r->atom = BuildSuffixGroup(*m_mol, token, r->atom, m_fragment.get());
      if (!r->atom) return SyntaxError();
      return Step::Continue;
    }
    // Without exactly one waiting group the word stands for itself, with both of its bonds free,
    // so it is recorded with kind 2, once for each count.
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
    // The record moves from the resolved to the pending list without being copied. A marker left
    // on it would point into the wrong list, so it is dropped when it refers to this record.
    if (scope.marker == r) scope.marker = nullptr;
    scope.resolved = nullptr;
    scope.pending = r;
  }
  // Every waiting group gets a link of its own: in dimethoxy the two methyl records each receive
  // an oxygen. The records stay in the list with their locants, and only their attachment atoms
  // change.
  for (PendingAttachment* r = scope.pending; r; r = r->next) {
    if (r->kind != 1 || !r->atom) return SyntaxError();
    r->atom = BuildSuffixGroup(*m_mol, token, r->atom, m_fragment.get());
    if (!r->atom) return SyntaxError();
  }
  return Step::Continue;
}

// phenol, phenoxy, phenyl.
NameParser::Step NameParser::OnPhen() {
  m_lexer.NextToken();
  const TokenCode next = m_lexer.PeekToken();
  XqChem::XqMolBase& mol = *m_mol;
  NameScope& scope = *m_scope;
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
      // The count is one above the final one, because the bond to the ring takes a hydrogen from
      // the oxygen: 2 leaves the OH of phenol, and 1 leaves the bare oxygen that then gets its
      // charge. The other atoms made by hand in this file are counted the same way.
      oxygen->SetImplicitHCount(next == Word::OL ? 2 : 1);
      AddBond(mol, FirstAtom(*m_fragment), oxygen, 1);
      if (next == Word::OLATE) oxygen->SetFormalCharge(-1);
      if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
      XqAtomBase* atom = FirstAtom(*m_fragment);
      // The prefixes have been placed by now, so a locant still queued belongs to none of them and
      // names a ring position. One is accepted and looked up on the ring; two or more cannot be
      // assigned and are refused.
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
      // Returns the atom that bonds to the parent: the ring carbon for phenyl, or a new oxygen on
      // that carbon for phenoxy.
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
      // For phenyl the attachment is a ring atom, so it is passed along while the ring's own
      // prefixes are placed. For phenoxy it lies outside the ring and is not needed for that.
      if (next == Word::YL) {
        if (!ResolveAttachments(mol, m_fragment.get(), scope.pending, attachment, 1)) {
          return Step::Fail;
        }
      } else if (!ResolvePendingAttachments(mol, m_fragment.get())) {
        return Step::Fail;
      }
      ClearPending();
      // Phenyl uses the answer taken before its own prefixes were placed, phenoxy asks whether
      // locants are left in the queue after that. ClearPending comes first, so that the new record
      // survives.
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
  // The comparison relies on the order of ParseState: the states after Material, among them
  // Complete, are refused. Reordering the enum would change this test and those in OnHydrideParent
  // and OnAmine.
  if (m_state > ParseState::Material) return SyntaxError();
  m_lexer.NextToken();
  const bool firstByDefault = stem == Word::ISOQUINOL || stem == Word::PHENANTHR ||
                              stem == Word::PIPERID || stem == Word::ANTHR ||
                              stem == Word::ISOBENZOFUR || stem == Word::_2_BENZOFUR ||
                              stem == Word::_2_BENZOTHIEN;
  // The place used when none is written: 1 for the stems listed above, 2 for the rest, so pyridyl
  // is read as 2-pyridyl and piperidyl as 1-piperidyl.
  LocantCode at = NumericLocant(firstByDefault ? 1 : 2);
  NameScope& scope = *m_scope;
  if (m_lexer.PeekToken() == Token::Hyphen) {
    m_lexer.NextToken();
    const LocantCode locant = ParseLocant(false);
    if (locant == 0) return SyntaxError();
    // A locant inside the word, as in pyrid-3-yl, goes to the end of the queue. The step below
    // reads the tail, so this locant wins over one written in front of the word, which stays
    // queued for the parent.
    QueueLocant(locant);
    if (!m_lexer.Expect(Token::Hyphen)) return Step::Fail;
  }
  if (!m_lexer.Expect(Word::YL)) return Step::Fail;
  // The last queued locant stands nearest to the ring word and is taken as the ring's own place if
  // it is a plain number. Alpha and beta are taken for pyridyl alone and become 2 and 3 below. Any
  // other locant stays in the queue and the default holds.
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
    // The ring's own place was removed from the queue once and serves all copies: di-2-pyridyl
    // builds two rings, each joined at its atom 2. FromQueue then decides on the places that are
    // left, those on the parent.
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
  // The attachment atom is looked up before the prefixes are placed, because ResolveAttachments
  // needs it and the bond order it is kept for.
  XqAtomBase* atom = FindAtomByLocant(at, m_fragment.get(), 1, nullptr, 1);
  if (!atom) return SyntaxError();
  if (!ResolveAttachments(mol, m_fragment.get(), scope.pending, atom, kind)) return Step::Fail;
  ClearPending();
  AddPendingAttachment(atom, fromQueue, kind, 0);
  m_state = ParseState::Material;
  return Step::Continue;
}

// methylene: a CH2 link between the waiting group and its parent, or the
// =CH2 prefix.
NameParser::Step NameParser::OnMethylene() {
  m_lexer.NextToken();
  NameScope& scope = *m_scope;
  if (scope.multiplier > 1) return RecordMultipliedPrefix(Word::METHYLENE, 2, false);
  PendingAttachment* r = scope.pending;
  // With exactly one group waiting, the methylene is put between it and the parent, and the record
  // is reused instead of a new one being added.
  if (r && !r->next && r->atom) {
    XqAtomBase* carbon = nullptr;
    // If a fragment is current, the carbon is made by hand and becomes its preferred atom, so the
    // fragment keeps its own atoms and locants. Otherwise the methylene is built as a fragment of
    // its own.
    if (m_fragment) {
      carbon = m_mol->NewAtom(6);
      carbon->SetImplicitHCount(4);
      m_fragment->m_preferredAtom = carbon;
    } else {
      if (!AdoptBuiltFragment(Word::METHYLENE)) return Step::Fail;
      carbon = FirstAtom(*m_fragment);
    }
    // The bond must be made before the kind is overwritten, since r->kind is still the order of
    // the waiting group's bond here. In phenylmethylene the phenyl joins by a single bond, and
    // then the record asks for a double bond from the carbon to the parent.
    AddBond(*m_mol, carbon, r->atom, r->kind);
    r->kind = 2;
    r->atom = carbon;
    m_state = ParseState::Material;
    return Step::Continue;
  }
  return AdoptPrefix(Word::METHYLENE, 2, false);
}

// isopropyl, isobutane, neopentyloxy.
NameParser::Step NameParser::OnBranchedAlkyl(TokenCode token) {
  m_lexer.NextToken();
  const TokenCode next = m_lexer.PeekToken();
  XqChem::XqMolBase& mol = *m_mol;
  NameScope& scope = *m_scope;
  switch (next) {
    case Word::AN: {
      if ((m_state != ParseState::Start && m_state != ParseState::Material) ||
          !InOutermostScope()) {
        return SyntaxError();
      }
      m_lexer.NextToken();
      if (!AdoptBuiltFragment(token)) return Step::Fail;
      const TokenCode ending = m_lexer.PeekToken();
      // The OH or O- goes on the fragment's first atom, the same one by which "yl" and "oxy"
      // attach, so isopropanol has it on the middle carbon. Without such an ending the word must
      // close with "e", as isobutane does.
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
      // The oxygen is recorded as the attachment, so the parent bonds to it and not to the alkyl.
      // Prefixes that were waiting are not bonded to the alkyl here, unlike in AdoptPrefix: they
      // stay in the list beside the new record.
      AddPendingAttachment(addOxy(*m_fragment), FromQueue(), 1, 0);
      m_state = ParseState::Material;
      return Step::Continue;
    }
    case Word::YL: {
      m_lexer.NextToken();
      unsigned kind = 1;
      const TokenCode ending = m_lexer.PeekToken();
      if (ending == Word::IDEN || ending == Word::IDYN) {
        // The attachment carbon of isopropyl already holds two carbons. A triple bond to the
        // parent would bring it to 2 + 3 = 5 bonds, while "iden" gives 2 + 2 = 4 and is accepted.
        if (ending == Word::IDYN && token == Word::IPROP) return SyntaxError();
        m_lexer.NextToken();
        kind = ending == Word::IDEN ? 2 : 3;
      }
      if (scope.multiplier != 1) return RecordMultipliedPrefix(token, kind, false);
      if (!AdoptBuiltFragment(token)) return Step::Fail;
      AddPendingAttachment(FirstAtom(*m_fragment), FromQueue(), kind, 0);
      m_state = ParseState::Material;
      return Step::Continue;
    }
    default:
      return SyntaxError();
  }
}

// Bonds every pending record to the atom and removes it; a record's real
// locant goes back to the queue for the group that now carries it.
void NameParser::BondPendingTo(XqAtomBase* atom) {
  NameScope& scope = *m_scope;
  while (PendingAttachment* r = scope.pending) {
    // The record is unlinked before it is deleted, so the list stays valid on each turn. A record
    // without an atom, such as the hydrogens that OnHydrogen adds, makes no bond and is just
    // removed.
    scope.pending = r->next;
    if (r->atom) AddBond(*m_mol, atom, r->atom, r->kind);
    // Codes up to Role::MostHydrogens, among them the 0 that most handlers here record, say how a
    // place is chosen and are used up by this bond. Larger ones are handed on to the queue.
    if (r->locant > Role::MostHydrogens) QueueLocant(r->locant);
    delete r;
  }
}

NameParser::Step NameParser::OnBivalentPrefix(TokenCode token) {
  m_lexer.NextToken();
  NameScope& scope = *m_scope;
  PendingAttachment* r = scope.pending;
  // A single waiting group is built onto, and its record then asks for a double bond to the
  // parent; the locant it had stays. The group must have been singly bonded, because the new link
  // has one bond for it.
  if (m_state == ParseState::Material && r && !r->next) {
    if (r->kind != 1) return SyntaxError();
    r->atom = BuildSuffixGroup(*m_mol, token, r->atom, nullptr);
    if (!r->atom) return SyntaxError();
    r->kind = 2;
    return Step::Continue;
  }
  return OnMultipliedGroups(token, 2, false);
}

NameParser::Step NameParser::OnMultiplePrefix(TokenCode token, unsigned kind) {
  m_lexer.NextToken();
  return OnMultipliedGroups(token, kind, true);
}

NameParser::Step NameParser::OnMultipliedGroups(TokenCode token, unsigned kind, bool finish) {
  // Builds one group for each count without touching m_fragment or the prefixes already waiting.
  // finish says whether the prefix ends here; if not, the state becomes Material so that the
  // following text can extend it.
  const bool fromQueue = FromQueue();
  for (unsigned i = 0; i < m_scope->multiplier; ++i)
    AddPendingAttachment(BuildSubstituent(*m_mol, token), fromQueue, kind, 0);
  m_scope->multiplier = 1;
  if (finish) return Step::FinishPrefix;
  m_state = ParseState::Material;
  return Step::Continue;
}

NameParser::Step NameParser::OnBridgePrefix(TokenCode token) {
  m_lexer.NextToken();
  const unsigned m = m_scope->multiplier;
  // Each bridge needs a locant for both of its ends: 1,4-epoxy has two for one bridge, and a
  // diepoxy prefix needs four. Too few is refused before any atom is built.
  if (m_scope->count < 2 * m) return SyntaxError();
  for (unsigned i = 0; i < m; ++i) {
    XqAtomBase* first = nullptr;
    XqAtomBase* last = nullptr;
    if (!BuildBridge(*m_mol, token, first, last)) return SyntaxError();
    // The two ends become separate records that each take a locant from the queue. They are added
    // one directly after the other, so the locants of a pair are not mixed with those of the next
    // bridge.
    AddPendingAttachment(first, true, 1, 0);
    AddPendingAttachment(last, true, 1, 0);
  }
  m_scope->multiplier = 1;
  return Step::FinishPrefix;
}

// --- Parents ----------------------------------------------------------------------

NameParser::Step NameParser::OnOneWordParent(TokenCode token, unsigned wordClass) {
  const bool classWord = wordClass == 2 || token == Word::KETONE || token == Word::SELENOKETONE ||
                         token == Word::TELLUROKETONE || token == Word::THIOKETONE;
  // A class word such as ketone says nothing without the groups in front of it, so it needs state
  // Material. Other one-word parents may also open the name.
  const bool allowed = classWord ? m_state == ParseState::Material
                                 : m_state == ParseState::Start || m_state == ParseState::Material;
  if (!allowed || !InOutermostScope()) return SyntaxError();
  // Doubling works on the waiting groups, so it has to happen before the parent is adopted and
  // takes them: methyl sulfoxide becomes dimethyl sulfoxide here.
  if (classWord && NamesTwoGroups(token)) DoubleSingleGroup();
  m_lexer.NextToken();
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  if (wordClass == 3) {
    // A carbonyl parent with an oxime-type class word after it.
    const char* beforeBlank = m_lexer.GetPosition();
    // Looks two tokens ahead for a blank and an oxime-type word, as in acetone oxime. If they are
    // not there, the lexer is set back to the position before the blank and the tokens are read
    // again by whoever comes next.
    if (m_lexer.NextToken() == Token::WordSeparator) {
      const TokenCode word = m_lexer.NextToken();
      if (word == Word::OXIME || word == Word::HYDRAZONE || word == Word::SELENOXIME ||
          word == Word::TELLUROXIME || word == Word::THIOXIME) {
        if (!ConvertCarbonylForClassWord(word, *m_mol, *m_fragment)) return SyntaxError();
        return ResolveAndComplete();
      }
    }
    m_lexer.SetPosition(beforeBlank);
    if (const TokenCode ahead = FindClassWordAhead(m_lexer)) {
      // The class word stands further on, with substituents of its own before it, as in acetone
      // O-methyl oxime. The prefixes read so far belong to the ketone, so they are placed before
      // PushScope opens a scope for what follows.
      if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
      if (!ConvertCarbonylForClassWord(ahead, *m_mol, *m_fragment)) return SyntaxError();
      PushScope(ahead, true);
      return Step::Continue;
    }
  }
  return ResolveAndComplete();
}

NameParser::Step NameParser::OnCentralAtom(TokenCode token) {
  // A dihalogen named with its multiplier (dibromine, diiodine): two atoms
  // joined by one bond.
  const bool halogen = token == Word::FLUORINE || token == Word::CHLORINE ||
                       token == Word::BROMINE || token == Word::IODINE;
  if (halogen && m_state == ParseState::Multiplier && m_scope->multiplier == 2 &&
      m_scope->count == 0 && InOutermostScope()) {
    // The second atom is built as a local fragment and only the first becomes m_fragment; the bond
    // between them makes one molecule. The word is consumed at the end, after both atoms were
    // built from its token.
    FragmentPtr second = BuildFragment(*m_mol, token);
    if (!second || !AdoptBuiltFragment(token)) return Step::Fail;
    XqAtomBase* a = FirstAtom(*m_fragment);
    XqAtomBase* b = FirstAtom(*second);
    if (!a || !b) return SyntaxError();
    AddBond(*m_mol, a, b, 1);
    m_scope->multiplier = 1;
    m_lexer.NextToken();
    return Complete();
  }
  if ((m_state != ParseState::Start && m_state != ParseState::Material) || !InOutermostScope()) {
    return SyntaxError();
  }
  // The lexer is still on the element word here and moves on after the prefixes are attached,
  // which is why OnMetal rewinds before calling. ParseIsotopeAndCharge then starts right behind
  // the word.
  if (!AdoptBuiltFragment(token)) return Step::Fail;
  if (!AttachAllToFirstAtom(*m_mol, m_fragment.get())) return SyntaxError();
  // Remembered for an anion word that follows, which is then bonded to this atom instead of
  // standing as a free ion.
  m_centre = FirstAtom(*m_fragment);
  m_lexer.NextToken();
  if (!ParseIsotopeAndCharge()) return Step::Fail;
  return Complete();
}

NameParser::Step NameParser::OnHydrideParent(TokenCode token, bool cation) {
  // A cation may also follow a finished part but must be in the outermost scope. A neutral hydride
  // is allowed in inner scopes too, up to state Material, but not directly after a multiplier.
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
  // Read before AdoptBuiltFragment puts the amine in m_fragment, after which the earlier group
  // could no longer be reached from there.
  XqAtomBase* previousFirst = m_fragment ? FirstAtom(*m_fragment) : nullptr;
  if (!AdoptBuiltFragment(Word::AMINE)) return Step::Fail;
  if (previousFirst) {
    // The nitrogen becomes the preferred atom, and slot 1 is pointed back at the first atom of the
    // group named before it. Locant 1 thus means that group's atom and not the nitrogen.
    m_fragment->m_preferredAtom = FirstAtom(*m_fragment);
    m_fragment->SetSlot(1, previousFirst);
  }
  return ParseSuffixMultiplier() ? Step::Continue : Step::Fail;
}

NameParser::Step NameParser::OnAmino() {
  m_lexer.NextToken();
  if (m_scope->multiplier != 1) return OnMultipliedGroups(Word::AMINO, 1, true);
  XqAtomBase* nitrogen = nullptr;
  // With a fragment at hand the nitrogen is added to it, so the fragment's own places remain
  // known, and it is marked with kFirstAttachment and m_nAtom for later lookup. Otherwise an amino
  // fragment is built just to obtain the nitrogen.
  if (m_fragment) {
    nitrogen = m_mol->NewAtom(7);
    nitrogen->SetImplicitHCount(3);
    nitrogen->SetIntType(static_cast<int>(kFirstAttachment));
    m_fragment->m_preferredAtom = nitrogen;
    m_fragment->m_nAtom = nitrogen;
    if (m_scope->pending && m_scope->pending->kind == 2)
      m_fragment->SetLocant(Role::DoubleBond, nitrogen);
  } else {
    FragmentPtr amino = BuildFragment(*m_mol, Word::AMINO);
    if (amino) nitrogen = amino->m_nAtom ? amino->m_nAtom : FirstAtom(*amino);
    if (!nitrogen) return SyntaxError();
  }
  // Same order as in OnTakingPrefix: the waiting groups go on nitrogen first, as both ethyls of
  // diethylamino do, and then the nitrogen itself is recorded.
  BondPendingTo(nitrogen);
  AddPendingAttachment(nitrogen, m_scope->count != 0, 1, 0);
  m_state = ParseState::Material;
  return Step::Continue;
}

// Xylene, cresol, toluidine ... named by one position (p-xylene written
// as 1,4-xylene).
NameParser::Step NameParser::OnBenzeneByPosition(TokenCode token) {
  NameScope& scope = *m_scope;
  if (m_state != ParseState::Locants || !InOutermostScope()) return SyntaxError();
  // A leading 1 is the place of the first group and says nothing new, so 1,4-xylene is reduced to
  // the single locant 4, the same as p-xylene. After this exactly one locant must be left.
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
      // The second group can stand at 2, 3 or 4. Other numbers leave position at 0 and are refused
      // below, so a lone 1 is refused as well.
      if (IsPlainNumericLocant(locant) && n >= 2 && n <= 4) position = n;
      break;
    }
    default: break;
  }
  if (position == 0) return SyntaxError();
  // The locant has named the parent itself and is removed before the prefixes are placed, or it
  // would be taken for one of theirs.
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
  // Must run before the attachments are resolved, which would bond the waiting halogen to the acid
  // and leave nothing to exchange.
  if (token == Word::SULFURIC) HalogenForHydroxy();
  // The other acids whose hydroxy groups are known also take an ester word
  // ("phosphoric acid tributyl ester").
  if (!esterCheck && !(m_fragment && m_fragment->m_groupAtom2 && m_lexer.ScanFor(Word::ESTER)))
    return ResolveAndComplete();
  // Prefixes of the acid are placed before the ester scope opens, so that the groups read in that
  // scope are the ester's alone.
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
  NameScope& scope = *m_scope;
  PendingAttachment* only = scope.pending;
  Fragment& f = *m_fragment;
  XqAtomBase* hydroxy = f.m_groupAtom2;
  // Each condition keeps the exchange to the plain case: one waiting group, nothing collected, no
  // locant, a hydroxy group with its single bond to the acid, and below it a bare halogen atom (9,
  // 17, 35, 53) without bonds.
  if (!only || only->next || scope.resolved || scope.count != 0 || !only->atom || !hydroxy ||
      hydroxy->GetExplicitDegree() != 1) {
    return;
  }
  XqAtomBase* halogen = only->atom;
  const unsigned z = halogen->GetAtomicNum();
  if ((z != 9 && z != 17 && z != 35 && z != 53) || halogen->GetExplicitDegree() != 0) return;
  // The oxygen is turned into the halogen, so its bond to sulfur is kept and no new one is needed.
  // m_groupAtom2 is cleared because the atom is no longer a hydroxy group that an ester could use.
  hydroxy->SetAtomicNum(z);
  hydroxy->SetImplicitHCount(0);
  f.m_groupAtom2 = nullptr;
  // The record goes before the atom it points to is deleted; in the other order it would hold a
  // dangling pointer for a moment.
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
  // The ester is tried first: in methyl tosylate the waiting methyl takes the oxygen. Only when no
  // substituent takes it does the oxygen lose its hydrogen and get the charge, and the name
  // becomes ionic. An oxygen with more than one bond is left as it is.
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
  // Reads hydrogen as the compound itself. Waiting groups go on its first atom, and the component
  // must end there.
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
  // The anion word is built together with the hydrogen, as in hydrogen chloride, and unlike in
  // OnMetal the name is not marked ionic. This comes before the switch, where state Start would
  // read the hydrogen as a compound by itself.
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
      // The hydrogens of an acid salt wait for the anion: dihydrogen adds two records, each with
      // no atom and the role Anion. The list owns them, and whoever takes one off has to delete
      // it.
      for (unsigned i = 0; i < m_scope->multiplier; ++i)
        m_scope->pending = new PendingAttachment{m_scope->pending, nullptr, Role::Anion, 7};
      m_scope->multiplier = 1;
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
  // The same reading as for halides in OnAnionWord, tested before any free hydroxide is built.
  if (m_state == ParseState::Complete && token == Word::HYDROXIDE && TakesAnionBond(false)) {
    // triphenyltin hydroxide: the anion bonds to the substituted centre.
    if (!BondAnionsToCentre(token, 1)) return SyntaxError();
    return Complete();
  }
  if (token == Word::FLUOROBORATE && m_state == ParseState::Multiplier &&
      m_scope->multiplier == 3) {
    // phenyltrifluoroborate: the word is the BF3 anion, not three BF4.
    if (!AdoptFragment(BuildTrifluoroborate())) return Step::Fail;
    m_scope->multiplier = 1;
    m_ionic = true;
    return ResolveAndComplete();
  }
  const unsigned begin = m_mol->GetAtomIndexLimit();
  // One separate ion for each count. m_fragment is not replaced, so the part named before remains
  // the current one; after a multiplier the new atoms are also noted as counted.
  for (unsigned i = 0; i < m_scope->multiplier; ++i)
    if (!BuildIon(*m_mol, token, true)) return SyntaxError();
  if (m_state == ParseState::Multiplier) NoteCountedAtoms(begin);
  m_scope->multiplier = 1;
  return Complete();
}

}  // namespace XqIUPAC
