// SMILES, isomeric SMILES and canonical SMILES records: one molecule a line,
// the SMILES text, then a blank and the title when there is one.
#include <string>
#include <vector>

#include "xqchem/xqsmiles.h"
#include "xqchem/xqstereo3d.h"
#include "xqformattable.h"

namespace XqChem {

namespace {
constexpr std::size_t kSmilesLineLimit = 32766;
}

// Passes over blank lines, comment lines and lines that begin with a space or tab, then parses the
// first line left. The parser's answer is returned as it is, so a rejected line gives false just
// as the end of input does, and the next call goes on with the line after it.
bool XqReadSmilesRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor) {
  thread_local std::vector<char> line(kSmilesLineLimit + 1);
  XqPlatform::xqistream& in = is.GetCurrent();
  while (in.getline(line.data(), kSmilesLineLimit)) {
    const char c = line[0];
    if (c == '\0' || c == '#' || c == ' ' || c == '\t') continue;
    return XqReadSmilesInto(mol, line.data(), (flavor & XqSmilesReadFlag::KeepBondTypes) != 0,
                            (flavor & XqSmilesReadFlag::Strict) != 0);
  }
  return false;
}

int XqWriteSmilesRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor) {
  XqApplyAromaticFlavor(flavor, mol, XqAromaticModelDefault, true, 0, false);
  // Stereo is worked out from the coordinates when the flavor asks for it and the molecule has
  // three dimensions. It has to come before XqSmilesOf, which builds the text from the molecule as
  // it then stands.
  if ((flavor & XqSmilesWriteFlag::Stereo) && mol.GetDimension() >= 3) {
    XqMarkStereoCandidates(mol);
    XqBondStereoFrom3D(mol);
    XqAtomStereoFrom3D(mol);
  }
  thread_local std::string text;
  XqSmilesOf(text, mol, flavor & XqSmilesWriteFlag::All);
  XqPlatform::xqostream& out = os.GetCurrent();
  out.write(text.data(), text.size());
  const char* title = mol.GetTitle();
  if (title && *title) {
    out.put(' ');
    out << title;
  }
  XqPlatform::xqendl(out);
  return 0;
}

}  // namespace XqChem
