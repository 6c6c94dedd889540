// A carbon group written straight before "mercapto" or "sulfhydryl" is the
// group on its sulfur: "methylmercaptoacetic acid" is (methylthio)acetic acid,
// as those who write it mean, not 2-mercaptopropanoic acid. Expected
// structures are OPSIN's unless a comment says by hand; names whose meaning is
// not clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Alkyl, aryl, benzyl and substituted alkyl groups before mercapto, on acids,
// alcohols, rings and amines, located or not, bracketed or not.
TEST(MercaptoLinkReadings, GroupBeforeMercaptoGoesOnTheSulfur) {
  const NameCase cases[] = {
      {"methylmercaptoacetic acid", "CSCC(=O)O"},
      {"METHYLMERCAPTOACETIC ACID", "CSCC(=O)O"},
      {"2-ethylmercaptopropionic acid", "CCSC(C)C(=O)O"},
      {"3-methylmercaptopropionic acid", "CSCCC(=O)O"},
      {"3-(methylmercapto)propionaldehyde", "CSCCC=O"},
      {"4-methylmercaptobenzoic acid", "CSc1ccc(cc1)C(=O)O"},
      {"2-methylmercaptoethanol", "CSCCO"},
      {"2-METHYLMERCAPTOETHANOL", "CSCCO"},
      {"4-(methylmercapto)phenol", "CSc1ccc(O)cc1"},
      {"4-(METHYLMERCAPTO)PHENOL", "CSc1ccc(O)cc1"},
      {"4-(ethylmercapto)aniline", "CCSc1ccc(N)cc1"},
      {"phenylmercaptoacetic acid", "OC(=O)CSc1ccccc1"},
      {"benzylmercaptoacetic acid", "OC(=O)CSCc1ccccc1"},
      {"2-(benzylmercapto)ethanol", "OCCSCc1ccccc1"},
      {"4-chlorophenylmercaptoacetic acid", "OC(=O)CSc1ccc(Cl)cc1"},
      {"(4-chlorophenyl)mercaptoacetic acid", "OC(=O)CSc1ccc(Cl)cc1"},
      {"tert-butylmercaptoacetic acid", "CC(C)(C)SCC(=O)O"},
      {"allylmercaptoacetic acid", "C=CCSCC(=O)O"},
      {"cyclohexylmercaptoacetic acid", "OC(=O)CSC1CCCCC1"},
      {"isopropylmercaptobenzene", "CC(C)Sc1ccccc1"},
      {"carboxymethylmercaptosuccinic acid", "OC(=O)CSC(CC(=O)O)C(=O)O"},
      {"Guanidinoethylmercaptosuccinic acid", "NC(=N)NCCSC(CC(=O)O)C(=O)O"},
      {"2-hydroxyethylmercaptoacetic acid", "OCCSCC(=O)O"},
      {"(2-hydroxyethyl)mercaptoacetic acid", "OCCSCC(=O)O"},
      {"2-(2-pyridyl)mercaptoethanol", "OCCSc1ccccn1"},
      {"phenylmercaptomethanol", "OCSc1ccccc1"},
      {"2-ethylmercaptoethylamine", "CCSCCN"},
      {"2-(ethylmercapto)ethyl chloride", "CCSCCCl"},
      // by hand: the thioether of 2-mercaptoethanol, no hemithioacetal
      // (OPSIN puts the ethylthio group on the carbinol carbon).
      {"ethylmercaptoethanol", "CCSCCO"},
      {"4-methylmercaptotoluene", "CSc1ccc(C)cc1"},
      {"4-methylmercaptophenyl isocyanate", "CSc1ccc(cc1)N=C=O"},
      {"4-methylmercaptoaniline hydrochloride", "CSc1ccc(N)cc1.Cl"},
      // sulfhydryl is the same group.
      {"2-methylsulfhydrylethanol", "CSCCO"},
      {"methylsulfhydrylbenzene", "CSc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Rings named with a methylmercapto group: drug and pesticide names.
TEST(MercaptoLinkReadings, RingCompoundsOfTheDrugLists) {
  const NameCase cases[] = {
      {"2-methylmercaptobenzothiazole", "CSc1nc2ccccc2s1"},
      {"methylmercaptobenzothiazole", "CSc1nc2ccccc2s1"},
      {"2-(methylmercapto)pyridine", "CSc1ccccn1"},
      {"2-methylmercapto-4-methylpyrimidine", "CSc1nccc(C)n1"},
      {"2-Methylmercapto-10-(2-(N-methyl-2-piperidyl)ethyl)phenothiazine",
       "CSc1ccc2Sc3ccccc3N(CCC3CCCCN3C)c2c1"},
      {"4-methylmercapto-3-Methylphenyl dimethyl thiophosphate", "COP(=S)(OC)Oc1ccc(SC)c(C)c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Esters, the CAS inverted form and multiplied groups.
TEST(MercaptoLinkReadings, EstersInvertedAndMultipliedForms) {
  const NameCase cases[] = {
      {"ethyl methylmercaptoacetate", "CSCC(=O)OCC"},
      {"ethyl 2-(ethylmercapto)acetate", "CCSCC(=O)OCC"},
      {"methyl 3-methylmercaptopropionate", "CSCCC(=O)OC"},
      {"methylmercaptomethyl acetate", "CC(=O)OCSC"},
      {"1,2-bis(methylmercapto)ethane", "CSCCSC"},
      {"bis(ethylmercapto)methane", "CCSCSCC"},
      {"1,2-bis(methylmercapto)benzene", "CSc1ccccc1SC"},
      {"2,4-bis(methylmercapto)-6-chloro-1,3,5-triazine", "CSc1nc(Cl)nc(SC)n1"},
      // Located copies of a group: one sulfur each.
      {"2,4-dimethylmercaptopyrimidine", "CSc1ccnc(SC)n1"},
      {"4,4-dimethylmercaptobutanoic acid", "CSC(SC)CCC(=O)O"},
      {"2,2-diethylmercaptopropane", "CCSC(C)(C)SCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Acetic acid, methylmercapto-", "CSCC(=O)O"},
      {"Acetic acid, 2-(ethylmercapto)-, ethyl ester", "CCSCC(=O)OCC"},
      {"Propanoic acid, 3-(methylmercapto)-", "CSCCC(=O)O"},
      {"Phenol, 4-(methylmercapto)-", "CSc1ccc(O)cc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Mercapto with no group written against it: as before (by hand).
TEST(MercaptoLinkReadings, MercaptoWithoutGroupBeforeIt) {
  const NameCase cases[] = {
      {"mercaptoacetic acid", "OC(=O)CS"},
      {"2-mercaptoethanol", "OCCS"},
      {"2,3-dimercaptopropanol", "OCC(S)CS"},
      {"methyl mercaptan", "CS"},
      {"methylmercaptan", "CS"},
      {"methyl mercaptoacetate", "COC(=O)CS"},
      {"2-ethylhexyl mercaptoacetate", "CCCCC(CC)COC(=O)CS"},
      {"sodium mercaptoacetate", "[Na+].[O-]C(=O)CS"},
      {"2-amino-3-mercaptopropanoic acid", "NC(CS)C(=O)O"},
      {"2-methyl-3-mercaptopropanoic acid", "CC(CS)C(=O)O"},
      {"4-methyl-2-mercaptophenol", "Cc1ccc(O)c(S)c1"},
      {"2-mercaptobenzothiazole", "Sc1nc2ccccc2s1"},
      {"6-mercaptopurine", "Sc1ncnc2nc[nH]c12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlocated copies of a group before mercapto: bis(alkylthio) or the groups
// beside one mercapto group (2,2-dimethyl-3-mercaptopropanoic acid is a
// compound of its own).
TEST(MercaptoLinkReadings, UnlocatedCopiesBeforeMercaptoFail) {
  const char* message = "Unlocated copies of a group before mercapto";
  const FailCase failures[] = {
      {"dimethylmercaptopropionic acid", message},
      {"diethylmercaptoacetic acid", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
