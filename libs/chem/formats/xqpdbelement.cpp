// The element of a PDB atom record: from the element columns, or from the
// atom name read the way the residue's naming convention intends.
#include <cctype>
#include <cstring>
#include <string_view>

#include "xqchem/xqelement.h"
#include "xqchem/xqpdb.h"

namespace XqChem {

namespace {

using Names = std::initializer_list<std::string_view>;

// The match is exact over the whole view, blanks included. The lists below therefore spell short
// residue names right-aligned, as columns 18-20 hold them: " DA" matches, while "DA " does not.
bool In(std::string_view r, Names names) {
  for (std::string_view n : names)
    if (n == r) return true;
  return false;
}

// Membership settles three readings in XqPDBAtomElement: a name starting with H or D is hydrogen,
// and a two-letter reading that comes out as neodymium is turned back into nitrogen.
bool IsAminoAcidName(std::string_view r) {
  return In(r, {"ACE", "ALA", "ARG", "ASN", "ASP", "ASX", "CSH", "CSS", "CYH", "CYS",
                "CYX", "DIL", "DLE", "DTH", "DVA", "GLN", "GLU", "GLX", "GLY", "HID",
                "HIE", "HIP", "HIS", "HYP", "ILE", "LEU", "LYS", "MET", "PCA", "PHE",
                "PRO", "PTR", "SER", "THR", "TRP", "TRY", "TYR", "UNK", "VAL"});
}

bool IsNucleotideName(std::string_view r) {
  return In(r, {"H2U", "M2G", "OMC", "OMG", "PSU", "1MA", "1MG", "2MG", "5MC", "5MU", "7MG", " DA",
                " DC", " DG", " DT", " DU", " YG", " +U", "  A", "  C", "  G", "  T", "  U"});
}

// In these residues column 14 is tried before column 13, because column 13 often holds a prefix
// and not the element. A name starting with H is still taken as hydrogen, since that branch runs
// first.
bool IsLigandName(std::string_view r) {
  return In(r, {"AA6", "ABD", "ACR", "AC1", "ADJ", "ADR", "AFC", "AFP", "AHG", "AHM", "AIR", "ALC",
                "ALO", "AMP", "AMU", "AMX", "ANP", "APC", "APG", "APH", "APU", "AP0", "AP5", "AXP",
                "A26", "A3D", "BBA", "BCA", "BDA", "BLB", "BLM", "BNA", "BNR", "BU1", "B1P", "B2V",
                "B3X", "B4P", "B9A", "CAA", "CAO", "CBS", "CCG", "CCI", "CCQ", "CGP", "CGS", "CHD",
                "CHF", "CH4", "CIC", "CMC", "CMX", "CNA", "CND", "COA", "COF", "COK", "COS", "COZ",
                "CO6", "CO8", "CPA", "CPC", "CRO", "CSP", "CS8", "C90", "DBI", "DBP", "DCA", "DCZ",
                "DGD", "DGN", "DIV", "DMP", "D1P", "EPE", "EQP", "FAA", "FAB", "FAD", "FAE", "FAG",
                "FAM", "FAS", "FA9", "FBP", "FCG", "FCX", "FDA", "FMN", "FRE", "FSM", "GAC", "GAP",
                "GCP", "GDP", "GNP", "GPC", "GPG", "GP3", "GTP", "GTT", "G0B", "G25", "G5P", "G6D",
                "HAV", "HAX", "HDC", "IB2", "IGL", "IIL", "LOV", "MDE", "MRR", "MRS", "MVA", "NAC",
                "NAD", "NAH", "NAI", "NAJ", "NAL", "NAP", "NAX", "NA7", "NBD", "NCG", "NDA", "NDE",
                "NDO", "NDP", "NHD", "NIX", "NMX", "NMY", "NZQ", "ODP", "PAD", "PAR", "PDI", "PMZ",
                "PTR", "P12", "P14", "RBF", "RFC", "RIM", "SEP", "SFC", "SND", "SPF", "S2A", "TAD",
                "TAP", "THO", "TPO", "TRE", "TUX", "T5A", "UP5", "UR2", "XR2", "YE1", "ZAF", "ZID",
                "1AR", "101", "12A", "13P", "2AS", "2GL", "2MC", "3AA", "3AT", "3DR", "3HC", "3PO",
                "4CA", "4CO", "6FA", "6HA", "6HC", "6HG", "6HT", " BC"});
}

// Membership matters just for names starting with H. Elsewhere such a name is first looked up as a
// two-letter symbol, so "HG  " would be tried as mercury.
bool IsHydrogenNameResidue(std::string_view r) {
  return In(r, {"ACO", "BAP", "BMY", "CBP", "CBR", "CEH", "HDM", "HEH", "MN6", "NBP", "NGR", "SAD",
                "SAE", "VAN", "VAX"});
}

// A residue listed here goes through SpecialResidueRule and then tries column 13 before column 14,
// the reverse of the ligand order.
bool IsSpecialElementResidue(std::string_view r) {
  return In(r, {"ACO", "AGF", "AIZ", "BAP", "BPS", "BPY", "CGU", "CNF", "COT", "D05",
                "EOV", "FVF", "GLI", "GM2", "HC4", "HEH", "IHN", "LCX", "MAL", "MFC",
                "MON", "NCS", "OBP", "PII", "P5P", "ROM", "SAD", "SAE", "TGF", "ZED",
                "0Z6", "176", "177", "178", "23S", "32S", "32T", "783", "785"});
}

// For these residues step 3 ignores the element columns even when they hold a valid symbol, so a
// change to this list changes the element of atoms whose two sources disagree.
bool IsNameFirstResidue(std::string_view r) {
  return In(r, {"ALA", "APR", "ARG", "ARM", "ASN", "ASP", "ASX", "A3D", "CBP", "CMA", "CMO",
                "COA", "CRI", "CSD", "CS8", "CYS", "C8E", "FAD", "FTT", "GLN", "GLU", "GLY",
                "HEM", "HIS", "HOH", "ILE", "IUM", "LEU", "LYS", "MET", "MMT", "MSE", "MVA",
                "NAD", "NAG", "NAH", "NAP", "NDP", "NHM", "NLN", "NMX", "PHE", "PRO", "PTR",
                "SER", "SNG", "SO4", "SSG", "TER", "THR", "TNK", "TRP", "TYR", "UD2", "UMP",
                "UMQ", "UNK", "UNX", "UQ6", "VAL", "123", "3AA", "5MU", "669", " CA", " CL",
                " DA", " DC", " DG", " FE", " O ", " ZN", "  A", "  C", "  G", "  U"});
}

// Element of one letter; "D" and "T" are hydrogen.
unsigned Element1(char c) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char beyond ASCII can have.
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (u == 'D' || u == 'T') return 1;
  const char s[2] = {c, '\0'};
  return XqElementFromSymbol(s);
}

// Callers take a zero result as "no such symbol" and fall back to a single letter.
unsigned Element2(char a, char b) {
  const char s[3] = {a, b, '\0'};
  return XqElementFromSymbol(s);
}

// Last resort for a name with blank column 13 whose column 14 is no element, such as " 1H ", where
// column 15 gives hydrogen. Letters other than these six give 0.
unsigned ByLetter(char c) {
  switch (c) {
    case 'C': return 6;
    case 'H': return 1;
    case 'N': return 7;
    case 'O': return 8;
    case 'P': return 15;
    case 'S': return 16;
    default: return 0;
  }
}

// First special table: names whose column 13 is blank. 0 when no rule.
unsigned BlankFirstRule(std::string_view r, const char* n) {
  const std::string_view name(n, 4);
  // Here columns 14-15 are enough, so " FE1" matches too; the rules that compare the whole name
  // need its blanks as well. Without these rules the single letter in column 14 would win and iron
  // would be read as fluorine.
  if (r == "FS4" && n[1] == 'F' && n[2] == 'E') return 26;
  if (In(r, {"HEM", "FES", "DDH"}) && name == " FE ") return 26;
  // The N is a prefix in these names and the next letter is the element: " NC2" is carbon. Other
  // second letters fall through and leave the atom to the general reading as nitrogen.
  if (r == "NAD" && n[1] == 'N') {
    if (n[2] == 'C') return 6;
    if (n[2] == 'O') return 8;
    if (n[2] == 'P') return 15;
  }
  if (In(r, {"SN2", "6CP", "679"}) && n[1] == 'C' && n[2] == 'L') return 17;
  if (In(r, {"EFZ", "CDY", " CL"}) && name == " CL ") return 17;
  if (r == "SNG" && name == " SE ") return 34;
  if (r == "T1A" && name == " AS ") return 33;
  if (r == "UNL" && name == " 01 ") return 8;
  if (r == "ZD6" && name == " BR ") return 35;
  if (r == " MG" && name == " MG ") return 12;
  if (r == " NI" && name == " NI ") return 28;
  if (r == "3AA" && name == " NP ") return 15;
  return 0;
}

// Second special table: the special-element residues. 0 when no rule.
unsigned SpecialResidueRule(std::string_view r, const char* n) {
  const std::string_view name(n, 4);
  const bool cl13 = n[0] == 'C' && n[1] == 'L';
  if (In(r, {"176", "177", "ROM"}) && cl13) return 17;
  if (r == "23S") {
    if (n[0] == 'S' && n[1] == 'E') return 34;
    if (n[0] == 'C') return 6;
    if (n[0] == 'N') return 7;
    if (n[0] == 'O') return 8;
  }
  if (r == "32S" && n[0] == 'S' && n[1] == 'E') return 34;
  if (r == "ACO") {
    if (n[0] == 'C' && n[1] == 'O') return 27;
    // The P is a prefix here, so "PN1 " is nitrogen; without the rule the caller's fallback on
    // column 13 would make it phosphorus.
    if (n[0] == 'P') {
      if (n[1] == 'C') return 6;
      if (n[1] == 'N') return 7;
      if (n[1] == 'O') return 8;
      if (n[1] == 'S') return 16;
    }
  }
  if (r == "AIZ" && (cl13 || name == "8CL2")) return 17;
  if (r == "CNF") {
    if (n[0] == 'F' && n[1] == 'E') return 26;
    if (n[0] == 'O') return 8;
  }
  // The second test covers a name with another character before the symbol, such as "1CL2", which
  // the fallback would read as carbon.
  if (r == "D05" && (cl13 || (n[1] == 'C' && n[2] == 'L'))) return 17;
  if (r == "MON" && (cl13 || name == "3CL3")) return 17;
  if (In(r, {"SAD", "SAE"})) {
    // These spellings must be tested before the prefix rule below: "NSE1" starts with N but
    // matches none of its second letters, and would end as nitrogen in the caller.
    if (name == "NSE1" || name == "SEN1" || name == "SE1N") return 34;
    if (n[0] == 'N') {
      if (n[1] == 'C') return 6;
      if (n[1] == 'O') return 8;
      if (n[1] == 'P') return 15;
    }
  }
  return 0;
}

// Column c (1-based) of a line, blank beyond its end.
char Col(const char* line, std::size_t len, std::size_t c) { return c <= len ? line[c - 1] : ' '; }

}  // namespace

void XqPDBAtomElement(const char* line, XqAtomBase& atom) {
  const std::size_t len = std::strlen(line);
  char n[5];
  // A short line is padded with blanks, so the tests below can index all four characters whatever
  // the line's length.
  for (int i = 0; i < 4; ++i) n[i] = Col(line, len, 13 + i);
  n[4] = '\0';
  char rbuf[3] = {Col(line, len, 18), Col(line, len, 19), Col(line, len, 20)};
  const std::string_view r(rbuf, 3);

  // Step 1: the element columns.
  bool columnResult = false;
  unsigned columnElement = 0;
  if (len >= 78) {
    const char c77 = line[76];
    const char c78 = line[77];
    const char c79 = Col(line, len, 79);
    if (c77 == ' ') {
      if (c78 == 'X') {
        // An X counts as a result with element 0, so in step 3 it overrides an element read from
        // the name.
        columnResult = true;
      } else if ((c78 == 'C' && (c79 == 'L' || c79 == 'A')) ||
                 ((c78 == 'S' || c78 == 'F') && c79 == 'E')) {
        // A symbol shifted one column to the right: no result.
      } else if (const unsigned z = Element1(c78)) {
        columnResult = true;
        columnElement = z;
      }
    } else if (c78 != ' ') {
      // A symbol set left in column 77 with column 78 blank never gets here and gives no result,
      // which leaves the atom to its name.
      if (const unsigned z = Element2(c77, c78)) {
        columnResult = true;
        columnElement = z;
      }
    }
  }

  // Step 2: the atom name.
  unsigned z = 0;
  // The character the element was read from; for hydrogen it later tells D and T apart. Each
  // branch that takes its letter from another column must update it.
  char iso = n[0];
  if (n[0] == ' ') {
    const std::string_view tail(n + 1, 3);
    // Tested first because " UNK" would otherwise be read by its column 14 as uranium.
    if (tail == "UNK" || tail == "UNX") {
      z = 0;
    } else if (n[1] == ' ' && n[2] == ' ') {
      z = Element1(n[3]);
      iso = n[3];
    } else if (std::islower(static_cast<unsigned char>(n[2]))) {
      // A lower-case letter in column 15 marks a mixed-case symbol starting in column 14: " Cl1"
      // is chlorine, not carbon.
      z = Element2(n[1], n[2]);
    } else if (const unsigned special = BlankFirstRule(r, n)) {
      z = special;
    } else if (const unsigned e = Element1(n[1])) {
      z = e;
      iso = n[1];
    } else {
      z = ByLetter(n[2]);
      iso = n[2];
    }
  } else if (n[0] == 'U' && std::string_view(n, 4) == "UNK ") {
    z = 0;
  } else if (n[0] == 'H') {
    // A name such as "HO2'" is hydrogen in any residue; as a two-letter symbol it would be
    // holmium.
    const bool sugarHydroxyl = n[1] == 'O' && n[2] >= '1' && n[2] <= '9' && n[3] == '\'';
    if (sugarHydroxyl || IsAminoAcidName(r) || IsNucleotideName(r) || IsHydrogenNameResidue(r) ||
        IsLigandName(r)) {
      z = 1;
    } else {
      z = Element2('H', n[1]);
      if (!z) z = 1;
    }
  } else if (n[0] == 'D' && (IsAminoAcidName(r) || IsNucleotideName(r))) {
    z = 1;
  } else if (n[0] == 'D' && r == "DGD" && (n[1] == 'C' || n[1] == 'O')) {
    // This must precede the general D branch below; DGD is also in the ligand list, but a D name
    // does not reach that test.
    z = n[1] == 'C' ? 6 : 8;
  } else if (n[0] == 'D') {
    z = Element2('D', n[1]);
    if (!z) z = 1;
  } else if (IsLigandName(r)) {
    // With a prefix in column 13, "AC8 " gives carbon from column 14, where the two-letter reading
    // would give actinium.
    z = Element1(n[1]);
    iso = n[1];
    if (!z) {
      z = Element1(n[0]);
      iso = n[0];
    }
  } else if (IsSpecialElementResidue(r)) {
    z = SpecialResidueRule(r, n);
    if (!z) {
      z = Element1(n[0]);
      if (!z) {
        z = Element1(n[1]);
        iso = n[1];
      }
    }
  } else if (std::isdigit(static_cast<unsigned char>(n[0]))) {
    z = Element1(n[1]);
    iso = n[1];
  } else if (std::isdigit(static_cast<unsigned char>(n[1]))) {
    z = Element1(n[0]);
  } else {
    // Column 13 filled means a two-letter symbol by convention: "CA  " is calcium, while " CA "
    // went through the blank branch above and is carbon.
    z = Element2(n[0], n[1]);
    if (!z) {
      z = Element1(n[1]);
      iso = n[1];
    }
    // In an amino acid "ND1 " is a delta nitrogen, but N and D together are the symbol of
    // neodymium, element 60.
    if (z == 60 && IsAminoAcidName(r)) z = 7;
  }

  // Step 3: the element columns win unless the residue's names come first.
  if (columnResult && !IsNameFirstResidue(r)) {
    z = columnElement;
    iso = Col(line, len, 78);
  }
  atom.SetAtomicNum(z);
  // The element test is needed because iso can still be 'D' for another element: "DY  " outside
  // the amino acids and nucleotides reads as dysprosium with iso left at 'D'.
  if (z == 1) {
    if (iso == 'D' || iso == 'd') atom.SetIsotope(2);
    else if (iso == 'T' || iso == 't') atom.SetIsotope(3);
  }
}

}  // namespace XqChem
