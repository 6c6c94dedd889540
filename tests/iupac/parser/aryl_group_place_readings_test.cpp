// One or more unlocated prefixes on a ring group whose free places beside
// its bond are not all alike give no place: chlorophenyl acetate is sold as
// the 2-, 3- and 4-isomer, dimethylphenyl isocyanate as 2,4-, 2,6- and
// others. They fail with a message in every context the group is written
// in; located groups, o-, m- and p-, copies that fill the ring, and
// prefixes that other rules give to another atom (the nitrogen of
// "dimethylphenylamine", the other group of "methylphenyl ketone") keep
// their readings. Expected structures are OPSIN's or drawn by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kAryl =
    "Unlocated prefix on a ring group: its place on the ring is not named";

TEST(ArylGroupPlaceReadings, UnlocatedPrefixOnArylGroupFails) {
  const FailCase failures[] = {
      // Esters and class words.
      {"chlorophenyl acetate", kAryl},
      {"nitrophenyl acetate", kAryl},
      {"chlorophenyl isocyanate", kAryl},
      {"chlorophenyl phenyl ether", kAryl},
      {"aminophenyl sulfone", kAryl},
      // Other ring groups: naphthyl, pyridyl.
      {"chloronaphthyl acetate", kAryl},
      {"chloropyridyl acetate", kAryl},
      // On a group of a chain group and of a parent hydride.
      {"chlorophenylethyl acetate", kAryl},
      {"chlorophenylmethylbenzene", kAryl},
      // Open-chain carbon groups on the ring: alkyls, a halomethyl.
      {"methylphenyl isocyanate", kAryl},
      {"ethylphenyl acetate", kAryl},
      {"tert-butylphenyl acetate", kAryl},
      {"trifluoromethylphenyl isocyanate", kAryl},
      {"methylpyridyl acetate", kAryl},
      {"methylcyclohexyl acetate", kAryl},
      {"tris(methylphenyl) phosphate", kAryl},
      {"methylphenylmagnesium bromide", kAryl},
      {"dimethylphenyl acetate", kAryl},
      {"trimethylphenyl isocyanate", kAryl},
      // Chains that end in a ring: benzyl, cyclohexylmethyl, phenethyl.
      {"benzylphenyl acetate", kAryl},
      {"phenethylphenyl acetate", kAryl},
      {"cyclohexylmethylphenyl acetate", kAryl},
      {"cyclohexylmethylphenylphosphine", kAryl},
      {"cyclohexylmethylphenylsilane", kAryl},
      // Copies that leave places free, and mixed groups.
      {"dichlorophenylmethylbenzene", kAryl},
      {"tetrafluorophenyl acetate", kAryl},
      {"dichlorophenyl isocyanate", kAryl},
      {"chlorotetrafluorophenyl acetate", kAryl},
      // Bracketed, multiplied, in a salt.
      {"(chlorophenyl) acetate", kAryl},
      {"bis(chlorophenyl) ether", kAryl},
      {"tris(methoxyphenyl)phosphine", kAryl},
      {"sodium nitrophenyl phosphate", kAryl},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas : {"Acetic acid, chlorophenyl ester", "Benzene, chlorophenyl-"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kAryl);
}

TEST(ArylGroupPlaceReadings, NamedFilledOrOtherPlacesKeepTheirReadings) {
  const NameCase cases[] = {
      // Located groups.
      {"4-chlorophenyl acetate", "CC(=O)Oc1ccc(Cl)cc1"},
      {"p-chlorophenyl acetate", "CC(=O)Oc1ccc(Cl)cc1"},
      {"o-chlorophenyl acetate", "CC(=O)Oc1ccccc1Cl"},
      {"(4-chlorophenyl)acetic acid", "OC(=O)Cc1ccc(Cl)cc1"},
      {"2,4-dimethylphenyl acetate", "CC(=O)Oc1ccc(C)cc1C"},
      {"2,4,6-trimethylphenyl isocyanate", "Cc1cc(C)c(N=C=O)c(C)c1"},
      {"4-chloro-1-naphthyl acetate", "CC(=O)Oc1ccc(Cl)c2ccccc12"},
      {"bis(4-methoxyphenyl) ketone", "COc1ccc(cc1)C(=O)c1ccc(OC)cc1"},
      // Copies of one group that fill the ring, and a located group beside
      // copies that fill the rest.
      {"pentafluorophenyl acetate", "CC(=O)Oc1c(F)c(F)c(F)c(F)c1F"},
      {"pentachlorophenyl acetate", "CC(=O)Oc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"},
      {"4-chloro-tetramethylphenyl acetate", "CC(=O)Oc1c(C)c(C)c(Cl)c(C)c1C"},
      {"4-tert-butylphenyl acetate", "CC(=O)Oc1ccc(cc1)C(C)(C)C"},
      {"4-(trifluoromethyl)phenyl isocyanate", "FC(F)(F)c1ccc(cc1)N=C=O"},
      {"4-tert-butylcyclohexyl acetate", "CC(=O)OC1CCC(CC1)C(C)(C)C"},
      {"p-tolyl isocyanate", "Cc1ccc(cc1)N=C=O"},
      {"4-benzylphenyl acetate", "CC(=O)Oc1ccc(Cc2ccccc2)cc1"},
      // Groups of another atom.
      {"dimethylphenylamine", "CN(C)c1ccccc1"},
      {"methylphenyl ketone", "CC(=O)c1ccccc1"},
      {"ethylphenyl ketone", "CCC(=O)c1ccccc1"},
      {"methylphenyl ether", "COc1ccccc1"},
      {"methylphenyl sulfone", "CS(=O)(=O)c1ccccc1"},
      {"dimethylphenylsilane", "C[SiH](C)c1ccccc1"},
      {"trimethylphenylsilane", "C[Si](C)(C)c1ccccc1"},
      {"methylphenylmercury", "C[Hg]c1ccccc1"},
      {"dimethylphenylcarbinol", "CC(C)(O)c1ccccc1"},
      {"benzylphenylphosphine", "C(c1ccccc1)Pc1ccccc1"},
      {"cyclohexylmethyldiphenylphosphine", "C(C1CCCCC1)P(c1ccccc1)c1ccccc1"},
      {"cyclohexylmethyl phenyl ketone", "O=C(CC1CCCCC1)c1ccccc1"},
      // Unsubstituted groups.
      {"phenyl acetate", "CC(=O)Oc1ccccc1"},
      // A carbon group before a one-word ester is the ester's.
      {"ethylphenylacetate", "CCOC(=O)Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A group bonded through a carbon off its ring that keeps no hydrogen for
// prefixes gives them all to the ring, where they name no place any more
// than on phenyl: "chlorobenzoyl" is the 2-, 3- or 4-isomer, "methoxytrityl"
// (usually the 4-isomer) as open.
TEST(ArylGroupPlaceReadings, UnlocatedPrefixOnBenzoylOrTritylRingFails) {
  const FailCase failures[] = {
      {"N-(chlorobenzoyl)glycine", kAryl},
      {"(hydroxybenzoyl)benzene", kAryl},
      {"1-(methoxybenzoyl)piperidine", kAryl},
      {"2-(nitrobenzoyloxy)ethanol", kAryl},
      {"N-(dichlorobenzoyl)glycine", kAryl},
      {"bis(chlorobenzoyl) peroxide", kAryl},
      {"(methylbenzoyl)hydrazine", kAryl},
      {"methoxytrityl chloride", kAryl},
      {"dimethoxytrityl chloride", kAryl},
      {"N-(chlorotrityl)glycine", kAryl},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Glycine, N-(chlorobenzoyl)-").c_str(), kAryl);
}

TEST(ArylGroupPlaceReadings, NamedOrFilledBenzoylAndTritylRingsKeepTheirReadings) {
  const NameCase cases[] = {
      {"N-(4-chlorobenzoyl)glycine", "OC(=O)CNC(=O)c1ccc(Cl)cc1"},
      {"N-(p-chlorobenzoyl)glycine", "OC(=O)CNC(=O)c1ccc(Cl)cc1"},
      {"(2,4-dichlorobenzoyl)benzene", "O=C(c1ccccc1)c1ccc(Cl)cc1Cl"},
      {"N-(pentafluorobenzoyl)glycine", "OC(=O)CNC(=O)c1c(F)c(F)c(F)c(F)c1F"},
      {"benzoyl chloride", "ClC(=O)c1ccccc1"},
      {"4-methoxytrityl chloride", "COc1ccc(cc1)C(Cl)(c1ccccc1)c1ccccc1"},
      {"trityl chloride", "ClC(c1ccccc1)(c1ccccc1)c1ccccc1"},
      // Benzyl's CH2 keeps its own rule ("pentachlorobenzyl").
      {"pentachlorobenzyl acetate", "CC(=O)OCc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A group bonded through a short chain off its ring gives a bare prefix to
// the ring as well: "chloroanilino" and "chlorobenzamido" are not N-chloro
// compounds, "chlorophenacyl" and "chlorobenzhydryl" not alpha-chloro ones;
// on the ring the name gives no place (4-chlorophenacyl bromide is the
// reagent, the name without 4- says no more than "chlorophenyl").
TEST(ArylGroupPlaceReadings, UnlocatedPrefixOnRingBeyondAChainFails) {
  const FailCase failures[] = {
      {"(chlorobenzamido)acetic acid", kAryl},
      {"methyl (chlorobenzamido)acetate", kAryl},
      {"ethyl 4-(nitrobenzamido)benzoate", kAryl},
      {"(dichlorobenzamido)acetic acid", kAryl},
      {"(chloroanilino)acetic acid", kAryl},
      {"ethyl (chloroanilino)acetate", kAryl},
      {"2-(dichloroanilino)benzoic acid", kAryl},
      {"(nitroanilino)ethanol", kAryl},
      {"bis(chloroanilino)methane", kAryl},
      {"chlorophenacyl bromide", kAryl},
      {"(chlorophenacyl)benzene", kAryl},
      {"methylphenacyl bromide", kAryl},
      {"bis(chlorophenacyl) ether", kAryl},
      {"(chlorobenzhydryl)piperazine", kAryl},
      {"(dichlorobenzhydryl)piperazine", kAryl},
      {"chlorobenzhydryl chloride", kAryl},
      {"(chlorostyryl)benzene", kAryl},
      {"chlorostyryl acetate", kAryl},
      {"N-(chlorocinnamoyl)glycine", kAryl},
      {"methyl (methoxycinnamoyl)acetate", kAryl},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Acetic acid, (chloroanilino)-").c_str(), kAryl);
  ExpectFailureWithText(UninvertCasName("Piperazine, 1-(chlorobenzhydryl)-").c_str(), kAryl);
  ExpectFailureWithText(UninvertCasName("Glycine, N-(chlorocinnamoyl)-").c_str(), kAryl);
}

// Located or filled rings keep their readings, and so does a carbon group
// on the NH of the chain: "methylanilino" is the N-methyl group.
TEST(ArylGroupPlaceReadings, NamedRingsBeyondAChainAndNGroupsKeepTheirReadings) {
  const NameCase cases[] = {
      {"(4-chlorobenzamido)acetic acid", "OC(=O)CNC(=O)c1ccc(Cl)cc1"},
      {"(pentafluorobenzamido)acetic acid", "OC(=O)CNC(=O)c1c(F)c(F)c(F)c(F)c1F"},
      {"(N-methylbenzamido)acetic acid", "CN(CC(=O)O)C(=O)c1ccccc1"},
      {"(4-chloroanilino)acetic acid", "OC(=O)CNc1ccc(Cl)cc1"},
      {"(methylanilino)acetic acid", "CN(CC(=O)O)c1ccccc1"},
      {"2-(methylanilino)ethanol", "CN(CCO)c1ccccc1"},
      {"3-(ethylanilino)propanenitrile", "CCN(CCC#N)c1ccccc1"},
      {"4-chlorophenacyl bromide", "BrCC(=O)c1ccc(Cl)cc1"},
      {"phenacyl bromide", "BrCC(=O)c1ccccc1"},
      {"1-(4-chlorobenzhydryl)piperazine", "Clc1ccc(cc1)C(N1CCNCC1)c1ccccc1"},
      {"(4-chlorostyryl)benzene", "Clc1ccc(C=Cc2ccccc2)cc1"},
      {"N-(4-chlorocinnamoyl)glycine", "OC(=O)CNC(=O)C=Cc1ccc(Cl)cc1"},
      {"pentachlorobenzyl acetate", "CC(=O)OCc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
