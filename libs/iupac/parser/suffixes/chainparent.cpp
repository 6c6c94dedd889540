// Chain and carbocycle parents: a stem's chain or ring becomes the fragment,
// its unsaturation endings (ene, yne) are placed, and the ending part after
// it (yl, oxy, the locants and multiplier before a suffix) leads to the
// principal suffix.
#include <utility>
#include <vector>

#include "acids/acidskeleton.h"
#include "prefixes/anilinealkylruns.h"
#include "prefixes/benzylaminealkyls.h"
#include "prefixes/loneunlocatedprefix.h"
#include "prefixes/nitrosoalkyls.h"
#include "suffixes/conjunctiveunlocatedprefix.h"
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

// Whether a numeric locant names no bond of the chain or ring: a number
// past its atoms, or its last chain atom ("hept-7-ene", "but-4-en-1-ol").
bool LocantNamesNoBond(const Fragment& fragment, LocantCode locant) {
  if (!IsPlainNumericLocant(locant) || fragment.GetBond(locant)) return false;
  return !fragment.GetAtom(locant) || LocantNumber(locant) >= fragment.SlotCount();
}

void SayEndingLocantNamesNoBond(unsigned number) {
  XqSystem::XqGlobalErrorHandler.Warning(
      "Locant %u of an ene or yne ending names no bond of its parent!\n", number);
}

// Whether the locant written before an ene or yne ending names no bond.
// Placing the bond at the first free place instead would give another
// molecule; the message is said here.
bool EndingLocantNamesNoBond(const Fragment& fragment, LocantCode locant) {
  if (!LocantNamesNoBond(fragment, locant)) return false;
  SayEndingLocantNamesNoBond(LocantNumber(locant));
  return true;
}

// Where the chain's ending leads, past the kept e and one suffix token (a
// "yl" with its order): whether the chain is the parent, the suffix ending
// the word ("4-butenoic acid", "7-heptene"), or a group whose bracket closes
// there ("(4-butenyl)"). Otherwise a locant before the stem may name a place
// of what follows ("4-propenamidobenzoic acid", "4-propenylphenol").
bool EndingEndsWordOrBracket(NameLexer& lexer, bool inBracket) {
  const char* at = lexer.GetPosition();
  TokenCode next = lexer.NextToken();
  if (next == Word::E) next = lexer.NextToken();
  bool yl = false;
  if (next == Word::YL) {
    ReadAttachmentOrder(lexer);
    yl = true;
  }
  if (next != Token::End && next != Token::WordSeparator && next != Token::ComponentSeparator &&
      next != Token::Comma) {
    next = yl ? lexer.PeekToken() : lexer.NextToken();
  }
  lexer.SetPosition(at);
  if (inBracket)
    return next == Token::CloseParen || next == Token::CloseBracket || next == Token::CloseBrace;
  // An outer group's "4-propenyl phenol" may name the parent after a blank.
  return !yl && (next == Token::End || next == Token::WordSeparator ||
                 next == Token::ComponentSeparator || next == Token::Comma);
}

}  // namespace

// Locants between hyphens and a multiplying prefix before an ending
// (buta-1,3-diene, propane-1,2,3-triol): false after a reported error.
bool NameParser::ReadEndingLocantsAndMultiplier(bool& readMultiplier) {
  readMultiplier = false;
  if (m_lexer.PeekToken() == Token::Hyphen) {
    m_lexer.NextToken();
    if (!ParseLocantList() || !m_lexer.Expect(Token::Hyphen)) return false;
  }
  const TokenCode token = m_lexer.PeekToken();
  if (token == Word::DI || token == Word::TRI) {
    m_lexer.NextToken();
    Scope()->multiplier = token == Word::DI ? 2 : 3;
    readMultiplier = true;
  } else if (IsMultiplierToken(token)) {
    const unsigned n = ParseMultiplier();
    if (n < 3) return m_lexer.ReportSyntaxError();
    Scope()->multiplier = n;
    if (m_lexer.PeekToken() == Word::A) m_lexer.NextToken();
    readMultiplier = true;
  }
  return true;
}

namespace {

// UnsaturationStart: the ene or yne has more than one place the name could
// mean and no locant picks one.
constexpr unsigned kUnsaturationPlaceNotNamed = ~0u;
// UnsaturationStart: the bond has its one place, but the one unlocated group
// waiting for the chain has three unlike carbons open.
constexpr unsigned kPrefixPlaceNotNamed = ~0u - 1;

// Suffixes whose group ends a chain at C1 with a double or triple bond or
// with a carbon that keeps a hydrogen: an unlocated ene or yne there would
// overfill the carbon or make a ketene.
bool IsChainEndingSuffix(TokenCode t) {
  switch (t) {
    case Word::AMIDE:
    case Word::OYL:
    case Word::OHYDRAZIDE:
    case Word::IMIDAMIDE:
    case Word::IMIDIC:
    case Word::IMIDATE:
    case Word::IMIDOYL:
    case Word::NITRILE:
    case Word::NITRILE_OXIDE:
    case Word::ENITRILE:
    case Word::ENITRILE_OXIDE:
    case Word::HYDRAZIDE:
    case Word::THIOAMIDE:
    case Word::SELENOAMIDE:
    case Word::TELLUROAMIDE:
    case Word::THIOHYDRAZIDE:
    case Word::SELENOHYDRAZIDE:
    case Word::TELLUROHYDRAZIDE:
    case Word::DITHIOATE:
    case Word::DITHIOIC:
    case Word::DISELENOATE:
    case Word::DISELENOIC:
    case Word::DITELLUROATE:
    case Word::DITELLUROIC:
    case Word::PEROXOATE:
    case Word::PEROXOIC:
    case Word::HYDROXAMATE:
    case Word::HYDROXAMIC:
    case Word::HYDRAZONIC:
    case Word::HYDRAZONAMIDE:
    case Word::THIOYL:
    case Word::SELENOYL:
    case Word::TELLUROYL: return true;
    default: return false;
  }
}

}  // namespace

// The slot of the first carbon an unlocated ene or yne may take: the
// suffix's carbon and, on a chain, a ketone's C2 come first (but-3-en-2-one),
// and so does the C1 of an unlocated alcohol or amine on propane (allyl
// alcohol); on longer chains that bond fits more than one place
// (kUnsaturationPlaceNotNamed);
// on a ring the ketone takes C1 and the bond the lowest place after it
// (cyclohexenone is cyclohex-2-en-1-one). A chain's C1 that a suffix group
// ends leaves no room for the bond (propenenitrile is prop-2-enenitrile,
// propenethial never the thioketene).
unsigned NameParser::UnsaturationStart(unsigned n, bool cyclic) {
  const char* saved = m_lexer.GetPosition();
  m_lexer.NextToken();  // the EN or YN
  TokenCode next = m_lexer.NextToken();
  unsigned start = 0;
  auto atC1 = [cyclic](TokenCode t) {
    if (t == Word::AL || t == Word::IMINE || t == Word::OATE || t == Word::OIC ||
        t == Word::ONITRILE || t == Word::ONITRILE_OXIDE || t == Word::SELENAL ||
        t == Word::TELLURAL || t == Word::THIAL) {
      return true;
    }
    return !cyclic && IsChainEndingSuffix(t);
  };
  auto ketone = [](TokenCode t) {
    return t == Word::ONE || t == Word::SELONE || t == Word::TELLONE || t == Word::THIONE;
  };
  // An unlocated alcohol, thiol or amine takes C1 of a chain; the bond there
  // would make an enol or an ynamine, which no such name means ("propenol" is
  // allyl alcohol, "propynamine" propargylamine). From butane on, the bond
  // off C1 has more than one place (but-2-en-1-ol, but-3-en-1-ol).
  auto onC1 = [](TokenCode t) {
    return t == Word::OL || t == Word::THIOL || t == Word::SELENOL || t == Word::TELLUROL ||
           t == Word::AMINE;
  };
  // On a ring the ending's carbon takes 1 and the bond one place off it up
  // to cyclobutane (cyclobut-2-en-1-ol); from cyclopentane on 2 and 3 both
  // serve (cyclohex-2-en-1-ol, cyclohex-3-en-1-ol).
  // On propane the three carbons of allyl alcohol or propargylamine are
  // unlike: one unlocated group other than a plain alkyl (which C2 alone
  // keeps off the chain) has no named place ("phenylpropenol" is sold as
  // the 1-, 2- and 3-phenyl alcohol).
  const PendingAttachment* lone = cyclic || n != 3 ? nullptr : LoneUnlocatedPrefix(*Scope());
  const bool lonePrefix = lone && !IsAcyclicAlkylGroup(lone->atom);
  auto BesideC1Group = [lonePrefix](unsigned length, bool ring) {
    const unsigned one = ring ? 4 : 3;
    if (!ring && length == 3 && lonePrefix) return kPrefixPlaceNotNamed;
    return length <= one && length >= 3 ? 1u : length > one ? kUnsaturationPlaceNotNamed : 0u;
  };
  const unsigned ketoneStart = cyclic ? 1 : n >= 4 ? 2 : n == 3 ? 1 : 0;
  if (next == Word::E) {
    const TokenCode after = m_lexer.NextToken();
    if (after == Word::DI) {
      const TokenCode suffix = m_lexer.NextToken();
      if (suffix == Word::AL || suffix == Word::OATE || suffix == Word::OIC ||
          (!cyclic && suffix == Word::NITRILE)) {
        start = n > 2 ? 1 : 0;
      }
    } else if (after == Word::DIOATE || after == Word::DIOIC || after == Word::SELENOATE ||
               after == Word::SELENOIC || after == Word::TELLUROATE || after == Word::TELLUROIC ||
               after == Word::THIOATE || after == Word::THIOIC ||
               (!cyclic && (after == Word::DIAMIDE || after == Word::DIOYL || atC1(after)))) {
      start = n > 2 ? 1 : 0;
    } else if (onC1(after)) {
      start = BesideC1Group(n, cyclic);
    } else if (ketone(after)) {
      start = ketoneStart;
    }
  } else if (atC1(next)) {
    start = n > 2 ? 1 : 0;
  } else if (onC1(next)) {
    start = BesideC1Group(n, cyclic);
  } else if (ketone(next)) {
    start = ketoneStart;
  }
  m_lexer.SetPosition(saved);
  return start;
}

// The chain or ring of n carbons becomes the current fragment; a conjunctive
// chain joins the outer parent at its last atom (saved keeps its atoms).
bool NameParser::AdoptChain(unsigned n, bool cyclic, XqAtomBase* outer,
                            std::vector<XqAtomBase*>& saved) {
  XqChem::XqMolBase& mol = *m_mol;
  // A replacement name's chain (3-oxapentanoic acid) is built already.
  FragmentPtr built = m_replacedChain ? std::move(m_replacedChain)
                      : cyclic        ? BuildCarbocycle(mol, n)
                                      : BuildCarbonChain(mol, n, false);
  if (!built || n == 0) return m_lexer.ReportSyntaxError();
  if (outer) {
    AddBond(mol, outer, built->Slot(n), 1);
    // The first of multiplied conjunctive chains, which the copies repeat.
    if (outer == m_link.join && !m_link.ringPlaces.empty()) m_link.chainEnd = built->Slot(n);
    saved = built->m_atoms;
    if (!PlaceRingNumberedPrefixes(mol)) return false;
    if (UnlocatedPrefixBeforeConjunctiveChainOpen(*Scope(), *outer, saved)) return false;
    MovePendingToResolved();
  }
  return AdoptFragment(std::move(built));
}

// In a conjunctive name (2-chlorobenzeneacetic acid) the numbers name the
// ring's positions and Greek letters the chain's: the prefixes with a
// number go onto the ring before the chain takes the fragment's numbering,
// and so do hydro prefixes without one, which only the ring can take
// ("tetrahydro-2-furanmethanol").
// Of the records waiting in the scope, those from the marker on belong to a
// parent before a blank and stay.
bool NameParser::PlaceRingNumberedPrefixes(XqChem::XqMolBase& mol) {
  NameScope& scope = *Scope();
  PendingAttachment* numbered = nullptr;
  auto take = [&](PendingAttachment** link, const PendingAttachment* end) {
    while (*link && *link != end) {
      PendingAttachment* r = *link;
      if (!IsPlainNumericLocant(r->locant) && !r->hydroPrefix) {
        link = &r->next;
        continue;
      }
      *link = r->next;
      r->next = numbered;
      numbered = r;
    }
  };
  take(&scope.pending, nullptr);
  take(&scope.resolved, scope.marker);
  const bool ok = ResolveAttachments(mol, m_fragment.get(), numbered, nullptr, 1);
  FreeAttachmentRecords(numbered);
  return ok;
}

namespace {

// "hexamine", "propamidine", "cyclopentolate", "chloropropamide", "hexone",
// "ethal": a stem run straight into a suffix, without the "an" of its
// ending, is no systematic name, and those who write these words mean other
// compounds (hexamine is methenamine, hexone methyl isobutyl ketone, ethal
// cetyl alcohol, the others drugs, or a drug's name carried over from
// another language, as German "Chlorpropamid"), never hexan-1-amine. On a
// ring "-one" keeps its reading (cyclohexone), and so does "-amide" after
// the numeral stems (nonamide).
bool WarnElidedChainEnding() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "A chain stem straight before \"amine\", \"amide\", \"amidine\", \"ol\", \"olate\", "
      "\"one\" or \"al\" leaves out the \"an\" of its ending, and such words name other "
      "compounds (hexamine is methenamine): write the saturated ending (hexan-1-amine)\n");
  return false;
}

// Whether the "al" at the cursor is the last token of its word.
bool AlEndsWord(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  lexer.NextToken();
  const TokenCode next = lexer.PeekToken();
  lexer.SetPosition(saved);
  return next == Token::End || next == Token::WordSeparator || next == Token::ComponentSeparator ||
         next == Token::CloseParen || next == Token::CloseBracket || next == Token::CloseBrace;
}

}  // namespace

bool NameParser::ParseChainParent(unsigned n, bool cyclic, XqAtomBase* outer) {
  m_parentChain.clear();
  if (Scope()->multiplier >= 2) return ParseMultipliedStems(n, cyclic);
  NoteShortLocantListBeforeStem();
  XqChem::XqMolBase& mol = *m_mol;
  std::vector<XqAtomBase*> saved;
  // A chain with heteroatoms in it is no carbon chain for the rules that
  // keep unlocated alkyls from lengthening it.
  const bool replaced = m_replacedChain != nullptr;
  if (!AdoptChain(n, cyclic, outer, saved)) return false;
  Fragment& f = *m_fragment;
  if (!cyclic && !outer && !replaced && f.SlotCount() >= n)
    m_parentChain.assign(f.m_atoms.begin(), f.m_atoms.begin() + n);
  m_notes.leadingEne.oneCarbonParent = n == 1 && !cyclic && !outer;
  XqAtomBase* c1 = f.Slot(1);
  // "N-(2-pentyl)aniline", "4-(2-butoxy)benzoic acid", "4-(2-pentylamino)-
  // quinoline": a bracket that holds only a locant and the chain group (with
  // the amino, thio or oxy that links it) names the group's attachment
  // carbon by it, as pentan-2-yl does; the bracket's place on the parent is
  // written outside it. Read otherwise the locant would name no atom and be
  // lost. `oxy`: the ending, not yet read, is the alkoxy group's oxy.
  auto bracketNamesAttachment = [&](bool oxy) {
    const NameScope& scope = *Scope();
    if (cyclic || outer || n < 3 || InOutermostScope() || scope.count != 1 || !scope.tail ||
        !IsPlainNumericLocant(scope.tail->locant) || scope.pending) {
      return false;
    }
    const char* at = m_lexer.GetPosition();
    if (oxy) m_lexer.NextToken();
    TokenCode next = m_lexer.PeekToken();
    if (!oxy && (next == Word::AMINO || next == Word::THIO || next == Word::OXY)) {
      m_lexer.NextToken();
      next = m_lexer.PeekToken();
    }
    m_lexer.SetPosition(at);
    return next == Token::CloseParen || next == Token::CloseBracket || next == Token::CloseBrace;
  };

  // The ending part before the unsaturation or the suffix.
  TokenCode token = m_lexer.PeekToken();
  bool toSuffix = false;
  bool endingLocants = false;
  unsigned endingList = 0;
  XqAtomBase* attachment = nullptr;
  unsigned order = 1;
  switch (token) {
    case Token::Hyphen:
      m_lexer.NextToken();
      if (!ParseLocantList() || !m_lexer.Expect(Token::Hyphen)) return false;
      endingLocants = true;
      endingList = m_locantListLength;
      break;
    case Word::A: {
      m_lexer.NextToken();
      bool multiplied = false;
      const unsigned queued = Scope()->count;
      if (!ReadEndingLocantsAndMultiplier(multiplied)) return false;
      if (Scope()->count > queued) endingList = m_locantListLength;
      if (!multiplied) {
        // cyclohexathione: without a multiplier only a chalcogen ketone
        // suffix may follow, on a ring without locants.
        const TokenCode next = m_lexer.PeekToken();
        if (!cyclic || Scope()->count != 0 ||
            (next != Word::THIONE && next != Word::SELENONE && next != Word::TELLURONE)) {
          return m_lexer.ReportSyntaxError();
        }
        return ChalcogenKetone(next, n, cyclic, saved);
      }
      // The vowel stands before a counted ene or yne ending: run together
      // with a counted ketone, aldehyde or amide suffix alone it gives no
      // chain's name. "ethadione" is a drug's name (the oxazolidinediones'
      // ending), not glyoxal, and "butadial" and "butatriamide" would drop
      // their count ("methahexamide", the Polish "metahexamid", is a drug).
      const TokenCode next = m_lexer.PeekToken();
      if (next == Word::ONE || next == Word::AL || next == Word::AMIDE) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "The vowel \"a\" after a chain stem comes before a counted ene or yne ending "
            "(buta-1,3-diene); the ketones, aldehydes and amides of a saturated chain follow "
            "\"ane\" (ethanedione, butanedial, butanediamide)\n");
        return m_lexer.ReportSyntaxError();
      }
      break;
    }
    case Word::AN: {
      m_lexer.NextToken();
      bool multiplied = false;
      if (!ReadEndingLocantsAndMultiplier(multiplied)) return false;
      toSuffix = true;
      break;
    }
    case Word::ONE:
      if (!cyclic) return WarnElidedChainEnding();
      toSuffix = true;
      break;
    case Word::ANONE:
      toSuffix = true;
      break;
    case Word::OXY:
      if (bracketNamesAttachment(true)) {
        // "4-(2-butoxy)benzoic acid": the oxygen on the located carbon.
        XqAtomBase* at = FindAtomByLocant(Scope()->tail->locant, &f, 1, nullptr, 1);
        PopLocantTail();
        if (!at) return m_lexer.ReportSyntaxError();
        m_lexer.NextToken();
        XqAtomBase* oxygen = NewAtomWithHydrogens(mol, 8, 2);
        AddBond(mol, at, oxygen, 1);
        return EndAlkoxy(Word::OXY, n, oxygen);
      }
      return ChainAlkoxy(n, cyclic);
    case Word::ALDEHYDE:
      // butaldehyde: the functional-class name of the aldehyde.
      return ChainAldehyde(n, cyclic, saved);
    case Word::OXALYL: {
      // ethoxalyl: the alkyl ester of the oxalyl group.
      m_lexer.NextToken();
      XqAtomBase* oxygen = NewAtomWithHydrogens(mol, 8, 2);
      AddBond(mol, c1, oxygen, 1);
      attachment = BuildSuffixGroup(mol, Word::OXALYL, oxygen, nullptr);
      if (!attachment) return m_lexer.ReportSyntaxError();
      return EndSubstituent(token, n, attachment, 1);
    }
    case Word::YL: {
      m_lexer.NextToken();
      order = ReadAttachmentOrder(m_lexer);
      if (order == 1 && bracketNamesAttachment(false)) {
        XqAtomBase* at = FindAtomByLocant(Scope()->tail->locant, &f, order, nullptr, 1);
        PopLocantTail();
        if (!at) return m_lexer.ReportSyntaxError();
        return EndAlkylSubstituent(token, n, at, order);
      }
      // "trimethylcyclohexyloxysilane": a run that fills the hydride's
      // central atom with the oxy group is the central atom's.
      if (cyclic && order == 1) RunBeforeGroupOxyFillsHydride(true, 1);
      if (cyclic && order == 1 && UnlocatedAlkylOnRingOfAlkylamine()) return false;
      if (!cyclic && order == 1 && GroupsOverfillCentralAtom()) return false;
      // "nitrosomethylurea": the nitroso waits for the parent's nitrogen.
      if (!cyclic && order == 1) {
        const NitrosoPlace nitroso = NitrosoOfNitrogenParent(m_lexer, *Scope());
        if (nitroso == NitrosoPlace::Nitrogen) MovePendingToResolved();
        if (nitroso == NitrosoPlace::Unnamed) {
          SayNitrosoNitrogenUnnamed();
          return false;
        }
        if (nitroso == NitrosoPlace::RingOnly) {
          SayNitrosoRingPlaceUnnamed();
          return false;
        }
        if (nitroso == NitrosoPlace::AmineFull) {
          SayNitrosoAmineFull();
          return false;
        }
        if (nitroso == NitrosoPlace::EsterOrNitrogen) {
          SayNitrosoCarbamateGroupsUnnamed();
          return false;
        }
      }
      if (!cyclic && order == 1 && n == 1 &&
          CycloalkylCopiesBeforeMethylamine(m_lexer, *Scope(), m_bracketGroup)) {
        return false;
      }
      PrefixesGoToAmineNitrogen(cyclic, order);
      // "chloromethylaniline": the chloro's place is not named.
      if (!cyclic && order == 1 && n == 1 &&
          UnlocatedGroupsOnMethylBeforeAniline(m_lexer, *Scope(), m_bracketGroup)) {
        return false;
      }
      // "methylbutylaniline", "methylcyclohexylaniline": the run names the
      // nitrogen's two groups.
      if (order == 1) {
        const AnilineRun run = AlkylRunBeforeAniline(m_lexer, *Scope(), m_bracketGroup, c1);
        if (run == AnilineRun::Unnamed) return false;
        if (run == AnilineRun::Nitrogen) {
          MovePendingToResolved();
          Scope()->marker = Scope()->resolved;
        }
      }
      // "ethylmethyl ketone": on a methyl or ethyl group an unlocated alkyl
      // would make another chain; before a class word of two groups it is
      // the other group, as on a ring ("methylcyclohexyl ketone").
      // Before barbituric acid or hydantoin each plain group is the ring's
      // ("ethylbutylbarbituric acid", "phenylethylbarbituric acid").
      if (order == 1) GroupsBeforeRingMethyleneParent();
      if (order == 1) PrefixesGoToCarbinol();
      if (order == 1 && (cyclic || n <= 2)) PrefixNamesOtherGroup();
      // A lone phenyl before a longer chain's -yl and a class word
      // ("Phenylpropylether"): the alkyl cases fail just below.
      if (order == 1 && !cyclic && n >= 3 && !OneUnlocatedAlkylPending()) PrefixNamesOtherGroup();
      if (order == 1 && !cyclic && n >= 3 && RunTogetherGroupsAmbiguous()) return false;
      if (order == 1 && !cyclic && HaloalkylRunOnAlkyl(n)) return false;
      if (!cyclic && order == 1 && !PlaceChainEndPrefixes(n, 1)) return false;
      if (!cyclic && order == 1 && RingGroupInBracketsBeforeAlkylAmino(n)) return false;
      if (!cyclic && order == 1 && !PlaceArylAtAmineChainEnd(n)) return false;
      return EndAlkylSubstituent(token, n, c1, order);
    }
    case Word::AL:
      // Only where "al" ends the word: "decalone" and "hexalin" run on into
      // words the vocabulary does not hold, and fail as such.
      if (!cyclic && AlEndsWord(m_lexer)) return WarnElidedChainEnding();
      break;
    case Word::AMIDE:
      // From the numeral stems on, the amide's run-together word has its
      // use: "N-vanillylnonamide" is N-vanillylnonanamide.
      if (n <= 4) return WarnElidedChainEnding();
      break;
    case Word::AMINE:
    case Word::AMIDINE:
    case Word::OL:
    case Word::OLATE: return WarnElidedChainEnding();
    default:
      break;
  }

  if (!toSuffix)
    return ParseChainUnsaturation(n, cyclic, outer != nullptr, endingLocants, endingList, saved);
  return ParsePrincipalSuffix(n, cyclic, saved);
}

// The locants written before an ene or yne ending name one bond each: a
// list of another length would drop locants or guess bonds (hexa-1,3,5-diene,
// penta-1-diene).
bool NameParser::EndingLocantsFitMultiplier(unsigned listLength, unsigned times) const {
  if (listLength == 0 || listLength == times) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "An ene or yne ending with %u locants for a multiplier of %u: the locants and the "
      "multiplier must agree\n",
      listLength, times);
  return false;
}

// Whether the name ends with the ene or yne just read ("1,3,5-hexadiene"),
// so that no suffix or class word follows to take the list before the stem.
bool NameParser::EndingEndsName() {
  const char* at = m_lexer.GetPosition();
  if (m_lexer.PeekToken() == Word::E) m_lexer.NextToken();
  const bool ends = m_lexer.PeekToken() == Token::End;
  m_lexer.SetPosition(at);
  return ends;
}

bool NameParser::AlkeneOxideBondLocants(bool cyclic) {
  NameScope& scope = *Scope();
  if (cyclic || scope.count != 2 || scope.multiplier != 1) return true;
  const char* at = m_lexer.GetPosition();
  bool oxide = m_lexer.NextToken() == Word::EN;
  if (oxide && m_lexer.PeekToken() == Word::E) m_lexer.NextToken();
  oxide = oxide && m_lexer.NextToken() == Token::WordSeparator;
  const TokenCode word = oxide ? m_lexer.NextToken() : TokenCode{Token::None};
  m_lexer.SetPosition(at);
  if (word != Word::OXIDE && word != Word::SULFIDE && word != Word::SELENIDE &&
      word != Word::TELLURIDE) {
    return true;
  }
  const LocantCode first = scope.head->locant;
  const LocantCode second = scope.tail->locant;
  if (!IsPlainNumericLocant(first) || !IsPlainNumericLocant(second) ||
      LocantNumber(second) != LocantNumber(first) + 1) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The locants before an alkene oxide name the bond the chalcogen bridges: two "
        "neighbouring carbons (1,2-butene oxide)\n");
    return false;
  }
  // The ene takes the first locant; the chalcogen then bridges its bond.
  PopLocantTail();
  return true;
}

// The unsaturation endings after a chain or ring (ene and yne, each placed
// multiplier times with the locants before it), then the substituent ending
// yl or the suffix: but-2-ene, hex-1-ynyl, but-2-ene-1,4-dioic acid.
// conjunctive: the chain joins an outer parent.
bool NameParser::ParseChainUnsaturation(unsigned n, bool cyclic, bool conjunctive,
                                        bool endingLocants, unsigned endingList,
                                        const std::vector<XqAtomBase*>& saved) {
  Fragment& f = *m_fragment;
  XqAtomBase* c1 = f.Slot(1);
  // Unsaturation: ene and yne, each placed multiplier times.
  bool marked = false;
  bool located = false;
  // "2-propenyl": a locant written before the stem that the first double
  // bond takes.
  // Inside brackets the locant is the group's own ("1-(2-propenyl)").
  const bool leadingLocant =
      !endingLocants && !conjunctive && Scope()->count != 0 && InOutermostScope();
  bool leadingTaken = false;
  bool multiplied = false;
  // "1,3-butadiene": the list before the stem, and the bonds of the endings
  // it can name (those up to the first ending with locants of its own).
  const unsigned leadingList = leadingLocant ? Scope()->count : 0;
  unsigned leadingBonds = 0;
  if (leadingLocant && !AlkeneOxideBondLocants(cyclic)) return false;
  if (leadingLocant) UnsaturationBesideSuffixLocants(n, cyclic);
  // "7-heptene", "4-butenoic acid", "(4-butenyl)": a locant queued before
  // the stem that names no bond, which the first ending without locants of
  // its own passes over (0: none). Where no other word can take it, the
  // name means no molecule.
  const unsigned queuedBeforeStem = conjunctive ? 0 : Scope()->count;
  const bool endingLocantsWritten = endingLocants;
  bool leadingDouble = false;  // an ene among the bonds the list before the stem names
  unsigned strayLocant = 0;
  unsigned unlocatedBonds = 0;
  // Whether an ene has kept its e before locants (stays set for the rest of
  // the endings).
  bool keptEBefore = false;
  while (m_lexer.PeekToken() == Word::EN || m_lexer.PeekToken() == Word::YN) {
    // hex-1-ynyl: the locants before the ending belong to its bonds.
    endingLocants = false;
    // "hex-3-ene-1,5-diyne": the locants after the kept e were this ending's;
    // the suffix rule is not waiting for them.
    marked = false;
    const TokenCode ending = m_lexer.PeekToken();
    unsigned start = UnsaturationStart(n, cyclic);
    const unsigned times = Scope()->multiplier;
    if (start == kUnsaturationPlaceNotNamed) {
      if (endingList == 0 && Scope()->count == 0) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "An unlocated ene or yne beside an unlocated alcohol, thiol or amine ending fits more "
            "than one place of the chain or ring: write the locants (but-2-en-1-ol, "
            "cyclohex-2-en-1-ol)\n");
        return false;
      }
      start = 1;
    }
    if (start == kPrefixPlaceNotNamed) {
      if (endingList == 0 && Scope()->count == 0) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "An unlocated prefix on propenol, propynol or their amines: its carbon (1, 2 or 3) is "
            "not named\n");
        return false;
      }
      start = 1;
    }
    if (cyclic && ending == Word::EN) {
      // cyclopentadienyl is the group of the cyclopentadienyl metal
      // compounds, cyclopenta-2,4-dien-1-yl: its attachment carbon keeps
      // a hydrogen, and the double bonds take the other four carbons. So
      // too the ions on C1 of any ring: the charge goes where the ring
      // loses a hydride or a proton from its CH2, and the double bonds take
      // the places after it (cyclopropenylium and cycloheptatrienylium are
      // the aromatic cations, cyclonona-2,4,6,8-tetraen-1-ide the anion).
      const char* at = m_lexer.GetPosition();
      m_lexer.NextToken();
      const TokenCode after = m_lexer.PeekToken();
      if (after == Word::IDE || after == Word::YLIUM || (n == 5 && times == 2 && after == Word::YL))
        start = 1;
      m_lexer.SetPosition(at);
    }
    if (!EndingLocantsFitMultiplier(endingList, times)) return false;
    if (!cyclic && times >= 4 && endingList == 0 && Scope()->count < times) {
      // Four or more bonds on a chain fit many ways, and the names without
      // locants are those of the natural polyenes, whose bonds are not the
      // first ones of the chain (eicosapentaenoic acid is the 5,8,11,14,17-
      // acid): the lowest places would give another compound.
      XqSystem::XqGlobalErrorHandler.Warning(
          "An ene or yne ending of four or more bonds on a chain needs a locant for each bond: "
          "write them (icosa-5,8,11,14,17-pentaenoic acid)\n");
      return false;
    }
    if (!located) leadingBonds += times;
    if (!located && ending == Word::EN) leadingDouble = true;
    const unsigned queued = Scope()->count;
    if (endingList == 0 && !located) unlocatedBonds += times;
    for (unsigned i = 0; i < times; ++i) {
      if (endingList != 0 && Scope()->tail && EndingLocantNamesNoBond(f, Scope()->tail->locant))
        return m_lexer.ReportSyntaxError();
      if (endingList == 0 && queuedBeforeStem != 0 && strayLocant == 0 && Scope()->tail &&
          LocantNamesNoBond(f, Scope()->tail->locant)) {
        strayLocant = LocantNumber(Scope()->tail->locant);
      }
      if (!PlaceMultipleBond(&f, ending == Word::EN ? 2 : 3, start,
                             !LocantOneBeforeTwoCarbonGroup(n, cyclic, times, endingList)))
        return false;
    }
    if (leadingLocant && !keptEBefore && Scope()->count < queued) leadingTaken = true;
    Scope()->multiplier = 1;
    m_lexer.NextToken();
    if (ending == Word::EN && m_lexer.PeekToken() == Word::E) {
      // but-2-ene-1,4-dioic acid: the e alone, then the suffix's locants.
      const char* e = m_lexer.GetPosition();
      m_lexer.NextToken();
      const bool numbered = m_lexer.PeekToken() == Token::Hyphen;
      m_lexer.SetPosition(e);
      if (numbered) {
        m_lexer.SetPosition(e + 1);
        marked = true;
        keptEBefore = true;
      }
    }
    const unsigned before = Scope()->count;
    if (!ReadEndingLocantsAndMultiplier(multiplied)) return false;
    located = Scope()->count > before;
    endingList = located ? m_locantListLength : 0;
  }
  // More locants than bonds may list a suffix's carbons too ("1,4-butenediol"),
  // which only the end of the name rules out.
  if (leadingList > leadingBonds && EndingEndsName() &&
      !EndingLocantsFitMultiplier(leadingList, leadingBonds))
    return false;
  // Fewer leave a bond unplaced whatever follows, in brackets too
  // ("2-hexadienedioic acid", "2-hexadien-1-ol", "4-(2-hexadienyl)").
  // Triple bonds that fill an open chain have one place only ("1-butadiyn-1-ol").
  const bool bondsFillChain = !cyclic && !leadingDouble && n == 2 * leadingBonds;
  if (queuedBeforeStem != 0 && !endingLocantsWritten && queuedBeforeStem < leadingBonds &&
      !bondsFillChain && !EndingLocantsFitMultiplier(queuedBeforeStem, leadingBonds))
    return false;
  // One locant for each bond is the bonds' list ("1,4-butenedioic acid"
  // lists the acid's carbons instead).
  if (strayLocant != 0 && queuedBeforeStem == unlocatedBonds &&
      EndingEndsWordOrBracket(m_lexer, !InOutermostScope())) {
    SayEndingLocantNamesNoBond(strayLocant);
    return m_lexer.ReportSyntaxError();
  }
  if (marked && multiplied && m_lexer.PeekToken() == Word::YL && !cyclic && DiylLinkAhead()) {
    // "4,4'-(ethene-1,2-diyl)dianiline": the group links multiplied parents.
    return ParseMultipliedSuffix(n, cyclic, saved, true);
  }
  if (marked && multiplied && m_lexer.PeekToken() == Word::YL && InOutermostScope() &&
      m_wordStarts.empty()) {
    // but-2-ene-1,4-diyl diacetate: the group of two bonds named first, as
    // after the kept e of -ane (ethane-1,2-diyl diacetate); not one yl.
    const char* at = m_lexer.GetPosition();
    m_lexer.NextToken();
    const bool blank = m_lexer.PeekToken() == Token::WordSeparator;
    m_lexer.SetPosition(at);
    if (blank) return ParseMultipliedSuffix(n, cyclic, saved, true);
  }
  if (m_lexer.PeekToken() == Word::YL) {
    // "cyclohexa-2,5-diene-1,4-diylidene": a group with an end at each of
    // its locants. The ending below gives the group one attachment atom,
    // which would take every bond of the ends at one place.
    if (Scope()->multiplier > 1) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "A group with %u ends on one chain or ring (-diyl, -diylidene) is not read here",
          Scope()->multiplier);
      return false;
    }
    m_lexer.NextToken();
    const unsigned order = ReadAttachmentOrder(m_lexer);
    XqAtomBase* at = c1;
    // prop-2-yl: the locants before "yl" name the attachment atom.
    if ((located || endingLocants) && n >= 3 && Scope()->tail) {
      at = FindAtomByLocant(Scope()->tail->locant, &f, order, nullptr, 1);
      PopLocantTail();
      if (!at) return m_lexer.ReportSyntaxError();
    }
    if (leadingTaken && !located && order == 1 && at == c1 && n >= 3)
      m_notes.leadingEne.groups.emplace_back(c1, f.Slot(2));
    // "tributylethenyltin": the run before the group is the element's.
    if (order == 1) RunFillsElementParent();
    // "ethylcyclohexenylbarbituric acid": the run before the group is the
    // ring's.
    if (order == 1) GroupsBeforeRingMethyleneParent();
    if (!cyclic && order == 1 && !UnsaturatedGroupPrefixPlaced(at, order)) return false;
    return EndSubstituent(Word::YL, n, at, order);
  }
  if (marked) return ParseMultipliedSuffix(n, cyclic, saved);
  return ParsePrincipalSuffix(n, cyclic, saved);
}

}  // namespace XqIUPAC
