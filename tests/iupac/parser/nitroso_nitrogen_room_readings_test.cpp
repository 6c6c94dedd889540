// An unlocated nitroso before an alkyl and a nitrogen parent is the
// nitrosamine's ("nitrosomethylurethane"): on the alkyl's carbon it would be
// a CH2-N=O, the oxime's tautomer, which no one names so. Where the
// nitrogen has no room left for it, or the name does not say which group
// shares the nitrogen with it, the name fails with a message: copies of a
// group before an amine fill the nitrogen ("nitrosomethyldiphenylamine"),
// and before carbamate a second group may be the ester's or the
// nitrogen's ("nitrosomethyl-n-butylcarbamate"). With one group, carbamate's
// nitrogen takes the nitroso ("ethyl nitrosomethylcarbamate"). The
// hydroxyalkylamines' trade words ("nitrosodiethanolamine") are no rule's
// words and fail with a message that names the groups instead.
// Expected structures are OPSIN's where it reads the nitroso on the
// nitrogen; the carbamates are worked out by hand (OPSIN puts their nitroso
// on the methyl carbon), as are the must-fail names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(NitrosoNitrogenRoomReadings, CopiesBeforeAnAmineLeaveNoRoom) {
  const char* message =
      "An unlocated nitroso before an alkyl and two more groups of an amine: the nitrogen takes "
      "the three groups";
  const FailCase failures[] = {
      {"nitrosomethyldiphenylamine", message},
      {"nitrosoethyldiphenylamine", message},
      {"N-nitrosomethyldiphenylamine", message},
      {"NITROSOMETHYLDIPHENYLAMINE", message},
      {"nitrosomethyldiphenylamine hydrochloride", message},
      {"nitrosomethyldicyclohexylamine", message},
      {"nitrosomethyldibutylamine", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(NitrosoNitrogenRoomReadings, TwoGroupsBeforeCarbamateFail) {
  const char* message =
      "An unlocated nitroso before two groups and carbamate: the nitrogen takes the nitroso and "
      "one group, and which group is the ester's is not named";
  const FailCase failures[] = {
      {"nitrosomethyl-n-butylcarbamate", message},
      {"nitrosomethylethylcarbamate", message},
      {"nitrosomethylethylcarbamic acid", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(NitrosoNitrogenRoomReadings, CarbamateNitrogenTakesTheNitroso) {
  // Worked out by hand: the nitroso on the nitrogen beside the methyl.
  const NameCase cases[] = {
      {"ethyl nitrosomethylcarbamate", "CCOC(=O)N(C)N=O"},
      {"methyl nitrosomethylcarbamate", "COC(=O)N(C)N=O"},
      {"nitrosomethylcarbamic acid ethyl ester", "CCOC(=O)N(C)N=O"},
      {"nitrosoethylcarbamic acid methyl ester", "CCN(C(=O)OC)N=O"},
      {"sodium nitrosomethylcarbamate", "CN(C(=O)[O-])N=O.[Na+]"},
      {"nitrosomethylurethane", "CCOC(=O)N(C)N=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(NitrosoNitrogenRoomReadings, NamedPlacesReadAsBefore) {
  // OPSIN's structures.
  const NameCase cases[] = {
      {"butyl methyl(nitroso)carbamate", "CN(C(OCCCC)=O)N=O"},
      {"N-methyl-4-nitroso-N-phenylaniline", "CN(C1=CC=C(C=C1)N=O)C1=CC=CC=C1"},
      {"nitrosobis(2-hydroxyethyl)amine", "N(=O)N(CCO)CCO"},
      {"nitrosodimethylamine", "N(=O)N(C)C"},
      {"nitrosodiphenylamine", "N(=O)N(C1=CC=CC=C1)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(NitrosoNitrogenRoomReadings, HydroxyalkylamineTradeWordsFail) {
  const char* message =
      "A multiplied alcohol run together with \"amine\" (\"diethanolamine\") is not read";
  const FailCase failures[] = {
      {"nitrosodiethanolamine", message},
      {"N-nitrosodiethanolamine", message},
      {"diethanolamine", message},
      {"diethanolamine hydrochloride", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
