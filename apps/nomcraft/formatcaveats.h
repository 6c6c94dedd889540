// What a file of the output format cannot give back to the programs that
// read it: said once per file, at the first record it concerns.
#ifndef APPS_NOMCRAFT_FORMATCAVEATS_H
#define APPS_NOMCRAFT_FORMATCAVEATS_H

#include "xqchem/xqmolbase.h"

namespace Nomcraft {

class FormatCaveats {
 public:
  // For records of the format code, written with or without a drawing.
  FormatCaveats(unsigned format, bool depict);

  // Called before each record is written.
  void Note(const XqChem::XqMolBase& mol);

 private:
  unsigned m_format;
  bool m_oneMolecule;         // readers take the first molecule of a file only
  bool m_stereoNeedsDrawing;  // E/Z and R/S reach readers only through coordinates
  bool m_firstWritten = false;
  bool m_saidOneMolecule = false;
  bool m_saidStereo = false;
};

}  // namespace Nomcraft

#endif  // APPS_NOMCRAFT_FORMATCAVEATS_H
