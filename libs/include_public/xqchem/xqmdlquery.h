// MDL query molfiles: atom lists, any-atom symbols, hydrogen, ring-bond,
// substitution and unsaturation conditions, bond-type alternatives, ring or
// chain topology and stereo care, read as generic data on an ordinary
// molecule and turned into a query molecule for substructure search.
#ifndef XQCHEM_XQMDLQUERY_H
#define XQCHEM_XQMDLQUERY_H

#include "xqchem/xqmolbase.h"
#include "xqchem/xqqmolbase.h"
#include "xqsystem/xqbitvector.h"

namespace XqChem {

class xqmolistream;

// Build flags of XqBuildMDLQueryExpressions.
namespace XqMDLQueryFlag {
enum : unsigned {
  // Drawn hydrogens become hydrogen-count conditions on their neighbours.
  NoExplicitH = 0x1,
  // Bonds that cannot be aromatic do not match aromatic bonds.
  StrictAromatic = 0x2,
  // Chain bonds match chain bonds only.
  ChainBonds = 0x4,
  // Aromatic ring atoms, stereo of mapped reaction atoms, product hydrogen
  // counts and component numbers.
  Extended = 0x8,
};
}

// A query molfile read in query mode into mol (features as generic data),
// with the aromaticity that the stream's input flavour for its format asks.
bool XqReadMDLQueryMolecule(xqmolistream& is, XqMolBase& mol);
// A query molfile (or query RXN file) read and built into query.
bool XqReadMDLQuery(xqmolistream& is, XqQMolBase& query, unsigned flags);
bool XqReadRXNQuery(xqmolistream& is, XqQMolBase& query, unsigned flags);

// Replaces query by the query built from source's query data; true.
bool XqBuildMDLQueryExpressions(XqQMolBase& query, const XqMolBase& source, unsigned flags);
// Some atom is an atom list, "A" or "Q", or some bond's type is not single,
// double or triple.
bool XqHasMDLQueryFeatures(const XqMolBase& mol);
// The elements a query atom of source allows (bits by atomic number).
XqSystem::XqBitVector XqMDLAllowedElements(const XqAtomBase& atom);
// Joins XqStereoExpr(value) to a query atom's or bond's expression; only
// values 1 and 2 (direction marks) are taken.
bool XqAndQAtomStereo(XqQBase& object, int value);

}  // namespace XqChem

#endif  // XQCHEM_XQMDLQUERY_H
