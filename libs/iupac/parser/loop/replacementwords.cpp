// Replacement words before a trivial acid stem (thioacetamide,
// peroxyacetic acid, hydrazonoacetic acid, imidoacetic acid) and, without
// a stem after them, the links they insert after the waiting group
// (methylthio, ethylseleno, tert-butylperoxy).
#include "prefixes/chainacidprefix.h"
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

// The endings a hydrazono or imido stem may carry.
bool TakesNitrogenReplacement(TokenCode e) {
  switch (e) {
    case Word::AMIDE:
    case Word::AMIDIUM:
    case Word::AMIDO:
    case Word::AMINE:
    case Word::AMINO:
    case Word::ANILIDE:
    case Word::ATE:
    case Word::IC:
    case Word::OANILIDE:
    case Word::OATE:
    case Word::OHYDRAZIDE:
    case Word::OHYDRAZIDO:
    case Word::OIC:
    case Word::OPHENONE:
    case Word::OYL:
    case Word::YL: return true;
    default: return false;
  }
}

// The endings a thio, seleno or telluro stem hands on to the acid rule.
bool TakesChalcogenReplacement(TokenCode e) {
  switch (e) {
    case Word::IMIDIC:
    case Word::OHYDRAZIDE:
    case Word::OHYDRAZIDO:
    case Word::OANILIDE:
    case Word::OATE:
    case Word::OHYDRAZONATE:
    case Word::OHYDRAZONIC:
    case Word::AMIDE:
    case Word::AMIDIUM:
    case Word::AMIDO:
    case Word::AMIDOXIME:
    case Word::AMINE:
    case Word::AMINO:
    case Word::ATE:
    case Word::IMIDATE:
    case Word::ANILIDE:
    case Word::OPHENONE:
    case Word::OYL:
    case Word::YL: return true;
    default: return false;
  }
}

// The acid word of the chalcogen itself: S-acid after thio.
TokenCode OwnAcidWord(TokenCode chalcogen) {
  switch (chalcogen) {
    case Word::THIO: return Word::S_ACID;
    case Word::SELENO: return Word::SE_ACID;
    default: return Word::TE_ACID;
  }
}

// Parents whose chalcogen-replaced forms are names in their own right
// (thiouracil, thiothymine, thiohydantoin, thiobarbituric acid, thiocholine,
// selenocysteine): a group written before "thio" and such a parent may be
// the parent's substituent as well as the link's group.
bool HasOwnChalcogenForm(TokenCode parent) {
  switch (parent) {
    case Word::URACIL:
    case Word::THYMINE:
    case Word::HYDANTOIN:
    case Word::BARBITURIC:
    case Word::CHOLINE:
    case Word::CYSTEINE: return true;
    default: return false;
  }
}

// Retained ring ketones with a ring oxygen whose sulfur analogues go by
// "thio" and the word (thiochromone, 4H-thiochromen-4-one; thiocoumarin,
// thioflavone): a group written before "thio" and such a word may be the
// link's group or a substituent of the sulfur ring.
bool HasThioRingForm(TokenCode parent) {
  switch (parent) {
    case Word::CHROMONE:
    case Word::COUMARIN:
    case Word::FLAVONE:
    case Word::ISOCOUMARIN:
    case Word::ISOFLAVONE: return true;
    default: return false;
  }
}

// The carbon count of a straight-chain acid stem; 0 for the others.
unsigned StraightStemLength(TokenCode stem) {
  switch (stem) {
    case Word::ACET: return 2;
    case Word::PROPION: return 3;
    case Word::BUTYR: return 4;
    case Word::VALER: return 5;
    default: return 0;
  }
}

// The endings that leave an alkyl prefix on the stem's carbon chain.
bool KeepsPrefixOnChain(TokenCode e) {
  switch (e) {
    case Word::IC:
    case Word::OIC:
    case Word::ALDEHYDE:
    case Word::ALDOXIME:
    case Word::ATE:
    case Word::OATE:
    case Word::OYL:
    case Word::YL: return true;
    default: return false;
  }
}

}  // namespace

// An alkyl directly before thio and an acid stem ("tetradecylthioacetic
// acid", "3-methylthiopropionaldehyde") is the alkylthio group when, read
// as a prefix of the thio acid, it would sit on the end carbon of the
// stem's chain and so lengthen the chain the stem names: no chemist names
// hexadecanethioic acid so; or when it has no locant: "methylthiopropionic
// acid" is the (methylthio) acid to those who write it. Elsewhere
// ("2-methylthiopropionic acid", "phenylthioacetic acid",
// "methylthioacetamide") the thio acid stays.
bool NameParser::AlkylIsChalcogenLink(TokenCode stem, bool& ambiguous) {
  const NameScope& scope = *Scope();
  const PendingAttachment* r = scope.pending;
  if (m_state != ParseState::Material || scope.count != 0 || !r || r->next || r->kind != 1 ||
      !r->atom || !IsAcyclicAlkylGroup(r->atom)) {
    return false;
  }
  const unsigned length = StraightStemLength(stem);
  if (length == 0) return false;
  const char* atStem = m_lexer.GetPosition();
  m_lexer.NextToken();
  const TokenCode e = m_lexer.PeekToken();
  m_lexer.SetPosition(atStem);
  if (!KeepsPrefixOnChain(e)) return false;
  // Without a locant the alkyl and the chalcogen are the alkylthio group
  // ("methylthiopropionic acid" is (methylthio)propionic acid, methional's
  // acid, never a methyl on thiopropionic acid), which then waits under the
  // rule for one unlocated group on the acid; with one, the chain's end.
  const bool link = r->locant == Role::FirstWithHydrogens || r->locant == NumericLocant(length);
  // As the first word, "ethylthioacetate" is as often the ester written
  // without its blank (ethyl thioacetate) as the (ethylthio)acetate anion.
  if (link && (e == Word::ATE || e == Word::OATE) && m_wordStarts.empty() && !m_ionic) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "An alkylthio anion or an ester written without a blank: the name is ambiguous\n");
    ambiguous = true;
    return false;
  }
  return link;
}

// The waiting group gets the link built on its atom: the pending records,
// or else the single collected record (ethylthio after a hyphen).
namespace {

// "peroxy" at `at` begins a word after a blank, and that word ends in "ate".
bool PeroxyWordEndsInAte(const char* at) {
  const char* end = at;
  while (*end && *end != ' ') ++end;
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return at[-1] == ' ' && end - at > 9 && upper(end[-3]) == 'A' && upper(end[-2]) == 'T' &&
         upper(end[-1]) == 'E';
}

// The stem ahead ends in -ic acid or -ate ("thiosalicylate").
bool AcidOrAnionEndingAfterStem(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  lexer.NextToken();
  const TokenCode ending = lexer.NextToken();
  lexer.SetPosition(saved);
  return ending == Word::IC || ending == Word::ATE;
}

// Whether a chalcogen word at `at` can be the link of a waiting group: one
// is written in the same word ("methylselenopyruvate", "4-methylthio..."),
// not after a blank, and not with the O or S locant of an ester or thioester.
bool WaitingGroupTakesLink(const NameScope& scope, const char* at) {
  if (!scope.pending || at[-1] == ' ') return false;
  for (const PendingAttachment* r = scope.pending; r; r = r->next) {
    const std::uint32_t family = LocantFamilyOf(r->locant);
    if (family == LocantFamily::O || family == LocantFamily::S) return false;
  }
  return true;
}

}  // namespace

NameParser::Step NameParser::ModifyWaitingGroup(TokenCode token) {
  NameScope& scope = *Scope();
  if (m_state != ParseState::Material) return SyntaxError();
  if (!scope.pending) {
    PendingAttachment* r = scope.resolved;
    if (!r || r->next) return SyntaxError();
    if (scope.marker == r) scope.marker = nullptr;
    scope.resolved = nullptr;
    scope.pending = r;
  }
  for (PendingAttachment* r = scope.pending; r; r = r->next) {
    if (r->kind == 5) r->kind = 1;
    if (r->kind != 1 || !r->atom) return SyntaxError();
    r->atom = BuildSuffixGroup(*m_mol, token, r->atom, nullptr);
    if (!r->atom) return SyntaxError();
  }
  return Step::Continue;
}

NameParser::Step NameParser::OnHydrazonoOrImido(TokenCode token) {
  const char* start = m_lexer.GetPosition();
  m_lexer.NextToken();
  const TokenCode stem = m_lexer.PeekToken();
  // A group written against "hydrazono" is its own: "phenylhydrazonoacetic
  // acid" is (phenylhydrazono)acetic acid and "benzylidenehydrazonoacetic
  // acid" (benzylidenehydrazono)acetic acid, not a group on the hydrazonic
  // acid of acetic acid.
  const bool groupsOnHydrazono =
      token == Word::HYDRAZONO && Scope()->pending && Scope()->pending->atom;
  if (IsMonoacidStem(stem) && !groupsOnHydrazono) {
    m_lexer.NextToken();
    if (!TakesNitrogenReplacement(m_lexer.PeekToken())) return SyntaxError();
    return ParseAcidStem(stem, token) ? Step::Continue : Step::Fail;
  }
  if (token == Word::IMIDO) return SyntaxError();
  // hydrazono as a doubly bonded prefix.
  m_lexer.SetPosition(start);
  return OnFragmentPrefix(token, false, false, 2);
}

NameParser::Step NameParser::OnPeroxy() {
  const char* atPeroxy = m_lexer.GetPosition();
  m_lexer.NextToken();
  const TokenCode stem = m_lexer.PeekToken();
  if (IsMonoacidStem(stem)) {
    const char* atStem = m_lexer.GetPosition();
    m_lexer.NextToken();
    const TokenCode e = m_lexer.PeekToken();
    if (e == Word::ATE || e == Word::OATE) {
      if (!InOutermostScope() || (m_state != ParseState::Start && m_state != ParseState::Material &&
                                  m_state != ParseState::Complete)) {
        return SyntaxError();
      }
      // tert-butyl peroxybenzoate: as for benzoate, the substituent named
      // first is the ester's group, here on the terminal oxygen.
      XqChem::XqAtomBase* acyl = nullptr;
      if (!AdoptFragment(BuildTrivialAcid(stem, Word::PEROXOATE, &acyl))) return Step::Fail;
      if (!JoinEsterGroupToAnion(*m_mol, m_fragment.get(), acyl)) return Step::Fail;
      if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
      m_lexer.NextToken();
      return Complete();
    }
    if (e == Word::IC || e == Word::OIC) {
      if (!InOutermostScope() ||
          (m_state != ParseState::Start && m_state != ParseState::Material)) {
        return SyntaxError();
      }
      m_lexer.NextToken();
      if (!m_lexer.Expect(Token::WordSeparator) || !m_lexer.Expect(Word::ACID)) return Step::Fail;
      if (!AdoptFragment(BuildTrivialAcid(stem, Word::PEROXOIC))) return Step::Fail;
      if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
      if (m_lexer.ScanFor(Word::ESTER)) {
        PushScope(Word::ESTER, true);
        return Step::Continue;
      }
      return Complete();
    }
    m_lexer.SetPosition(atStem);
  }
  if (stem == Word::CARBONIC) {
    // peroxycarbonic acid is carbonoperoxoic acid, HOO-C(=O)OH; its prefixes
    // go to the peroxy end (nitrosoperoxycarbonic acid is ONOOC(=O)OH).
    return OnAcidName(Word::CARBONOPEROXOIC, false);
  }
  if (m_state == ParseState::Material && InOutermostScope() && !m_peroxyAcidEnding &&
      PeroxyWordEndsInAte(atPeroxy)) {
    // tert-butyl peroxy-2-ethylhexanoate: the ester of the peroxy acid, not
    // a tert-butylperoxy group on the acid's oxygen.
    m_peroxyAcidEnding = true;
    if (m_lexer.PeekToken() == Token::Hyphen) m_lexer.NextToken();
    return Step::Continue;
  }
  return ModifyWaitingGroup(Word::PEROXY);
}

NameParser::Step NameParser::PeroxyWithoutAcidEnding() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "The peroxy acid of the name has no -oate ending to take its oxygen\n");
  return SyntaxError();
}

NameParser::Step NameParser::OnChalcogenReplacement(TokenCode chalcogen) {
  const char* at = m_lexer.GetPosition();
  m_lexer.NextToken();
  const TokenCode stem = m_lexer.PeekToken();
  bool ambiguous = false;
  if (!IsMonoacidStem(stem) && ParentClass(stem) == ParentKind::MonoacidStem &&
      AcidOrAnionEndingAfterStem(m_lexer) && !WaitingGroupTakesLink(*Scope(), at)) {
    // "thiosalicylic acid", "O-ethyl thiosalicylate": a stem without a
    // replacement reading and no group to link; which oxygen the word
    // replaces is not named.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A thio, seleno or telluro word before an acid stem that takes no replacement "
        "(thiosalicylic acid): which oxygen it replaces is not named; write the "
        "sulfanyl group with its locant (2-sulfanylbenzoic acid)\n");
    return Step::Fail;
  }
  if (!IsMonoacidStem(stem) && (Scope()->pending || Scope()->resolved) && at[-1] == ' ') {
    // "methyl thiopropanoate": the group before the blank is no link of the
    // chalcogen, and which oxygen of the chain acid it replaces is not named.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A thio, seleno or telluro word after a blank links no group named before it, and "
        "which oxygen of the acid it replaces is not named: write the chain's thioate "
        "(S-methyl propanethioate)\n");
    return Step::Fail;
  }
  // A group run together before the chalcogen word, no count between; asked
  // only for the stems below, since the word may begin the name.
  auto groupBefore = [&] {
    return at[-1] != ' ' && Scope()->count == 0 && (Scope()->pending || Scope()->resolved);
  };
  if (HasOwnChalcogenForm(stem) && groupBefore()) {
    // "benzylthiouracil" is 6-benzyl-2-thiouracil to those who write it,
    // never a benzylsulfanyl group on the ring nitrogen, and
    // "acetylthiocholine" the thioester of thiocholine, no O-S bond; with a
    // locant ("6-methylthiouracil", "6-methyl-thiouracil") the name still
    // reads both ways. A locant of the chalcogen itself ("2-thio") says which.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A group before thio, seleno or telluro and uracil, thymine, hydantoin, barbituric "
        "acid, choline or cysteine is either the link's group or a substituent of the thio "
        "parent: write the link in brackets (5-(methylsulfanyl)uracil) or the chalcogen's "
        "locant (6-methyl-2-thiouracil)\n");
    return Step::Fail;
  }
  if (HasThioRingForm(stem) && groupBefore()) {
    // "2-methylthiochromone" is 2-methyl-4H-thiochromen-4-one to many who
    // write it, 2-(methylsulfanyl)chromone to others; "6-chlorothiochromone"
    // never means a chlorosulfanyl group.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A group before thio, seleno or telluro and chromone, coumarin or flavone is either the "
        "link's group or a substituent of the ring with sulfur for its oxygen: write the link in "
        "brackets (2-(methylsulfanyl)chromone) or name the sulfur ring "
        "(2-methyl-4H-thiochromen-4-one)\n");
    return Step::Fail;
  }
  if (!IsMonoacidStem(stem) || AlkylIsChalcogenLink(stem, ambiguous)) {
    return ModifyWaitingGroup(chalcogen);
  }
  if (ambiguous) return Step::Fail;
  const bool dithio =
      m_state == ParseState::Multiplier && Scope()->multiplier == 2 && InOutermostScope();
  m_lexer.NextToken();
  const TokenCode e = m_lexer.PeekToken();
  if (TakesChalcogenReplacement(e)) {
    if ((e == Word::ATE || e == Word::OATE) && dithio) {
      // dithiocarbamate, dithiobenzoate: the multiplier belongs to the
      // replacement word.
      Scope()->multiplier = 1;
      const unsigned begin = m_mol->GetAtomIndexLimit();
      if (!ParseAcidStem(stem, chalcogen)) return Step::Fail;
      ReplaceRemainingAcidOxygen(begin, chalcogen);
      return Step::Continue;
    }
    return ParseAcidStem(stem, chalcogen) ? Step::Continue : Step::Fail;
  }
  const bool parentState =
      (m_state == ParseState::Start || m_state == ParseState::Material) && InOutermostScope();
  if (e == Word::ALDEHYDE) {
    if (!parentState) return SyntaxError();
    m_lexer.NextToken();
    TokenCode ending = Word::ALDEHYDE;
    const char* beforeBlank = m_lexer.GetPosition();
    if (m_lexer.NextToken() == Token::WordSeparator && m_lexer.PeekToken() == Word::OXIME) {
      ending = m_lexer.NextToken();
    } else {
      m_lexer.SetPosition(beforeBlank);
    }
    XqChem::XqAtomBase* acyl = nullptr;
    if (!AdoptFragment(BuildTrivialAcid(stem, ending, &acyl, chalcogen))) return Step::Fail;
    // The thial's carbon keeps its one hydrogen, as the aldehyde's: waiting
    // groups go to the chain ("chlorothiopropionaldehyde" is no thioacyl
    // chloride), under the aldehyde's rule for an unlocated one.
    if (!ChainAcidPrefixPlaced(*m_fragment, *Scope(), 0, false, acyl)) return Step::Fail;
    m_keptAldehyde = acyl;
    const bool resolved = ResolveScopeAttachments(*m_mol, m_fragment.get(), acyl, 1);
    m_keptAldehyde = nullptr;
    return resolved ? Complete() : Step::Fail;
  }
  if (e != Word::IC && e != Word::OIC) return SyntaxError();
  if (!parentState && !dithio) return SyntaxError();
  m_lexer.NextToken();
  if (!m_lexer.Expect(Token::WordSeparator)) return Step::Fail;
  TokenCode word = m_lexer.PeekToken();
  if (dithio && word == Word::ACID) {
    // dithiobenzoic acid: both oxygens of the acid group replaced.
    m_lexer.NextToken();
    Scope()->multiplier = 1;
    const unsigned begin = m_mol->GetAtomIndexLimit();
    if (!AdoptFragment(BuildTrivialAcid(stem, word, nullptr, chalcogen))) return SyntaxError();
    ReplaceRemainingAcidOxygen(begin, chalcogen);
    if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
    return Complete();
  }
  if (!parentState) return SyntaxError();
  if (word == Word::ACID) {
    m_lexer.NextToken();
    // thioacetic acid amide: the class word after the acid word.
    const char* afterAcid = m_lexer.GetPosition();
    if (m_lexer.NextToken() == Token::WordSeparator) {
      const TokenCode c = m_lexer.PeekToken();
      if (c == Word::AMIDE || c == Word::ALDEHYDE || c == Word::HYDRAZIDE || c == Word::ANION) {
        word = m_lexer.NextToken();
      } else {
        m_lexer.SetPosition(afterAcid);
      }
    } else {
      m_lexer.SetPosition(afterAcid);
    }
  } else if (IsHalideClassWord(word) || word == Word::ALDEHYDE || word == Word::AMIDE ||
             word == Word::HYDRAZIDE || word == Word::O_ACID || word == OwnAcidWord(chalcogen)) {
    m_lexer.NextToken();
  } else {
    return SyntaxError();
  }
  if (!AdoptFragment(BuildTrivialAcid(stem, word, nullptr, chalcogen))) return SyntaxError();
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
  if (word == Word::ACID && m_lexer.ScanFor(Word::ESTER)) {
    PushScope(Word::ESTER, true);
    return Step::Continue;
  }
  return Complete();
}

}  // namespace XqIUPAC
