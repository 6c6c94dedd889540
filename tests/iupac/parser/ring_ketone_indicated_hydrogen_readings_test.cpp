// Ring parents whose own ketone takes the place of their indicated hydrogen
// (fluoren-9-one, xanthen-9-one, thioxanthen-9-one, 4H-thiochromen-4-one,
// 4H-quinolizin-4-one, phenalen-1-one): an unlocated prefix took the first
// free place, though the places left are not alike ("methylfluoren-9-one"
// gave the 1-isomer). Such names fail; located and ring-filling forms read
// as before. A group run into "thio" and chromone names either a
// methylsulfanyl group or the sulfur ring, and fails; a locant and a suffix
// after a whole-compound name fail with that reason alone. Expected
// structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;
using XqTest::XqMessageCapture;

const char* const kUnlikePlaces =
    "Unlocated prefix on a ring whose free places are not alike: its position on the parent is "
    "not defined";
const char* const kThioRing =
    "A group before thio, seleno or telluro and chromone, coumarin or flavone is either the "
    "link's group or a substituent of the ring with sulfur for its oxygen";
const char* const kWholeCompound =
    "A retained name of a whole compound (coumarin, chromone, flavone, camphor) takes no suffix "
    "after a locant";

TEST(RingKetoneIndicatedHydrogenReadings, UnlocatedPrefixBesideOwnKetoneFails) {
  const FailCase failures[] = {
      {"methylfluoren-9-one", kUnlikePlaces},     {"dibromofluoren-9-one", kUnlikePlaces},
      {"nitrofluoren-9-one", kUnlikePlaces},      {"methylxanthen-9-one", kUnlikePlaces},
      {"hydroxyxanthen-9-one", kUnlikePlaces},    {"isopropylthioxanthen-9-one", kUnlikePlaces},
      {"chlorothioxanthen-9-one", kUnlikePlaces}, {"methylthiochromen-4-one", kUnlikePlaces},
      {"methylquinolizin-4-one", kUnlikePlaces},  {"methylphenalen-1-one", kUnlikePlaces},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(RingKetoneIndicatedHydrogenReadings, LocatedAndFillingFormsRead) {
  const NameCase cases[] = {
      {"9-fluorenone", "O=C1c2ccccc2-c2ccccc21"},
      {"2,7-dibromofluoren-9-one", "O=C1c2cc(Br)ccc2-c2ccc(Br)cc21"},
      {"2-nitro-9H-fluoren-9-one", "O=C1c2ccccc2-c2ccc(N(=O)=O)cc21"},
      {"octachlorofluoren-9-one", "O=C1c2c(Cl)c(Cl)c(Cl)c(Cl)c2-c2c(Cl)c(Cl)c(Cl)c(Cl)c21"},
      {"2-isopropylthioxanthen-9-one", "CC(C)c1ccc2sc3ccccc3c(=O)c2c1"},
      {"1-hydroxyxanthen-9-one", "O=c1c2ccccc2oc2cccc(O)c12"},
      {"2-methyl-4H-thiochromen-4-one", "Cc1cc(=O)c2ccccc2s1"},
      {"1-methylquinolizin-4-one", "Cc1ccc(=O)n2ccccc12"},
      {"3-methyl-4H-quinolizin-4-one", "Cc1ccc2ccccn2c1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"9H-Fluoren-9-one, 2-methyl-", "Cc1ccc2c(c1)C(=O)c1ccccc1-2"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// "6-chlorothiochromone" gave a chlorosulfanyl group on chromone.
TEST(RingKetoneIndicatedHydrogenReadings, GroupBeforeThioChromoneFails) {
  const FailCase failures[] = {
      {"2-methylthiochromone", kThioRing},
      {"6-chlorothiochromone", kThioRing},
      {"methylthiocoumarin", kThioRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"2-(methylthio)chromone", "CSc1cc(=O)c2ccccc2o1"},
      {"2-methylthio-4H-chromen-4-one", "CSc1cc(=O)c2ccccc2o1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The ester's group was weighed as a prefix of the ring and its message
// came first.
TEST(RingKetoneIndicatedHydrogenReadings, SuffixAfterWholeCompoundGivesItsReasonAlone) {
  for (const char* name :
       {"ethyl coumarin-3-carboxylate", "2-piperidinoethyl 3-methylflavone-8-carboxylate"}) {
    XqChem::XqGraphMol mol;
    XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    const std::string text = messages.Text();
    EXPECT_NE(text.find(kWholeCompound), std::string::npos) << name << ": " << text;
    EXPECT_EQ(text.find("Unlocated prefix"), std::string::npos) << name << ": " << text;
  }
}

}  // namespace
