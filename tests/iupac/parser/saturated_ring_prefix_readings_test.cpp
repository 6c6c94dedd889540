// Unlocated prefixes on saturated rings with a characteristic group, and
// groups run together before saturated rings with an NH. Expected
// structures are OPSIN's unless a comment says "by hand"; names that give
// no place for a group must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A saturated ring with a suffix's group has unlike free places (1-, 2-,
// 3- and 4-methylcyclohexanol are all sold): an unlocated prefix there
// names none of them, in every context of the parent.
TEST(SaturatedRingPrefixReadings, UnlocatedPrefixOnRingWithGroupFails) {
  const char* message = "Unlocated prefix on a saturated ring with a characteristic group";
  const FailCase failures[] = {
      {"methylcyclohexanol", message},
      {"methylcyclopentanol", message},
      {"methylcyclohexanone", message},
      {"methylcyclopentanone", message},
      {"tert-butylcyclohexanone", message},
      {"hydroxycyclohexanone", message},
      {"methylcyclohexanamine", message},
      {"methylcyclohexanethiol", message},
      {"methylcyclohexanecarbonitrile", message},
      {"methylcyclohexanecarboxylic acid", message},
      {"methylcyclohexanecarboxylic acid ethyl ester", message},
      {"ethyl methylcyclohexanecarboxylate", message},
      {"sodium methylcyclohexanecarboxylate", message},
      {"isopropylmethylcyclohexanol", message},
      {"phenylcyclohexanol", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Halogens and O- or N-groups beside an OH keep their own message.
  const FailCase halohydrins[] = {
      {"chlorocyclohexanol", "Unlocated halogen on a parent with OH, NH2 or SH"},
  };
  ExpectFailures(std::begin(halohydrins), std::end(halohydrins));
  // On a cage CH the group's place keeps no hydrogen: the prefix has the
  // other places (2-, 3- or 4-chlorocubanol).
  const FailCase cages[] = {
      {"chlorocubanol", message},
      {"aminocubanol", message},
      {"chlorocubanethiol", message},
      {"chlorocubanamine", message},
  };
  ExpectFailures(std::begin(cages), std::end(cages));
  const NameCase cases[] = {
      {"4-chlorocubanol", "OC12C3C4C1C5C2C3C45Cl"},  // by hand
      {"heptachlorocubanol", "OC12C3(Cl)C4(Cl)C1(Cl)C5(Cl)C2(Cl)C3(Cl)C45Cl"},  // by hand
      {"cubanol", "OC12C3C4C1C5C2C3C45"},  // by hand
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A located suffix names its own place, not the prefix's: the methyl of
// "methylcyclohexan-1-ol" may take 1, 2, 3 or 4, and on a von Baeyer or
// cage parent the bridgeheads are free places too (camphor and fenchone are
// both trimethylbicyclo[2.2.1]heptan-2-ones). So in every context of the
// parent; several suffixes without locants and no prefix say so.
TEST(SaturatedRingPrefixReadings, UnlocatedPrefixBesideLocatedSuffixFails) {
  const char* message = "Unlocated prefix on a saturated ring with a characteristic group";
  const FailCase failures[] = {
      {"methylcyclohexan-1-ol", message},
      {"methylcyclopropan-1-ol", message},
      {"methylcyclohexan-1-one", message},
      {"chlorocyclohexan-1-one", message},
      {"methylcyclohex-2-en-1-one", message},
      {"methylcyclohexane-1,1-diol", message},
      {"methylcyclohexane-1-carboxylic acid", message},
      {"fluorocyclohexane-1-carbonitrile", message},
      {"ethyl methylcyclohexane-1-carboxylate", message},
      {"methyloxan-4-ol", message},
      {"Cyclohexan-1-ol, methyl-", message},
      {"trimethylbicyclo[2.2.1]heptan-2-one", message},
      {"methylbicyclo[2.2.1]heptan-2-ol", message},
      {"methylbicyclo[1.1.1]pentane-1-carboxylic acid", message},
      {"methyladamantan-2-one", message},
      {"chloroadamantan-1-ol", message},
      {"methylcubanecarboxylic acid", message},
      {"methylcubane-1-carboxylic acid", message},
      {"cyclobutanetetracarboxylic acid", "Suffixes without locants on a saturated ring"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Located prefixes, places all alike, copies that fill every place, the
  // ring NH and the trivially named ketone (3-bromocamphor by usage, by
  // hand) keep their readings (OPSIN).
  const NameCase cases[] = {
      {"2-methylcyclohexan-1-ol", "CC1CCCCC1O"},
      {"1-methylcyclohexan-1-ol", "CC1(O)CCCCC1"},
      {"Cyclohexanol, 2-methyl-", "CC1CCCCC1O"},
      {"1,7,7-trimethylbicyclo[2.2.1]heptan-2-one", "CC1(C)C2CCC1(C)C(=O)C2"},
      {"undecafluorocyclohexan-1-ol", "OC1(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      {"cyclobutane-1,2,3,4-tetracarboxylic acid", "OC(=O)C1C(C(O)=O)C(C(O)=O)C1C(O)=O"},
      {"cyclohexanehexol", "OC1C(O)C(O)C(O)C(O)C1O"},
      {"methylpiperidin-4-ol", "CN1CCC(O)CC1"},
      {"bromocamphor", "CC1(C)C2CCC1(C)C(=O)C2Br"},
      {"chlorocubane", "ClC12C3C4C1C5C4C3C25"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The inverted parent of a CAS index name, an ester class word after the
// alcohol and the oxime or hydrazone of the ketone leave the prefix as open
// as the bare name does: the ring's free places are not alike.
TEST(SaturatedRingPrefixReadings, UnlocatedPrefixFailsInInvertedAndClassWordNames) {
  const char* message = "Unlocated prefix on a saturated ring with a characteristic group";
  const FailCase failures[] = {
      {"Cyclohexanone, methyl-", message},
      {"Cyclohexan-1-one, methyl-", message},
      {"Cyclopentanone, ethyl-", message},
      {"Cyclohexanone, chloro-", message},
      {"Cubanol, chloro-", message},
      {"Cubanecarboxylic acid, methyl-", message},
      {"methylcyclohexanol acetate", message},
      {"methylcyclohexan-1-ol acetate", message},
      {"tert-butylcyclohexanol acetate", message},
      {"phenylcyclohexanol acetate", message},
      {"methylcyclohexanone oxime", message},
      {"methylcyclohexan-1-one oxime", message},
      {"ethylcyclopentanone hydrazone", message},
      {"chlorocyclohexanone oxime", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // The ester class word after a phenol leaves its ring prefix as open as
  // the bare "methylphenol" does.
  const FailCase phenols[] = {
      {"methylphenol acetate", "Unlocated prefix on a benzene ring with a characteristic group"},
      {"ethylphenol benzoate", "Unlocated prefix on a benzene ring with a characteristic group"},
  };
  ExpectFailures(std::begin(phenols), std::end(phenols));
  // Located prefixes and a trivially named lactone keep their readings
  // (OPSIN; butylphthalide, the 3-butyl compound, by hand).
  const NameCase cases[] = {
      {"Cyclohexanone, 2-methyl-", "CC1CCCCC1=O"},
      {"Cyclohexan-1-one, 4-methyl-", "CC1CCC(=O)CC1"},
      {"Cubanol, 4-chloro-", "OC12C3C4C1C5C2C3C45Cl"},
      {"1-methylcyclohexan-1-ol acetate", "CC(=O)OC1(C)CCCCC1"},
      {"2-methylcyclohexanone oxime", "CC1CCCCC1=NO"},
      {"cyclohexanone oxime", "ON=C1CCCCC1"},
      {"cyclohexanol acetate", "CC(=O)OC1CCCCC1"},
      {"methylbenzoate", "COC(=O)c1ccccc1"},
      {"butylphthalide", "CCCCC1OC(=O)c2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Located prefixes, bare rings, the amine's nitrogen, the NH of a ring and
// trivial names keep their readings.
TEST(SaturatedRingPrefixReadings, NamedPlacesKeepReading) {
  const NameCase cases[] = {
      {"2-methylcyclohexanol", "CC1CCCCC1O"},
      {"4-methylcyclohexanone", "CC1CCC(=O)CC1"},
      {"2,6-dimethylcyclohexanone", "CC1CCCC(C)C1=O"},
      {"3,3,5-trimethylcyclohexanol", "CC1CC(O)CC(C)(C)C1"},
      {"ethyl 2-oxocyclohexanecarboxylate", "CCOC(=O)C1CCCCC1=O"},
      {"methylcyclohexane", "CC1CCCCC1"},
      {"methylcyclohexylamine", "CNC1CCCCC1"},
      {"methylpiperidin-4-one", "CN1CCC(=O)CC1"},
      {"methylpyrrolidinone", "CN1CCCC1=O"},
      {"menthol", "CC(C)C1CCC(C)CC1O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An arylmethyl group run together with a plain alkyl before piperazine:
// the two are the groups of the two nitrogens, as no chemist names
// phenethyl "benzylmethyl" (1-benzyl-4-methylpiperazine, by hand; OPSIN
// puts the benzyl on a ring carbon). Plain alkyls keep the ring's rules.
TEST(SaturatedRingPrefixReadings, ArylmethylRunBeforePiperazine) {
  const NameCase cases[] = {
      {"benzylmethylpiperazine", "CN1CCN(Cc2ccccc2)CC1"},
      {"benzylmethylpiperazine dihydrochloride", "CN1CCN(Cc2ccccc2)CC1.Cl.Cl"},
      {"benzylethylpiperazine", "CCN1CCN(Cc2ccccc2)CC1"},
      {"allylmethylpiperazine", "C=CCN1CCN(C)CC1"},
      {"ethylmethylpiperazine", "CCN1CCN(C)CC1"},
      {"dibenzylpiperazine", "C(N1CCN(Cc2ccccc2)CC1)c1ccccc1"},
      {"methylphenylpiperidinium", "C[N+]1(CCCCC1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Other runs before a saturated ring with an NH may name one group on the
// other (a tolylpiperazine) or a group on a ring carbon, with no place.
TEST(SaturatedRingPrefixReadings, OpenRunsBeforeNRingsFail) {
  const char* message = "Groups run together before a saturated ring with an NH";
  const FailCase failures[] = {
      {"methylphenylpiperazine", message},
      {"methylphenylpiperazine hydrochloride", message},
      {"dimethylphenylpiperazine", message},
      {"ethylphenylpiperazine", message},
      {"methylphenylpiperidine", message},
      {"methylphenylmorpholine", message},
      {"benzylmethylpiperidine", message},
      {"benzylmethylpyrrolidine", message},
      {"ethylmethylpiperidine", "More unlocated groups before a ring with one NH"},
      // With a suffix the run names no more ("methylphenylpiperidin-4-one").
      {"methylphenylpiperidin-4-one", message},
      {"methylphenylpiperidin-4-ol", message},
      {"methylphenylpyrrolidin-2-one", message},
      {"benzylmethylpiperidin-4-one", message},
      {"methylphenylpiperidine-4-carboxylic acid", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Before a cycloalkylamine the alkyl may be the nitrogen's or the ring's.
  const FailCase amines[] = {
      {"methylphenylcyclohexylamine", "An unlocated alkyl before a ring group and an alkylamine"},
      {"methylphenylcyclopentylamine", "An unlocated alkyl before a ring group and an alkylamine"},
  };
  ExpectFailures(std::begin(amines), std::end(amines));
  const NameCase named[] = {
      {"1-methyl-4-phenylpiperidin-4-ol", "CN1CCC(O)(c2ccccc2)CC1"},
      {"N-methyl-N-phenylcyclohexylamine", "CN(c1ccccc1)C1CCCCC1"},
      {"methylcyclohexylamine", "CNC1CCCCC1"},
  };
  ExpectStructures(std::begin(named), std::end(named));
}

// Hydroxy, amino, halogen, alkoxy, mercapto, carboxy and cyano groups sit on
// the ring carbons of a saturated ring with an NH as often as on its
// nitrogen, or more ("hydroxypiperidine" is sold as piperidin-1-, -3- and
// -4-ol): without a locant, as a prefix or a suffix, the name gives no
// place, in every context of the parent.
TEST(SaturatedRingPrefixReadings, OpenNitrogenOrCarbonPlaceFails) {
  const char* prefix = "Unlocated prefix on a saturated ring with an NH";
  const char* suffix = "A suffix without a locant after a saturated ring with an NH";
  const FailCase failures[] = {
      {"hydroxypiperidine", prefix},
      {"aminopiperidine", prefix},
      {"chloropyrrolidine", prefix},
      {"fluoropyrrolidine", prefix},
      {"carboxypiperidine", prefix},
      {"cyanoazetidine", prefix},
      {"mercaptopiperazine", prefix},
      {"methoxypiperidine", prefix},
      {"methylthiopiperidine", prefix},
      {"dimethylaminopiperidine", prefix},
      {"hydroxyazepane", prefix},
      {"hydroxypiperidine hydrochloride", prefix},
      {"aminopiperidine dihydrochloride", prefix},
      {"Piperidine, hydroxy-", prefix},
      {"piperidinol", suffix},
      {"Piperidinol", suffix},
      {"piperidinol hydrochloride", suffix},
      {"methylpiperidinol", suffix},
      {"pyrrolidinamine", suffix},
      {"piperidinecarboxylic acid", suffix},
      {"piperidinecarbonitrile", suffix},
      {"piperidinethiol", suffix},
      {"piperazinamine", suffix},
      {"azetidinol", suffix},
      {"aziridinol", suffix},
      {"ethyl piperidinecarboxylate", suffix},
      {"ethyl piperidinecarboxylate hydrochloride", suffix},
      {"piperidinecarboxylic acid ethyl ester", suffix},
      {"Piperidinecarboxylic acid, ethyl ester", suffix},
      {"sodium piperidinecarboxylate", suffix},
      {"methyl pyrrolidinecarboxylate", suffix},
      {"ethyl azetidinecarboxylate", suffix},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Thiazolidine and oxazolidine number a carbon first: an unlocated hydroxy,
// amino, halogen or alkoxy group would take C2 by the numbering alone,
// where the nitrogen and the other carbons carry it as well. So too a
// carbon group: 2-, 3- and 4-methylthiazolidine are all made, and the NH
// that takes such groups on piperidine is not the first place here.
TEST(SaturatedRingPrefixReadings, OpenPlaceOnRingWithCarbonBeforeNHFails) {
  const char* prefix = "Unlocated prefix on a saturated ring with an NH";
  const FailCase failures[] = {
      {"hydroxythiazolidine", prefix},   {"aminooxazolidine", prefix},
      {"chlorothiazolidine", prefix},    {"methoxyoxazolidine", prefix},
      {"dihydroxythiazolidine", prefix}, {"hydroxythiazolidine hydrochloride", prefix},
      {"Thiazolidine, amino-", prefix},  {"methylthiazolidine", prefix},
      {"phenyloxazolidine", prefix},     {"benzylthiazolidine", prefix},
      {"Thiazolidine, methyl-", prefix},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Located groups, and ketones, which no NH takes (by hand).
  const NameCase cases[] = {
      {"2-hydroxythiazolidine", "OC1NCCS1"},
      {"4-aminooxazolidine", "NC1COCN1"},
      {"3-chlorothiazolidine", "ClN1CCSC1"},
      {"3-methylthiazolidine", "CN1CCSC1"},
      {"2-phenyloxazolidine", "C1COC(N1)c1ccccc1"},
      {"4-hydroxythiazolidine-2-thione", "OC1CSC(=S)N1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Located and N-named groups, the groups the nitrogen takes by usage
// (alkyl, aryl, acyl, sulfonyl, nitroso), the lactam ketone, esters of
// piperazine's carboxylate (the carbamate of Boc-piperazine), morpholine's
// rule and trivial names keep their readings (OPSIN).
TEST(SaturatedRingPrefixReadings, NitrogenGroupsAndNamedPlacesKeepReading) {
  const NameCase cases[] = {
      {"methylpiperidine", "CN1CCCCC1"},
      {"acetylpiperidine", "CC(=O)N1CCCCC1"},
      {"tosylpiperidine", "Cc1ccc(cc1)S(=O)(=O)N1CCCCC1"},
      {"nitrosopiperidine", "O=NN1CCCCC1"},
      {"dinitrosopiperazine", "O=NN1CCN(N=O)CC1"},
      {"hydroxyethylpiperazine", "OCCN1CCNCC1"},
      {"phenylpiperazine", "c1ccc(cc1)N1CCNCC1"},
      {"pyrrolidinone", "O=C1CCCN1"},
      {"azetidinone", "O=C1CCN1"},
      {"tert-butyl piperazinecarboxylate", "CC(C)(C)OC(=O)N1CCNCC1"},
      {"ethyl piperidine-1-carboxylate", "CCOC(=O)N1CCCCC1"},
      {"ethyl 4-piperidinecarboxylate", "CCOC(=O)C1CCNCC1"},
      {"ethyl isonipecotate", "CCOC(=O)C1CCNCC1"},
      {"aminomorpholine", "NN1CCOCC1"},
      {"Piperidine, 4-hydroxy-", "OC1CCNCC1"},
      {"4-hydroxypiperidine", "OC1CCNCC1"},
      {"piperidin-1-ol", "ON1CCCCC1"},
      {"N-hydroxypiperidine", "ON1CCCCC1"},
      {"1-aminopiperidine", "NN1CCCCC1"},
      {"N-methylpiperidin-4-ol", "CN1CCC(O)CC1"},
      {"1-methyl-4-piperidinol", "CN1CCC(O)CC1"},
      {"4-Piperidinol, 1-methyl-", "CN1CCC(O)CC1"},
      {"piperidine-4-carboxylic acid", "OC(=O)C1CCNCC1"},
      {"3,3-difluoropyrrolidine", "FC1(F)CCNC1"},
      {"isonipecotic acid", "OC(=O)C1CCNCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A -yl of piperidine, pyrrolidine, azetidine or piperazine with an
// unlocated prefix: bonded through the nitrogen, or with no locant, the ring
// has unlike carbons for the prefix ("hydroxypiperidinyl" would be the
// 2-hydroxy hemiaminal, where 3- and 4-hydroxypiperidin-1-yl and
// 1-hydroxypiperidin-4-yl are meant; "methylpiperazinyl" 2-methyl, where
// 4-methylpiperazin-1-yl is usual); bonded through a carbon, the NH it keeps
// takes one carbon group but names no place for a hydroxy or amino group.
TEST(SaturatedRingPrefixReadings, UnlocatedPrefixOnNRingGroupFails) {
  const char* message = "Unlocated prefix on a ring group with a ring nitrogen";
  const FailCase failures[] = {
      {"hydroxypiperidinyl", message},
      {"(hydroxypiperidinyl)methanol", message},
      {"hydroxypiperidinylmethanol", message},
      {"1-(hydroxypiperidinyl)ethanone", message},
      {"4-(hydroxypiperidinyl)benzoic acid", message},
      {"bis(hydroxypiperidinyl)methanone", message},
      {"hydroxypiperidinyl acetate", message},
      {"(hydroxypiperidin-1-yl)methanol", message},
      {"(hydroxypiperidin-4-yl)methanol", message},
      {"(aminopyrrolidinyl)methanol", message},
      {"(hydroxyazetidinyl)(phenyl)methanone", message},
      {"(methylpiperidinyl)methanol", message},
      {"(dimethylpiperidin-4-yl)methanol", message},
      {"methylpiperazinyl", message},
      {"2-(methylpiperazinyl)ethanol", message},
      {"4-(methylpiperazin-1-yl)aniline", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The same groups with their places named, a carbon group on the NH a
// carbon-bonded group keeps, and the lactam's oxo group keep their
// readings (OPSIN).
TEST(SaturatedRingPrefixReadings, NamedPlacesOnNRingGroupsKeepReading) {
  const NameCase cases[] = {
      {"(4-hydroxypiperidin-1-yl)methanol", "OCN1CCC(O)CC1"},
      {"(4-methylpiperazinyl)methanol", "CN1CCN(CO)CC1"},
      {"4-(4-methylpiperazin-1-yl)aniline", "CN1CCN(CC1)c1ccc(N)cc1"},
      {"(methylpiperidin-4-yl)methanol", "CN1CCC(CO)CC1"},
      {"1-(methylpiperidin-4-yl)ethanone", "CN1CCC(CC1)C(C)=O"},
      {"piperidinylmethanol", "OCN1CCCCC1"},
      {"(oxopyrrolidinyl)acetamide", "NC(=O)CN1CCCC1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
