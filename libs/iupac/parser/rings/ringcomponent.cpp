// Ring components and fused ring names: a ring word (pyridine, indole,
// piperidine ...), an annulene, a mancude carbocycle, a Hantzsch-Widman ring,
// or a fused system of an attached component ending in "o", a fusion
// descriptor and a base component (furo[3,2-b]pyridine, benzo[b]thiophene).
// A fused system is built in a scratch molecule, numbered by template and
// copied into the parser's molecule as the parent fragment.
#include <cctype>

#include "rings/hantzschwidman.h"
#include "rings/lambdafullatom.h"
#include "rings/unpairedindicatedring.h"
#include "rings/xanthinemethylslots.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/ringnumbering.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using namespace XqChem;

#include "ringcomponents_generated.inc"

namespace {

// Whether the parent of a ring word is a bare mancude ring: no multiple bond
// besides its aromatic ones (uracil and the pyridones bring their ketones
// and their hydrogens with them).
bool IsBareMancudeParent(const Fragment& fragment) {
  for (std::uint32_t i = 1; i <= fragment.SlotCount(); ++i) {
    XqAtomBase* atom = fragment.Slot(i);
    if (!atom) continue;
    for (XqBondBase& bond : XqBondsOf(*atom))
      if (!bond.IsAromatic() && bond.GetOrder() != 1) return false;
  }
  return true;
}

// Annulene sizes: the fused-ring numbering keeps plain locants below 100.
constexpr std::int32_t kLargestAnnulene = 99;

// The default indicated hydrogen of a ring word, as the negated numeric
// locant; 0 for none.
LocantCode DefaultHydrogen(std::uint32_t position) {
  return position == 0 ? 0 : static_cast<LocantCode>(0u - NumericLocant(position));
}

struct ListRule {
  char list;
  bool fusion;        // a fusion prefix may be formed from the word
  std::uint32_t hydrogen;  // default indicated hydrogen position, 0 none
  unsigned kind;
};

const ListRule kListRules[] = {
    {'A', true, 9, 4},  {'B', true, 1, 4},  {'C', true, 4, 4},  {'D', true, 2, 4},
    {'E', true, 7, 4},  {'F', true, 10, 4}, {'G', false, 5, 4}, {'H', true, 0, 4},
    {'I', false, 0, 4}, {'J', true, 0, 2},  {'K', true, 2, 2},  {'L', true, 1, 2},
    {'M', true, 10, 2}, {'N', false, 0, 2}, {'O', false, 0, 2}, {'P', false, 0, 1},
    {'Q', false, 0, 3}, {'S', false, 7, 2},
};

const ListRule* RuleOf(char list) {
  for (const ListRule& r : kListRules)
    if (r.list == list) return &r;
  return nullptr;
}

// Base components that take a "-" before them in a fused name.
bool TakesHyphenBefore(TokenCode t) {
  switch (t) {
    case Word::_1_5_NAPHTHYRIDIN:
    case Word::_1_6_NAPHTHYRIDIN:
    case Word::_1_7_NAPHTHYRIDIN:
    case Word::_1_7_PHENANTHROLIN:
    case Word::_1_8_NAPHTHYRIDIN:
    case Word::_1_8_PHENANTHROLIN:
    case Word::_1_9_PHENANTHROLIN:
    case Word::_1_10_PHENANTHROLIN:
    case Word::_2_6_NAPHTHYRIDIN:
    case Word::_2_7_NAPHTHYRIDIN:
    case Word::_2_7_PHENANTHROLIN:
    case Word::_2_8_PHENANTHROLIN:
    case Word::_2_9_PHENANTHROLIN:
    case Word::_3_7_PHENANTHROLIN:
    case Word::_3_8_PHENANTHROLIN:
    case Word::_4_7_PHENANTHROLIN:
    case Word::AS_INDACEN:
    case Word::S_INDACEN: return true;
    default:
      return false;
  }
}

// Whether the rest of the word being read, up to the next blank, ends in
// "ate" or "ite", the ending of an anion that an ester's group waits for.
bool WordEndsAsAnion(const char* at) {
  if (!at) return false;
  const char* end = at;
  while (*end && *end != ' ') ++end;
  if (end - at < 3) return false;
  const auto upper = [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  };
  return (upper(end[-3]) == 'A' || upper(end[-3]) == 'I') && upper(end[-2]) == 'T' &&
         upper(end[-1]) == 'E';
}

}  // namespace

unsigned NameParser::ParseRingComponent(XqMolBase& mol, bool fusionAllowed,
                                        LocantCode* indicatedH) {
  // After a multiplying prefix a ring word is read only as a multiplied
  // substituent ending in "yl" (dipyridin-2-yl); fused and Hantzsch-Widman
  // names keep a multiplier before them out (dibenzofuran, dioxane are read
  // whole before the "di").
  NameLexer& lexer = m_lexer;
  const char* start = lexer.GetPosition();
  const TokenCode token = lexer.PeekToken();
  if (&mol == m_mol) {
    m_ringWord = 0;
    m_hwParent = nullptr;
    m_fusedParent = nullptr;
  }

  auto build = [&](FragmentPtr fragment) -> bool {
    m_parent = std::move(fragment);
    if (&mol == m_mol) m_ringWord = token;
    return m_parent != nullptr;
  };
  auto setHydrogen = [&](std::uint32_t position) {
    if (indicatedH && position != 0) *indicatedH = DefaultHydrogen(position);
  };
  // With "O" next: the ring of the word as attached component of a fused
  // name. A zero result puts the cursor back on the "O".
  auto fusionAttempt = [&](auto makeAttached) -> unsigned {
    if (!fusionAllowed || lexer.PeekToken() != Word::O) return 0;
    const char* atO = lexer.GetPosition();
    lexer.NextToken();
    XqGraphMol scratch;
    FragmentPtr attached = makeAttached(*scratch);
    const unsigned k = attached ? ParseFusedName(*scratch, attached.get()) : 0;
    if (k == 0) lexer.SetPosition(atO);
    return k;
  };
  // A word of list R, "BENZ"/"BENZO", or an n-membered aromatic cycle used
  // as attached component without its own "O".
  auto directFusion = [&](auto makeAttached) -> unsigned {
    XqGraphMol scratch;
    FragmentPtr attached = makeAttached(*scratch);
    return attached ? ParseFusedName(*scratch, attached.get()) : 0;
  };

  if (fusionAllowed && (token == Word::DI || token == Word::TRI) && &mol == m_mol) {
    if (const unsigned k = ParseMultipliedBenzoName()) return k;
  }
  const char list = RingComponentList(token);
  if (list == 'R') {
    if (!fusionAllowed) return 0;
    lexer.NextToken();
    const unsigned k =
        directFusion([&](XqMolBase& s) { return BuildParentRing(s, token, 0); });
    if (k != 0) return k;
    lexer.SetPosition(start);
    return 0;
  }
  if (const ListRule* rule = RuleOf(list)) {
    if (list == 'N') m_ionic = true;
    lexer.NextToken();
    if (token == Word::ACRIDIN &&
        (lexer.PeekToken() == Word::IC || lexer.PeekToken() == Word::ATE)) {
      // acridinic acid, acridinate: the dicarboxylic acid stem, no ring word.
      lexer.SetPosition(start);
      return 0;
    }
    if (rule->fusion) {
      if (const unsigned k = fusionAttempt([&](XqMolBase& s) { return BuildParentRing(s, token, 0); }))
        return k;
    }
    if (!build(BuildParentRing(mol, token, 0))) {
      lexer.SetPosition(start);
      return 0;
    }
    setHydrogen(rule->hydrogen);
    // The two indoloquinolines keep the NH of their indole ring
    // (10H-quindoline, 6H-quinindoline), biline that of its first pyrrole
    // ring (21H-biline).
    if (token == Word::QUINDOLIN) setHydrogen(10);
    if (token == Word::QUININDOLIN) setHydrogen(6);
    if (token == Word::BILIN) setHydrogen(21);
    return rule->kind;
  }

  switch (token) {
    case Word::THEOPHYLLIN:
    case Word::GLYOXALINE: {
      lexer.NextToken();
      if (token == Word::THEOPHYLLIN) {
        if (const unsigned k = fusionAttempt([&](XqMolBase& s) { return BuildParentRing(s, token, 0); }))
          return k;
      }
      if (!build(BuildParentRing(mol, token, 0))) {
        lexer.SetPosition(start);
        return 0;
      }
      setHydrogen(token == Word::THEOPHYLLIN ? 7 : 1);
      return 2;
    }
    case Word::ANTHRANIL: {
      lexer.NextToken();
      if (IsAcidStemSuffix(lexer.PeekToken())) {
        lexer.SetPosition(start);
        return 0;
      }
      if (!build(BuildParentRing(mol, token, 0))) {
        lexer.SetPosition(start);
        return 0;
      }
      return 2;
    }
    case Word::PYRAZIN:
    case Word::QUINOLIN: {
      lexer.NextToken();
      if (IsAcidStemSuffix(lexer.PeekToken())) {
        lexer.SetPosition(start);
        return 0;
      }
      if (const unsigned k = fusionAttempt([&](XqMolBase& s) { return BuildParentRing(s, token, 0); }))
        return k;
      if (!build(BuildParentRing(mol, token, 0))) {
        lexer.SetPosition(start);
        return 0;
      }
      return 4;
    }
    case Word::CYCLOPENTA_A_PHENANTHREN: {
      if (!fusionAllowed) return 0;
      lexer.NextToken();
      if (!build(BuildParentRing(mol, token, 0))) {
        lexer.SetPosition(start);
        return 0;
      }
      setHydrogen(15);
      return 4;
    }
    case Word::BENZ:
    case Word::BENZO: {
      if (fusionAllowed) {
        if (const unsigned k = ParsePeriFusedBenzo(mol, indicatedH)) return k;
        lexer.NextToken();
        const unsigned k = directFusion([](XqMolBase& s) { return BuildBenzeneRing(s, 0); });
        if (k != 0) return k;
        lexer.SetPosition(start);
        if (&mol == m_mol) {
          if (const unsigned multi = ParseMultiParentBenzoName()) return multi;
        }
      }
      return ParseHantzschWidmanName(mol, fusionAllowed);
    }
    case Token::OpenBracket: {
      lexer.NextToken();
      if (lexer.PeekToken() == Token::Number) {
        lexer.NextToken();
        const std::int32_t n = lexer.GetNumber();
        if (lexer.PeekToken() == Token::CloseBracket) {
          lexer.NextToken();
          if (lexer.PeekToken() == Word::ANNULEN) {
            if (n < 3) return 0;
            // Beyond the largest size the name fails (the ring could not be
            // numbered anyway).
            if (n > kLargestAnnulene) {
              lexer.SetPosition(start);
              return 0;
            }
            lexer.NextToken();
            const auto size = static_cast<std::uint32_t>(n);
            if (const unsigned k = fusionAttempt([&](XqMolBase& s) { return BuildAromaticCycle(s, size); }))
              return k;
            if (n % 2 == 1) setHydrogen(1);
            if (!build(BuildAromaticCycle(mol, size))) {
              lexer.SetPosition(start);
              return 0;
            }
            return 4;
          }
        }
      }
      lexer.SetPosition(start);
      return ParseHantzschWidmanName(mol, fusionAllowed);
    }
    case Word::CYCLO: {
      lexer.NextToken();
      std::uint32_t n = 0;
      const TokenCode next = lexer.PeekToken();
      if (next == Word::PROP || next == Word::BUT) {
        lexer.NextToken();
        n = next == Word::PROP ? 3 : 4;
      } else if (IsMultiplierToken(next)) {
        n = ParseMultiplier();
        if (n < 5) n = 0;
      }
      if (n != 0) {
        if (fusionAllowed) {
          if (lexer.PeekToken() == Word::IN) {
            lexer.NextToken();
            if (build(BuildAromaticCycle(mol, n))) return 4;
          } else {
            if (lexer.PeekToken() == Word::A) lexer.NextToken();
            const unsigned k = directFusion([&](XqMolBase& s) { return BuildAromaticCycle(s, n); });
            if (k != 0) return k;
          }
        } else if (lexer.PeekToken() == Word::EN || lexer.PeekToken() == Word::IN) {
          lexer.NextToken();
          if (build(BuildAromaticCycle(mol, n))) return 4;
        }
      }
      lexer.SetPosition(start);
      return ParseHantzschWidmanName(mol, fusionAllowed);
    }
    default:
      return ParseHantzschWidmanName(mol, fusionAllowed);
  }
}

unsigned NameParser::ParseFusedName(XqMolBase& scratch, Fragment* attached) {
  if (m_state == ParseState::Multiplier || Scope()->multiplier != 1 || !attached) return 0;
  NameLexer& lexer = m_lexer;
  XqAtomBase* a1 = nullptr;
  XqAtomBase* a2 = nullptr;
  char letter = 0;
  const TokenCode open = lexer.PeekToken();
  if (open == Word::CYCLO) {
    letter = 'A';
  } else if (open == Token::OpenBracket || open == Token::OpenParen) {
    const TokenCode close = open == Token::OpenBracket ? Token::CloseBracket : Token::CloseParen;
    const char* atBracket = lexer.GetPosition();
    lexer.NextToken();
    bool annulene = false;
    if (lexer.PeekToken() == Token::Number) {
      const char* atNumber = lexer.GetPosition();
      lexer.NextToken();
      if (lexer.NextToken() == close && lexer.PeekToken() == Word::ANNULEN) annulene = true;
      lexer.SetPosition(annulene ? atBracket : atNumber);
    }
    if (annulene) {
      letter = 'A';
    } else {
      const char* p = lexer.GetPosition();
      if (*p >= 'A' && *p <= 'Z') {
        letter = *p;
        lexer.SetPosition(p + 1);
      } else {
        const LocantCode first = ParseLocant(false);
        if (first == 0) return 0;
        a1 = FindAtomByLocant(first, attached, 1, nullptr, 1);
        if (!a1 || lexer.NextToken() != Token::Comma) return 0;
        const LocantCode second = ParseLocant(false);
        if (second == 0) return 0;
        a2 = FindAtomByLocant(second, attached, 1, nullptr, 1);
        if (!a2 || a2 == a1 || lexer.NextToken() != Token::Hyphen) return 0;
        p = lexer.GetPosition();
        if (*p < 'A' || *p > 'Z') return 0;
        letter = *p;
        lexer.SetPosition(p + 1);
      }
      if (lexer.NextToken() != close) return 0;
    }
  } else {
    return 0;
  }
  if (!a1) {
    a1 = attached->Slot(1);
    a2 = attached->Slot(2);
    if (!a1 || !a2) return 0;
  }
  if (lexer.PeekToken() == Token::Hyphen) {
    lexer.NextToken();
    if (!TakesHyphenBefore(lexer.PeekToken())) return 0;
  }

  const unsigned base = ParseRingComponent(scratch, false, nullptr);
  auto fail = [&]() -> unsigned {
    m_parent.reset();
    return 0;
  };
  if (base != 2 && base != 4) return fail();
  XqAtomBase* x = nullptr;
  XqAtomBase* y = nullptr;
  if (!m_parent || !FindPeripheralBond(*m_parent, letter, x, y)) return fail();
  if (a1->GetAtomicNum() != x->GetAtomicNum() || a2->GetAtomicNum() != y->GetAtomicNum())
    return fail();
  FuseAtBond(scratch, a1, a2, x, y);
  scratch.PurgeDeleted();
  m_parent.reset();
  if (!NumberRingByTemplate(scratch, m_traceLevel)) return 0;
  m_parent.reset(CopyNumberedRingIntoMolecule(*m_mol, scratch));
  m_fusedParent = m_parent.get();
  return base;
}

bool NameParser::HasUnlocatedPrefix() {
  const NameScope& scope = *Scope();
  for (const PendingAttachment* r = scope.pending; r; r = r->next)
    if (r->atom && r->locant < 10) return true;
  // In a word that ends as an anion ("ethyl pyrrole-2-carboxylate") the
  // groups written before the blank, from the marker on, are the ester's and
  // wait for it: no prefixes of this ring.
  const PendingAttachment* stop = WordEndsAsAnion(m_lexer.GetPosition()) ? scope.marker : nullptr;
  for (const PendingAttachment* r = scope.resolved; r && r != stop; r = r->next)
    if (r->atom && r->locant < 10) return true;
  return false;
}

// A ring named alone with its one indicated hydrogen ("4H-1,3-dioxole", "3H-furan"),
// no hydro prefix or other hydrogen waiting, that leaves a ring atom without
// a double bond: the name has no structure. Said here, before the settling
// caps that atom with a hydrogen the name does not give.
bool NameParser::UnpairedByIndicatedHydrogen(const Fragment& fragment) {
  const TokenCode next = m_lexer.PeekToken();
  if (next != Token::End && next != Token::ComponentSeparator && next != Token::WordSeparator)
    return false;
  for (const PendingAttachment* list : {Scope()->pending, Scope()->resolved})
    for (const PendingAttachment* r = list; r; r = r->next)
      if (r->kind == 5 || r->kind == 6) return false;
  // The located prefixes waiting for the ring, by the atoms they name.
  auto prefixBonds = [this, &fragment](const XqAtomBase& atom) {
    unsigned bonds = 0;
    for (const PendingAttachment* list : {Scope()->pending, Scope()->resolved})
      for (const PendingAttachment* r = list; r; r = r->next)
        if (r->atom && r->kind <= 3 && r->locant >= 10 && fragment.GetAtom(r->locant) == &atom)
          bonds += r->kind;
    return bonds;
  };
  if (!IndicatedHydrogenLeavesRingUnpaired(fragment, prefixBonds)) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The indicated hydrogen leaves a ring atom without a double bond: no compound has the "
      "ring so named (name the hydro ring, as 2,3-dihydrofuran)\n");
  return true;
}

FragmentPtr NameParser::TakeParentFragment(unsigned kind, LocantCode locant) {
  const TokenCode word = std::exchange(m_ringWord, 0);
  const Fragment* hw = std::exchange(m_hwParent, nullptr);
  const Fragment* fused = std::exchange(m_fusedParent, nullptr);
  const LocantCode byDefault = std::exchange(m_defaultHydrogen, 0);
  if (kind < 1 || kind > 4) return BuildParentRing(*m_mol, kind, locant);
  FragmentPtr fragment = std::move(m_parent);
  if (!fragment) return nullptr;
  ReturnXanthineMethylSlots(*fragment, word);
  if (word == Word::HYDANTOIN) m_ringMethylene = fragment->Slot(5);
  if ((kind == 2 || kind == 4) && locant == 0 &&
      (word == Word::PORPHIN || word == Word::PORPHYRIN || word == Word::PORPHYRAZIN)) {
    // Porphyrin (and porphyrazine, its 5,10,15,20-tetraaza analogue) named
    // without indicated hydrogen is the 21H,23H form unless hydro prefixes
    // place the inner hydrogens: settled after the parse.
    MancudeRings::PorphyrinCore core{};
    for (std::uint32_t position = 21; position <= 24; ++position)
      core[position - 21] = fragment->Slot(position);
    if (core[0] && core[1] && core[2] && core[3]) m_notes.mancude.porphyrinCores.push_back(core);
  }
  if ((kind == 2 || kind == 4) && locant == 0 && !IsTrivialPurineWord(word)) {
    // With an unlocated prefix the name leaves open where the group and
    // where the hydrogen go (mercaptopurine): the ring stays as named. A
    // Hantzsch-Widman ring that needs no indicated hydrogen (azine, thiole)
    // leaves open only the group's place, as pyridine and thiophene do
    // ("bromoazine", the German "Bromazin" carried over, is no
    // 2-bromopyridine).
    const bool hwNeedsHydrogen = hw == fragment.get() && !HantzschWidmanRingPairsBare(*fragment);
    const bool unlocated =
        (hwNeedsHydrogen || fused == fragment.get() || byDefault != 0) && HasUnlocatedPrefix();
    if (unlocated) {
      m_notes.mancude.unlocatedPrefixLeftOpen = true;
    } else if (hw == fragment.get()) {
      // A ring that pairs bare (1,3-oxazole, 1,3,5-triazine) is read as a
      // ring word is: a ketone on it needs an added hydrogen, which the name
      // leaves open where several ring positions can take it
      // ("1,3-oxazol-5-one", as "oxazol-5-one").
      TakeMancudeRing(m_notes.mancude, *fragment, nullptr,
                      hwNeedsHydrogen ? MancudePlacement::LowestServing
                                      : MancudePlacement::KetoneAddedElseLowest);
    } else if (fused == fragment.get()) {
      // A fused name without indicated hydrogen ("benzo[d]imidazole",
      // "pyrrolo[2,3-b]pyridine") means the NH tautomer: the hydrogen goes to
      // the lowest nitrogen of a five-membered ring that lets the system pair.
      TakeMancudeRing(m_notes.mancude, *fragment, nullptr, MancudePlacement::FiveRingNitrogen);
    } else if (byDefault != 0) {
      if (XqAtomBase* atom = FindAtomByLocant(byDefault, fragment.get(), 1, nullptr, 1))
        TakeMancudeRing(m_notes.mancude, *fragment, atom);
    } else if (word != 0 && IsBareMancudeParent(*fragment) && !HasUnlocatedPrefix()) {
      // A ring word without indicated hydrogen of its own (pyridine,
      // quinoline, naphthalene): a ketone on it needs an added hydrogen that
      // "pyridin-2-one" leaves out.
      TakeMancudeRing(m_notes.mancude, *fragment, nullptr, MancudePlacement::AddedHydrogen);
    }
  } else if ((kind == 2 || kind == 4) &&
             (word != 0 || hw == fragment.get() || fused == fragment.get()) &&
             !IsTrivialPurineWord(word) && !HasUnlocatedPrefix()) {
    // The indicated hydrogen written, a ketone that still leaves the ring
    // unable to pair needs an added hydrogen the name leaves out
    // ("3H-indol-2-one" is 1H-indol-2(3H)-one); rings that pair keep it.
    TakeMancudeRing(m_notes.mancude, *fragment, nullptr, MancudePlacement::AddedHydrogen);
  }
  if (kind == 2 || kind == 4) {
    XqAtomBase* atom = nullptr;
    if (locant != 0) {
      atom = FindAtomByLocant(locant, fragment.get(), 1, nullptr, 1);
      if (!atom) return nullptr;
    }
    if (IsTrivialPurineWord(word)) {
      if (!TakeTrivialPurine(m_notes.purines, *fragment, word, atom)) return nullptr;
    } else if (atom) {
      // A lambda atom at its stated bonding number holds that hydrogen.
      if (!IsFullLambdaAtom(*atom)) atom->SetImplicitHCount(atom->GetImplicitHCount() + 1);
      if ((hw == fragment.get() || word != 0) && UnpairedByIndicatedHydrogen(*fragment))
        return nullptr;
    }
    if (IsTrivialUracilWord(word)) TakeTrivialUracil(m_notes.uracils, *fragment);
    return fragment;
  }
  if (locant != 0) return nullptr;
  return fragment;
}

}  // namespace XqIUPAC
