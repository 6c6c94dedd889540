// Skeletal replacement prefixes ("a" prefixes): 2,4-dioxapentane,
// silacyclohexane, 1-azoniabicyclo..., 3-boranuidahexane, 2-oxa-4-thiapentane.
// Read on the characters of the normalised name as groups of locants, a
// multiplier that counts them, an element prefix and an ending.
#include <cstring>
#include <iterator>

#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

namespace {

// strncmp(p, text, strlen(text)) == 0 without the library calls: most
// texts differ at the first character, and this runs at every position.
bool StartsWith(const char* p, const char* text) {
  while (*text)
    if (*p++ != *text++) return false;
  return true;
}

struct Prefix {
  const char* text;
  unsigned element;
};

// Forms whose leading "A" is shared with a multiplier ending in "A".
const Prefix kElided[] = {{"Z", 7},     {"LUMIN", 13}, {"RS", 33},   {"RGENT", 47},
                          {"UR", 79},   {"STAT", 85},  {"CTIN", 89}, {"MERIC", 95}};

// Full forms; a text that starts another is listed after it.
const Prefix kFull[] = {
    {"BERYLL", 4},     {"BOR", 5},        {"CARB", 6},      {"AZ", 7},         {"OX", 8},
    {"FLUOR", 9},      {"MAGNES", 12},    {"ALUMIN", 13},   {"SIL", 14},       {"PHOSPH", 15},
    {"THI", 16},       {"CHLOR", 17},     {"CALC", 20},     {"SCAND", 21},     {"TITAN", 22},
    {"VANAD", 23},     {"CHROM", 24},     {"MANGAN", 25},   {"FERR", 26},      {"COBALT", 27},
    {"NICKEL", 28},    {"CUPR", 29},      {"ZINC", 30},     {"GALL", 31},      {"GERM", 32},
    {"ARS", 33},       {"SELEN", 34},     {"BROM", 35},     {"STRONT", 38},    {"YTTERB", 70},
    {"YTTR", 39},      {"ZIRCON", 40},    {"NIOB", 41},     {"MOLYBD", 42},    {"TECHNET", 43},
    {"RUTHEN", 44},    {"RHOD", 45},      {"PALLAD", 46},   {"ARGENT", 47},    {"CADM", 48},
    {"IND", 49},       {"STANN", 50},     {"STIB", 51},     {"TELLUR", 52},    {"IOD", 53},
    {"BAR", 56},       {"CER", 58},       {"PRASEODYM", 59}, {"NEODYM", 60},   {"PROMETH", 61},
    {"SAMAR", 62},     {"EUROP", 63},     {"GADOLIN", 64},  {"TERB", 65},      {"DYSPROS", 66},
    {"HOLM", 67},      {"ERB", 68},       {"THUL", 69},     {"LUTET", 71},     {"HAFN", 72},
    {"TANTAL", 73},    {"TUNGST", 74},    {"RHEN", 75},     {"OSM", 76},       {"IRID", 77},
    {"PLATIN", 78},    {"AUR", 79},       {"MERCUR", 80},   {"THALL", 81},     {"PLUMB", 82},
    {"BISM", 83},      {"POLON", 84},     {"ASTAT", 85},    {"RAD", 88},       {"ACTIN", 89},
    {"THOR", 90},      {"PROTACTIN", 91}, {"URAN", 92},     {"NEPTUN", 93},    {"PLUTON", 94},
    {"AMERIC", 95},    {"CUR", 96},       {"BERKEL", 97},   {"CALIFORN", 98},  {"EINSTEIN", 99},
    {"FERM", 100},     {"MENDELEV", 101}, {"NOBEL", 102},
};

// The full forms grouped by first letter, each group in table order.
struct FullFormsByLetter {
  unsigned char order[std::size(kFull)];
  unsigned begin[27];
};

const FullFormsByLetter& FullFormIndex() {
  static const FullFormsByLetter index = [] {
    FullFormsByLetter built{};
    unsigned n = 0;
    for (unsigned letter = 0; letter < 26; ++letter) {
      built.begin[letter] = n;
      for (unsigned i = 0; i < std::size(kFull); ++i)
        if (kFull[i].text[0] == static_cast<char>('A' + letter)) built.order[n++] = static_cast<unsigned char>(i);
    }
    built.begin[26] = n;
    return built;
  }();
  return index;
}

// The multiplier that must spell a count of locants; null when none has
// that count.
const char* MultiplierFor(unsigned count) {
  static const char* const kWords[] = {"",      "",     "DI",   "TRI",   "TETRA",  "PENTA",
                                       "HEXA",  "HEPTA", "OCTA", "NONA", "DECA", "UNDECA",
                                       "DODECA"};
  return count < std::size(kWords) ? kWords[count] : nullptr;
}

bool ReadElement(const char*& p, bool mayElide, unsigned& element) {
  if (StartsWith(p, "LA")) return false;
  if (mayElide) {
    for (const Prefix& e : kElided) {
      if (StartsWith(p, e.text)) {
        p += std::strlen(e.text);
        element = e.element;
        return true;
      }
    }
  }
  // The longest full form that fits; the first listed among equally long.
  // Only the forms with the text's first letter are tried, in table order.
  const unsigned char first = static_cast<unsigned char>(*p);
  if (first < 'A' || first > 'Z') return false;
  const FullFormsByLetter& index = FullFormIndex();
  const Prefix* best = nullptr;
  std::size_t bestLength = 0;
  for (unsigned i = index.begin[first - 'A']; i < index.begin[first - 'A' + 1]; ++i) {
    const Prefix& e = kFull[index.order[i]];
    if (!StartsWith(p, e.text)) continue;
    const std::size_t length = std::strlen(e.text);
    if (!best || length > bestLength) {
      best = &e;
      bestLength = length;
    }
  }
  if (!best) return false;
  p += bestLength;
  element = best->element;
  return true;
}

}  // namespace

const char* ParseReplacementPrefixes(const char* position, std::vector<ReplacementPrefix>& out) {
  const char* p = position;
  bool firstGroup = true;
  for (;;) {
    const char* groupStart = p;
    LocantCode locants[12];
    unsigned lambdas[12];
    unsigned count = 0;
    const char* q = p;
    const bool withLocants = *q >= '1' && *q <= '9';
    if (withLocants) {
      for (;;) {
        unsigned value = 0;
        if (*q < '0' || *q > '9') return groupStart;
        while (*q >= '0' && *q <= '9') {
          value = value * 10 + static_cast<unsigned>(*q - '0');
          if (value > 0xffffu) return groupStart;
          ++q;
        }
        if (count == 12) return groupStart;
        locants[count] = NumericLocant(value);
        lambdas[count] = ParseLambdaValence(q);
        ++count;
        if (*q == ',') {
          ++q;
          if (*q < '1' || *q > '9') return groupStart;
          continue;
        }
        break;
      }
      if (*q != '-') return groupStart;
      ++q;
    } else {
      if (!firstGroup) return groupStart;
      locants[0] = NumericLocant(1);
      lambdas[0] = 0;
      count = 1;
    }
    const char* word = MultiplierFor(count);
    if (!word || !StartsWith(q, word)) return groupStart;
    q += std::strlen(word);
    unsigned element = 0;
    if (!ReadElement(q, count >= 4, element)) return groupStart;
    unsigned ionKind = 0;
    if (q[0] == 'A' && q[1] == 'N') {
      if (StartsWith(q, "ANYLIA")) {
        ionKind = 3;
        q += 6;
      } else if (StartsWith(q, "ANIDA")) {
        ionKind = 4;
        q += 5;
      } else if (StartsWith(q, "ANUIDA")) {
        ionKind = 2;
        q += 6;
      } else {
        ++q;
      }
    } else if (q[0] == 'A') {
      ++q;
    } else if (StartsWith(q, "ONIA")) {
      ionKind = 1;
      q += 4;
    } else {
      return groupStart;
    }
    for (unsigned i = 0; i < count; ++i) out.push_back({element, locants[i], ionKind, lambdas[i]});
    if (*q != '-') return q;
    ++q;
    if (!withLocants) return q;
    p = q;
    firstGroup = false;
  }
}

}  // namespace XqIUPAC
