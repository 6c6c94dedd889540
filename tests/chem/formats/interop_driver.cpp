// Reads the molecules of an SD file and writes each of them as SD, gzip SD,
// SMILES and isomeric SMILES (wedge and hash marks recomputed from the
// molecule's stereo and its 2D layout first), for the interoperability check.
//
// Usage: xqchem_formats_interop_driver <input.sdf> <output prefix>
#include <cstdio>
#include <string>

#include "xqchem/xqmdl.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"

using namespace XqChem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <input.sdf> <output prefix>\n", argv[0]);
    return 2;
  }
  xqmolistream in(argv[1]);
  const std::string prefix = argv[2];
  xqmolostream sd(prefix + ".sdf");
  xqmolostream gz(prefix + ".sdf.gz");
  xqmolostream smi(prefix + ".smi");
  xqmolostream ism(prefix + ".ism");
  XqGraphMol mol;
  int count = 0, status = 0;
  while (XqReadMolFromStream(in, mol)) {
    ++count;
    if (mol->GetDimension() == 2) XqAssignWedgeHashBonds(*mol);
    const XqMolBase& m = *mol;
    for (xqmolostream* os : {&sd, &gz, &smi, &ism})
      if (XqWriteMolToStream(*os, m) != 0) status = 1;
  }
  for (xqmolostream* os : {&sd, &gz, &smi, &ism})
    if (!os->close()) status = 1;
  std::printf("%d\n", count);
  return status;
}
