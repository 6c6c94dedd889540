/*
 * Reads the bytes as an SD stream of query records, builds a query from each one that parses and
 * runs it once over a shared target molecule; match results are discarded, since reaching the end
 * is the check.
 */
#include "mdlqueryfuzz_checks.h"

#include "xqchem/xqformat.h"
#include "xqchem/xqmdlquery.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqqmolhandle.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqsubsearch.h"

namespace XqTest {

namespace {

const XqChem::XqGraphMol& Targets() {
  static const XqChem::XqGraphMol targets = [] {
    XqChem::XqGraphMol mol;
    XqChem::XqReadSmilesInto(*mol, "c1ccncc1CC(=O)[O-].C/C=C/Cl.[NH4+].C1CC2CCC1C2O", false, false);
    return mol;
  }();
  return targets;
}

}  // namespace

unsigned CheckMDLQueryRead(const std::uint8_t* data, std::size_t size) {
  XqChem::xqmolistream is;
  is.SetFormat(XqChem::XqFormat::SDF);
  if (!is.openstring(data, size)) return 0;
  unsigned count = 0;
  // Bounded: a reader that does not advance must not hang the check.
  for (int i = 0; i < 32 && is.HasMore(); ++i) {
    XqChem::XqQMol query;
    // Cycles through the sixteen flag values, so pass 0 and pass 16 both get 0 and pass 17 gets 1.
    const unsigned flags = static_cast<unsigned>(i) & 0xF;
    if (!XqChem::XqReadMDLQuery(is, *query, flags)) continue;
    ++count;
    XqChem::XqSubSearch search(*query);
    if (search.IsValid()) search.SingleMatch(*Targets());
  }
  return count;
}

}  // namespace XqTest
