// Unlocated prefixes on trivially named ring parents whose aldehyde carbon or
// hydroxy oxygen a locant reaches (vanillin, salicylic acid): the prefix is
// not put on that group, and the ring position it takes is not named, so the
// name fails. Located prefixes, acyl esters of the hydroxy group and the
// alkylene imine names are checked too. Expected structures are OPSIN's
// unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(TrivialParentPrefixReadings, UnlocatedPrefixOnRingGroupFails) {
  // Each would otherwise give an acyl halide, a ketone, an O-amino compound,
  // a nitrate or sulfate ester or an ether (worked by hand); the ring
  // position meant (5-sulfosalicylic acid, 4-aminosalicylic acid) the name
  // does not give.
  const char* message = "Unlocated prefix on a ring parent named by a trivial name";
  const FailCase failures[] = {
      {"chlorovanillin", message},
      {"bromovanillin", message},
      {"nitrovanillin", message},
      {"methylvanillin", message},
      {"sulfosalicylic acid", message},
      {"chlorosalicylic acid", message},
      {"aminosalicylic acid", message},
      {"nitrosalicylic acid", message},
      {"methylsalicylic acid", message},
      {"potassium aminosalicylate", message},
      {"aminosalicylic acid hydrazide", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(TrivialParentPrefixReadings, LocatedPrefixesAndAcylEstersKeep) {
  const NameCase cases[] = {
      {"5-nitrovanillin", "O=Cc1cc(OC)c(O)c(c1)N(=O)=O"},
      {"5-bromovanillin", "O=Cc1cc(OC)c(O)c(Br)c1"},
      {"ethyl vanillin", "CCOc1cc(C=O)ccc1O"},
      {"4-aminosalicylic acid", "Nc1ccc(C(=O)O)c(O)c1"},
      {"5-chlorosalicylic acid", "OC(=O)c1cc(Cl)ccc1O"},
      {"5-sulfosalicylic acid", "OC(=O)c1cc(S(=O)(=O)O)ccc1O"},
      {"methyl salicylate", "COC(=O)c1ccccc1O"},
      // The acyl group esterifies the hydroxy group (aspirin).
      {"acetylsalicylic acid", "CC(=O)Oc1ccccc1C(=O)O"},
      {"benzoylsalicylic acid", "O=C(Oc1ccccc1C(=O)O)c1ccccc1"},
      // Free ring places all alike.
      {"methylhydroquinone", "Cc1cc(O)ccc1O"},
      // A methanone whose first group brought a ring: the second group still
      // goes to the carbonyl carbon.
      {"phenyl(4-thiophen-3-ylphenyl)methanone", "O=C(c1ccccc1)c1ccc(cc1)-c1ccsc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(TrivialParentPrefixReadings, AlkyleneImines) {
  // ethyleneimine is aziridine, as ethylenimine (OPSIN reads neither
  // spelling with the e; worked by hand).
  const NameCase cases[] = {
      {"ethyleneimine", "C1CN1"},
      {"ethylenimine", "C1CN1"},
      {"N-ethylethyleneimine", "CCN1CC1"},
      {"2-methylethyleneimine", "CC1CN1"},
      {"ethyleneimine hydrochloride", "C1CN1.Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"propyleneimine", "An alkylene imine names a ring, not an imine of the alkene"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Several unlocated copies of one prefix: none takes the hydroxy oxygen, the
// aldehyde carbon or vanillin's methoxy carbon (they gave an O-chloro
// compound and a dichloromethoxy group), and their ring positions are not
// named either.
TEST(TrivialParentPrefixReadings, UnlocatedCopiesOnRingGroupFail) {
  const char* message = "Unlocated prefix on a ring parent named by a trivial name";
  const FailCase failures[] = {
      {"dichlorosalicylaldehyde", message}, {"dibromosalicylaldehyde", message},
      {"dichlorovanillin", message},        {"dibromovanillin", message},
      {"dimethylsalicylic acid", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Located copies keep their reading (OPSIN).
  const NameCase cases[] = {
      {"3,5-dichlorosalicylaldehyde", "ClC1=C(C(C=O)=CC(=C1)Cl)O"},
      {"3,5-dibromosalicylic acid", "BrC1=C(C(C(=O)O)=CC(=C1)Br)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
