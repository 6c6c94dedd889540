// A metal named after a nitrogen or halogen oxoacid with one acidic hydrogen
// ("perchloric acid, potassium salt", "nitric acid sodium salt") takes that
// hydrogen, as it does the one of a carboxylic or sulfonic acid. Acids with
// several acidic hydrogens and compounds without an acid group keep failing
// where the name does not say how many the metal takes. Expected structures
// are OPSIN's; its charge-separated nitrate is written with the five-bond
// nitrogen the program keeps for nitrates and nitro groups, the same
// molecule.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(OxoacidSaltReadings, OneAcidicHydrogenOfNitrogenAndHalogenAcids) {
  const NameCase cases[] = {
      {"perchloric acid potassium salt", "[K+].[O-]Cl(=O)(=O)=O"},
      {"perchloric acid sodium salt", "[Na+].[O-]Cl(=O)(=O)=O"},
      {"nitric acid silver salt", "[Ag+].[O-]N(=O)=O"},
      {"nitric acid sodium salt", "[Na+].[O-]N(=O)=O"},
      {"nitrous acid sodium salt", "[Na+].[O-]N=O"},
      {"chloric acid potassium salt", "[K+].[O-]Cl(=O)=O"},
      {"hypochlorous acid sodium salt", "[Na+].[O-]Cl"},
      // One acid for each charge of the metal.
      {"perchloric acid magnesium salt", "[Mg+2].[O-]Cl(=O)(=O)=O.[O-]Cl(=O)(=O)=O"},
      {"nitric acid calcium salt", "[Ca+2].[O-]N(=O)=O.[O-]N(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));

  const NameCase cas[] = {
      {"Perchloric acid, potassium salt", "[K+].[O-]Cl(=O)(=O)=O"},
      {"Perchloric acid, sodium salt (1:1)", "[Na+].[O-]Cl(=O)(=O)=O"},
      {"Nitric acid, potassium salt", "[K+].[O-]N(=O)=O"},
      {"Chlorous acid, sodium salt", "[Na+].[O-]Cl=O"},
      {"Periodic acid, sodium salt", "[Na+].[O-]I(=O)(=O)=O"},
      {"Iodic acid, potassium salt", "[K+].[O-]I(=O)=O"},
      {"Bromic acid, potassium salt", "[K+].[O-]Br(=O)=O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));

  const char* const noAnion =
      "The cation of the name has no anion to balance it: the other parts are neutral";
  const FailCase failures[] = {
      // by hand: one or both hydrogens of the dibasic and tribasic acids.
      {"sulfuric acid potassium salt", "the name does not say how many the cation takes"},
      {"phosphoric acid sodium salt", "the name does not say how many the cation takes"},
      // by hand: no oxoacid hydrogen; the nitrogen of an oxime, a nitro group
      // and a hydroxamic acid takes no double bond to an OH oxygen.
      {"acetone oxime sodium salt", noAnion},
      {"nitromethane sodium salt", noAnion},
      {"acetohydroxamic acid sodium salt", noAnion},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
