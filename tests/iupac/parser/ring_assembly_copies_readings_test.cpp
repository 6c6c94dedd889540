// Unlocated prefixes on biphenyl: copies of one group that fill every place
// of both rings name one compound ("decachlorobiphenyl", one of the PCBs);
// as many groups as the first ring has places, or more, but short of that
// ("hexachlorobiphenyl", "pentachlorobiphenyl") name a class of congeners
// and fail saying so. Fewer keep the message of unlike ring places, located
// names and the pharmacopoeial "biphenylol" (2-phenylphenol) keep their
// readings. Expected structures are OPSIN's, or by hand where OPSIN guesses
// a congener.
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

constexpr const char* kAssembly = "Unlocated prefixes on a ring assembly";
constexpr const char* kUnlike = "Unlocated prefix on a ring whose free places are not alike";

constexpr const char* kDecachloro = "Clc1c(Cl)c(Cl)c(-c2c(Cl)c(Cl)c(Cl)c(Cl)c2Cl)c(Cl)c1Cl";

TEST(RingAssemblyCopiesReadings, CopiesFillingBothRingsRead) {
  const NameCase cases[] = {
      {"decachlorobiphenyl", kDecachloro},
      {"decachloro-1,1'-biphenyl", kDecachloro},
      {"perchlorobiphenyl", kDecachloro},
      {"decabromobiphenyl", "Brc1c(Br)c(Br)c(-c2c(Br)c(Br)c(Br)c(Br)c2Br)c(Br)c1Br"},
      {"decafluorobiphenyl", "Fc1c(F)c(F)c(-c2c(F)c(F)c(F)c(F)c2F)c(F)c1F"},
      {"decamethylbiphenyl", "Cc1c(C)c(C)c(-c2c(C)c(C)c(C)c(C)c2C)c(C)c1C"},
      // Located names keep their places.
      {"2,2',3,3',4,4',5,5',6,6'-decachlorobiphenyl", kDecachloro},
      {"2,2',4,4',5,5'-hexachlorobiphenyl", "Clc1cc(Cl)c(cc1Cl)-c1cc(Cl)c(Cl)cc1Cl"},
      {"2,3,4,5,6-pentachlorobiphenyl", "Clc1c(Cl)c(Cl)c(-c2ccccc2)c(Cl)c1Cl"},
      // By usage 2-phenylphenol.
      {"biphenylol", "Oc1ccccc1-c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Biphenyl, decachloro-", kDecachloro},
      {"1,1'-Biphenyl, decachloro-", kDecachloro},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(RingAssemblyCopiesReadings, CopiesShortOfBothRingsFail) {
  const FailCase failures[] = {
      // As many as one ring's places: still any share on each ring.
      {"pentachlorobiphenyl", kAssembly},
      {"hexachlorobiphenyl", kAssembly},
      {"octafluorobiphenyl", kAssembly},
      {"nonachlorobiphenyl", kAssembly},
      {"octamethylbiphenyl", kAssembly},
      // An unlocated suffix among the copies: its place is open as well.
      {"nonachlorobiphenylol", kAssembly},
      // Fewer than one ring's places keep their message.
      {"tetrachlorobiphenyl", kUnlike},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Biphenyl, hexachloro-").c_str(), kAssembly);
}

}  // namespace
