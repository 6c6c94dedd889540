// The het dictionary of the residue perception.
#include "xqhetdictionary.h"

#include <iterator>

namespace XqChem {

namespace {

// The SMILES is compared as text, so it must be exactly what the canonical writer emits; an
// equivalent spelling will not match. Names follow the canonical atom order, which can differ from
// the reading order of the SMILES: in ALF the aluminium is written second but named last. Each
// name fills four characters, blanks included, so the five atoms of ALF take 20. A name of the
// wrong width would shift the ones after it.
const XqHetEntry kEntries[] = {
    {"ALF", "F[Al](F)(F)F", " F1  F2  F3  F4 AL  "},
    {"AF3", "F[Al](F)F", " F1  F2  F3 AL  "},
    {"GOL", "[C]([C]([C][O])[O])[O]", " C1  C3  C2  O1  O3  O2 "},
    {"EDO", "[C]([C][O])[O]", " C1  C2  O1  O2 "},
    {"BME", "[C]([C][S])[O]", " C1  C2  O1  S2 "},
    {"FMT", "[C]([O])[O]", " C   O1  O2 "},
    {"NAD",
     "[C]1[C][C]([C]N([C]1)[C]2[C]([C]([C](O2)[C]O[P]([O])([O])O[P]([O])([O])O[C][C]3[C]([C]([C]("
     "O3)N4[C][N][C]5[C]4[N][C][N][C]5[N])[O])[O])[O])[O])[C]([N])[O]",
     "NC5 NC4 NC6 NC2 AC2 AC8 NC5*AC5*NC3 NC4*AC4*AC5 NC3*AC3*NC2*AC2*AC6 AC4 NC1*AC1*NC7 AN6 NN7 "
     "AN1 AN3 AN7 NN1 AN9 NO3*AO3*NO2*AO2*NO7 NO1 NO2 AO1 AO2 NO4*AO4*NO5*AO5* O3 NP  AP  "},
    {"ATP",
     "[C]1[N][C]([C]2[C]([N]1)N([C][N]2)[C]3[C]([C]([C](O3)[C]O[P]([O])([O])O[P]([O])([O])O[P]([O]"
     ")([O])[O])[O])[O])[N]",
     " C2  C8  C5* C4* C5  C3* C2* C6  C4  C1* N6  N1  N3  N7  N9  O3* O2* O1G O2G O3G O1A O2A O1B "
     "O2B O4* O5* O3B O3A PG  PA  PB "},
    {"ADP",
     "[C]1[N][C]([C]2[C]([N]1)N([C][N]2)[C]3[C]([C]([C](O3)[C]O[P]([O])([O])O[P]([O])([O])[O])[O])"
     "[O])[N]",
     " C2  C8  C5* C4* C5  C3* C2* C6  C4  C1* N6  N1  N3  N7  N9  O3* O2* O1B O2B O3B O1A O2A O4* "
     "O5* O3A PB  PA "},
    {"CAC", "[C][As]([C])([O])[O]", " C1  C2  O1  O2 AS  "},
    {"FAD",
     "[C][C]1[C][C]2[C]([C][C]1[C])N([C]3[C]([N]2)[C]([N][C]([N]3)[O])[O])[C][C]([C]([C]([C]O[P]("
     "[O])([O])O[P]([O])([O])O[C][C]4[C]([C]([C](O4)N5[C][N][C]6[C]5[N][C][N][C]6[N])[O])[O])[O])["
     "O])[O]",
     " C7M C8M C6  C9 AC2 AC8 AC5* C1* C5* C7  C8  C5A C9AAC4*AC5  C4AAC3*AC2*AC6 AC4  C10 C4 AC1* "
     "C2  C2* C4* C3*AN6 AN1 AN3 AN7  N5  N1  N3 AN9  N10AO3*AO2* O4  O2  O2* O4* O3*AO1 AO2  O1P "
     "O2PAO4*AO5* O5* O3PAP   P  "},
    {"EOH", "[C][C][O]", " C1  C2  O  "},
    {"DMS", "[C][S]([C])[O]", " C1  C2  O   S  "},
    {"HEM",
     "[C][C][C]1[C]([C]2[C][C]3[C]([C]([C]4N3[Fe]56N2[C]1[C][C]7N5[C]([C][C]8N6[C]([C]4)[C]([C]8[C]"
     ")[C][C][C]([O])[O])[C]([C]7[C])[C][C])[C][C][C]([O])[O])[C])[C]",
     " CBB CBC CMB CMC CMA CMD CHB CHC CHD CHA CAB CAC CAA CAD CBA CBD C2B C2C C3A C2D C1B C1C C4A "
     "C1D C4B C4C C1A C4D C3B C3C C2A C3D CGA CGD N B N C N A N D O1A O2A O1D O2DFE  "},
    {"NAG", "[C][C]([N][C]1[C]O[C]([C]([C]1[O])[O])[C][O])[O]",
     " C8  C1  C6  C2  C5  C3  C4  C7  N2  O6  O3  O4  O7  O5 "},
    {" SX", "[O][S]", " O   S  "},
    {"SO4", "[O]S([O])([O])[O]", " O1  O2  O3  O4  S  "},
    {"SO2", "[O]S[O]", " O1  O2  S  "},
    {"PEO", "[O][O]", " O1  O2 "},
    {"PO4", "[O][P]([O])([O])[O]", " O1  O2  O3  O4  P  "},
    {"PO2", "[O][P][O]", " O1  O2  P  "},
};

}  // namespace

// Compares row by row and returns the first exact match. The pointer refers to the static table,
// so it stays valid and must not be freed.
const XqHetEntry* XqFindHetEntry(const std::string& smiles) {
  for (const XqHetEntry& e : kEntries)
    if (smiles == e.smiles) return &e;
  // PerceiveHetGroups takes null to mean an unknown ligand and labels the fragment UNL.
  return nullptr;
}

// Returns the first row and writes the number of rows to count, whatever it held before. The table
// has no end marker, so callers need that count to stop.
const XqHetEntry* XqHetEntries(unsigned& count) {
  count = static_cast<unsigned>(std::size(kEntries));
  return kEntries;
}

}  // namespace XqChem
