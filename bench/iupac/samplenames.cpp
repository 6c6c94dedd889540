// Builds names from substituent prefixes with locants and multipliers, parent
// hydrides and rings, suffixes and functional-class words, stereo and salt
// words, mixed with trivial names.
#include "samplenames.h"

#include <algorithm>
#include <random>
#include <set>

namespace XqIUPAC::Bench {

namespace {

// BuildSampleNames puts each of these in the list once as it stands, then draws from them again to
// add an ending from kTails.
const char* const kTrivialNames[] = {
    "acetone", "benzene", "toluene", "o-xylene", "m-xylene", "p-xylene", "ethanol",
    "methanol", "pyridine", "naphthalene", "anthracene", "phenanthrene", "caffeine",
    "glycerol", "urea", "phenol", "aniline", "acetic acid", "benzoic acid",
    "sodium chloride", "potassium permanganate", "styrene", "acetonitrile",
    "chloroform", "formaldehyde", "acetaldehyde", "benzaldehyde", "anisole",
    "pyrrole", "furan", "thiophene", "indole", "quinoline", "isoquinoline",
    "morpholine", "piperidine", "piperazine", "pyrimidine", "purine", "adenine",
    "guanine", "cytosine", "thymine", "uracil", "glycine", "alanine", "valine",
    "leucine", "isoleucine", "serine", "threonine", "cysteine", "methionine",
    "phenylalanine", "tyrosine", "tryptophan", "histidine", "lysine", "arginine",
    "proline", "glutamine", "asparagine", "aspartic acid", "glutamic acid",
    "ethylene oxide", "propylene oxide", "styrene oxide", "succinic anhydride",
    "phthalic anhydride", "maleic acid", "fumaric acid", "oxalic acid",
    "malonic acid", "adipic acid", "citric acid", "lactic acid", "pyruvic acid",
    "acrylic acid", "methacrylic acid", "crotonaldehyde", "cinnamic acid",
    "salicylic acid", "resorcinol", "catechol", "hydroquinone", "pyrogallol",
    "phloroglucinol", "mesitylene", "cumene", "cymene", "durene", "biphenyl",
    "azulene", "fluorene", "carbazole", "acridine", "phenazine", "phenothiazine",
    "xanthene", "coumarin", "chromane", "indane", "tetralin", "decalin",
    "adamantane", "norbornane", "camphor", "menthol", "vanillin", "eugenol",
    "thiourea", "guanidine", "semicarbazide", "hydrazine", "hydroxylamine",
    "sulfanilic acid", "sulphuric acid", "nitric acid", "phosphoric acid",
    "tert-butyl methyl ether", "diethyl ether", "ethyl acetate", "methyl formate",
    "n-butyl chloride", "sec-butyl alcohol", "isopropyl alcohol", "allyl bromide",
    "vinyl chloride", "benzyl alcohol", "phenethyl alcohol", "trityl chloride",
    "tosyl chloride", "mesyl chloride", "acetyl chloride", "benzoyl peroxide",
    "s-triazine", "1,3,5-triazine", "2(1H)-pyridone", "4-pyrimidone",
    "1,10-phenanthroline", "[1,1'-biphenyl]", "buckminsterfullerene",
    "C60-fullerene", "alpha-terpinene", "beta-carboline", "gamma-collidine",
    "2,4,6-collidine", "dibenzo-p-dioxin", "ferrocene", "cyclopenta[a]phenanthrene",
};

// An entry with a digit or a hyphen, such as "tert-butyl" or "2-chloroethyl", is put in brackets
// by SystematicName; the others are joined directly to their multiplier.
const char* const kSubstituents[] = {
    "methyl", "ethyl", "propyl", "butyl", "pentyl", "hexyl", "chloro", "bromo",
    "fluoro", "iodo", "nitro", "amino", "hydroxy", "methoxy", "ethoxy", "phenyl",
    "benzyl", "oxo", "cyano", "acetyl", "formyl", "carboxy", "sulfo",
    "trifluoromethyl", "tert-butyl", "isopropyl", "vinyl", "allyl", "cyclohexyl",
    "mercapto", "methylthio", "dimethylamino", "acetamido", "phenoxy", "benzoyl",
    "hydroxymethyl", "chloromethyl", "nitroso", "azido", "ethynyl", "isobutyl",
    "sec-butyl", "methylsulfonyl", "sulfamoyl", "carbamoyl", "methoxycarbonyl",
    "4-methylphenyl", "2-chloroethyl", "pyridin-2-yl", "thiophen-3-yl",
    "morpholino", "piperidino", "trimethylsilyl", "phosphono", "imino",
};

// Multiplying prefixes by count; simple and bracketed substituents.
const char* const kMultipliers[] = {"", "", "di", "tri", "tetra"};
// Both multiplier tables are indexed by the count itself, so they must reach the largest count
// SystematicName draws, which is 3. Entry 1 is empty because a single substituent takes no
// multiplier, though a compound one keeps its brackets.
const char* const kBracketMultipliers[] = {"", "", "bis", "tris", "tetrakis"};

// A parent name and its number of positions.
struct Parent {
  const char* name;
  // Upper limit for the locants drawn for this parent. It must be at least 1, as Locants takes a
  // remainder by it.
  int positions;
};

const Parent kParents[] = {
    {"methane", 1}, {"ethane", 2}, {"propane", 3}, {"butane", 4}, {"pentane", 5},
    {"hexane", 6}, {"heptane", 7}, {"octane", 8}, {"nonane", 9}, {"decane", 10},
    {"but-2-ene", 4}, {"prop-1-ene", 3}, {"hex-1-yne", 6}, {"cyclohexane", 6},
    {"cyclopentane", 5}, {"cyclopropane", 3}, {"benzene", 6}, {"pyridine", 6},
    {"naphthalene", 8}, {"furan", 5}, {"thiophene", 5}, {"pyrrole", 5},
    {"indole", 7}, {"quinoline", 8}, {"isoquinoline", 8}, {"piperidine", 6},
    {"pyrimidine", 6}, {"pyrazine", 6}, {"imidazole", 5}, {"oxazole", 5},
    {"thiazole", 5}, {"1H-pyrazole", 5}, {"1,3,5-triazine", 6}, {"oxirane", 3},
    {"2H-pyran", 6}, {"azepane", 7}, {"anthracene", 10}, {"phenanthrene", 10},
    {"1,1'-biphenyl", 6}, {"1H-indene", 7}, {"9H-fluorene", 9}, {"morpholine", 6},
};

// The repeated empty strings weight the draw: 3 of the 16 entries leave the parent without a
// suffix. kLeads and kTails use the same device, with 4 empty entries of 14 and 5 of 12.
const char* const kSuffixes[] = {
    "", "", "", "-1-ol", "-2-ol", "-1-amine", "-2-one", "-1-carboxylic acid",
    "-2-carbaldehyde", "-1-thiol", "-1,2-diol", "-3-carbonitrile",
    "-1-sulfonic acid", "-2-carboxamide", "-1-yl acetate", "-4-ylium",
};

const char* const kLeads[] = {
    "", "", "", "", "(2R,3S)-", "(E)-", "(Z)-", "trans-", "cis-", "(S)-",
    "N,N-dimethyl-", "4a,8a-dihydro-", "1,2,3,4-tetrahydro-", "rac-",
};

// The entries are appended as they are, so each carries its own leading space or semicolon.
const char* const kTails[] = {
    "", "", "", "", "", " hydrochloride", " sodium salt", "; ethanol",
    " hydrate", " (9CI)", " and ethanol", " methyl ester",
};

// `count` different positions in increasing order, some of them primed.
std::string Locants(std::mt19937& rng, int count, int positions) {
  // The set drops repeated draws and keeps the positions sorted.
  std::set<int> chosen;
  // The second condition ends the loop once every position is taken. Without it, 3 locants on
  // ethane, which has 2 positions, would be drawn for ever.
  while (static_cast<int>(chosen.size()) < count && static_cast<int>(chosen.size()) < positions) {
    chosen.insert(1 + static_cast<int>(rng() % positions));
  }
  std::string text;
  for (int position : chosen) {
    if (!text.empty()) text += ',';
    text += std::to_string(position);
    // About one locant in twelve gets a prime. It is added after the positions were chosen, so it
    // plays no part in keeping them different.
    if (rng() % 12 == 0) text += '\'';
  }
  // Makes up the number when the parent has too few positions: 3 locants on methane choose only 1,
  // and two more are added to give "1,1,1". The leading comma is right because at least one locant
  // is already there.
  for (int extra = static_cast<int>(chosen.size()); extra < count; ++extra) text += ",1";
  return text;
}

// y counts as a vowel so that "-1-yl acetate" also takes the final e from its parent: "hexane"
// gives "hexan-1-yl acetate".
bool IsVowel(char ch) {
  return ch == 'a' || ch == 'e' || ch == 'i' || ch == 'o' || ch == 'u' || ch == 'y';
}

// Joins lead, prefixes, parent, suffix and tail in that order. The names follow from the sequence
// of draws, so adding, removing or moving a call to rng, or changing the length of a table,
// changes the whole sample and with it the comparison with earlier timings.
std::string SystematicName(std::mt19937& rng) {
  const Parent& parent = kParents[rng() % std::size(kParents)];
  std::string name = kLeads[rng() % std::size(kLeads)];
  const int prefixes = static_cast<int>(rng() % 4);
  for (int i = 0; i < prefixes; ++i) {
    const int count = 1 + static_cast<int>(rng() % 3);
    const std::string substituent = kSubstituents[rng() % std::size(kSubstituents)];
    const bool compound = substituent.find_first_of("0123456789-") != std::string::npos;
    if (i > 0) name += '-';
    // With count 2 and locants 2 and 5, "chloro" gives "2,5-dichloro" and "tert-butyl" gives
    // "2,5-bis(tert-butyl)".
    name += Locants(rng, count, parent.positions) + '-';
    if (compound) {
      name += std::string(kBracketMultipliers[count]) + "(" + substituent + ")";
    } else {
      name += kMultipliers[count] + substituent;
    }
  }
  std::string parentName = parent.name;
  // A parent that begins with its own locant needs a hyphen after a prefix, as in
  // "3-chloro-1H-indene"; others follow directly, as in "3-chloropyridine".
  if (prefixes > 0 && (parentName[0] >= '0' && parentName[0] <= '9')) name += '-';
  const std::string suffix = kSuffixes[rng() % std::size(kSuffixes)];
  // The final e of the parent goes before a suffix that begins with a vowel.
  const std::size_t letter = suffix.find_first_of("abcdefghijklmnopqrstuvwxyz");
  // The npos test must come first, since an empty suffix has no letter to index. "but-2-ene" with
  // "-1-ol" becomes "but-2-en-1-ol", while "hexane" with "-1,2-diol" keeps its e because the first
  // letter is d.
  if (letter != std::string::npos && parentName.back() == 'e' && IsVowel(suffix[letter])) {
    parentName.pop_back();
  }
  name += parentName + suffix;
  name += kTails[rng() % std::size(kTails)];
  return name;
}

}  // namespace

std::vector<std::string> BuildSampleNames(std::size_t count) {
  // The fixed seed gives every call in one build the same names in the same order, which keeps
  // timings comparable between runs.
  std::mt19937 rng(1234567);
  std::set<std::string> seen;
  std::vector<std::string> names;
  // The trivial names go in first and whatever the count, so a count smaller than their number
  // still returns all of them.
  for (const char* name : kTrivialNames) {
    if (seen.insert(name).second) names.push_back(name);
  }
  while (names.size() < count) {
    // About one draw in ten is a trivial name with a tail. When the tail is empty the name is
    // already in seen, so it is dropped and the loop draws again.
    std::string name = (rng() % 10 == 0)
                           ? std::string(kTrivialNames[rng() % std::size(kTrivialNames)]) +
                                 kTails[rng() % std::size(kTails)]
                           : SystematicName(rng);
    // The insertion copies the name and must come before the move, which may leave the string
    // empty.
    if (seen.insert(name).second) names.push_back(std::move(name));
  }
  // Interleave the trivial names with the systematic ones.
  std::shuffle(names.begin(), names.end(), rng);
  return names;
}

}  // namespace XqIUPAC::Bench
