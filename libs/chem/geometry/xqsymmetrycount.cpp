// Symmetry count: how many graph automorphisms of a molecule are also
// geometric symmetries of each conformer within a tolerance.
#include "xqchem/xqexprflags.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqinternalcoords.h"
#include "xqchem/xqmatch.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmolrmsd.h"
#include "xqchem/xqsubsearch.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

bool XqSymmetryCount(const XqMolBase& mol, unsigned* counts, bool explicitH,
                     double tolerance) {
  XqGraphMol graph(mol);
  // A multi-conformer source keeps all its conformers in the copy; any other
  // molecule becomes one conformer.
  const auto* source = dynamic_cast<const XqMCMolBase*>(&mol);
  XqMol multi = source ? XqMol(*source, XqMCMolImplType::MultiConf)
                       : XqMol(mol, XqMCMolImplType::MultiConf);
  if (explicitH) {
    XqAddExplicitHydrogens(*graph, false, true);
    XqAddExplicitHydrogens(*multi, false, true);
  } else {
    XqFoldExplicitHydrogens(*graph, false, false, true);
    XqFoldExplicitHydrogens(*multi, false, false, true);
  }
  XqSubSearch search(*graph, XqExprFlag::AutomorphAtoms, XqExprFlag::AutomorphBonds);
  search.SetMatchLimit(1000000);
  XqSystem::XqIter<XqMatchBase> matches(search.Match(*multi, false));
  if (multi->CountConfs() == 0 || !matches) return false;

  // Each conformer is compared with itself under every automorphism: its own
  // symmetry number.
  bool failed = false;
  for (XqConfBase& conf : XqConfsOf(*multi)) {
    matches.GetIter()->Rewind();
    unsigned count = 0;
    for (; matches; ++matches) {
      const double r = XqRMSD(conf, conf, *matches, true, nullptr, nullptr);
      if (r == -1.0) {
        XqSystem::XqGlobalErrorHandler.Warning("Automorphism failure in XqSymmetryCount.");
        failed = true;
        break;
      }
      if (r < tolerance) ++count;
    }
    if (failed) break;
    counts[conf.GetIndex()] = count;
  }
  return !failed;
}

}  // namespace XqChem
