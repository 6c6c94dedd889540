// Carbon groups without locants on barbituric acid and hydantoin go to the
// ring's CH2, position 5, as the drug names mean them: diethylbarbituric
// acid is barbital (5,5-diethyl), ethylphenylbarbituric acid phenobarbital,
// allylisopropylbarbituric acid aprobarbital and diphenylhydantoin phenytoin
// (5,5-diphenyl). The first free position would put them on N1 and N3. A
// run of plain groups before these words ("ethylphenyl", "phenylethyl",
// "allylisopropyl") names one group each, not one group carrying the other.
// Where more groups come than position 5 has hydrogens, which of them sits
// on a nitrogen is not named and the name fails, unless copies of one group
// fill every place (tetramethylbarbituric acid). One such group on
// hydantoin keeps N1: 1- and 5-methylhydantoin are both in use, and the
// name without a locant is read as the first free position.
#include <algorithm>
#include <vector>

#include "prefixes/groupatoms.h"
#include "prefixes/uracilgroups.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The group of the atom (not yet bonded to its parent) holds carbon atoms
// only: an alkyl, alkenyl, aryl or arylalkyl group with no other atom.
bool IsHydrocarbonGroup(const XqAtomBase& atom) {
  for (const XqAtomBase* a : GroupAtoms(&atom, nullptr))
    if (a->GetAtomicNum() != 6 || a->GetFormalCharge() != 0) return false;
  return true;
}

// A group bonded through a carbon whose other neighbours are carbons: not
// an acyl, cyano, hydroxymethyl or halomethyl group, which keep the first
// free position.
bool IsCarbonAttachedGroup(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetFormalCharge() != 0) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() != 6) return false;
  return true;
}

// Two groups that look alike from their attachment atoms: copies of one
// multiplied prefix ("tetramethyl").
bool SameLookingGroup(const XqAtomBase& a, const XqAtomBase& b) {
  return a.GetImplicitHCount() == b.GetImplicitHCount() &&
         a.GetExplicitDegree() == b.GetExplicitDegree() && a.IsAromatic() == b.IsAromatic() &&
         GroupAtoms(&a, nullptr).size() == GroupAtoms(&b, nullptr).size();
}

bool IsUnlocatedCarbonGroup(const PendingAttachment& r) {
  return r.atom && r.kind == 1 &&
         (r.locant == Role::FirstWithHydrogens || r.locant == Role::MostHydrogens) &&
         IsCarbonAttachedGroup(*r.atom);
}

// From the cursor to barbituric acid or hydantoin (thio forms included)
// only further group words come, in the same word or after one blank.
bool RunEndsAtRingMethyleneParent(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  bool found = false;
  bool blank = false;
  for (unsigned guard = 0; guard < 16; ++guard) {
    const TokenCode word = lexer.NextToken();
    if (word == Word::BARBITURIC || word == Word::HYDANTOIN) {
      found = true;
      break;
    }
    if (word == Token::WordSeparator && !blank) {
      blank = true;
      continue;
    }
    // Locants, brackets, hyphens and the end stop the run.
    if (word <= Token::Lambda) break;
  }
  lexer.SetPosition(saved);
  return found;
}

// The unlocated groups of list on barbituric acid other than carbon groups:
// halogen or nitro groups take position 5 where room is left there for all
// of them (5,5-dibromobarbituric acid); any other (an amino, hydroxy or
// acyl group) names no place: false after the message.
bool BarbituricHeteroGroupPlaced(PendingAttachment* list, unsigned room) {
  unsigned count = 0;
  bool halogens = true;
  for (PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || !IsUnlocatedRole(r->locant)) continue;
    ++count;
    halogens = halogens && r->kind == 1 && IsRingCarbonHalogenGroup(*r->atom);
  }
  if (count == 0) return true;
  if (halogens && count <= room) {
    for (PendingAttachment* r = list; r; r = r->next)
      if (r->atom && IsUnlocatedRole(r->locant)) r->locant = NumericLocant(5);
    return true;
  }
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on a ring whose free places are not alike: its position on the parent "
      "is not defined (1- or 2-methylnaphthalene)\n");
  return false;
}

}  // namespace

bool NameParser::GroupsBeforeRingMethyleneParent() {
  NameScope& scope = *Scope();
  if (!InOutermostScope() || !scope.pending || scope.count != 0 ||
      (scope.resolved && scope.marker != scope.resolved)) {
    return false;
  }
  for (const PendingAttachment* r = scope.pending; r; r = r->next) {
    if (r->kind != 1 || r->locant != 0 || !r->atom || r->atom == m_bracketGroup ||
        !IsHydrocarbonGroup(*r->atom)) {
      return false;
    }
  }
  if (!RunEndsAtRingMethyleneParent(m_lexer)) return false;
  // A group of its own: the group named next takes none of these.
  MovePendingToResolved();
  scope.marker = scope.resolved;
  return true;
}

bool NameParser::CarbonGroupsOnRingMethylene(const Fragment& fragment, PendingAttachment* list) {
  XqAtomBase* methylene = fragment.Slot(5);
  if (!m_ringMethylene || methylene != m_ringMethylene) return true;
  unsigned groups = 0;
  unsigned room = methylene->GetImplicitHCount();
  // The hydrogens of N1 and N3 that no located group takes.
  unsigned nitrogenRoom = 0;
  for (std::uint32_t n : {1u, 3u}) {
    const XqAtomBase* nitrogen = fragment.Slot(n);
    if (nitrogen && nitrogen->GetAtomicNum() == 7) nitrogenRoom += nitrogen->GetImplicitHCount();
  }
  const LocantCode five = NumericLocant(5);
  const XqAtomBase* first = nullptr;
  bool copies = true;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (IsUnlocatedCarbonGroup(*r)) {
      ++groups;
      if (!first) first = r->atom;
      copies = copies && SameLookingGroup(*first, *r->atom);
    }
    if (!r->atom) continue;
    if (r->locant == five && room >= r->kind) room -= r->kind;
    if ((r->locant == NumericLocant(1) || r->locant == NumericLocant(3)) && nitrogenRoom >= r->kind)
      nitrogenRoom -= r->kind;
  }
  // Hydantoin's CH2 lies next to N1, barbituric acid's between two
  // carbonyl carbons.
  bool hydantoin = false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*methylene))
    if (nbr.GetAtomicNum() == 7) hydantoin = true;
  // A halogen or nitro group on barbituric acid gives the 5-compound its
  // name means (5-bromobarbituric acid; 5-nitrobarbituric acid is dilituric
  // acid): no one names an N-halo or N-nitro barbituric acid so. The 5-amino
  // and 5-hydroxy acids (uramil, dialuric acid) are named by their own
  // words, and an N-amino acid is made too, so other groups name no place.
  if (!hydantoin && groups == 0 && !BarbituricHeteroGroupPlaced(list, room)) return false;
  // With position 5 taken by located groups, the first free position as
  // before ("5-ethyl-5-phenyl-methylbarbituric acid").
  if (groups == 0 || (hydantoin && groups == 1) || room == 0) return true;
  // Copies of one group that fill position 5 and both nitrogens
  // ("tetramethylbarbituric acid") leave no choice: the rest take the
  // nitrogens in turn.
  const bool fillAll = copies && groups == room + nitrogenRoom;
  if (groups > room && !fillAll) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Carbon groups without locants on barbituric acid or hydantoin: position 5 takes two, "
        "and which group goes to a ring nitrogen is not named; give the locants "
        "(5-ethyl-1-methyl-5-phenylbarbituric acid)\n");
    return false;
  }
  for (PendingAttachment* r = list; r && room > 0; r = r->next) {
    if (!IsUnlocatedCarbonGroup(*r)) continue;
    r->locant = five;
    --room;
  }
  return true;
}

}  // namespace XqIUPAC
