// Names read as another molecule than a chemist means by them: an acyl group
// before "alcohol", two groups run together before a class word, a
// methiodide, an ester of a dicarboxylic acid with one group, and the class
// words after the phenone ketones. Expected structures are OPSIN's unless a
// comment says otherwise; names whose meaning is not clear must fail with a
// message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// An acyl group with "alcohol" would be the acid. "capryl" is decanoyl in
// the acid stems, and octyl (1- or 2-octanol) in the usage of "capryl
// alcohol": no one alcohol; the others name acyl groups outright.
TEST(ClassWordReadings, AcylGroupBeforeAlcoholFails) {
  const char* message = "An acyl group before \"alcohol\" names no alcohol";
  const FailCase failures[] = {
      {"capryl alcohol", message},
      {"caprylyl alcohol", message},
      {"caproyl alcohol", message},
      {"lauroyl alcohol", message},
      {"benzoyl alcohol", message},
      {"acetyl alcohol", message},
      {"margaryl alcohol", message},
      // No class word after -ic: a syntax error, as before.
      {"capric alcohol", "CAPRIC ALCOHOL"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Alkyl groups and the substituent stems: as before.
  const NameCase cases[] = {
      {"lauryl alcohol", "CCCCCCCCCCCCO"},       {"stearyl alcohol", "CCCCCCCCCCCCCCCCCCO"},
      {"palmityl alcohol", "CCCCCCCCCCCCCCCCO"}, {"benzyl alcohol", "OCc1ccccc1"},
      {"salicyl alcohol", "OCc1ccccc1O"},        {"piperonyl alcohol", "OCc1ccc2OCOc2c1"},
      {"vanillyl alcohol", "COc1cc(CO)ccc1O"},   {"caprylic acid", "CCCCCCCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// One plain alkyl written against the group before a class word of two
// groups is the other group ("methylphenyl ketone" is methyl phenyl ketone).
TEST(ClassWordReadings, RunTogetherGroupsBeforeClassWords) {
  const NameCase cases[] = {
      {"ethylphenyl ether", "CCOc1ccccc1"},
      {"methylphenyl ether", "COc1ccccc1"},
      {"tert-butylphenyl ether", "CC(C)(C)Oc1ccccc1"},
      {"methylphenyl ketone", "CC(=O)c1ccccc1"},
      {"ethylphenyl ketone", "CCC(=O)c1ccccc1"},
      {"isopropylphenyl ketone", "CC(C)C(=O)c1ccccc1"},
      {"methylcyclohexyl ketone", "CC(=O)C1CCCCC1"},
      {"ethylmethyl ketone", "CCC(C)=O"},
      {"ethylmethyl ether", "CCOC"},
      {"ethylmethyl sulfide", "CCSC"},
      {"methylphenyl sulfide", "CSc1ccccc1"},
      {"methylphenyl sulfone", "CS(=O)(=O)c1ccccc1"},
      {"methylphenyl sulfoxide", "CS(=O)c1ccccc1"},
      // Written apart, located or not alkyl: as before (by hand).
      {"ethyl phenyl ether", "CCOc1ccccc1"},
      {"methyl ethyl ketone", "CCC(C)=O"},
      {"benzyl phenyl ether", "c1ccc(COc2ccccc2)cc1"},
      {"chloroethyl ether", "ClCCOCCCl"},
      {"2-ethylhexyl ether", "CCCCC(CC)COCC(CC)CCCC"},
      {"ethylbenzene", "CCc1ccccc1"},
      {"methylphenylamine", "CNc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      // by hand: no group before the ketone word, as before.
      {"ethyl ketone", "A ketone named with one group"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Before a chain of three or more carbons the run-together alkyl may be the
// other group or a prefix of the chain ("methylpropyl ether": methyl propyl
// ether, or the ether of 1- or 2-methylpropyl; "ethylhexyl ether" is sold
// for bis(2-ethylhexyl) ether): an ether-type word fails. A ketone word
// cannot double one group, so there it is the other group. On vinyl and the
// branched alkyls an alkyl would make another chain: the other group.
// Expected structures are OPSIN's.
TEST(ClassWordReadings, RunTogetherGroupsBeforeLongerChains) {
  const char* message = "An alkyl run together with the group before the class word";
  const FailCase failures[] = {
      {"methylpropyl ether", message},
      {"ethylhexyl ether", message},
      {"ethylbutyl ether", message},
      {"methylpropyl sulfide", message},
      {"ethylallyl ether", message},
      // by hand: the ring positions and the owner of the methyls are open.
      {"dimethylphenyl ether", "Unlocated alkyl prefixes on the ring before a class word"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"methylpropyl ketone", "CC(=O)CCC"},
      {"ethylhexyl ketone", "CCC(=O)CCCCCC"},
      {"methylisobutyl ketone", "CC(=O)CC(C)C"},
      {"methylvinyl ketone", "CC(=O)C=C"},
      {"ethylvinyl ether", "CCOC=C"},
      {"butylvinyl ether", "CCCCOC=C"},
      {"ethylisopropyl ether", "CCOC(C)C"},
      {"methylisopropyl ether", "COC(C)C"},
      {"ethylisobutyl ether", "CCOCC(C)C"},
      // Located, written apart or in front of another word: as before.
      {"2-ethylhexyl ether", "CCCCC(CC)COCC(CC)CCCC"},
      {"2,6-dimethylphenyl ether", "Cc1cccc(C)c1Oc1c(C)cccc1C"},
      {"methyl propyl ether", "CCCOC"},
      {"butylethyl ether", "CCCCOCC"},
      // by hand: the ethyl kept off the place that lengthens the hexyl
      // chain, as in "ethylhexanol" (OPSIN reads octan-3-ol).
      {"ethylhexyl alcohol", "CCCCC(CC)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The groups run together before "carbinol" are all on the carbinol carbon
// (OPSIN): "methylphenyl carbinol" is 1-phenylethanol, not a tolylmethanol.
TEST(ClassWordReadings, CarbinolTakesTheGroupsBeforeIt) {
  const NameCase cases[] = {
      {"methylphenyl carbinol", "CC(O)c1ccccc1"},
      {"methylphenylcarbinol", "CC(O)c1ccccc1"},
      {"dimethylphenyl carbinol", "CC(C)(O)c1ccccc1"},
      {"methylethyl carbinol", "CCC(C)O"},
      {"ethylmethylcarbinol", "CCC(C)O"},
      {"dimethylethyl carbinol", "CCC(C)(C)O"},
      {"methylisopropylcarbinol", "CC(O)C(C)C"},
      // As before.
      {"diphenyl carbinol", "OC(c1ccccc1)c1ccccc1"},
      {"triphenylcarbinol", "OC(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"methyl carbinol", "CCO"},
      {"trimethylcarbinol", "CC(C)(C)O"},
      {"4-chlorophenyl carbinol", "OCc1ccc(Cl)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Alkenyl and aryl groups in the run before "carbinol" are the carbinol
// carbon's too, and so are the groups before them (worked by hand).
TEST(ClassWordReadings, CarbinolTakesAlkenylAndArylGroups) {
  const NameCase cases[] = {
      {"dimethylvinylcarbinol", "C=CC(C)(C)O"},
      {"dimethylvinyl carbinol", "C=CC(C)(C)O"},
      {"methylvinylcarbinol", "C=CC(C)O"},
      {"diphenylmethylcarbinol", "CC(O)(c1ccccc1)c1ccccc1"},
      {"phenylvinylcarbinol", "C=CC(O)c1ccccc1"},
      {"diallylcarbinol", "C=CCC(O)CC=C"},
      {"methylallylcarbinol", "C=CCC(C)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Every group of the run is the carbinol carbon's, also those before an
// alkyl or aryl that other groups follow; on that group they would make
// another chain or a tolyl (worked by hand; OPSIN agrees where noted).
TEST(ClassWordReadings, CarbinolTakesEveryGroupOfTheRun) {
  const NameCase cases[] = {
      {"methylethylvinylcarbinol", "CCC(C)(O)C=C"},
      {"methylethylvinyl carbinol", "CCC(C)(O)C=C"},
      {"methylphenylvinylcarbinol", "CC(O)(C=C)c1ccccc1"},
      {"methylethylallylcarbinol", "CCC(C)(O)CC=C"},
      // OPSIN's.
      {"methylethylphenylcarbinol", "CCC(C)(O)c1ccccc1"},
      {"methylethylisopropylcarbinol", "CCC(C)(O)C(C)C"},
      {"methylethylbenzylcarbinol", "CCC(C)(O)Cc1ccccc1"},
      // As before: the groups written last, or one before the word.
      {"ethylmethylvinylcarbinol", "CCC(C)(O)C=C"},
      {"diethylmethylcarbinol", "CCC(C)(O)CC"},
      {"methyldiethylcarbinol", "CCC(C)(O)CC"},
      {"methylethyl carbinol", "CCC(C)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlocated prefixes on the phenyl of "phenylamine" leave o-, m- and p-
// open (OPSIN reads N-chloroaniline); five fill the ring.
TEST(ClassWordReadings, UnlocatedPrefixesOnPhenylamine) {
  const char* message = "Unlocated prefixes on the phenyl group of an amine";
  const FailCase failures[] = {
      {"chlorophenylamine", message},
      {"dichlorophenylamine", message},
      {"methoxyphenylamine", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"4-chlorophenylamine", "Nc1ccc(Cl)cc1"},
      {"2,4-dichlorophenylamine", "Nc1ccc(Cl)cc1Cl"},
      {"pentafluorophenylamine", "Nc1c(F)c(F)c(F)c(F)c1F"},
      {"dimethylphenylamine", "CN(C)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A methiodide is the N-methyl quaternary iodide of the base before it (by
// hand; OPSIN reads no methiodide).
TEST(ClassWordReadings, MethiodideQuaternizesTheBase) {
  const NameCase cases[] = {
      {"pyridine methiodide", "C[n+]1ccccc1.[I-]"},
      {"trimethylamine methiodide", "C[N+](C)(C)C.[I-]"},
      {"triethylamine methiodide", "CC[N+](C)(CC)CC.[I-]"},
      {"quinoline methiodide", "C[n+]1cccc2ccccc21.[I-]"},
      {"N,N-dimethylaniline methiodide", "C[N+](C)(C)c1ccccc1.[I-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"nicotine methiodide", "more than one basic nitrogen"},
      {"benzene methiodide", "needs a tertiary amine or ring nitrogen"},
      {"methylamine methiodide", "needs a tertiary amine or ring nitrogen"},
      {"methiodide", "needs the one base before it"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// One group before the anion of a dicarboxylic acid names no one compound:
// the diester in older texts, the half ester or its anion elsewhere (OPSIN
// gives the lone anion). "mono", "hydrogen", a multiplier or a cation say
// which.
TEST(ClassWordReadings, DicarboxylateWithOneEsterGroup) {
  const char* message = "An ester of a dicarboxylic acid with fewer groups than acid groups";
  const FailCase failures[] = {
      {"methyl succinate", message},
      {"ethyl malonate", message},
      {"methyl oxalate", message},
      {"ethyl phthalate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"ethyl hydrogen succinate", "CCOC(=O)CCC(=O)O"},
      {"methyl hydrogen oxalate", "COC(=O)C(=O)O"},
      {"dimethyl succinate", "COC(=O)CCC(=O)OC"},
      {"diethyl malonate", "CCOC(=O)CC(=O)OCC"},
      // by hand: the half ester that "mono" names.
      {"monomethyl succinate", "COC(=O)CCC(=O)O"},
      {"sodium ethyl succinate", "CCOC(=O)CCC(=O)[O-].[Na+]"},
      {"succinate", "[O-]C(=O)CCC([O-])=O"},
      // The anion written as such: as before (by hand).
      {"ethyl 2-carboxylatobenzoate", "CCOC(=O)c1ccccc1C(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The anion words of the other polycarboxylic acids, tartrate and citrate,
// and the dicarboxylic acids of other stems: one group fails as for
// succinate; the multiplier names the full ester (OPSIN). Citric acid's
// unlike acid groups leave any partial ester open.
TEST(ClassWordReadings, PolycarboxylateWithFewerEsterGroups) {
  const char* message = "An ester of a dicarboxylic acid with fewer groups than acid groups";
  const char* citrate = "An ester of an acid of 3 acid groups with fewer groups";
  const FailCase failures[] = {
      {"ethyl tartrate", message},   {"methyl maleate", message},  {"ethyl fumarate", message},
      {"methyl glutarate", message}, {"ethyl adipate", message},   {"ethyl malate", message},
      {"methyl citrate", citrate},   {"diethyl citrate", citrate},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"diethyl tartrate", "CCOC(=O)C(O)C(O)C(=O)OCC"},
      {"dimethyl tartrate", "COC(=O)C(O)C(O)C(=O)OC"},
      {"diisopropyl tartrate", "CC(C)OC(=O)C(O)C(O)C(=O)OC(C)C"},
      {"triethyl citrate", "CCOC(=O)CC(O)(CC(=O)OCC)C(=O)OCC"},
      {"tributyl citrate", "CCCCOC(=O)CC(O)(CC(=O)OCCCC)C(=O)OCCCC"},
      {"ethyl hydrogen tartrate", "CCOC(=O)C(O)C(O)C(=O)O"},
      {"ethyl hydrogen phthalate", "CCOC(=O)c1ccccc1C(=O)O"},
      {"dimethyl phthalate", "COC(=O)c1ccccc1C(=O)OC"},
      {"diethyl fumarate", "CCOC(=O)/C=C/C(=O)OCC"},
      // by hand: the ester anion with its cation, the anions alone, and the
      // carbonate half ester anion, as before.
      {"sodium ethyl tartrate", "CCOC(=O)C(O)C(O)C(=O)[O-].[Na+]"},
      {"tartrate", "[O-]C(=O)C(O)C(O)C([O-])=O"},
      {"citrate", "[O-]C(=O)CC(O)(CC([O-])=O)C([O-])=O"},
      {"ethyl carbonate", "CCOC([O-])=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Oxime-type class words after the phenone ketones replace the ketone
// oxygen, as after acetone.
TEST(ClassWordReadings, ClassWordsAfterPhenoneKetones) {
  const NameCase cases[] = {
      {"acetophenone oxime", "CC(=NO)c1ccccc1"},
      {"acetophenone hydrazone", "CC(=NN)c1ccccc1"},
      {"benzophenone oxime", "ON=C(c1ccccc1)c1ccccc1"},
      {"benzophenone hydrazone", "NN=C(c1ccccc1)c1ccccc1"},
      {"propiophenone oxime", "CCC(=NO)c1ccccc1"},
      {"4-chlorobenzophenone oxime", "ON=C(c1ccccc1)c1ccc(Cl)cc1"},
      {"acetone oxime", "CC(C)=NO"},
      {"cyclohexanone oxime", "ON=C1CCCCC1"},
      {"benzaldehyde oxime", "ON=Cc1ccccc1"},
      {"acetaldehyde hydrazone", "CC=NN"},
      {"acetone phenylhydrazone", "CC(C)=NNc1ccccc1"},
      {"acetophenone", "CC(=O)c1ccccc1"},
      {"benzophenone", "O=C(c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // No reading (3-aminopropanoic acid is no name of the dictionary), and no
  // other molecule: a syntax error, as before.
  const FailCase failures[] = {
      {"beta-alanine", "BETA-ALANINE"},
      // No word for these class words.
      {"benzophenone semicarbazone", "BENZOPHENONE SEMICARBAZONE"},
      {"acetone azine", "ACETONE AZINE"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A chalcogen class word after a group and a blank names the -SH, -SeH or
// -TeH compound; an "...ol" word there is no ring name without its final e.
// Expected structures: OPSIN ("ethyl tellurol", which OPSIN reads as a
// ring, by hand as its selenol).
TEST(ClassWordReadings, ChalcogenolClassWords) {
  const NameCase cases[] = {
      {"ethyl selenol", "CC[SeH]"},
      {"phenyl selenol", "[SeH]c1ccccc1"},
      {"ethyl tellurol", "CC[TeH]"},
      {"ethyl thiol", "CCS"},
      {"methyl thiol", "CS"},
      // The one-word names and the ring names, as before.
      {"ethanethiol", "CCS"},
      {"benzenethiol", "Sc1ccccc1"},
      {"thiophene", "c1ccsc1"},
      {"selenophene", "c1cc[se]c1"},
      {"selenole", "c1cc[se]c1"},
      {"2-ethylselenophene", "CCc1ccc[se]1"},
      {"thiol-2-ylmethanol", "OCc1cccs1"},
      {"1,3-dithiol-2-one", "O=C1SC=CS1"},
      {"1,3-benzoxathiol", "c1ccc2c(c1)OCS2"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A lone "thiol" names no ring (and no compound).
  const FailCase failures[] = {
      {"thiol", "THIOL"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Chromyl is the CrO2 group, whose halides bond to the chromium
// (CrO2Cl2: Wikidata/PubChem O=[Cr](=O)(Cl)Cl; the others by hand).
// "manganyl" names MnO+, MnO2+ or MnO3+ by source and fails.
TEST(ClassWordReadings, ChromylHalides) {
  const NameCase cases[] = {
      {"chromyl chloride", "O=[Cr](=O)(Cl)Cl"},
      {"chromyl fluoride", "O=[Cr](=O)(F)F"},
      {"chromyl bromide", "O=[Cr](=O)(Br)Br"},
      {"chromyl chloride; water", "O=[Cr](=O)(Cl)Cl.O"},
      // The other metal adjectives, as before.
      {"chromic chloride", "[Cr+3].[Cl-].[Cl-].[Cl-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* chromyl = "Only the chromyl halides are read";
  const FailCase failures[] = {
      {"chromyl nitrate", chromyl},
      {"chromyl", chromyl},
      {"chromyl dichloride", chromyl},
      {"chromyl chloride fluoride", "CHROMYL CHLORIDE FLUORIDE"},
      {"manganyl chloride", "\"manganyl\" names no one cation"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// "alkyl sulfenate" without a cation is the ester, the group on the
// oxygen; with a cation the salt of the alkanesulfenic acid stays. The
// -inate and -onate words keep the acid anion. Expected structures are
// OPSIN's; "sodium ethyl sulfenate" by hand (OPSIN gives the ester with a
// sodium atom), "ethyl seleninate" by hand after "ethyl sulfinate" (OPSIN
// reads a ring).
TEST(ClassWordReadings, EnateClassWordsNameTheEster) {
  const NameCase cases[] = {
      {"ethyl sulfenate", "CCOS"},
      {"methyl sulfenate", "COS"},
      {"ethyl selenenate", "CCO[SeH]"},
      {"ethyl tellurenate", "CCO[TeH]"},
      {"ethyl sulfenoperoxoate", "CCOOS"},
      {"2-chloroethyl sulfenate", "ClCCOS"},
      {"phenyl sulfenate", "SOc1ccccc1"},
      // As before.
      {"sodium ethyl sulfenate", "CCS[O-].[Na+]"},
      {"ethyl sulfinate", "CCS(=O)[O-]"},
      {"ethyl sulfonate", "CCS(=O)(=O)[O-]"},
      {"ethyl seleninate", "CC[Se](=O)[O-]"},
      {"sodium ethyl sulfonate", "CCS(=O)(=O)[O-].[Na+]"},
      {"ethyl benzenesulfonate", "CCOS(=O)(=O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A hyphen between the two groups of such a class word parts them as a
// blank does. Expected structures are OPSIN's; "allyl-4-chlorophenyl
// ether" by hand (OPSIN puts the allyl on the ring and doubles the group).
TEST(ClassWordReadings, HyphenPartsGroupsOfClassWords) {
  const NameCase cases[] = {
      {"tert-butyl-methyl ether", "COC(C)(C)C"},
      {"Methyl-tert-butyl ether", "COC(C)(C)C"},
      {"allyl-4-chlorophenyl ether", "C=CCOc1ccc(Cl)cc1"},
      {"allyl-phenyl sulfoxide", "C=CCS(=O)c1ccccc1"},
      {"allyl-1-naphthyl sulfone", "C=CCS(=O)(=O)c1cccc2ccccc12"},
      {"propyl-1-naphthyl ether", "CCCOc1cccc2ccccc12"},
      {"vinyl-benzyl sulfone", "C=CS(=O)(=O)Cc1ccccc1"},
      {"ethyl-methyl ketone", "CCC(C)=O"},
      {"methyl-phenylether", "COc1ccccc1"},
      // As before: a located or non-carbon prefix stays on the group.
      {"2-chloro-ethyl ether", "ClCCOCCCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
