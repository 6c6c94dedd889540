// Names whose shape is known but whose places or words are not read: ring
// assemblies named with "bi" or "ter", benzene words without their o-, m-
// or p-, alkylene groups other than the retained ones, amino-acid "ate"
// words and unlocated prefixes on rings that need an indicated hydrogen.
// Each fails with a message that says what is missing, never with a bare
// token code or a Kekule failure; the neighbouring names that read keep
// their molecules. Expected structures are OPSIN's unless a comment says
// they were worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqchem/xqmolhandle.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// None of the names gives the generic messages.
void ExpectNoBareFailure(const char* const* begin, const char* const* end) {
  for (const char* const* name = begin; name != end; ++name) {
    XqChem::XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, *name)) << *name;
    EXPECT_EQ(messages.Text().find("Unexpected token"), std::string::npos) << *name;
    EXPECT_EQ(messages.Text().find("Expected token"), std::string::npos) << *name;
    EXPECT_EQ(messages.Text().find("Kekulize"), std::string::npos) << *name;
  }
}

TEST(RingAssemblyClassReadings, RingAssembliesSayTheyAreNotRead) {
  const char* assembly = "Ring assemblies named with \"bi\" are not read";
  const char* noJoin = "this name also lacks the locants of the rings' join";
  const char* ter = "Ring assemblies named with \"ter\" or \"quater\" are not read";
  const FailCase failures[] = {
      // Several joins are possible: the name does not say which.
      {"bithiophene", noJoin},
      {"binaphthyl", noJoin},
      {"binaphthalene", noJoin},
      {"bipyridine", noJoin},
      {"bipyridyl", noJoin},
      {"bithiophene-2-carboxylic acid", noJoin},
      // Locants, even the unprimed slip, or a ring with one kind of place.
      {"2,2-bithiophene", assembly},
      {"bicyclohexyl", assembly},
      {"bi(cyclohexyl)", assembly},
      {"1,1'-bi(cyclohexyl)", assembly},
      {"5,5'-dibromo-2,2'-bithiophene", assembly},
      {"terthiophene", ter},
      {"quaterthiophene", ter},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const char* names[] = {"bithiophene", "bicyclohexyl", "terthiophene", "quaterthiophene"};
  ExpectNoBareFailure(std::begin(names), std::end(names));
  const NameCase cases[] = {
      {"biphenyl", "c1ccc(cc1)c1ccccc1"},
      {"4-methylbiphenyl", "Cc1ccc(cc1)c1ccccc1"},
      {"p-terphenyl", "c1ccc(cc1)c1ccc(cc1)c1ccccc1"},
      {"m-terphenyl", "c1ccc(cc1)c1cccc(c1)c1ccccc1"},
      // Words that begin with "bi" but name no assembly keep their reading.
      {"bicyclo[2.2.2]oct-2-ene", "C1CC2CCC1C=C2"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The other shapes of such names: a ring group with its own locant, a
// bracketed ring parent, the whole name in brackets, a charged ring.
TEST(RingAssemblyClassReadings, AssemblyShapesSayTheyAreNotRead) {
  const char* assembly = "Ring assemblies named with \"bi\" are not read";
  const FailCase failures[] = {
      {"1,1'-bi-2-naphthol", assembly},
      {"1,1'-bi(cyclohexane)", assembly},
      {"[2,2'-bipyridine]-4,4'-dicarboxylic acid", assembly},
      {"2,2'-bipyridinium", assembly},
      {"1,1'-dimethyl-4,4'-bipyridinium", assembly},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const char* names[] = {"1,1'-bi-2-naphthol", "1,1'-bi(cyclohexane)", "2,2'-bipyridinium"};
  ExpectNoBareFailure(std::begin(names), std::end(names));
}

TEST(RingAssemblyClassReadings, BenzeneWordsWithoutTheirPlaceSaySo) {
  const char* message = "needs the place of the second: write o-, m- or p- before it";
  const FailCase failures[] = {
      {"terphenyl", message},
      {"xylene", message},
      {"cresol", message},
      {"chloroxylene", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"p-xylene", "Cc1ccc(C)cc1"},
      {"o-cresol", "Cc1ccccc1O"},
      {"4-xylene", "Cc1ccc(C)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingAssemblyClassReadings, UnreadAlkyleneGroupsSaySo) {
  const char* message = "Alkylene groups named with \"ylene\" are read only as methylene";
  const FailCase failures[] = {
      {"butylene carbonate", message},
      {"vinylene carbonate", message},
      {"butylenediamine", message},
      {"butylene glycol", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"ethylene carbonate", "O=C1OCCO1"},
      {"propylene carbonate", "CC1COC(=O)O1"},
      {"butane-1,2-diyl carbonate", "CCC1COC(=O)O1"},
      {"butane-2,3-diyl carbonate", "CC1OC(=O)OC1C"},
      // The ene of an acid after an alkyl is no alkylene.
      {"undecylenic acid", "OC(=O)CCCCCCCCC=C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingAssemblyClassReadings, AminoAcidAteWordsSaySoInEveryShape) {
  const char* message = "An amino acid's ester or salt written with \"ate\" is not read";
  const FailCase failures[] = {
      {"ethyl prolinate", message},
      {"methyl prolinate", message},
      {"ethyl prolinate hydrochloride", message},
      {"methyl hydroxyprolinate", message},
      {"ethyl serinate", message},
      {"ethyl argininate", message},
      {"ethyl tryptophanate", message},
      {"ethyl histidinate", message},
      {"diethyl aspartate", message},
      {"diethyl glutamate", message},
      {"prolinate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"proline ethyl ester", "CCOC(=O)C1CCCN1"},
      {"methyl pipecolate", "COC(=O)C1CCCCN1"},
      {"glycine methyl ester", "NCC(=O)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An unlocated prefix on a ring that needs an indicated hydrogen: 1-, 2- and
// 3-methylindole are all meant by chemists, and the name does not say which.
// Rings without that hydrogen keep their reading where their free places are
// all alike; where they are not, the name fails with its own message.
TEST(RingAssemblyClassReadings, UnlocatedPrefixOnIndicatedHydrogenRingSaysSo) {
  const char* message =
      "A prefix without a locant on a ring that needs an indicated hydrogen leaves open";
  const FailCase failures[] = {
      {"methylindole", message},        {"methylpyrrole", message}, {"methylimidazole", message},
      {"methylbenzimidazole", message}, {"chloroindole", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const char* names[] = {"methylindole", "methylpyrrole"};
  ExpectNoBareFailure(std::begin(names), std::end(names));
  const NameCase cases[] = {
      {"1-methylindole", "Cn1ccc2ccccc21"},
      {"2-methylindole", "Cc1cc2ccccc2[nH]1"},
      {"chlorobenzene", "Clc1ccccc1"},
      {"methylcyclohexane", "CC1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* unlike = "Unlocated prefix on a ring whose free places are not alike";
  // With its indicated hydrogen written the ring NH is one of the unlike
  // places: 1-, 2- and 3-methyl-1H-indole all fit the name.
  const FailCase unlikePlaces[] = {{"methylpyridine", unlike},
                                   {"methylnaphthalene", unlike},
                                   {"methylthiophene", unlike},
                                   {"methyl-1H-indole", unlike}};
  ExpectFailures(std::begin(unlikePlaces), std::end(unlikePlaces));
}

// A diyl group with a double bond before the anions of its esters closes a
// cyclic ester on one oxoanion (vinylene carbonate is ethene-1,2-diyl
// carbonate) or takes one anion a bond, as the saturated diyl groups do; the
// descriptors in front of the name are the group's. Never one bond and a
// free anion, never a descriptor dropped.
TEST(RingAssemblyClassReadings, DiylGroupsWithDoubleBondsAndDescriptors) {
  const NameCase cases[] = {
      {"ethene-1,2-diyl carbonate", "O=c1occo1"},
      {"prop-1-ene-1,2-diyl carbonate", "Cc1coc(=O)o1"},
      {"but-2-ene-1,4-diyl carbonate", "O=C1OCC=CCO1"},
      {"ethene-1,2-diyl diacetate", "CC(=O)OC=COC(C)=O"},
      {"prop-1-ene-1,2-diyl diacetate", "CC(=O)OC=C(C)OC(C)=O"},
      {"but-2-ene-1,4-diyl diacetate", "CC(=O)OCC=CCOC(C)=O"},
      {"but-2-yne-1,4-diyl diacetate", "CC(=O)OCC#CCOC(C)=O"},
      {"(E)-but-2-ene-1,4-diyl diacetate", "CC(=O)OC/C=C/COC(C)=O"},
      {"(Z)-but-2-ene-1,4-diyl diacetate", "CC(=O)OC/C=C\\COC(C)=O"},
      {"(E)-prop-1-ene-1,3-diyl diacetate", "CC(=O)O/C=C/COC(C)=O"},
      {"(2R,3R)-butane-2,3-diyl diacetate", "CC(=O)O[C@H](C)[C@@H](C)OC(C)=O"},
      {"(2R,3R)-butane-2,3-diyl carbonate", "O=C1O[C@H](C)[C@@H](C)O1"},
      {"(S)-propane-1,2-diyl carbonate", "O=C1OC[C@H](C)O1"},
      {"ethane-1,2-diyl diacetate", "CC(=O)OCCOC(C)=O"},
      {"but-2-ene-1,4-diol", "OCC=CCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The CAS names of multiplied amines: the amine that ends the parent's
// word is its suffix. Without locants the places of the link are not named.
TEST(RingAssemblyClassReadings, MultipliedBenzenaminesReadWithTheirLocants) {
  const NameCase cases[] = {
      {"4,4'-methylenebisbenzenamine", "Nc1ccc(Cc2ccc(N)cc2)cc1"},
      // "Benzenamine, 4,4'-methylenebis-" as the text pass uninverts it.
      {"4,4'-methylenebis-Benzenamine", "Nc1ccc(Cc2ccc(N)cc2)cc1"},
      {"3,3'-methylenebisbenzenamine", "Nc1cccc(Cc2cccc(N)c2)c1"},
      {"4,4'-oxybisbenzenamine", "Nc1ccc(Oc2ccc(N)cc2)cc1"},
      {"4,4'-sulfonylbisbenzenamine", "Nc1ccc(cc1)S(=O)(=O)c1ccc(N)cc1"},
      {"N,N'-methylenebisbenzenamine", "C(Nc1ccccc1)Nc1ccccc1"},
      {"2,2'-oxybisethanamine", "NCCOCCN"},
      {"4,4'-methylenedianiline", "Nc1ccc(Cc2ccc(N)cc2)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"methylenebisbenzenamine", "The link of multiplied parents needs locants"},
      {"methylenedianiline", "The link of multiplied parents needs locants"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The stem naphth takes a fixed set of endings; the others fail with a
// message that names the stem, and the endings it has keep their reading.
TEST(RingAssemblyClassReadings, UnreadNaphthEndingsSaySo) {
  const char* message = "This ending of the stem \"naphth\" is not read";
  const FailCase failures[] = {
      {"methyl 2-naphthimidoperoxoate", message},
      {"2-naphthimidoperoxoic acid", message},
      {"2-naphthoperoxoic acid", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"methyl naphthalene-2-carboximidoperoxoate", "COOC(=N)c1ccc2ccccc2c1"},
      {"methyl 2-naphthimidate", "COC(=N)c1ccc2ccccc2c1"},
      {"methyl 2-naphthoate", "COC(=O)c1ccc2ccccc2c1"},
      {"2-naphthol", "Oc1ccc2ccccc2c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
