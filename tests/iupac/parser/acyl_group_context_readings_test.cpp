// The characteristic groups that an acid ending builds on its acyl carbon,
// read in contexts beyond the plain chain name: on a ring parent, with
// located prefixes and N-, N'-, O-, S- and Se- letters, multiplied, as
// esters, salts and class words, in upper case and in the CAS inverted form.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(AcylGroupContextReadings, CasInvertedForms) {
  const NameCase cases[] = {
      {"BUTANOIC ACID, 4-CHLORO-", "ClCCCC(=O)O"},
      {"Cyclohexanecarboxylic acid, 4-methyl-, ethyl ester", "CC1CCC(CC1)C(=O)OCC"},
      {"Hexanedioic acid, diethyl ester", "C(CCCCC(=O)OCC)(=O)OCC"},
      {"Butanethioic acid, S-methyl ester", "C(CCC)(SC)=O"},
      {"Cyclohexanecarbothioic acid, S-ethyl ester", "C1(CCCCC1)C(SCC)=O"},
      {"Benzenecarboperoxoic acid, 1,1-dimethylethyl ester", "C1(=CC=CC=C1)C(=O)OOC(C)(C)C"},
      {"Butanamide, N-methyl-", "CNC(CCC)=O"},
      {"Benzenecarboximidamide, N'-hydroxy-", "ON=C(N)C1=CC=CC=C1"},
      {"Cyclohexanecarbohydrazide, N'-methyl-", "CNNC(=O)C1CCCCC1"},
      {"Butanoyl chloride, 3-methyl-", "CC(CC(=O)Cl)C"},
      {"Cyclohexanecarboxaldehyde, 4-methyl-", "CC1CCC(CC1)C=O"},
      {"Propanoic acid, 2-methyl-, anhydride", "CC(C(=O)OC(C(C)C)=O)C"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

// The S- and O- letters of the thio acids stay letters in upper case.
TEST(AcylGroupContextReadings, UpperCase) {
  const NameCase cases[] = {
      {"S-METHYL BUTANETHIOATE", "C(CCC)(SC)=O"},
      {"O-ETHYL BUTANETHIOATE", "C(CCC)(OCC)=S"},
      {"BUTANETHIOIC S-ACID", "C(CCC)(S)=O"},
      {"BUTANIMIDAMIDE", "C(CCC)(N)=N"},
      {"CYCLOHEXANECARBOHYDRAZIDE", "C1(CCCCC1)C(=O)NN"},
      {"ETHYL BUTANIMIDATE", "C(CCC)(OCC)=N"},
      {"BUTANOYL AZIDE", "C(CCC)(=O)N=[N+]=[N-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(AcylGroupContextReadings, MultipliedGroups) {
  const NameCase cases[] = {
      {"benzene-1,4-dicarbothioamide", "C1(=CC=C(C=C1)C(N)=S)C(N)=S"},
      {"benzene-1,4-dicarbohydrazide", "C1(=CC=C(C=C1)C(=O)NN)C(=O)NN"},
      {"cyclohexane-1,2-dicarbonyl dichloride", "C1(C(CCCC1)C(=O)Cl)C(=O)Cl"},
      {"hexanediimidamide", "C(CCCCC(N)=N)(N)=N"},
      {"hexanedioyl diazide", "C(CCCCC(=O)N=[N+]=[N-])(=O)N=[N+]=[N-]"},
      {"di(cyclohexanecarbonyl) peroxide", "C1(CCCCC1)C(=O)OOC(=O)C1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The letters name the group's own atoms: the nitrogens of amidines,
// hydrazides, imidoyl and hydrazonoyl groups, the chalcogens of the esters.
TEST(AcylGroupContextReadings, GroupAtomLetters) {
  const NameCase cases[] = {
      {"N,N'-diphenylbutanimidamide", "C1(=CC=CC=C1)NC(CCC)=NC1=CC=CC=C1"},
      {"N',N'-dimethylbutanehydrazide", "CN(NC(CCC)=O)C"},
      {"N-methylbutanimidoyl chloride", "CN=C(CCC)Cl"},
      {"N-phenylbutanehydrazonoyl chloride", "C1(=CC=CC=C1)NN=C(CCC)Cl"},
      {"N-methylcyclohexanecarbothioamide", "CNC(=S)C1CCCCC1"},
      {"4-chlorobenzenecarbohydroximoyl chloride", "ClC1=CC=C(C=C1)C(=NO)Cl"},
      {"Se-ethyl benzenecarboselenoate", "C1(=CC=CC=C1)C([Se]CC)=O"},
      {"O-ethyl benzenecarboselenoate", "C1(=CC=CC=C1)C(OCC)=[Se]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(AcylGroupContextReadings, EstersSaltsAndClassWords) {
  const NameCase cases[] = {
      {"methyl butanimidothioate", "C(CCC)(=N)SC"},
      {"methyl benzenecarboximidothioate", "C1(=CC=CC=C1)C(=N)SC"},
      {"2-cyanoethyl benzenecarbodithioate", "C1(=CC=CC=C1)C(=S)SCCC#N"},
      {"sodium butanedithioate", "C(CCC)(=S)[S-].[Na+]"},
      {"tert-butyl cyclohexanecarboperoxoate", "C1(CCCCC1)C(=O)OOC(C)(C)C"},
      {"sodium benzohydroxamate", "C(C1=CC=CC=C1)(=O)N[O-].[Na+]"},
      {"4-chlorobenzonitrile oxide", "ClC1=CC=C(C#[N+][O-])C=C1"},
      {"cyclohexanecarbonitrilium", "C1(CCCCC1)C#[NH+]"},
      {"2-methylbutanoyl isothiocyanate", "CC(C(=O)N=C=S)CC"},
      {"cyclohexanecarbonyl isocyanate", "C1(CCCCC1)C(=O)N=C=O"},
      {"4'-chlorobutyrophenone", "ClC1=CC=C(C=C1)C(CCC)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The amido and acyloxy groups as substituents of another parent.
TEST(AcylGroupContextReadings, AsSubstituents) {
  const NameCase cases[] = {
      {"4-butanamidobenzoic acid", "C(CCC)(=O)NC1=CC=C(C(=O)O)C=C1"},
      {"2-(cyclohexanecarboxamido)acetic acid", "C1(CCCCC1)C(=O)NCC(=O)O"},
      {"4-butanoyloxybenzoic acid", "C(CCC)(=O)OC1=CC=C(C(=O)O)C=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
