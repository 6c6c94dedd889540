// Reads every molecule of one file and writes it to another, each format
// chosen by its file's extension, for the interoperability checks.
//
// Usage: xqchem_formats_convert_driver <input> <output> [output flavour]
// (the flavour word of the output format, hexadecimal, for the writer's
// options).
#include <cstdio>
#include <cstdlib>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"

using namespace XqChem;

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s <input> <output> [output flavour]\n", argv[0]);
    return 2;
  }
  xqmolistream in(argv[1]);
  xqmolostream out(argv[2]);
  if (argc == 4 &&
      !out.SetFlavor(out.GetFormat(), static_cast<unsigned>(std::strtoul(argv[3], nullptr, 16))))
    return 2;
  XqGraphMol mol;
  int count = 0;
  while (XqReadMolFromStream(in, mol)) {
    ++count;
    XqWriteMolToStream(out, *mol);
  }
  const bool closed = out.close();
  std::printf("%d\n", count);
  return closed ? 0 : 1;
}
