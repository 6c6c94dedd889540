#include "smiles_fuzz_checks.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqtestcapture.h"

namespace XqTest {
namespace {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

// Element, charge, isotope, hydrogens (implicit and explicit), degree and
// the sum of bond orders: what every Kekule form of one molecule shares.
using AtomKey = std::tuple<unsigned, int, unsigned, unsigned, unsigned, unsigned>;
// The two elements and the bond's order, or 0 for an aromatic bond.
using BondKey = std::tuple<unsigned, unsigned, unsigned>;

// Plain hydrogen atoms on one single bond that the writer may fold into their
// neighbour's hydrogen count; they count as that neighbour's hydrogens. As in
// the writer, atoms are taken in order and an atom that has received a
// hydrogen is not folded itself.
std::vector<bool> FoldableHydrogens(const XqMolBase& mol) {
  std::vector<bool> foldable(mol.GetAtomIndexLimit(), false);
  std::vector<unsigned> received(mol.GetAtomIndexLimit(), 0);
  for (const XqAtomBase& a : XqChem::XqAtomsOf(mol)) {
    if (a.GetAtomicNum() != 1 || a.GetFormalCharge() != 0 || a.GetIsotope() != 0) continue;
    if (a.GetImplicitHCount() != 0 || received[a.GetIndex()] != 0) continue;
    unsigned degree = 0;
    const XqAtomBase* nbr = nullptr;
    for (const XqBondBase& b : XqChem::XqBondsOf(a)) {
      ++degree;
      if (b.GetOrder() == 1) nbr = b.GetNbr(&a);
    }
    if (degree != 1 || !nbr) continue;
    foldable[a.GetIndex()] = true;
    ++received[nbr->GetIndex()];
  }
  return foldable;
}

std::vector<AtomKey> AtomKeys(const XqMolBase& mol) {
  const std::vector<bool> folded = FoldableHydrogens(mol);
  auto IsFoldable = [&folded](const XqAtomBase& a) { return bool(folded[a.GetIndex()]); };
  std::vector<AtomKey> keys;
  for (const XqAtomBase& a : XqChem::XqAtomsOf(mol)) {
    if (IsFoldable(a)) continue;
    unsigned h = a.GetImplicitHCount(), orders = 0, degree = 0;
    for (const XqBondBase& b : XqChem::XqBondsOf(a)) {
      if (IsFoldable(*b.GetNbr(&a))) {
        ++h;
        continue;
      }
      ++degree;
      orders += b.GetOrder();
    }
    keys.emplace_back(a.GetAtomicNum(), a.GetFormalCharge(), a.GetIsotope(), h, degree, orders);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::vector<BondKey> BondKeys(const XqMolBase& mol) {
  const std::vector<bool> folded = FoldableHydrogens(mol);
  auto IsFoldable = [&folded](const XqAtomBase& a) { return bool(folded[a.GetIndex()]); };
  std::vector<BondKey> keys;
  for (const XqBondBase& b : XqChem::XqBondsOf(mol)) {
    if (IsFoldable(*b.GetBeginAtom()) || IsFoldable(*b.GetEndAtom())) continue;
    unsigned z1 = b.GetBeginAtom()->GetAtomicNum(), z2 = b.GetEndAtom()->GetAtomicNum();
    keys.emplace_back(std::min(z1, z2), std::max(z1, z2), b.IsAromatic() ? 0u : b.GetOrder());
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// A hydrogen atom on a double or triple bond, or bonded to more than one
// atom, is no molecule the writer is asked to spell; the reader lets it
// through, but the property is not asked of it.
bool HasImpossibleHydrogen(const XqMolBase& mol) {
  for (const XqAtomBase& a : XqChem::XqAtomsOf(mol)) {
    if (a.GetAtomicNum() != 1) continue;
    unsigned degree = 0;
    for (const XqBondBase& b : XqChem::XqBondsOf(a)) {
      if (b.GetOrder() > 1) return true;
      ++degree;
    }
    if (degree > 1) return true;
  }
  return false;
}

}  // namespace

std::string CheckSmilesRoundTrip(const std::uint8_t* data, std::size_t size) {
  XqQuietMessages quiet;
  // The reader takes one line of text; a NUL would end it early anyway.
  std::string text(reinterpret_cast<const char*>(data), size);
  text.erase(std::find(text.begin(), text.end(), '\0'), text.end());

  XqChem::XqGraphMol first;
  if (!XqChem::XqReadSmilesInto(*first, text)) return "";
  if (HasImpossibleHydrogen(*first)) return "";
  std::string written;
  XqChem::XqWriteCanonicalIsomericSmiles(written, *first);
  if (written.empty()) return "";  // refused with a warning (too many open ring closures)

  XqChem::XqGraphMol second;
  if (!XqChem::XqReadSmilesInto(*second, written))
    return "'" + text + "' is written '" + written + "', which does not read back";
  std::string rewritten;
  XqChem::XqWriteCanonicalIsomericSmiles(rewritten, *second);
  if (AtomKeys(*first) != AtomKeys(*second))
    return "'" + text + "' -> '" + written + "' reads back with other atoms, charges, "
           "hydrogens or bond orders";
  if (BondKeys(*first) != BondKeys(*second))
    return "'" + text + "' -> '" + written + "' reads back with other bonds";
  if (rewritten != written)
    return "'" + text + "' -> '" + written + "' -> '" + rewritten + "': canonical text changes";
  return "";
}

}  // namespace XqTest
