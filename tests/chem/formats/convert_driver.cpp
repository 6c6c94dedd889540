// Reads every molecule of one file and writes it to another, each format
// chosen by its file's extension, for the interoperability checks.
//
// Usage: xqchem_formats_convert_driver <input> <output>
#include <cstdio>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"

using namespace XqChem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <input> <output>\n", argv[0]);
    return 2;
  }
  xqmolistream in(argv[1]);
  xqmolostream out(argv[2]);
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
