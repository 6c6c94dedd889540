// Multiplied parents joined by ethylene (-CH2CH2-, one parent on each
// carbon) or by a doubled chalcogen ("dithio", -S-S-), with the locants
// primed per copy as for the other links. Expected structures are OPSIN's
// unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(YleneParentLinkReadings, EthyleneJoinsTwoParents) {
  const NameCase cases[] = {
      {"4,4'-ethylenedianiline", "C(CC1=CC=C(N)C=C1)C1=CC=C(N)C=C1"},
      {"4,4'-ethylenediphenol", "C(CC1=CC=C(C=C1)O)C1=CC=C(C=C1)O"},
      {"2,2'-ethylenediphenol", "C(CC1=C(C=CC=C1)O)C1=C(C=CC=C1)O"},
      {"4,4'-ethylenedipyridine", "C(CC1=CC=NC=C1)C1=CC=NC=C1"},
      {"1,1'-ethylenedipiperidine", "C(CN1CCCCC1)N1CCCCC1"},
      {"4,4'-ethylenebis(2-chloroaniline)", "C(CC1=CC(=C(N)C=C1)Cl)C1=CC(=C(N)C=C1)Cl"},
      {"1,1'-ethylenebis(4-methylbenzene)", "C(CC1=CC=C(C=C1)C)C1=CC=C(C=C1)C"},
      {"ethylenediurea", "C(CNC(=O)N)NC(=O)N"},
      {"ethylenebis(4-chlorobenzene)", "C(CC1=CC=C(C=C1)Cl)C1=CC=C(C=C1)Cl"},
      // In a salt and in esters.
      {"4,4'-ethylenedianiline dihydrochloride", "Cl.Cl.C(CC1=CC=C(N)C=C1)C1=CC=C(N)C=C1"},
      {"diethyl 4,4'-ethylenedibenzoate", "C(CC1=CC=C(C(=O)OCC)C=C1)C1=CC=C(C(=O)OCC)C=C1"},
      // OPSIN gives the diphenol beside two acetic acids; the ester of both
      // hydroxy groups is meant (by hand).
      {"4,4'-ethylenediphenol diacetate", "CC(=O)Oc1ccc(CCc2ccc(OC(C)=O)cc2)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Phenol, 4,4'-ethylenebis-", "C(CC1=CC=C(C=C1)O)C1=CC=C(C=C1)O"},
      {"Benzenamine, 4,4'-ethylenebis-", "C(CC1=CC=C(C=C1)N)C1=CC=C(C=C1)N"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  // As for the other links, a parent of more than two carbons whose
  // positions differ needs the link's locants (OPSIN puts it ortho).
  const FailCase failures[] = {
      {"ethylenediphenol",
       "The link of multiplied parents needs locants on a parent of more than two carbons"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(YleneParentLinkReadings, EthyleneKeepsItsOtherReadings) {
  const NameCase cases[] = {
      {"ethylene glycol", "OCCO"},
      {"ethylene oxide", "C1CO1"},
      {"ethylenediamine", "NCCN"},
      {"1,2-dichloroethylene", "ClC=CCl"},
      {"ethylene diacetate", "CC(=O)OCCOC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(YleneParentLinkReadings, DoubledChalcogenJoinsTwoParents) {
  const NameCase cases[] = {
      {"2,2'-dithiodiethanol", "C(CSSCCO)O"},
      {"4,4'-dithiodianiline", "NC1=CC=C(C=C1)SSC1=CC=C(N)C=C1"},
      {"2,2'-dithiodibenzoic acid", "C(C1=C(C=CC=C1)SSC1=C(C(=O)O)C=CC=C1)(=O)O"},
      {"3,3'-dithiodipropanoic acid", "C(CCSSCCC(=O)O)(=O)O"},
      {"3,3'-dithiodipropionic acid", "C(CCSSCCC(=O)O)(=O)O"},
      {"dithiodiacetic acid", "C(CSSCC(=O)O)(=O)O"},
      {"2,2'-dithiodipyridine", "N1=C(C=CC=C1)SSC1=NC=CC=C1"},
      {"4,4'-dithiodimorpholine", "N1(CCOCC1)SSN1CCOCC1"},
      {"1,1'-dithiobis(benzene)", "C1(=CC=CC=C1)SSC1=CC=CC=C1"},
      {"2,2'-dithiobis(ethanol)", "C(CSSCCO)O"},
      {"2,2'-diselenodiethanol", "C(C[Se][Se]CCO)O"},
      // In a salt and in esters.
      {"4,4'-dithiodianiline dihydrochloride", "Cl.Cl.NC1=CC=C(C=C1)SSC1=CC=C(N)C=C1"},
      {"dimethyl 2,2'-dithiodibenzoate", "C(C1=C(C=CC=C1)SSC1=C(C(=O)OC)C=CC=C1)(=O)OC"},
      // OPSIN gives the diol beside two acetic acids; the ester of both
      // hydroxy groups is meant (by hand).
      {"2,2'-dithiodiethanol diacetate", "CC(=O)OCCSSCCOC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Ethanol, 2,2'-dithiobis-", "C(CSSCCO)O"},
      {"Benzoic acid, 2,2'-dithiobis-", "C(C1=C(C=CC=C1)SSC1=C(C(=O)O)C=CC=C1)(=O)O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
  // Without locants the place of the link on a chain of three carbons is
  // not settled (by hand: refused as "thiodipropanoic acid" is).
  // Before an inorganic acid "dithio" names oxygens replaced by sulfur
  // (OPSIN: P(=S)(O)(O)OP(=S)(O)O), which is not read: refused rather than
  // read as two acids joined by -S-S-.
  const char* joins =
      "A doubled chalcogen link joins multiplied parents at carbon or nitrogen only";
  const FailCase failures[] = {
      {"dithiodipropanoic acid",
       "The link of multiplied parents needs locants on a parent of more than two carbons"},
      {"dithiodiphosphoric acid", joins},
      {"dithiodicarbonic acid", joins},
      {"dithiodisulfuric acid", joins},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
