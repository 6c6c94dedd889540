// Fused names with more than one benzo ring or more than one base component:
// "dibenzo[b,d]furan", "dibenz[a,h]anthracene" (benzo rings on the lettered
// bonds of one base, anthracene's letters running round its periphery past
// its cross-ring numbering), "benzo[1,2-b:4,5-b']dithiophene" (one benzene
// fused to copies of a base, the locant order setting which way each copy
// faces). Expected structures are OPSIN's, checked by hand against the
// fusion letters.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(MultipliedBenzoFusionReadings, BenzoRingsOnLetteredBonds) {
  const NameCase cases[] = {
      {"dibenzo[b,d]furan", "c1ccc2c(c1)oc1ccccc12"},
      {"dibenzo[b,d]thiophene", "c1ccc2c(c1)sc1ccccc12"},
      {"dibenzo[b,d]furan-4-ylboronic acid", "OB(O)c1cccc2c1oc1ccccc12"},
      {"2-methyldibenzo[b,d]thiophene", "Cc1ccc2sc3ccccc3c2c1"},
      {"5H-dibenzo[b,f]azepine", "C1=Cc2ccccc2Nc2ccccc21"},
      {"10,11-dihydro-5H-dibenzo[b,f]azepine", "c1ccc2c(c1)CCc1ccccc1N2"},
      {"5H-dibenzo[b,f]azepine-5-carboxamide", "NC(=O)N1c2ccccc2C=Cc2ccccc21"},
      {"dibenz[b,f]oxepine", "C1=Cc2ccccc2Oc2ccccc21"},
      {"10,11-dihydro-5H-dibenzo[a,d]cyclohepten-5-one", "O=C1c2ccccc2CCc2ccccc21"},
      {"dibenzo[a,c]phenazine", "c1ccc2nc3c4ccccc4c4ccccc4c3nc2c1"},
      {"dibenzo[f,h]quinoxaline", "c1ccc2c(c1)c1ccccc1c1nccnc21"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Dibenzo[b,d]furan, 2-methyl-", "Cc1ccc2oc3ccccc3c2c1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(MultipliedBenzoFusionReadings, AnthraceneLettersPastTheMiddleRing) {
  // Anthracene's bond h is 5-6 and j is 7-8: the walk round its periphery
  // goes 4a-10-10a-5, not by the numbers.
  const NameCase cases[] = {
      {"dibenz[a,h]anthracene", "c1ccc2c(c1)ccc1cc3c(ccc4ccccc43)cc12"},
      {"dibenzo[a,h]anthracene", "c1ccc2c(c1)ccc1cc3c(ccc4ccccc43)cc12"},
      {"7-methyldibenz[a,h]anthracene", "Cc1c2ccc3ccccc3c2cc2ccc3ccccc3c12"},
      {"dibenz[a,h]anthracene-7,14-dione", "O=C1c2ccc3ccccc3c2C(=O)c2ccc3ccccc3c21"},
      {"dibenz[a,c]anthracene", "c1ccc2cc3c4ccccc4c4ccccc4c3cc2c1"},
      {"dibenz[a,h]acridine", "c1ccc2c(c1)ccc1cc3c(ccc4ccccc43)nc12"},
      // Bond h of anthracene is bond a again by symmetry.
      {"benzo[h]anthracene", "c1ccc2cc3c(ccc4ccccc43)cc2c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(MultipliedBenzoFusionReadings, OneBenzeneOnCopiesOfABase) {
  const NameCase cases[] = {
      {"benzo[1,2-b:4,5-b']dithiophene", "c1cc2cc3sccc3cc2s1"},
      {"benzo[1,2-b:5,4-b']dithiophene", "c1cc2cc3ccsc3cc2s1"},
      {"benzo[1,2-b:4,3-b']dithiophene", "c1cc2c(ccc3sccc32)s1"},
      {"benzo[1,2-b:3,4-b']dithiophene", "c1cc2c(ccc3ccsc32)s1"},
      {"benzo[1,2-b:4,5-b']difuran", "c1cc2cc3occc3cc2o1"},
      {"benzo[1,2-b:4,5-c']difuran", "c1cc2cc3cocc3cc2o1"},
      {"2,6-dimethylbenzo[1,2-b:4,5-b']dithiophene", "Cc1cc2cc3sc(C)cc3cc2s1"},
      {"4,8-dimethoxybenzo[1,2-b:4,5-b']dithiophene", "COc1c2ccsc2c(OC)c2ccsc12"},
      {"benzo[1,2-b:4,5-b']dithiophene-4,8-dione", "O=C1c2ccsc2C(=O)c2ccsc21"},
      {"1H,5H-benzo[1,2-d:4,5-d']diimidazole", "c1nc2cc3[nH]cnc3cc2[nH]1"},
      {"benzo[1,2-b:3,4-b':5,6-b'']trithiophene", "c1cc2c(s1)c1ccsc1c1ccsc21"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(MultipliedBenzoFusionReadings, DescriptorsThatNameNoSystemFail) {
  const char* const failures[] = {
      "dibenz[a,b]anthracene",            // two benzo rings on one atom
      "dibenz[a,d]anthracene",            // bond d ends at a fusion atom
      "dibenz[a]anthracene",              // one letter for two rings
      "tribenzo[a,h]anthracene",          // two letters for three rings
      "benzo[1,2-b:4,5-b]dithiophene",    // the second copy unprimed
      "benzo[1,2-b:4,5-b']trithiophene",  // two fusions, three copies
      "benzo[1,3-b:4,5-b']dithiophene",   // 1 and 3 are no bond
      "benzo[1,2-b:2,3-b']dithiophene",   // both fusions on atom 2
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
