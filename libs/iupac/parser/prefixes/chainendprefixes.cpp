// Unlocated characteristic prefixes on an alkyl or alkoxy group named by its
// chain ("chloroethyl", "hydroxyethyl", "dimethylaminopropyl",
// "trimethylsilylethyl", "cyanoethyl", "chloroethoxy") sit at the far end of the chain from
// the attachment: 2-chloroethyl, 3-(dimethylamino)propyl. Next to the
// attachment they would make a hemiacetal or aminal of most parents, which
// no chemist means. Carbon prefixes ("methylpropyl", "phenylethyl"), located
// prefixes and several different prefixes on a longer chain keep the usual
// placement. Copies of one halogen on a longer chain fill it from the far end
// carbon by carbon: trifluoropropyl is 3,3,3-, pentafluoropropyl
// 2,2,3,3,3-, heptafluorobutyl 2,2,3,3,4,4,4- (the fluorinated groups of
// commerce); a run that leaves a carbon part filled (dichloropropyl, where
// 2,3-, 3,3- and 1,3- are all in use; tetrafluoropropyl) names no one
// place, and the name fails. An oxygen group on a propyl group is 2- as often as 3-
// (the propylene oxide adducts: hydroxypropyl, methoxypropyl): the name
// fails there. The same holds for the group on propionitrile: bonded
// through O, N or S it is the cyanoethyl compound, 3-. On an unsaturated
// chain group (vinyl, allyl, propenyl) no rule names the carbon of one such
// prefix, and both ends are in use (1- and 2-chlorovinyl): the name fails.
// The far end holds only where the group hangs on O, N, S or another atom
// that is no carbon: on a carbon of its parent both ends are in use
// ((1-chloroethyl)benzene and (2-chloroethyl)benzene), and the name fails
// once that carbon is known. A carbon group written beside such a prefix
// ("cyclohexylchloroethyl") names neither's carbon: the name fails.
#include <algorithm>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A group bonded through a heteroatom (chloro, amino, silyl), or through a
// carbon multiply bonded to one (cyano, carboxy).
bool IsCharacteristicGroup(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if (z != 6) return z > 1;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = bond.GetNbr(&atom);
    if (bond.GetOrder() >= 2 && nbr->GetAtomicNum() != 6) return true;
  }
  return false;
}

// Whether `count` atoms filled in from the far end of the chain take every
// free hydrogen of each carbon they reach: the one reading of a halogen run.
bool FillsWholeCarbons(const Fragment& f, unsigned length, unsigned count, unsigned reserved) {
  unsigned filled = 0;
  for (unsigned position = length; position >= 1 && filled < count; --position) {
    const XqAtomBase* carbon = f.Slot(position);
    if (!carbon || carbon->GetAtomicNum() != 6) return false;
    const unsigned h = carbon->GetImplicitHCount();
    const unsigned keep = position == 1 ? reserved : 0;
    filled += h > keep ? h - keep : 0;
  }
  return filled == count;
}

// A lone OH, SH or NH2 group (hydroxy, mercapto, amino): its element, else 0.
unsigned LoneHydrogenGroupElement(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if ((z == 7 || z == 8 || z == 16) && atom.GetExplicitDegree() == 0 &&
      atom.GetImplicitHCount() > 0 && atom.GetFormalCharge() == 0) {
    return z;
  }
  return 0;
}

// What follows a doubled prefix's group where its count may be the groups'.
enum class CountedGroupsWord {
  None,
  TwoGroupClassWord,  // "ether", "sulfide", "ketone": two groups of the name
  EsterAnionWord,     // "phosphite", "sulfate": an anion that takes two ester groups
};

// The words after the group: a class word of two groups ("ether",
// "sulfide", "disulfide", "ketone"), after a blank or run together with it
// ("dichloroethylether"), or a blank and the anion of an oxoacid that takes
// two ester groups ("phosphite", "sulfate", "carbonate"), ending the name.
CountedGroupsWord CountedGroupsWordFollows(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  TokenCode word = lexer.NextToken();
  const bool blank = word == Token::WordSeparator;
  if (blank) word = lexer.NextToken();
  CountedGroupsWord kind = CountedGroupsWord::None;
  if (word == Word::ETHER || word == Word::SULFIDE || word == Word::DISULFIDE ||
      word == Word::SELENIDE || word == Word::TELLURIDE || word == Word::KETONE) {
    kind = CountedGroupsWord::TwoGroupClassWord;
  } else if (blank && (word == Word::PHOSPHITE || word == Word::PHOSPHATE ||
                       word == Word::SULFATE || word == Word::SULFITE || word == Word::CARBONATE)) {
    kind = CountedGroupsWord::EsterAnionWord;
  }
  const TokenCode after = lexer.NextToken();
  lexer.SetPosition(saved);
  return after == Token::End || after == Token::ComponentSeparator ? kind : CountedGroupsWord::None;
}

// Whether every record is an unlocated group of one bond, with a
// characteristic group and a carbon group among them ("cyclohexylchloroethyl",
// "methylchloroethyl").
bool MixedUnlocatedRun(const PendingAttachment* list, const XqAtomBase* bracketGroup) {
  bool characteristic = false;
  bool carbon = false;
  for (const PendingAttachment* r = list; r; r = r->next) {
    const bool unlocated =
        r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens;
    if (!r->atom || r->kind != 1 || !unlocated || r->atom == bracketGroup) return false;
    const bool group = IsCharacteristicGroup(*r->atom);
    characteristic = characteristic || group;
    carbon = carbon || (!group && r->atom->GetAtomicNum() == 6);
  }
  return characteristic && carbon;
}

}  // namespace

bool NameParser::PlaceChainEndPrefixes(unsigned length, unsigned reserved) {
  NameScope& scope = *Scope();
  if (length <= 2 && scope.count == 0 && m_fragment) {
    // Two copies of one halogen, hydroxy, mercapto or amino group on an
    // ethyl or methyl group: before a class word of two groups the count
    // may be the groups' ("dichloroethyl ether" is sold as bis(2-chloroethyl)
    // ether, "dihydroxyethyl sulfide" is thiodiglycol) or the prefix's;
    // elsewhere two such groups on the far carbon of an ethyl group make a
    // gem-diol, -dithiol or -diamine that no one means. The count of any
    // other characteristic prefix is as open there ("dicyanoethyl ether",
    // "dimethoxyethyl ether": bis(2-methoxyethyl) ether is diglyme).
    unsigned copies = 0;
    unsigned element = 0;
    bool same = true;
    bool lone = true;
    for (const PendingAttachment* r = scope.pending; r; r = r->next) {
      const bool unlocated =
          r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens;
      if (!r->atom || r->kind != 1 || !unlocated) {
        same = false;
        break;
      }
      const unsigned z = r->atom->GetAtomicNum();
      const bool loneGroup = LoneHydrogenGroupElement(*r->atom) != 0 ||
                             (IsHalogenPrefixAtom(*r->atom) && r->atom->GetExplicitDegree() == 0);
      // The two copies of one multiplied characteristic prefix ("dicyano").
      const bool doubled = r->multiplied && r->copies == 2 && IsCharacteristicGroup(*r->atom);
      if ((!loneGroup && !doubled) || (copies != 0 && z != element)) {
        same = false;
        break;
      }
      lone = lone && loneGroup;
      element = z;
      ++copies;
    }
    // The group is the name's only one ("difluoromethyl" after another
    // group and a blank is the ether's second group, as written).
    const bool onlyGroup = m_wordStarts.empty() && InOutermostScope();
    const CountedGroupsWord after = same && copies == 2 && onlyGroup
                                        ? CountedGroupsWordFollows(m_lexer)
                                        : CountedGroupsWord::None;
    if (after == CountedGroupsWord::TwoGroupClassWord) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Two unlocated copies of a group on a methyl or ethyl group before a class word of two "
          "groups: the count may be the groups' or the prefix's; write bis(2-chloroethyl) ether "
          "or bis(2,2-dichloroethyl) ether\n");
      return false;
    }
    // "dicyanoethyl phosphite" is sold as bis(2-cyanoethyl) phosphite; with
    // the count the prefix's the one ester group leaves an anion without
    // its cation.
    if (after == CountedGroupsWord::EsterAnionWord) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Two unlocated copies of a group on a methyl or ethyl group before the anion of an "
          "ester: the count may be the ester groups' or the prefix's; write bis(2-cyanoethyl) "
          "phosphite, or the cation of a 2,2-dicyanoethyl ester\n");
      return false;
    }
    if (same && lone && copies >= 2 && length == 2 && element != 0 &&
        LoneHydrogenGroupElement(*scope.pending->atom) != 0) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Unlocated copies of a hydroxy, mercapto or amino group on an ethyl group would share "
          "its far carbon: their places are not named\n");
      return false;
    }
  }
  if (length < 2 || scope.count != 0 || !scope.pending || !m_fragment) return true;
  // A carbon group beside the characteristic one: the usual placement puts
  // both on carbon 1, next to the group's bond ("cyclohexylchloroethyl-
  // nitrosourea" would be an alpha-chloro amine), and the far end is no
  // more named for either: the chemist means two groups of the parent.
  if (MixedUnlocatedRun(scope.pending, m_bracketLocated ? m_bracketGroup : nullptr)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated carbon and characteristic prefixes before an alkyl group: the carbons of the "
        "chain that carry them are not named\n");
    return false;
  }
  unsigned records = 0;
  bool oxygen = false;
  unsigned halogen = 0;  // the element of a run of one halogen, else 0
  for (const PendingAttachment* r = scope.pending; r; r = r->next) {
    // Unlocated: a single prefix, or a multiplied one ("trichloro").
    const bool unlocated =
        r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens;
    // A bracket's group whose locant stood inside it keeps the usual place.
    const bool bracketLocated = r->atom == m_bracketGroup && m_bracketLocated;
    if (!r->atom || r->kind != 1 || !unlocated || bracketLocated ||
        !IsCharacteristicGroup(*r->atom)) {
      return true;
    }
    const unsigned z = r->atom->GetAtomicNum();
    halogen = (records == 0 || halogen == z) && IsHalogenPrefixAtom(*r->atom) ? z : 0;
    ++records;
    oxygen = oxygen || z == 8;
  }
  // On an ethyl group a run that fills the far carbon and part of the near
  // one is as open: tetrafluoroethyl is 1,1,2,2- (the ethers of commerce)
  // as well as 1,2,2,2- (desflurane's).
  const XqAtomBase* farCarbon = length == 2 ? m_fragment->Slot(2) : nullptr;
  const bool pastFarCarbon = halogen != 0 && farCarbon && records > farCarbon->GetImplicitHCount();
  if ((length > 2 && records > 1) || pastFarCarbon) {
    if (halogen == 0) return true;
    if (!FillsWholeCarbons(*m_fragment, length, records, reserved)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Unlocated halogens that fill part of a carbon of a chain group: the carbons that "
          "carry them are not named\n");
      return false;
    }
  }
  if (length == 3 && oxygen) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated group on oxygen on a propyl group: 2- and 3- are both in use\n");
    return false;
  }
  // From the far end towards the attachment, as far as the hydrogens go
  // (trichloroethyl is 2,2,2-).
  Fragment& f = *m_fragment;
  // The far end is the group's one reading where the group hangs on O, N or
  // S (next to it the prefix would make a hemiacetal or aminal), or where
  // copies of one halogen fill whole carbons (trifluoroethyl); on a carbon
  // of its parent it is one guess of several, weighed once that carbon is
  // known.
  if (reserved == 1 && !(halogen != 0 && FillsWholeCarbons(f, length, records, reserved)))
    m_chainEndGuesses.push_back(f.Slot(1));
  unsigned position = length;
  for (PendingAttachment* r = scope.pending; r; r = r->next) {
    for (;;) {
      XqAtomBase* carbon = position >= 1 ? f.Slot(position) : nullptr;
      if (!carbon || carbon->GetAtomicNum() != 6) return m_lexer.ReportSyntaxError();
      if (carbon->GetImplicitHCount() > (position == 1 ? reserved : 0)) break;
      --position;
    }
    AddBond(*m_mol, f.Slot(position), r->atom, 1);
  }
  ClearPending();
  return true;
}

bool NameParser::ChainEndGuessOnCarbon(const XqAtomBase& group, const XqAtomBase& parent) const {
  if (parent.GetAtomicNum() != 6 || std::find(m_chainEndGuesses.begin(), m_chainEndGuesses.end(),
                                              &group) == m_chainEndGuesses.end()) {
    return false;
  }
  // On a chain parent named by its stem the chain-length rules weigh the
  // group once it is placed ("aminoethylethanol" would lengthen the chain).
  if (std::find(m_parentChain.begin(), m_parentChain.end(), &parent) != m_parentChain.end())
    return false;
  // "chloroethylbenzene": (2-chloroethyl)benzene, (1-chloroethyl)benzene and
  // the chloroethylbenzenes of the ring are all named so; no rule keeps a
  // prefix on a carbon group off the carbon next to the parent.
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on an alkyl group bonded to a carbon of its parent: the chain carbon "
      "that carries it is not named (write 2-chloroethyl or 1-chloroethyl)\n");
  return true;
}

bool NameParser::UnsaturatedGroupPrefixPlaced(const XqAtomBase* attachment, unsigned reserved) {
  const PendingAttachment* only = Scope()->pending;
  if (!only || only->next || Scope()->count != 0 || !only->atom || only->kind != 1 ||
      only->locant != Role::FirstWithHydrogens || !IsCharacteristicGroup(*only->atom)) {
    return true;
  }
  // The group's carbons that could take the prefix; a group with a ring or
  // other atoms, or with one place only (ethynyl), keeps the usual placement.
  std::vector<const XqAtomBase*> seen{attachment};
  unsigned places = 0;
  unsigned bonds = 0;
  bool unsaturated = false;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const XqAtomBase* atom = seen[i];
    if (atom->GetAtomicNum() != 6 || atom->IsAromatic()) return true;
    if (atom->GetImplicitHCount() > (atom == attachment ? reserved : 0)) ++places;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      unsaturated = unsaturated || bond.GetOrder() > 1;
      ++bonds;
      const XqAtomBase* nbr = bond.GetNbr(atom);
      if (std::find(seen.begin(), seen.end(), nbr) == seen.end()) seen.push_back(nbr);
    }
  }
  if (!unsaturated || places < 2 || bonds / 2 + 1 != seen.size()) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated group on an unsaturated chain group: the carbon that carries it is not named\n");
  return false;
}

void NameParser::PlaceCyanoethylGroup() {
  NameScope& scope = *Scope();
  PendingAttachment* only = nullptr;
  for (PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (PendingAttachment* r = list; r; r = r->next) {
      if (only) return;
      only = r;
    }
  }
  if (!only || !only->atom || only->kind != 1 || only->locant != Role::FirstWithHydrogens) return;
  const unsigned z = only->atom->GetAtomicNum();
  if (z == 7 || z == 8 || z == 16) only->locant = NumericLocant(3);
}

}  // namespace XqIUPAC
