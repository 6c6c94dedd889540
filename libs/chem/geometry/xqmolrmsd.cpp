// RMSD of whole molecules: in parallel atom order, or over the automorphisms
// of the reference for the best atom correspondence.
#include <vector>

#include "xqchem/xqexprflags.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmatch.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmolrmsd.h"
#include "xqchem/xqqmolbase.h"
#include "xqchem/xqsubsearch.h"
#include "xqchem/xqsuperpose.h"
#include "xqscratch.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

using Points = XqScratchArray<float, 3 * 1024>;

// Caps the matches enumerated per search. Symmetry multiplies them quickly: with explicit
// hydrogens each methyl group contributes 3! = 6 orderings, so three of them already give 216.
constexpr unsigned kAutomorphMatchLimit = 1000000;

void WarnSize() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "Attempting to calculate RMS between molecules of different size");
}

void WarnAllHydrogens() {
  XqSystem::XqGlobalErrorHandler.Warning("Using automorph=true and heavyOnly=false in XqRMSD.");
  XqSystem::XqGlobalErrorHandler.Warning(
      "In some cases, this can lead to long runtimes due to a large number of automorph "
      "matches.");
}

// Removes atoms from the molecule it is given, so callers pass their working copies and the user's
// molecules stay as they were.
void FoldHydrogens(XqMolBase& mol) { XqFoldExplicitHydrogens(mol, false, false, false); }

// Before an automorphism search: hydrogens folded away for a heavy-atom fit,
// otherwise the warning that every hydrogen takes part.
void PrepareForAutomorphs(XqMolBase& ref, XqMolBase& fit, bool heavyOnly) {
  if (heavyOnly) {
    FoldHydrogens(ref);
    FoldHydrogens(fit);
  } else {
    WarnAllHydrogens();
  }
}

// Before a fit in parallel atom order: true when the two molecules pair atom
// for atom, heavy atoms only when asked; a warning otherwise.
bool PairInOrder(XqMolBase& ref, XqMolBase& fit, bool heavyOnly) {
  // This check sees the molecules before folding, so two that differ only in their number of
  // explicit hydrogens are refused even for a heavy-atom fit.
  if (ref.CountAtoms() != fit.CountAtoms()) {
    WarnSize();
    return false;
  }
  if (heavyOnly) {
    FoldHydrogens(ref);
    FoldHydrogens(fit);
    // Unequal numbers of foldable hydrogens would leave unpaired atoms.
    if (ref.CountAtoms() != fit.CountAtoms()) {
      WarnSize();
      return false;
    }
  }
  return true;
}

// Coordinates of mol's atoms (read in coordsOf) in mol's atom order.
unsigned GatherInOrder(const XqMolBase& mol, const XqMolBase& coordsOf, float* out,
                       unsigned n) {
  unsigned k = 0;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    // The buffer holds n points, so any further atoms are left out instead of written past its
    // end.
    if (k == n) break;
    coordsOf.GetCoords(&atom, out + 3 * k++);
  }
  return k;
}

void CopyOut(double* to, const double* from, int count) {
  if (to)
    for (int k = 0; k < count; ++k) to[k] = from[k];
}

}  // namespace

// Returns the smallest RMSD over the automorphism matches, or the RMSD in parallel atom order. A
// result of -1 means that no pairing was found, so callers must test for it before using the value
// as a distance.
double XqRMSD(const XqMolBase& ref, const XqMolBase& fit, bool automorph, bool heavyOnly,
              bool overlay, double* rot, double* trans) {
  double result = -1.0;
  XqGraphMol refCopy(ref), fitCopy(fit);

  if (automorph) {
    PrepareForAutomorphs(*refCopy, *fitCopy, heavyOnly);
    XqSubSearch search(*refCopy, XqExprFlag::AutomorphAtoms, XqExprFlag::AutomorphBonds);
    search.SetMatchLimit(kAutomorphMatchLimit);
    // Each match overwrites these buffers, and they are copied out only when the match improves
    // the result, so rot and trans belong to the best match. Without overlay the pointers stay
    // null and the caller's arrays are not touched.
    double scratchRot[9], scratchTrans[3];
    double* sr = overlay && rot ? scratchRot : nullptr;
    double* st = overlay && trans ? scratchTrans : nullptr;
    bool first = true;
    for (XqMatchBase& match : XqRangeOf(search.Match(*fitCopy, false))) {
      // The pattern atoms of the match are looked up in the molecule held by the search, not in
      // refCopy.
      const double r = XqRMSD(search.GetPattern(), *fitCopy, match, overlay, sr, st);
      // The first match is accepted unconditionally because result still holds -1, which no RMSD
      // could undercut. Values 1.2, 0.7 and 0.7 store 1.2, then 0.7, and the tie keeps the earlier
      // match.
      if (!first && !(r < result)) continue;
      first = false;
      result = r;
      if (sr) CopyOut(rot, sr, 9);
      if (st) CopyOut(trans, st, 3);
    }
    return result;
  }

  if (!PairInOrder(*refCopy, *fitCopy, heavyOnly)) return -1.0;
  const unsigned n = refCopy->CountAtoms();
  Points a(3 * static_cast<size_t>(n)), b(3 * static_cast<size_t>(n));
  GatherInOrder(*refCopy, *refCopy, a.data(), n);
  GatherInOrder(*fitCopy, *fitCopy, b.data(), n);
  return XqRMSD(a.data(), b.data(), n, overlay, rot, trans);
}

bool XqRMSD(const XqMolBase& ref, const XqMCMolBase& fit, double* rmsds, bool automorph,
            bool heavyOnly, bool overlay, double* rots, double* transs) {
  if (!ref.IsValid() || !fit.IsValid() || fit.CountConfs() == 0) return false;
  XqGraphMol refCopy(ref);
  // The copy must keep all conformers, since the automorphism branch loops over them.
  XqMol fitCopy(fit);

  if (automorph) {
    PrepareForAutomorphs(*refCopy, *fitCopy, heavyOnly);
    XqSubSearch search(*refCopy, XqExprFlag::AutomorphAtoms, XqExprFlag::AutomorphBonds);
    search.SetMatchLimit(kAutomorphMatchLimit);
    // Matching is done once for all conformers, and the loop below replays the same matches
    // against each set of coordinates.
    XqSystem::XqIter<XqMatchBase> matches(search.Match(*fitCopy, false));
    double scratchRot[9], scratchTrans[3];
    double* sr = overlay && rots ? scratchRot : nullptr;
    double* st = overlay && transs ? scratchTrans : nullptr;
    bool first = true;
    for (XqConfBase& conf : XqConfsOf(*fitCopy)) {
      const unsigned idx = conf.GetIndex();
      // The flag first holds only for the very first match of the first conformer. Later
      // conformers rely on this large start value to let their first match win.
      rmsds[idx] = 99999.0;
      // The previous conformer ran the iterator to its end; without rewinding, later conformers
      // would see no matches.
      if (matches.GetIter()) matches.GetIter()->Rewind();
      // With no match at all, the conformer is marked with -1 while the function still returns
      // true.
      if (!matches) rmsds[idx] = -1.0;
      for (; matches; ++matches) {
        const double r = XqRMSD(search.GetPattern(), conf, *matches, overlay, sr, st);
        if (!first && !(r < rmsds[idx])) continue;
        first = false;
        rmsds[idx] = r;
        if (sr) CopyOut(rots + 9 * static_cast<size_t>(idx), sr, 9);
        if (st) CopyOut(transs + 3 * static_cast<size_t>(idx), st, 3);
      }
    }
    return true;
  }

  if (!PairInOrder(*refCopy, *fitCopy, heavyOnly)) return false;
  const unsigned n = refCopy->CountAtoms();
  Points a(3 * static_cast<size_t>(n)), b(3 * static_cast<size_t>(n));
  GatherInOrder(*refCopy, *refCopy, a.data(), n);
  // In this branch transforms are written only if both arrays are supplied.
  const bool perConf = rots && transs;
  // Conformers come from the caller's fit, while fitCopy, possibly with hydrogens folded, decides
  // which atoms take part.
  for (XqConfBase& conf : XqConfsOf(fit)) {
    const unsigned idx = conf.GetIndex();
    // The conformer's coordinates at the indices of the copy's atoms.
    GatherInOrder(*fitCopy, conf, b.data(), n);
    rmsds[idx] = XqRMSD(a.data(), b.data(), n, overlay,
                        perConf ? rots + 9 * static_cast<size_t>(idx) : nullptr,
                        perConf ? transs + 3 * static_cast<size_t>(idx) : nullptr);
  }
  return true;
}

}  // namespace XqChem
