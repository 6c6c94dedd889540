// Groups named before the link of multiplied parents with a primed locant
// belong to the copies: "3,3'-dichloro-4,4'-oxydianiline",
// "3,3'-dimethyl-4,4'-methylenedianiline". The first parent lacks the primed
// locant; its atom at the unprimed locant stands for the place, and each
// copy, made once the first parent is complete, takes the groups whose
// primes count it.
#include "afterparse/strayfragments.h"
#include "xqchem/xqmolbase.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

// Called where a located record finds no atom of the first parent: true,
// with the group set aside for its copy, when the primes count a copy of
// the parents and the first parent has the unprimed locant.
bool NameParser::WaitsForMultipliedCopy(const PendingAttachment& record,
                                        const PendingAttachment* list, Fragment& fragment) {
  const LocantCode locant = record.locant;
  const std::uint32_t primes = LocantPrimes(locant);
  if (!record.atom || record.kind == 0 || record.kind > 3 || locant <= Role::EveryPosition ||
      IsRoleKey(locant) || primes == 0 || primes >= m_link.count || !InOutermostScope()) {
    return false;
  }
  // Only the records of the first parent itself, the one that the link
  // waits on.
  bool linkRecord = false;
  for (const PendingAttachment* r = list; r && !linkRecord; r = r->next)
    linkRecord = r->atom == m_link.join;
  // The groups on the nitrogen of an amine ending ("N,N'-dimethyl-2,2'-
  // oxydiethanamine") are placed after the chain that the link already
  // holds: the parent is the first one still where the link is bonded to it.
  for (const XqAtomBase* atom : fragment.m_atoms)
    linkRecord = linkRecord || (atom && atom->GetBond(m_link.join));
  if (!linkRecord) return false;
  XqAtomBase* base = FindAtomByLocant(locant & ~0xfu, &fragment, 0, nullptr, 0);
  if (!base || base == record.atom) return false;
  for (const XqAtomBase* atom : m_link.atoms)
    if (atom == base) return false;
  m_link.groups.push_back({record.atom, record.kind, base, primes});
  return true;
}

// On copy number copy (0 for the first copy), the groups whose primes count
// it; images holds the copy's atom for the base of each group (null where
// the base was left out of the copies).
bool NameParser::PlaceCopyGroups(unsigned copy, const std::vector<XqAtomBase*>& images) {
  for (std::size_t i = 0; i < m_link.groups.size(); ++i) {
    const MultipliedLink::CopyGroup& g = m_link.groups[i];
    if (g.primes != copy + 1) continue;
    XqAtomBase* image = images[i];
    if (!image || image->GetImplicitHCount() < g.kind) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "A primed locant before the link of multiplied parents names no position of the copy "
          "that can take the group\n");
      return m_lexer.ReportSyntaxError();
    }
    AddBond(*m_mol, image, g.atom, g.kind);
  }
  // The last copy: the groups are all placed, and the pieces are checked as
  // the parse's other names are before the copies.
  if (copy + 2 == m_link.count &&
      !NoStrayFragments(*m_mol, m_wordStarts, m_notes.wholeEntries.ranges)) {
    return m_lexer.ReportSyntaxError();
  }
  return true;
}

}  // namespace XqIUPAC
