// Ring parents joined to the unsaturated trivial stems acrylic acid and
// acrolein (conjunctive names as CAS indexes wrote them: "2-furanacrylic
// acid", "Benzeneacrylic acid, 4-hydroxy-", "2-furanacrolein"): the stem's
// chain joins the ring at its last carbon, so the ring sits at the far end
// of the double bond, as the ring of "benzeneacetic acid" sits on the far
// carbon of acetic acid. Expected structures are OPSIN's unless a comment
// says otherwise (nitro groups written in the five-bond form this library
// gives).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(RingSystemContextReadings, AcrylicStemOnRing) {
  const NameCase cases[] = {
      // The ring on carbon 3, not on carbon 2 beside the acid group.
      {"2-furanacrylic acid", "O1C(=CC=C1)C=CC(=O)O"},
      {"3-furanacrylic acid", "O1C=C(C=C1)C=CC(=O)O"},
      {"2-thiopheneacrylic acid", "S1C(=CC=C1)C=CC(=O)O"},
      {"3-pyridineacrylic acid", "N1=CC(=CC=C1)C=CC(=O)O"},
      {"2-naphthaleneacrylic acid", "C1=C(C=CC2=CC=CC=C12)C=CC(=O)O"},
      {"1H-indole-3-acrylic acid", "N1C=C(C2=CC=CC=C12)C=CC(=O)O"},
      {"benzeneacrylic acid", "C1(=CC=CC=C1)C=CC(=O)O"},
      // Ring prefixes keep their numbers; the chain's take Greek letters.
      {"5-nitro-2-furanacrylic acid", "N(=O)(=O)C1=CC=C(O1)C=CC(=O)O"},
      {"4-hydroxy-3-methoxybenzeneacrylic acid", "OC1=C(C=C(C=C1)C=CC(=O)O)OC"},
      {"α-cyano-4-hydroxybenzeneacrylic acid", "C(#N)C(C(=O)O)=CC1=CC=C(C=C1)O"},
      // The stem's other endings: ester, salt, amide, nitrile, acyl halide.
      {"ethyl 2-furanacrylate", "O1C(=CC=C1)C=CC(=O)OCC"},
      {"sodium 2-furanacrylate", "O1C(=CC=C1)C=CC(=O)[O-].[Na+]"},
      {"2-furanacrylamide", "O1C(=CC=C1)C=CC(=O)N"},
      {"2-furanacrylonitrile", "O1C(=CC=C1)C=CC#N"},
      {"2-furanacryloyl chloride", "O1C(=CC=C1)C=CC(=O)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // CAS inverted headings.
  const NameCase cas[] = {
      {"Benzeneacrylic acid, 4-hydroxy-", "OC1=CC=C(C=C1)C=CC(=O)O"},
      {"2-Furanacrylic acid, 5-nitro-", "N(=O)(=O)C1=CC=C(O1)C=CC(=O)O"},
      {"2-Furanacrylic acid, methyl ester", "O1C(=CC=C1)C=CC(=O)OC"},
      {"Benzeneacrylic acid, 3,4-dihydroxy-, methyl ester", "OC=1C=C(C=CC1O)C=CC(=O)OC"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// By hand (OPSIN reads none of these): acrolein is prop-2-enal, and the ring
// takes its third carbon, not the aldehyde carbon (which made a ketone).
TEST(RingSystemContextReadings, AcroleinOnRing) {
  const NameCase cases[] = {
      {"2-furanacrolein", "O=CC=Cc1ccco1"},
      {"benzeneacrolein", "O=CC=Cc1ccccc1"},
      {"5-nitro-2-furanacrolein", "O=CC=Cc1ccc(o1)N(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"2-Furanacrolein, 5-nitro-", "O=CC=Cc1ccc(o1)N(=O)=O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Readings that were right stay so: the stems alone, as prefixes, after a
// blank, and the saturated conjunctive stems.
TEST(RingSystemContextReadings, AcrylicReadingsKept) {
  const NameCase cases[] = {
      {"acrylic acid", "C(C=C)(=O)O"},
      {"acrolein", "C(=O)C=C"},
      {"2-methylacrolein", "CC(C=O)=C"},
      {"ethylene diacrylate", "C(C=C)(=O)OCCOC(C=C)=O"},
      {"N,N'-methylenebisacrylamide", "C=CC(=O)NCNC(=O)C=C"},
      {"2-furanacetic acid", "O1C(=CC=C1)CC(=O)O"},
      {"3-pyridinepropionic acid", "N1=CC(=CC=C1)CCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"2-Propenoic acid, 3-(2-furanyl)-", "O1C(=CC=C1)C=CC(=O)O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// One chain for each of two ring positions: with their locants the chains
// read (by hand: no configuration is named); without, their places are
// open.
TEST(RingSystemContextReadings, MultipliedAcrylicChains) {
  const NameCase cases[] = {
      {"benzene-1,4-diacrylic acid", "OC(=O)C=Cc1ccc(C=CC(O)=O)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"benzenediacrolein", "Unlocated copies of one group on a ring"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
