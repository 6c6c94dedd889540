// The dicarboxylic acid stems in contexts beyond their plain acid: the
// ring-closing endings on acids whose acid groups cannot meet, Greek-letter
// locants on the chain stems and the diamide and dihydrazide class words;
// and the "-oate" anion of the pyrazine acid stem. Expected structures are OPSIN's unless a comment says
// otherwise; names that describe no molecule must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Trans across a double bond, or meta or para on a ring, two acid groups
// cannot close the ring of an anhydride, imide, anil or cyclic hydrazide:
// the ring would be the cis acid's (fumaric anhydride as maleic anhydride)
// or a bridge no benzene ring can span. OPSIN builds such rings; by hand
// these names describe no molecule.
TEST(DicarboxylicStemContextReadings, RingEndingOnAcidGroupsThatCannotMeetFails) {
  const char* message = "whose two acid groups cannot meet in a ring";
  const FailCase failures[] = {
      {"fumaric anhydride", message},
      {"mesaconic anhydride", message},
      {"fumarimide", message},
      {"fumaric hydrazide", message},
      {"fumaranil", message},
      {"fumaric acid anhydride", message},
      {"terephthalic anhydride", message},
      {"isophthalic anhydride", message},
      {"terephthalimide", message},
      {"isophthalimide", message},
      {"terephthalanil", message},
      {"terephthalic hydrazide", message},
      {"dinicotinic anhydride", message},
      {"dipicolinic anhydride", message},
      {"dipicolinimide", message},
      {"lutidinic anhydride", message},
      {"isocinchomeronic anhydride", message},
      {"uvitic anhydride", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Acid groups on neighbouring ring atoms, cis, peri or on one chain close
  // their rings as before; the other endings of the same stems read.
  const NameCase cases[] = {
      {"maleic anhydride", "C1(\\C=C/C(=O)O1)=O"},
      {"citraconic anhydride", "C1(\\C(\\C)=C/C(=O)O1)=O"},
      {"phthalic anhydride", "C1(C=2C(C(=O)O1)=CC=CC2)=O"},
      {"homophthalic anhydride", "C1(CC=2C(C(=O)O1)=CC=CC2)=O"},
      {"quinolinic anhydride", "N1=C2C(=O)OC(C2=CC=C1)=O"},
      {"maleimide", "C1(C=CC(N1)=O)=O"},
      {"phthalimide", "C1(C=2C(C(N1)=O)=CC=CC2)=O"},
      // by hand: OPSIN reads the peri anhydride as two naphthoic acids, and
      // the cyclopropane anhydride and the anil not at all.
      {"naphthalic anhydride", "O=C1OC(=O)c2cccc3cccc1c23"},
      {"caronic anhydride", "CC1(C)C2C1C(=O)OC2=O"},
      {"maleanil", "O=C1C=CC(=O)N1c1ccccc1"},
      // by hand: the cyclic hydrazide of maleic acid (OPSIN: an open one).
      {"maleic hydrazide", "O=C1C=CC(=O)NN1"},
      {"fumaric acid", "OC(=O)/C=C/C(O)=O"},
      {"fumaronitrile", "N#C/C=C/C#N"},
      {"fumaryl chloride", "ClC(=O)/C=C/C(Cl)=O"},
      {"diethyl fumarate", "CCOC(=O)/C=C/C(=O)OCC"},
      {"terephthalamide", "NC(=O)c1ccc(cc1)C(N)=O"},
      {"isophthaloyl dichloride", "ClC(=O)c1cccc(c1)C(Cl)=O"},
      {"dimethyl terephthalate", "COC(=O)c1ccc(cc1)C(=O)OC"},
      {"dipicolinic acid", "OC(=O)c1cccc(n1)C(O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The chain stems number alpha, beta ... from the carbon next to the first
// acyl carbon, as the chain diacids do (alpha-ketoglutaric acid is
// 2-oxopentanedioic acid).
TEST(DicarboxylicStemContextReadings, GreekLocantsOnChainStems) {
  const NameCase cases[] = {
      {"α-ketoglutaric acid", "O=C(C(=O)O)CCC(=O)O"},
      {"β-ketoglutaric acid", "O=C(CC(=O)O)CC(=O)O"},
      {"α-methylglutaric acid", "CC(C(=O)O)CCC(=O)O"},
      {"β,β-dimethylglutaric anhydride", "CC1(CC(=O)OC(C1)=O)C"},
      {"α-aminoadipic acid", "NC(C(=O)O)CCCC(=O)O"},
      {"α-bromosuccinic acid", "BrC(C(=O)O)CC(=O)O"},
      {"α,β-dibromosuccinic acid", "BrC(C(=O)O)C(C(=O)O)Br"},
      {"diethyl α-bromomalonate", "BrC(C(=O)OCC)C(=O)OCC"},
      {"dimethyl α-ketoglutarate", "O=C(C(=O)OC)CCC(=O)OC"},
      {"disodium α-ketoglutarate", "O=C(C(=O)[O-])CCC(=O)[O-].[Na+].[Na+]"},
      {"α-methylfumaric acid", "C/C(/C(=O)O)=C\\C(=O)O"},
      {"alpha-ketoglutaric acid", "O=C(C(=O)O)CCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A Greek letter beyond the chain names no carbon (by hand: malonic
  // acid has one carbon between its acid groups).
  const FailCase failures[] = {
      {"γ-bromomalonic acid", "names no position"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// "diamide" and "dihydrazide" after the acid name both acid groups: the
// diamide, and two open hydrazides where "hydrazide" alone closes the ring.
TEST(DicarboxylicStemContextReadings, DiamideAndDihydrazideClassWords) {
  const NameCase cases[] = {
      {"adipic acid diamide", "C(CCCCC(=O)N)(=O)N"},
      {"succinic acid diamide", "C(CCC(=O)N)(=O)N"},
      {"maleic acid diamide", "C(\\C=C/C(=O)N)(=O)N"},
      {"phthalic acid diamide", "C(C=1C(C(=O)N)=CC=CC1)(=O)N"},
      {"adipic acid dihydrazide", "C(CCCCC(=O)NN)(=O)NN"},
      {"succinic acid dihydrazide", "C(CCC(=O)NN)(=O)NN"},
      // by hand: without "acid" the same (OPSIN reads neither).
      {"adipic dihydrazide", "C(CCCCC(=O)NN)(=O)NN"},
      // The esters after the acid word read as before.
      {"succinic acid diethyl ester", "CCOC(=O)CCC(=O)OCC"},
      {"succinic acid hydrazide", "O=C1CCC(=O)NN1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The pyrazine acid stem with the "-oate" ending is the acid's anion, not
// the pyrazine ring.
TEST(DicarboxylicStemContextReadings, PyrazinoateAnion) {
  const NameCase cases[] = {
      {"pyrazinoate", "N1=C(C=NC=C1)C(=O)[O-]"},
      {"sodium pyrazinoate", "N1=C(C=NC=C1)C(=O)[O-].[Na+]"},
      {"methyl pyrazinoate", "N1=C(C=NC=C1)C(=O)OC"},
      {"methyl 5-chloropyrazinoate", "ClC=1N=CC(=NC1)C(=O)OC"},
      {"pyrazinoic acid", "N1=C(C=NC=C1)C(=O)O"},
      {"pyrazinamide", "N1=C(C=NC=C1)C(=O)N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
