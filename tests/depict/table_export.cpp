// Writes the built-in template table as SD records for the RDKit checks:
// one record per row in table order, the key as title, atoms in canonical
// order at the row's coordinates, the key's bonds.
#include <cstdio>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqdepict/xqringtemplates.h"

using namespace XqChem;

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) return 1;
  const auto& t = XqDepict::XqBuiltinRingTemplates();
  for (int r = 0; r < t.count; ++r) {
    XqGraphMol mol(1);
    XqReadSmilesInto(*mol, t.rows[r].key);
    XqOrderAtomsCanonically(*mol);
    std::vector<unsigned> pos(mol->GetAtomIndexLimit(), 0);
    std::vector<XqAtomBase*> atoms;
    for (XqAtomBase& a : XqAtomsOf(*mol)) {
      pos[a.GetIndex()] = static_cast<unsigned>(atoms.size());
      atoms.push_back(&a);
    }
    std::fprintf(out, "%s\n  xqdepict\n\n%3zu%3u  0  0  0  0  0  0  0  0999 V2000\n", t.rows[r].key,
                 atoms.size(), mol->CountBonds());
    const float* xy = t.coords + t.rows[r].coordStart;
    for (std::size_t k = 0; k < atoms.size(); ++k) {
      const unsigned z = atoms[k]->GetAtomicNum();
      const char* sym = z == 7 ? "N" : z == 8 ? "O" : z == 26 ? "Fe" : "C";
      std::fprintf(out, "%10.4f%10.4f%10.4f %-3s 0  0  0  0  0  0  0  0  0  0  0  0\n", xy[2 * k],
                   xy[2 * k + 1], 0.0, sym);
    }
    for (XqBondBase& b : XqBondsOf(*mol))
      std::fprintf(out, "%3u%3u  1  0\n", pos[b.GetBeginIndex()] + 1, pos[b.GetEndIndex()] + 1);
    std::fprintf(out, "M  END\n$$$$\n");
  }
  std::fclose(out);
  return 0;
}
