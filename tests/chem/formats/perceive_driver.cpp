// Reads the molecules of an SD file, perceives their residues and prints one
// line per atom in the perceived order: molecule number, the atom's position
// in the input, residue name, residue number, chain and atom name (fields
// separated by '|'); also writes the perceived molecules as PDB. For the
// residue perception checks against RDKit.
//
// Usage: xqchem_formats_perceive_driver <input.sdf> <output.pdb>
#include <cstdio>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqresidue.h"

using namespace XqChem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <input.sdf> <output.pdb>\n", argv[0]);
    return 2;
  }
  xqmolistream in(argv[1]);
  xqmolostream pdb(argv[2]);
  XqGraphMol mol;
  int count = 0;
  while (XqReadMolFromStream(in, mol)) {
    unsigned position = 0;
    for (XqAtomBase& a : XqAtomsOf(*mol)) a.SetMapIndex(++position);
    XqPerceiveResidues(*mol, 0);
    for (XqAtomBase& a : XqAtomsOf(*mol)) {
      const XqResidue& r = XqAtomResidue(a);
      std::printf("%d|%u|%s|%d|%c|%s\n", count, a.GetMapIndex() - 1, r.GetName().c_str(),
                  r.GetResidueNumber(), r.GetChainId(), a.GetName());
      a.SetMapIndex(0);
    }
    XqWriteMolToStream(pdb, *mol);
    ++count;
  }
  return pdb.close() ? 0 : 1;
}
