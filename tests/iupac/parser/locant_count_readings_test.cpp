// A list of locants before a group named once without a multiplier: every
// group of one bond or one parent atom takes one locant, so the extra one
// would be dropped. Expected structures are OPSIN's, which also refuses the
// failing names ("Multiple locants without a multiplier").
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The groups named by a chain stem (methyl, ethoxy, cyclohexyl), by amino,
// by phenyl or phenoxy, by a ring stem with -yl (pyridyl) and the groups of
// one atom joined by a double bond (oxo) took one locant of the list and
// left the other to no group ("1,2-aminoethane" gave ethylamine).
TEST(LocantCountReadings, ExtraLocantsBeforeOneGroupFail) {
  const char* message = "2 locants before a prefix named once";
  const FailCase failures[] = {
      {"1,2-aminoethane", message},
      {"1,2-phenylethane", message},
      {"2,2-methylpropane", message},
      {"2,2-phenylpropane", message},
      {"1,2-ethylhexane", message},
      {"1,2-methoxyethane", message},
      {"1,2-phenoxyethane", message},
      {"1,1-ethoxyethane", message},
      {"1,2-cyclohexylethane", message},
      {"1,2-pyridylethane", message},
      {"1,2-oxoethane", message},
      // Inside a substituent group.
      {"(2,2-methylpropyl)benzene", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // A multiplier or one locant per group, a bridge over two locants: as
  // before (OPSIN).
  const NameCase cases[] = {
      {"1,2-diaminoethane", "NCCN"},
      {"1,2-diphenylethane", "c1ccc(CCc2ccccc2)cc1"},
      {"2,2-dimethylpropane", "CC(C)(C)C"},
      {"2-methylpropane", "CC(C)C"},
      {"1,2-dimethoxyethane", "COCCOC"},
      {"1,1-diethoxyethane", "CCOC(C)OCC"},
      {"1,2-diphenoxyethane", "c1ccc(OCCOc2ccccc2)cc1"},
      {"1,2-dicyclohexylethane", "C1CCC(CCC2CCCCC2)CC1"},
      {"1,2-di(2-pyridyl)ethane", "c1ccc(CCc2ccccn2)nc1"},
      {"2,3-dioxobutane", "CC(=O)C(C)=O"},
      {"1,2-epoxy-3-phenoxypropane", "C(Oc1ccccc1)C1CO1"},
      {"2,3-dimethylbutan-2-yl acetate", "CC(=O)OC(C)(C)C(C)C"},
      {"2-aminoethanol", "NCCO"},
      {"1-phenylethanol", "CC(O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A list of more locants than the multiplier after it counts: the multiplied
// group took the first locants and the rest were dropped ("1,2,3-dichloro-
// propane" gave 1,2-dichloropropane). The name does not say whether a
// locant or the multiplier is wrong. OPSIN refuses these names too.
TEST(LocantCountReadings, MoreLocantsThanMultiplierFail) {
  const FailCase failures[] = {
      {"1,2,3-dichloropropane", "3 locants before a multiplier of 2"},
      {"1,1,2-dichloroethane", "3 locants before a multiplier of 2"},
      {"1,2,3,4-trichlorobutane", "4 locants before a multiplier of 3"},
      {"1,2,3-dihydroxypropane", "3 locants before a multiplier of 2"},
      {"2,4,6-diethylphenol", "3 locants before a multiplier of 2"},
      {"2,4,6-di-tert-butylphenol", "3 locants before a multiplier of 2"},
      {"2,4,6-bis(tert-butyl)phenol", "3 locants before a multiplier of 2"},
      {"1,2,3-diphenylpropane", "3 locants before a multiplier of 2"},
      {"1,2,3,4,5-tetramethylhexane", "5 locants before a multiplier of 4"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // As many locants as the multiplier counts: as before (OPSIN).
  const NameCase cases[] = {
      {"1,2-dichloropropane", "CC(Cl)CCl"},
      {"1,1,2-trichloroethane", "ClCC(Cl)Cl"},
      {"2,4,6-triethylphenol", "CCc1cc(CC)c(O)c(CC)c1"},
      {"2,4-di-tert-butylphenol", "CC(C)(C)c1ccc(O)c(c1)C(C)(C)C"},
      {"2,4-bis(tert-butyl)phenol", "CC(C)(C)c1ccc(O)c(c1)C(C)(C)C"},
      {"2,4,6-tri-tert-butylphenol", "CC(C)(C)c1cc(c(O)c(c1)C(C)(C)C)C(C)(C)C"},
      {"1,2,3-trihydroxypropane", "OCC(O)CO"},
      {"2,2',6,6'-tetramethylbiphenyl", "Cc1cccc(C)c1-c1c(C)cccc1C"},
      {"2,2,4,6,6-pentamethylheptane", "CC(CC(C)(C)C)CC(C)(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The locants written before an ene or yne ending name its bonds, one each:
// a list longer or shorter than the ending's multiplier placed the bonds at
// some of the locants and dropped the others or guessed the rest
// ("hexa-1,3,5-diene" gave hexa-1,3-diene, "penta-1-diene" penta-1,3-diene).
// OPSIN refuses these names too.
TEST(LocantCountReadings, EneYneLocantsMatchMultiplier) {
  const FailCase failures[] = {
      {"buta-1,2,3-diene", "ending with 3 locants for a multiplier of 2"},
      {"hexa-1,3,5-diene", "ending with 3 locants for a multiplier of 2"},
      {"but-1,2-ene", "ending with 2 locants for a multiplier of 1"},
      {"hex-1,2-yne", "ending with 2 locants for a multiplier of 1"},
      {"penta-1-diene", "ending with 1 locants for a multiplier of 2"},
      {"hexa-1,3-triene", "ending with 2 locants for a multiplier of 3"},
      {"hex-1,3-en-5-yne", "ending with 2 locants for a multiplier of 1"},
      {"hexa-1,3,5-diyne", "ending with 3 locants for a multiplier of 2"},
      {"cyclohexa-1,3,5-diene", "ending with 3 locants for a multiplier of 2"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // One locant per bond, or none: as before (OPSIN).
  const NameCase cases[] = {
      {"buta-1,2-diene", "C=C=CC"},
      {"hexa-1,3,5-triene", "C=CC=CC=C"},
      {"but-1-ene", "C=CCC"},
      {"hex-1-en-3-yne", "C=CC#CCC"},
      {"hexa-1,3-dien-5-yne", "C=CC=CC#C"},
      {"1,3,5-hexatriene", "C=CC=CC=C"},
      {"pentadiene", "C=CC=CC"},
      {"cyclohexa-1,3-diene", "C1CC=CC=C1"},
      {"(2E,4E)-hexa-2,4-dien-1-ol", "C/C=C/C=C/CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The list written before the stem names the ene or yne bonds when nothing
// after the ending takes it: a list of another length dropped locants or
// guessed bonds ("1,3,5-hexadiene" gave hexa-1,3-diene, "1,2-butene"
// but-2-ene). OPSIN refuses these names too. A list that a suffix takes
// ("1,2-ethenediol") or that matches the bonds stays as it was (OPSIN).
TEST(LocantCountReadings, LeadingEneYneLocantsMatchMultiplier) {
  const FailCase failures[] = {
      {"1,2,3-butadiene", "ending with 3 locants for a multiplier of 2"},
      {"1,3,5-hexadiene", "ending with 3 locants for a multiplier of 2"},
      {"1-pentadiene", "ending with 1 locants for a multiplier of 2"},
      {"1,2-butene", "ending with 2 locants for a multiplier of 1"},
      {"1,2,3-butadiyne", "ending with 3 locants for a multiplier of 2"},
      {"1,3,5-cyclohexadiene", "ending with 3 locants for a multiplier of 2"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"1,3-butadiene", "C=CC=C"},
      {"2-butene", "CC=CC"},
      {"1,3,5-hexatriene", "C=CC=CC=C"},
      {"1,5-hexadiene", "C=CCCC=C"},
      {"1,3-butadiyne", "C#CC#C"},
      {"1,4-cyclohexadiene", "C1=CCC=CC1"},
      {"1,2-ethenediol", "OC=CO"},
      {"2-methyl-1,3-butadiene", "CC(=C)C=C"},
      {"1,3-hexadien-5-yne", "C=CC=CC#C"},
      {"2,4-hexadienoic acid", "CC=CC=CC(=O)O"},
      {"1,3-butadiene-1,4-diol", "OC=CC=CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A located stretch ended by a hyphen that stays on the parent, though the
// group after the hyphen has its positions, while that group shares its
// parent carbon with a second unlocated group: the hyphen splits one
// compound group ("4-nitrobenzyl", "benzylphosphono"), which the name
// written so does not give. OPSIN reads the label as
// 4-[(4-nitrobenzyl)oxy-hydroxyphosphoryl]butanoylglycine.
TEST(LocantCountReadings, HyphenBeforeGroupSharingItsCarbonFails) {
  const char* message = "the hyphen splits a compound group";
  const FailCase failures[] = {
      {"4-NITRO-BENZYLPHOSPHONOBUTANOYL-GLYCINE", message},
      {"4-nitro-benzylphosphonobutanoylglycine", message},
      {"tert-butyl-dimethylsiloxycyclohexane", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // The stretch taken by the group after the hyphen: as before (OPSIN; nitro
  // written uncharged, as this reader writes it).
  const NameCase cases[] = {
      {"4-chloro-benzyl alcohol", "OCc1ccc(Cl)cc1"},
      {"4-nitro-phenylacetic acid", "OC(=O)Cc1ccc(cc1)N(=O)=O"},
      {"3,5-dibromo-4-hydroxyphenylpyruvic acid", "OC(=O)C(=O)Cc1cc(Br)c(O)c(Br)c1"},
      // The stretch kept by the group it was written for, beside a second
      // group on the acid carbon (ibotenic acid).
      {"amino(3-oxo-2,3-dihydro-1,2-oxazol-5-yl)acetic acid", "NC(C(=O)O)c1cc(=O)[nH]o1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
