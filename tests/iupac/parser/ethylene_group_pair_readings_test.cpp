// Two unlocated groups on ethylene or ethylenediamine. A cis or trans (Z or
// E) word gives the double bond a configuration, which only one group on
// each carbon has: "cis-dimethylethylene" and "cis-dimethylethene" are
// (Z)-but-2-ene, while "dimethylethylene" alone may be isobutylene too and
// fails. Two unlocated aryl groups on ethylenediamine name the N,N'
// compound and the 1,2 one (the chiral ligand) alike and fail; alkyl and
// arylmethyl groups keep their nitrogens. Expected structures are OPSIN's;
// the must-fail names are worked out by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(EthyleneGroupPairReadings, ConfigurationPutsOneGroupOnEachCarbon) {
  const NameCase cases[] = {
      {"cis-dimethylethylene", "C\\C=C/C"},
      {"trans-dimethylethylene", "C/C=C/C"},
      {"(Z)-dimethylethylene", "C\\C=C/C"},
      {"CIS-DIMETHYLETHYLENE", "C\\C=C/C"},
      {"cis-diethylethylene", "C(C)\\C=C/CC"},
      {"trans-diphenylethylene", "C1(=CC=CC=C1)/C=C/C1=CC=CC=C1"},
      {"cis-diphenylethylene", "C1(=CC=CC=C1)\\C=C/C1=CC=CC=C1"},
      {"trans-di-tert-butylethylene", "C(C)(C)(C)/C=C/C(C)(C)C"},
      {"cis-dibenzylethylene", "C(C1=CC=CC=C1)\\C=C/CC1=CC=CC=C1"},
      {"cis-dichloroethylene", "Cl\\C=C/Cl"},
      // On ethene, named by its stem, the pair lengthens the chain as the
      // word asks instead of being kept off its ends.
      {"cis-dimethylethene", "C\\C=C/C"},
      {"trans-dimethylethene", "C/C=C/C"},
      {"(Z)-dimethylethene", "C\\C=C/C"},
      {"cis-diethylethene", "C(C)\\C=C/CC"},
      {"trans-diphenylethene", "C1(=CC=CC=C1)/C=C/C1=CC=CC=C1"},
      {"cis-dibenzylethene", "C(C1=CC=CC=C1)\\C=C/CC1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(EthyleneGroupPairReadings, WithoutConfigurationThePlacesStayOpen) {
  const FailCase failures[] = {
      {"dimethylethylene", "Unlocated alkyl groups on the chain: their positions are not defined"},
      {"dimethylethene",
       "Unlocated alkyl group on the chain: every position would make a longer chain"},
      {"diphenylethylene",
       "Unlocated ring groups on the chain: their positions on the parent are not defined"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(EthyleneGroupPairReadings, ArylPairOnEthylenediamineFails) {
  const char* message =
      "Two unlocated aryl groups on ethylenediamine: the N,N' and the 1,2 compounds are both "
      "named so";
  const FailCase failures[] = {
      {"diphenylethylenediamine", message},
      {"DIPHENYLETHYLENEDIAMINE", message},
      {"diphenylethylenediamine dihydrochloride", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(EthyleneGroupPairReadings, PlacedOrNonArylGroupsReadAsBefore) {
  const NameCase cases[] = {
      {"N,N'-diphenylethylenediamine", "C1(=CC=CC=C1)NCCNC1=CC=CC=C1"},
      {"1,2-diphenylethylenediamine", "C1(=CC=CC=C1)C(C(N)C1=CC=CC=C1)N"},
      {"dibenzylethylenediamine", "C(C1=CC=CC=C1)NCCNCC1=CC=CC=C1"},
      {"dimethylethylenediamine", "CNCCNC"},
      {"tetramethylethylenediamine", "CN(CCN(C)C)C"},
      {"phenylethylenediamine", "C1(=CC=CC=C1)NCCN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
