// Salts written as a base and an acid word, lone anions run together with a
// located acyl or alkyl group, and the metal alkoxides named with "oxide".
// Expected structures are OPSIN's unless a comment says otherwise; names
// whose meaning is not clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kNoCount = "does not say how many molecules of the base";

// One base beside one anion of two or three charges: guanidine carbonate is
// sold as the 2:1 salt, hydrazine sulfate as the 1:1 salt; the name alone
// does not say which, in any form it is written.
TEST(BaseAcidSaltReadings, UncountedAnionOfSeveralChargesFails) {
  const FailCase failures[] = {
      {"guanidine carbonate", kNoCount},     {"guanidine sulfate", kNoCount},
      {"hydroxylamine sulfate", kNoCount},   {"guanidine phosphate", kNoCount},
      {"ethylenediamine sulfate", kNoCount}, {"guanidine carbonate hydrate", kNoCount},
      {"pyridoxal phosphate", kNoCount},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A count, "hydrogen" before the anion, or an anion of one charge names the
// salt.
TEST(BaseAcidSaltReadings, CountedOrSingleChargeAnionsRead) {
  const NameCase cases[] = {
      {"guanidine hemicarbonate", "C(O)(O)=O.NC(=N)N.NC(=N)N"},
      {"hydroxylamine hemisulfate", "S(=O)(=O)(O)O.NO.NO"},
      {"aniline hemisulfate", "S(=O)(=O)(O)O.NC1=CC=CC=C1.NC1=CC=CC=C1"},
      {"bis(guanidinium) carbonate", "C(=[NH2+])(N)N.C(=[NH2+])(N)N.C(=O)([O-])[O-]"},
      {"guanidine hydrogen sulfate", "S(=O)(=O)(O)O.NC(=N)N"},
      {"hydrazine hydrogen sulfate", "S(=O)(=O)(O)O.NN"},
      // By hand, in the five-bond nitrogen form that our reader keeps.
      {"guanidine nitrate", "ON(=O)=O.NC(=N)N"},
      {"guanidine hydrochloride", "Cl.NC(=N)N"},
      {"ethylenediamine dihydrochloride", "Cl.Cl.C(CN)N"},
      {"pyridine hydrobromide", "Br.N1=CC=CC=C1"},
      {"guanidine acetate", "CC(=O)O.NC(=N)N"},
      {"piperazine dimaleate", "C1CNCCN1.O=C(O)/C=C\\C(=O)O.O=C(O)/C=C\\C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An acyl group run into a carboxylate is the anion's substituent (an
// ester of it would be an anhydride), and a heteroatom locant before the
// group places it on the anion; with a cation or an ester group before them
// the names keep their readings.
TEST(BaseAcidSaltReadings, LocatedGroupBeforeALoneAnion) {
  const NameCase cases[] = {
      // OPSIN's reading of 2-acetoxybenzoate.
      {"O-acetylsalicylate", "C(C)(=O)OC1=C(C(=O)[O-])C=CC=C1"},
      {"acetylsalicylate", "C(C)(=O)OC1=C(C(=O)[O-])C=CC=C1"},
      // OPSIN's reading of 2-methoxybenzoate.
      {"O-methylsalicylate", "COC1=C(C(=O)[O-])C=CC=C1"},
      {"N-methylanthranilate", "CNC=1C(C(=O)[O-])=CC=CC1"},
      {"sodium O-acetylsalicylate", "C(C)(=O)OC1=C(C(=O)[O-])C=CC=C1.[Na+]"},
      // OPSIN's reading of ethyl 2-acetoxybenzoate.
      {"ethyl O-acetylsalicylate", "C(C)(=O)OC1=C(C(=O)OCC)C=CC=C1"},
      // The N locant belongs to the ester group: OPSIN's reading of
      // 1-methylpiperidin-3-yl hydroxy(diphenyl)acetate.
      {"n-methyl-3-piperidylbenzilate", "OC(C(=O)OC1CN(CCC1)C)(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"salicylate", "OC1=C(C(=O)[O-])C=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The "-oxide" alkoxide words have no reading; the failure says so and
// names the "-olate" form, which reads.
TEST(BaseAcidSaltReadings, AlkoxideWordsFailWithTheirMessage) {
  const FailCase failures[] = {
      {"sodium methoxide", "Alkoxide salts named with \"oxide\""},
      {"potassium tert-butoxide", "Alkoxide salts named with \"oxide\""},
      {"sodium ethoxide", "Alkoxide salts named with \"oxide\""},
      {"lithium isopropoxide", "Alkoxide salts named with \"oxide\""},
      {"aluminium isopropoxide", "Alkoxide salts named with \"oxide\""},
      {"titanium(IV) isopropoxide", "Alkoxide salts named with \"oxide\""},
      {"methoxide", "Alkoxide salts named with \"oxide\""},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"sodium methanolate", "C[O-].[Na+]"},
      {"potassium 2-methylpropan-2-olate", "CC(C)(C)[O-].[K+]"},
      {"sodium hydroxide", "[Na+].[OH-]"},  // by hand
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "mono" before an anion of several charges counts it: one base beside one
// anion, read as the acid. Without a count the name still fails.
TEST(BaseAcidSaltReadings, MonoCountReadsOneBasePerAnion) {
  const NameCase cases[] = {
      // OPSIN's readings.
      {"pyridine monosulfate", "OS(=O)(=O)O.c1ccncc1"},
      {"guanidine monocarbonate", "OC(=O)O.NC(=N)N"},
      // By hand: guanethidine, 2-(azocan-1-yl)ethylguanidine, with sulfuric acid.
      {"guanethidine monosulfate", "NC(=N)NCCN1CCCCCCC1.OS(=O)(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"guanethidine sulfate", "the name does not say how many molecules of the base"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A tricarboxylate and maleate take one base: a base takes only the first
// proton of citric and maleic acid, and drug citrates and maleates are sold
// as the 1:1 salts. A phosphate, also of three charges, keeps failing
// (codeine phosphate is 1:1, chloroquine phosphate 1:2, pyridoxal phosphate
// an ester), and so does fumarate, maleate's trans isomer (quetiapine
// fumarate is 2:1, ketotifen fumarate 1:1).
TEST(BaseAcidSaltReadings, TricarboxylateAndMaleateReadOneBasePerAnion) {
  const NameCase cases[] = {
      // OPSIN.
      {"caffeine citrate", "C(CC(O)(C(=O)O)CC(=O)O)(=O)O.N1(C)C(=O)N(C)C=2N=CN(C)C2C1=O"},
      {"guanidine citrate", "C(CC(O)(C(=O)O)CC(=O)O)(=O)O.NC(=N)N"},
      {"guanidine maleate", "C(\\C=C/C(=O)O)(=O)O.NC(=N)N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"codeine phosphate", kNoCount},
      {"guanidine sulfate", kNoCount},
      {"guanidine fumarate", kNoCount},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Cotarnine is a carbinolamine (a pseudobase): its chloride is the iminium
// ion that forms when the base loses water, C12H14NO3+ Cl-, not the base
// beside hydrogen chloride; no rule builds that ion from the name, so the
// name fails. A hydroxy group on another carbon than the one beside the
// amine nitrogen leaves the base an ordinary one (by hand).
TEST(BaseAcidSaltReadings, CarbinolamineBaseBesideAnAnionFails) {
  constexpr const char* kCarbinolamine = "is a carbinolamine";
  const FailCase failures[] = {
      {"cotarnine chloride", kCarbinolamine},
      {"Cotarnine Chloride", kCarbinolamine},
      {"cotarnine bromide", kCarbinolamine},
      {"cotarnine hemisulfate", kCarbinolamine},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"2-(dimethylamino)ethanol chloride", "CN(C)CCO.Cl"},
      {"oxybutynin chloride", "CCN(CC)CC#CCOC(=O)C(O)(C1CCCCC1)c1ccccc1.Cl"},
      {"pyridine chloride", "c1ccncc1.Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
