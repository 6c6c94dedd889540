// Unlocated prefixes before aniline, toluene, cumene or styrene that
// outnumber the hydrogens of the parent's group cannot all be the group's,
// and a chemist writing "pentafluoroaniline" or "pentafluorotoluene" means
// the ring filled.
// Only filling every free ring position defines the places; fewer leave them
// open and the name fails.
// Carbon groups the group can take stay its own on aniline ("methylaniline"
// is N-methylaniline); other groups there fail. On toluene, cumene and styrene they do not:
// chlorotoluene, nitrotoluene and dichlorotoluene are sold as ring isomers
// (benzyl chloride is alpha-chlorotoluene), nitrostyrene is used for the
// ring isomers as well as for beta-nitrostyrene, so the name leaves their
// places open and fails.
// Three copies of one halogen are the trihalomethyl group of toluene's
// trivial names ("trifluorotoluene" is benzotrifluoride); eight fill ring
// and methyl ("octafluorotoluene").

#include "loop/spelledword.h"
#include "prefixes/arylaminenitrogengroups.h"
#include "prefixes/nitrosoalkyls.h"
#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolbase.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

constexpr std::uint32_t kRingSlots = 6;

// The group atom of the parent word, or null for any other word. The group
// carbon of toluene and cumene takes the slot of its ring carbon; styrene's
// vinyl group is reached by its Greek locants, the CH2 by beta.
const XqAtomBase* GroupAtom(TokenCode word, const Fragment& ring) {
  switch (word) {
    case Word::ANILINE: return ring.m_nAtom;
    case Word::TOLUENE:
    case Word::TOLUOL:
    case Word::CUMENE: return ring.Slot(1);
    case Word::STYRENE: return ring.GetAtom(MakeLocant(LocantFamily::Beta));
    default: return nullptr;
  }
}

bool IsUnlocated(const PendingAttachment& r) { return r.atom && r.locant <= Role::MostHydrogens; }

// The number of unlocated prefixes before toluene where they are all copies
// of one halogen, else 0: three fill the methyl group, and as many as the
// free ring places and the methyl's hydrogens fill both.
unsigned HalogenCopiesBeforeToluene(TokenCode word, const NameScope& scope) {
  if (word != Word::TOLUENE && word != Word::TOLUOL) return 0;
  unsigned copies = 0;
  unsigned element = 0;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!IsUnlocated(*r)) continue;
      if (!IsHalogenPrefixAtom(*r->atom)) return 0;
      if (element != 0 && r->atom->GetAtomicNum() != element) return 0;
      element = r->atom->GetAtomicNum();
      ++copies;
    }
  }
  return copies;
}

}  // namespace

bool NameParser::PlaceUnlocatedOnGroupRing(TokenCode word, Fragment& ring) {
  const XqAtomBase* group = GroupAtom(word, ring);
  if (!group) return true;
  // "trifluoromethylaniline": a ring group whose place is not named.
  if (word == Word::ANILINE && TrihalomethylBeforeArylamineUnplaced(*Scope())) return false;
  // The ring carbons with a hydrogen, less those a located prefix takes.
  XqAtomBase* free[kRingSlots];
  std::uint32_t freeSlot[kRingSlots];
  unsigned freeCount = 0;
  for (std::uint32_t n = 1; n <= kRingSlots; ++n) {
    XqAtomBase* atom = ring.Slot(n);
    if (atom && atom != group && atom->GetImplicitHCount() > 0) {
      freeSlot[freeCount] = n;
      free[freeCount++] = atom;
    }
  }
  unsigned unlocated = 0;
  // Those written after the last blank: a group before it may be an ester's
  // ("methyl p-toluenesulfonate") or an amide's ("methyl
  // p-toluenesulfonamide"). Where the parent word stands alone nothing in
  // it can take that group, and a blank between prefix and parent changes
  // nothing: "chloro toluene" is chlorotoluene, not benzyl chloride. The
  // link of multiplied parents ("oxybis(toluene)") is none of them: its own
  // rule places it.
  const char after = *m_lexer.GetPosition();
  const bool blankChangesNothing =
      InOutermostScope() && (after == '\0' || after == ' ' || after == ';');
  const unsigned wordStart = m_wordStarts.empty() || blankChangesNothing ? 0 : m_wordStarts.back();
  const bool oneWordEster = IsOneWordAteName(m_lexer.GetText());
  unsigned unlocatedInWord = 0;
  unsigned heteroInWord = 0;
  // Two different such groups ("chloronitroaniline") are no copies either.
  const XqAtomBase* firstHetero = nullptr;
  bool mixedHetero = false;
  unsigned groupTaken = 0;
  for (const PendingAttachment* list : {Scope()->pending, Scope()->resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) continue;
      if (IsUnlocated(*r)) {
        if (r->kind != 1) return true;
        ++unlocated;
        // A group before the blank that is no carbon group is no ester's
        // or amide's: it is a prefix ("chloro toluene-4-sulfonic acid").
        const bool inWord = r->atom->GetIndex() >= wordStart || r->atom->GetAtomicNum() != 6;
        if (inWord && r->atom != m_link.join && !(oneWordEster && r->atom->GetAtomicNum() == 6)) {
          ++unlocatedInWord;
          if (r->atom->GetAtomicNum() != 6 && !IsNitrosoNitrogen(*r->atom)) {
            ++heteroInWord;
            if (!firstHetero) firstHetero = r->atom;
            else if (!mixedHetero)
              mixedHetero = GroupShapeKey(*firstHetero) != GroupShapeKey(*r->atom);
          }
        }
        continue;
      }
      const XqAtomBase* atom = r->locant > Role::SecondDoubleBond
                                   ? FindAtomByLocant(r->locant, &ring, r->kind, nullptr, 0)
                                   : nullptr;
      if (atom == group) groupTaken += r->kind;
      // Removed in place, so that the slots stay in ring order.
      unsigned kept = 0;
      for (unsigned i = 0; i < freeCount; ++i) {
        if (free[i] == atom) continue;
        free[kept] = free[i];
        freeSlot[kept++] = freeSlot[i];
      }
      freeCount = kept;
    }
  }
  const unsigned groupHydrogens = group->GetImplicitHCount();
  if (unlocated <= groupHydrogens) {
    // Where located prefixes fill the group ("chloro-alpha,alpha,alpha-
    // trifluorotoluene") the others can only be the ring's.
    // Aniline's nitrogen takes carbon groups ("methylaniline") and a nitroso
    // (N-nitroso-N-methylaniline); one halogen, nitro, alkoxy or amino group
    // there makes a compound that is not the one meant ("chloroaniline",
    // "nitroaniline" are sold as ring isomers), and the name gives no ring
    // place. Copies of one such group meet the ring-copies rule; two
    // different groups go nowhere named either.
    if (word == Word::ANILINE && (heteroInWord == 1 || mixedHetero) &&
        groupTaken < groupHydrogens) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Unlocated prefixes before aniline that are not carbon groups: their places on the "
          "ring (o-, m- or p-) are not named, nor N- for the nitrogen\n");
      return false;
    }
    if (word == Word::ANILINE || unlocatedInWord == 0 || groupTaken >= groupHydrogens ||
        (groupTaken == 0 && HalogenCopiesBeforeToluene(word, *Scope()) == 3))
      return true;
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefixes before a benzene parent with a carbon side chain: their places on "
        "the ring (o-, m- or p-) are not named, nor alpha or beta for the side chain\n");
    return false;
  }
  // Copies of one halogen that fill the ring and the methyl group
  // ("octafluorotoluene"): the ring places are numbered below, the rest
  // go to the methyl by its Greek locant.
  const bool fillsRingAndMethyl = groupTaken == 0 && unlocated == freeCount + groupHydrogens &&
                                  HalogenCopiesBeforeToluene(word, *Scope()) == unlocated;
  if (unlocated != freeCount && !fillsRingAndMethyl) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefixes on the ring of a substituted benzene: their positions are not "
        "defined\n");
    return false;
  }
  // Every free ring position takes one: each record gets its ring locant.
  unsigned next = 0;
  for (PendingAttachment* list : {Scope()->pending, Scope()->resolved})
    for (PendingAttachment* r = list; r; r = r->next)
      if (IsUnlocated(*r))
        r->locant =
            next < freeCount ? NumericLocant(freeSlot[next++]) : MakeLocant(LocantFamily::Alpha);
  return true;
}

}  // namespace XqIUPAC
