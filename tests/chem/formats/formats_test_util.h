// Helpers of the format tests.
#ifndef NOMCRAFT_TESTS_FORMATS_TEST_UTIL_H
#define NOMCRAFT_TESTS_FORMATS_TEST_UTIL_H

#include <sstream>
#include <string>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolstream.h"
#include "xqchem/xqsmiles.h"

namespace XqTest {

// Turns SMILES into titled molecules, molecules into the text a format writer produces, and text
// into lines, so that format tests can compare results in memory without files.
inline XqChem::XqGraphMol FromSmiles(const std::string& smiles, const char* title = "") {
  XqChem::XqGraphMol mol;
  XqChem::XqReadSmilesInto(*mol, smiles);
  mol->SetTitle(title);
  return mol;
}

// Everything the writer of the format produces for the molecules.
inline std::string WriteToString(unsigned format, std::vector<XqChem::XqMolBase*> mols,
                                 unsigned flavor = ~0u) {
  // A flavour of ~0u means none was given and leaves the stream's own default for the format in
  // place.
  XqChem::xqmolostream os;
  os.SetFormat(format);
  if (flavor != ~0u) os.SetFlavor(format, flavor);
  os.openstring(false);
  for (XqChem::XqMolBase* mol : mols) XqChem::XqWriteMolToStream(os, *mol);
  return os.GetString();
}

// A final newline adds no empty line, and empty text gives an empty list, which tests can compare
// with "nothing written".
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace XqTest

#endif
