// Copies of a hydroxy, mercapto, amino or nitro group written without
// locants on an open chain: one on each carbon free of heteroatoms where the
// chain has as many such carbons as copies ("trihydroxypropane" is glycerol,
// "dimercaptopropanol" dimercaprol), else no position is named and the name
// fails. Expected structures are worked out by hand: OPSIN puts such copies
// on one carbon (trihydroxypropane as propane-1,1,1-triol).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// As many open carbons as copies: one each. The principal group and a
// group bonded through a heteroatom keep the copies off their carbon.
TEST(UnlocatedGroupCopiesReadings, OneCopyOnEachOpenCarbon) {
  const NameCase cases[] = {
      {"trihydroxypropane", "OCC(O)CO"},
      {"Trihydroxypropane", "OCC(O)CO"},
      {"propanetriol", "OCC(O)CO"},
      {"tetrahydroxybutane", "OCC(O)C(O)CO"},
      {"butanetetrol", "OCC(O)C(O)CO"},
      {"dihydroxypropanol", "OCC(O)CO"},
      {"dimercaptopropanol", "OCC(S)CS"},
      {"DIMERCAPTOPROPANOL", "OCC(S)CS"},
      {"pentahydroxyhexanal", "OCC(O)C(O)C(O)C(O)C=O"},
      {"sodium dimercaptopropanesulfonate", "[Na+].[O-]S(=O)(=O)CC(S)CS"},
      {"dihydroxypropane-1-sulfonic acid", "OS(=O)(=O)CC(O)CO"},
      {"dihydroxypropionic acid", "OCC(O)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase inverted[] = {
      {"Propane, trihydroxy-", "OCC(O)CO"},
      {"1-Propanol, dimercapto-", "OCC(S)CS"},
  };
  ExpectCasStructures(std::begin(inverted), std::end(inverted));
}

// Readings that stand as they were: two carbons, one open carbon, the
// carbonyl carbon kept free, a substituent chain.
TEST(UnlocatedGroupCopiesReadings, SettledReadingsStay) {
  const NameCase cases[] = {
      {"dihydroxyethane", "OCCO"},
      {"ethanediol", "OCCO"},
      {"diaminoethane", "NCCN"},
      {"dimercaptoethane", "SCCS"},
      {"dinitroethane", "O=N(=O)CCN(=O)=O"},
      {"dinitromethane", "O=N(=O)CN(=O)=O"},
      {"dihydroxyacetone", "OCC(=O)CO"},
      {"dihydroxyacetic acid", "OC(O)C(=O)O"},
      {"dihydroxysuccinic acid", "OC(C(O)C(=O)O)C(=O)O"},
      {"dimercaptosuccinic acid", "SC(C(S)C(=O)O)C(=O)O"},
      {"trihydroxyglutaric acid", "OC(C(O)C(=O)O)C(O)C(=O)O"},
      {"1,2-propanediol", "CC(O)CO"},
      {"glycerol", "OCC(O)CO"},
      {"nitroglycerin", "[O-][N+](=O)OCC(CO[N+](=O)[O-])O[N+](=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// More open carbons than copies, copies that would share one of several
// carbons, nitro copies on a longer chain, and a parent whose carbons all
// carry an oxygen already.
TEST(UnlocatedGroupCopiesReadings, NoPlacementNamedFails) {
  const char* const kMessage =
      "Unlocated copies of one group on the chain: their positions on the parent are not defined";
  const FailCase failures[] = {
      {"dihydroxybutane", kMessage},
      {"propanediol", kMessage},
      {"butanediol", kMessage},
      {"propanedithiol", kMessage},
      {"butanediamine", kMessage},
      {"2-methylpropanediol", kMessage},
      {"dihydroxybutyric acid", kMessage},
      {"dihydroxystearic acid", kMessage},
      {"dihydroxyglutaric acid", kMessage},
      {"trihydroxypentane", kMessage},
      {"pentahydroxypentanal", kMessage},
      {"dimercaptobutanol", kMessage},
      {"dinitropropane", kMessage},
      {"dinitropropanol", kMessage},
      {"trinitroethane", kMessage},
      {"Trinitroglycerin", kMessage},
      {"dinitroglycerin", kMessage},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
