// Symmetry count: how many graph automorphisms of a molecule are also
// geometric symmetries of each conformer within a tolerance.
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqinternalcoords.h"
#include "xqchem/xqmatch.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrmsd.h"
#include "xqchem/xqsubsearch.h"
#include "xqeach.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

constexpr unsigned kAutomorphAtoms = 0x23000200;
constexpr unsigned kAutomorphBonds = 0x1000000;

}  // namespace

bool XqSymmetryCount(const XqMolBase& mol, unsigned* counts, bool explicitH,
                     double tolerance) {
  XqGraphMol graph(mol);
  XqMol multi(mol, XqMCMolImplType::MultiConf);
  if (explicitH) {
    XqAddExplicitHydrogens(*graph, false, true);
    XqAddExplicitHydrogens(*multi, false, true);
  } else {
    XqFoldExplicitHydrogens(*graph, false, false, true);
    XqFoldExplicitHydrogens(*multi, false, false, true);
  }
  XqSubSearch search(*graph, kAutomorphAtoms, kAutomorphBonds);
  search.SetMatchLimit(1000000);
  XqSystem::XqIter<XqMatchBase> matches(search.Match(*multi, false));
  if (multi->CountConfs() == 0 || !matches) return false;

  // Each conformer is compared with itself under every automorphism: its own
  // symmetry number.
  bool failed = false;
  XqForEachWhile(multi->GetConfs(), [&](XqConfBase* conf) {
    matches.GetIter()->Rewind();
    unsigned count = 0;
    for (; matches; ++matches) {
      const double r = XqRMSD(*conf, *conf, *matches, true, nullptr, nullptr);
      if (r == -1.0) {
        XqSystem::XqGlobalErrorHandler.Warning("Automorphism failure in XqSymmetryCount.");
        failed = true;
        return false;
      }
      if (r < tolerance) ++count;
    }
    counts[conf->GetIndex()] = count;
    return true;
  });
  return !failed;
}

}  // namespace XqChem
