// The o-, m- and p- names in contexts beyond the plain retained name: every
// spelling of the letter (o-, ortho-, upper case), a ring prefix beside the
// retained name, after di/tri and multiplied substituents, before an acyl
// class word, as CAS ester and inverted forms, the cresols' anions. Expected structures are
// OPSIN's (nitro written N(=O)=O, as this reader keeps it) unless a
// comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(OrthoMetaParaContextReadings, SpellingsOfTheLetter) {
  const NameCase cases[] = {
      {"PARA-XYLENE", "C1(=CC=C(C=C1)C)C"},
      {"ortho-xylene", "C=1(C(=CC=CC1)C)C"},
      {"ortho-cresol", "C1(=CC=CC=C1O)C"},
      {"META-TOLUIDINE", "NC1=CC(=CC=C1)C"},
      {"ortho-chlorophenol", "ClC1=C(C=CC=C1)O"},
      {"PARA-CHLOROANILINE", "ClC1=CC=C(N)C=C1"},
      {"ortho-nitrobenzoic acid", "O=N(=O)C1=C(C(=O)O)C=CC=C1"},
      {"para-dimethylaminobenzaldehyde", "CN(C1=CC=C(C=O)C=C1)C"},
      // By hand (OPSIN fails on the upper-case O- forms): before a retained
      // o- word or di the letter is the ring position, never the oxygen.
      {"O-TOLUIDINE", "Cc1ccccc1N"},
      {"O-CRESOL", "Cc1ccccc1O"},
      {"O-TOLUIC ACID", "Cc1ccccc1C(=O)O"},
      {"O-DICHLOROBENZENE", "Clc1ccccc1Cl"},
      {"TRI-O-TOLYLPHOSPHINE", "Cc1ccccc1P(c1ccccc1C)c1ccccc1C"},
      {"DI-O-TOLYL ETHER", "Cc1ccccc1Oc1ccccc1C"},
      // By hand (OPSIN puts the group on the phenol oxygen): o-nitrophenol
      // and o-aminophenol in capitals are the 2-substituted phenols.
      {"O-NITROPHENOL", "Oc1ccccc1N(=O)=O"},
      {"O-AMINOPHENOL", "Nc1ccccc1O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A located ring prefix beside the retained name numbers the ring from the
// retained name's own group (the NH2 of toluidine, the C#N of tolunitrile).
TEST(OrthoMetaParaContextReadings, SecondRingPrefix) {
  const NameCase cases[] = {
      {"2-chloro-p-xylene", "ClC1=C(C=CC(=C1)C)C"},
      {"4-chloro-m-cresol", "ClC=1C(=CC(=CC1)O)C"},
      {"2-chloro-p-toluidine", "ClC1=C(N)C=CC(=C1)C"},
      {"3-nitro-o-toluidine", "O=N(=O)C1=C(C(N)=CC=C1)C"},
      {"2,6-dichloro-p-benzoquinone", "ClC=1C(C(=CC(C1)=O)Cl)=O"},
      {"N,N-dimethyl-p-toluidine", "CN(C1=CC=C(C=C1)C)C"},
      {"N,N-dimethyl-p-phenylenediamine", "CN(C1=CC=C(C=C1)N)C"},
      // By hand: 4-nitro-o-anisidine is 2-methoxy-4-nitroaniline and
      // 4-bromo-o-tolunitrile 4-bromo-2-methylbenzonitrile (OPSIN numbers
      // from the methoxy and methyl groups).
      {"4-nitro-o-anisidine", "COc1cc(ccc1N)N(=O)=O"},
      {"4-bromo-o-tolunitrile", "Cc1cc(Br)ccc1C#N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(OrthoMetaParaContextReadings, MultipliedSubstituents) {
  const NameCase cases[] = {
      {"di-p-tolyl ether", "C1(=CC=C(C=C1)OC1=CC=C(C=C1)C)C"},
      {"tri-p-tolylphosphine", "C1(=CC=C(C=C1)P(C1=CC=C(C=C1)C)C1=CC=C(C=C1)C)C"},
      {"tri-o-tolylphosphine", "C1(=C(C=CC=C1)P(C1=C(C=CC=C1)C)C1=C(C=CC=C1)C)C"},
      {"tri-o-tolyl phosphate", "P(=O)(OC1=C(C=CC=C1)C)(OC1=C(C=CC=C1)C)OC1=C(C=CC=C1)C"},
      {"tri-m-cresyl phosphate", "P(=O)(OC1=CC(=CC=C1)C)(OC1=CC(=CC=C1)C)OC1=CC(=CC=C1)C"},
      {"di-p-tolylamine", "C1(=CC=C(C=C1)NC1=CC=C(C=C1)C)C"},
      {"tetra-p-tolylsilane", "C1(=CC=C(C=C1)[Si](C1=CC=C(C=C1)C)(C1=CC=C(C=C1)C)C1=CC=C(C=C1)C)C"},
      {"tri-p-tolylmethyl chloride", "C1(=CC=C(C=C1)C(C1=CC=C(C=C1)C)(C1=CC=C(C=C1)C)Cl)C"},
      {"di-p-toluoyl peroxide", "C1(=CC=C(C=C1)C(=O)OOC(=O)C1=CC=C(C=C1)C)C"},
      {"o-tolyl p-tolyl sulfone", "C1(=CC=C(C=C1)S(=O)(=O)C=1C(=CC=CC1)C)C"},
      {"p-tolylmagnesium bromide", "C1(=CC=C(C=C1)[Mg]Br)C"},
      {"4-p-toluidinobenzoic acid", "C1(=CC=C(C=C1)NC1=CC=C(C(=O)O)C=C1)C"},
      {"o-dimethoxybenzene", "COC1=C(C=CC=C1)OC"},
      {"p-di-tert-butylbenzene", "C(C)(C)(C)C1=CC=C(C=C1)C(C)(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Acyl words and class words after an o/m/p stem or before an acid.
TEST(OrthoMetaParaContextReadings, AcylAndClassWords) {
  const NameCase cases[] = {
      {"p-toluoyl chloride", "C1(=CC=C(C=C1)C(=O)Cl)C"},
      {"p-anisyl chloride", "C(C1=CC=C(C=C1)OC)Cl"},
      {"o-anisyl alcohol", "C(C=1C(=CC=CC1)OC)O"},
      {"p-cresol methyl ether", "COC1=CC=C(C=C1)C"},
      {"p-anisaldehyde oxime", "C(C1=CC=C(C=C1)OC)=NO"},
      {"N,N-diethyl-m-toluamide", "C(C)N(C(=O)C=1C=C(C=CC1)C)CC"},
      {"p-nitrobenzoyl chloride", "O=N(=O)C1=CC=C(C(=O)Cl)C=C1"},
      {"p-toluic acid hydrazide", "C1(=CC=C(C=C1)C(=O)NN)C"},
      {"p-anisic acid sodium salt", "[Na+].C(C1=CC=C(C=C1)OC)(=O)[O-]"},
      // By hand: toluyl is the toluoyl group (OPSIN reads m-tolyl chloride).
      {"m-toluyl chloride", "Cc1cccc(c1)C(=O)Cl"},
      // By hand: the o- letter before acetyl on an acid names its oxygen:
      // O-acetylsalicylic acid is aspirin.
      {"o-acetylsalicylic acid", "CC(=O)Oc1ccccc1C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(OrthoMetaParaContextReadings, EstersAndCasForms) {
  const NameCase cases[] = {
      {"methyl p-anisate", "C(C1=CC=C(C=C1)OC)(=O)OC"},
      {"p-anisic acid methyl ester", "COC(C1=CC=C(C=C1)OC)=O"},
      {"o-toluic acid ethyl ester", "C(C)OC(=O)C=1C(=CC=CC1)C"},
      {"o-aminobenzoic acid methyl ester", "COC(C1=C(C=CC=C1)N)=O"},
      {"p-hydroxybenzoic acid propyl ester", "C(CC)OC(C1=CC=C(C=C1)O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase inverted[] = {
      {"Benzoic acid, p-amino-", "NC1=CC=C(C(=O)O)C=C1"},
      {"p-toluic acid, methyl ester", "C1(=CC=C(C=C1)C(=O)OC)C"},
  };
  ExpectCasStructures(std::begin(inverted), std::end(inverted));
}

// The cresols take the phenol's "-ate"; by hand, as "sodium
// 4-methylphenolate" reads (OPSIN reads "cresolate" as a cresotic acid's
// carboxylate).
TEST(OrthoMetaParaContextReadings, CresolAnions) {
  const NameCase cases[] = {
      {"sodium p-cresolate", "[Na+].Cc1ccc([O-])cc1"},
      {"sodium o-cresolate", "[Na+].Cc1ccccc1[O-]"},
      {"potassium m-cresolate", "[K+].Cc1cccc([O-])c1"},
      {"sodium 4-cresolate", "[Na+].Cc1ccc([O-])cc1"},
      {"p-cresolate", "Cc1ccc([O-])cc1"},
      {"calcium p-cresolate", "[Ca+2].Cc1ccc([O-])cc1.Cc1ccc([O-])cc1"},
      {"sodium 4-chloro-m-cresolate", "[Na+].Cc1cc([O-])ccc1Cl"},
      {"sodium p-thiocresolate", "[Na+].Cc1ccc([S-])cc1"},
      // The phenols keep their hydrogen.
      {"p-cresol", "Cc1ccc(O)cc1"},
      {"4-chloro-m-cresol", "Cc1cc(O)ccc1Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"sodium cresolate", "needs the place of the second"},
      {"cresolate", "needs the place of the second"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
