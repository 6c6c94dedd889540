// Unlocated groups before parents whose places are not alike: a group that
// is not a carbon group before diphenylamine (sold as its ring isomers,
// "4-aminodiphenylamine"), and any group before biuret, whose end and
// middle nitrogens differ. Both fail; the located forms, the nitrogen's
// carbon groups and nitroso keep their readings. An ester word whose groups
// cover the acid groups of the acid's prefixes as well ("oxalosuccinic acid
// triethyl ester") reads. Expected structures are OPSIN's, or by hand where
// OPSIN reads none.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kDiphenylamineRing =
    "Unlocated prefixes on the phenyl group of an amine: their positions (o-, m- or p-) are not "
    "named";
const char* const kBiuretNitrogens =
    "Unlocated prefix on biuret: its end and middle nitrogens are not alike and the name gives "
    "neither";

// "nitrodiphenylamine" gave the nitramine Ph2N-NO2, "aminodiphenylamine"
// 1,1-diphenylhydrazine.
TEST(DictionaryParentPlaceReadings, HeteroPrefixBeforeDiphenylamineFails) {
  const FailCase failures[] = {
      {"nitrodiphenylamine", kDiphenylamineRing},
      {"aminodiphenylamine", kDiphenylamineRing},
      {"chlorodiphenylamine", kDiphenylamineRing},
      {"hydroxydiphenylamine", kDiphenylamineRing},
      {"methoxydiphenylamine", kDiphenylamineRing},
      {"nitrodiphenylamine hydrochloride", kDiphenylamineRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Diphenylamine, nitro-").c_str(), kDiphenylamineRing);
  const NameCase cases[] = {
      {"N-nitrosodiphenylamine", "O=NN(c1ccccc1)c1ccccc1"},
      {"N-chlorodiphenylamine", "ClN(c1ccccc1)c1ccccc1"},
      {"N-methyldiphenylamine", "CN(c1ccccc1)c1ccccc1"},
      // Carbon groups go to the nitrogen, as before other amines.
      {"acetyldiphenylamine", "CC(=O)N(c1ccccc1)c1ccccc1"},
      {"4-nitro-N-phenylaniline", "O=N(=O)c1ccc(Nc2ccccc2)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "methylbiuret" gave 1-methylbiuret; the 3-methyl compound is as real.
TEST(DictionaryParentPlaceReadings, UnlocatedGroupOnBiuretFails) {
  const FailCase failures[] = {
      {"methylbiuret", kBiuretNitrogens},
      {"phenylbiuret", kBiuretNitrogens},
      {"dimethylbiuret", kBiuretNitrogens},
      // The kin of biuret whose nitrogens differ the same way.
      {"methyldithiobiuret", kBiuretNitrogens},
      {"methyltriuret", kBiuretNitrogens},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Biuret, ethyl-").c_str(), kBiuretNitrogens);
  const NameCase cases[] = {
      {"1-methylbiuret", "CNC(=O)NC(N)=O"},
      {"3-methylbiuret", "CN(C(N)=O)C(N)=O"},
      {"1,5-dimethylbiuret", "CNC(=O)NC(=O)NC"},
      // Five groups fill every place of the nitrogens.
      {"pentamethylbiuret", "CN(C)C(=O)N(C)C(=O)N(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Biuret, 1-phenyl-", "NC(=O)NC(=O)Nc1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// "oxalosuccinic acid triethyl ester" failed with the count message: the
// acid's oxalo group has a third acid group.
TEST(DictionaryParentPlaceReadings, EsterGroupsOnPrefixAcidGroupRead) {
  const NameCase cases[] = {
      {"oxalosuccinic acid triethyl ester", "CCOC(=O)CC(C(=O)OCC)C(=O)C(=O)OCC"},
      {"oxalosuccinic acid trimethyl ester", "COC(=O)CC(C(=O)OC)C(=O)C(=O)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Unlike groups name no one ester; four are one too many.
  const char* const fails[] = {
      "oxalosuccinic acid ethyl dimethyl ester",
      "oxalosuccinic acid tetraethyl ester",
  };
  ExpectFailures(std::begin(fails), std::end(fails));
}

}  // namespace
