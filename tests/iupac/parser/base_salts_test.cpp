// Salts of a base named with the anion of its acid ("triethylamine
// acetate"): the base and each anion word's neutral acid, as a
// hydrochloride's acid is written, so that the name gives a balanced
// molecule; one base beside one anion of several charges needs its count
// ("morphine hemisulfate"). An anion beside a neutral compound that is no
// base fails with a message. Also the other
// charge and valence faults of such names: a fully substituted amino acid
// nitrogen (a betaine), a neutral nitrogen with four bonds, a nitrogen
// with four neighbours given a fifth bond, the groups
// before aminomethane, and the hydrogen of a half ester.
// Expected structures are OPSIN's unless marked as worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Amines, hydrazines and pyridine-type ring nitrogens are bases; each anion
// word, with its count, is one neutral acid.
TEST(BaseSalts, AnionAfterABaseIsItsNeutralAcid) {
  const NameCase cases[] = {
      {"ethylamine diacetate", "CC(=O)O.CC(=O)O.CCN"},
      {"triethylamine acetate", "CC(=O)O.CCN(CC)CC"},
      {"triethylamine hydrogen sulfate", "OS(=O)(=O)O.CCN(CC)CC"},
      {"quinoline hydrogen sulfate", "OS(=O)(=O)O.N1=CC=CC2=CC=CC=C12"},
      {"piperidin-4-ol 2,2,2-trifluoroacetate", "FC(C(=O)O)(F)F.N1CCC(CC1)O"},
      // By hand: the counted salts of an anion of two charges, the water of
      // the hydrate once.
      {"benzylamine hemisulfate", "S(=O)(=O)(O)O.NCC1=CC=CC=C1.NCC1=CC=CC=C1"},
      {"morphine hemisulfate pentahydrate",
       "O.O.O.O.O.OS(=O)(=O)O."
       "C1=CC(O)=C2C=3[C@@]45[C@@H](O2)[C@@H](O)C=C[C@H]4[C@@H](CC13)N(C)CC5."
       "C1=CC(O)=C2C=3[C@@]45[C@@H](O2)[C@@H](O)C=C[C@H]4[C@@H](CC13)N(C)CC5"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// One base beside one anion of several charges without a count: the salts
// sold under these names hold one base per anion (hydrazine sulfate,
// codeine phosphate) or two (morphine sulfate, aniline sulfate), and the
// name does not say which.
TEST(BaseSalts, UncountedAnionOfSeveralChargesFails) {
  const FailCase failures[] = {
      {"morphine sulfate", "does not say how many molecules of the base"},
      {"morphine sulphate", "does not say how many molecules of the base"},
      {"codeine phosphate", "does not say how many molecules of the base"},
      {"benzylamine sulfate", "does not say how many molecules of the base"},
      {"hydrazine sulfate", "does not say how many molecules of the base"},
      {"aniline sulfate", "does not say how many molecules of the base"},
      {"pyridine sulfate", "does not say how many molecules of the base"},
      {"morphine sulfate pentahydrate", "does not say how many molecules of the base"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Cations, metals, hydrohalides and the esters of a named alcohol keep
// their readings.
TEST(BaseSalts, OtherSaltsAndEstersKeepTheirReadings) {
  const NameCase cases[] = {
      // By hand: a salt of the cation named first.
      {"choline chloride", "OCC[N+](C)(C)C.[Cl-]"},
      // The phosphate word after choline names its ester, phosphocholine.
      {"choline phosphate", "C[N+](C)(C)CCOP(=O)(O)O"},
      {"ammonium sulfate", "S(=O)(=O)([O-])[O-].[NH4+].[NH4+]"},
      {"morphine hydrochloride",
       "Cl.C1=CC(O)=C2C=3[C@@]45[C@@H](O2)[C@@H](O)C=C[C@H]4[C@@H](CC13)N(C)CC5"},
      {"glycerol triacetate", "C(C)(=O)OCC(OC(C)=O)COC(C)=O"},
      {"phenol acetate", "C(C)(=O)OC1=CC=CC=C1"},
      {"zinc acetate", "CC(=O)[O-].CC(=O)[O-].[Zn+2]"},
      {"acetate", "CC(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An anion beside a neutral compound without a basic nitrogen (amides,
// nitro groups and hydrocarbons are none), or an anion that has no neutral
// acid to give, is no salt the name balances.
TEST(BaseSalts, AnionBesideANonBaseFails) {
  const FailCase failures[] = {
      {"benzene sulfate", "the compound before it is no base"},
      {"acetamide sulfate", "the compound before it is no base"},
      {"nitrobenzene sulfate", "the compound before it is no base"},
      {"pyridine tetrafluoroborate", "no neutral acid"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An amino acid whose nitrogen the name substitutes fully is the inner
// salt (OPSIN's readings of the ammonio names); the groups before
// aminomethane go to the carbon (Tris, OPSIN's reading of
// 2-amino-2-(hydroxymethyl)propane-1,3-diol); "hydrogen" before a
// dicarboxylate keeps the acid group that the ester leaves.
TEST(BaseSalts, BetainesTrisAndHalfEsters) {
  const NameCase cases[] = {
      {"N,N,N-trimethylglycine", "C[N+](C)(C)CC(=O)[O-]"},
      {"N,N,N-trimethylalanine", "C[N+](C(C(=O)[O-])C)(C)C"},
      {"N,N-dimethylglycine", "CN(C)CC(=O)O"},
      {"tris(hydroxymethyl)aminomethane", "NC(CO)(CO)CO"},
      {"tris(hydroxymethyl)methylamine", "NC(CO)(CO)CO"},
      {"dimethylaminoethanol", "CN(C)CCO"},
      {"ethyl hydrogen phthalate", "C(C=1C(C(=O)O)=CC=CC1)(=O)OCC"},
      {"monomethyl hydrogen succinate", "C(CCC(=O)O)(=O)OC"},
      {"methyl hydrogen succinate", "C(CCC(=O)O)(=O)OC"},
      {"ethyl hydrogen malonate", "C(CC(=O)O)(=O)OCC"},
      {"ethyl hydrogen sulfate", "CCOS(=O)(=O)O"},
      {"diethyl phthalate", "CCOC(=O)C1=CC=CC=C1C(=O)OCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A neutral nitrogen with four bonds is an ammonium without its charge: the
// name fails rather than give it (OPSIN refuses 1,1-dimethylpiperidine so).
TEST(BaseSalts, FourBondedNeutralNitrogenFails) {
  const FailCase failures[] = {
      {"1,1-dimethylpiperidine", "four bonds without a charge"},
      {"N,N,N-triethylaniline", "four bonds without a charge"},
      // The 4 inside the brackets names no place of piperonyl.
      {"2-[1-(4-piperonyl)piperazinyl]benzothiazole", "names no place of the group"},
      // Two acid groups: which one gives up its hydrogen is not named.
      {"N,N,N-trimethylglutamic acid", "four bonds without a charge"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"1,1-dimethylpiperidin-1-ium", "C[N+]1(CCCCC1)C"},
      // By hand, in the five-bond form that our reader keeps.
      {"nitrobenzene", "O=N(=O)C1=CC=CC=C1"},
      {"pyridine N-oxide", "[O-][n+]1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A nitrogen bonded to four atoms has no bond left: a double bond on it as
// well (a -ylidene or methylidene group on the bridgehead nitrogen of
// quinuclidine or quinolizidine) gives it five bonds, charged or not, and
// the name fails (OPSIN refuses each as an unphysical valency). A stated
// bonding number allows the neutral one.
TEST(BaseSalts, FifthBondOnFourNeighbourNitrogenFails) {
  const FailCase failures[] = {
      {"2-(quinuclidin-1-ylidene)acetic acid", "above its highest usual valence 4"},
      {"1-ethylidene-1-azabicyclo[2.2.2]octane", "above its highest usual valence 4"},
      {"5-methylideneoctahydro-2H-quinolizine", "above its highest usual valence 4"},
      {"1-methylidenequinuclidin-1-ium", "above its highest usual valence 4"},
      {"8-methyl-8-methylidene-8-azoniabicyclo[3.2.1]octane", "above its highest usual valence 4"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"trimethyl(methylidene)-lambda5-azane", "CN(=C)(C)C"},
      {"1-methylidenepiperidin-1-ium", "C=[N+]1CCCCC1"},
      {"2-(quinuclidin-3-ylidene)acetonitrile", "N12CC(C(CC1)CC2)=CC#N"},
      {"quinuclidine N-oxide", "[O-][N+]12CCC(CC1)CC2"},
      // By hand, in the five-bond form that our reader keeps.
      {"phenylazonic acid", "ON(=O)(O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
