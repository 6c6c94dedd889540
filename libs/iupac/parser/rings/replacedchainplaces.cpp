// Unlocated groups before a bare chain named with replacement prefixes. An
// alkane chain gives one unlocated halogen the end carbon by usage
// ("chloropropane"); a chain with replaced positions has no such usage, and
// its carbons differ by their distance from the heteroatoms, so the name
// leaves the places open unless the chain's symmetry or a group on every
// hydrogen settles them.
#include "rings/replacedchainplaces.h"

#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"

namespace XqIUPAC {

namespace {

bool IsUnlocatedReplacedChainRecord(const PendingAttachment& r) {
  return r.atom && r.kind == 1 && IsUnlocatedRole(r.locant);
}

unsigned CountUnlocatedReplacedChainRecords(const PendingAttachment* list,
                                            const PendingAttachment* end) {
  unsigned count = 0;
  for (const PendingAttachment* r = list; r && r != end; r = r->next)
    count += IsUnlocatedReplacedChainRecord(*r) ? 1 : 0;
  return count;
}

}  // namespace

bool UnlocatedGroupsOnReplacedChainOpen(const Fragment& chain, unsigned length,
                                        const PendingAttachment* first,
                                        const PendingAttachment* firstEnd,
                                        const PendingAttachment* second,
                                        const PendingAttachment* secondEnd, bool group) {
  const unsigned records = CountUnlocatedReplacedChainRecords(first, firstEnd) +
                           CountUnlocatedReplacedChainRecords(second, secondEnd);
  if (records == 0) return false;
  // The chain's atoms in locant order.
  std::vector<const XqChem::XqAtomBase*> atoms;
  atoms.reserve(length);
  for (unsigned i = 1; i <= length; ++i) {
    const XqChem::XqAtomBase* atom = chain.GetAtom(NumericLocant(i));
    if (!atom) return false;
    atoms.push_back(atom);
  }
  unsigned hydrogens = 0;
  for (const XqChem::XqAtomBase* atom : atoms)
    if (atom->GetAtomicNum() == 6) hydrogens += atom->GetImplicitHCount();
  // The free valence of a group takes one hydrogen of C1.
  if (group && hydrogens > 0) --hydrogens;
  // Copies on every hydrogen ("decafluoro-3-oxapentane") have one way.
  if (records == hydrogens) return false;
  if (records > 1) return true;
  // One group: the carbons with hydrogens must be one class under the
  // chain's reversal, which maps position i to length + 1 - i.
  // A group's free valence on C1 ("3-oxapentyl") leaves no such image.
  bool palindrome = !group;
  for (std::size_t i = 0; i < atoms.size() && palindrome; ++i) {
    const XqChem::XqAtomBase* image = atoms[atoms.size() - 1 - i];
    palindrome = atoms[i]->GetAtomicNum() == image->GetAtomicNum() &&
                 atoms[i]->GetImplicitHCount() == image->GetImplicitHCount();
  }
  unsigned classes = 0;
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    if (atoms[i]->GetAtomicNum() != 6 || atoms[i]->GetImplicitHCount() == 0) continue;
    if (palindrome && atoms.size() - 1 - i < i) continue;  // the image counted already
    ++classes;
  }
  return classes > 1;
}

}  // namespace XqIUPAC
