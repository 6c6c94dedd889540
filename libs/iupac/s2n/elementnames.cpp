// Element names (American spelling), systematic names of the elements from
// 112 on, and the element stems of replacement prefixes.
#include <cstdio>

#include "xqiupac/namevocabulary.h"

namespace XqIUPAC {

namespace {

// The index is the atomic number, so entries can't be reordered or left out. Slot 0 holds the
// placeholder "BLAH", and the last slot is 111; the bounds in ElementNameTable and ElementName
// depend on this size.
const char* const kElementNames[112] = {
    "BLAH",         "hydrogen",     "helium",      "lithium",      "beryllium",    "boron",
    "carbon",       "nitrogen",     "oxygen",      "fluorine",     "neon",         "sodium",
    "magnesium",    "aluminum",     "silicon",     "phosphorus",   "sulfur",       "chlorine",
    "argon",        "potassium",    "calcium",     "scandium",     "titanium",     "vanadium",
    "chromium",     "manganese",    "iron",        "cobalt",       "nickel",       "copper",
    "zinc",         "gallium",      "germanium",   "arsenic",      "selenium",     "bromine",
    "krypton",      "rubidium",     "strontium",   "yttrium",      "zirconium",    "niobium",
    "molybdenum",   "technetium",   "ruthenium",   "rhodium",      "palladium",    "silver",
    "cadmium",      "indium",       "tin",         "antimony",     "tellurium",    "iodine",
    "xenon",        "cesium",       "barium",      "lanthanum",    "cerium",       "praseodymium",
    "neodymium",    "promethium",   "samarium",    "europium",     "gadolinium",   "terbium",
    "dysprosium",   "holmium",      "erbium",      "thulium",      "ytterbium",    "lutetium",
    "hafnium",      "tantalum",     "tungsten",    "rhenium",      "osmium",       "iridium",
    "platinum",     "gold",         "mercury",     "thallium",     "lead",         "bismuth",
    "polonium",     "astatine",     "radon",       "francium",     "radium",       "actinium",
    "thorium",      "protactinium", "uranium",     "neptunium",    "plutonium",    "americium",
    "curium",       "berkelium",    "californium", "einsteinium",  "fermium",      "mendelevium",
    "nobelium",     "lawrencium",   "rutherfordium", "dubnium",    "seaborgium",   "bohrium",
    "hassium",      "meitnerium",   "darmstadtium", "roentgenium"};

// Replacement stems by atomic number; nullptr where an element has none.
const char* const kElementStems[104] = {
    nullptr,   nullptr,     nullptr,  nullptr,   "beryll",  "bor",       "carb",    "az",
    "ox",      "fluor",     nullptr,  nullptr,   "magnes",  "alumin",    "sil",     "phosph",
    "thi",     "chlor",     nullptr,  nullptr,   "calc",    "scand",     "titan",   "vanad",
    "chrom",   "mangan",    "ferr",   "cobalt",  "nickel",  "cupr",      "zinc",    "gall",
    "germ",    "ars",       "selen",  "brom",    nullptr,   nullptr,     "stront",  "yttr",
    "zircon",  "niob",      "molybd", "technet", "ruthen",  "rhod",      "pallad",  "argent",
    "cadm",    "ind",       "stann",  "stib",    "tellur",  "iod",       nullptr,   nullptr,
    "bar",     "lanthan",   "cer",    "praseodym", "neodym", "prometh",  "samar",   "europ",
    "gadolin", "terb",      "dyspros", "holm",   "erb",     "thul",      "ytterb",  "lutet",
    "hafn",    "tantal",    "tungst", "rhen",    "osm",     "irid",      "platin",  "aur",
    "mercur",  "thall",     "plumb",  "bism",    "polon",   "astat",     nullptr,   nullptr,
    "rad",     "actin",     "thor",   "protactin", "uran",  "neptun",    "pluton",  "americ",
    "cur",     "berkel",    "californ", "einstein", "ferm", "mendelev",  "nobel",   "lawrenc"};

}  // namespace

// Numbers past the table give the same "BLAH" as slot 0, so the result is never null and can be
// printed directly.
const char* ElementNameTable(unsigned z) { return z < 112 ? kElementNames[z] : "BLAH"; }

// Null has two sources here, a number past the table and an element without a stem, such as
// helium. Callers must test the result before using it as text.
const char* ElementStem(unsigned z) { return z < 104 ? kElementStems[z] : nullptr; }

// Gives the root of one digit of an atomic number. The digit that follows is passed as next,
// because the spelling depends on it; next = 10, which is no digit, says that the "ium" ending
// follows.
std::string ElementDigitRoot(unsigned digit, unsigned next) {
  static const char* const kRoots[10] = {"nil", "un", "bi", "tri", "quad",
                                         "pent", "hex", "sept", "oct", "enn"};
  if (digit > 9) return "BLAH";
  // "bi" and "tri" drop their last letter before "ium" so that the i is not doubled: 112 gives
  // "un", "un", "b" and so "ununbium".
  if (next == 10) {
    if (digit == 2) return "b";
    if (digit == 3) return "tr";
  }
  // "enn" before "nil" would give three n in a row, so one is dropped: 190 becomes "unennilium".
  if (digit == 9 && next == 0) return "en";
  return kRoots[digit];
}

std::string ElementName(unsigned z, unsigned mass) {
  char buffer[96];
  // The hydrogen isotopes have names of their own, so this case comes before the general one. A
  // mass of 0 or above 3 falls to "hydrogen", and the mass number is then not shown.
  if (z == 1) {
    switch (mass) {
      case 1: return "protium";
      case 2: return "deuterium";
      case 3: return "tritium";
      default: return "hydrogen";
    }
  }
  if (z >= 2 && z <= 111) {
    // A mass of 0 means that no isotope is named. Otherwise the number follows a hyphen: z = 6
    // with mass 13 gives "carbon-13".
    if (mass == 0) return kElementNames[z];
    std::snprintf(buffer, sizeof buffer, "%s-%u", kElementNames[z], mass);
    return buffer;
  }
  // The systematic name is built from exactly three digits. The upper limit of 999 keeps d1 a
  // single digit, and the lower one starts where the name table ends.
  if (z >= 112 && z <= 999) {
    const unsigned d1 = z / 100, d2 = z / 10 % 10, d3 = z % 10;
    // Each root is given its right-hand neighbour, and the last gets 10 for the ending. For 118
    // the digits 1, 1, 8 give "un", "un", "oct", hence "ununoctium".
    const std::string a = ElementDigitRoot(d1, d2), b = ElementDigitRoot(d2, d3),
                      c = ElementDigitRoot(d3, 10);
    if (mass == 0)
      std::snprintf(buffer, sizeof buffer, "%s%s%sium", a.c_str(), b.c_str(), c.c_str());
    else
      std::snprintf(buffer, sizeof buffer, "%s%s%sium-%u", a.c_str(), b.c_str(), c.c_str(), mass);
    return buffer;
  }
  // Reached for z = 0 and z above 999. The text matches the placeholder of the table, so a caller
  // can recognise it by comparison.
  return "BLAH";
}

std::string ElementName(const XqChem::XqAtomBase& atom) {
  return ElementName(atom.GetAtomicNum(), atom.GetIsotope());
}

}  // namespace XqIUPAC
